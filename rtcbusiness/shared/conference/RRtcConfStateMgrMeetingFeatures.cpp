// The conference-state manager's smaller meeting features: the service's
// answers to an audience member's presidium requests, to the dictionary and
// to a call-out; roll call as the engine reports it; the AI video settings
// and status, face recognition and the table cards.

#include "messages/RAskForPresidiumStatusRsp_t.h"
#include "messages/RConfContent_t.h"
#include "messages/RDictionaryInfo_t.h"
#include "messages/RMessageResult_t.h"
#include "messages/RRSignadd_Response_t.h"
#include "messages/RResult_t.h"
#include "messages/RRollCallStateOption_t.h"
#include "messages/RRollCallTermOption_t.h"
#include "messages/RRollCallTermResult_t.h"
#include "messages/RRtcRollCallStateOption_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRoomCallBack.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/conference/RRtcConfStateMgrBusiness.h"
#include "rtcbusiness/shared/conference/RRtcConferenceProcess.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace Zq::RRtc {

using RMessage::RMessageTool;

namespace {

template <typename T> std::string encodedRecord(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// The answer decoded as T and encoded again; empty when it does not decode.
template <typename T> std::string reencoded(const std::string &data, T &record)
{
    return slothjson::load_from_string(data, record) ? encodedRecord(record) : std::string();
}

// The service's verdict on a REST answer's result part.
rudvane::RResult verdictOf(const slothjson::RSandripResult_t &result)
{
    rudvane::RResult out;
    out.bSuccess = result.isSuccess || result.code == "200";
    char *end = nullptr;
    const long code = std::strtol(result.code.c_str(), &end, 10);
    out.iErrorCode =
        (end && *end == '\0' && !result.code.empty()) ? static_cast<int>(code) : result.errorCode;
    out.strErrorReason = result.des;
    return out;
}

rudvane::RRoomCallBack *roomUi()
{
    RRtcRoomComponent *room = RRtcPluginMgr::instance()->getRoomComponet();
    return room ? room->roomCallBack() : nullptr;
}

// The engine's reports are the only source of the roll call and of the
// receive statistics; the user interface and the peers may not set them.
bool fromEngine(const slothjson::RMessage_t &msg)
{
    return msg.header.from == "rtcengine";
}

slothjson::RMessageResponse_t fromError(const slothjson::RMessage_t &msg)
{
    return RMessageTool::make_code_response(msg, RMessage::eParamError, "from error");
}

} // namespace

bool RRtcConfStateMgrBusiness::meetingFeatureResult(const std::string &call,
                                                    const slothjson::RMessageResponse_t &response)
{
    static const char *const kForwarded[] = {"updateAskToPresidium",    "updatehandupPresidium",
                                             "updateCancelToPresidium", "updateacceptToPresidium",
                                             "updateSetAskToPresidium", "updateMeetingCall"};
    bool forwarded = false;
    for (const char *name : kForwarded)
        forwarded = forwarded || call == name;
    if (call == "updateDictionaryInfo") {
        rudvane::RRoomCallBack *ui = roomUi();
        if (!ui)
            return true;
        slothjson::RDictionaryInfo_t answer;
        rudvane::RResult result{false, 0, "slothjson::decode fail"};
        rudvane::RDictionaryInfoList list;
        if (slothjson::load_from_string(response.data, answer)) {
            result = verdictOf(answer.result);
            for (const auto &item : answer.dictionaryinfo) {
                rudvane::RDictionaryInfo entry;
                entry.syncName = item.syncName;
                entry.isDefault = item.isDefault;
                entry.sourceType = item.sourceType;
                entry.compId = item.compId;
                entry.id = item.id;
                entry.dataStatus = item.dataStatus;
                entry.isDisplay = item.isDisplay;
                list.dictionaryInfos.push_back(entry);
            }
        }
        ui->onDictionaryInfoList(result, list);
        return true;
    }
    if (!forwarded)
        return false;
    RRtcMasterControl *ctrl = masterCtrl();
    if (!ctrl)
        return true;
    rtraceLog(2, "RRtcConfStateMgrBusiness::{0}:{1} bytes", call, response.data.size());
    // The answer goes back to the one who asked: the request's header with
    // its ends exchanged, addressed to the meeting window.
    slothjson::RMessage_t forward;
    forward.header = response.header;
    std::swap(forward.header.to, forward.header.from);
    forward.header.to = "davevo";
    forward.header.from = "razuvoda";
    if (call == "updateMeetingCall") {
        // The REST business answers a call-out with its result part alone.
        forward.data = encodedRecord(response.result);
        ctrl->push_msg(forward);
        if (RRtcRoomComponent *room = RRtcPluginMgr::instance()->getRoomComponet())
            room->notfiyDialInvite(response.result);
        return true;
    }
    if (call == "updateAskToPresidium") {
        slothjson::RAskForPresidiumStatusRsp_t answer;
        forward.data = reencoded(response.data, answer);
        ctrl->push_msg(forward);
        slothjson::RConfContent_t content;
        content.content.askForPresidiumStatus = answer.askForPresidiumStatus != 0 ? "1" : "0";
        notfiyMsg(RTopic::kRoomStatesWorkshopIdentity, encodedRecord(content));
        return true;
    }
    if (call == "updatehandupPresidium") {
        slothjson::RRSignadd_Response_t answer;
        forward.data = reencoded(response.data, answer);
        ctrl->push_msg(forward);
        // The hand stays up only when the service took the request.
        if (!forward.data.empty())
            if (RRazUvodaCache *c = cache())
                c->updateAudientHandupState(answer.result.isSuccess);
        return true;
    }
    if (call == "updateCancelToPresidium") {
        slothjson::RResult_t answer;
        forward.data = reencoded(response.data, answer);
        ctrl->push_msg(forward);
        if (!forward.data.empty())
            if (RRazUvodaCache *c = cache())
                c->updateAudientHandupState(false);
        return true;
    }
    // The chair's acceptance and the presidium switch: forwarded only.
    slothjson::RResult_t answer;
    forward.data = reencoded(response.data, answer);
    ctrl->push_msg(forward);
    return true;
}

// ---- roll call ------------------------------------------------------------

slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::updateRollCallStatus(slothjson::RMessage_t *msg)
{
    rtraceLog(2, "RRtcConfStateMgrBusiness::updateRollCallStatus ");
    RRazUvodaCache *c = cache();
    // The engine's whole roll-call status; the cache keeps it beside the
    // result of the last roll-call request.
    slothjson::RRollCallStateOption_t options;
    if (!fromEngine(*msg))
        return fromError(*msg);
    if (!c || !slothjson::load_from_string(msg->data, options))
        return RMessageTool::paramerror_result(*msg);
    slothjson::RRtcRollCallStateOption_t status = c->selectRollCallStatus();
    status.rollcalloption = options;
    c->updateRollCallStatus(status);
    if (status.rollcalloption.isrollcall)
        pushState(RTopic::kConferencesIdRollcallstatesStartup, "davevo", "razuvoda",
                  encodedRecord(c->selectRollCallStatus()));
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, std::string());
}

slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::updateRollCallState(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = cache();
    slothjson::RRtcRollCallStateOption_t next;
    if (!fromEngine(*msg))
        return fromError(*msg);
    if (!c || !slothjson::load_from_string(msg->data, next))
        return RMessageTool::paramerror_result(*msg);
    const bool wasRunning = c->selectRollCallStatus().rollcalloption.isrollcall;
    c->updateRollCallStatus(next);
    if (wasRunning != next.rollcalloption.isrollcall) {
        pushState(RTopic::kConferencesIdRollcallstatesStartup, "davevo", "razuvoda", msg->data);
        notfiyMsg(RTopic::kRoomStatesRollCall, msg->data);
    }
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, std::string());
}

slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::updateRollCallTermInfo(slothjson::RMessage_t *msg)
{
    rtraceLog(2, "RRtcConfStateMgrBusiness::updateRollCallTermInfo::data:{0}", msg->data.size());
    RRazUvodaCache *c = cache();
    slothjson::RRollCallTermOption_t called;
    if (!fromEngine(*msg))
        return fromError(*msg);
    if (!c || !slothjson::load_from_string(msg->data, called))
        return RMessageTool::paramerror_result(*msg);
    for (const Zq::RRazUvodaItemState &state : c->selectSearchTermListOrdered(std::string(), 0)) {
        if (state.suid() != called.term.suid)
            continue;
        rtraceLog(2, "RRtcConfStateMgrBusiness::updateRollCallTermInfo::termId:{0}, nickname:{1}",
                  state.terId(), state.nickName());
        c->updateRollCallTermInfo(called);
        pushState(RTopic::kConferencesIdRollcallstatesTerminal, "davevo", "razuvoda",
                  encodedRecord(c->selectRollCallStatus()));
        break;
    }
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, std::string());
}

slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::updateRollCallTermResult(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = cache();
    slothjson::RRollCallTermResult_t result;
    if (!fromEngine(*msg))
        return fromError(*msg);
    if (!c || !slothjson::load_from_string(msg->data, result) ||
        (result.type != 1 && result.type != 2))
        return RMessageTool::paramerror_result(*msg);
    slothjson::RRtcRollCallStateOption_t status = c->selectRollCallStatus();
    auto &lists =
        result.type == 1 ? status.rollcalloption.cur_pass : status.rollcalloption.cur_unpass;
    auto list =
        std::find_if(lists.begin(), lists.end(), [&](const slothjson::RRollCallTermList_t &l) {
            return l.type == result.type;
        });
    if (list == lists.end()) {
        slothjson::RRollCallTermList_t fresh;
        fresh.type = result.type;
        lists.push_back(fresh);
        list = std::prev(lists.end());
    }
    // A terminal called again counts with its last result only.
    for (const slothjson::RRollCallTermOption_t &called : result.rollcallterms) {
        for (auto *other : {&status.rollcalloption.cur_pass, &status.rollcalloption.cur_unpass})
            for (slothjson::RRollCallTermList_t &l : *other)
                l.rollcallterms.erase(
                    std::remove_if(l.rollcallterms.begin(), l.rollcallterms.end(),
                                   [&](const slothjson::RRollCallTermOption_t &t) {
                                       return t.term.suid == called.term.suid;
                                   }),
                    l.rollcallterms.end());
        list->rollcallterms.push_back(called);
    }
    c->updateRollCallStatus(status);
    pushState(RTopic::kConferencesIdRollcallstatesTerminalResult, "davevo", "razuvoda", msg->data);
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, std::string());
}

slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::updateRollCallBroadcast(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = cache();
    slothjson::RSingleValue_bool_t body;
    if (!fromEngine(*msg))
        return fromError(*msg);
    if (!c || !slothjson::load_from_string(msg->data, body))
        return RMessageTool::paramerror_result(*msg);
    c->updateRollCallBroadcastState(body.value);
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, std::string());
}

// ---- AI video, face recognition, table cards ------------------------------

slothjson::RMessageResponse_t RRtcConfStateMgrBusiness::getAIVideoConfig(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = cache();
    return RMessageTool::make_code_response(
        *msg, RMessage::eNoError, c ? encodedRecord(c->selectAiVideoConfig()) : std::string());
}

slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::updateAIVideoConfig(slothjson::RMessage_t *msg)
{
    if (!RMessageTool::from_user_or_window(*msg))
        return fromError(*msg);
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, std::string());
}

slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::initAIVideoConfig(slothjson::RMessage_t *msg)
{
    if (!RMessageTool::from_user_or_window(*msg))
        return fromError(*msg);
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, std::string());
}

slothjson::RMessageResponse_t RRtcConfStateMgrBusiness::getAiStatus(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = cache();
    return RMessageTool::make_code_response(*msg, RMessage::eNoError,
                                            c ? encodedRecord(c->getAIStatus()) : std::string());
}

slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::updateFaceRecognition(slothjson::RMessage_t *msg)
{
    if (!RMessageTool::from_user_or_window(*msg))
        return fromError(*msg);
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, std::string());
}

