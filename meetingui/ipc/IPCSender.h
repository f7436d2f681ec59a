#pragma once

#include "meetingui/ipc/IPCMessage.h"

#include "mivarexipc_export.h"

// Sends bare payloads; the channel frames them.
class MIVAREXIPC_EXPORT IPCSender
{
public:
    virtual bool Send(const IPCMessage &message) = 0;

protected:
    virtual ~IPCSender();
};
