// Capture and playback streams against a sound server of the test's own:
// the microphone's tone reaches the Sink, what the Source gives reaches the
// speaker at the stream's and the device's volume, and close stops the calls.

#include "platform/mediasdk/audio/AudioCapture.h"
#include "platform/mediasdk/audio/AudioDeviceMonitor.h"
#include "platform/mediasdk/audio/AudioFormat.h"
#include "platform/mediasdk/audio/AudioPlayout.h"
#include "testsupport/PrivateSoundServer.h"
#include "testsupport/SoundSignals.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace {

using namespace emvarin;

using testsupport::PrivateSoundServer;
using testsupport::SoundRecording;
using testsupport::toneAmplitude;

// At 48 kHz one cycle is 48 samples, so the 100 ms window holds exactly 100 whole cycles.
constexpr double kToneHz = 1000;
constexpr size_t kWindow = 4800; // 100 ms

// What a capture stream handed on: its blocks' sizes and the last samples.
class Captured
{
public:
    // The returned function points at this object, which must outlive the stream. The tests
    // declare it before the AudioCapture, so it is destroyed after it.
    AudioCapture::Sink sink()
    {
        return [this](const int16_t *samples, size_t count) {
            {
                std::lock_guard<std::mutex> lock(m_lock);
                m_sizes.push_back(count);
                m_samples.insert(m_samples.end(), samples, samples + count);
                // Keeps the newest 100 ms only: 4800 samples and a new block of 480 make 5280, and
                // the oldest 480 go. The sizes are kept for all blocks.
                if (m_samples.size() > kWindow)
                    m_samples.erase(m_samples.begin(),
                                    m_samples.end() - static_cast<long>(kWindow));
            }
            m_cond.notify_all();
        };
    }
    // Waits until the last 100 ms satisfy `done`.
    bool waitFor(const std::function<bool(const std::vector<int16_t> &)> &done)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        // `done` is asked only about a full window, so a stream's first few blocks cannot satisfy
        // it.
        return m_cond.wait_for(lock, std::chrono::seconds(30),
                               [&] { return m_samples.size() >= kWindow && done(m_samples); });
    }
    std::vector<size_t> sizes()
    {
        // Returns a copy made under the lock, as the sound thread may be adding to the list.
        std::lock_guard<std::mutex> lock(m_lock);
        return m_sizes;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_cond;
    std::vector<size_t> m_sizes;
    std::vector<int16_t> m_samples;
};

// The tone's amplitude in the last 100 ms of a recording.
double lastTone(const std::vector<int16_t> &s, double hz)
{
    // A recording that is still too short counts as no tone, so a wait on it simply goes on.
    return s.size() < kWindow ? 0 : toneAmplitude(testsupport::lastSamples(s, kWindow), hz);
}

TEST(AudioCapture, TheMicrophonesToneReachesTheSinkInBlocksAndSilenceFollows)
{
    PrivateSoundServer sound;
    ASSERT_TRUE(sound.started()) << sound.error();
    Captured got;
    AudioCapture capture;
    ASSERT_TRUE(capture.open("", got.sink()));
    EXPECT_TRUE(capture.isOpen());
    EXPECT_EQ(capture.deviceId(), PrivateSoundServer::kMicrophone);

    sound.playTone(kToneHz, 10000);
    // The threshold lies a little below the 10000 played, which leaves room for small losses on
    // the way.
    ASSERT_TRUE(got.waitFor(
        [](const std::vector<int16_t> &s) { return toneAmplitude(s, kToneHz) > 9000; }));
    sound.playSilence();
    // The peak must be exactly 0 over the whole window, so the last of the tone has to have left
    // it.
    ASSERT_TRUE(
        got.waitFor([](const std::vector<int16_t> &s) { return testsupport::peakOf(s) == 0; }));
    for (size_t n : got.sizes())
        ASSERT_EQ(n, kAudioBlockSamples);

    // Only this test's stream records from the microphone.
    const auto streams = sound.captureStreams();
    ASSERT_EQ(streams.size(), 1u);
    EXPECT_EQ(streams[0].device, PrivateSoundServer::kMicrophone);

    capture.close();
    EXPECT_FALSE(capture.isOpen());
    // Counted after close has returned. The question to the server below gives a late call time to
    // show up in the second count.
    const size_t after = got.sizes().size();
    // Closed means closed on the server too, and no Sink call since.
    EXPECT_TRUE(sound.captureStreams().empty());
    EXPECT_EQ(got.sizes().size(), after);
}

