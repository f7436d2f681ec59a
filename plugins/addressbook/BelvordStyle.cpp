#include "plugins/addressbook/BelvordStyle.h"

#include "foundation/ui/UiHelpers.h"

#include <QFile>

// The style sheets live in the static library's resources, which the
// plug-in registers itself (outside any namespace).
static void initAddressBookResources()
{
    Q_INIT_RESOURCE(addressbook);
}

QString addressBookStyleSheet(float ratio)
{
    initAddressBookResources();
    const QString skin = Lomadex::getAppUiStyleQss();
    QString path;
    if (ratio == 1.5f)
        path = QStringLiteral(":/qss/%1/addressbookHD.qss").arg(skin);
    else if (ratio == 1.0f)
        path = QStringLiteral(":/qss/%1/addressbook.qss").arg(skin);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}
