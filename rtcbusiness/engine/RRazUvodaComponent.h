#pragma once

#include "rtcbusiness/engine/RRtcComponent.h"

#include <string>

namespace slothjson {
struct RVideosDevInfo_t;
}

namespace Zq {
namespace RRtc {

// The local video devices. This form knows no devices: every bus operation
// answers 104 with empty data.
class RTCSHARED_EXPORT RRazUvodaComponent : public RRtcComponent
{
public:
    // Not owned.
    explicit RRazUvodaComponent(slothjson::RVideosDevInfo_t *devices);
    ~RRazUvodaComponent() override;

    int componetType() const override;
    std::string getSignName() const override;
    // The latest video-control command text a terminal sent.
    virtual void changeCurrentVideoControlCmd(int termId, const std::string &text);

    virtual slothjson::RMessageResponse_t get(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t update(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t remove(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t getVideoDeviceList(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t getVideoDeviceMode(slothjson::RMessage_t *request);

protected:
    // The record the component works on; not owned.
    slothjson::RVideosDevInfo_t *record() const { return m_devices; }

private:
    slothjson::RVideosDevInfo_t *m_devices;
};

} // namespace RRtc
} // namespace Zq
