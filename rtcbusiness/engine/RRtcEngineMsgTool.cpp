/*
 * Converts engine records into message structs and dumps the list messages to JSON text. The
 * terminal conversion is the shared step: the terminal list, the roll-call entry and both
 * participant messages pass their terminals through it, so a change there shows in all of them.
 */
#include "rtcbusiness/engine/RRtcEngineMsgTool.h"

#include "messages/RParticipantStates_t.h"
#include "messages/RTermListRsp_t.h"
#include "rtcbusiness/hub/RRtcJsonAdapter.h"

namespace Zq::RRtc {

slothjson::RError_t
RRtcEngineMsgTool::sdkChange_ZQConferenceAbnormal(const VimoroRtc::ZQConferenceAbnormal &e)
{
    slothjson::RError_t out;
    out.cur_error = static_cast<int>(e.errorcode);
    out.brief_reason = e.reason;
    out.detail_reason = e.reason2;
    return out;
}

slothjson::RRazUvodaItemState_t
RRtcEngineMsgTool::sdkChange__TermInfo(const VimoroRtc::TermInfo &info)
{
    slothjson::RRazUvodaItemState_t out;
    // The adapter fills the item; a field it does not set keeps the value of a newly made one.
    Zq::RRtcJsonAdapter::structToJsonStruct(info, out);
    return out;
}

slothjson::RDeviceOptions_t
RRtcEngineMsgTool::sdkChange__SorceInfo(const VimoroRtc::ZQSourceInfo &source)
{
    slothjson::RDeviceOptions_t out;
    out.id = source.srcid;
    out.pri = source.priority;
    out.name = source.name;
    out.state = source.isOnLive ? 2 : 1;
    return out;
}

slothjson::RRollCallTermOption_t
RRtcEngineMsgTool::sdkChange__RollCallTermOption(const VimoroRtc::ZQRollCallTerInfo &info)
{
    slothjson::RRollCallTermOption_t out;
    out.table.id = static_cast<int64_t>(info.rcid);
    out.table.name = info.rcname;
    out.term = sdkChange__TermInfo(info.terinfo);
    // The times are copied as text, without parsing or checking.
    out.begintime = info.text1;
    out.endtime = info.text2;
    return out;
}

std::string RRtcEngineMsgTool::OnRspConfTermList(bool ok,
                                                 const VimoroRtc::ZQConferenceAbnormal &error,
                                                 int masterId, int projectId,
                                                 const std::deque<VimoroRtc::TermInfo> &terms)
{
    slothjson::RTermListRsp_t body;
    body.chair_stermid = masterId;
    body.dualvideo_stermid = projectId;
    body.result.isok = ok;
    // The error is filled in on success too, so a reader must go by isok and not by the presence
    // of an error.
    body.result.error = sdkChange_ZQConferenceAbnormal(error);
    // With no terminals the list stays empty, but chair, sharer and result are still written.
    for (const VimoroRtc::TermInfo &t : terms)
        body.termInfos.push_back(sdkChange__TermInfo(t));
    std::string text;
    slothjson::dump_to_string(body, text);
    return text;
}

namespace {

// Added and removed terminals give the same body, so the text does not tell which happened; the
// caller has to convey that by other means.
std::string participants(const std::list<VimoroRtc::TermInfo> &terms)
{
    slothjson::RParticipantStates_t body;
    for (const VimoroRtc::TermInfo &t : terms)
        body.participants.push_back(RRtcEngineMsgTool::sdkChange__TermInfo(t));
    std::string text;
    slothjson::dump_to_string(body, text);
    return text;
}

} // namespace

std::string RRtcEngineMsgTool::OnUpdateAddPaticipants(const std::list<VimoroRtc::TermInfo> &terms)
{
    return participants(terms);
}

std::string RRtcEngineMsgTool::OnUpdateDelPaticipants(const std::list<VimoroRtc::TermInfo> &terms)
{
    return participants(terms);
}

} // namespace Zq::RRtc
