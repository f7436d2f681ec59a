// Where the share window and the widgets it owns go while the local user
// shares: the shared screen's rectangle, in virtual coordinates, and the
// bar along its top edge.
#include "meetingui/sharewindow/PelmarkShareWindow.h"

#include "meetingui/annotation/PelmarkShareMarkControl.h"
#include "meetingui/annotation/RGraphicsMark.h"
#include "meetingui/annotation/RShareMarkController.h"
#include "meetingui/sharewindow/PelmarkShareBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareControlBar.h"
#include "meetingui/sharewindow/PelmarkShareMoreBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareTopBarWidget.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RCustomRectLabel.h"
#include "platform/guikit/RTipDialog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

namespace Zq::RDaveVOView {

namespace {

// The desktop's own rectangle: the primary screen's.
QRect desktopRect()
{
    QScreen *primary = QGuiApplication::primaryScreen();
    return primary ? primary->geometry() : QRect();
}

QRect screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen->geometry();
    return QRect();
}

QRect screenHolding(const QWidget *widget)
{
    QScreen *screen = widget ? QGuiApplication::screenAt(widget->geometry().center()) : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

bool isWholeDesktopShare(const QString &type)
{
    return type == "video" || type == "WhiteBoard" || type == "ShareApp";
}

void logRect(const char *text, const QRect &r)
{
    rtraceLog(2, text, r.x(), r.y(), r.width(), r.height());
}

} // namespace

QRect PelmarkShareWindow::getScreenRect() const
{
    QRect r;
    if (m_shareType.isEmpty())
        r = screenHolding(m_shareBar ? m_shareBar->controlToolbar() : nullptr);
    else if (isWholeDesktopShare(m_shareType))
        r = desktopRect();
    else
        r = screenNamed(m_shareType);
    logRect("PelmarkShareWindow::getScreenRect _4 :{0}, {1}, {2}, {3}", r);
    return r;
}

QRect PelmarkShareWindow::getScreenRectEx() const
{
    // A shared screen's own rectangle, not the primary one: the bar and the
    // countdown sit on the edges of the screen that is shared.
    return getScreenRect();
}

void PelmarkShareWindow::rtc_show(int x, int y, int width, int height)
{
    const bool special = m_context.isLocalSpecialType();
    if (m_shareBar)
        m_shareBar->setShareType(!special);
    setAudioMoreBtnVisible(!special && m_context.isAudioConnected());
    // The window itself is never shown: it only holds the share's geometry.
    // What it keeps follows it there; a frame made for this share below
    // goes round the screen.
    setGeometry(x, y, width, height);
    rtc_move(QRect(x, y, width, height));
    const bool whiteboard = m_shareType == "WhiteBoard";
    // A frame the frame operations made for this share before it was shown
    // may be of the wrong kind: a media file gets none, a whiteboard's must
    // stay in the picture.
    if (m_frame && m_bProjector && (m_shareType == "video" || m_frame->isSolid() == whiteboard)) {
        const QRect given = m_frameRect;
        m_frame->hide();
        releaseTopRectLabel();
        m_frameRect = given;
    }
    if (m_bProjector && !m_frame && m_shareType != "video") {
        // A frame shows what is shared: the whiteboard's stays in the
        // picture, a screen's is left out of it.
        m_bStopByButton = whiteboard;
        createFrame(!whiteboard);
        const QRect r = getScreenRect();
        m_frame->setGeometry(r.x(), r.y(), r.width() - 1, r.height() - 1);
    }
    if (m_bProjector) {
        setChildWindowsVisible(true);
        if (whiteboard)
            rtraceLog(2, "PelmarkShareWindow::rtc_show() WhiteBoard;");
        else if (m_shareType != "video")
            rtraceLog(2, "PelmarkShareWindow::rtc_show() WhiteBoard No;");
    }
    const QPoint barCentre = m_shareBar ? m_shareBar->frameGeometry().center() : QPoint();
    const QRect small = smallVideoScreen(currentMonitors(), m_shareType, barCentre);
    signal_setSmallVideoWidgetRect(small.x(), small.y(), small.width(), small.height());
}

QRect PelmarkShareWindow::smallVideoScreen(const QList<Monitor> &monitors, const QString &shareName,
                                           const QPoint &barCentre)
{
    QRect primary;
    QRect desktop;
    QRect holder;
    for (const Monitor &monitor : monitors) {
        if (monitor.primary && primary.isNull())
            primary = monitor.geometry;
        desktop = desktop.united(monitor.geometry);
        if (holder.isNull() && monitor.geometry.contains(barCentre))
            holder = monitor.geometry;
    }
    if (primary.isNull() && !monitors.isEmpty())
        primary = monitors.front().geometry;
    if (shareName.isEmpty())
        // A bar off every display (not placed yet) leaves the primary one.
        return holder.isNull() ? primary : holder;
    if (shareName == QLatin1String("video") || shareName == QLatin1String("WhiteBoard") ||
        shareName == QLatin1String("ShareApp"))
        return desktop;
    return primary;
}

void PelmarkShareWindow::rtc_hide()
{
    rtraceLog(2, "PelmarkShareWindow::rtc_hide()");
    setChildWindowsVisible(false);
    m_bStopByButton = false;
    releaseTopRectLabel();
}

void PelmarkShareWindow::releaseTopRectLabel()
{
    if (!m_frame)
        return;
    removeExcludedWindow(m_frame->winId());
    delete m_frame;
    m_frame = nullptr;
    // The area was this share's: the next one frames its own.
    m_frameRect = QRect();
}

void PelmarkShareWindow::rtc_move(const QRect &rect)
{
    const QRect r = getScreenRect();
    const QRect e = getScreenRectEx();
    // The share bar along the top of the shared screen; its pieces are
    // windows of their own at its position, placed again while they show.
    if (m_shareBar) {
        m_shareBar->move(e.x() + (e.width() - m_shareBar->width()) / 2, rect.y());
        if (m_shareBar->controlToolbar()->isVisible() || m_shareBar->topBar()->isVisible())
            m_shareBar->moveWidget();
    }
    // The annotation tools centred 140 pixels below its top.
    if (PelmarkShareMarkControlWidget *tools = m_marks->markControlWidget())
        tools->moveTo(QPoint(r.x() + (r.width() - tools->width()) / 2, rect.y() + 140));
    // The canvas over the area, unless it covers a shared window, which it
    // follows instead.
    if (RGraphicsMark *canvas = m_marks->graphicsMark())
        if (!sharedWindowRect())
            canvas->move(rect.topLeft());
    // The frame round the area.
    if (m_frame)
        m_frame->setGeometry(rect);
}

void PelmarkShareWindow::setChildWindowsVisible(bool visible)
{
    // Either way the marks' windows start hidden: the tools come back with
    // the next annotation.
    hideMarkWindows();
    if (!visible && m_shareBar)
        m_shareBar->moreWidget()->hide();
    if (!m_shareBar)
        return;
    if (!m_bProjector || !visible) {
        m_shareBar->hideAll();
        if (m_frame)
            m_frame->hide();
        return;
    }
    if (m_frame) {
        m_frame->show();
        m_frame->raise();
        if (!m_bStopByButton)
            addExcludedWindow(m_frame->winId());
    }
    // On the shared screen's top edge, in front of everything shared.
    const QRect e = getScreenRectEx();
    m_shareBar->setDockedTop(true);
    m_barAtBottom = false;
    m_shareBar->move(e.x() + (e.width() - m_shareBar->width()) / 2, e.y());
    // The pieces are windows of their own, placed at the bar's position; the
    // bar itself draws nothing and stays unmapped: where no compositor runs,
    // X would paint its transparent area black over the shared screen.
    m_shareBar->moveWidget();
    m_shareBar->controlToolbar()->raise();
    m_shareBar->topBar()->raise();
}

void PelmarkShareWindow::setIsProject(bool project, bool hideMarkEntries)
{
    m_bProjector = project;
    m_marks->setIsProject(project);
    if (!project || !m_shareBar)
        return;
    PelmarkShareMoreBarWidget *more = m_shareBar->moreWidget();
    if (hideMarkEntries)
        more->hidePermissionEntries();
    else
        more->setAllowMarkVisible(true);
    // A share starts with the others' annotation not allowed.
    signal_allowAttendeeMark(false);
    m_marks->setMarkAllowed(false);
    updateShareMoreMenu();
}

void PelmarkShareWindow::setWhiteBoardVisible(const std::string &type)
{
    if (!m_shareBar)
        return;
    // Annotation is offered on a shared screen only.
    const bool screen = type != "video" && type != "WhiteBoard" && type != "ShareApp";
    m_shareBar->setMarkVisible(screen);
    // A media file or a window fills no screen: no frame around one.
    if (m_frame)
        m_frame->setVisible(type != "video" && type != "ShareApp");
    m_shareBar->setWhiteBoardAllowed(type == "WhiteBoard");
    m_shareBar->controlToolbar()->setButtonVisible(PelmarkShareControlBar::eWhiteboard, false);
}

void PelmarkShareWindow::closeShareWidget()
{
    m_showFrame = false;
    if (!m_frame)
        return;
    m_frame->hide();
    setChildWindowsVisible(false);
    m_bStopByButton = false;
    releaseTopRectLabel();
}

void PelmarkShareWindow::createFrame(bool solid)
{
    if (m_frame)
        return;
    m_frame = new RCustomRectLabel(nullptr, solid);
    m_frame->setRectColor(m_pauseState == ePausedByUser || m_pauseState == ePausedByWindow
                              ? QColor(255, 200, 15, 255)
                              : QColor(125, 212, 60, 255));
}

void PelmarkShareWindow::applyFrameGeometry()
{
    // Until an area is given the frame goes round the shared screen, not
    // at the desktop's corner with no size.
    const QRect f = m_frameRect.isNull() ? getScreenRect() : m_frameRect;
    m_frame->setGeometry(f.x(), f.y(), f.width() - 1, f.height() - 1);
}

void PelmarkShareWindow::setHideShareWidget(bool show)
{
    m_showFrame = show;
    // Before a share the wish is kept and no frame made: the share's own
    // kind decides its frame when it is shown.
    if (!m_bProjector)
        return;
    if (!m_frame) {
        m_bStopByButton = false;
        createFrame();
    }
    applyFrameGeometry();
    if (!show) {
        m_frame->hide();
        return;
    }
    // Only an area that was given is framed again; a screen at the desktop's
    // origin is as much an area as any other.
    if (!m_frameRect.isNull()) {
        m_frame->show();
        setChildWindowsVisible(true);
    }
}

void PelmarkShareWindow::setShareLabelFrame(const QRect &f)
{
    if (!m_showFrame && m_frame) {
        m_frame->hide();
        return;
    }
    m_frameRect = f;
    if (!m_bProjector)
        return;
    createFrame();
    m_bStopByButton = false;
    applyFrameGeometry();
    if (m_showFrame) {
        m_frame->show();
        setChildWindowsVisible(true);
    } else {
        m_frame->hide();
    }
}

void PelmarkShareWindow::setVisbleShareFrame(bool visible)
{
    m_showFrame = visible;
    if (!m_bProjector)
        return;
    createFrame();
    m_bStopByButton = false;
    applyFrameGeometry();
    if (visible) {
        m_frame->show();
        setChildWindowsVisible(true);
    } else {
        m_frame->hide();
        setChildWindowsVisible(false);
    }
}

void PelmarkShareWindow::setMonitors(MonitorList monitors)
{
    m_monitors = std::move(monitors);
    enumerateMonitors();
}

void PelmarkShareWindow::watchDisplays()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    for (auto change : {&QGuiApplication::screenAdded, &QGuiApplication::screenRemoved,
                        &QGuiApplication::primaryScreenChanged})
        connect(app, change, this, [this] { enumerateMonitors(); });
    enumerateMonitors();
}

