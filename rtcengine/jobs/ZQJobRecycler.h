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
// job. Here a freeing thread gathers its frees in a chain of its own and
// pushes the chain onto a shared stack without a lock, and an allocating
// thread takes the whole stack at once into a list of its own, so the
// threads touch shared memory once per batch, not once per job.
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
        if (!local.head) {
            if (local.ended)
                return ::operator new(kBlockSize);
            handBack(local);
            settle(local);
            registerEnd();
            local.head = returned_.exchange(nullptr, std::memory_order_acquire);
        }
        if (Block *b = local.head) {
            local.head = b->next;
            if (++local.handedOut == kSettleEvery)
                settle(local);
            return b;
        }
        return ::operator new(kBlockSize);
    }

    void release(void *p) noexcept
    {
        if (!p)
            return;
        Local &local = localList();
        if (local.ended) {
            releaseShared(static_cast<Block *>(p));
            return;
        }
        if (kept_.load(std::memory_order_relaxed) + local.freed >= kMaxKept) {
            ::operator delete(p);
            return;
        }
        // Gathered in the thread's own chain and handed back whole, so the
        // shared stack and the count take one locked exchange each a batch,
        // not each a job.
        Block *b = static_cast<Block *>(p);
        b->next = local.freedHead;
        if (!local.freedHead) {
            local.freedTail = b;
            registerEnd();
        }
        local.freedHead = b;
        if (++local.freed == kHandBackEvery)
            handBack(local);
    }

    // Blocks kept now, in the shared stack and in the threads' own lists,
    // as the calling thread sees it: its own hand-outs and frees are all
    // counted; another allocating thread's last few hand-outs (fewer than
    // kSettleEvery) may still be counted as kept, and another freeing
    // thread's last few frees (fewer than kHandBackEvery) not yet.
    int kept() const
    {
        const Local &local = localList();
        return kept_.load(std::memory_order_relaxed) - local.handedOut + local.freed;
    }

private:
    ZQJobRecycler() = default;

    struct Block
    {
        Block *next;
    };
    static constexpr std::size_t kBlockSize = Size < sizeof(Block) ? sizeof(Block) : Size;

    // A thread's hand-outs are taken off the count in batches, not one
    // locked subtraction a job; until then the count is high by at most
    // this many a thread, which only sends a free to the heap a little
    // early.
    static constexpr int kSettleEvery = 64;

    // A thread's frees are handed back to the shared stack in chains of
    // this many (and when it next needs blocks itself, and when it ends).
    // Until then they are its own: the limit is checked against the count
    // and the thread's own chain, so with several freeing threads the kept
    // blocks may pass it by less than this many a thread.
    static constexpr int kHandBackEvery = 32;

    // A thread's own list. Plain data, so that the hand-out path reaches it
    // at a fixed offset from the thread pointer with no initialisation
    // guard; its end is registered apart (registerEnd), once a batch.
    struct Local
    {
        Block *head = nullptr;
        int handedOut = 0; // since the last settle
        bool ended = false;
        // Freed by this thread and not yet handed back: a chain, its last
        // block and its length.
        Block *freedHead = nullptr;
        Block *freedTail = nullptr;
        int freed = 0;
    };
    // Initial-exec: the library is loaded with the program.
    static Local &localList()
    {
        static thread_local Local local __attribute__((tls_model("initial-exec")));
        return local;
    }
    void settle(Local &local)
    {
        if (local.handedOut == 0)
            return;
        kept_.fetch_sub(local.handedOut, std::memory_order_relaxed);
        local.handedOut = 0;
    }
    // Counted first: a block is never in the stack without its count, so
    // the count never goes below the blocks another thread can take.
    void handBack(Local &local) noexcept
    {
        if (local.freed == 0)
            return;
        kept_.fetch_add(local.freed, std::memory_order_relaxed);
        pushShared(local.freedHead, local.freedTail);
        local.freedHead = local.freedTail = nullptr;
        local.freed = 0;
    }
    // A push-only stack: the one taking blocks takes all of them, so a
    // head seen again is still the head and the exchange is safe.
    void pushShared(Block *first, Block *last) noexcept
    {
        Block *head = returned_.load(std::memory_order_relaxed);
        do {
            last->next = head;
        } while (!returned_.compare_exchange_weak(head, first, std::memory_order_release,
                                                  std::memory_order_relaxed));
    }
    // A free after the thread's end (another thread-local's destructor):
    // straight to the shared stack, nobody would hand a chain back.
    void releaseShared(Block *b) noexcept
    {
        if (kept_.fetch_add(1, std::memory_order_relaxed) >= kMaxKept) {
            kept_.fetch_sub(1, std::memory_order_relaxed);
            ::operator delete(b);
            return;
        }
        pushShared(b, b);
    }

    // When the thread ends, its frees are handed back, its list goes back
    // to the heap and its count is settled; a later allocation on it
    // (another thread-local's destructor) goes to the heap, a later free
    // to the shared stack.
    struct LocalEnd
    {
        ~LocalEnd()
        {
            Local &local = localList();
            ZQJobRecycler &r = instance();
            r.handBack(local);
            r.settle(local);
            while (Block *b = local.head) {
                local.head = b->next;
                r.kept_.fetch_sub(1, std::memory_order_relaxed);
                ::operator delete(b);
            }
            local.ended = true;
        }
    };
    static void registerEnd()
    {
        static thread_local LocalEnd end;
        (void)end;
    }

    std::atomic<Block *> returned_{nullptr};
    std::atomic<int> kept_{0};
};

} // namespace VimoroRtc
