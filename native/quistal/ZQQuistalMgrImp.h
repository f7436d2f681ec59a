#pragma once

#include "native/quistal/Talvox.h"
#include "native/quistal/TalvoxMgr.h"

#include <functional>
#include <map>
#include <memory>

namespace VimoroRtc {

// The desktop-capture manager. Its operations run on the caller's thread and take no lock:
// one manager is used from one thread at a time.
class QUISTAL_EXPORT ZQQuistalMgrImp : public TalvoxMgr
{
public:
    // Makes one back-end for a key, or null.
    using Maker = std::function<std::unique_ptr<Talvox>(int key)>;

    // The back-ends of this system: Windows Graphics Capture (1) and the magnifier (2), which
    // report themselves unusable here, and the X display's capturer (3).
    ZQQuistalMgrImp();
    explicit ZQQuistalMgrImp(Maker maker);
    // Stops and destroys every capturer, so that no timer goes on calling a callback.
    ~ZQQuistalMgrImp() override;

    void setCallBack(ZQCallBack *callback) override;
    int startCapture(int type, int kind, int fps, int reserved) override;
    int stopCapture() override;
    int captureFrame() override;

    Talvox *current() const { return m_current; }
    int requestedType() const { return m_requestedType; }
    bool hasCapturer(int key) const { return m_capturers.count(key) != 0; }

private:
    void makeCapturers();

    Maker m_maker;
    std::map<int, std::unique_ptr<Talvox>> m_capturers;
    int m_requestedType = 0;
    bool m_initialised = false;
    Talvox *m_current = nullptr;
};

} // namespace VimoroRtc
