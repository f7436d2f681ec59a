/*
 * Runs the live subtitle feature of the meeting's control bar: a button that opens and closes the
 * subtitle panel, and a second one with a menu that sets who may turn subtitles on. Subtitle lines
 * arrive as JSON in insertSubtitle(), pass the permission, panel and conference checks, and
 * restart a timer that empties the panel after a pause. Requests to the meeting leave as signals,
 * while role, limit and availability changes come in through methods that may close the panel.
 * m_limit, m_available and m_lineFinished are the state these paths share.
 */
#include "meetingui/chat/RRealtimesubtitleComponent.h"

#include "meetingui/chat/ControlBarButton.h"
#include "meetingui/chat/RealTimeSubTitleWgt.h"
#include "meetingui/chat/RealTimeSubtitleLimitWgt.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RGraphicButton.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/reflect/Reflector.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTimer>

namespace Zq::RDaveVOView {

namespace {
RReflectBase *createSubtitleComponent()
{
    // The cast decides which base the returned RReflectBase pointer is reached through: the
    // RIRealtimesubtitleView side of the component.
    return static_cast<RIRealtimesubtitleView *>(new RRealtimesubtitleComponent);
}
// Constructed during static initialisation, which ties the class name to its factory before any
// code asks for it.
const Reflector g_reflector("RRealtimesubtitleComponent", &createSubtitleComponent);

bool readButtonsEnabled(const QString &file)
{
    Wendrill::RIniSettings settings(file);
    settings.setIniCodec("UTF-8");
    // A missing key counts as true, so the buttons are there unless the settings turn them off.
    return settings.value(QStringLiteral("/TestControlBtn/BtnRealtimesubtitle"), true).toBool();
}
} // namespace

RRealtimesubtitleComponent::RRealtimesubtitleComponent(QObject *parent)
    : IComponent(parent)
    , m_ratio(Wendrill::displayRadio())
{
    // Created without a parent; getHomePageButton() hands it over later. The destructor tells by
    // the parent whether it still has to delete it.
    m_panel = new RealTimeSubTitleWgt;
    connect(m_panel, &RealTimeSubTitleWgt::sign_closeSubTitleWgt, this,
            &RRealtimesubtitleComponent::slot_closeSubTitle);
    connect(m_panel, &RealTimeSubTitleWgt::signal_insertMsg, this,
            &RRealtimesubtitleComponent::slot_insertMsg);
    m_buttonsEnabled =
        readButtonsEnabled(Wendrill::getAppConfigPath() + QStringLiteral("davevo.ini"));
    m_timer = new QTimer;
    m_timer->setInterval(5000);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &RRealtimesubtitleComponent::slot_msgTimeout);
}

RRealtimesubtitleComponent::~RRealtimesubtitleComponent()
{
    delete m_timer;
    // Once the buttons were asked for, the panel belongs to the bar's
    // parent and the menu to the bar; without them they are ours.
    if (m_panel && !m_panel->parent())
        delete m_panel;
    if (m_menu && !m_menu->parent())
        delete m_menu;
}

// Has an effect only on buttons not yet made, because the getters return an existing button
// whatever the setting says. Call it before them.
void RRealtimesubtitleComponent::setSettingsFile(const QString &file)
{
    m_buttonsEnabled = readButtonsEnabled(file);
}

// The answer comes back through the reference argument, so it stays false when no handler sets it.
bool RRealtimesubtitleComponent::isChair()
{
    bool chair = false;
    signal_getIsChair(chair);
    return chair;
}

void RRealtimesubtitleComponent::setCaption(bool on)
{
    if (m_button)
        m_button->setTextAndAutoResize(on ? tr("CloseRealTimeSubTitle") : tr("RealTimeSubTitle"));
}

QWidget *RRealtimesubtitleComponent::getHomePageButton(QWidget *parent)
{
    // Kept even when no button is made, since getMoreHomePageButton() takes it as the parent of
    // the menu. This method therefore has to be called first.
    m_bar = parent;
    if (m_button || !m_buttonsEnabled)
        return m_button;
    if (m_panel && !m_panel->parent() && parent && parent->parentWidget()) {
        // The flags are passed along because setParent() without them clears the window flags,
        // which would turn a separate panel window into a child embedded in the parent.
        const Qt::WindowFlags flags = m_panel->windowFlags();
        m_panel->setParent(parent->parentWidget(), flags);
    }
    m_button = makeControlBarButton(parent, QStringLiteral("btnSubTitle"));
    m_button->setAccessibleName(QStringLiteral("btnSubTitle"));
    // Read after the reparenting, as setParent() hides a widget even if it was visible before.
    setCaption(m_panel && m_panel->isVisible());
    connect(m_button, &RGraphicButton::signal_clicked, this,
            &RRealtimesubtitleComponent::onSubTitleButtonClicked);
    m_button->show();
    return m_button;
}

