#include "platform/guikit/RAvatar.h"

#include <QFont>
#include <QPainter>
#include <QTextBoundaryFinder>

QString avatarInitial(const QString &name)
{
    const QString trimmed = name.trimmed();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, trimmed);
    const int end = finder.toNextBoundary();
    return end <= 0 ? QString() : trimmed.left(end).toUpper();
}

QPixmap avatarPixmap(const QString &name, int diameter, const QColor &fill, qreal devicePixelRatio)
{
    if (diameter <= 0)
        return QPixmap();
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QPixmap picture(QSize(diameter, diameter) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(0, 0, diameter, diameter));
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(qMax(1, diameter * 7 / 16));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, diameter, diameter), Qt::AlignCenter, avatarInitial(name));
    return picture;
}
