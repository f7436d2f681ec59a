#pragma once

#include <QObject>
#include <QString>
#include <QVector>

class IMediaPlayerIpcServer;
class MediaPlayerTestWidget;
class MediaPlayerWidget;

// The player's controller: fills the window from the command line, shows it,
// and turns framed "setplaylist" and "setoutputdevice" messages from
// standard input into calls on it. It answers nothing. GUI thread only.
class MainManager : public QObject
{
    Q_OBJECT
public:
    static MainManager *instance(QObject *parent);
    ~MainManager() override;

    void start();
    // Standard input read from `fd` (tests); before start.
    void setInputFd(int fd) { m_inputFd = fd; }

    static void fromJsonString(const QString &payload, QString &type, QString &content);
    static QVector<QString> splitList(const QString &text);

    MediaPlayerWidget *playerWidget() const { return m_playerWidget; }
    void showIpcTestDialog();
    void appendToTestDialog(const QString &text);

signals:
    void signal_SendMessage(const QString &message);
    void signal_ChannelClosed();

public slots:
    bool onMessageReceived(const QString &message);
    bool parseMessage(const QString &message);

private:
    explicit MainManager(QObject *parent);

    MediaPlayerTestWidget *m_testDialog = nullptr;
    IMediaPlayerIpcServer *m_ipcServer = nullptr;
    MediaPlayerWidget *m_playerWidget = nullptr;
    int m_inputFd = 0;
};