QWidget *RRealtimesubtitleComponent::getMoreHomePageButton(QWidget *parent)
{
    if (m_more || !m_buttonsEnabled)
        return m_more;
    m_more = new RGraphicButton(parent);
    m_more->setObjectName(QStringLiteral("btnSubtitleMore"));
    m_more->setAccessibleName(QStringLiteral("btnSubtitleMore"));
    m_more->setStretchList({33, 20});
    m_more->setOrientation(Qt::Vertical);
    m_more->setLayoutMargins(QMargins(0, 0, 0, 0));
    connect(m_more, &RGraphicButton::signal_clicked, this,
            &RRealtimesubtitleComponent::slot_showRealtimesubtitleMenu);
    if (!m_menu) {
        m_menu = new RealTimeSubtitleLimitWgt(m_bar);
        connect(m_menu, &RealTimeSubtitleLimitWgt::sign_setSubtitleLimit, this,
                &RRealtimesubtitleComponent::slot_setSubtitleLimit);
    }
    return m_more;
}

QWidget *RRealtimesubtitleComponent::getHomePageWidget()
{
    return m_panel;
}

QWidget *RRealtimesubtitleComponent::getMoreHomePageWidget()
{
    return m_menu;
}

void RRealtimesubtitleComponent::onSubTitleButtonClicked()
{
    if (!m_panel || m_facts.isReconnecting())
        return;
    // Limit 1 keeps subtitles to those who may manage them. The check comes before the toggle, so
    // others get the tip and the panel is left as it is.
    if (m_limit == 1 && !mayManage()) {
        signal_showTip(
            tr("The host has disabled attendees from turning on captions").toStdString());
        return;
    }
    if (m_panel->isVisible()) {
        closeSubTitle();
        return;
    }
    m_panel->show();
    setCaption(true);
    // 1 asks for the transcription to be turned on; closeSubTitle() sends 2 to turn it off.
    signal_setTransEnable(1);
}

// Ends the subtitles for good, unlike hideSubTitleWidget(), which only takes the panel out of
// sight. It does not check whether the panel is open, so each call sends the off request; callers
// that want to avoid this test isSubTitleOpen() first, as setIsAvailable() does.
void RRealtimesubtitleComponent::closeSubTitle()
{
    if (!m_panel)
        return;
    m_panel->setShown(false);
    m_panel->clearLines();
    m_panel->hide();
    setCaption(false);
    signal_setTransEnable(2);
    m_timer->stop();
    // The unfinished line was just cleared, so the first subtitle after reopening must not be
    // taken as its continuation.
    m_lineFinished = true;
}

void RRealtimesubtitleComponent::hideRealtimesubtitleMenu()
{
    if (m_menu && m_menu->isVisible())
        m_menu->hide();
}

void RRealtimesubtitleComponent::moveWithMainWindow(int x, int y)
{
    if (m_panel && m_panel->isVisible())
        m_panel->followMainWindow(x, y);
}

void RRealtimesubtitleComponent::setIsAvailable(bool available)
{
    // Only the change from true to false counts: a repeated false closes nothing and sends no
    // second request.
    const bool withdrawn = m_available && !available;
    m_available = available;
    if (!withdrawn)
        return;
    // The company's settings take captions away during the meeting: the
    // window hides the button, so an open panel or menu would be left with
    // nothing to close it, and the subtitles would run on unseen.
    hideRealtimesubtitleMenu();
    if (isSubTitleOpen())
        closeSubTitle();
}

bool RRealtimesubtitleComponent::isSubTitleOpen()
{
    return m_panel && m_panel->isShown();
}

void RRealtimesubtitleComponent::hideSubTitleWidget()
{
    if (m_panel)
        m_panel->hide();
}

void RRealtimesubtitleComponent::showSubTitleWidget()
{
    if (m_available && m_panel)
        m_panel->show();
}

void RRealtimesubtitleComponent::closeSubTitleAndMenu()
{
    closeSubTitle();
    hideRealtimesubtitleMenu();
}

// Adapts the controls to the user's role. Someone who loses the role while limit 1 is in force
// also loses the open panel, since attendees may not have subtitles then.
void RRealtimesubtitleComponent::showMoreForManager(bool manager)
{
    if (manager) {
        if (m_more)
            m_more->setVisible(true);
        hideRealtimesubtitleMenu();
        return;
    }
    if (m_more)
        m_more->setVisible(false);
    if (m_menu)
        m_menu->hide();
    if (m_limit == 1)
        closeSubTitle();
}

void RRealtimesubtitleComponent::onChairTransfer(int newChairUserId)
{
    if (!m_available)
        return;
    const int own = m_facts.localUserId();
    rtraceLog(2, "RRealtimesubtitleComponent::onChairTransfer new chair {0}, own {1}",
              newChairUserId, own);
    // The id passed in decides, not isChair(). With own id 12, a new chair 12 makes the user a
    // manager; a new chair 7 does so only if the user is a co-host.
    showMoreForManager(newChairUserId == own || m_facts.isCoHost());
}

