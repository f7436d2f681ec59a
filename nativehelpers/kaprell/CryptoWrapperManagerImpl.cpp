#include "nativehelpers/kaprell/CryptoWrapperManagerImpl.h"

#include "nativehelpers/kaprell/AES256CryptoWrapper.h"
#include "nativehelpers/kaprell/AESCryptoWrapper.h"
#include "nativehelpers/kaprell/SM4CryptoWrapper.h"

#include <cstdio>

namespace kaprell {

int32_t CryptoWrapperManagerImpl::Init(const CryptoWrapperParam *param)
{
    if (!param)
        return Refused;
    if (param->smeAlg == None) {
        std::fputs("smeAlg is 0\n", stderr);
        return Refused;
    }
    if (m_cipher) {
        // The comma is the full-width one in the GBK code page, as the peers print it.
        std::fputs("encrpt is not NULL\xA3\xACPlease check call status\n", stderr);
        return Refused;
    }
    std::unique_ptr<OneCryption> cipher;
    switch (param->smeAlg) {
    case Aes128Ecb:
        cipher = std::make_unique<AESCryptoWrapper>();
        break;
    case Sm4Ecb:
        cipher = std::make_unique<SM4CryptoWrapper>();
        break;
    case Aes256Gcm:
        cipher = std::make_unique<AES256CryptoWrapper>();
        break;
    default:
        std::fprintf(stderr, "smeAlg %d is not supported\n", int(param->smeAlg));
        return Refused;
    }
    // A cipher that could not be set up is not kept: Encrypt then answers -1 as before Init.
    if (const int32_t r = cipher->InitCrypto(param))
        return r;
    m_cipher = std::move(cipher);
    return Ok;
}

int32_t CryptoWrapperManagerImpl::Release()
{
    m_cipher.reset();
    return Ok;
}

int32_t CryptoWrapperManagerImpl::Encrypt(const unsigned char *in, const int32_t *inLen,
                                          unsigned char *out, int32_t *outLen)
{
    return m_cipher ? m_cipher->Encrypt(in, inLen, out, outLen) : Failed;
}

int32_t CryptoWrapperManagerImpl::Decrypt(const unsigned char *in, const int32_t *inLen,
                                          unsigned char *out, int32_t *outLen)
{
    return m_cipher ? m_cipher->Decrypt(in, inLen, out, outLen) : Failed;
}

} // namespace kaprell
