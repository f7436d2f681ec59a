// The main-screen presenter on the room's participant reports that concern
// the meeting as a whole: the local user moved into the waiting area (the
// share ends, the meeting's views are put back and the waiting page shows),
// out of it again (the joining page, then the main page once the room's
// roster comes), or out of the meeting from it; and a rename of the local
// user while another participant's share carries a watermark with the name.
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/RDaveVOMeetingData.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "platform/corelib/RLog.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/views/RIAudioSwitchView.h"
#include "qtcore/views/RIAudioView.h"
#include "qtcore/views/RIChatView.h"
#include "qtcore/views/RIInviteView.h"
#include "qtcore/views/RILayoutView.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "qtcore/views/RIMeetingShareView.h"
#include "qtcore/views/RIParticipantView.h"
#include "qtcore/views/RIRealtimesubtitleView.h"
#include "qtcore/views/RISignView.h"
#include "qtcore/views/RIStaticspageView.h"
#include "qtcore/views/RIVoteView.h"
#include "rtcbusiness/meeting/facade/RRScreenShareMgr.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "rtcbusiness/meeting/facade/RVideoDeviceMgr.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>

namespace Zq::RDaveVOPresenter {

namespace {

constexpr int kOwnUserIdType = 4;
// A room name at least this wide (in pixels of the title's font) is elided.
constexpr int kTitleNameWidth = 120;
// The room's conference mode in which the chair controls the layout.
constexpr int kChairControlledRoom = 1;
// How long after the main page shows the offer to connect the audio comes.
constexpr int kConnectAudioTipDelayMs = 800;

} // namespace

void RMainScreenBusiness::connectWaitArea()
{
    if (!m_roomCallBack)
        return;
    // Emitted on this thread, in the facade's order. (The roster's arrival
    // is handled with its watermarks: RMainScreenWaterMarks.cpp.)
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_ParticipantEvent, this,
            &RMainScreenBusiness::slot_participantEvent, Qt::DirectConnection);
}

void RMainScreenBusiness::slot_participantEvent(const RParticipantEvent &event)
{
    switch (event.kind) {
    case RParticipantEvent::WaitAreaJoin:
        onUserJoinWaitArea(event.userId);
        break;
    case RParticipantEvent::WaitAreaLeave:
        onUserLeaveWaitArea(event.userId);
        break;
    case RParticipantEvent::WaitAreaToRoom:
        onUserFromWaitAreaToRoom(event.userId);
        break;
    case RParticipantEvent::Rename:
        slot_UserChangeNameConfirm(event.userId, event.text);
        break;
    case RParticipantEvent::CoHost:
        slot_UserToCoHostConfirm(event.state, static_cast<std::uint64_t>(event.userId), event.flag);
        break;
    case RParticipantEvent::ReplyHandUp:
        slot_UserReplyHandUpConfirm(event.userId, event.flag);
        break;
    case RParticipantEvent::VideoState:
        slot_userVideoStateUpdate(event.userId, event.state);
        break;
    default:
        break;
    }
}

bool RMainScreenBusiness::isLocalUser(std::int64_t userId) const
{
    if (userId == 0)
        return false;
    if (userId == localUserId())
        return true;
    // Out of the room (in the waiting area) the room no longer names its
    // own terminal: the id the meeting was entered with still does.
    return static_cast<std::uint64_t>(userId) == RDaveVOMeetingData::instance()->userId();
}

void RMainScreenBusiness::onUserJoinWaitArea(int userId)
{
    RIMainWindowView *window = m_param ? m_param->mainWindowView : nullptr;
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    const bool local = isLocalUser(userId);
    const bool chair = room && room->getIsChair();
    if (local && !chair && window) {
        window->setIsCallWait(true);
        window->hideWaterMarkWidget();
    }
    if (!room)
        return;
    rtraceLog(2, "RMainScreenBusiness: user {0} into the waiting area, chair {1}, co-host {2}",
              userId, chair, RDaveVOContext::instance().isCoHost());
    // Another participant's row moves to the waiting list in the
    // participants panel, which its presenter keeps.
    if (!local || chair)
        return;
    stopLocalShare();
    resetViews(true, false);
    rudvane::RRoomInfo info;
    room->getRoomInfo(info);
    if (window) {
        window->enterWaitGroup(info.roomName, info.roomId);
        window->showTransitionPage(RIMainWindowView::ePage_Wait, rudvane::eRoomState(0));
    }
}

