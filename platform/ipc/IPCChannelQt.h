#pragma once

#include "platform/ipc/IPCChannelHandle.h"
#include "platform/ipc/IPCMessage.h"
#include "platform/ipc/IPCSender.h"

#include <QMetaType>
#include <QObject>

#include "quenloripc_export.h"

Q_DECLARE_METATYPE(IPCMessage)

// A channel whose listener calls arrive as Qt signals, emitted on the
// proxy's own thread: the client end calls from it already, and the server
// proxy hands its reader thread's calls over to it.
class QUENLORIPC_EXPORT IPCChannelQt : public QObject, public IPCSender
{
    Q_OBJECT
public:
    explicit IPCChannelQt(QObject *parent = nullptr);
    ~IPCChannelQt() override;

    virtual bool Open(const QString &target) = 0;
    virtual void Close() = 0;

    static IPCChannelQt *CreateServer(const IPCChannelHandle &handle);
    static IPCChannelQt *CreateClient(const IPCChannelHandle &handle);

Q_SIGNALS:
    void signal_MessageReceived(const IPCMessage &message);
    void signal_ChannelConnected();
    void signal_ChannelClosed();
    void signal_ChannelError(int code);
    void signal_ChannelDenied();
    void signal_ChannelListenError();
};
