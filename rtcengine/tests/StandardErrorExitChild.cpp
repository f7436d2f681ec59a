// A process that exits while one of its threads writes engine log lines
// without pause: the exit must end (the writer thread may not wait for a
// logger that never stops), and the lines reach standard error numbered
// without a gap, in order, the last ones after the writer ended included.
#include "platform/webrtckit/tsk_debug.h"
#include "rtcengine/workcentre/ZQLog.h"

#include <atomic>
#include <cstdlib>
#include <thread>

namespace {
std::atomic<long> s_handed{0};
}

int main()
{
    tsk_debug_set_info_cb(nullptr);
    tsk_debug_set_level(DEBUG_LEVEL_INFO);
    std::thread([] {
        for (long i = 0;; ++i) {
            ZQ_INFO("line %ld", i);
            s_handed.store(i + 1, std::memory_order_release);
        }
    }).detach();
    // Some lines through the writer before the exit begins.
    while (s_handed.load(std::memory_order_acquire) < 20000)
        std::this_thread::yield();
    std::exit(0);
}
