#pragma once

#include "nativehelpers/quistal/ScreenCapture.h"
#include "nativehelpers/quistal/Talvox.h"
#include "platform/corelib/RMutex.h"
#include "quistal_export.h"

#include <atomic>
#include <string>

namespace VimoroRtc {

// The capture module's back-end: liborbenti.so, loaded from Quistal's own folder at the first
// start, captures the primary monitor ("WhiteBoard"). It is usable when the library loads and
// its factory makes a capturer; a start counts only when the module really began capturing,
// so a refused one lets the manager go on to the next key. Frames come back on the module's
// thread and reach the stored callback under the callback lock, so setCallBack(nullptr)
// returns only after a delivery in progress has ended. Destruction stops and ends the module's
// capturer; the library itself stays loaded, as the module's log set-up lives in it.
class QUISTAL_EXPORT TalvoxWgc : public Talvox, public wgccapturemodule::RScreenCaptureWGCCallback
{
public:
    TalvoxWgc();
    // The module at `libraryPath` instead of Quistal's folder.
    explicit TalvoxWgc(std::string libraryPath);
    ~TalvoxWgc() override;
    TalvoxWgc(const TalvoxWgc &) = delete;
    TalvoxWgc &operator=(const TalvoxWgc &) = delete;

    void setCallBack(TalvoxMgr::ZQCallBack *callback) override ZQ_EXCLUDES(m_lock);
    int initCapture() override;
    int startCapture(int kind, int fps, int reserved) override;
    int stopCapture() override;
    bool isCapturing() override;
    int captureFrame() override { return 0; }

    void OnCaptureComplete(void *data, int width, int height, int size,
                           wgccapturemodule::HWND window) override ZQ_EXCLUDES(m_lock);
    void OnCaptureComplete(void *data, int width, int height, int size) override
        ZQ_EXCLUDES(m_lock);
    void OnCaptureFailed(wgccapturemodule::RECT rect, bool flag) override;

    // liborbenti.so in the folder this library was loaded from.
    static std::string defaultLibraryPath();

private:
    const std::string m_libraryPath;
    void *m_library = nullptr;
    wgccapturemodule::ScreenCapture *m_capturer = nullptr;
    std::atomic<bool> m_failed{false};
    Zq::RMutex m_lock;
    TalvoxMgr::ZQCallBack *m_callback ZQ_GUARDED_BY(m_lock) = nullptr;
};

} // namespace VimoroRtc
