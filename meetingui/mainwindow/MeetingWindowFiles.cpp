/*
 * Finds the skin's style sheets in the resources, loads the translation and fills gaps in the
 * program folder's skin pictures. The style helpers build a resource path from a name and a ratio
 * flag, and the reader turns a default-skin path into text. The two picture installers share one
 * pattern: make the folder, pass over files that exist, draw the missing ones and commit them
 * through a temporary file. One failed picture does not stop the rest, but it makes the result
 * false. The camera-off pictures go through an RGB drawing and then the I420 conversion below.
 */
#include "meetingui/mainwindow/MeetingWindowFiles.h"

#include "meetingui/mainwindow/MeetingButtonIcons.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RSkinIcon.h"
#include "qtcore/helpers/UiHelpers.h"
#include "render/RSkinFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QTranslator>

#include <cmath>

namespace Zq::RDaveVOView {

QString skinStylePath(const QString &name, bool hd)
{
    // The multi-argument arg() fills the three places in one pass, so a percent sign inside the
    // name is not substituted again. With hd false and the name "title" the result is
    // ":/defaultQss/Resources/image/skin/default/qss/title.qss".
    const QString skin = QStringLiteral("default");
    return (hd ? QStringLiteral(":/%1QssHD/Resources/image/skin/%2/qssHD/%3HD.qss")
               : QStringLiteral(":/%1Qss/Resources/image/skin/%2/qss/%3.qss"))
        .arg(skin, skin, name);
}

QString meetSkinStylePath(const QString &name, bool hd)
{
    const QString configured = Wendrill::getAppUiStyleMeetQss();
    // Any setting other than "blue" is used unchanged, both in the resource prefix and in the
    // folder name, so it has to match a skin built into the resources.
    const QString skin =
        configured == QLatin1String("blue") ? QStringLiteral("default") : configured;
    return (hd ? QStringLiteral(":/%1QssHD/Resources/image/skin/%2/qssHD/%3HD.qss")
               : QStringLiteral(":/%1Qss/Resources/image/skin/%2/qss/%3.qss"))
        .arg(skin, skin, name);
}

QString readSkinStyleSheet(const QString &name, bool hd)
{
    // Reads from the default skin whatever meeting skin is configured, because the path comes from
    // skinStylePath and not from meetSkinStylePath.
    QFile file(skinStylePath(name, hd));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void scaleContentsMargins(QLayout *layout, double ratio)
{
    // The current margins are the input, so a second call scales them again; call it once per
    // layout. Halves round away from zero: a margin of 9 at ratio 1.5 is 13.5 and becomes 14. The
    // layout must not be null.
    const QMargins m = layout->contentsMargins();
    layout->setContentsMargins(static_cast<int>(std::lround(m.left() * ratio)),
                               static_cast<int>(std::lround(m.top() * ratio)),
                               static_cast<int>(std::lround(m.right() * ratio)),
                               static_cast<int>(std::lround(m.bottom() * ratio)));
}

QString programFile(const QString &relative)
{
    // Joins the paths without checking that the file exists; QDir returns an absolute argument
    // unchanged.
    return QDir(Wendrill::getAppPath()).filePath(relative);
}

bool installMeetingTranslator(QTranslator *&translator)
{
    const bool chinese = Wendrill::getAppLanguageIsChinese(QStringLiteral("davevo.ini"));
    // The pointer is a reference, so an object made here goes back to the caller. It has no
    // parent, and it stays allocated for the next call even when loading fails below.
    if (!translator)
        translator = new QTranslator;
    const QString file = programFile(chinese ? QStringLiteral("translations/Mivarex_zh.qm")
                                             : QStringLiteral("translations/Mivarex_en.qm"));
    if (!translator->load(file)) {
        rtraceLog(3, "installMeetingTranslator: cannot load {0}, the texts stay in English",
                  file.toStdString());
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

namespace {

// Limited-range BT.601, as the render widget converts back.
int lumaOf(QRgb c)
{
    // The weights add up to 220, so white gives (56100 + 128) / 256 = 219, plus 16 makes 235, and
    // black gives 16. The 128 rounds the division by 256.
    return qBound(0, (66 * qRed(c) + 129 * qGreen(c) + 25 * qBlue(c) + 128) / 256 + 16, 255);
}
int chromaU(QRgb c)
{
    // The three weights cancel out for equal channels, so any grey gives 128, the neutral value.
    // Pure blue gives 112 + 128 = 240.
    return qBound(0, (-38 * qRed(c) - 74 * qGreen(c) + 112 * qBlue(c) + 128) / 256 + 128, 255);
}
int chromaV(QRgb c)
{
    return qBound(0, (112 * qRed(c) - 94 * qGreen(c) - 18 * qBlue(c) + 128) / 256 + 128, 255);
}

// Lays out the full-size Y plane, then U, then V, with no padding between rows. The input must
// hold 32-bit QRgb pixels, since its lines are read through that type. A 160x90 picture takes
// 14400 + 2 * 80 * 45 = 21600 bytes. With an odd width or height the last column or row gets no
// chroma sample of its own.
QByteArray toI420(const QImage &rgb)
{
    const int w = rgb.width();
    const int h = rgb.height();
    const int cw = w / 2;
    const int ch = h / 2;
    QByteArray out(w * h + 2 * cw * ch, Qt::Uninitialized);
    auto *y = reinterpret_cast<unsigned char *>(out.data());
    unsigned char *u = y + w * h;
    unsigned char *v = u + cw * ch;
    for (int row = 0; row < h; ++row) {
        // Lines are fetched one by one because QImage may pad them, while the output planes are
        // packed.
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(row));
        for (int col = 0; col < w; ++col)
            y[row * w + col] = static_cast<unsigned char>(lumaOf(line[col]));
    }
    // Each chroma sample from the top-left pixel of its 2x2 block: the
    // picture's areas are flat, so averaging would change nothing visible.
    for (int row = 0; row < ch; ++row) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(row * 2));
        for (int col = 0; col < cw; ++col) {
            u[row * cw + col] = static_cast<unsigned char>(chromaU(line[col * 2]));
            v[row * cw + col] = static_cast<unsigned char>(chromaV(line[col * 2]));
        }
    }
    return out;
}

} // namespace

// The shapes are all measured in s from the centre c, so the glyph keeps its proportions at each
// size. At height 90, s is 30, the body ends 10.5 right of the centre and the lens runs from 12 to
// 24.
QImage cameraOffPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(43, 47, 54));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A camera (body and lens wedge) crossed out, a third of the height.
    const double s = height / 3.0;
    const QPointF c(width / 2.0, height / 2.0);
    const QColor glyph(150, 156, 166);
    p.setPen(Qt::NoPen);
    p.setBrush(glyph);
    const QRectF body(c.x() - s * 0.75, c.y() - s * 0.45, s * 1.1, s * 0.9);
    p.drawRoundedRect(body, s * 0.12, s * 0.12);
    QPainterPath lens;
    lens.moveTo(body.right() + s * 0.05, c.y() - s * 0.12);
    lens.lineTo(body.right() + s * 0.45, c.y() - s * 0.38);
    lens.lineTo(body.right() + s * 0.45, c.y() + s * 0.38);
    lens.lineTo(body.right() + s * 0.05, c.y() + s * 0.12);
    lens.closeSubpath();
    p.drawPath(lens);
    // The slash is drawn twice along the same line. This wide stroke in the background colour cuts
    // a gap through the camera, and the thinner one in the glyph colour goes down its middle. At
    // height 90 they are 4.8 and 2.1 wide; the minimum widths keep both visible in small pictures.
    QPen slash(QColor(43, 47, 54), qMax(2.0, s * 0.16), Qt::SolidLine, Qt::RoundCap);
    p.setPen(slash);
    p.drawLine(QPointF(c.x() - s * 0.8, c.y() - s * 0.7),
               QPointF(c.x() + s * 0.8, c.y() + s * 0.7));
    slash.setColor(glyph);
    slash.setWidthF(qMax(1.0, s * 0.07));
    p.setPen(slash);
    p.drawLine(QPointF(c.x() - s * 0.8, c.y() - s * 0.7),
               QPointF(c.x() + s * 0.8, c.y() + s * 0.7));
    // The painter has to let go of the image before it is handed out.
    p.end();
    return image;
}