void RRealtimesubtitleComponent::updateSubtitleForCoHost()
{
    if (!m_available)
        return;
    showMoreForManager(m_facts.isCoHost() || isChair());
}

void RRealtimesubtitleComponent::upRoomDetailInfo(rudvane::RRoomDetailInfo &)
{
    if (!m_available)
        return;
    const bool chair = isChair();
    if (m_more) {
        rtraceLog(2, "RRealtimesubtitleComponent::upRoomDetailInfo chair {0}", chair);
        // Sets only the button's visibility; an open menu or panel is left alone, unlike in
        // showMoreForManager().
        m_more->setVisible(chair || m_facts.isCoHost());
    }
}

void RRealtimesubtitleComponent::changeRealTimeSubtitleLimit(int limit)
{
    if (!m_menu || !m_panel)
        return;
    m_limit = limit;
    if (limit == 1 && !mayManage()) {
        // Must come before closeSubTitle(), which hides the panel: the tip is meant only for users
        // who lose subtitles they were watching.
        if (m_panel->isVisible())
            signal_showTip(
                tr("The host has disabled attendees from turning on captions").toStdString());
        closeSubTitle();
    }
    m_menu->setLimit(limit);
    if (m_menu->isVisible())
        m_menu->hide();
}

void RRealtimesubtitleComponent::insertSubtitle(QString json)
{
    if (m_limit == 1 && !mayManage())
        return;
    if (!m_panel || !m_panel->isShown())
        return;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (doc.isNull() || error.error != QJsonParseError::NoError || !doc.isObject())
        return;
    const QJsonObject o = doc.object();
    const QJsonValue conf = o.value(QStringLiteral("confid_str"));
    // A message without a conference id is accepted; only one that names another conference is
    // dropped.
    if (conf.isString()) {
        const std::string own = m_facts.confId();
        if (conf.toString().toStdString() != own) {
            rtraceLog(2,
                      "RRealtimesubtitleComponent::insertSubtitle ignored: conference {0}, own {1}",
                      conf.toString().toStdString(), own);
            return;
        }
    }
    const QJsonValue speech = o.value(QStringLiteral("speech"));
    const QString text = speech.isString() ? speech.toString() : QString();
    const QJsonValue name = o.value(QStringLiteral("tername"));
    // The speaker's name may come as a string or as a number; anything else leaves it empty.
    const QString speaker = name.isString()   ? name.toString()
                            : name.isDouble() ? QString::number(name.toDouble())
                                              : QString();
    // The flag passed is that of the previous message, so it is updated only afterwards. If
    // messages arrive with isFinal false, true, false on a fresh panel, insertLine() gets true,
    // false, true: the second continues the first, and the third starts anew.
    m_panel->insertLine(speaker, text, m_lineFinished);
    const QJsonValue final = o.value(QStringLiteral("isFinal"));
    m_lineFinished = final.isBool() && final.toBool();
    slot_insertMsg();
}

// Handles the answer to signal_setTransEnable. Zero or less needs no action; a positive code takes
// the panel down again, without the off request that closeSubTitle() would send.
void RRealtimesubtitleComponent::onTransEnable(int, int errorCode, std::string reason)
{
    if (errorCode <= 0)
        return;
    if (m_panel) {
        m_panel->setShown(false);
        m_panel->clearLines();
        m_panel->hide();
    }
    setCaption(false);
    if (!reason.empty())
        signal_showTip(reason);
    m_timer->stop();
}

bool RRealtimesubtitleComponent::isSubTitleVisible()
{
    return m_panel && m_panel->isVisible();
}

void RRealtimesubtitleComponent::slot_showRealtimesubtitleMenu()
{
    if (!m_facts.isReconnecting() && m_menu)
        m_menu->show();
}

void RRealtimesubtitleComponent::slot_closeSubTitle()
{
    closeSubTitle();
}

void RRealtimesubtitleComponent::slot_setSubtitleLimit(int i)
{
    // The menu is offered to the chair and co-hosts only; the role is
    // checked again, as it may have changed while the menu was open.
    if (!mayManage()) {
        rtraceLog(3,
                  "RRealtimesubtitleComponent: subtitle permission not set, not chair or co-host");
        if (m_menu) {
            // Puts the menu back to the limit in force, so that it does not go on showing the
            // refused choice.
            m_menu->setLimit(m_limit);
            m_menu->hide();
        }
        return;
    }
    m_limit = i;
    signal_setRealTimeSubTitleLimit(i);
}

// Nothing was said for five seconds: the old text goes, but the panel stays open, and the next
// subtitle begins a new line.
void RRealtimesubtitleComponent::slot_msgTimeout()
{
    if (m_panel) {
        m_panel->clearLines();
        m_lineFinished = true;
    }
    m_timer->stop();
}

// Restarts the five seconds at every line. With lines at 0 s and 3 s the panel is emptied at 8 s,
// not at 5 s.
void RRealtimesubtitleComponent::slot_insertMsg()
{
    m_timer->stop();
    m_timer->start();
}

} // namespace Zq::RDaveVOView
