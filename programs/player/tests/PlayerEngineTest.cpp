// The engine's poll (end of item, seek floor), pause, stop, device choice
// and the list player's modes, over a recording media library whose
// position is the test's clock.
#include "programkit/mediapaths/RPlayerMediaPaths.h"
#include "programs/player/RMediaListPlayer.h"
#include "programs/player/RMediaPlayer.h"
#include "programs/player/RPlayerRenderCallback.h"
#include "programs/player/tests/FakeBackends.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Positions and durations in these tests count microseconds, so 9500000 is 9.5 s into a ten-second
// item.
constexpr int64_t kSecond = 1000000;

// A player over fake backends that share one FakeState with the test: the test writes position,
// devices or results into it and reads back the recorded calls. The state is declared before the
// player, so the player is destroyed first, while the test's own reference still holds the state.
struct Engine
{
    std::shared_ptr<FakeState> state = std::make_shared<FakeState>();
    std::unique_ptr<RMediaPlayer> player;

    explicit Engine(int64_t duration = 10 * kSecond)
    {
        state->info.width = 640;
        state->info.height = 360;
        state->info.duration = duration;
        player = std::make_unique<RMediaPlayer>(nullptr, fakeBackends(state));
    }
    // Compares whole strings, arguments included: "Seek 30" does not match a recorded "Seek 3". It
    // takes the list instead of fetching it, so one takeCalls() result can be asked about several
    // calls.
    bool has(const std::vector<std::string> &calls, const std::string &call)
    {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

struct EndCase
{
    const char *name;
    int64_t duration;
    std::vector<int64_t> positions; // one per tick
    int endsAtTick;                 // -1: never
};

class IrvastaEndOfItem : public ::testing::TestWithParam<EndCase>
{
};

TEST_P(IrvastaEndOfItem, EndsWhereTheTableSays)
{
    const EndCase &c = GetParam();
    Engine e(c.duration);
    e.player->setPlayUrl("a.mp4");
    ASSERT_TRUE(opened(*e.player));
    ASSERT_TRUE(e.player->play());
    // The spies are set up only after play(), so they count what the ticks below bring and nothing
    // from opening or starting.
    QSignalSpy finished(e.player.get(), &RIMediaPlayer::signal_PlayFinish);
    QSignalSpy progress(e.player.get(), &RIMediaPlayer::signal_PlayProgress);
    int endedAt = -1;
    // Each turn sets the clock first and then runs one poll by hand. The loop leaves at the first
    // finish signal, so endedAt is the zero-based number of the tick that ended the item, or stays
    // -1 when the positions run out.
    for (std::size_t i = 0; i < c.positions.size() && endedAt < 0; ++i) {
        e.state->position = c.positions[i];
        e.player->onTimeOut();
        if (finished.count() > 0)
            endedAt = static_cast<int>(i);
    }
    EXPECT_EQ(endedAt, c.endsAtTick) << c.name;
    if (endedAt >= 0) {
        // The engine has stopped before it reports the end.
        EXPECT_FALSE(e.player->isPlaying());
        EXPECT_FALSE(e.player->pollRunning());
        // The last progress report on an end carries the item's duration as its second argument.
        // This also holds for the stopped live stream, where that duration is 0.
        EXPECT_EQ(progress.last().at(1).value<int64_t>(), c.duration);
    }
}

std::vector<int64_t> standstill(int64_t at, int ticks)
{
    return std::vector<int64_t>(static_cast<std::size_t>(ticks), at);
}

// The first list is taken by value, so the caller's vector stays as it was and the copy is
// extended and returned.
std::vector<int64_t> join(std::vector<int64_t> a, const std::vector<int64_t> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A standstill counts from the second tick at the same position. Six ticks at 9.5 s are ticks 0 to
// 5, the fifth repeat is tick 5 and ends the item; five ticks give four repeats and no end. In the
// last row ticks 0 and 1 move, tick 2 reaches 0.3 s and ticks 3 to 7 repeat it, so the end comes
// at tick 7. With duration 0, standing still at position 0 is no end, however long it lasts.
INSTANTIATE_TEST_SUITE_P(
    Table, IrvastaEndOfItem,
    ::testing::Values(
        EndCase{"at the duration", 10 * kSecond, {9 * kSecond, 10 * kSecond}, 1},
        EndCase{"past the duration", 10 * kSecond, {9 * kSecond, 11 * kSecond}, 1},
        // First tick sets the position, five more stand still.
        EndCase{"standstill in the last second", 10 * kSecond, standstill(9500000, 6), 5},
        EndCase{"four ticks of standstill are not enough", 10 * kSecond, standstill(9500000, 5),
                -1},
        EndCase{"standstill earlier plays on", 10 * kSecond, standstill(5 * kSecond, 20), -1},
        // Unknown duration (live): the first tick at 0 is no end.
        EndCase{"duration 0, first tick", 0, {0}, -1},
        EndCase{"duration 0, still connecting", 0, standstill(0, 20), -1},
        EndCase{"duration 0, playing on", 0, {100000, 200000, 300000, 400000, 500000, 600000}, -1},
        EndCase{"duration 0, stream stopped", 0, join({100000, 200000}, standstill(300000, 6)), 7}),
    [](const ::testing::TestParamInfo<EndCase> &info) {
        // GoogleTest accepts only letters, digits and underscores in a parameterized test's name,
        // so other characters are replaced: "at the duration" becomes "at_the_duration". Names
        // must still differ from each other after that.
        std::string name = info.param.name;
        std::replace_if(
            name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }, '_');
        return name;
    });

// After a seek the library may still report where it was before. The position read at the seek,
// here 5 s, becomes a floor: 4 s lies below it and is held back, 5.1 s passes and removes the
// floor, and so the later 4 s is reported again.
TEST(IrvastaPlayerEngine, SeekFloorHoldsBackProgressUntilThePositionCatchesUp)
{
    Engine e;
    e.player->setPlayUrl("a.mp4");
    ASSERT_TRUE(opened(*e.player));
    e.player->play();
    QSignalSpy progress(e.player.get(), &RIMediaPlayer::signal_PlayProgress);
    e.state->position = 5 * kSecond; // read right after the seek
    // The position has to be in the state before this call, because the engine reads it while
    // seeking.
    e.player->setCurrentPosition(50);
    EXPECT_TRUE(e.player->pollRunning());
    e.player->onTimeOut(); // the first tick after a seek reports nothing
    EXPECT_EQ(progress.count(), 0);
    e.state->position = 4 * kSecond; // an old position still reported
    e.player->onTimeOut();
    EXPECT_EQ(progress.count(), 0);
    e.state->position = 5100000;
    e.player->onTimeOut();
    ASSERT_EQ(progress.count(), 1);
    EXPECT_EQ(progress.last().at(0).value<int64_t>(), 5100000);
    // The floor is gone once passed.
    e.state->position = 4 * kSecond;
    e.player->onTimeOut();
    EXPECT_EQ(progress.count(), 2);
}

// The seek still reaches the library during a pause, but it must not start the poll as a seek
// during playback does. Otherwise a paused player would be polled again.
TEST(IrvastaPlayerEngine, SeekWhilePausedLeavesThePollStopped)
{
    Engine e;
    e.player->setPlayUrl("a.mp4");
    ASSERT_TRUE(opened(*e.player));
    e.player->play();
    e.player->setPause(true);
    e.player->setCurrentPosition(30);
    EXPECT_FALSE(e.player->pollRunning());
    EXPECT_TRUE(e.has(e.state->takeCalls(), "Seek 30"));
}

// The library is told "Pause" both for pausing and for resuming, so the recorded call does not say
// which way it went. The engine therefore has to compare the wanted state with its own and stay
// silent when they are equal.
TEST(IrvastaPlayerEngine, PauseToTheSameStateCallsNothing)
{
    Engine e;
    e.player->setPlayUrl("a.mp4");
    ASSERT_TRUE(opened(*e.player));
    e.player->play();
    // Empties the record of the calls made by opening and starting, so the next check sees only
    // what setPause() does.
    e.state->takeCalls();
    e.player->setPause(false); // already playing
    EXPECT_TRUE(e.state->takeCalls().empty());
    e.player->setPause(true);
    EXPECT_EQ(e.state->takeCalls(), std::vector<std::string>{"Pause"});
    EXPECT_TRUE(e.player->isPaused());
    EXPECT_FALSE(e.player->isPlaying());
    EXPECT_FALSE(e.player->pollRunning());
    e.player->setPause(true);
    EXPECT_TRUE(e.state->takeCalls().empty());
    e.player->setPause(false);
    EXPECT_EQ(e.state->takeCalls(), std::vector<std::string>{"Pause"});
    EXPECT_TRUE(e.player->pollRunning());
}

TEST(IrvastaPlayerEngine, StopKeepsTheItemOpenAndPlayStartsItAgain)
{
    Engine e;
    e.player->setPlayUrl("a.mp4");
    ASSERT_TRUE(opened(*e.player));
    e.player->play();
    e.player->stop();
    // Taking the calls also clears them, so they are kept in a local for the three checks. The
    // last of these shows that the audio output is detached from its data source as well as
    // stopped.
    const auto calls = e.state->takeCalls();
    EXPECT_TRUE(e.has(calls, "Stop"));
    EXPECT_TRUE(e.has(calls, "StopOutput"));
    EXPECT_TRUE(e.has(calls, "SetDataSource null 0"));
    EXPECT_TRUE(e.player->play());
    EXPECT_TRUE(e.has(e.state->takeCalls(), "Play"));
}

TEST(IrvastaPlayerEngine, FailedOpenSignalsAndPlayRefuses)
{
    Engine e;
    e.state->openResult = -1;
    QSignalSpy failed(e.player.get(), &RIMediaPlayer::signal_videoOpenfail);
    e.player->setPlayUrl("bad.mp4");
    // True here means that the open is over, not that it worked: with openResult at -1 it still
    // holds, and the failure shows in the signal and in the refused play().
    ASSERT_TRUE(opened(*e.player));
    EXPECT_EQ(failed.count(), 1);
    EXPECT_FALSE(e.player->play());
    e.player->setPlayUrl("");
    ASSERT_TRUE(opened(*e.player));
    EXPECT_EQ(failed.count(), 1);
}

// One row gives the configured device, the devices the library lists and the one it holds as
// current; expected is what both the player and the library must name after play().
struct DeviceCase
{
    const char *name;
    std::string configured;
    std::vector<std::string> listed;
    std::string current; // the library's own after the configured name was chosen
    std::string expected;
};

class IrvastaDeviceFallback : public ::testing::TestWithParam<DeviceCase>
{
};

// The remembered name and the device the sound library plays on agree:
// an unlisted device is never left in the library to fail every item.
TEST_P(IrvastaDeviceFallback, PlayChoosesAListedDevice)
{
    const DeviceCase &c = GetParam();
    Engine e;
    e.state->devices = c.listed;
    e.player->setPlayOutDevice(QString::fromStdString(c.configured));
    // Written after setPlayOutDevice(), so the table's value stands whatever that choice left in
    // the state.
    e.state->current = c.current;
    e.player->setPlayUrl("a.mp4");
    ASSERT_TRUE(opened(*e.player));
    e.player->play();
    EXPECT_EQ(e.player->outputDevice().toStdString(), c.expected) << c.name;
    EXPECT_EQ(e.state->current, c.expected) << c.name;
}

// The order of choice is the configured name if listed, then the library's current device if
// listed, then the first in the list. For "X" with A and B listed, a current "B" gives B, while a
// current "X" is itself unlisted and gives A. With an empty list there is nothing to fall back to
// and "X" stays.
INSTANTIATE_TEST_SUITE_P(
    Table, IrvastaDeviceFallback,
    ::testing::Values(DeviceCase{"listed", "B", {"A", "B"}, "B", "B"},
                      DeviceCase{"to a listed current", "X", {"A", "B"}, "B", "B"},
                      DeviceCase{"the library holds the unlisted name", "X", {"A", "B"}, "X", "A"},
                      DeviceCase{"to first", "X", {"A", "B"}, "", "A"},
                      DeviceCase{"no devices", "X", {}, "X", "X"},
                      DeviceCase{"no name is the system default", "", {"A", "B"}, "", ""}));

// Without a running output, choosing a device is a single call. While playing, the output is
// stopped before the change and started after it; comparing the whole list checks this order and
// that nothing else is called.
TEST(IrvastaPlayerEngine, DeviceSwitchRestartsARunningOutputOnly)
{
    Engine e;
    e.player->setPlayOutDevice("A");
    EXPECT_EQ(e.state->takeCalls(), std::vector<std::string>{"SelectOutputDevice A"});
    e.player->setPlayUrl("a.mp4");
    ASSERT_TRUE(opened(*e.player));
    e.player->play();
    e.state->takeCalls();
    e.player->setPlayOutDevice("B");
    EXPECT_EQ(e.state->takeCalls(),
              (std::vector<std::string>{"StopOutput", "SelectOutputDevice B", "StartOutput"}));
}

// Each picture goes on with its own size, whatever was opened.
class RecordingSink : public RPlayerRenderCallback
{
public:
    // The planes are ignored and only the size is kept, so the test can tell how many pictures
    // arrived and what size each was given.
    int renderFrame(const unsigned char *, const unsigned char *, const unsigned char *, int w,
                    int h) override
    {
        sizes.emplace_back(w, h);
        return 0;
    }
    std::vector<std::pair<int, int>> sizes;
};

// The opened item claims 640x360 while the pictures fed in are 64x48. The sink must get 64x48, so
// the size has to come from the frame and not from the media info.
TEST(IrvastaPlayerEngine, FramesCarryTheirOwnSize)
{
    Engine e;
    RecordingSink sink;
    e.player->setRenderCallback(&sink);
    e.player->setPlayUrl("a.mp4");
    ASSERT_TRUE(opened(*e.player));
    e.player->play();
    // Room for the three planes of a 4:2:0 picture: y takes 3072 bytes, u starts there and takes
    // 32 * 24 = 768, v starts at 3840 and ends at 4608, within the 6144 allocated.
    std::vector<uint8_t> planes(64 * 48 * 2);
    delvoss::VideoFrame frame;
    frame.y = planes.data();
    frame.u = planes.data() + 64 * 48;
    frame.v = frame.u + 32 * 24;
    frame.width = 64;
    frame.height = 48;
    frame.strideY = 64;
    frame.strideU = frame.strideV = 32;
    // Feeds the picture in through the callback the library would use, directly on the test's
    // thread, so the sink's record can be read right after the call.
    e.state->videoCallback->OnVideoFrame(&frame, 0);
    // Padded rows are not what the sink reads: refused, not misread.
    frame.strideY = 80;
    e.state->videoCallback->OnVideoFrame(&frame, 0);
    ASSERT_EQ(sink.sizes.size(), 1u);
    EXPECT_EQ(sink.sizes[0], std::make_pair(64, 48));
    // The sink is declared after the engine and is destroyed before it, so the player has to let
    // go of the pointer here.
    e.player->setRenderCallback(nullptr);
    // The stride is packed again, so the unchanged count below is due to the removed callback and
    // not to the refused padding.
    frame.strideY = 64;
    e.state->videoCallback->OnVideoFrame(&frame, 0);
    EXPECT_EQ(sink.sizes.size(), 1u);
}

// Both players read a picture only where its planes are there and hold its
// rows: a frame without a plane, without a size, or with rows shorter than
// the picture (which a row copy would read past) is dropped.
TEST(PlayerMediaPaths, ReadsOnlyFramesThatHoldTheirRows)
{
    // One buffer serves as all three planes, since the cases differ only in pointers, sizes and
    // strides. Being static, it can be used in the lambda without a capture.
    static const uint8_t plane[80 * 48] = {};
    // Builds a readable frame and then lets the case alter it, so each refused row differs from a
    // readable one in a single field.
    const auto frame = [](auto change) {
        delvoss::VideoFrame f;
        f.y = f.u = f.v = plane;
        // The odd size checks the rounding of the half-size planes: 63 pixels need 32 chroma bytes
        // a row. A stride of 31, which is 63 / 2 rounded down, must therefore be refused.
        f.width = 63;
        f.height = 47;
        f.strideY = 64;
        f.strideU = f.strideV = 32;
        change(f);
        return f;
    };
    // Padded rows count as readable here, although the engine does not pass them to a plain
    // renderFrame() sink, which is given no strides. Readable means only that each row holds its
    // pixels.
    const struct
    {
        const char *name;
        delvoss::VideoFrame frame;
        bool readable;
    } cases[] = {
        {"packed, odd size", frame([](auto &) {}), true},
        {"padded rows", frame([](auto &f) { f.strideY = 80; }), true},
        {"no y plane", frame([](auto &f) { f.y = nullptr; }), false},
        {"no v plane", frame([](auto &f) { f.v = nullptr; }), false},
        {"no width", frame([](auto &f) { f.width = 0; }), false},
        {"a negative height", frame([](auto &f) { f.height = -2; }), false},
        {"y rows too short", frame([](auto &f) { f.strideY = 62; }), false},
        {"u rows too short", frame([](auto &f) { f.strideU = 31; }), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RPlayerMediaPaths::readableFrame(&c.frame), c.readable) << c.name;
    EXPECT_FALSE(RPlayerMediaPaths::readableFrame(nullptr));
}

TEST(IrvastaPlayerEngine, PositionWithoutMediaLibraryIsMinusOne)
{
    RMediaPlayerBackends backends;
    // A factory that yields no media library. The player must still be usable: the position is -1,
    // which cannot be mistaken for the start of an item at 0, opening comes to an end, and play()
    // returns false.
    backends.createDelvoss = [](delvoss::DelvossEventCB *, const std::string &) {
        return static_cast<delvoss::IDelvoss *>(nullptr);
    };
    auto state = std::make_shared<FakeState>();
    // The lambda holds its own reference to the state, so the state lives as long as the factory
    // does.
    backends.createAudioPlayer = [state]() { return new FakeAudioPlayer(state); };
    RMediaPlayer player(nullptr, backends);
    EXPECT_EQ(player.currentPosition(), -1);
    player.setPlayUrl("a.mp4");
    ASSERT_TRUE(opened(player));
    EXPECT_FALSE(player.play());
}

// The list player, driven by the engine's end of item.
struct ListCase
{
    const char *name;
    // A plain number, so the table can also pass values that stand for no known mode, such as 7
    // and -1.
    int mode;
    int items;
    int startIndex;
    int indexAfter;
    int finishSignals;
    int nextSignals;
};

class IrvastaListModes : public ::testing::TestWithParam<ListCase>
{
};

TEST_P(IrvastaListModes, IrvastaEndOfItem)
{
    const ListCase &c = GetParam();
    Engine e;
    RMediaListPlayer list;
    list.setPlayer(e.player.get());
    QVector<QString> items;
    // The names carry their index, so the expected "Open" call can be built from indexAfter
    // further down.
    for (int i = 0; i < c.items; ++i)
        items << QString("item%1.mp4").arg(i);
    list.setPlayList(items);
    list.setPlaybackMode(c.mode);
    list.playIndex(c.startIndex);
    ASSERT_TRUE(opened(*e.player));
    QSignalSpy finish(&list, &RMediaListPlayer::signal_PlayFinish);
    QSignalSpy next(&list, &RMediaListPlayer::signal_tryPlayNext);
    // Drops the "Open" of the start item. Without this, the rows where the list stays in place
    // would find that old call and take it for a new open.
    e.state->takeCalls();
    // The engine reaches the end; its signal arrives queued.
    e.state->position = e.state->info.duration;
    // One tick at the full duration ends the item. The list learns of it only when the event loop
    // runs, hence processEvents() next, and a following item then needs its own wait for the open.
    e.player->onTimeOut();
    QCoreApplication::processEvents();
    ASSERT_TRUE(opened(*e.player));
    EXPECT_EQ(list.currentIndex(), c.indexAfter) << c.name;
    EXPECT_EQ(finish.count(), c.finishSignals) << c.name;
    EXPECT_EQ(next.count(), c.nextSignals) << c.name;
    // From here on this local hides the opened() helper, so waits for the player have to come
    // before it.
    const bool opened =
        e.has(e.state->takeCalls(), QString("Open item%1.mp4").arg(c.indexAfter).toStdString());
    EXPECT_EQ(opened, c.nextSignals == 1) << c.name;
}

// Mode 0 reports the end after its item. Mode 1 moves on, 0 to 1, and reports the end only at the
// last item, where the index stays 2. With 7 or -1 the list does neither and keeps its index.
INSTANTIATE_TEST_SUITE_P(Table, IrvastaListModes,
                         ::testing::Values(ListCase{"single", 0, 3, 0, 0, 1, 0},
                                           ListCase{"sequential", 1, 3, 0, 1, 0, 1},
                                           ListCase{"sequential_last", 1, 3, 2, 2, 1, 0},
                                           ListCase{"other", 7, 3, 0, 0, 0, 0},
                                           ListCase{"negative", -1, 3, 1, 1, 0, 0}),
                         [](const ::testing::TestParamInfo<ListCase> &info) {
                             // The name is used unchanged as the test's name, so the rows are
                             // written with underscores instead of spaces.
                             return std::string(info.param.name);
                         });

// Choosing the current item again must not throw away a running or paused playback; only after
// stop() does the same call open the file anew.
TEST(IrvastaListPlayer, PlayIndexOnTheCurrentItemRestartsOnlyWhenIdle)
{
    Engine e;
    RMediaListPlayer list;
    list.setPlayer(e.player.get());
    list.setPlayList({"a.mp4", "b.mp4"});
    list.play();
    ASSERT_TRUE(opened(*e.player));
    e.state->takeCalls();
    list.playIndex(0); // playing
    EXPECT_TRUE(e.state->takeCalls().empty());
    list.setPause(true);
    list.playIndex(0); // paused
    auto calls = e.state->takeCalls();
    // Only a reopening is ruled out for the paused item; which other calls are made is not
    // checked.
    EXPECT_FALSE(e.has(calls, "Open a.mp4"));
    list.stop();
    list.playIndex(0); // idle: opens and starts again
    ASSERT_TRUE(opened(*e.player));
    calls = e.state->takeCalls();
    EXPECT_TRUE(e.has(calls, "Open a.mp4"));
    EXPECT_TRUE(e.has(calls, "Play"));
    // Another item stops the running one first.
    list.playIndex(1);
    ASSERT_TRUE(opened(*e.player));
    calls = e.state->takeCalls();
    ASSERT_TRUE(e.has(calls, "Stop"));
    EXPECT_LT(std::find(calls.begin(), calls.end(), "Stop") - calls.begin(),
              std::find(calls.begin(), calls.end(), "Open b.mp4") - calls.begin());
    EXPECT_EQ(list.currentIndex(), 1);
}

// Covers an empty list, indexes outside it, and a single item, which is first and last at once, so
// that neither next nor previous has anywhere to go. The empty call record shows that the engine
// was not touched.
TEST(IrvastaListPlayer, EmptyListAndBoundsDoNothing)
{
    Engine e;
    RMediaListPlayer list;
    list.setPlayer(e.player.get());
    list.play();
    ASSERT_TRUE(opened(*e.player));
    list.playNext();
    list.playPrevious();
    list.playIndex(-1);
    list.playIndex(5);
    EXPECT_TRUE(e.state->takeCalls().empty());
    list.setPlayList({"a.mp4"});
    list.playNext();
    list.playPrevious();
    EXPECT_TRUE(e.state->takeCalls().empty());
    EXPECT_EQ(list.currentIndex(), 0);
}

// The end of an item arrives queued. When something else started playback
// before it is handled (a new list from a control message, a click on
// another item), it belongs to the item that was replaced: the list neither
// moves on nor reports its end.
TEST(IrvastaListPlayer, AnEndThatArrivesAfterARestartIsIgnored)
{
    // The two modes would show a wrongly handled end differently: mode 0 by a finish signal, mode
    // 1 by moving on from x.mp4 to y.mp4.
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        Engine e;
        RMediaListPlayer list;
        list.setPlayer(e.player.get());
        list.setPlaybackMode(mode);
        list.setPlayList({"a.mp4", "b.mp4", "c.mp4"});
        list.play();
        ASSERT_TRUE(opened(*e.player));
        QSignalSpy finish(&list, &RMediaListPlayer::signal_PlayFinish);
        e.state->position = e.state->info.duration;
        e.player->onTimeOut(); // the end of a.mp4, queued
        // Moves the clock back, or the new item would itself stand at its end on its next poll and
        // the test could not tell the two ends apart.
        e.state->position = 0;
        list.setPlayList({"x.mp4", "y.mp4"});
        list.play();
        ASSERT_TRUE(opened(*e.player));
        e.state->takeCalls();
        // Only now is the old end delivered, with x.mp4 already playing.
        QCoreApplication::processEvents();
        EXPECT_EQ(list.currentIndex(), 0);
        EXPECT_FALSE(e.has(e.state->takeCalls(), "Open y.mp4"));
        EXPECT_EQ(finish.count(), 0);
        EXPECT_TRUE(list.isPlaying());
    }
}

// The index follows the request and not the result of the open, so next and previous go on from
// the failed item.
TEST(IrvastaListPlayer, FailedItemStillBecomesCurrent)
{
    Engine e;
    e.state->openResult = -1;
    RMediaListPlayer list;
    list.setPlayer(e.player.get());
    list.setPlayList({"a.mp4", "b.mp4"});
    list.playIndex(1);
    ASSERT_TRUE(opened(*e.player));
    EXPECT_EQ(list.currentIndex(), 1);
    // A new list starts at index 0 again; the old index 1 would lie outside this list of one.
    list.setPlayList({"c.mp4"});
    EXPECT_EQ(list.currentIndex(), 0);
}

} // namespace
