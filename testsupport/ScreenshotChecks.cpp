#include "testsupport/ScreenshotChecks.h"

#include "testsupport/Pictures.h"

#include <QDir>
#include <QHash>

#include <gtest/gtest.h>

#include <algorithm>

namespace testsupport::screenshots {

QString blankness(const QImage &image)
{
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        return QStringLiteral("no picture");
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // A window's frame or border alone does not make it drawn.
    QRect inner = rgb.rect();
    if (inner.width() > 16 && inner.height() > 16)
        inner.adjust(3, 3, -3, -3);
    const qint64 total = qint64(inner.width()) * inner.height();
    QHash<QRgb, qint64> counts;
    qint64 black = 0;
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = inner.left(); x <= inner.right(); ++x) {
            ++counts[line[x]];
            if (qGray(line[x]) < 8)
                ++black;
        }
    }
    qint64 most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        most = std::max(most, it.value());
    if (black * 100 >= total * 98)
        return QStringLiteral("black all over (%1 of %2 pixels)").arg(black).arg(total);
    // A sparse page (one line of text on a plain ground) still has a few
    // hundred pixels of its own; an empty one has none but stray edges.
    if (total - most < std::max<qint64>(16, total / 5000))
        return QStringLiteral("one colour all over (%1 colours)").arg(counts.size());
    return QString();
}

QString blankness(const QImage &image, const QRect &area)
{
    const QRect part = area.intersected(image.rect());
    if (part.isEmpty())
        return QStringLiteral("nothing there");
    return blankness(image.copy(part));
}

void expectShot(const QWidget *root, const QImage &image, const QString &name,
                const QStringList &allowed)
{
    const QByteArray dir = qgetenv("QUENLOR_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(dir)).filePath(name + QStringLiteral(".png")));
    const QString blank = blankness(image);
    EXPECT_TRUE(blank.isEmpty()) << name.toStdString() << ": " << blank.toStdString();
    if (!root)
        return;
    SCOPED_TRACE(name.toStdString());
    pictures::expectNoCutTexts(root, allowed);
}

} // namespace testsupport::screenshots
