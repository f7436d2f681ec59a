#include "platform/ipc/IPCChannelQtProxyServer.h"

#include "platform/ipc/IPCChannel.h"

IPCChannelQtProxyServer::IPCChannelQtProxyServer(QObject *parent)
    : IPCChannelQt(parent)
{}

IPCChannelQtProxyServer::~IPCChannelQtProxyServer()
{
    // The inner channel stops calling before the signals go.
    m_channel.reset();
}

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
    {
        Zq::RMutexLocker lock(m_mutex);
        m_handed.push_back(Handed{false, message});
    }
    QMetaObject::invokeMethod(this, "deliver", Qt::QueuedConnection);
    return true;
}

void IPCChannelQtProxyServer::deliver()
{
    for (;;) {
        Handed next;
        {
            Zq::RMutexLocker lock(m_mutex);
            if (m_handed.empty())
                return;
            next = std::move(m_handed.front());
            m_handed.pop_front();
        }
        if (next.closed)
            Q_EMIT signal_ChannelClosed();
        else
            Q_EMIT signal_MessageReceived(next.message);
    }
}

void IPCChannelQtProxyServer::OnChannelConnected()
{
    Q_EMIT signal_ChannelConnected();
}

void IPCChannelQtProxyServer::OnChannelClosed()
{
    {
        Zq::RMutexLocker lock(m_mutex);
        m_handed.push_back(Handed{true, IPCMessage()});
    }
    QMetaObject::invokeMethod(this, "deliver", Qt::QueuedConnection);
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