// The volume is set on the device through a separate monitor, not on the stream, and has to act on
// a capture that is already running.
TEST(AudioCapture, TheDevicesVolumeChangesTheLevel)
{
    PrivateSoundServer sound;
    ASSERT_TRUE(sound.started()) << sound.error();
    AudioDeviceMonitor monitor;
    ASSERT_TRUE(monitor.start());
    Captured got;
    AudioCapture capture;
    ASSERT_TRUE(capture.open(PrivateSoundServer::kMicrophone, got.sink()));
    sound.playTone(kToneHz, 16000);
    ASSERT_TRUE(got.waitFor(
        [](const std::vector<int16_t> &s) { return toneAmplitude(s, kToneHz) > 15000; }));
    // 50 % on the mixers' scale is an eighth of the amplitude.
    ASSERT_TRUE(monitor.setVolume(AudioDirection::Capture, PrivateSoundServer::kMicrophone, 50));
    // Half the volume cubed is an eighth: 16000 / 8 = 2000, with 300 allowed either way.
    ASSERT_TRUE(got.waitFor([](const std::vector<int16_t> &s) {
        const double a = toneAmplitude(s, kToneHz);
        return a > 1700 && a < 2300;
    }));
}

// Failure is checked for both directions, first with a server that lacks the device and then with
// no server. The inner scope ends the first server before the variable is changed.
TEST(AudioCapture, OpenFailsForAnUnknownDeviceAndWithoutAServer)
{
    {
        PrivateSoundServer sound;
        ASSERT_TRUE(sound.started()) << sound.error();
        AudioCapture capture;
        EXPECT_FALSE(capture.open("no_such_source", [](const int16_t *, size_t) {}));
        EXPECT_FALSE(capture.isOpen());
        AudioPlayout playout;
        EXPECT_FALSE(playout.open("no_such_sink", [](int16_t *, size_t) {}));
        EXPECT_FALSE(playout.isOpen());
        // A failed open must not leave a stream behind on the server.
        EXPECT_TRUE(sound.captureStreams().empty());
        EXPECT_TRUE(sound.playbackStreams().empty());
    }
    setenv("PULSE_SERVER", "unix:/nonexistent/quenlor-no-sound.sock", 1);
    AudioCapture capture;
    EXPECT_FALSE(capture.open("", [](const int16_t *, size_t) {}));
    AudioPlayout playout;
    EXPECT_FALSE(playout.open("", [](int16_t *, size_t) {}));
    // Closing after a failed open has to be harmless.
    capture.close();
    playout.close();
    unsetenv("PULSE_SERVER");
}

// The Sink runs on the sound thread, which cannot wait for its own end. A close from there only
// stops the calls, and the test thread's close does the rest.
TEST(AudioCapture, CloseFromInsideTheSinkStopsTheCalls)
{
    PrivateSoundServer sound;
    ASSERT_TRUE(sound.started()) << sound.error();
    AudioCapture capture;
    std::mutex lock;
    std::condition_variable cond;
    int calls = 0;
    ASSERT_TRUE(capture.open("", [&](const int16_t *, size_t) {
        {
            std::lock_guard<std::mutex> g(lock);
            ++calls;
        }
        // Called without `lock` held, so the test thread can take it whatever close waits for.
        capture.close();
        cond.notify_all();
    }));
    {
        std::unique_lock<std::mutex> g(lock);
        ASSERT_TRUE(cond.wait_for(g, std::chrono::seconds(30), [&] { return calls > 0; }));
    }
    EXPECT_FALSE(capture.isOpen());
    // The stream ends for good at the next close from this thread.
    capture.close();
    EXPECT_TRUE(sound.captureStreams().empty());
    std::lock_guard<std::mutex> g(lock);
    // Exactly one: the first call closed the stream, so no second block may have been handed on.
    EXPECT_EQ(calls, 1);
}

