#include "platform/guikit/RWindow.h"

#include <QWidget>

void RWindow::setFramelessWindowHint(QWidget *widget)
{
    if (widget)
        widget->setWindowFlags(widget->windowFlags() | Qt::FramelessWindowHint);
}

void RWindow::setWindowStaysOnTopHint(QWidget *widget)
{
    if (widget)
        widget->setWindowFlags(widget->windowFlags() | Qt::WindowStaysOnTopHint);
}

void RWindow::setPopupFlag(QWidget *widget)
{
    if (widget)
        widget->setWindowFlags(widget->windowFlags() | Qt::Popup);
}

void RWindow::setToolFlag(QWidget *widget)
{
    if (widget)
        widget->setWindowFlags(widget->windowFlags() | Qt::Tool);
}
