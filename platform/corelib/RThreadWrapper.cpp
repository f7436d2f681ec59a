#include "platform/corelib/RThreadWrapper.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <new>
#include <pthread.h>
#include <sched.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace Zq {

namespace {

// What the OS thread touches. Shared with the thread, so that the loop stays
// valid even if the wrapper is deleted from inside the thread function.
struct ThreadState
{
    RThreadRunFunction fn = nullptr;
    void *obj = nullptr;
    std::string name;

    std::mutex mutex; // guards the flags below (alive is changed under it)
    std::condition_variable cv;
    // The loop may go on. Changed under the mutex; atomic so that the loop
    // may read it without the mutex on its way to the next call.
    std::atomic<bool> alive{false};
    bool running = false; // the loop has not ended yet
    unsigned int tid = 0; // OS id of the running thread
    std::atomic<std::thread::id> threadId{std::thread::id()};
};

void runLoop(const std::shared_ptr<ThreadState> &s)
{
    s->threadId.store(std::this_thread::get_id());
    if (!s->name.empty())
        ::pthread_setname_np(::pthread_self(), s->name.substr(0, 15).c_str());
    {
        std::lock_guard<std::mutex> lock(s->mutex);
        s->tid = static_cast<unsigned int>(::syscall(SYS_gettid));
    }
    s->cv.notify_all();

    while (true) {
        bool again = false;
        try {
            again = s->fn(s->obj);
        } catch (...) {
            again = false; // an escaping exception ends the thread, not the process
        }
        // Going on needs no lock: a SetNotAlive just after this read ends
        // the loop after the next call, as it would had it waited for the
        // lock here. Only an end is decided under the lock.
        if (again && s->alive.load())
            continue;
        std::lock_guard<std::mutex> lock(s->mutex);
        if (!again || !s->alive) {
            // Decided under the lock, so a Start racing with this end either
            // revives the loop before this point or sees it ended.
            s->alive = false;
            s->running = false;
            s->threadId.store(std::thread::id());
            break;
        }
    }
    s->cv.notify_all();
}

class RThreadImpl final : public RThreadWrapper
{
public:
    RThreadImpl(RThreadRunFunction fn, void *obj, const std::string &name)
        : m_state(std::make_shared<ThreadState>())
    {
        m_state->fn = fn;
        m_state->obj = obj;
        m_state->name = name;
    }

    ~RThreadImpl() override
    {
        if (insideThread()) {
            SetNotAlive();
            if (m_thread.joinable())
                m_thread.detach();
            return;
        }
        Stop();
    }

    void SetNotAlive() override
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->alive = false;
    }

    bool Start(unsigned int &threadId) override
    {
        ThreadState &s = *m_state;
        if (insideThread()) {
            std::lock_guard<std::mutex> lock(s.mutex);
            s.alive = true; // keep looping after the current call
            threadId = s.tid;
            return true;
        }
        std::lock_guard<std::mutex> control(m_control);
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            if (s.running) {
                if (s.alive)
                    return false; // already running
                s.alive = true;   // still ending: let it go on instead
                threadId = s.tid;
                return true;
            }
        }
        if (m_thread.joinable())
            m_thread.join(); // the previous run has ended its loop
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            s.alive = true;
            s.running = true;
            s.tid = 0;
        }
        try {
            std::shared_ptr<ThreadState> shared = m_state;
            m_thread = std::thread([shared] { runLoop(shared); });
        } catch (...) {
            std::lock_guard<std::mutex> lock(s.mutex);
            s.alive = false;
            s.running = false;
            return false;
        }
        std::unique_lock<std::mutex> lock(s.mutex);
        s.cv.wait(lock, [&s] { return s.tid != 0 || !s.running; });
        threadId = s.tid;
        return true;
    }

    bool SetAffinity(const int *processorNumbers, unsigned int amountOfProcessors) override
    {
        if (!processorNumbers || amountOfProcessors == 0)
            return false;
        std::lock_guard<std::mutex> control(m_control);
        {
            std::lock_guard<std::mutex> lock(m_state->mutex);
            if (!m_state->running || !m_thread.joinable())
                return false;
        }
        cpu_set_t set;
        CPU_ZERO(&set);
        for (unsigned int i = 0; i < amountOfProcessors; ++i) {
            if (processorNumbers[i] >= 0 && processorNumbers[i] < CPU_SETSIZE)
                CPU_SET(processorNumbers[i], &set);
        }
        return ::pthread_setaffinity_np(m_thread.native_handle(), sizeof set, &set) == 0;
    }

    bool Stop() override
    {
        if (insideThread()) {
            SetNotAlive();
            return false; // cannot wait for itself; ends after the current call
        }
        std::lock_guard<std::mutex> control(m_control);
        SetNotAlive();
        if (m_thread.joinable())
            m_thread.join();
        return true;
    }

private:
    bool insideThread() const { return m_state->threadId.load() == std::this_thread::get_id(); }

    std::shared_ptr<ThreadState> m_state;
    std::mutex m_control; // serialises Start, Stop and SetAffinity from outside
    std::thread m_thread;
};

} // namespace

RThreadWrapper::~RThreadWrapper() = default;

RThreadWrapper *RThreadWrapper::CreateThread(RThreadRunFunction fn, void *obj, int priority,
                                             const std::string &name)
{
    (void)priority;
    if (!fn)
        return nullptr;
    try {
        return new RThreadImpl(fn, obj, name);
    } catch (...) {
        return nullptr;
    }
}

} // namespace Zq
