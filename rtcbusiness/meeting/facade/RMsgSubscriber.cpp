/*
 * Turns messages published on the hub into calls on the application's room, share, audio, video
 * and network callbacks. One static table pairs each topic with a member handler; the constructor
 * subscribes to those topics, and customProcess looks up the handler by the message's endpoint. A
 * handler usually decodes the JSON body, either into a generated record or by key, fetches the
 * callback from its manager through m_root, and drops the message if the callback is missing or
 * the body does not decode. Where a message lacks user ids, names or share settings, they come
 * from the conference cache.
 */
#include "rtcbusiness/meeting/facade/RMsgSubscriber.h"

#include "messages/AcceptToPresidium_t.h"
#include "messages/RActionValue_t.h"
#include "messages/RAudioReqParam_t.h"
#include "messages/RDevState_t.h"
#include "messages/RHandOper_t.h"
#include "messages/RLockVideoOptions_t.h"
#include "messages/RMessageIntString_t.h"
#include "messages/RMessageIntsString_t.h"
#include "messages/RMessageKeyValueType_t.h"
#include "messages/RRoomInfo_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RTerminalInfo_t.h"
#include "messages/RUserOper_t.h"
#include "messages/RUserShareOperate_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/facade/RAudioDevCallBack.h"
#include "rtcbusiness/meeting/facade/RAudioDeviceMgr.h"
#include "rtcbusiness/meeting/facade/RNetWorkCallback.h"
#include "rtcbusiness/meeting/facade/RNetWorkMgr.h"
#include "rtcbusiness/meeting/facade/RRScreenShareMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "rtcbusiness/meeting/facade/RScreenShareCallBack.h"
#include "rtcbusiness/meeting/facade/RVideoDevCallBack.h"
#include "rtcbusiness/meeting/facade/RVideoDeviceMgr.h"
#include "rtcbusiness/meeting/facade/RVideoStreamCallBack.h"
#include "rtcbusiness/meeting/facade/RVideoStreamMgr.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRoomCallBack.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/conference/RRtcExitReasons.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <algorithm>
#include <json/json.h>

#include <memory>
#include <sstream>

namespace rudvane {

namespace T = Zq::RRtc::RTopic;

namespace {

// Facade device state of a notice's state value: 1 and 2 swap, the rest is none.
eRDevSate devState(int state)
{
    // For example, 1 gives eRDevOff, 2 gives eRDevOn, and 0 or 7 gives eRDevNone. onTerm casts its
    // states directly and does not pass through here.
    return state == 1 ? eRDevOff : state == 2 ? eRDevOn : eRDevNone;
}

// A JSON object of a body without a generated type; false when it does not parse.
bool parseJson(const std::string &text, Json::Value &out)
{
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &out, &errors))
        return false;
    // Arrays, strings and numbers are valid JSON too, but looking up a key in them is an error in
    // JsonCpp. Callers can therefore index the result by name once this returns true.
    return out.isObject();
}

// Reads a member as text, whether it was sent as a string or a number: "42" and 42 both give "42".
// A missing key or another type gives an empty string. The value passed in must be an object or
// null.
std::string textOf(const Json::Value &v, const char *key)
{
    const Json::Value &x = v[key];
    return x.isString() ? x.asString() : x.isNumeric() ? x.asString() : std::string();
}

// Reads a member as a whole number, whichever way it was sent: 5, "5" and 5.0 give 5, true gives
// 1. A missing key, a fraction such as 2.5 or text without a number gives 0, so callers cannot
// tell these cases from a real 0.
long long intOf(const Json::Value &v, const char *key)
{
    const Json::Value &x = v[key];
    if (x.isIntegral())
        return x.asInt64();
    if (x.isBool())
        return x.asBool() ? 1 : 0;
    if (x.isString()) {
        try {
            // stoll throws when there are no digits or the value does not fit; both end as 0.
            // Trailing text is ignored, so "12ab" gives 12.
            return std::stoll(x.asString());
        } catch (...) {
            return 0;
        }
    }
    return 0;
}

// Like intOf for text already in hand: an empty, non-numeric or out-of-range string gives 0
// instead of an exception.
int toInt(const std::string &text)
{
    try {
        return std::stoi(text);
    } catch (...) {
        return 0;
    }
}

} // namespace

// The one place that ties topics to handlers. Both the subscription and the dispatch are built
// from it, so a new topic needs a row here and a handler, nothing else.
const std::vector<std::pair<std::string, RMsgSubscriber::Handler>> &RMsgSubscriber::table()
{
    // Built on the first call and shared by all subscribers; C++ makes this initialisation safe
    // against concurrent first calls.
    static const std::vector<std::pair<std::string, Handler>> rows = {
        {T::kRoomsWs, &RMsgSubscriber::onWs},
        {T::kRoom, &RMsgSubscriber::ProcessRoomMsg},
        {T::kRoomLock, &RMsgSubscriber::onRoomLock},
        {T::kTerms, &RMsgSubscriber::onTerms},
        {T::kTermsHandDown, &RMsgSubscriber::onTermsHandDown},
        {T::kTermsId, &RMsgSubscriber::onTerm},
        {T::kTermsName, &RMsgSubscriber::onTermName},
        {T::kTermsAudio, &RMsgSubscriber::onTermAudio},
        {T::kTermsHandup, &RMsgSubscriber::onTermHandup},
        {T::kTermsHandupResponse, &RMsgSubscriber::onTermHandupResponse},
        {T::kTermsSameInRoomInfoChange, &RMsgSubscriber::onSameInRoomInfo},
        {T::kTermsSameInRoomDevicesInfoChange, &RMsgSubscriber::onSameInRoomDevices},
        {T::kAudiences, &RMsgSubscriber::onAudiences},
        {T::kAudiencesHandupResponse, &RMsgSubscriber::onAudienceHandupResponse},
        {T::kAudiencesId, &RMsgSubscriber::onAudience},
        {T::kAudiencesHandup, &RMsgSubscriber::onAudienceHandup},
        {T::kLayouts, &RMsgSubscriber::onLayouts},
        {T::kLayoutsCount, &RMsgSubscriber::onLayoutCount},
        {T::kLayoutsFilter, &RMsgSubscriber::onLayoutFilter},
        {T::kAudiosId, &RMsgSubscriber::onAudioState},
        {T::kAudiosChange, &RMsgSubscriber::onAudioChange},
        {T::kAudiosDefaultChange, &RMsgSubscriber::onAudioDefaultChange},
        {T::kAudiosQualityChange, &RMsgSubscriber::onAudioQuality},
        {T::kAudiosVolumeChange, &RMsgSubscriber::onAudioVolume},
        {T::kVideosId, &RMsgSubscriber::onVideoState},
        {T::kVideosChange, &RMsgSubscriber::onVideoChange},
        {T::kRoomShare, &RMsgSubscriber::ProcessRoomShareMsg},
        {T::kQuality, &RMsgSubscriber::onQuality},
        {T::kRoomStatesForceMute, &RMsgSubscriber::onForceMute},
        {T::kRoomStatesAllMute, &RMsgSubscriber::onAllMute},
        {T::kRoomStatesLockConf, &RMsgSubscriber::onLockConf},
        {T::kRoomStatesLive, &RMsgSubscriber::onLive},
        {T::kRoomStatesLiveChanged, &RMsgSubscriber::onLiveChanged},
        {T::kRoomStatesRecord, &RMsgSubscriber::onRecord},
        {T::kRoomStatesMark, &RMsgSubscriber::onMark},
        {T::kRoomStatesMarkChanged, &RMsgSubscriber::onMarkChanged},
        {T::kRoomStatesMaster, &RMsgSubscriber::onMaster},
        {T::kRoomStatesCallWait, &RMsgSubscriber::onCallWait},
        {T::kRoomStatesConfMode, &RMsgSubscriber::onConfMode},
        {T::kRoomStatesSubtitle, &RMsgSubscriber::onSubtitle},
        {T::kRoomStatesRollCall, &RMsgSubscriber::onRollCall},
        {T::kRoomStatesSharePermissons, &RMsgSubscriber::onSharePermissions},
        {T::kRoomStatesRealTimeSubtitlePermissons, &RMsgSubscriber::onSubtitlePermission},
        {T::kRoomStatesRealTimeSubtitleTransEnableResult, &RMsgSubscriber::onSubtitleTransEnable},
        {T::kRoomStatesSharePermissonsTermination, &RMsgSubscriber::onShareTermination},
        {T::kRoomStatesWorkshopIdentity, &RMsgSubscriber::onWorkshopIdentity},
        {T::kRoomSendImMsg, &RMsgSubscriber::onImMsg},
        {T::kRoomSendVoteMsg, &RMsgSubscriber::onVoteMsg},
        {T::kRoomSendStart, &RMsgSubscriber::onSignStart},
        {T::kRoomSendStop, &RMsgSubscriber::onSignStop},
        {T::kRoomSendAdd, &RMsgSubscriber::onSignAdd},
        {T::kRoomSendRemind, &RMsgSubscriber::onRemind},
        {T::kGroupsId, &RMsgSubscriber::onGroupsId},
        {T::kGroupsIdTerminals, &RMsgSubscriber::onGroupTerminals},
        {T::kRoomEnterWait, &RMsgSubscriber::onEnterWait},
        {T::kRoomLeaveWait, &RMsgSubscriber::onLeaveWait},
        {T::kRoomFocus, &RMsgSubscriber::ProcessFocusVideoMessage},
        {T::kRoomSpeaker, &RMsgSubscriber::onSpeaker},
        {T::kRoomsWsMsg, &RMsgSubscriber::onWsMsg},
    };
    return rows;
}

