#pragma once

#include "platform/ipc/IPCMessage.h"

#include "quenloripc_export.h"

// Sends bare payloads; the channel frames them.
class QUENLORIPC_EXPORT IPCSender
{
public:
    virtual bool Send(const IPCMessage &message) = 0;

protected:
    virtual ~IPCSender();
};
