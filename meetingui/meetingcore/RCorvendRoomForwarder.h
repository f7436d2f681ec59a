#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <thread>
#include <vector>

#include "meetingui/meetingcore/RParticipantEvent.h"
#include "meetingui/meetingcore/RRtcFacadeTypes.h"
#include "platform/corelib/RMutex.h"
#include "rtcbusiness/shared/components/RRoomCallBack.h"

#include "mivarex_export.h"

namespace Zq::RDaveVOPresenter {

class RRtcRoomListener;

// The RTC library's room callback of the meeting engine: the join, leave
// and end confirmations and the peers' joins and leaves, turned into the
// engine's records and passed to the one room listener. Calls come on the
// library's threads; replacing the listener waits for a report to it under
// way on another thread, so a listener cleared here is never called again.
// No lock is held while the listener runs: it may itself set a listener or
// have a join answered (the engine's own refusal) without a deadlock.
class MIVAREX_EXPORT RCorvendRoomForwarder final : public rudvane::RRoomCallBack
{
public:
    RCorvendRoomForwarder() = default;
    ~RCorvendRoomForwarder() = default;
    RCorvendRoomForwarder(const RCorvendRoomForwarder &) = delete;
    RCorvendRoomForwarder &operator=(const RCorvendRoomForwarder &) = delete;

    void setListener(RRtcRoomListener *listener) ZQ_EXCLUDES(m_mutex);
    // A join answered by the facade itself (an entry the library refused).
    void confirmJoin(const RFacadeResult &result, const RFacadeRoomInfo &room) ZQ_EXCLUDES(m_mutex);

    // The library's room record as the engine keeps it.
    static RFacadeRoomInfo roomOf(const rudvane::RRoomInfo &room);
    static RFacadeResult resultOf(const rudvane::RResult &result);
    static RFacadeUserInfo userOf(const rudvane::RUserInfo &user);
    // How many join answers the library has given so far.
    int joinAnswers() const { return m_joinAnswers.load(); }

    void onRoomJoinConfirm(rudvane::RResult result, const rudvane::RRoomInfo &room) override;
    void onRoomLeaveConfirm(rudvane::RResult result) override;
    void onRoomEndConfirm(rudvane::RResult result) override;
    void onUserJoinConfirm(const rudvane::RUserInfo &user) override;
    void onUserLeaveConfirm(const rudvane::RUserInfo &user) override;
    void onUserListConfirm(rudvane::RResult result) override;
    // The current speaker (RCorvendRoomForwarderSpeaker.cpp).
    void onUserSpeakConfirm(int userId, std::string name) override;
    void OnRecvIMMessage(int userId, const std::string &message) override;

    // The participants' changes, handed on as participant events.
    void onUserHandUpConfirm(int userId, bool up) override;
    void onAllUserHandDownConfirm() override;
    void onUserReplyHandUpConfirm(int userId, bool agree) override;
    void onUserMuteAudioConfirm(int userId, bool muted) override;
    void onAllUserMuteAudioConfirm(bool muted) override;
    void onUserForceMuteAudioConfirm(bool forced) override;
    void onUserAudioMute(uint64_t userId) override;
    void onUserAudioUnmute(uint64_t userId) override;
    void onUserAudioChanageConfirm(uint64_t userId, std::string device,
                                   rudvane::eRDevSate state) override;
    void onUserVideoChanageConfirm(uint64_t userId, int streamId, int state) override;
    void onChairTransferConfirm(int newChair, int oldChair) override;
    void onUserChangeNameConfirm(int userId, std::string name) override;
    void onUserToCoHostConfirm(rudvane::eRCoHostCtrlOp op, uint64_t userId, bool tip) override;
    void onWaitAreaState(rudvane::RWaitAreaState state) override;
    void onWaitAreaUserList(std::list<rudvane::RUserInfo> users) override;
    void onUserJoinWaitArea(const rudvane::RUserInfo &user) override;
    void onUserLeaveWaitArea(int userId) override;
    void onUserFromWaitAreaToRoom(int userId) override;
    void onDialInviteConfirm(rudvane::RResult result) override;
    // The chair's caption (RCorvendRoomForwarderCaptions.cpp).
    void onRoomSubtitleStart(const rudvane::RSubtitleInfo &info) override;
    void onRoomSubtitleStop() override;
    // Sign-in, votes and the push server's messages, each one feature
    // report (RCorvendRoomForwarderSignVote.cpp).
    void onSignStartConfirm(rudvane::RResult result) override;
    void onSignStopConfirm(rudvane::RResult result) override;
    void onSignAddConfirm(rudvane::RResult result) override;
    void onSignListConfirm(rudvane::RResult result, const rudvane::RSignList &list) override;
    void onSignDetailsConfirm(rudvane::RResult result, const rudvane::RSignDetail &detail) override;
    void onSignStateConfirm(rudvane::RResult result,
                            const rudvane::RSignStateDetail &state) override;
    void onSignStartStateConfirm(rudvane::RResult result,
                                 const rudvane::RSignSendStart &notice) override;
    void onSignStopStateConfirm(rudvane::RResult result,
                                const rudvane::RSignSendStop &notice) override;
    void onSignAddStateConfirm(rudvane::RResult result,
                               const rudvane::RSignSendAdd &notice) override;
    void onCreateVoteUrlConfirm(rudvane::RResult result, const std::string &url) override;
    void onVoteListConfirm(rudvane::RResult result, const rudvane::RVoteList &list) override;
    void onVoteStatusChangeConfirm(rudvane::RVoteStatusChangeInfo info) override;
    void onPushServerRecvMsgConfirm(const std::string &message) override;
    void onUserVideoControlConfirm(uint64_t userId, rudvane::eRVideoCtrlOp op) override;
    void onUserVideoControlApplyConfirm(uint64_t userId, bool agree) override;
    // The moderator's room states (RCorvendRoomForwarderModerator.cpp).
    void onRoomLockConfirm(bool locked) override;
    void onRoomRecordConfirm(rudvane::RResult result, bool recording, int display) override;
    void onRoomLiveConfirm(rudvane::RResult result, bool live) override;
    void onRoomLiveInfoConfirm(const rudvane::RLiveInfo &info) override;
    void onRoomModeConfirm(rudvane::eRoomMode mode) override;
    void onAudientToRoomEnableConfirm(bool enabled) override;
    void onRoomInfoConfirm(rudvane::RResult result, const rudvane::RRoomDetailInfo &info) override;
    void onRoomReConnectConfirm(rudvane::eFailoverState state) override;
    // The room's other state changes (RCorvendRoomForwarderRoomState.cpp).
    void onRoomStateConfirm(rudvane::RResult result, rudvane::eRoomState state) override;
    void onUserToGuestConfirm(bool agree) override;
    // The live subtitles' permission and translation switch
    // (RCorvendRoomForwarderSubtitles.cpp).
    void onRealTimeSubTitlePermission(int roomId, int termId, int permission) override;
    void onRealTimeSubTitleTransEnable(bool state, int errorCode, std::string reason) override;

