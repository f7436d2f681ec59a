/*
 * Stands between a caller and the RTC library's objects and keeps a text record of what was asked.
 * A tap derives from the interface it wraps, so it can be passed wherever that interface is
 * expected; its methods build one line from the method's name and describe() of the arguments, put
 * it into a TapLog through note(), then call the wrapped object and hand back its result
 * unchanged. The line is written before the forwarded call, so the log holds requests in the order
 * they were made and holds neither results nor filled-in output arguments. Taps sharing one TapLog
 * write into one common sequence, without saying which tap a line came from.
 */
#pragma once

// Made from the managers' interfaces by gentaps.py: every request is noted, with
// its plain arguments, and handed on to the library's own manager.

#include "rtcbusiness/meeting/facade/LurmontMgr.h"
#include "rtcbusiness/meeting/facade/RAudioDeviceMgr.h"
#include "rtcbusiness/meeting/facade/RRScreenShareMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "rtcbusiness/meeting/facade/RVideoDeviceMgr.h"
#include "rtcbusiness/meeting/facade/RVideoStreamMgr.h"

#include <QString>

#include <mutex>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace meetingtest {

// The requests the taps saw, oldest first; any thread.
class TapLog
{
public:
    // Requests can come from several threads at once, so the append is done under the lock. Their
    // order in the log is the order in which they got the lock.
    void add(const std::string &request)
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        m_requests.push_back(request);
    }
    // Gives a copy made under the lock, so the caller can walk through it while taps go on adding.
    // It is a snapshot: requests noted later do not show up in it.
    std::vector<std::string> requests() const
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        return m_requests;
    }
    // Lets a test look at the requests of one step alone: clear, act, then read. A request still
    // under way on another thread can land after the clear and be counted with the next step.
    void clear()
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        m_requests.clear();
    }

private:
    // Mutable because requests() is const and still has to take the lock.
    mutable std::mutex m_mutex;
    // Grows by one entry per request until clear() is called; nothing here trims it.
    std::vector<std::string> m_requests;
};

// A plain argument as " value"; records and lists as " _".
template <class T> std::string describe(const T &value)
{
    using V = std::decay_t<T>;
    // The branches are tried from the top and the first match wins, chosen at compile time from
    // the argument's type. The order matters for C strings, which would also fit the later
    // std::string branch; the pointer branch catches them first, because building a std::string
    // from a null pointer is undefined. So 9001 gives " 9001", true gives " 1", a null C string
    // gives " null" and a std::list gives " _". Pointers to other things, such as callbacks, void
    // * or unsigned int *, also end as " _", whether null or not.
    if constexpr (std::is_same_v<V, bool>)
        return value ? " 1" : " 0";
    else if constexpr (std::is_arithmetic_v<V>)
        return " " + std::to_string(value);
    else if constexpr (std::is_enum_v<V>)
        return " " + std::to_string(static_cast<long long>(value));
    else if constexpr (std::is_same_v<V, QString>)
        return " " + value.toStdString();
    else if constexpr (std::is_pointer_v<V> && std::is_convertible_v<V, std::string>)
        return value ? " " + std::string(value) : " null";
    else if constexpr (std::is_convertible_v<V, std::string>)
        return " " + std::string(value);
    else
        return " _";
}

// The shared part of the taps: the wrapped object, the log and the way of writing to it. Deriving
// from Real is what lets a tap stand in for the real object, and it leaves the concrete tap to
// override the interface's methods.
template <class Real> class Tap : public Real
{
protected:
    // Protected, so a Tap is made only as the base of a concrete tap. Neither argument is owned:
    // the real object and the log both have to outlive the tap. The pointer is not checked here,
    // and every forwarded call goes through it, so it must not be null.
    Tap(Real *real, TapLog &log)
        : m_real(real)
        , m_log(log)
    {}
    // Takes the result of a chain such as std::ostringstream() << "dropUser" << describe(9001) and
    // stores "dropUser 9001". Depending on the library's standard level, that chain has the type
    // std::ostream & or an rvalue of the string stream, so the parameter accepts either. It is
    // const because const methods of the interfaces are noted too.
    template <class Said> void note(Said &&said) const
    {
        // The cast goes back from the stream base to the string stream, which is where str()
        // lives. It is valid only because callers start the chain with a std::ostringstream;
        // another kind of stream here would be undefined behaviour. The temporary lives until the
        // full expression ends, so it is still there when its text is copied.
        m_log.add(static_cast<const std::ostringstream &>(said).str());
    }
    // The pointer itself is const and the object it points to is not, so a const method of a tap
    // can still call non-const methods on the real object.
    Real *const m_real;
    // A reference, so several taps can write into the same log and a const note() can still add to
    // it.
    TapLog &m_log;
};

using namespace rudvane;

