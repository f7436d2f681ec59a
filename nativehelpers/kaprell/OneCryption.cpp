/*
 * Replaces and erases key records, and vets the arguments of a cipher call.
 */
#include "nativehelpers/kaprell/OneCryption.h"

#include <openssl/crypto.h>

#include <cstdio>

namespace kaprell {

namespace {

void wipe(std::string &s)
{
    // The first character's address is taken only when there is one. The bytes are overwritten
    // before clear(), which by itself only resets the length.
    if (!s.empty())
        OPENSSL_cleanse(&s[0], s.size());
    s.clear();
}

} // namespace

void assignParam(CryptoWrapperParam &to, const CryptoWrapperParam &from)
{
    // A self-copy would wipe its own source and leave an empty key.
    if (&to == &from)
        return;
    // Assignment may free the old buffer, so its key bytes go first.
    cleanseParam(to);
    to = from;
}

void cleanseParam(CryptoWrapperParam &param)
{
    wipe(param.smeKey);
    wipe(param.smeIv);
}

int32_t checkCall(const CryptoWrapperParam &param, const unsigned char *in, const int32_t *inLen,
                  const unsigned char *out, const int32_t *outLen, bool quietPointers)
{
    if (param.smeAlg == None) {
        std::fputs("smeAlg is 0\n", stderr);
        return Refused;
    }
    if (param.smeKey.empty()) {
        std::fputs("smeKey is empty\n", stderr);
        return Refused;
    }
    // Every cipher takes 16 key bytes; a shorter key would be read past its end.
    if (param.smeKey.size() < 16) {
        std::fputs("smeKey is shorter than 16 bytes\n", stderr);
        return Refused;
    }
    // The pointers alone are checked here, not the length behind inLen.
    if (!in || !out || !inLen || !outLen) {
        if (!quietPointers)
            std::fputs("input_data is NULL or out_data is NULL\n", stderr);
        return Refused;
    }
    return Ok;
}

} // namespace kaprell
