#pragma once

// The formatting of the engine's log lines, shared by the engine log file and
// the standard error stream.

#include "ferolin_export.h"

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
#if defined(__SSE2__)
// The same for chunks of two or four 16-byte registers: made of char arrays,
// 32- and 64-byte chunks went through the stack (each byte stored and loaded
// once more). All loads come before the stores, so that the two may overlap.
__attribute__((always_inline)) inline __m128i load16(const char *from)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
}
__attribute__((always_inline)) inline void store16(char *to, __m128i v)
{
    _mm_storeu_si128(reinterpret_cast<__m128i *>(to), v);
}
__attribute__((always_inline)) inline void copy33To64(char *to, const char *from,
                                                      std::size_t length)
{
    const __m128i h0 = load16(from), h1 = load16(from + 16);
    const __m128i t0 = load16(from + length - 32), t1 = load16(from + length - 16);
    store16(to, h0);
    store16(to + 16, h1);
    store16(to + length - 32, t0);
    store16(to + length - 16, t1);
}
__attribute__((always_inline)) inline void copy65To128(char *to, const char *from,
                                                       std::size_t length)
{
    const __m128i h0 = load16(from), h1 = load16(from + 16), h2 = load16(from + 32),
                  h3 = load16(from + 48);
    const char *tail = from + length - 64;
    const __m128i t0 = load16(tail), t1 = load16(tail + 16), t2 = load16(tail + 32),
                  t3 = load16(tail + 48);
    char *out = to + length - 64;
    store16(to, h0);
    store16(to + 16, h1);
    store16(to + 32, h2);
    store16(to + 48, h3);
    store16(out, t0);
    store16(out + 16, t1);
    store16(out + 32, t2);
    store16(out + 48, t3);
}
#endif

// memcpy for the short copies of a line's pieces. Knowing that a copy fits
// the 4 KiB line, GCC expands memcpy into an inline "rep movsq", whose start
// costs 30-60 ns on the AMD machines we measure on, against some 10 ns for
// libc's memcpy; with four such copies a line, that was most of a caller's
// time. Up to 128 bytes (a format's pieces and arguments, a file line's
// stamp, most messages: an engine statement's text is mostly 50-90
// characters) the copy is two overlapping moves of a fixed size, without a
// call; longer ones call libc's (fewer instructions there, in wider moves),
// the length hidden from the optimizer so that it does not expand them
// again.
__attribute__((always_inline)) inline void copyBytes(char *to, const char *from, std::size_t length)
{
    if (length >= 8 && length <= 128) {
        if (length <= 16)
            copyHeadAndTail<8>(to, from, length);
#if defined(__SSE2__)
        else if (length <= 32)
            copyHeadAndTail<16>(to, from, length);
        else if (length <= 64)
            copy33To64(to, from, length);
        else
            copy65To128(to, from, length);
#else
        else if (length <= 32)
            copyHeadAndTail<16>(to, from, length);
        else if (length <= 64)
            copyHeadAndTail<32>(to, from, length);
        else
            copyHeadAndTail<64>(to, from, length);
#endif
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
