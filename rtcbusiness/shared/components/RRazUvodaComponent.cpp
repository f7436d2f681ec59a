#include "rtcbusiness/shared/components/RRazUvodaComponent.h"

#include "messages/RSingleValue_int_t.h"
#include "messages/RSingleValue_string_t.h"
#include "messages/RVideoReqParam_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/components/RRtcTermComponent.h"
#include "rtcbusiness/shared/components/RRtcTermStateHelper.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/engineport/RRtcRoomEngine.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <memory>
#include <vector>

namespace Zq {
namespace RRtc {

RRazUvodaComponent::RRazUvodaComponent(slothjson::RVideosDevInfo_t *devices)
    : m_devices(devices)
{}

RRazUvodaComponent::~RRazUvodaComponent() = default;

int RRazUvodaComponent::componetType() const
{
    return eComponetVideo;
}

std::string RRazUvodaComponent::getSignName() const
{
    return "RRazUvodaComponent";
}

uint64_t RRazUvodaComponent::ownUserId()
{
    RRtcRoomComponent *room = RRtcPluginMgr::instance()->getRoomComponet();
    return room ? static_cast<uint64_t>(room->enteredUserId()) : 0;
}

bool RRazUvodaComponent::videoStarted() const
{
    return videoStarted(0);
}

bool RRazUvodaComponent::videoStarted(int channel) const
{
    RMutexLocker guard(m_camerasLock);
    return m_startedChannels.count(channel) != 0;
}

bool RRazUvodaComponent::videoTurnedOn(int channel) const
{
    RMutexLocker guard(m_camerasLock);
    return m_startedChannels.count(channel) != 0 || m_startingChannels.count(channel) != 0;
}

int RRazUvodaComponent::startVideo(int channel, int profile)
{
    {
        // Claimed in the same step as the check: a second caller finds the
        // channel started or starting and leaves it to the first.
        RMutexLocker guard(m_camerasLock);
        if (m_startedChannels.count(channel) != 0 || !m_startingChannels.insert(channel).second)
            return 0;
    }
    // The settings' profile of the channel; a channel they give none keeps
    // the caller's.
    const int configured = getVideoProfileTypeByChannelId(channel);
    if (configured >= 0)
        profile = configured;
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    const int result = engine ? engine->startChannelVideo(
                                    channel, static_cast<VimoroRtc::ZQVideoProfileType>(profile))
                              : -1;
    rtraceLog(2, "******* RRazUvodaComponent::startVideo: call sdk startVideo result:{0}  ******",
              result);
    RMutexLocker guard(m_camerasLock);
    // A meeting's end meanwhile took the claim: the start was of that
    // meeting and is not the next one's.
    const bool stillClaimed = m_startingChannels.erase(channel) != 0;
    if (result == 0 && stillClaimed)
        m_startedChannels[channel] = profile;
    return result;
}

int RRazUvodaComponent::stopVideo(int channel)
{
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    const int result = engine ? engine->stopChannelVideo(channel) : -1;
    rtraceLog(2, "******* RRazUvodaComponent::stopVideo: call sdk stopVideo result:{0}  ******",
              result);
    RMutexLocker guard(m_camerasLock);
    m_startedChannels.erase(channel);
    return result;
}

int RRazUvodaComponent::muteVideo(int channel)
{
    const int result = stopVideo(channel);
    rtraceLog(2, "******* RRazUvodaComponent::muteVideo: call sdk muteVideo result:{0}  ******",
              result);
    if (result != 0)
        return result;
    updateCameraState(ownUserId(), channel, 2);
    // Closing the camera ends anyone's control of it.
    if (RRtcTermComponent *term = RRtcPluginMgr::instance()->getTermComponet())
        term->proecessVideoApply(~uint64_t(0), 3);
    return 0;
}

int RRazUvodaComponent::unmuteVideo(int channel)
{
    const int result = startVideo(channel, VimoroRtc::kZQProfile1280x720);
    rtraceLog(2, "******* RRazUvodaComponent::unmuteVideo: call sdk unmuteVideo result:{0}  ******",
              result);
    updateCameraState(ownUserId(), channel, result == 0 ? 1 : 2);
    // The camera is back: the others hear again who may steer it.
    if (result == 0)
        setVideoCtrlPower(videoCtrlPower());
    return result;
}

void RRazUvodaComponent::clearCacheData()
{
    std::vector<int> opened;
    {
        RMutexLocker guard(m_camerasLock);
        m_startedChannels.clear();
        m_startingChannels.clear();
        for (const auto &bound : m_channels)
            if (bound.first != 0)
                opened.push_back(bound.first);
        m_channels.clear();
    }
    // Channel 0 is the engine's own; the others were opened for the
    // meeting's further cameras and go with it (outside the lock: the
    // engine takes its own).
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    for (int channel : opened) {
        const int result = engine ? engine->closeCaptureChannel(channel) : -1;
        rtraceLog(2,
                  "******* RRazUvodaComponent::clearCacheData close channel {0} result:{1} ******",
                  channel, result);
    }
}

slothjson::RMessageResponse_t RRazUvodaComponent::get(slothjson::RMessage_t *request)
{
    using RMessage::RMessageTool;
    if (!request || request->header.endpoint != RTopic::kVideosId)
        return presetReply(request);
    request->header.traces.push_back(getSignName());
    slothjson::RVideoReqParam_t asked;
    if (!slothjson::load_from_string(request->data, asked))
        return RMessageTool::make_code_response(*request, RMessage::eNoError, std::string());
    // The channel's camera as the engine has it bound, else channel 0's.
    std::string id;
    if (getCaptureDevice(asked.streamid, id) != 0 || id.empty())
        id = getDefaultVideoDevice();
    slothjson::RSingleValue_string_t body;
    body.value = id;
    std::string data;
    slothjson::dump_to_string(body, data);
    return RMessageTool::make_code_response(*request, RMessage::eNoError, data);
}

slothjson::RMessageResponse_t RRazUvodaComponent::update(slothjson::RMessage_t *request)
{
    using RMessage::RMessageTool;
    if (!request)
        return RMessageTool::make_msg_response(slothjson::RMessageHeader_t(), RMessage::eUnknow,
                                               "pMsg is null", std::string());
    request->header.traces.push_back(getSignName());
    slothjson::RVideoReqParam_t action;
    if (!slothjson::load_from_string(request->data, action))
        return RMessageTool::make_msg_response(request->header, RMessage::eUnknow,
                                               "RVideoReqParam_t decode fail", std::string());
    int result = -1;
    switch (action.videoaction) {
    case 1:
        result = startVideo(action.streamid, action.videoprofiletype);
        break;
    case 2:
        result = stopVideo(action.streamid);
        break;
    case 3:
        result = muteVideo(action.streamid);
        break;
    case 4:
        result = unmuteVideo(action.streamid);
        break;
    case 5:
        result = setCaptureDevice(action.streamid, action.videoid, true);
        break;
    default:
        break;
    }
    // The engine answers 0 for success and any other code for a refusal.
    if (result != 0)
        return RMessageTool::make_error_response(*request, RMessage::eRtcEngine, 1, "startVideo",
                                                 std::string());
    return RMessageTool::make_code_response(*request, RMessage::eNoError, std::string());
}

slothjson::RMessageResponse_t RRazUvodaComponent::remove(slothjson::RMessage_t *request)
{
    return presetReply(request);
}

slothjson::RMessageResponse_t RRazUvodaComponent::getVideoDeviceMode(slothjson::RMessage_t *request)
{
    using RMessage::RMessageTool;
    if (!request)
        return presetReply(request);
    request->header.traces.push_back(getSignName());
    slothjson::RSingleValue_int_t body;
    body.value = getVideoDeviceMode();
    std::string data;
    if (!slothjson::dump_to_string(body, data))
        return RMessageTool::make_msg_response(request->header, RMessage::eUnknow,
                                               "getVideoDeviceMode encode fail", std::string());
    return RMessageTool::make_msg_response(request->header, RMessage::eNoError, "noerror", data);
}

} // namespace RRtc
} // namespace Zq
