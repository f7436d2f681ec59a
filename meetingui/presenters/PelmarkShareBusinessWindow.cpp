// The share presenter's side of the share window: the window is shown on
// the shared screen when the engine confirms a share, and its pause,
// resume, stop and answers to a peer's request come back here.
#include "meetingui/presenters/PelmarkShareBusiness.h"

#include "platform/corelib/RLog.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "qtcore/views/RIMeetingShareView.h"
#include "rtcbusiness/meeting/facade/RRScreenShareMgr.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "screencapture/PelmarkCaptureV2.h"

#include <QRect>

namespace Zq::RDaveVOPresenter {

// The main window is connected before the null check on the share window, so its excluded windows
// are followed even when there is no share window.
void PelmarkShareBusiness::connectShareWindow(RIMeetingShareControlView *window)
{
    auto keep = [this](boost::signals2::connection c) { m_viewConnections.emplace_back(c); };
    // The main window's own windows stay out of a shared screen too.
    if (RIView *main = m_param ? m_param->mainWindowView : nullptr)
        keep(main->signal_excludedWindowListChanged.connect(
            [this](HWND id, bool excluded) { slot_excludedWindowListChanged(id, excluded); }));
    if (!window)
        return;
    connectShareMarks(window);
    keep(window->signal_stopShare.connect([this] { slot_stopShare(); }));
    keep(window->signal_excludedWindowListChanged.connect(
        [this](HWND id, bool excluded) { slot_excludedWindowListChanged(id, excluded); }));
    keep(window->signal_pauseShare.connect([this] { slot_pauseShare(); }));
    keep(
        window->signal_captureResolutionChange.connect([this] { slot_CaptureResolutionChange(); }));
    keep(window->signal_recoverShare.connect([this] { slot_recoverShare(); }));
    keep(window->signal_agreeShare.connect(
        [this](bool agree, const std::string &reason) { slot_AgreeShare(agree, reason); }));
    keep(window->signal_getRoomInfo.connect([this](rudvane::RRoomInfo &room) {
        if (m_param && m_param->roomControlMgr)
            m_param->roomControlMgr->getRoomInfo(room);
    }));
    keep(window->signal_getIsChair.connect([this](bool &chair) {
        if (m_param && m_param->roomControlMgr)
            chair = m_param->roomControlMgr->getIsChair();
    }));
    keep(window->signal_getRoomDetailInfo.connect([this](rudvane::RRoomDetailInfo &detail) {
        if (m_param && m_param->roomControlMgr)
            m_param->roomControlMgr->getRoomDetailInfo(detail);
    }));
}

// Fills the window from the managers and from m_request, so m_request must already describe the
// confirmed share. For a screen of 2560 by 1440 whose left edge is at x 1920, the window is shown
// at 1920, 0 with that size, and the resolution is set to 2560 by 1440.
void PelmarkShareBusiness::showShareWindow(const QRect &screen, bool mainScreen)
{
    RIMeetingShareControlView *window = m_param ? m_param->shareControlView : nullptr;
    if (!window)
        return;
    if (rudvane::RRScreenShareMgr *share = m_param->screenShareMgr)
        window->setShareUserId(static_cast<unsigned long long>(share->getShareUserId()));
    if (m_param->roomControlMgr) {
        rudvane::RRoomInfo room;
        m_param->roomControlMgr->getRoomInfo(room);
        window->setConfId(room.roomId);
    }
    window->startShare(m_request.avType == 1, static_cast<unsigned long long>(m_localUserId.load()),
                       m_request.shareName);
    window->rtc_show(screen.x(), screen.y(), screen.width(), screen.height());
    window->setScreenResolution(screen.width(), screen.height());
    window->setIsShareMainScreen(mainScreen);
    // Stays false without a room manager, which hides the invite button.
    bool chair = false;
    if (m_param->roomControlMgr)
        chair = m_param->roomControlMgr->getIsChair();
    window->setInviteBtnVisible(chair);
    rudvane::RScreenConfig config;
    if (m_param->screenShareMgr)
        m_param->screenShareMgr->getScreenConfig(config);
    // A limit of 600 starts the countdown at 600 and shows it. Zero or less hides it, so that a
    // countdown from an earlier share does not stay on the window.
    if (config.shareLimitTimes > 0) {
        window->startShareCountdown(config.shareLimitTimes);
        window->showShareCountdown();
    } else {
        window->hideShareCountdown();
    }
}

// Applies to a running application share only; a share under another name returns early, as does a
// call made before a capture exists.
void PelmarkShareBusiness::slot_CaptureResolutionChange()
{
    // The shared window changed its size: its capture starts anew on it.
    if (!m_sharing.load() || m_request.shareName != "ShareApp" || !m_capture)
        return;
    // The old capture is stopped first, then a new one starts on the same window. m_appliedWindow
    // holds the handle as an integer, hence the cast back to HWND.
    m_capture->stopCapture(false);
    m_capture->startCaptureForWindow(
        reinterpret_cast<HWND>(static_cast<std::uintptr_t>(m_appliedWindow.load())));
}

// Shows the request on the share window; the answer comes back later through slot_AgreeShare.
void PelmarkShareBusiness::slot_UserScreenShareApplyConfirm(int userId)
{
    RIMeetingShareControlView *window = m_param ? m_param->shareControlView : nullptr;
    if (!window)
        return;
    rudvane::RUserInfo user;
    if (m_param->roomControlMgr)
        m_param->roomControlMgr->getUserInfo(user, userId);
    window->otherApplyShare(userId, user.userName);
    // Kept because signal_agreeShare carries no user id. There is room for one applicant: a later
    // request replaces the id.
    m_applyUserId = userId;
}

// Answers the participant in m_applyUserId. A refusal leaves our share running, and the reason
// text is not used.
void PelmarkShareBusiness::slot_AgreeShare(bool agree, const std::string &)
{
    if (!m_param)
        return;
    if (m_param->shareControlView)
        m_param->shareControlView->stopOtherApplyTimer();
    // The other participant takes over: our share ends first.
    if (agree)
        slot_stopShare();
    // Sent last, so when the answer is yes slot_stopShare has already been called before the other
    // side hears of it.
    if (m_param->screenShareMgr)
        m_param->screenShareMgr->rspUserScreenApply(m_applyUserId, agree);
}

void PelmarkShareBusiness::slot_onStopScreenByChair()
{
    if (!m_param)
        return;
    // Only a share of our own can have been ended: a rejoin replays the
    // room's last stop while nothing is shared, and the user was told of an
    // end that never happened.
    if (!m_sharing.load()) {
        rtraceLog(2, "PelmarkShareBusiness::slot_onStopScreenByChair: no share of ours runs");
        return;
    }
    RIMeetingShareControlView *window = m_param->shareControlView;
    // A request still waiting for an answer is refused before the share ends, so that the
    // applicant gets a reply and the request's timer stops.
    if (window && window->hasShareApply())
        slot_AgreeShare(false, tr("Reject Share").toStdString());
    if (!m_param->roomControlMgr)
        return;
    slot_stopShare();
    if (m_param->mainWindowView)
        m_param->mainWindowView->showShowTipWidget(
            tr("The moderator ends the sharing").toStdString());
}

// Mutes the screen but leaves m_sharing alone, so the share still counts as running and
// slot_recoverShare can take it up again.
void PelmarkShareBusiness::slot_pauseShare()
{
    rtraceLog(2, "PelmarkShareBusiness::slot_pauseShare");
    if (m_param && m_param->screenShareMgr)
        m_param->screenShareMgr->muteScreen();
    // A shared media file stops playing while paused.
    if (RIMeetingShareView *view = m_param ? m_param->meetingShareView : nullptr)
        if (view->isShareMediaActive())
            view->setShareMediaPlaying(false);
}

// Mirrors slot_pauseShare. The media file is resumed only if one is active, so other kinds of
// share just get unmuted.
void PelmarkShareBusiness::slot_recoverShare()
{
    rtraceLog(2, "PelmarkShareBusiness::slot_recoverShare");
    if (m_param && m_param->screenShareMgr)
        m_param->screenShareMgr->unmuteScreen();
    if (RIMeetingShareView *view = m_param ? m_param->meetingShareView : nullptr)
        if (view->isShareMediaActive())
            view->setShareMediaPlaying(true);
}

} // namespace Zq::RDaveVOPresenter
