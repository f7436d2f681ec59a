#pragma once

#include "nativehelpers/quistal/Talvox.h"
#include "nativehelpers/quistal/TalvoxMgr.h"
#include "platform/corelib/RMutex.h"

#include <functional>
#include <map>
#include <memory>

namespace VimoroRtc {

// The desktop-capture manager. Its operations run on the caller's thread. The SDK reaches it
// from the user's thread (start, request, stop) and from the engine's worker (a leave
// indication stops the share), so the capturers and the current one are guarded by the
// manager's lock, held while a capturer is called: the capturers' own threads never take it.
class QUISTAL_EXPORT ZQQuistalMgrImp : public TalvoxMgr
{
public:
    // Makes one back-end for a key, or null.
    using Maker = std::function<std::unique_ptr<Talvox>(int key)>;

    // The back-ends of this system: the capture module liborbenti.so (1, usable where it loads
    // and finds a display), the magnifier (2, which reports itself unusable here) and the X
    // display's capturer (3).
    ZQQuistalMgrImp();
    explicit ZQQuistalMgrImp(Maker maker);
    // Stops and destroys every capturer, so that no timer goes on calling a callback.
    ~ZQQuistalMgrImp() override;

    void setCallBack(ZQCallBack *callback) override ZQ_EXCLUDES(m_lock);
    int startCapture(int type, int kind, int fps, int reserved) override ZQ_EXCLUDES(m_lock);
    int stopCapture() override ZQ_EXCLUDES(m_lock);
    int captureFrame() override ZQ_EXCLUDES(m_lock);

    Talvox *current() const ZQ_EXCLUDES(m_lock);
    int requestedType() const ZQ_EXCLUDES(m_lock);
    bool hasCapturer(int key) const ZQ_EXCLUDES(m_lock);

private:
    void makeCapturersLocked() ZQ_REQUIRES(m_lock);

    const Maker m_maker;
    mutable Zq::RMutex m_lock;
    std::map<int, std::unique_ptr<Talvox>> m_capturers ZQ_GUARDED_BY(m_lock);
    int m_requestedType ZQ_GUARDED_BY(m_lock) = 0;
    bool m_initialised ZQ_GUARDED_BY(m_lock) = false;
    Talvox *m_current ZQ_GUARDED_BY(m_lock) = nullptr;
};

} // namespace VimoroRtc
