#include "render/RYuvHelper.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

extern QString g_appDir;

namespace {

// Raw I420 pictures of one flat colour each, one after another.
QByteArray pictures(int w, int h, std::initializer_list<int> lumas, int trailing = 0)
{
    QByteArray out;
    for (int l : lumas) {
        out += QByteArray(w * h, char(l));
        out += QByteArray(w * h / 4, char(100));
        out += QByteArray(w * h / 4, char(150));
    }
    out += QByteArray(trailing, char(250));
    return out;
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

int luma(Zq::RRenderFrame *f)
{
    return f->buffer(Zq::RRenderFrame::eYPlane)[0];
}

} // namespace

void writePlaceholderFiles(const QString &appDir)
{
    const QString config = appDir + "/config/";
    QDir().mkpath(config);
    {
        QSettings s(config + "davevo.ini", QSettings::IniFormat);
        s.setValue("/UiStyle/qssmeetfolder", "blue");
    }
    // "blue" is read from the folder "default" at start-up.
    const QString def = config + "yuv/default/";
    QDir().mkpath(def);
    writeFile(def + "160_90.yuv", pictures(160, 90, {30, 40}));   // two pictures
    writeFile(def + "320_180.yuv", pictures(320, 180, {}, 1000)); // short: no picture
    writeFile(def + "640_360.yuv", pictures(640, 360, {50}, 17)); // trailing part
    writeFile(def + "pauseShare_160_90.yuv", pictures(160, 90, {61}));
    writeFile(def + "pauseShare_320_180.yuv", pictures(320, 180, {62}));
    writeFile(def + "pauseShare_640_360.yuv", pictures(640, 360, {63}));
    writeFile(def + "pauseShare_1920_1080.yuv", pictures(1920, 1080, {64}));
    writeFile(def + "background.yuv", pictures(320, 180, {70}));
    // pauseShare_3840_2160 and voiceStimulus are missing.
    const QString blue = config + "yuv/blue/";
    QDir().mkpath(blue);
    writeFile(blue + "160_90.yuv", pictures(160, 90, {99}));
}

namespace {

using Zq::RYuvHelper;

TEST(PlaceholderTest, VideoPlaceholderBySize)
{
    RYuvHelper *h = RYuvHelper::instance();
    struct Case
    {
        int w, h, pw, ph;
    } cases[] = {{159, 90, 160, 90},   {160, 90, 320, 180},    {319, 180, 320, 180},
                 {320, 180, 640, 360}, {1920, 1080, 640, 360}, {0, 0, 160, 90},
                 {-5, 10, 160, 90}};
    for (const Case &c : cases) {
        Zq::RRenderFrame *f = h->getFramePtr(c.w, c.h);
        EXPECT_EQ(f->width(), unsigned(c.pw)) << c.w << "x" << c.h;
        EXPECT_EQ(f->height(), unsigned(c.ph)) << c.w << "x" << c.h;
    }
    EXPECT_EQ(h->getFramePtr(10, 10), h->getFramePtr(100, 100)); // shared, not copied
}

TEST(PlaceholderTest, PausePlaceholderBySizeInclusive)
{
    RYuvHelper *h = RYuvHelper::instance();
    struct Case
    {
        int w, h, pw;
    } cases[] = {{160, 90, 160},     {161, 90, 320},     {320, 180, 320}, {640, 360, 640},
                 {1920, 1080, 1920}, {1921, 1080, 3840}, {0, 0, 160}};
    for (const Case &c : cases)
        EXPECT_EQ(h->getPauseShareFrame(c.w, c.h)->width(), unsigned(c.pw)) << c.w << "x" << c.h;
    EXPECT_EQ(luma(h->getPauseShareFrame(1920, 1080)), 64);
    EXPECT_EQ(luma(h->getPauseShareFrame(100, 90)), 61);
}

TEST(PlaceholderTest, FileContentsWholePicturesOnly)
{
    RYuvHelper *h = RYuvHelper::instance();
    EXPECT_EQ(luma(h->getFramePtr(100, 90)), 40);  // the second of two pictures
    EXPECT_EQ(luma(h->getFramePtr(320, 180)), 50); // trailing part ignored
    // A file shorter than one picture and a missing file leave black, never
    // uninitialised memory.
    Zq::RRenderFrame *medium = h->getFramePtr(200, 180);
    EXPECT_EQ(luma(medium), 16);
    EXPECT_EQ(medium->buffer(Zq::RRenderFrame::eUPlane)[0], 128);
    EXPECT_EQ(luma(h->getVoiceStimulusBgFrame(1, 1)), 16);
    EXPECT_EQ(h->getVoiceStimulusBgFrame(1, 1)->width(), 1920u);
    EXPECT_EQ(luma(h->getBackgroundFrame()), 70);
    Zq::RRenderFrame stop;
    h->getStopShareFrame(stop);
    EXPECT_EQ(stop.width(), 320u);
    EXPECT_EQ(luma(&stop), 16);
}

TEST(PlaceholderTest, CopiesIntoFrames)
{
    RYuvHelper *h = RYuvHelper::instance();
    Zq::RRenderFrame out;
    h->getFrame(100, 90, out);
    EXPECT_EQ(out.width(), 160u);
    EXPECT_EQ(luma(&out), 40);
    EXPECT_NE(out.buffer(Zq::RRenderFrame::eYPlane),
              h->getFramePtr(100, 90)->buffer(Zq::RRenderFrame::eYPlane));
    Zq::RI420VideoFrame store;
    // The kit-frame form gives the stop-share frame (320 wide, black), not
    // the pause picture of that size (luma 62).
    h->getPauseShareFrame(store);
    EXPECT_EQ(store.width(), 320);
    EXPECT_EQ(store.buffer(Zq::RI420VideoFrame::kYPlane)[0], 16);
    Zq::RI420VideoFrame stop;
    h->getStopShareFrame(stop);
    EXPECT_EQ(store.height(), stop.height());
    h->getBackgroundFrame(store);
    EXPECT_EQ(store.buffer(Zq::RI420VideoFrame::kYPlane)[0], 70);
}

TEST(PlaceholderTest, SkinChangeReloadsInPlace)
{
    RYuvHelper *h = RYuvHelper::instance();
    Zq::RRenderFrame *small = h->getFramePtr(10, 10);
    const unsigned char *buffer = small->buffer(Zq::RRenderFrame::eYPlane);
    h->setChangeMeetSkin("blue"); // taken as given here: the folder "blue"
    EXPECT_EQ(h->getFramePtr(10, 10), small);
    EXPECT_EQ(small->buffer(Zq::RRenderFrame::eYPlane), buffer);
    EXPECT_EQ(luma(small), 99);
    EXPECT_EQ(luma(h->getBackgroundFrame()), 70); // no file there: kept

    // A skin name is a folder name, never a path.
    h->setChangeMeetSkin("../../escape");
    EXPECT_FALSE(QDir(g_appDir + "/escape").exists());
    EXPECT_FALSE(QDir(g_appDir + "/config/escape").exists());
    EXPECT_EQ(luma(small), 40); // the default skin again
    h->setChangeMeetSkin("green");
    EXPECT_TRUE(QDir(g_appDir + "/config/yuv/green").exists()); // made when missing
    EXPECT_EQ(luma(small), 40);
}

} // namespace
