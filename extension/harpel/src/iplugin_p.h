#pragma once

#include <QList>

class QObject;

namespace ZqBase {
namespace ExtensionSystem {

class PluginSpec;

namespace Internal {

class IPluginPrivate
{
public:
    PluginSpec *pluginSpec = nullptr;
    QList<QObject *> autoReleasedObjects; // newest first
};

} // namespace Internal
} // namespace ExtensionSystem
} // namespace ZqBase
