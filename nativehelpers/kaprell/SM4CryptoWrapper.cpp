/*
 * Runs the base class's padded blocks through a ZQSm4 built for each call, so the round keys are
 * expanded every time; neither direction reports failure.
 */
#include "nativehelpers/kaprell/SM4CryptoWrapper.h"

#include "nativehelpers/kaprell/ZQSm4.h"

namespace kaprell {

bool SM4CryptoWrapper::encryptBlocks(const unsigned char *in, unsigned char *out, size_t blocks)
{
    ZQSm4(key()).encryptBlocks(in, out, blocks);
    return true;
}

bool SM4CryptoWrapper::decryptBlocks(const unsigned char *in, unsigned char *out, size_t blocks)
{
    ZQSm4(key()).decryptBlocks(in, out, blocks);
    return true;
}

} // namespace kaprell
