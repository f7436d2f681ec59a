// A stand-in capture module for the fall-back tests: its factory answers as $FAKE_ORBENTI says
// ("null": no capturer; "refuse": starts report OnCaptureFailed; otherwise starts succeed and
// deliver one 2 x 2 frame at once), and it counts the capturers ended through Delete.

#include "nativehelpers/quistal/ScreenCapture.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

using namespace wgccapturemodule;

extern "C" {
// Kept outside the class so that the count outlives each capturer, whose Delete destroys it; C
// linkage leaves the name unmangled for lookup.
__attribute__((visibility("default"))) std::atomic<int> fakeOrbentiDeleted{0};
}

namespace {

class Fake : public ScreenCapture
{
public:
    explicit Fake(bool refuse)
        : refuse_(refuse)
    {}
    bool Init() override { return true; }
    void setScreenIndex(int) override {}
    void setCaptureRect(RECT) override {}
    void StartCapture() override
    {
        // A start succeeds only after setScreenName and setCaptureFps: the name starts empty and
        // the rate at 0, and either default is refused just as in the refuse mode.
        if (refuse_ || name_ != "WhiteBoard" || fps_ < 1) {
            capturing_ = false;
            if (callback_)
                callback_->OnCaptureFailed(RECT{}, false);
            return;
        }
        // Set before the callback, which runs inside this call and may ask isCapturing.
        capturing_ = true;
        // 2 x 2 pixels of 4 bytes make 16. The buffer is on the stack, so the receiver may use it
        // only during the callback.
        unsigned char frame[16];
        std::memset(frame, 0x7f, sizeof frame);
        if (callback_)
            callback_->OnCaptureComplete(frame, 2, 2, 16, nullptr);
    }
    void StopCapture() override { capturing_ = false; }
    void setIsSaveToFile(bool) override {}
    void setCapturedHandle(HWND) override {}
    bool isCapturing() override { return capturing_; }
    void setScreenName(const std::string &name) override { name_ = name; }
    void setCapturedType(eCaptureType) override {}
    void setCaptureFps(int fps) override { fps_ = fps; }
    void SetCallback(RScreenCaptureWGCCallback *callback) override { callback_ = callback; }
    void Delete() override
    {
        ++fakeOrbentiDeleted;
        // Requires an object made with new, as the factory does; nothing may touch it afterwards.
        delete this;
    }
    void setExcludedWindow(HWND) override {}
    void removeExcludedWindow(HWND) override {}

private:
    const bool refuse_;
    bool capturing_ = false;
    int fps_ = 0;
    std::string name_;
    RScreenCaptureWGCCallback *callback_ = nullptr;
};

} // namespace

extern "C" __attribute__((visibility("default"))) ScreenCapture *CreateScreenCaptureWGCFactory()
{
    // Read on each call, so the mode can change between capturers; unset means starts may succeed.
    const char *mode = std::getenv("FAKE_ORBENTI");
    if (mode && std::strcmp(mode, "null") == 0)
        return nullptr;
    return new Fake(mode && std::strcmp(mode, "refuse") == 0);
}
