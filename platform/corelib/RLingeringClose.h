#pragma once

#include "abrevo_export.h"

#include <chrono>

namespace Zq {

// Before closing a connected socket whose peer may still be sending: ends our
// sending side, then reads and drops what the peer still sends until it
// closes its side or `bound` has passed. Closing with unread bytes makes the
// system reset the connection and throw away what it had yet to send, so the
// peer could lose our last message. A shutdown of the socket's reading side
// from another thread ends the wait at once. False when the sending side
// could not be ended (the socket is not connected), with nothing read.
ABREVO_EXPORT bool endSendingAndDrain(int fd, std::chrono::milliseconds bound);

} // namespace Zq