// The topic names alone, in table order, for code that needs the list without a subscriber object.
// Built once from table(), so the two cannot drift apart.
const std::vector<std::string> &RMsgSubscriber::topics()
{
    static const std::vector<std::string> list = [] {
        std::vector<std::string> out;
        for (const auto &row : table())
            out.push_back(row.first);
        return out;
    }();
    return list;
}

// Subscribes to every topic in the table and fills the lookup used by customProcess. The root is
// kept as a plain pointer and used for each later message, so it must outlive this object.
RMsgSubscriber::RMsgSubscriber(RRazUvodaEngine *root)
    : m_root(root)
{
    for (const auto &row : table()) {
        addSubscriberEndPoint(row.first);
        m_handlers.emplace(row.first, row.second);
    }
}

// Entry point for each message: reports an error code to the room callback, then runs the topic's
// handler. The handler runs after an error as well, so one failed message can lead to two
// callbacks.
void RMsgSubscriber::customProcess(slothjson::RMessageResponse_t *response)
{
    // Handlers use m_root without a check of their own and rely on this test.
    if (!response || !m_root)
        return;
    response->header.traces.push_back("RMsgSubscriber");
    // Stays a default RResult unless the code below marks an error. Handlers that pass r on hand
    // the application this general outcome.
    RResult r;
    const unsigned code = response->result.code;
    // Room results follow their own code convention, so a plain 0 on this topic must not reach
    // onMessageErrorConfirm.
    const bool roomResult = response->header.endpoint == T::kRoom;
    // The room results use 0 for success; they are not errors.
    if (code != Zq::RMessage::eNoError && !(roomResult && code == 0)) {
        r = RResult{false, static_cast<int>(code), response->result.des};
        if (RRoomCallBack *room = roomCallBack())
            room->onMessageErrorConfirm(r);
    }
    // An endpoint without a row in the table is ignored at this point, although an error code in
    // it has already been reported.
    auto it = m_handlers.find(response->header.endpoint);
    if (it != m_handlers.end())
        (this->*(it->second))(r, *response);
}

// Fetched anew for each message, so a callback that is set or removed takes effect from the next
// lookup. Null means there is no room manager or nobody is listening.
RRoomCallBack *RMsgSubscriber::roomCallBack() const
{
    RRoomControlMgr *mgr = m_root->getRoomControlMgr();
    return mgr ? mgr->getCallBack() : nullptr;
}

RScreenShareCallBack *RMsgSubscriber::shareCallBack() const
{
    RRScreenShareMgr *mgr = m_root->getScreenShareMgr();
    return mgr ? mgr->getCallBack() : nullptr;
}

// Tests exists() before instance(), and allows for a missing master control. Messages can then be
// handled while the engine is not there; callers get null and fall back to defaults.
Zq::RRtc::RRazUvodaCache *RMsgSubscriber::cache()
{
    if (!RRazUvodasEngineImp::exists())
        return nullptr;
    Zq::RRtc::RRtcMasterControl *ctrl = RRazUvodasEngineImp::instance()->masterCtrl();
    return ctrl ? ctrl->cache() : nullptr;
}

// The local user's id, or 0 without a cache. onQuality relies on this 0 to mean that the own id is
// not known.
int RMsgSubscriber::ownUserId()
{
    Zq::RRtc::RRazUvodaCache *c = cache();
    return c ? c->getOwerSuId() : 0;
}

// Translates a terminal id from a message into the user id the application works with. Without a
// cache the answer is -1, not 0.
int RMsgSubscriber::userIdOfTerm(int termId)
{
    Zq::RRtc::RRazUvodaCache *c = cache();
    return c ? c->selectSuidByTerminalId(static_cast<uint32_t>(termId)) : -1;
}

std::string RMsgSubscriber::errorText(long long code)
{
    return Zq::RRtc::RRtcPluginMgr::instance()->getErrorDes(code);
}

// ---- rows --------------------------------------------------------------------

void RMsgSubscriber::onWs(const RResult &, slothjson::RMessageResponse_t &m)
{
    slothjson::RSingleValue_bool_t v;
    RRoomCallBack *room = roomCallBack();
    if (room && slothjson::load_from_string(m.data, v))
        room->onPushServerIsConnected(v.value);
}

