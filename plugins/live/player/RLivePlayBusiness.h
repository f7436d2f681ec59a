#pragma once

#include "plugins/live/player/RAbstractPlayer.h"
#include "plugins/live/player/RLiveWatchPlayer.h"
#include "plugins/live/player/VideoPlayerLive.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <string>

class QTimer;

namespace Lives {

// Plays one live at a time: one watch window for the business's life, a new
// player thread for every live. A new live replaces the one that plays; a
// close of the window or a stop push ends it. GUI thread only.
class RLivePlayBusiness : public QObject
{
    Q_OBJECT
public:
    explicit RLivePlayBusiness(QObject *parent = nullptr);
    ~RLivePlayBusiness() override;

    // Stops any earlier live, then plays the `streamAddr` of the live (its
    // JSON text) on the named sound device. False when the text does not
    // decode or its address is not one the player opens (https, http,
    // rtmp(s), rtsp).
    bool startPlay(const std::string &liveText, const std::string &audioDevice);
    // Ends the live that plays and closes the window; `wait` returns only
    // when the player's threads have ended.
    void stopPlay(bool wait);
    // The JSON text of the live that plays; empty when none.
    std::string currentLive() const { return m_strCurrentLive; }
    std::string playingLiveText() const { return m_strCurrentLive; }
    int state() const { return m_iState; }

    RLiveWatchPlayer *window() const { return m_pLiveWatchPlayer; }
    VideoPlayerLive *player() const { return m_pPlayer.data(); }

    static bool allowedStreamAddress(const std::string &address);
    // The backends of the next players (the tests' fakes; real by default).
    void setBackends(const LiveBackends &backends) { m_backends = backends; }

Q_SIGNALS:
    void signal_playStopped();
    // The live's stream could not be opened.
    void signal_playFailed();

private Q_SLOTS:
    void slot_onTimerTimeOut();
    void slot_OnStateChanged(int state);
    void slot_onStopPlay();

private:
    void releasePlayer(bool wait);

    RLiveWatchPlayer *m_pLiveWatchPlayer = nullptr;
    QPointer<VideoPlayerLive> m_pPlayer;
    int m_iState = RAbstractPlayer::Stopped;
    QTimer *m_pTimer = nullptr;
    std::string m_strCurrentLive;
    std::string m_strOutputDevice;
    LiveBackends m_backends;
    bool m_stopping = false;
};

} // namespace Lives
