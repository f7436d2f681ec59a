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
    explicit RInstanceLock(const QString& name);
    ~RInstanceLock();

    RInstanceLock(const RInstanceLock&) = delete;
    RInstanceLock& operator=(const RInstanceLock&) = delete;

    // True when this object holds the lock (now or from an earlier call);
    // false when another process holds it or the lock file cannot be made.
    bool tryLock();
    bool isLocked() const { return m_locked; }

    // Whether another process holds the lock for this name; this process
    // holding it itself counts as "no".
    static bool heldElsewhere(const QString& name);

    // The lock file, "<runtime folder>/<name>.lock".
    static QString lockPath(const QString& name);

    void unlock();

private:
    QString m_path;
    bool m_locked = false;
};

} // namespace Zq