// Handles room life-cycle messages. The result code says how it went, and roomOper selects the
// callback. Several operations share onRoomStateConfirm with a state number: 0 becomes 4, 1
// becomes 5, 2 and 3 stay as they are, and 13, 14 and 15 become 9, 10 and 11.
void RMsgSubscriber::ProcessRoomMsg(const RResult &, slothjson::RMessageResponse_t &m)
{
    RRoomCallBack *room = roomCallBack();
    if (!room)
        return;
    // Answers to room queries (action 0) are not room events.
    if (m.header.action == Zq::RMessage::eActionGet)
        return;
    slothjson::RRoomInfo_t body;
    if (!slothjson::load_from_string(m.data, body))
        return;
    RResult result;
    const int code = static_cast<int>(m.result.code);
    result.iErrorCode = code;
    if (code != 0) {
        result.bSuccess = false;
        result.strErrorReason = errorText(code);
        rtraceLog(2, "RMsgSubscriber::ProcessRoomMsg: strErrorReason :{0}________________",
                  result.strErrorReason);
    } else {
        result.strErrorReason = m.result.des;
        // A room closed by the chair arrives with code 0 and is recognised by its reason text. It
        // is reported as error code -151 with an empty reason, while bSuccess is left alone, so a
        // listener has to look at iErrorCode to notice it.
        if (m.result.des == Zq::RRtc::kReasonChairCloseConf) {
            result.iErrorCode = -151;
            result.strErrorReason.clear();
        }
    }
    // Tells whether a room event was reported that makes the stored compare info stale. Operation
    // 9 and unknown operations set it to false.
    bool called = true;
    switch (body.roomOper) {
    case 0:
        room->onRoomStateConfirm(result, 4);
        break;
    case 1:
        room->onRoomStateConfirm(result, 5);
        break;
    case 2:
    case 3:
        room->onRoomStateConfirm(result, body.roomOper);
        break;
    // Both operations report a join, and the callback is also called with a failed result. The
    // room record is filled either way, so result must be checked before info is used.
    case 5:
    case 6: {
        RRoomInfo info;
        info.roomId = body.roomId;
        info.roomName = body.roomName;
        info.startTime = body.startTime;
        info.endTime = body.endTime;
        info.companyId = body.companyid;
        info.roomPwd = body.roomPwd;
        // An audience member gets room type 1 whatever type the body carries.
        info.roomType = body.isAudience ? 1 : body.roomType;
        info.isAudience = body.isAudience;
        info.isProRoom = body.isProRoom;
        info.isWaitArea = body.isWaitArea;
        info.userId = body.owerSuid;
        info.audioState = body.audioState;
        info.videoState = body.videoState;
        info.bHaveEncrypt = body.bHaveEncrypt;
        info.confId = body.confId;
        info.ctrlDomain = body.ctrlDomain;
        info.ctrlId = body.ctrlId;
        info.edgeId = body.edgeId;
        info.inviteCode = body.inviteCode;
        room->onRoomJoinConfirm(result, info);
        // The audience needs two further facts after the join: whether it may ask to come on
        // stage, and the subtitle permission. The order matters to listeners, which hear of the
        // join first. Without a cache the first answer is false.
        if (body.isAudience) {
            bool enable = false;
            if (Zq::RRtc::RRazUvodaCache *c = cache())
                enable = c->selectAskForPresidiumStatus().askForPresidiumStatus != 0;
            room->onAudientToRoomEnableConfirm(enable);
            // The room id is text in the body and a number in this callback; "1234" becomes 1234,
            // and an id that is not a number becomes 0.
            room->onRealTimeSubTitlePermission(toInt(body.roomId), body.chairSuid, body.tranPower);
        }
        break;
    }
    case 7:
        room->onRoomLeaveConfirm(result);
        break;
    case 8:
        room->onRoomEndConfirm(result);
        break;
    // Reports room details without a change of room state, so called goes back to false and the
    // compare info is kept.
    case 9: {
        RRoomDetailInfo detail;
        detail.roomId = body.roomId;
        detail.isForceMute = body.isForceMute;
        detail.isDisplayRoomName = body.isDisplayRoomName;
        detail.isEnableRecord = body.isEnableRecord;
        detail.isEnablelive = body.isEnablelive;
        detail.isLock = body.isLock;
        detail.isEnableShare = body.isEnableShare;
        detail.chairSuid = body.chairSuid;
        detail.shareSuid = body.shareSuid;
        detail.placeType = body.placeHolder;
        detail.isAllowMark = body.isAllowMark;
        room->onRoomInfoConfirm(result, detail);
        called = false;
        break;
    }
    // Reported as a leave that failed with code -152, whatever code the message had. The reason
    // text worked out above is kept.
    case 12:
        room->onRoomLeaveConfirm(RResult{false, -152, result.strErrorReason});
        break;
    case 13:
        room->onRoomStateConfirm(result, 9);
        break;
    case 14:
        room->onRoomStateConfirm(result, 10);
        break;
    case 15:
        room->onRoomStateConfirm(result, 11);
        break;
    default:
        called = false;
        break;
    }
    // Runs after the callback, so the application still finds the old compare info while it
    // handles the event. The exists() test keeps instance() from being used without an engine.
    if (called && RRazUvodasEngineImp::exists())
        RRazUvodasEngineImp::instance()->clearCompareInfo();
}

void RMsgSubscriber::onRoomLock(const RResult &, slothjson::RMessageResponse_t &m)
{
    slothjson::RActionValue_t v;
    RRoomCallBack *room = roomCallBack();
    // Any non-zero action means locked. onLockConf reports to the same callback from a bool body.
    if (room && slothjson::load_from_string(m.data, v))
        room->onRoomLockConfirm(v.action != 0);
}

void RMsgSubscriber::onTerms(const RResult &r, slothjson::RMessageResponse_t &)
{
    // Just a signal with the outcome: the body is not read, so the listener has to ask for the
    // user list itself.
    if (RRoomCallBack *room = roomCallBack())
        room->onUserListConfirm(r);
}

void RMsgSubscriber::onTermsHandDown(const RResult &, slothjson::RMessageResponse_t &)
{
    if (RRoomCallBack *room = roomCallBack())
        room->onAllUserHandDownConfirm();
}

// Reports one user joining or leaving, online or offline. The body is copied into a RUserInfo
// first, and termaction then selects the callback: 0 join, 1 leave, 2 offline user gone, 3 offline
// user added. Other values are dropped.
void RMsgSubscriber::onTerm(const RResult &, slothjson::RMessageResponse_t &m)
{
    RRoomCallBack *room = roomCallBack();
    if (!room)
        return;
    slothjson::RTerminalInfo_t t;
    if (!slothjson::load_from_string(m.data, t))
        return;
    RUserInfo info;
    info.userId = t.suid;
    info.userName = t.termname;
    info.isHandup = t.ishandup;
    info.isOnLine = t.isonline;
    info.isProScreen = t.ispro != 0;
    info.isCoHost = t.isCoHost;
    // The numbers are cast as they stand. The swap of 1 and 2 in devState does not apply to this
    // record.
    info.audioState = static_cast<eRDevSate>(t.audiostate);
    info.videoState = static_cast<eRDevSate>(t.videostate);
    info.userType = t.usertype;
    info.termType = t.devicetype;
    info.videoPw = t.videPw;
    info.eGroupType = 0;
    // Device ids are text in the message and numbers in the item: "2" becomes 2, while an id
    // without digits becomes 0.
    for (const auto &dev : t.videoDev)
        info.listVideoInfo.push_back(RUserVideoItem{toInt(dev.id), dev.name, dev.state != 0});
    switch (t.termaction) {
    case 0:
        room->onUserJoinConfirm(info);
        break;
    case 1:
        room->onUserLeaveConfirm(info);
        break;
    case 2:
        room->onOffLineUserLeaveConfirm(info);
        break;
    case 3:
        room->onOffLineUserAddConfirm(info);
        break;
    default:
        break;
    }
}

// A rename goes to one of two listeners. An audience member hears it through the share callback,
// with the name alone; everybody else through the room callback, with the user id. Without a cache
// the local user counts as not being in the audience.
void RMsgSubscriber::onTermName(const RResult &, slothjson::RMessageResponse_t &m)
{
    slothjson::RUserOper_t v;
    if (!slothjson::load_from_string(m.data, v))
        return;
    Zq::RRtc::RRazUvodaCache *c = cache();
    if (c && c->isAudience()) {
        if (RScreenShareCallBack *share = shareCallBack())
            share->onCasRecvTermChangeNameConfirm(v.userName);
    } else if (RRoomCallBack *room = roomCallBack()) {
        room->onUserChangeNameConfirm(v.userId, v.userName);
    }
}

void RMsgSubscriber::onTermAudio(const RResult &, slothjson::RMessageResponse_t &m)
{
    RRoomCallBack *room = roomCallBack();
    Json::Value v;
    if (!room || !parseJson(m.data, v))
        return;
    const std::string kvalue = textOf(v, "kvalue");
    // The id passes through a signed 64-bit value first, so a negative number sign-extends: -1
    // becomes 18446744073709551615.
    const uint64_t user = static_cast<uint64_t>(static_cast<int64_t>(intOf(v, "vvalue")));
    // Two words are understood, "mute" and "unmute"; any other text, or none, leads to no
    // callback.
    if (kvalue == "mute")
        room->onUserAudioMute(user);
    else if (kvalue == "unmute")
        room->onUserAudioUnmute(user);
}

void RMsgSubscriber::onTermHandup(const RResult &, slothjson::RMessageResponse_t &m)
{
    RRoomCallBack *room = roomCallBack();
    if (!room)
        return;
    slothjson::RHandOper_t v;
    // A body that does not decode does not stop this event. The record is reset, so values from a
    // half-read body are not passed on, and the callback gets the defaults.
    if (!slothjson::load_from_string(m.data, v))
        v = slothjson::RHandOper_t();
    room->onUserHandUpConfirm(v.ivalue, v.bvalue);
}

