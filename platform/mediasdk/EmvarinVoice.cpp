// The media SDK stand-in: the talk's voice. One VoicePipeline for the process
// (voice/VoicePipeline.h names its stages), driven by the talk's calls:
//
// - the microphone is open while the talk runs, its audio send channel is
//   open (MediaCoreMultalkOpenAudioSendChannel: a listen-only join never
//   opens it) and sending is on (MediaCoreMulTalkSetSendAudio: mute turns
//   it off, and the voice stops at once, before the stream closes);
// - the speakers are open while the talk runs, playout is on
//   (MediaCoreMulTalkSetPlayOutAudio) and an audio receive stream is open:
//   the mixed one (terminal 4095) hears every terminal, the others each
//   their own;
// - the shared media's sound: while a share with sound goes out, the
//   application is asked every 10 ms for the next block (the audio notice
//   120, onNeedAudioData above) and it goes as the terminal's second source;
// - the noise suppression follows MediaCoreMultalkApmNsMode, and echo
//   cancellation is on while both microphone and speakers are open.
//
// Packets go out through the network sender (the call server's client) and
// come in through receiveNetworkAudio; the call server's speaker reports
// reach the active voice callback on the media thread.

#include "platform/mediasdk/EmvarinAudioControl.h"
#include "platform/mediasdk/EmvarinState.h"
#include "platform/mediasdk/voice/VoicePipeline.h"
#include "platform/mediasdk/voice/VoiceResampler.h"

#include "platform/corelib/RLog.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <set>
#include <thread>

using namespace emvarin::detail;
using namespace emvarin::voice;

namespace {

// The mixed audio of all terminals (EMV_MIXED_AUDIO_TERMID).
constexpr int kMixedTerm = EMV_MIXED_AUDIO_TERMID;
// The audio notice that asks the application for the shared media's sound.
constexpr int kNeedAudioData = 120;
// The own voice's level goes to the audio quality observer for every five
// frames sent (100 ms), the loudest of them: often enough for the
// microphone button to follow a syllable, seldom enough for the layers it
// crosses to the button.
constexpr int kLevelFrames = 5;

} // namespace

namespace emvarin {

int voiceLevelReported(int speechLevel)
{
    // The microphone button's nine steps are 200 wide and the top one begins
    // at 1600: 20 a point of the speech level (0..100, -60 dBFS to full
    // scale) makes each step 6 dB, a doubling of the voice, and puts the top
    // one at -12 dBFS, as loud as a voice gets before it clips. Silence is
    // 1, the button's "open, no level": the layers above take 0 for "no
    // report" and would leave the last syllable's level shown.
    return std::max(1, std::clamp(speechLevel, 0, 100) * 20);
}

} // namespace emvarin

namespace {

class Voice
{
public:
    Voice();

    // The talk's switches; each applies at once.
    void setTalking(bool on);
    void setChannel(bool open);
    void setSending(bool on);
    void setPlayout(bool on);
    void setReceiveStream(int termId, bool open);
    void setShareSound(bool on);
    void setNoiseMode(int mode);
    void setDevices(std::function<std::string(int)> deviceIdOf);
    void devicesChanged();
    void setVolume(int percent);
    void end();

    void setSender(emvarin::NetworkAudioSender sender);
    bool receive(const emvarin::NetworkAudio &a);
    void forget(int32_t termid) { m_pipeline.forget(termid); }
    bool talking() const { return m_talkingNow.load(); }
    emvarin::VoiceState state();

private:
    void send(const VoicePacket &p);
    // The voice's level of a frame sent, to the observer every kLevelFrames.
    void reportLevel(int level);
    bool hears(int32_t termid);
    // Opens and closes the streams as the switches say.
    void applyLocked() ZQ_REQUIRES(m_control);
    std::string deviceLocked(int kind) ZQ_REQUIRES(m_control);
    void startShareLocked() ZQ_REQUIRES(m_control);
    void stopShareLocked() ZQ_REQUIRES(m_control);
    void shareLoop();

