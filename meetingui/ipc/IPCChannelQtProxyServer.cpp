/*
 * Stands between the program and one inner channel that it owns. Send, Open and Close go down to
 * that channel, and the On... callbacks come back up as Qt signals. With no channel set, Send and
 * Open report success and Close does nothing.
 */
#include "meetingui/ipc/IPCChannelQtProxyServer.h"

#include "meetingui/ipc/IPCChannel.h"

IPCChannelQtProxyServer::IPCChannelQtProxyServer(QObject *parent)
    : IPCChannelQt(parent)
{}

IPCChannelQtProxyServer::~IPCChannelQtProxyServer()
{
    // The inner channel stops calling before the signals go.
    m_channel.reset();
}

// Takes ownership: the channel held before is destroyed here, and null leaves the proxy without
// one.
void IPCChannelQtProxyServer::setChannel(IPCChannel *channel)
{
    m_channel.reset(channel);
}

bool IPCChannelQtProxyServer::Send(const IPCMessage &message)
{
    return m_channel ? m_channel->Send(message) : true;
}

bool IPCChannelQtProxyServer::Open(const QString &target)
{
    return m_channel ? m_channel->Open(target) : true;
}

void IPCChannelQtProxyServer::Close()
{
    if (m_channel)
        m_channel->Close();
}

bool IPCChannelQtProxyServer::OnMessageReceived(const IPCMessage &message)
{
    Q_EMIT signal_MessageReceived(message);
    return true;
}

void IPCChannelQtProxyServer::OnChannelConnected()
{
    Q_EMIT signal_ChannelConnected();
}

void IPCChannelQtProxyServer::OnChannelClosed()
{
    Q_EMIT signal_ChannelClosed();
}

void IPCChannelQtProxyServer::OnChannelError(int code)
{
    Q_EMIT signal_ChannelError(code);
}

void IPCChannelQtProxyServer::OnChannelDenied()
{
    Q_EMIT signal_ChannelDenied();
}

void IPCChannelQtProxyServer::OnChannelListenError()
{
    Q_EMIT signal_ChannelListenError();
}