// The override on its methods turns a changed signature in RRoomControlMgr into a compile error
// here, instead of a call that slips past the log.
class TapRoomControlMgr final : public Tap<RRoomControlMgr>
{
public:
    TapRoomControlMgr(RRoomControlMgr *real, TapLog &log)
        : Tap(real, log)
    {}
    // The real manager gets the caller's own pointer, so its callbacks go straight to the caller
    // and leave no trace in the log. Setting a callback and removing it with null both read
    // "setCallBack _", so the log cannot tell them apart.
    void setCallBack(RRoomCallBack *callBack) override
    {
        note(std::ostringstream() << "setCallBack" << describe(callBack));
        m_real->setCallBack(callBack);
    }
    // Asks the real manager rather than remembering what setCallBack passed, so the two cannot
    // drift apart.
    RRoomCallBack *getCallBack() override
    {
        note(std::ostringstream() << "getCallBack");
        return m_real->getCallBack();
    }
    int getUserListCount(eRUserListType type) override
    {
        note(std::ostringstream() << "getUserListCount" << describe(type));
        return m_real->getUserListCount(type);
    }
    // The list is described before the real manager fills it, and a list reads " _" in any case.
    // With a type whose number is 0 the entry is "getUserList _ 0". The caller's own list is
    // passed on, so the result reaches it without a copy in between.
    RResult getUserList(std::list<RUserInfo> &list, eRUserListType type) override
    {
        note(std::ostringstream() << "getUserList" << describe(list) << describe(type));
        return m_real->getUserList(list, type);
    }
    // The output argument comes first in the signature and so in the entry: asking for user 9001
    // gives "getUserInfo _ 9001".
    RResult getUserInfo(RUserInfo &info, int userId) override
    {
        note(std::ostringstream() << "getUserInfo" << describe(info) << describe(userId));
        return m_real->getUserInfo(info, userId);
    }
    int getAudientListCount(eRUserListType type) override
    {
        note(std::ostringstream() << "getAudientListCount" << describe(type));
        return m_real->getAudientListCount(type);
    }
    RResult getAudientList(std::list<RAudientInfo> &list, eRUserListType type) override
    {
        note(std::ostringstream() << "getAudientList" << describe(list) << describe(type));
        return m_real->getAudientList(list, type);
    }
    RResult getRoomInfo(RRoomInfo &info) override
    {
        note(std::ostringstream() << "getRoomInfo" << describe(info));
        return m_real->getRoomInfo(info);
    }
    RResult getRLoginInfo(RLoginInfo &info) override
    {
        note(std::ostringstream() << "getRLoginInfo" << describe(info));
        return m_real->getRLoginInfo(info);
    }
    RResult getRoomDetailInfo(RRoomDetailInfo &info) override
    {
        note(std::ostringstream() << "getRoomDetailInfo" << describe(info));
        return m_real->getRoomDetailInfo(info);
    }
    int getExclusiveUserId() override
    {
        note(std::ostringstream() << "getExclusiveUserId");
        return m_real->getExclusiveUserId();
    }
    // Queries are noted like commands. A test that compares the whole log, or counts its entries,
    // has to reckon with getters called in between; looking for one particular entry is less
    // brittle.
    bool getIsChair() override
    {
        note(std::ostringstream() << "getIsChair");
        return m_real->getIsChair();
    }
    int getUserId(eRUserIdType type) override
    {
        note(std::ostringstream() << "getUserId" << describe(type));
        return m_real->getUserId(type);
    }
    // The name goes into the entry as it is, without quotes or escapes. "changeUserName Ada B" is
    // one argument with a space in it, though it looks like two.
    RResult changeUserName(const std::string &name) override
    {
        note(std::ostringstream() << "changeUserName" << describe(name));
        return m_real->changeUserName(name);
    }
    RResult lockRoom() override
    {
        note(std::ostringstream() << "lockRoom");
        return m_real->lockRoom();
    }
    RResult unLockRoom() override
    {
        note(std::ostringstream() << "unLockRoom");
        return m_real->unLockRoom();
    }
    // The entry uses the method's own spelling, so a test has to look for "chairTransfter 9002"
    // with these very letters.
    RResult chairTransfter(int userId) override
    {
        note(std::ostringstream() << "chairTransfter" << describe(userId));
        return m_real->chairTransfter(userId);
    }
    RResult dropUser(int userId) override
    {
        note(std::ostringstream() << "dropUser" << describe(userId));
        return m_real->dropUser(userId);
    }
    // One of two overloads noted under the same name. This one shows its user: type 1, user 9001
    // and option "x" give "inviteUser 1 9001 x".
    RResult inviteUser(eInviteType type, int userId, const std::string &callOption) override
    {
        note(std::ostringstream() << "inviteUser" << describe(type) << describe(userId)
                                  << describe(callOption));
        return m_real->inviteUser(type, userId, callOption);
    }
    // The overload for several users. Both lists read " _", so with a mode of 1 the entry is
    // "inviteUser _ 1 _": it shows that a group was invited and in which mode, but neither who nor
    // by which types.
    RResult inviteUser(const std::list<int> &userIds, eInviteMode mode,
                       std::list<eInviteType> types) override
    {
        note(std::ostringstream() << "inviteUser" << describe(userIds) << describe(mode)
                                  << describe(types));
        return m_real->inviteUser(userIds, mode, types);
    }
    RResult dialInviteUser(const RDialInfo &info) override
    {
        note(std::ostringstream() << "dialInviteUser" << describe(info));
        return m_real->dialInviteUser(info);
    }
    RResult handUp() override
    {
        note(std::ostringstream() << "handUp");
        return m_real->handUp();
    }
    RResult handDown() override
    {
        note(std::ostringstream() << "handDown");
        return m_real->handDown();
    }
    // The answer follows the user: agreeing to user 9001 is "replyHandUp 9001 1", refusing is
    // "replyHandUp 9001 0".
    RResult replyHandUp(int userId, bool agree) override
    {
        note(std::ostringstream() << "replyHandUp" << describe(userId) << describe(agree));
        return m_real->replyHandUp(userId, agree);
    }
    RResult putAllHandDown() override
    {
        note(std::ostringstream() << "putAllHandDown");
        return m_real->putAllHandDown();
    }
    RResult switchRoomMode(eRoomMode mode) override
    {
        note(std::ostringstream() << "switchRoomMode" << describe(mode));
        return m_real->switchRoomMode(mode);
    }
    RResult allMuteAudio() override
    {
        note(std::ostringstream() << "allMuteAudio");
        return m_real->allMuteAudio();
    }
    RResult allUnMuteAudio() override
    {
        note(std::ostringstream() << "allUnMuteAudio");
        return m_real->allUnMuteAudio();
    }
    // Has its own entry, apart from allMuteAudio above, so the log tells which of the two requests
    // a caller chose.
    RResult forceMuteAudio() override
    {
        note(std::ostringstream() << "forceMuteAudio");
        return m_real->forceMuteAudio();
    }
    RResult forceUnMuteAudio() override
    {
        note(std::ostringstream() << "forceUnMuteAudio");
        return m_real->forceUnMuteAudio();
    }
    // Switching off through this method reads "connectAudio 0", while disConnectAudio() has an
    // entry of its own. A test waiting for the audio to be dropped has to know which of the two
    // its caller uses.
    RResult connectAudio(bool on) override
    {
        note(std::ostringstream() << "connectAudio" << describe(on));
        return m_real->connectAudio(on);
    }
    RResult disConnectAudio() override
    {
        note(std::ostringstream() << "disConnectAudio");
        return m_real->disConnectAudio();
    }
    bool getIsDisConnectAudio() override
    {
        note(std::ostringstream() << "getIsDisConnectAudio");
        return m_real->getIsDisConnectAudio();
    }
    // With a user the entry is "muteAudio 9001"; the overload without arguments gives plain
    // "muteAudio". Compare whole entries to keep them apart, since a search by prefix finds both.
    RResult muteAudio(int userId) override
    {
        note(std::ostringstream() << "muteAudio" << describe(userId));
        return m_real->muteAudio(userId);
    }
    RResult muteAudio() override
    {
        note(std::ostringstream() << "muteAudio");
        return m_real->muteAudio();
    }
    // The pair works as it does for muting: "unMuteAudio 9001" for a given user, plain
    // "unMuteAudio" for the overload without arguments.
    RResult unMuteAudio(int userId) override
    {
        note(std::ostringstream() << "unMuteAudio" << describe(userId));
        return m_real->unMuteAudio(userId);
    }
    RResult unMuteAudio() override
    {
        note(std::ostringstream() << "unMuteAudio");
        return m_real->unMuteAudio();
    }
    // The entry shows that the state was asked for, not what the answer was. A test that needs the
    // state has to look at the returned value.
    eRDevSate getOwnAudioState() override
    {
        note(std::ostringstream() << "getOwnAudioState");
        return m_real->getOwnAudioState();
    }
    eRDevSate getOwnVideoState() override
    {
        note(std::ostringstream() << "getOwnVideoState");
        return m_real->getOwnVideoState();
    }
    RResult startAudio() override
    {
        note(std::ostringstream() << "startAudio");
        return m_real->startAudio();
    }
    RResult stopAudio() override
    {
        note(std::ostringstream() << "stopAudio");
        return m_real->stopAudio();
    }
    // The streams come as a list and read " _", so "lockFocusVideo 9001 _" is the entry for one
    // stream, several or none. The list is taken by value as the interface demands, and copied
    // once more on its way to the real manager.
    RResult lockFocusVideo(int userId, std::list<int> streamIds) override
    {
        note(std::ostringstream() << "lockFocusVideo" << describe(userId) << describe(streamIds));
        return m_real->lockFocusVideo(userId, streamIds);
    }
    RResult unlockFocusVideo(int userId, std::list<int> streamIds) override
    {
        note(std::ostringstream() << "unlockFocusVideo" << describe(userId) << describe(streamIds));
        return m_real->unlockFocusVideo(userId, streamIds);
    }
    RResult startRoomRecord() override
    {
        note(std::ostringstream() << "startRoomRecord");
        return m_real->startRoomRecord();
    }
    RResult stopRoomRecord() override
    {
        note(std::ostringstream() << "stopRoomRecord");
        return m_real->stopRoomRecord();
    }
    // A record reads " _", so the entry proves that the call was made but says nothing of the
    // settings in it. The same holds for the other methods here that take an info or options
    // record.
    RResult setRoomReConnectInfo(const RReConnectInfo &info) override
    {
        note(std::ostringstream() << "setRoomReConnectInfo" << describe(info));
        return m_real->setRoomReConnectInfo(info);
    }
    int getReConnectCountNum() override
    {
        note(std::ostringstream() << "getReConnectCountNum");
        return m_real->getReConnectCountNum();
    }
    int getReConnectCurrentNum() override
    {
        note(std::ostringstream() << "getReConnectCurrentNum");
        return m_real->getReConnectCurrentNum();
    }
    // Here the method's name starts with a capital, and so does its entry. Searching the log minds
    // case, so "cancelReConnect" would find nothing.
    int CancelReConnect() override
    {
        note(std::ostringstream() << "CancelReConnect");
        return m_real->CancelReConnect();
    }
    int GotoReConnect() override
    {
        note(std::ostringstream() << "GotoReConnect");
        return m_real->GotoReConnect();
    }
    RResult startRoomLive(const RLiveInfo &info) override
    {
        note(std::ostringstream() << "startRoomLive" << describe(info));
        return m_real->startRoomLive(info);
    }
    RResult stopRoomLive() override
    {
        note(std::ostringstream() << "stopRoomLive");
        return m_real->stopRoomLive();
    }
    RResult startMediaStats() override
    {
        note(std::ostringstream() << "startMediaStats");
        return m_real->startMediaStats();
    }
    RResult stopMediaStats() override
    {
        note(std::ostringstream() << "stopMediaStats");
        return m_real->stopMediaStats();
    }
    // The observer is registered with the real manager directly, so its reports do not pass
    // through the tap. As with setCallBack, a null observer and a real one both read " _".
    RResult setMediaStatsObserver(RMediaStatsObserver *observer) override
    {
        note(std::ostringstream() << "setMediaStatsObserver" << describe(observer));
        return m_real->setMediaStatsObserver(observer);
    }
    // The text is written out in full and the receivers are not: sending "hello" gives
    // "SendIMMessage _ hello" whoever it is for. A line break in the message stays in the entry,
    // so one entry can span several printed lines.
    RResult SendIMMessage(const std::list<int> &userIds, const std::string &message) override
    {
        note(std::ostringstream() << "SendIMMessage" << describe(userIds) << describe(message));
        return m_real->SendIMMessage(userIds, message);
    }
    RResult SetWaitAreaEnable(RWaitAreaState state) override
    {
        note(std::ostringstream() << "SetWaitAreaEnable" << describe(state));
        return m_real->SetWaitAreaEnable(state);
    }
    bool getEnableWaitArea() override
    {
        note(std::ostringstream() << "getEnableWaitArea");
        return m_real->getEnableWaitArea();
    }
    RResult MoveUserRoomToWaitArea(int userId) override
    {
        note(std::ostringstream() << "MoveUserRoomToWaitArea" << describe(userId));
        return m_real->MoveUserRoomToWaitArea(userId);
    }
    // The users come as a list here, so the entry is "AgreeUserWaitAreaToRoom _ 1" whoever is let
    // in.
    RResult AgreeUserWaitAreaToRoom(std::list<int> userIds, bool agree) override
    {
        note(std::ostringstream() << "AgreeUserWaitAreaToRoom" << describe(userIds)
                                  << describe(agree));
        return m_real->AgreeUserWaitAreaToRoom(userIds, agree);
    }
    RResult ExitWaitArea() override
    {
        note(std::ostringstream() << "ExitWaitArea");
        return m_real->ExitWaitArea();
    }
    RResult ReqWaitAreaUserList() override
    {
        note(std::ostringstream() << "ReqWaitAreaUserList");
        return m_real->ReqWaitAreaUserList();
    }
    // Three names lie close together: this one, moveUserAudientToRoom for the way back, and
    // ReqUserAudientToRoom for the user's own request. They differ in word order and in the case
    // of the first letter, so copy the name exactly when looking for an entry.
    RResult MoveUserRoomToAudient(int userId) override
    {
        note(std::ostringstream() << "MoveUserRoomToAudient" << describe(userId));
        return m_real->MoveUserRoomToAudient(userId);
    }
    // Unlike the wait area's counterpart this takes a single user, so the entry names it:
    // "AgreeUserAudientToRoom 9001 1".
    RResult AgreeUserAudientToRoom(int userId, bool agree) override
    {
        note(std::ostringstream() << "AgreeUserAudientToRoom" << describe(userId)
                                  << describe(agree));
        return m_real->AgreeUserAudientToRoom(userId, agree);
    }
    RResult startSubtitle(RSubtitleInfo info) override
    {
        note(std::ostringstream() << "startSubtitle" << describe(info));
        return m_real->startSubtitle(info);
    }
    RResult stopSubtitle() override
    {
        note(std::ostringstream() << "stopSubtitle");
        return m_real->stopSubtitle();
    }
    // The number is a flag, not a user: "ReqUserAudientToRoom 1" means apply is true, while
    // "moveUserAudientToRoom 1" would mean the user with id 1.
    RResult ReqUserAudientToRoom(bool apply) override
    {
        note(std::ostringstream() << "ReqUserAudientToRoom" << describe(apply));
        return m_real->ReqUserAudientToRoom(apply);
    }
    bool getAudientToRoomIsEnable() override
    {
        note(std::ostringstream() << "getAudientToRoomIsEnable");
        return m_real->getAudientToRoomIsEnable();
    }
    RResult setEnableAudientToRoom(bool enable) override
    {
        note(std::ostringstream() << "setEnableAudientToRoom" << describe(enable));
        return m_real->setEnableAudientToRoom(enable);
    }
    bool getIsRollCallIng() override
    {
        note(std::ostringstream() << "getIsRollCallIng");
        return m_real->getIsRollCallIng();
    }
    bool getOwnIsRollCall() override
    {
        note(std::ostringstream() << "getOwnIsRollCall");
        return m_real->getOwnIsRollCall();
    }
    bool getIsProScreenUser() override
    {
        note(std::ostringstream() << "getIsProScreenUser");
        return m_real->getIsProScreenUser();
    }
    bool gettSubtitleIsEnable() override
    {
        note(std::ostringstream() << "gettSubtitleIsEnable");
        return m_real->gettSubtitleIsEnable();
    }
    RResult getSubtitleInfo(RSubtitleInfo &info) override
    {
        note(std::ostringstream() << "getSubtitleInfo" << describe(info));
        return m_real->getSubtitleInfo(info);
    }
    // The flag is read for the entry before the real manager sets it, so the caller has to give it
    // a value first; what is logged is that starting value, not the answer. With false beforehand,
    // token "t" and number "42" the entry is "getHavePwd t 42 0". The token stands in the log in
    // plain text.
    RResult getHavePwd(std::string token, std::string confNumber, bool &havePwd) override
    {
        note(std::ostringstream() << "getHavePwd" << describe(token) << describe(confNumber)
                                  << describe(havePwd));
        return m_real->getHavePwd(token, confNumber, havePwd);
    }
    // The list is the return value here, so the entry has no " _" for it: "getStreamInfo 9001" is
    // the whole text.
    std::list<RStreamInfo> getStreamInfo(int userId) override
    {
        note(std::ostringstream() << "getStreamInfo" << describe(userId));
        return m_real->getStreamInfo(userId);
    }
    RResult getVideoWaterMarkInfo(RVideoWaterMarkInfo &info) override
    {
        note(std::ostringstream() << "getVideoWaterMarkInfo" << describe(info));
        return m_real->getVideoWaterMarkInfo(info);
    }
    RResult setPolldurationTime(int seconds) override
    {
        note(std::ostringstream() << "setPolldurationTime" << describe(seconds));
        return m_real->setPolldurationTime(seconds);
    }
    RResult moveUserAudientToRoom(int userId) override
    {
        note(std::ostringstream() << "moveUserAudientToRoom" << describe(userId));
        return m_real->moveUserAudientToRoom(userId);
    }
    RResult setRealTimeSubTitlePower(int power) override
    {
        note(std::ostringstream() << "setRealTimeSubTitlePower" << describe(power));
        return m_real->setRealTimeSubTitlePower(power);
    }
    RResult setTransEnable(int enable) override
    {
        note(std::ostringstream() << "setTransEnable" << describe(enable));
        return m_real->setTransEnable(enable);
    }
    RResult getDialUpInvitedCapabilitys(RDialUpInvitedCapabilitysInfo &info) override
    {
        note(std::ostringstream() << "getDialUpInvitedCapabilitys" << describe(info));
        return m_real->getDialUpInvitedCapabilitys(info);
    }
    RResult getDialGatEWayListInfo(std::list<RGateWayInfo> &list) override
    {
        note(std::ostringstream() << "getDialGatEWayListInfo" << describe(list));
        return m_real->getDialGatEWayListInfo(list);
    }
    bool getGateWayIsEnable() override
    {
        note(std::ostringstream() << "getGateWayIsEnable");
        return m_real->getGateWayIsEnable();
    }
    RResult getCreateVoteUrl() override
    {
        note(std::ostringstream() << "getCreateVoteUrl");
        return m_real->getCreateVoteUrl();
    }
    RResult getVoteList() override
    {
        note(std::ostringstream() << "getVoteList");
        return m_real->getVoteList();
    }
    RResult getSignStartRequest(RRSignStartReOptions options) override
    {
        note(std::ostringstream() << "getSignStartRequest" << describe(options));
        return m_real->getSignStartRequest(options);
    }
    RResult getSignStopRequest() override
    {
        note(std::ostringstream() << "getSignStopRequest");
        return m_real->getSignStopRequest();
    }
    RResult getSignListRequest() override
    {
        note(std::ostringstream() << "getSignListRequest");
        return m_real->getSignListRequest();
    }
    RResult getSignDetailRequest(RRSignDetailReOptions options) override
    {
        note(std::ostringstream() << "getSignDetailRequest" << describe(options));
        return m_real->getSignDetailRequest(options);
    }
    RResult getSignAddRequest() override
    {
        note(std::ostringstream() << "getSignAddRequest");
        return m_real->getSignAddRequest();
    }
    RResult getSignStateRequest() override
    {
        note(std::ostringstream() << "getSignStateRequest");
        return m_real->getSignStateRequest();
    }
    // The list is a non-const reference, so the real manager may change it. The tap passes the
    // caller's own object on, and such changes reach the caller as they would without the tap.
    RResult sendDictionaryInfo(RDictionaryInfoList &list) override
    {
        note(std::ostringstream() << "sendDictionaryInfo" << describe(list));
        return m_real->sendDictionaryInfo(list);
    }
    RResult reqCommonInfo(RRCommonType type) override
    {
        note(std::ostringstream() << "reqCommonInfo" << describe(type));
        return m_real->reqCommonInfo(type);
    }
    RResult setVideoCtrlPower(eRVideoPower power) override
    {
        note(std::ostringstream() << "setVideoCtrlPower" << describe(power));
        return m_real->setVideoCtrlPower(power);
    }
    // User ids are 64 bits wide here and are printed unsigned in full, not cut down to int. The
    // user comes first and the operation's number second: "reqVideoControl 9001 2".
    RResult reqVideoControl(uint64_t userId, eRVideoCtrlOp op) override
    {
        note(std::ostringstream() << "reqVideoControl" << describe(userId) << describe(op));
        return m_real->reqVideoControl(userId, op);
    }
    RResult rspVideoControlApply(uint64_t userId, bool agree) override
    {
        note(std::ostringstream() << "rspVideoControlApply" << describe(userId) << describe(agree));
        return m_real->rspVideoControlApply(userId, agree);
    }
    RResult setVideoControlCmd(uint64_t userId, eRVideoCtrlCmd cmd) override
    {
        note(std::ostringstream() << "setVideoControlCmd" << describe(userId) << describe(cmd));
        return m_real->setVideoControlCmd(userId, cmd);
    }
    // The order is the other way round from reqVideoControl: operation first, then user. Operation
    // 1 for user 9001 reads "setUserToCoHost 1 9001".
    RResult setUserToCoHost(eRCoHostCtrlOp op, uint64_t userId) override
    {
        note(std::ostringstream() << "setUserToCoHost" << describe(op) << describe(userId));
        return m_real->setUserToCoHost(op, userId);
    }
    // The state is both read for the entry and written by the real manager. Set it before the
    // call; the logged number is the one it had on entry.
    RResult gettranscription(int &state) override
    {
        note(std::ostringstream() << "gettranscription" << describe(state));
        return m_real->gettranscription(state);
    }
    // Both outputs are described with their contents from before the call. Starting from false and
    // the text "old", the entry is "getConfInviteTemplate 0 old", whatever template comes back.
    RResult getConfInviteTemplate(bool &enabled, std::string &text) override
    {
        note(std::ostringstream() << "getConfInviteTemplate" << describe(enabled)
                                  << describe(text));
        return m_real->getConfInviteTemplate(enabled, text);
    }
};

