#pragma once

#include "platform/corelib/ErrorInfo.h"
#include "rtcshared_export.h"

#include <string>
#include <vector>

namespace Zq::RRtc {

class RRazUvodaCache;

// The error table of the library: every error code with a default-language
// and an English text, read from "config/errorCode.json" of the application
// folder into the cache's error list.
class RTCSHARED_EXPORT RRtcErrorTable
{
public:
    // <application folder>/config/errorCode.json
    static std::string defaultPath();
    // Replaces the cache's error list with the table at `path`; a missing or
    // malformed table leaves an empty list and is logged as an error. The
    // number of entries read.
    static std::size_t load(RRazUvodaCache *cache, const std::string &path = defaultPath());
    // The text of `code` (looked up by its decimal text) in English or in the
    // default language; empty for a code the table does not hold.
    static std::string describe(const std::vector<Zq::ErrorInfo> &table, long long code,
                                bool english);
};

} // namespace Zq::RRtc
