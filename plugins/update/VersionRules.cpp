/*
 * Turns version texts into something that can be compared. The stored text is cut down to a dotted
 * string, that string is split into numbers, and the two public checks work on those numbers
 * instead of on characters. An empty number list is the shared sign for text that is no version,
 * and both checks answer false for it.
 */
#include "plugins/update/VersionRules.h"

#include "platform/corelib/RApp.h"
#include "qtcore/helpers/RIniSettings.h"

#include <QDir>
#include <QList>
#include <QSettings>
#include <QStringList>

#include <algorithm>

namespace Fanlowe {

QString versionFromText(const QString &stored)
{
    const QStringList words = stored.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return QStringLiteral("0");
    // "V" alone leaves nothing after the cut and gives "0". One letter is dropped: "VV5" becomes
    // "V5", which partsOf then rejects.
    QString last = words.last();
    if (last.startsWith(QLatin1Char('V')) || last.startsWith(QLatin1Char('v')))
        last.remove(0, 1);
    return last.isEmpty() ? QStringLiteral("0") : last;
}

QString readCurrentVersion()
{
    Wendrill::RIniSettings ini(QString::fromStdString(Zq::RApp::appDir()) + QDir::separator() +
                               QStringLiteral("config/zqloginconfig.ini"));
    return versionFromText(ini.value(QStringLiteral("User/Version")).toString());
}

namespace {

// The numeric parts of a version; empty when any part is not a number.
QList<quint64> partsOf(const QString &version)
{
    QList<quint64> parts;
    for (const QString &part : version.split(QLatin1Char('.'))) {
        bool ok = false;
        const quint64 n = part.toULongLong(&ok, 10);
        // toULongLong would accept "+5", so the sign is refused here; a number too large for 64
        // bits clears ok.
        if (!ok || part.isEmpty() || part.startsWith(QLatin1Char('+')))
            return {};
        parts << n;
    }
    return parts;
}

} // namespace

bool isKnownVersion(const QString &version)
{
    const QList<quint64> parts = partsOf(version);
    return std::any_of(parts.begin(), parts.end(), [](quint64 part) { return part != 0; });
}

bool isNewerVersion(const QString &current, const QString &server)
{
    const QList<quint64> theirs = partsOf(server);
    // Against an installed version not read, every offer would be newer.
    if (theirs.isEmpty() || !isKnownVersion(current))
        return false;
    const QList<quint64> ours = partsOf(current);
    // Numbers, not text: 5.10 against 5.9 compares 10 with 9 and is newer.
    for (int i = 0; i < qMax(ours.size(), theirs.size()); ++i) {
        const quint64 o = i < ours.size() ? ours.at(i) : 0;
        const quint64 t = i < theirs.size() ? theirs.at(i) : 0;
        if (o != t)
            return o < t;
    }
    return false;
}

} // namespace Fanlowe
