#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QThread>

#include <cstdint>
#include <memory>
#include <string>

namespace Lives {

// One decoded picture as tightly packed I420 planes. The planes are shared,
// not copied, on their way through queued signals; the ticket, when set,
// tells the sender when the last copy is gone. They may lie in the decoder's
// own memory, which the ticket keeps: read them only while holding a copy of
// the frame.
struct RLiveFrame
{
    int width = 0;
    int height = 0;
    QByteArray y;
    QByteArray u;
    QByteArray v;
    std::shared_ptr<void> ticket;
};

// The player thread contract the live play business drives. State: 0
// playing, 1 paused, 2 stopped.
class RAbstractPlayer : public QThread
{
    Q_OBJECT
public:
    enum PlayState { Playing = 0, Paused = 1, Stopped = 2 };

    explicit RAbstractPlayer(QObject *parent = nullptr);
    ~RAbstractPlayer() override;

    virtual bool play(const QString &url);
    virtual bool resume();
    virtual bool pause();
    // Ends the playback; with `wait` the player's threads have ended when it
    // returns.
    virtual bool stop(bool wait);
    virtual void seek(qint64 positionUs);
    virtual qint64 duration();
    // Seconds of the stream's own clock.
    virtual double currentTime();
    virtual void setOutputDevice(const std::string &name);

Q_SIGNALS:
    void sig_GetOneFrameYuv(const Lives::RLiveFrame &frame);
    void sig_StateChanged(int state);
    void sig_TotalTimeChanged(qint64 uSec);
    // The stream could not be opened (or refused its address).
    void sig_OpenFailed();

protected:
    void run() override;
};

} // namespace Lives

Q_DECLARE_METATYPE(Lives::RLiveFrame)
