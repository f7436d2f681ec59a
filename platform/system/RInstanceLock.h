#pragma once

#include <QString>

#include "quenlorsystem_export.h"

namespace Zq {

// A per-user, per-name lock that says "a primary instance of this program
// runs". It is an flock on a file in the user's runtime folder, so the system
// drops it the moment the holding process ends, however it ends: a crash can
// never leave it behind.
//
// Within one process every holder of the same name shares the one lock, so
// the start-up check and the single-instance application may both ask.
class QUENLORSYSTEM_EXPORT RInstanceLock
{
public:
    explicit RInstanceLock(const QString &name);
    ~RInstanceLock();

    RInstanceLock(const RInstanceLock &) = delete;
    RInstanceLock &operator=(const RInstanceLock &) = delete;

    // True when this object holds the lock (now or from an earlier call);
    // false when another process holds it or the lock file cannot be made.
    bool tryLock();
    // As tryLock, but a lock found taken is tried again, up to `attempts` tries
    // in all, waiting `backoffMs` before the second and twice as long before
    // each next one: another start's momentary hold must not pass for a
    // running primary.
    bool tryLock(int attempts, int backoffMs);
    bool isLocked() const { return m_locked; }
    // True when the last tryLock failed because the lock file cannot be made
    // at all (no runtime folder), rather than because another process holds it.
    bool isUnavailable() const { return m_unavailable; }

    // Whether another process holds the lock for this name; this process
    // holding it itself counts as "no".
    static bool heldElsewhere(const QString &name);

    // The lock file, "<runtime folder>/<name>.lock".
    static QString lockPath(const QString &name);

    void unlock();

private:
    QString m_path;
    bool m_locked = false;
    bool m_unavailable = false;
};

} // namespace Zq
