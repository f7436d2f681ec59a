// A process whose heap is used up when it logs a line longer than the
// hand-over holds in place: the line cannot have a copy of its own, and what
// reaches standard error is checked by EngineStandardErrorTest. Exits 77
// when it cannot run as meant (a sanitizer's allocator, or a heap that did
// not run out), 0 otherwise.
#include "platform/webrtckit/tsk_debug.h"
#include "rtcengine/workcentre/EngineStandardError.h"
#include "rtcengine/workcentre/ZQLog.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define NO_MEMORY_CHILD_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define NO_MEMORY_CHILD_SANITIZED 1
#endif
#endif

#ifndef NO_MEMORY_CHILD_SANITIZED
namespace {

// The process's address space now, in bytes (VmSize), or 0.
unsigned long long addressSpace()
{
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    char line[256];
    unsigned long long kb = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmSize: %llu kB", &kb) == 1)
            break;
    std::fclose(status);
    return kb * 1024;
}

} // namespace
#endif

// The heap's pieces, kept where the compiler must assume someone reads them.
static void *volatile s_kept = nullptr;

int main()
{
#ifdef NO_MEMORY_CHILD_SANITIZED
    return 77; // the sanitizers' allocators stop the process instead of failing
#else
    tsk_debug_set_info_cb(nullptr);
    tsk_debug_set_level(DEBUG_LEVEL_INFO);
    // The writer and its ring are made, and the text is ready, before the
    // heap runs out.
    ZQ_INFO("before");
    if (!VimoroRtc::zqlog::flushStandardError())
        return 77;
    const std::string text(300, 'L');

    const unsigned long long now = addressSpace();
    if (now == 0)
        return 77;
    const rlimit limit{now + (16u << 20), now + (16u << 20)};
    if (::setrlimit(RLIMIT_AS, &limit) != 0)
        return 77;
    // Every byte the heap can give, in small pieces, kept in a list (a piece
    // freed would be there for the line's copy; one not used could be left
    // out by the compiler).
    void **pieces = nullptr;
    while (void **piece = static_cast<void **>(std::malloc(64))) {
        *piece = pieces;
        pieces = piece;
    }
    s_kept = pieces;
    if (void *room = std::malloc(text.size() + 16)) {
        s_kept = room;
        return 77;
    }

    ZQ_INFO("%s", text.c_str());
    ZQ_INFO("after");
    if (!VimoroRtc::zqlog::flushStandardError())
        return 1;
    std::_Exit(0);
#endif
}
