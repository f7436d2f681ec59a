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
