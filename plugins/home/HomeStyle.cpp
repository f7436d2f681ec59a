/*
 * Reads the frame's style sheet, picks its file and highlight colour, and paints its small
 * pictures in code. The picture functions share one pattern: a transparent square pixmap of the
 * requested size, an antialiased painter, and shapes placed in proportion to that size. drawnIcons
 * builds its icons from glyph, which sets up pen and brush before drawGlyph lays down the shape,
 * except for "video", which comes from RSkinIcon. Nothing is cached, so each call draws again.
 */
#include "plugins/home/HomeStyle.h"

#include "platform/guikit/RSkinIcon.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>

namespace HomeStyle {

QString readStyleSheet(const QString &path)
{
    QFile file(path);
    // A failed open gives an empty string, which a caller cannot tell from an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    return text;
}

QString styleFileForRatio(const QString &base, float ratio)
{
    // Both 1.5 and 1.0 have exact float values, so plain equality works here; a ratio of 1.25
    // matches neither and falls through to the empty result.
    if (ratio == 1.5f)
        return base + QStringLiteral("HD.qss");
    if (ratio == 1.0f)
        return base + QStringLiteral(".qss");
    return QString();
}

QString accentColour(const QString &skin)
{
    return skin == QLatin1String("green") ? QStringLiteral("#34B554") : QStringLiteral("#6090FF");
}

namespace {

// Shapes are laid out on a 24 by 24 grid and scaled by u. At s = 48, u is 2, so the camera body
// starts at (6, 14) and measures 24 by 20. Pen and brush are the caller's.
void drawGlyph(QPainter &p, const QString &kind, int s)
{
    const qreal u = s / 24.0;
    if (kind == QLatin1String("meeting")) {
        // A camera body and its lens wedge.
        p.drawRoundedRect(QRectF(3 * u, 7 * u, 12 * u, 10 * u), 2 * u, 2 * u);
        QPainterPath wedge;
        wedge.moveTo(15 * u, 11 * u);
        wedge.lineTo(21 * u, 8 * u);
        wedge.lineTo(21 * u, 16 * u);
        wedge.lineTo(15 * u, 13 * u);
        wedge.closeSubpath();
        p.drawPath(wedge);
    } else if (kind == QLatin1String("contacts")) {
        // A head and shoulders.
        p.drawEllipse(QRectF(8 * u, 3.5 * u, 8 * u, 8 * u));
        QPainterPath body;
        body.moveTo(4 * u, 21 * u);
        body.cubicTo(4 * u, 14 * u, 20 * u, 14 * u, 20 * u, 21 * u);
        p.drawPath(body);
    } else if (kind == QLatin1String("video")) {
        // A screen with a play mark.
        p.drawRoundedRect(QRectF(3 * u, 5 * u, 18 * u, 14 * u), 2 * u, 2 * u);
        QPainterPath play;
        play.moveTo(10 * u, 9 * u);
        play.lineTo(15.5 * u, 12 * u);
        play.lineTo(10 * u, 15 * u);
        play.closeSubpath();
        p.drawPath(play);
    } else if (kind == QLatin1String("more")) {
        // The three dots are centred at 6, 12 and 18 on the grid, evenly spaced about its middle.
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF((6 + 6 * i) * u, 12 * u), 1.6 * u, 1.6 * u);
    } else {
        p.drawRoundedRect(QRectF(5 * u, 5 * u, 14 * u, 14 * u), 3 * u, 3 * u);
    }
}

QPixmap glyph(const QString &kind, int size, const QColor &colour)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The line grows with the size but stays at least 1.5 wide: size 28 gives 2.0, while size 14
    // would give 1.0 and is raised to 1.5.
    QPen pen(colour, qMax(1.5, size / 14.0));
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    // The dots of "more" are filled; the other kinds stay outlines.
    p.setBrush(kind == QLatin1String("more") ? QBrush(colour) : QBrush(Qt::NoBrush));
    drawGlyph(p, kind, size);
    return pixmap;
}

} // namespace

bool renders(const QList<QIcon> &icons)
{
    // Without this check an empty list would pass the loop and count as drawing.
    if (icons.size() < 3)
        return false;
    for (const QIcon &icon : icons)
        if (icon.isNull() || icon.pixmap(QSize(24, 24)).isNull())
            return false;
    return true;
}

QList<QIcon> drawnIcons(const QString &kind, int size)
{
    // The video tile is the icon set's own drawing.
    if (kind == QLatin1String("video"))
        return RSkinIcon::navigationIcons(QStringLiteral("home-video"), QSize(size, size));
    // Hover and selected share one blue, so those two states look alike.
    return {QIcon(glyph(kind, size, QColor(0x63, 0x65, 0x6A))),
            QIcon(glyph(kind, size, QColor(0x25, 0x76, 0xFF))),
            QIcon(glyph(kind, size, QColor(0x25, 0x76, 0xFF)))};
}

QPixmap warningMark(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF5, 0x6C, 0x6C));
    p.drawEllipse(0, 0, size, size);
    // The round cap also shapes the drawPoint below, which becomes a round dot as wide as the pen.
    // At size 18 the pen is 2 wide, the stroke runs from y 4.5 to 10.44 and the dot sits at 13.68.
    p.setPen(QPen(Qt::white, qMax(1.5, size / 9.0), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(size / 2.0, size * 0.25), QPointF(size / 2.0, size * 0.58));
    p.drawPoint(QPointF(size / 2.0, size * 0.76));
    return pixmap;
}

QPixmap appMark(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x25, 0x76, 0xFF));
    p.drawRoundedRect(QRectF(0, 0, size, size), size / 5.0, size / 5.0);
    p.setBrush(Qt::white);
    // Offset and width keep both discs centred: 0.22 + 0.56 / 2 and 0.36 + 0.28 / 2 are both 0.5.
    p.drawEllipse(QRectF(size * 0.22, size * 0.22, size * 0.56, size * 0.56));
    p.setBrush(QColor(0x25, 0x76, 0xFF));
    p.drawEllipse(QRectF(size * 0.36, size * 0.36, size * 0.28, size * 0.28));
    return pixmap;
}

} // namespace HomeStyle