void RMainScreenBusiness::onUserLeaveWaitArea(int userId)
{
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    if (!isLocalUser(userId) || (room && room->getIsChair()))
        return;
    // Out of the waiting area without entering the room (refused, or gone
    // from it): the window goes.
    if (m_param && m_param->mainWindowView)
        m_param->mainWindowView->resetUi();
}

void RMainScreenBusiness::onUserFromWaitAreaToRoom(int userId)
{
    RIMainWindowView *window = m_param ? m_param->mainWindowView : nullptr;
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    if (!isLocalUser(userId) || !window)
        return;
    rtraceLog(2, "RMainScreenBusiness: user {0} from the waiting area into the room", userId);
    rudvane::RRoomInfo info;
    if (room)
        room->getRoomInfo(info);
    setWindowTitleFor(info.roomId, info.roomName, info.bHaveEncrypt);
    window->setIsCallWait(false);
    // Only a participant of the room is moved to the waiting area, never an
    // audience member: the window keeps its participant layout (setting it
    // again would ask the room's transcription anew and take away the
    // captions button the join left).
    // The joining page until the room's roster comes (slot_UserListConfirm).
    window->showTransitionPage(RIMainWindowView::ePage_Loading, rudvane::eRoomState(0));
    rudvane::RRScreenShareMgr *share = m_param->screenShareMgr;
    if (!room || !share || userId != room->getUserId(rudvane::eRUserIdType(kOwnUserIdType)) ||
        share->getShareState() != rudvane::eShareRunning)
        return;
    rudvane::RScreenConfig config;
    share->getScreenConfig(config);
    if (config.isWaterMark)
        window->updateScreenShareConfigConfirm(config);
}

void RMainScreenBusiness::slot_UserListConfirm(RFacadeResult)
{
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    if (RDaveVOContext::instance().isProScreen() || !room)
        return;
    if (m_entryCancelled)
        return;
    m_ownCamera = static_cast<int>(room->getOwnVideoState());
    rudvane::RRoomInfo info;
    room->getRoomInfo(info);
    RIMainWindowView *window = m_param->mainWindowView;
    // A caption the room already shows is shown to whoever arrives (the
    // audience has no caption bar).
    if (room->gettSubtitleIsEnable() && !info.isAudience && window) {
        rudvane::RSubtitleInfo caption;
        room->getSubtitleInfo(caption);
        m_captionRunning = true;
        m_confirmedCaption = caption;
        window->onRoomSubtitleStartConfirm(caption);
    }
    const RDaveVOContext &context = RDaveVOContext::instance();
    const bool inviteAllowed = context.isChair() || context.isCoHost();
    if (m_param->inviteView)
        m_param->inviteView->setInviteButtonVisible(inviteAllowed);
    if (m_param->shareControlView)
        m_param->shareControlView->setInviteBtnVisible(inviteAllowed);
    rtraceLog(2, "RMainScreenBusiness::slot_UserListConfirm isAudience {0}", info.isAudience);
    if (!info.isAudience) {
        setWindowTitleFor(info.roomId, info.roomName, info.bHaveEncrypt);
        if (window) {
            rtraceLog(2, "RMainScreenBusiness::slot_UserListConfirm inmeeting");
            window->showMainPage(std::string(), std::string(), false);
            // In the room without its audio: the user is soon offered to
            // connect it.
            if (!context.isAudioConnected() && m_param->audioSwitchView)
                m_param->audioSwitchView->showConnectAudioTipLater(kConnectAudioTipDelayMs);
        }
    }
    // The top bar's state: all off in the chair-controlled mode, else by the
    // layout shown (lecture and its kin light the first pair).
    if (window) {
        rudvane::RRoomDetailInfo detail;
        room->getRoomDetailInfo(detail);
        const int layout = currentLayoutType();
        window->updateLocalStyleState(
            detail.roomMode == kChairControlledRoom ? zqview::eMainTopBar_AllOff
            : layout == 100 || layout == 104        ? zqview::eMainTopBar_FirstOn
                                                    : zqview::eMainTopBar_SecondOn);
    }
    applyCameraMirrors();
}

