// The main-screen presenter's share of the room's other reports: the
// network's quality, the push server's connection, an audience member's application for a guest
// seat, the roll call, the meeting's reminder and a participant's camera-control power. The adapter
// emits them on this thread: connected directly.
#include "meetingui/meetingcore/RRtcNetWorkCallback.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/meetingcore/RRtcScreenShareCallBack.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "meetingui/presenters/RShareAudioRelay.h"
#include "platform/corelib/RLog.h"
#include "qtcore/views/RIAudioView.h"
#include "qtcore/views/RIDeviceSettingView.h"
#include "qtcore/views/RIHnadupView.h"
#include "qtcore/views/RILayoutView.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "qtcore/views/RIMeetingShareView.h"
#include "qtcore/views/RIParticipantView.h"
#include "rtcbusiness/meeting/facade/RRScreenShareMgr.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"

namespace Zq::RDaveVOPresenter {

namespace {
// The user-id kind of this client's own user.
constexpr int kOwnUserIdType = 4;
// The window's camera-control notices by kind.
constexpr int kRollCallNotice = 2;
constexpr int kVideoPowerNotice = 6;
} // namespace

void RMainScreenBusiness::connectRoomReports()
{
    // The network's quality, reported on the library's thread: the title
    // bar's network mark shows it.
    if (RRtcNetWorkCallback *network = m_param ? m_param->netWorkCallBack : nullptr)
        connect(
            network, &RRtcNetWorkCallback::sign_networkStatusConfirm, this,
            [this](rudvane::RNetWorkQuality quality) {
                if (m_param && m_param->mainWindowView)
                    m_param->mainWindowView->updateNetWorkState(quality);
            },
            Qt::QueuedConnection);
    if (!m_roomCallBack)
        return;
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_PushServerIsConnected, this,
            &RMainScreenBusiness::slot_PushServerIsConnected, Qt::DirectConnection);
    connect(
        m_roomCallBack, &RRtcRoomCallBack::signal_AudientToRoomApplyConfirm, this,
        [this](const rudvane::RAudientInfo &member, bool apply) {
            // Only the chair and the co-hosts answer applications.
            if (!isChairOrCoHost())
                return;
            if (m_param->participantView)
                m_param->participantView->updateAudientHandUp(member.userId, apply);
            if (m_param->mainWindowView)
                m_param->mainWindowView->audientApplyToGuest(member, apply);
        },
        Qt::DirectConnection);
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_RollCallStateChange, this,
            &RMainScreenBusiness::slot_RollCallStateChange, Qt::DirectConnection);
    connect(
        m_roomCallBack, &RRtcRoomCallBack::signal_MeetingRemind, this,
        [this](const rudvane::PelmarkRemindInfo &info) {
            if (m_param && m_param->mainWindowView)
                m_param->mainWindowView->updateMeetingRemindInfo(info);
        },
        Qt::DirectConnection);
    // The company's settings arrived after the window entered the meeting
    // (or before another): the window offers the captions they allow.
    connect(
        m_roomCallBack, &RRtcRoomCallBack::signal_CommonInfoConfirm, this,
        [this](const rudvane::RResult &result) {
            if (result.bSuccess && m_param && m_param->mainWindowView)
                m_param->mainWindowView->applyCaptionsSetting();
        },
        Qt::DirectConnection);
    connect(
        m_roomCallBack, &RRtcRoomCallBack::signal_UserVideoPowerConfirm, this,
        [this](quint64 userId, int) {
            if (m_param && m_param->mainWindowView)
                m_param->mainWindowView->showCtrPTZAbnormalTip(kVideoPowerNotice, userId);
        },
        Qt::DirectConnection);
}

void RMainScreenBusiness::connectShareAudio()
{
    RRtcScreenShareCallBack *share = m_param ? m_param->shareCallBack : nullptr;
    RIMeetingShareView *view = m_param ? m_param->meetingShareView : nullptr;
    if (!share || !view)
        return;
    // The library asks on its own thread for the next block of the shared
    // media's sound and sends the buffer when the call returns: the relay
    // answers there and then with a block the share view filled on the GUI
    // thread, so the view is never called from the library's thread.
    delete m_shareAudio;
    m_shareAudio = new RShareAudioRelay(view, this);
    m_shareAudio->listenTo(share);
}

