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

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::string RStringUtil::percentDecode(const std::string &text, Plus plus)
{
    std::string out;
    try {
        out.reserve(text.size());
        for (std::string::size_type i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '+' && plus == Plus::AsSpace) {
                out.push_back(' ');
                continue;
            }
            if (c == '%' && i + 2 < text.size()) {
                const int hi = hexDigit(text[i + 1]);
                const int lo = hexDigit(text[i + 2]);
                if (hi >= 0 && lo >= 0) {
                    out.push_back(static_cast<char>(hi * 16 + lo));
                    i += 2;
                    continue;
                }
            }
            out.push_back(c);
        }
    } catch (...) {
        out.clear();
    }
    return out;
}

bool RStringUtil::contain(const std::string &text, const std::string &part)
{
    if (part.empty())
        return true;
    if (part.size() > text.size())
        return false;
    const auto lower = [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c;
    };
    for (size_t i = 0; i + part.size() <= text.size(); ++i) {
        size_t j = 0;
        while (j < part.size() && lower(static_cast<unsigned char>(text[i + j])) ==
                                      lower(static_cast<unsigned char>(part[j])))
            ++j;
        if (j == part.size())
            return true;
    }
    return false;
}

} // namespace Zq
