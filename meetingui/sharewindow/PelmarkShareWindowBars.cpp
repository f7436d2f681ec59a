// The share window's bars: their clicks become the view's signals, and the
// presenters' meeting state is mirrored on them.
#include "meetingui/sharewindow/PelmarkShareWindow.h"

#include "meetingui/annotation/PelmarkShareMarkControl.h"
#include "meetingui/annotation/RGraphicsMark.h"
#include "meetingui/annotation/RShareMarkController.h"
#include "meetingui/sharewindow/PelmarkShareBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareControlBar.h"
#include "meetingui/sharewindow/PelmarkShareInviteBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareMoreBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareTopBarWidget.h"
#include "platform/guikit/RConfirmBox.h"

#include <QDebug>

namespace Zq::RDaveVOView {

namespace {
using Bar = PelmarkShareControlBar;
using State = RIMeetingShareControlView::eMeetingShareControlViewState;
} // namespace

// Wires the bars' signals to this window's slots and to the view's own signals. It dereferences
// m_shareBar unchecked, so the bar and its child bars must exist first, and it should run once per
// bar: Qt keeps repeated connections, so a second call would deliver each click twice. Passing
// `this` as the context ends the lambdas' connections when the window is destroyed.
void PelmarkShareWindow::initConnect()
{
    PelmarkShareControlBar *control = m_shareBar->controlToolbar();
    connect(control, &PelmarkShareControlBar::signal_buttonClicked, this,
            [this](PelmarkShareControlBar::eButtonType type) { slot_onCtrlBarClicked(int(type)); });
    connect(m_shareBar->moreWidget(), &PelmarkShareMoreBarWidget::signal_buttonClicked, this,
            [this](PelmarkShareMoreBarWidget::eButtonType type) {
                slot_onMoreButtonClicked(int(type));
            });
    connect(m_shareBar->topBar(), &PelmarkShareTopBarWidget::signal_stopShare, this,
            [this] { slot_stop_share(); });
    connect(m_shareBar->topBar(), &PelmarkShareTopBarWidget::signal_changePosition, this,
            &PelmarkShareWindow::slot_onChangePosition);
    // The bar announces its own pieces; the capture hears of them from here.
    connect(m_shareBar, &PelmarkShareBarWidget::signal_excludedWindowListChanged, this,
            [this](WId wid, bool add) {
                // The view's signal takes an HWND while the bar reports an integer WId, so the
                // same value is only recast; `add` passes through unchanged.
                signal_excludedWindowListChanged(reinterpret_cast<HWND>(wid), add);
            });
    // The entries are worked out again from the meeting's present state whenever the bar announces
    // its menu, so changes since the last opening are picked up.
    connect(m_shareBar, &PelmarkShareBarWidget::signal_showMoreMenu, this,
            [this] { updateShareMoreMenu(); });
    connect(m_shareBar, &PelmarkShareBarWidget::signal_hideMoreWidget, this,
            [this] { signal_hideMoreWidget(); });
    connect(m_shareBar->inviteBarWidget(), &PelmarkShareInviteBarWidget::signal_buttonClicked, this,
            [this](PelmarkShareInviteBarWidget::eButtonType type) {
                signal_selectInviteType(int(type));
            });
}

// Takes the button as an int and maps it to a view signal, a bar update or an annotation call.
// While the room reconnects, every button except the annotation one is ignored, so marks can still
// be started or ended then; the whiteboard button is among those blocked.
void PelmarkShareWindow::slot_onCtrlBarClicked(int type)
{
    if (!m_shareBar || (m_context.isReconnecting() && type != Bar::eMark))
        return;
    PelmarkShareControlBar *control = m_shareBar->controlToolbar();
    switch (type) {
    case Bar::eMute:
        signal_changeAudioState(zqview::eMicState(control->muteClickAction()));
        break;
    case Bar::eDisconnectAudio:
        signal_showConnectAudioWidget();
        break;
    case Bar::eAudioMore:
        signal_showAudioDeviceMenu("audioMoreWidget");
        break;
    case Bar::eStopVideo:
        // Without a camera the button does nothing.
        if (const int action = control->videoClickAction())
            signal_changeVideoState(zqview::eCameraState(action));
        break;
    case Bar::eVideoMore:
        signal_showVideoDeviceMenu("videoMoreWidget");
        break;
    case Bar::eAttendees:
        // Opening the attendee list counts as having seen what the button was flagging, so a
        // non-zero state is reset before the list is asked for.
        if (control->attendState() != 0)
            control->setAttendState(0);
        signal_showAttendeeWidget();
        break;
    case Bar::ePauseShare:
        // The new state is stored before slot_pause_share runs, because that method acts on it.
        // Running (3) or resumed (1) becomes paused by user (0); paused by user (0) or paused by
        // the window (2) becomes resumed (1). So one click also resumes a share that paused itself
        // when its window was minimised.
        m_pauseState = m_pauseState == eResumedByUser || m_pauseState == eRunning ? ePausedByUser
                                                                                  : eResumedByUser;
        // Only a resumed application share asks for its window to be shown again; watchSharedApp
        // pauses the share while that window is minimised.
        if (m_pauseState == eResumedByUser && m_shareType == "ShareApp")
            signal_showMinShareApp();
        slot_pause_share();
        break;
    case Bar::eApplySpeech:
        // State 1 means the hand is down and 0 that it is up, the same coding
        // setApplySpeechBtnState uses. A click at 1 sets 0 and signals the hand going up; the next
        // click sets 1 and signals it going down. The button changes at once, and a later
        // setApplySpeechBtnState or updateHnadupStyle call can still correct it.
        if (control->applySpeechState() == 1) {
            control->setApplySpeechState(0);
            signal_handup();
        } else {
            control->setApplySpeechState(1);
            signal_handDown();
        }
        break;
    case Bar::eChat:
        control->setNotReadMessage(false);
        signal_showChatWidget();
        break;
    case Bar::eMore:
        m_shareBar->openMoreMenu();
        break;
    case Bar::eSign:
        control->setSignState(false);
        signal_showSignWidget();
        break;
    case Bar::eRecord:
        // The same signal and value as the more menu's record entry, so both ways in end at one
        // handler.
        signal_meetingShareControlState(eShareControl_CloudRecord);
        break;
    case Bar::eMark:
        onMarkButton();
        break;
    case Bar::eWhiteboard:
        // The same button ends the whiteboard's annotation.
        if (PelmarkShareMarkControlBar *bar = m_marks->markContrlToolBar(); bar && bar->isVisible())
            m_marks->slot_onMarkCtrlButtonClicked(RShareMarkController::Stop);
        else
            slot_showWhiteBoard();
        break;
    default:
        break;
    }
}

// The entries this window handles itself come first; the rest are forwarded as control states. An
// early return also skips the raising at the end, so an ignored click leaves the stacking order
// alone.
void PelmarkShareWindow::slot_onMoreButtonClicked(int type)
{
    // A release that ends a drag of the bar over an entry is no choice.
    if (!m_shareBar || m_context.isJoiningRoom() || m_context.isReconnecting() ||
        m_shareBar->isDragging())
        return;
    PelmarkShareMoreBarWidget *more = m_shareBar->moreWidget();
    switch (type) {
    case PelmarkShareMoreBarWidget::eStatistics:
        signal_showStaticspageWidget();
        break;
    case PelmarkShareMoreBarWidget::eAllowMark:
        signal_allowAttendeeMark(true);
        // The pending resolution change is handed to the mark bar's set-up and then cleared, so
        // one change is passed on here only once. The menu then hides the allow entry, and
        // eForbidMark brings it back.
        m_marks->initMarkControlBar(m_bChangeResolution);
        m_bChangeResolution = false;
        m_marks->setMarkAllowed(true);
        more->setAllowMarkVisible(false);
        break;
    case PelmarkShareMoreBarWidget::eForbidMark:
        signal_allowAttendeeMark(false);
        m_marks->setMarkAllowed(false);
        more->setAllowMarkVisible(true);
        break;
    case PelmarkShareMoreBarWidget::eEndMeeting:
        // A request to share that is still open is answered with a rejection before the leave
        // dialog is asked for, so the participant who asked is not left without a reply.
        if (m_applyBox && m_applyBox->isVisible()) {
            signal_agree_share(false, tr("Reject Share"));
            m_applyBox->hide();
        }
        signal_showLeaveWidget();
        break;
    default:
        // The more bar's values are cast straight to control states, so both enums must keep the
        // same numbers across this range. Values outside it are dropped.
        if (type >= eShareControl_WaitingRoom && type <= eShareControl_Reserved18)
            signal_meetingShareControlState(State(type));
        break;
    }
    // The more bar sat over the annotation tools: they come back on top,
    // ready for the pen.
    m_shareBar->raise();
    if (PelmarkShareMarkControlWidget *control = m_marks->markControlWidget())
        control->raiseToolBar();
}

// Decides whether the host entries may be shown or changed: the local user must be chair or
// co-host and also be the one sharing. The chair flag comes back through the signal's reference
// argument, so its handler has to run synchronously; with no handler it stays false.
bool PelmarkShareWindow::hostsOwnShare()
{
    bool chair = false;
    signal_getIsChair(chair);
    return (chair || m_context.isCoHost()) && m_context.localUserId() == m_shareUserId;
}

// Copies the room's recording flag to the control bar's record button, reading it afresh each
// time. It does not test m_shareBar itself; updateShareMorebarWidget does so before calling.
void PelmarkShareWindow::showRecordState()
{
    rudvane::RRoomDetailInfo detail;
    signal_getRoomDetailInfo(detail);
    m_shareBar->controlToolbar()->setRecordState(detail.isEnableRecord);
}

// Rebuilds the host part of the more menu from the room's current details, fetched through signals
// that fill their reference arguments. Visibility is set here, while the texts that depend on a
// state are left to updateShareMorebarWidget.
void PelmarkShareWindow::updateShareMoreMenu()
{
    if (!m_shareBar)
        return;
    PelmarkShareMoreBarWidget *more = m_shareBar->moreWidget();
    PelmarkShareControlBar *control = m_shareBar->controlToolbar();
    bool chair = false;
    signal_getIsChair(chair);
    // Anyone who does not run their own share loses the record button and the whole range of host
    // entries. The loop relies on the enum values being contiguous from WaitingRoom to Reserved18.
    if (!hostsOwnShare()) {
        control->setRecordVisible(false);
        for (int entry = eShareControl_WaitingRoom; entry <= eShareControl_Reserved18; ++entry)
            more->setButtonVisible(entry, false);
        return;
    }
    rudvane::RRoomDetailInfo detail;
    signal_getRoomDetailInfo(detail);
    more->setButtonVisible(eShareControl_LockMeeting, true);
    more->setButtonVisible(eShareControl_CloudRecord, true);
    more->setButtonVisible(eShareControl_Reserved8, false);
    more->setButtonVisible(eShareControl_Live, true);
    control->setRecordVisible(true);
    control->setRecordState(detail.isEnableRecord);
    updateShareMorebarWidget(eShareControl_LockMeeting, detail.isLock);
    updateShareMorebarWidget(eShareControl_CloudRecord, detail.isEnableRecord);
    updateShareMorebarWidget(eShareControl_Live, detail.isEnablelive);
    // The link entry follows the live flag: it shows while the stream runs and is hidden
    // otherwise.
    updateShareMorebarWidget(eShareControl_LiveLink, detail.isEnablelive);
    rudvane::RRoomInfo room;
    signal_getRoomInfo(room);
    bool audienceToGuest = false;
    signal_audientToRoomIsEnable(audienceToGuest);
    bool waitingRoom = false;
    signal_getIsCallWaitOpen(waitingRoom);
    updateShareMorebarWidget(eShareControl_WaitingRoom, waitingRoom);
    for (int entry : {eShareControl_Reserved11, eShareControl_Reserved12, eShareControl_Reserved18})
        more->setButtonVisible(entry, false);
    // The mode entries are set for the chair only, and exactly one of the two shows. For a co-host
    // this pass leaves both as they were.
    if (chair) {
        more->setButtonVisible(eShareControl_ChairmanMode, detail.roomMode == 1);
        more->setButtonVisible(eShareControl_FreeMode, detail.roomMode != 1);
    }
    more->setButtonVisible(eShareControl_Subtitles, true);
    // Room type 1 offers the visitor entries in place of the waiting room. With type 1 and
    // audienceToGuest true, Forbid shows while Allow and WaitingRoom are hidden; with any other
    // type only WaitingRoom shows.
    const bool visitors = room.roomType == 1;
    more->setButtonVisible(eShareControl_AllowVisitorToGuest, visitors && !audienceToGuest);
    more->setButtonVisible(eShareControl_ForbidVisitorToGuest, visitors && audienceToGuest);
    more->setButtonVisible(eShareControl_WaitingRoom, !visitors);
}

// Applies one changed state to its menu entry. Texts name what a click will do, not what is now
// the case: a locked meeting (`on` true) reads "Unlock Meeting".
void PelmarkShareWindow::updateShareMorebarWidget(State item, bool on)
{
    if (!m_shareBar)
        return;
    // Without host rights the menu entries stay untouched, but the record button still follows the
    // room's recording flag.
    if (!hostsOwnShare()) {
        showRecordState();
        return;
    }
    PelmarkShareMoreBarWidget *more = m_shareBar->moreWidget();
    switch (item) {
    case eShareControl_WaitingRoom:
        more->setButtonText(item, on ? tr("Unenable Waiting Room") : tr("Enable Waiting Room"));
        break;
    case eShareControl_LockMeeting:
        more->setButtonText(item, on ? tr("Unlock Meeting") : tr("Lock Meeting"));
        break;
    case eShareControl_CloudRecord:
        more->setButtonText(item, on ? tr("Stop Record") : tr("Cloud Record"));
        showRecordState();
        break;
    case eShareControl_Live:
        more->setButtonText(item, on ? tr("Stop Live") : tr("Live"));
        break;
    case eShareControl_LiveLink:
        more->setButtonText(item, tr("Copy the live stream link"));
        more->setButtonVisible(item, on);
        break;
    case eShareControl_ChairmanMode:
        // Now in chairman mode: the menu offers the other mode.
        more->setButtonVisible(eShareControl_FreeMode, true);
        more->setButtonVisible(eShareControl_ChairmanMode, false);
        break;
    case eShareControl_FreeMode:
        more->setButtonVisible(eShareControl_FreeMode, false);
        more->setButtonVisible(eShareControl_ChairmanMode, true);
        break;
    case eShareControl_Subtitles:
        more->setButtonVisible(item, true);
        break;
    case eShareControl_AllowVisitorToGuest:
    // Either item updates the pair, so the two are never both visible after this: `on` true leaves
    // only Forbid, `on` false only Allow.
    case eShareControl_ForbidVisitorToGuest:
        more->setButtonVisible(eShareControl_AllowVisitorToGuest, !on);
        more->setButtonVisible(eShareControl_ForbidVisitorToGuest, on);
        break;
    default:
        // An entry without a case of its own is hidden whatever `on` says.
        more->setButtonVisible(item, false);
        break;
    }
}

void PelmarkShareWindow::hideShareMoreMenu()
{
    if (m_shareBar)
        m_shareBar->moreWidget()->hide();
}

// Folds the control bar away and moves the top bar up. It does so only while the main screen is
// shared and the bar is docked at the top; a control bar already hidden, or a more menu held open,
// also leaves everything as it is.
void PelmarkShareWindow::slot_onHideBarWidget()
{
    if (!m_shareBar || !m_shareMainScreen || m_barAtBottom ||
        !m_shareBar->controlToolbar()->isVisible() || m_shareBar->moreWidget()->isKeptOpen())
        return;
    m_shareBar->controlToolbar()->hide();
    signal_hideMoreWidget();
    m_shareBar->moveTopBarUp();
}

// Toggles the bar between the top and bottom edges of the shared screen, keeping its x. On a
// screen at y 0 with height 1080 and bars 100 high, y 0 becomes 980 and the next click returns it
// to 0. A bar at any other height goes to the top first.
void PelmarkShareWindow::slot_onChangePosition()
{
    if (!m_shareBar)
        return;
    const QRect r = getScreenRect();
    if (m_shareBar->y() == r.y()) {
        m_shareBar->move(m_shareBar->x(), r.y() + r.height() - m_shareBar->barsHeight());
        m_shareBar->setDockedTop(false);
        // Besides recording the edge, this flag stops slot_onHideBarWidget from folding a bar that
        // sits at the bottom.
        m_barAtBottom = true;
    } else {
        m_shareBar->move(m_shareBar->x(), r.y());
        m_shareBar->setDockedTop(true);
        m_barAtBottom = false;
    }
    m_shareBar->moveWidget();
}

// Keeps the control bar and the top bar in step; a state outside 0 to 2 changes neither.
void PelmarkShareWindow::updateAudioState(const zqview::eMicState &state)
{
    if (!m_shareBar || state < 0 || state > 2)
        return;
    m_shareBar->controlToolbar()->updateAudioState(state);
    m_shareBar->topBar()->setAudioState(state);
}

void PelmarkShareWindow::updateAudioStateLevel(const int &level)
{
    if (m_shareBar)
        m_shareBar->controlToolbar()->updateAudioStateLevel(level);
}

void PelmarkShareWindow::updateVideoState(const zqview::eCameraState &state)
{
    if (m_shareBar && state >= 0 && state <= 2)
        m_shareBar->controlToolbar()->updateVideoState(state);
}

void PelmarkShareWindow::updateNotReadMessage(bool unread)
{
    if (m_shareBar)
        m_shareBar->controlToolbar()->setNotReadMessage(unread);
}

void PelmarkShareWindow::setAttendeeCount(const int &count)
{
    if (m_shareBar)
        m_shareBar->controlToolbar()->setAttendeeCount(count);
}

void PelmarkShareWindow::setApplySpeechBtnState(bool handUp)
{
    if (m_shareBar)
        m_shareBar->controlToolbar()->setApplySpeechState(handUp ? 0 : 1);
}

// Only the plain up and down states move the button; any other state leaves it as it was.
void PelmarkShareWindow::updateHnadupStyle(zqview::eHnadupState state)
{
    if (!m_shareBar)
        return;
    if (state == zqview::Handup_Down)
        m_shareBar->controlToolbar()->setApplySpeechState(1);
    else if (state == zqview::Handup_Up)
        m_shareBar->controlToolbar()->setApplySpeechState(0);
}

void PelmarkShareWindow::setConfId(const std::string &conferenceId)
{
    if (m_shareBar)
        m_shareBar->topBar()->setConfId(QString::fromStdString(conferenceId));
}

void PelmarkShareWindow::setWebsocketErrorVisible(bool visible)
{
    if (m_shareBar)
        m_shareBar->setWebsocketErrorVisible(visible);
}

// The audio connection is read at the moment of the call, so a button refused here does not appear
// by itself once audio connects; the caller has to ask again.
void PelmarkShareWindow::setApplySpeechBtnVisible(bool visible)
{
    if (m_shareBar)
        m_shareBar->controlToolbar()->setButtonVisible(Bar::eApplySpeech,
                                                       visible && m_context.isAudioConnected());
}

void PelmarkShareWindow::setInviteBtnVisible(bool visible)
{
    if (m_shareBar)
        m_shareBar->controlToolbar()->setButtonVisible(Bar::eInvite, visible);
}

// Needs connected audio, like the speech button. The disconnected-audio button is set separately
// and is not switched from here.
void PelmarkShareWindow::setAudioBtnVisible(bool visible)
{
    if (m_shareBar)
        m_shareBar->controlToolbar()->setButtonVisible(Bar::eMute,
                                                       visible && m_context.isAudioConnected());
}

void PelmarkShareWindow::setDisconnectAudioBtnVisible(bool visible)
{
    if (m_shareBar)
        m_shareBar->controlToolbar()->setButtonVisible(Bar::eDisconnectAudio, visible);
}

void PelmarkShareWindow::setAudioMoreBtnVisible(bool visible)
{
    if (m_shareBar)
        m_shareBar->controlToolbar()->setButtonVisible(Bar::eAudioMore, visible);
}

void PelmarkShareWindow::setRecordBtnVisible(bool visible)
{
    if (m_shareBar)
        m_shareBar->controlToolbar()->setRecordVisible(visible);
}

void PelmarkShareWindow::setIsShareMainScreen(bool mainScreen)
{
    // Stored even when there is no bar, since slot_onHideBarWidget reads this window's own copy.
    m_shareMainScreen = mainScreen;
    if (m_shareBar)
        m_shareBar->setIsShareMainScreen(mainScreen);
}

// Mirrors a waiting sign-in on the button; clicking that button clears the mark again.
void PelmarkShareWindow::setsignstate(const bool &waiting)
{
    if (m_shareBar)
        m_shareBar->controlToolbar()->setSignState(waiting);
}

void PelmarkShareWindow::setAudioMoreEnable(bool enable)
{
    if (m_shareBar)
        m_shareBar->controlToolbar()->setButtonEnabled(Bar::eAudioMore, enable);
}

void PelmarkShareWindow::setVideoMoreEnable(bool enable)
{
    if (m_shareBar)
        m_shareBar->controlToolbar()->setButtonEnabled(Bar::eVideoMore, enable);
}

void PelmarkShareWindow::setChangeMeetSkin()
{
    if (!m_shareBar)
        return;
    // Every piece reloads its sheet: the control bar, the top bar and the
    // more bar do not follow the share bar's own reload (its invite menu's),
    // nor does the annotation tool panel once an annotation has made it.
    m_shareBar->controlToolbar()->setChangeMeetSkin();
    m_shareBar->topBar()->applySkin();
    m_shareBar->moreWidget()->applySkin();
    m_shareBar->setChangeMeetSkin();
    if (PelmarkShareMarkControlWidget *marks = m_marks->markControlWidget())
        marks->setChangeMeetSkin();
}

bool PelmarkShareWindow::isShareing()
{
    return m_shareBar && m_shareBar->isShareing();
}

void PelmarkShareWindow::updateRoomReConnectConfirm(rudvane::eFailoverState state)
{
    // The share bar knows the status strip's looks after a reconnection
    // (whose share runs, paused or not, with its conference number).
    if (m_shareBar)
        m_shareBar->updateRoomReConnectConfirm(int(state));
}

} // namespace Zq::RDaveVOView
