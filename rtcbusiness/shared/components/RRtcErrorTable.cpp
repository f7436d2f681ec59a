/*
 * Loads the error texts from a JSON file into the cache and finds the text for a numeric code.
 */
#include "rtcbusiness/shared/components/RRtcErrorTable.h"

#include "platform/corelib/RApp.h"
#include "platform/corelib/RDir.h"
#include "platform/corelib/RError.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

namespace Zq::RRtc {

std::string RRtcErrorTable::defaultPath()
{
    return Zq::RApp::appDir() + Zq::RDir::separator() + "config" + Zq::RDir::separator() +
           "errorCode.json";
}

std::size_t RRtcErrorTable::load(RRazUvodaCache *cache, const std::string &path)
{
    const auto list = Zq::RError::getErrorInfoVector(path, Zq::RError::kJsonFile);
    if (list.empty())
        rtraceLog(4, "RRtcErrorTable::load no error texts in {0}", path);
    else
        rtraceLog(2, "RRtcErrorTable::load {0} error texts from {1}", list.size(), path);
    // An empty list is stored too, so a failed load also removes the texts loaded earlier. Without
    // a cache the table is still read and counted.
    if (cache)
        cache->updateErrorInfo(list);
    return list.size();
}

std::string RRtcErrorTable::describe(const std::vector<Zq::ErrorInfo> &table, long long code,
                                     bool english)
{
    // The key is plain decimal text without padding: code 104 is looked up as "104", -5 as "-5".
    return Zq::RError::findErrorInfo(table, std::to_string(code)).description(english);
}

} // namespace Zq::RRtc
