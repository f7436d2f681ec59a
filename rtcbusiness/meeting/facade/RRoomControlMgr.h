/*
 * Declares the room operations as pure virtual functions, so that the user interface works through
 * a pointer while RRoomControlMgrImp supplies the bodies from several source files. Commands
 * answer with an RResult whose bSuccess tells whether the request was taken; queries fill a record
 * passed by reference or return a plain value. A change that a command asks for, such as a co-host
 * role, can take effect later and is then reported through the RRoomCallBack set with setCallBack.
 * Many operations need an initialised library and a room, and refuse or give a default value
 * without them.
 */
#pragma once

#include "rtcrecords/RFacadeRecords.h"

#include <cstdint>
#include <list>
#include <string>

namespace rudvane {

class RRoomCallBack;
class RMediaStatsObserver;

// The room and its participants: lists, state, hands, mute, chair,
// invitations, waiting area, audience, recording, live broadcast,
// subtitles, sign-in, votes and video control. The order of the
// operations is the calling interface with the user interface.
class RRoomControlMgr
{
public:
    // Callers reach these functions by their place in the virtual table. A function inserted,
    // removed or moved shifts the ones behind it, and a user interface built against the former
    // order would then call the wrong operation.
    virtual void setCallBack(RRoomCallBack *callBack) = 0;
    virtual RRoomCallBack *getCallBack() = 0;
    virtual int getUserListCount(eRUserListType type) = 0;
    virtual RResult getUserList(std::list<RUserInfo> &list, eRUserListType type) = 0;
    virtual RResult getUserInfo(RUserInfo &info, int userId) = 0;
    virtual int getAudientListCount(eRUserListType type) = 0;
    virtual RResult getAudientList(std::list<RAudientInfo> &list, eRUserListType type) = 0;
    virtual RResult getRoomInfo(RRoomInfo &info) = 0;
    virtual RResult getRLoginInfo(RLoginInfo &info) = 0;
    virtual RResult getRoomDetailInfo(RRoomDetailInfo &info) = 0;
    // Gives -1, not 0, when there is no room component to ask.
    virtual int getExclusiveUserId() = 0;
    virtual bool getIsChair() = 0;
    // Gives -1 when there is no cache or the engine is on its second path.
    virtual int getUserId(eRUserIdType type) = 0;
    virtual RResult changeUserName(const std::string &name) = 0;
    virtual RResult lockRoom() = 0;
    virtual RResult unLockRoom() = 0;
    virtual RResult chairTransfter(int userId) = 0;
    virtual RResult dropUser(int userId) = 0;
    virtual RResult inviteUser(eInviteType type, int userId, const std::string &callOption) = 0;
    // Mode 0 sends one online invitation for all users, modes 1 and 2 invite them as terminals,
    // and another mode is refused.
    virtual RResult inviteUser(const std::list<int> &userIds, eInviteMode mode,
                               std::list<eInviteType> types) = 0;
    virtual RResult dialInviteUser(const RDialInfo &info) = 0;
    virtual RResult handUp() = 0;
    virtual RResult handDown() = 0;
    virtual RResult replyHandUp(int userId, bool agree) = 0;
    virtual RResult putAllHandDown() = 0;
    virtual RResult switchRoomMode(eRoomMode mode) = 0;
    virtual RResult allMuteAudio() = 0;
    virtual RResult allUnMuteAudio() = 0;
    virtual RResult forceMuteAudio() = 0;
    virtual RResult forceUnMuteAudio() = 0;
    virtual RResult connectAudio(bool on) = 0;
    virtual RResult disConnectAudio() = 0;
    virtual bool getIsDisConnectAudio() = 0;
    // The forms with a user id need the chair or co-host role for other people, but end in the
    // forms without an argument when the id is the caller's own.
    virtual RResult muteAudio(int userId) = 0;
    virtual RResult muteAudio() = 0;
    virtual RResult unMuteAudio(int userId) = 0;
    virtual RResult unMuteAudio() = 0;
    virtual eRDevSate getOwnAudioState() = 0;
    virtual eRDevSate getOwnVideoState() = 0;
    virtual RResult startAudio() = 0;
    virtual RResult stopAudio() = 0;
    virtual RResult lockFocusVideo(int userId, std::list<int> streamIds) = 0;
    virtual RResult unlockFocusVideo(int userId, std::list<int> streamIds) = 0;
    virtual RResult startRoomRecord() = 0;
    virtual RResult stopRoomRecord() = 0;
    virtual RResult setRoomReConnectInfo(const RReConnectInfo &info) = 0;
    virtual int getReConnectCountNum() = 0;
    virtual int getReConnectCurrentNum() = 0;
    // This and GotoReConnect answer with a plain code instead of an RResult; 103 means that there
    // was no room component.
    virtual int CancelReConnect() = 0;
    virtual int GotoReConnect() = 0;
    virtual RResult startRoomLive(const RLiveInfo &info) = 0;
    virtual RResult stopRoomLive() = 0;
    virtual RResult startMediaStats() = 0;
    virtual RResult stopMediaStats() = 0;
    virtual RResult setMediaStatsObserver(RMediaStatsObserver *observer) = 0;
    // An empty list addresses everyone in the room. Otherwise one request goes out for each user,
    // and one failure makes the whole answer a failure.
    virtual RResult SendIMMessage(const std::list<int> &userIds, const std::string &message) = 0;
    virtual RResult SetWaitAreaEnable(RWaitAreaState state) = 0;
    virtual bool getEnableWaitArea() = 0;
    virtual RResult MoveUserRoomToWaitArea(int userId) = 0;
    virtual RResult AgreeUserWaitAreaToRoom(std::list<int> userIds, bool agree) = 0;
    virtual RResult ExitWaitArea() = 0;
    virtual RResult ReqWaitAreaUserList() = 0;
    virtual RResult MoveUserRoomToAudient(int userId) = 0;
    // Answers an audience member who applied to join, whereas moveUserAudientToRoom invites one on
    // the caller's own initiative.
    virtual RResult AgreeUserAudientToRoom(int userId, bool agree) = 0;
    virtual RResult startSubtitle(RSubtitleInfo info) = 0;
    virtual RResult stopSubtitle() = 0;
    // True applies to leave the audience, false withdraws the application.
    virtual RResult ReqUserAudientToRoom(bool apply) = 0;
    virtual bool getAudientToRoomIsEnable() = 0;
    virtual RResult setEnableAudientToRoom(bool enable) = 0;
    virtual bool getIsRollCallIng() = 0;
    virtual bool getOwnIsRollCall() = 0;
    virtual bool getIsProScreenUser() = 0;
    virtual bool gettSubtitleIsEnable() = 0;
    virtual RResult getSubtitleInfo(RSubtitleInfo &info) = 0;
    virtual RResult getHavePwd(std::string token, std::string confNumber, bool &havePwd) = 0;
    virtual std::list<RStreamInfo> getStreamInfo(int userId) = 0;
    virtual RResult getVideoWaterMarkInfo(RVideoWaterMarkInfo &info) = 0;
    virtual RResult setPolldurationTime(int seconds) = 0;
    virtual RResult moveUserAudientToRoom(int userId) = 0;
    virtual RResult setRealTimeSubTitlePower(int power) = 0;
    // The value 2 also ends the service's transcription notices, whatever the engine answered.
    virtual RResult setTransEnable(int enable) = 0;
    virtual RResult getDialUpInvitedCapabilitys(RDialUpInvitedCapabilitysInfo &info) = 0;
    virtual RResult getDialGatEWayListInfo(std::list<RGateWayInfo> &list) = 0;
    virtual bool getGateWayIsEnable() = 0;
    virtual RResult getCreateVoteUrl() = 0;
    virtual RResult getVoteList() = 0;
    virtual RResult getSignStartRequest(RRSignStartReOptions options) = 0;
    virtual RResult getSignStopRequest() = 0;
    virtual RResult getSignListRequest() = 0;
    virtual RResult getSignDetailRequest(RRSignDetailReOptions options) = 0;
    virtual RResult getSignAddRequest() = 0;
    virtual RResult getSignStateRequest() = 0;
    // The list is an output: dictionary entries are appended to it.
    virtual RResult sendDictionaryInfo(RDictionaryInfoList &list) = 0;
    virtual RResult reqCommonInfo(RRCommonType type) = 0;
    virtual RResult setVideoCtrlPower(eRVideoPower power) = 0;
    virtual RResult reqVideoControl(uint64_t userId, eRVideoCtrlOp op) = 0;
    virtual RResult rspVideoControlApply(uint64_t userId, bool agree) = 0;
    virtual RResult setVideoControlCmd(uint64_t userId, eRVideoCtrlCmd cmd) = 0;
    // Only the low 32 bits of userId reach the engine.
    virtual RResult setUserToCoHost(eRCoHostCtrlOp op, uint64_t userId) = 0;
    virtual RResult gettranscription(int &state) = 0;
    virtual RResult getConfInviteTemplate(bool &enabled, std::string &text) = 0;

protected:
    // Protected and not virtual, so the user interface cannot delete the manager through this
    // type; its lifetime stays with whoever holds the implementation.
    ~RRoomControlMgr() = default;
};

} // namespace rudvane
