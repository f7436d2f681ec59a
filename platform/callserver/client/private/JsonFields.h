#pragma once

// The fields of the call server's records as its client reads them: a field
// missing or of another type reads as zero, false or empty, and a list holds
// at most kMaxItems entries, so that a sender cannot make a receiver build
// more than a meeting holds.
#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

namespace IFOSTREL::jsonfields {

constexpr Json::ArrayIndex kMaxItems = 256;

// The field `key` of v, null when v is no object: a number, text or list
// where a record should be (a sender's mistake) holds no fields, and the
// JSON library would throw at a field's lookup in it.
inline const Json::Value &fieldIn(const Json::Value &v, const char *key)
{
    return v.isObject() ? v[key] : Json::Value::nullSingleton();
}

inline int32_t intIn(const Json::Value &v, const char *key)
{
    const Json::Value &x = fieldIn(v, key);
    return x.isInt() ? x.asInt() : 0;
}

inline uint32_t uintIn(const Json::Value &v, const char *key)
{
    const Json::Value &x = fieldIn(v, key);
    return x.isUInt() ? x.asUInt() : 0;
}

inline uint64_t uint64In(const Json::Value &v, const char *key)
{
    const Json::Value &x = fieldIn(v, key);
    return x.isUInt64() ? x.asUInt64() : 0;
}

// A 64-bit id: decimal text (how ids beyond a double's exact range pass the
// server whole) or a number (how earlier senders wrote it). Anything else,
// text with other characters or past 64 bits included, reads as zero.
inline uint64_t idIn(const Json::Value &v, const char *key)
{
    const Json::Value &x = fieldIn(v, key);
    if (x.isUInt64())
        return x.asUInt64();
    if (!x.isString())
        return 0;
    const std::string text = x.asString();
    if (text.empty() || text.size() > 20)
        return 0;
    uint64_t id = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return 0;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        if (id > (UINT64_MAX - digit) / 10)
            return 0;
        id = id * 10 + digit;
    }
    return id;
}

// How a 64-bit id is written: as decimal text, since the call server reads
// numbers as doubles, exact only up to 2^53.
inline Json::Value idJson(uint64_t id)
{
    return Json::Value(std::to_string(id));
}

inline bool flagIn(const Json::Value &v, const char *key)
{
    const Json::Value &x = fieldIn(v, key);
    return x.isBool() && x.asBool();
}

inline double realIn(const Json::Value &v, const char *key)
{
    const Json::Value &x = fieldIn(v, key);
    return x.isNumeric() ? x.asDouble() : 0;
}

inline std::string textIn(const Json::Value &v, const char *key)
{
    const Json::Value &x = fieldIn(v, key);
    return x.isString() ? x.asString() : std::string();
}

inline std::vector<int32_t> intsIn(const Json::Value &v, const char *key)
{
    std::vector<int32_t> out;
    const Json::Value &x = fieldIn(v, key);
    if (x.isArray())
        for (Json::ArrayIndex i = 0; i < x.size() && i < kMaxItems; ++i)
            if (x[i].isInt())
                out.push_back(x[i].asInt());
    return out;
}

inline std::vector<uint32_t> uintsIn(const Json::Value &v, const char *key)
{
    std::vector<uint32_t> out;
    const Json::Value &x = fieldIn(v, key);
    if (x.isArray())
        for (Json::ArrayIndex i = 0; i < x.size() && i < kMaxItems; ++i)
            if (x[i].isUInt())
                out.push_back(x[i].asUInt());
    return out;
}

template <typename T> Json::Value array(const std::vector<T> &v)
{
    Json::Value out(Json::arrayValue);
    for (const T &x : v)
        out.append(x);
    return out;
}

} // namespace IFOSTREL::jsonfields
