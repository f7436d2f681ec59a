#pragma once

#include "nativehelpers/kaprell/EcbCryptoWrapper.h"

namespace kaprell {

// SM4 in ECB mode with padding, over this library's own cipher.
class SM4CryptoWrapper : public EcbCryptoWrapper
{
public:
    SM4CryptoWrapper()
        : EcbCryptoWrapper({Sm4TooShort, Sm4NotBlocks, Sm4BadPadLength, Sm4BadPadBytes}, false)
    {}

protected:
    bool encryptBlocks(const unsigned char *in, unsigned char *out, size_t blocks) override;
    bool decryptBlocks(const unsigned char *in, unsigned char *out, size_t blocks) override;
};

} // namespace kaprell
