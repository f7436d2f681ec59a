#include "rtcbusiness/layout/LayoutXmlStore.h"

namespace Zq::RRtc {

LayoutXmlStore *LayoutXmlStore::instance()
{
    static LayoutXmlStore *store = new LayoutXmlStore;
    return store;
}

LayoutDescription LayoutXmlStore::layout(int key)
{
    Zq::RMutexLocker lock(m_lock);
    auto it = m_layouts.find(key);
    if (it == m_layouts.end())
        it = m_layouts.emplace(key, m_builtins.build(key)).first;
    return *it->second;
}

} // namespace Zq::RRtc
