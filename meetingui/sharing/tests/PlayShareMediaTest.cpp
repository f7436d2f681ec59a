/*
 * Drives RPlayShareMedia without a media library: a factory passed to its constructor hands it a
 * FakePlayer, and the test and the fake share one State. The test writes into State what the
 * player should report, and reads back the order of the calls made to it. Pictures enter through
 * the callback kept by Play and come out as a Qt signal and at a Sink. Time is moved by setting
 * the position and calling slot_timeout by hand, so no test waits for the progress timer.
 */
#include "meetingui/sharing/RPlayShareMedia.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>

#include <string>
#include <vector>

namespace {

using Zq::RDaveVOView::RPlayShareMedia;

// A media library object playing a made-up file: the test sets what it
// reports and hands out pictures through the callback it was given.
class FakePlayer : public delvoss::IDelvoss
{
public:
    // Kept outside the fake so that the test can still read it whatever becomes of the player. The
    // fake holds a reference, so a State has to be declared before the window that uses it and
    // outlive it.
    struct State
    {
        int openResult = 0;
        delvoss::MediaInfo info;
        int64_t position = 0;
        std::vector<std::string> calls;
        delvoss::VideoPlayCallback *callback = nullptr;
        int pauses = 0;
    };
    explicit FakePlayer(State &s)
        : m_s(s)
    {}
    // The call is recorded before the result is returned, so a refused opening shows up in the
    // list too.
    int Open(const char *url, bool, bool) override
    {
        m_s.calls.push_back(std::string("open ") + url);
        return m_s.openResult;
    }
    // The callback is set here and cleared by Stop, so a test may push pictures only between the
    // two; outside that span the pointer is null.
    int Play(delvoss::VideoPlayCallback *callback) override
    {
        m_s.calls.push_back("play");
        m_s.callback = callback;
        return 0;
    }
    int SetLoopMode(int mode) override
    {
        m_s.calls.push_back("loop " + std::to_string(mode));
        return 0;
    }
    int Seek(uint8_t percent) override
    {
        m_s.calls.push_back("seek " + std::to_string(percent));
        return 0;
    }
    int GetMediaInfo(delvoss::MediaInfo *info) override
    {
        m_s.calls.push_back("info");
        *info = m_s.info;
        return 0;
    }
    int Reserved() override { return 0; }
    int64_t GetCurrentPosition() override { return m_s.position; }
    // Counted apart from the call list, so a check of calls.back() looks past a pause to the last
    // recorded command.
    int Pause() override
    {
        ++m_s.pauses;
        return 0;
    }
    int Stop() override
    {
        m_s.calls.push_back("stop");
        m_s.callback = nullptr;
        return 0;
    }
    // Writes 7, a value other than 0, so that sound from the player can be told from silence.
    int ReadAudioData(uint8_t *buffer, int bytes) override
    {
        m_s.calls.push_back("audio " + std::to_string(bytes));
        std::fill(buffer, buffer + bytes, uint8_t(7));
        return 0;
    }

private:
    State &m_s;
};

// The window's own picture, as a render target would take it.
class Sink : public Zq::RAbstractRenderCallback
{
public:
    int renderFrame(Zq::RRenderFrame *) override { return 0; }
    int renderFrame(const unsigned char *, const unsigned char *, const unsigned char *, int w,
                    int h) override
    {
        sizes.push_back({w, h});
        return 0;
    }
    int renderFrame(Zq::RRenderFrame &) override { return 0; }
    std::vector<std::pair<int, int>> sizes;
};

// An I420 picture of one grey level, with rows padded to the given strides.
struct Picture
{
    // Chroma sizes round up, as I420 needs for odd pictures: 1081 by 1921 has chroma planes of 541
    // by 961. The padding is added to each stride, in luma and chroma alike. The frame only points
    // into the three vectors, so it is good no longer than the Picture itself.
    Picture(int w, int h, int pad = 0, uint8_t level = 200)
    {
        const int cw = (w + 1) / 2, ch = (h + 1) / 2;
        y.assign(size_t(w + pad) * h, level);
        u.assign(size_t(cw + pad) * ch, 90);
        v.assign(size_t(cw + pad) * ch, 160);
        frame.y = y.data();
        frame.u = u.data();
        frame.v = v.data();
        frame.strideY = w + pad;
        frame.strideU = frame.strideV = cw + pad;
        frame.width = w;
        frame.height = h;
    }
    std::vector<uint8_t> y, u, v;
    delvoss::VideoFrame frame;
};

// The factory runs inside the window and ignores the event callback offered to it. It captures the
// State by reference, so the caller's object is the one the fake writes to.
std::unique_ptr<RPlayShareMedia> player(FakePlayer::State &s)
{
    return std::make_unique<RPlayShareMedia>(
        nullptr, [&s](delvoss::DelvossEventCB *) { return new FakePlayer(s); });
}

TEST(PlayShareMedia, PortraitPicturesAreFittedWithBars)
{
    struct Case
    {
        int w, h, pad;
        int left, width, right, top, height, bottom;
    };
    // The expected numbers follow from scaling to the tighter side. For 1080 by 1920 the height is
    // 720 and the width 720 * 1080 / 1920 = 405, made even as 404; the remaining 876 columns split
    // into 438 on each side. For 2560 by 1080 the width is 1280 and the height 1280 * 1080 / 2560
    // = 540, which leaves bars of 90 rows.
    const std::vector<Case> cases = {
        // 405 columns wide at full height, cut to 404.
        {1080, 1920, 0, 438, 404, 438, 0, 720, 0}, {1080, 1920, 64, 438, 404, 438, 0, 720, 0},
        {1081, 1921, 3, 438, 404, 438, 0, 720, 0}, {720, 1280, 0, 438, 404, 438, 0, 720, 0},
        {2560, 1080, 0, 0, 1280, 0, 90, 540, 90},  {1280, 720, 0, 0, 1280, 0, 0, 720, 0},
    };
    // One I420 canvas of 1280 by 720: a full luma plane and two quarter planes. It is reused
    // without clearing, so each case must paint its bars over what the case before left there.
    std::vector<uint8_t> canvas(1280 * 720 * 3 / 2, 0);
    for (const Case &k : cases) {
        Picture p(k.w, k.h, k.pad);
        int l = -1, r = -1, t = -1, b = -1;
        RPlayShareMedia::fitIntoCanvas(p.frame, canvas.data(), &l, &r, &t, &b);
        const std::string what = std::to_string(k.w) + "x" + std::to_string(k.h);
        EXPECT_EQ(l, k.left) << what;
        EXPECT_EQ(r, k.right) << what;
        EXPECT_EQ(t, k.top) << what;
        EXPECT_EQ(b, k.bottom) << what;
        EXPECT_EQ(1280 - l - r, k.width) << what;
        EXPECT_EQ(720 - t - b, k.height) << what;
        const uint8_t *y = canvas.data();
        const uint8_t *u = y + 1280 * 720;
        const int mid = 360;
        // Checks the bar columns that touch the picture, where an error of one column would show.
        // With l = 438, luma column 437 is the last of the left bar and 1280 - 438 = 842 the first
        // of the right one. In the half-width chroma plane these are columns 218 and 421. Bars are
        // luma 2 with neutral chroma 128.
        if (l > 0) {
            EXPECT_EQ(y[mid * 1280 + l - 1], 2) << what;
            EXPECT_EQ(y[mid * 1280 + 1280 - r], 2) << what;
            EXPECT_EQ(u[100 * 640 + (l + 1) / 2 - 1], 128) << what;
            EXPECT_EQ(u[100 * 640 + 640 - (r + 1) / 2], 128) << what;
        }
        // The same for rows: with t = 90, luma row 89 and chroma row 44 are the last of the top
        // bar.
        if (t > 0) {
            EXPECT_EQ(y[(t - 1) * 1280 + 640], 2) << what;
            EXPECT_EQ(y[(720 - b) * 1280 + 640], 2) << what;
            EXPECT_EQ(u[((t + 1) / 2 - 1) * 640 + 320], 128) << what;
        }
        // The picture itself, whatever its strides, keeps its level.
        EXPECT_NEAR(y[(t + 5) * 1280 + l + 5], 200, 2) << what;
        // Five pixels inside the opposite corner, counted back from the last row and column. Both
        // this and the corner above allow a difference of 2 for the scaling.
        EXPECT_NEAR(y[(719 - b - 5) * 1280 + 1279 - r - 5], 200, 2) << what;
        EXPECT_NEAR(u[((t + 1) / 2 + 3) * 640 + (l + 1) / 2 + 3], 90, 2) << what;
    }
}

TEST(PlayShareMedia, PicturesGoOnPackedAtTheirSizeOrTheCanvas)
{
    FakePlayer::State s;
    s.info.width = 640;
    s.info.height = 360;
    s.info.duration = 10000000;
    auto window = player(s);
    Sink sink;
    struct Seen
    {
        int w, h;
        uint8_t y0, yLast, uLast;
    };
    std::vector<Seen> sent;
    QObject::connect(window.get(), &RPlayShareMedia::signal_playOneFrameYuv,
                     [&sent](uchar *y, uchar *u, uchar *, int w, int h) {
                         // The last byte of a plane is looked up as if rows had no padding: for
                         // 640 by 360 that is luma index 230399 and chroma index 320 * 180 - 1 =
                         // 57599. Only these samples are kept, not the plane pointers.
                         sent.push_back({w, h, y[0], y[size_t(w) * h - 1],
                                         u[size_t((w + 1) / 2) * ((h + 1) / 2) - 1]});
                     });
    // No window picture yet: nothing goes on.
    ASSERT_TRUE(window->openAndPlay("/films/wide.mp4", false, false));
    ASSERT_NE(s.callback, nullptr);
    Picture wide(640, 360, 32, 77);
    s.callback->OnVideoFrame(&wide.frame, 0);
    EXPECT_TRUE(sent.empty());

    // The same picture is pushed a second time; the sink is the only thing that changed, so it
    // alone decides that the signal is sent.
    window->setFrameSink(&sink);
    s.callback->OnVideoFrame(&wide.frame, 0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].w, 640);
    EXPECT_EQ(sent[0].h, 360);
    // Packed: the last row's last byte is the picture's, not padding.
    EXPECT_EQ(sent[0].yLast, 77);
    EXPECT_EQ(sent[0].uLast, 90);
    ASSERT_EQ(sink.sizes.size(), 1u);

