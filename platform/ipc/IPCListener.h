#pragma once

#include "platform/ipc/IPCMessage.h"

#include "quenloripc_export.h"

// What a channel reports. Each received message holds one complete frame
// (decodeMessage gives its payload). The server end calls from its reader
// thread, the client end from its owner's thread.
class QUENLORIPC_EXPORT IPCListener
{
public:
    virtual bool OnMessageReceived(const IPCMessage &message) = 0;
    virtual void OnChannelConnected();
    virtual void OnChannelClosed();
    // Client end: 1 failed to start, 2 no such program, 3 crashed, 4 timed
    // out, 5 read failed, 6 write failed, 7 other, 8 exited by itself.
    virtual void OnChannelError(int code);
    virtual void OnChannelDenied();
    virtual void OnChannelListenError();

protected:
    virtual ~IPCListener();
};
