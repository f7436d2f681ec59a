#pragma once

#include "platform/corelib/RMutex.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"

#include <atomic>
#include <string>

namespace rudvane {

class RRazUvodaEngineImp;

// The room-control manager: the room's information through the room
// component and the bus, the room callback (handed on to the room
// component), the reconnect controls and the room and participant requests
// (name, lock, chair, drop, hands, mode, muting, audio, focus, recording,
// live, subtitles), each one request answered by the handler behind its
// topic. Work that is skipped in the present state answers 103
// "nonsupport", never success; so do the operations this library does not
// carry out yet. The operations a component carries out (reconnect
// settings, statistics, audio devices, subtitles, video control) skip the
// call without their component and answer success.
class RRoomControlMgrImp final : public RRoomControlMgr
{
public:
    explicit RRoomControlMgrImp(RRazUvodaEngineImp *root);
    ~RRoomControlMgrImp();

    void setCallBack(RRoomCallBack *callBack) override;
    RRoomCallBack *getCallBack() override;
    int getUserListCount(eRUserListType type) override;
    RResult getUserList(std::list<RUserInfo> &list, eRUserListType type) override;
    RResult getUserInfo(RUserInfo &info, int userId) override;
    int getAudientListCount(eRUserListType type) override;
    RResult getAudientList(std::list<RAudientInfo> &list, eRUserListType type) override;
    RResult getRoomInfo(RRoomInfo &info) override;
    RResult getRLoginInfo(RLoginInfo &info) override;
    RResult getRoomDetailInfo(RRoomDetailInfo &info) override;
    int getExclusiveUserId() override;
    bool getIsChair() override;
    int getUserId(eRUserIdType type) override;
    RResult changeUserName(const std::string &name) override;
    RResult lockRoom() override;
    RResult unLockRoom() override;
    RResult chairTransfter(int userId) override;
    RResult dropUser(int userId) override;
    RResult inviteUser(eInviteType type, int userId, const std::string &callOption) override;
    RResult inviteUser(const std::list<int> &userIds, eInviteMode mode,
                       std::list<eInviteType> types) override;
    RResult dialInviteUser(const RDialInfo &info) override;
    RResult handUp() override;
    RResult handDown() override;
    RResult replyHandUp(int userId, bool agree) override;
    RResult putAllHandDown() override;
    RResult switchRoomMode(eRoomMode mode) override;
    RResult allMuteAudio() override;
    RResult allUnMuteAudio() override;
    RResult forceMuteAudio() override;
    RResult forceUnMuteAudio() override;
    RResult muteAudio(int userId) override;
    RResult muteAudio() override;
    RResult unMuteAudio(int userId) override;
    RResult unMuteAudio() override;
    eRDevSate getOwnAudioState() override;
    eRDevSate getOwnVideoState() override;
    RResult startAudio() override;
    RResult stopAudio() override;
    RResult lockFocusVideo(int userId, std::list<int> streamIds) override;
    RResult unlockFocusVideo(int userId, std::list<int> streamIds) override;
    RResult startRoomRecord() override;
    RResult stopRoomRecord() override;
    RResult setRoomReConnectInfo(const RReConnectInfo &info) override;
    int getReConnectCountNum() override;
    int getReConnectCurrentNum() override;
    int CancelReConnect() override;
    int GotoReConnect() override;
    RResult startRoomLive(const RLiveInfo &info) override;
    RResult stopRoomLive() override;
    RResult setMediaStatsObserver(RMediaStatsObserver *observer) override;
    RResult SendIMMessage(const std::list<int> &userIds, const std::string &message) override;
    RResult MoveUserRoomToAudient(int userId) override;
    RResult AgreeUserAudientToRoom(int userId, bool agree) override;
    RResult startSubtitle(RSubtitleInfo info) override;
    RResult stopSubtitle() override;
    RResult ReqUserAudientToRoom(bool apply) override;
    bool getAudientToRoomIsEnable() override;
    RResult setEnableAudientToRoom(bool enable) override;
    bool getIsRollCallIng() override;
    bool getOwnIsRollCall() override;
    bool getIsProScreenUser() override;
    bool gettSubtitleIsEnable() override;
    RResult getSubtitleInfo(RSubtitleInfo &info) override;
    std::list<RStreamInfo> getStreamInfo(int userId) override;
    RResult getVideoWaterMarkInfo(RVideoWaterMarkInfo &info) override;
    RResult setPolldurationTime(int seconds) override;
    RResult moveUserAudientToRoom(int userId) override;
    RResult getDialUpInvitedCapabilitys(RDialUpInvitedCapabilitysInfo &info) override;
    RResult getDialGatEWayListInfo(std::list<RGateWayInfo> &list) override;
    bool getGateWayIsEnable() override;
    RResult sendDictionaryInfo(RDictionaryInfoList &list) override;
    RResult setVideoCtrlPower(eRVideoPower power) override;
    RResult reqVideoControl(uint64_t userId, eRVideoCtrlOp op) override;
    RResult rspVideoControlApply(uint64_t userId, bool agree) override;
    RResult gettranscription(int &state) override;
    RResult getConfInviteTemplate(bool &enabled, std::string &text) override;