    Zq::RMutex m_control;
    bool m_talking ZQ_GUARDED_BY(m_control) = false;
    bool m_channel ZQ_GUARDED_BY(m_control) = false;
    bool m_sending ZQ_GUARDED_BY(m_control) = false;
    bool m_playout ZQ_GUARDED_BY(m_control) = false;
    bool m_shareSound ZQ_GUARDED_BY(m_control) = false;
    // A failed open is told once a talk.
    bool m_captureFailed ZQ_GUARDED_BY(m_control) = false;
    bool m_outputFailed ZQ_GUARDED_BY(m_control) = false;
    std::function<std::string(int)> m_deviceIdOf ZQ_GUARDED_BY(m_control);
    std::thread m_shareThread ZQ_GUARDED_BY(m_control);

    // Read on the network's thread for each packet.
    std::atomic<bool> m_talkingNow{false};
    Zq::RMutex m_hearing;
    bool m_mixed ZQ_GUARDED_BY(m_hearing) = false;
    std::set<int32_t> m_heard ZQ_GUARDED_BY(m_hearing);
    // The packet each received one is copied into on its way to its
    // stream: its payload's room, taken once, serves every packet after.
    Zq::RMutex m_incomingLock;
    VoicePacket m_incoming ZQ_GUARDED_BY(m_incomingLock);

    // The own voice's level over the frames since the last report (the
    // sound thread of whatever sends the voice).
    Zq::RMutex m_levelLock;
    int m_levelFrames ZQ_GUARDED_BY(m_levelLock) = 0;
    int m_levelLoudest ZQ_GUARDED_BY(m_levelLock) = 0;

    std::atomic<int> m_volume{100};
    Zq::RMutex m_senderLock;
    emvarin::NetworkAudioSender m_sender ZQ_GUARDED_BY(m_senderLock);

    Zq::RMutex m_shareLock;
    std::condition_variable m_shareWake;
    bool m_shareStop ZQ_GUARDED_BY(m_shareLock) = false;

