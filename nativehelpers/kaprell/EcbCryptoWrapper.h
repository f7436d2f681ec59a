#pragma once

#include "nativehelpers/kaprell/OneCryption.h"

#include <cstddef>

namespace kaprell {

// What AES-128 and SM4 share: ECB over whole blocks with a last block padded by bytes of the
// pad length (1 to 16), and the checks before the work. The block work is the subclass's.
class EcbCryptoWrapper : public OneCryption
{
public:
    ~EcbCryptoWrapper() override;
    int32_t InitCrypto(const CryptoWrapperParam *param) override;
    int32_t ReleaseCrypto() override { return Ok; }
    int32_t Encrypt(const unsigned char *in, const int32_t *inLen, unsigned char *out,
                    int32_t *outLen) override;
    int32_t Decrypt(const unsigned char *in, const int32_t *inLen, unsigned char *out,
                    int32_t *outLen) override;

protected:
    // The codes of this cipher's decryption failures.
    struct Codes
    {
        int32_t tooShort, notBlocks, badPadLength, badPadBytes;
    };
    explicit EcbCryptoWrapper(Codes codes, bool quietEncryptPointers)
        : m_codes(codes)
        , m_quietEncryptPointers(quietEncryptPointers)
    {}
    const unsigned char *key() const
    {
        return reinterpret_cast<const unsigned char *>(m_param.smeKey.data());
    }
    // `blocks` whole blocks from in to out with the key of the record; false on failure.
    virtual bool encryptBlocks(const unsigned char *in, unsigned char *out, size_t blocks) = 0;
    virtual bool decryptBlocks(const unsigned char *in, unsigned char *out, size_t blocks) = 0;

private:
    CryptoWrapperParam m_param;
    const Codes m_codes;
    const bool m_quietEncryptPointers;
};

} // namespace kaprell
