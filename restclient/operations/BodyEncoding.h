#pragma once

#include "sandrip_export.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The two body forms of the REST requests.
//
// Form: "key=value&" pairs, every pair closed by "&"; values are encoded as
// the application/x-www-form-urlencoded serializer does (UTF-8 bytes; ASCII
// letters, digits and "*-._" kept; space as "+"; every other byte as %XX).
//
// JSON: one compact object built as text; string values are escaped, so no
// value can close its string and add members of its own.
namespace BodyEncoding {

// The two percent-encodings the clients pin byte for byte: the form rule
// above, and RFC 3986's (letters, digits and "-._~" kept, every other byte,
// space included, as %XX), which the RTC business library's bodies use.
enum class PercentRule { Form, Rfc3986 };
SANDRIP_EXPORT std::string percentEncode(const std::string &value, PercentRule rule);

SANDRIP_EXPORT std::string encodeFormValue(const std::string &value);
// One pair: key, "=", the encoded value, "&".
SANDRIP_EXPORT std::string formPair(const std::string &key, const std::string &value);
SANDRIP_EXPORT std::string formPair(const std::string &key, std::int64_t value);
// Appends one pair to a form being built (no text per pair).
SANDRIP_EXPORT void appendFormPair(std::string &form, const std::string &key,
                                   const std::string &value);
// Appends the pair only when the value is not empty.
SANDRIP_EXPORT void appendIfNotEmpty(std::string &form, const std::string &key,
                                     const std::string &value);
// Decimal ids, each followed by "," (the last one too); empty for no ids.
SANDRIP_EXPORT std::string idList(const std::vector<std::int64_t> &ids);

// Whether every byte is below 0x80: such a text is UTF-8 as it stands.
SANDRIP_EXPORT bool isAscii(const char *data, std::size_t size);

} // namespace BodyEncoding
