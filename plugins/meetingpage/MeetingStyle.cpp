/*
 * Supplies the page's look: icons painted at run time, and the choice and loading of a style
 * sheet. entryIcon paints in fractions of the requested size, so one set of proportions serves
 * each size. styleSheetPath picks the file by skin and ratio, and setStyle puts its content on a
 * widget.
 */
#include "plugins/meetingpage/MeetingStyle.h"

#include "foundation/ui/UiHelpers.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

namespace Pelmark {
namespace MeetingStyle {

namespace {

// No picture resources exist yet: the icons are drawn, in the skin's blue.
QPixmap drawn(const QString &key, int size, const QColor &colour)
{
    QPixmap pixmap(size, size);
    // A new pixmap has undefined content, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Keys are compared as plain text, spelling included; a key that matches none of the three
    // gets the list picture.
    if (key == QLatin1String("join meeting")) {
        // a person with a plus
        p.drawEllipse(QRectF(s * 0.22, s * 0.12, s * 0.34, s * 0.34));
        QPainterPath body;
        body.addRoundedRect(QRectF(s * 0.08, s * 0.52, s * 0.62, s * 0.36), s * 0.16, s * 0.16);
        p.drawPath(body);
        p.drawRect(QRectF(s * 0.74, s * 0.30, s * 0.08, s * 0.34));
        // Both bars are centred on 0.78 across and 0.47 down, which makes them a plus.
        p.drawRect(QRectF(s * 0.61, s * 0.43, s * 0.34, s * 0.08));
    } else if (key == QLatin1String("start meeting")) {
        // a camera
        QPainterPath body;
        body.addRoundedRect(QRectF(s * 0.08, s * 0.26, s * 0.58, s * 0.48), s * 0.1, s * 0.1);
        p.drawPath(body);
        QPolygonF lens;
        lens << QPointF(s * 0.70, s * 0.44) << QPointF(s * 0.94, s * 0.28)
             << QPointF(s * 0.94, s * 0.72) << QPointF(s * 0.70, s * 0.56);
        p.drawPolygon(lens);
    } else if (key == QLatin1String("Schedult meeting")) {
        // a calendar
        QPainterPath body;
        body.addRoundedRect(QRectF(s * 0.12, s * 0.18, s * 0.76, s * 0.70), s * 0.1, s * 0.1);
        p.drawPath(body);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(s * 0.20, s * 0.40, s * 0.60, s * 0.40));
        // Back from white to the icon's colour for the day marks and the two rings.
        p.setBrush(colour);
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(s * (0.26 + 0.18 * i), s * 0.48, s * 0.1, s * 0.1));
        p.drawRect(QRectF(s * 0.30, s * 0.08, s * 0.08, s * 0.18));
        p.drawRect(QRectF(s * 0.62, s * 0.08, s * 0.08, s * 0.18));
    } else {
        // a list
        for (int i = 0; i < 3; ++i) {
            // Dot and bar of a row share one centre line, at 0.26, 0.50 and 0.74 of the height.
            p.drawEllipse(QRectF(s * 0.10, s * (0.20 + 0.24 * i), s * 0.12, s * 0.12));
            p.drawRoundedRect(QRectF(s * 0.30, s * (0.21 + 0.24 * i), s * 0.60, s * 0.10), 2, 2);
        }
    }
    return pixmap;
}

} // namespace

QList<QIcon> tileIcons()
{
    // The home frame draws its own tiles when a plug-in gives fewer than
    // three icons.
    return {};
}

QIcon entryIcon(const QString &key, int size)
{
    return QIcon(drawn(key, size, QColor(0x26, 0x68, 0xFD)));
}

QString styleSheetPath(float ratio)
{
    QString skin = Lomadex::getAppUiStyleQss();
    if (skin.isEmpty())
        skin = QStringLiteral("blue");
    // The comparison is exact, which works because 1.5 has an exact float value; a ratio such as
    // 1.25 or 2 takes the normal sheet.
    return ratio == 1.5f ? QStringLiteral(":/qss/%1/meetingHD.qss").arg(skin)
                         : QStringLiteral(":/qss/%1/meeting.qss").arg(skin);
}

void setStyle(QWidget *widget, const QString &path)
{
    QFile file(path);
    QString sheet;
    // When the file does not open, the empty text is still applied below and replaces the sheet
    // the widget had.
    if (file.open(QIODevice::ReadOnly))
        sheet = QString::fromUtf8(file.readAll());
    widget->setStyleSheet(sheet);
}

} // namespace MeetingStyle
} // namespace Pelmark
