#include "programs/player/RMediaListPlayer.h"

#include "programs/player/RIMediaPlayer.h"

#include <QDebug>

RMediaListPlayer::RMediaListPlayer(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<int64_t>("int64_t");
}

void RMediaListPlayer::setPlayer(RIMediaPlayer *player)
{
    // Once: a second engine would add a second pair of connections.
    if (m_player || !player)
        return;
    m_player = player;
    connect(m_player, &RIMediaPlayer::signal_PlayProgress, this, &RMediaListPlayer::onPlayProgress,
            Qt::QueuedConnection);
    connect(m_player, &RIMediaPlayer::signal_PlayFinish, this, &RMediaListPlayer::onPlayFinish,
            Qt::QueuedConnection);
}

void RMediaListPlayer::setRenderCallback(RPlayerRenderCallback *callback)
{
    if (m_player)
        m_player->setRenderCallback(callback);
}

void RMediaListPlayer::setPlaybackMode(int mode)
{
    m_mode = mode;
    qDebug() << "RMediaListPlayer::setPlaybackMode" << mode;
}

void RMediaListPlayer::setPlayOutDevice(const QString &device)
{
    if (m_player)
        m_player->setPlayOutDevice(device);
}

void RMediaListPlayer::setPlayList(const QVector<QString> &list)
{
    m_list = list;
    m_index = 0;
}

bool RMediaListPlayer::play()
{
    playIndex(m_index);
    return true;
}

void RMediaListPlayer::setPause(bool pause)
{
    if (m_player)
        m_player->setPause(pause);
}

void RMediaListPlayer::stop()
{
    if (m_player)
        m_player->stop();
}

void RMediaListPlayer::playIndex(int index)
{
    if (!m_player || index < 0 || index >= m_list.size())
        return;
    const bool busy = m_player->isPlaying() || m_player->isPaused();
    if (index == m_index && busy)
        return;
    if (busy)
        m_player->stop();
    m_player->setPlayUrl(m_list.at(index));
    m_player->play();
    // Moves even when the item failed to open.
    m_index = index;
}

void RMediaListPlayer::playPrevious()
{
    if (m_index - 1 >= 0)
        playIndex(m_index - 1);
}

void RMediaListPlayer::playNext()
{
    if (m_index + 1 < m_list.size())
        playIndex(m_index + 1);
}

void RMediaListPlayer::setCurrentPosition(int percent)
{
    if (m_player)
        m_player->setCurrentPosition(percent);
}

int64_t RMediaListPlayer::currentPosition()
{
    return m_player ? m_player->currentPosition() : 0;
}

bool RMediaListPlayer::isPlaying()
{
    return m_player && m_player->isPlaying();
}

bool RMediaListPlayer::isPaused()
{
    return m_player && m_player->isPaused();
}

void RMediaListPlayer::onPlayFinish()
{
    // The engine stops before it reports an end, and the report comes
    // queued: a player that runs again by now (or opens its next item) was
    // restarted meanwhile (a new list, another item), and the end is that
    // of the item replaced.
    if (m_player && (m_player->isPlaying() || m_player->isPaused() || m_player->isOpening()))
        return;
    if (m_mode == 0) {
        emit signal_PlayFinish();
    } else if (m_mode == 1) {
        if (m_index < m_list.size() - 1) {
            playNext();
            emit signal_tryPlayNext();
        } else {
            emit signal_PlayFinish();
        }
    }
}

void RMediaListPlayer::onPlayProgress(int64_t curtimestamp, int64_t total)
{
    emit signal_PlayProgress(curtimestamp, total);
}
