#pragma once

#include "nativehelpers/kaprell/CryptoWrapper.h"

namespace kaprell {

// One cipher set-up behind the manager.
class OneCryption
{
public:
    virtual ~OneCryption() = default;
    virtual int32_t InitCrypto(const CryptoWrapperParam *param) = 0;
    virtual int32_t ReleaseCrypto() = 0;
    virtual int32_t Encrypt(const unsigned char *in, const int32_t *inLen, unsigned char *out,
                            int32_t *outLen) = 0;
    virtual int32_t Decrypt(const unsigned char *in, const int32_t *inLen, unsigned char *out,
                            int32_t *outLen) = 0;
};

// Copies a record; the key bytes of the copy it replaces are wiped first.
void assignParam(CryptoWrapperParam &to, const CryptoWrapperParam &from);
// Wipes the key and IV of a record before it goes.
void cleanseParam(CryptoWrapperParam &param);

// The checks every cipher makes before any work: an algorithm, a key of at least 16 bytes,
// input and output pointers. Ok, or Refused after a line on standard error.
int32_t checkCall(const CryptoWrapperParam &param, const unsigned char *in, const int32_t *inLen,
                  const unsigned char *out, const int32_t *outLen, bool quietPointers = false);

} // namespace kaprell
