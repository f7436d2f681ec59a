/*
 * Converts one camera frame to I420 in two stages: the vector overload of toI420 sizes a packed
 * buffer and lays three planes over it, then the plane overload checks the frame and hands it to
 * libyuv or, for MJPG, to jpegToI420. Raw frames are measured against packedStride and
 * requiredSize before a pixel is read. JPEG frames use the decoder handle made in the constructor,
 * plus m_scratch when their sampling is not 4:2:0. Calls share both, so a converter must not run
 * on two threads at once.
 */
#include "platform/videocapture/RVideoFrameConverter.h"

#include <libyuv.h>
#include <turbojpeg.h>

#include <cstring>

namespace Zq::Video {

RVideoFrameConverter::RVideoFrameConverter()
    : m_decoder(tjInitDecompress())
{}

RVideoFrameConverter::~RVideoFrameConverter()
{
    // The handle is null when tjInitDecompress failed. jpegToI420 then refuses each JPEG, while
    // the raw formats go on working without it.
    if (m_decoder)
        tjDestroy(m_decoder);
}

std::size_t RVideoFrameConverter::requiredSize(RVideoFormat format, int width, int height,
                                               int stride)
{
    if (width <= 0 || height <= 0 || stride <= 0)
        return 0;
    const std::size_t s = std::size_t(stride), h = std::size_t(height);
    const std::size_t ch = (h + 1) / 2;
    switch (format) {
    case RVideoFormat::I420:
        // An odd stride rounds up for chroma: stride 5 and height 3 need 15 + 2 * 3 * 2 = 27
        // bytes.
        return s * h + 2 * ((s + 1) / 2) * ch;
    case RVideoFormat::NV12:
        return s * h + s * ch;
    case RVideoFormat::YUY2:
    case RVideoFormat::ARGB:
    case RVideoFormat::RGB24:
        return s * h;
    case RVideoFormat::MJPG:
        // A compressed length can't be derived from the dimensions, so one byte is the lower
        // bound.
        return 1;
    }
    return 0;
}

bool RVideoFrameConverter::toI420(const RVideoFrameView &f, const RI420Planes &o)
{
    if (!f.data || f.width <= 0 || f.height <= 0 || !o.y || !o.u || !o.v)
        return false;
    // Branches off before the stride check, because a JPEG has no rows in memory and its view may
    // carry stride 0.
    if (f.format == RVideoFormat::MJPG)
        return jpegToI420(f, o);
    const int minStride = packedStride(f.format, f.width);
    if (f.stride < minStride || f.size < requiredSize(f.format, f.width, f.height, f.stride))
        return false;
    const int w = f.width, h = f.height, s = f.stride;
    const std::uint8_t *d = f.data;
    int result = -1;
    switch (f.format) {
    case RVideoFormat::I420: {
        const int cs = (s + 1) / 2;
        const std::uint8_t *u = d + std::size_t(s) * h;
        const std::uint8_t *v = u + std::size_t(cs) * ((h + 1) / 2);
        result = libyuv::I420Copy(d, s, u, cs, v, cs, o.y, o.strideY, o.u, o.strideU, o.v,
                                  o.strideV, w, h);
        break;
    }
    case RVideoFormat::NV12:
        result = libyuv::NV12ToI420(d, s, d + std::size_t(s) * h, s, o.y, o.strideY, o.u, o.strideU,
                                    o.v, o.strideV, w, h);
        break;
    case RVideoFormat::YUY2:
        result = libyuv::YUY2ToI420(d, s, o.y, o.strideY, o.u, o.strideU, o.v, o.strideV, w, h);
        break;
    case RVideoFormat::ARGB:
        result = libyuv::ARGBToI420(d, s, o.y, o.strideY, o.u, o.strideU, o.v, o.strideV, w, h);
        break;
    case RVideoFormat::RGB24:
        result = libyuv::RGB24ToI420(d, s, o.y, o.strideY, o.u, o.strideU, o.v, o.strideV, w, h);
        break;
    case RVideoFormat::MJPG:
        break;
    }
    return result == 0;
}

bool RVideoFrameConverter::jpegToI420(const RVideoFrameView &f, const RI420Planes &o)
{
    if (!m_decoder || f.size == 0 || f.size > 0x7fffffff)
        return false;
    auto *jpeg = const_cast<unsigned char *>(f.data);
    const auto length = static_cast<unsigned long>(f.size);
    int width = 0, height = 0, subsamp = 0, colorspace = 0;
    if (tjDecompressHeader3(m_decoder, jpeg, length, &width, &height, &subsamp, &colorspace) != 0)
        return false;
    // Must come before any decoding: the caller's planes were sized from the frame's width and
    // height, and a larger picture would be written past their ends.
    if (width != f.width || height != f.height)
        return false;
    const int w = width, h = height;
    // 4:2:0 is already I420's sampling, so the decoder writes straight into the caller's planes
    // and no second conversion follows.
    if (subsamp == TJSAMP_420) {
        unsigned char *planes[3] = {o.y, o.u, o.v};
        int strides[3] = {o.strideY, o.strideU, o.strideV};
        return tjDecompressToYUVPlanes(m_decoder, jpeg, length, planes, w, strides, h, 0) == 0;
    }
    // Other samplings decode into planes of their own size first.
    const int cw = tjPlaneWidth(1, w, subsamp);
    const int chh = tjPlaneHeight(1, h, subsamp);
    const bool gray = subsamp == TJSAMP_GRAY;
    const std::size_t ySize = std::size_t(w) * h;
    const std::size_t cSize = gray ? 0 : std::size_t(cw) * chh;
    // The vector stays with the converter, so a run of frames of one size and sampling allocates
    // once.
    m_scratch.resize(ySize + 2 * cSize);
    unsigned char *planes[3] = {m_scratch.data(), m_scratch.data() + ySize,
                                m_scratch.data() + ySize + cSize};
    int strides[3] = {w, cw, cw};
    if (tjDecompressToYUVPlanes(m_decoder, jpeg, length, planes, w, strides, h, 0) != 0)
        return false;
    int result = -1;
    switch (subsamp) {
    case TJSAMP_444:
        result = libyuv::I444ToI420(planes[0], w, planes[1], cw, planes[2], cw, o.y, o.strideY, o.u,
                                    o.strideU, o.v, o.strideV, w, h);
        break;
    case TJSAMP_422:
        result = libyuv::I422ToI420(planes[0], w, planes[1], cw, planes[2], cw, o.y, o.strideY, o.u,
                                    o.strideU, o.v, o.strideV, w, h);
        break;
    case TJSAMP_GRAY:
        libyuv::CopyPlane(planes[0], w, o.y, o.strideY, w, h);
        // A gray JPEG brings no chroma; 128 is the neutral value that keeps the picture
        // colourless.
        libyuv::SetPlane(o.u, o.strideU, (w + 1) / 2, (h + 1) / 2, 128);
        libyuv::SetPlane(o.v, o.strideV, (w + 1) / 2, (h + 1) / 2, 128);
        result = 0;
        break;
    default: // 4:4:0 and 4:1:1: no camera delivers them
        break;
    }
    return result == 0;
}

bool RVideoFrameConverter::toI420(const RVideoFrameView &frame, std::vector<std::uint8_t> &out)
{
    if (frame.width <= 0 || frame.height <= 0)
        return false;
    const int w = frame.width, h = frame.height, cw = (w + 1) / 2;
    out.resize(packedSize(RVideoFormat::I420, w, h));
    RI420Planes planes;
    planes.y = out.data();
    planes.strideY = w;
    // For 5x3 the chroma rows are 3 bytes: U starts at 15, V at 15 + 3 * 2 = 21, and the buffer
    // ends at 27.
    planes.u = out.data() + std::size_t(w) * h;
    planes.strideU = cw;
    planes.v = planes.u + std::size_t(cw) * ((h + 1) / 2);
    planes.strideV = cw;
    return toI420(frame, planes);
}

} // namespace Zq::Video
