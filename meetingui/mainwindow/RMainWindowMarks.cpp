// Annotating a received share from the meeting window: the annotation
// button takes the window to full screen with its bars hidden and hands the
// share presenter the rectangle the share is drawn in; while the annotation
// runs every move of that rectangle follows, and its end returns the window.
#include "meetingui/chat/RSubTitleLabel.h"
#include "meetingui/mainwindow/RFullScreenTopWidget.h"
#include "meetingui/mainwindow/RFullTitleBarWidget.h"
#include "meetingui/mainwindow/RMainControlBarWidget.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "platform/corelib/RLog.h"
#include "render/ROpenglBaseRenderWidget.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

namespace Zq::RDaveVOView {

namespace {

constexpr int kMeetingPage = 3;

rudvane::RtcRect rtcRectOf(const QRect &r)
{
    rudvane::RtcRect out;
    out.x = r.x();
    out.y = r.y();
    out.width = r.width();
    out.height = r.height();
    return out;
}

} // namespace

QPushButton *RMainWindow::watchMarkButton()
{
    if (!m_pBtnWatchMark) {
        m_pBtnWatchMark = new QPushButton(this);
        m_pBtnWatchMark->setObjectName(QStringLiteral("btnWatchMark"));
        m_pBtnWatchMark->hide();
        connect(m_pBtnWatchMark, &QPushButton::clicked, this, &RMainWindow::slot_startMark);
    }
    return m_pBtnWatchMark;
}

void RMainWindow::moveMarkBtn()
{
    if (m_pBtnWatchMark)
        m_pBtnWatchMark->raise();
}

RRect RMainWindow::getRenderRect()
{
    if (!m_pCentreWidget)
        return RRect();
    const QRect g = m_pCentreWidget->geometry();
    return RRect(g.x(), g.y(), g.width(), g.height());
}

QRect RMainWindow::shareRenderRect() const
{
    if (!m_pCentreWidget)
        return QRect();
    // The render item of the share, in the render widget's pixels; without
    // the video library's widget, the whole video area.
    QRect r = m_pCentreWidget->rect();
    if (auto *render = dynamic_cast<Zq::ROpenglBaseRenderWidget *>(m_pCentreWidget)) {
        const QRect item =
            render->getRenderRect(static_cast<unsigned int>(m_nShareRenderRectIndex));
        if (item.isValid())
            r = item;
    }
    // The annotation canvas is a window of its own: it is placed on the
    // screen, not in the render widget.
    return QRect(m_pCentreWidget->mapToGlobal(r.topLeft()), r.size());
}

void RMainWindow::updateAnnotationMarkStatus(bool enabled)
{
    m_bAnnotationEnabled = enabled;
    QPushButton *button = watchMarkButton();
    if (!enabled) {
        button->hide();
        update();
        return;
    }
    if (currentPage() == kMeetingPage && QGuiApplication::screens().size() == 1) {
        button->show();
        if (m_pControlBarWidget && !m_bMarking)
            m_pControlBarWidget->setBarVisible(true, m_bFullScreen);
        moveMarkBtn();
    }
}

void RMainWindow::setCurrentStateResiveShare(bool receiving)
{
    if (m_isLocalSpecialType())
        return;
    m_bMarking = false;
    moveMarkBtn();
    if (!receiving && m_pBtnWatchMark)
        m_pBtnWatchMark->hide();
}

void RMainWindow::slot_startMark()
{
    if (!m_bMarking) {
        m_bWasFullScreenBeforeMark = isFullScreen();
        m_rcBeforeMark = geometry();
        onShowFullScreen(QSize());
        for (QWidget *bar : {static_cast<QWidget *>(m_pFullScreenTopWidget),
                             static_cast<QWidget *>(m_pFullTitleBarWidget),
                             static_cast<QWidget *>(m_pControlBarWidget)})
            if (bar)
                bar->hide();
    }
    if (m_pSubTitleLabel && !m_pSubTitleLabel->isHidden())
        m_pSubTitleLabel->hide();
    if (m_pBtnWatchMark)
        m_pBtnWatchMark->hide();
    // The full screen settles first; the rectangle is read after it.
    QTimer::singleShot(200, this, &RMainWindow::slot_updateMarkStatue);
}

void RMainWindow::slot_updateMarkStatue()
{
    if (m_pBtnWatchMark)
        m_pBtnWatchMark->hide();
    setCtrlBarVisible(false);
    const QRect r = shareRenderRect();
    if (m_bMarking)
        signal_updateMark(r, true);
    else
        signal_beginMark(rtcRectOf(r));
    m_bMarking = true;
    setControBarVisible(false, m_bFullScreen);
    setTopBarVisibleOnFullScreen(false, m_bFullScreen, QSize());
    stopMouseHoverMonitor();
}

void RMainWindow::slot_updateMark(const QRect &rect, bool bStopMark)
{
    signal_updateMarkRect(rtcRectOf(rect), bStopMark);
}

void RMainWindow::updateShareRenderRectIdex(const int &index)
{
    if (index < 0)
        return;
    m_nShareRenderRectIndex = index;
    if (m_bMarking)
        signal_updateMark(shareRenderRect(), false);
}

void RMainWindow::shareRectChanged()
{
    // Called on the thread that delivers the frames: the window's state and
    // widgets are read on the GUI thread (and not at all once it is gone).
    QMetaObject::invokeMethod(
        this, [this] { onShareRectChanged(); }, Qt::QueuedConnection);
}

void RMainWindow::onShareRectChanged()
{
    const QRect r = shareRenderRect();
    rtraceLog(2,
              "RMainWindow::shareRectChanged::sig_updateMark::rectIdex:{0}, "
              "render_rect:{1},{2},{3},{4},m_bBeginMark:{5}",
              m_nShareRenderRectIndex, r.x(), r.y(), r.width(), r.height(), m_bMarking);
    if (m_bMarking)
        signal_updateMark(r, false);
}

void RMainWindow::stopWatchMark(rudvane::eShareState state)
{
    if (!m_bMarking)
        return;
    m_bMarking = false;
    if (!m_bWasFullScreenBeforeMark)
        exitFullScreen(m_rcBeforeMark);
    moveMarkBtn();
    if (state == rudvane::eShareNone || state == rudvane::eSharePaused) {
        if (m_pBtnWatchMark)
            m_pBtnWatchMark->hide();
    } else if (state == rudvane::eShareRunning) {
        if (m_pBtnWatchMark && m_bAnnotationEnabled && currentPage() == kMeetingPage) {
            m_pBtnWatchMark->show();
            m_pBtnWatchMark->raise();
        }
    }
}

void RMainWindow::hideMark()
{
    if (!m_pSubTitleLabel || m_pSubTitleLabel->isSuppressed() ||
        !m_pSubTitleLabel->isSubtitleShowing() || !m_bFullScreen)
        return;
    const QPoint p = mapToGlobal(geometry().topLeft());
    m_pSubTitleLabel->showSubtitle(QRect(p.x(), p.y(), geometry().width(), height()));
    m_pSubTitleLabel->setWindowOpacity(0.8);
    m_pSubTitleLabel->show();
}

} // namespace Zq::RDaveVOView
