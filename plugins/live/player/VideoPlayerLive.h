#pragma once

#include "platform/audioplayer/AudioPlayer.h"
#include "platform/corelib/RMutex.h"
#include "platform/mediaplayer/Delvoss.h"
#include "plugins/live/player/RAbstractPlayer.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <vector>

namespace Lives {

// Where the player gets its libraries; the defaults are the real ones.
struct LiveBackends
{
    std::function<delvoss::IDelvoss *(delvoss::DelvossEventCB *)> createDelvoss;
    std::function<audioplayer::AudioPlayerInterface *()> createAudioPlayer;
};

// Plays one live stream: the media library opens and decodes it on this
// thread's watch (the open itself runs here, never on the caller's thread),
// the audio library plays its sound and keeps the clock moving (without a
// device it keeps pulling at the device's pace, so pictures are still paced),
// and every picture leaves as a shared I420 frame. At most kMaxPending
// frames are on their way at once; later ones are dropped until the
// receiver catches up, so a slow receiver never blocks the decoder.
//
// Threads: play, pause, resume, stop and the getters on the owner's thread;
// run on this QThread; pictures on the media library's thread; sound pulls
// on the audio library's thread. The state is one atomic changed by
// compare-and-swap, so "stopped" is reported once, whoever gets there first.
class VideoPlayerLive : public RAbstractPlayer,
                        public delvoss::VideoPlayCallback,
                        public delvoss::DelvossEventCB,
                        public audioplayer::AudioDataSourceInterface,
                        public audioplayer::AudioPlayerObserverInterface
{
    Q_OBJECT
public:
    static constexpr int kMaxPending = 3;
    // Without new pictures and clock for this long after the stream's end,
    // the live is over.
    static constexpr int kEndAfterMs = 3000;
    // A stream that has not opened after this long is given up: more than
    // five seconds, as the wall clock's whole seconds count them.
    static constexpr int kOpenGiveUpMs = 6000;

    explicit VideoPlayerLive(QObject *parent = nullptr,
                             const LiveBackends &backends = LiveBackends());
    ~VideoPlayerLive() override;

    bool play(const QString &url) override;
    bool resume() override;
    bool pause() override;
    bool stop(bool wait) override;
    // Carried out by the player thread; ignored while an earlier one waits.
    // The media library seeks by whole percents of the stream's length, so
    // the target is taken to the percent at or before it; a stream without a
    // length (a live) cannot seek.
    void seek(qint64 positionUs) override;
    qint64 duration() override;
    double currentTime() override;
    // "default" is the system's device; the empty name plays no sound (the
    // pictures are still paced by the silence the device pulls).
    void setOutputDevice(const std::string &name) override;

    int state() const { return m_iState.load(); }
    // A seek waits to be carried out.
    bool seekPending() const { return m_seekPending.load(); }
    // Pictures handed out and dropped so far.
    int framesSent() const { return m_sent.load(); }
    int framesDropped() const { return m_dropped.load(); }

    // delvoss::VideoPlayCallback (media library thread)
    void OnVideoFrame(const delvoss::VideoFrame *frame, uint32_t reserved) override;
    // delvoss::DelvossEventCB (media library thread)
    void NoVideoStream() override;
    void NoAudioStream() override;
    void StreamLeftOut(bool video, delvoss::StreamFault fault) override;
    // audioplayer::AudioDataSourceInterface (audio thread)
    bool PullAudioData(audioplayer::AudioFrame *frame) override;
    // audioplayer::AudioPlayerObserverInterface: a device that does not
    // open is told inside StartOutput, on the owner's thread.
    bool OnPlayError() override;
    bool OnDeviceChangeNotify() override;

protected:
    void run() override;

private:
    // Moves the state from `from` to `to`; true (and the signal) only for
    // the caller that made the change.
    bool changeState(int from, int to);
    void setStopped();
    // Wakes the run loop for a new state or the quit flag.
    void wake();
    // Player thread: the seek that waits, if any.
    void carryOutSeek();
    // Owner's thread, once the player thread has ended.
    void releaseAudio();

    const LiveBackends m_backends;
    // Made in the constructor, released in the destructor after the thread
    // has ended; its calls are the library's own thread-safe ones.
    delvoss::IDelvoss *const m_delvoss;
    // Written on the owner's thread only while the player thread does not
    // run (before start()); run reads them after start(), which orders the
    // two.
    QString m_strUrl;
    std::string m_strOutputDevice = "default";
    std::atomic<int> m_iState{Stopped};
    // The sound output: made by play() and released by stop(true) or the
    // destructor, both on the owner's thread; it pulls on its own thread.
    audioplayer::AudioPlayerInterface *m_audio = nullptr;
    std::atomic<bool> m_quit{false};
    std::atomic<bool> m_seekPending{false};
    std::atomic<qint64> m_seekTargetUs{0};
    // The player thread's open has returned; the watch on its length ends.
    std::atomic<bool> m_openReturned{false};
    // No output device named: what is pulled is heard as silence. Set by
    // play() before the output starts, read by the pulls.
    std::atomic<bool> m_silent{false};
    // Only the wake-up of the run loop; the flags it waits on are atomics.
    Zq::RMutex m_waitLock;
    std::condition_variable m_wake;
    std::shared_ptr<std::atomic<int>> m_pending = std::make_shared<std::atomic<int>>(0);
    std::atomic<int> m_sent{0};
    std::atomic<int> m_dropped{0};
    std::atomic<int64_t> m_lastPictureMs{0};
    // Media library thread only: the planes the pictures leave in, one set
    // more than may be on their way. A set whose planes the receiver has let
    // go of is written again in place; the planes are implicitly shared, so a
    // set still held elsewhere is never written (writing makes a new one).
    struct PictureSlot
    {
        QByteArray y;
        QByteArray u;
        QByteArray v;
    };
    std::array<PictureSlot, kMaxPending + 1> m_slots;
    std::size_t m_nextSlot = 0;
    // Audio thread only: the 48 kHz mono block a device of another format is
    // resampled from, and the resampler.
    std::vector<int16_t> m_pullBlock;
    audioplayer::AudioResamplerInterface *m_resampler = nullptr;
};

} // namespace Lives
