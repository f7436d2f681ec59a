// The SDL output with SDL's dummy driver: 10 ms blocks pulled on SDL's
// thread, none once a null source is set; a device that cannot open is
// reported and the pulling goes on at the same pace; the resampler fills
// exactly the block it is given.
#include "platform/audioplayer/AudioPlayer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <tuple>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The player pulls on a thread of its own while the test body reads the results, so the counters
// are atomic.
class CountingSource : public audioplayer::AudioDataSourceInterface
{
public:
    bool PullAudioData(audioplayer::AudioFrame *frame) override
    {
        inPull.store(true);
        // The guard avoids dividing by a zero rate. 480 samples at 48000 give 480 * 1000 / 48000 =
        // 10 ms, so samples counts one channel only.
        if (frame->rate > 0)
            blockMs.store(frame->samples * 1000 / frame->rate);
        // Two bytes per sample: 480 samples in 2 channels fill 1920 bytes. Filling with byte 1
        // makes each sample 0x0101, which is not silence.
        std::memset(frame->buffer, 1,
                    static_cast<std::size_t>(frame->samples) * frame->channels * 2);
        // Counted before inPull is cleared, so a test that has just seen the count rise may still
        // find a pull under way.
        pulls.fetch_add(1);
        inPull.store(false);
        return true;
    }
    std::atomic<int> pulls{0};
    std::atomic<int> blockMs{0};
    std::atomic<bool> inPull{false};
};

class Observer : public audioplayer::AudioPlayerObserverInterface
{
public:
    bool OnPlayError() override
    {
        errors.fetch_add(1);
        return true;
    }
    bool OnDeviceChangeNotify() override { return true; }
    std::atomic<int> errors{0};
};

