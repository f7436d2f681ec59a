#pragma once

#include "abrevo_export.h"

#include <string>
#include <vector>

namespace Zq {

class ABREVO_EXPORT RStringUtil
{
public:
    // The parts of `text` between delimiters, empty parts included
    // ("a::b" gives "a", "", "b"); an empty text gives no parts; an empty
    // delimiter gives the whole text as one part.
    static std::vector<std::string> split(const std::string &text, char delimiter);
    static std::vector<std::string> split(const std::string &text, const std::string &delimiter);

    // Decimal text to int the way strtol reads it: leading blanks and a sign
    // are accepted, reading stops at the first non-digit, text without a
    // leading number gives 0; values beyond int are clamped. Never throws.
    static int stringToint(const std::string &text);

    // How percentDecode treats '+': a form body or query written by a browser
    // means a blank by it, a link's own text keeps it.
    enum class Plus { Kept, AsSpace };
    // "%41" → "A" (either case of hex digit); a '%' not followed by two hex
    // digits stays as it is. Never throws.
    static std::string percentDecode(const std::string &text, Plus plus);

    // Whether `text` holds `part`. Latin letters match in either case (a
    // search for "ann" finds "Anna"); other bytes, UTF-8 included, must be
    // equal. An empty part is held by every text.
    static bool contain(const std::string &text, const std::string &part);
};

} // namespace Zq
