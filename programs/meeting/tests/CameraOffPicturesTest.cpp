// The camera-off pictures the meeting program lays beside itself, in the
// skin's picture folder where the render library looks for them: raw I420
// of the three placeholder sizes, a skin's own file kept, and a failure
// told when the folder cannot be made.
#include "meetingui/mainwindow/MeetingButtonIcons.h"
#include "meetingui/mainwindow/MeetingWindowFiles.h"
#include "render/RSkinFolder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

// The program folder the library reads its files from, for one test.
class ProgramFolder
{
public:
    explicit ProgramFolder(const QString &path)
    {
        ::setenv("QUENLOR_APP_DIR", path.toLocal8Bit().constData(), 1);
    }
    ~ProgramFolder() { ::unsetenv("QUENLOR_APP_DIR"); }
};

QString pictureFolder()
{
    return QString::fromStdString(Zq::RSkinFolder::folder("yuv", Zq::RSkinFolder::meetSkin()));
}

QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(CameraOffPictures, EachPlaceholderSizeIsWrittenAsRawI420OfTheDrawnPicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ProgramFolder folder(dir.path());
    ASSERT_TRUE(Zq::RDaveVOView::installCameraOffPictures());
    struct Case
    {
        int width, height;
    };
    for (const Case c : {Case{160, 90}, Case{320, 180}, Case{640, 360}}) {
        SCOPED_TRACE(c.width);
        const QByteArray planes = read(
            QDir(pictureFolder()).filePath(QStringLiteral("%1_%2.yuv").arg(c.width).arg(c.height)));
        // Y plane, then a quarter-size U and V plane.
        ASSERT_EQ(planes.size(), c.width * c.height * 3 / 2);
        const QImage picture = Zq::RDaveVOView::cameraOffPicture(c.width, c.height);
        ASSERT_EQ(picture.size(), QSize(c.width, c.height));
        // The corner is the picture's background, the middle its glyph:
        // both as limited-range luma of the drawn colours.
        const auto luma = [&](int x, int y) { return int(quint8(planes[y * c.width + x])); };
        const auto expected = [&](int x, int y) {
            const QRgb rgb = picture.pixel(x, y);
            return (66 * qRed(rgb) + 129 * qGreen(rgb) + 25 * qBlue(rgb) + 128) / 256 + 16;
        };
        EXPECT_EQ(luma(2, 2), expected(2, 2));
        EXPECT_NEAR(luma(2, 2), 16 + (66 * 43 + 129 * 47 + 25 * 54) / 256, 1);
        const int cx = c.width / 2 - c.height / 6;
        EXPECT_EQ(luma(cx, c.height / 2), expected(cx, c.height / 2));
        EXPECT_GT(luma(cx, c.height / 2), luma(2, 2) + 40) << "no glyph in the middle";
        // A neutral grey: chroma near 128.
        const int u = quint8(planes[c.width * c.height]);
        const int v = quint8(planes[c.width * c.height + c.width * c.height / 4]);
        EXPECT_NEAR(u, 128, 6);
        EXPECT_NEAR(v, 128, 6);
    }
}

TEST(CameraOffPictures, ASkinsOwnPictureIsKeptAndAMissingOneAdded)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ProgramFolder folder(dir.path());
    ASSERT_TRUE(QDir().mkpath(pictureFolder()));
    const QString own = QDir(pictureFolder()).filePath("640_360.yuv");
    {
        QFile f(own);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(640 * 360 * 3 / 2, char(200)));
    }
    ASSERT_TRUE(Zq::RDaveVOView::installCameraOffPictures());
    EXPECT_EQ(read(own), QByteArray(640 * 360 * 3 / 2, char(200)));
    EXPECT_EQ(read(QDir(pictureFolder()).filePath("160_90.yuv")).size(), 160 * 90 * 3 / 2);
}

TEST(CameraOffPictures, AFolderThatCannotBeMadeIsAFailure)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // "config" is a file: no folder can be made below it.
    QFile blocker(QDir(dir.path()).filePath("config"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ProgramFolder folder(dir.path());
    EXPECT_FALSE(Zq::RDaveVOView::installCameraOffPictures());
}

// The microphone marks a tile's name shows: each file a PNG of the mark's
// size at either ratio, muted in the warning colour and no microphone in
// grey, and a skin's own file kept.
TEST(TileMarkPictures, EachMarkIsWrittenInItsColourAndASkinsOwnIsKept)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ProgramFolder folder(dir.path());
    const QString images =
        QString::fromStdString(Zq::RSkinFolder::folder("image", Zq::RSkinFolder::meetSkin()));
    ASSERT_TRUE(QDir().mkpath(images));
    const QString own = QDir(images).filePath("no-equipmentHD.png");
    {
        QFile f(own);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("skin");
    }
    ASSERT_TRUE(Zq::RDaveVOView::installTileMarkPictures());
    EXPECT_EQ(read(own), QByteArray("skin"));
    struct Case
    {
        const char *file;
        int side;
        QColor colour;
    };
    using Colours = Zq::RDaveVOView::MeetingButtonColours;
    for (const Case &c :
         {Case{"mute.png", 16, Colours::off()}, Case{"muteHD.png", 24, Colours::off()},
          Case{"no-equipment.png", 16, Colours::disabled()}}) {
        SCOPED_TRACE(c.file);
        const QImage mark(QDir(images).filePath(c.file));
        ASSERT_EQ(mark.size(), QSize(c.side, c.side));
        // Some of its pixels are drawn, all of them in the mark's colour.
        int drawn = 0;
        for (int y = 0; y < mark.height(); ++y)
            for (int x = 0; x < mark.width(); ++x) {
                const QColor p = mark.pixelColor(x, y);
                if (p.alpha() < 200)
                    continue;
                ++drawn;
                EXPECT_LE(std::abs(p.red() - c.colour.red()) +
                              std::abs(p.green() - c.colour.green()) +
                              std::abs(p.blue() - c.colour.blue()),
                          30);
            }
        EXPECT_GT(drawn, c.side);
    }
}
