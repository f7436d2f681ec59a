/*
 * Joins the tool bar's vote button, the vote window and the service's poll callbacks. The first
 * click that passes the meeting checks creates the window; that click and later ones hand it the
 * domains, geometry and role, then ask it for the list and the creation address. The window's
 * requests leave as RIVoteView signals, and answers return through onCreateVoteUrl and onVoteList.
 * Poll notices run through receiveVoteInfo, which may refresh the window, highlight the button or
 * show a text. hideVoteWidget sets m_afterLeave, a click or a notice clears it, and lists arriving
 * in between are dropped.
 */
#include "meetingui/chat/RVoteComponent.h"

#include "meetingui/chat/ControlBarButton.h"
#include "meetingui/chat/RVoteListData.h"
#include "meetingui/chat/RVoteMainWidget.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RGraphicButton.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/reflect/Reflector.h"

#include <QApplication>
#include <QSettings>

namespace Zq::RDaveVOView {

namespace {
RReflectBase *createVoteComponent()
{
    // The class has two bases, so the cast names the one through which the RReflectBase pointer is
    // taken.
    return static_cast<RIVoteView *>(new RVoteComponent);
}
const Reflector g_reflector("RVoteComponent", &createVoteComponent);
} // namespace

RVoteComponent::RVoteComponent(QObject *parent)
    : IComponent(parent)
    , m_ratio(Wendrill::displayRadio())
{}

RVoteComponent::~RVoteComponent() = default;

QWidget *RVoteComponent::getHomePageButton(QWidget *parent)
{
    const QString file = m_settingsFile.isEmpty()
                             ? Wendrill::getAppConfigPath() + QStringLiteral("davevo.ini")
                             : m_settingsFile;
    Wendrill::RIniSettings settings(file);
    settings.setIniCodec("UTF-8");
    // A missing key reads as false, so the button stays away unless the settings turn it on.
    const bool enabled = settings.value(QStringLiteral("/TestControlBtn/BtnVote"), false).toBool();
    // Hidden before the setting is judged: a button built by an earlier call must disappear once
    // the setting is off. When it is on, show() below brings it back.
    if (m_button && m_button->isVisible())
        m_button->hide();
    // Gives null if no button was ever built, otherwise the hidden one, so callers must cope with
    // both.
    if (!enabled)
        return m_button;
    // Built once and then reused; a parent passed on a later call has no effect.
    if (!m_button) {
        m_button = makeControlBarButton(parent, QStringLiteral("btnVote"));
        m_button->setTextAndAutoResize(tr("Vote"));
        connect(m_button, &RGraphicButton::signal_clicked, this,
                &RVoteComponent::onVoteButtonClicked);
    }
    m_button->show();
    return m_button;
}

QWidget *RVoteComponent::getHomePageWidget()
{
    return m_window;
}

void RVoteComponent::onVoteButtonClicked()
{
    // The user asks for the polls again, so lists are accepted from here on, even if the click
    // ends in one of the returns below.
    m_afterLeave = false;
    if (m_facts.isJoiningRoom()) {
        signal_showReconnectWidget();
        return;
    }
    if (m_facts.isReconnecting())
        return;
    QWidget *main = getMainWidget();
    // The connections belong to the creation: made on each click, they would send every request
    // several times over.
    if (!m_window) {
        m_window = new RVoteMainWidget(main);
        connect(m_window, &RVoteMainWidget::signal_updateStatus, this,
                [this] { setVoteButtonHighlight(false); });
        connect(m_window, &RVoteMainWidget::signal_updateVoteList, this,
                [this] { RIVoteView::signal_updateVoteList(); });
        connect(m_window, &RVoteMainWidget::signal_createVoteUrl, this,
                [this] { RIVoteView::signal_createVoteUrl(); });
    }
    m_window->setDomains(m_facts.domains());
    if (main)
        m_window->setMainWindowGeometry(main->pos(), main->rect());
    // The role goes in before the refresh, so the window knows it by the time the list is asked
    // for.
    m_window->setManagePower(m_facts.isChair() || m_facts.isCoHost());
    m_window->refreshVoteList();
    m_window->requestCreateVoteUrl();
    setVoteButtonHighlight(false);
}

void RVoteComponent::setVoteButtonHighlight(bool on)
{
    if (!m_button)
        return;
    // Style sheet rules that test a property are not matched again when it changes; setting the
    // style afterwards makes the button take its new look.
    m_button->setProperty("CurStyle", on ? 1 : 0);
    m_button->setTextAndAutoResize(tr("Vote"));
    m_button->setStyle(QApplication::style());
}

void RVoteComponent::updateVoteChairPower(int)
{
    if (!m_window)
        return;
    m_window->setManagePower(m_facts.isChair());
    // A hidden window can wait, since the click that opens it refreshes the list anyway.
    if (!m_window->isHidden())
        m_window->refreshVoteList();
}

void RVoteComponent::updateVoteCoHostPower()
{
    if (!m_window)
        return;
    m_window->setManagePower(m_facts.isCoHost());
    if (!m_window->isHidden())
        m_window->refreshVoteList();
}

void RVoteComponent::onCreateVoteUrl(rudvane::RResult, std::string &url)
{
    if (m_window)
        m_window->setCreateVoteUrl(url);
}

void RVoteComponent::onVoteList(rudvane::RResult, rudvane::RVoteList &list)
{
    // A list asked for before the meeting was left would show the window
    // again over whatever follows the meeting.
    if (m_afterLeave) {
        rtraceLog(2, "RVoteComponent::onVoteList: a list after the leave is dropped");
        return;
    }
    if (m_window)
        m_window->updateVoteList(RVoteListCopy::fromJson(list.json));
}

void RVoteComponent::onVoteStatusChange(rudvane::RVoteStatusChangeInfo &info)
{
    receiveVoteInfo(QString::fromStdString(info.type), QString::fromStdString(info.surveyId));
}

void RVoteComponent::hideVoteWidget()
{
    // Set even when no window exists, so that a list still on its way is dropped in that case too.
    m_afterLeave = true;
    if (m_window)
        m_window->hide();
}

void RVoteComponent::receiveVoteInfo(const QString &type, const QString &id)
{
    m_afterLeave = false;
    QWidget *main = getMainWidget();
    if (!main || main->isHidden())
        return;
    if (type == QLatin1String("back")) {
        // For "back" the id is a user's, not a poll's: with local user 42, only "42" ends the
        // voting flag and refreshes the list, and another user's return changes nothing.
        if (id == QString::number(m_facts.localUserId()) && m_window) {
            m_window->setVotingFlag(false);
            m_window->refreshVoteList();
        }
        return;
    }
    // The chair's list is refreshed without a notice; other users go on to the notice text below.
    if (type == QLatin1String("deleteVote") && m_facts.isChair()) {
        if (m_window)
            m_window->refreshVoteList();
        return;
    }
    if (!m_window) {
        rtraceLog(2, "linkDialog == nullptr,RMainWindow::receiveVoteInfo:{0},{1}",
                  type.toStdString(), id.toStdString());
        return;
    }
    if (m_facts.isChair()) {
        rtraceLog(2, "RMainWindow::receiveVoteInfo:{0},{1}", type.toStdString(), id.toStdString());
        return;
    }
    const bool shown = !m_window->isHidden();
    if (shown)
        m_window->refreshVoteList();
    QString text;
    // The highlight is for users who can't see the new poll in the list: the window is hidden, or
    // it stands on the web page.
    if (type == QLatin1String("startVote")) {
        text = tr("The host has launched a poll");
        if (!shown || m_window->currentPage() == RVoteMainWidget::WebPage)
            setVoteButtonHighlight(true);
    } else if (type == QLatin1String("endVote") || type == QLatin1String("deleteVote")) {
        text = type == QLatin1String("endVote") ? tr("The host has ended a poll")
                                                : tr("The host has deleted a poll");
        // Leaves the page of a poll that has just ended or been deleted; a user on another poll's
        // page stays there.
        if (shown && m_window->currentPage() != RVoteMainWidget::ListPage &&
            m_window->isCurrentVote(id))
            m_window->setCurrentPage(RVoteMainWidget::ListPage);
    }
    m_window->showNotice(text, main);
}

} // namespace Zq::RDaveVOView
