#include "rtcbusiness/shared/conference/RRtcTerminalMgrBusiness.h"

#include "messages/RHandOper_t.h"
#include "messages/RMessageIntString_t.h"
#include "messages/RMessageKeyValueType_t.h"
#include "messages/RParticipantIds_t.h"
#include "messages/RParticipantStates_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RStateError_t.h"
#include "messages/RTermListRsp_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/cache/RRazUvodaItem.h"
#include "rtcbusiness/shared/components/RRtcAudioDevices.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcPublicCache.h"
#include "rtcbusiness/shared/components/RRtcTermComponent.h"
#include "rtcbusiness/shared/conference/RRtcConfStateMgrBusiness.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcJsonAdapter.h"

#include <list>
#include <set>
#include <string>

namespace Zq::RRtc {

using RMessage::RMessageTool;

namespace {

// A state converted from its record, with the sort value of the current
// chair and own terminal.
// The co-host role is the terminal component's to know: the engine's
// terminal records do not carry it, so a state made from one would lose it.
void stampCoHost(Zq::RRazUvodaItemState &state)
{
    RRtcTermComponent *term = RRtcPluginMgr::instance()->getTermComponet();
    state.setCoHost(term && term->getIsCoHost(static_cast<std::uint64_t>(state.suid())));
}

Zq::RRazUvodaItemState stateOf(const slothjson::RRazUvodaItemState_t &record, RRazUvodaCache *c)
{
    Zq::RRazUvodaItemState state;
    RRtcJsonAdapter::jsonStructToStruct(record, state);
    stampCoHost(state);
    state.setSortValue(
        Zq::RRazUvodaItem::sort_value(state, c->selectConfTermIdByType(Zq::eTerminalType_Chair),
                                      c->selectConfTermIdByType(Zq::eTerminalType_Own)));
    return state;
}

// The record of a terminal that left: it stays in the list as an offline
// entry, without a terminal number.
RTerminalTable::StateChange leaving(RRazUvodaCache &c, int &suid, std::string &name)
{
    const uint32_t chair = c.selectConfTermIdByType(Zq::eTerminalType_Chair);
    const uint32_t own = c.selectConfTermIdByType(Zq::eTerminalType_Own);
    return [&suid, &name, chair, own](Zq::RRazUvodaItemState &left) {
        name = left.nickName();
        suid = left.suid();
        left.setTerId(0);
        left.setOnline(false);
        left.setVideoState(static_cast<Zq::eVideoState>(1));
        left.setSpecialType(0);
        left.setHandup(false);
        left.setSortValue(Zq::RRazUvodaItem::sort_value(left, chair, own));
        return true;
    };
}

void leaveUnlisted(RRazUvodaCache *c, const RRazUvodaCache::ItemList &listed)
{
    // A list without even the own terminal describes no room.
    if (!c || listed.empty())
        return;
    std::set<int> suids;
    for (const Zq::RRazUvodaItem &item : listed)
        suids.insert(item.state().suid());
    // The list is the room as the call server holds it now. A terminal still
    // online here that it leaves out is gone: it left while this program was
    // away, or a restarted call server knows it no more. Its number may be
    // another terminal's now (a restarted server numbers afresh), so it goes
    // by its user before the list's numbers are written.
    for (const auto &[id, item] : c->select_items_all_info()) {
        const Zq::RRazUvodaItemState &state = item.state();
        if (!state.isOnline() || state.groupType() != 0 || suids.count(state.suid()) != 0)
            continue;
        int suid = 0;
        std::string name;
        c->modifyTermStateBySuid(state.suid(), leaving(*c, suid, name));
        rtraceLog(2,
                  "RRtcTerminalMgrBusiness::leaveUnlisted:attendeeId:{0}, termId:{1}, suid:{2}, "
                  "name:{3}",
                  id, state.terId(), suid, name);
    }
}

} // namespace

RRtcTerminalMgrBusiness::RRtcTerminalMgrBusiness(RRtcBusinessConfig config)
    : RRtcBusiness(config)
{}

RRtcTerminalMgrBusiness::~RRtcTerminalMgrBusiness() = default;

std::string RRtcTerminalMgrBusiness::sign()
{
    return "RRtcTerminalMgrBusiness";
}

void RRtcTerminalMgrBusiness::setEngine(RRtcConferenceEngine *engine)
{
    m_engine.store(engine);
}

void RRtcTerminalMgrBusiness::setConfStateManager(RRtcConfStateMgrBusiness *mgr)
{
    m_confState.store(mgr);
}

RRtcConferenceEngine *RRtcTerminalMgrBusiness::engine() const
{
    return RRtcEnginePort::conferenceEngineOr(m_engine.load());
}

bool RRtcTerminalMgrBusiness::isCoHost(int suid) const
{
    RRtcTermComponent *term = RRtcPluginMgr::instance()->getTermComponet();
    return term && term->getIsCoHost(static_cast<std::uint64_t>(suid));
}

// ---- roster -------------------------------------------------------------------

void RRtcTerminalMgrBusiness::terminalListChanged(slothjson::RMessage_t *msg)
{
    // The conference state manager first: it compares the chair with the
    // one stored before this list, and the list makes the terminal present.
    RRtcConfStateMgrBusiness *conf = m_confState.load();
    if (conf)
        conf->terminalListChanged(msg);
    RRazUvodaCache *c = cache();
    if (!msg || !c)
        return;
    rtraceLog(2, "RRtcTerminalMgrBusiness::terminalListChanged:start");
    slothjson::RTermListRsp_t body;
    if (!slothjson::load_from_string(msg->data, body)) {
        // A list that does not decode changes nothing: it would clear the
        // stored chair.
        rtraceLog(3,
                  "RRtcTerminalMgrBusiness::terminalListChanged:the list does not decode, "
                  "length:{0}",
                  msg->data.size());
        return;
    }
    // The conference state manager has set the chair under its own lock;
    // writing it again here could undo a hand-over the user made meanwhile.
    // A negative chair names no terminal: the stored chair stays.
    const bool ownChair = !conf && body.chair_stermid >= 0;
    if (ownChair)
        c->updateConfTermIdByType(Zq::eTerminalType_Chair,
                                  static_cast<std::uint32_t>(body.chair_stermid));
    const std::uint32_t chair = c->selectConfTermIdByType(Zq::eTerminalType_Chair);
    RRazUvodaCache::ItemList collected;
    for (const auto &record : body.termInfos) {
        Zq::RRazUvodaItemState state;
        RRtcJsonAdapter::jsonStructToStruct(record, state);
        if (state.nickName().empty())
            state.setNickName(std::to_string(state.suid()));
        state.setSortValue(Zq::RRazUvodaItem::sort_value(
            state, chair, c->selectConfTermIdByType(Zq::eTerminalType_Own)));
        stampCoHost(state);
        std::uint32_t id = c->getItemId(state.suid());
        if (id != 0) {
            // What the list does not carry stays as the terminal last had
            // it: whether others may steer its camera.
            const Zq::RRazUvodaItemState stored = c->termStatefromSuid(state.suid());
            if (stored.suid() == state.suid())
                state.setVideoPower(stored.videoPower());
        }
        if (id == 0) {
            id = state.isOnline() ? RRazUvodaCache::getNewItemId()
                                  : RRazUvodaCache::getNewOutlineItemId();
        } else if (state.isOnline()) {
            rtraceLog(2,
                      "RRtcTerminalMgrBusiness::terminalListChanged:attendeeId:{0}, termId:{1}, "
                      "termName:{2}, videoState:{3}",
                      id, state.terId(), state.nickName(), static_cast<int>(state.videoState()));
        }
        collected.emplace_back(id, state);
    }
    leaveUnlisted(c, collected);
    rtraceLog(2, "RRtcTerminalMgrBusiness::terminalListChanged:updateItems:start");
    if (!collected.empty()) {
        rtraceLog(2, "RRtcTerminalMgrBusiness::terminalListChanged:updateItems::size:{0}",
                  collected.size());
        c->updateItems(collected);
    }
    rtraceLog(2, "RRtcTerminalMgrBusiness::terminalListChanged:updateItems:end");
    reportAudioPresence(*c);
    engine()->ReqZQLayoutInfo(1, 1);
    rtraceLog(2, "RRtcTerminalMgrBusiness::terminalListChanged:end");
}

bool RRtcTerminalMgrBusiness::recordingDevicesExist()
{
    // No audio-device interface counts as no microphone.
    std::list<std::string> names;
    RRtcEnginePort *port = RRtcEnginePort::installed();
    if (RRtcAudioDevices *devices = port ? port->audioDevices() : nullptr)
        devices->getRecordDevNames(names);
    return !names.empty();
}

bool RRtcTerminalMgrBusiness::audioDetached()
{
    RRtcPublicCache *pub = RRtcPluginMgr::instance()->getPublicCache();
    return pub && pub->getMeetingIsDisAudioDev();
}

void RRtcTerminalMgrBusiness::reportAudioPresence(RRazUvodaCache &c)
{
    // The others learn from the conference whether this terminal has a
    // microphone at all; until a device changes nothing else tells them.
    // Audio detached at the meeting's start: the microphone is not used.
    const bool detached = audioDetached();
    RRtcConferenceEngine *conference = engine();
    if (recordingDevicesExist() && !detached) {
        conference->RunningStatusNotify(3, 2, "Exist");
        return;
    }
    const std::uint32_t own = c.selectConfTermIdByType(Zq::eTerminalType_Own);
    // Changed where it is stored: the record's other fields may change on
    // another thread meanwhile.
    c.modifyTermState(own, [](Zq::RRazUvodaItemState &state) {
        state.setAudioState(Zq::NoAudioDevice);
        return true;
    });
    rtraceLog(2,
              "RRtcTerminalMgrBusiness::terminalListChanged:changeTermState:termId:{0}, state:{1}",
              own, static_cast<int>(Zq::NoAudioDevice));
    if (c.selectConfActivity() == 2)
        conference->MuteAudio(own, true);
    conference->RunningStatusNotify(3, 1, "unExist");
}

void RRtcTerminalMgrBusiness::updatePaticipants(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = cache();
    slothjson::RParticipantStates_t body;
    if (!msg || !c || !slothjson::load_from_string(msg->data, body))
        return;
    RRazUvodaCache::ItemList collected;
    for (const auto &record : body.participants) {
        const Zq::RRazUvodaItemState state = stateOf(record, c);
        rtraceLog(2, "RRtcTerminalMgrBusiness::updaltePaticipants:termInfo:{0}", state.suid());
        if (c->getItemId(state.suid()) != 0)
            continue;
        const std::uint32_t id = (state.groupType() != 0 || state.isOnline())
                                     ? RRazUvodaCache::getNewItemId()
                                     : RRazUvodaCache::getNewOutlineItemId();
        collected.emplace_back(id, state);
    }
    if (!collected.empty())
        c->updateItems(collected);
}

void RRtcTerminalMgrBusiness::delPaticipants(slothjson::RMessage_t *msg)
{
    // The state manager looks the leavers up by suid before they go.
    if (RRtcConfStateMgrBusiness *conf = m_confState.load())
        conf->delPaticipants(msg);
    RRazUvodaCache *c = cache();
    slothjson::RParticipantIds_t body;
    if (!msg || !c || !slothjson::load_from_string(msg->data, body))
        return;
    for (int suid : body.participants)
        c->removeItemBySuid(suid);
}

void RRtcTerminalMgrBusiness::terminalLeave(slothjson::RMessage_t *msg)
{
    if (RRtcConfStateMgrBusiness *conf = m_confState.load())
        conf->terminalLeave(msg);
}

void RRtcTerminalMgrBusiness::itemJoin(const std::string &json)
{
    RRazUvodaCache *c = cache();
    slothjson::RRazUvodaItemState_t record;
    if (!c || !slothjson::load_from_string(json, record))
        return;
    const Zq::RRazUvodaItemState state = stateOf(record, c);
    rtraceLog(2, "RRtcTerminalMgrBusiness::itemJoin:termInfo:{0}", state.suid());
    updateItem(static_cast<std::uint32_t>(state.suid()), state);
}

void RRtcTerminalMgrBusiness::itemJoin(const Zq::RRazUvodaItemState &state)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    std::uint32_t id = c->getItemId(state.suid());
    Zq::RRazUvodaItemState copy = state;
    if (id == 0) {
        id = RRazUvodaCache::getNewItemId();
        if (static_cast<int>(copy.terId()) == -1)
            copy.setTerId(id);
    }
    c->updateItemAutoCreate(id, copy);
}

