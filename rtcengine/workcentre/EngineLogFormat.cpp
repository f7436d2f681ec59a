/*
 * Builds a printf-style message by walking the format once, copying literal stretches and
 * converted arguments through one bounded append that also counts the full length. Numbers are
 * turned into digits in a small stack array, filled from its end. The first conversion the walk
 * cannot do itself stops it, and vsnprintf then rewrites the buffer from the start with an
 * untouched copy of the argument list. No state outlives a call.
 */
#include "rtcengine/workcentre/EngineLogFormat.h"

#include <sys/types.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace VimoroRtc {
namespace zqlog {

namespace {

// Decimal or hexadecimal digits of v, backwards from end; returns the start.
char *digitsOf(unsigned long long v, unsigned base, char *end)
{
    // The test comes after the first digit, so 0 still gives "0".
    do {
        const unsigned d = static_cast<unsigned>(v % base);
        *--end = static_cast<char>(d < 10 ? '0' + d : 'a' + d - 10);
        v /= base;
    } while (v);
    return end;
}

} // namespace

int formatMessage(char *out, size_t size, const char *format, va_list ap)
{
    va_list again;
    // Copied before any va_arg, because the walk advances ap and the fallback has to read the
    // arguments from the first one again.
    va_copy(again, ap);
    size_t n = 0;
    auto put = [&](const char *p, size_t len) {
        // Written as n + 1 < size so that size 0 does not wrap. With size 8 and n 5, a piece of 6
        // copies 2 bytes and n becomes 11; later pieces only count.
        if (n + 1 < size)
            copyBytes(out + n, p, std::min(len, size - 1 - n));
        n += len;
    };
    bool plain = true;
    const char *f = format;
    while (plain && *f) {
        // The format's end or its next conversion, in one scan.
        const char *percent = ::strchrnul(f, '%');
        put(f, static_cast<size_t>(percent - f));
        if (!*percent)
            break;
        const char *conv = percent + 1;
        int longs = 0;
        bool sized = false;
        if (*conv == 'l') {
            longs = 1;
            if (*++conv == 'l') {
                longs = 2;
                ++conv;
            }
        } else if (*conv == 'z') {
            sized = true;
            ++conv;
        }
        const bool modified = longs > 0 || sized;
        // Room for the longest 64-bit result: 20 decimal digits, or 19 and a minus sign.
        char digits[32];
        char *const end = digits + sizeof digits;
        switch (*conv) {
        case '%':
            if (modified)
                plain = false;
            else
                put("%", 1);
            break;
        case 's': {
            const char *text = modified ? nullptr : va_arg(ap, const char *);
            if (!text)
                plain = false; // "(null)" and wide strings are vsnprintf's
            else
                put(text, std::strlen(text));
            break;
        }
        case 'c':
            if (modified) {
                plain = false;
            } else {
                const char c = static_cast<char>(va_arg(ap, int));
                put(&c, 1);
            }
            break;
        case 'd':
        case 'i': {
            long long v = longs == 2   ? va_arg(ap, long long)
                          : longs == 1 ? va_arg(ap, long)
                          : sized      ? static_cast<long long>(va_arg(ap, ssize_t))
                                       : va_arg(ap, int);
            const bool negative = v < 0;
            // Negated as unsigned, since the lowest long long has no positive counterpart and
            // negating it signed would overflow.
            const unsigned long long magnitude = negative
                                                     ? 0ULL - static_cast<unsigned long long>(v)
                                                     : static_cast<unsigned long long>(v);
            char *start = digitsOf(magnitude, 10, end);
            if (negative)
                *--start = '-';
            put(start, static_cast<size_t>(end - start));
            break;
        }
        case 'u':
        case 'x': {
            const unsigned long long v = longs == 2   ? va_arg(ap, unsigned long long)
                                         : longs == 1 ? va_arg(ap, unsigned long)
                                         : sized      ? va_arg(ap, size_t)
                                                      : va_arg(ap, unsigned);
            const char *start = digitsOf(v, *conv == 'x' ? 16 : 10, end);
            put(start, static_cast<size_t>(end - start));
            break;
        }
        // Also taken when the format ends right after '%' or a length modifier: conv is then at
        // the closing zero and f moves past it, so plain must be false to keep the loop from
        // reading on.
        default:
            plain = false;
        }
        f = conv + 1;
    }
    int result;
    if (plain) {
        if (size > 0)
            out[std::min(n, size - 1)] = '\0';
        // A length that int cannot hold is reported as -1, although the cut text is already in the
        // buffer.
        result = n > static_cast<size_t>(INT32_MAX) ? -1 : static_cast<int>(n);
    } else {
        result = std::vsnprintf(out, size, format, again);
    }
    va_end(again);
    return result;
}

} // namespace zqlog
} // namespace VimoroRtc
