// The meeting window's part in the context menu: a right click on the video
// asks the presenters for the participant under the cursor; their answer
// opens a new menu offering the layout manager's items plus the window's own
// (camera control, co-host rights), placed inside the video area; a chosen
// item becomes the presenters' request.
#include "meetingui/mainwindow/RMainWindow.h"
#include "platform/corelib/RLog.h"
#include "qtcore/helpers/UiHelpers.h"
#include "rtcrecords/RCallBackRecords.h"
#include "rtcrecords/RFacadeRecords.h"
#include "rtcrecords/RLayoutRecords.h"

namespace Zq::RDaveVOView {

namespace {

template <typename Signal> bool askBool(Signal &signal)
{
    // An unanswered query counts as false.
    bool answer = false;
    signal(answer);
    return answer;
}

} // namespace

void RMainWindow::initContextMenu()
{
    connect(m_pCentreWidget, &QWidget::customContextMenuRequested, this,
            &RMainWindow::slot_showContextMenu);
}

void RMainWindow::slot_showContextMenu(const QPoint &point)
{
    signal_showContextMenu(point, false);
}

void RMainWindow::slot_showContextMenuSmallWidget(const QPoint &point)
{
    signal_showContextMenu(point, true);
}

void RMainWindow::slot_contextMenuMouseLeftClick()
{
    if (m_pContextMenu && m_pContextMenu->isVisible())
        m_pContextMenu->close();
    activateWindow();
}

int RMainWindow::ptzState(std::uint64_t userId) const
{
    const auto it = m_ptzCtrStates.find(userId);
    return it == m_ptzCtrStates.end() ? 0 : it->second;
}

RContextMenuFacts RMainWindow::contextMenuFacts(int userId)
{
    RContextMenuFacts f;
    f.localIsChair = askBool(signal_getIsChair);
    f.rollCalling = askBool(signal_getRollCallState);
    bool sharing = false;
    int shareState = 0;
    signal_getIsSharing(sharing, shareState);
    f.sharing = sharing;
    f.localSupportsPtz = askBool(signal_getIsSupPTZ);
    rudvane::RUserInfo user;
    signal_getUserInfo(user, userId);
    f.targetCoHost = user.isCoHost;
    f.targetSpecialTerminal = user.isProScreen;
    f.targetVideoState = user.videoState;
    f.targetVideoCtrlRight = user.videoPw;
    f.targetTerminalType = user.termType;
    f.ptzState = ptzState(static_cast<std::uint64_t>(userId));
    if (m_contextMenuFacts)
        m_contextMenuFacts(f);
    return f;
}

void RMainWindow::showContextMenu(QPoint point, rudvane::LurmontMenu &menu, bool smallWidget)
{
    RContextMenuInfo info;
    info.userId = menu.suid;
    info.streamId = menu.videoId;
    info.mute = menu.isShowMute;
    info.unmute = menu.isShowUnmute;
    info.rename = menu.isShowRename;
    info.setFocus = menu.isShowSetFocus;
    info.cancelFocus = menu.isShowCancelFocus;
    info.setLocalFocus = menu.isShowSetLocalFocus;
    info.cancelLocalSelected = menu.isShowCancelLocalFocus;
    info.setMaster = menu.isShowSetMaster;
    info.remove = menu.isShowRemove;

    // Every opening uses a new menu.
    if (m_pContextMenu)
        m_pContextMenu->deleteLater();
    m_pContextMenu = nullptr;
    QWidget *anchor = m_pCentreWidget;
    if (smallWidget) {
        if (!m_pSmallVideoWidget)
            return;
        // Its render widget when the window offers it by name, else the
        // meeting window's video area.
        QWidget *render = nullptr;
        if (m_pSmallVideoWidget->metaObject()->indexOfMethod("renderWidget()") >= 0)
            QMetaObject::invokeMethod(m_pSmallVideoWidget, "renderWidget", Qt::DirectConnection,
                                      Q_RETURN_ARG(QWidget *, render));
        if (render)
            anchor = render;
    }
    m_pContextMenu = new RContextMenu(nullptr);
    m_pContextMenu->setSmallWidget(smallWidget);
    connect(m_pContextMenu, &RContextMenu::signals_contextMenuItemClicked, this,
            &RMainWindow::slot_contextMenuItemClicked);
    // A top-level window of its own: it goes with the meeting window.
    connect(this, &QObject::destroyed, m_pContextMenu, &QObject::deleteLater);
    m_pContextMenu->setPtzAuthority(m_bVideoPtzCtrAuthority);

    const RContextMenuInfo offered = RContextMenu::applyRules(info, contextMenuFacts(info.userId));
    rtraceLog(2, "RMainWindow::showContextMenu::{0}-{1}-{2}-{3}", offered.controlCamera,
              offered.stopControlCamera, offered.cancelApplication, offered.userId);
    m_pContextMenu->setMenuInfo(offered);

    if (!anchor)
        return;
    const QPoint origin = anchor->mapToGlobal(QPoint(0, 0));
    const QPoint at = RContextMenu::placeInside(point, anchor->size(), m_pContextMenu->size(),
                                                Wendrill::displayRadio());
    m_pContextMenu->move(at + origin);
    // The layout manager's items decide whether there is a menu at all.
    if (info.anyLayoutItem()) {
        m_pContextMenu->show();
        m_pContextMenu->raise();
    } else {
        m_pContextMenu->hide();
    }
}

void RMainWindow::hideContextMenu()
{
    if (m_pContextMenu && m_pContextMenu->isVisible())
        m_pContextMenu->hide();
}

void RMainWindow::slot_contextMenuItemClicked(RContextMenu::eContextMenuType type)
{
    if (!m_pContextMenu)
        return;
    m_pContextMenu->close();
    const RContextMenuInfo target = m_pContextMenu->menuInfo();
    const int userId = target.userId;
    rudvane::RUserInfo user;
    signal_getUserInfo(user, userId);
    if (!user.isOnLine)
        return;
    const RContextMenuFacts facts = contextMenuFacts(userId);
    const bool manager = facts.localIsChair || facts.localIsCoHost;
    rudvane::RUserVideoInfo video;
    video.userid = userId;
    video.streamids = {target.streamId};
    video.videoType = 1;
    switch (type) {
    case RContextMenu::eMute:
        signal_changeAudioState(userId, zqview::Mic_Mute);
        break;
    case RContextMenu::eUnmute:
        if (!manager && userId != facts.localUserId)
            break;
        if (facts.forceMute && !manager) {
            showShowTipWidget(
                tr("the host forced to mute,please raising your hand to speak").toStdString());
            break;
        }
        signal_changeAudioState(userId, zqview::Mic_Unmute);
        break;
    case RContextMenu::eSetFocus:
        signal_setLockFocusVideo(video, true);
        break;
    case RContextMenu::eCancelFocus:
        signal_setLockFocusVideo(video, false);
        break;
    case RContextMenu::eSetLocalFocus:
        if (static_cast<unsigned long long>(userId) != getCurPtzCtrUserId())
            showCtrPTZAbnormalTip(5, 0);
        signal_selectUserVideo(static_cast<unsigned long long>(userId), target.streamId);
        break;
    case RContextMenu::eCancelLocalSelected:
        signal_cancelUserVideo(static_cast<unsigned long long>(userId), target.streamId);
        break;
    case RContextMenu::eSetMaster:
        signal_transferMasterTo(userId);
        break;
    case RContextMenu::eRemove:
        signal_dropUser(userId);
        break;
    case RContextMenu::eStopControlCamera:
        signal_reqVideoControl(static_cast<unsigned long long>(userId), 0, 3);
        m_ptzCtrStates[static_cast<std::uint64_t>(userId)] = 0;
        setCtrPTZCarmeraVisible(static_cast<unsigned long long>(userId), false);
        signal_cancelUserVideo(static_cast<unsigned long long>(userId), target.streamId);
        break;
    case RContextMenu::eCancelApplication:
        m_ptzCtrStates[static_cast<std::uint64_t>(userId)] = 2;
        signal_reqVideoControl(static_cast<unsigned long long>(userId), 0, 1);
        break;
    case RContextMenu::eMakeCoHost:
        signal_setCoHost(static_cast<rudvane::eRCoHostCtrlOp>(1),
                         static_cast<unsigned long long>(userId));
        break;
    case RContextMenu::eWithdrawCoHost:
        signal_setCoHost(static_cast<rudvane::eRCoHostCtrlOp>(2),
                         static_cast<unsigned long long>(userId));
        break;
    case RContextMenu::eControlCamera:
        startCameraControl(static_cast<std::uint64_t>(userId), target.streamId);
        break;
    case RContextMenu::eRename:
        m_renameUserId = userId;
        openRenameDialog();
        break;
    case RContextMenu::eNone:
        break;
    }
}

} // namespace Zq::RDaveVOView