int RRtcTerminalMgrBusiness::updateItem(std::uint32_t suid, const Zq::RRazUvodaItemState &state)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return -1;
    std::uint32_t id = c->getItemId(static_cast<int>(suid));
    Zq::RRazUvodaItemState copy = state;
    if (id == 0) {
        if (state.groupType() != 0 || state.isOnline()) {
            id = RRazUvodaCache::getNewItemId();
            if (static_cast<int>(copy.terId()) == -1)
                copy.setTerId(id);
        } else {
            id = RRazUvodaCache::getNewOutlineItemId();
        }
        rtraceLog(2, "RRtcControl updateItem: id:{0}, suid:{1},state:{2}", id, suid,
                  copy.nickName());
    }
    return c->updateItemAutoCreate(id, copy);
}

void RRtcTerminalMgrBusiness::itemLeave(slothjson::RMessage_t *msg)
{
    slothjson::RStateError_t body;
    if (!msg || !slothjson::load_from_string(msg->data, body) || body.istate <= 0)
        return;
    setTerminalLeave(static_cast<std::uint32_t>(body.istate));
}

void RRtcTerminalMgrBusiness::setTerminalLeave(std::uint32_t termId)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    int suid = 0;
    std::string name;
    // The record is changed where it is stored, in one step under the
    // table's lock: a change another thread makes meanwhile (a mute, a name)
    // is kept.
    c->modifyTermState(termId, leaving(*c, suid, name));
    rtraceLog(2,
              "RRtcTerminalMgrBusiness::setTerminalLeave::getTermMgr::selectVideoItem::termId:{0},"
              "tmpItem:suid:{1},name:{2}",
              termId, suid, name);
}

