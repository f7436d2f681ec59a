/*
 * Builds one style sheet text by appending the readable .qss files that lie directly in a folder.
 */
#include "foundation/ui/ZQReadQssFile.h"

#include <QDir>
#include <QFile>

namespace Lomadex {

ZQReadQssFile::ZQReadQssFile(QObject *parent)
    : QObject(parent)
{}

ZQReadQssFile::~ZQReadQssFile() = default;

QString ZQReadQssFile::readAllQssFile(QString folder)
{
    QDir dir(folder);
    // QDir takes an empty path as the working folder, so an empty name has to be turned away by
    // itself.
    if (folder.isEmpty() || !dir.exists())
        return QString();
    // Size alone sorts the largest first; Reversed turns that round, and with it the name order
    // among files of equal size.
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.qss")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                          QDir::Size | QDir::Reversed);
    QString result;
    for (const QFileInfo &info : files) {
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        result += QString::fromUtf8(file.readAll());
    }
    return result;
}

} // namespace Lomadex