QList<PelmarkShareWindow::Monitor> PelmarkShareWindow::currentMonitors() const
{
    if (m_monitors)
        return m_monitors();
    QList<Monitor> monitors;
    for (QScreen *screen : QGuiApplication::screens())
        monitors.push_back(
            {screen->name(), screen->geometry(), screen == QGuiApplication::primaryScreen()});
    return monitors;
}

void PelmarkShareWindow::enumerateMonitors()
{
    const QList<Monitor> monitors = currentMonitors();
    for (const Monitor &monitor : monitors)
        if (monitor.primary) {
            qDebug() << "Primart Screen Name" << monitor.name;
            setPrimaryScreenName(monitor.name);
        }
}

void PelmarkShareWindow::setPrimaryScreenName(const QString &name)
{
    // The first name is the meeting's starting point, not a change.
    if (!m_primaryScreenName.isEmpty() && name != m_primaryScreenName)
        m_primaryScreenChanged = true;
    m_primaryScreenName = name;
}

bool PelmarkShareWindow::isPrimaryScreenChange() const
{
    rtraceLog(2, "PelmarkShareWindow::isPrimaryScreenChange {0}", m_primaryScreenChanged);
    return m_primaryScreenChanged;
}

void PelmarkShareWindow::showSpeicalTip(bool)
{
    showErrorTips(m_context.isLocalSpecialType()
                      ? tr("The current screen changes, and the screen projection ends")
                      : tr("The current screen has changed and your sharing has stopped"),
                  2);
    // The share is over whatever the user was doing: the note holds the
    // meeting's windows until it is acknowledged (modality takes effect
    // from the next show).
    m_errorTip->hide();
    m_errorTip->setWindowModality(Qt::ApplicationModal);
    m_errorTip->setButtonText(tr("I got it"));
    m_errorTip->adjustSize();
    m_errorTip->show();
    const QRect g = specialTipScreen(currentMonitors(), m_shareType, m_primaryScreenName);
    if (!g.isNull())
        m_errorTip->move(g.x() + (g.width() - m_errorTip->width()) / 2,
                         g.y() + (g.height() - m_errorTip->height()) / 2);
}

