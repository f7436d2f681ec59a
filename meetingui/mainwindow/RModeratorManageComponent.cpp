/*
 * Connects the moderator's "More" button and its menu to the rest of the meeting.
 * getHomePageButton builds both on first use; until then the methods that forward to the menu have
 * no effect on it. Lock, record and live state is pulled in refreshMenu through signals whose
 * slots fill reference arguments, while m_facts answers yes-or-no questions through callbacks.
 * Clicks travel the other way: the menu's signals reach the slot_ methods, which check the room's
 * conditions and emit a request. The room's answers then come back through the set methods.
 */
#include "meetingui/mainwindow/RModeratorManageComponent.h"

#include "meetingui/mainwindow/RModeratorManageMoreMenu.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RGraphicButton.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/reflect/Reflector.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QSettings>
#include <QStyle>
#include <QTextCodec>

namespace Zq::RDaveVOView {

namespace {

RReflectBase *createModeratorManageComponent()
{
    // The cast names the view interface as the path by which the new object is converted to
    // RReflectBase.
    return static_cast<RIModeratorManageView *>(new RModeratorManageComponent);
}

// Constructed during static initialisation, so the name and its factory are handed over as soon as
// this library is loaded.
const Reflector g_reflector("RModeratorManageComponent", &createModeratorManageComponent);

using Menu = RModeratorManageMoreMenu;

} // namespace

RModeratorManageComponent::RModeratorManageComponent(QObject *parent)
    : IComponent(parent)
    , m_fRatio(Wendrill::displayRadio())
{
    setSettingsFile(Wendrill::getAppConfigPath() + QStringLiteral("davevo.ini"));
}

RModeratorManageComponent::~RModeratorManageComponent() = default;

void RModeratorManageComponent::setSettingsFile(const QString &path)
{
    Wendrill::RIniSettings settings(path);
    settings.setIniCodec(QTextCodec::codecForName("UTF-8"));
    // A missing key gives 0, which shows the record entry; any other number hides it. The value is
    // applied at the next refreshMenu, not here.
    m_iBtnRecord = settings.value(QStringLiteral("/TestControlBtn/BtnRecord"), 0).toInt();
}

RGraphicButton *RModeratorManageComponent::button() const
{
    return m_btnModeratorManage;
}

RModeratorManageMoreMenu *RModeratorManageComponent::menu() const
{
    return m_pMoreMenu;
}

QWidget *RModeratorManageComponent::getHomePageWidget()
{
    // Null until getHomePageButton has run, as the menu is made there.
    return m_pMoreMenu;
}

QWidget *RModeratorManageComponent::getMoreHomePageWidget()
{
    return m_pMoreMenu;
}

bool RModeratorManageComponent::ask(boost::signals2::signal<void(bool &)> &question)
{
    // Slots write into the reference. With none connected the answer stays false, and with several
    // the last to write decides.
    bool answer = false;
    question(answer);
    return answer;
}

QWidget *RModeratorManageComponent::getHomePageButton(QWidget *parent)
{
    // Later calls return the same button, whatever parent they pass. The button and the menu are
    // guarded separately, so either can be made anew without the other.
    if (!m_btnModeratorManage) {
        m_pButtonParent = parent;
        m_btnModeratorManage = new RGraphicButton(parent);
        m_btnModeratorManage->setObjectName(QStringLiteral("btnModeratorManage"));
        m_btnModeratorManage->setAccessibleName(QStringLiteral("m_btnModeratorManage"));
        m_btnModeratorManage->setProperty("CurStyle", 0);
        m_btnModeratorManage->setAttribute(Qt::WA_StyledBackground);
        m_btnModeratorManage->setStyle(QApplication::style());
        m_btnModeratorManage->setStretchList({33, 20});
        m_btnModeratorManage->setOrientation(Qt::Vertical);
        m_btnModeratorManage->setLayoutMargins(
            QMargins(0, static_cast<int>(4 * m_fRatio), 0, static_cast<int>(4 * m_fRatio)));
        m_btnModeratorManage->setTextAndAutoResize(tr("More"));
        connect(m_btnModeratorManage, &RGraphicButton::signal_clicked, this,
                &RModeratorManageComponent::slot_moderatorManageClicked);
    }
    m_btnModeratorManage->setFixedWidth(static_cast<int>(80 * m_fRatio));
    if (!m_pMoreMenu) {
        m_pMoreMenu = new RModeratorManageMoreMenu(parent);
        // Connected only when the menu is made; connecting on each call would deliver one click
        // several times.
        connect(m_pMoreMenu, &Menu::signal_btnmoderatorManageRoomLiveClicked, this,
                &RModeratorManageComponent::slot_moderatorManageRoomLiveClicked);
        connect(m_pMoreMenu, &Menu::signal_btnmoderatorManageRoomRecordClicked, this,
                &RModeratorManageComponent::slot_moderatorManageRoomRecordClicked);
        connect(m_pMoreMenu, &Menu::signal_btnmoderatorManageRoomLockClicked, this,
                &RModeratorManageComponent::slot_moderatorManageRoomLockClicked);
        connect(m_pMoreMenu, &Menu::signal_btnCallWaitClicked, this,
                &RModeratorManageComponent::slot_btnCallWaitClicked);
        connect(m_pMoreMenu, &Menu::signal_RoomMode, this,
                &RModeratorManageComponent::slot_RoomMode);
        connect(m_pMoreMenu, &Menu::signal_setAudientToRoomEnable, this,
                &RModeratorManageComponent::slot_setAudientToRoomEnable);
        connect(m_pMoreMenu, &Menu::signal_SubtitleClicked, this,
                &RModeratorManageComponent::slot_SubtitleClicked);
        connect(m_pMoreMenu, &Menu::signal_appendExcludedWin, this,
                &RModeratorManageComponent::slot_appendExcludedWin);
        connect(m_pMoreMenu, &Menu::signal_onRoomModelClicked, this,
                &RModeratorManageComponent::slot_onRoomModelClicked);
        connect(m_pMoreMenu, &Menu::signal_onLiveLinkClicked, this,
                &RModeratorManageComponent::slot_onLiveLinkClicked);
        connect(m_pMoreMenu, &Menu::signal_onLiveClicked, this,
                &RModeratorManageComponent::slot_onLiveClicked);
        // Fills the entries at once, so the menu is right even before the first click refreshes
        // it.
        refreshMenu();
    }
    return m_btnModeratorManage;
}

void RModeratorManageComponent::refreshMenu()
{
    if (!m_pMoreMenu)
        return;
    rudvane::RRoomDetailInfo detail;
    // detail is filled by whoever is connected; otherwise its default values are what the menu
    // shows.
    signal_RRoomDetailInfo(detail);
    setLockState(detail.isLock, false);
    setRecordState(detail.isEnableRecord, false);
    // For a chair or co-host, setLiveState also hides a visible menu, so refreshing an open menu
    // closes it.
    setLiveState(detail.isEnablelive, false);
    Menu &m = *m_pMoreMenu;
    m.setButtonVisible(Menu::eLock, true);
    m.setButtonVisible(Menu::eRecord, m_iBtnRecord == 0);
    // This entry, like 6 and 7 below, is given by number and kept hidden on every refresh.
    m.setButtonVisible(static_cast<Menu::eButtonType>(3), false);
    m.setButtonVisible(Menu::eLive, true);
    rudvane::RRoomInfo room;
    signal_getRoomInfo(room);
    const bool chair = ask(signal_getIsChair);
    const bool audienceMayApply = ask(signal_AudientToRoomIsEnable);
    m.setButtonVisible(Menu::eLiveLink, detail.isEnablelive);
    m.setButtonVisible(static_cast<Menu::eButtonType>(6), false);
    m.setButtonVisible(static_cast<Menu::eButtonType>(7), false);
    // The chair sees exactly one of these two: eChairModel in mode 1, eFreeModel in any other
    // mode. Everyone else sees neither.
    m.setButtonVisible(Menu::eChairModel, chair && m_eRoomMode == 1);
    m.setButtonVisible(Menu::eFreeModel, chair && m_eRoomMode != 1);
    m.setButtonVisible(Menu::eSubTitle, true);
    // Room type 1 is the seminar. There the chair or a co-host gets one of the two visitor entries
    // in place of call waiting: if visitors may already apply, only the cancel entry shows. All
    // other cases get call waiting.
    if (room.roomType == 1 && (chair || fact(m_facts.isCoHost))) {
        m.setButtonVisible(Menu::eAllowVisitorApplyToGuest, !audienceMayApply);
        m.setButtonVisible(Menu::eCancelVisitorApplyToGuest, audienceMayApply);
        m.setButtonVisible(Menu::eCallWait, false);
    } else {
        m.setButtonVisible(Menu::eAllowVisitorApplyToGuest, false);
        m.setButtonVisible(Menu::eCancelVisitorApplyToGuest, false);
        m.setButtonVisible(Menu::eCallWait, true);
    }
}

void RModeratorManageComponent::slot_moderatorManageClicked()
{
    // While still joining, the click brings up the reconnect widget instead of the menu; while
    // reconnecting, the next test drops the click without a sign.
    if (fact(m_facts.isJoiningRoom)) {
        signal_showReconnectWidget();
        return;
    }
    if (fact(m_facts.isReconnecting) || !m_pMoreMenu)
        return;
    // Must run before show, since the refresh can hide the menu.
    refreshMenu();
    m_pMoreMenu->setCallWaitState(ask(signal_getIsCallWaitOpen));
    m_pMoreMenu->activateWindow();
    m_pMoreMenu->show();
    m_pMoreMenu->raise();
    Wendrill::SetWindowTopMost(m_pMoreMenu);
}

// ---- the room's answers ----------------------------------------------------------

void RModeratorManageComponent::showButton(bool visible)
{
    if (m_btnModeratorManage)
        m_btnModeratorManage->setVisible(visible);
}

void RModeratorManageComponent::setLiveState(bool live, bool notify)
{
    if (!m_pMoreMenu)
        return;
    m_pMoreMenu->setLiveState(live, notify);
    // A chair's or co-host's open menu is closed once the live state is set, and the next click
    // opens it with fresh entries.
    if ((fact(m_facts.isCoHost) || fact(m_facts.isChair)) && m_pMoreMenu->isVisible())
        m_pMoreMenu->hide();
}

void RModeratorManageComponent::setRecordState(bool recording, bool notify)
{
    if (m_pMoreMenu)
        m_pMoreMenu->setRecordState(recording, notify);
}

void RModeratorManageComponent::setLockState(bool locked, bool notify)
{
    if (m_pMoreMenu)
        m_pMoreMenu->setLockState(locked, notify);
}

void RModeratorManageComponent::setRoomDetailInfo(const rudvane::RRoomDetailInfo &detail)
{
    showButton(ask(signal_getIsChair) || fact(m_facts.isCoHost));
    if (m_pMoreMenu && m_pMoreMenu->isVisible())
        m_pMoreMenu->hide();
    // Only stored here; the mode entries follow at the next refreshMenu. The menu was closed just
    // before, so it is not left open with entries for the old mode.
    m_eRoomMode = detail.roomMode;
}

void RModeratorManageComponent::setCallWaitOpen(bool open)
{
    if (m_pMoreMenu)
        m_pMoreMenu->setCallWaitState(open);
}

void RModeratorManageComponent::setRoomMode(rudvane::eRoomMode mode)
{
    // Stored before the chair test, so a user who becomes chair later still gets the right entries
    // from refreshMenu. Modes other than 0 and 1 leave the two entries as they are.
    m_eRoomMode = static_cast<int>(mode);
    if (!m_pMoreMenu || !ask(signal_getIsChair))
        return;
    if (m_eRoomMode == 0) {
        m_pMoreMenu->setButtonVisible(Menu::eFreeModel, true);
        m_pMoreMenu->setButtonVisible(Menu::eChairModel, false);
    } else if (m_eRoomMode == 1) {
        m_pMoreMenu->setButtonVisible(Menu::eFreeModel, false);
        m_pMoreMenu->setButtonVisible(Menu::eChairModel, true);
    }
}

void RModeratorManageComponent::showResultError(rudvane::RResult result)
{
    if (m_pMoreMenu)
        m_pMoreMenu->showResultError(result);
}

void RModeratorManageComponent::onChairTransfer(int newChairId)
{
    const int local = m_facts.localUserId ? m_facts.localUserId() : 0;
    // An id of 0 means the local user is not known, and the test keeps it from matching a
    // newChairId of 0. With local id 7, a transfer to 7 shows the button, while a transfer to 9
    // shows it only to a co-host.
    if ((local != 0 && newChairId == local) || fact(m_facts.isCoHost)) {
        showButton(true);
        if (m_pMoreMenu && m_pMoreMenu->isVisible())
            m_pMoreMenu->hide();
    } else {
        showButton(false);
        if (m_pMoreMenu)
            m_pMoreMenu->hide();
    }
}

void RModeratorManageComponent::onCoHostTransfer()
{
    const bool coHost = fact(m_facts.isCoHost);
    showButton(coHost);
    if (m_pMoreMenu) {
        m_pMoreMenu->hide();
        m_pMoreMenu->hideAll();
    }
}

void RModeratorManageComponent::hideMoreMenu()
{
    if (m_pMoreMenu)
        m_pMoreMenu->hideAll();
}

void RModeratorManageComponent::resetMoreMenu()
{
    if (m_pMoreMenu)
        m_pMoreMenu->resetPendingConfirm();
}

void RModeratorManageComponent::setAudientToRoomEnable(bool enabled)
{
    // A closed menu needs no update, because refreshMenu asks for this state when it next opens.
    if (m_pMoreMenu && m_pMoreMenu->isVisible())
        m_pMoreMenu->setAudientToRoomState(enabled);
}

void RModeratorManageComponent::clickMenuButton(
    RIMeetingShareControlView::eMeetingShareControlViewState state)
{
    // Maps states 5 to 17 onto the menu's entry numbers, which have no 10 here: state 5 gives
    // entry 0, state 14 gives 9, and state 15 jumps to 11. The range test below must match the
    // table's 13 places.
    static const int kEntries[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13};
    const int s = static_cast<int>(state);
    if (!m_pMoreMenu || s < 5 || s > 17)
        return;
    m_pMoreMenu->slot_onMenuButton(static_cast<Menu::eButtonType>(kEntries[s - 5]));
}

void RModeratorManageComponent::showRecordingNotice()
{
    if (m_pMoreMenu)
        m_pMoreMenu->showRecordingNotice();
}

void RModeratorManageComponent::closeRecordConfirmDialog()
{
    if (m_pMoreMenu)
        m_pMoreMenu->closeRecordConfirm();
}

void RModeratorManageComponent::closeCallWaitDialog()
{
    if (m_pMoreMenu)
        m_pMoreMenu->closeCallWaitDialog();
}

void RModeratorManageComponent::closeLiveDialog()
{
    if (m_pMoreMenu)
        m_pMoreMenu->closeLiveDialog();
}

// ---- the menu's requests -----------------------------------------------------------

void RModeratorManageComponent::slot_moderatorManageRoomLiveClicked(bool liveType,
                                                                    rudvane::RLiveInfo &liveInfo)
{
    // The flag tells what is running now, so the request is its opposite: true asks to stop.
    // Record and lock below work the same way.
    signal_moderatorManageRoomLiveState(liveType ? eRoomLive_Stop : eRoomLive_Start, liveInfo);
}

void RModeratorManageComponent::slot_moderatorManageRoomRecordClicked(bool recordType)
{
    signal_moderatorManageRoomRecordState(recordType ? eRoomRecord_Stop : eRoomRecord_Start);
}

void RModeratorManageComponent::slot_moderatorManageRoomLockClicked(bool isLock)
{
    rudvane::RRoomInfo room;
    signal_getRoomInfo(room);
    // Refused here with a tip, so no lock request is sent for a seminar.
    if (room.roomType == 1) {
        if (m_pMoreMenu)
            m_pMoreMenu->showTip(tr("A conference cannot be locked in seminar mode"));
        return;
    }
    signal_moderatorManageLockRoomState(isLock ? eLockRoom_Unlock : eLockRoom_Lock);
}

void RModeratorManageComponent::slot_btnCallWaitClicked(bool bOpenCallWait, bool bAllow)
{
    signal_btnCallWaitClicked(bOpenCallWait, bAllow);
}

void RModeratorManageComponent::slot_RoomMode(int mode)
{
    // The new mode is only requested, not stored: this refresh still shows the entries for the
    // current one, and setRoomMode switches them when called.
    refreshMenu();
    auto roomMode = static_cast<rudvane::eRoomMode>(mode);
    signal_RoomMode(roomMode);
}

void RModeratorManageComponent::slot_setAudientToRoomEnable(bool bEnable)
{
    // The result is empty when no slot is connected. The two entries swap only after a true
    // answer, so a refused change leaves the menu as it was.
    const boost::optional<bool> done = signal_setAudientToRoomEnable(bEnable);
    if (!done || !*done || !m_pMoreMenu)
        return;
    m_pMoreMenu->setButtonVisible(Menu::eAllowVisitorApplyToGuest, !bEnable);
    m_pMoreMenu->setButtonVisible(Menu::eCancelVisitorApplyToGuest, bEnable);
}

void RModeratorManageComponent::slot_FreeModelClicked()
{
    if (!m_pMoreMenu)
        return;
    // Changing to chair mode is held back during a roll call; the way back to free mode has no
    // such test.
    if (ask(signal_getRollCallState)) {
        m_pMoreMenu->showTip(tr("Roll call, please hold on"));
        return;
    }
    m_pMoreMenu->confirmChairMode();
}

void RModeratorManageComponent::slot_SubtitleClicked()
{
    signal_SubtitleClicked();
}

void RModeratorManageComponent::slot_appendExcludedWin(WId winid, bool bShow)
{
    // On Windows a WId is the window handle held as an integer, so the cast only changes its type.
    signal_excludedWindowListChanged(reinterpret_cast<HWND>(winid), bShow);
}

void RModeratorManageComponent::slot_onRoomModelClicked(int mode)
{
    // An open layout window blocks both changes of mode, and the user is asked to close it first.
    if (ask(signal_LayoutWidgetVisible)) {
        if (m_pMoreMenu)
            m_pMoreMenu->showCloseLayoutWindowTip();
        return;
    }
    if (!m_pMoreMenu)
        return;
    // The mode selects the opposite question: 0 leads to the chair mode confirmation, 1 to the
    // free mode one. Other values do nothing.
    if (mode == 0)
        slot_FreeModelClicked();
    else if (mode == 1)
        m_pMoreMenu->confirmFreeMode();
}

void RModeratorManageComponent::slot_onLiveLinkClicked()
{
    if (m_strLiveUrl.empty())
        return;
    QGuiApplication::clipboard()->setText(QString::fromUtf8(m_strLiveUrl.c_str()));
    if (m_pMoreMenu)
        m_pMoreMenu->showTip(tr("Live link copied to clipboard"));
}

void RModeratorManageComponent::slot_onLiveClicked(bool bEnable)
{
    if (bEnable) {
        // Stopping needs no details, so an empty info is sent.
        rudvane::RLiveInfo stop;
        slot_moderatorManageRoomLiveClicked(true, stop);
        return;
    }
    rudvane::RRoomDetailInfo detail;
    signal_RRoomDetailInfo(detail);
    rudvane::RRoomInfo room;
    signal_getRoomInfo(room);
    rudvane::RUserInfo chair;
    // Starting needs a known chair, whose id and name go into the request and the dialog. If the
    // callback is unset or returns false, nothing is sent.
    if (!m_facts.chairUser || !m_facts.chairUser(chair) || !m_pMoreMenu)
        return;
    rudvane::RLiveInfo info;
    info.chairSuid = chair.userId;
    // When showLiveDialog returns false, the live is requested at once with info as it stands. On
    // true no request is sent from here.
    if (!m_pMoreMenu->showLiveDialog(room.roomName, chair.userName, info))
        slot_moderatorManageRoomLiveClicked(false, info);
}

} // namespace Zq::RDaveVOView
