/*
 * Defines the interface's protected virtual destructor, which outside code cannot call.
 */
#include "platform/ipc/IPCSender.h"

IPCSender::~IPCSender() = default;
