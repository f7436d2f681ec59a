// A call-server client's outgoing sound: every packet offered goes out in
// its order (the oldest dropped when a stalled connection lets more wait
// than the queue holds), and once the queue's bodies have gone round, a
// steady stream of packets offered and taken allocates nothing. The
// program's allocations are counted here (this test's own binary replaces
// the global operator new), on the thread that offers and takes.

#include "platform/callserver/client/NetworkFostrelMedia.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {

thread_local bool t_counting = false;
thread_local long t_allocations = 0;

void *allocate(std::size_t size)
{
    if (t_counting)
        ++t_allocations;
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

} // namespace

void *operator new(std::size_t size)
{
    return allocate(size);
}
void *operator new[](std::size_t size)
{
    return allocate(size);
}
void operator delete(void *p) noexcept
{
    std::free(p);
}
void operator delete[](void *p) noexcept
{
    std::free(p);
}
void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void *p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

using IFOSTREL::AudioPacket;
namespace MediaWire = IFOSTREL::MediaWire;
using IFOSTREL::NetworkFostrelMedia;

// Allocations made while `work` runs on this thread.
template <typename Work> long allocationsOf(Work &&work)
{
    t_allocations = 0;
    t_counting = true;
    work();
    t_counting = false;
    return t_allocations;
}

struct Sound
{
    uint8_t payload[MediaWire::kMaxAudioPayload];
    AudioPacket packet(uint32_t sequence, size_t length)
    {
        for (size_t i = 0; i < length; ++i)
            payload[i] = uint8_t(sequence + i);
        AudioPacket a;
        a.source = 0;
        a.level = 40;
        a.sequence = sequence;
        a.timestamp = sequence * 960;
        a.takenUs = 1000 + sequence;
        a.payload = payload;
        a.length = length;
        return a;
    }
};

// The sequence numbers of the bodies, each checked whole.
std::vector<uint32_t> sequencesOf(const std::vector<std::string> &bodies, size_t count)
{
    std::vector<uint32_t> out;
    for (size_t i = 0; i < count; ++i) {
        const auto *p = reinterpret_cast<const uint8_t *>(bodies[i].data());
        MediaWire::AudioHeader h;
        const char *why = nullptr;
        EXPECT_TRUE(MediaWire::readAudioHeader(p, bodies[i].size(), h, &why)) << why;
        const size_t length = bodies[i].size() - size_t(MediaWire::kAudioHeader);
        for (size_t k = 0; k < length; ++k)
            EXPECT_EQ(p[MediaWire::kAudioHeader + k], uint8_t(h.sequence + k));
        out.push_back(h.sequence);
    }
    return out;
}

TEST(NetworkFostrelAudioOut, EveryPacketGoesOutInOrderAndASteadyStreamAllocatesNothing)
{
    NetworkFostrelMedia media([] {});
    // Sound of its own: the media SDK's sender is left alone.
    media.setOwnMedia([](const IFOSTREL::VideoFrame &) {});
    media.setOwnAudio([](const AudioPacket &) {}, {});
    media.setJoined(true);
    Sound sound;
    std::vector<std::string> out;
    uint32_t sequence = 0;
    // Packets of the sizes a talk sends, taken a few at a time as the
    // event thread does; the first rounds may grow what goes round.
    const auto round = [&](int packets, std::vector<uint32_t> &taken) {
        for (int i = 0; i < packets; ++i, ++sequence)
            ASSERT_TRUE(media.offerAudio(sound.packet(sequence, 20 + (sequence * 37) % 300)));
        const size_t n = media.takeOutgoingAudio(out);
        const std::vector<uint32_t> got = sequencesOf(out, n);
        taken.insert(taken.end(), got.begin(), got.end());
    };
    std::vector<uint32_t> taken;
    for (int warm = 0; warm < 4; ++warm)
        round(int(NetworkFostrelMedia::kMaxAudioQueued), taken);
    std::vector<uint32_t> steadyTaken;
    steadyTaken.reserve(1000);
    const long allocations = allocationsOf([&] {
        for (int r = 0; r < 100; ++r) {
            for (int i = 0; i < 3; ++i, ++sequence)
                media.offerAudio(sound.packet(sequence, 20 + (sequence * 37) % 300));
            const size_t n = media.takeOutgoingAudio(out);
            for (size_t i = 0; i < n; ++i) {
                MediaWire::AudioHeader h;
                if (MediaWire::readAudioHeader(reinterpret_cast<const uint8_t *>(out[i].data()),
                                               out[i].size(), h, nullptr))
                    steadyTaken.push_back(h.sequence);
            }
        }
    });
    EXPECT_EQ(allocations, 0) << "allocations for 300 packets offered and taken";
    ASSERT_EQ(steadyTaken.size(), 300u);
    for (size_t i = 0; i < steadyTaken.size(); ++i)
        EXPECT_EQ(steadyTaken[i], steadyTaken[0] + i);
    for (size_t i = 0; i < taken.size(); ++i)
        EXPECT_EQ(taken[i], uint32_t(i));

    // A stalled connection: the oldest go, the latest queue's worth stays.
    const uint32_t first = sequence;
    for (int i = 0; i < 40; ++i, ++sequence)
        ASSERT_TRUE(media.offerAudio(sound.packet(sequence, 100)));
    const std::vector<uint32_t> kept = sequencesOf(out, media.takeOutgoingAudio(out));
    ASSERT_EQ(kept.size(), NetworkFostrelMedia::kMaxAudioQueued);
    EXPECT_EQ(kept.front(), first + 40 - uint32_t(NetworkFostrelMedia::kMaxAudioQueued));
    EXPECT_EQ(kept.back(), first + 39);
    EXPECT_EQ(media.audioDropped(), 40 - int(NetworkFostrelMedia::kMaxAudioQueued));

    // Not joined: nothing is taken in, nothing waits.
    media.setJoined(false);
    EXPECT_FALSE(media.offerAudio(sound.packet(sequence, 100)));
    EXPECT_EQ(media.takeOutgoingAudio(out), 0u);
}

} // namespace
