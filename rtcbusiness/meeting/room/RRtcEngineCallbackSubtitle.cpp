// The engine callback's caption events: a terminal of the room (ours or a
// peer's chair) set or took away the caption. The control core keeps it in
// the conference status; the user interface and the room's subscribers hear
// the whole caption, so the meeting window shows what the room confirmed.

#include "messages/RConferences_t.h"
#include "messages/RMessageResult_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/room/RRtcEngineCallback.h"
#include "rtcbusiness/meeting/room/RRtcEngineCallbackBodies.h"
#include "rtcbusiness/shared/components/RRtcControl.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcJsonAdapter.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

namespace Zq::RRtc {

using RMessage::RMessageTool;

namespace {

using namespace EngineCallbackBodies;

} // namespace

void RRtcEngineCallback::OnIndTerAddSubtitle(const std::string &text,
                                             const VimoroRtc::SubtitleInfo &info)
{
    // The caption is the chair's words to everyone: only its size is logged.
    rtraceLog(2, "RRtcEngineCallback::OnIndTerAddSubtitle:{0} bytes, pos {1}, size {2}",
              text.size(), info.msgpos, info.msgfontsize);
    if (!m_control)
        return;
    m_control->updateSubtitle(text, info);
    slothjson::RConferences_t body;
    body.states.issubtitlestart = true;
    body.states.subtitlemsg = text;
    RRtcJsonAdapter::make_json_t_from_r_type(info, RRtcJsonAdapter::Fields(), body.states.subtitle);
    const std::string data = encodedBody(body);
    pushToUi(RMessageTool::make_msg(
        RMessageTool::make_davevo_msg_header(RTopic::kActionConferencesSubtitleUpdate,
                                             RMessage::eActionUpdate, RMessage::eSchemaV1),
        data));
    if (RRtcMasterControl *master = m_control->masterCtrl())
        master->notfiyNewMsg(RTopic::kRoomStatesSubtitle, data);
}

void RRtcEngineCallback::OnIndTerStopSubtitle()
{
    rtraceLog(2, "RRtcEngineCallback::OnIndTerStopSubtitle");
    if (!m_control)
        return;
    m_control->stopSubtitle();
    slothjson::RMessageResult_t result;
    result.code = 200;
    result.des = "stop subtitle";
    pushToUi(RMessageTool::make_msg(
        RMessageTool::make_davevo_msg_header(RTopic::kActionConferencesSubtitleStop,
                                             RMessage::eActionUpdate, RMessage::eSchemaV1),
        encodedBody(result)));
    slothjson::RConferences_t body;
    body.states.issubtitlestart = false;
    if (RRtcMasterControl *master = m_control->masterCtrl())
        master->notfiyNewMsg(RTopic::kRoomStatesSubtitle, encodedBody(body));
}

} // namespace Zq::RRtc
