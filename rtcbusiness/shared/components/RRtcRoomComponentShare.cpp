// The local user's screen share driven by bus requests: the room record's
// share state decides what each request may do, the engine carries it out.

#include "messages/RShareOperate_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcPublicCache.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/engineport/RRtcRoomEngine.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace Zq::RRtc {

using RMessage::RMessageTool;

namespace {

enum ShareState { NotSharing = 0, Requested = 1, Sharing = 2, Paused = 4 };

// The engine's screen parameters from a request's configuration.
VimoroRtc::ZQScreenParam screenParam(const slothjson::RShareOperate_t &request)
{
    VimoroRtc::ZQScreenParam param;
    param.value = request.configure.profiletype;
    param.frameRate = request.configure.framerate;
    param.shareAudio = 0;
    return param;
}

int engineCall(int (RRtcRoomEngine::*call)())
{
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    return engine ? (engine->*call)() : -1;
}

// A user id as the public cache holds it: decimal digits only, else 0.
std::uint64_t userIdOf(const std::string &text)
{
    std::uint64_t id = 0;
    const char *end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, id);
    if (text.empty() || parsed.ec != std::errc() || parsed.ptr != end)
        return 0;
    return id;
}

slothjson::RMessageResponse_t stateError(const slothjson::RMessage_t &request, const char *what)
{
    return RMessageTool::make_code_response(request, RMessage::eParamError,
                                            std::string(what) + " fail: state error");
}

slothjson::RMessageResponse_t engineError(const slothjson::RMessage_t &request, const char *what)
{
    return RMessageTool::make_error_response(request, RMessage::eRtcEngine, 1, what, std::string());
}

slothjson::RMessageResponse_t done(const slothjson::RMessage_t &request)
{
    return RMessageTool::make_code_response(request, RMessage::eNoError, std::string());
}

} // namespace

bool RRtcRoomComponent::isSharer() const
{
    RRtcPublicCache *pub = RRtcPluginMgr::instance()->getPublicCache();
    const std::uint64_t own = pub ? userIdOf(pub->getUserId()) : 0;
    return static_cast<std::uint64_t>(m_roomCache->shareUserId()) == own &&
           m_roomCache->shareState() != NotSharing;
}

int RRtcRoomComponent::stopScreen()
{
    const int state = m_roomCache->shareState();
    if ((state != Sharing && state != Paused) || !isSharer())
        return 0;
    const int result = engineCall(&RRtcRoomEngine::stopScreen);
    rtraceLog(2, "RRtcRoomComponent::stopScreen result:{0}", result);
    if (result == 0) {
        m_roomCache->setShareUserId(0);
        m_roomCache->setShareState(NotSharing);
    }
    return result;
}

slothjson::RMessageResponse_t RRtcRoomComponent::startScreen(slothjson::RMessage_t *request)
{
    slothjson::RMessageResponse_t reply = presetReply(request);
    if (!request)
        return reply;
    rtraceLog(2, "RRtcRoomComponent::startScreen: param[in]:{0} ", request->data);
    const int state = m_roomCache->shareState();
    if (state != NotSharing) {
        rtraceLog(3, "startScreen fail: (state error {0}) ", state);
        return stateError(*request, "startScreen");
    }
    slothjson::RShareOperate_t operate;
    slothjson::load_from_string(request->data, operate);
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    const int result = engine ? engine->startScreen(0, screenParam(operate)) : -1;
    rtraceLog(2, "RRtcRoomComponent::startScreen result:{0}", result);
    if (result != 0) {
        m_roomCache->setShareState(NotSharing);
        return engineError(*request, "startScreen");
    }
    m_roomCache->setShareState(Requested);
    return done(*request);
}

slothjson::RMessageResponse_t RRtcRoomComponent::stopScreen(slothjson::RMessage_t *request)
{
    slothjson::RMessageResponse_t reply = presetReply(request);
    if (!request)
        return reply;
    rtraceLog(2, "RRtcRoomComponent::stopScreen: param[in]:{0} ", request->data);
    const int state = m_roomCache->shareState();
    if ((state != Sharing && state != Paused) || !isSharer()) {
        rtraceLog(3, "stopScreen fail: (state error {0}) ", state);
        return stateError(*request, "stopScreen");
    }
    const int result = engineCall(&RRtcRoomEngine::stopScreen);
    rtraceLog(2, "RRtcRoomComponent::stopScreen result:{0}", result);
    if (result != 0)
        return engineError(*request, "stopScreen");
    m_roomCache->setShareState(NotSharing);
    return done(*request);
}

slothjson::RMessageResponse_t RRtcRoomComponent::pauseScreen(slothjson::RMessage_t *request)
{
    slothjson::RMessageResponse_t reply = presetReply(request);
    if (!request)
        return reply;
    rtraceLog(2, "RRtcRoomComponent::pauseScreen: param[in]:{0} ", request->data);
    const int state = m_roomCache->shareState();
    if (state != Sharing) {
        rtraceLog(3, "pauseScreen fail: (state error {0}) ", state);
        return stateError(*request, "pauseScreen");
    }
    const int result = engineCall(&RRtcRoomEngine::muteScreen);
    rtraceLog(2, "RRtcRoomComponent::pauseScreen result:{0}", result);
    if (result != 0)
        return engineError(*request, "muteScreen");
    m_roomCache->setShareState(Paused);
    return done(*request);
}

slothjson::RMessageResponse_t RRtcRoomComponent::resumeScreen(slothjson::RMessage_t *request)
{
    slothjson::RMessageResponse_t reply = presetReply(request);
    if (!request)
        return reply;
    rtraceLog(2, "RRtcRoomComponent::resumeScreen: param[in]:{0} ", request->data);
    const int state = m_roomCache->shareState();
    if (state != Paused) {
        rtraceLog(3, "resumeScreen fail: (state error {0}) ", state);
        return stateError(*request, "resumeScreen");
    }
    const int result = engineCall(&RRtcRoomEngine::unmuteScreen);
    rtraceLog(2, "RRtcRoomComponent::resumeScreen result:{0}", result);
    if (result != 0)
        return engineError(*request, "unmuteScreen");
    m_roomCache->setShareState(Sharing);
    return done(*request);
}

slothjson::RMessageResponse_t RRtcRoomComponent::updateScreenConfig(slothjson::RMessage_t *request)
{
    slothjson::RMessageResponse_t reply = presetReply(request);
    if (!request)
        return reply;
    rtraceLog(2, "RRtcRoomComponent::updateScreenConfig: param[in]:{0} ", request->data);
    slothjson::RShareOperate_t operate;
    slothjson::load_from_string(request->data, operate);
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    const int result = engine ? engine->updateScreenConfig(screenParam(operate)) : -1;
    rtraceLog(2, "RRtcRoomComponent::updateScreenConfig: result:{0} ", result);
    if (result == 0)
        return done(*request);
    // The configuration's sharing types are kept; the share itself is as
    // it was, so a running share can still be paused or stopped.
    m_roomCache->setAvtype(operate.configure.avtype);
    return engineError(*request, "updateScreenConfig");
}

slothjson::RMessageResponse_t RRtcRoomComponent::agreeShareApply(slothjson::RMessage_t *)
{
    return slothjson::RMessageResponse_t();
}

slothjson::RMessageResponse_t RRtcRoomComponent::disagreeShareApply(slothjson::RMessage_t *)
{
    return slothjson::RMessageResponse_t();
}

} // namespace Zq::RRtc
