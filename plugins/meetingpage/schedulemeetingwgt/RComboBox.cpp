#include "plugins/meetingpage/schedulemeetingwgt/RComboBox.h"

#include <QWheelEvent>

namespace Pelmark {

RComboBox::RComboBox(QWidget *parent)
    : QComboBox(parent)
{}

void RComboBox::wheelEvent(QWheelEvent *event)
{
    // Accepted and dropped: neither the current item nor the parent moves.
    event->accept();
}

} // namespace Pelmark