// Several getters of this interface are const, which is why note() has to be callable on a const
// tap.
class TapAudioDeviceMgr final : public Tap<RAudioDeviceMgr>
{
public:
    TapAudioDeviceMgr(RAudioDeviceMgr *real, TapLog &log)
        : Tap(real, log)
    {}
    void setCallBack(RAudioDevCallBack *callBack) override
    {
        note(std::ostringstream() << "setCallBack" << describe(callBack));
        m_real->setCallBack(callBack);
    }
    RAudioDevCallBack *getCallBack() override
    {
        note(std::ostringstream() << "getCallBack");
        return m_real->getCallBack();
    }
    RResult getRecordDevList(std::list<RAudioInfo> &list) override
    {
        note(std::ostringstream() << "getRecordDevList" << describe(list));
        return m_real->getRecordDevList(list);
    }
    RResult getPlayDevList(std::list<RAudioInfo> &list) override
    {
        note(std::ostringstream() << "getPlayDevList" << describe(list));
        return m_real->getPlayDevList(list);
    }
    // Choosing a device shows its id, as in "setRecordDevice mic1". Going back to the default is a
    // separate request with an entry of its own and no id.
    RResult setRecordDevice(const std::string &deviceId) override
    {
        note(std::ostringstream() << "setRecordDevice" << describe(deviceId));
        return m_real->setRecordDevice(deviceId);
    }
    RResult setDefaultRecordDevice() override
    {
        note(std::ostringstream() << "setDefaultRecordDevice");
        return m_real->setDefaultRecordDevice();
    }
    bool isDefaultRecordDevice() const override
    {
        note(std::ostringstream() << "isDefaultRecordDevice");
        return m_real->isDefaultRecordDevice();
    }
    // The string is an output, yet its old contents are what the entry shows. Called with "mic0"
    // in it the entry is "getRecordDevice mic0" even if another device is in use; called with a
    // fresh string it is the name followed by one space, which an exact comparison has to include.
    RResult getRecordDevice(std::string &deviceId) const override
    {
        note(std::ostringstream() << "getRecordDevice" << describe(deviceId));
        return m_real->getRecordDevice(deviceId);
    }
    RResult setPlayoutDevice(const std::string &deviceId) override
    {
        note(std::ostringstream() << "setPlayoutDevice" << describe(deviceId));
        return m_real->setPlayoutDevice(deviceId);
    }
    RResult setDefaultPlayoutDevice() override
    {
        note(std::ostringstream() << "setDefaultPlayoutDevice");
        return m_real->setDefaultPlayoutDevice();
    }
    bool isDefaultPlayoutDevice() const override
    {
        note(std::ostringstream() << "isDefaultPlayoutDevice");
        return m_real->isDefaultPlayoutDevice();
    }
    RResult getPlayoutDevice(std::string &deviceId) const override
    {
        note(std::ostringstream() << "getPlayoutDevice" << describe(deviceId));
        return m_real->getPlayoutDevice(deviceId);
    }
    // Setting shows the value: a volume of 80 gives "setRecordDeviceVolume 80".
    RResult setRecordDeviceVolume(unsigned int volume) override
    {
        note(std::ostringstream() << "setRecordDeviceVolume" << describe(volume));
        return m_real->setRecordDeviceVolume(volume);
    }
    // The volume comes back through a pointer, which reads " _" and is not followed by the tap. It
    // is passed on as it is, so what happens on null is up to the real manager.
    RResult getRecordDeviceVolume(unsigned int *volume) const override
    {
        note(std::ostringstream() << "getRecordDeviceVolume" << describe(volume));
        return m_real->getRecordDeviceVolume(volume);
    }
    RResult setPlayoutDeviceVolume(unsigned int volume) override
    {
        note(std::ostringstream() << "setPlayoutDeviceVolume" << describe(volume));
        return m_real->setPlayoutDeviceVolume(volume);
    }
    RResult getPlayoutDeviceVolume(unsigned int *volume) const override
    {
        note(std::ostringstream() << "getPlayoutDeviceVolume" << describe(volume));
        return m_real->getPlayoutDeviceVolume(volume);
    }
    // The file name is a C string and may be null without harm to the entry: device "spk1" with a
    // null name gives "startPlayoutDeviceTest spk1 null". A file actually called "null" would read
    // the same.
    RResult startPlayoutDeviceTest(const std::string &deviceId, const char *filename) override
    {
        note(std::ostringstream() << "startPlayoutDeviceTest" << describe(deviceId)
                                  << describe(filename));
        return m_real->startPlayoutDeviceTest(deviceId, filename);
    }
    RResult stopPlayoutDeviceTest() override
    {
        note(std::ostringstream() << "stopPlayoutDeviceTest");
        return m_real->stopPlayoutDeviceTest();
    }
    RResult getTestPlayoutVolume(unsigned int *volume) const override
    {
        note(std::ostringstream() << "getTestPlayoutVolume" << describe(volume));
        return m_real->getTestPlayoutVolume(volume);
    }
    RResult startRecordDeviceTest(const std::string &deviceId) override
    {
        note(std::ostringstream() << "startRecordDeviceTest" << describe(deviceId));
        return m_real->startRecordDeviceTest(deviceId);
    }
    RResult stopRecordDeviceTest() override
    {
        note(std::ostringstream() << "stopRecordDeviceTest");
        return m_real->stopRecordDeviceTest();
    }
    RResult getTestRecordingVolume(unsigned int *volume) const override
    {
        note(std::ostringstream() << "getTestRecordingVolume" << describe(volume));
        return m_real->getTestRecordingVolume(volume);
    }
    // The mode is written as the number behind the enumerator, so reordering the enumeration
    // changes the logged text although the call stays the same.
    RResult setAudioNsStatus(RAudioNsMode mode) override
    {
        note(std::ostringstream() << "setAudioNsStatus" << describe(mode));
        return m_real->setAudioNsStatus(mode);
    }
    RAudioNsMode getAudioNsStatus() override
    {
        note(std::ostringstream() << "getAudioNsStatus");
        return m_real->getAudioNsStatus();
    }
};

