#pragma once

// Thread-safety annotations, checked by clang's -Wthread-safety (the
// thread-sanitizer build turns them into errors) and empty elsewhere.
//
// The house rule: every member reached from more than one thread is const,
// atomic, guarded by a named lock (ZQ_GUARDED_BY), or owned by one named
// thread whose RThreadChecker asserts it.

#if defined(__clang__) && !defined(SWIG)
#define ZQ_THREAD_ANNOTATION(x) __attribute__((x))
#else
#define ZQ_THREAD_ANNOTATION(x)
#endif

// A type that is a lock.
#define ZQ_CAPABILITY(x) ZQ_THREAD_ANNOTATION(capability(x))
// A type whose objects hold a lock for their lifetime (lock guards).
#define ZQ_SCOPED_CAPABILITY ZQ_THREAD_ANNOTATION(scoped_lockable)
// A member that may be read or written only with the lock held.
#define ZQ_GUARDED_BY(x) ZQ_THREAD_ANNOTATION(guarded_by(x))
// A pointer member whose pointee may be touched only with the lock held.
#define ZQ_PT_GUARDED_BY(x) ZQ_THREAD_ANNOTATION(pt_guarded_by(x))
// The caller must hold the lock(s).
#define ZQ_REQUIRES(...) ZQ_THREAD_ANNOTATION(requires_capability(__VA_ARGS__))
#define ZQ_REQUIRES_SHARED(...) ZQ_THREAD_ANNOTATION(requires_shared_capability(__VA_ARGS__))
// The caller must not hold the lock(s): the function takes them itself.
#define ZQ_EXCLUDES(...) ZQ_THREAD_ANNOTATION(locks_excluded(__VA_ARGS__))
// The function takes or releases the lock(s) and returns holding / not holding them.
#define ZQ_ACQUIRE(...) ZQ_THREAD_ANNOTATION(acquire_capability(__VA_ARGS__))
#define ZQ_ACQUIRE_SHARED(...) ZQ_THREAD_ANNOTATION(acquire_shared_capability(__VA_ARGS__))
#define ZQ_RELEASE(...) ZQ_THREAD_ANNOTATION(release_capability(__VA_ARGS__))
#define ZQ_RELEASE_SHARED(...) ZQ_THREAD_ANNOTATION(release_shared_capability(__VA_ARGS__))
#define ZQ_RELEASE_GENERIC(...) ZQ_THREAD_ANNOTATION(release_generic_capability(__VA_ARGS__))
#define ZQ_TRY_ACQUIRE(...) ZQ_THREAD_ANNOTATION(try_acquire_capability(__VA_ARGS__))
// Locks must be taken in this order.
#define ZQ_ACQUIRED_BEFORE(...) ZQ_THREAD_ANNOTATION(acquired_before(__VA_ARGS__))
#define ZQ_ACQUIRED_AFTER(...) ZQ_THREAD_ANNOTATION(acquired_after(__VA_ARGS__))
// The function returns a reference to the lock.
#define ZQ_RETURN_CAPABILITY(x) ZQ_THREAD_ANNOTATION(lock_returned(x))
// Tells the analysis the lock is held here (checked at run time by the caller).
#define ZQ_ASSERT_CAPABILITY(x) ZQ_THREAD_ANNOTATION(assert_capability(x))
// For the few functions the analysis cannot follow; say why beside each use.
#define ZQ_NO_THREAD_SAFETY_ANALYSIS ZQ_THREAD_ANNOTATION(no_thread_safety_analysis)