void RMsgSubscriber::onTermHandupResponse(const RResult &, slothjson::RMessageResponse_t &m)
{
    slothjson::RHandOper_t v;
    RRoomCallBack *room = roomCallBack();
    if (!room || !slothjson::load_from_string(m.data, v))
        return;
    // User id 0 in the reply stands for the local user. With own id 57, a value of 0 is reported
    // as 57, and a value of 31 as 31.
    room->onUserReplyHandUpConfirm(v.ivalue == 0 ? ownUserId() : v.ivalue, v.bvalue);
}

void RMsgSubscriber::onSameInRoomInfo(const RResult &, slothjson::RMessageResponse_t &m)
{
    RRoomCallBack *room = roomCallBack();
    Json::Value v;
    if (!room || !parseJson(m.data, v))
        return;
    RSameUserChangeInfo info;
    info.isChanged = true;
    info.termType = static_cast<int>(intOf(v, "termType"));
    // The message names a terminal, the callback a user, so the id is looked up in the cache.
    // Without a cache the listener gets -1.
    room->onSameUserInRoomInfoChange(userIdOfTerm(static_cast<int>(intOf(v, "termid"))), info);
}

void RMsgSubscriber::onSameInRoomDevices(const RResult &, slothjson::RMessageResponse_t &m)
{
    RRoomCallBack *room = roomCallBack();
    Json::Value v;
    if (!room || !parseJson(m.data, v))
        return;
    std::list<RVideoInfo> devices;
    // A missing "devices" member reads as null and gives no iterations, so the callback then gets
    // an empty list.
    for (const Json::Value &d : v["devices"]) {
        // Looking up "options" in an entry that is not an object would be an error in JsonCpp, so
        // such entries are skipped and the rest kept.
        if (!d.isObject())
            continue;
        const Json::Value &o = d["options"];
        // The id is read as a number and written back as text, so 3 and "3" both give "3". An
        // entry without an id gets "0".
        devices.push_back(RVideoInfo{std::to_string(intOf(o, "id")), textOf(o, "name")});
    }
    room->onSameUserInRoomDevicesChange(userIdOfTerm(static_cast<int>(intOf(v, "termid"))),
                                        devices);
}

void RMsgSubscriber::onAudiences(const RResult &r, slothjson::RMessageResponse_t &)
{
    // Like onTerms, this passes on the outcome alone; the listener fetches the audience list when
    // it wants it.
    if (RRoomCallBack *room = roomCallBack())
        room->onAudientListConfirm(r);
}

void RMsgSubscriber::onAudienceHandupResponse(const RResult &, slothjson::RMessageResponse_t &m)
{
    slothjson::AcceptToPresidium_t v;
    RRoomCallBack *room = roomCallBack();
    if (room && slothjson::load_from_string(m.data, v))
        room->onUserToGuestConfirm(v.bAccept);
}

namespace {

// Shared by onAudience and onAudienceHandup. Fills info from the "content" object and returns
// false, with info untouched, when the text does not parse or has no such object. Missing fields
// inside it become 0, false or empty.
bool audienceInfo(const std::string &data, RAudientInfo &info)
{
    Json::Value v;
    if (!parseJson(data, v) || !v["content"].isObject())
        return false;
    const Json::Value &c = v["content"];
    // Goes by way of text, so the id can be sent as a number or as a string.
    info.userId = toInt(textOf(c, "userId"));
    info.terName = textOf(c, "terName");
    info.joinTime = textOf(c, "joinTime");
    info.isHandup = intOf(c, "isHandup") != 0;
    info.deviceInfo = textOf(c, "deviceInfo");
    return true;
}

} // namespace

void RMsgSubscriber::onAudience(const RResult &, slothjson::RMessageResponse_t &m)
{
    RRoomCallBack *room = roomCallBack();
    RAudientInfo info;
    if (!room || !audienceInfo(m.data, info))
        return;
    // The message action tells the direction: 1 is a join and 2 a leave. Other actions on this
    // topic cause no callback.
    if (m.header.action == 1)
        room->onAudientJoinConfirm(info);
    else if (m.header.action == 2)
        room->onAudientLeaveConfirm(info);
}

void RMsgSubscriber::onAudienceHandup(const RResult &, slothjson::RMessageResponse_t &m)
{
    RRoomCallBack *room = roomCallBack();
    RAudientInfo info;
    // The raised or lowered hand is passed twice, inside info and as a separate argument, from the
    // same field.
    if (room && audienceInfo(m.data, info))
        room->onAudientToRoomApplyConfirm(info, info.isHandup);
}

void RMsgSubscriber::onLayoutCount(const RResult &, slothjson::RMessageResponse_t &)
{
    // The layout callback comes with the layout facade (no layout manager yet).
}

void RMsgSubscriber::onLayoutFilter(const RResult &r, slothjson::RMessageResponse_t &m)
{
    slothjson::RSingleValue_int_t v;
    RRoomCallBack *room = roomCallBack();
    if (!room || !slothjson::load_from_string(m.data, v))
        return;
    // The general outcome is copied for its code and text, and then marked as a success because
    // the body arrived and decoded.
    RResult result = r;
    result.bSuccess = true;
    room->onLayoutFilterConfirm(result, v.value != 0);
}

void RMsgSubscriber::onAudioState(const RResult &, slothjson::RMessageResponse_t &m)
{
    RRoomCallBack *room = roomCallBack();
    Json::Value v;
    if (!room || !parseJson(m.data, v))
        return;
    // The state goes through devState, so a 1 in the message arrives as eRDevOff and a 2 as
    // eRDevOn.
    room->onUserAudioChanageConfirm(static_cast<uint64_t>(intOf(v, "userid")),
                                    textOf(v, "deviceId"),
                                    devState(static_cast<int>(intOf(v, "state"))));
}

// Reports a device that was plugged in or removed. devtype 1 is a microphone and 2 a speaker;
// state 0 means added and 1 removed. Type 2 with state 1, for example, leads to
// onAudioPlayOutDevRemoveConfirm, and any other pair is ignored.
void RMsgSubscriber::onAudioChange(const RResult &, slothjson::RMessageResponse_t &m)
{
    RAudioDeviceMgr *mgr = m_root->getAudioDeviceMgr();
    RAudioDevCallBack *audio = mgr ? mgr->getCallBack() : nullptr;
    slothjson::RDevState_t v;
    if (!audio || !slothjson::load_from_string(m.data, v))
        return;
    // The bus knows a device by its name, which fills the first field; the second stays empty, as
    // in the lists from RAudioDeviceMgrImp.
    const RAudioInfo info{v.devname, std::string()};
    if (v.devtype == 1 && v.state == 0)
        audio->onAudioRecordDevAddConfirm(info);
    else if (v.devtype == 1 && v.state == 1)
        audio->onAudioRecordDevRemoveConfirm(info);
    else if (v.devtype == 2 && v.state == 0)
        audio->onAudioPlayOutDevAddConfirm(info);
    else if (v.devtype == 2 && v.state == 1)
        audio->onAudioPlayOutDevRemoveConfirm(info);
}

void RMsgSubscriber::onAudioDefaultChange(const RResult &, slothjson::RMessageResponse_t &m)
{
    RAudioDeviceMgr *mgr = m_root->getAudioDeviceMgr();
    RAudioDevCallBack *audio = mgr ? mgr->getCallBack() : nullptr;
    slothjson::RDevState_t v;
    if (!audio || !slothjson::load_from_string(m.data, v))
        return;
    const RAudioInfo info{v.devname, std::string()};
    // The state field plays no part here: the device type alone selects the callback, and the name
    // is that of the new default device.
    if (v.devtype == 1)
        audio->onRecordDevDefaultChanageConfirm(info);
    else if (v.devtype == 2)
        audio->onPlayOutDevDefaultChanageConfirm(info);
}