void RMainScreenBusiness::slot_RollCallStateChange(const rudvane::RResult &result, bool started)
{
    if (!m_param)
        return;
    RIMainWindowView *window = m_param->mainWindowView;
    rudvane::RRoomControlMgr *room = m_param->roomControlMgr;
    if (result.bSuccess && started) {
        if (m_param->layoutView)
            m_param->layoutView->hideLayoutWidget();
        RIMeetingShareControlView *bar = m_param->shareControlView;
        rudvane::RRScreenShareMgr *share = m_param->screenShareMgr;
        // The local user's share ends: everybody looks at the roll call.
        if (share && room && share->getShareState() == rudvane::eShareState(1) &&
            share->getShareUserId() == room->getUserId(rudvane::eRUserIdType(kOwnUserIdType))) {
            if (room->getIsProScreenUser()) {
                showTip(tr("Roll call, please hold on"));
                if (m_param->participantView)
                    m_param->participantView->onHandDownResult(true, std::string());
                if (bar) {
                    bar->slot_stop_share();
                    bar->setApplySpeechBtnState(false);
                }
                return;
            }
            if (bar) {
                bar->slot_stop_share();
                bar->setApplySpeechBtnState(false);
            }
        }
        // Raised hands come down and the microphone and hand-up buttons
        // follow the roll call's rules.
        if (bar)
            bar->setApplySpeechBtnState(false);
        if (m_param->meetingShareView)
            m_param->meetingShareView->hideShareWidgets();
        if (m_param->participantView)
            m_param->participantView->onHandDownResult(true, std::string());
        if (window) {
            window->showCtrPTZAbnormalTip(kRollCallNotice, 0);
            showTip(tr("Roll call has begun.Please get ready"));
            window->updateLocalStyleState(zqview::eMainTopBarState(2));
        }
        if (m_param->audioView)
            m_param->audioView->onRollCall(true);
        if (m_param->handupView)
            m_param->handupView->onRollCall(true);
        return;
    }
    if (started || !window)
        return;
    showTip(result.strErrorReason.empty() ? tr("Roll call is over")
                                          : QString::fromStdString(result.strErrorReason));
    if (room) {
        rudvane::RRoomInfo info;
        room->getRoomInfo(info);
        if (!info.isAudience)
            window->updateLocalStyleState(zqview::eMainTopBarState(1));
    }
}

} // namespace Zq::RDaveVOPresenter

namespace Zq::RDaveVOPresenter {

void RMainScreenBusiness::connectInvitations()
{
    RIDeviceSettingView *settings = m_param ? m_param->deviceSettingView : nullptr;
    if (!settings)
        return;
    // The incoming-call window's answer: accepting leaves this meeting
    // (signal 40) and joins the other (signal 39), which waits for the
    // leave's confirmation.
    keepConnection(settings->signal_inviteJoinMeetting.connect(
        [this](rudvane::RRoomConfiguration &config, const std::string &conferenceId) {
            slot_inviteJoinMeetting(config, conferenceId);
        }));
    keepConnection(settings->signal_inviteLeaveMeeting.connect([this] { leaveMeeting(); }));
    if (!m_roomCallBack)
        return;
    connect(
        m_roomCallBack, &RRtcRoomCallBack::signal_RoomJoinConfirm, this,
        [this](RFacadeResult result, RFacadeRoomInfo) {
            if (result.bSuccess && m_param && m_param->deviceSettingView)
                m_param->deviceSettingView->onRoomJoined();
        },
        Qt::QueuedConnection);
    connect(
        m_roomCallBack, &RRtcRoomCallBack::signal_RoomLeaveConfirm, this,
        [this](RFacadeResult) {
            if (m_param && m_param->deviceSettingView)
                m_param->deviceSettingView->onRoomLeft();
        },
        Qt::QueuedConnection);
}

void RMainScreenBusiness::slot_inviteJoinMeetting(const rudvane::RRoomConfiguration &invited,
                                                  const std::string &conferenceId)
{
    RFacadeRoomConfiguration config;
    config.roomPwd = invited.roomPwd;
    config.enableVideo = invited.enableVideo;
    config.enableAudio = invited.enableAudio;
    config.isMute = invited.isMute;
    config.isDisAudioDev = invited.isDisAudioDev;
    config.isCameraOn = invited.isCameraOn;
    config.enableRec = invited.enableRec;
    config.isProScreen = invited.isProScreen;
    config.encodeType = invited.encodeType;
    // The account's name, company and service, not the invitation's.
    config.userName = m_configuration.userName;
    config.companyId = m_configuration.companyId;
    config.domains =
        m_configuration.bUserProDomain ? m_configuration.proxyDomains : m_configuration.domains;
    std::string roomId = conferenceId;
    const std::size_t at = conferenceId.find('@');
    if (at != std::string::npos) {
        roomId = conferenceId.substr(0, at);
        config.companyId = conferenceId.substr(at + 1);
    }
    if (roomId.empty()) {
        rtraceLog(2, "RMainScreenBusiness: an invitation without a meeting number ignored");
        return;
    }
    config.userId = static_cast<std::int64_t>(m_configuration.userId);
    rtraceLog(2, "RMainScreenBusiness: joining {0} from an invitation", roomId);
    joinMeeting(m_configuration.token, roomId, m_configuration.userId, config);
}

} // namespace Zq::RDaveVOPresenter