void RRtcTerminalMgrBusiness::itemLeave(const unsigned &itemId)
{
    RRazUvodaCache *c = cache();
    if (!c || itemId == 0)
        return;
    rtraceLog(2, "RRtcTerminalMgrBusiness::itemLeave: attendeeId:{0}", itemId);
    c->removeItem(itemId);
}

void RRtcTerminalMgrBusiness::reset()
{
    if (RRazUvodaCache *c = cache())
        c->clearItems();
}

void RRtcTerminalMgrBusiness::updateItemInfo(int termid, int fromType, int termType)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    const auto id = static_cast<std::uint32_t>(termid);
    c->modifyTermState(id, [fromType, termType](Zq::RRazUvodaItemState &state) {
        state.setFromtype(fromType);
        state.setTermType(static_cast<Zq::eTermType>(termType));
        return true;
    });
}

void RRtcTerminalMgrBusiness::updatePollList(const slothjson::RRtcPollTables_t &polls)
{
    if (RRazUvodaCache *c = cache())
        c->updatePollList(polls);
}

// ---- roles --------------------------------------------------------------------

namespace {
void storeRole(RRazUvodaCache *c, Zq::eTerminalType role, const std::string &json)
{
    slothjson::RSingleValue_int_t body;
    if (c && slothjson::load_from_string(json, body))
        c->updateConfTermIdByType(role, static_cast<std::uint32_t>(body.value));
}
} // namespace

