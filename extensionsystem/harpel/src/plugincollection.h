#pragma once

#include "extensionsystem/harpel/src/extensionsystem_global.h"

#include <QList>
#include <QString>

namespace ZqBase {
namespace ExtensionSystem {

class PluginSpec;

// A named group of plug-in descriptions (the manager groups them by category). It
// does not own them.
class HARPEL_EXPORT PluginCollection
{
public:
    explicit PluginCollection(const QString &name);
    PluginCollection(const PluginCollection &) = default;
    PluginCollection &operator=(const PluginCollection &) = default;
    ~PluginCollection() = default;

    QString name() const;
    void addPlugin(PluginSpec *pluginInfo);
    void removePlugin(PluginSpec *pluginInfo);
    QList<PluginSpec *> plugins() const;

private:
    QString m_name;
    QList<PluginSpec *> m_plugins;
};

} // namespace ExtensionSystem
} // namespace ZqBase
