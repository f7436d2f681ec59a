// Linked into every benchmark: the trace log in a private folder of its own,
// started before main. Without a logger every trace line of the code
// measured printed "rtrace logger init failed!" on standard output, a line
// per log line, and a benchmark measured that printing instead of the
// logging the programs do. A benchmark that sets the log up itself moves it
// to its own folder. The folder is removed at exit.

#include "platform/corelib/RLog.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <stdlib.h>

namespace {

std::string g_folder;

void removeFolder()
{
    Zq::RLog::quit();
    std::error_code ignored;
    std::filesystem::remove_all(g_folder, ignored);
}

[[maybe_unused]] const bool g_logStarted = [] {
    const char *tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quenlor-bench-XXXXXX";
    if (!mkdtemp(pattern.data()))
        return false;
    g_folder = pattern;
    std::atexit(&removeFolder);
    // Files of a few megabytes, as the programs keep.
    return Zq::RLog::init(g_folder) &&
           !Zq::RLog::CreateTraceCache(std::uint32_t(4) << 20, 2, g_folder).empty();
}();

} // namespace
