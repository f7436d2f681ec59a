#pragma once

#include "rtcbusiness/engine/RRtcComponent.h"

#include <string>

namespace slothjson {
struct RAudioDeviceInfos_t;
}

namespace Zq {
namespace RRtc {

// The local audio devices. This form knows no devices: every bus operation
// answers 104 with empty data.
class RTCSHARED_EXPORT RRtcAudioComponent : public RRtcComponent
{
public:
    // Not owned.
    explicit RRtcAudioComponent(slothjson::RAudioDeviceInfos_t *devices);
    ~RRtcAudioComponent() override;

    int componetType() const override;
    std::string getSignName() const override;
    virtual void init();
    // Whether recording devices are present; none in this form.
    virtual bool IsHaveAudioDevices();

    virtual slothjson::RMessageResponse_t get(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t update(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t remove(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t audioTest(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t getTestRecordingLevel(slothjson::RMessage_t *request);

protected:
    // The record the component works on; not owned.
    slothjson::RAudioDeviceInfos_t *record() const { return m_devices; }

private:
    slothjson::RAudioDeviceInfos_t *m_devices;
};

} // namespace RRtc
} // namespace Zq