    // The roster's, the audience's and the room's other reports
    // (RCorvendRoomForwarderReports.cpp).
    void onOffLineUserLeaveConfirm(const rudvane::RUserInfo &user) override;
    void onOffLineUserAddConfirm(const rudvane::RUserInfo &user) override;
    void onAudientListConfirm(rudvane::RResult result) override;
    void onAudientJoinConfirm(const rudvane::RAudientInfo &member) override;
    void onAudientLeaveConfirm(const rudvane::RAudientInfo &member) override;
    void onAudientToRoomApplyConfirm(const rudvane::RAudientInfo &member, bool apply) override;
    void onLockFocusVideoConfirm(const rudvane::RUserVideoInfo &video, bool locked) override;
    void onRollCallStateChange(rudvane::RResult result, bool started) override;
    void onPushServerIsConnected(bool connected) override;
    void onSameUserInRoomInfoChange(int userId, const rudvane::RSameUserChangeInfo &info) override;
    void onDictionaryInfoList(rudvane::RResult result,
                              const rudvane::RDictionaryInfoList &list) override;
    void onMeetingRemind(rudvane::RResult result, const rudvane::PelmarkRemindInfo &info) override;
    void onCommonInfoConfirm(rudvane::RResult result, rudvane::RRCommonType type,
                             const std::string &data) override;
    void onUserVideoPowerConfirm(uint64_t userId, rudvane::eRVideoPower power) override;
    void onSetCoHostResult(rudvane::eRCoHostCtrlOp op, rudvane::RResult result) override;

private:
    void reportParticipantEvent(const RParticipantEvent &event) ZQ_EXCLUDES(m_mutex);
    template <typename Call> void report(const Call &call) ZQ_EXCLUDES(m_mutex);
    // The same for the meeting features' reports (captions, sign-in, votes),
    // defined with them.
    void reportFeature(const std::function<void(RRtcRoomListener *)> &call) ZQ_EXCLUDES(m_mutex);

    // The present listener, its report registered as under way (null:
    // none, nothing registered); endReport ends it.
    RRtcRoomListener *beginReport() ZQ_EXCLUDES(m_mutex);
    void endReport(RRtcRoomListener *listener) ZQ_EXCLUDES(m_mutex);
    // Runs call with the present listener, registered as under way.
    void deliver(const std::function<void(RRtcRoomListener *)> &call) ZQ_EXCLUDES(m_mutex);

    struct ReportUnderWay
    {
        std::thread::id thread;
        RRtcRoomListener *listener = nullptr;
    };
    Zq::RMutex m_mutex;
    RRtcRoomListener *m_listener ZQ_GUARDED_BY(m_mutex) = nullptr;
    std::vector<ReportUnderWay> m_reportsUnderWay ZQ_GUARDED_BY(m_mutex);
    std::condition_variable m_reportEnded;
    std::atomic<int> m_joinAnswers{0};
};

} // namespace Zq::RDaveVOPresenter
