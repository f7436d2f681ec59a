#pragma once

#include "platform/audioplayer/AudioPlayer.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadChecker.h"
#include "platform/mediaplayer/Delvoss.h"
#include "programs/player/RIMediaPlayer.h"

#include <QString>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

class QTimer;

// Where the engine gets its libraries; the defaults are the real ones, the
// tests hand in fakes.
struct RMediaPlayerBackends
{
    std::function<delvoss::IDelvoss *(delvoss::DelvossEventCB *, const std::string &)>
        createDelvoss;
    std::function<audioplayer::AudioPlayerInterface *()> createAudioPlayer;
    std::function<audioplayer::AudioResamplerInterface *()> createResampler;
};

// The engine: the media library opens, decodes and keeps the time, the audio
// library pulls the sound, and a 100 ms poll reports progress and decides
// the end of an item.
//
// Threads: every operation, the poll and construction/destruction on the GUI
// thread (m_gui), but for an item's Open, which runs on a thread of its own
// (m_openThread) while the GUI thread leaves the library alone; pictures arrive on the
// media library's thread and sound pulls on the audio library's thread. Those two paths read only
// the library objects (set before and released after playback), the atomic render callback and, for
// the pull, buffers of the audio thread's own.
class RMediaPlayer : public RIMediaPlayer,
                     public delvoss::VideoPlayCallback,
                     public delvoss::DelvossEventCB,
                     public audioplayer::AudioDataSourceInterface,
                     public audioplayer::AudioPlayerObserverInterface
{
    Q_OBJECT
public:
    explicit RMediaPlayer(QObject *parent = nullptr,
                          const RMediaPlayerBackends &backends = RMediaPlayerBackends());
    ~RMediaPlayer() override;

    void setRenderCallback(RPlayerRenderCallback *callback) override;
    void setPlayUrl(const QString &url) override;
    bool play() override;
    void setPause(bool pause) override;
    void stop() override;
    void setLoopMode(int mode) override;
    void setCurrentPosition(int percent) override;
    int64_t currentPosition() override;
    bool isPlaying() override;
    // An item's open is under way (on m_openThread); play() asked meanwhile
    // starts it once it is open.
    bool isOpening() const override;
    bool isPaused() override;
    void setPlayOutDevice(const QString &device) override;
    int videoWidth() override;
    int videoHeight() override;
    delvoss::MediaInfo mediaInfo() override;

    QString outputDevice() const;
    bool pollRunning() const;

    // delvoss::VideoPlayCallback (media library thread)
    void OnVideoFrame(const delvoss::VideoFrame *frame, uint32_t reserved) override;
    // delvoss::DelvossEventCB (media library thread)
    void NoVideoStream() override;
    void NoAudioStream() override;
    // audioplayer::AudioDataSourceInterface (audio thread)
    bool PullAudioData(audioplayer::AudioFrame *frame) override;
    // audioplayer::AudioPlayerObserverInterface (audio thread)
    bool OnPlayError() override;
    bool OnDeviceChangeNotify() override;

public slots:
    void onTimeOut();
    void doStop();

private:
    // The file a local address names (a path or a file:// address); empty
    // for a network address.
    static QString localPath(const QString &url);
    // Lets an open of a named pipe that no one writes return.
    static void releaseFifoOpen(const QString &url);
    void startOpen(const QString &url);
    // Ends the open under way: an item chosen since is not kept waiting
    // behind it (a stalled server, a named pipe nobody writes).
    void cancelOpenUnderWay();
    void onOpened(quint64 generation, int result);
    void finishOpen(int result);

    // Every operation, the poll and construction/destruction run here.
    Zq::RThreadChecker m_gui;
    // Every item opens on m_openThread (a network address, a file, a named
    // pipe): the library's call alone, on the library object and the address
    // it was handed; it posts its result back. Everything below the thread
    // is the GUI thread's.
    std::thread m_openThread ZQ_GUARDED_BY(m_gui);
    bool m_opened ZQ_GUARDED_BY(m_gui) = false;
    bool m_opening ZQ_GUARDED_BY(m_gui) = false;
    // The address the open under way was handed.
    QString m_openingUrl ZQ_GUARDED_BY(m_gui);
    bool m_playWanted ZQ_GUARDED_BY(m_gui) = false;
    quint64 m_openGeneration ZQ_GUARDED_BY(m_gui) = 0;
    // Whether the open thread's call has returned: a cancel asked after it
    // returned would fail the next open instead.
    Zq::RMutex m_openLock;
    bool m_openReturned ZQ_GUARDED_BY(m_openLock) = true;
    // While a cancelled open of a named pipe may still wait in the system's
    // open(), its other end is opened again at each tick.
    QTimer *m_pipeRelease ZQ_GUARDED_BY(m_gui) = nullptr;
    bool m_queued ZQ_GUARDED_BY(m_gui) = false;
    QString m_queuedUrl ZQ_GUARDED_BY(m_gui);
    bool m_paused ZQ_GUARDED_BY(m_gui) = false;
    bool m_playing ZQ_GUARDED_BY(m_gui) = false;
    bool m_audioStarted ZQ_GUARDED_BY(m_gui) = false;
    delvoss::MediaInfo m_info ZQ_GUARDED_BY(m_gui);
    // The library objects, made with the player and released as it goes; the
    // media, audio and open threads only call them in between.
    delvoss::IDelvoss *const m_delvoss;
    audioplayer::AudioPlayerInterface *const m_audio;
    audioplayer::AudioResamplerInterface *const m_resampler;
    std::atomic<RPlayerRenderCallback *> m_callback{nullptr};
    QString m_url ZQ_GUARDED_BY(m_gui);
    int m_videoWidth ZQ_GUARDED_BY(m_gui) = 0;
    int m_videoHeight ZQ_GUARDED_BY(m_gui) = 0;
    QString m_outputDevice ZQ_GUARDED_BY(m_gui);
    QTimer *m_timer ZQ_GUARDED_BY(m_gui) = nullptr;
    // The poll's own state; the lock keeps a seek, a pause or a stop from
    // interleaving with a tick's reading and decision.
    Zq::RMutex m_lock;
    int m_unchanged ZQ_GUARDED_BY(m_lock) = 0;
    int64_t m_lastPosition ZQ_GUARDED_BY(m_lock) = 0;
    bool m_seekPending ZQ_GUARDED_BY(m_lock) = false;
    int64_t m_seekFloor ZQ_GUARDED_BY(m_lock) = 0;
    // Audio thread only: the 48 kHz mono block a pull of another format is
    // resampled from.
    std::vector<int16_t> m_pullBlock;
};
