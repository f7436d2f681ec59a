#pragma once

#include "nativehelpers/orbenti/WGCCaptureSession.h"
#include "nativehelpers/orbenti/ZQXMonitors.h"
#include "nativehelpers/quistal/ScreenCapture.h"
#include "orbenti_export.h"
#include "platform/corelib/RMutex.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace wgccapturemodule {

// The capturer the factory hands out: one X monitor, chosen by name ("WhiteBoard" the primary
// one), captured by one session at a time. Window capture and keeping windows out of the
// picture have no form on X: a window capture reports OnCaptureFailed, an exclusion logs its
// failure. Its operations run on one caller thread; frames reach the registered callback on
// the session's thread, and SetCallback returns only after a delivery in progress has ended.
class ORBENTI_EXPORT ScreenCapturerWGCapp : public RScreenCaptureWGCCallback, public ScreenCapture
{
public:
    // `display`: the X display to capture (empty: $DISPLAY).
    explicit ScreenCapturerWGCapp(std::string display);
    ~ScreenCapturerWGCapp() override;
    // False when the display cannot be opened: the factory then gives no capturer.
    bool valid() const { return m_display != nullptr; }

    // RScreenCaptureWGCCallback: forwards to the registered callback.
    void OnCaptureComplete(void *data, int width, int height, int size, HWND window) override
        ZQ_EXCLUDES(m_callbackLock);
    void OnCaptureComplete(void *data, int width, int height, int size) override
        ZQ_EXCLUDES(m_callbackLock);
    void OnCaptureFailed(RECT rect, bool flag) override ZQ_EXCLUDES(m_callbackLock);

    // ScreenCapture.
    bool Init() override;
    void setScreenIndex(int index) override { m_screenIndex = index; }
    void setCaptureRect(RECT rect) override;
    void StartCapture() override;
    void StopCapture() override;
    void setIsSaveToFile(bool save) override { m_saveToFile = save; }
    void setCapturedHandle(HWND window) override;
    bool isCapturing() override { return m_capturing.load(); }
    void setScreenName(const std::string &name) override { m_screenName = name; }
    void setCapturedType(eCaptureType type) override { m_capturedType = type; }
    void setCaptureFps(int fps) override { m_fps = fps; }
    void SetCallback(RScreenCaptureWGCCallback *callback) override ZQ_EXCLUDES(m_callbackLock);
    void Delete() override { delete this; }
    void setExcludedWindow(HWND window) override;
    void removeExcludedWindow(HWND window) override;

private:
    virtual void setIsCapture(bool capturing) { m_capturing.store(capturing); }
    void startMonitorCapture();
    void startWindowCapture();
    void fail();
    void reset();

    const std::string m_displayName;
    Display *m_display = nullptr; // the caller's thread's connection, for monitor lookups
    RECT m_captureRect;
    int m_screenIndex = 0;
    std::atomic<bool> m_capturing{false};
    bool m_saveToFile = false;
    std::unique_ptr<WGCCaptureSession> m_session;
    std::vector<MonitorRecord> m_monitors;
    std::string m_screenName;
    HWND m_capturedHandle = nullptr;
    int m_capturedType = eCaptureScreen;
    int m_fps = 0;
    Zq::RMutex m_callbackLock;
    RScreenCaptureWGCCallback *m_callback ZQ_GUARDED_BY(m_callbackLock) = nullptr;
};

} // namespace wgccapturemodule

// The module's entry point: a new capturer of $DISPLAY, or null when none can be made.
extern "C" ORBENTI_EXPORT wgccapturemodule::ScreenCapture *CreateScreenCaptureWGCFactory();
