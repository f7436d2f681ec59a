#pragma once

#include "brokers/RVideoCaptureCallBack.h"
#include "platform/corelib/RCriticalSectionWrapper.h"
#include "rtcshared_export.h"

#include <string>

namespace Zq {
class RCameraBroker;
class RCameraFactory;
class RCameraInfoBroker;
} // namespace Zq

namespace Zq {
namespace RRtc {

class RRtcMasterControl;

// One camera of a camera broker factory bound to the master control: it
// opens the factory's broker for a unique name, hears the broker's frames,
// events and results as its capture callback and hands them to the four
// operations the local and network camera objects give. The broker is
// handed back to the factory when the object goes.
//
// Frames and results arrive on the broker's threads. A derived object calls
// detach() first in its own destructor, so that no call reaches it while it
// is half gone. The broker, the name and the mirror flag are guarded by the
// lock, which is never held while the broker is called.
class RTCSHARED_EXPORT RRtcCamera : public Zq::RVideoCaptureCallBack
{
public:
    // `factory` and `ctrl` are not owned; `kind` (42 network, 43 local) is
    // handed to the factory when the broker is made.
    RRtcCamera(RRtcMasterControl *ctrl, Zq::RCameraFactory *factory, int kind);
    virtual ~RRtcCamera();
    RRtcCamera(const RRtcCamera &) = delete;
    RRtcCamera &operator=(const RRtcCamera &) = delete;

    void onVideoFrame(int width, int height, unsigned char *y, unsigned char *u, unsigned char *v,
                      bool flag) override;
    // Format 1 goes to event(); format 18 carries the planes of a frame.
    void onVideoData(int width, int height, void *data, int length, unsigned flag,
                     int format) override;
    void onCameraError(int code) override;
    void onRegisterResult(int result, const std::string &device) override;

    virtual Zq::RCameraFactory *factory() const { return m_factory; }
    virtual Zq::RCameraBroker *broker() const;
    virtual Zq::RCameraInfoBroker *cameraInfo() const;

    // Makes the broker for the unique name and registers as its callback;
    // true only when this call made it (a factory, no broker yet).
    bool open(const std::string &uniqueName);
    // Hands the information object back to the factory.
    void releaseCameraInfo();
    void setMirror(bool mirror);
    bool mirror() const;
    std::string name() const;
    int kind() const { return m_createParam; }
    RRtcMasterControl *masterControl() const { return m_masterControl; }

protected:
    virtual void frame(int width, int height, unsigned char *y, unsigned char *u, unsigned char *v,
                       bool flag) = 0;
    virtual void event(int width, int height, void *data, int length, unsigned flag) = 0;
    virtual void state(int code) = 0;
    virtual void result(int code, const std::string &text) = 0;
    // Stops the broker's calls into this object (waiting for one under way).
    void detach();

private:
    Zq::RCameraFactory *const m_factory;
    // Before the members it guards: made first, deleted by the destructor.
    RCriticalSectionWrapper *const m_lock;
    Zq::RCameraBroker *m_camera ZQ_GUARDED_BY(m_lock) = nullptr;
    Zq::RCameraInfoBroker *m_cameraInfo ZQ_GUARDED_BY(m_lock) = nullptr;
    RRtcMasterControl *const m_masterControl;
    const int m_createParam;
    std::string m_name ZQ_GUARDED_BY(m_lock);
    bool m_mirror ZQ_GUARDED_BY(m_lock) = true;
};

} // namespace RRtc
} // namespace Zq
