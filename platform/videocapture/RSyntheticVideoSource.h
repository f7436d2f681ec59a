#pragma once

#include "platform/corelib/RMutex.h"
#include "platform/videocapture/RVideoFormat.h"
#include "videocapture_export.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace Zq::Video {

// A camera that needs no device: a moving test pattern (a diagonal gradient that shifts and
// a bright bar that sweeps across, both by the frame index) in any RVideoFormat, delivered at
// a fixed rate on a thread of its own. With QUENLOR_CAMERA_HUE set (degrees, 0-359) when a
// source starts, its colours are one hue of that angle over the moving gradient instead of
// the shifting rainbow, so that two programs' synthetic cameras are told apart by their
// pictures.
class VIDEOCAPTURE_EXPORT RSyntheticVideoSource
{
public:
    using FrameCallback = std::function<void(const RVideoFrameView &)>;

    RSyntheticVideoSource();
    ~RSyntheticVideoSource();
    RSyntheticVideoSource(const RSyntheticVideoSource &) = delete;
    RSyntheticVideoSource &operator=(const RSyntheticVideoSource &) = delete;

    // No hue: the rainbow pattern.
    static constexpr int kNoHue = -1;
    // The I420 picture of frame `index` (tightly packed), in the hue's colours when `hue` is
    // an angle (0-359).
    static std::vector<std::uint8_t> patternI420(int width, int height, std::int64_t index,
                                                 int hue = kNoHue);
    // Frame `index` in `format`, tightly packed (MJPG: one JPEG, 4:2:0); `stride` receives
    // the first plane's row length.
    static std::vector<std::uint8_t> pattern(RVideoFormat format, int width, int height,
                                             std::int64_t index, int *stride = nullptr,
                                             int hue = kNoHue);
    // The hue QUENLOR_CAMERA_HUE names, or kNoHue when it is unset or not an angle.
    static int hueFromEnvironment();

    // Starts delivering; false when already running or the size or rate is not positive. The
    // callback runs on the source's thread without the source's lock; it must not call stop()
    // (requestStop() ends the delivery instead).
    bool start(RVideoFormat format, int width, int height, int fps, FrameCallback callback)
        ZQ_EXCLUDES(m_lock);
    // Waits for the delivery thread; no callback runs after it returns.
    void stop() ZQ_EXCLUDES(m_lock);
    // From inside the callback: no further frame is delivered once the callback returns, and
    // the thread ends; stop() from another thread then joins it.
    void requestStop() { m_stopRequested = true; }
    bool isRunning() const { return m_running.load(); }
    std::int64_t framesDelivered() const { return m_delivered.load(); }

private:
    void run(RVideoFormat format, int width, int height, int fps, int hue,
             const FrameCallback &callback) ZQ_EXCLUDES(m_lock);

    RMutex m_lock;
    std::condition_variable m_wake;
    // Set under the lock (so a waiting delivery thread cannot miss it), read anywhere.
    std::atomic<bool> m_stopRequested{false};
    std::thread m_thread ZQ_GUARDED_BY(m_lock);
    std::atomic<bool> m_running{false};
    std::atomic<std::int64_t> m_delivered{0};
};

} // namespace Zq::Video
