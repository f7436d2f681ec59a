// The conference process's share permissions (who may share, how often, the
// watermark, and the chair ending another terminal's share), the shares of
// cascaded rooms and the share request a pad hands on, and the media file's
// audio frames for a shared video.

#include "messages/ROtherTermShare_t.h"
#include "messages/RSharePerConfigure_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RUserShareOperate_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConferenceProcess.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

namespace Zq::RRtc {

using P = RRtcConferenceProcess;
using RMessage::RMessageTool;

namespace {

// The permission fields a change carries: who may share, how often, the
// watermark.
constexpr int kPermissionMask = 0x70;
// The chair's end of a share.
constexpr int kSponsorChair = 1;
constexpr int kSharing = 2;

slothjson::RMessageResponse_t ok(const slothjson::RMessage_t &msg)
{
    return RMessageTool::make_code_response(msg, RMessage::eNoError, std::string());
}

slothjson::RMessageResponse_t engineError(const slothjson::RMessage_t &msg, const char *call)
{
    return RMessageTool::make_error_response(msg, RMessage::eRtcEngine, 1, call, std::string());
}

slothjson::RUserShareOperate_t shareEvent(int userId, int operate, int code)
{
    slothjson::RUserShareOperate_t event;
    event.userId = userId;
    event.shareoperate = operate;
    event.code = code;
    return event;
}

} // namespace

slothjson::RMessageResponse_t P::update_conference_share_permission(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    slothjson::RSharePerConfigure_t permission;
    // A body that does not decode changes nothing.
    if (!c || !slothjson::load_from_string(msg->data, permission))
        return RMessageTool::paramerror_result(*msg);
    VimoroRtc::ZQConfigureDualVideo config;
    config.shareLimitTimes = permission.share_limit_times;
    config.isWaterMark = permission.isWaterMark;
    config.allow_share_actor = permission.allow_share_actor;
    // Kept before the engine hears of it: the call server tells the change
    // back on the engine's thread, and that report may be read before the
    // call below returns. The engine already holds the change by then, so
    // the report names no field of its own and its readers take what the
    // cache has, which must be the change, not what it replaces.
    const slothjson::RSharePerConfigure_t before = c->selectSharePermission();
    c->updateSharePermissionActor(permission.allow_share_actor);
    c->updateSharePermissionTime(permission.share_limit_times);
    c->updateSharePermissionWaterMark(permission.isWaterMark);
    RRtcConferenceEngine *engine = masterControl()->conferenceEngine();
    const int result = engine ? engine->ChangeConfShareProperties(kPermissionMask, config) : -1;
    rtraceLog(2,
              "RRtcConferenceProcess::update_conference_share_permission:"
              "ChangeConfShareProperties:result:{0}, shareLimitTimes:{1}, allow_share_actor:{2}, "
              "isWaterMark:{3}",
              result, config.shareLimitTimes, config.allow_share_actor, config.isWaterMark);
    if (result != 0) {
        // Not handed on: the room keeps what it had, except where a report
        // has changed a field since.
        const slothjson::RSharePerConfigure_t now = c->selectSharePermission();
        if (now.allow_share_actor == permission.allow_share_actor)
            c->updateSharePermissionActor(before.allow_share_actor);
        if (now.share_limit_times == permission.share_limit_times)
            c->updateSharePermissionTime(before.share_limit_times);
        if (now.isWaterMark == permission.isWaterMark)
            c->updateSharePermissionWaterMark(before.isWaterMark);
        return engineError(*msg, "ChangeConfShareProperties");
    }
    return ok(*msg);
}

slothjson::RMessageResponse_t P::termin_conference_share_permission(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    if (!c)
        return RMessageTool::paramerror_result(*msg);
    if (msg->header.from == "rtcengine") {
        // The engine's report that the chair ended the share.
        postRequest(*msg);
        notify_davevo_subscribers(RTopic::kRoomStatesSharePermissons + ":termination", msg->data);
        return RMessageTool::paramerror_result(*msg);
    }
    const std::uint32_t sharer = c->selectConfTermIdByType(Zq::eTerminalType_Sharer);
    RRtcConferenceEngine *engine = masterControl()->conferenceEngine();
    const int result = engine ? engine->CmdStopSendShareDualVideo(sharer) : -1;
    rtraceLog(2,
              "RRtcConferenceProcess::termin_conference_share_permission:"
              "ZQConferenceCmdStopShareDualVideo:result:{0}, sponsortype:{1}",
              result, kSponsorChair);
    if (result != 0)
        return engineError(*msg, "CmdStopSendShareDualVideo");
    return ok(*msg);
}

slothjson::RMessageResponse_t P::share_permissions_report(slothjson::RMessage_t *msg)
{
    // A pad changes the permissions as the client does; from anyone else
    // this is the report of a change.
    if (msg->header.from == "client:pad")
        return update_conference_share_permission(msg);
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    slothjson::RSharePerConfigure_t permission;
    if (!c || !slothjson::load_from_string(msg->data, permission))
        return RMessageTool::paramerror_result(*msg);
    c->updateShareConfigInfos(permission);
    postRequest(*msg);
    notify_davevo_subscribers(RTopic::kRoomStatesSharePermissons, msg->data);
    return ok(*msg);
}

slothjson::RMessageResponse_t P::cascade_share_state(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    if (!c)
        return RMessageTool::paramerror_result(*msg);
    const std::string &e = msg->header.endpoint;
    if (e == RTopic::kConferencesIdStatesApplyshareToPad) {
        postRequest(*msg);
        return ok(*msg);
    }
    if (e == RTopic::kConferencesIdStatesCasshare) {
        c->updateProjectorState(kSharing);
        postRequest(*msg);
        slothjson::ROtherTermShare_t share;
        if (slothjson::load_from_string(msg->data, share)) {
            slothjson::RUserShareOperate_t event = shareEvent(
                c->selectSuidByTerminalId(static_cast<std::uint32_t>(share.termId)), 7, 0);
            event.userName = share.duovideoname;
            notifyShare(event);
        }
        return ok(*msg);
    }
    // "conferences:id:states:casstopshare"
    c->updateProjectorState(0);
    postRequest(*msg);
    slothjson::RSingleValue_int_t stopped;
    if (slothjson::load_from_string(msg->data, stopped))
        notifyShare(
            shareEvent(c->selectSuidByTerminalId(static_cast<std::uint32_t>(stopped.value)), 2, 0));
    return ok(*msg);
}

slothjson::RMessageResponse_t P::getMoreAudioFrameData(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    // Asked for only while the media file plays.
    if (!c || c->videoPlayerState() != 0)
        return RMessageTool::make_code_response(*msg, RMessage::eNoError, std::string());
    c->updateGetMoreAudioFrameDataCount(1);
    rtraceLog(2, "RRtcConferenceProcess::getMoreAudioFrameData enter");
    if (RRtcMasterControl *ctrl = masterControl())
        ctrl->push_msg(RMessageTool::make_msg(
            RMessageTool::make_msg_header("conference",
                                          RTopic::kConferencesIdStatesSharevideoneedaudioframe,
                                          "davevo", "razuvoda", RMessage::eSchemaV1, 0),
            std::string()));
    return ok(*msg);
}

} // namespace Zq::RRtc
