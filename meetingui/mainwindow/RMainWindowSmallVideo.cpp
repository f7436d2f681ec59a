// The meeting window's part in the floating small video window: taking it
// over, placing it inside the window (or the screen while the local user
// shares, or in full screen), deciding when it shows, and the name it shows
// for a while. The window is reached through its Qt signals and invokable
// operations only, so this library does not link the video library.
#include "meetingui/mainwindow/RMainControlBarWidget.h"
#include "meetingui/mainwindow/RMainTopBarWidget.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/mainwindow/RTitleBarWidget.h"
#include "platform/corelib/RLog.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/views/RISmallVideoView.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>

namespace Zq::RDaveVOView {

namespace {

int truncated(double value)
{
    return static_cast<int>(value);
}

QRect screenOf(const QWidget *widget)
{
    QScreen *s = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1920, 1080);
}

} // namespace

int RMainWindow::barsHeight() const
{
    int h = 0;
    if (m_titleBar && m_titleBar->isVisible())
        h += m_titleBar->height();
    if (m_pMainTopBarWidget && m_pMainTopBarWidget->isVisible())
        h += m_pMainTopBarWidget->height();
    return h;
}

int RMainWindow::controlBarHeight() const
{
    return m_pControlBarWidget && m_pControlBarWidget->isVisible() ? m_pControlBarWidget->height()
                                                                   : 0;
}

bool RMainWindow::isLocalSharing()
{
    bool projector = false;
    signal_getIsProjector(projector);
    return projector;
}

int RMainWindow::smallVideoRectCount() const
{
    int count = 0;
    if (m_pSmallVideoWidget)
        QMetaObject::invokeMethod(m_pSmallVideoWidget, "rectCount", Qt::DirectConnection,
                                  Q_RETURN_ARG(int, count));
    return count;
}

void RMainWindow::setSmallVideoName(const QString &name)
{
    if (m_pSmallVideoWidget)
        QMetaObject::invokeMethod(m_pSmallVideoWidget, "setSpeakerName", Qt::DirectConnection,
                                  Q_ARG(QString, name));
}

QPoint RMainWindow::defaultSmallVideoCorner(const QRect &area) const
{
    const int w = m_pSmallVideoWidget ? m_pSmallVideoWidget->width() : 0;
    return QPoint(truncated(area.x() + area.width() - w - area.width() * 0.03 * m_fRadio),
                  truncated(area.y() + area.height() * 0.07 * m_fRadio));
}

void RMainWindow::initSmallVideoWidget(RISmallVideoView *view)
{
    if (!view)
        return;
    // The view's window is a widget as well as a render view.
    auto *widget = dynamic_cast<QWidget *>(view->createSmallVideoWidget());
    if (!widget)
        return;
    m_pSmallVideoWidget = widget;
    adoptSmallVideoFrameInput(widget);
    const Qt::WindowFlags flags = widget->windowFlags();
    widget->setParent(this, flags);
    widget->setWindowTitle(windowTitle());
    m_bSmallVideoViewInited = true;
    connect(widget, SIGNAL(signal_smallVideoWidgetShow(bool)), this,
            SLOT(slot_showSmallVideoWidget(bool)));
    connect(widget, SIGNAL(signal_smallVideoWidgetMove(QPoint, bool)), this,
            SLOT(slot_moveSmallVideoWidget(QPoint, bool)));
    connect(widget, SIGNAL(signal_escClicked()), this, SLOT(slot_onExitFullScreen()));
    connect(widget, SIGNAL(signal_ChangeSizeSmallVideo()), this,
            SLOT(slot_onSmallVideoChangeSize()));
    connect(widget, SIGNAL(signal_titlebarvisible(bool)), this,
            SLOT(slot_onSmallVideoTitleBarShow(bool)));
    connect(widget, SIGNAL(signal_appendExcludedWin(WId, bool)), this,
            SLOT(appendExcludedWin(WId, bool)));
    connect(widget, SIGNAL(signal_showSmallVideo(bool)), this,
            SLOT(slot_onTopWidgetButtonThumbnailStateChanged(bool)));
    connect(widget, SIGNAL(signal_sizeChanged(int, int, int, bool)), this,
            SLOT(slot_audienceSizeChanged2(int, int, int, bool)));
    // Its right-click menu is the meeting window's, on the participant
    // under the cursor in the small window's video.
    connect(widget, SIGNAL(signal_getAttendeeInfoByCurrentPos(QPoint, bool)), this,
            SLOT(slot_showContextMenuSmallWidget(QPoint)));
    connect(widget, SIGNAL(signal_mouseLeftButtonClicked()), this,
            SLOT(slot_contextMenuMouseLeftClick()));
    widget->move(truncated(x() + width() - widget->width() - width() * 0.03 * m_fRadio),
                 truncated(y() + height() * 0.07 * m_fRadio + barsHeight()));
}

