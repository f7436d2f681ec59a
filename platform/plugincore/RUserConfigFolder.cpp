#include "platform/plugincore/RUserConfigFolder.h"

#include "platform/corelib/RLog.h"
#include "platform/corelib/RMutex.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QStringList>

namespace {

Zq::RMutex g_adoptLock;
// The organisations whose earlier files were looked for already.
QSet<QString> g_adopted ZQ_GUARDED_BY(g_adoptLock);

// Earlier versions joined the three parts with backslashes into one folder
// name; a user's files there move to the nested folders once, so nothing the
// user had kept (the server, the account) is lost. A file already in the new
// place is never replaced.
void adoptEarlierFiles(const QString &nested, const QString &joined)
{
    Zq::RMutexLocker lock(g_adoptLock);
    if (joined == nested || g_adopted.contains(nested))
        return;
    g_adopted.insert(nested);
    for (const QString &name : {QStringLiteral("AppConfig"), QStringLiteral("UserConfig")}) {
        const QString from =
            QSettings(QSettings::IniFormat, QSettings::UserScope, joined, name).fileName();
        const QString to =
            QSettings(QSettings::IniFormat, QSettings::UserScope, nested, name).fileName();
        if (!QFileInfo::exists(from) || QFileInfo::exists(to))
            continue;
        const bool moved = QDir().mkpath(QFileInfo(to).absolutePath()) && QFile::copy(from, to) &&
                           QFile::remove(from);
        rtraceLog(moved ? 2 : 3, "RUserConfigFolder: earlier settings {0} moved: {1}",
                  name.toStdString(), moved);
    }
}

} // namespace

QString RUserConfigFolder::organisation()
{
    QStringList parts;
    for (const QString &part : {QCoreApplication::organizationName(),
                                QCoreApplication::applicationName(), QStringLiteral("config")})
        if (!part.isEmpty())
            parts << part;
    const QString nested = QDir::cleanPath(parts.join(QLatin1Char('/')));
    adoptEarlierFiles(nested,
                      QStringLiteral("%1\\%2\\%3")
                          .arg(QCoreApplication::organizationName(),
                               QCoreApplication::applicationName(), QStringLiteral("config")));
    return nested;
}
