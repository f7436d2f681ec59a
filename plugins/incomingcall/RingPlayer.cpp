#include "plugins/incomingcall/RingPlayer.h"

#include <QMediaContent>
#include <QMediaPlayer>
#include <QUrl>

namespace Mostrel {

RingPlayer::~RingPlayer() = default;

namespace {

class MediaRingPlayer final : public RingPlayer
{
public:
    void setMedia(const QString &localFile) override
    {
        m_player.setMedia(QMediaContent(QUrl::fromLocalFile(localFile)));
    }
    void play() override { m_player.play(); }
    void stop() override { m_player.stop(); }

private:
    QMediaPlayer m_player;
};

} // namespace

std::unique_ptr<RingPlayer> makeMediaRingPlayer()
{
    return std::make_unique<MediaRingPlayer>();
}

} // namespace Mostrel