void RMainScreenBusiness::applyCameraMirrors()
{
    rudvane::RVideoDeviceMgr *devices = m_param ? m_param->videoDeviceMgr : nullptr;
    const QString path = Wendrill::getAppConfigPath() + QStringLiteral("davevo.ini");
    // The settings apply only when the file exists.
    if (!devices || !QFileInfo::exists(path))
        return;
    Wendrill::RIniSettings s(path);
    s.setIniCodec("UTF-8");
    const bool mirror = s.value(QStringLiteral("/video/cameramirror"), false).toBool();
    const bool farMirror = s.value(QStringLiteral("/video/camerafarmirror"), false).toBool();
    const bool farMirrorEnable =
        s.value(QStringLiteral("/video/camerafarmirrorenable"), false).toBool();
    std::string device;
    devices->getCurrentDevice(device);
    devices->setEnableLocalMirror(device, mirror);
    devices->setEnableSendMirror(device, farMirror && farMirrorEnable);
}

void RMainScreenBusiness::slot_UserChangeNameConfirm(int userId, const std::string &)
{
    rudvane::RRScreenShareMgr *share = m_param ? m_param->screenShareMgr : nullptr;
    RIMainWindowView *window = m_param ? m_param->mainWindowView : nullptr;
    if (!share || !window)
        return;
    rudvane::RScreenConfig config;
    share->getScreenConfig(config);
    const RDaveVOContext &context = RDaveVOContext::instance();
    // Another participant's share shows the local user's name as its
    // watermark: the new name takes its place.
    if (config.isWaterMark && share->getShareState() == rudvane::eShareRunning &&
        context.sharerUserId() != userId && userId == context.localUserId())
        window->updateShareMarkName();
}

void RMainScreenBusiness::resetViews(bool hideWindow, bool full)
{
    if (!m_param)
        return;
    if (RIMainWindowView *window = m_param->mainWindowView) {
        window->hideMainWidget(hideWindow);
        window->resetData(full);
    }
    if (RIParticipantView *participants = m_param->participantView) {
        participants->hideAttendeeWidgets();
        participants->resetAttendeeWidget();
    }
    if (RILayoutView *layout = m_param->layoutView) {
        layout->hideLayoutWidget();
        layout->resetLayoutWidgetOpen();
    }
    if (m_param->meetingShareView)
        m_param->meetingShareView->hideShareWidgets();
    if (m_param->chatView)
        m_param->chatView->onRoomLeave();
    if (m_param->voteView)
        m_param->voteView->hideVoteWidget();
    if (m_param->signView)
        m_param->signView->hideSignWidget();
    if (m_param->staticsPageView)
        m_param->staticsPageView->closeStaticspageWidget();
    if (m_param->audioView)
        m_param->audioView->resetAudioDevices();
    if (m_param->subtitleView)
        m_param->subtitleView->closeSubTitleAndMenu();
    if (m_param->audioSwitchView)
        m_param->audioSwitchView->hideAudioSwitchTips();
}

void RMainScreenBusiness::setWindowTitleFor(const std::string &roomId, const std::string &roomName,
                                            bool encrypted)
{
    RIMainWindowView *window = m_param ? m_param->mainWindowView : nullptr;
    if (!window)
        return;
    window->setIsEncrypted(encrypted);
    const int screens = RDaveVOMeetingData::instance()->screenCount();
    if (screens < 1)
        return;
    QString name = QString::fromStdString(roomName);
    // Measured only where there is a screen to measure on.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QFont font(QStringLiteral("Microsoft YaHei"));
        font.setPixelSize(12);
        const QFontMetrics metrics(font);
        if (metrics.horizontalAdvance(name) >= kTitleNameWidth)
            name = metrics.elidedText(name, Qt::ElideRight, kTitleNameWidth);
    }
    QString title = QString::fromStdString(roomId);
    if (!name.isEmpty())
        title = name + QStringLiteral("  ") + title;
    if (screens > 1)
        title += tr(" (main screen)");
    window->setScreenTilte(title);
}

} // namespace Zq::RDaveVOPresenter