void RMainWindow::moveSmallVideoWidget(QPoint point, bool fullScreen)
{
    QWidget *small = m_pSmallVideoWidget;
    if (!small)
        return;
    if (fullScreen) {
        if (point == QPoint(0, 0)) {
            small->move(defaultSmallVideoCorner(screenOf(this)));
            updateSmallVideoVisibleState();
            return;
        }
        point.setY(qBound(y(), point.y(), y() + height() - small->height()));
        small->move(point);
        return;
    }
    if (point.x() + small->width() > x() + width())
        point.setX(truncated(x() + width() - small->width() - width() * 0.03 * m_fRadio));
    const int bars = barsHeight();
    const int control = controlBarHeight();
    if (point.y() + small->height() > y() + height() - control)
        // Below the control bar it snaps back to the upper area.
        point.setY(truncated((y() - control) + height() * 0.07 * m_fRadio + bars));
    else if (point.y() < y() + bars)
        point.setY(y() + bars);
    if (small->height() > height() - bars) {
        point.setY(y() + bars);
        setMinimumHeight(bars + small->height() + control);
    }
    small->move(point);
    m_smallVideoOffset = small->pos() - pos();
}

void RMainWindow::moveSmallVideoWidget()
{
    // From the stored offset as it is: no nudge, which made the window
    // drift a pixel per move.
    if (!m_bFullScreen)
        moveSmallVideoWidget(pos() + m_smallVideoOffset, false);
    // Changing a window's flags hides it: a small window on screen stays so.
    const Qt::WindowFlags tool = Qt::Tool | Qt::FramelessWindowHint;
    if (m_pSmallVideoWidget && m_pSmallVideoWidget->windowFlags() != tool) {
        const bool shown = m_pSmallVideoWidget->isVisible();
        m_pSmallVideoWidget->setWindowFlags(tool);
        if (shown)
            m_pSmallVideoWidget->show();
    }
}

void RMainWindow::closeSmallVideoWidget()
{
    if (m_pSmallVideoWidget && m_pSmallVideoWidget->isVisible())
        m_pSmallVideoWidget->close();
}

void RMainWindow::slot_moveSmallVideoWidget(QPoint point, bool)
{
    QWidget *small = m_pSmallVideoWidget;
    if (!small)
        return;
    const bool sharing = isLocalSharing();
    if (isVisible() && !sharing) {
        point.setX(qBound(x(), point.x(), x() + width() - small->width()));
        if (m_bFullScreen) {
            point.setY(qBound(y(), point.y(), y() + height() - small->height()));
            m_smallVideoFullPos = point;
        } else {
            const int bottom = y() + height() - controlBarHeight() - small->height();
            if (point.y() > bottom)
                point.setY(bottom);
            else if (point.y() < y() + barsHeight())
                point.setY(y() + barsHeight());
            m_smallVideoOffset = point - pos();
        }
    } else if (sharing) {
        const QRect screen = screenOf(small);
        point.setX(qBound(screen.x(), point.x(), screen.x() + screen.width() - small->width()));
        point.setY(qBound(screen.y(), point.y(), screen.y() + screen.height() - small->height()));
    }
    small->move(point);
}