    // The size of the file was read before its first picture.
    s.info.width = 1080;
    s.info.height = 1920;
    window->closePlayer();
    window->setFrameSink(&sink);
    ASSERT_TRUE(window->openAndPlay("/films/tall.mp4", false, false));
    // Searching from the back finds the calls of the second opening, not those of the first. A
    // larger distance from the end means an earlier call, so info must lie farther back than play.
    const auto info = std::find(s.calls.rbegin(), s.calls.rend(), "info");
    const auto play = std::find(s.calls.rbegin(), s.calls.rend(), "play");
    EXPECT_GT(info - s.calls.rbegin(), play - s.calls.rbegin());
    Picture tall(1080, 1920, 0, 150);
    s.callback->OnVideoFrame(&tall.frame, 0);
    ASSERT_EQ(sent.size(), 2u);
    // Unlike the 640 by 360 picture, which kept its size, this one is sent on as the full canvas.
    // Its first luma byte lies in the left bar, hence 2 and not 150.
    EXPECT_EQ(sent[1].w, 1280);
    EXPECT_EQ(sent[1].h, 720);
    EXPECT_EQ(sent[1].y0, 2);
}

TEST(PlayShareMedia, CheckingAFile)
{
    struct Case
    {
        int open, w, h, verdict;
    };
    // Verdict 1 is a file that does not open, whatever size it reports; 2 is a picture that is too
    // small, 0 a usable one. 160 by 90 is still too small in either orientation, and 161 by 91 is
    // the first that passes.
    for (const Case &k : std::vector<Case>{{-1, 1280, 720, 1},
                                           {0, 160, 90, 2},
                                           {0, 90, 160, 2},
                                           {0, 100, 100, 2},
                                           {0, 161, 91, 0},
                                           {0, 1280, 720, 0}}) {
        FakePlayer::State s;
        s.openResult = k.open;
        s.info.width = k.w;
        s.info.height = k.h;
        auto window = player(s);
        EXPECT_EQ(window->checkMediaFile("/f.mp4"), k.verdict) << k.w << "x" << k.h;
        // The file is closed again whatever the verdict.
        EXPECT_EQ(s.calls.back(), "stop");
    }
}

