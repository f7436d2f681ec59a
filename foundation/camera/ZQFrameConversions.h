#pragma once

#include "lomadex_export.h"

namespace ZQ {

// The one body of the camera captures' frame conversions (ZQVideoCaptureWebrtc and
// ZQVideoCaptureQt offer them under their own names). Callers size every buffer: Y width x
// height, U and V ((width + 1) / 2) x ((height + 1) / 2), rows packed.
class LOMADEX_EXPORT ZQFrameConversions
{
public:
    // src[0]: 32-bit ARGB (bytes B, G, R, A), rows of width x 4 bytes.
    static void argbToYUV(int width, int height, char *const *src, unsigned char *y,
                          unsigned char *u, unsigned char *v);
    // src[0]: packed YUY2. A null source leaves the destination untouched.
    static void yuyvToYUV(int width, int height, unsigned char *const *src, unsigned char *y,
                          unsigned char *u, unsigned char *v);
    // Left-right mirror of packed planes into dst[0..2]; chroma rows of (width + 1) / 2 samples
    // (the whole chroma row, so an odd width loses no column).
    static void yuv_flip(const unsigned char *srcY, const unsigned char *srcU,
                         const unsigned char *srcV, unsigned char **dst, int width, int height);
};

} // namespace ZQ
