/*
 * Turns an flock on a per-name file into a lock counted within the process. The first tryLock on a
 * path opens and locks the file and records its descriptor in a shared registry; later holders
 * only raise the count, and the last unlock closes the file. The registry's mutex is held across
 * both the lookup and the file calls in tryLock and unlock, so threads cannot interleave there.
 */
#include "platform/system/RInstanceLock.h"

#include "platform/corelib/RMutex.h"
#include "platform/system/RUserRuntimeDir.h"

#include <QFile>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace Zq {

namespace {

struct Held
{
    int fd = -1;
    // Number of RInstanceLock objects sharing fd; the entry is erased when it reaches zero.
    int users = 0;
};

// The locks this process holds, by path; any thread may take or release one.
struct Registry
{
    RMutex mutex;
    std::map<QString, Held> held ZQ_GUARDED_BY(mutex);
};

// Never destroyed: a lock held by a static object is released at exit, after
// ordinary statics may already be gone.
Registry &registry()
{
    static auto *r = new Registry;
    return *r;
}

} // namespace

RInstanceLock::RInstanceLock(const QString &name)
    : m_path(lockPath(name))
{}

RInstanceLock::~RInstanceLock()
{
    unlock();
}

QString RInstanceLock::lockPath(const QString &name)
{
    const QString dir = RUserRuntimeDir::path();
    if (dir.isEmpty())
        return QString();
    return dir + QLatin1Char('/') + RUserRuntimeDir::safeName(name) + QStringLiteral(".lock");
}

bool RInstanceLock::tryLock()
{
    if (m_locked)
        return true;
    m_unavailable = false;
    if (m_path.isEmpty()) {
        m_unavailable = true;
        return false;
    }
    Registry &r = registry();
    RMutexLocker guard(r.mutex);
    auto it = r.held.find(m_path);
    // An flock belongs to one open of the file, so opening it again here would be refused by this
    // process's own lock. Joining the entry avoids that.
    if (it != r.held.end()) {
        ++it->second.users;
        m_locked = true;
        return true;
    }
    const QByteArray native = QFile::encodeName(m_path);
    // O_CLOEXEC: a child process (the meeting program) must not inherit the
    // lock and keep "a primary runs" alive after we are gone.
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        m_unavailable = true;
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    r.held[m_path] = Held{fd, 1};
    m_locked = true;
    return true;
}

bool RInstanceLock::tryLock(int attempts, int backoffMs)
{
    int wait = std::max(backoffMs, 0);
    // With attempts 4 and backoffMs 50 the waits are 50, 100 and 200 ms. Zero or fewer attempts
    // still make one try.
    for (int attempt = 1;; ++attempt) {
        if (tryLock())
            return true;
        if (m_unavailable || attempt >= attempts)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
        wait *= 2;
    }
}

void RInstanceLock::unlock()
{
    if (!m_locked)
        return;
    m_locked = false;
    Registry &r = registry();
    RMutexLocker guard(r.mutex);
    auto it = r.held.find(m_path);
    if (it == r.held.end())
        return;
    // The file stays on disk: were it removed, one process could hold the deleted file while
    // another locks a new one under the same name.
    if (--it->second.users == 0) {
        ::flock(it->second.fd, LOCK_UN);
        ::close(it->second.fd);
        r.held.erase(it);
    }
}

bool RInstanceLock::heldElsewhere(const QString &name)
{
    const QString path = lockPath(name);
    if (path.isEmpty())
        return false;
    {
        Registry &r = registry();
        RMutexLocker guard(r.mutex);
        if (r.held.count(path))
            return false;
    }
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    // A free lock is taken for a moment by this question, so a start elsewhere may briefly find it
    // busy.
    const bool busy = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    if (!busy)
        ::flock(fd, LOCK_UN);
    ::close(fd);
    return busy;
}

} // namespace Zq
