#pragma once

#include "ferolin_export.h"
#include "platform/corelib/RMutex.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>

namespace webrtc {
class EventWrapper;
class ThreadWrapper;
} // namespace webrtc

struct EmvStatus;

namespace VimoroRtc {

class ShareWorkCenter;
class ZQMediaStatsObserver;

// The media statistics thread: while a timer is set it has the media SDK's
// status record read and reported to the media statistics observer once per
// interval (the report itself runs as a job on the worker). It checks its timers each time its wait
// times out (1500 ms unless a test sets another wait); the clock is the work centre's, so tests
// move it themselves.
class FEROLIN_EXPORT ProcessesTimer
{
public:
    explicit ProcessesTimer(ShareWorkCenter *conference, unsigned long waitMs = 1500);
    ~ProcessesTimer();
    ProcessesTimer(const ProcessesTimer &) = delete;
    ProcessesTimer &operator=(const ProcessesTimer &) = delete;

    int startTimer();
    int stopTimer();
    int SetTimer(int id, int intervalMs);
    int KillTimer(int id);
    size_t TimerCount() const;
    // One period's report to the observer, on the worker thread.
    static void Report(ShareWorkCenter *conference);

private:
    struct Entry
    {
        int id = 0;
        int interval = 0;
        int64_t lastRun = 0;
    };
    static bool Run(void *obj);
    bool Step();
    static void ReportTo(ShareWorkCenter *conference, const EmvStatus &status,
                         ZQMediaStatsObserver *observer);

    ShareWorkCenter *const conference_;
    const unsigned long waitMs_;
    std::unique_ptr<webrtc::EventWrapper> event_;
    std::unique_ptr<webrtc::ThreadWrapper> thread_;
    mutable Zq::RMutex lock_;
    std::list<Entry> timers_ ZQ_GUARDED_BY(lock_);
};

} // namespace VimoroRtc
