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

// memcpy for the short copies of a line's pieces. Knowing that a copy fits
// the 4 KiB line, GCC expands memcpy into an inline "rep movsq", whose start
// costs 30-60 ns on the AMD machines we measure on, against some 10 ns for
// libc's memcpy; with four such copies a line, that was most of a caller's
// time. Up to 32 bytes (most of a format's pieces and arguments) the copy is
// two overlapping moves of a fixed size, without a call; longer ones call
// libc's, the length hidden from the optimizer so that it does not expand
// them again.
inline void copyBytes(char *to, const char *from, std::size_t length)
{
    if (length >= 8 && length <= 32) {
        if (length <= 16) {
            std::uint64_t head, tail;
            std::memcpy(&head, from, 8);
            std::memcpy(&tail, from + length - 8, 8);
            std::memcpy(to, &head, 8);
            std::memcpy(to + length - 8, &tail, 8);
        } else {
            std::uint64_t head[2], tail[2];
            std::memcpy(head, from, 16);
            std::memcpy(tail, from + length - 16, 16);
            std::memcpy(to, head, 16);
            std::memcpy(to + length - 16, tail, 16);
        }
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
