/*
 * Picks one of two style sheets built in as resources by the display ratio and hands it to the
 * settings layer, after both bundles are registered.
 */
#include "programs/player/PlayerSkin.h"

#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/settings/RSettingData.h"

#include <QList>
#include <QString>

void applyPlayerSkin()
{
    Q_INIT_RESOURCE(irvasta);
    Q_INIT_RESOURCE(irvastaHD);
    QList<QString> styles;
    styles << (Wendrill::displayRadio() == 1.0f
                   ? QStringLiteral(":/Resources/qss/irvasta.qss")
                   : QStringLiteral(":/Resources/qssHD/irvastaHD.qss"));
    RSettingData::setMeetStyle(styles);
}
