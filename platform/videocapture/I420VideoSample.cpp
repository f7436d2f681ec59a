/*
 * Turns captured pictures of several pixel formats into one packed, top-down I420 picture held in
 * a buffer of its own. SetVideoSize has to succeed first: it allocates the buffer and remembers
 * from the sign of the height whether the source is bottom-up, and without it the conversions
 * return -1. Each conversion then writes over the previous picture, turning it upright on the way
 * if needed. Uncompressed formats go straight through libyuv, while JPEG is decoded by TurboJPEG,
 * with a scratch buffer where its planes do not fit the destination.
 */
#include "platform/videocapture/I420VideoSample.h"

#include <libyuv.h>
#include <turbojpeg.h>

#include <cstdlib>

namespace galmerinmodule {

namespace {
// At this limit an I420 picture takes 16384 * 16384 * 3 / 2 = 402653184 bytes, which still fits an
// int.
constexpr int kMaxSide = 16384;
}

I420VideoSample::I420VideoSample() = default;

I420VideoSample::~I420VideoSample()
{
    if (m_decoder)
        tjDestroy(m_decoder);
}

// Chroma sides round up: 5x3 takes 15 + 2 * 3 * 2 = 27 bytes. The sums are done in 64 bits so that
// large sides do not overflow.
int64_t I420VideoSample::I420Size(int width, int height)
{
    if (width <= 0 || height <= 0)
        return 0;
    return int64_t(width) * height + 2 * ((int64_t(width) + 1) / 2) * ((int64_t(height) + 1) / 2);
}

int I420VideoSample::SetVideoSize(int width, int height)
{
    // The range is checked before std::abs, which has no answer for the most negative int.
    if (width <= 0 || width > kMaxSide || height == 0 || height < -kMaxSide || height > kMaxSide) {
        // A refused size also drops the old buffer, so later conversions fail instead of filling a
        // picture of the former size.
        m_width = m_height = 0;
        m_buffer.clear();
        return -1;
    }
    const int h = std::abs(height);
    // Set even when the size is unchanged: going from 480 to -480 keeps the buffer and only turns
    // the flip on.
    m_flip = height < 0;
    if (width != m_width || h != m_height) {
        m_width = width;
        m_height = h;
        m_buffer.resize(static_cast<size_t>(I420Size(width, h)));
    }
    return 0;
}

uint8_t *I420VideoSample::Data()
{
    return m_buffer.empty() ? nullptr : m_buffer.data();
}

uint8_t *I420VideoSample::Buffer(int plane)
{
    if (m_buffer.empty())
        return nullptr;
    // The planes lie one after another without gaps: at 5x3, with a chroma stride of 3, U begins
    // at byte 15 and V at byte 21.
    const size_t y = size_t(m_width) * m_height;
    const size_t c = size_t(StrideUV()) * ((m_height + 1) / 2);
    switch (plane) {
    case 0:
        return m_buffer.data();
    case 1:
        return m_buffer.data() + y;
    case 2:
        return m_buffer.data() + y + c;
    default:
        return nullptr;
    }
}

// libyuv flips a picture when it is given a negative height.
#define ZQ_I420_DEST                                                                               \
    Buffer(0), StrideY(), Buffer(1), StrideUV(), Buffer(2), StrideUV(), m_width,                   \
        m_flip ? -m_height : m_height

// Takes a packed source and no length, so the caller must provide at least I420Size bytes for the
// size that was set.
int I420VideoSample::YUV420ToI420(const uint8_t *data)
{
    if (!data || m_buffer.empty())
        return -1;
    const int cw = StrideUV(), ch = (m_height + 1) / 2;
    const uint8_t *u = data + size_t(m_width) * m_height;
    const uint8_t *v = u + size_t(cw) * ch;
    return libyuv::I420Copy(data, m_width, u, cw, v, cw, ZQ_I420_DEST);
}

int I420VideoSample::YUY2ToI420(const uint8_t *data, int stride)
{
    if (!data || m_buffer.empty() || stride < 4 * ((m_width + 1) / 2))
        return -1;
    return libyuv::YUY2ToI420(data, stride, ZQ_I420_DEST);
}

int I420VideoSample::NV12ToI420(const uint8_t *y, int strideY, const uint8_t *uv, int strideUV)
{
    if (!y || !uv || m_buffer.empty() || strideY < m_width || strideUV < 2 * StrideUV())
        return -1;
    return libyuv::NV12ToI420(y, strideY, uv, strideUV, ZQ_I420_DEST);
}

// The size must match SetVideoSize, and the rows must be packed: 640x480 needs 921600 bytes. The
// sign of `height` is ignored here; the flip comes from SetVideoSize.
int I420VideoSample::RGB24ToI420(const uint8_t *data, uint32_t length, int width, int height)
{
    if (!data || m_buffer.empty() || width != m_width || std::abs(height) != m_height ||
        int64_t(length) < int64_t(width) * 3 * m_height)
        return -1;
    return libyuv::RGB24ToI420(data, width * 3, ZQ_I420_DEST);
}

int I420VideoSample::MJPGToI420(const uint8_t *data, uint32_t length)
{
    if (!data || length == 0 || m_buffer.empty())
        return -1;
    // Created at the first JPEG and reused until the destructor frees it; a failed creation is
    // tried again with the next picture.
    if (!m_decoder)
        m_decoder = tjInitDecompress();
    if (!m_decoder)
        return -1;
    auto *jpeg = const_cast<unsigned char *>(data);
    int width = 0, height = 0, subsamp = 0, colorspace = 0;
    if (tjDecompressHeader3(m_decoder, jpeg, length, &width, &height, &subsamp, &colorspace) != 0)
        return -1;
    // The planes were sized by SetVideoSize, so a JPEG of another size would be written past their
    // ends.
    if (width != m_width || height != m_height)
        return -1;
    // Only 4:2:0 has the plane sizes of the destination, and the decoder writes top-down here, so
    // a picture to be flipped has to go through the scratch planes.
    if (subsamp == TJSAMP_420 && !m_flip) {
        unsigned char *planes[3] = {Buffer(0), Buffer(1), Buffer(2)};
        int strides[3] = {StrideY(), StrideUV(), StrideUV()};
        return tjDecompressToYUVPlanes(m_decoder, jpeg, length, planes, width, strides, height,
                                       0) == 0
                   ? 0
                   : -1;
    }
    // Other samplings decode into planes of their own size first.
    const bool gray = subsamp == TJSAMP_GRAY;
    const int cw = gray ? 0 : tjPlaneWidth(1, width, subsamp);
    const int chh = gray ? 0 : tjPlaneHeight(1, height, subsamp);
    const size_t ySize = size_t(width) * height, cSize = size_t(cw) * chh;
    // The extra byte keeps the chroma pointers inside the buffer for a gray JPEG, whose cSize is
    // 0.
    m_scratch.resize(ySize + 2 * cSize + 1);
    unsigned char *planes[3] = {m_scratch.data(), m_scratch.data() + ySize,
                                m_scratch.data() + ySize + cSize};
    int strides[3] = {width, cw, cw};
    if (tjDecompressToYUVPlanes(m_decoder, jpeg, length, planes, width, strides, height, 0) != 0)
        return -1;
    switch (subsamp) {
    // Comes here only when the picture must be flipped; the upright case was decoded in place
    // above.
    case TJSAMP_420:
        return libyuv::I420Copy(planes[0], width, planes[1], cw, planes[2], cw, ZQ_I420_DEST);
    case TJSAMP_422:
        return libyuv::I422ToI420(planes[0], width, planes[1], cw, planes[2], cw, ZQ_I420_DEST);
    case TJSAMP_444:
        return libyuv::I444ToI420(planes[0], width, planes[1], cw, planes[2], cw, ZQ_I420_DEST);
    case TJSAMP_GRAY:
        libyuv::CopyPlane(planes[0], width, Buffer(0), StrideY(), width,
                          m_flip ? -m_height : m_height);
        // A gray JPEG has no chroma, and 128 is the neutral value; without it the colours of the
        // previous picture would remain.
        libyuv::SetPlane(Buffer(1), StrideUV(), StrideUV(), (m_height + 1) / 2, 128);
        libyuv::SetPlane(Buffer(2), StrideUV(), StrideUV(), (m_height + 1) / 2, 128);
        return 0;
    default: // 4:4:0 and 4:1:1: no camera delivers them
        return -1;
    }
}

#undef ZQ_I420_DEST

} // namespace galmerinmodule
