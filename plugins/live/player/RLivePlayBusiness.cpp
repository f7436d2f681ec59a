/*
 * Runs one live at a time by tying a fresh player thread to a watch window that is kept and
 * reused. startPlay ends the earlier live, checks the new one, connects player and window, and
 * starts a timer that refreshes the watched time. Stopping goes through stopPlay, whether asked
 * for by a caller or by the window's close, and releasePlayer cuts the player off before ending
 * it.
 */
#include "plugins/live/player/RLivePlayBusiness.h"

#include "messages/RLiveOptionNew_t.h"
#include "platform/corelib/RLog.h"
#include "platform/mediaplayer/Delvoss.h"
#include "plugins/live/LiveMessages.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QUrl>

namespace Lives {

RLivePlayBusiness::RLivePlayBusiness(QObject *parent)
    : QObject(parent)
{}

RLivePlayBusiness::~RLivePlayBusiness()
{
    // The player goes first, with its threads ended, because its signals lead to the window
    // deleted next. No signal_playStopped is sent on this way.
    releasePlayer(true);
    delete m_pLiveWatchPlayer;
    m_pLiveWatchPlayer = nullptr;
}

bool RLivePlayBusiness::allowedStreamAddress(const std::string &address)
{
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    // A local path or file address has no host and is refused here, before its scheme is looked
    // at.
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") || scheme == QLatin1String("http") ||
           scheme == QLatin1String("rtmp") || scheme == QLatin1String("rtmps") ||
           scheme == QLatin1String("rtsp");
}

bool RLivePlayBusiness::startPlay(const std::string &liveText, const std::string &audioDevice)
{
    // Runs before the new text is checked, so a refused live still ends the one that was playing.
    stopPlay(true);
    m_strOutputDevice = audioDevice;
    slothjson::RLiveOptionNew_t live;
    if (!Messages::decode(liveText, live) || live.streamAddr.empty())
        return false;
    if (!allowedStreamAddress(live.streamAddr)) {
        rtraceLog(2, "RLivePlayBusiness::startPlay refused:{0}",
                  delvoss::redactAddress(live.streamAddr));
        return false;
    }

    if (!m_pLiveWatchPlayer) {
        m_pLiveWatchPlayer = new RLiveWatchPlayer;
        // Once, for the window's whole life.
        connect(m_pLiveWatchPlayer, &RLiveWatchPlayer::signal_closeLive, this,
                &RLivePlayBusiness::slot_onStopPlay, Qt::UniqueConnection);
    }
    m_pPlayer = new VideoPlayerLive(nullptr, m_backends);
    m_pPlayer->setOutputDevice(m_strOutputDevice);
    connect(m_pPlayer.data(), &RAbstractPlayer::sig_GetOneFrameYuv, m_pLiveWatchPlayer,
            &RLiveWatchPlayer::slot_showOneFrameYuv);
    connect(m_pPlayer.data(), &RAbstractPlayer::sig_TotalTimeChanged, m_pLiveWatchPlayer,
            &RLiveWatchPlayer::signal_totalTimeChanged);
    connect(m_pPlayer.data(), &RAbstractPlayer::sig_StateChanged, this,
            &RLivePlayBusiness::slot_OnStateChanged);
    connect(m_pPlayer.data(), &RAbstractPlayer::sig_OpenFailed, this,
            &RLivePlayBusiness::signal_playFailed);

    // setLiveInfo also makes the window report its next close again; it reports one close per
    // live.
    m_pLiveWatchPlayer->setLiveInfo(live);
    m_pLiveWatchPlayer->resetPlayTime();
    QScreen *screen = nullptr;
    for (QWidget *w : QApplication::allWidgets()) {
        if (w->objectName() == QLatin1String("HomePage")) {
            screen = w->screen();
            break;
        }
    }
    if (screen) {
        const QRect g = screen->geometry();
        // Centres on the screen that holds HomePage, counting that screen's own origin: a 1184 x
        // 762 window on a 1920 x 1080 screen starting at (1920, 0) goes to (2288, 159).
        m_pLiveWatchPlayer->move(g.x() + g.width() / 2 - m_pLiveWatchPlayer->width() / 2,
                                 g.y() + g.height() / 2 - m_pLiveWatchPlayer->height() / 2);
    } else if (QScreen *primary = QGuiApplication::primaryScreen()) {
        const QRect g = primary->geometry();
        m_pLiveWatchPlayer->move((g.width() - m_pLiveWatchPlayer->width()) / 2,
                                 (g.height() - m_pLiveWatchPlayer->height()) / 2);
    }
    m_pLiveWatchPlayer->showNormal();

    if (!m_pTimer) {
        m_pTimer = new QTimer;
        connect(m_pTimer, &QTimer::timeout, this, &RLivePlayBusiness::slot_onTimerTimeOut);
        m_pTimer->setInterval(500);
    }
    if (m_pPlayer->play(QString::fromStdString(live.streamAddr))) {
        m_pTimer->start();
        m_strCurrentLive = liveText;
        return true;
    }
    return false;
}

void RLivePlayBusiness::stopPlay(bool wait)
{
    // Closing the window below sends signal_closeLive, which calls back into this method; the flag
    // makes that inner call return at once.
    if (m_stopping)
        return;
    m_stopping = true;
    // Read before releasePlayer and clear() wipe both values.
    const bool played = m_pPlayer || !m_strCurrentLive.empty();
    releasePlayer(wait);
    m_strCurrentLive.clear();
    if (m_pLiveWatchPlayer) {
        m_pLiveWatchPlayer->resetWindowSize();
        m_pLiveWatchPlayer->titleBarButtonClicked(RLPTitleBar::eNormal);
        // Must come last, since the eNormal step calls showNormal and would bring a closed window
        // back.
        m_pLiveWatchPlayer->close();
    }
    m_stopping = false;
    // Sent with the flag already cleared, so a receiver can start another live from its slot.
    if (played)
        Q_EMIT signal_playStopped();
}

void RLivePlayBusiness::releasePlayer(bool wait)
{
    if (m_pTimer) {
        m_pTimer->stop();
        m_pTimer->deleteLater();
        m_pTimer = nullptr;
    }
    if (!m_pPlayer)
        return;
    VideoPlayerLive *player = m_pPlayer.data();
    m_pPlayer = nullptr;
    // Signals the player gives while stopping now reach neither this object nor the window, so the
    // stopped state is set by hand below.
    player->disconnect(this);
    if (m_pLiveWatchPlayer)
        player->disconnect(m_pLiveWatchPlayer);
    player->stop(wait);
    slot_OnStateChanged(RAbstractPlayer::Stopped);
    if (wait || player->isFinished()) {
        player->deleteLater();
    } else {
        // Deleted only once its thread has returned.
        connect(player, &QThread::finished, player, &QObject::deleteLater);
        // Covers a thread that ended between the first check and the connect; calling deleteLater
        // twice is harmless.
        if (player->isFinished())
            player->deleteLater();
    }
}

void RLivePlayBusiness::slot_onTimerTimeOut()
{
    // The time watched, from the live's first picture: a live joined half
    // way has its own clock far from zero.
    if (m_pPlayer && m_pLiveWatchPlayer)
        m_pLiveWatchPlayer->setPlayTime(m_pLiveWatchPlayer->watchedSeconds());
}

void RLivePlayBusiness::slot_OnStateChanged(int state)
{
    m_iState = state;
}

void RLivePlayBusiness::slot_onStopPlay()
{
    stopPlay(true);
}

} // namespace Lives
