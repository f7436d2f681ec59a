#pragma once

#include "videocapture_export.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace galmerinmodule {

// A conversion buffer: one tightly packed I420 picture (Y rows of w bytes, then U and V rows
// of (w+1)/2 bytes, (h+1)/2 rows each), reused for every frame of its size. The conversions
// take the source in the layouts of GalmerinFormat; a negative height (rows bottom-up) is
// turned upright. Each returns 0 on success and a negative value when the source does not
// fit the size set. Not thread-safe: one sample per frame producer.
class VIDEOCAPTURE_EXPORT I420VideoSample
{
public:
    I420VideoSample();
    ~I420VideoSample();
    I420VideoSample(const I420VideoSample &) = delete;
    I420VideoSample &operator=(const I420VideoSample &) = delete;

    // Sizes the buffer for width x |height|; -1 (the buffer emptied) when a side is 0 or the
    // picture is larger than 16384 x 16384.
    int SetVideoSize(int width, int height);

    int YUV420ToI420(const uint8_t *data);
    int YUY2ToI420(const uint8_t *data, int stride);
    int NV12ToI420(const uint8_t *y, int strideY, const uint8_t *uv, int strideUV);
    // The JPEG's picture must be of the size set.
    int MJPGToI420(const uint8_t *data, uint32_t length);
    int RGB24ToI420(const uint8_t *data, uint32_t length, int width, int height);

    // Plane 0, 1 or 2 (Y, U, V); null for another index or an empty buffer.
    uint8_t *Buffer(int plane);
    uint8_t *Data();
    // Bytes of the whole picture: w*h + 2*((w+1)/2)*((h+1)/2).
    int Size() const { return static_cast<int>(m_buffer.size()); }
    int Width() const { return m_width; }
    // Always positive.
    int Height() const { return m_height; }
    int StrideY() const { return m_width; }
    int StrideUV() const { return (m_width + 1) / 2; }

    // The size of a packed I420 picture, 0 for a side that is not positive.
    static int64_t I420Size(int width, int height);

private:
    int m_width = 0;
    int m_height = 0;
    bool m_flip = false;
    std::vector<uint8_t> m_buffer;
    void *m_decoder = nullptr;
    std::vector<uint8_t> m_scratch;
};

} // namespace galmerinmodule
