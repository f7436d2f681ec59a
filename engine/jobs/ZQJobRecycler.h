#pragma once

#include <atomic>
#include <cstddef>
#include <new>

// Defined in an AddressSanitizer build, where recycled blocks would hide a
// job used or deleted after its delete (a kept block stays allocated): the
// jobs that recycle their memory take it from the heap there instead.
#if defined(__SANITIZE_ADDRESS__)
#define ZQ_JOB_MEMORY_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZQ_JOB_MEMORY_FROM_HEAP 1
#endif
#endif

namespace VimoroRtc {

// Keeps the memory of jobs of one size for the next job of that size. A job
// of a burst is allocated on the call-server thread and freed on the worker:
// through malloc every such pair meets on the allocator's arena lock, and the
// two threads spend more time handing that lock back and forth than on the
// job. Here a free pushes the block onto a shared stack without a lock, and
// an allocating thread takes the whole stack at once into a list of its own,
// so the threads touch shared memory once per batch, not once per job.
// At most kMaxKept blocks are kept; beyond that they go back to the heap.
// One recycler per block size and process; it is never destroyed, so a job
// freed by a static destructor at exit still finds it.
template <std::size_t Size> class ZQJobRecycler
{
public:
    static constexpr int kMaxKept = 16384;

    static ZQJobRecycler &instance()
    {
        static ZQJobRecycler *recycler = new ZQJobRecycler();
        return *recycler;
    }
    ZQJobRecycler(const ZQJobRecycler &) = delete;
    ZQJobRecycler &operator=(const ZQJobRecycler &) = delete;

    void *allocate()
    {
        Local &local = localList();
        if (!local.head)
            local.head = returned_.exchange(nullptr, std::memory_order_acquire);
        if (Block *b = local.head) {
            local.head = b->next;
            kept_.fetch_sub(1, std::memory_order_relaxed);
            return b;
        }
        return ::operator new(kBlockSize);
    }

    void release(void *p) noexcept
    {
        if (!p)
            return;
        if (kept_.fetch_add(1, std::memory_order_relaxed) >= kMaxKept) {
            kept_.fetch_sub(1, std::memory_order_relaxed);
            ::operator delete(p);
            return;
        }
        // A push-only stack: the one taking blocks takes all of them, so a
        // head seen again is still the head and the exchange is safe.
        Block *b = static_cast<Block *>(p);
        Block *head = returned_.load(std::memory_order_relaxed);
        do {
            b->next = head;
        } while (!returned_.compare_exchange_weak(head, b, std::memory_order_release,
                                                  std::memory_order_relaxed));
    }

    // Blocks kept now, in the shared stack and in the threads' own lists.
    int kept() const { return kept_.load(std::memory_order_relaxed); }

private:
    ZQJobRecycler() = default;

    struct Block
    {
        Block *next;
    };
    static constexpr std::size_t kBlockSize = Size < sizeof(Block) ? sizeof(Block) : Size;

    // A thread's own list; its blocks go back to the heap when the thread
    // ends.
    struct Local
    {
        Block *head = nullptr;
        ~Local()
        {
            while (Block *b = head) {
                head = b->next;
                instance().kept_.fetch_sub(1, std::memory_order_relaxed);
                ::operator delete(b);
            }
        }
    };
    // Initial-exec: the library is loaded with the program, and the list
    // is found at a fixed offset from the thread pointer (only the guard
    // that registers its end with the thread still takes a __tls_get_addr
    // call, one a job where there were three).
    static Local &localList()
    {
        static thread_local Local local __attribute__((tls_model("initial-exec")));
        return local;
    }

    std::atomic<Block *> returned_{nullptr};
    std::atomic<int> kept_{0};
};

} // namespace VimoroRtc
