#pragma once

#include "platform/corelib/RMutex.h"

#include <condition_variable>
#include <functional>
#include <memory>

#include "mivarex_export.h"

namespace Zq::RDaveVOPresenter {

// Runs each of a facade's service questions on a thread of its own, so that
// a question never waits behind another one or behind an entry the service
// holds, and nobody joins a question's thread: each ends by itself once its
// question has returned. The owner calls finish() before what the questions
// use goes; it waits for the questions under way (each ends within the REST
// client's time-out) and runs no new ones.
class MIVAREX_EXPORT RQuestionThreads
{
public:
    RQuestionThreads();
    ~RQuestionThreads();
    RQuestionThreads(const RQuestionThreads &) = delete;
    RQuestionThreads &operator=(const RQuestionThreads &) = delete;

    // False, and nothing runs, once finish() was called.
    bool run(std::function<void()> question);
    void finish();

private:
    // Shared with the threads, which may still be ending when the owner
    // has gone.
    struct State
    {
        Zq::RMutex lock;
        std::condition_variable idle;
        int running ZQ_GUARDED_BY(lock) = 0;
        bool finished ZQ_GUARDED_BY(lock) = false;
    };
    const std::shared_ptr<State> m_state;
};

} // namespace Zq::RDaveVOPresenter
