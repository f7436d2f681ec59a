#pragma once

#include "platform/corelib/RMutex.h"
#include "platform/videocapture/RVideoFormat.h"
#include "videocapture_export.h"

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace Zq::Video {

// Streams frames from one V4L2 capture device (memory-mapped buffers) on a thread of its own.
// It asks for the wanted size and rate and takes what the driver gives; among the formats the
// device offers it prefers YUYV, then MJPG, NV12 and I420.
class VIDEOCAPTURE_EXPORT RV4l2Capture
{
public:
    using FrameCallback = std::function<void(const RVideoFrameView &)>;
    // Told on the streaming thread, once, when streaming breaks off (the device went away or
    // stopped answering); no frame follows.
    using FailureCallback = std::function<void(const std::string &why)>;

    RV4l2Capture();
    ~RV4l2Capture();
    RV4l2Capture(const RV4l2Capture &) = delete;
    RV4l2Capture &operator=(const RV4l2Capture &) = delete;

    // False, with error() telling why, when the device cannot be opened, is no capture device,
    // offers no format this library converts, or refuses to stream.
    bool start(const std::string &device, int width, int height, int fps, FrameCallback callback,
               FailureCallback onFailure = nullptr) ZQ_EXCLUDES(m_lock);
    // Streams from a descriptor that is already open and streaming, which the capture then
    // owns (it is closed by stop()); a seam for the streaming loop without a device: no format
    // is negotiated and no buffer mapped, so what reads as a frame is refused by the driver.
    bool startOnDescriptor(int fd, FrameCallback callback, FailureCallback onFailure)
        ZQ_EXCLUDES(m_lock);
    // Waits for the streaming thread; no callback runs after it returns.
    void stop() ZQ_EXCLUDES(m_lock);
    // From inside the callback: the streaming thread ends once the callback returns; stop()
    // from another thread then joins it and releases the device.
    void requestStop() { m_stop = true; }
    bool isRunning() const { return m_running.load(); }
    std::string error() const ZQ_EXCLUDES(m_lock);
    // What the driver agreed to (valid after a successful start).
    RVideoFormat format() const { return m_format; }
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    struct Buffer
    {
        void *start = nullptr;
        std::size_t length = 0;
    };
    bool stream(FrameCallback callback, FailureCallback onFailure);
    void run();
    void release();
    bool fail(const std::string &why) ZQ_EXCLUDES(m_lock);

    int m_fd = -1;
    std::vector<Buffer> m_buffers;
    RVideoFormat m_format = RVideoFormat::YUY2;
    int m_width = 0;
    int m_height = 0;
    int m_stride = 0;
    FrameCallback m_callback;
    FailureCallback m_onFailure;
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_stop{false};
    mutable RMutex m_lock;
    std::string m_error ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq::Video
