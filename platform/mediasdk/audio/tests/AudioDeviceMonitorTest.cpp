// The device lists against a sound server of the test's own: what the
// server has, devices that come and go, defaults and volumes.

#include "platform/mediasdk/audio/AudioDeviceMonitor.h"
#include "testsupport/PrivateSoundServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace {

using namespace emvarin;

using testsupport::PrivateSoundServer;

// The events a monitor reported, for waiting on the one a test expects.
class Events
{
public:
    // Hears only what is reported after its construction. The callback keeps a pointer to this
    // object, so the listener must be removed before the object goes.
    explicit Events(AudioDeviceMonitor &monitor)
        : m_monitor(monitor)
    {
        m_handle = monitor.addListener([this](const AudioDeviceEvent &e) {
            {
                std::lock_guard<std::mutex> lock(m_lock);
                m_events.push_back(e);
            }
            // Notified after the lock is released, so that the woken test thread does not block on
            // it at once.
            m_cond.notify_all();
        });
    }
    // The monitor must still exist here. The tests declare Events after the monitor, so it is
    // destroyed first.
    ~Events() { m_monitor.removeListener(m_handle); }

    // Waits for an event of that type, direction and device (limit: a hung
    // machine), and takes it and those before it.
    bool waitFor(AudioDeviceEvent::Type type, AudioDirection dir, const std::string &id)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        // The condition has a side effect: a match is erased together with the older events, while
        // without a match the queue stays as it is. With the wanted event at index 2, three events
        // go. Successive waits therefore also check the order of the events.
        return m_cond.wait_for(lock, std::chrono::seconds(30), [&] {
            for (size_t i = 0; i < m_events.size(); ++i) {
                const AudioDeviceEvent &e = m_events[i];
                if (e.type == type && e.direction == dir && e.device.id == id) {
                    m_events.erase(m_events.begin(), m_events.begin() + long(i) + 1);
                    return true;
                }
            }
            return false;
        });
    }

private:
    AudioDeviceMonitor &m_monitor;
    int m_handle = 0;
    std::mutex m_lock;
    std::condition_variable m_cond;
    std::vector<AudioDeviceEvent> m_events;
};

std::vector<std::string> ids(const std::vector<AudioDevice> &list)
{
    std::vector<std::string> out;
    for (const AudioDevice &d : list)
        out.push_back(d.id);
    return out;
}

// Compares the monitor's first lists, available as soon as start returns, with what the test's
// server is known to have.
TEST(AudioDeviceMonitor, ListsTheServersDevicesWithTheirDefaults)
{
    PrivateSoundServer sound;
    ASSERT_TRUE(sound.started()) << sound.error();
    AudioDeviceMonitor monitor;
    ASSERT_TRUE(monitor.start());

    // The sink's monitor is no microphone.
    const auto capture = monitor.devices(AudioDirection::Capture);
    // Comparing whole lists checks the number of devices as well as their names, and the ASSERT
    // keeps the index below from reaching into an empty list.
    ASSERT_EQ(ids(capture), std::vector<std::string>{PrivateSoundServer::kMicrophone});
    EXPECT_EQ(capture[0].description, PrivateSoundServer::kMicrophoneDescription);
    EXPECT_TRUE(capture[0].isDefault);
    const auto playout = monitor.devices(AudioDirection::Playout);
    ASSERT_EQ(ids(playout), std::vector<std::string>{PrivateSoundServer::kSpeaker});
    EXPECT_EQ(playout[0].description, PrivateSoundServer::kSpeakerDescription);
    EXPECT_EQ(monitor.defaultDevice(AudioDirection::Playout), PrivateSoundServer::kSpeaker);
    // Compared with the server's own answer, so the test does not depend on the volume a new
    // device starts with.
    EXPECT_EQ(monitor.volume(AudioDirection::Playout, PrivateSoundServer::kSpeaker),
              sound.sinkVolume(PrivateSoundServer::kSpeaker));
    // An unknown device gives -1, which cannot be confused with a volume of 0.
    EXPECT_EQ(monitor.volume(AudioDirection::Playout, "no_such_sink"), -1);
}

