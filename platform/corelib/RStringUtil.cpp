#include "platform/corelib/RStringUtil.h"

#include <climits>
#include <cstdlib>

namespace Zq {

std::vector<std::string> RStringUtil::split(const std::string &text, char delimiter)
{
    return split(text, std::string(1, delimiter));
}

std::vector<std::string> RStringUtil::split(const std::string &text, const std::string &delimiter)
{
    std::vector<std::string> parts;
    try {
        if (text.empty())
            return parts;
        if (delimiter.empty()) {
            parts.push_back(text);
            return parts;
        }
        std::string::size_type start = 0;
        while (true) {
            const std::string::size_type pos = text.find(delimiter, start);
            if (pos == std::string::npos) {
                parts.push_back(text.substr(start));
                break;
            }
            parts.push_back(text.substr(start, pos - start));
            start = pos + delimiter.size();
        }
    } catch (...) {
        parts.clear();
    }
    return parts;
}

int RStringUtil::stringToint(const std::string &text)
{
    const long v = std::strtol(text.c_str(), nullptr, 10);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

bool RStringUtil::contain(const std::string &text, const std::string &part)
{
    if (part.empty())
        return true;
    if (part.size() > text.size())
        return false;
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; };
    for (size_t i = 0; i + part.size() <= text.size(); ++i) {
        size_t j = 0;
        while (j < part.size()
               && lower(static_cast<unsigned char>(text[i + j])) == lower(static_cast<unsigned char>(part[j])))
            ++j;
        if (j == part.size())
            return true;
    }
    return false;
}

} // namespace Zq
