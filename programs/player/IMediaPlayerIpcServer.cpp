/*
 * Joins a channel object to Qt signals: the channel calls back through the listener interface, and
 * the two callbacks turn messages and the end of input into signals.
 */
#include "programs/player/IMediaPlayerIpcServer.h"

#include "platform/corelib/RLog.h"
#include "platform/ipc/IPCChannelStandardInOutServer.h"

IMediaPlayerIpcServer::IMediaPlayerIpcServer(QObject *parent)
    : QObject(parent)
    , m_channel(std::make_unique<IPCChannelStandardInOutServer>())
{
    m_channel->setListener(this);
}

IMediaPlayerIpcServer::~IMediaPlayerIpcServer()
{
    stop();
}

void IMediaPlayerIpcServer::setInputFd(int fd)
{
    m_channel->setInputFd(fd);
}

bool IMediaPlayerIpcServer::start(const QString &)
{
    if (!m_channel->Open(QString())) {
        rtraceLog(2, "IMediaPlayerIpcServer::start: no standard input");
        OnChannelClosed();
    }
    return true;
}

void IMediaPlayerIpcServer::stop()
{
    m_channel->Close();
}

bool IMediaPlayerIpcServer::OnMessageReceived(const IPCMessage &message)
{
    emit signal_MessageReceived(message.message());
    return true;
}

void IMediaPlayerIpcServer::OnChannelClosed()
{
    // exchange returns the old value, so the signal goes out once even when a failed Open in start
    // and the channel itself both report closing.
    if (!m_closed.exchange(true)) {
        rtraceLog(2, "IMediaPlayerIpcServer: channel closed");
        emit signal_ChannelClosed();
    }
}