// Shares some method names with the stream manager's tap. With one log for both, "getDevList _"
// may come from either, as entries carry no class name; setCurrentDevice can be told apart by its
// arguments, one here and two there.
class TapVideoDeviceMgr final : public Tap<RVideoDeviceMgr>
{
public:
    TapVideoDeviceMgr(RVideoDeviceMgr *real, TapLog &log)
        : Tap(real, log)
    {}
    void setCallBack(RVideoDevCallBack *callBack) override
    {
        note(std::ostringstream() << "setCallBack" << describe(callBack));
        m_real->setCallBack(callBack);
    }
    RVideoDevCallBack *getCallBack() override
    {
        note(std::ostringstream() << "getCallBack");
        return m_real->getCallBack();
    }
    RResult setCurrentDevice(const std::string &deviceId) override
    {
        note(std::ostringstream() << "setCurrentDevice" << describe(deviceId));
        return m_real->setCurrentDevice(deviceId);
    }
    RResult getCurrentDevice(std::string &deviceId) override
    {
        note(std::ostringstream() << "getCurrentDevice" << describe(deviceId));
        return m_real->getCurrentDevice(deviceId);
    }
    RResult getDevList(std::list<RVideoInfo> &list) override
    {
        note(std::ostringstream() << "getDevList" << describe(list));
        return m_real->getDevList(list);
    }
    // The void pointer is passed on untouched and reads " _", null or not. It still takes its
    // place in the entry, so the profile type is the third value after the name, not the second.
    RResult startPreview(const std::string &deviceId, void *unused,
                         VimoroRtc::ZQVideoProfileType profileType) override
    {
        note(std::ostringstream() << "startPreview" << describe(deviceId) << describe(unused)
                                  << describe(profileType));
        return m_real->startPreview(deviceId, unused, profileType);
    }
    RResult stopPreview(const std::string &deviceId) override
    {
        note(std::ostringstream() << "stopPreview" << describe(deviceId));
        return m_real->stopPreview(deviceId);
    }
    // Local and sent mirroring have separate entries with the same arguments: turning the local
    // one on for "cam0" is "setEnableLocalMirror cam0 1", and the sent one differs in the name
    // alone.
    RResult setEnableLocalMirror(const std::string &deviceId, bool enable) override
    {
        note(std::ostringstream() << "setEnableLocalMirror" << describe(deviceId)
                                  << describe(enable));
        return m_real->setEnableLocalMirror(deviceId, enable);
    }
    RResult setEnableSendMirror(const std::string &deviceId, bool enable) override
    {
        note(std::ostringstream() << "setEnableSendMirror" << describe(deviceId)
                                  << describe(enable));
        return m_real->setEnableSendMirror(deviceId, enable);
    }
    RResult getCurrentDeviceProfile(RVideoDeviceProfile &profile) override
    {
        note(std::ostringstream() << "getCurrentDeviceProfile" << describe(profile));
        return m_real->getCurrentDeviceProfile(profile);
    }
    bool getIsSupPTZ(const std::string &deviceId) override
    {
        note(std::ostringstream() << "getIsSupPTZ" << describe(deviceId));
        return m_real->getIsSupPTZ(deviceId);
    }
};

