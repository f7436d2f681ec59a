#pragma once

#include <QObject>
#include <QString>
#include <QVector>

#include <cstdint>

class RIMediaPlayer;
class RPlayerRenderCallback;

// Holds the play list, the current index and the playback mode, plays by
// index and decides at the end of an item whether the next one starts.
// Modes: 0 single (report the end), 1 sequential (next, then report the
// end after the last), anything else silent. GUI thread only.
class RMediaListPlayer : public QObject
{
    Q_OBJECT
public:
    explicit RMediaListPlayer(QObject *parent = nullptr);

    void setPlayer(RIMediaPlayer *player);
    virtual void setRenderCallback(RPlayerRenderCallback *callback);
    virtual void setPlaybackMode(int mode);
    virtual void setPlayOutDevice(const QString &device);
    virtual void setPlayList(const QVector<QString> &list);
    virtual bool play();
    virtual void setPause(bool pause);
    virtual void stop();

    void playIndex(int index);
    void playPrevious();
    void playNext();
    int currentIndex() const { return m_index; }
    int playbackMode() const { return m_mode; }
    const QVector<QString> &playList() const { return m_list; }
    void setCurrentPosition(int percent);
    int64_t currentPosition();
    bool isPlaying();
    bool isPaused();

signals:
    void signal_PlayFinish();
    void signal_PlayProgress(int64_t curtimestamp, int64_t total);
    void signal_tryPlayNext();

public slots:
    void onPlayFinish();
    void onPlayProgress(int64_t curtimestamp, int64_t total);

private:
    RIMediaPlayer *m_player = nullptr;
    QVector<QString> m_list;
    int m_index = 0;
    int m_mode = 1;
};
