/*
 * Plays a live in a frameless window and passes its pictures from the player to the render page.
 * The window is the player's render callback: pictures arrive on the media library's thread and go
 * to a sink that the widget's thread obtains and withdraws, so the sink pointer is atomic. Both
 * starting playback and showing the window try to obtain the sink, since either may come first.
 * Closing only emits a signal; playback ends through stop or the destructor.
 */
#include "plugins/live/player/RLiveWatchWindow.h"

#include "player/RMediaPlayer.h"
#include "render/RAbstractRenderCallback.h"
#include "render/ROpenglRenderWidget.h"
#include "render/RRenderRect.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace Lives {

namespace {
constexpr unsigned int kStreamId = 0;
}

RLiveWatchWindow::RLiveWatchWindow(const QString &subject, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RLiveWatchWindow"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(subject);
    resize(1280, 760);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(12, 4, 4, 4);
    m_title = new QLabel(subject, this);
    m_title->setObjectName(QStringLiteral("labelLiveTitle"));
    // Plain text keeps a subject that contains markup from being rendered as rich text.
    m_title->setTextFormat(Qt::PlainText);
    m_close = new QPushButton(tr("close"), this);
    m_close->setObjectName(QStringLiteral("btnLiveClose"));
    m_close->setAccessibleName(QStringLiteral("btnLiveClose"));
    titleRow->addWidget(m_title, 1);
    titleRow->addWidget(m_close);
    layout->addLayout(titleRow);
    m_render = new Zq::ROpenglRenderWidget(this);
    m_render->setObjectName(QStringLiteral("renderPage"));
    layout->addWidget(m_render, 1);
    m_player = new RMediaPlayer(this);
    m_player->setRenderCallback(this);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_player, &RIMediaPlayer::signal_videoOpenfail, this,
            &RLiveWatchWindow::signal_playFailed);
}

RLiveWatchWindow::~RLiveWatchWindow()
{
    // Runs before QWidget's destructor deletes the child widgets, so the player and render page
    // still exist here.
    stop(true);
}

void RLiveWatchWindow::play(const QString &url, const QString &audioDevice)
{
    // The name "default" becomes an empty string; other names pass unchanged.
    m_player->setPlayOutDevice(audioDevice == QLatin1String("default") ? QString() : audioDevice);
    m_player->setPlayUrl(url);
    if (!m_player->play())
        Q_EMIT signal_playFailed();
    ensureSink();
}

void RLiveWatchWindow::stop(bool)
{
    // The engine's stop returns once the media library delivers no picture
    // any more, so the sink is not used after it.
    m_player->setRenderCallback(nullptr);
    m_player->stop();
    // The exchange clears the pointer and tells whether a stream was added, so a repeated stop
    // doesn't delete it twice.
    if (m_sink.exchange(nullptr))
        m_render->deleteIncomingRenderStream(kStreamId);
}

bool RLiveWatchWindow::isPlaying() const
{
    return m_player->isPlaying();
}

int RLiveWatchWindow::renderFrame(const unsigned char *y, const unsigned char *u,
                                  const unsigned char *v, int width, int height)
{
    // Pairs with the release store in ensureSink. Pictures that arrive without a sink are dropped
    // and not counted.
    Zq::RAbstractRenderCallback *sink = m_sink.load(std::memory_order_acquire);
    if (!sink)
        return 0;
    m_frames.fetch_add(1);
    return sink->renderFrame(y, u, v, width, height);
}

void RLiveWatchWindow::ensureSink()
{
    // Does nothing once a sink is held, so repeated calls add no second stream.
    if (m_sink.load(std::memory_order_acquire) || !m_render->isVisible())
        return;
    m_render->setRenderItemVisible(kStreamId, false);
    // Each dimension falls back separately: a reported 1920 by 0 gives 1920 by 720.
    const int w = m_player->videoWidth() > 0 ? m_player->videoWidth() : 1280;
    const int h = m_player->videoHeight() > 0 ? m_player->videoHeight() : 720;
    RRenderRect rect(0, RRectF(0.0, 0.0, 1.0, 1.0), RRect(0, 0, w, h));
    rect.id2 = 0;
    rect.type = 3;
    // A null result leaves m_sink empty, so a later call can try again.
    if (Zq::RAbstractRenderCallback *sink = m_render->addIncomingRenderStream(kStreamId, 0, rect))
        m_sink.store(sink, std::memory_order_release);
}

void RLiveWatchWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The render page hands out its sink only once it has been shown.
    QTimer::singleShot(0, this, [this] { ensureSink(); });
}

void RLiveWatchWindow::closeEvent(QCloseEvent *event)
{
    // Every close (the button, Alt+F4, the window manager) ends the live, and
    // only once.
    QWidget::closeEvent(event);
    if (m_closing)
        return;
    m_closing = true;
    Q_EMIT signal_closeLive();
}

} // namespace Lives