// Devices and videos are addressed by stream id here, so the number comes first in most entries
// that have one, before a device id or a profile type.
class TapVideoStreamMgr final : public Tap<RVideoStreamMgr>
{
public:
    TapVideoStreamMgr(RVideoStreamMgr *real, TapLog &log)
        : Tap(real, log)
    {}
    void setCallBack(RVideoStreamCallBack *callBack) override
    {
        note(std::ostringstream() << "setCallBack" << describe(callBack));
        m_real->setCallBack(callBack);
    }
    RVideoStreamCallBack *getCallBack() override
    {
        note(std::ostringstream() << "getCallBack");
        return m_real->getCallBack();
    }
    // The mode is an output that is read for the entry first, so it needs a value before the call.
    // The number in the log is that value.
    RResult getDevMode(int &mode) override
    {
        note(std::ostringstream() << "getDevMode" << describe(mode));
        return m_real->getDevMode(mode);
    }
    RResult getDevList(std::list<RVideoInfo> &list) override
    {
        note(std::ostringstream() << "getDevList" << describe(list));
        return m_real->getDevList(list);
    }
    // Two overloads share this name and are told apart by their length: stream 1 with profile 3 is
    // "startVideo 1 3" here and "startVideo 1 _ 3" in the one with the extra pointer. The argument
    // list also picks the matching overload on the real manager.
    RResult startVideo(int streamId, int profileType) override
    {
        note(std::ostringstream() << "startVideo" << describe(streamId) << describe(profileType));
        return m_real->startVideo(streamId, profileType);
    }
    RResult startVideo(int streamId, void *unused, int profileType) override
    {
        note(std::ostringstream() << "startVideo" << describe(streamId) << describe(unused)
                                  << describe(profileType));
        return m_real->startVideo(streamId, unused, profileType);
    }
    RResult stopVideo(int streamId) override
    {
        note(std::ostringstream() << "stopVideo" << describe(streamId));
        return m_real->stopVideo(streamId);
    }
    RResult muteVideo(int streamId) override
    {
        note(std::ostringstream() << "muteVideo" << describe(streamId));
        return m_real->muteVideo(streamId);
    }
    RResult unmuteVideo(int streamId) override
    {
        note(std::ostringstream() << "unmuteVideo" << describe(streamId));
        return m_real->unmuteVideo(streamId);
    }
    // Stream first, then device: "setCurrentDevice 0 cam0".
    RResult setCurrentDevice(int streamId, const std::string &deviceId) override
    {
        note(std::ostringstream() << "setCurrentDevice" << describe(streamId)
                                  << describe(deviceId));
        return m_real->setCurrentDevice(streamId, deviceId);
    }
    RResult getCurrentDevice(int streamId, std::string &deviceId) override
    {
        note(std::ostringstream() << "getCurrentDevice" << describe(streamId)
                                  << describe(deviceId));
        return m_real->getCurrentDevice(streamId, deviceId);
    }
    // Passed on and noted like the others, so a call to this slot shows up in the log with its
    // five numbers.
    RResult reserved(int a0, int a1, int a2, int a3, int a4) override
    {
        note(std::ostringstream() << "reserved" << describe(a0) << describe(a1) << describe(a2)
                                  << describe(a3) << describe(a4));
        return m_real->reserved(a0, a1, a2, a3, a4);
    }
    // The sink goes to the real manager itself, so what the library delivers to it does not pass
    // through the tap. The entry names the user but not the sink: "subscribeVideo 9001 _" also
    // stands for a call with a null sink.
    RResult subscribeVideo(uint64_t userId, RRtcRenderSink *sink) override
    {
        note(std::ostringstream() << "subscribeVideo" << describe(userId) << describe(sink));
        return m_real->subscribeVideo(userId, sink);
    }
    RResult setScreens(const std::list<RScreenSetting> &screens) override
    {
        note(std::ostringstream() << "setScreens" << describe(screens));
        return m_real->setScreens(screens);
    }
    // The text is an output, described as it was before the call. A string reused from an earlier
    // query puts that earlier answer into this entry.
    RResult getScreensAndModes(std::string &out) override
    {
        note(std::ostringstream() << "getScreensAndModes" << describe(out));
        return m_real->getScreensAndModes(out);
    }
    RResult screensFinished() override
    {
        note(std::ostringstream() << "screensFinished");
        return m_real->screensFinished();
    }
    RResult setGeometry(const RRtcLayoutInfo &layout) override
    {
        note(std::ostringstream() << "setGeometry" << describe(layout));
        return m_real->setGeometry(layout);
    }
    // The message is written in full, followed by what the reply string held beforehand. With an
    // empty reply the entry ends in a single space after the message; the library's actual reply
    // is found only in the caller's string.
    RResult sendLayoutMessage(const std::string &message, std::string &reply) override
    {
        note(std::ostringstream() << "sendLayoutMessage" << describe(message) << describe(reply));
        return m_real->sendLayoutMessage(message, reply);
    }
};

