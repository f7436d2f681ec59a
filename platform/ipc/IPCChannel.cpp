/*
 * Chooses the standard-stream class for either end and attaches the listener before returning, so
 * it is in place by the time the caller, who receives a bare pointer, calls Open.
 */
#include "platform/ipc/IPCChannel.h"

#include "platform/ipc/IPCChannelStandardInOutClient.h"
#include "platform/ipc/IPCChannelStandardInOutServer.h"

IPCChannel::~IPCChannel() = default;

IPCChannel *IPCChannel::CreateServer(const IPCChannelHandle &, IPCListener *listener)
{
    auto *channel = new IPCChannelStandardInOutServer();
    channel->setListener(listener);
    return channel;
}

IPCChannel *IPCChannel::CreateClient(const IPCChannelHandle &, IPCListener *listener)
{
    auto *channel = new IPCChannelStandardInOutClient();
    channel->setListener(listener);
    return channel;
}
