/*
 * Pairs each Qt proxy with an inner channel; the proxy is created first because the channel takes
 * it as its listener.
 */
#include "platform/ipc/IPCChannelQt.h"

#include "platform/ipc/IPCChannel.h"
#include "platform/ipc/IPCChannelQtProxyClient.h"
#include "platform/ipc/IPCChannelQtProxyServer.h"

IPCChannelQt::IPCChannelQt(QObject *parent)
    : QObject(parent)
{
    // Queued signal connections need the type registered by name to copy messages between threads.
    qRegisterMetaType<IPCMessage>("IPCMessage");
}

IPCChannelQt::~IPCChannelQt() = default;

IPCChannelQt *IPCChannelQt::CreateServer(const IPCChannelHandle &handle)
{
    auto *proxy = new IPCChannelQtProxyServer();
    proxy->setChannel(IPCChannel::CreateServer(handle, proxy));
    return proxy;
}

IPCChannelQt *IPCChannelQt::CreateClient(const IPCChannelHandle &handle)
{
    auto *proxy = new IPCChannelQtProxyClient();
    proxy->setChannel(IPCChannel::CreateClient(handle, proxy));
    return proxy;
}