bool installCameraOffPictures()
{
    const QString folder =
        QString::fromStdString(Zq::RSkinFolder::folder("yuv", Zq::RSkinFolder::meetSkin()));
    if (!QDir().mkpath(folder)) {
        rtraceLog(3, "installCameraOffPictures: cannot make {0}", folder.toStdString());
        return false;
    }
    bool all = true;
    const QSize sizes[] = {{160, 90}, {320, 180}, {640, 360}};
    for (const QSize &size : sizes) {
        const QString path =
            QDir(folder).filePath(QStringLiteral("%1_%2.yuv").arg(size.width()).arg(size.height()));
        if (QFileInfo::exists(path))
            continue;
        // The final name appears at commit(), so a failed write leaves no partial file, which the
        // existence check would otherwise keep on the next run. If opening or writing fails,
        // commit() is not reached and the temporary file is dropped.
        QSaveFile file(path);
        const QByteArray planes = toI420(cameraOffPicture(size.width(), size.height()));
        if (!file.open(QIODevice::WriteOnly) || file.write(planes) != planes.size() ||
            !file.commit()) {
            rtraceLog(3, "installCameraOffPictures: cannot write {0}", path.toStdString());
            all = false;
        }
    }
    return all;
}

bool installTileMarkPictures()
{
    const QString folder =
        QString::fromStdString(Zq::RSkinFolder::folder("image", Zq::RSkinFolder::meetSkin()));
    if (!QDir().mkpath(folder)) {
        rtraceLog(3, "installTileMarkPictures: cannot make {0}", folder.toStdString());
        return false;
    }
    struct Mark
    {
        const char *file;
        QColor colour;
        int side; // the render library's mark: 16 px times the display ratio
    };
    // The HD marks are 24 pixels a side, 16 times 1.5. Both kinds use the same crossed-out
    // microphone and differ in colour.
    const Mark marks[] = {{"mute.png", MeetingButtonColours::off(), 16},
                          {"muteHD.png", MeetingButtonColours::off(), 24},
                          {"no-equipment.png", MeetingButtonColours::disabled(), 16},
                          {"no-equipmentHD.png", MeetingButtonColours::disabled(), 24}};
    bool all = true;
    for (const Mark &mark : marks) {
        const QString path = QDir(folder).filePath(QLatin1String(mark.file));
        if (QFileInfo::exists(path))
            continue;
        const QImage picture = RSkinIcon::pixmap(QStringLiteral("meeting-mic-off"),
                                                 QSize(mark.side, mark.side), mark.colour)
                                   .toImage();
        QSaveFile file(path);
        // The null test comes first, so an icon that could not be drawn creates no file. The
        // format is named because the image is saved to a device.
        if (picture.isNull() || !file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG") ||
            !file.commit()) {
            rtraceLog(3, "installTileMarkPictures: cannot write {0}", path.toStdString());
            all = false;
        }
    }
    return all;
}

} // namespace Zq::RDaveVOView
