/*
 * Writes request values as percent-encoded text and joins them into forms. The form writers and
 * percentEncode share appendPercentEncoded, which alone decides which bytes stay as they are. Keys
 * are copied unencoded, so callers pass names that need no encoding. isAscii stands apart and only
 * scans bytes.
 */
#include "restclient/operations/BodyEncoding.h"

#include <cstring>

namespace BodyEncoding {

namespace {

// Appends the encoding of value to out.
void appendPercentEncoded(std::string &out, const std::string &value, PercentRule rule)
{
    static const char hex[] = "0123456789ABCDEF";
    const bool form = rule == PercentRule::Form;
    for (const char ch : value) {
        // Unsigned, because a plain char may be negative and c >> 4 would then index outside hex.
        // The two UTF-8 bytes C3 A9 come out as %C3%A9.
        const unsigned char c = static_cast<unsigned char>(ch);
        const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                          (form ? c == '*' : c == '~');
        if (kept) {
            out += static_cast<char>(c);
        } else if (form && c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
}

} // namespace

std::string encodeFormValue(const std::string &value)
{
    return percentEncode(value, PercentRule::Form);
}

std::string percentEncode(const std::string &value, PercentRule rule)
{
    std::string out;
    out.reserve(value.size() * 3);
    appendPercentEncoded(out, value, rule);
    return out;
}

void appendFormPair(std::string &form, const std::string &key, const std::string &value)
{
    // Worst case of three bytes per value byte, plus "=" and "&": key "id" with value "a b"
    // reserves 2 + 2 + 9 = 13 and uses 7.
    form.reserve(form.size() + key.size() + 2 + value.size() * 3);
    form += key;
    form += '=';
    appendPercentEncoded(form, value, PercentRule::Form);
    form += '&';
}

// Built in one piece: a request's form has a score of pairs.
std::string formPair(const std::string &key, const std::string &value)
{
    std::string out;
    appendFormPair(out, key, value);
    return out;
}

std::string formPair(const std::string &key, std::int64_t value)
{
    return key + "=" + std::to_string(value) + "&";
}

void appendIfNotEmpty(std::string &form, const std::string &key, const std::string &value)
{
    if (!value.empty())
        appendFormPair(form, key, value);
}

std::string idList(const std::vector<std::int64_t> &ids)
{
    std::string out;
    for (const std::int64_t id : ids)
        out += std::to_string(id) + ",";
    return out;
}

// Eight bytes at a time: answers are a few hundred bytes and asked twice.
bool isAscii(const char *data, std::size_t size)
{
    const std::uint64_t high = 0x8080808080808080ULL;
    std::size_t at = 0;
    // With size 11, one word covers bytes 0 to 7 and the loop below takes 8 to 10. memcpy allows
    // data of any alignment.
    for (; at + 8 <= size; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + at, 8);
        if (word & high)
            return false;
    }
    for (; at < size; ++at) {
        if (static_cast<unsigned char>(data[at]) >= 0x80)
            return false;
    }
    return true;
}

} // namespace BodyEncoding