TEST(PlayShareMedia, TheEndPausesWithoutLoopAndLoopsOtherwise)
{
    FakePlayer::State s;
    s.info.width = 1280;
    s.info.height = 720;
    // Durations and positions are in microseconds: 90 million make the 00:01:30 below.
    s.info.duration = 90 * 1000000LL;
    auto window = player(s);
    ASSERT_TRUE(window->openAndPlay("/films/clip.mp4", false, false));
    EXPECT_EQ(window->totalText(), QString("00:01:30"));
    QSignalSpy pauseReports(window.get(), &RPlayShareMedia::signal_pause_share);

    s.position = 45 * 1000000LL;
    // One tick reads the position: 45 of 90 seconds puts the slider at 50 of 100.
    window->slot_timeout();
    EXPECT_EQ(window->elapsedText(), QString("00:00:45"));
    EXPECT_EQ(window->slider()->value(), 50);

    // Looping (the default): the end goes on.
    s.position = s.info.duration;
    window->slot_timeout();
    EXPECT_TRUE(window->isPlaying());
    EXPECT_FALSE(window->stoppedAtEnd());

    // The slot toggles, and switching looping off reaches the player as mode 1. The position still
    // stands at the end, so the next tick is the one that stops.
    window->slot_loopPlay();
    EXPECT_FALSE(window->isLooping());
    EXPECT_EQ(s.calls.back(), "loop 1");
    window->slot_timeout();
    EXPECT_TRUE(window->stoppedAtEnd());
    EXPECT_FALSE(window->isPlaying());
    // The display stays at the end while the player itself is already sent back to 0, so the next
    // Play starts from the beginning.
    EXPECT_EQ(window->slider()->value(), 100);
    EXPECT_EQ(window->elapsedText(), QString("00:01:30"));
    EXPECT_EQ(s.calls.back(), "seek 0");
    EXPECT_FALSE(window->progressTimer()->isActive());
    // A single report also shows that the looping tick above sent none. Resuming below sends the
    // second.
    EXPECT_EQ(pauseReports.count(), 1);

    window->slot_PlayClicked();
    EXPECT_TRUE(window->isPlaying());
    EXPECT_TRUE(window->progressTimer()->isActive());
    EXPECT_FALSE(window->stoppedAtEnd());
    EXPECT_EQ(pauseReports.count(), 2);
}

