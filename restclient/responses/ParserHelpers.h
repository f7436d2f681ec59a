#pragma once

#include "restclient/responses/JsonReaders.h"

#include "messages/RResult_t.h"
#include "messages/RSandripResult_t.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

// Small reading steps shared by the reply parsers. Internal to the library.
namespace ParserHelpers {

inline QJsonObject reply(const std::string &text)
{
    QJsonObject object;
    parse_json_text(text, object);
    return object;
}

inline std::string text(const QJsonObject &o, const char *key)
{
    std::string out;
    parse_json_field(o, key, out);
    return out;
}

inline int integer(const QJsonObject &o, const char *key)
{
    int out = 0;
    parse_json_field(o, key, out);
    return out;
}

inline bool boolean(const QJsonObject &o, const char *key)
{
    bool out = false;
    parse_json_field(o, key, out);
    return out;
}

// A nested object; an absent or non-object member reads as an empty one.
inline QJsonObject object(const QJsonObject &o, const char *key)
{
    QJsonObject out;
    parse_json_field(o, key, out);
    return out;
}

// Elements of an array member, each as an object (a non-object element reads
// as an empty object); nothing when the member is no array.
template <typename Fn> void forEachObject(const QJsonObject &o, const char *key, Fn &&fn)
{
    QJsonArray array;
    if (!parse_json_field(o, key, array))
        return;
    for (const QJsonValue &element : array)
        fn(element.toObject());
}

// Decimal text the way atoi reads it: blanks and a sign, then digits up to
// the first other character; no digits give 0; saturates at the int range.
inline int leadingInt(const std::string &value)
{
    errno = 0;
    const long v = std::strtol(value.c_str(), nullptr, 10);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

inline bool flag(const std::string &value)
{
    return leadingInt(value) != 0;
}

// "code" and the verdict into a result part.
inline void codeAndVerdict(const QJsonObject &o, slothjson::RSandripResult_t &result)
{
    parse_json_field(o, "code", result.code);
    parse_json_fieldSuccess(o, "isSuccess", result.isSuccess, result.errorCode);
}

// The verdict into a caller's status record.
inline void status(const QJsonObject &o, slothjson::RResult_t &result)
{
    parse_json_fieldSuccess(o, "isSuccess", result.isok, result.error.cur_error);
}

} // namespace ParserHelpers
