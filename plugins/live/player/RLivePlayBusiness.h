#pragma once

#include "plugins/live/player/RLiveWatchWindow.h"
#include <QObject>

#include <QPointer>

#include <string>

namespace Lives {

// Plays one live at a time in its watch window: a new live replaces the one
// that plays, a close of the window or a stop push ends it.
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
    // Ends the live that plays and closes its window; `wait` returns only
    // when the player's threads have ended.
    void stopPlay(bool wait);
    // The JSON text of the live that plays; empty when none.
    std::string playingLiveText() const { return m_liveText; }
    RLiveWatchWindow *window() const { return m_window.data(); }

    static bool allowedStreamAddress(const std::string &address);

Q_SIGNALS:
    void signal_playStopped();

private:
    std::string m_liveText;
    QPointer<RLiveWatchWindow> m_window;
};

} // namespace Lives
