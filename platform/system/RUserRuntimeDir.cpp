/*
 * Takes the first of two candidate folders that passes one shared ownership and mode check, and
 * separately reduces program names to single path components.
 */
#include "platform/system/RUserRuntimeDir.h"

#include <QByteArray>

#include <cerrno>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace Zq {

namespace {

bool isPrivateFolder(const QByteArray &path)
{
    struct stat st;
    if (::lstat(path.constData(), &st) != 0)
        return false;
    // The status comes from lstat, so a symbolic link fails S_ISDIR even when it points to a
    // folder. Mode 0750 fails too, as 0750 & 077 leaves 050.
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

} // namespace

QString RUserRuntimeDir::path()
{
    const QByteArray xdg = qgetenv("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty() && xdg.startsWith('/') && isPrivateFolder(xdg))
        return QString::fromLocal8Bit(xdg);

    const QByteArray fallback = "/tmp/quenlor-" + QByteArray::number(qulonglong(::getuid()));
    // An existing folder is accepted here, but mkdir leaves its owner and mode untouched, hence
    // the check below.
    if (::mkdir(fallback.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    if (!isPrivateFolder(fallback))
        return QString();
    return QString::fromLocal8Bit(fallback);
}

QString RUserRuntimeDir::safeName(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        const ushort u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') ||
                        (u >= '0' && u <= '9') || u == '.' || u == '-' || u == '_';
        out.append(ok ? c : QLatin1Char('_'));
    }
    // Dots pass the filter above, yet these two names would mean folders.
    if (out.isEmpty() || out == QLatin1String(".") || out == QLatin1String(".."))
        out = QStringLiteral("quenlor");
    return out;
}

} // namespace Zq
