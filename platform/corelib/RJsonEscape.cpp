#include "platform/corelib/RJsonEscape.h"

#include <cstring>

namespace Zq {

namespace {

// The length of the well-formed UTF-8 sequence at text (lead byte 0x80 or
// above), or 0 where none starts there; *run is then the length of the
// longest ill-formed run that one U+FFFD stands for.
std::size_t wellFormed(const unsigned char *text, std::size_t left, std::size_t *run)
{
    const unsigned char lead = text[0];
    std::size_t need = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 2;
        if (lead == 0xE0)
            low = 0xA0; // no overlong form
        else if (lead == 0xED)
            high = 0x9F; // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 3;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F; // nothing above U+10FFFF
    } else {
        *run = 1;
        return 0;
    }
    std::size_t i = 1;
    for (; i <= need && i < left; ++i) {
        const unsigned char c = text[i];
        if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF))
            break;
    }
    if (i == need + 1)
        return i;
    *run = i;
    return 0;
}

} // namespace

char *RJsonEscape::write(char *out, const char *text, std::size_t length, Options options)
{
    static const char hex[] = "0123456789ABCDEF";
    const unsigned char *in = reinterpret_cast<const unsigned char *>(text);
    std::size_t run = 0; // the start of the bytes copied as they are
    std::size_t i = 0;
    auto flush = [&](std::size_t end) {
        std::memcpy(out, text + run, end - run);
        out += end - run;
    };
    while (i < length) {
        const unsigned char c = in[i];
        if (c >= 0x80) {
            if (options.uncheckedBytes) {
                ++i;
                continue;
            }
            std::size_t bad = 0;
            if (const std::size_t good = wellFormed(in + i, length - i, &bad)) {
                i += good;
                continue;
            }
            flush(i);
            *out++ = char(0xEF);
            *out++ = char(0xBF);
            *out++ = char(0xBD);
            i += bad;
            run = i;
            continue;
        }
        if (c >= 0x20 && c != '"' && c != '\\' && (c != '/' || !options.slash)) {
            ++i;
            continue;
        }
        flush(i);
        *out++ = '\\';
        switch (c) {
        case '"':
        case '\\':
        case '/':
            *out++ = char(c);
            break;
        case '\b':
            *out++ = 'b';
            break;
        case '\f':
            *out++ = 'f';
            break;
        case '\n':
            *out++ = 'n';
            break;
        case '\r':
            *out++ = 'r';
            break;
        case '\t':
            *out++ = 't';
            break;
        default:
            *out++ = 'u';
            *out++ = '0';
            *out++ = '0';
            *out++ = hex[c >> 4];
            *out++ = hex[c & 0xF];
        }
        run = ++i;
    }
    flush(length);
    return out;
}

void RJsonEscape::append(std::string &out, std::string_view text, Options options)
{
    const std::size_t at = out.size();
    out.resize(at + text.size() * kMaxGrowth);
    char *const begin = &out[0];
    char *const end = write(begin + at, text.data(), text.size(), options);
    out.resize(static_cast<std::size_t>(end - begin));
}

std::string RJsonEscape::escaped(std::string_view text, Options options)
{
    std::string out;
    append(out, text, options);
    return out;
}

} // namespace Zq
