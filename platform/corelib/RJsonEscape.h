#pragma once

#include "abrevo_export.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Zq {

// The content of a JSON string (what stands between its quotes), as every
// writer of JSON text by hand in this system writes it: the quote and the
// backslash escaped, \b \f \n \r \t by name, the other control characters
// (NUL too) as \u00XX in capitals, as the record writer writes them; other
// bytes as they are.
class ABREVO_EXPORT RJsonEscape
{
public:
    struct Options
    {
        // "/" as "\/" too, as the service writes its own JSON.
        bool slash = false;
        // Bytes of 0x80 and above as they are, checked or not, where a text
        // must be byte for byte what the record writer (which does not check)
        // writes. Otherwise a byte that is not part of well-formed UTF-8
        // becomes U+FFFD (one for each longest ill-formed run, as Unicode
        // recommends), so that the text is always valid JSON.
        bool uncheckedBytes = false;
    };

    // The most bytes one byte of input becomes.
    static constexpr std::size_t kMaxGrowth = 6;

    // Writes the escaped text at out, which has room for
    // length * kMaxGrowth bytes, and returns the end of what it wrote.
    static char *write(char *out, const char *text, std::size_t length, Options options);
    static char *write(char *out, const char *text, std::size_t length)
    {
        return write(out, text, length, Options());
    }
    static void append(std::string &out, std::string_view text, Options options);
    static void append(std::string &out, std::string_view text) { append(out, text, Options()); }
    static std::string escaped(std::string_view text, Options options);
    static std::string escaped(std::string_view text) { return escaped(text, Options()); }
};

} // namespace Zq
