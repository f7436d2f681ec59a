#pragma once

// What the media SDK stand-in's voice path takes of its sound devices
// (EmvarinAudioDevices.cpp): which device a stream opens, and word when the
// device in use changes. Private to the library.

#include <string>

namespace emvarin {
namespace detail {

// The sound server's id of the device in use of a kind (kAudioRecord,
// kAudioPlayout), for AudioCapture or AudioPlayout to open; false when there
// is none to open (no device, or a test's list of names in place of the
// machine's).
bool audioStreamDevice(int kind, std::string &id);
// Gives the talk's voice (EmvarinVoice.cpp) the devices it opens: the one
// in use of each kind (InitMediaCore). When the device in use changes (a
// choice, the device gone, the default it followed moved) the voice is told
// (voiceDevicesChanged, with no lock of the device lists held).
void connectVoiceDevices();
// Ends the speaker and microphone tests (UnInitMediaCore).
void stopAudioTests();

} // namespace detail
} // namespace emvarin
