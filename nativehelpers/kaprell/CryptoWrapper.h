#pragma once

#include <cstdint>
#include <string>

// The record a caller fills for Init. Callers and this library share its layout, so the
// fields and their order stay as they are.
struct CryptoWrapperParam
{
    int32_t smeAlg = 0;       // 1 AES-128-ECB, 2 SM4-ECB, 7 AES-256-GCM; 0 is "none"
    std::string smeReserved1; // copied, not read
    std::string smeIv;        // GCM only; its length is that of its text up to a zero byte
    int32_t smeReserved2 = 0; // copied, not read
    std::string smeKey;       // the first 16 bytes are the key of every cipher
    int32_t smeReserved3 = 0; // copied, not read
};

// The manager a caller gets from CreateCryptoWrapperManager. The slot order is the binary
// interface other programs call by position: do not reorder.
class CryptoWrapperManagerInterface
{
public:
    virtual ~CryptoWrapperManagerInterface() = default;
    virtual int32_t Reserved1(int32_t a, int32_t b) = 0;
    virtual int32_t Init(const CryptoWrapperParam *param) = 0;
    virtual int32_t Release() = 0;
    virtual void Reserved2(int32_t a) = 0;
    virtual void Reserved3() = 0;
    // The output buffer's size is not passed: ECB output is (n / 16) * 16 + 16 bytes on
    // encryption and n on decryption; GCM output is n + 16 on encryption and n - 16 on
    // decryption.
    virtual int32_t Encrypt(const unsigned char *in, const int32_t *inLen, unsigned char *out,
                            int32_t *outLen) = 0;
    virtual int32_t Decrypt(const unsigned char *in, const int32_t *inLen, unsigned char *out,
                            int32_t *outLen) = 0;
};

namespace kaprell {

// Result codes of the cipher operations.
enum Result : int32_t {
    Ok = 0,
    Failed = -1,
    TagMismatch = -2,
    Refused = -100,
    Sm4TooShort = -101,
    Sm4NotBlocks = -102,
    Sm4BadPadLength = -103,
    Sm4BadPadBytes = -104,
};

enum Algorithm : int32_t { None = 0, Aes128Ecb = 1, Sm4Ecb = 2, Aes256Gcm = 7 };

} // namespace kaprell