// Changes the server's devices from outside the monitor and waits for the matching event each time
// before reading the lists, since the news arrives on another thread.
TEST(AudioDeviceMonitor, DevicesAddedAndRemovedAtRunTimeReachTheListsAndTheListeners)
{
    PrivateSoundServer sound;
    ASSERT_TRUE(sound.started()) << sound.error();
    AudioDeviceMonitor monitor;
    ASSERT_TRUE(monitor.start());
    Events events(monitor);

    ASSERT_TRUE(sound.addSource("usb_mic", "USB Microphone"));
    ASSERT_TRUE(events.waitFor(AudioDeviceEvent::Added, AudioDirection::Capture, "usb_mic"));
    AudioDevice added;
    ASSERT_TRUE(monitor.find(AudioDirection::Capture, "usb_mic", added));
    EXPECT_EQ(added.description, "USB Microphone");

    ASSERT_TRUE(sound.addSink("headset", "Headset"));
    ASSERT_TRUE(events.waitFor(AudioDeviceEvent::Added, AudioDirection::Playout, "headset"));
    // The added sink's monitor is not listed as a microphone.
    EXPECT_EQ(monitor.devices(AudioDirection::Capture).size(), 2u);

    // Made the default so that the removal below takes away the device in use as the default, not
    // just one of several.
    ASSERT_TRUE(sound.setDefaultSink("headset"));
    ASSERT_TRUE(
        events.waitFor(AudioDeviceEvent::DefaultChanged, AudioDirection::Playout, "headset"));
    EXPECT_EQ(monitor.defaultDevice(AudioDirection::Playout), "headset");

    // The default goes: the server picks another, and the listeners hear
    // of both.
    ASSERT_TRUE(sound.removeDevice("headset"));
    ASSERT_TRUE(events.waitFor(AudioDeviceEvent::Removed, AudioDirection::Playout, "headset"));
    // Read right after the Removed event with no further wait, so both the list and the default
    // must be up to date by the time that event is delivered.
    EXPECT_EQ(ids(monitor.devices(AudioDirection::Playout)),
              std::vector<std::string>{PrivateSoundServer::kSpeaker});
    EXPECT_EQ(monitor.defaultDevice(AudioDirection::Playout), PrivateSoundServer::kSpeaker);
    ASSERT_TRUE(sound.removeDevice("usb_mic"));
    ASSERT_TRUE(events.waitFor(AudioDeviceEvent::Removed, AudioDirection::Capture, "usb_mic"));
}

TEST(AudioDeviceMonitor, VolumesAreTheDevicesOwn)
{
    PrivateSoundServer sound;
    ASSERT_TRUE(sound.started()) << sound.error();
    AudioDeviceMonitor monitor;
    ASSERT_TRUE(monitor.start());
    Events events(monitor);

    // The server is asked as soon as setVolume returns, so the call may return only once the
    // server has applied the change. The monitor's own value must have followed by then as well.
    ASSERT_TRUE(monitor.setVolume(AudioDirection::Playout, PrivateSoundServer::kSpeaker, 40));
    EXPECT_EQ(sound.sinkVolume(PrivateSoundServer::kSpeaker), 40);
    EXPECT_EQ(monitor.volume(AudioDirection::Playout, PrivateSoundServer::kSpeaker), 40);
    // A value other than the speaker's 40, so that a mix-up of the two directions would show.
    ASSERT_TRUE(monitor.setVolume(AudioDirection::Capture, PrivateSoundServer::kMicrophone, 25));
    EXPECT_EQ(sound.sourceVolume(PrivateSoundServer::kMicrophone), 25);
    EXPECT_FALSE(monitor.setVolume(AudioDirection::Playout, "no_such_sink", 40));

    // A change made elsewhere (the desktop's mixer) is heard.
    ASSERT_TRUE(sound.pactl({"set-sink-volume", PrivateSoundServer::kSpeaker, "70%"}));
    ASSERT_TRUE(events.waitFor(AudioDeviceEvent::VolumeChanged, AudioDirection::Playout,
                               PrivateSoundServer::kSpeaker));
    EXPECT_EQ(monitor.volume(AudioDirection::Playout, PrivateSoundServer::kSpeaker), 70);
}

