#include "testsupport/RFakeNativeWindows.h"

namespace Zq {

void RFakeNativeWindows::set(quint64 window, const NativeWindowState &state)
{
    Zq::RMutexLocker lock(m_lock);
    m_windows[window] = state;
}

void RFakeNativeWindows::remove(quint64 window)
{
    Zq::RMutexLocker lock(m_lock);
    m_windows.erase(window);
}

NativeWindowState RFakeNativeWindows::state(quint64 window)
{
    Zq::RMutexLocker lock(m_lock);
    auto it = m_windows.find(window);
    return it == m_windows.end() ? NativeWindowState() : it->second;
}

} // namespace Zq
