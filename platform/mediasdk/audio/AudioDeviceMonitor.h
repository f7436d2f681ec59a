#pragma once

#include "emvarinaudio_export.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace emvarin {

enum class AudioDirection { Capture, Playout };

// A sound device as the server lists it. Capture devices are its sources
// that are not the monitor of a sink (what a speaker plays is no microphone).
struct AudioDevice
{
    std::string id;          // the server's name of it: what AudioCapture and AudioPlayout open
    std::string description; // what a user reads ("Built-in Audio Analog Stereo")
    bool isDefault = false;  // the system default of its direction
    int volume = -1;         // 0..100 (more when amplified), -1 unknown
    bool muted = false;
    int channels = 0;
};

struct AudioDeviceEvent
{
    enum Type { Added, Removed, DefaultChanged, VolumeChanged };
    Type type = Added;
    AudioDirection direction = AudioDirection::Capture;
    // The device added, removed or changed; for DefaultChanged the new
    // default (an empty id when there is none now).
    AudioDevice device;
};

// The sound server's devices of both directions with the system defaults
// and volumes, kept up to date by the server's events. The lists are read
// from a copy, so they are cheap to ask for from any thread (also from a
// listener). Listeners are called on the monitor's sound thread once the
// copy holds the change.
class EMVARINAUDIO_EXPORT AudioDeviceMonitor
{
public:
    using Listener = std::function<void(const AudioDeviceEvent &)>;

    AudioDeviceMonitor();
    ~AudioDeviceMonitor(); // stops
    AudioDeviceMonitor(const AudioDeviceMonitor &) = delete;
    AudioDeviceMonitor &operator=(const AudioDeviceMonitor &) = delete;

    // Connects and reads the lists; true once they are read. False (logged)
    // when there is no sound server: the lists stay empty. Starting again
    // after a failure or a lost server tries anew.
    bool start();
    // Disconnects; no listener call after it returns. The lists empty.
    void stop();
    // Connected and listing.
    bool running() const;

    std::vector<AudioDevice> devices(AudioDirection direction) const;
    // The system default's id; when the server's default is not listed (a
    // monitor), the first device's; empty when there is none.
    std::string defaultDevice(AudioDirection direction) const;
    // False when the id is not listed.
    bool find(AudioDirection direction, const std::string &id, AudioDevice &out) const;
    // 0..100 (more when amplified), -1 for an unknown device.
    int volume(AudioDirection direction, const std::string &id) const;
    // Sets the device's own volume (what every stream on it plays or records
    // at); waits for the server's answer unless called on the sound thread.
    // False for an unknown device or when the server refused.
    bool setVolume(AudioDirection direction, const std::string &id, int percent);

    // Returns a handle for removeListener.
    int addListener(Listener listener);
    // No call of that listener after it returns (also from inside a listener).
    void removeListener(int handle);

private:
    class Impl;
    const std::unique_ptr<Impl> d;
};

} // namespace emvarin
