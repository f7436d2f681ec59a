#pragma once

#include <cstddef>
#include <functional>

#include "quenloripc_export.h"

// Keeps everything but frames off the host's stream. The first detach makes
// a private copy of file descriptor 1 (close-on-exec) for the frames and
// points descriptor 1 at standard error, so printf, std::cout and libraries
// writing to standard output land in the child's error stream, never inside
// or between frames. SIGPIPE is ignored: a write to a host that has gone
// fails with EPIPE instead of killing the process.
//
// Frames are written by a writer thread of their own from a bounded queue,
// so that a host that stops reading never blocks the caller (the meeting
// window's GUI thread). A queue that fills up (the host has not read its
// limit's worth) or a host that has gone drops the channel: the drop is
// logged once, told to the drop listener, and every later frame is refused.
// A drop never cuts a frame: the one under way is ended whole and the writer
// stops after it.
class QUENLORIPC_EXPORT StdInOutHelper
{
public:
    // The bytes a host may leave unread before the channel is dropped.
    static constexpr std::size_t kDefaultQueueLimit = 4 * 1024 * 1024;

    // false: detach descriptor 1 (once). true: point it back at the host's
    // stream.
    static void setStdOutEnable(bool enable);
    // The private copy of the host's stream; detaches first when needed.
    // -1 when there is none.
    static int frameFd();
    // Hands all of bytes to the host's stream as one piece (one frame never
    // interleaves with another) and returns at once: written here when the
    // pipe takes it whole without waiting (nothing queued before it), else
    // queued for the writer thread; false when the channel has been dropped
    // (now or earlier).
    static bool writeFrame(const char *data, long size);
    // Waits at most `milliseconds` for the queued frames to reach the host's
    // stream (at the end of the program), after a drop for the frame under
    // way; true when every queued frame reached it, false when time ran out
    // or the channel was dropped (the frames behind the drop are lost).
    static bool drain(int milliseconds);
    // Whether the channel has been dropped.
    static bool dropped();
    // Another limit for the queue (tests); 0 restores the default.
    static void setQueueLimit(std::size_t bytes);
    // Ignores SIGPIPE for the process (once).
    static void ignoreSigPipe();
    // Called once, when the channel is dropped (at once when it was dropped
    // already), on the thread that dropped it: the writer's, or a caller of
    // writeFrame whose frame found the host's limit reached. No lock of the
    // writer is held meanwhile. An empty function stops the calls.
    static void setDropListener(std::function<void()> listener);
};
