// The meeting window's part in steering a participant's pan-tilt-zoom
// camera: starting a control from the context menu (at once, or after an
// application the participant answers within 35 seconds), the control panel
// whose buttons send the commands, and the ends of a control, each with its
// tip. The other direction too: someone asks to control the local camera
// and the user allows or refuses within 30 seconds.
#include "meetingui/mainwindow/RMainControlBarWidget.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/settings/RVideoCtrPTZWidget.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/ZQTipNewWidget.h"
#include "rtcrecords/RFacadeRecords.h"

#include <QLayout>
#include <QTimer>

namespace Zq::RDaveVOView {

namespace {

constexpr int kApplySeconds = 35;
constexpr int kRequestSeconds = 30;

// The participants panel marks the rows under control through the view's
// signals, which the presenter hands on; the window's Qt signals carry the
// same news to widgets of its own.
void reportControlState(RMainWindow &window, std::uint64_t userId, int state)
{
    emit window.signal_updateVideoCtrlState(userId, state);
    window.signal_setVideoControlState(userId, state);
}

// The control ended here: true when the user closed the control panel.
void reportControlEnd(RMainWindow &window, bool panelClosed)
{
    emit window.signal_setVideoCtrlPTZState(panelClosed);
    window.signal_closeCameraControl(panelClosed);
}

} // namespace

// ---- state and helpers ------------------------------------------------------

unsigned long long RMainWindow::getCurPtzCtrUserId()
{
    return m_iCurPtzCtrUserId;
}

RVideoCtrPTZWidget *RMainWindow::ptzPanel() const
{
    return m_pVideoCtrPTZWidget;
}

ZQTipNewWidget *RMainWindow::videoCtrlRequestTip() const
{
    return m_pVideoCtrlRequestTip;
}

bool RMainWindow::applyTimerRunning() const
{
    return m_pApplyCtrCameraTimer && m_pApplyCtrCameraTimer->isActive();
}

bool RMainWindow::requestCountDownRunning() const
{
    return m_pCountDownTimer && m_pCountDownTimer->isActive();
}

void RMainWindow::makeCameraControlTimers()
{
    if (!m_pApplyCtrCameraTimer) {
        m_pApplyCtrCameraTimer = new QTimer(this);
        m_pApplyCtrCameraTimer->setInterval(1000);
        connect(m_pApplyCtrCameraTimer, &QTimer::timeout, this,
                &RMainWindow::slot_ApplyCtrCarmeraConfimTimer);
    }
    if (!m_pCountDownTimer) {
        m_pCountDownTimer = new QTimer(this);
        m_pCountDownTimer->setInterval(1000);
        connect(m_pCountDownTimer, &QTimer::timeout, this, &RMainWindow::slot_countDownUpdate);
    }
}

void RMainWindow::resetApplyCountDown()
{
    m_nApplyCountDown = kApplySeconds;
    if (m_pApplyCtrCameraTimer)
        m_pApplyCtrCameraTimer->stop();
}

void RMainWindow::resetRequestCountDown()
{
    m_nCountDown = kRequestSeconds;
    if (m_pCountDownTimer)
        m_pCountDownTimer->stop();
}

QString RMainWindow::ptzUserName(std::uint64_t userId)
{
    rudvane::RUserInfo user;
    signal_getUserInfo(user, static_cast<int>(userId));
    const QString name = QString::fromStdString(user.userName);
    return name.isEmpty() ? tr("The attendee") : name;
}

// The stream of the participant the menu was last opened for; 0 without one.
int RMainWindow::menuStreamId() const
{
    return m_pContextMenu ? m_pContextMenu->menuInfo().streamId : 0;
}

// ---- starting, answers and results -----------------------------------------

void RMainWindow::startCameraControl(std::uint64_t userId, int streamId)
{
    if ((m_pVideoCtrPTZWidget && m_pVideoCtrPTZWidget->isVisible()) || applyTimerRunning()) {
        showShowTipWidget((tr("You are controlling") + ptzUserName(m_iCurPtzCtrUserId) +
                           tr("s camera pan-tilt, if you want to switch, please close the "
                              "current control permission and try again"))
                              .toStdString());
        return;
    }
    const bool manager = m_cameraHooks.localIsManager && m_cameraHooks.localIsManager();
    const int local = m_cameraHooks.localUserId ? m_cameraHooks.localUserId() : 0;
    const auto controlAtOnce = [&] {
        m_ptzCtrStates[userId] = 1;
        setCtrPTZCarmeraVisible(userId, true);
        signal_selectUserVideo(userId, streamId);
    };
    if (manager && local != 0 && userId == static_cast<std::uint64_t>(local)) {
        controlAtOnce();
        return;
    }
    rudvane::RUserInfo user;
    signal_getUserInfo(user, static_cast<int>(userId));
    switch (user.videoPw) {
    case 2: // on request: apply and wait for the answer
        // The timer runs first: a refusal of the application, answered at
        // once, stops it again.
        makeCameraControlTimers();
        m_pApplyCtrCameraTimer->start(1000);
        signal_reqVideoControl(userId, 0, 0);
        break;
    case 1: // free
        controlAtOnce();
        break;
    default: // not allowed
        break;
    }
}

void RMainWindow::reqVideoCtrResult(unsigned long long userId, int operation,
                                    rudvane::RResult result)
{
    if (!result.bSuccess) {
        // A refused application leaves nothing to wait for: a countdown
        // left running would block every other control until it ran out.
        const auto it = m_ptzCtrStates.find(userId);
        if (operation == 0 && (it == m_ptzCtrStates.end() || it->second != 2))
            resetApplyCountDown();
        showShowTipWidget(result.strErrorReason);
        return;
    }
    if (operation == 0) {
        makeCameraControlTimers();
        m_iCurPtzCtrUserId = userId;
        m_ptzCtrStates[userId] = 2;
        m_pApplyCtrCameraTimer->start(1000);
        showShowTipWidget(
            (tr("Applying to control ") + ptzUserName(userId) + tr("'s camera, please wait"))
                .toStdString());
    } else if (operation == 1) {
        m_ptzCtrStates[userId] = 0;
        resetApplyCountDown();
    }
}

void RMainWindow::slot_ApplyCtrCarmeraConfimTimer()
{
    --m_nApplyCountDown;
    if (m_nApplyCountDown > 0)
        return;
    resetApplyCountDown();
    // No answer counts as a refusal; the refusal already ends the control
    // when the panel is closed, so the stop runs only when it did not.
    const std::uint64_t applied = m_iCurPtzCtrUserId;
    onUserVideoControlApplyConfirm(applied, false);
    if (m_iCurPtzCtrUserId != 0)
        stopCtrVideoPTZ();
}

void RMainWindow::onUserVideoControlApplyConfirm(unsigned long long userId, bool approved)
{
    const bool manager = m_cameraHooks.localIsManager && m_cameraHooks.localIsManager();
    if (!manager || m_iCurPtzCtrUserId == 0)
        return;
    if (userId != m_iCurPtzCtrUserId) {
        rtraceLog(2, "RMainWindow::onUserVideoControlApplyConfirm: answer of {0}, applied to {1}",
                  userId, m_iCurPtzCtrUserId);
        return;
    }
    // An answer counts only while the application is pending (a withdrawn
    // one is answered late); a refusal also takes back a running control.
    const bool panelOpen = m_pVideoCtrPTZWidget && m_pVideoCtrPTZWidget->isVisible();
    if (ptzState(userId) != 2 && (approved || !panelOpen)) {
        rtraceLog(2, "RMainWindow::onUserVideoControlApplyConfirm: no application to {0}", userId);
        return;
    }
    resetApplyCountDown();
    const int stream = menuStreamId();
    if (approved) {
        m_ptzCtrStates[userId] = 1;
        signal_selectUserVideo(userId, stream);
        reportControlState(*this, userId, 1);
        showShowTipWidget((tr("Request approved, you can control ") + ptzUserName(userId) +
                           tr("'s camera pan-tilt"))
                              .toStdString());
        showVideoCtrPTZWidget(userId);
        return;
    }
    if (panelOpen) {
        showCtrPTZAbnormalTip(6, userId);
        return;
    }
    // The stop already releases and cancels the video of this participant.
    stopCtrVideoPTZ();
    m_iCurPtzCtrUserId = 0;
    if (m_pVideoCtrPTZWidget && !m_pVideoCtrPTZWidget->isHidden()) {
        appendExcludedWin(m_pVideoCtrPTZWidget->winId(), false);
        m_pVideoCtrPTZWidget->hide();
    }
    showShowTipWidget(tr("The attendee rejected your request to control the camera").toStdString());
}

// ---- the panel --------------------------------------------------------------

void RMainWindow::setCtrPTZCarmeraVisible(unsigned long long userId, bool visible)
{
    if (visible) {
        m_iCurPtzCtrUserId = userId;
        m_ptzCtrStates[userId] = 1;
        reportControlState(*this, userId, 1);
        showVideoCtrPTZWidget(userId);
        return;
    }
    m_ptzCtrStates[userId] = 0;
    reportControlState(*this, userId, 0);
    m_iCurPtzCtrUserId = 0;
    if (m_pVideoCtrPTZWidget && !m_pVideoCtrPTZWidget->isHidden()) {
        appendExcludedWin(m_pVideoCtrPTZWidget->winId(), false);
        m_pVideoCtrPTZWidget->hide();
    }
}

void RMainWindow::showVideoCtrPTZWidget(std::uint64_t userId)
{
    if (!m_pVideoCtrPTZWidget) {
        m_pVideoCtrPTZWidget = new RVideoCtrPTZWidget(this);
        m_pVideoCtrPTZWidget->setWindowFlags(m_pVideoCtrPTZWidget->windowFlags() |
                                             Qt::WindowStaysOnTopHint | Qt::Tool);
        connect(m_pVideoCtrPTZWidget, &RVideoCtrPTZWidget::signal_videoCtrPTZcmd, this,
                &RMainWindow::slot_videoCtrPTZcmd);
        connect(m_pVideoCtrPTZWidget, &RVideoCtrPTZWidget::signal_videoCtrPTZClose, this,
                &RMainWindow::slot_VideoCtrPTZWidgetClose);
    }
    m_pVideoCtrPTZWidget->setUserId(userId);
    m_pVideoCtrPTZWidget->adjustDirectionButtons();
    // Lower right, above the control bar, placed before it shows: moved after
    // showing, the window manager first maps it wherever it stood, and a press
    // meant for it lands there on the meeting window.
    if (QLayout *layout = m_pVideoCtrPTZWidget->layout())
        layout->activate();
    placeVideoCtrPTZWidget();
    m_pVideoCtrPTZWidget->show();
    m_pVideoCtrPTZWidget->raise();
    appendExcludedWin(m_pVideoCtrPTZWidget->winId(), true);
}

void RMainWindow::placeVideoCtrPTZWidget()
{
    if (!m_pVideoCtrPTZWidget)
        return;
    const double r = m_fRadio;
    const int barHeight = m_pControlBarWidget ? m_pControlBarWidget->height() : 0;
    const int px = static_cast<int>(x() + width() - m_pVideoCtrPTZWidget->width() - 18 * r);
    const int py =
        static_cast<int>(y() + height() - m_pVideoCtrPTZWidget->height() - barHeight - 4 * r);
    m_pVideoCtrPTZWidget->move(px, py);
}

void RMainWindow::slot_videoCtrPTZcmd(uint64_t userId, rudvane::eRVideoCtrlCmd cmd)
{
    // Commands steer only the camera under control from here.
    if (userId == 0 || userId != m_iCurPtzCtrUserId) {
        rtraceLog(2, "RMainWindow::slot_videoCtrPTZcmd: {0} is not under control", userId);
        return;
    }
    if (m_cameraHooks.sendCommand)
        m_cameraHooks.sendCommand(userId, static_cast<int>(cmd));
}

void RMainWindow::slot_VideoCtrPTZWidgetClose()
{
    const std::uint64_t user = m_iCurPtzCtrUserId;
    signal_reqVideoControl(user, 0, 3);
    signal_cancelUserVideo(user, menuStreamId());
    setCtrPTZCarmeraVisible(user, false);
    reportControlEnd(*this, true);
}

void RMainWindow::stopCtrVideoPTZ()
{
    const std::uint64_t user = m_iCurPtzCtrUserId;
    signal_reqVideoControl(user, 0, 3);
    m_ptzCtrStates[user] = 0;
    signal_cancelUserVideo(user, menuStreamId());
    reportControlState(*this, user, 0);
    reportControlEnd(*this, false);
    hideContextMenu();
    resetApplyCountDown();
}

// ---- ends for a reason ------------------------------------------------------

void RMainWindow::userVideoStateUpdate(unsigned long long userId, rudvane::eRDevSate state)
{
    if (static_cast<int>(state) != 1)
        showCtrPTZAbnormalTip(0, userId);
}

void RMainWindow::showCtrPTZAbnormalTip(int reason, unsigned long long userId)
{
    if (reason == 4 && m_pVideoCtrlRequestTip && !m_pVideoCtrlRequestTip->isHidden()) {
        appendExcludedWin(m_pVideoCtrlRequestTip->winId(), false);
        m_pVideoCtrlRequestTip->hide();
        resetRequestCountDown();
    }
    const bool panelOpen = m_pVideoCtrPTZWidget && m_pVideoCtrPTZWidget->isVisible();
    // Nothing under control and nothing applied for: nothing to end.
    if (m_iCurPtzCtrUserId == 0 && !panelOpen && !applyTimerRunning()) {
        rtraceLog(2, "RMainWindow::showCtrPTZAbnormalTip: no camera control, reason {0}", reason);
        return;
    }
    if (userId != 0 && userId != m_iCurPtzCtrUserId) {
        rtraceLog(2, "RMainWindow::m_iCurPtzCtrUserId != userId");
        return;
    }
    if (!panelOpen) {
        // An application may be pending: withdraw it.
        signal_reqVideoControl(m_iCurPtzCtrUserId, 0, 1);
        stopCtrVideoPTZ();
        m_iCurPtzCtrUserId = 0;
        return;
    }
    appendExcludedWin(m_pVideoCtrPTZWidget->winId(), false);
    m_pVideoCtrPTZWidget->hide();
    // Named before the stop: its news may come back and end the control.
    const QString name = ptzUserName(m_iCurPtzCtrUserId);
    stopCtrVideoPTZ();
    QString tip;
    switch (reason) {
    case 0:
    case 4:
        tip = name + tr("'s camera is closed, you cannot continue to control his camera");
        break;
    case 1:
        tip = name + tr(" switched cameras, you need to reapply for control to operate her camera");
        break;
    case 2:
        tip = tr("RollCall mode is on, camera control function is off");
        break;
    case 3:
        tip = tr("Host mode is on, camera control function is off");
        break;
    case 5:
        tip = tr("Changes in view content, camera control function is of");
        break;
    case 6:
        tip = name + tr(" retrieved camera control permission, you cannot continue to control "
                        "his camera");
        break;
    default:
        break;
    }
    // The control has ended: a later change of that participant's camera
    // must not release it again.
    m_iCurPtzCtrUserId = 0;
    if (!tip.isEmpty())
        showShowTipWidget(tip.toStdString());
}

// ---- host changes and reconnection ----------------------------------------------

bool RMainWindow::cameraControlRunning() const
{
    return m_iCurPtzCtrUserId != 0 || (m_pVideoCtrPTZWidget && m_pVideoCtrPTZWidget->isVisible()) ||
           applyTimerRunning();
}

void RMainWindow::hideVideoCtrlRequestTip()
{
    if (!m_pVideoCtrlRequestTip || m_pVideoCtrlRequestTip->isHidden())
        return;
    appendExcludedWin(m_pVideoCtrlRequestTip->winId(), false);
    m_pVideoCtrlRequestTip->hide();
    resetRequestCountDown();
}

void RMainWindow::endCameraControlForChairChange(int previousChairId, int newChairId,
                                                 int localUserId)
{
    if (newChairId == localUserId) {
        hideVideoCtrlRequestTip();
    } else if (previousChairId == localUserId) {
        // No longer host: a control of another's camera ends.
        if (m_pVideoCtrPTZWidget && m_pVideoCtrPTZWidget->isVisible()) {
            appendExcludedWin(m_pVideoCtrPTZWidget->winId(), false);
            m_pVideoCtrPTZWidget->hide();
        }
        if (cameraControlRunning())
            stopCtrVideoPTZ();
        // Ended: a later end releases nothing more.
        m_iCurPtzCtrUserId = 0;
    }
    // The former host's request to control the local camera lapses.
    if (m_iVideoCtrlRequesterId == static_cast<std::int64_t>(previousChairId))
        hideVideoCtrlRequestTip();
}

void RMainWindow::endCameraControlForReconnect()
{
    hideVideoCtrlRequestTip();
    const bool panelOpen = m_pVideoCtrPTZWidget && m_pVideoCtrPTZWidget->isVisible();
    // An open panel means a control runs: stopping it tells its end, once.
    if (cameraControlRunning())
        stopCtrVideoPTZ();
    m_iCurPtzCtrUserId = 0;
    if (panelOpen) {
        appendExcludedWin(m_pVideoCtrPTZWidget->winId(), false);
        m_pVideoCtrPTZWidget->hide();
    }
}

// ---- someone asks to control the local camera --------------------------------

void RMainWindow::onUserVideoControlConfirm(unsigned long long requester,
                                            rudvane::eRVideoCtrlOp operation)
{
    const int op = static_cast<int>(operation);
    rtraceLog(2, "RMainWindow::onUserVideoControlConfirm-{0}--{1}", requester, op);
    const bool tipShown = m_pVideoCtrlRequestTip && m_pVideoCtrlRequestTip->isVisible();
    const auto refuse = [this](std::uint64_t user) {
        if (m_cameraHooks.answerRequest)
            m_cameraHooks.answerRequest(user, false);
    };
    if (op == 0) {
        // One request is answered at a time.
        if (tipShown && m_iVideoCtrlRequesterId != static_cast<std::int64_t>(requester)) {
            refuse(requester);
            return;
        }
        QString name;
        if (requester == 0) {
            name = tr("The host");
        } else {
            // Only a participant of this meeting may ask, and only one who
            // may steer cameras at all: the host or a co-host.
            rudvane::RUserInfo user;
            signal_getUserInfo(user, static_cast<int>(requester));
            if (!user.isOnLine || static_cast<std::uint64_t>(user.userId) != requester) {
                rtraceLog(3, "RMainWindow::onUserVideoControlConfirm: {0} is not in the meeting",
                          requester);
                refuse(requester);
                return;
            }
            RContextMenuFacts facts;
            if (m_contextMenuFacts)
                m_contextMenuFacts(facts);
            if (!user.isCoHost && user.userId != facts.chairUserId) {
                rtraceLog(3,
                          "RMainWindow::onUserVideoControlConfirm: {0} is neither host nor co-host",
                          requester);
                refuse(requester);
                return;
            }
            name = QString::fromStdString(user.userName);
        }
        makeCameraControlTimers();
        if (!m_pVideoCtrlRequestTip) {
            m_pVideoCtrlRequestTip = new ZQTipNewWidget(nullptr);
            m_pVideoCtrlRequestTip->setFixedHeight(static_cast<int>(130 * m_fRadio));
            m_pVideoCtrlRequestTip->setHideCloseButton();
            m_pVideoCtrlRequestTip->setHideTitleInfo();
            // The answer names the requester kept when the request came.
            connect(m_pVideoCtrlRequestTip, &ZQTipNewWidget::signal_accept, this,
                    [this](int type, const QString &) {
                        slot_answerAgree(type, QString::number(m_iVideoCtrlRequesterId));
                    });
            connect(m_pVideoCtrlRequestTip, &ZQTipNewWidget::signal_reject, this,
                    [this](int type, const QString &) {
                        slot_answerReject(type, QString::number(m_iVideoCtrlRequesterId));
                    });
            // A top-level window of its own: it goes with the meeting window.
            connect(this, &QObject::destroyed, m_pVideoCtrlRequestTip.data(),
                    &QObject::deleteLater);
        }
        m_pCountDownTimer->start(1000);
        m_iVideoCtrlRequesterId = static_cast<std::int64_t>(requester);
        m_pVideoCtrlRequestTip->setTipInfo(name + tr("wants to control your camera"));
        m_pVideoCtrlRequestTip->setAcceptText(tr("Allow"));
        m_pVideoCtrlRequestTip->setRejectText(tr("Reject(30s)"));
        m_pVideoCtrlRequestTip->move(x() + (width() - m_pVideoCtrlRequestTip->width()) / 2,
                                     y() + (height() - m_pVideoCtrlRequestTip->height()) / 2);
        m_pVideoCtrlRequestTip->setWindowFlags(m_pVideoCtrlRequestTip->windowFlags() |
                                               Qt::WindowStaysOnTopHint | Qt::Tool);
        m_pVideoCtrlRequestTip->show();
        m_pVideoCtrlRequestTip->raise();
        m_pVideoCtrlRequestTip->activateWindow();
        appendExcludedWin(m_pVideoCtrlRequestTip->winId(), true);
    } else if (op == 1) {
        if (tipShown && m_iVideoCtrlRequesterId == static_cast<std::int64_t>(requester)) {
            appendExcludedWin(m_pVideoCtrlRequestTip->winId(), false);
            m_pVideoCtrlRequestTip->hide();
            m_iVideoCtrlRequesterId = -1;
            resetRequestCountDown();
        }
    } else if (op == 2) {
        showCtrPTZAbnormalTip(1, requester);
    }
}

void RMainWindow::slot_answerAgree(int, const QString &param)
{
    resetRequestCountDown();
    const int local = m_cameraHooks.localUserId ? m_cameraHooks.localUserId() : 0;
    if (m_pVideoCtrPTZWidget && m_pVideoCtrPTZWidget->isVisible() && local != 0 &&
        m_iCurPtzCtrUserId == static_cast<std::uint64_t>(local)) {
        appendExcludedWin(m_pVideoCtrPTZWidget->winId(), false);
        m_pVideoCtrPTZWidget->hide();
        stopCtrVideoPTZ();
    }
    if (m_pVideoCtrlRequestTip)
        appendExcludedWin(m_pVideoCtrlRequestTip->winId(), false);
    if (m_cameraHooks.answerRequest)
        m_cameraHooks.answerRequest(param.toULongLong(), true);
}

void RMainWindow::slot_answerReject(int, const QString &param)
{
    resetRequestCountDown();
    if (m_pVideoCtrlRequestTip)
        appendExcludedWin(m_pVideoCtrlRequestTip->winId(), false);
    if (m_cameraHooks.answerRequest)
        m_cameraHooks.answerRequest(param.toULongLong(), false);
}

void RMainWindow::slot_countDownUpdate()
{
    --m_nCountDown;
    if (m_nCountDown < 1) {
        resetRequestCountDown();
        if (m_pVideoCtrlRequestTip) {
            m_pVideoCtrlRequestTip->hide();
            slot_answerReject(0, QString::number(m_iVideoCtrlRequesterId));
        }
    }
    if (m_pVideoCtrlRequestTip)
        m_pVideoCtrlRequestTip->setRejectText(tr("Reject(") + QString::number(m_nCountDown) +
                                              tr("s)"));
}

} // namespace Zq::RDaveVOView