void RMsgSubscriber::onAudioQuality(const RResult &, slothjson::RMessageResponse_t &m)
{
    RAudioDeviceMgr *mgr = m_root->getAudioDeviceMgr();
    RAudioDevCallBack *audio = mgr ? mgr->getCallBack() : nullptr;
    slothjson::RSingleValue_int_t v;
    if (audio && slothjson::load_from_string(m.data, v))
        audio->onAudioQualityChange(v.value);
}

void RMsgSubscriber::onAudioVolume(const RResult &, slothjson::RMessageResponse_t &m)
{
    RAudioDeviceMgr *mgr = m_root->getAudioDeviceMgr();
    RAudioDevCallBack *audio = mgr ? mgr->getCallBack() : nullptr;
    slothjson::RAudioReqParam_t v;
    if (!audio || !slothjson::load_from_string(m.data, v))
        return;
    // The volume is held within 0 to 255, the range the callback promises: 300 arrives as 255 and
    // -5 as 0. Reports for other device types are dropped.
    if (v.devtype == 1 || v.devtype == 2)
        audio->onAudioVolumeChange(v.devtype, std::clamp(v.volume, 0, 255));
}

void RMsgSubscriber::onVideoState(const RResult &, slothjson::RMessageResponse_t &m)
{
    Json::Value v;
    if (!parseJson(m.data, v))
        return;
    const long long code = intOf(v, "code");
    // A non-zero code is a stream error and goes to the stream callback with the stream id. The
    // room callback is then not told of a state, even if nobody listens for stream errors.
    if (code != 0) {
        RVideoStreamMgr *mgr = m_root->getVideoStreamMgr();
        if (RVideoStreamCallBack *stream = mgr ? mgr->getCallBack() : nullptr)
            stream->onVideoStreamErrorConfirm(
                RVideoError{static_cast<int>(intOf(v, "streamid")), static_cast<int>(code)});
        return;
    }
    if (RRoomCallBack *room = roomCallBack())
        room->onUserVideoChanageConfirm(static_cast<uint64_t>(intOf(v, "userid")),
                                        static_cast<int>(intOf(v, "streamid")),
                                        static_cast<int>(intOf(v, "state")));
}

void RMsgSubscriber::onVideoChange(const RResult &, slothjson::RMessageResponse_t &m)
{
    RVideoDeviceMgr *mgr = m_root->getVideoDeviceMgr();
    // The listener belongs to the video device manager, not to the room; without a manager or a
    // listener the body is not parsed.
    RVideoDevCallBack *video = mgr ? mgr->getCallBack() : nullptr;
    Json::Value v;
    if (!video || !parseJson(m.data, v))
        return;
    const Json::Value &dev = v["videoInfo"];
    RVideoInfo info;
    if (dev.isObject()) {
        // JsonCpp returns member names in sorted order, not in the order of the text. With keys
        // "id" and "name", names[0] is "id", so the id is still taken first.
        Json::Value::Members names = dev.getMemberNames();
        // The record's two texts in their order: device id, then name.
        if (dev.isMember("devid") || dev.isMember("devname")) {
            info.videoId = textOf(dev, "devid");
            info.videoName = textOf(dev, "devname");
        } else if (names.size() >= 2) {
            // Used when neither known key is present: the first two members in sorted order serve
            // as id and name. With fewer than two members both texts stay empty.
            info.videoId = textOf(dev, names[0].c_str());
            info.videoName = textOf(dev, names[1].c_str());
        }
    }
    // 0 means added and 1 removed. A message without a state reads as 0 and so counts as added.
    const long long state = intOf(v, "state");
    if (state == 0)
        video->onVideoDevAddConfirm(info);
    else if (state == 1)
        video->onVideoDevRemoveConfirm(info);
}

// Translates share operations into share callbacks. Operation 1 is the outcome of starting a
// share, 2 its end, 3 a pause, 4 a resume, 6 a request to share, 7 a started share, and 8 and 9
// the granted and refused answers to a request. For 2, 3, 4 and 7 the audience has its own
// callbacks, which carry no user id.
void RMsgSubscriber::ProcessRoomShareMsg(const RResult &, slothjson::RMessageResponse_t &m)
{
    slothjson::RUserShareOperate_t body;
    if (!slothjson::load_from_string(m.data, body))
        return;
    RScreenShareCallBack *share = shareCallBack();
    if (!share)
        return;
    Zq::RRtc::RRazUvodaCache *c = cache();
    // Without a cache the local user is treated as an ordinary participant.
    const bool audience = c && c->isAudience();
    switch (body.shareoperate) {
    case 1: {
        RResult result;
        result.iErrorCode = body.code;
        // The outcome comes from the code in the body, not from the message's result code; the
        // message's text is used for a success only.
        if (body.code == 0) {
            result.strErrorReason = m.result.des;
        } else {
            result.bSuccess = false;
            result.strErrorReason = errorText(body.code);
            // Codes without a known text fall back on the description sent with the message, so
            // the listener still gets a reason where there is one.
            if (result.strErrorReason.empty())
                result.strErrorReason = body.des;
            rtraceLog(2, "RMsgSubscriber::ProcessRoomShareMsg: strErrorReason :{0}________________",
                      result.strErrorReason);
        }
        share->onScreenShareStartConfirm(result);
        break;
    }
    case 2:
        if (audience) {
            share->onCasRecvScreenShareCloseConfirm();
        } else {
            Zq::RRtc::RRtcRoomComponent *room =
                Zq::RRtc::RRtcPluginMgr::instance()->getRoomComponet();
            // The end of a share under the local user's own id is reported as a stop by the chair;
            // for any other id, or without a room component, the listener is told whose share
            // closed.
            if (room && body.userId == room->getOwerSuId())
                share->onStopScreenByChair();
            else
                share->onUserScreenShareCloseConfirm(body.userId);
        }
        break;
    case 3:
        if (audience)
            share->onCasRecvScreenSharePauseConfirm();
        else
            share->onUserScreenSharePauseConfirm(body.userId);
        break;
    case 4:
        if (audience)
            share->onCasRecvScreenShareResumeConfirm();
        else
            share->onUserScreenShareResumeConfirm(body.userId);
        break;
    case 6: {
        // For this operation the userId field is looked up as a terminal id, and the user id
        // behind it is reported. Without a cache the number is passed on as it came.
        const int id = c ? c->termState(static_cast<uint32_t>(body.userId)).suid() : body.userId;
        share->onUserScreenShareApplyConfirm(id);
        break;
    }
    case 7:
        if (audience) {
            share->onCasRecvScreenShareStartConfirm(body.userName);
        } else {
            share->onUserScreenShareStartConfirm(body.userId);
            // A started share also brings the current share settings. They come from the cached
            // conference status and permissions, and stay at their defaults without a cache.
            RScreenConfig config;
            if (c) {
                const Zq::RRtcConfStatus status = c->selectConfStatus();
                config.avType = status.avType();
                config.sharedAudio = status.isSharedAudio();
                const slothjson::RSharePerConfigure_t per = c->selectSharePermission();
                config.isPause = per.is_pause;
                config.isAllowMark = per.is_allow_mark;
                config.sharePower = per.allow_share_actor;
                config.shareLimitTimes = per.share_limit_times;
                config.isWaterMark = per.isWaterMark;
            }
            // The manager receives the settings before the listener does, so it is already up to
            // date when onScreenShareConfigConfirm runs.
            if (RRScreenShareMgr *mgr = m_root->getScreenShareMgr())
                mgr->updateScreenConfig(config);
            share->onScreenShareConfigConfirm(config);
        }
        break;
    // Operations 8 and 9 differ in the flag alone: true for granted, false for refused.
    case 8:
        share->onUserScreenShareApplyReply(body.userId, true);
        break;
    case 9:
        share->onUserScreenShareApplyReply(body.userId, false);
        break;
    default:
        break;
    }
}