// Besides the sharing requests this covers queries about the current share; both kinds land in the
// log in the order they were made.
class TapScreenShareMgr final : public Tap<RRScreenShareMgr>
{
public:
    TapScreenShareMgr(RRScreenShareMgr *real, TapLog &log)
        : Tap(real, log)
    {}
    void setCallBack(RScreenShareCallBack *callBack) override
    {
        note(std::ostringstream() << "setCallBack" << describe(callBack));
        m_real->setCallBack(callBack);
    }
    RScreenShareCallBack *getCallBack() override
    {
        note(std::ostringstream() << "getCallBack");
        return m_real->getCallBack();
    }
    // With arguments the entry is "startScreen 1 _" when video goes along; the overload below
    // leaves plain "startScreen". Which configuration was used cannot be read from either.
    RResult startScreen(bool withVideo, const RScreenConfig &config) override
    {
        note(std::ostringstream() << "startScreen" << describe(withVideo) << describe(config));
        return m_real->startScreen(withVideo, config);
    }
    RResult startScreen() override
    {
        note(std::ostringstream() << "startScreen");
        return m_real->startScreen();
    }
    RResult setScreenConfig(const RScreenConfig &config) override
    {
        note(std::ostringstream() << "setScreenConfig" << describe(config));
        return m_real->setScreenConfig(config);
    }
    RResult setScreenSharePower(eScreenSharePower power) override
    {
        note(std::ostringstream() << "setScreenSharePower" << describe(power));
        return m_real->setScreenSharePower(power);
    }
    RResult setScreenShareLimitTimes(int count) override
    {
        note(std::ostringstream() << "setScreenShareLimitTimes" << describe(count));
        return m_real->setScreenShareLimitTimes(count);
    }
    RResult setScreenShareWaterMark(bool on) override
    {
        note(std::ostringstream() << "setScreenShareWaterMark" << describe(on));
        return m_real->setScreenShareWaterMark(on);
    }
    // "stopScreen" is also the beginning of "stopScreenByChair", so a search by prefix would mix
    // up a sharer stopping with the chair's request. Compare the whole entry.
    RResult stopScreen() override
    {
        note(std::ostringstream() << "stopScreen");
        return m_real->stopScreen();
    }
    RResult muteScreen() override
    {
        note(std::ostringstream() << "muteScreen");
        return m_real->muteScreen();
    }
    RResult unmuteScreen() override
    {
        note(std::ostringstream() << "unmuteScreen");
        return m_real->unmuteScreen();
    }
    // The same shape as subscribeVideo on the stream manager, under another name, so a log shared
    // by both still tells a screen subscription from a camera one.
    RResult subscribeScreen(uint64_t userId, RRtcRenderSink *sink) override
    {
        note(std::ostringstream() << "subscribeScreen" << describe(userId) << describe(sink));
        return m_real->subscribeScreen(userId, sink);
    }
    RResult rspUserScreenApply(int userId, bool agree) override
    {
        note(std::ostringstream() << "rspUserScreenApply" << describe(userId) << describe(agree));
        return m_real->rspUserScreenApply(userId, agree);
    }
    RResult getScreenConfig(RScreenConfig &config) override
    {
        note(std::ostringstream() << "getScreenConfig" << describe(config));
        return m_real->getScreenConfig(config);
    }
    RResult unsubscribeScreen(uint64_t userId) override
    {
        note(std::ostringstream() << "unsubscribeScreen" << describe(userId));
        return m_real->unsubscribeScreen(userId);
    }
    RResult sendAnnotation(const RAnnotationInfo &info) override
    {
        note(std::ostringstream() << "sendAnnotation" << describe(info));
        return m_real->sendAnnotation(info);
    }
    eShareState getShareState() override
    {
        note(std::ostringstream() << "getShareState");
        return m_real->getShareState();
    }
    int getShareUserId() override
    {
        note(std::ostringstream() << "getShareUserId");
        return m_real->getShareUserId();
    }
    RResult setIsAllowMark(bool allow) override
    {
        note(std::ostringstream() << "setIsAllowMark" << describe(allow));
        return m_real->setIsAllowMark(allow);
    }
    RResult stopScreenByChair() override
    {
        note(std::ostringstream() << "stopScreenByChair");
        return m_real->stopScreenByChair();
    }
    RResult getCasRecvScreenConfig(RCasRecvScreenConfig &config) override
    {
        note(std::ostringstream() << "getCasRecvScreenConfig" << describe(config));
        return m_real->getCasRecvScreenConfig(config);
    }
    // This overload takes a whole configuration by value and reads "updateScreenConfig _"; the one
    // below takes two plain values and shows them, for instance "updateScreenConfig 2 1". Neither
    // has a result to return.
    void updateScreenConfig(RScreenConfig config) override
    {
        note(std::ostringstream() << "updateScreenConfig" << describe(config));
        m_real->updateScreenConfig(config);
    }
    void updateScreenConfig(int avType, bool sharedAudio) override
    {
        note(std::ostringstream() << "updateScreenConfig" << describe(avType)
                                  << describe(sharedAudio));
        m_real->updateScreenConfig(avType, sharedAudio);
    }
};