    // Last: its sound threads end before the rest goes (it never does: the
    // SDK's state lives as long as the process).
    VoicePipeline m_pipeline;
};

Voice &talkVoice()
{
    // Never destroyed: calls may come during the process's exit.
    static Voice *v = new Voice();
    return *v;
}

Voice::Voice()
    : m_pipeline(VoicePipeline::Options{[this](const VoicePacket &p) { send(p); },
                                        VoiceJitterSettings(), VoiceEncoder::kDefaultBitrate})
{
    m_pipeline.setAccepts([this](int32_t termid, int) { return hears(termid); });
    m_pipeline.setSending(false);
    Zq::RMutexLocker lock(m_incomingLock);
    m_incoming.payload.reserve(kMaxPayload);
}

bool Voice::hears(int32_t termid)
{
    Zq::RMutexLocker lock(m_hearing);
    return m_mixed || m_heard.count(termid) != 0;
}

void Voice::send(const VoicePacket &p)
{
    if (p.source == kVoiceSource)
        reportLevel(p.level);
    // Under the lock: a sender replaced is never called again once its
    // replacement returned.
    Zq::RMutexLocker lock(m_senderLock);
    if (!m_sender)
        return;
    emvarin::NetworkAudio a;
    copyPacketFields(a, p);
    a.payload = p.payload.data();
    a.length = p.payload.size();
    m_sender(a);
}

void Voice::reportLevel(int level)
{
    int loudest = 0;
    {
        Zq::RMutexLocker lock(m_levelLock);
        m_levelLoudest = std::max(m_levelLoudest, level);
        if (++m_levelFrames < kLevelFrames)
            return;
        loudest = m_levelLoudest;
        m_levelFrames = 0;
        m_levelLoudest = 0;
    }
    emvarin::detail::reportAudioQuality(emvarin::voiceLevelReported(loudest));
}

void Voice::setSender(emvarin::NetworkAudioSender sender)
{
    emvarin::NetworkAudioSender replaced;
    Zq::RMutexLocker lock(m_senderLock);
    replaced.swap(m_sender);
    m_sender = std::move(sender);
}

bool Voice::receive(const emvarin::NetworkAudio &a)
{
    if (!m_talkingNow.load() || !a.payload || a.length == 0 || !hears(a.termid))
        return false;
    Zq::RMutexLocker lock(m_incomingLock);
    copyPacketFields(m_incoming, a);
    m_incoming.payload.assign(a.payload, a.payload + a.length);
    m_pipeline.receive(m_incoming);
    return true;
}

std::string Voice::deviceLocked(int kind)
{
    return m_deviceIdOf ? m_deviceIdOf(kind) : std::string();
}

void Voice::applyLocked()
{
    // The voice stops before its stream does: nothing more is numbered to
    // go once the switch that stops it has returned (it never waits for the
    // network's hand-over of a packet already on its way).
    const bool send = m_talking && m_channel && m_sending;
    m_pipeline.setSending(send);
    if (send && !m_pipeline.captureOpen()) {
        const std::string device = deviceLocked(emvarin::kAudioRecord);
        if (m_pipeline.openCapture(device)) {
            rtraceLog(2, "Emvarin voice: the microphone {0} is open",
                      device.empty() ? std::string("(default)") : device);
            m_captureFailed = false;
        } else if (!m_captureFailed) {
            rtraceLog(3, "Emvarin voice: the microphone {0} does not open: nothing is sent",
                      device.empty() ? std::string("(default)") : device);
            m_captureFailed = true;
        }
    } else if (!send && m_pipeline.captureOpen()) {
        m_pipeline.closeCapture();
        rtraceLog(2, "Emvarin voice: the microphone is closed");
    }
    bool streams = false;
    {
        Zq::RMutexLocker lock(m_hearing);
        streams = m_mixed || !m_heard.empty();
    }
    const bool play = m_talking && m_playout && streams;
    rtraceLog(1, "Emvarin voice: talk {0} channel {1} send {2} playout {3} streams {4}", m_talking,
              m_channel, m_sending, m_playout, streams);
    if (play && !m_pipeline.outputOpen()) {
        const std::string device = deviceLocked(emvarin::kAudioPlayout);
        if (m_pipeline.openOutput(device, m_volume.load())) {
            rtraceLog(2, "Emvarin voice: the speakers {0} are open",
                      device.empty() ? std::string("(default)") : device);
            m_outputFailed = false;
        } else if (!m_outputFailed) {
            rtraceLog(3, "Emvarin voice: the speakers {0} do not open: nothing is heard",
                      device.empty() ? std::string("(default)") : device);
            m_outputFailed = true;
        }
    } else if (!play && m_pipeline.outputOpen()) {
        m_pipeline.closeOutput();
        rtraceLog(2, "Emvarin voice: the speakers are closed");
    }
    if (m_talking && m_shareSound)
        startShareLocked();
    else
        stopShareLocked();
}

void Voice::setTalking(bool on)
{
    Zq::RMutexLocker lock(m_control);
    m_talking = on;
    m_talkingNow = on;
    m_captureFailed = m_outputFailed = false;
    if (!on) {
        // A talk's streams and switches end with it, as its pictures' do.
        {
            Zq::RMutexLocker hearing(m_hearing);
            m_mixed = false;
            m_heard.clear();
        }
        m_shareSound = false;
        m_pipeline.mixer().clear();
    }
    applyLocked();
}

void Voice::setChannel(bool open)
{
    Zq::RMutexLocker lock(m_control);
    m_channel = open;
    applyLocked();
}

void Voice::setSending(bool on)
{
    Zq::RMutexLocker lock(m_control);
    m_sending = on;
    applyLocked();
}

void Voice::setPlayout(bool on)
{
    Zq::RMutexLocker lock(m_control);
    m_playout = on;
    applyLocked();
}

void Voice::setReceiveStream(int termId, bool open)
{
    Zq::RMutexLocker lock(m_control);
    {
        Zq::RMutexLocker hearing(m_hearing);
        if (termId == kMixedTerm)
            m_mixed = open;
        else if (open)
            m_heard.insert(termId);
        else
            m_heard.erase(termId);
    }
    // A terminal no longer heard: its stream goes, and with the mixed
    // stream closed every one not heard on its own.
    if (!open)
        m_pipeline.setAccepts([this](int32_t termid, int) { return hears(termid); });
    applyLocked();
}

void Voice::setShareSound(bool on)
{
    Zq::RMutexLocker lock(m_control);
    m_shareSound = on;
    applyLocked();
}

void Voice::setNoiseMode(int mode)
{
    m_pipeline.processor().setNoiseMode(mode);
}

void Voice::setDevices(std::function<std::string(int)> deviceIdOf)
{
    Zq::RMutexLocker lock(m_control);
    m_deviceIdOf = std::move(deviceIdOf);
}

void Voice::devicesChanged()
{
    Zq::RMutexLocker lock(m_control);
    // A stream on another device than the one chosen now (or ended with its
    // device) opens again as the switches say; one on the chosen device
    // goes on, so that a volume's change or another device's coming is not
    // heard as a gap.
    if (m_pipeline.captureOpen() &&
        m_pipeline.captureDevice() != deviceLocked(emvarin::kAudioRecord))
        m_pipeline.closeCapture();
    if (m_pipeline.outputOpen() &&
        m_pipeline.outputDevice() != deviceLocked(emvarin::kAudioPlayout))
        m_pipeline.closeOutput();
    m_captureFailed = m_outputFailed = false;
    applyLocked();
}

void Voice::setVolume(int percent)
{
    m_volume = std::clamp(percent, 0, 100);
    m_pipeline.setVolume(m_volume.load());
}

void Voice::end()
{
    Zq::RMutexLocker lock(m_control);
    m_talking = false;
    m_talkingNow = false;
    m_channel = m_sending = m_playout = m_shareSound = false;
    {
        Zq::RMutexLocker hearing(m_hearing);
        m_mixed = false;
        m_heard.clear();
    }
    m_pipeline.mixer().clear();
    applyLocked();
}

void Voice::startShareLocked()
{
    if (m_shareThread.joinable())
        return;
    {
        Zq::RMutexLocker share(m_shareLock);
        m_shareStop = false;
    }
    m_shareThread = std::thread(&Voice::shareLoop, this);
    rtraceLog(2, "Emvarin voice: the shared media's sound is sent");
}

void Voice::stopShareLocked()
{
    if (!m_shareThread.joinable())
        return;
    {
        Zq::RMutexLocker share(m_shareLock);
        m_shareStop = true;
    }
    m_shareWake.notify_all();
    m_shareThread.join();
    rtraceLog(2, "Emvarin voice: the shared media's sound is no longer sent");
}

void Voice::shareLoop()
{
    // The application fills what it is lent in the format it is asked, and
    // may say it filled another (a rate or channels of its own): room for
    // 10 ms of two channels at 96 kHz.
    std::vector<int16_t> lent(size_t(kRate) * 2 * 2 / 100);
    std::vector<int16_t> converted;
    VoiceResampler resampler;
    bool toldFormat = false;
    auto next = std::chrono::steady_clock::now();
    for (;;) {
        next += std::chrono::milliseconds(10);
        {
            Zq::RUniqueLock lock(m_shareLock);
            if (lock.wait_until(m_shareWake, next,
                                [this]() ZQ_REQUIRES(m_shareLock) { return m_shareStop; }))
                return;
        }
        // A thread held up does not make up for it in a burst.
        const auto now = std::chrono::steady_clock::now();
        if (now - next > std::chrono::milliseconds(100))
            next = now;
        State &s = st();
        EmvAudioNotifyCallback cb = nullptr;
        void *user = nullptr;
        {
            Zq::RMutexLocker lock(s.m);
            cb = s.notify;
            user = s.notifyUser;
        }
        if (!cb)
            continue;
        std::fill(lent.begin(), lent.end(), int16_t(0));
        EmvAudioFormat format{kRate, 1, 2, kBlock, lent.data(), 0};
        cb(kNeedAudioData, user, &format);
        const size_t frames = format.samplesPerFrame > 0 ? size_t(format.samplesPerFrame) : 0;
        const bool fits = format.bytesPerSample == 2 && format.channels >= 1 &&
                          format.channels <= 2 && frames * size_t(format.channels) <= lent.size();
        if (!fits || !resampler.convert(lent.data(), frames, format.channels, format.sampleRate,
                                        converted)) {
            if (!toldFormat)
                rtraceLog(3,
                          "Emvarin voice: the shared media's sound came in a format not taken "
                          "({0} Hz, {1} channels, {2} bytes a sample, {3} a frame)",
                          format.sampleRate, format.channels, format.bytesPerSample,
                          format.samplesPerFrame);
            toldFormat = true;
            continue;
        }
        size_t used = 0;
        while (converted.size() - used >= size_t(kBlock)) {
            m_pipeline.captureShareSound(converted.data() + used);
            used += kBlock;
        }
        converted.erase(converted.begin(), converted.begin() + long(used));
    }
}

emvarin::VoiceState Voice::state()
{
    emvarin::VoiceState out;
    Zq::RMutexLocker lock(m_control);
    out.talking = m_talking;
    out.captureOpen = m_pipeline.captureOpen();
    out.captureDevice = out.captureOpen ? deviceLocked(emvarin::kAudioRecord) : std::string();
    out.outputOpen = m_pipeline.outputOpen();
    out.outputDevice = out.outputOpen ? deviceLocked(emvarin::kAudioPlayout) : std::string();
    out.sending = m_pipeline.sending();
    out.shareSound = m_shareThread.joinable();
    out.noiseMode = m_pipeline.processor().noiseMode();
    out.echoCancelling = m_pipeline.processor().echoCancelling();
    out.sent = m_pipeline.transport().sent();
    out.received = m_pipeline.transport().received();
    out.framesPlayed = m_pipeline.output().frames();
    out.receiveStreams = int(m_pipeline.mixer().streams().size());
    return out;
}

} // namespace

