/*
 * Applies the engine's reports about terminals to the meeting and answers queries about them from
 * the cache. Reads need no particular sender, but updates and removals are taken only from the
 * engine. A change goes first to the terminal and mode managers, then usually as a message through
 * the master control, and in many cases also as a notice to the registry's subscribers. The cache,
 * reached through the master control, is the shared state, and several steps read it before or
 * after the managers run because those calls may change it. The two longest paths are a new
 * terminal list and a terminal's leaving.
 */
#include "rtcbusiness/shared/hub/RRtcTerminalProcess.h"

#include "messages/RMessageIntString_t.h"
#include "messages/RParticipantIds_t.h"
#include "messages/RParticipantStates_t.h"
#include "messages/RRazUvodaItemStates_t.h"
#include "messages/RRoomInfo_t.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RStateError_t.h"
#include "messages/RTermListRsp_t.h"
#include "messages/RTerminalInfo_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/hub/RMessageSubscriberRegistry.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcJsonAdapter.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/hub/RRtcTerminalStatusProcess.h"

namespace Zq {
namespace RRtc {

using RMessage::RMessageTool;

namespace {

// Compared with the sender in the header as exact text, upper and lower case included.
const char kEngine[] = "rtcengine";

// The leave reasons are matched as whole texts, so a longer reason that begins with one of these
// does not count as that reason.
const char kToWaitingRoom[] = "exit main room then to waiting room";
const char kHeartBeatStopped[] = "Ter HeartBeat Stopped";
const char kChairDel[] = "chair del participants";
const char kJoinTwice[] = "ter Join Conf twice";

// Turns a slothjson record into the text that messages and notices carry as their data.
template <typename T> std::string encoded(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// The terminal list, the participants and a terminal's join or leave are
// the engine's reports: from anyone else they would put terminals into the
// meeting, change the chair or take terminals out at the sender's choice.
bool fromEngine(const slothjson::RMessage_t &msg)
{
    if (msg.header.from == kEngine)
        return true;
    rtraceLog(3, "RRtcTerminalProcess: {0} (action {1}) from {2} refused: the engine reports it",
              msg.header.endpoint, msg.header.action, msg.header.from);
    return false;
}

} // namespace

// Besides its own three endpoints it adds a handler for terminal status, built on the same master
// control.
RRtcTerminalProcess::RRtcTerminalProcess(RRtcMasterControl *ctrl)
    : RRtcRoutedProcess(ctrl, "RRtcTerminalProcess")
{
    // The class name is spelled out because a virtual call in a constructor would not reach a
    // derived override anyway.
    RRtcTerminalProcess::init_endpoints();
    addProcessHandler(new RRtcTerminalStatusProcess(ctrl));
}

RRtcTerminalProcess::~RRtcTerminalProcess() = default;

void RRtcTerminalProcess::init_endpoints()
{
    set_can_process_endpoints(
        {RTopic::kTerminals, RTopic::kTerminalsPaticipants, RTopic::kTerminalsId});
}

// Sends a notice in the form of a successful response, with code 0 and an update action, under the
// given topic. The traces are replaced by a single entry, whatever the header helper put there.
// Subscribers get a pointer to a local object, so one that needs the content after returning must
// copy it.
void RRtcTerminalProcess::publish_terminal_notice(const std::string &topic, const std::string &data)
{
    slothjson::RMessageResponse_t response;
    response.header =
        RMessageTool::make_davevo_msg_header(topic, RMessage::eActionUpdate, RMessage::eSchemaV2);
    response.header.traces.clear();
    response.header.traces.push_back("RRtcTermCallback");
    response.result.code = 0;
    response.result.des = std::string();
    response.data = data;
    RMessageSubscriberRegistry::instance().notifySubscribers(&response);
}

// Without a master control the message is dropped silently, and callers still answer as if it had
// gone out.
void RRtcTerminalProcess::pushMessage(const slothjson::RMessage_t &msg)
{
    if (RRtcMasterControl *ctrl = masterControl())
        ctrl->push_msg(msg);
}

// Tells subscribers that a terminal left, using the state its caller read before the managers
// handled the leave. Online and raised hand are written as false whatever the state says. The
// action is 1 here, while a participant update sends 3 and a participant removal sends 2.
void RRtcTerminalProcess::publishLeaveInfo(const Zq::RRazUvodaItemState &state)
{
    slothjson::RTerminalInfo_t info;
    info.suid = state.suid();
    info.termname = state.nickName();
    info.audiostate = static_cast<int>(state.audioState());
    info.videostate = static_cast<int>(state.videoState());
    info.termtype = state.usertype();
    info.ishandup = false;
    info.isonline = false;
    info.ispro = state.protocoltype();
    info.termaction = 1;
    publish_terminal_notice(RTopic::kTermsId, encoded(info));
}

// Reads from the cache only and changes nothing.
slothjson::RMessageResponse_t RRtcTerminalProcess::get(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::nonsupport_result(slothjson::RMessage_t());
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    const std::string &e = msg->header.endpoint;
    if (e == RTopic::kTerminals) {
        slothjson::RRazUvodaItemStates_t answer;
        slothjson::RSingleValue_int_t type;
        // Without a cache, or with data that does not load, the list stays empty and the reply
        // still says no error. The single-terminal query below refuses in the same situation.
        if (c && slothjson::load_from_string(msg->data, type))
            for (const auto &state : c->selectSearchTermListOrdered(std::string(), type.value))
                answer.states.push_back(RRtcJsonAdapter::make_json_t_from_r_type(state));
        return RMessageTool::make_code_response(*msg, RMessage::eNoError, encoded(answer));
    }
    if (e == RTopic::kTerminalsId) {
        slothjson::RMessageIntString_t which;
        if (!c || !slothjson::load_from_string(msg->data, which))
            return RMessageTool::nonsupport_result(*msg);
        Zq::RRazUvodaItemState state;
        RRtcJsonAdapter::Fields fields;
        // The text field has two uses. With "suid" the number is a suid and the default fields are
        // returned; otherwise the number is a terminal id and the text says which fields to
        // return. So 7 with "suid" looks up suid 7, and 7 with other text looks up terminal 7.
        if (which.svalue == "suid") {
            state = c->termStatefromSuid(which.ivalue);
        } else {
            state = c->termState(static_cast<std::uint32_t>(which.ivalue));
            fields = parse_get_fields(which.svalue);
        }
        slothjson::RRazUvodaItemState_t record;
        RRtcJsonAdapter::make_json_t_from_r_type(state, fields, record);
        return RMessageTool::make_code_response(*msg, RMessage::eNoError, encoded(record));
    }
    // The participants topic also ends here: it is registered, but a Get on it yields no data and
    // no error.
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, std::string());
}

// Handles the engine's terminal list, a join, and changed participants. Each manager may be
// missing; its step is then skipped and the rest goes on.
slothjson::RMessageResponse_t RRtcTerminalProcess::update(slothjson::RMessage_t *msg)
{
    if (!msg)
        return be_unable_to_process_result(slothjson::RMessage_t());
    RRtcMasterControl *ctrl = masterControl();
    RRtcTerminalManagerSeam *terms = ctrl ? ctrl->getTermMgr() : nullptr;
    RRtcModeManagerSeam *modes = ctrl ? ctrl->getModeMgr() : nullptr;
    const std::string &e = msg->header.endpoint;
    // Checked before the endpoint, so a foreign sender gets a parameter error even for a topic
    // that update would not know.
    if (!fromEngine(*msg))
        return RMessageTool::paramerror_result(*msg);
    if (e == RTopic::kTerminals)
        return updateTerminals(msg);
    if (e == RTopic::kTerminalsId) {
        if (terms)
            terms->itemJoin(msg->data);
        if (modes)
            modes->terminalJoin(msg->data);
        // Pushed after both managers have taken the join, so whoever receives the message finds
        // them up to date.
        pushMessage(*msg);
        return success_result(*msg, std::string());
    }
    if (e == RTopic::kTerminalsPaticipants) {
        if (terms)
            terms->updatePaticipants(msg);
        pushMessage(*msg);
        slothjson::RParticipantStates_t body;
        // The load result is not used: if the participant list stays empty, no notice goes out and
        // the reply is still success.
        slothjson::load_from_string(msg->data, body);
        for (const auto &p : body.participants) {
            slothjson::RTerminalInfo_t info;
            info.termid = p.termid;
            info.termname = p.nickName;
            info.suid = p.suid;
            info.isonline = p.isonline;
            info.ishandup = p.ishandup;
            info.audiostate = p.audiostate;
            info.videostate = p.videostate;
            info.ip = p.ip;
            info.usertype = p.usertype;
            info.fromtype = p.fromType;
            info.termtype = p.termType;
            info.devicetype = p.devicetype;
            info.producttype = p.protocoltype;
            info.ispro = p.specialtype;
            // Reduced to whether there is any bandwidth: 512 gives true and 0 gives false.
            info.bandwidth = p.bandwidth != 0;
            info.termaction = 3;
            publish_terminal_notice(RTopic::kTermsId, encoded(info));
        }
        return success_result(*msg, std::string());
    }
    return be_unable_to_process_result(*msg);
}

// Takes a single terminal's leave and a list of removed participants. The full terminal list can
// be updated but not removed, so that topic ends in the unable-to-process reply.
slothjson::RMessageResponse_t RRtcTerminalProcess::remove(slothjson::RMessage_t *msg)
{
    if (!msg)
        return be_unable_to_process_result(slothjson::RMessage_t());
    if (!fromEngine(*msg))
        return RMessageTool::paramerror_result(*msg);
    const std::string &e = msg->header.endpoint;
    if (e == RTopic::kTerminalsId)
        return terminalLeft(msg);
    if (e == RTopic::kTerminalsPaticipants) {
        RRtcTerminalManagerSeam *terms = masterControl() ? masterControl()->getTermMgr() : nullptr;
        if (terms)
            terms->delPaticipants(msg);
        pushMessage(*msg);
        slothjson::RParticipantIds_t body;
        slothjson::load_from_string(msg->data, body);
        // The list holds suids, not terminal ids, and each one gets its own notice with action 2.
        for (int suid : body.participants) {
            slothjson::RTerminalInfo_t info;
            info.suid = suid;
            info.termaction = 2;
            publish_terminal_notice(RTopic::kTermsId, encoded(info));
        }
        return success_result(*msg, std::string());
    }
    return be_unable_to_process_result(*msg);
}

// Applies a complete terminal list. The order matters: the old chair is read, the terminal manager
// takes the list, the layouts follow a new chair, and only then come audio, the audience and the
// push. Without a cache it answers success and does nothing, not even the push.
slothjson::RMessageResponse_t RRtcTerminalProcess::updateTerminals(slothjson::RMessage_t *msg)
{
    rtraceLog(2, "RRtcTerminalProcess::updateTerminals start");
    RRtcMasterControl *ctrl = masterControl();
    RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr;
    if (!c)
        return success_result(*msg, std::string());
    RRtcTerminalManagerSeam *terms = ctrl->getTermMgr();
    RRtcModeManagerSeam *modes = ctrl->getModeMgr();
    RRtcVideoProcessSeam *engine = ctrl->getVideoProcess();
    slothjson::RTermListRsp_t body;
    slothjson::load_from_string(msg->data, body);
    // The chair is taken from the incoming list because the terminal manager has not processed
    // that list yet, so the cache may still name the previous one.
    if (c->selectConfTermIdByType(Zq::eTerminalType_Own) ==
        static_cast<std::uint32_t>(body.chair_stermid)) {
        rtraceLog(2, "RRtcTerminalProcess::updateTerminals:ReqConfRollCallInfoStatus");
        if (engine)
            engine->reqConfRollCallInfoStatus(1);
    }
    // Must be read before terminalListChanged, or a change of chair could not be noticed. With 5
    // before and 9 after, updateMaster(5, 9) is called; with 5 or 0 after, nothing is.
    const std::uint32_t chairBefore = c->selectConfTermIdByType(Zq::eTerminalType_Chair);
    if (terms)
        terms->terminalListChanged(msg);
    // A chair the list names before any event does: the layouts follow it
    // here as they follow the event, which then finds nothing changed.
    const std::uint32_t chairAfter = c->selectConfTermIdByType(Zq::eTerminalType_Chair);
    if (modes && chairAfter != 0 && chairAfter != chairBefore)
        modes->updateMaster(chairBefore, chairAfter);
    // Lists arrive repeatedly during a meeting, so both threads are started only when they are not
    // already running.
    if (!c->isSpecialEnterMeet()) {
        if (RRtcSelectionThreadSeam *thread = ctrl->getVideoThread()) {
            if (!thread->isRunning())
                thread->start();
            if (thread->testThreadIsEnabled() && !thread->testThreadIsRunning())
                thread->startTestThread();
        }
    }
    if (modes)
        modes->terminalListChanged();
    // A pending request marks the list with error 3001 and rewrites the message data, which
    // changes what is pushed below but not what the terminal manager already received. The join
    // steps of the other branch are skipped and the join state is left set, so a later list can
    // still perform them.
    if (c->selecMeetingRequestTerms()) {
        body.result.error.cur_error = 3001;
        msg->data = encoded(body);
        c->updateMeetingRequestTerms(false);
    } else {
        // The chair is exempt from a forced mute: if the own terminal holds the chair, the normal
        // audio update runs even while the conference is muted.
        const bool own = c->selectConfTermIdByType(Zq::eTerminalType_Own) ==
                         c->selectConfTermIdByType(Zq::eTerminalType_Chair);
        if (c->selectConfStatus().status().isforcemute && !own) {
            if (engine)
                engine->onConfForceMute(true);
        } else if (RRtcAudioManagerSeam *audio = ctrl->audiosManagerBusiness()) {
            // The own microphone's state goes to the conference.
            audio->updateCurrentAudioState();
        } else if (terms) {
            // Used only when there is no audio manager; the two never both send the state.
            terms->updateCurrentAudioState();
        }
        // Runs once per join, since the join state it tests is cleared right after. The old
        // audience list is emptied before a new one is requested, so entries from before do not
        // mix with the reply.
        if (RRtcPluginMgr::instance()->getIsChariAndCo() &&
            c->selectRestfulJoinMeetingRsp().conftype == "5" && c->selectJoinMeetState()) {
            c->clearAudientList();
            if (terms) {
                terms->makeconfEnterAskAudientList(
                    c->selectConfTermIdByType(Zq::eTerminalType_Chair));
                terms->get_AskForPresidiumStatus();
            }
        }
        c->updateJoinMeetState(false);
    }
    // Comes after the possible rewrite of the data, so receivers see the 3001 mark.
    pushMessage(*msg);
    rtraceLog(2, "RRtcTerminalProcess::updateTerminals end");
    // Both branches pass here, so the next list starts with the flag off whatever the calls above
    // left in it.
    c->updateMeetingRequestTerms(false);
    return success_result(*msg, std::string());
}

// Handles one terminal's leave, where the outcome depends on the reason text and on whether it is
// the own terminal. It works in stages: stop local activity, tell the managers, then choose what
// to push and publish. Two cases for the own terminal return early, before the managers hear of
// the leave.
slothjson::RMessageResponse_t RRtcTerminalProcess::terminalLeft(slothjson::RMessage_t *msg)
{
    RRtcMasterControl *ctrl = masterControl();
    RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr;
    slothjson::RStateError_t body;
    // A report that does not load names no terminal: acting on terminal 0
    // would take the own terminal's or nobody's state for the leaver's.
    if (!c || !slothjson::load_from_string(msg->data, body) || body.istate < 1)
        return RMessageTool::invalid_terminal_result(*msg);
    // The test above keeps this cast from wrapping: -1 would otherwise become 4294967295.
    const auto termId = static_cast<std::uint32_t>(body.istate);
    const std::string &reason = body.error.brief_reason;
    RRtcTerminalManagerSeam *terms = ctrl->getTermMgr();
    RRtcModeManagerSeam *modes = ctrl->getModeMgr();
    RRtcVideoProcessSeam *engine = ctrl->getVideoProcess();
    RRtcSelectionThreadSeam *thread = ctrl->getVideoThread();

    // Read before the managers remove the terminal, because the messages at the end still need its
    // name, suid and states.
    Zq::RRazUvodaItemState state = c->termState(termId);
    const int suid = state.suid();
    c->removeAllSpeechListItem(termId);
    const bool self = termId == c->selectConfTermIdByType(Zq::eTerminalType_Own);
    if (self) {
        if (thread) {
            thread->stop();
            if (thread->testThreadIsEnabled())
                thread->stopTestThread();
        }
        if (c->isProjector()) {
            // A missing engine counts as a failed stop. Either way the function ends with an
            // engine error, so the sharing fields keep their values and neither manager is told.
            if (!engine || engine->stopSendDualVideo() != 0)
                return RMessageTool::make_error_response(*msg, RMessage::eRtcEngine, 1,
                                                         "StopSendDualVideo", std::string());
            c->updateConfTermIdByType(Zq::eTerminalType_Sharer, 0);
            c->infoTable()->updateShareScreen(static_cast<Zq::eRtcMode>(-1));
            c->infoTable()->updateShareScreenName(std::string());
            c->infoTable()->updateShareWinId(0);
            if (modes)
                modes->updateShareState(msg->data, false);
        }
    }
    // Moving to the waiting room goes to the group manager in place of itemLeave, for the own
    // terminal and for others. The group type is set on the local state, which is encoded further
    // down when another terminal moved.
    if (reason == kToWaitingRoom) {
        if (RRtcGroupManagerSeam *groups = ctrl->getGroupMgr())
            groups->termLeave(msg);
        state.setGroupType(1);
    } else if (self && reason == kHeartBeatStopped) {
        // When no rejoin starts, or for the special type, the rejoin request is cleared and the
        // leave ends here. Otherwise a conference state change is pushed and the managers below
        // still learn of the leave, but the last chain pushes nothing more.
        if (!c->bStartRejoin() || c->isSpecialType()) {
            c->updateRequestRejoin(false);
            return success_result(*msg, std::string());
        }
        pushMessage(RMessageTool::make_msg(
            RMessageTool::make_msg_header("conference", RTopic::kActionConferenceStateChange,
                                          "davevo", "razuvoda", RMessage::eSchemaV1,
                                          RMessage::eActionUpdate),
            std::string()));
    } else {
        rtraceLog(2, "RRtcTerminalProcess::terminalLeft::termId:{0}", termId);
        if (terms)
            terms->itemLeave(msg);
    }
    // Unlike itemLeave, this runs for every reason that has not returned yet, including the
    // waiting room and a lost heartbeat.
    if (terms)
        terms->terminalLeave(msg);
    if (modes)
        modes->terminalLeave(termId);
    // This is additional to the normal handling: after it the function goes on to the chain below.
    // A reason such as "chair del participants and join cas conf" does not equal the plain "chair
    // del participants", so it reaches the general branch there.
    if (self &&
        (reason == "chair del participants and join cas conf" ||
         reason == "ccs del participants and join cas conf" || body.error.cur_error == 40084)) {
        c->updateConfActivity(6);
        c->updateKickAudientState(true);
        pushMessage(RMessageTool::make_msg(
            RMessageTool::make_msg_header("terminals", RTopic::kAudienceIdToAudiences, "davevo",
                                          "client", RMessage::eSchemaV1, RMessage::eActionUpdate),
            std::string()));
        if (RRtcRoomComponent *room = RRtcPluginMgr::instance()->getRoomComponet())
            room->setRoomAction(1);
        slothjson::RRoomInfo_t info;
        info.roomOper = 1;
        publish_terminal_notice(RTopic::kRoom, encoded(info));
    }
    // Changes the local state only, so that the record encoded below shows the terminal offline
    // with its hand down.
    state.setOnline(false);
    state.setHandup(false);
    auto publishEnterWait = [&] {
        slothjson::RStateError_t wait;
        // The field carries the suid here, whereas in the incoming report the same field holds the
        // terminal id.
        wait.istate = suid;
        publish_terminal_notice(RTopic::kRoomEnterWait, encoded(wait));
    };
    // Decides what the rest of the program hears, and the first match wins. Some branches pass the
    // original report on with its reason intact; the general one replaces the data with the
    // terminal's state.
    if (self && reason == kToWaitingRoom) {
        const slothjson::RMessage_t enter =
            RMessageTool::make_msg(RMessageTool::make_msg_header(
                                       "conference", RTopic::kActionConferenceEnterwait, "davevo",
                                       "razuvoda", RMessage::eSchemaV1, RMessage::eActionRemove),
                                   msg->data);
        publishEnterWait();
        pushMessage(enter);
    } else if (self && reason == kJoinTwice) {
        pushMessage(*msg);
    } else if (!self && reason == kChairDel) {
        pushMessage(*msg);
        publishLeaveInfo(state);
    } else if (self && reason == kChairDel) {
        // Nothing more: the user interface learns it from the conference.
    } else if (!self || reason != kHeartBeatStopped) {
        // The count is read after the managers have handled the leave. When it is 1, a room notice
        // and a message with default data go out first, and the usual push and leave notice still
        // follow.
        if (!self && c->isSpecialType() && c->selectAllOnlineTermCount() == 1) {
            slothjson::RRoomInfo_t info;
            info.roomOper = 7;
            publish_terminal_notice(RTopic::kRoom, encoded(info));
            pushMessage(RMessageTool::make_msg(msg->header, slothjson::RMessage_t().data));
        }
        pushMessage(RMessageTool::make_msg(
            msg->header, encoded(RRtcJsonAdapter::make_json_t_from_r_type(state))));
        publishLeaveInfo(state);
        // The own terminal with this reason took the first branch, so this concerns another
        // terminal moved to the waiting room.
        if (RRtcPluginMgr::instance()->getIsChariAndCo() && reason == kToWaitingRoom)
            publishEnterWait();
    }
    return success_result(*msg, std::string());
}

} // namespace RRtc
} // namespace Zq
