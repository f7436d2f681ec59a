#pragma once

#include "corvend_export.h"
#include "messages/RDeviceNameList_t.h"
#include "platform/corelib/RMutex.h"
#include "rtcbusiness/engine/RRtcBusiness.h"
#include "rtcbusiness/hub/RRtcMasterControl.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>

namespace Zq {
namespace RRtc {

class RCameraManager;

// The local terminal's cameras as the camera poll sees them: every interval
// the local cameras are listed, a camera plugged in or pulled out since the
// last poll changes the name list and the current camera, the user
// interface is told ("action:device:cameras") and the own terminal's video
// state follows whether a camera exists. The poll runs on the timer's
// thread, requests on the bus threads: the name list, the current camera
// and the open flag are guarded by m_lock.
class CORVEND_EXPORT RRtcCameraManagerBusiness : public RRtcBusiness, public RRtcCameraManagerSeam
{
public:
    explicit RRtcCameraManagerBusiness(const RRtcBusinessConfig &config);
    ~RRtcCameraManagerBusiness() override;

    std::string sign() override;

    // Starts the poll of the local cameras (every 5000 ms).
    void startGetDevices() override;
    // One poll.
    void VideoDeviceChanges();

    slothjson::RDeviceNameList_t deviceNameList() const;
    std::string currentUniqueName() const;
    bool videoOpened() const;
    void setVideoOpened(bool opened);
    RCameraManager *cameraManager() const { return m_cameraManager.get(); }

    // The engine's stream class of a capture size (11 for a size it has no
    // class of).
    static int convertReslotionToSdk(int width, int height);
    // The stream class / frame rate of capture profile 0, 1 or 2; another
    // index is answered unchanged.
    int convertReslotionToSdk(int index) const;
    int convertRateToSdk(int index) const;
    static int changeCardCameraControlType(int mode);
    static int changeUSBCameraControlType(int protocol, int mode);

private:
    // The unique names the new list lacks are gone.
    void deviceListChanged(const slothjson::RDeviceNameList_t &newList) ZQ_REQUIRES(m_lock);
    void onVideoCaptureDeviceListChanged(const std::list<std::string> &cameras);
    void send_video_state(std::uint32_t termId, int state, int videoId);

    std::unique_ptr<RCameraManager> m_cameraManager;
    mutable RMutex m_lock;
    bool m_videoOpened ZQ_GUARDED_BY(m_lock) = false;
    std::string m_currentUniqueName ZQ_GUARDED_BY(m_lock);
    slothjson::RDeviceNameList_t m_deviceNameList ZQ_GUARDED_BY(m_lock);
    // Capture profiles 0, 1, 2: frame rate, width, height.
    const int m_profiles[3][3] = {{25, 1920, 1080}, {25, 1920, 1080}, {25, 1920, 1080}};
};

} // namespace RRtc
} // namespace Zq
