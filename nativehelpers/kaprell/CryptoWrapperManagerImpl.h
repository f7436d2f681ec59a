#pragma once

#include "nativehelpers/kaprell/CryptoWrapper.h"
#include "nativehelpers/kaprell/OneCryption.h"

#include <memory>

namespace kaprell {

// The manager: at most one cipher, made by Init and ended by Release.
class CryptoWrapperManagerImpl : public CryptoWrapperManagerInterface
{
public:
    int32_t Reserved1(int32_t, int32_t) override { return 0; }
    int32_t Init(const CryptoWrapperParam *param) override;
    int32_t Release() override;
    void Reserved2(int32_t) override {}
    void Reserved3() override {}
    int32_t Encrypt(const unsigned char *in, const int32_t *inLen, unsigned char *out,
                    int32_t *outLen) override;
    int32_t Decrypt(const unsigned char *in, const int32_t *inLen, unsigned char *out,
                    int32_t *outLen) override;

private:
    std::unique_ptr<OneCryption> m_cipher;
};

} // namespace kaprell