void RMsgSubscriber::onQuality(const RResult &, slothjson::RMessageResponse_t &m)
{
    RNetWorkMgr *mgr = m_root->getNetWorkMgr();
    RNetWorkCallback *net = mgr ? mgr->getCallBack() : nullptr;
    slothjson::RMessageKeyValueType_t v;
    if (!net || !slothjson::load_from_string(m.data, v))
        return;
    // Only the local user's rating is the local network's quality.
    const int own = ownUserId();
    // With own id 12, a rating for user 12 or for user 0 passes and one for user 15 is dropped.
    // When the own id is not known, every rating passes.
    if (own > 0 && v.kvalue != 0 && v.kvalue != own)
        return;
    // The message has a single rating, so both fields of the quality record get the same value.
    net->onNetworkStatusConfirm(RNetWorkQuality{v.vvalue, v.vvalue});
}

void RMsgSubscriber::onForceMute(const RResult &, slothjson::RMessageResponse_t &m)
{
    slothjson::RSingleValue_bool_t v;
    RRoomCallBack *room = roomCallBack();
    if (room && slothjson::load_from_string(m.data, v))
        room->onUserForceMuteAudioConfirm(v.value);
}

void RMsgSubscriber::onAllMute(const RResult &, slothjson::RMessageResponse_t &m)
{
    slothjson::RSingleValue_bool_t v;
    RRoomCallBack *room = roomCallBack();
    // Tells of muting for the whole room; onForceMute handles a separate topic with the same kind
    // of body and its own callback.
    if (room && slothjson::load_from_string(m.data, v))
        room->onAllUserMuteAudioConfirm(v.value);
}

void RMsgSubscriber::onLockConf(const RResult &, slothjson::RMessageResponse_t &m)
{
    slothjson::RSingleValue_bool_t v;
    RRoomCallBack *room = roomCallBack();
    // Ends in the same callback as onRoomLock, so a listener may hear of one lock from either
    // topic and should accept a repeated state.
    if (room && slothjson::load_from_string(m.data, v))
        room->onRoomLockConfirm(v.value);
}

void RMsgSubscriber::onLive(const RResult &, slothjson::RMessageResponse_t &m)
{
    RRoomCallBack *room = roomCallBack();
    Json::Value v;
    if (!room || !parseJson(m.data, v))
        return;
    // A missing "result" reads as null, which gives error 0 and state 0: a successful report that
    // live streaming is off.
    const Json::Value &res = v["result"];
    const long long error = intOf(res, "error");
    // Success is derived from the error number alone, and the text is looked up for that number,
    // not read from the message.
    room->onRoomLiveConfirm(RResult{error == 0, static_cast<int>(error), errorText(error)},
                            intOf(res, "istate") != 0);
}

void RMsgSubscriber::onLiveChanged(const RResult &, slothjson::RMessageResponse_t &m)
{
    RRoomCallBack *room = roomCallBack();
    Json::Value v;
    if (!room || !parseJson(m.data, v))
        return;
    // The settings sit in a nested object, but the play address is read from the top level of the
    // message.
    const Json::Value &s = v["livesetinfo"];
    RLiveInfo info;
    // Set to 0 because this handler reads no chair id; the chair is known here by name alone.
    info.chairSuid = 0;
    info.chairName = textOf(s, "chairman");
    info.subject = textOf(s, "subject");
    info.digest = textOf(s, "digest");
    info.isPublic = intOf(s, "isPublic") != 0;
    info.livePwd = textOf(s, "livePwd");
    info.isRecrod = intOf(s, "isuserec") != 0;
    info.liveplayurl = textOf(v, "liveplayurl");
    room->onRoomLiveInfoConfirm(info);
}

void RMsgSubscriber::onRecord(const RResult &r, slothjson::RMessageResponse_t &m)
{
    RRoomCallBack *room = roomCallBack();
    Json::Value v;
    if (!room || !parseJson(m.data, v))
        return;
    const Json::Value &e = v["error"];
    // The error comes in two shapes: {"error":{"code":5}} and {"error":5} both give 5. No error
    // member at all gives 0, which counts as success.
    const long long error = e.isObject() ? intOf(e, "code") : intOf(v, "error");
    // With error 0 the general code and text of r are kept and just the success flag is set;
    // otherwise the recording error replaces all three.
    RResult result = r;
    if (error != 0)
        result = RResult{false, static_cast<int>(error), errorText(error)};
    else
        result.bSuccess = true;
    room->onRoomRecordConfirm(result, intOf(v, "recstate") != 0,
                              static_cast<int>(intOf(v, "display")));
}

void RMsgSubscriber::onMark(const RResult &, slothjson::RMessageResponse_t &m)
{
    RScreenShareCallBack *share = shareCallBack();
    Json::Value v;
    if (!share || !parseJson(m.data, v))
        return;
    RAnnotationInfo info;
    // The keys are spelled as the message carries them, "lableid" and "labletype" included.
    // Correcting a spelling here would make the lookup miss and the field read as 0.
    info.userId = static_cast<int>(intOf(v, "labelterid"));
    info.operateType = static_cast<int>(intOf(v, "operatetype"));
    info.markNum = static_cast<int>(intOf(v, "lableid"));
    info.labelType = static_cast<int>(intOf(v, "labletype"));
    info.labelSize = static_cast<int>(intOf(v, "lablesize"));
    info.labelColor = static_cast<int>(intOf(v, "lablecolor"));
    info.lineType = static_cast<int>(intOf(v, "linetype"));
    // Corner points are fractions, which intOf would turn into 0, so they are read as floats. A
    // missing or non-numeric point becomes 0.
    info.leftUpX = v["leftuppoints_x"].isNumeric() ? v["leftuppoints_x"].asFloat() : 0;
    info.leftUpY = v["leftuppoints_y"].isNumeric() ? v["leftuppoints_y"].asFloat() : 0;
    info.rightDownX = v["rightdownpoints_x"].isNumeric() ? v["rightdownpoints_x"].asFloat() : 0;
    info.rightDownY = v["rightdownpoints_y"].isNumeric() ? v["rightdownpoints_y"].asFloat() : 0;
    info.resolutionX = static_cast<int>(intOf(v, "resolution_x"));
    info.resolutionY = static_cast<int>(intOf(v, "resolution_y"));
    share->onAnnotationConfirm(info);
}

void RMsgSubscriber::onMarkChanged(const RResult &, slothjson::RMessageResponse_t &m)
{
    slothjson::RSingleValue_bool_t v;
    RScreenShareCallBack *share = shareCallBack();
    // A bare on or off state for annotation; the strokes themselves come through onMark.
    if (share && slothjson::load_from_string(m.data, v))
        share->onAnnotationMarkChanged(v.value);
}

void RMsgSubscriber::onMaster(const RResult &, slothjson::RMessageResponse_t &m)
{
    slothjson::RMessageKeyValueType_t v;
    RRoomCallBack *room = roomCallBack();
    // Passes the two ids on in the order of the message, without looking them up in the cache.
    if (room && slothjson::load_from_string(m.data, v))
        room->onChairTransferConfirm(v.kvalue, v.vvalue);
}

void RMsgSubscriber::onCallWait(const RResult &, slothjson::RMessageResponse_t &m)
{
    slothjson::RSingleValue_bool_t v;
    RRoomCallBack *room = roomCallBack();
    if (!room || !slothjson::load_from_string(m.data, v))
        return;
    RWaitAreaState state;
    state.bEnableWaiting = v.value;
    room->onWaitAreaState(state);
    // The room component keeps the waiting-room state as well. It is told after the listener, so
    // during the callback it still has the earlier value.
    if (Zq::RRtc::RRtcRoomComponent *component =
            Zq::RRtc::RRtcPluginMgr::instance()->getRoomComponet())
        component->setRoomIsWait(v.value);
}

void RMsgSubscriber::onConfMode(const RResult &, slothjson::RMessageResponse_t &m)
{
    slothjson::RSingleValue_int_t v;
    RRoomCallBack *room = roomCallBack();
    // The number is cast to eRoomMode without a check, so a listener should be ready for values
    // outside the named modes.
    if (room && slothjson::load_from_string(m.data, v))
        room->onRoomModeConfirm(static_cast<eRoomMode>(v.value));
}