slothjson::RMessageResponse_t RRtcConfStateMgrBusiness::getTableCards(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = cache();
    slothjson::RSingleValue_bool_t body;
    body.value = c && c->getIsOpenTableCards();
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, encodedRecord(body));
}

slothjson::RMessageResponse_t RRtcConfStateMgrBusiness::updateTableCards(slothjson::RMessage_t *msg)
{
    // The table cards are switched by the service alone.
    return RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
}

// ---- the conference process's rows -----------------------------------------

// A roll call shows every called terminal, with video or without: the local
// choice to hide terminals without video is lifted while it runs on the
// local layout, and given back when it ends.
void RRtcConferenceProcess::keepFilterAcrossRollCall(RRazUvodaCache &c, bool started)
{
    slothjson::RSelectVideoOptions_t options = c.selectSelectVideoOptions();
    slothjson::RRollCallBeforeInfo_t saved = c.selectRollCallBeforeInfo();
    if (started) {
        if (!c.isShowLocalLayout() || !options.isfilterNoVideo)
            return;
        saved.isrollcall = true;
        c.updateRollCallBeforeInfo(saved);
        options.isfilterNoVideo = false;
    } else {
        if (!saved.isrollcall)
            return;
        saved.isrollcall = false;
        c.updateRollCallBeforeInfo(saved);
        options.isfilterNoVideo = true;
    }
    c.setSelectVideoOptions(options);
    if (RRtcModeManagerSeam *modes = masterControl()->getModeMgr())
        modes->updateLayoutFilterState();
}

slothjson::RMessageResponse_t RRtcConferenceProcess::roll_call(slothjson::RMessage_t *msg)
{
    RRtcConfStateMgrBusiness *conf = confMgr();
    if (!conf)
        return RMessageTool::nonsupport_result(*msg);
    const std::string &e = msg->header.endpoint;
    if (e == RTopic::kConferencesIdRollcallstates)
        return conf->updateRollCallStatus(msg);
    if (e == RTopic::kConferencesIdRollcallstatesStartup) {
        RRazUvodaCache *c = masterControl()->cache();
        const bool before = c && c->selectRollCallStatus().rollcalloption.isrollcall;
        slothjson::RRtcRollCallStateOption_t next;
        if (c && msg->header.from == "rtcengine" && slothjson::load_from_string(msg->data, next))
            keepFilterAcrossRollCall(*c, next.rollcalloption.isrollcall);
        slothjson::RMessageResponse_t answer = conf->updateRollCallState(msg);
        const bool now = c && c->selectRollCallStatus().rollcalloption.isrollcall;
        if (now != before)
            if (RRtcModeManagerSeam *modes = masterControl()->getModeMgr())
                modes->updateRollCallState(now);
        return answer;
    }
    if (e == RTopic::kConferencesIdRollcallstatesTerminal)
        return conf->updateRollCallTermInfo(msg);
    if (e == RTopic::kConferencesIdRollcallstatesTerminalResult)
        return conf->updateRollCallTermResult(msg);
    return conf->updateRollCallBroadcast(msg);
}

slothjson::RMessageResponse_t RRtcConferenceProcess::meeting_feature(slothjson::RMessage_t *msg)
{
    RRtcConfStateMgrBusiness *conf = confMgr();
    if (!conf)
        return RMessageTool::nonsupport_result(*msg);
    const std::string &e = msg->header.endpoint;
    const bool get = msg->header.action == RMessage::eActionGet;
    if (e == RTopic::kConferencesIdStatesAivideocfg)
        return get ? conf->getAIVideoConfig(msg) : conf->updateAIVideoConfig(msg);
    if (e == RTopic::kConferencesIdInitStatesAivideocfg)
        return conf->initAIVideoConfig(msg);
    if (e == RTopic::kConferencesIdStatesAistatus)
        return conf->getAiStatus(msg);
    if (e == RTopic::kConferencesIdStatesFaceRecognitionSo)
        return conf->updateFaceRecognition(msg);
    return get ? conf->getTableCards(msg) : conf->updateTableCards(msg);
}

} // namespace Zq::RRtc
