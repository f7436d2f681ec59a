#pragma once

// A sound server of a test's own: a PulseAudio daemon in a folder of the
// test's, on a socket there, with one speaker (a null sink: what is played
// there goes nowhere, but its monitor can be recorded) and one microphone (a
// pipe source the server fed with a signal the test chooses: silence, a
// tone, or samples of its own). No other server is started or used: the
// constructor sets PULSE_SERVER for this process (and so for the programs
// it starts), and the destructor puts it back and stops the daemon.
//
//   testsupport::PrivateSoundServer sound;
//   ASSERT_TRUE(sound.started()) << sound.error();
//   sound.playTone(1000, 8000);                       // the microphone hears a tone
//   auto heard = sound.recordSink(sound.speaker());   // what the speaker plays
//   ASSERT_TRUE(heard->waitFor([](const std::vector<int16_t> &s) { ... }));
//   sound.addSource("usb_mic", "USB Microphone");     // a device appears (events)
//
// Everything waits for the server's answers (a pactl run, the daemon's own
// "startup complete" line, recorded samples), never for a time; the limits
// are for a machine that hangs. The daemon's log is <folder>/pulse.log.

#include "platform/corelib/RMutex.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

namespace testsupport {

// A client connected to the server, as it names itself.
struct SoundClient
{
    int index = -1;
    std::string name;   // application.name ("Quenlor microphone")
    std::string binary; // application.process.binary
    int pid = 0;
};

// A stream open on the server: a capture (source output) or a playback
// (sink input).
struct SoundStream
{
    int index = -1;
    int client = -1;
    std::string clientName;
    std::string device; // the source's or sink's name
    std::string name;   // media.name
    int volumePercent = -1;
};

// What a sink played, as its monitor records it (48 kHz mono int16), from
// the moment recordSink returned. Its stream's client is named
// kRecordingClient.
class SoundRecording
{
public:
    ~SoundRecording();
    SoundRecording(const SoundRecording &) = delete;
    SoundRecording &operator=(const SoundRecording &) = delete;

    // Waits until `done` holds for the samples recorded so far (called each
    // time more arrive) or `limitMs` passed; true when it held.
    bool waitFor(const std::function<bool(const std::vector<int16_t> &)> &done,
                 int limitMs = 60000);
    std::vector<int16_t> samples() const;
    // Forgets what was recorded so far.
    void clear();
    bool running() const;

    static constexpr const char *kRecordingClient = "test recording";

private:
    friend class PrivateSoundServer;
    struct Stream;
    SoundRecording();
    void append(const int16_t *samples, size_t count);
    void ended();

    std::unique_ptr<Stream> m_stream;
    mutable Zq::RMutex m_lock;
    std::condition_variable m_more;
    std::vector<int16_t> m_samples ZQ_GUARDED_BY(m_lock);
    bool m_ended ZQ_GUARDED_BY(m_lock) = false;
};

class PrivateSoundServer
{
public:
    // The daemon's folder: `folder`, or a new temporary folder when empty
    // (removed by the destructor).
    explicit PrivateSoundServer(const std::string &folder = std::string());
    ~PrivateSoundServer();
    PrivateSoundServer(const PrivateSoundServer &) = delete;
    PrivateSoundServer &operator=(const PrivateSoundServer &) = delete;

    bool started() const { return m_pid > 0; }
    const std::string &error() const { return m_error; }
    // "unix:<folder>/pulse.sock", as PULSE_SERVER takes it.
    const std::string &address() const { return m_address; }
    const std::string &folder() const { return m_folder; }

    // The devices the server starts with, and their descriptions.
    static constexpr const char *kSpeaker = "test_speaker";
    static constexpr const char *kSpeakerDescription = "Test Speaker";
    static constexpr const char *kMicrophone = "test_microphone";
    static constexpr const char *kMicrophoneDescription = "Test Microphone";
    const char *speaker() const { return kSpeaker; }
    const char *microphone() const { return kMicrophone; }

    // The microphone's signal, from now on: silence (the start), a tone, or
    // the given samples (48 kHz mono), once or over and over. The server
    // takes it at the pace a sound card would (10 ms blocks); nothing is
    // taken while no stream records from the microphone.
    void playSilence();
    void playTone(double hz, int amplitude);
    void playSamples(const std::vector<int16_t> &samples, bool loop);

    // Devices at run time, as a plugged card would bring them: a null sink
    // (a speaker) or a null source (a microphone that hears silence). False
    // when the server refused (a name in use).
    bool addSink(const std::string &name, const std::string &description);
    bool addSource(const std::string &name, const std::string &description);
    // Removes a device: one added at run time, or one the server started
    // with (the last speaker or microphone going, as a pulled card's).
    bool removeDevice(const std::string &name);
    bool setDefaultSink(const std::string &name);
    bool setDefaultSource(const std::string &name);
    // The device's own volume in percent (-1 when unknown).
    int sinkVolume(const std::string &name);
    int sourceVolume(const std::string &name);

    // Records the monitor of a sink (what is played on it).
    std::unique_ptr<SoundRecording> recordSink(const std::string &sink);

    std::vector<SoundClient> clients();
    // Streams open, without the recordings of this helper.
    std::vector<SoundStream> captureStreams();
    std::vector<SoundStream> playbackStreams();

    // Runs pactl against the server; its output in `out`. True on exit 0.
    bool pactl(const std::vector<std::string> &args, std::string *out = nullptr);

private:
    void feedLoop();
    void stop();
    bool loadModule(const std::string &name, const std::vector<std::string> &args);
    std::vector<SoundStream> streams(const char *kind, const char *deviceKey);
    int deviceVolume(const char *kind, const std::string &name);

    std::string m_folder;
    bool m_ownFolder = false;
    std::string m_address;
    std::string m_error;
    pid_t m_pid = -1;
    std::thread m_logReader;
    bool m_hadPulseServer = false;
    std::string m_oldPulseServer;
    std::map<std::string, int> m_modules; // devices added at run time: their module

    // The microphone's feed, written by the feeder thread.
    std::thread m_feeder;
    Zq::RMutex m_feedLock;
    std::condition_variable m_feedWake;
    bool m_feedStop ZQ_GUARDED_BY(m_feedLock) = false;
    std::vector<int16_t> m_signal ZQ_GUARDED_BY(m_feedLock); // empty: a tone or silence
    bool m_signalLoops ZQ_GUARDED_BY(m_feedLock) = false;
    double m_toneHz ZQ_GUARDED_BY(m_feedLock) = 0;
    int m_toneAmplitude ZQ_GUARDED_BY(m_feedLock) = 0; // 0: silence
    size_t m_signalAt ZQ_GUARDED_BY(m_feedLock) = 0;
    int m_fifo = -1; // the feeder's own once it runs
};

} // namespace testsupport
