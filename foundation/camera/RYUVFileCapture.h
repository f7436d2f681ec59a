#pragma once

#include "foundation/camera/RAbstractCapture.h"
#include "lomadex_export.h"
#include "platform/corelib/RMutex.h"

#include <QFile>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace Zq {

class RRenderFrame;

// Plays a raw I420 file (frames back to back, no header) as a camera: one frame every 16 ms
// on a reading thread of its own, in an endless loop with one empty tick at the end of the
// file. A short last frame is skipped. Start, stop and registration may come from any thread.
class LOMADEX_EXPORT RYUVFileCapture : public RAbstractCapture
{
public:
    RYUVFileCapture(unsigned int captureId, const char *fileName, int width, int height,
                    int intervalMs = 1000 / 60);
    ~RYUVFileCapture() override;

    int startCapture() override ZQ_EXCLUDES(m_lock, m_callbackLock);
    int stopCapture() override ZQ_EXCLUDES(m_lock, m_callbackLock);
    int registerCaptureDataCallback(RCaptureDataCallback *callback) override
        ZQ_EXCLUDES(m_callbackLock);
    int deregisterCaptureDataCallback() override ZQ_EXCLUDES(m_callbackLock);
    int registerCaptureFeedback(RCaptureFeedBack *feedback) override ZQ_EXCLUDES(m_callbackLock);
    int deregisterCaptureFeedback() override ZQ_EXCLUDES(m_callbackLock);

    // One read step of the reading thread; true while the source runs.
    bool readProcess() ZQ_EXCLUDES(m_callbackLock);
    // Read steps taken so far.
    std::int64_t steps() const { return m_steps.load(); }

private:
    void stopThread() ZQ_REQUIRES(m_lock) ZQ_EXCLUDES(m_callbackLock);

    const unsigned int m_captureId;
    const int m_width;
    const int m_height;
    const int m_intervalMs;
    // Start and stop.
    RMutex m_lock;
    std::thread m_thread ZQ_GUARDED_BY(m_lock);
    QFile m_file; // opened and closed under m_lock, read by the reading thread while it runs
    std::uint64_t m_position = 0;          // the reading thread's while it runs
    std::unique_ptr<RRenderFrame> m_frame; // the reading thread's
    std::vector<unsigned char> m_buffer;   // the reading thread's
    // The tick wait and the callbacks: a read step holds it while it delivers, so a
    // deregistration waits for a delivery in progress.
    RMutex m_callbackLock;
    std::condition_variable m_tick;
    std::atomic<bool> m_running{false};
    std::atomic<std::int64_t> m_steps{0};
    RCaptureDataCallback *m_callback ZQ_GUARDED_BY(m_callbackLock) = nullptr;
    RCaptureFeedBack *m_feedback ZQ_GUARDED_BY(m_callbackLock) = nullptr;
};

} // namespace Zq
