/*
 * Emits signal_clicked(false) on each mouse release it receives, after QLabel's own handling, and
 * fixes its height at 16 pixels times the display ratio.
 */
#include "meetingui/settings/RPanelVideoLabel.h"

#include "qtcore/helpers/UiHelpers.h"

RPanelVideoLabel::RPanelVideoLabel(QWidget *parent)
    : QLabel(parent)
{
    m_ratio = Wendrill::displayRadio();
    setFixedHeight(static_cast<int>(16 * m_ratio));
}

RPanelVideoLabel::~RPanelVideoLabel() = default;

void RPanelVideoLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    Q_EMIT signal_clicked(false);
}
