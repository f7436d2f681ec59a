// libFuzzer target over the error table: any file read as
// "config/errorCode.json" into the cache, then codes looked up in both
// languages: fixed ones, every code the table holds read back as a number
// (as the callers hand theirs in), and one taken from the input's first
// bytes, so the lookup meets any code a caller's own reader can produce.

// The cache before any Qt header: one of its parameters is called "slots".
#include "fuzz/support/FuzzScratch.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "rtcbusiness/shared/components/RRtcErrorTable.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const std::string path = fuzzsupport::scratchDir() + "/errorCode.json";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(data), std::streamsize(size));
    }
    static Zq::RRtc::RRazUvodaCache *cache = new Zq::RRtc::RRazUvodaCache;
    Zq::RRtc::RRtcErrorTable::load(cache, path);
    const auto table = cache->selectErrorInfo();
    std::vector<long long> codes = {0LL, 104LL, 808LL, -1LL};
    long long fromInput = 0;
    std::memcpy(&fromInput, data, std::min(size, sizeof fromInput));
    codes.push_back(fromInput);
    for (const Zq::ErrorInfo &entry : table)
        codes.push_back(std::strtoll(entry.code().c_str(), nullptr, 10));
    for (long long code : codes) {
        Zq::RRtc::RRtcErrorTable::describe(table, code, true);
        Zq::RRtc::RRtcErrorTable::describe(table, code, false);
    }
    std::remove(path.c_str());
    return 0;
}
