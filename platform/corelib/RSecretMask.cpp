#include "platform/corelib/RSecretMask.h"

#include "platform/corelib/RStringUtil.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cctype>
#include <cstring>
#include <utility>
#include <vector>

namespace Zq {

namespace {

// JSON held in string values is unpacked at most this many levels deep.
constexpr int kMaxNesting = 8;
// Documents nested deeper than this are masked by the text scan.
constexpr int kMaxDepth = 256;

bool endsWith(const std::string &s, const char *suffix)
{
    const std::string::size_type n = std::char_traits<char>::length(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// Lower case, without '_' and '-'.
std::string normalizedKey(const std::string &key)
{
    std::string k;
    k.reserve(key.size());
    for (char c : key) {
        if (c == '_' || c == '-')
            continue;
        k += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return k;
}

// The bytes of a key: letters, digits, '_', '-', and any byte of a
// character beyond ASCII, so that a key with one ("secretKé") is one word,
// as the JSON reader takes it, not a prefix the scan finds no ':' after
// (its value then stayed in the clear).
bool isWordChar(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return std::isalnum(b) || c == '_' || c == '-' || b >= 0x80;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool looksLikeJson(const std::string &text)
{
    for (char c : text) {
        if (isBlank(c))
            continue;
        return c == '{' || c == '[';
    }
    return false;
}

// The end of a bracketed value starting at `pos` ('{' or '['), skipping
// quoted text; text.size() when it never closes.
std::string::size_type matchingBracket(const std::string &text, std::string::size_type pos)
{
    int depth = 0;
    bool inString = false;
    for (std::string::size_type i = pos; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '{' || c == '[')
            ++depth;
        else if ((c == '}' || c == ']') && --depth == 0)
            return i + 1;
    }
    return text.size();
}

bool endsUrl(char c)
{
    return isBlank(c) || c == '"' || c == '\'' || c == '\\' || c == '<' || c == '>';
}

// The user-info part of every "scheme://user:password@host" in the text
// becomes the placeholder. A password may hold a raw '/' (such addresses are
// not valid URLs, yet cameras take them), so the part runs to the last '@'
// before the query when what precedes its first '/' has a ':' in it.
std::string maskUrlUserInfo(const std::string &text)
{
    std::string out;
    std::string::size_type pos = 0;
    while (true) {
        const std::string::size_type scheme = text.find("://", pos);
        if (scheme == std::string::npos)
            break;
        const std::string::size_type begin = scheme + 3;
        std::string::size_type end = begin;
        while (end < text.size() && !endsUrl(text[end]) && text[end] != '?' && text[end] != '#')
            ++end;
        const std::string::size_type at = text.rfind('@', end == begin ? begin : end - 1);
        out.append(text, pos, begin - pos);
        pos = begin;
        // An empty user part ("rtsp://@h") hides nothing: left as it is
        // (masked, the text masked again took a '@' of a value masked
        // meanwhile for the end of a user part and grew another mark).
        if (at == std::string::npos || at <= begin || at >= end)
            continue;
        const std::string::size_type slash = text.find('/', begin);
        const bool plainUserInfo = slash == std::string::npos || slash > at;
        if (!plainUserInfo && text.find(':', begin) > slash)
            continue;
        out += RSecretMask::placeholder();
        pos = at;
    }
    out.append(text, pos, std::string::npos);
    return out;
}

std::string maskTextScan(const std::string &input)
{
    const std::string text = maskUrlUserInfo(input);
    std::string out;
    out.reserve(text.size());
    std::string::size_type i = 0;
    const std::string::size_type n = text.size();
    while (i < n) {
        if (!isWordChar(text[i]) || (i > 0 && isWordChar(text[i - 1]))) {
            out += text[i++];
            continue;
        }
        std::string::size_type j = i;
        while (j < n && isWordChar(text[j]))
            ++j;
        std::string word = text.substr(i, j - i);
        // A quoted key is the whole text between its quotes, as the JSON
        // reader takes it: "secret+" is secret though its word is "secret",
        // which no ':' follows.
        if (i > 0 && (text[i - 1] == '"' || text[i - 1] == '\'')) {
            const std::string::size_type close = text.find(text[i - 1], j);
            if (close != std::string::npos && RSecretMask::isSecretKey(text.substr(i, close - i))) {
                j = close;
                word = text.substr(i, j - i);
            }
        }
        out.append(text, i, j - i);
        i = j;
        if (!RSecretMask::isSecretKey(word))
            continue;

        // Closing quote of the key (possibly escaped), blanks, then ':' or '='.
        std::string::size_type k = j;
        while (k < n && (text[k] == '"' || text[k] == '\'' || text[k] == '\\'))
            ++k;
        while (k < n && isBlank(text[k]))
            ++k;
        if (k >= n || (text[k] != ':' && text[k] != '='))
            continue;
        ++k;
        while (k < n && isBlank(text[k]))
            ++k;
        out.append(text, j, k - j);
        i = k;
        if (k >= n)
            break;

        // Quoted value: the opening quote with its escaping backslashes must
        // be matched by the same sequence, not preceded by one more backslash.
        std::string::size_type q = k;
        while (q < n && text[q] == '\\')
            ++q;
        if (q < n && (text[q] == '"' || text[q] == '\'')) {
            const std::string quote = text.substr(k, q - k + 1);
            std::string::size_type start = q + 1;
            std::string::size_type end = start;
            while (true) {
                end = text.find(quote, end);
                if (end == std::string::npos || end == start || text[end - 1] != '\\')
                    break;
                ++end;
            }
            out += quote;
            out += RSecretMask::placeholder();
            if (end == std::string::npos) {
                i = n; // never closed: everything after the key is masked
                break;
            }
            out += quote;
            i = end + quote.size();
            continue;
        }
        // Unquoted value: up to the next delimiter. An authorization value
        // ("Bearer …") may hold blanks, so it runs to the line's end.
        const bool wholeLine = normalizedKey(word) == "authorization";
        std::string::size_type e = k;
        if (text[k] == '{' || text[k] == '[') {
            // A bracketed value, and what follows it up to the delimiter an
            // unquoted value ends at: left behind, that tail made the
            // placeholder and it one unquoted value when the text was masked
            // again (masking twice changed the text).
            e = matchingBracket(text, k);
        }
        while (e < n) {
            const char c = text[e];
            if (c == '\r' || c == '\n' || c == '&' || c == '"' || c == '\'' || c == ',' ||
                c == ';' || c == '}' || c == ']')
                break;
            // A backslash ends the value only where it escapes the quote that
            // closes the string around it; elsewhere it is part of the value.
            if (c == '\\' && e + 1 < n &&
                (text[e + 1] == '"' || text[e + 1] == '\'' || text[e + 1] == '\\'))
                break;
            if (!wholeLine && (c == ' ' || c == '\t' || c == ')' || c == '>'))
                break;
            ++e;
        }
        if (e > k)
            out += RSecretMask::placeholder();
        i = e;
    }
    return out;
}

std::string maskJsonLevel(const std::string &json, int nesting, bool *parsed);

// A string value that is not under a secret key may hold JSON or key=value
// text of its own.
bool maskStringValue(rapidjson::Value &v, rapidjson::Document::AllocatorType &alloc, int nesting)
{
    const std::string s(v.GetString(), v.GetStringLength());
    std::string masked;
    if (nesting < kMaxNesting && looksLikeJson(s)) {
        bool parsed = false;
        masked = maskJsonLevel(s, nesting + 1, &parsed);
    } else {
        masked = maskTextScan(s);
    }
    if (masked == s)
        return false;
    v.SetString(masked.data(), static_cast<rapidjson::SizeType>(masked.size()), alloc);
    return true;
}

// Whether the document holds a number with a fraction or an exponent
// (iterative: deep documents must not exhaust the stack).
bool hasReals(const rapidjson::Value &root)
{
    std::vector<const rapidjson::Value *> stack{&root};
    while (!stack.empty()) {
        const rapidjson::Value *v = stack.back();
        stack.pop_back();
        if (v->IsDouble())
            return true;
        if (v->IsObject()) {
            for (auto m = v->MemberBegin(); m != v->MemberEnd(); ++m)
                stack.push_back(&m->value);
        } else if (v->IsArray()) {
            for (const auto &e : v->GetArray())
                stack.push_back(&e);
        }
    }
    return false;
}

// Whether the JSON text holds a number whose digits are all zeros and whose
// scale is beyond the fast path's (an exponent, or more than 22 digits):
// RapidJSON's full-precision reading of such a number divides into
// undefined behaviour ("0.000…0e310").
bool hasZeroWithLargeScale(const std::string &json)
{
    bool inString = false, escaped = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9'))
            continue;
        std::size_t end = i;
        bool zeros = true, exponent = false;
        std::size_t digits = 0;
        for (; end < json.size(); ++end) {
            const char d = json[end];
            if (d == 'e' || d == 'E') {
                exponent = true;
            } else if (!exponent && d >= '0' && d <= '9') {
                zeros = zeros && d == '0';
                ++digits;
            } else if (d != '-' && d != '+' && d != '.' && (d < '0' || d > '9')) {
                break;
            }
        }
        if (zeros && (exponent || digits > 22))
            return true;
        i = end - 1;
    }
    return false;
}

std::string maskJsonLevel(const std::string &json, int nesting, bool *parsed)
{
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNanAndInfFlag;
    rapidjson::Document doc;
    doc.Parse<kFlags>(json.data(), json.size());
    if (doc.HasParseError()) {
        *parsed = false;
        return maskTextScan(json);
    }
    *parsed = true;
    // A masked document is written anew, its numbers from the values read.
    // The normal-precision parse may read a real a unit or two off, so its
    // text changed with every masking (a log line's number masked again was
    // another number): reals are read at full precision, which writes each
    // back as the shortest text of its exact value, the same on every pass.
    // Except in a text with a zero of large scale, which that path cannot
    // read (hasZeroWithLargeScale) and any line the masker sees may carry.
    if (hasReals(doc) && !hasZeroWithLargeScale(json)) {
        doc.Parse<kFlags | rapidjson::kParseFullPrecisionFlag>(json.data(), json.size());
        if (doc.HasParseError()) {
            *parsed = false;
            return maskTextScan(json);
        }
    }
    auto &alloc = doc.GetAllocator();
    bool changed = false;
    // Iterative walk: deep documents must not exhaust the stack. Writing is
    // recursive, so a document deeper than kMaxDepth goes to the text scan.
    std::vector<std::pair<rapidjson::Value *, int>> stack{{&doc, 0}};
    while (!stack.empty()) {
        rapidjson::Value *v = stack.back().first;
        const int depth = stack.back().second;
        stack.pop_back();
        if (depth > kMaxDepth)
            return maskTextScan(json);
        if (v->IsObject()) {
            for (auto m = v->MemberBegin(); m != v->MemberEnd(); ++m) {
                const std::string name(m->name.GetString(), m->name.GetStringLength());
                if (RSecretMask::isSecretKey(name)) {
                    // A value masked already is nothing to hide: a text that
                    // is masked again keeps its formatting (the text scan's
                    // output of a document that did not parse, say, once
                    // came back rewritten).
                    const bool masked =
                        m->value.IsString() &&
                        std::strcmp(m->value.GetString(), RSecretMask::placeholder()) == 0 &&
                        m->value.GetStringLength() == 3;
                    if (!masked) {
                        m->value.SetString(RSecretMask::placeholder(), alloc);
                        changed = true;
                    }
                } else if (m->value.IsString()) {
                    changed = maskStringValue(m->value, alloc, nesting) || changed;
                } else if (m->value.IsObject() || m->value.IsArray()) {
                    stack.emplace_back(&m->value, depth + 1);
                }
            }
        } else if (v->IsArray()) {
            for (auto &e : v->GetArray()) {
                if (e.IsString())
                    changed = maskStringValue(e, alloc, nesting) || changed;
                else if (e.IsObject() || e.IsArray())
                    stack.emplace_back(&e, depth + 1);
            }
        }
    }
    if (!changed)
        return json; // keep the caller's formatting when there is nothing to hide
    rapidjson::StringBuffer buf;
    rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::UTF8<>,
                      rapidjson::CrtAllocator, rapidjson::kWriteNanAndInfFlag>
        writer(buf);
    if (!doc.Accept(writer))
        return maskTextScan(json);
    return std::string(buf.GetString(), buf.GetSize());
}

} // namespace

bool RSecretMask::isSecretKey(const std::string &key)
{
    try {
        const std::string k = normalizedKey(key);
        if (k.empty())
            return false;
        static const char *const exact[] = {"password",   "pwd",           "token",
                                            "secrectkey", "tak",           "verifycode",
                                            "smscode",    "authorization", "invitecode"};
        for (const char *e : exact) {
            if (k == e)
                return true;
        }
        if (k.compare(0, 6, "secret") == 0)
            return true;
        return endsWith(k, "pwd") || endsWith(k, "passwd") || endsWith(k, "password") ||
               endsWith(k, "token") || endsWith(k, "secret");
    } catch (...) {
        return false;
    }
}

std::string RSecretMask::maskValue(const std::string &key, const std::string &value)
{
    try {
        return isSecretKey(key) ? std::string(placeholder()) : value;
    } catch (...) {
        return std::string(placeholder());
    }
}

std::string RSecretMask::maskJson(const std::string &json)
{
    try {
        bool parsed = false;
        return maskJsonLevel(json, 0, &parsed);
    } catch (...) {
        return std::string(placeholder());
    }
}

std::string RSecretMask::maskQuery(const std::string &query)
{
    try {
        std::string::size_type begin = query.find('?');
        begin = begin == std::string::npos ? 0 : begin + 1;
        std::string::size_type stop = query.find('#', begin);
        if (stop == std::string::npos)
            stop = query.size();
        std::string out = maskUrlUserInfo(query.substr(0, begin));
        std::string::size_type pos = begin;
        while (pos <= stop) {
            std::string::size_type amp = query.find('&', pos);
            if (amp == std::string::npos || amp > stop)
                amp = stop;
            const std::string pair = query.substr(pos, amp - pos);
            const std::string::size_type eq = pair.find('=');
            if (eq != std::string::npos && isSecretKey(RStringUtil::percentDecode(
                                               pair.substr(0, eq), RStringUtil::Plus::AsSpace))) {
                out += pair.substr(0, eq + 1);
                out += placeholder();
            } else {
                // The scan may mask a stretch that held the pair's first '='
                // (a "token:{…=…}" in the key): the pair then reads with
                // another key, a secret one, and is masked as such now, as it
                // would be when masked again.
                std::string scanned = maskTextScan(pair);
                const std::string::size_type again = scanned.find('=');
                if (again != std::string::npos &&
                    isSecretKey(RStringUtil::percentDecode(scanned.substr(0, again),
                                                           RStringUtil::Plus::AsSpace)))
                    scanned = scanned.substr(0, again + 1) + placeholder();
                out += scanned;
            }
            if (amp >= stop)
                break;
            out += '&';
            pos = amp + 1;
        }
        // A fragment carries key=value pairs too (access_token=… of a sign-in
        // redirect): it gets the text scan.
        out += maskTextScan(query.substr(stop));
        return out;
    } catch (...) {
        return std::string(placeholder());
    }
}

std::string RSecretMask::mask(const std::string &text)
{
    try {
        if (looksLikeJson(text))
            return maskJson(text);
        return maskTextScan(text);
    } catch (...) {
        return std::string(placeholder());
    }
}

std::string RSecretMask::maskText(const std::string &text)
{
    try {
        return maskTextScan(text);
    } catch (...) {
        return std::string(placeholder());
    }
}

std::string RSecretMask::maskUserInfo(const std::string &text)
{
    try {
        return maskUrlUserInfo(text);
    } catch (...) {
        return std::string(placeholder());
    }
}

} // namespace Zq