void RRtcTerminalMgrBusiness::masterChanged(const std::string &json)
{
    storeRole(cache(), Zq::eTerminalType_Chair, json);
}
void RRtcTerminalMgrBusiness::speakerChanged(const std::string &json)
{
    storeRole(cache(), Zq::eTerminalType_Speaker, json);
}
void RRtcTerminalMgrBusiness::mySelfChanged(const std::string &json)
{
    storeRole(cache(), Zq::eTerminalType_Own, json);
}
void RRtcTerminalMgrBusiness::projectorChanged(const std::string &json)
{
    storeRole(cache(), Zq::eTerminalType_Sharer, json);
}

void RRtcTerminalMgrBusiness::updateMaster(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = cache();
    slothjson::RSingleValue_int_t body;
    if (!msg || !c || !RMessageTool::from_user(*msg) ||
        !slothjson::load_from_string(msg->data, body))
        return;
    if (static_cast<std::uint32_t>(body.value) ==
        c->selectConfTermIdByType(Zq::eTerminalType_Chair))
        c->clearSpeechItems();
}

// ---- audio, hand, name, special type ---------------------------------------------

int RRtcTerminalMgrBusiness::audioStateChanged(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = cache();
    slothjson::RMessageKeyValueType_t body;
    if (!msg || !c || !slothjson::load_from_string(msg->data, body))
        return -1;
    // Only a microphone's states are a request: a value outside them would
    // be stored as a state the terminal cannot have.
    if (body.vvalue != Zq::NoAudioDevice && body.vvalue != Zq::Mute && body.vvalue != Zq::UnMute)
        return -1;
    const auto termId = static_cast<std::uint32_t>(body.kvalue);
    const std::uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
    const bool localFromEngine = msg->header.from == "rtcengine" && termId == own;
    int result = -1;
    if (msg->header.from != "client" && !localFromEngine) {
        result = 0;
    } else if (msg->header.from == "client" && termId != own && !c->isMaster() &&
               !RRtcPluginMgr::instance()->getIsChariAndCo()) {
        // Another terminal's microphone is the chair's or a co-host's to
        // switch; the engine is not asked for anyone else.
        rtraceLog(2, "RRtcTerminalMgrBusiness::itemAudioStateChanged:notmaster:termId:{0}", termId);
        return -1;
    } else {
        result = engine()->MuteAudio(termId, body.vvalue != Zq::UnMute);
    }
    if (result != 0)
        return result;
    rtraceLog(2, "RRtcTerminalMgrBusiness::itemAudioStateChanged:termId:{0},state:{1}", termId,
              body.vvalue);
    return c->modifyTermState(termId, [&body](Zq::RRazUvodaItemState &state) {
        state.setAudioState(Zq::RRazUvodaItemState::audioStateOf(body.vvalue));
        return true;
    });
}

