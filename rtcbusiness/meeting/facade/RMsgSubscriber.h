/*
 * Turns published messages into callback calls through private handlers of a single shape: a
 * result plus the message, so that one member-pointer type can stand for the handler of a topic.
 * An ordered list of topic and handler pairs keeps the sequence, while a hash map finds the
 * handler by its topic string. For layouts, onLayouts parses the message data, convertLayouts
 * reshapes it without touching the object, and the stream callback gets the result before the
 * handler returns.
 */
#pragma once

#include "corvend_export.h"
#include "messages/LurmontOptionsList_t.h"
#include "rtcbusiness/meeting/facade/RMessageSubscriber.h"
#include "rtcrecords/RCallBackRecords.h"
#include "rtcrecords/RResult.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zq::RRtc {
class RRazUvodaCache;
}

namespace rudvane {

class RRazUvodaEngine;
class RRoomCallBack;
class RScreenShareCallBack;

// The facade's push subscriber: every message published on one of its 58
// topics becomes the call (at most a few) on the callback the caller
// installed on the matching manager. Runs on the publishing thread; takes
// no lock (the topic table is built in the constructor, the callbacks are
// fetched anew for every message).
class RMsgSubscriber : public RMessageSubscriber
{
public:
    explicit RMsgSubscriber(RRazUvodaEngine *root);

    // Handlers take the message by reference, so the pointer has to be known to be non-null before
    // one of them is called.
    void customProcess(slothjson::RMessageResponse_t *response) override;

    // The topics in registration and comparison order.
    CORVEND_EXPORT static const std::vector<std::string> &topics();

    // The video selection's layout notice as the caller's layouts: a
    // two-screen layout is split into its main and second-screen halves (on
    // a projector the second screen shows all of it).
    CORVEND_EXPORT static LurmontOptionsList
    convertLayouts(const slothjson::LurmontOptionsList_t &notice, bool projector);

private:
    using Handler = void (RMsgSubscriber::*)(const RResult &, slothjson::RMessageResponse_t &);

    RRoomCallBack *roomCallBack() const;
    // The share manager holds null until the caller sets a callback, so null is an ordinary state
    // here and has to be tested before use.
    RScreenShareCallBack *shareCallBack() const;
    // Can be null: onLayouts tests it and then converts the layouts as for a machine that is not a
    // projector.
    static Zq::RRtc::RRazUvodaCache *cache();
    static int ownUserId();
    static int userIdOfTerm(int termId);
    // The error table's text of a code, in the language the facade chose.
    static std::string errorText(long long code);