QRect PelmarkShareWindow::specialTipScreen(const QList<Monitor> &monitors, const QString &shareName,
                                           const QString &primaryName)
{
    // The middle of the screen that was shared, where the user was looking.
    // A share of no one screen (a window, a media file, the whiteboard), or
    // a shared screen that is gone, leaves the primary display.
    if (!shareName.isEmpty())
        for (const Monitor &monitor : monitors)
            if (monitor.name == shareName)
                return monitor.geometry;
    if (!primaryName.isEmpty())
        for (const Monitor &monitor : monitors)
            if (monitor.name == primaryName)
                return monitor.geometry;
    // The display named primary is gone too (the shared screen was the
    // primary one and was unplugged) or none was named: the display the
    // system holds primary now, else the first, so the tip is never left
    // where no screen shows it.
    for (const Monitor &monitor : monitors)
        if (monitor.primary)
            return monitor.geometry;
    return monitors.isEmpty() ? QRect() : monitors.first().geometry;
}

void PelmarkShareWindow::setScreenResolution(int width, int height)
{
    rtraceLog(2, "PelmarkShareWindow::setScreenResolution::Resolusion_rect:{0},{1}", width, height);
    m_resolutionX = width;
    m_resolutionY = height;
}

void PelmarkShareWindow::setShareRect(int width, int height)
{
    signal_markRectChanged(width, height);
}

void PelmarkShareWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shareBar && m_bProjector)
        m_shareBar->moveWidget();
}

} // namespace Zq::RDaveVOView
