#include "platform/system/RModulePath.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

#include <limits.h>
#include <unistd.h>

namespace Zq {

QString RModulePath::modulePath()
{
    char buffer[PATH_MAX + 1];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, PATH_MAX);
    if (n <= 0)
        return QString();
    buffer[n] = '\0';
    return QString::fromLocal8Bit(buffer, int(n));
}

QString RModulePath::programFolder()
{
    const QByteArray overrideDir = qgetenv("QUENLOR_APP_DIR");
    if (!overrideDir.isEmpty())
        return QDir::cleanPath(QDir(QString::fromLocal8Bit(overrideDir)).absolutePath());
    const QString exe = modulePath();
    if (exe.isEmpty())
        return QDir::currentPath();
    const int slash = exe.lastIndexOf(QLatin1Char('/'));
    if (slash <= 0)
        return QStringLiteral("/");
    return exe.left(slash);
}

} // namespace Zq