void RMainWindow::slot_onSmallVideoChangeSize()
{
    QWidget *small = m_pSmallVideoWidget;
    if (!small)
        return;
    QPoint p = small->pos();
    const bool sharing = isLocalSharing();
    if (isVisible() && !sharing) {
        const int bottom = m_bFullScreen ? y() + height() : y() + height() - controlBarHeight();
        if (p.y() + small->height() > bottom)
            p.setY(bottom - small->height());
        m_smallVideoOffset = p - pos();
    } else if (sharing) {
        const QRect screen = screenOf(small);
        if (p.y() + small->height() > screen.y() + screen.height())
            p.setY(screen.y() + screen.height() - small->height());
    }
    if (p != small->pos())
        small->move(p);
}

void RMainWindow::setSmallVideoWidgetRect(int x, int y, int width, int)
{
    bool proScreen = false;
    signal_getIsProScreenUser(proScreen);
    QWidget *small = m_pSmallVideoWidget;
    if (proScreen || !small)
        return;
    small->hide();
    small->move(truncated(x + width - 288 * m_fRadio), truncated(y + 54 * m_fRadio));
    QMetaObject::invokeMethod(small, "updateRectCout", Qt::DirectConnection,
                              Q_ARG(int, smallVideoRectCount()));
    small->show();
    appendExcludedWin(small->winId(), true);
    if (isLocalSharing())
        Wendrill::SetWindowTopMost(small);
    else
        Wendrill::SetWindowNOTOPMOST(small);
}

void RMainWindow::updateSmallVideoVisibleState()
{
    rudvane::LurmontConfigType mode = rudvane::LurmontConfigType(0);
    signal_getLayoutConfigType(mode);
    const int layoutMode = int(mode);
    const bool sharing = isLocalSharing();
    QWidget *small = m_pSmallVideoWidget;
    if (m_bIsAudience || (!sharing && layoutMode != 104 && layoutMode != 100 && small &&
                          smallVideoRectCount() == 0)) {
        bool shared = false;
        int sharer = 0;
        signal_getIsSharing(shared, sharer);
        if (!shared)
            closeSmallVideoWidget();
        return;
    }
    if (!small)
        return;
    if (smallVideoRectCount() <= 0 || isMinimized()) {
        closeSmallVideoWidget();
        return;
    }
    if (m_mainStackedWidget && m_mainStackedWidget->currentIndex() == 3 && !small->isVisible()) {
        small->show();
        appendExcludedWin(small->winId(), true);
    }
    if ((!isActiveWindow() && !sharing) || !small->isVisible())
        return;
    if (sharing) {
        Wendrill::SetWindowTopMost(small);
        rtraceLog(2, "RMainWindow::updateSmallVideoVisibleState HWND_TOPMOST bVisible {0}",
                  small->isVisible());
        QPointer<QWidget> later(small);
        QTimer::singleShot(200, this, [later] {
            if (later)
                Wendrill::SetWindowTopMost(later);
        });
    } else {
        Wendrill::SetWindowNOTOPMOST(small);
        rtraceLog(2, "RMainWindow::updateSmallVideoVisibleState HWND_NOTOPMOST bVisible {0}",
                  small->isVisible());
    }
    small->raise();
    // Videos come and go while the user types elsewhere in the program (the
    // chat beside a share, a dialog): the small window comes to the front
    // then, but the keys stay where the user types.
    // (A password field turns input methods off, yet takes keys.)
    const QWidget *typing = QApplication::focusWidget();
    const auto *line = qobject_cast<const QLineEdit *>(typing);
    if (typing && typing->window() != small &&
        (typing->testAttribute(Qt::WA_InputMethodEnabled) || (line && !line->isReadOnly())))
        return;
    small->activateWindow();
}

void RMainWindow::slot_showSmallVideoWidget(bool bShow)
{
    if (!m_pSmallVideoWidget)
        return;
    if (!m_bIsAudience && bShow) {
        setSmallVideoName(QString());
        updateSmallVideoVisibleState();
        return;
    }
    if (!isLocalSharing() && !isVisible())
        activateWindow();
    closeSmallVideoWidget();
}

void RMainWindow::clearSmallWidget()
{
    if (m_pSmallVideoWidget)
        QMetaObject::invokeMethod(m_pSmallVideoWidget, "resetState", Qt::DirectConnection);
}

