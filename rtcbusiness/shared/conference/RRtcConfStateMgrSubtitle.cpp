// The subtitle over the conference: the chair or a co-host puts a text with
// its style over every terminal's picture and takes it away again. The role
// is asked before the engine is; the process hands the requests on.

#include "messages/RConfStatus_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/conference/RRtcConfStateMgrBusiness.h"
#include "rtcbusiness/shared/conference/RRtcConferenceProcess.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"

namespace Zq::RRtc {

using RMessage::RMessageTool;

// Answers a null message with a parameter error and a caller without the role with "notmaster",
// both before the body is decoded or the engine is called.
slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::start_conference_subtitle(slothjson::RMessage_t *msg)
{
    // A copy, with an empty message standing in for null, so that every answer below has a request
    // to refer to.
    const slothjson::RMessage_t req = msg ? *msg : slothjson::RMessage_t();
    if (!msg)
        return RMessageTool::paramerror_result(req);
    if (!chairOrCoHost())
        return RMessageTool::make_error_response(req, RMessage::eRazUvoda, 2, "notmaster",
                                                 std::string());
    // A body that does not decode shows the defaults, as the status has them.
    slothjson::RConfStatus_t status;
    if (!slothjson::load_from_string(req.data, status))
        rtraceLog(3, "RRtcConfStateMgrBusiness::start_conference_subtitle:{0} bytes not decoded",
                  req.data.size());
    // The decoded style is carried over to the engine's type field by field; a style field added
    // to the message reaches the engine only if it is copied here too. The text itself is passed
    // separately.
    VimoroRtc::SubtitleInfo style;
    style.msgpos = status.subtitle.msgpos;
    style.msgcolor = status.subtitle.msgcolor;
    style.msgfontsize = status.subtitle.msgfontsize;
    style.msgbgcolor = status.subtitle.msgbgcolor;
    style.enablemsgbg = status.subtitle.enableMsgBg;
    style.enablemsgroll = status.subtitle.enablemsgroll;
    style.rollspeed = status.subtitle.rollspeed;
    const int result = engine()->AddSubtitle(status.subtitlemsg, style);
    rtraceLog(2, "RRtcConfStateMgrBusiness::start_conference_subtitle:AddSubtitle:result:{0}",
              result);
    // The engine's number goes to the log only; the caller gets code 1 with a fixed reason for
    // every non-zero result.
    if (result != 0)
        return RMessageTool::make_error_response(req, RMessage::eRtcEngine, 1,
                                                 "ChangeSubTitleProperties", std::string());
    // Success hands the request's body back unchanged, not the decoded values.
    return RMessageTool::make_code_response(req, RMessage::eNoError, req.data);
}

// Follows the same order as the start: null, role, engine. The body is never decoded, only
// returned on success.
slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::stop_conference_subtitle(slothjson::RMessage_t *msg)
{
    const slothjson::RMessage_t req = msg ? *msg : slothjson::RMessage_t();
    if (!msg)
        return RMessageTool::paramerror_result(req);
    if (!chairOrCoHost())
        return RMessageTool::make_error_response(req, RMessage::eRazUvoda, 2, "notmaster",
                                                 std::string());
    const int result = engine()->StopSubtitle();
    rtraceLog(2, "RRtcConfStateMgrBusiness::stop_conference_subtitle:StopSubtitle:result:{0}",
              result);
    if (result != 0)
        return RMessageTool::make_error_response(req, RMessage::eRtcEngine, 1,
                                                 "stopSubTitleProperties", std::string());
    return RMessageTool::make_code_response(req, RMessage::eNoError, req.data);
}

// Leaves the null and role checks to the manager. Without a manager the message itself is
// dereferenced for the answer, so it must not be null then.
slothjson::RMessageResponse_t RRtcConferenceProcess::start_subtitle(slothjson::RMessage_t *msg)
{
    RRtcConfStateMgrBusiness *conf = confMgr();
    return conf ? conf->start_conference_subtitle(msg) : RMessageTool::nonsupport_result(*msg);
}

// Unlike the start, this checks the sender first and so reads the header at once: the message must
// never be null here. The role is still checked afterwards by the manager.
slothjson::RMessageResponse_t RRtcConferenceProcess::stop_subtitle(slothjson::RMessage_t *msg)
{
    // Only the meeting window ends the subtitle.
    if (msg->header.from != "davevo")
        return unable(msg);
    RRtcConfStateMgrBusiness *conf = confMgr();
    return conf ? conf->stop_conference_subtitle(msg) : RMessageTool::nonsupport_result(*msg);
}

} // namespace Zq::RRtc
