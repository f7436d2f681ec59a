#pragma once

// Test control of the in-process media SDK's audio devices: the microphones
// (kind 1) and speakers (kind 2) it lists, the system default of each kind,
// the device in use, the volumes, the running device tests, and results a
// test can force on any audio-device call. A process starts with the
// machine's devices (the sound server's that PULSE_SERVER names: a test's
// own, testsupport/PrivateSoundServer.h; none without one). A test may put
// a list of names of its own in place of a kind's devices: such a kind opens
// no stream, and its tests report the levels set here.

#include "emvarin_export.h"

#include <string>
#include <vector>

namespace emvarin {

enum AudioDeviceKind { kAudioRecord = 1, kAudioPlayout = 2 };

// Back to the start state (the machine's devices), the tests stopped;
// forced results are cleared.
EMVARIN_EXPORT void resetAudioDevices();
// A test's own list of names in place of a kind's devices.
EMVARIN_EXPORT void setAudioDevices(int kind, const std::vector<std::string> &names);
// Both kinds' lists made one "Loopback Microphone" and one "Loopback
// Speaker", in use.
EMVARIN_EXPORT void useLoopbackAudioDevices();
// Back to the machine's devices for the kind.
EMVARIN_EXPORT void useMachineAudioDevices(int kind);
// For a test's own list: false when the name is listed already (add) or not
// listed (remove), and for the machine's. A removed device in use is
// replaced by the default of its kind.
EMVARIN_EXPORT bool addAudioDevice(int kind, const std::string &name);
EMVARIN_EXPORT bool removeAudioDevice(int kind, const std::string &name);
EMVARIN_EXPORT std::vector<std::string> audioDevices(int kind);
// A test's own list's system default; empty means the first listed device.
EMVARIN_EXPORT void setAudioDefaultDevice(int kind, const std::string &name);
// The device in use; empty when none.
EMVARIN_EXPORT std::string currentAudioDevice(int kind);
EMVARIN_EXPORT int audioVolume(int kind);
// What MediaCoreGetPlayoutDataLevel and TestMicStart report while the tests
// of a kind with a test's own list run (the machine's report what plays and
// what is heard: the loudest sample of the last 300 ms, 0..32767).
EMVARIN_EXPORT void setAudioTestLevels(int playout, int record);
EMVARIN_EXPORT bool speakerTestRunning();
EMVARIN_EXPORT bool micTestRunning();
// The noise suppression mode MediaCoreMultalkApmNsMode was last given.
EMVARIN_EXPORT int audioNsMode();
// The SDK function of that name returns `result` (and does nothing else)
// until the results are cleared.
EMVARIN_EXPORT void forceAudioResult(const std::string &function, int result);
EMVARIN_EXPORT void clearAudioResults();

} // namespace emvarin
