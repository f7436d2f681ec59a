#pragma once

#include "nativehelpers/quistal/Talvox.h"
#include "nativehelpers/quistal/ZQX11ShmReader.h"
#include "platform/corelib/RMutex.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace VimoroRtc {

// The desktop capturer of this system, kept under the desktop-duplication key: the whole
// screen of the X display through the shared-memory extension (a plain image read where the
// extension is missing), or, where no display can be opened, a moving test pattern of
// 1280 x 720, so that screen sharing runs on a machine without a desktop.
//
// startCapture delivers one frame at once and then one every 1000 / fps ms on a thread of its
// own, paced by deadline: a frame that comes late makes the next ones skip, never queue.
// captureFrame delivers one on the caller's thread. A frame is made under the grab lock only;
// the callback is called under the control lock as well, so setCallBack returns only after a
// delivery in progress has ended, and setCallBack and stopCapture never wait on a grab.
class QUISTAL_EXPORT ZQDesktopCapturerX11 : public Talvox
{
public:
    // `display` names the X display to open; empty: $DISPLAY.
    explicit ZQDesktopCapturerX11(std::string display = std::string());
    ~ZQDesktopCapturerX11() override;

    void setCallBack(TalvoxMgr::ZQCallBack *callback) override ZQ_EXCLUDES(m_lock);
    int initCapture() override ZQ_EXCLUDES(m_lock);
    int startCapture(int kind, int fps, int reserved) override ZQ_EXCLUDES(m_lock);
    int stopCapture() override ZQ_EXCLUDES(m_lock);
    bool isCapturing() override { return m_running.load(); }
    int captureFrame() override ZQ_EXCLUDES(m_lock);

    // Whether frames come from an X display (false: the test pattern).
    bool usesDisplay() const { return m_usesDisplay.load(); }
    // Whether the display's pictures come through the shared-memory extension.
    bool usesSharedMemory() const { return m_usesShm.load(); }
    int width() const { return m_width.load(); }
    int height() const { return m_height.load(); }
    // The test pattern's frame `index`, BGRA.
    static std::vector<uint8_t> pattern(int width, int height, int64_t index);

private:
    // Makes the next frame into m_frame; false when none could be read.
    bool grabLocked() ZQ_REQUIRES(m_grabLock);
    // Makes a frame and hands it to the callback; 0 when a frame was delivered.
    int deliver() ZQ_EXCLUDES(m_grabLock, m_lock);
    void run(int periodMs) ZQ_EXCLUDES(m_lock, m_grabLock);
    void stopThread() ZQ_EXCLUDES(m_lock, m_threadLock);
    void stopThreadLocked() ZQ_REQUIRES(m_threadLock) ZQ_EXCLUDES(m_lock);

    const std::string m_displayName;
    // Taken before m_lock when both are held.
    Zq::RMutex m_grabLock;
    ZQX11ShmReader m_reader ZQ_GUARDED_BY(m_grabLock);
    bool m_initialised ZQ_GUARDED_BY(m_grabLock) = false;
    int64_t m_index ZQ_GUARDED_BY(m_grabLock) = 0;
    std::vector<uint8_t> m_frame ZQ_GUARDED_BY(m_grabLock);
    // The control lock: the callback and the stop request.
    Zq::RMutex m_lock;
    std::condition_variable m_wake;
    TalvoxMgr::ZQCallBack *m_callback ZQ_GUARDED_BY(m_lock) = nullptr;
    bool m_stop ZQ_GUARDED_BY(m_lock) = false;
    // Started and joined by the API caller's thread, under m_threadLock.
    Zq::RMutex m_threadLock;
    std::thread m_thread ZQ_GUARDED_BY(m_threadLock);
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_usesDisplay{false};
    std::atomic<bool> m_usesShm{false};
    std::atomic<int> m_width{0};
    std::atomic<int> m_height{0};
};

} // namespace VimoroRtc
