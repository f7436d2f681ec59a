#pragma once

#include "programs/player/RPlayerRenderCallback.h"

#include <QString>
#include <QVector>
#include <QWidget>

#include <atomic>
#include <cstdint>

class QLabel;
class QPushButton;
class QStackedWidget;
class RMediaListPlayer;
class RMediaPlayer;
class RMediaPlayListWidget;
class RMediaPlayerSlider;
class RPlayTitleWidget;
struct RMediaPlayerBackends;

namespace Zq {
class RAbstractRenderCallback;
class ROpenglRenderWidget;
} // namespace Zq

// The player's one window: title bar, video, seek slider with times, the
// transport buttons, the play-mode button and the list panel. It owns the
// list player and the engine and shows the pictures in render stream 10010.
//
// Threads: GUI thread, except renderFrame and renderKeptFrame (the media
// library's thread), which read only the atomically published sink.
class MediaPlayerWidget : public QWidget, public RPlayerRenderCallback
{
    Q_OBJECT
public:
    // The longest play list the window keeps; items past it are left out.
    static constexpr int kMaxPlayListItems = 500;

    explicit MediaPlayerWidget(QWidget *parent = nullptr);
    // With the engine's libraries given (tests).
    MediaPlayerWidget(const RMediaPlayerBackends &backends, QWidget *parent = nullptr);
    ~MediaPlayerWidget() override;

    void setPlayList(const QVector<QString> &list);
    void setListName(const QString &name);
    void setOutputDevice(const QString &device);
    void play();
    void stop();

    int renderFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                    int width, int height) override;
    // The decoder's planes go to the render channel as they are, with their
    // keeper: no copy.
    int renderKeptFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                        int width, int height, const std::shared_ptr<const void> &keep) override;

    // "hh:mm:ss" of a count of microseconds; hours without bound.
    static QString timeText(int64_t microseconds);

    const QVector<QString> &playList() const { return m_playList; }
    RMediaListPlayer *listPlayer() const { return m_listPlayer; }
    RMediaPlayer *player() const { return m_player; }
    RMediaPlayListWidget *listPanel() const { return m_listPanel; }
    // The notice over the picture when an item does not open.
    QLabel *openFailTip() const { return m_openFailTip; }
    // The panel's re-placement after a resize (100 ms by default).
    void setPanelDelay(int ms) { m_panelDelayMs = ms; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onPlayClicked();
    void onPauseClicked();
    void onPlayResumeClicked();
    void onStopClicked();
    void onPlayItemAt(int index);
    void onPreviusClicked();
    void onPlayNextClicked();
    void onSwitchMode();
    void onShowPlayList();
    void onSetVideoPosition(int value);
    void onPlayProgress(int64_t curtimestamp, int64_t total);
    void onTryPlayNext();
    void onTryPlayFinish();
    void onTitleBarButtonClicked(int flag);
    void onOpenFailed();

private:
    void build(const RMediaPlayerBackends &backends);
    void setModeSelected(bool selected);
    void updateStepButtons(int index);
    void followHighlight();
    void placePanel();
    void replacePanelLater();
    void updateRenderRect();
    void ensureRenderSink();

    RMediaPlayer *m_player = nullptr;
    RMediaListPlayer *m_listPlayer = nullptr;
    std::atomic<Zq::RAbstractRenderCallback *> m_renderSink{nullptr};
    QVector<QString> m_playList;
    RMediaPlayListWidget *m_listPanel = nullptr;
    QString m_listName;
    float m_displayRatio = 1.0f;
    int m_panelDelayMs = 100;
    int m_rectWidth = -1;
    int m_rectHeight = -1;

    RPlayTitleWidget *m_title = nullptr;
    QStackedWidget *m_stack = nullptr;
    Zq::ROpenglRenderWidget *m_playWidget = nullptr;
    RMediaPlayerSlider *m_slider = nullptr;
    QLabel *m_curTime = nullptr;
    QLabel *m_totalTime = nullptr;
    QLabel *m_openFailTip = nullptr;
    QPushButton *m_btnPrevious = nullptr;
    QPushButton *m_btnPlay = nullptr;
    QPushButton *m_btnResume = nullptr;
    QPushButton *m_btnPause = nullptr;
    QPushButton *m_btnStop = nullptr;
    QPushButton *m_btnNext = nullptr;
    QPushButton *m_btnMode = nullptr;
    QPushButton *m_btnList = nullptr;
};