// A player may stop short of the reported duration, so an unchanged position close to the end has
// to count as the end when looping is off.
TEST(PlayShareMedia, AStalledPositionNearTheEndIsTheEnd)
{
    FakePlayer::State s;
    s.info.width = 1280;
    s.info.height = 720;
    s.info.duration = 20 * 1000000LL;
    auto window = player(s);
    ASSERT_TRUE(window->openAndPlay("/films/clip.mp4", false, false));
    window->slot_loopPlay();
    // 0.4 seconds before the end, at 19.6 of 20 seconds. The first tick only notes the new
    // position and the next four in the loop are stalls one to four; the tick after the loop is
    // the fifth stall and ends the playback.
    s.position = s.info.duration - 400000;
    // Read once, then five stalled ticks.
    for (int i = 0; i < 5; ++i) {
        window->slot_timeout();
        EXPECT_FALSE(window->stoppedAtEnd()) << i;
    }
    window->slot_timeout();
    EXPECT_TRUE(window->stoppedAtEnd());

    // Far from the end a stall is only a stall.
    FakePlayer::State far;
    far.info = s.info;
    auto other = player(far);
    ASSERT_TRUE(other->openAndPlay("/films/clip.mp4", false, false));
    other->slot_loopPlay();
    far.position = 3 * 1000000LL;
    // Ten ticks are more than the six that ended the first clip, so only the distance from the
    // end, 17 seconds here, can make the difference.
    for (int i = 0; i < 10; ++i)
        other->slot_timeout();
    EXPECT_FALSE(other->stoppedAtEnd());
}

