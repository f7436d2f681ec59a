/*
 * Defines the sender interface's protected destructor, out of line.
 */
#include "meetingui/ipc/IPCSender.h"

IPCSender::~IPCSender() = default;
