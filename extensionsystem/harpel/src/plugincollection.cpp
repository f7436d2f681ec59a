/*
 * Keeps plug-in pointers in the order they were added, with no check for null or duplicates.
 */
#include "extensionsystem/harpel/src/plugincollection.h"

namespace ZqBase {
namespace ExtensionSystem {

PluginCollection::PluginCollection(const QString &name)
    : m_name(name)
{}

QString PluginCollection::name() const
{
    return m_name;
}

void PluginCollection::addPlugin(PluginSpec *pluginInfo)
{
    m_plugins.append(pluginInfo);
}

void PluginCollection::removePlugin(PluginSpec *pluginInfo)
{
    // Only the first match goes; an absent pointer changes nothing.
    m_plugins.removeOne(pluginInfo);
}

QList<PluginSpec *> PluginCollection::plugins() const
{
    return m_plugins;
}

} // namespace ExtensionSystem
} // namespace ZqBase
