/*
 * Shows a tip for a given time with a single-shot timer and reports left clicks on it.
 */
#include "meetingui/chat/ZQShowTipWidget.h"

#include <QMouseEvent>

ZQShowTipWidget::ZQShowTipWidget(QWidget *parent)
    : QWidget(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ZQShowTipWidget::slot_TimerShowTimeout);
}

ZQShowTipWidget::~ZQShowTipWidget() = default;

void ZQShowTipWidget::showFor(int milliseconds)
{
    show();
    // Starting a running timer restarts it: showFor(3000) called again after 2000 ms hides the tip
    // at 5000 ms.
    m_timer.start(milliseconds);
}

void ZQShowTipWidget::slot_TimerShowTimeout()
{
    hide();
    m_timer.stop();
}

void ZQShowTipWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT signal_ShowWidgetClicked();
    QWidget::mouseReleaseEvent(event);
}