// Many of these methods are queries that a layout may repeat, and each call adds an entry, so
// clearing the log just before the step of interest keeps it readable.
class TapLayoutMgr final : public Tap<LurmontMgr>
{
public:
    TapLayoutMgr(LurmontMgr *real, TapLog &log)
        : Tap(real, log)
    {}
    void setCallBack(LurmontCallBack *callBack) override
    {
        note(std::ostringstream() << "setCallBack" << describe(callBack));
        m_real->setCallBack(callBack);
    }
    LurmontCallBack *getCallBack() override
    {
        note(std::ostringstream() << "getCallBack");
        return m_real->getCallBack();
    }
    RResult bindAndSubscribeLayout(int layoutType) override
    {
        note(std::ostringstream() << "bindAndSubscribeLayout" << describe(layoutType));
        return m_real->bindAndSubscribeLayout(layoutType);
    }
    RResult getAllLayouts(std::vector<RRtcLayoutInfo> &layouts) override
    {
        note(std::ostringstream() << "getAllLayouts" << describe(layouts));
        return m_real->getAllLayouts(layouts);
    }
    // The mode number is read before the real manager writes it: the caller has to initialise it,
    // and the entry shows that first value. getLayoutFilter below treats its flag the same way.
    RResult getMeetLayouts(int &confMode) override
    {
        note(std::ostringstream() << "getMeetLayouts" << describe(confMode));
        return m_real->getMeetLayouts(confMode);
    }
    RResult getLayoutFilter(bool &filter) override
    {
        note(std::ostringstream() << "getLayoutFilter" << describe(filter));
        return m_real->getLayoutFilter(filter);
    }
    // Here the flag is an input, so unlike in getLayoutFilter the logged value is the one that
    // takes part in the request: "setLayoutFilter 1" asks for the filter to be on.
    RResult setLayoutFilter(bool filter) override
    {
        note(std::ostringstream() << "setLayoutFilter" << describe(filter));
        return m_real->setLayoutFilter(filter);
    }
    // The key is readable and the list is not: key "k" gives "getCurrentLayout k _", however many
    // layouts come back.
    RResult getCurrentLayout(const std::string &key,
                             std::list<RCurrentLayoutInfo> &layouts) override
    {
        note(std::ostringstream() << "getCurrentLayout" << describe(key) << describe(layouts));
        return m_real->getCurrentLayout(key, layouts);
    }
    RResult getPollList(std::vector<RPollInfo> &polls) override
    {
        note(std::ostringstream() << "getPollList" << describe(polls));
        return m_real->getPollList(polls);
    }
    // The scale is a pointer to float, so it reads " _" and its value is not looked at. A layout
    // style of 4 gives "getFixLayout 4 _ _".
    RResult getFixLayout(int layoutStyle, float *scale, RRtcLayoutInfo &layout) override
    {
        note(std::ostringstream() << "getFixLayout" << describe(layoutStyle) << describe(scale)
                                  << describe(layout));
        return m_real->getFixLayout(layoutStyle, scale, layout);
    }
    void setCurrentLayout(const RCurrentLayoutInfo &layout) override
    {
        note(std::ostringstream() << "setCurrentLayout" << describe(layout));
        m_real->setCurrentLayout(layout);
    }
    RResult selectUserVideo(uint64_t userId, int streamId) override
    {
        note(std::ostringstream() << "selectUserVideo" << describe(userId) << describe(streamId));
        return m_real->selectUserVideo(userId, streamId);
    }
    RResult cancelUserVideo(uint64_t userId, int streamId) override
    {
        note(std::ostringstream() << "cancelUserVideo" << describe(userId) << describe(streamId));
        return m_real->cancelUserVideo(userId, streamId);
    }
    // The menu is filled by the real manager and reads " _"; the point and the flag are shown.
    // Asking at 320, 240 with pri false gives "getLayoutPoint _ 320 240 0", so a test can check
    // which point was asked for but has to take the menu from its own variable.
    RResult getLayoutPoint(LurmontMenu &menu, int x, int y, bool pri) override
    {
        note(std::ostringstream() << "getLayoutPoint" << describe(menu) << describe(x)
                                  << describe(y) << describe(pri));
        return m_real->getLayoutPoint(menu, x, y, pri);
    }
    rudvane::RRenderRect getModeRenderRect(int rectId, int confMode) override
    {
        note(std::ostringstream() << "getModeRenderRect" << describe(rectId) << describe(confMode));
        return m_real->getModeRenderRect(rectId, confMode);
    }
    // The arguments are logged in the order of the signature, user, mode, video, and not in the
    // order the method's name suggests. User 9001 in mode 10001 with video 0 gives
    // "getRectIdByModeAndTermId 9001 10001 0".
    std::list<int> getRectIdByModeAndTermId(int userId, int confMode, int videoId) override
    {
        note(std::ostringstream() << "getRectIdByModeAndTermId" << describe(userId)
                                  << describe(confMode) << describe(videoId));
        return m_real->getRectIdByModeAndTermId(userId, confMode, videoId);
    }
    std::list<RCompareInfo> getCompareInfo(int confMode) override
    {
        note(std::ostringstream() << "getCompareInfo" << describe(confMode));
        return m_real->getCompareInfo(confMode);
    }
    std::list<int> getShowModes() override
    {
        note(std::ostringstream() << "getShowModes");
        return m_real->getShowModes();
    }
};

