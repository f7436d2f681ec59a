#include "platform/videocapture/RSyntheticVideoSource.h"

#include <libyuv.h>
#include <turbojpeg.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace Zq::Video {

RSyntheticVideoSource::RSyntheticVideoSource() = default;

RSyntheticVideoSource::~RSyntheticVideoSource()
{
    stop();
}

int RSyntheticVideoSource::hueFromEnvironment()
{
    const char *text = std::getenv("QUENLOR_CAMERA_HUE");
    if (!text || !*text)
        return kNoHue;
    char *end = nullptr;
    const long hue = std::strtol(text, &end, 10);
    return *end == '\0' && hue >= 0 && hue < 360 ? int(hue) : kNoHue;
}

std::vector<std::uint8_t> RSyntheticVideoSource::patternI420(int width, int height,
                                                             std::int64_t index, int hue)
{
    const int cw = (width + 1) / 2, chh = (height + 1) / 2;
    std::vector<std::uint8_t> frame(packedSize(RVideoFormat::I420, width, height));
    if (frame.empty())
        return frame;
    std::uint8_t *y = frame.data();
    std::uint8_t *u = y + std::size_t(width) * height;
    std::uint8_t *v = u + std::size_t(cw) * chh;
    const int shift = int(index % 256);
    const int bar = width > 0 ? int((index * 8) % width) : 0;
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            const bool inBar = c >= bar && c < bar + 16;
            // Video range, so colour conversions keep the picture.
            y[std::size_t(r) * width + c] =
                inBar ? std::uint8_t(235) : std::uint8_t(16 + (c + r + shift) % 220);
        }
    }
    if (hue >= 0 && hue < 360) {
        // One strong colour of the hue over the moving luma (the chroma's angle in the U-V
        // plane, well inside video range).
        const double angle = hue * 3.14159265358979323846 / 180.0;
        const auto cu = std::uint8_t(std::lround(128 + 100 * std::cos(angle)));
        const auto cv = std::uint8_t(std::lround(128 + 100 * std::sin(angle)));
        std::memset(u, cu, std::size_t(cw) * chh);
        std::memset(v, cv, std::size_t(cw) * chh);
        return frame;
    }
    for (int r = 0; r < chh; ++r) {
        for (int c = 0; c < cw; ++c) {
            u[std::size_t(r) * cw + c] = std::uint8_t(16 + (2 * c + shift) % 225);
            v[std::size_t(r) * cw + c] = std::uint8_t(16 + (2 * r + 255 - shift) % 225);
        }
    }
    return frame;
}

std::vector<std::uint8_t> RSyntheticVideoSource::pattern(RVideoFormat format, int width, int height,
                                                         std::int64_t index, int *stride, int hue)
{
    const std::vector<std::uint8_t> i420 = patternI420(width, height, index, hue);
    if (stride)
        *stride = packedStride(format, width);
    if (i420.empty() || format == RVideoFormat::I420)
        return i420;
    const int cw = (width + 1) / 2;
    const std::uint8_t *y = i420.data();
    const std::uint8_t *u = y + std::size_t(width) * height;
    const std::uint8_t *v = u + std::size_t(cw) * ((height + 1) / 2);
    std::vector<std::uint8_t> out(packedSize(format, width, height));
    switch (format) {
    case RVideoFormat::NV12: {
        const int s = packedStride(format, width);
        libyuv::I420ToNV12(y, width, u, cw, v, cw, out.data(), s,
                           out.data() + std::size_t(s) * height, s, width, height);
        break;
    }
    case RVideoFormat::YUY2:
        libyuv::I420ToYUY2(y, width, u, cw, v, cw, out.data(), packedStride(format, width), width,
                           height);
        break;
    case RVideoFormat::ARGB:
        libyuv::I420ToARGB(y, width, u, cw, v, cw, out.data(), width * 4, width, height);
        break;
    case RVideoFormat::RGB24:
        libyuv::I420ToRGB24(y, width, u, cw, v, cw, out.data(), width * 3, width, height);
        break;
    case RVideoFormat::MJPG: {
        tjhandle encoder = tjInitCompress();
        if (!encoder)
            return {};
        const unsigned char *planes[3] = {y, u, v};
        int strides[3] = {width, cw, cw};
        unsigned char *jpeg = nullptr;
        unsigned long length = 0;
        if (tjCompressFromYUVPlanes(encoder, planes, width, strides, height, TJSAMP_420, &jpeg,
                                    &length, 90, TJFLAG_FASTDCT) == 0)
            out.assign(jpeg, jpeg + length);
        else
            out.clear();
        tjFree(jpeg);
        tjDestroy(encoder);
        break;
    }
    case RVideoFormat::I420:
        break;
    }
    return out;
}

bool RSyntheticVideoSource::start(RVideoFormat format, int width, int height, int fps,
                                  FrameCallback callback)
{
    if (width <= 0 || height <= 0 || fps <= 0 || !callback)
        return false;
    RMutexLocker lock(m_lock);
    if (m_thread.joinable())
        return false;
    m_stopRequested = false;
    m_running = true;
    const int hue = hueFromEnvironment();
    m_thread = std::thread([this, format, width, height, fps, hue, cb = std::move(callback)] {
        run(format, width, height, fps, hue, cb);
    });
    return true;
}

void RSyntheticVideoSource::stop()
{
    std::thread thread;
    {
        RMutexLocker lock(m_lock);
        m_stopRequested = true;
        thread = std::move(m_thread);
    }
    m_wake.notify_all();
    if (thread.joinable())
        thread.join();
    m_running = false;
}

void RSyntheticVideoSource::run(RVideoFormat format, int width, int height, int fps, int hue,
                                const FrameCallback &callback)
{
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::microseconds(1000000 / fps);
    const Clock::time_point begin = Clock::now();
    for (std::int64_t index = 0;; ++index) {
        int stride = 0;
        const std::vector<std::uint8_t> frame = pattern(format, width, height, index, &stride, hue);
        RVideoFrameView view;
        view.format = format;
        view.width = width;
        view.height = height;
        view.data = frame.data();
        view.size = frame.size();
        view.stride = stride;
        view.timestampUs =
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - begin).count();
        // Delivered without the lock, so that the callback may take locks that are held
        // around start(); stop() joins this thread, so it cannot return during a delivery.
        if (m_stopRequested)
            return;
        callback(view);
        ++m_delivered;
        {
            RUniqueLock lock(m_lock);
            lock.wait_until(m_wake, begin + period * (index + 1),
                            [this] { return m_stopRequested.load(); });
            if (m_stopRequested)
                return;
        }
    }
}

} // namespace Zq::Video
