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

bool LayoutXmlStore::loadStyles(const std::string &path)
{
    LayoutXmlStyleConfig config(path);
    const bool loaded = config.isLoaded() && !config.styles().empty();
    Zq::RMutexLocker lock(m_lock);
    m_styles = loaded ? config.styles() : std::list<LayoutXmlStyleConfig::Style>();
    return loaded;
}

std::list<LayoutXmlStyleConfig::Style> LayoutXmlStore::styles() const
{
    Zq::RMutexLocker lock(m_lock);
    return m_styles;
}

} // namespace Zq::RRtc
