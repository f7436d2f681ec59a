#include "platform/plugincore/RUserConfigFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

QString RUserConfigFolder::organisation()
{
    QStringList parts;
    for (const QString &part : {QCoreApplication::organizationName(),
                                QCoreApplication::applicationName(), QStringLiteral("config")})
        if (!part.isEmpty())
            parts << part;
    return QDir::cleanPath(parts.join(QLatin1Char('/')));
}
