#pragma once

#include <QString>

#include <functional>
#include <memory>

class QMediaPlayer;

namespace Mostrel {

// What the call window needs of a sound player: one local file, played once
// per ring. The program plays it through Qt Multimedia; tests count calls.
class RingPlayer
{
public:
    virtual ~RingPlayer();
    virtual void setMedia(const QString &localFile) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
};

using RingPlayerFactory = std::function<std::unique_ptr<RingPlayer>()>;

// A QMediaPlayer (GStreamer on Linux) behind the interface.
class MediaRingPlayer final : public RingPlayer
{
public:
    MediaRingPlayer();
    ~MediaRingPlayer() override;
    void setMedia(const QString &localFile) override;
    void play() override;
    void stop() override;
    QMediaPlayer *player() const { return m_player.get(); }

private:
    std::unique_ptr<QMediaPlayer> m_player;
};

std::unique_ptr<RingPlayer> makeMediaRingPlayer();

} // namespace Mostrel
