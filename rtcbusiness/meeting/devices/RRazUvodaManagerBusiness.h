#pragma once

#include "corvend_export.h"
#include "messages/RDevice_t.h"
#include "messages/RDevices_t.h"
#include "messages/RMessage_t.h"
#include "messages/RVideoOptions_t.h"
#include "rtcbusiness/shared/components/RRtcBusiness.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <boost/signals2/connection.hpp>

#include <memory>

namespace VimoroRtc {
struct ZQVideoDevInfo;
}

namespace Zq {
namespace RRtc {

// Keeps the cache's local video capture devices in step with the cameras the
// engine SDK reports plugged in and pulled out: a new camera enters the list,
// a gone one leaves it and the rest are numbered again; the own terminal's
// videos follow, the engine hears which sources the terminal offers, and
// every change goes on the bus as "action:device:cameras:change". The device
// notices arrive on the engine's device thread; the object keeps no state of
// its own (the cache guards its tables), only its connection to the hub.
class CORVEND_EXPORT RRazUvodaManagerBusiness : public RRtcBusiness, public RRtcVideoManagerSeam
{
public:
    explicit RRazUvodaManagerBusiness(const RRtcBusinessConfig &config);
    ~RRazUvodaManagerBusiness() override;
    RRazUvodaManagerBusiness(const RRazUvodaManagerBusiness &) = delete;
    RRazUvodaManagerBusiness &operator=(const RRazUvodaManagerBusiness &) = delete;

    void init();
    std::string sign() override;
    int cameraPriorityChanged(const slothjson::RDevices_t &devices);
    // Through the engine SDK's video-device manager; -1 without one (or
    // without the engine wrapper).
    int openDev(const slothjson::RVideoOptions_t &options) override;
    int closeDev(const slothjson::RVideoOptions_t &options) override;
    void videoDeviceadd(slothjson::RDevice_t device);
    // 100, 104 (the data is not a device) or 106 (the engine refused).
    int videoDeviceremove(const slothjson::RMessage_t &msg);
    void notifyAllVideoSource();
    void notifySingleVidoeSourceAdd(const slothjson::RDevice_t &device,
                                    const slothjson::RDevices_t &all);
    int notifySingleVidoeSourceRemove(const slothjson::RDevice_t &device,
                                      const slothjson::RDevices_t &all);
    // The number of video devices in the cache; one device stored there
    // (the device of the same type and id replaced).
    int nowCacheCount();
    void addVideoDebice(const slothjson::RDevice_t &device);

    // Follows the camera notices of the engine wrapper's hub from now on,
    // once; nothing before the control core made the wrapper.
    void followEngineDevices();
    // One camera notice as the hub passes it on: state 0 plugged in, 1
    // pulled out.
    void onVideoDeviceStateChanged(const VimoroRtc::ZQVideoDevInfo &info, int state);

private:
    // A new camera numbered after the listed ones and stored closed (the
    // caller holds the list's edit lock); then the own terminal's videos,
    // the engine and the bus hear of it (without the lock).
    void storeAdded(slothjson::RDevice_t &device);
    void announceAdded(const slothjson::RDevice_t &device);
    void sendVideoChange(int action);
    void refreshOwnVideos();

    // What a notice reaches: this object until the destructor clears it,
    // which waits for a notice under way.
    struct Target;
    const std::shared_ptr<Target> m_target;
    boost::signals2::scoped_connection m_deviceNotices;
};

} // namespace RRtc
} // namespace Zq
