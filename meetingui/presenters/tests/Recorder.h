/*
 * Keeps a mutex-guarded list of call strings that fakes append to and tests read back, count or
 * clear.
 */
#pragma once

#include "platform/corelib/RMutex.h"

#include <algorithm>
#include <string>
#include <vector>

namespace presenterfakes {

// Notes the operations called on a fake, in order; any thread.
class Recorder
{
public:
    void note(const std::string &call) const ZQ_EXCLUDES(m_mutex)
    {
        Zq::RMutexLocker lock(m_mutex);
        m_calls.push_back(call);
    }
    // Returns a copy taken under the lock, so later notes from other threads don't change it.
    std::vector<std::string> calls() const ZQ_EXCLUDES(m_mutex)
    {
        Zq::RMutexLocker lock(m_mutex);
        return m_calls;
    }
    // Compares whole strings: "add 1" does not count "add 10".
    int count(const std::string &call) const ZQ_EXCLUDES(m_mutex)
    {
        Zq::RMutexLocker lock(m_mutex);
        return int(std::count(m_calls.begin(), m_calls.end(), call));
    }
    void forget() ZQ_EXCLUDES(m_mutex)
    {
        Zq::RMutexLocker lock(m_mutex);
        m_calls.clear();
    }

private:
    // Mutable, as the const methods lock it too.
    mutable Zq::RMutex m_mutex;
    mutable std::vector<std::string> m_calls ZQ_GUARDED_BY(m_mutex);
};

} // namespace presenterfakes
