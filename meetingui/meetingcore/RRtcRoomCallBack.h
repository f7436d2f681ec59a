#pragma once

#include "meetingui/meetingcore/RRtcFacadeTypes.h"
#include "meetingui/meetingcore/RRtcRoomListener.h"

#include "platform/corelib/RMutex.h"

#include <QMetaType>
#include <QObject>

#include <deque>
#include <functional>

#include "mivarex_export.h"

Q_DECLARE_METATYPE(Zq::RDaveVOPresenter::RFacadeResult)
Q_DECLARE_METATYPE(Zq::RDaveVOPresenter::RFacadeRoomInfo)
Q_DECLARE_METATYPE(Zq::RDaveVOPresenter::RFacadeUserInfo)

namespace Zq::RDaveVOPresenter {

// Turns the facade's room reports, made on its threads, into Qt signals
// emitted on the adapter's own thread (the GUI thread), in the order the
// facade reported them. The reports are handed over through a queue under a
// lock of ours, not carried by the toolkit's cross-thread events.
class MIVAREX_EXPORT RRtcRoomCallBack : public QObject, public RRtcRoomListener
{
    Q_OBJECT
public:
    explicit RRtcRoomCallBack(QObject *parent = nullptr);
    ~RRtcRoomCallBack() override;

    void onRoomJoinConfirm(RFacadeResult result, RFacadeRoomInfo room) override;
    void onRoomLeaveConfirm(RFacadeResult result) override;
    void onRoomEndConfirm(RFacadeResult result) override;
    void onUserJoinConfirm(RFacadeUserInfo user) override;
    void onUserLeaveConfirm(std::int64_t userId) override;
    void onUserListConfirm(RFacadeResult result) override;
    void onRecvIMMessage(int userId, const std::string &message) override;
    void onParticipantEvent(const RParticipantEvent &event) override;
    // The chair's caption (RRtcRoomCallBackCaptions.cpp).
    void onRoomSubtitleStart(const rudvane::RSubtitleInfo &info) override;
    void onRoomSubtitleStop() override;
    void onMeetingFeature(const RMeetingFeatureReport &report) override;
    void onUserVideoControl(std::uint64_t userId, int op) override;
    void onUserVideoControlApply(std::uint64_t userId, bool agree) override;
    // The moderator's room states (RRtcRoomCallBackModerator.cpp).
    void onRoomLockConfirm(bool locked) override;
    void onRoomRecordConfirm(RFacadeResult result, bool recording, int display) override;
    void onRoomLiveConfirm(RFacadeResult result, bool live) override;
    void onRoomLiveInfoConfirm(const rudvane::RLiveInfo &info) override;
    void onRoomModeConfirm(int mode) override;
    void onAudientToRoomEnableConfirm(bool enabled) override;
    void onRoomInfoConfirm(RFacadeResult result, const rudvane::RRoomDetailInfo &info) override;
    void onRoomReConnect(int state) override;
    // The room's other state changes (RRtcRoomCallBackRoomState.cpp).
    void onRoomStateConfirm(RFacadeResult result, int state) override;
    // The audience's move to the guest seats (RRtcRoomCallBackAudience.cpp).
    void onUserToGuest(bool agree) override;
    // The live subtitles (RRtcRoomCallBackSubtitles.cpp).
    void onRealTimeSubTitlePermission(int roomId, int termId, int permission) override;
    void onRealTimeSubTitleTransEnable(int state, int errorCode,
                                       const std::string &reason) override;

