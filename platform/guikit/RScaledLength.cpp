#include "platform/guikit/RScaledLength.h"

#include <QRegularExpression>

#include <cmath>

QString scaledStyleSheet(const QString &sheet, double ratio)
{
    if (ratio == 1.0)
        return sheet;
    // A number standing alone before "px": not the tail of a name or of a
    // colour's hex digits.
    static const QRegularExpression length(QStringLiteral("(?<![\\w#.])(\\d+)px\\b"));
    QString scaled;
    scaled.reserve(sheet.size() + sheet.size() / 8);
    int from = 0;
    QRegularExpressionMatchIterator it = length.globalMatch(sheet);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const int pixels = match.captured(1).toInt();
        scaled += sheet.midRef(from, match.capturedStart() - from);
        const long value = pixels <= 1 ? pixels : std::lround(pixels * ratio);
        scaled += QString::number(value) + QStringLiteral("px");
        from = match.capturedEnd();
    }
    scaled += sheet.midRef(from);
    return scaled;
}
