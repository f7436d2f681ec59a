#pragma once

#include "bellquin_export.h"

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

class MostrelTitleBar;
class QMediaPlayer;
class QWidget;

// What the two incoming-call windows (the main program's plug-in and the
// meeting program's) share: the ring, the mark above the inviter's name, the
// light close cross on their dark title bar, their place at the screen's
// bottom-right corner and the drag that moves them.

// What a call window needs of a sound player: one local file, played while
// the window rings. The programs play it through Qt Multimedia; tests count
// the calls.
class BELLQUIN_EXPORT RCallRing
{
public:
    virtual ~RCallRing();
    virtual void setMedia(const QString &localFile) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
};

using RCallRingFactory = std::function<std::unique_ptr<RCallRing>()>;

// A QMediaPlayer (GStreamer on Linux) behind the interface.
class BELLQUIN_EXPORT RMediaCallRing final : public RCallRing
{
public:
    RMediaCallRing();
    ~RMediaCallRing() override;
    void setMedia(const QString &localFile) override;
    void play() override;
    void stop() override;
    QMediaPlayer *player() const { return m_player.get(); }

private:
    std::unique_ptr<QMediaPlayer> m_player;
};

BELLQUIN_EXPORT std::unique_ptr<RCallRing> makeMediaCallRing();

// The ring of one window: its player, made at the first showing, plays the
// ring file beside the program.
class BELLQUIN_EXPORT RCallRinger
{
public:
    // Qt Multimedia when no factory is given.
    explicit RCallRinger(RCallRingFactory factory);
    ~RCallRinger();
    // The player the next first showing makes.
    void setFactory(RCallRingFactory factory);
    // Makes the player, unless made already.
    void prepare();
    // Starts or stops the ring (nothing without a player).
    void ring(bool on);
    bool ringing() const { return m_ringing; }

private:
    RCallRingFactory m_factory;
    std::unique_ptr<RCallRing> m_player;
    bool m_ringing = false;
};

namespace RCallInPopup {

// How long an invitation rings before its window closes.
constexpr int kRingTimeoutMs = 30000;

// The round green mark above the inviter's name, size pixels wide.
BELLQUIN_EXPORT QPixmap callMark(int size);
// The title bar's close cross, drawn light for the window's dark look.
BELLQUIN_EXPORT void lightCloseCross(MostrelTitleBar *titleBar);
// The window at the bottom-right corner of its screen's free area.
BELLQUIN_EXPORT void moveToScreenCorner(QWidget *window);

} // namespace RCallInPopup

// Moves a frameless window while the left button is held down on it (on
// the window itself, not on a child that takes the press).
class BELLQUIN_EXPORT RWindowDrag : public QObject
{
public:
    explicit RWindowDrag(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *const m_window;
    bool m_dragging = false;
    QPoint m_offset;
};
