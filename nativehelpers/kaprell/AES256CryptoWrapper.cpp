#include "nativehelpers/kaprell/AES256CryptoWrapper.h"

#include "kaprell_constants.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstdio>
#include <cstring>

namespace kaprell {

namespace {

constexpr unsigned char kKeyFiller[16] = {KAPRELL_GCM_KEY_FILLER_BYTES};
constexpr unsigned char kAad[16] = {KAPRELL_GCM_AAD_BYTES};

} // namespace

AES256CryptoWrapper::~AES256CryptoWrapper()
{
    ReleaseCrypto();
    cleanseParam(m_param);
}

int32_t AES256CryptoWrapper::InitCrypto(const CryptoWrapperParam *param)
{
    if (param)
        assignParam(m_param, *param);
    if (!m_ctx)
        m_ctx = EVP_CIPHER_CTX_new();
    if (!m_ctx) {
        std::printf("%s,L%d,Create AES 256 error!\n", "AES256CryptoWrapper::InitCrypto", __LINE__);
        return Failed;
    }
    return Ok;
}

int32_t AES256CryptoWrapper::ReleaseCrypto()
{
    EVP_CIPHER_CTX_free(m_ctx);
    m_ctx = nullptr;
    return Ok;
}

void AES256CryptoWrapper::makeKey(unsigned char key32[32]) const
{
    std::memcpy(key32, m_param.smeKey.data(), 16);
    std::memcpy(key32 + 16, kKeyFiller, 16);
}

int AES256CryptoWrapper::ivLength() const
{
    return int(std::strlen(m_param.smeIv.c_str()));
}

int32_t AES256CryptoWrapper::Encrypt(const unsigned char *in, const int32_t *inLen,
                                     unsigned char *out, int32_t *outLen)
{
    if (const int32_t r = checkCall(m_param, in, inLen, out, outLen))
        return r;
    if (*inLen < 0)
        return Refused;
    unsigned char key[32];
    makeKey(key);
    unsigned char tag[kTag];
    int produced = 0, tagLen = 0;
    const int32_t r =
        EncryptAES256(key, reinterpret_cast<const unsigned char *>(m_param.smeIv.data()),
                      ivLength(), kAad, sizeof kAad, in, *inLen, out, &produced, tag, &tagLen);
    OPENSSL_cleanse(key, sizeof key);
    if (r != Ok)
        return r;
    std::memcpy(out + produced, tag, kTag);
    *outLen = produced + kTag;
    return Ok;
}

int32_t AES256CryptoWrapper::Decrypt(const unsigned char *in, const int32_t *inLen,
                                     unsigned char *out, int32_t *outLen)
{
    if (const int32_t r = checkCall(m_param, in, inLen, out, outLen))
        return r;
    // Without a whole tag there is nothing to verify.
    if (*inLen < kTag)
        return Refused;
    unsigned char key[32];
    makeKey(key);
    const int n = *inLen - kTag;
    int produced = 0;
    const int32_t r =
        DecryptAES256(key, reinterpret_cast<const unsigned char *>(m_param.smeIv.data()),
                      ivLength(), kAad, sizeof kAad, in, n, out, &produced, in + n, kTag);
    OPENSSL_cleanse(key, sizeof key);
    *outLen = r == Ok ? produced : 0;
    return r;
}

int32_t AES256CryptoWrapper::EncryptAES256(const unsigned char *key32, const unsigned char *iv,
                                           int ivLen, const unsigned char *aad, int aadLen,
                                           const unsigned char *in, int inLen, unsigned char *out,
                                           int *outLen, unsigned char *tag, int *tagLen)
{
    static const char *const fn = "AES256CryptoWrapper::EncryptAES256";
    if (!m_ctx || EVP_EncryptInit_ex(m_ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1) {
        std::printf("%s,L%d,AES 256 Init error! ,Encrypt EVP_aes_256_gcm init failed!\n", fn,
                    __LINE__);
        return Failed;
    }
    if (ivLen <= 0 || EVP_CIPHER_CTX_ctrl(m_ctx, EVP_CTRL_GCM_SET_IVLEN, ivLen, nullptr) != 1) {
        std::printf("%s,L%d,AES 256 Init error! ,Encrypt Set iv length failed!\n", fn, __LINE__);
        return Failed;
    }
    if (EVP_EncryptInit_ex(m_ctx, nullptr, nullptr, key32, iv) != 1) {
        std::printf("%s,L%d,AES 256 Init error! ,Encrypt key and iv init failed!\n", fn, __LINE__);
        return Failed;
    }
    int n = 0;
    if (aadLen > 0 && EVP_EncryptUpdate(m_ctx, nullptr, &n, aad, aadLen) != 1) {
        std::printf("%s,L%d,AES 256 Add error! , Encrypt aad_info error!", fn, __LINE__);
        return Failed;
    }
    n = 0;
    if (inLen > 0) {
        const int ret = EVP_EncryptUpdate(m_ctx, out, &n, in, inLen);
        if (ret != 1) {
            std::printf("%s L%d,Encrypt AES 256 error! ,tmp_outlen:%d,ret:%d\n", fn, __LINE__, n,
                        ret);
            return Failed;
        }
    }
    *outLen = n;
    int tail = 0;
    const int ret = EVP_EncryptFinal_ex(m_ctx, out + n, &tail);
    if (ret != 1) {
        std::printf("%s,L%d,Encrypt AES 256 Final error! ,ret:%d\n", fn, __LINE__, ret);
        return Failed;
    }
    *outLen += tail;
    if (EVP_CIPHER_CTX_ctrl(m_ctx, EVP_CTRL_GCM_GET_TAG, kTag, tag) != 1) {
        std::printf("%s,L%d,Encrypt AES 256 tag error! , tag info generate failed!\n", fn,
                    __LINE__);
        return Failed;
    }
    *tagLen = kTag;
    return Ok;
}

int32_t AES256CryptoWrapper::DecryptAES256(const unsigned char *key32, const unsigned char *iv,
                                           int ivLen, const unsigned char *aad, int aadLen,
                                           const unsigned char *in, int inLen, unsigned char *out,
                                           int *outLen, const unsigned char *tag, int tagLen)
{
    static const char *const fn = "AES256CryptoWrapper::DecryptAES256";
    *outLen = 0;
    if (!m_ctx || EVP_DecryptInit_ex(m_ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1) {
        std::printf("%s,L%d,AES 256 Init error! ,Decrypt EVP_aes_256_gcm init failed!\n", fn,
                    __LINE__);
        return Failed;
    }
    if (ivLen <= 0 || EVP_CIPHER_CTX_ctrl(m_ctx, EVP_CTRL_GCM_SET_IVLEN, ivLen, nullptr) != 1) {
        std::printf("%s,L%d,AES 256 Init error! ,Decrypt Set iv length failed!\n", fn, __LINE__);
        return Failed;
    }
    if (EVP_DecryptInit_ex(m_ctx, nullptr, nullptr, key32, iv) != 1) {
        std::printf("%s,L%d,AES 256 Init error! ,Decrypt key and iv failed!\n", fn, __LINE__);
        return Failed;
    }
    int n = 0;
    if (aadLen > 0 && EVP_DecryptUpdate(m_ctx, nullptr, &n, aad, aadLen) != 1) {
        std::printf("%s,L%d,AES 256 Add error! ,Decrypt Add info error!\n", fn, __LINE__);
        return Failed;
    }
    n = 0;
    if (inLen > 0) {
        const int ret = EVP_DecryptUpdate(m_ctx, out, &n, in, inLen);
        if (ret != 1) {
            std::printf("%s,L%d,Decrypt AES 256 error! ,output_length:%d,ret:%d\n", fn, __LINE__, n,
                        ret);
            OPENSSL_cleanse(out, size_t(inLen));
            return Failed;
        }
    }
    // The tag buffer is only read; OpenSSL's interface takes it as writable.
    if (EVP_CIPHER_CTX_ctrl(m_ctx, EVP_CTRL_GCM_SET_TAG, tagLen,
                            const_cast<unsigned char *>(tag)) != 1) {
        std::printf("%s,L%d,Decrypt Tag info error!", fn, __LINE__);
        if (inLen > 0)
            OPENSSL_cleanse(out, size_t(inLen));
        return Failed;
    }
    int tail = 0;
    if (EVP_DecryptFinal_ex(m_ctx, out + n, &tail) <= 0) {
        std::printf("%s,L%d,Decrypt check failed\n", fn, __LINE__);
        // Plaintext that did not verify must not reach the caller.
        if (inLen > 0)
            OPENSSL_cleanse(out, size_t(inLen));
        return TagMismatch;
    }
    *outLen = n + tail;
    return Ok;
}

} // namespace kaprell
