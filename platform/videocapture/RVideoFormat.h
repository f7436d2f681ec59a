#pragma once

#include "videocapture_export.h"

#include <cstdint>
#include <string>

namespace Zq::Video {

// The pixel formats a camera (or the synthetic source) delivers.
enum class RVideoFormat {
    I420,  // planar Y, U, V; chroma (w+1)/2 x (h+1)/2
    NV12,  // planar Y, interleaved UV; packed rows of an even length (the UV row's)
    YUY2,  // packed Y0 U Y1 V (V4L2 YUYV)
    MJPG,  // one JPEG picture per frame
    ARGB,  // 32 bits, bytes B G R A in memory (Qt's ARGB32 and RGB32 on little-endian)
    RGB24, // 24 bits, bytes B G R in memory
};

// A frame as the source delivers it. `data` holds the whole picture (planes back to back for
// the planar formats); `stride` is the row length in bytes of the first plane; `size` the
// number of bytes of the picture (for MJPG the compressed length).
struct RVideoFrameView
{
    RVideoFormat format = RVideoFormat::I420;
    int width = 0;
    int height = 0;
    const std::uint8_t *data = nullptr;
    std::size_t size = 0;
    int stride = 0;
    std::int64_t timestampUs = 0;
};

// "I420", "NV12", "YUY2", "MJPG", "ARGB", "RGB24".
VIDEOCAPTURE_EXPORT const char *formatName(RVideoFormat format);
// The V4L2 FourCC of the format (YU12, NV12, YUYV, MJPG, BGR4, BGR3).
VIDEOCAPTURE_EXPORT std::uint32_t v4l2FourCc(RVideoFormat format);
VIDEOCAPTURE_EXPORT bool formatOfV4l2FourCc(std::uint32_t fourcc, RVideoFormat &format);
// Bytes of a tightly packed picture (0 for MJPG, whose size varies).
VIDEOCAPTURE_EXPORT std::size_t packedSize(RVideoFormat format, int width, int height);
// Bytes of the first plane's row of a tightly packed picture.
VIDEOCAPTURE_EXPORT int packedStride(RVideoFormat format, int width);

} // namespace Zq::Video