void RRtcTerminalMgrBusiness::itemHandUpStateChanged(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = cache();
    slothjson::RHandOper_t body;
    if (!msg || !c)
        return;
    slothjson::load_from_string(msg->data, body);
    const auto termId = static_cast<std::uint32_t>(body.ivalue);
    const bool up = body.bvalue;
    if (RMessageTool::from_user(*msg)) {
        // The hand is kept raised even when the engine refuses.
        engine()->HandUp(body.bvalue);
        rtraceLog(2, "RRtcTerminalMgrBusiness::itemHandUpStateChanged_1:termId:{0},state:{1}",
                  termId, body.bvalue);
        c->setTermHandup(termId, up);
        return;
    }
    rtraceLog(2, "RRtcTerminalMgrBusiness::itemHandUpStateChanged_2:termId:{0},state:{1}", termId,
              body.bvalue);
    c->setTermHandup(termId, up);
    if (RRtcMasterControl *ctrl = masterCtrl())
        ctrl->push_msg(*msg);
}

int RRtcTerminalMgrBusiness::handStateChanged(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = cache();
    slothjson::RHandOper_t body;
    if (!msg || !c)
        return -1;
    slothjson::load_from_string(msg->data, body);
    auto termId = static_cast<std::uint32_t>(body.ivalue);
    int result = -1;
    if (RMessageTool::from_user_or_window(*msg)) {
        // Answering another's raised hand is the chair's or a co-host's:
        // asked here, before the engine hears of it.
        if (!c->isMaster() && !RRtcPluginMgr::instance()->getIsChariAndCo()) {
            rtraceLog(2, "RRtcTerminalMgrBusiness::handStateChanged:not chair or co-host:{0}",
                      termId);
            return -1;
        }
        result = engine()->RspWhoHandUp(termId, body.bvalue);
    } else if (msg->header.from == "rtcengine") {
        engine()->HandUp(false);
        termId = c->selectConfTermIdByType(Zq::eTerminalType_Own);
        result = c->setTermHandup(termId, false);
    }
    if (result == 0 && termId != 0)
        result = c->setTermHandup(termId, false);
    return result;
}

void RRtcTerminalMgrBusiness::allItemHandDown(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = cache();
    if (!msg || !c)
        return;
    if (RMessageTool::from_user(*msg)) {
        engine()->PutAllHandDown();
        return;
    }
    if (msg->header.from != "rtcengine")
        return;
    for (const Zq::RRazUvodaItemState &state : c->selectSpeechTermList())
        c->setTermHandup(state.terId(), false);
    c->clearSpeechItems();
}

int RRtcTerminalMgrBusiness::nicknameChanged(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = cache();
    slothjson::RMessageIntString_t body;
    if (!msg || !c)
        return -1;
    slothjson::load_from_string(msg->data, body);
    const auto termId = static_cast<std::uint32_t>(body.ivalue);
    int result = 0;
    if (msg->header.from == "client")
        result = engine()->ChangeTermName(body.svalue);
    if (result != 0)
        return result;
    rtraceLog(2, "RRtcTerminalMgrBusiness::itemNicknameChanged:termId:{0},state:{1}", termId,
              body.svalue);
    return c->modifyTermState(termId, [&body](Zq::RRazUvodaItemState &state) {
        state.setNickName(body.svalue);
        return true;
    });
}

