#pragma once

#include "nativehelpers/kaprell/OneCryption.h"

typedef struct evp_cipher_ctx_st EVP_CIPHER_CTX;

namespace kaprell {

// AES-256 in GCM mode with a 16-byte tag after the ciphertext. The 32-byte key is the
// record's first 16 key bytes and a 16-byte filler; a 16-byte value goes in as additional
// data. Both constants come from the build (see CMakeLists.txt), as every program that
// reads the other's output must use the same two. The IV is the one given at InitCrypto, the
// same for every message until the next InitCrypto (the format carries none): two messages
// under one key and IV give away the XOR of their plain texts and let tags be forged, so a
// caller gives a new IV before each message (README.md says what is protected and what not).
class AES256CryptoWrapper : public OneCryption
{
public:
    static constexpr int kTag = 16;
    AES256CryptoWrapper() = default;
    ~AES256CryptoWrapper() override;
    AES256CryptoWrapper(const AES256CryptoWrapper &) = delete;
    AES256CryptoWrapper &operator=(const AES256CryptoWrapper &) = delete;

    int32_t InitCrypto(const CryptoWrapperParam *param) override;
    int32_t ReleaseCrypto() override;
    int32_t Encrypt(const unsigned char *in, const int32_t *inLen, unsigned char *out,
                    int32_t *outLen) override;
    int32_t Decrypt(const unsigned char *in, const int32_t *inLen, unsigned char *out,
                    int32_t *outLen) override;

    // The GCM passes themselves, with key, IV and additional data given; 0, -1 when OpenSSL
    // refuses a step, -2 when the tag does not verify (the output is then wiped).
    int32_t EncryptAES256(const unsigned char *key32, const unsigned char *iv, int ivLen,
                          const unsigned char *aad, int aadLen, const unsigned char *in, int inLen,
                          unsigned char *out, int *outLen, unsigned char *tag, int *tagLen);
    int32_t DecryptAES256(const unsigned char *key32, const unsigned char *iv, int ivLen,
                          const unsigned char *aad, int aadLen, const unsigned char *in, int inLen,
                          unsigned char *out, int *outLen, const unsigned char *tag, int tagLen);

private:
    void makeKey(unsigned char key32[32]) const;
    int ivLength() const;

    CryptoWrapperParam m_param;
    EVP_CIPHER_CTX *m_ctx = nullptr;
};

} // namespace kaprell
