#pragma once

#include "platform/corelib/RMutex.h"
#include "platform/ipc/IPCChannelQt.h"
#include "platform/ipc/IPCListener.h"

#include <deque>
#include <memory>

#include "quenloripc_export.h"

class IPCChannel;

// Turns the listener calls of its inner server end (standard streams of this
// process) into the signals of IPCChannelQt. Owns the inner channel.
//
// The reader thread's messages and its closed event are handed over through
// a queue under a lock of ours and emitted on the proxy's own thread, in
// order: a receiver on that thread may connect them directly, and no frame
// is carried by the toolkit's cross-thread events. A failed write (the
// writer dropped the channel to a host that stopped reading) goes ahead of
// the messages not yet emitted, which are dropped with the later ones: the
// owner hears of it without first answering a backlog nobody reads.
class QUENLORIPC_EXPORT IPCChannelQtProxyServer : public IPCChannelQt, public IPCListener
{
    Q_OBJECT
public:
    explicit IPCChannelQtProxyServer(QObject *parent = nullptr);
    ~IPCChannelQtProxyServer() override;

    void setChannel(IPCChannel *channel);
    IPCChannel *channel() const { return m_channel.get(); }

    bool Send(const IPCMessage &message) override;
    bool Open(const QString &target) override;
    void Close() override;

    bool OnMessageReceived(const IPCMessage &message) override;
    void OnChannelConnected() override;
    void OnChannelClosed() override;
    void OnChannelError(int code) override;
    void OnChannelDenied() override;
    void OnChannelListenError() override;

private:
    // Runs on the proxy's thread: emits what the reader handed over.
    Q_INVOKABLE void deliver();

    std::unique_ptr<IPCChannel> m_channel;
    Zq::RMutex m_mutex;
    // A message, the closed event, or an error (its code).
    struct Handed
    {
        bool closed = false;
        int error = 0;
        IPCMessage message;
    };
    std::deque<Handed> m_handed ZQ_GUARDED_BY(m_mutex);
    // The writer dropped the channel: the messages not yet emitted, and those
    // read after, are of a host nobody answers any more.
    bool m_writeFailed ZQ_GUARDED_BY(m_mutex) = false;
};
