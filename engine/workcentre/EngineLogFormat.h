#pragma once

// The formatting of the engine's log lines, shared by the engine log file and
// the standard error stream.

#include "ferolin_export.h"

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace VimoroRtc {
namespace zqlog {

// The short copy below: the first and the last `Chunk` bytes of a copy of
// Chunk to 2 * Chunk bytes, as two moves of a fixed size that may overlap.
template <std::size_t Chunk>
inline void copyHeadAndTail(char *to, const char *from, std::size_t length)
{
    char head[Chunk], tail[Chunk];
    std::memcpy(head, from, Chunk);
    std::memcpy(tail, from + length - Chunk, Chunk);
    std::memcpy(to, head, Chunk);
    std::memcpy(to + length - Chunk, tail, Chunk);
}

// memcpy for the short copies of a line's pieces. Knowing that a copy fits
// the 4 KiB line, GCC expands memcpy into an inline "rep movsq", whose start
// costs 30-60 ns on the AMD machines we measure on, against some 10 ns for
// libc's memcpy; with four such copies a line, that was most of a caller's
// time. Up to 64 bytes (a format's pieces and arguments, a file line's
// stamp, short messages) the copy is two overlapping moves of a fixed size,
// without a call; longer ones call libc's (fewer instructions there, in
// wider moves), the length hidden from the optimizer so that it does not
// expand them again.
inline void copyBytes(char *to, const char *from, std::size_t length)
{
    if (length >= 8 && length <= 64) {
        if (length <= 16)
            copyHeadAndTail<8>(to, from, length);
        else if (length <= 32)
            copyHeadAndTail<16>(to, from, length);
        else
            copyHeadAndTail<32>(to, from, length);
        return;
    }
    asm("" : "+r"(length));
    std::memcpy(to, from, length);
}

// The plain conversions the engine's lines use (%s %d %i %u %x %c %% with
// an optional l, ll or z, no flags, width or precision) are done here, at a
// fraction of vsnprintf's cost; any other form goes to vsnprintf from the
// start. The result is vsnprintf's: at most size - 1 characters and a zero,
// and the length the whole message would have.
FEROLIN_EXPORT int formatMessage(char *out, std::size_t size, const char *format, va_list ap);

} // namespace zqlog
} // namespace VimoroRtc