void RMainWindow::setsmallVideoWidgetSpeakerName(std::string name)
{
    if (m_pSmallVideoWidget)
        setSmallVideoName(QString::fromStdString(name));
    if (!m_pSmallVideoWgtTimer) {
        m_pSmallVideoWgtTimer = new QTimer(this);
        m_pSmallVideoWgtTimer->setInterval(3000);
        connect(m_pSmallVideoWgtTimer, &QTimer::timeout, this,
                &RMainWindow::onSmallVideoWgtTimerOut);
    }
    m_pSmallVideoWgtTimer->start();
}

void RMainWindow::onSmallVideoWgtTimerOut()
{
    if (m_pSmallVideoWgtTimer)
        m_pSmallVideoWgtTimer->stop();
    if (m_pSmallVideoWidget && m_pSmallVideoWidget->isVisible())
        setSmallVideoName(tr("none"));
}

void RMainWindow::onReplyStartShare()
{
    if (!m_pSmallVideoWidget)
        return;
    m_smallVideoOffset = QPoint(truncated(926 * m_fRadio), truncated(100 * m_fRadio));
    m_smallVideoFullPos = QPoint(0, 0);
}

void RMainWindow::onReplyStopShare()
{
    QWidget *small = m_pSmallVideoWidget;
    const QPoint offset(truncated(926 * m_fRadio), truncated(100 * m_fRadio));
    if (!isLocalSharing()) {
        if (small && !m_bFullScreen) {
            m_smallVideoOffset = offset;
            m_smallVideoFullPos = QPoint(0, 0);
            small->move(pos() + m_smallVideoOffset);
        }
        Wendrill::SetWindowNOTOPMOST(small);
        return;
    }
    Wendrill::SetWindowTopMost(small);
}

void RMainWindow::resetSmallVideoWidgetPos()
{
    m_smallVideoOffset = QPoint(truncated(926 * m_fRadio), truncated(100 * m_fRadio));
    m_smallVideoFullPos = QPoint(0, 0);
    if (m_pSmallVideoWidget)
        m_pSmallVideoWidget->move(pos() +
                                  (m_bFullScreen ? m_smallVideoFullPos : m_smallVideoOffset));
}

void RMainWindow::resetSmallVideoWidgetPosEx()
{
    m_smallVideoOffset = QPoint(truncated(926 * m_fRadio), truncated(100 * m_fRadio));
    m_smallVideoFullPos = QPoint(0, 0);
    if (!m_pSmallVideoWidget)
        return;
    if (m_bFullScreen)
        m_pSmallVideoWidget->move(defaultSmallVideoCorner(screenOf(this)));
    else
        m_pSmallVideoWidget->move(pos() + m_smallVideoOffset);
}

void RMainWindow::updateSmallVideoWidgetTopMost()
{
    if (isLocalSharing())
        Wendrill::SetWindowTopMost(m_pSmallVideoWidget);
    else
        Wendrill::SetWindowNOTOPMOST(m_pSmallVideoWidget);
}

void RMainWindow::setSmallVideoWidgetInit(bool init)
{
    if (m_pSmallVideoWidget)
        QMetaObject::invokeMethod(m_pSmallVideoWidget, "setVideoShown", Qt::DirectConnection,
                                  Q_ARG(bool, init));
}

void RMainWindow::slot_onTopWidgetButtonThumbnailStateChanged(bool bShowThumbnail)
{
    if (!m_bSmallVideoViewInited)
        return;
    if (bShowThumbnail && m_pSmallVideoWidget) {
        QWidget *small = m_pSmallVideoWidget;
        QPoint point = small->pos();
        if (!isLocalSharing()) {
            // Its bottom not below the window's (full screen) or the
            // control bar's top.
            const int bottom = m_bFullScreen ? y() + height() : y() + height() - controlBarHeight();
            if (point.y() + small->height() > bottom)
                point.setY(bottom - small->height());
            moveSmallVideoWidget(point, m_bFullScreen);
        } else {
            const QRect screen = screenOf(small);
            if (point.y() + small->height() > screen.y() + screen.height())
                point.setY(screen.y() + screen.height() - small->height());
            small->move(point);
        }
    }
    if (m_pContextMenu && m_pContextMenu->isSmallWidget() && !bShowThumbnail)
        m_pContextMenu->hide();
}

} // namespace Zq::RDaveVOView
