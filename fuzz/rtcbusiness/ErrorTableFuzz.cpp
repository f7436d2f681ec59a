// libFuzzer target over the error table: any file read as
// "config/errorCode.json" into the cache, then codes looked up in both
// languages.

// The cache before any Qt header: one of its parameters is called "slots".
#include "rtcbusiness/cache/RRazUvodaCache.h"

#include "rtcbusiness/engine/RRtcErrorTable.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const std::string path =
        "/tmp/quenlor-fuzz-error-table-" + std::to_string(::getpid()) + ".json";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(data), std::streamsize(size));
    }
    static Zq::RRtc::RRazUvodaCache *cache = new Zq::RRtc::RRazUvodaCache;
    Zq::RRtc::RRtcErrorTable::load(cache, path);
    const auto table = cache->selectErrorInfo();
    for (long long code : {0LL, 104LL, 808LL, -1LL}) {
        Zq::RRtc::RRtcErrorTable::describe(table, code, true);
        Zq::RRtc::RRtcErrorTable::describe(table, code, false);
    }
    std::remove(path.c_str());
    return 0;
}
