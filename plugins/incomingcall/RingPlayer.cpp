/*
 * Plays a local sound file through a QMediaPlayer that each MediaRingPlayer owns: setMedia chooses
 * the file, play and stop drive it, and makeMediaRingPlayer gives its caller sole ownership
 * through the RingPlayer interface.
 */
#include "plugins/incomingcall/RingPlayer.h"

#include <QMediaContent>
#include <QMediaPlayer>
#include <QUrl>

namespace Mostrel {

RingPlayer::~RingPlayer() = default;

MediaRingPlayer::MediaRingPlayer()
    : m_player(std::make_unique<QMediaPlayer>())
{}

MediaRingPlayer::~MediaRingPlayer() = default;

void MediaRingPlayer::setMedia(const QString &localFile)
{
    m_player->setMedia(QMediaContent(QUrl::fromLocalFile(localFile)));
}

void MediaRingPlayer::play()
{
    m_player->play();
}

void MediaRingPlayer::stop()
{
    m_player->stop();
}

std::unique_ptr<RingPlayer> makeMediaRingPlayer()
{
    return std::make_unique<MediaRingPlayer>();
}

} // namespace Mostrel