// Polls every 5 ms and returns as soon as the condition holds. The 30 s are only the limit for a
// failing run, and the steady clock keeps changes of the system time out of it.
bool waitFor(const std::function<bool()> &done)
{
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

class HovrastOutput : public ::testing::Test
{
protected:
    // The last argument replaces a value already in the environment. It is set before the test
    // creates a player because SDL reads the variable when it starts its audio.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(HovrastOutput, PullsTenMillisecondBlocksUntilTheSourceIsTakenAway)
{
    audioplayer::AudioPlayerInterface *player = audioplayer::CreateAudioPlayer();
    Observer observer;
    player->RegisterObserver(&observer);
    CountingSource source;
    player->SetDataSource(&source, 10);
    player->StartOutput();
    ASSERT_TRUE(waitFor([&] { return source.pulls.load() >= 5; }));
    EXPECT_EQ(source.blockMs.load(), 10);
    player->SetDataSource(nullptr, 0);
    // Returned only after the last pull: none is under way, none follows.
    EXPECT_FALSE(source.inPull.load());
    // Taken after the source was detached, so it is the final count that the later comparison
    // relies on.
    const int pulls = source.pulls.load();
    // A later source being pulled twice shows the output went on pulling:
    // the first got none of it.
    CountingSource next;
    player->SetDataSource(&next, 10);
    ASSERT_TRUE(waitFor([&] { return next.pulls.load() >= 2; }));
    EXPECT_EQ(source.pulls.load(), pulls);
    player->StopOutput();
    EXPECT_EQ(observer.errors.load(), 0);
    EXPECT_EQ(player->LastError(), std::string());
    audioplayer::DestroyAudioPlayer(player);
    // The destroy function is expected to clear the caller's pointer as well.
    EXPECT_EQ(player, nullptr);
}

// Failure to open shows in three ways: a false result, exactly one observer call and a non-empty
// LastError. The source must still be pulled, and two channels are still reported.
TEST_F(HovrastOutput, ADeviceThatCannotOpenIsReportedAndPullingGoesOn)
{
    audioplayer::AudioPlayerInterface *player = audioplayer::CreateAudioPlayer();
    Observer observer;
    player->RegisterObserver(&observer);
    player->SelectOutputDevice("no such device anywhere");
    std::string current;
    player->GetCurrentOutputDevice(&current);
    EXPECT_EQ(current, "no such device anywhere");
    CountingSource source;
    player->SetDataSource(&source, 10);
    EXPECT_FALSE(player->StartOutput());
    EXPECT_EQ(observer.errors.load(), 1);
    EXPECT_FALSE(player->LastError().empty()) << "the sound system's reason";
    EXPECT_EQ(player->OutputChannels(), 2);
    ASSERT_TRUE(waitFor([&] { return source.pulls.load() >= 3; }));
    player->StopOutput();
    EXPECT_FALSE(source.inPull.load()) << "stopped with a pull under way";
    const int pulls = source.pulls.load();
    // A second output without a device pulls at the same pace: while it
    // pulls five blocks a stopped output that went on would have pulled too.
    audioplayer::AudioPlayerInterface *witness = audioplayer::CreateAudioPlayer();
    witness->SelectOutputDevice("no such device anywhere");
    CountingSource paced;
    witness->SetDataSource(&paced, 10);
    EXPECT_FALSE(witness->StartOutput());
    ASSERT_TRUE(waitFor([&] { return paced.pulls.load() >= 5; }));
    EXPECT_EQ(source.pulls.load(), pulls) << "pulled after the stop";
    witness->StopOutput();
    audioplayer::DestroyAudioPlayer(witness);
    audioplayer::DestroyAudioPlayer(player);
}

// Parameters in order: source rate, target rate, target channels, block length in ms.
class HovrastResampler : public ::testing::TestWithParam<std::tuple<int, int, int, int>>
{
};

TEST_P(HovrastResampler, FillsExactlyTheBlock)
{
    const int srcRate = std::get<0>(GetParam());
    const int dstRate = std::get<1>(GetParam());
    const int dstChannels = std::get<2>(GetParam());
    const int ms = std::get<3>(GetParam());
    audioplayer::AudioResamplerInterface *resampler = audioplayer::CreateAudioResampler();
    std::vector<int16_t> in(static_cast<std::size_t>(srcRate) * ms / 1000, 12000);
    // Integer division drops part samples: 22050 Hz for 5 ms gives 110, not 110.25.
    const int outSamples = dstRate * ms / 1000;
    // The 32 extra samples are a guard zone. Their value 0x5A5A differs from the constant input of
    // 12000, so a write past the block shows up.
    std::vector<int16_t> out(static_cast<std::size_t>(outSamples) * dstChannels + 32, 0x5A5A);
    audioplayer::AudioFrame src{in.data(), static_cast<int>(in.size()), 1, srcRate, 2};
    audioplayer::AudioFrame dst{out.data(), outSamples, dstChannels, dstRate, 2};
    // A few blocks in a row, as a stream.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(resampler->Resample(&src, &dst), 0);
    for (std::size_t i = static_cast<std::size_t>(outSamples) * dstChannels; i < out.size(); ++i)
        ASSERT_EQ(out[i], 0x5A5A) << "past the block at " << i;
    // After four blocks of a constant 12000 the last sample must exceed half that level, so a
    // block ending in silence fails.
    EXPECT_GT(out[static_cast<std::size_t>(outSamples) * dstChannels - 1], 6000);
    audioplayer::DestroyAudioResampler(resampler);
    EXPECT_EQ(resampler, nullptr);
}

// One source rate, three target rates, two channel counts and three lengths make 18 cases.
INSTANTIATE_TEST_SUITE_P(Table, HovrastResampler,
                         ::testing::Combine(::testing::Values(48000),
                                            ::testing::Values(44100, 22050, 48000),
                                            ::testing::Values(1, 2),
                                            ::testing::Values(5, 10, 100)));

// The output starts as ones, so the zeros found after the zero-rate call must have been written by
// the resampler. Null descriptors must give a negative result too.
TEST(HovrastResamplerEdges, BadDescriptorsGiveSilenceOrNothing)
{
    audioplayer::AudioResamplerInterface *resampler = audioplayer::CreateAudioResampler();
    int16_t out[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    audioplayer::AudioFrame dst{out, 4, 2, 44100, 2};
    audioplayer::AudioFrame zeroRate{out, 4, 1, 0, 2};
    EXPECT_LT(resampler->Resample(&zeroRate, &dst), 0);
    for (int16_t s : out)
        EXPECT_EQ(s, 0);
    EXPECT_LT(resampler->Resample(nullptr, nullptr), 0);
    audioplayer::DestroyAudioResampler(resampler);
}

} // namespace
