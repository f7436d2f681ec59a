#pragma once

#include "platform/mediaplayer/Delvoss.h"

#include <QObject>
#include <QString>

#include <cstdint>

class RPlayerRenderCallback;

// The engine that plays one media item at a time; everything above it
// (list player, window) talks to it through this interface.
class RIMediaPlayer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void setRenderCallback(RPlayerRenderCallback *callback) = 0;
    virtual void setPlayUrl(const QString &url) = 0;
    virtual bool play() = 0;
    virtual void setPause(bool pause) = 0;
    virtual void stop() = 0;
    virtual void setLoopMode(int mode) = 0;
    virtual void setCurrentPosition(int percent) = 0;
    // Microseconds; -1 without a media library.
    virtual int64_t currentPosition() = 0;
    virtual bool isPlaying() = 0;
    virtual bool isPaused() = 0;
    // An item's open is under way (it opens beside the GUI thread).
    virtual bool isOpening() const { return false; }
    virtual void setPlayOutDevice(const QString &device) = 0;
    virtual int videoWidth() = 0;
    virtual int videoHeight() = 0;
    virtual delvoss::MediaInfo mediaInfo() = 0;

signals:
    void signal_videoOpenfail();
    void signal_noVideoStream();
    void signal_moAudioStream();
    void signal_PlayFinish();
    void signal_PlayProgress(int64_t curtimestamp, int64_t total);
};
