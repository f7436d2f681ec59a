#pragma once

#include "platform/corelib/RMutex.h"
#include "platform/system/NativeWindows.h"

#include <map>

namespace Zq {

// Windows held in memory, set by a test.
class RFakeNativeWindows : public NativeWindows
{
public:
    void set(quint64 window, const NativeWindowState &state) ZQ_EXCLUDES(m_lock);
    void remove(quint64 window) ZQ_EXCLUDES(m_lock);
    NativeWindowState state(quint64 window) override ZQ_EXCLUDES(m_lock);

private:
    Zq::RMutex m_lock;
    std::map<quint64, NativeWindowState> m_windows ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq
