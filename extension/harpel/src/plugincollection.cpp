#include "extension/harpel/src/plugincollection.h"

namespace ZqBase {
namespace ExtensionSystem {

PluginCollection::PluginCollection(const QString &name)
    : m_name(name)
{}

QString PluginCollection::name() const
{
    return m_name;
}

void PluginCollection::addPlugin(PluginSpec *spec)
{
    m_plugins.append(spec);
}

void PluginCollection::removePlugin(PluginSpec *spec)
{
    m_plugins.removeOne(spec);
}

QList<PluginSpec *> PluginCollection::plugins() const
{
    return m_plugins;
}

} // namespace ExtensionSystem
} // namespace ZqBase
