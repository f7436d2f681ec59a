/*
 * Builds a plug-in's library path from its configured name without checking that the file exists.
 */
#include "programs/main/pluginhost/RPluginFile.h"

#include <QDir>

namespace Quenlor {

QString pluginLibraryName(const QString &fileName)
{
    if (fileName.isEmpty() || fileName.contains('/') || fileName.contains('\\') ||
        fileName.contains(QLatin1String("..")))
        return QString();
    QString base = fileName;
    if (base.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive))
        base.chop(4);
    // A bare ".dll" is refused here; it would otherwise become "lib.so".
    if (base.isEmpty())
        return QString();
    return QStringLiteral("lib") + base + QStringLiteral(".so");
}

QString pluginLibraryPath(const QString &folder, const QString &fileName)
{
    const QString name = pluginLibraryName(fileName);
    // QDir takes an empty path as the current directory, so an empty folder must stop here.
    if (name.isEmpty() || folder.isEmpty())
        return QString();
    return QDir(folder).absoluteFilePath(name);
}

} // namespace Quenlor
