/*
 * Picks a size factor from the primary screen's width alone: 1920 gives 1.0, 1921 gives 1.5.
 */
#include "platform/system/RDisplayScale.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace Zq {

float displayRadioForWidth(int width)
{
    return width <= 1920 ? 1.0f : 1.5f;
}

float displayRadio()
{
    // The cast also fails on a null instance, so no screen is asked for too early.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return 1.0f;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0f;
    return displayRadioForWidth(screen->geometry().width());
}

} // namespace Zq
