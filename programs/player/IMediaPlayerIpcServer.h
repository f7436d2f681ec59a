#pragma once

#include "platform/ipc/IPCListener.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class IPCChannelStandardInOutServer;

// The player's receiving end on its standard input: the host IPC's own
// reader (a thread over poll on a private copy of descriptor 0, frames
// reassembled across reads, each payload decoded whole) hands every complete
// frame on as one message. The end of input, or no input at all, gives one
// signal_ChannelClosed; the player keeps running. Nothing the program writes
// to its standard output reaches the stream.
//
// Threads: the signals are emitted on the reader thread (receivers connect
// queued); the destructor wakes and joins the reader, so no signal follows.
class IMediaPlayerIpcServer : public QObject, public IPCListener
{
    Q_OBJECT
public:
    explicit IMediaPlayerIpcServer(QObject *parent = nullptr);
    ~IMediaPlayerIpcServer() override;

    // Reads `fd` instead of standard input (tests); before start.
    void setInputFd(int fd);
    bool start(const QString &unused);
    void stop();

    bool OnMessageReceived(const IPCMessage &message) override;
    void OnChannelClosed() override;

signals:
    void signal_ChannelClosed();
    void signal_MessageReceived(const QString &message);

private:
    std::unique_ptr<IPCChannelStandardInOutServer> m_channel;
    std::atomic<bool> m_closed{false};
};
