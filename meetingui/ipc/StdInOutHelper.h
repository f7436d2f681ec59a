#pragma once

#include "mivarexipc_export.h"

// Keeps everything but frames off the host's stream. The first detach makes
// a private copy of file descriptor 1 (close-on-exec) for the frames and
// points descriptor 1 at standard error, so printf, std::cout and libraries
// writing to standard output land in the child's error stream, never inside
// or between frames. SIGPIPE is ignored: a write to a host that has gone
// fails with EPIPE instead of killing the process.
class MIVAREXIPC_EXPORT StdInOutHelper
{
public:
    // false: detach descriptor 1 (once). true: point it back at the host's
    // stream.
    static void setStdOutEnable(bool enable);
    // The private copy of the host's stream; detaches first when needed.
    // -1 when there is none.
    static int frameFd();
    // Writes all of bytes to the host's stream in one locked write (one
    // frame never interleaves with another); false when the host has gone.
    static bool writeFrame(const char *data, long size);
    // Ignores SIGPIPE for the process (once).
    static void ignoreSigPipe();
};