    // Each handler has to match Handler exactly, because its address is stored as that type; a
    // const qualifier or a changed parameter would no longer convert. A handler that needs neither
    // argument still declares both.
    void onWs(const RResult &r, slothjson::RMessageResponse_t &m);
    void ProcessRoomMsg(const RResult &r, slothjson::RMessageResponse_t &m);
    void onRoomLock(const RResult &r, slothjson::RMessageResponse_t &m);
    void onTerms(const RResult &r, slothjson::RMessageResponse_t &m);
    void onTermsHandDown(const RResult &r, slothjson::RMessageResponse_t &m);
    void onTerm(const RResult &r, slothjson::RMessageResponse_t &m);
    void onTermName(const RResult &r, slothjson::RMessageResponse_t &m);
    void onTermAudio(const RResult &r, slothjson::RMessageResponse_t &m);
    void onTermHandup(const RResult &r, slothjson::RMessageResponse_t &m);
    void onTermHandupResponse(const RResult &r, slothjson::RMessageResponse_t &m);
    void onSameInRoomInfo(const RResult &r, slothjson::RMessageResponse_t &m);
    void onSameInRoomDevices(const RResult &r, slothjson::RMessageResponse_t &m);
    void onAudiences(const RResult &r, slothjson::RMessageResponse_t &m);
    void onAudienceHandupResponse(const RResult &r, slothjson::RMessageResponse_t &m);
    void onAudience(const RResult &r, slothjson::RMessageResponse_t &m);
    void onAudienceHandup(const RResult &r, slothjson::RMessageResponse_t &m);
    // Empty data still reaches the callback, as an empty list, whereas data that fails to parse is
    // dropped without a call. With style 104, no projector and rectangles 0, 1 and 2, the main
    // half keeps 0 and the second half gets 1 and 2 renumbered to 0 and 1. With a projector all
    // three go to the second half under their own ids, and the main half has no rectangles. One
    // rectangle with id 0 and no projector is not split.
    void onLayouts(const RResult &r, slothjson::RMessageResponse_t &m);
    void onLayoutCount(const RResult &r, slothjson::RMessageResponse_t &m);
    void onLayoutFilter(const RResult &r, slothjson::RMessageResponse_t &m);
    void onAudioState(const RResult &r, slothjson::RMessageResponse_t &m);
    void onAudioChange(const RResult &r, slothjson::RMessageResponse_t &m);
    void onAudioDefaultChange(const RResult &r, slothjson::RMessageResponse_t &m);
    void onAudioQuality(const RResult &r, slothjson::RMessageResponse_t &m);
    void onAudioVolume(const RResult &r, slothjson::RMessageResponse_t &m);
    void onVideoState(const RResult &r, slothjson::RMessageResponse_t &m);
    void onVideoChange(const RResult &r, slothjson::RMessageResponse_t &m);
    void ProcessRoomShareMsg(const RResult &r, slothjson::RMessageResponse_t &m);
    void onQuality(const RResult &r, slothjson::RMessageResponse_t &m);
    void onForceMute(const RResult &r, slothjson::RMessageResponse_t &m);
    void onAllMute(const RResult &r, slothjson::RMessageResponse_t &m);
    void onLockConf(const RResult &r, slothjson::RMessageResponse_t &m);
    void onLive(const RResult &r, slothjson::RMessageResponse_t &m);
    void onLiveChanged(const RResult &r, slothjson::RMessageResponse_t &m);
    void onRecord(const RResult &r, slothjson::RMessageResponse_t &m);
    void onMark(const RResult &r, slothjson::RMessageResponse_t &m);
    void onMarkChanged(const RResult &r, slothjson::RMessageResponse_t &m);
    void onMaster(const RResult &r, slothjson::RMessageResponse_t &m);
    void onCallWait(const RResult &r, slothjson::RMessageResponse_t &m);
    void onConfMode(const RResult &r, slothjson::RMessageResponse_t &m);
    void onSubtitle(const RResult &r, slothjson::RMessageResponse_t &m);
    void onRollCall(const RResult &r, slothjson::RMessageResponse_t &m);
    void onSharePermissions(const RResult &r, slothjson::RMessageResponse_t &m);
    void onSubtitlePermission(const RResult &r, slothjson::RMessageResponse_t &m);
    void onSubtitleTransEnable(const RResult &r, slothjson::RMessageResponse_t &m);
    void onShareTermination(const RResult &r, slothjson::RMessageResponse_t &m);
    void onWorkshopIdentity(const RResult &r, slothjson::RMessageResponse_t &m);
    void onImMsg(const RResult &r, slothjson::RMessageResponse_t &m);
    void onVoteMsg(const RResult &r, slothjson::RMessageResponse_t &m);
    void onSignStart(const RResult &r, slothjson::RMessageResponse_t &m);
    void onSignStop(const RResult &r, slothjson::RMessageResponse_t &m);
    void onSignAdd(const RResult &r, slothjson::RMessageResponse_t &m);
    void onRemind(const RResult &r, slothjson::RMessageResponse_t &m);
    void onGroupsId(const RResult &r, slothjson::RMessageResponse_t &m);
    void onGroupTerminals(const RResult &r, slothjson::RMessageResponse_t &m);
    void onEnterWait(const RResult &r, slothjson::RMessageResponse_t &m);
    void onLeaveWait(const RResult &r, slothjson::RMessageResponse_t &m);
    void ProcessFocusVideoMessage(const RResult &r, slothjson::RMessageResponse_t &m);
    void onSpeaker(const RResult &r, slothjson::RMessageResponse_t &m);
    void onWsMsg(const RResult &r, slothjson::RMessageResponse_t &m);

    // A vector and not a map, since the order of the pairs matters and a hash map would lose it.
    // The reference is to const data, so callers can't add a topic through it.
    static const std::vector<std::pair<std::string, Handler>> &table();

    // Not owned: the class declares no destructor that would delete it, so the engine has to
    // outlive the subscriber. It may be null, which is why onLayouts tests it before asking for a
    // manager.
    RRazUvodaEngine *m_root;
    // Holds one handler per topic, as keys are unique. It is read on the publishing thread without
    // a lock, so changing it after construction would be a data race.
    std::unordered_map<std::string, Handler> m_handlers;
};

} // namespace rudvane
