#pragma once

#include "corvend_export.h"
#include "rtcbusiness/shared/components/RRtcCamera.h"

#include <functional>
#include <list>
#include <string>

namespace Zq {
namespace RRtc {

// The one camera object of all network cameras (kind 42): frames, events
// and states are not its business; each registration's outcome goes to the
// camera manager's handler, on the registering worker's thread.
class CORVEND_EXPORT RRtcCameraForNetwork : public RRtcCamera
{
public:
    using ResultHandler = std::function<void(int code, const std::string &device)>;
    using RegisteredSource = std::function<std::string()>;

    // `onResult` hears each registration's outcome; `registered` answers the
    // registered cameras as the JSON of an RNetCameras_t.
    RRtcCameraForNetwork(RRtcMasterControl *ctrl, Zq::RCameraFactory *factory,
                         ResultHandler onResult, RegisteredSource registered);
    ~RRtcCameraForNetwork() override;

    // One text: the registered network cameras.
    std::list<std::string> registeredCameras() const;

protected:
    void frame(int, int, unsigned char *, unsigned char *, unsigned char *, bool) override {}
    void event(int, int, void *, int, unsigned) override {}
    void state(int) override {}
    void result(int code, const std::string &text) override;

private:
    const ResultHandler m_onResult;
    const RegisteredSource m_registered;
};

} // namespace RRtc
} // namespace Zq
