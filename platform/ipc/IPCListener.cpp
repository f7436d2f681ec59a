/*
 * Gives the optional channel events empty bodies, so a listener must override only
 * OnMessageReceived.
 */
#include "platform/ipc/IPCListener.h"

IPCListener::~IPCListener() = default;
void IPCListener::OnChannelConnected() {}
void IPCListener::OnChannelClosed() {}
void IPCListener::OnChannelError(int) {}
void IPCListener::OnChannelDenied() {}
void IPCListener::OnChannelListenError() {}
