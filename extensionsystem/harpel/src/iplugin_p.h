#pragma once

#include <QList>
#include <QPointer>

class QObject;

namespace ZqBase {
namespace ExtensionSystem {

class PluginSpec;

namespace Internal {

class IPluginPrivate
{
public:
    PluginSpec *pluginSpec = nullptr;
    // Newest first. Guarded: an object something else deleted first (a Qt
    // parent, an aggregate) is neither withdrawn nor deleted again.
    QList<QPointer<QObject>> autoReleasedObjects;
};

} // namespace Internal
} // namespace ExtensionSystem
} // namespace ZqBase