    // The waiting area (RRoomControlMgrWaitingArea.cpp).
    RResult SetWaitAreaEnable(RWaitAreaState state) override;
    bool getEnableWaitArea() override;
    RResult MoveUserRoomToWaitArea(int userId) override;
    RResult AgreeUserWaitAreaToRoom(std::list<int> userIds, bool agree) override;
    RResult ExitWaitArea() override;
    RResult ReqWaitAreaUserList() override;

    // Sign-in, votes and company settings (RRoomControlMgrSignVote.cpp).
    RResult getCreateVoteUrl() override;
    RResult getVoteList() override;
    RResult getSignStartRequest(RRSignStartReOptions options) override;
    RResult getSignStopRequest() override;
    RResult getSignListRequest() override;
    RResult getSignDetailRequest(RRSignDetailReOptions options) override;
    RResult getSignAddRequest() override;
    RResult getSignStateRequest() override;
    RResult reqCommonInfo(RRCommonType type) override;
    RResult getHavePwd(std::string token, std::string confNumber, bool &havePwd) override;

    // The co-host role (RRoomControlMgrCoHost.cpp).
    RResult setUserToCoHost(eRCoHostCtrlOp op, uint64_t userId) override;

    // Controls the library's components carry out: the local audio
    // devices, the statistics reports, the live-subtitle permission and
    // switch, and a camera's steering (RRoomControlMgrComponents.cpp).
    RResult connectAudio(bool on) override;
    RResult disConnectAudio() override;
    bool getIsDisConnectAudio() override;
    RResult startMediaStats() override;
    RResult stopMediaStats() override;
    RResult setRealTimeSubTitlePower(int power) override;
    RResult setTransEnable(int enable) override;
    RResult setVideoControlCmd(uint64_t userId, eRVideoCtrlCmd cmd) override;

private:
    RResult lockState(bool lock);
    RResult allMute(bool mute);
    RResult userAudio(int userId, bool mute);
    RResult focusVideo(int userId, const std::list<int> &streamIds, bool lock);

    RRazUvodaEngineImp *const m_root;
    std::atomic<RRoomCallBack *> m_callBack{nullptr};
    // The room record as last written to the trace log. The window reads
    // the room several times a second; a record written at every read
    // would push the rest of the log out, so it is written when it changed.
    Zq::RMutex m_roomInfoLogLock;
    std::string m_roomInfoLogged ZQ_GUARDED_BY(m_roomInfoLogLock);
    bool m_roomInfoWasLogged ZQ_GUARDED_BY(m_roomInfoLogLock) = false;
};

} // namespace rudvane
