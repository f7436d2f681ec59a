#pragma once

// What the media SDK stand-in's voice path takes of its sound devices
// (EmvarinAudioDevices.cpp): which device a stream opens, the noise
// suppression mode, and word when the device in use changes. Private to the
// library.

#include <functional>
#include <string>

namespace emvarin {
namespace detail {

// The sound server's id of the device in use of a kind (kAudioRecord,
// kAudioPlayout), for AudioCapture or AudioPlayout to open; false when there
// is none to open (no device, or a test's list of names in place of the
// machine's).
bool audioStreamDevice(int kind, std::string &id);
// The mode MediaCoreMultalkApmNsMode was last given (0 at the start).
int noiseSuppressionMode();
// Called when the device in use of a kind changes (a choice, the device
// gone, the system default it followed moved), on the caller's thread or the
// device monitor's, with no lock of the stand-in held: a stream on that kind
// opens again on audioStreamDevice. Quick: it holds up the device events.
using AudioDeviceChangeHook = std::function<void(int kind)>;
void setAudioDeviceChangeHook(AudioDeviceChangeHook hook);
// Ends the speaker and microphone tests (UnInitMediaCore).
void stopAudioTests();

} // namespace detail
} // namespace emvarin