// Covers removal before any event and removal from inside the call; the second would hang or go
// wrong if listeners were called under a lock that removeListener takes again.
TEST(AudioDeviceMonitor, ARemovedListenerIsNotCalled)
{
    PrivateSoundServer sound;
    ASSERT_TRUE(sound.started()) << sound.error();
    AudioDeviceMonitor monitor;
    ASSERT_TRUE(monitor.start());
    std::atomic<int> removedCalls{0};
    const int removed = monitor.addListener([&](const AudioDeviceEvent &) { ++removedCalls; });
    monitor.removeListener(removed);
    // A listener that removes itself from inside its call is not called again.
    std::atomic<int> selfCalls{0};
    int self = 0;
    // `self` is captured by reference because the handle is known only when addListener returns,
    // after the lambda was made.
    self = monitor.addListener([&](const AudioDeviceEvent &) {
        ++selfCalls;
        monitor.removeListener(self);
    });
    Events events(monitor);
    ASSERT_TRUE(sound.addSource("one", "One"));
    ASSERT_TRUE(events.waitFor(AudioDeviceEvent::Added, AudioDirection::Capture, "one"));
    // The first device makes the listener remove itself; a second one is needed to show that it
    // stays silent afterwards.
    ASSERT_TRUE(sound.addSource("two", "Two"));
    ASSERT_TRUE(events.waitFor(AudioDeviceEvent::Added, AudioDirection::Capture, "two"));
    EXPECT_EQ(removedCalls, 0);
    // One call for two added devices: the removal took effect after the first.
    EXPECT_EQ(selfCalls, 1);
}

TEST(AudioDeviceMonitor, ALostServerEmptiesTheListsWithTheirEvents)
{
    // On the heap so that the server can be ended in the middle of the test while the monitor
    // lives on.
    auto sound = std::make_unique<PrivateSoundServer>();
    ASSERT_TRUE(sound->started()) << sound->error();
    const std::string address = sound->address();
    AudioDeviceMonitor monitor;
    ASSERT_TRUE(monitor.start());
    Events events(monitor);
    sound.reset();
    // The microphone is waited for first, and waitFor drops older events. The test thus relies on
    // the capture devices being reported as removed before the playout ones.
    ASSERT_TRUE(events.waitFor(AudioDeviceEvent::Removed, AudioDirection::Capture,
                               PrivateSoundServer::kMicrophone));
    ASSERT_TRUE(events.waitFor(AudioDeviceEvent::Removed, AudioDirection::Playout,
                               PrivateSoundServer::kSpeaker));
    // Losing the server also ends the running state, without a call to stop the monitor.
    EXPECT_FALSE(monitor.running());
    EXPECT_TRUE(monitor.devices(AudioDirection::Capture).empty());
    EXPECT_EQ(monitor.defaultDevice(AudioDirection::Playout), "");
}

// Points the client at a socket that does not exist: start has to fail, and the queries must still
// give empty answers.
TEST(AudioDeviceMonitor, NoServerGivesEmptyListsAtOnce)
{
    const char *old = std::getenv("PULSE_SERVER");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    const std::string kept = old ? old : "";
    setenv("PULSE_SERVER", "unix:/nonexistent/quenlor-no-sound.sock", 1);
    AudioDeviceMonitor monitor;
    EXPECT_FALSE(monitor.start());
    EXPECT_FALSE(monitor.running());
    EXPECT_TRUE(monitor.devices(AudioDirection::Capture).empty());
    EXPECT_TRUE(monitor.devices(AudioDirection::Playout).empty());
    EXPECT_EQ(monitor.defaultDevice(AudioDirection::Capture), "");
    EXPECT_FALSE(monitor.setVolume(AudioDirection::Playout, "x", 10));
    // `old` is only tested for null here, to tell a variable that was unset from one that was set.
    // Without the restore, later tests in this process would look for the missing socket.
    if (old)
        setenv("PULSE_SERVER", kept.c_str(), 1);
    else
        unsetenv("PULSE_SERVER");
}

} // namespace
