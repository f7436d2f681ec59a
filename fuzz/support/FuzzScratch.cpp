#include "FuzzScratch.h"

#include "platform/corelib/RLog.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <stdlib.h>

namespace fs = std::filesystem;

namespace fuzzsupport {

namespace {

// Each log file grows to 1 MiB; two are kept. A target's lines are there to
// be formatted and written, not read afterwards.
constexpr std::uint32_t kLogFileSize = 1u << 20;
constexpr std::uint32_t kLogFiles = 2;

void removeScratch()
{
    // The log's writer may still hold its file: it is ended first.
    Zq::RLog::quit();
    std::error_code ignored;
    fs::remove_all(scratchDir(), ignored);
}

// The log is started before any target's own set-up, so that the lines of
// LLVMFuzzerInitialize and of the libraries' static objects reach it too.
// A target that sets the log up itself (a facade's init with a log folder)
// moves it; the folder is still this one's.
[[maybe_unused]] const bool g_logStarted = [] {
    // The readers' Qt debug lines (a reply's whole body, each request) would
    // print megabytes a run to standard error: they are off unless the
    // caller's own rules say otherwise. Warnings still print.
    setenv("QT_LOGGING_RULES", "*.debug=false", 0);
    const std::string folder = scratchDir() + "/log";
    return Zq::RLog::init(folder) &&
           !Zq::RLog::CreateTraceCache(kLogFileSize, kLogFiles, folder).empty();
}();

} // namespace

const std::string &scratchDir()
{
    static const std::string dir = [] {
        const char *tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quenlor-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data()))
            std::abort();
        std::error_code error;
        std::string absolute = fs::absolute(pattern, error).string();
        if (error)
            std::abort();
        return absolute;
    }();
    static const bool cleanup = std::atexit(&removeScratch) == 0;
    (void)cleanup;
    return dir;
}

std::string scratchSubdir(const std::string &name)
{
    const std::string dir = scratchDir() + "/" + name;
    std::error_code error;
    fs::remove_all(dir, error);
    fs::create_directories(dir, error);
    if (error)
        std::abort();
    return dir;
}

} // namespace fuzzsupport