namespace emvarin {

namespace detail {

void voiceTalk(bool talking)
{
    talkVoice().setTalking(talking);
}

void voiceReceiveStream(int termId, int type, bool open)
{
    // The audio streams: type 0, and 5 for the media processors'.
    if (type == 0 || type == 5)
        talkVoice().setReceiveStream(termId, open);
}

void voiceShareSound(bool on)
{
    talkVoice().setShareSound(on);
}

void voiceEnd()
{
    talkVoice().end();
}

void setVoiceDevices(std::function<std::string(int kind)> deviceIdOf)
{
    talkVoice().setDevices(std::move(deviceIdOf));
}

void voiceDevicesChanged()
{
    talkVoice().devicesChanged();
}

void setVoiceVolume(int percent)
{
    talkVoice().setVolume(percent);
}

} // namespace detail

void setNetworkAudioSender(NetworkAudioSender sender)
{
    talkVoice().setSender(std::move(sender));
}

bool receiveNetworkAudio(const NetworkAudio &packet)
{
    return talkVoice().receive(packet);
}

void forgetNetworkAudio(int32_t termid)
{
    talkVoice().forget(termid);
}

void receiveActiveSpeakers(const std::vector<EmvActiveVoice> &voices)
{
    if (!talkVoice().talking())
        return;
    post([voices] {
        State &s = st();
        EmvActiveVoiceCallback cb;
        void *user;
        {
            Zq::RMutexLocker lock(s.m);
            if (!s.talking)
                return;
            cb = s.voice;
            user = s.voiceUser;
        }
        if (cb)
            cb(voices.data(), static_cast<int>(voices.size()), user);
    });
}

VoiceState voiceState()
{
    return talkVoice().state();
}

} // namespace emvarin

extern "C" {

int MediaCoreMulTalkSetSendAudio(int enable)
{
    record("MediaCoreMulTalkSetSendAudio", {{"value", enable}});
    talkVoice().setSending(enable != 0);
    return 0;
}

int MediaCoreMulTalkSetPlayOutAudio(int enable)
{
    record("MediaCoreMulTalkSetPlayOutAudio", {{"value", enable}});
    talkVoice().setPlayout(enable != 0);
    return 0;
}

int MediaCoreMultalkOpenAudioSendChannel(void)
{
    record("MediaCoreMultalkOpenAudioSendChannel");
    talkVoice().setChannel(true);
    return 0;
}

int MediaCoreMultalkCloseAudioSendChannel(void)
{
    record("MediaCoreMultalkCloseAudioSendChannel");
    talkVoice().setChannel(false);
    return 0;
}

int MediaCoreMultalkApmNsMode(int mode)
{
    record("MediaCoreMultalkApmNsMode", {{"value", mode}});
    talkVoice().setNoiseMode(mode);
    return 0;
}

} // extern "C"
