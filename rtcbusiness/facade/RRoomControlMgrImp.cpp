#include "rtcbusiness/facade/RRoomControlMgrImp.h"

#include "messages/RRoomInfo_t.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RSecretMask.h"
#include "rtcbusiness/engine/RRtcPluginMgr.h"
#include "rtcbusiness/engine/RRtcRoomComponent.h"
#include "rtcbusiness/facade/RNonsupport.h"
#include "rtcbusiness/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/hub/RMessageTool.h"
#include "rtcbusiness/hub/RMessageTopics.h"

namespace rudvane {

namespace {

Zq::RRtc::RRtcRoomComponent *roomComponent()
{
    return Zq::RRtc::RRtcPluginMgr::instance()->getRoomComponet(std::string());
}

} // namespace

RRoomControlMgrImp::RRoomControlMgrImp(RRazUvodaEngineImp *root)
    : m_root(root)
{}

RRoomControlMgrImp::~RRoomControlMgrImp() = default;

void RRoomControlMgrImp::setCallBack(RRoomCallBack *callBack)
{
    rtraceLog(2, "RRoomControlMgr::setCallBack");
    m_callBack.store(callBack);
    if (Zq::RRtc::RRtcRoomComponent *room = roomComponent())
        room->setRoomCallBack(callBack);
}

RRoomCallBack *RRoomControlMgrImp::getCallBack()
{
    return m_callBack.load();
}

int RRoomControlMgrImp::getUserListCount(eRUserListType)
{
    return -1;
}

RResult RRoomControlMgrImp::getUserList(std::list<RUserInfo> &, eRUserListType)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::getUserInfo(RUserInfo &, int)
{
    return nonsupport();
}

int RRoomControlMgrImp::getAudientListCount(eRUserListType)
{
    return -1;
}

RResult RRoomControlMgrImp::getAudientList(std::list<RAudientInfo> &, eRUserListType)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::getRoomInfo(RRoomInfo &info)
{
    const slothjson::RMessageResponse_t reply = RRazUvodasEngineImp::instance()->sendMessageRsp(
        Zq::RRtc::RTopic::kRoom, std::string(), Zq::RMessage::eActionGet);
    RResult result;
    if (reply.result.code != Zq::RMessage::eNoError) {
        RRazUvodasEngineImp::toResult(reply, result);
        return result;
    }
    slothjson::RRoomInfo_t room;
    if (!slothjson::load_from_string(reply.data, room))
        return RResult{false, 0, "slothjson::decode fail"};
    // The room record carries the room password and the invitation code:
    // it goes to the log masked, and never to the standard output, which
    // is the meeting program's message channel.
    rtraceLog(2, "roominfo____{0}", Zq::RSecretMask::maskJson(reply.data));
    info.roomId = room.roomId;
    info.roomName = room.roomName;
    info.startTime = room.startTime;
    info.endTime = room.endTime;
    info.companyId = room.companyid;
    info.roomPwd = room.roomPwd;
    info.roomType = room.roomType;
    info.isAudience = room.isAudience;
    info.isWaitArea = room.isWaitArea;
    info.userId = room.owerSuid;
    info.audioState = room.audioState;
    info.videoState = room.videoState;
    info.roomState = room.roomState;
    info.bHaveEncrypt = room.bHaveEncrypt;
    info.confId = room.confId;
    info.inviteCode = room.inviteCode;
    info.isProRoom = room.isProRoom;
    if (Zq::RRtc::RRtcRoomComponent *component = roomComponent())
        info.domain = component->probeDomains();
    return result;
}

RResult RRoomControlMgrImp::getRLoginInfo(RLoginInfo &)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::getRoomDetailInfo(RRoomDetailInfo &info)
{
    if (Zq::RRtc::RRtcRoomComponent *room = roomComponent())
        info.roomId = room->getRoomId();
    return RResult();
}

int RRoomControlMgrImp::getExclusiveUserId()
{
    return -1;
}

bool RRoomControlMgrImp::getIsChair()
{
    return false;
}

int RRoomControlMgrImp::getUserId(eRUserIdType)
{
    return -1;
}

RResult RRoomControlMgrImp::changeUserName(const std::string &)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::lockRoom()
{
    return nonsupport();
}

RResult RRoomControlMgrImp::unLockRoom()
{
    return nonsupport();
}

RResult RRoomControlMgrImp::chairTransfter(int)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::dropUser(int)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::inviteUser(eInviteType, int, const std::string &)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::inviteUser(const std::list<int> &, eInviteMode, std::list<eInviteType>)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::dialInviteUser(const RDialInfo &)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::handUp()
{
    return nonsupport();
}

RResult RRoomControlMgrImp::handDown()
{
    return nonsupport();
}

RResult RRoomControlMgrImp::replyHandUp(int, bool)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::putAllHandDown()
{
    return nonsupport();
}

RResult RRoomControlMgrImp::switchRoomMode(eRoomMode)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::allMuteAudio()
{
    return nonsupport();
}

RResult RRoomControlMgrImp::allUnMuteAudio()
{
    return nonsupport();
}

RResult RRoomControlMgrImp::forceMuteAudio()
{
    return nonsupport();
}

RResult RRoomControlMgrImp::forceUnMuteAudio()
{
    return nonsupport();
}

RResult RRoomControlMgrImp::connectAudio(bool)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::disConnectAudio()
{
    return nonsupport();
}

bool RRoomControlMgrImp::getIsDisConnectAudio()
{
    return false;
}

RResult RRoomControlMgrImp::muteAudio(int)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::muteAudio()
{
    return nonsupport();
}

RResult RRoomControlMgrImp::unMuteAudio(int)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::unMuteAudio()
{
    return nonsupport();
}

eRDevSate RRoomControlMgrImp::getOwnAudioState()
{
    return eRDevSate();
}

eRDevSate RRoomControlMgrImp::getOwnVideoState()
{
    return eRDevSate();
}

RResult RRoomControlMgrImp::startAudio()
{
    return nonsupport();
}

RResult RRoomControlMgrImp::stopAudio()
{
    return nonsupport();
}

RResult RRoomControlMgrImp::lockFocusVideo(int, std::list<int>)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::unlockFocusVideo(int, std::list<int>)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::startRoomRecord()
{
    return nonsupport();
}

RResult RRoomControlMgrImp::stopRoomRecord()
{
    return nonsupport();
}

RResult RRoomControlMgrImp::setRoomReConnectInfo(const RReConnectInfo &info)
{
    Zq::RRtc::RRtcRoomComponent *room = roomComponent();
    if (!room)
        return nonsupport();
    VimoroRtc::ZQReConnectInfo engine;
    engine.countNum = info.reConnectCount;
    engine.interval = info.reConnectInterval;
    room->setRoomReConnectInfo(engine);
    return RResult();
}

int RRoomControlMgrImp::getReConnectCountNum()
{
    Zq::RRtc::RRtcRoomComponent *room = roomComponent();
    return room ? room->getReConnectCountNum() : 0;
}

int RRoomControlMgrImp::getReConnectCurrentNum()
{
    Zq::RRtc::RRtcRoomComponent *room = roomComponent();
    return room ? room->getReConnectCurrentNum() : 0;
}

int RRoomControlMgrImp::CancelReConnect()
{
    Zq::RRtc::RRtcRoomComponent *room = roomComponent();
    return room ? room->CancelReConnect() : 0;
}

int RRoomControlMgrImp::GotoReConnect()
{
    Zq::RRtc::RRtcRoomComponent *room = roomComponent();
    return room ? room->GotoReConnect() : 0;
}

RResult RRoomControlMgrImp::startRoomLive(const RLiveInfo &)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::stopRoomLive()
{
    return nonsupport();
}

RResult RRoomControlMgrImp::startMediaStats()
{
    return nonsupport();
}

RResult RRoomControlMgrImp::stopMediaStats()
{
    return nonsupport();
}

RResult RRoomControlMgrImp::setMediaStatsObserver(RMediaStatsObserver *observer)
{
    Zq::RRtc::RRtcRoomComponent *room = roomComponent();
    if (!room)
        return nonsupport();
    room->setMediaStatsObserver(observer);
    return RResult();
}

RResult RRoomControlMgrImp::SendIMMessage(const std::list<int> &, const std::string &)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::SetWaitAreaEnable(RWaitAreaState)
{
    return nonsupport();
}

bool RRoomControlMgrImp::getEnableWaitArea()
{
    return false;
}

RResult RRoomControlMgrImp::MoveUserRoomToWaitArea(int)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::AgreeUserWaitAreaToRoom(std::list<int>, bool)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::ExitWaitArea()
{
    return nonsupport();
}

RResult RRoomControlMgrImp::ReqWaitAreaUserList()
{
    return nonsupport();
}

RResult RRoomControlMgrImp::MoveUserRoomToAudient(int)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::AgreeUserAudientToRoom(int, bool)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::startSubtitle(RSubtitleInfo)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::stopSubtitle()
{
    return nonsupport();
}

RResult RRoomControlMgrImp::ReqUserAudientToRoom(bool)
{
    return nonsupport();
}

bool RRoomControlMgrImp::getAudientToRoomIsEnable()
{
    return false;
}

RResult RRoomControlMgrImp::setEnableAudientToRoom(bool)
{
    return nonsupport();
}

bool RRoomControlMgrImp::getIsRollCallIng()
{
    return false;
}

bool RRoomControlMgrImp::getOwnIsRollCall()
{
    return false;
}

bool RRoomControlMgrImp::getIsProScreenUser()
{
    return false;
}

bool RRoomControlMgrImp::gettSubtitleIsEnable()
{
    return false;
}

RResult RRoomControlMgrImp::getSubtitleInfo(RSubtitleInfo &)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::getHavePwd(std::string, std::string, bool &)
{
    return nonsupport();
}

std::list<RStreamInfo> RRoomControlMgrImp::getStreamInfo(int)
{
    return std::list<RStreamInfo>();
}

RResult RRoomControlMgrImp::getVideoWaterMarkInfo(RVideoWaterMarkInfo &)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::setPolldurationTime(int)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::moveUserAudientToRoom(int)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::setRealTimeSubTitlePower(int)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::setTransEnable(int)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::getDialUpInvitedCapabilitys(RDialUpInvitedCapabilitysInfo &)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::getDialGatEWayListInfo(std::list<RGateWayInfo> &)
{
    return nonsupport();
}

bool RRoomControlMgrImp::getGateWayIsEnable()
{
    return false;
}

RResult RRoomControlMgrImp::getCreateVoteUrl()
{
    return nonsupport();
}

RResult RRoomControlMgrImp::getVoteList()
{
    return nonsupport();
}

RResult RRoomControlMgrImp::getSignStartRequest(RRSignStartReOptions)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::getSignStopRequest()
{
    return nonsupport();
}

RResult RRoomControlMgrImp::getSignListRequest()
{
    return nonsupport();
}

RResult RRoomControlMgrImp::getSignDetailRequest(RRSignDetailReOptions)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::getSignAddRequest()
{
    return nonsupport();
}

RResult RRoomControlMgrImp::getSignStateRequest()
{
    return nonsupport();
}

RResult RRoomControlMgrImp::sendDictionaryInfo(RDictionaryInfoList &)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::reqCommonInfo(RRCommonType)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::setVideoCtrlPower(eRVideoPower)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::reqVideoControl(uint64_t, eRVideoCtrlOp)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::rspVideoControlApply(uint64_t, bool)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::setVideoControlCmd(uint64_t, eRVideoCtrlCmd)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::setUserToCoHost(eRCoHostCtrlOp, uint64_t)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::gettranscription(int &)
{
    return nonsupport();
}

RResult RRoomControlMgrImp::getConfInviteTemplate(bool &, std::string &)
{
    return nonsupport();
}

} // namespace rudvane