TEST(PlayShareMedia, SoundIsSilenceWhilePaused)
{
    FakePlayer::State s;
    s.info.width = 1280;
    s.info.height = 720;
    auto window = player(s);
    // Filled with 'x' so that silence has to be written: a block left untouched would fail the
    // count. The call before anything is opened must give silence as well.
    std::vector<char> block(960, 'x');
    window->fillAudioData(block.data());
    EXPECT_EQ(std::count(block.begin(), block.end(), 0), 960);
    ASSERT_TRUE(window->openAndPlay("/films/clip.mp4", false, false));
    window->fillAudioData(block.data());
    EXPECT_EQ(s.calls.back(), "audio 960");
    // The last of the 960 bytes, so the player's data reaches the end of the block.
    EXPECT_EQ(block[959], 7);
    window->slot_PauseClicked();
    window->fillAudioData(block.data());
    EXPECT_EQ(std::count(block.begin(), block.end(), 0), 960);
}

TEST(PlayShareMedia, ClosingReportsTheStopOnce)
{
    FakePlayer::State s;
    s.info.width = 1280;
    s.info.height = 720;
    auto window = player(s);
    // The spy counts over the whole test: 1 after the close button, 2 after the stop of a shown
    // window, 3 after the stop of a hidden one.
    QSignalSpy stops(window.get(), &RPlayShareMedia::signals_stopShare);
    QSignalSpy visible(window.get(), &RPlayShareMedia::signal_boolVisble);
    ASSERT_TRUE(window->openAndPlay("/films/clip.mp4", false, false));
    window->show();
    EXPECT_TRUE(window->isPlayerShown());
    // The close button: the close, then the hide, which reports closeW false.
    window->slot_closeClicked();
    EXPECT_EQ(stops.count(), 1);
    EXPECT_FALSE(window->isPlayerShown());
    EXPECT_EQ(s.calls.back(), "stop");
    // The first report comes from the show and the last from the hide. A close may send others in
    // between, so only a lower bound is set on the count.
    ASSERT_GE(visible.count(), 2);
    EXPECT_TRUE(visible.at(0).at(0).toBool());
    EXPECT_FALSE(visible.last().at(0).toBool());
    EXPECT_FALSE(visible.last().at(1).toBool());

    // The share's own stop after a close reports nothing more.
    ASSERT_TRUE(window->openAndPlay("/films/clip.mp4", false, false));
    window->show();
    window->closeAndStopShare();
    EXPECT_EQ(stops.count(), 2);
    // A stop without a shown window is still reported, once.
    ASSERT_TRUE(window->openAndPlay("/films/clip.mp4", false, false));
    window->closeAndStopShare();
    // Nothing has been opened since the call before, so this one finds no share to report.
    window->closeAndStopShare();
    EXPECT_EQ(stops.count(), 3);
}

TEST(PlayShareMedia, TimeTexts)
{
    EXPECT_EQ(RPlayShareMedia::timeText(0), QString("00:00:00"));
    // 3661 seconds are one hour, one minute and one second; the 999999 microseconds on top are cut
    // off, not rounded up. Hours are padded to two digits but may grow beyond them, as the 100
    // below shows.
    EXPECT_EQ(RPlayShareMedia::timeText(3661 * 1000000LL + 999999), QString("01:01:01"));
    EXPECT_EQ(RPlayShareMedia::timeText(100 * 3600 * 1000000LL), QString("100:00:00"));
}

} // namespace
