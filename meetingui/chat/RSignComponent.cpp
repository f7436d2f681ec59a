#include "meetingui/chat/RSignComponent.h"

#include "meetingui/chat/ControlBarButton.h"
#include "meetingui/chat/RSignMainWidget.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/LinkDialog.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/ZQTipNewWidget.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/reflect/Reflector.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QTimer>

namespace Zq::RDaveVOView {

namespace {
RReflectBase *createSignComponent()
{
    return static_cast<RISignView *>(new RSignComponent);
}
const Reflector g_reflector("RSignComponent", &createSignComponent);
} // namespace

RSignComponent::RSignComponent(QObject *parent)
    : IComponent(parent)
{}

RSignComponent::~RSignComponent()
{
    delete m_notice.data();
}

ZQTipNewWidget *RSignComponent::inviteTip() const
{
    return m_invite.data();
}

LinkDialog *RSignComponent::notice() const
{
    return m_notice.data();
}

QWidget *RSignComponent::getHomePageButton(QWidget *parent)
{
    const QString file = m_settingsFile.isEmpty()
                             ? Wendrill::getAppConfigPath() + QStringLiteral("davevo.ini")
                             : m_settingsFile;
    Wendrill::RIniSettings settings(file);
    settings.setIniCodec("UTF-8");
    m_signEnabled = settings.value(QStringLiteral("/TestControlBtn/BtnSign"), false).toBool();
    if (m_button && m_button->isVisible())
        m_button->hide();
    if (!m_signEnabled)
        return m_button;
    if (!m_button) {
        m_button = makeControlBarButton(parent, QStringLiteral("btnSign"));
        m_button->setTextAndAutoResize(tr("sign"));
        connect(m_button, &RGraphicButton::signal_clicked, this, &RSignComponent::showSignWidget);
    }
    m_button->show();
    QWidget *main = getMainWidget();
    if (!m_window && main) {
        m_window = new RSignMainWidget(main);
        m_window->setWindowFlags(m_window->windowFlags() | Qt::Window);
        connect(m_window, &RSignMainWidget::signal_getSignStartRequest, this,
                [this](rudvane::RRSignStartReOptions &o) { signal_getSignStartRequest(o); });
        connect(m_window, &RSignMainWidget::signal_getSignStopRequest, this,
                [this] { signal_getSignStopRequest(); });
        connect(m_window, &RSignMainWidget::signal_getSignListRequest, this,
                [this] { signal_getSignListRequest(); });
        connect(m_window, &RSignMainWidget::signal_getSignDetailRequest, this,
                [this](rudvane::RRSignDetailReOptions &o) { signal_getSignDetailRequest(o); });
        connect(m_window, &RSignMainWidget::signal_getSignAddRequest, this,
                [this] { signal_getSignAddRequest(); });
        connect(m_window, &RSignMainWidget::signal_getSignStateRequest, this,
                [this] { signal_getSignStateRequest(); });
    }
    return m_button;
}

QWidget *RSignComponent::getHomePageWidget()
{
    return m_window;
}

void RSignComponent::setSignButtonStyle(bool highlighted)
{
    if (!m_button)
        return;
    m_button->setProperty("CurStyle", highlighted ? 1 : 0);
    m_button->setTextAndAutoResize(tr("sign"));
    m_button->setStyle(QApplication::style());
}

void RSignComponent::pending(bool waiting)
{
    signal_setSignState(waiting);
}

void RSignComponent::showSignWidget()
{
    if (m_facts.isJoiningRoom()) {
        signal_showReconnectWidget();
        return;
    }
    if (m_facts.isReconnecting() || !m_window)
        return;
    if (m_invite && m_invite->isVisible())
        m_invite->hide();
    if (QWidget *main = getMainWidget())
        m_window->setMainWindowGeometry(main->x(), main->y(), main->rect());
    m_window->setIsChair(m_facts.isChair());
    m_showOnState = true;
    m_window->requestSignState();
    setSignButtonStyle(false);
    pending(false);
}

void RSignComponent::hideSignWidget()
{
    // Called as the meeting is left: what this meeting asked dies with it.
    // A press still waiting for its answer would otherwise open the window
    // in the next meeting on its first state answer.
    m_showOnState = false;
    m_inviteOnState = false;
    // The join's background question, if its delay has not run out yet,
    // was this meeting's too.
    ++m_meetingRun;
    if (m_invite && m_invite->isVisible())
        m_invite->hide();
    if (m_window)
        m_window->hide();
}

void RSignComponent::requestSignState()
{
    if (m_facts.isChair() || !m_window)
        return;
    // A state asked in the background: it opens no window by itself, and a
    // press of the button still waiting for its answer keeps its own.
    const int run = m_meetingRun;
    QTimer::singleShot(m_joinDelay, this, [this, run] {
        if (run != m_meetingRun)
            return;
        m_inviteOnState = true;
        if (m_window)
            m_window->requestSignState();
    });
}

void RSignComponent::roleChanged(bool held)
{
    if (!m_window)
        return;
    if (held) {
        if (m_invite && m_invite->isVisible())
            m_invite->hide();
        setSignButtonStyle(false);
        pending(false);
    }
    m_inviteOnState = false;
    m_window->setIsChair(held);
    m_window->requestSignState();
}

void RSignComponent::updateSignChairPower(int)
{
    roleChanged(m_facts.isChair());
}

void RSignComponent::updateSignCoHostPower()
{
    roleChanged(m_facts.isCoHost());
}

void RSignComponent::showInvite(const QString &chairName)
{
    QWidget *main = getMainWidget();
    if (!m_invite) {
        m_invite = new ZQTipNewWidget(main);
        m_invite->setHideCloseButton();
        m_invite->setTipTitleHeight(80);
        m_invite->setHideTitleInfo();
        connect(m_invite.data(), &ZQTipNewWidget::signal_accept, this,
                [this](int, const QString &) { onInviteAccepted(); });
    }
    m_invite->setTipInfo(chairName + tr("Inviting you to sign in"));
    m_invite->setRejectText(tr("ignore"));
    m_invite->setAcceptText(tr("Go sign in"));
    const QScreen *screen = main ? main->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect();
    m_invite->move(area.x() + (area.width() - m_invite->width()) / 2,
                   (area.height() - m_invite->height()) / 2);
    m_invite->show();
    m_invite->raise();
    m_invite->activateWindow();
}

void RSignComponent::onInviteAccepted()
{
    if (m_invite && m_invite->isVisible())
        m_invite->hide();
    if (!m_window)
        return;
    m_window->setIsChair(m_facts.isChair() || m_facts.isCoHost());
    m_window->requestSignState();
    setSignButtonStyle(false);
    pending(false);
    m_window->showSignStartState(m_lastStart);
}

void RSignComponent::onSignStartState(rudvane::RSignSendStart notice)
{
    QWidget *main = getMainWidget();
    if (m_facts.isAudience() || !m_signEnabled || !main || main->isHidden())
        return;
    if (!m_window || m_facts.isChair()) {
        rtraceLog(2, "RMainWindow::receiveSignSendStart:{0}", m_facts.isChair());
        return;
    }
    if (m_window->isVisible()) {
        m_window->showSignStartState(notice);
        return;
    }
    // Marked pending only for someone who is invited: not the chair, not
    // the audience.
    pending(true);
    setSignButtonStyle(true);
    m_lastStart = notice;
    showInvite(QString::fromStdString(notice.chairName));
}

void RSignComponent::onSignState(rudvane::RResult, rudvane::RSignStateDetail &detail)
{
    if (m_facts.isAudience() || !m_signEnabled)
        return;
    const RSignStateInfo state = RSignStateInfo::fromJson(detail.json);
    if (m_window) {
        m_lastStart.duration = state.duration;
        m_lastStart.description = state.description.toStdString();
        m_lastStart.startTime = state.startTime.toStdString();
        m_lastStart.currentTime = state.currentTime.toStdString();
        m_lastStart.endTime = state.endTime.toStdString();
        m_window->updateSignState(state, m_showOnState);
        // The press is answered: later answers update the window, they do
        // not open it again. A role change or the join's own question,
        // answered in between, used to take the press back, so that on a
        // loaded machine the button sometimes opened nothing.
        m_showOnState = false;
    }
    if (state.status == QLatin1String("0") && m_window && m_window->isHidden() &&
        !m_facts.isChair() && !(m_invite && m_invite->isVisible()) && m_inviteOnState) {
        setSignButtonStyle(true);
        pending(true);
        showInvite(state.chairName);
    }
}

void RSignComponent::onSignStopState(rudvane::RSignSendStop notice)
{
    pending(false);
    QWidget *main = getMainWidget();
    if (!m_signEnabled || !main || main->isHidden())
        return;
    if (!m_window || m_facts.isChair()) {
        rtraceLog(2, "RMainWindow::receiveSignSendStart:{0}", m_facts.isChair());
        return;
    }
    setSignButtonStyle(false);
    if (m_invite && m_invite->isVisible())
        m_invite->hide();
    if (!m_notice) {
        m_notice = new LinkDialog(nullptr, 2000);
        m_notice->setWindowFlags(Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint);
    }
    m_notice->setLinkText(tr("The host has finished signing in"));
    m_notice->adjustSize();
    m_notice->move(main->x() + (main->width() - m_notice->width()) / 2,
                   main->y() + (main->height() - m_notice->height()) / 2);
    m_window->updateSignStopState(notice);
    // Not modal: a notice never stacks a second event loop on the first.
    m_notice->show();
    m_notice->raise();
}

void RSignComponent::onSignAddState(rudvane::RSignSendAdd notice)
{
    if (m_signEnabled && m_window)
        m_window->updateSignAddState(notice);
}

void RSignComponent::onSignStart(rudvane::RResult result)
{
    if (!m_window)
        return;
    m_window->updateSignStart(result);
    // The state asked together with the start is answered on its own
    // request, which the service may read before it opens the sign-in: that
    // "-1" turns the chair's window back to the launch page, and no answer
    // after it shows the running sign-in. Once the start is answered, the
    // state is asked again, so that the window shows what the service runs.
    if (result.bSuccess)
        m_window->requestSignState();
}

void RSignComponent::onSignStop(rudvane::RResult result)
{
    if (m_window)
        m_window->updateSignStop(result);
}

void RSignComponent::onSignAdd(rudvane::RResult result)
{
    if (m_window)
        m_window->updateSignAdd(result);
}

void RSignComponent::onSignList(rudvane::RResult, rudvane::RSignList &list)
{
    if (m_window)
        m_window->updateSignList(RSignRecordList::fromJson(list.json));
}

void RSignComponent::onSignDetails(rudvane::RResult, rudvane::RSignDetail &detail)
{
    if (m_window)
        m_window->updateSignDetails(signMembersFromJson(detail.json));
}

} // namespace Zq::RDaveVOView
