/*
 * Gives every player call a default that does nothing and reports failure or zero, so a subclass
 * overrides what it supports.
 */
#include "plugins/live/player/RAbstractPlayer.h"

namespace Lives {

RAbstractPlayer::RAbstractPlayer(QObject *parent)
    : QThread(parent)
{
    // Queued signals can carry a frame to another thread only when its type is registered.
    qRegisterMetaType<Lives::RLiveFrame>();
}

RAbstractPlayer::~RAbstractPlayer() = default;

void RAbstractPlayer::run() {}

bool RAbstractPlayer::play(const QString &)
{
    return false;
}

bool RAbstractPlayer::resume()
{
    return false;
}

bool RAbstractPlayer::pause()
{
    return false;
}

bool RAbstractPlayer::stop(bool)
{
    return false;
}

void RAbstractPlayer::seek(qint64) {}

qint64 RAbstractPlayer::duration()
{
    return 0;
}

double RAbstractPlayer::currentTime()
{
    return 0.0;
}

void RAbstractPlayer::setOutputDevice(const std::string &) {}

} // namespace Lives
