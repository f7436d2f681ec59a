#include "plugins/live/LiveStyle.h"

#include "foundation/ui/UiHelpers.h"

#include <QFile>

// The resources live in a static library: the plug-in and the tests register
// them on first use (outside any namespace, as the registration asks).
static void initLiveResources()
{
    Q_INIT_RESOURCE(live);
}

namespace {

void ensureResources()
{
    static const bool done = (initLiveResources(), true);
    (void)done;
}

} // namespace

namespace Lives {
namespace LiveStyle {

QString sheetFor(float ratio, const QString &skin, const QString &base)
{
    ensureResources();
    QString path;
    if (ratio == 1.0f)
        path = QStringLiteral(":/qss/%1/%2.qss").arg(skin, base);
    else if (ratio == 1.5f)
        path = QStringLiteral(":/qss/%1/%2HD.qss").arg(skin, base);
    else
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString sheet(float ratio, const QString &base)
{
    return sheetFor(ratio, Lomadex::getAppUiStyleQss(), base);
}

void registerResources()
{
    ensureResources();
}

QString image(float ratio, const QString &name)
{
    ensureResources();
    const QString skin = Lomadex::getAppUiStyleQss();
    if (ratio == 1.5f)
        return QStringLiteral(":/images/%1/imagesHD/%2").arg(skin, name);
    return QStringLiteral(":/images/%1/%2").arg(skin, name);
}

} // namespace LiveStyle
} // namespace Lives
