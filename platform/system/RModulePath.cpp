#include "platform/system/RModulePath.h"

#include "platform/corelib/RApp.h"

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
    // One answer for the whole process: the core library's application folder
    // (which honours QUENLOR_APP_DIR), made absolute.
    const std::string dir = Zq::RApp::appDir();
    if (dir.empty())
        return QDir::currentPath();
    return QDir::cleanPath(QDir(QString::fromStdString(dir)).absolutePath());
}

} // namespace Zq
