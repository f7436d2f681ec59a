/*
 * Draws a round placeholder picture from a name: avatarPixmap paints the circle and centres in it
 * the letter that avatarInitial picks.
 */
#include "platform/guikit/RAvatar.h"

#include <QFont>
#include <QPainter>
#include <QTextBoundaryFinder>

QString avatarInitial(const QString &name)
{
    const QString trimmed = name.trimmed();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, trimmed);
    const int end = finder.toNextBoundary();
    // For a blank name there is no next boundary, so end is not positive and the circle stays
    // without a letter.
    return end <= 0 ? QString() : trimmed.left(end).toUpper();
}

QPixmap avatarPixmap(const QString &name, int diameter, const QColor &fill, qreal devicePixelRatio)
{
    if (diameter <= 0)
        return QPixmap();
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // The pixmap is allocated in physical pixels but painted in logical ones: diameter 40 at ratio
    // 1.25 gives 50 x 50 pixels, still drawn as 40.
    QPixmap picture(QSize(diameter, diameter) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(0, 0, diameter, diameter));
    QFont font = painter.font();
    // Integer arithmetic: diameter 40 gives 22 pixels, while 10 would give 5 and is raised to 8.
    font.setPixelSize(qMax(8, diameter * 11 / 20));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, diameter, diameter), Qt::AlignCenter, avatarInitial(name));
    return picture;
}
