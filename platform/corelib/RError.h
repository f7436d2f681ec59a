#pragma once

#include "abrevo_export.h"

#include "platform/corelib/ErrorInfo.h"

#include <string>
#include <vector>

namespace Zq {

// The error table: error codes with their texts in two languages.
class ABREVO_EXPORT RError
{
public:
    // Source kind of a JSON file: {"errors": [{"code": "104", "zh": "…",
    // "en": "…"}, …]}; a code may also be a JSON integer.
    static constexpr int kJsonFile = 3;

    // The entries read from `path`; an empty list when the kind is not a
    // known one or the file is missing or malformed (logged). Entries without
    // a code are skipped.
    static std::vector<ErrorInfo> getErrorInfoVector(const std::string &path, int kind);

    // The first entry whose code equals `code`, or an empty entry.
    static ErrorInfo findErrorInfo(const std::vector<ErrorInfo> &list, const std::string &code);
};

} // namespace Zq
