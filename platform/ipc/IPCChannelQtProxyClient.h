#pragma once

#include "platform/ipc/IPCChannelQt.h"
#include "platform/ipc/IPCListener.h"

#include <memory>

#include "quenloripc_export.h"

class IPCChannel;

// Turns the listener calls of its inner client end (a child process) into the signals of
// IPCChannelQt. Owns the inner channel.
class QUENLORIPC_EXPORT IPCChannelQtProxyClient : public IPCChannelQt, public IPCListener
{
    Q_OBJECT
public:
    explicit IPCChannelQtProxyClient(QObject *parent = nullptr);
    ~IPCChannelQtProxyClient() override;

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
    std::unique_ptr<IPCChannel> m_channel;
};
