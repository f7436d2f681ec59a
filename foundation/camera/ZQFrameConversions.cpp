/*
 * Converts packed camera pictures to planar I420 through libyuv and mirrors I420 planes left to
 * right with its own loops. The functions keep no state and write into buffers the caller has
 * sized; a width or height below 1 makes each return before it writes.
 */
#include "foundation/camera/ZQFrameConversions.h"

#include <libyuv.h>

#include <cstddef>

namespace ZQ {

void ZQFrameConversions::argbToYUV(int width, int height, char *const *src, unsigned char *y,
                                   unsigned char *u, unsigned char *v)
{
    if (!src || !src[0] || width <= 0 || height <= 0)
        return;
    const int cw = (width + 1) / 2;
    libyuv::ARGBToI420(reinterpret_cast<const uint8_t *>(src[0]), width * 4, y, width, u, cw, v, cw,
                       width, height);
}

void ZQFrameConversions::yuyvToYUV(int width, int height, unsigned char *const *src,
                                   unsigned char *y, unsigned char *u, unsigned char *v)
{
    if (!src || !src[0] || width <= 0 || height <= 0)
        return;
    // Four YUY2 bytes hold two pixels, so an odd width still takes a whole group: width 5 gives cw
    // 3 and rows of 12 bytes.
    const int cw = (width + 1) / 2;
    libyuv::YUY2ToI420(src[0], cw * 4, y, width, u, cw, v, cw, width, height);
}

void ZQFrameConversions::yuv_flip(const unsigned char *srcY, const unsigned char *srcU,
                                  const unsigned char *srcV, unsigned char **dst, int width,
                                  int height)
{
    if (!dst || width <= 0 || height <= 0)
        return;
    for (int r = 0; r < height; ++r) {
        const unsigned char *row = srcY + std::size_t(r) * width;
        unsigned char *out = dst[0] + std::size_t(r) * width;
        // With width 4, column 0 takes sample 3. The source must not share memory with dst, or
        // samples would be overwritten before they are read.
        for (int c = 0; c < width; ++c)
            out[c] = row[width - 1 - c];
    }
    const int cw = (width + 1) / 2, ch = (height + 1) / 2;
    for (int plane = 1; plane <= 2; ++plane) {
        const unsigned char *src = plane == 1 ? srcU : srcV;
        for (int r = 0; r < ch; ++r) {
            const unsigned char *row = src + std::size_t(r) * cw;
            unsigned char *out = dst[plane] + std::size_t(r) * cw;
            for (int c = 0; c < cw; ++c)
                out[c] = row[cw - 1 - c];
        }
    }
}

} // namespace ZQ