void RRtcTerminalMgrBusiness::itemSpecialTypeChanged(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = cache();
    slothjson::RMessageKeyValueType_t body;
    if (!msg || !c)
        return;
    slothjson::load_from_string(msg->data, body);
    const auto termId = static_cast<std::uint32_t>(body.kvalue);
    rtraceLog(2, "RRtcTerminalMgrBusiness::itemSpecialTypeChanged:termId:{0},state:{1}", termId,
              body.vvalue);
    c->modifyTermState(termId, [&body](Zq::RRazUvodaItemState &state) {
        state.setSpecialType(body.vvalue);
        return true;
    });
}

void RRtcTerminalMgrBusiness::updateAllMute(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = cache();
    slothjson::RSingleValue_bool_t body;
    if (!msg || !c || msg->header.from == "client")
        return;
    slothjson::load_from_string(msg->data, body);
    const bool mute = body.value;
    const Zq::eAudioState muteState = mute ? Zq::Mute : Zq::UnMute;
    const std::uint32_t chair = c->selectConfTermIdByType(Zq::eTerminalType_Chair);
    const std::uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
    // The own terminal follows only with its audio attached, and without a
    // microphone it has none to mute or let on.
    const bool ownFollows = !audioDetached();
    const Zq::eAudioState ownState = recordingDevicesExist() ? muteState : Zq::NoAudioDevice;
    for (const Zq::RRazUvodaItemState &listed : c->selectOnlineTerms()) {
        const std::uint32_t termId = listed.terId();
        if (mute && termId == chair)
            continue;
        if (isCoHost(listed.suid()))
            continue;
        int audio = 0;
        c->modifyTermState(termId, [&](Zq::RRazUvodaItemState &state) {
            if (termId == own) {
                if (ownFollows)
                    state.setAudioState(ownState);
            } else if (state.audioState() != Zq::NoAudioDevice) {
                state.setAudioState(muteState);
            }
            audio = static_cast<int>(state.audioState());
            return true;
        });
        rtraceLog(2, "RRtcTerminalMgrBusiness::updateAllMute:termId:{0},state:{1}", termId, audio);
    }
}

void RRtcTerminalMgrBusiness::updateForceMute(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = cache();
    slothjson::RSingleValue_bool_t body;
    if (!msg || !c || RMessageTool::from_user(*msg))
        return;
    slothjson::load_from_string(msg->data, body);
    RRtcTermComponent *term = RRtcPluginMgr::instance()->getTermComponet();
    if (term && !term->getOwnIsCoHost() && body.value && !c->isMaster()) {
        const std::uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
        if (engine()->MuteAudio(own, true) == 0) {
            rtraceLog(2, "RRtcTerminalMgrBusiness::updateForceMute:termId:{0},state:{1}", own, 1);
            c->modifyTermState(own, [](Zq::RRazUvodaItemState &state) {
                state.setAudioState(Zq::Mute);
                return true;
            });
        }
    }
    if (!body.value) {
        for (const Zq::RRazUvodaItemState &state : c->selectSpeechTermList())
            c->setTermHandup(state.terId(), false);
    }
}

// The video states are in RRtcTerminalMgrVideo.cpp.

// The terminal processes and the camera manager move the chair's focus
// through here; the lock itself is the conference-state manager's, which
// asks the engine and keeps the lock once the engine took it.
void RRtcTerminalMgrBusiness::setFocusVideo(std::uint32_t termId, int videoId)
{
    RRtcConfStateMgrBusiness *conf = m_confState.load();
    if (!conf) {
        rtraceLog(3, "RRtcTerminalMgrBusiness::setFocusVideo no conference state termId:{0}",
                  termId);
        return;
    }
    const int result = conf->setFocusVideo(termId, videoId);
    if (result != 0)
        rtraceLog(3, "RRtcTerminalMgrBusiness::setFocusVideo termId:{0} videoId:{1} result:{2}",
                  termId, videoId, result);
}

} // namespace Zq::RRtc
