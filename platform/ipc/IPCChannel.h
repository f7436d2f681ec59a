#pragma once

#include "platform/ipc/IPCChannelHandle.h"
#include "platform/ipc/IPCSender.h"

#include <QString>

#include "quenloripc_export.h"

class IPCListener;

// One end of the host IPC. The listener is not owned.
class QUENLORIPC_EXPORT IPCChannel : public IPCSender
{
public:
    ~IPCChannel() override;
    virtual bool Open(const QString &target) = 0;
    virtual void Close() = 0;

    // The child's end on its own standard streams.
    static IPCChannel *CreateServer(const IPCChannelHandle &handle, IPCListener *listener);
    // The host's end: starts the program Open names and talks to its streams.
    static IPCChannel *CreateClient(const IPCChannelHandle &handle, IPCListener *listener);

    // Set before Open; the server end's reader reads it under its own lock.
    virtual void setListener(IPCListener *listener) { m_listener = listener; }

protected:
    IPCListener *m_listener = nullptr;
};