    // The current speaker (RRtcRoomCallBackSpeaker.cpp).
    void onUserSpeakConfirm(std::int64_t userId, const std::string &name) override;
    // The roster's, the audience's and the room's other reports
    // (RRtcRoomCallBackReports.cpp).
    void onOffLineUserAddConfirm(const rudvane::RUserInfo &user) override;
    void onOffLineUserLeaveConfirm(const rudvane::RUserInfo &user) override;
    void onAudientListConfirm(const rudvane::RResult &result) override;
    void onAudientJoinConfirm(const rudvane::RAudientInfo &member) override;
    void onAudientLeaveConfirm(const rudvane::RAudientInfo &member) override;
    void onAudientToRoomApplyConfirm(const rudvane::RAudientInfo &member, bool apply) override;
    void onLockFocusVideoConfirm(const rudvane::RUserVideoInfo &video, bool locked) override;
    void onRollCallStateChange(const rudvane::RResult &result, bool started) override;
    void onPushServerIsConnected(bool connected) override;
    void onSameUserInRoomInfoChange(int userId, const rudvane::RSameUserChangeInfo &info) override;
    void onDictionaryInfoList(const rudvane::RResult &result,
                              const rudvane::RDictionaryInfoList &list) override;
    void onMeetingRemind(const rudvane::PelmarkRemindInfo &info) override;
    void onCommonInfoConfirm(const rudvane::RResult &result) override;
    void onUserVideoPowerConfirm(std::uint64_t userId, int power) override;
    void onSetCoHostResult(int op, const rudvane::RResult &result) override;

Q_SIGNALS:
    void signal_UserSpeakConfirm(qint64 userId, QString userName);
    void signal_RoomJoinConfirm(Zq::RDaveVOPresenter::RFacadeResult result,
                                Zq::RDaveVOPresenter::RFacadeRoomInfo room);
    // State 1 right after a successful join.
    void signal_RoomReConnectConfirm(int state);
    void signal_RoomStateConfirm(Zq::RDaveVOPresenter::RFacadeResult result, int state);
    void signal_RoomLeaveConfirm(Zq::RDaveVOPresenter::RFacadeResult result);
    void signal_RoomEndConfirm(Zq::RDaveVOPresenter::RFacadeResult result);
    void signal_UserJoinConfirm(Zq::RDaveVOPresenter::RFacadeUserInfo user);
    void signal_UserLeaveConfirm(qint64 userId);
    void signal_UserListConfirm(Zq::RDaveVOPresenter::RFacadeResult result);
    // Emitted on the adapter's thread; connect directly.
    void signal_RecvIMMessage(int userId, const std::string &message);
    void signal_ParticipantEvent(Zq::RDaveVOPresenter::RParticipantEvent event);
    // The caption as the room confirmed it, and its end; emitted on the
    // adapter's thread: connect directly.
    void signal_RoomSubtitleStart(const rudvane::RSubtitleInfo &info);
    void signal_RoomSubtitleStop();
    // Sign-in, votes and the push server's messages; emitted on the
    // adapter's thread: connect directly.
    void signal_MeetingFeature(const Zq::RDaveVOPresenter::RMeetingFeatureReport &report);
    void signal_UserVideoControlConfirm(quint64 userId, int op);
    void signal_UserVideoControlApplyConfirm(quint64 userId, bool agree);
    // The moderator's room states, emitted on the adapter's thread in the
    // facade's order: connect directly. The reconnection's state is every
    // state the facade reports (0 started, 1 reconnected, 2 failed).
    void signal_RoomLockConfirm(bool isLock);
    void signal_RoomRecordConfirm(Zq::RDaveVOPresenter::RFacadeResult result, bool recordType,
                                  int display);
    void signal_RoomLiveConfirm(Zq::RDaveVOPresenter::RFacadeResult result, bool liveType);
    void signal_RoomLiveInfoConfirm(const rudvane::RLiveInfo &liveInfo);
    void signal_onRoomModeConfirm(int roomMode);
    void signal_AudientToRoomEnableConfirm(bool bEnable);
    void signal_RoomInfoConfirm(Zq::RDaveVOPresenter::RFacadeResult result,
                                const rudvane::RRoomDetailInfo &roomInfo);
    void signal_RoomFailover(int state);
    void signal_UserToGuestConfirm(bool agree);
    // The chair passed from oldUserid to newUserid (also carried by the
    // participant event); the live subtitles' permission and the
    // translation switch's answer. Emitted on the adapter's thread.
    void signal_ChairTransferConfirm(int newUserid, int oldUserid);
    void signal_changeRealTimeSubtitleLimit(int _iRoomid, int _iTermId, int _iPerMission);
    void signal_onSubtitleTransEnable(int iState, int iErrorCode, std::string strReason);

    // The roster's, the audience's and the room's other reports, emitted on
    // the adapter's thread in the facade's order: connect directly.
    void signal_OffLineUserAddConfirm(const rudvane::RUserInfo &userInfo);
    void signal_OffLineUserLeaveConfirm(const rudvane::RUserInfo &userInfo);
    void signal_AudientListConfirm(const rudvane::RResult &rResult);
    void signal_AudientJoinConfirm(const rudvane::RAudientInfo &audientInfo);
    void signal_AudientLeaveConfirm(const rudvane::RAudientInfo &audientInfo);
    void signal_AudientToRoomApplyConfirm(const rudvane::RAudientInfo &audientInfo, bool bApply);
    void signal_LockFocusVideoConfirm(const rudvane::RUserVideoInfo &videoInfo, bool type);
    void signal_RollCallStateChange(const rudvane::RResult &result, bool bStart);
    void signal_PushServerIsConnected(bool bConnected);
    void signal_sameUserInRoomInfoChange(int iUserId, const rudvane::RSameUserChangeInfo &info);
    void signal_DictionaryInfoList(const rudvane::RResult &result,
                                   const rudvane::RDictionaryInfoList &dictionaryInfoList);
    void signal_MeetingRemind(const rudvane::PelmarkRemindInfo &status);
    void signal_CommonInfoConfirm(const rudvane::RResult &result);
    void signal_UserVideoPowerConfirm(quint64 userId, int videoPower);
    void signal_SetCoHostResult(int op, const rudvane::RResult &result);

private:
    void hand(std::function<void()> emitter);
    Q_INVOKABLE void deliver();

    Zq::RMutex m_mutex;
    std::deque<std::function<void()>> m_handed ZQ_GUARDED_BY(m_mutex);
    // A delivery is posted to the GUI thread and has not begun: reports
    // handed meanwhile wait for it instead of posting one each.
    bool m_deliveryPosted ZQ_GUARDED_BY(m_mutex) = false;
};

} // namespace Zq::RDaveVOPresenter
