#include "platform/corelib/RHeap.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kOwnAllocator = true;
#else
constexpr bool kOwnAllocator = false;
#endif

// What the process's heap pools hold from the system, mapped blocks aside.
size_t pooledBytes()
{
    return ::mallinfo2().arena;
}

// A thread that handles screen-sized frames, one after another, as a
// share's do, then ends: what its pool still holds from the system once
// they are all freed.
size_t leftByFrames()
{
    const size_t before = pooledBytes();
    std::thread([] {
        constexpr size_t kFrame = 1920 * 1080 * 4;
        for (int i = 0; i < 4; ++i) {
            auto *frame = static_cast<unsigned char *>(std::malloc(kFrame));
            ASSERT_NE(frame, nullptr);
            std::memset(frame, i, kFrame);
            std::free(frame);
        }
    }).join();
    const size_t after = pooledBytes();
    return after > before ? after - before : 0;
}

// Without the fixed thresholds the first freed frame raises glibc's
// threshold for mapped blocks, the next frames come from the thread's pool
// and their 8 MB stay there, free, when the thread is done with them.
TEST(RHeap, ScreenSizedFramesLeaveNothingInTheThreadsPool)
{
    if (kOwnAllocator)
        GTEST_SKIP() << "the sanitizer's allocator is not glibc's";
    Zq::RHeap::setUp();
    EXPECT_LT(leftByFrames(), size_t(Zq::RHeap::kBigBlockBytes));
}

} // namespace
