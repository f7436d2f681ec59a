#pragma once

#include "rtcshared_export.h"

#include <list>
#include <string>

namespace Zq::RRtc {

// The microphones (record devices) and speakers (playout devices) of the
// engine, as the shared business code reaches them: the meeting library's
// engine wrapper implements it, the engine port hands it out. Results are
// the engine's (0 done); -1 while no engine is attached. Device names are at
// most 127 bytes (the engine's limit); longer names are cut.
class RTCSHARED_EXPORT RRtcAudioDevices
{
public:
    virtual ~RRtcAudioDevices();

    // The names of the engine's devices of the kind, appended in the
    // engine's order; the engine's result of the listing.
    virtual int getRecordDevNames(std::list<std::string> &names) = 0;
    virtual int getPlayoutDevNames(std::list<std::string> &names) = 0;

    virtual int setRecordDevice(const std::string &name) = 0;
    // The device in use; empty without one.
    virtual std::string recordDevice() = 0;
    virtual int setPlayoutDevice(const std::string &name) = 0;
    virtual std::string playoutDevice() = 0;
    // Volumes 0 to 255; the getters answer 0 without an engine.
    virtual int setRecordVolume(int volume) = 0;
    virtual int getRecordVolume() = 0;
    virtual int setPlayoutVolume(int volume) = 0;
    virtual int getPlayoutVolume() = 0;

    // Plays the file on the speaker in use (without a file, what the
    // microphone records).
    virtual int startPlayoutTest(const std::string &file) = 0;
    virtual int stopPlayoutTest() = 0;
    // Tests the named microphone; an empty name tests the one in use.
    virtual int startRecordTest(const std::string &name) = 0;
    virtual int stopRecordTest() = 0;
    virtual int getTestRecordingLevel(int &level) = 0;
    virtual int getTestPlayoutLevel(int &level) = 0;

    // Applies the device last chosen again.
    virtual int setDefaultRecordDevice() = 0;
    virtual int setDefaultPlayoutDevice() = 0;
    // Whether a device of the kind is in use; false without an engine.
    virtual bool isDefaultRecordDevice() = 0;
    virtual bool isDefaultPlayoutDevice() = 0;
};

} // namespace Zq::RRtc
