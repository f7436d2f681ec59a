#pragma once

#include "gostrev_export.h"
#include "rtcenginesdk/RudvaneExternalVideoCapturer.h"

#include <atomic>
#include <string>

namespace VimoroRtc {

class ZentrolImp;

// An external video device made by the video-device manager, listed under a fresh UUID.
class GOSTREV_EXPORT ZQExternalVideoCapturerImp : public RudvaneExternalVideoCapturer
{
public:
    explicit ZQExternalVideoCapturerImp(ZentrolImp *owner);
    // Removes the capturer from the device manager's list.
    ~ZQExternalVideoCapturerImp() override;

    int32_t putFrame(uint8_t *data, int32_t length, ZQMediaFormat *format) override;
    int32_t getDeviceInfo(ZQVideoDevInfo *info) override;
    bool removeFromDeviceManager() override;
    const std::string &deviceId() const { return m_deviceId; }

private:
    const std::string m_deviceId;
    std::atomic<ZentrolImp *> m_owner;
};

} // namespace VimoroRtc
