#include "nativehelpers/kaprell/AESCryptoWrapper.h"

#include <openssl/evp.h>

#include <limits>
#include <memory>

namespace kaprell {

namespace {

// One pass of AES-128-ECB without OpenSSL's own padding: this library pads. The key schedule
// is made for the call and freed (and wiped) with its context.
bool ecb(bool encrypt, const unsigned char *key, const unsigned char *in, unsigned char *out,
         size_t blocks)
{
    if (blocks * 16 > size_t(std::numeric_limits<int>::max()))
        return false;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        &EVP_CIPHER_CTX_free);
    if (!ctx ||
        EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, key, nullptr, encrypt) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1)
        return false;
    int produced = 0;
    if (EVP_CipherUpdate(ctx.get(), out, &produced, in, int(blocks * 16)) != 1)
        return false;
    int tail = 0;
    return EVP_CipherFinal_ex(ctx.get(), out + produced, &tail) == 1 &&
           size_t(produced + tail) == blocks * 16;
}

} // namespace

bool AESCryptoWrapper::encryptBlocks(const unsigned char *in, unsigned char *out, size_t blocks)
{
    return ecb(true, key(), in, out, blocks);
}

bool AESCryptoWrapper::decryptBlocks(const unsigned char *in, unsigned char *out, size_t blocks)
{
    return ecb(false, key(), in, out, blocks);
}

} // namespace kaprell
