#pragma once

#include "nativehelpers/kaprell/EcbCryptoWrapper.h"

namespace kaprell {

// AES-128 in ECB mode with padding; every failure of decryption is -1.
class AESCryptoWrapper : public EcbCryptoWrapper
{
public:
    AESCryptoWrapper()
        : EcbCryptoWrapper({Failed, Failed, Failed, Failed}, true)
    {}

protected:
    bool encryptBlocks(const unsigned char *in, unsigned char *out, size_t blocks) override;
    bool decryptBlocks(const unsigned char *in, unsigned char *out, size_t blocks) override;
};

} // namespace kaprell
