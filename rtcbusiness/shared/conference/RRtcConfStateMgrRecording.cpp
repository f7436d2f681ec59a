// The conference-state manager's cloud recording and live broadcast as the
// engine reports them: the state is kept in the conference status, handed on
// to the meeting program and told to the room's subscribers, whose room
// callback confirms it to the user interface.

#include "messages/RLiveInfo_t.h"
#include "messages/RRecordState_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConfStateMgrBusiness.h"
#include "rtcbusiness/shared/conference/RRtcConfStatus.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

namespace Zq::RRtc {

using RMessage::RMessageTool;

slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::updateconferencerecordstatus(slothjson::RMessage_t *message)
{
    if (!message)
        return RMessageTool::make_code_response(slothjson::RMessage_t(), RMessage::eNonSupport,
                                                std::string());
    slothjson::RRecordState_t record;
    RRazUvodaCache *c = cache();
    if (!c || !slothjson::load_from_string(message->data, record))
        return RMessageTool::make_code_response(*message, RMessage::eParamError, std::string());
    rtraceLog(2, "RRtcConfStateMgrBusiness::updateconferencerecordstatus:recstate:{0}",
              record.recstate);
    c->modifyConfStatus(
        [&record](RRtcConfStatus &status) { status.setRecordState(record.recstate); });
    push_msg_to_davevo(message);
    notfiyMsg(RTopic::kRoomStatesRecord, message->data);
    return RMessageTool::make_code_response(*message, RMessage::eNoError, message->data);
}

slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::updateconferencelivestatus(slothjson::RMessage_t *message)
{
    if (!message)
        return RMessageTool::make_code_response(slothjson::RMessage_t(), RMessage::eNonSupport,
                                                std::string());
    // The engine callback posts the live information the conference status
    // keeps: its state, its settings and, while a broadcast runs, the play
    // address.
    slothjson::RLiveInfo_t live;
    RRazUvodaCache *c = cache();
    if (!c || !slothjson::load_from_string(message->data, live))
        return RMessageTool::make_code_response(*message, RMessage::eParamError, std::string());
    rtraceLog(2, "RRtcConfStateMgrBusiness::updateconferencelivestatus:istate:{0}",
              live.result.istate);
    notfiyMsg(RTopic::kRoomStatesLive, message->data);
    c->modifyConfStatus([&live](RRtcConfStatus &status) {
        slothjson::RLiveInfo_t info = status.getLiveinfo();
        info.result = live.result;
        info.livesetinfo = live.livesetinfo;
        info.liveplayurl = live.liveplayurl;
        status.setLiveinfo(info);
    });
    push_msg_to_davevo(message);
    notfiyMsg(RTopic::kRoomStatesLiveChanged, message->data);
    return RMessageTool::make_code_response(*message, RMessage::eNoError, message->data);
}

} // namespace Zq::RRtc
