#pragma once

#include <cstdint>
#include <string>

// The boundary of the capture module: callers load liborbenti.so at run time, resolve
// "CreateScreenCaptureWGCFactory" and drive the capturer through ScreenCapture, receiving
// frames through their own RScreenCaptureWGCCallback. Callers bind by the order of the virtual
// operations: do not reorder them. The caller's library keeps it; the module includes it from
// there and links that library for the shared-memory reader, so the two never include each
// other.
namespace wgccapturemodule {

// A window handle: an X window id here, passed back with frames.
using HWND = void *;

struct RECT
{
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

enum eCaptureType : int { eCaptureScreen = 0, eCaptureWindow = 1 };

// Implemented by the caller. Frames are 32-bit BGRA, rows top down without padding; the data is
// the module's and valid only during the call, on the module's capture thread.
class RScreenCaptureWGCCallback
{
public:
    virtual void OnCaptureComplete(void *data, int width, int height, int size, HWND window) = 0;
    virtual void OnCaptureComplete(void *data, int width, int height, int size) = 0;
    // The capture could not start: rect is the capturer's capture rectangle, flag false.
    virtual void OnCaptureFailed(RECT rect, bool flag) = 0;

protected:
    ~RScreenCaptureWGCCallback() = default;
};

class ScreenCapture
{
public:
    virtual bool Init() = 0;
    virtual void setScreenIndex(int index) = 0;
    virtual void setCaptureRect(RECT rect) = 0;
    virtual void StartCapture() = 0;
    virtual void StopCapture() = 0;
    virtual void setIsSaveToFile(bool save) = 0;
    virtual void setCapturedHandle(HWND window) = 0;
    virtual bool isCapturing() = 0;
    virtual void setScreenName(const std::string &name) = 0;
    virtual void setCapturedType(eCaptureType type) = 0;
    virtual void setCaptureFps(int fps) = 0;
    virtual void SetCallback(RScreenCaptureWGCCallback *callback) = 0;
    // Ends the capturer; the pointer is invalid afterwards.
    virtual void Delete() = 0;
    virtual ~ScreenCapture() = default;
    virtual void setExcludedWindow(HWND window) = 0;
    virtual void removeExcludedWindow(HWND window) = 0;
};

// The factory's type and name, for dlsym.
using CreateScreenCaptureWGCFactoryFn = ScreenCapture *(*)();
constexpr const char *kFactoryName = "CreateScreenCaptureWGCFactory";

} // namespace wgccapturemodule
