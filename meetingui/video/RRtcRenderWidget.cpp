/*
 * Places, hides and titles an OpenGL video widget on command, and passes its size changes and
 * close requests on through a signals object instead of acting on them. The rectangle last given
 * to rtc_show() is kept, and resetSize() later puts the widget back on it.
 */
#include "meetingui/video/RRtcRenderWidget.h"

#include "platform/corelib/RLog.h"

#include <QCloseEvent>
#include <QDebug>
#include <QResizeEvent>

namespace Zq::RDaveVOView {

RRtcRenderWidget::RRtcRenderWidget(QWidget *parent)
    : Zq::ROpenglRenderWidget(parent)
{}

RRtcRenderWidget::~RRtcRenderWidget() = default;

void RRtcRenderWidget::init(int layoutMode)
{
    rtraceLog(2, "RRtcRenderWidget::init");
    m_layoutMode = layoutMode;
}

void RRtcRenderWidget::rtc_move(const QRect &rect)
{
    rtraceLog(2, "RRtcRenderWidget::rtc_move::rect:{0},{1},{2},{3}", rect.x(), rect.y(),
              rect.width(), rect.height());
    move(rect.topLeft());
}

void RRtcRenderWidget::rtc_show(int x, int y, int width, int height)
{
    // Stored before the early returns below, so resetSize() knows the requested rectangle even
    // when this call only restores a minimised window.
    m_rect = QRect(x, y, width, height);
    rtraceLog(2, "RRtcRenderWidget::rtc_show::objectName:{0}, resetSize {1},{2},{3},{4}",
              objectName().toStdString(), x, y, width, height);
    if (isMinimized()) {
        rtraceLog(2, "RRtcRenderWidget::rtc_show showNormal");
        showNormal();
        return;
    }
    // A window that is already maximised skips the resize and is only moved to the new origin.
    if (isMaximized()) {
        rtraceLog(2, "RRtcRenderWidget::rtc_show:showMaximized1");
        showMaximized();
        move(x, y);
        return;
    }
    move(x, y);
    resize(width, height);
    rtraceLog(2, "RRtcRenderWidget::rtc_show:showMaximized2");
    // Placed on the monitor first, so that maximising fills that monitor.
    showMaximized();
}

void RRtcRenderWidget::rtc_hide()
{
    rtraceLog(2, "RRtcRenderWidget::rtc_hide::objectName:{0}", objectName().toStdString());
    hide();
}

void RRtcRenderWidget::setScreenTilte(const QString &title)
{
    rtraceLog(2, "RRtcRenderWidget::setScreenTilte::title:{0}", title.toStdString());
    // The two internal screen names become translated titles; other text is shown as given.
    if (title == QLatin1String("screen2"))
        setWindowTitle(tr("Auxiliary screen"));
    else if (title == QLatin1String("screen3"))
        setWindowTitle(tr("Auxiliary screen2"));
    else
        setWindowTitle(title);
}

void RRtcRenderWidget::rtc_update()
{
    rtraceLog(2, "RRtcRenderWidget::rtc_update");
    update();
}

void RRtcRenderWidget::resizeGL(int w, int h)
{
    rtraceLog(2, "RRtcRenderWidget::resizeGL:w:{0},h:{1}", w, h);
}

void RRtcRenderWidget::resetSize()
{
    const QRect r = m_rect;
    rtraceLog(2, "RRtcRenderWidget::resetSize::objectName:{0}, rectSize:{1},{2},{3},{4}",
              objectName().toStdString(), r.x(), r.y(), r.width() / 2, r.height() / 2);
    // Setting a geometry the widget already has raises no resize event. Going through half the
    // size first makes a real change each way: a stored 1920 by 1080 becomes 960 by 540, then 1920
    // by 1080 again. The origin stays the same in both steps.
    setGeometry(r.x(), r.y(), r.width() / 2, r.height() / 2);
    rtraceLog(2, "RRtcRenderWidget::resetSize_2::objectName:{0}, rectSize:{1},{2},{3},{4}",
              objectName().toStdString(), r.x(), r.y(), r.width(), r.height());
    setGeometry(r);
}

void RRtcRenderWidget::slot_close()
{
    rtraceLog(2, "RRtcRenderWidget::slot_close");
    hide();
}

void RRtcRenderWidget::moveColseButton()
{
    rtraceLog(2, "RRtcRenderWidget::moveColseButton");
}

void RRtcRenderWidget::resizeEvent(QResizeEvent *event)
{
    rtraceLog(2,
              "RRtcRenderWidget::resizeEvent::_screenSignals.signal_sizeChanged:objectName:{0},"
              "rectSize:{1},{2},{3},{4}",
              objectName().toStdString(), x(), y(), event->size().width(), event->size().height());
    // Only the widget named primaryScreen reports its size from here. The one inside
    // RSmallVideoWidget is named LectureScreen, so it stays silent and the window around it sends
    // the size instead.
    if (objectName() == QLatin1String("primaryScreen"))
        emit m_screenSignals.signal_sizeChanged(event->size().width(), event->size().height());
    qDebug() << Q_FUNC_INFO << windowState() << "e.type: " << event->type()
             << "new size: " << event->size() << ", oldsize: " << event->oldSize();
    Zq::ROpenglRenderWidget::resizeEvent(event);
}

void RRtcRenderWidget::closeEvent(QCloseEvent *event)
{
    rtraceLog(2, "RRtcRenderWidget::closeEvent");
    emit m_screenSignals.signal_closeBtnClicked();
    // Whoever listens decides what a close request does.
    event->ignore();
}

} // namespace Zq::RDaveVOView