void RMsgSubscriber::onSubtitle(const RResult &, slothjson::RMessageResponse_t &m)
{
    RRoomCallBack *room = roomCallBack();
    Json::Value v;
    if (!room || !parseJson(m.data, v))
        return;
    const Json::Value &states = v["states"];
    // A message without a "states" object counts as a stop, just like one whose start flag is
    // false. No subtitle details are read in that case.
    if (!states.isObject() || !states["issubtitlestart"].asBool()) {
        room->onRoomSubtitleStop();
        return;
    }
    const Json::Value &s = states["subtitle"];
    RSubtitleInfo info;
    // The text stands beside the "subtitle" object, and the style inside it. A message without the
    // style still shows its text, with numbers at 0 and colours empty.
    info.strSubtitleMsg = textOf(states, "subtitlemsg");
    info.iDisplayTime = static_cast<int>(intOf(s, "displaytime"));
    info.iPos = static_cast<int>(intOf(s, "msgpos"));
    info.strColor = textOf(s, "msgcolor");
    info.iFontSize = static_cast<int>(intOf(s, "msgfontsize"));
    info.bEnableMsgBg = intOf(s, "enableMsgBg") != 0;
    info.strMsgBgColor = textOf(s, "msgbgcolor");
    info.bEnableMsgRoll = intOf(s, "enablemsgroll") != 0;
    info.iRollSpeed = static_cast<int>(intOf(s, "rollspeed"));
    room->onRoomSubtitleStart(info);
}

void RMsgSubscriber::onRollCall(const RResult &, slothjson::RMessageResponse_t &m)
{
    RRoomCallBack *room = roomCallBack();
    Json::Value v;
    if (!room || !parseJson(m.data, v))
        return;
    const Json::Value &res = v["result"];
    const long long error = intOf(res, "error");
    // Success follows the "isok" flag and not the error number, so a message without that flag is
    // reported as failed even when its error is 0.
    room->onRollCallStateChange(
        RResult{intOf(res, "isok") != 0, static_cast<int>(error), errorText(error)},
        intOf(v["rollcalloption"], "isrollcall") != 0);
}

// Reports changed share permissions. The settings are first filled from the message, which is what
// the listener gets if there is no cache; otherwise the cached permissions replace them all.
void RMsgSubscriber::onSharePermissions(const RResult &, slothjson::RMessageResponse_t &m)
{
    RScreenShareCallBack *share = shareCallBack();
    slothjson::RSharePerConfigure_t per;
    if (!share || !slothjson::load_from_string(m.data, per))
        return;
    RScreenConfig config;
    config.isPause = per.is_pause;
    config.isAllowMark = per.is_allow_mark;
    config.sharePower = per.allow_share_actor;
    config.shareLimitTimes = per.share_limit_times;
    config.isWaterMark = per.isWaterMark;
    if (Zq::RRtc::RRazUvodaCache *c = cache()) {
        // The media type and shared sound are not part of the message, so they come from the
        // conference status and keep their defaults without a cache.
        const Zq::RRtcConfStatus status = c->selectConfStatus();
        config.avType = status.avType();
        config.sharedAudio = status.isSharedAudio();
        // A report carries only the fields its flags name, the others at
        // their defaults: the conference's permissions, which took just
        // those fields, are what the room has (a watermark change must not
        // take the time limit back to none).
        const slothjson::RSharePerConfigure_t kept = c->selectSharePermission();
        config.isPause = kept.is_pause;
        config.isAllowMark = kept.is_allow_mark;
        config.sharePower = kept.allow_share_actor;
        config.shareLimitTimes = kept.share_limit_times;
        config.isWaterMark = kept.isWaterMark;
    }
    // Updated before the listener is called, in the same order as for a started share, so both
    // paths leave the manager and the listener with equal settings.
    if (RRScreenShareMgr *mgr = m_root->getScreenShareMgr())
        mgr->updateScreenConfig(config);
    share->onScreenShareConfigConfirm(config);
}

void RMsgSubscriber::onSubtitlePermission(const RResult &, slothjson::RMessageResponse_t &m)
{
    slothjson::RMessageIntsString_t v;
    RRoomCallBack *room = roomCallBack();
    // The three numbers keep their order. The join of an audience member uses the same callback
    // with room id, chair id and permission.
    if (room && slothjson::load_from_string(m.data, v))
        room->onRealTimeSubTitlePermission(v.ivalue, v.iivalue, v.iiivalue);
}

void RMsgSubscriber::onSubtitleTransEnable(const RResult &, slothjson::RMessageResponse_t &m)
{
    slothjson::RMessageIntsString_t v;
    RRoomCallBack *room = roomCallBack();
    if (!room || !slothjson::load_from_string(m.data, v))
        return;
    // The known text for the code comes first; the text in the message is used when the code has
    // none. The code itself is passed on either way.
    std::string text = errorText(v.iivalue);
    if (text.empty())
        text = v.vvalue;
    room->onRealTimeSubTitleTransEnable(v.ivalue != 0, v.iivalue, text);
}

void RMsgSubscriber::onShareTermination(const RResult &, slothjson::RMessageResponse_t &)
{
    // The message itself is enough, its body is not read. The same callback is used when a close
    // of the local user's own share arrives in ProcessRoomShareMsg.
    if (RScreenShareCallBack *share = shareCallBack())
        share->onStopScreenByChair();
}

void RMsgSubscriber::onWorkshopIdentity(const RResult &, slothjson::RMessageResponse_t &m)
{
    RRoomCallBack *room = roomCallBack();
    Json::Value v;
    if (!room || !parseJson(m.data, v))
        return;
    const Json::Value &content = v["content"];
    // The status comes either inside an object or as the content itself:
    // {"content":{"askForPresidiumStatus":1}} and {"content":1} both enable the request.
    const long long value =
        content.isObject() ? intOf(content, "askForPresidiumStatus") : intOf(v, "content");
    room->onAudientToRoomEnableConfirm(value != 0);
}

void RMsgSubscriber::onImMsg(const RResult &, slothjson::RMessageResponse_t &m)
{
    slothjson::RMessageIntString_t v;
    RRoomCallBack *room = roomCallBack();
    // The sender is given as a terminal id and reported as a user id; without a cache the message
    // still arrives, with sender -1.
    if (room && slothjson::load_from_string(m.data, v))
        room->OnRecvIMMessage(userIdOfTerm(v.ivalue), v.svalue);
}

void RMsgSubscriber::onVoteMsg(const RResult &, slothjson::RMessageResponse_t &m)
{
    RRoomCallBack *room = roomCallBack();
    Json::Value v;
    if (!room || !parseJson(m.data, v))
        return;
    // The type of the change is at the top level, while the ids of the survey and the conference
    // are inside "content".
    const Json::Value &c = v["content"];
    room->onVoteStatusChangeConfirm(
        RVoteStatusChangeInfo{textOf(v, "type"), textOf(c, "surveyId"), textOf(c, "confid")});
}

// Reports the start of a sign-in. The general outcome r goes along with the details, and each
// missing field is empty or 0, so the listener should check r first.
void RMsgSubscriber::onSignStart(const RResult &r, slothjson::RMessageResponse_t &m)
{
    RRoomCallBack *room = roomCallBack();
    Json::Value v;
    if (!room || !parseJson(m.data, v))
        return;
    RSignSendStart s;
    s.signId = textOf(v, "signId");
    s.chairName = textOf(v, "chairName");
    s.duration = static_cast<int>(intOf(v, "duration"));
    s.signCount = static_cast<int>(intOf(v, "signCount"));
    s.description = textOf(v, "description");
    s.platformId = textOf(v, "platformId");
    s.startTime = textOf(v, "startTime");
    s.endTime = textOf(v, "endTime");
    s.confid = textOf(v, "confid");
    s.currentSign = static_cast<int>(intOf(v, "currentSign"));
    s.currentTime = textOf(v, "currentTime");
    room->onSignStartStateConfirm(r, s);
}

