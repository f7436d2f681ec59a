#pragma once

#include "abrevo_export.h"
#include "platform/corelib/RThreadAnnotations.h"

#include <atomic>
#include <thread>

namespace Zq {

// Names the one thread that owns some members. The owner is the first thread
// that asks (or the one given to attach()); debug and sanitizer builds abort
// with a message when another thread asks. Members so owned say which
// checker guards them: ZQ_GUARDED_BY(m_guiThread).
class ZQ_CAPABILITY("thread") ABREVO_EXPORT RThreadChecker
{
public:
    RThreadChecker() = default;
    RThreadChecker(const RThreadChecker &) = delete;
    RThreadChecker &operator=(const RThreadChecker &) = delete;

    // True when the calling thread is (or now becomes) the owner.
    bool isOwner() const;
    // Makes the calling thread the owner (a thread handing its objects over).
    void attach();
    // Forgets the owner; the next thread that asks becomes it.
    void detach();
    // Asserts the calling thread owns the members; a no-op in release builds.
    void assertOwner(const char *where) const ZQ_ASSERT_CAPABILITY(this);

private:
    mutable std::atomic<std::thread::id> m_owner{};
};

} // namespace Zq

// Asserts the calling thread is the checker's owner, naming the function.
#define ZQ_RUN_ON(checker) (checker).assertOwner(__func__)
