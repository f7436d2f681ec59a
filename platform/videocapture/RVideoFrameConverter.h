#pragma once

#include "platform/videocapture/RVideoFormat.h"
#include "videocapture_export.h"

#include <cstdint>
#include <vector>

namespace Zq::Video {

// Destination of a conversion: three I420 planes with their row strides.
struct RI420Planes
{
    std::uint8_t *y = nullptr;
    int strideY = 0;
    std::uint8_t *u = nullptr;
    int strideU = 0;
    std::uint8_t *v = nullptr;
    int strideV = 0;
};

// Converts frames of every RVideoFormat to I420 (chroma planes (w+1)/2 x (h+1)/2), honouring
// the source stride. Planar sources with a stride keep it for all planes: chroma rows of
// (stride+1)/2 bytes for I420, of stride bytes for NV12's UV plane. One converter per thread:
// the JPEG decoder it holds is not shared.
class VIDEOCAPTURE_EXPORT RVideoFrameConverter
{
public:
    RVideoFrameConverter();
    ~RVideoFrameConverter();
    RVideoFrameConverter(const RVideoFrameConverter &) = delete;
    RVideoFrameConverter &operator=(const RVideoFrameConverter &) = delete;

    // False, the destination untouched or partly written, when the frame is malformed: no
    // data, a size too small for its width, height and stride, a JPEG that does not decode
    // or whose picture is not of the frame's size.
    bool toI420(const RVideoFrameView &frame, const RI420Planes &out);
    // Into a tightly packed buffer (resized to fit).
    bool toI420(const RVideoFrameView &frame, std::vector<std::uint8_t> &out);

    // Bytes a frame of the format needs at least for its width, height and stride.
    static std::size_t requiredSize(RVideoFormat format, int width, int height, int stride);

private:
    bool jpegToI420(const RVideoFrameView &frame, const RI420Planes &out);

    void *m_decoder = nullptr;
    std::vector<std::uint8_t> m_scratch;
};

} // namespace Zq::Video
