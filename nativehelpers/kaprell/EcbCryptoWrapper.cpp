#include "nativehelpers/kaprell/EcbCryptoWrapper.h"

#include <openssl/crypto.h>

#include <cstring>

namespace kaprell {

EcbCryptoWrapper::~EcbCryptoWrapper()
{
    cleanseParam(m_param);
}

int32_t EcbCryptoWrapper::InitCrypto(const CryptoWrapperParam *param)
{
    if (param)
        assignParam(m_param, *param);
    return Ok;
}

int32_t EcbCryptoWrapper::Encrypt(const unsigned char *in, const int32_t *inLen, unsigned char *out,
                                  int32_t *outLen)
{
    if (const int32_t r = checkCall(m_param, in, inLen, out, outLen, m_quietEncryptPointers))
        return r;
    const int32_t n = *inLen;
    *outLen = 0;
    const size_t whole = n > 0 ? size_t(n) / 16 : 0;
    if (whole && !encryptBlocks(in, out, whole))
        return Failed;
    *outLen = int32_t(whole * 16);
    const size_t rest = n > 0 ? size_t(n) % 16 : 0;
    unsigned char last[16];
    std::memset(last, int(16 - rest), sizeof last);
    if (rest)
        std::memcpy(last, in + whole * 16, rest);
    const bool ok = encryptBlocks(last, out + whole * 16, 1);
    OPENSSL_cleanse(last, sizeof last);
    if (!ok)
        return Failed;
    *outLen += 16;
    return Ok;
}

int32_t EcbCryptoWrapper::Decrypt(const unsigned char *in, const int32_t *inLen, unsigned char *out,
                                  int32_t *outLen)
{
    if (const int32_t r = checkCall(m_param, in, inLen, out, outLen))
        return r;
    const int32_t n = *inLen;
    if (n < 16)
        return m_codes.tooShort;
    *outLen = 0;
    if (n % 16)
        return m_codes.notBlocks;
    if (!decryptBlocks(in, out, size_t(n) / 16))
        return Failed;
    *outLen = n;
    // A pad byte is 1 to 16: 0 would leave the padding block in the plaintext.
    const unsigned p = out[n - 1];
    if (p == 0 || p > 16)
        return m_codes.badPadLength;
    for (unsigned i = 1; i <= p; ++i)
        if (out[n - i] != p)
            return m_codes.badPadBytes;
    *outLen = n - int32_t(p);
    return Ok;
}

} // namespace kaprell