// A source of an endless tone.
AudioPlayout::Source toneSource(double hz, int amplitude, std::atomic<size_t> &at)
{
    // `at` carries the position from block to block, so the tone runs on without a jump in phase.
    // It is held by reference and must outlive the stream.
    return [hz, amplitude, &at](int16_t *out, size_t count) {
        const auto tone = testsupport::toneSamples(hz, amplitude, count, at);
        std::copy(tone.begin(), tone.end(), out);
        at += count;
    };
}

TEST(AudioPlayout, TheSourcesSoundReachesTheSpeakerAtTheStreamsVolume)
{
    PrivateSoundServer sound;
    ASSERT_TRUE(sound.started()) << sound.error();
    // Recording starts before playback, so the beginning of the sound is not missed.
    std::unique_ptr<SoundRecording> heard = sound.recordSink(PrivateSoundServer::kSpeaker);
    ASSERT_TRUE(heard->running());

    std::atomic<size_t> at{0};
    AudioPlayout playout;
    ASSERT_TRUE(playout.open("", toneSource(440, 12000, at)));
    EXPECT_EQ(playout.deviceId(), PrivateSoundServer::kSpeaker);
    // At full volume the 12000 given should arrive unchanged, within 1000 either way.
    ASSERT_TRUE(heard->waitFor([](const std::vector<int16_t> &s) {
        return lastTone(s, 440) > 11000 && lastTone(s, 440) < 13000;
    }));
    const auto streams = sound.playbackStreams();
    ASSERT_EQ(streams.size(), 1u);
    EXPECT_EQ(streams[0].device, PrivateSoundServer::kSpeaker);
    EXPECT_EQ(streams[0].volumePercent, 100);

    // A lower volume gives a lower level: 50 % is an eighth of the
    // amplitude on the mixers' scale.
    playout.setVolume(50);
    // An eighth of 12000 is 1500, with 300 allowed either way.
    ASSERT_TRUE(heard->waitFor([](const std::vector<int16_t> &s) {
        const double a = lastTone(s, 440);
        return a > 1200 && a < 1800;
    }));
    // at() throws if the stream has gone, where an index would read past the end of the list.
    EXPECT_EQ(sound.playbackStreams().at(0).volumePercent, 50);

    playout.close();
    EXPECT_FALSE(playout.isOpen());
    EXPECT_TRUE(sound.playbackStreams().empty());
    const size_t asked = at;
    // Drops what was recorded while the tone still played. The wait below then needs 100 ms of new
    // silence, which is also the time in which a stray Source call would move `at`.
    heard->clear();
    ASSERT_TRUE(heard->waitFor([](const std::vector<int16_t> &s) {
        return s.size() >= kWindow &&
               testsupport::peakOf(testsupport::lastSamples(s, kWindow)) == 0;
    }));
    EXPECT_EQ(at, asked);
}

TEST(AudioPlayout, AVolumeSetBeforeOpenAndTheChosenSinkHold)
{
    PrivateSoundServer sound;
    ASSERT_TRUE(sound.started()) << sound.error();
    ASSERT_TRUE(sound.addSink("second", "Second Speaker"));
    std::unique_ptr<SoundRecording> first = sound.recordSink(PrivateSoundServer::kSpeaker);
    std::unique_ptr<SoundRecording> second = sound.recordSink("second");

    std::atomic<size_t> at{0};
    AudioPlayout playout;
    // Set while closed, so it has to be kept and applied by the open that follows.
    playout.setVolume(50);
    ASSERT_TRUE(playout.open("second", toneSource(660, 16000, at)));
    // 16000 / 8 = 2000 shows that both the kept volume and the chosen sink took effect.
    ASSERT_TRUE(second->waitFor([](const std::vector<int16_t> &s) {
        const double a = lastTone(s, 660);
        return a > 1700 && a < 2300;
    }));
    // Looked at only after the second sink has played the tone, so sound sent to the wrong speaker
    // would have shown by now.
    EXPECT_LT(testsupport::peakOf(first->samples()), 10);
    EXPECT_EQ(playout.volume(), 50);
}

} // namespace
