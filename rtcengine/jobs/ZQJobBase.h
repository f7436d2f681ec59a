#pragma once

#include "ferolin_export.h"

namespace VimoroRtc {

class ShareWorkCenter;

// The base of every job: an API command (user job) or a call-server event
// (session job), run once on the engine's worker thread. The code that
// builds a job copies everything the job needs into it; the queue owns the
// job from its posting until it has run.
class FEROLIN_EXPORT ZQJobBase
{
public:
    explicit ZQJobBase(ShareWorkCenter *conference)
        : conference(conference)
    {}
    virtual ~ZQJobBase() = default;
    ZQJobBase(const ZQJobBase &) = delete;
    ZQJobBase &operator=(const ZQJobBase &) = delete;

    virtual int Execute() = 0;
    virtual void *nullDetail() { return nullptr; }

    int jobType = 0; // 4001-4091 session jobs, 5001-5092 user jobs
    ShareWorkCenter *conference = nullptr;
};

} // namespace VimoroRtc
