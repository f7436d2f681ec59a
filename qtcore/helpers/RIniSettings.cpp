#include "qtcore/helpers/RIniSettings.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QSaveFile>

namespace Wendrill {

namespace {

const QString &escapedFirst(const QString &path)
{
    keepSerialisedIniValuesAsText(path);
    return path;
}

} // namespace

bool keepSerialisedIniValuesAsText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true; // nothing Qt could read either
    const QByteArray bytes = file.readAll();
    file.close();
    const QByteArray marker("@Variant(");
    if (!bytes.contains(marker))
        return true;
    // Byte by byte, so that a file in another encoding keeps every byte.
    QByteArray escaped;
    escaped.reserve(bytes.size() + 16);
    int from = 0;
    for (int at = bytes.indexOf(marker); at >= 0; at = bytes.indexOf(marker, at + 1)) {
        // Qt reads a quoted value or item as a serialised value too.
        int before = at - 1;
        if (before >= 0 && bytes[before] == '"')
            --before;
        while (before >= 0 && (bytes[before] == ' ' || bytes[before] == '\t'))
            --before;
        if (before < 0 || (bytes[before] != '=' && bytes[before] != ','))
            continue; // not the start of a value or of a list's item
        escaped.append(bytes.constData() + from, at - from).append('@');
        from = at;
    }
    if (from == 0)
        return true; // only "@@Variant(" or text within a value
    escaped.append(bytes.constData() + from, bytes.size() - from);
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(escaped) < 0 || !out.commit()) {
        qWarning() << "INI settings: serialised values in" << path << "could not be escaped";
        return false;
    }
    qWarning() << "INI settings: serialised values in" << path << "are kept as text";
    return true;
}

RIniSettings::RIniSettings(const QString &path, QObject *parent)
    : QSettings(escapedFirst(path), QSettings::IniFormat, parent)
{}

} // namespace Wendrill
