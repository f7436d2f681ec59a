// The room-control manager's user and audience queries: the participants
// and the audience of the meeting as the bus handlers behind the terminal
// and audience topics answer them, their counts, and the own microphone's
// and camera's states, from the cache.

#include "messages/RAudientItems_t.h"
#include "messages/RMessageIntString_t.h"
#include "messages/RPageRequest_t.h"
#include "messages/RRazUvodaItemState_t.h"
#include "messages/RRazUvodaItemStates_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RTerminalInfo_t.h"
#include "messages/RTermsInfo_t.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgrImp.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcTermComponent.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <cstdlib>

namespace RTopic = Zq::RRtc::RTopic;

namespace rudvane {

namespace {

RRazUvodasEngineImp *queryHub()
{
    return RRazUvodasEngineImp::instance();
}

// Looks the cache up afresh on every call and gives null while there is no master control or it
// has no cache, so each caller tests the pointer before using it.
Zq::RRtc::RRazUvodaCache *queryCache()
{
    Zq::RRtc::RRtcMasterControl *ctrl = queryHub()->masterCtrl();
    return ctrl ? ctrl->cache() : nullptr;
}

// The code stays 0 here, so only the false flag and the text tell a caller that an answer arrived
// but could not be read.
RResult decodeFailure()
{
    return RResult{false, 0, "slothjson::decode fail"};
}

template <typename T> std::string encodedRecord(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// The cache's audio and video states (0 none, 1 muted or closed, 2 open)
// in the facade's form (0 none, 1 on, 2 off).
eRDevSate facadeState(int cacheState)
{
    // The two scales cross: cache state 2 (open) becomes facade value 1, and cache state 1 becomes
    // facade value 2. A plain cast would therefore show an open microphone as off. Any other
    // number counts as no device.
    switch (cacheState) {
    case 1:
        return eRDevOff;
    case 2:
        return eRDevOn;
    default:
        return eRDevNone;
    }
}

// The list type of the facade as the terminal list's selector.
int terminalSelector(int listType)
{
    // Only 0, 1, 3 and 5 have a selector, and 3 is renumbered: list type 3 asks for selector 2,
    // while list type 2 falls to the default and asks for -1.
    switch (listType) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 3:
        return 2;
    case 5:
        return 5;
    default:
        return -1;
    }
}

void fillFromState(RUserInfo &info, const slothjson::RRazUvodaItemState_t &state)
{
    info.userId = state.suid;
    info.userName = state.nickName;
    info.isHandup = state.ishandup;
    info.isOnLine = state.isonline;
    info.isProScreen = state.specialtype != 0;
    info.isCoHost = state.iscohost;
    info.audioState = facadeState(state.audiostate);
    info.videoState = facadeState(state.videostate);
    info.videoPw = state.videoPw;
    // getUserInfo passes in the caller's own record, which may hold sources from an earlier query;
    // without the clear they would pile up.
    info.listVideoInfo.clear();
    for (const auto &source : state.videos) {
        RUserVideoItem item;
        item.videoId = source.options.id;
        item.videoName = source.options.showname;
        // The state is the participant's, not the source's: with two cameras listed, both show
        // open or both show closed. It relies on videoState having been set above.
        item.isOpen = info.videoState == eRDevOn;
        info.listVideoInfo.push_back(item);
    }
    // The names cross over here: the state's termType fills userType, and its devicetype fills the
    // facade's termType.
    info.userType = state.termType;
    info.termType = state.devicetype;
    info.eGroupType = state.groupType;
}

// The engine's terminal record of the second path, its states unchanged.
void fillFromTerminal(RUserInfo &info, const slothjson::RTerminalInfo_t &term, bool withDevice)
{
    // Co-host flag, video password, video sources and group type are not written on this path, so
    // they keep whatever the record held before the call.
    info.userId = term.suid;
    info.userName = term.termname;
    info.isHandup = term.ishandup;
    info.isOnLine = term.isonline;
    info.isProScreen = term.ispro != 0;
    // The number is cast without facadeState, so 1 remains on and 2 remains off; mapping it as
    // well would swap the two.
    info.audioState = static_cast<eRDevSate>(term.audiostate);
    info.videoState = static_cast<eRDevSate>(term.videostate);
    info.userType = term.usertype;
    if (withDevice)
        info.termType = term.devicetype;
}

// The leading decimal digits of an audience user id (0 without any).
int leadingId(const std::string &text)
{
    // "42" and "42abc" both give 42, "abc" gives 0, and a minus sign is honoured, which is why
    // getAudientList drops results of zero or below.
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

// The other engine path answers the own device's state as a bare number.
eRDevSate ownStateOnPath2(const char *topic)
{
    const slothjson::RMessageResponse_t reply =
        queryHub()->sendMessageRsp(topic, std::string(), Zq::RMessage::eActionGet);
    if (reply.result.code != Zq::RMessage::eNoError || reply.data.empty())
        return eRDevNone;
    char *end = nullptr;
    const long value = std::strtol(reply.data.c_str(), &end, 10);
    // The whole text must be a number: "2" is taken as the state 2, while "2x" leaves end on the x
    // and reports no device.
    return end && *end == '\0' ? static_cast<eRDevSate>(value) : eRDevNone;
}

// The own microphone's (audio) or camera's state.
eRDevSate ownDeviceState(bool audio)
{
    // The engine path is settled before the cache is touched, because the second path gets its
    // answer from the bus and not from the cache.
    if (queryHub()->engineVersion() == 2)
        return ownStateOnPath2((audio ? RTopic::kRoomAudio : RTopic::kRoomVideo).c_str());
    Zq::RRtc::RRazUvodaCache *c = queryCache();
    if (!c)
        return eRDevNone;
    // No own terminal yet: no device to report, whatever terminal 0 is.
    const uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
    if (own == 0)
        return eRDevNone;
    const auto state = c->termState(own);
    return facadeState(audio ? static_cast<int>(state.audioState())
                             : static_cast<int>(state.videoState()));
}

} // namespace

eRDevSate RRoomControlMgrImp::getOwnAudioState()
{
    return ownDeviceState(true);
}

eRDevSate RRoomControlMgrImp::getOwnVideoState()
{
    return ownDeviceState(false);
}

int RRoomControlMgrImp::getUserListCount(eRUserListType type)
{
    // -1 means there is no cache to count in, which keeps it apart from a count of 0. The type's
    // number goes to the cache as it is, not through terminalSelector.
    Zq::RRtc::RRazUvodaCache *c = queryCache();
    return c ? c->getUserListCount(static_cast<int>(type)) : -1;
}

int RRoomControlMgrImp::getAudientListCount(eRUserListType type)
{
    Zq::RRtc::RRazUvodaCache *c = queryCache();
    return c ? c->getAudientsCount(static_cast<int>(type)) : -1;
}

// Participants are appended, so a caller that wants a fresh list must empty it first. On a bus or
// decode failure nothing has been added yet. The second engine path ignores the type and returns
// both of its terminal groups.
RResult RRoomControlMgrImp::getUserList(std::list<RUserInfo> &list, eRUserListType type)
{
    RResult result;
    if (queryHub()->engineVersion() == 2) {
        const slothjson::RMessageResponse_t reply =
            queryHub()->sendMessageRsp(RTopic::kTerms, std::string(), Zq::RMessage::eActionGet);
        if (reply.result.code != Zq::RMessage::eNoError) {
            RRazUvodasEngineImp::toResult(reply, result);
            return result;
        }
        slothjson::RTermsInfo_t room;
        if (!slothjson::load_from_string(reply.data, room))
            return decodeFailure();
        for (const auto *terms : {&room.term1sInfo, &room.term2sInfo}) {
            for (const auto &term : *terms) {
                if (term.suid <= 0)
                    continue;
                // A new record for each terminal matters, since fillFromTerminal leaves some
                // fields unwritten and a shared one could carry values over.
                RUserInfo info;
                fillFromTerminal(info, term, true);
                list.push_back(info);
            }
        }
        return result;
    }
    slothjson::RSingleValue_int_t selector;
    // An unmapped type is still sent, as -1, and the handler decides what to answer.
    selector.value = terminalSelector(static_cast<int>(type));
    const slothjson::RMessageResponse_t reply = queryHub()->routeMessageRsp(
        RTopic::kTerminals, encodedRecord(selector), Zq::RMessage::eActionGet);
    if (reply.result.code != Zq::RMessage::eNoError) {
        RRazUvodasEngineImp::toResult(reply, result);
        return result;
    }
    slothjson::RRazUvodaItemStates_t states;
    if (!slothjson::load_from_string(reply.data, states))
        return decodeFailure();
    for (const auto &state : states.states) {
        if (state.suid <= 0)
            continue;
        RUserInfo info;
        fillFromState(info, state);
        list.push_back(info);
    }
    return result;
}

// Fills one participant's record: from the terminal component on the second engine path, otherwise
// from the bus. When the call fails, the caller's record is unchanged.
RResult RRoomControlMgrImp::getUserInfo(RUserInfo &info, int userId)
{
    RResult result;
    if (queryHub()->engineVersion() == 2) {
        Zq::RRtc::RRtcTermComponent *term = Zq::RRtc::RRtcPluginMgr::instance()->getTermComponet();
        if (!term)
            return RResult{false, 0, std::string()};
        slothjson::RTerminalInfo_t record;
        term->getTermInfo(record, static_cast<unsigned>(userId));
        // Without the device flag, the caller's termType survives this call.
        fillFromTerminal(info, record, false);
        return result;
    }
    slothjson::RMessageIntString_t which;
    which.ivalue = userId;
    which.svalue = "suid";
    const slothjson::RMessageResponse_t reply = queryHub()->routeMessageRsp(
        RTopic::kTerminalsId, encodedRecord(which), Zq::RMessage::eActionGet);
    if (reply.result.code != Zq::RMessage::eNoError) {
        RRazUvodasEngineImp::toResult(reply, result);
        return result;
    }
    slothjson::RRazUvodaItemState_t state;
    if (!slothjson::load_from_string(reply.data, state))
        return decodeFailure();
    // The result is still a success, and name, states and sources keep the caller's old values, so
    // isOnLine has to be read before the rest is used.
    if (state.suid < 1) {
        // No such participant: only its presence is told.
        info.isOnLine = false;
        info.isProScreen = false;
        return result;
    }
    fillFromState(info, state);
    return result;
}

// Appends to the caller's list in the order of the answer, and adds nothing when the bus or the
// decoding fails. Unlike getUserList, it sends the same request on either engine path.
RResult RRoomControlMgrImp::getAudientList(std::list<RAudientInfo> &list, eRUserListType)
{
    RResult result;
    // The same first page whatever the list type.
    slothjson::RPageRequest_t page;
    const slothjson::RMessageResponse_t reply = queryHub()->routeMessageRsp(
        RTopic::kAudienceList, encodedRecord(page), Zq::RMessage::eActionGet);
    if (reply.result.code != Zq::RMessage::eNoError) {
        RRazUvodasEngineImp::toResult(reply, result);
        return result;
    }
    slothjson::RAudientItems_t items;
    if (!slothjson::load_from_string(reply.data, items))
        return decodeFailure();
    for (const auto &item : items.audientItems) {
        const int id = leadingId(item.state.userId);
        if (id <= 0)
            continue;
        RAudientInfo info;
        info.userId = id;
        info.terName = item.state.terName;
        // The flag arrives as text and is read as a number: "1" is a raised hand, "0" and an empty
        // text are not.
        info.isHandup = leadingId(item.state.isHandup) != 0;
        info.joinTime = item.state.joinTime;
        info.deviceInfo = item.state.deviceInfo;
        list.push_back(info);
    }
    return result;
}

} // namespace rudvane
