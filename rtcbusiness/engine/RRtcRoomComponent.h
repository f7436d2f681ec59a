#pragma once

#include "engine/managers/ZQMediaRecords.h"
#include "rtcbusiness/engine/RRtcComponent.h"
#include "rtcbusiness/facade/RResult.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace slothjson {
struct RRoomInfo_t;
}

namespace Zq {
namespace RRtc {

// The owner of "the room". This form holds no room yet: its bus operations
// answer 104 with empty data (the reply every one of them starts from), the
// room is idle and has no id, and sharing frames are refused.
class RTCSHARED_EXPORT RRtcRoomComponent : public RRtcComponent
{
public:
    // Not owned.
    explicit RRtcRoomComponent(slothjson::RRoomInfo_t *roomInfo);
    ~RRtcRoomComponent() override;

    int componetType() const override;
    std::string getSignName() const override;

    virtual std::string getRoomId();
    // 0 while no room is active.
    virtual int getRoomState();
    virtual void setRoomAction(int action);
    virtual bool getProEnterRoom();
    // The gateway switch the REST layer sets from the platform's device-group setting.
    virtual void setGatWayEnable(bool enable);
    virtual bool getGatWayEnable();
    virtual void setTermVideoPower(uint64_t userId, int power);
    virtual void RspCommonInfoConfirm(const rudvane::RResult &result, int type,
                                      const std::string &data);
    // Engine result; -1 while no engine is bound.
    virtual int putShareData(void *data, int length, const VimoroRtc::ZQMediaFormat &format);

    virtual slothjson::RMessageResponse_t getRoomInfo(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t enterRoom(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t leaveRoom(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t getAudioState(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t startAudio(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t stopAudio(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t getVideoState(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t getShareState(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t startScreen(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t stopScreen(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t pauseScreen(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t resumeScreen(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t updateScreenConfig(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t agreeShareApply(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t disagreeShareApply(slothjson::RMessage_t *request);

protected:
    // The record the component works on; not owned.
    slothjson::RRoomInfo_t *record() const { return m_roomInfo; }

private:
    slothjson::RRoomInfo_t *m_roomInfo;
    std::atomic<int> m_roomAction{0};
    std::atomic<bool> m_gateWayEnable{false};
};

} // namespace RRtc
} // namespace Zq
