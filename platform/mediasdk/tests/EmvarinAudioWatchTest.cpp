// A window watching the media SDK stand-in's sound devices (a sound server
// of the test's own) lists them anew on each event it is told of: what it
// lists then holds the change. A watcher ended hears nothing more.
#include "platform/mediasdk/EmvarinAudioWatch.h"
#include "platform/mediasdk/EmvarinAudioControl.h"
#include "platform/mediasdk/emvarin.h"
#include "testsupport/PrivateSoundServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace {

using emvarin::AudioDeviceEvent;
using testsupport::PrivateSoundServer;

std::vector<std::string> microphones()
{
    EmvDeviceList list{};
    MediaCoreGetAudioCaptureDevices(&list);
    std::vector<std::string> out;
    for (int i = 0; i < list.count && i < EMV_MAX_DEVICES; ++i)
        out.emplace_back(list.names[i]);
    return out;
}

bool lists(const std::vector<std::string> &names, const std::string &name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// What a watcher heard: each microphone event with the SDK's listing made
// on it, as a window's refresh would make it.
struct Heard
{
    std::mutex m;
    std::condition_variable changed;
    std::vector<AudioDeviceEvent> events;
    std::vector<std::vector<std::string>> listings;

    void take(const AudioDeviceEvent &e)
    {
        if (e.direction != emvarin::AudioDirection::Capture ||
            (e.type != AudioDeviceEvent::Added && e.type != AudioDeviceEvent::Removed))
            return;
        std::vector<std::string> now = microphones();
        std::lock_guard<std::mutex> lock(m);
        events.push_back(e);
        listings.push_back(std::move(now));
        changed.notify_all();
    }
    // Waits for the event of the device named; its index, or -1.
    int waitFor(AudioDeviceEvent::Type type, const std::string &id)
    {
        std::unique_lock<std::mutex> lock(m);
        int found = -1;
        changed.wait_for(lock, std::chrono::seconds(60), [&] {
            for (size_t i = 0; i < events.size(); ++i)
                if (events[i].type == type && events[i].device.id == id)
                    found = static_cast<int>(i);
            return found >= 0;
        });
        return found;
    }
    size_t count()
    {
        std::lock_guard<std::mutex> lock(m);
        return events.size();
    }
};

class EmvarinAudioWatch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sound.started()) << sound.error();
        emvarin::resetAudioDevices();
        ASSERT_EQ(microphones(),
                  std::vector<std::string>{PrivateSoundServer::kMicrophoneDescription});
    }
    void TearDown() override { emvarin::resetAudioDevices(); }

    PrivateSoundServer sound;
};

} // namespace

TEST_F(EmvarinAudioWatch, TheListingMadeOnAnEventHoldsTheChange)
{
    Heard heard;
    const int watch = emvarin::watchAudioDevices([&](const AudioDeviceEvent &e) { heard.take(e); });
    ASSERT_TRUE(sound.addSource("usb_mic", "USB Microphone"));
    const int added = heard.waitFor(AudioDeviceEvent::Added, "usb_mic");
    ASSERT_GE(added, 0);
    {
        std::lock_guard<std::mutex> lock(heard.m);
        EXPECT_TRUE(lists(heard.listings[added], "USB Microphone"));
    }
    ASSERT_TRUE(sound.removeDevice("usb_mic"));
    const int removed = heard.waitFor(AudioDeviceEvent::Removed, "usb_mic");
    ASSERT_GE(removed, 0);
    {
        std::lock_guard<std::mutex> lock(heard.m);
        EXPECT_FALSE(lists(heard.listings[removed], "USB Microphone"));
    }
    emvarin::unwatchAudioDevices(watch);
}

TEST_F(EmvarinAudioWatch, AnEndedWatchHearsNothingMore)
{
    Heard ended, still;
    const int first = emvarin::watchAudioDevices([&](const AudioDeviceEvent &e) { ended.take(e); });
    const int second =
        emvarin::watchAudioDevices([&](const AudioDeviceEvent &e) { still.take(e); });
    emvarin::unwatchAudioDevices(first);
    ASSERT_TRUE(sound.addSource("usb_mic", "USB Microphone"));
    // The watch still on heard it: the event went by the ended one.
    ASSERT_GE(still.waitFor(AudioDeviceEvent::Added, "usb_mic"), 0);
    EXPECT_EQ(ended.count(), 0u);
    emvarin::unwatchAudioDevices(second);
}
