/*
 * Builds the button in one go: the object name and the style property are set before the style is
 * assigned, so both are in place when it takes effect, and the margins are cut to whole pixels.
 */
#include "meetingui/chat/ControlBarButton.h"

#include "platform/guikit/RGraphicButton.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>
#include <QMargins>

namespace Zq::RDaveVOView {

RGraphicButton *makeControlBarButton(QWidget *parent, const QString &objectName)
{
    const float ratio = Wendrill::displayRadio();
    auto *button = new RGraphicButton(parent);
    button->setObjectName(objectName);
    button->setProperty("CurStyle", 0);
    button->setAttribute(Qt::WA_StyledBackground);
    // The style again, so the skin's rules for the name apply.
    button->setStyle(QApplication::style());
    button->setStretchList({33, 20});
    button->setOrientation(Qt::Vertical);
    // At ratio 1.5 the sides are 15 and the edges 6.
    const int side = static_cast<int>(10 * ratio);
    const int edge = static_cast<int>(4 * ratio);
    button->setLayoutMargins(QMargins(side, edge, side, edge));
    return button;
}

} // namespace Zq::RDaveVOView