// Unlike the manager taps this one is not final, and the real engine and the log are protected
// members. A subclass can therefore override the manager getters to hand out taps that write into
// the same log.
class TapRazUvodaEngine : public Tap<RRazUvodaEngine>
{
public:
    TapRazUvodaEngine(RRazUvodaEngine *real, TapLog &log)
        : Tap(real, log)
    {}
    RResult init(const RInitInfo &info) override
    {
        note(std::ostringstream() << "init" << describe(info));
        return m_real->init(info);
    }
    RResult LogInPushServer(const RPushLoginInfo &info) override
    {
        note(std::ostringstream() << "LogInPushServer" << describe(info));
        return m_real->LogInPushServer(info);
    }
    RResult LogOutPushServer() override
    {
        note(std::ostringstream() << "LogOutPushServer");
        return m_real->LogOutPushServer();
    }
    // Token and room are written as plain text and the configuration as " _": token "t" and room
    // "42" give "startRoom t 42 _". joinRoom has the same shape, so the name alone tells whether a
    // room was started or joined.
    RResult startRoom(std::string token, std::string roomId,
                      const RRoomConfiguration &config) override
    {
        note(std::ostringstream() << "startRoom" << describe(token) << describe(roomId)
                                  << describe(config));
        return m_real->startRoom(token, roomId, config);
    }
    RResult joinRoom(std::string token, std::string roomId,
                     const RRoomConfiguration &config) override
    {
        note(std::ostringstream() << "joinRoom" << describe(token) << describe(roomId)
                                  << describe(config));
        return m_real->joinRoom(token, roomId, config);
    }
    // Each piece of shared data passed through here adds an entry, so the log grows as long as
    // data is being put in.
    RResult putShareData(uint64_t userId, VimoroRtc::ZQMediaData data,
                         const VimoroRtc::ZQMediaFormat &format) override
    {
        note(std::ostringstream() << "putShareData" << describe(userId) << describe(data)
                                  << describe(format));
        return m_real->putShareData(userId, data, format);
    }
    // The entry is written before the library starts to leave, so it precedes any request that a
    // callback makes during the leaving. endRoom has an entry of its own, which tells ending the
    // room from leaving it.
    RResult leaveRoom() override
    {
        note(std::ostringstream() << "leaveRoom");
        return m_real->leaveRoom();
    }
    RResult endRoom() override
    {
        note(std::ostringstream() << "endRoom");
        return m_real->endRoom();
    }
    // Returns the library's own manager, not a tap. The log then shows that the manager was
    // fetched, but requests made on the returned pointer bypass it; to see them, the caller has to
    // be given a TapRoomControlMgr around that pointer. The other manager getters below work the
    // same way.
    RRoomControlMgr *getRoomControlMgr() override
    {
        note(std::ostringstream() << "getRoomControlMgr");
        return m_real->getRoomControlMgr();
    }
    RRScreenShareMgr *getScreenShareMgr() override
    {
        note(std::ostringstream() << "getScreenShareMgr");
        return m_real->getScreenShareMgr();
    }
    RAudioDeviceMgr *getAudioDeviceMgr() override
    {
        note(std::ostringstream() << "getAudioDeviceMgr");
        return m_real->getAudioDeviceMgr();
    }
    RVideoDeviceMgr *getVideoDeviceMgr() override
    {
        note(std::ostringstream() << "getVideoDeviceMgr");
        return m_real->getVideoDeviceMgr();
    }
    RVideoStreamMgr *getVideoStreamMgr() override
    {
        note(std::ostringstream() << "getVideoStreamMgr");
        return m_real->getVideoStreamMgr();
    }
    // RNetWorkMgr has no tap in this header, so fetching the manager is the one thing about it
    // that these classes can note.
    RNetWorkMgr *getNetWorkMgr() override
    {
        note(std::ostringstream() << "getNetWorkMgr");
        return m_real->getNetWorkMgr();
    }
    LurmontMgr *getLayoutMgr() override
    {
        note(std::ostringstream() << "getLayoutMgr");
        return m_real->getLayoutMgr();
    }
    // The count and the interval of waiting are set by two separate calls, each with its own
    // entry, so a test can check one without the other.
    void setWaitToRoomCount(int count) override
    {
        note(std::ostringstream() << "setWaitToRoomCount" << describe(count));
        m_real->setWaitToRoomCount(count);
    }
    void setWaitToRoomPerTime(int interval) override
    {
        note(std::ostringstream() << "setWaitToRoomPerTime" << describe(interval));
        m_real->setWaitToRoomPerTime(interval);
    }
    RResult cancleWaitToRoom() override
    {
        note(std::ostringstream() << "cancleWaitToRoom");
        return m_real->cancleWaitToRoom();
    }
    void switchLanguage(int language) override
    {
        note(std::ostringstream() << "switchLanguage" << describe(language));
        m_real->switchLanguage(language);
    }
    // Returns nothing, so neither the log nor the call itself tells the caller whether members
    // were found.
    void getRosterMembers(std::string memberId) override
    {
        note(std::ostringstream() << "getRosterMembers" << describe(memberId));
        m_real->getRosterMembers(memberId);
    }
    // The code asked about is logged and the description is not: code 5 gives "getErrorDes 5". The
    // text is returned by value, just as the real engine gave it.
    std::string getErrorDes(int code) override
    {
        note(std::ostringstream() << "getErrorDes" << describe(code));
        return m_real->getErrorDes(code);
    }
};

} // namespace meetingtest
