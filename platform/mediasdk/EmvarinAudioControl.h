#pragma once

// Test control of the in-process media SDK's audio devices: the microphones
// (kind 1) and speakers (kind 2) it lists, the system default of each kind,
// the device in use, the volumes, the running device tests, and results a
// test can force on any audio-device call. A new process starts with one
// "Loopback Microphone" and one "Loopback Speaker" in use.

#include "emvarin_export.h"

#include <string>
#include <vector>

namespace emvarin {

enum AudioDeviceKind { kAudioRecord = 1, kAudioPlayout = 2 };

// Back to the start state; forced results are cleared.
EMVARIN_EXPORT void resetAudioDevices();
EMVARIN_EXPORT void setAudioDevices(int kind, const std::vector<std::string> &names);
// False when the name is listed already (add) or not listed (remove). A
// removed device in use is replaced by the default of its kind.
EMVARIN_EXPORT bool addAudioDevice(int kind, const std::string &name);
EMVARIN_EXPORT bool removeAudioDevice(int kind, const std::string &name);
EMVARIN_EXPORT std::vector<std::string> audioDevices(int kind);
// The system default the lists report; empty means the first listed device.
EMVARIN_EXPORT void setAudioDefaultDevice(int kind, const std::string &name);
// The device in use; empty when none.
EMVARIN_EXPORT std::string currentAudioDevice(int kind);
EMVARIN_EXPORT int audioVolume(int kind);
// What MediaCoreGetPlayoutDataLevel and TestMicStart report while the tests run.
EMVARIN_EXPORT void setAudioTestLevels(int playout, int record);
EMVARIN_EXPORT bool speakerTestRunning();
EMVARIN_EXPORT bool micTestRunning();
// The SDK function of that name returns `result` (and does nothing else)
// until the results are cleared.
EMVARIN_EXPORT void forceAudioResult(const std::string &function, int result);
EMVARIN_EXPORT void clearAudioResults();

} // namespace emvarin
