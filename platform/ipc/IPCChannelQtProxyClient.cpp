/*
 * Passes calls down to the inner channel it owns and re-emits that channel's listener callbacks as
 * Qt signals, on whichever thread the callback arrives.
 */
#include "platform/ipc/IPCChannelQtProxyClient.h"

#include "platform/ipc/IPCChannel.h"

IPCChannelQtProxyClient::IPCChannelQtProxyClient(QObject *parent)
    : IPCChannelQt(parent)
{}

IPCChannelQtProxyClient::~IPCChannelQtProxyClient()
{
    // The inner channel stops calling before the signals go.
    m_channel.reset();
}

void IPCChannelQtProxyClient::setChannel(IPCChannel *channel)
{
    // Destroys any channel set earlier; null leaves the proxy without one.
    m_channel.reset(channel);
}

bool IPCChannelQtProxyClient::Send(const IPCMessage &message)
{
    // With no inner channel this returns true without sending, and Open likewise returns true.
    return m_channel ? m_channel->Send(message) : true;
}

bool IPCChannelQtProxyClient::Open(const QString &target)
{
    return m_channel ? m_channel->Open(target) : true;
}

void IPCChannelQtProxyClient::Close()
{
    if (m_channel)
        m_channel->Close();
}

bool IPCChannelQtProxyClient::OnMessageReceived(const IPCMessage &message)
{
    Q_EMIT signal_MessageReceived(message);
    // Returned whether or not any slot is connected to the signal.
    return true;
}

void IPCChannelQtProxyClient::OnChannelConnected()
{
    Q_EMIT signal_ChannelConnected();
}

void IPCChannelQtProxyClient::OnChannelClosed()
{
    Q_EMIT signal_ChannelClosed();
}

void IPCChannelQtProxyClient::OnChannelError(int code)
{
    Q_EMIT signal_ChannelError(code);
}

void IPCChannelQtProxyClient::OnChannelDenied()
{
    Q_EMIT signal_ChannelDenied();
}

void IPCChannelQtProxyClient::OnChannelListenError()
{
    Q_EMIT signal_ChannelListenError();
}