void RMsgSubscriber::onSignStop(const RResult &r, slothjson::RMessageResponse_t &m)
{
    RRoomCallBack *room = roomCallBack();
    Json::Value v;
    // The body must be a JSON object, but its two fields may be missing; they are then empty.
    if (room && parseJson(m.data, v))
        room->onSignStopStateConfirm(r,
                                     RSignSendStop{textOf(v, "platformId"), textOf(v, "confid")});
}

void RMsgSubscriber::onSignAdd(const RResult &r, slothjson::RMessageResponse_t &m)
{
    RRoomCallBack *room = roomCallBack();
    Json::Value v;
    // The braces fill the record by position, so the order of these texts must match the order of
    // fields in RSignSendAdd.
    if (room && parseJson(m.data, v))
        room->onSignAddStateConfirm(r, RSignSendAdd{textOf(v, "userName"), textOf(v, "signTime"),
                                                    textOf(v, "confid"), textOf(v, "platformId")});
}

void RMsgSubscriber::onRemind(const RResult &r, slothjson::RMessageResponse_t &m)
{
    RRoomCallBack *room = roomCallBack();
    Json::Value v;
    if (!room || !parseJson(m.data, v))
        return;
    // The key is spelled as the message has it. Without this member the conference id and password
    // are empty and both start flags false, while the rest of the reminder is still reported.
    const Json::Value &j = v["joinmeeting_ifon"];
    PelmarkRemindInfo info;
    info.theme = textOf(v, "theme");
    info.starttime = textOf(v, "starttime");
    info.host = textOf(v, "host");
    info.num = textOf(v, "num");
    info.conferenceId = textOf(j, "conferenceId");
    info.bstartvideo = intOf(j, "bstartvideo") != 0;
    info.bstartaudio = intOf(j, "bstartaudio") != 0;
    info.pwd = textOf(j, "pwd");
    room->onMeetingRemind(r, info);
}

// The move out of the waiting area concerns the local user, so the id is the own id and no field
// of the body is read. The body still has to be a JSON object, or the event is dropped.
void RMsgSubscriber::onGroupsId(const RResult &, slothjson::RMessageResponse_t &m)
{
    RRoomCallBack *room = roomCallBack();
    Json::Value v;
    if (room && parseJson(m.data, v))
        room->onUserFromWaitAreaToRoom(ownUserId());
}

void RMsgSubscriber::onGroupTerminals(const RResult &, slothjson::RMessageResponse_t &m)
{
    RRoomCallBack *room = roomCallBack();
    Json::Value v;
    if (!room || !parseJson(m.data, v))
        return;
    std::list<RUserInfo> list;
    // A missing "states" gives an empty list, which is still reported and tells the listener that
    // nobody is waiting.
    for (const Json::Value &s : v["states"]) {
        // Entries without a valid user id are left out: a missing "suid" reads as 0 and is
        // skipped, as are negative ids.
        if (!s.isObject() || intOf(s, "suid") < 1)
            continue;
        RUserInfo info;
        info.userId = static_cast<int>(intOf(s, "suid"));
        info.userName = textOf(s, "nickName");
        info.isHandup = intOf(s, "ishandup") != 0;
        info.isOnLine = intOf(s, "isonline") != 0;
        info.isProScreen = intOf(s, "specialtype") != 0;
        info.isCoHost = intOf(s, "iscohost") != 0;
        // These states go through devState, unlike those in onTerm, so 1 is off and 2 is on in
        // this message.
        info.audioState = devState(static_cast<int>(intOf(s, "audiostate")));
        info.videoState = devState(static_cast<int>(intOf(s, "videostate")));
        info.videoPw = static_cast<int>(intOf(s, "videoPw"));
        // The names cross here: "termType" from the message fills userType, and "devicetype" fills
        // termType, the field onTerm also fills from its device type.
        info.userType = static_cast<int>(intOf(s, "termType"));
        info.termType = static_cast<int>(intOf(s, "devicetype"));
        info.eGroupType = static_cast<int>(intOf(s, "groupType"));
        list.push_back(info);
    }
    room->onWaitAreaUserList(list);
}

void RMsgSubscriber::onEnterWait(const RResult &, slothjson::RMessageResponse_t &m)
{
    RRoomCallBack *room = roomCallBack();
    Json::Value v;
    if (!room || !parseJson(m.data, v))
        return;
    RUserInfo info;
    // The user id arrives in the field "istate".
    info.userId = static_cast<int>(intOf(v, "istate"));
    info.isOnLine = false;
    if (Zq::RRtc::RRazUvodaCache *c = cache()) {
        // Id 0 stands for the local user and is replaced by the own id; with own id 57, an
        // "istate" of 0 is reported as 57. Without a cache the 0 is passed on, and the name stays
        // empty.
        if (info.userId == 0)
            info.userId = c->getOwerSuId();
        // Looked up after the replacement above, so the name and group belong to the id that is
        // reported.
        const Zq::RRazUvodaItemState state = c->termStatefromSuid(info.userId);
        info.userName = state.nickName();
        info.eGroupType = state.groupType();
    }
    room->onUserJoinWaitArea(info);
}

void RMsgSubscriber::onLeaveWait(const RResult &, slothjson::RMessageResponse_t &m)
{
    RRoomCallBack *room = roomCallBack();
    Json::Value v;
    // A message without "termInfo" is still reported, with user id 0.
    if (room && parseJson(m.data, v))
        room->onUserLeaveWaitArea(static_cast<int>(intOf(v["termInfo"], "suid")));
}

// Reports which streams of a user are locked in focus. The message names a terminal, and the cache
// is needed to find its user, so without a cache nothing is reported.
void RMsgSubscriber::ProcessFocusVideoMessage(const RResult &, slothjson::RMessageResponse_t &m)
{
    slothjson::RLockVideoOptions_t body;
    if (!slothjson::load_from_string(m.data, body))
        return;
    RRoomCallBack *room = roomCallBack();
    Zq::RRtc::RRazUvodaCache *c = cache();
    if (!room || !c)
        return;
    const int suid = c->termState(static_cast<uint32_t>(body.termid)).suid();
    // A user id of 0 means the cache does not know the terminal. The event is logged and dropped,
    // since a lock without a user would mean nothing to the listener.
    if (suid == 0) {
        rtraceLog(2,
                  "RMsgSubscriber::ProcessFocusVideoMessage::onLockFocusVideo::error: not exist "
                  "termid:{0}",
                  body.termid);
        return;
    }
    RUserVideoInfo info;
    info.userid = suid;
    // An empty list of streams is passed on as such, together with the lock flag.
    for (int id : body.videoids)
        info.streamids.push_back(id);
    room->onLockFocusVideoConfirm(info, body.islock);
}

void RMsgSubscriber::onSpeaker(const RResult &, slothjson::RMessageResponse_t &m)
{
    slothjson::RMessageKeyValueType_t v;
    RRoomCallBack *room = roomCallBack();
    if (!room || !slothjson::load_from_string(m.data, v))
        return;
    // The values reported when there is no cache: -1 and an empty name, so the listener is still
    // told that the speaker changed.
    int id = -1;
    std::string name;
    if (Zq::RRtc::RRazUvodaCache *c = cache()) {
        // kvalue is the speaker's terminal id. One lookup gives both user id and name, so the two
        // belong together.
        const Zq::RRazUvodaItemState state = c->termState(static_cast<uint32_t>(v.kvalue));
        id = state.suid();
        name = state.nickName();
    }
    room->onUserSpeakConfirm(id, name);
}

void RMsgSubscriber::onWsMsg(const RResult &, slothjson::RMessageResponse_t &m)
{
    // The text is handed over as received, without decoding, so the listener must be ready for any
    // content.
    if (RRoomCallBack *room = roomCallBack())
        room->onPushServerRecvMsgConfirm(m.data);
}

} // namespace rudvane
