// The engine's audio pull at every block shape the output may ask for:
// exactly the block's bytes are written (guard bytes after the block stay
// untouched, and AddressSanitizer watches the heap block), the media library
// is asked for the matching 48 kHz mono amount, and the descriptor is left
// as the caller made it.
#include "programs/player/RMediaPlayer.h"
#include "programs/player/tests/FakeBackends.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace {

constexpr int kGuard = 64;
constexpr uint8_t kGuardByte = 0xA5;

class IrvastaAudioPull : public ::testing::TestWithParam<std::tuple<int, int, int>>
{
};

TEST_P(IrvastaAudioPull, WritesExactlyTheBlock)
{
    const int rate = std::get<0>(GetParam());
    const int channels = std::get<1>(GetParam());
    const int ms = std::get<2>(GetParam());
    auto state = std::make_shared<FakeState>();
    RMediaPlayer player(nullptr, fakeBackends(state));

    // A rate of 0 still describes a block: 10 ms at an assumed 48 kHz.
    const int samples = (rate > 0 ? rate : 48000) * ms / 1000;
    const std::size_t bytes = static_cast<std::size_t>(samples) * channels * 2;
    std::unique_ptr<uint8_t[]> memory(new uint8_t[bytes + kGuard]);
    std::fill(memory.get(), memory.get() + bytes + kGuard, kGuardByte);

    audioplayer::AudioFrame frame;
    frame.buffer = memory.get();
    frame.samples = samples;
    frame.channels = channels;
    frame.rate = rate;
    frame.bytesPerSample = 2;
    const audioplayer::AudioFrame before = frame;
    ASSERT_TRUE(player.PullAudioData(&frame));

    EXPECT_EQ(frame.buffer, before.buffer);
    EXPECT_EQ(frame.samples, before.samples);
    EXPECT_EQ(frame.channels, before.channels);
    EXPECT_EQ(frame.rate, before.rate);
    EXPECT_EQ(frame.bytesPerSample, before.bytesPerSample);
    for (int i = 0; i < kGuard; ++i)
        ASSERT_EQ(memory[bytes + i], kGuardByte) << "past the block at " << i;

    std::vector<int> reads;
    {
        std::lock_guard<std::mutex> lock(state->mutex);
        reads = state->readSizes;
    }
    if (rate <= 0) {
        EXPECT_TRUE(reads.empty());
        for (std::size_t i = 0; i < bytes; ++i)
            ASSERT_EQ(memory[i], 0) << "silence expected at " << i;
        return;
    }
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0], 48000 * samples / rate * 2);
    // Something of the source reached the block (the pattern is never all
    // silence), and no byte was left at the guard value.
    int touched = 0;
    for (std::size_t i = 0; i < bytes; ++i)
        touched += memory[i] != kGuardByte;
    EXPECT_GT(touched, static_cast<int>(bytes) / 2);
}

INSTANTIATE_TEST_SUITE_P(Table, IrvastaAudioPull,
                         ::testing::Combine(::testing::Values(48000, 44100, 22050, 0),
                                            ::testing::Values(1, 2),
                                            ::testing::Values(5, 10, 100)));

TEST(IrvastaAudioPullEdges, DescriptorsItCannotFillAreLeftAlone)
{
    auto state = std::make_shared<FakeState>();
    RMediaPlayer player(nullptr, fakeBackends(state));
    EXPECT_TRUE(player.PullAudioData(nullptr));
    audioplayer::AudioFrame empty;
    EXPECT_TRUE(player.PullAudioData(&empty));
    int16_t one[4] = {7, 7, 7, 7};
    audioplayer::AudioFrame odd;
    odd.buffer = one;
    odd.samples = 2;
    odd.channels = 1;
    odd.rate = 48000;
    odd.bytesPerSample = 4; // not the format it reads: silence, in the block
    EXPECT_TRUE(player.PullAudioData(&odd));
    EXPECT_EQ(one[0], 0);
    EXPECT_EQ(one[3], 0);
    std::lock_guard<std::mutex> lock(state->mutex);
    EXPECT_TRUE(state->readSizes.empty());
}

// A resampler that fails leaves silence in the block, not what the output's
// earlier pull left there (which would play again as noise).
class FailingResampler : public audioplayer::AudioResamplerInterface
{
public:
    int Resample(const audioplayer::AudioFrame *, audioplayer::AudioFrame *) override { return -1; }
};

TEST(IrvastaAudioPullEdges, AFailedResampleIsSilence)
{
    auto state = std::make_shared<FakeState>();
    RMediaPlayerBackends backends = fakeBackends(state);
    backends.createResampler = [] { return new FailingResampler; };
    RMediaPlayer player(nullptr, backends);
    std::vector<int16_t> block(441 * 2, 1234);
    audioplayer::AudioFrame frame;
    frame.buffer = block.data();
    frame.samples = 441;
    frame.channels = 2;
    frame.rate = 44100;
    frame.bytesPerSample = 2;
    EXPECT_TRUE(player.PullAudioData(&frame));
    for (std::size_t i = 0; i < block.size(); ++i)
        ASSERT_EQ(block[i], 0) << "silence expected at " << i;
}

} // namespace
