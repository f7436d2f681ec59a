#pragma once

#include "abrevo_export.h"

#include <array>
#include <string>

namespace Zq {

// One entry of the error table: ten texts, of which the first is the code
// (decimal text), the eighth the default-language description and the ninth
// the English one; the others are kept for the table's other readers.
struct ABREVO_EXPORT ErrorInfo
{
    std::array<std::string, 10> texts;

    const std::string &code() const { return texts[0]; }
    const std::string &defaultText() const { return texts[7]; }
    const std::string &englishText() const { return texts[8]; }
    // The description in English or in the default language.
    const std::string &description(bool english) const
    {
        return english ? englishText() : defaultText();
    }
    bool isValid() const { return !texts[0].empty(); }
};

} // namespace Zq
