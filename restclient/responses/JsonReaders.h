#pragma once

#include "sandrip_export.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The only JSON access of the reply parsers. Each reader takes one member of
// an object by key (exact, case-sensitive, own members only) and has a fixed
// answer for a missing or ill-typed member; none of them throws or logs.

// Replaces `object` by the top-level object of `text` (an empty object when
// the top level is an array or a scalar). Text that is not JSON leaves
// `object` as it was. Invalid UTF-8 reads as replacement characters.
SANDRIP_EXPORT void parse_json_text(const std::string &text, QJsonObject &object);

// Whether text is one JSON object, as it stands (invalid UTF-8 is no JSON).
// The text the calling thread's last parse_json_text read is not parsed again.
SANDRIP_EXPORT bool is_json_object_text(const std::string &text);

// A JSON number with a whole value inside the 32-bit range; otherwise 0.
SANDRIP_EXPORT void parse_json_field(const QJsonObject &object, std::string_view key, int &out);
// A JSON string as UTF-8; anything else gives the empty text.
SANDRIP_EXPORT void parse_json_field(const QJsonObject &object, std::string_view key,
                                     std::string &out);
// Appends each element of an array (non-strings as empty texts); a missing
// member or a non-array adds nothing. The list is not cleared.
SANDRIP_EXPORT void parse_json_field(const QJsonObject &object, std::string_view key,
                                     std::vector<std::string> &out);
// A number rounded to the nearest integer (0 outside the 64-bit range), a
// string of a decimal integer, true as 1; everything else 0.
SANDRIP_EXPORT void parse_json_field(const QJsonObject &object, std::string_view key,
                                     std::int64_t &out);
// The member's text (a string as it stands, a number in its shortest form,
// which is exponent notation for large numbers) read as an unsigned decimal
// integer; 0 when that text is not one.
SANDRIP_EXPORT void parse_json_field(const QJsonObject &object, std::string_view key,
                                     std::uint64_t &out);
// JSON true or false; anything else false.
SANDRIP_EXPORT void parse_json_field(const QJsonObject &object, std::string_view key, bool &out);
// Nested object or array: copied into `out` with true; otherwise `out` is
// untouched and the answer is false.
SANDRIP_EXPORT bool parse_json_field(const QJsonObject &object, std::string_view key,
                                     QJsonObject &out);
SANDRIP_EXPORT bool parse_json_field(const QJsonObject &object, std::string_view key,
                                     QJsonArray &out);

// The verdict of an answer: the flag under `key` by the bool rule and, only
// when it is false, "errorCode" by the int rule.
SANDRIP_EXPORT void parse_json_fieldSuccess(const QJsonObject &object, std::string_view key,
                                            bool &isSuccess, int &errorCode);
// As parse_json_fieldSuccess, and `code` becomes "200" for a true verdict,
// "404" otherwise.
SANDRIP_EXPORT void parse_json_fieldSuccessCode(const QJsonObject &object, std::string_view key,
                                                bool &isSuccess, int &errorCode, std::string &code);
// Whether the object has the member at all, whatever its value.
SANDRIP_EXPORT void has_json_field(const QJsonObject &object, std::string_view key, bool &out);

// The process-wide audience item number: 1, 2, ... 2147483647, then 1 again.
// One atomic step for all threads.
SANDRIP_EXPORT int nextAudientItemId();

// 64-bit identifier as decimal text: a JSON number (exact up to 2^53) or a
// string of digits; "0" for anything else. Ids above 2^31 keep their value.
SANDRIP_EXPORT std::string json_id_text(const QJsonObject &object, std::string_view key);

// Sets the audience item number that nextAudientItemId() counts on from
// (tests reach the wrap without two billion calls).
SANDRIP_EXPORT void seedAudientItemId(int value);
