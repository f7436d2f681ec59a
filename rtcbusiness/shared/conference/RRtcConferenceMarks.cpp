// The conference process's rows for marks on a shared screen: the own
// terminal's mark operations go to the engine as screen labels, and the
// labels the engine reports of other terminals go on to the facade.

#include "messages/RAnnotation_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConfStateMgrBusiness.h"
#include "rtcbusiness/shared/conference/RRtcConferenceProcess.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

namespace Zq::RRtc {

using P = RRtcConferenceProcess;
using RMessage::RMessageTool;

int RRtcConferenceEngine::AddScreenLabel(const VimoroRtc::ZQScreenLableAttr &)
{
    return -1;
}

slothjson::RMessageResponse_t P::update_conference_mark_share(slothjson::RMessage_t *msg)
{
    slothjson::RAnnotation_t body;
    // A body that does not decode sends nothing.
    if (!masterControl() || !slothjson::load_from_string(msg->data, body))
        return RMessageTool::paramerror_result(*msg);
    VimoroRtc::ZQScreenLableAttr label;
    label.labelterid = body.labelterid;
    label.operatetype = body.operatetype;
    label.lableid = body.lableid;
    label.labletype = body.labletype;
    label.lablesize = body.lablesize;
    label.lablecolor = body.lablecolor;
    label.linetype = body.linetype;
    label.leftuppoints_x = body.leftuppoints_x;
    label.leftuppoints_y = body.leftuppoints_y;
    label.rightdownpoints_x = body.rightdownpoints_x;
    label.rightdownpoints_y = body.rightdownpoints_y;
    label.resolution_x = body.resolution_x;
    label.resolution_y = body.resolution_y;
    RRtcConferenceEngine *engine = masterControl()->conferenceEngine();
    const int result = engine ? engine->AddScreenLabel(label) : -1;
    rtraceLog(2,
              "RRtcConferenceProcess::update_conference_mark_share:AddScreenLabel:result:{0}, "
              "operatetype:{1}, lableid:{2}",
              result, label.operatetype, label.lableid);
    if (result != 0)
        return RMessageTool::make_error_response(*msg, RMessage::eRtcEngine, 1, "AddScreenLabel",
                                                 std::string());
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, std::string());
}

slothjson::RMessageResponse_t P::mark_info(slothjson::RMessage_t *msg)
{
    RRtcConfStateMgrBusiness *conf = confMgr();
    // Only the engine reports other terminals' marks.
    if (!conf || msg->header.from != "rtcengine")
        return RMessageTool::nonsupport_result(*msg);
    // A clearing of the marks (operation 3) on the screen this terminal
    // shares is carried out for everybody: the sharer sends it on as its
    // own.
    slothjson::RAnnotation_t body;
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    if (c && slothjson::load_from_string(msg->data, body) && body.operatetype == 3 &&
        c->isProjector()) {
        VimoroRtc::ZQScreenLableAttr clear;
        clear.labelterid = static_cast<int>(c->selectConfTermIdByType(Zq::eTerminalType_Own));
        clear.operatetype = 3;
        const int result = RRtcEnginePort::conferenceEngineOr(masterControl()->conferenceEngine())
                               ->AddScreenLabel(clear);
        rtraceLog(2, "RRtcConferenceProcess::mark_info:AddScreenLabel clear:result:{0}", result);
    }
    conf->update_markInfo(msg);
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, std::string());
}

} // namespace Zq::RRtc
