/*
 * Passes Send, Open and Close on to the inner channel and turns its listener calls into signals.
 * Messages, errors and the closed event go into m_handed under m_mutex, and a queued call to
 * deliver then empties it on the proxy's thread. The connected, denied and listen-error calls skip
 * the queue and emit at once on the calling thread.
 */
#include "platform/ipc/IPCChannelQtProxyServer.h"

#include "platform/ipc/IPCChannel.h"

#include <algorithm>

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
    // Deletes a channel set earlier; null leaves the proxy without one.
    m_channel.reset(channel);
}

bool IPCChannelQtProxyServer::Send(const IPCMessage &message)
{
    // With no inner channel the message goes nowhere, yet the call reports success.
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
        if (m_writeFailed)
            return true;
        m_handed.push_back(Handed{false, 0, message});
    }
    QMetaObject::invokeMethod(this, "deliver", Qt::QueuedConnection);
    return true;
}

void IPCChannelQtProxyServer::deliver()
{
    // One run empties the queue, so after three quick messages the first call may emit all three
    // and the others find nothing. The lock is released before each emit, so slots never run under
    // it.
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
        else if (next.error != 0)
            Q_EMIT signal_ChannelError(next.error);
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
        m_handed.push_back(Handed{true, 0, IPCMessage()});
    }
    QMetaObject::invokeMethod(this, "deliver", Qt::QueuedConnection);
}

void IPCChannelQtProxyServer::OnChannelError(int code)
{
    // The server end's one error: its writer dropped the channel.
    {
        Zq::RMutexLocker lock(m_mutex);
        if (m_writeFailed)
            return;
        m_writeFailed = true;
        // The messages go; the end of the input, if it came already, is
        // still told, after the error.
        const bool closed =
            std::any_of(m_handed.begin(), m_handed.end(), [](const Handed &h) { return h.closed; });
        // With code 6, a queue of message, message, closed becomes error 6, closed.
        m_handed.clear();
        m_handed.push_back(Handed{false, code, IPCMessage()});
        if (closed)
            m_handed.push_back(Handed{true, 0, IPCMessage()});
    }
    QMetaObject::invokeMethod(this, "deliver", Qt::QueuedConnection);
}

void IPCChannelQtProxyServer::OnChannelDenied()
{
    Q_EMIT signal_ChannelDenied();
}

void IPCChannelQtProxyServer::OnChannelListenError()
{
    Q_EMIT signal_ChannelListenError();
}
