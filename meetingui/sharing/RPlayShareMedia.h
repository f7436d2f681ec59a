#pragma once

#include "platform/corelib/RMutex.h"
#include "platform/mediaplayer/Delvoss.h"
#include "render/RAbstractRenderCallback.h"

#include <QMainWindow>
#include <QRect>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "mivarexwindow_export.h"

class QLabel;
class QPushButton;
class QSlider;
class QTimer;

namespace Zq {
class ROpenglRenderWidget;
}

namespace Zq::RDaveVOView {

// The window of a shared media file: plays the file with the media
// library, shows each picture and hands it on (as 1280×720 with bars for a
// portrait picture) for sending, and gives out the file's sound in blocks.
//
// Threads: pictures arrive on the library's decode thread. What that path
// reads is set before playback starts (the media size, atomics) or guarded
// by m_sinkLock (the frame sink); the canvas and the packing buffer belong
// to the decode thread while playback runs. Everything else runs on the
// GUI thread.
class MIVAREXWINDOW_EXPORT RPlayShareMedia : public QMainWindow,
                                             public Zq::RAbstractRenderCallback,
                                             public delvoss::VideoPlayCallback,
                                             public delvoss::DelvossEventCB
{
    Q_OBJECT
public:
    static constexpr int kCanvasWidth = 1280;
    static constexpr int kCanvasHeight = 720;
    static constexpr int kAudioBlock = 960;

    // Makes the player; by default the media library's.
    using PlayerFactory = std::function<delvoss::IDelvoss *(delvoss::DelvossEventCB *)>;

    explicit RPlayShareMedia(QWidget *parent = nullptr, PlayerFactory factory = PlayerFactory());
    ~RPlayShareMedia() override;

    void setDisplayRatio(float ratio);
    // 0 the file can be shared, 1 it cannot be opened, 2 too small a picture.
    int checkMediaFile(const QString &path);
    bool openAndPlay(const QString &path, bool flag, bool);
    void loadMediaInfo();
    void setPlaying(bool play);
    bool closePlayer();
    void closeAndStopShare();
    bool isPlayerShown() const { return m_shown; }
    // The next block of the file's sound (960 bytes); silence while paused
    // or without a player.
    void fillAudioData(char *buffer);
    void moveToScreenCenter();

    // Fits an I420 picture into a 1280×720 I420 canvas (tightly packed),
    // centred, with near-black bars; the picture keeps its own strides.
    // The bars are returned through the optional arguments.
    static void fitIntoCanvas(const delvoss::VideoFrame &source, uint8_t *canvas,
                              int *left = nullptr, int *right = nullptr, int *top = nullptr,
                              int *bottom = nullptr);
    static QString timeText(int64_t microseconds);
    // Whether a picture of that size is too small to be shared.
    static bool isTooSmall(int width, int height);

    // delvoss::VideoPlayCallback, delvoss::DelvossEventCB (decode thread)
    void OnVideoFrame(const delvoss::VideoFrame *frame, uint32_t reserved) override;
    void NoVideoStream() override;
    void NoAudioStream() override;

    // Zq::RAbstractRenderCallback: to the window's own picture, when shown.
    int renderFrame(Zq::RRenderFrame *frame) override;
    int renderFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                    int width, int height) override;
    int renderFrame(Zq::RRenderFrame &frame) override;

    bool isPlaying() const { return m_playing; }
    bool isPaused() const { return m_paused; }
    bool isLooping() const { return m_loop; }
    bool stoppedAtEnd() const { return m_stoppedAtEnd; }
    QSlider *slider() const { return m_slider; }
    QString elapsedText() const;
    QString totalText() const;
    QTimer *progressTimer() const { return m_timer; }
    // Where the window's pictures go while it is shown; tests give their own.
    void setFrameSink(Zq::RAbstractRenderCallback *sink) ZQ_EXCLUDES(m_sinkLock);

Q_SIGNALS:
    void signals_stopShare();
    void signal_playOneFrameYuv(uchar *yBuf, uchar *uBuf, uchar *vBuf, int width, int height);
    void signal_noVideoData();
    void signal_noAudioData();
    void signal_sendRect(QRect rect);
    void signal_boolVisble(bool visble, bool closeW);
    void signal_pause_share();

public Q_SLOTS:
    void slot_PauseClicked();
    void slot_PlayClicked();
    void slot_StopClicked();
    void slot_sliderMove(int value);
    void slot_timeout();
    void slot_timeout_frame();
    void slot_loopPlay();
    void slot_closeClicked();
    void slot_minClicked();
    void slot_maxClicked();
    void slot_sliderStatus(int iStatus);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void pausePlay();
    void resumePlay();
    void stopPlayer();
    void reportStop();
    // Hands a picture of tightly packed planes on.
    void deliver(const uint8_t *y, const uint8_t *u, const uint8_t *v, int width, int height)
        ZQ_EXCLUDES(m_sinkLock);

    std::unique_ptr<delvoss::IDelvoss> m_player;
    delvoss::MediaInfo m_info;
    // Of the open file, set before its pictures flow.
    std::atomic<int> m_mediaWidth{0};
    std::atomic<int> m_mediaHeight{0};
    // Also read by fillAudioData on the library's audio thread.
    std::atomic<bool> m_playing{false};
    std::atomic<bool> m_paused{false};
    bool m_loop = true;
    bool m_stoppedAtEnd = false;
    bool m_sliderReleased = true;
    bool m_shown = false;
    bool m_maximised = false;
    // One report of the share's end per opened file.
    bool m_stopReported = true;
    bool m_dragging = false;
    QPoint m_dragOffset;
    QRect m_frameRect;
    float m_ratio = 1.0f;
    int m_savedWidth = 0;
    int m_savedHeight = 0;
    int m_stalls = 0;
    int64_t m_lastPosition = 0;
    Zq::RMutex m_sinkLock;
    Zq::RAbstractRenderCallback *m_sink ZQ_GUARDED_BY(m_sinkLock) = nullptr;
    bool m_ownStream = false;
    // Decode thread only.
    std::vector<uint8_t> m_canvas;
    std::vector<uint8_t> m_packed;

    QTimer *m_timer = nullptr;
    Zq::ROpenglRenderWidget *m_playWidget = nullptr;
    QPushButton *m_loopButton = nullptr;
    QPushButton *m_playButton = nullptr;
    QPushButton *m_pauseButton = nullptr;
    QPushButton *m_maxButton = nullptr;
    QSlider *m_slider = nullptr;
    QLabel *m_current = nullptr;
    QLabel *m_total = nullptr;
};

} // namespace Zq::RDaveVOView
