#pragma once

#include "player/RPlayerRenderCallback.h"

#include <QWidget>

#include <atomic>

class QLabel;
class QPushButton;
class RMediaPlayer;

namespace Zq {
class RAbstractRenderCallback;
class ROpenglRenderWidget;
} // namespace Zq

namespace Lives {

// The frameless window a live plays in: a title row with the live's subject
// and a close button over the render page.
class RLiveWatchWindow : public QWidget, public RPlayerRenderCallback
{
    Q_OBJECT
public:
    explicit RLiveWatchWindow(const QString &subject, QWidget *parent = nullptr);
    ~RLiveWatchWindow() override;

    void play(const QString &url, const QString &audioDevice);
    // Ends the playback; with `wait` the player's threads have ended when it
    // returns.
    void stop(bool wait);
    bool isPlaying() const;
    // Pictures handed to the render page so far.
    int framesShown() const { return m_frames.load(); }

    // Media library thread.
    int renderFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                    int width, int height) override;

    Zq::ROpenglRenderWidget *renderPage() const { return m_render; }
    QPushButton *closeButton() const { return m_close; }
    QLabel *titleLabel() const { return m_title; }

Q_SIGNALS:
    void signal_closeLive();
    void signal_playFailed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void ensureSink();

    QLabel *m_title = nullptr;
    QPushButton *m_close = nullptr;
    Zq::ROpenglRenderWidget *m_render = nullptr;
    RMediaPlayer *m_player = nullptr;
    std::atomic<Zq::RAbstractRenderCallback *> m_sink{nullptr};
    std::atomic<int> m_frames{0};
    bool m_closing = false;
};

} // namespace Lives
