#include "extensionsystem/harpel/src/iplugin.h"

#include "extensionsystem/harpel/src/iplugin_p.h"
#include "extensionsystem/harpel/src/pluginmanager.h"

namespace ZqBase {
namespace ExtensionSystem {

IPlugin::IPlugin()
    : d(new Internal::IPluginPrivate)
{}

IPlugin::~IPlugin()
{
    const QList<QPointer<QObject>> objects = d->autoReleasedObjects;
    for (const QPointer<QObject> &obj : objects) {
        if (obj)
            PluginManager::removeObject(obj);
    }
    for (const QPointer<QObject> &obj : objects)
        delete obj.data();
    d->autoReleasedObjects.clear();
    delete d;
    d = nullptr;
}

QObject *IPlugin::remoteCommand(const QStringList &, const QString &, const QStringList &)
{
    return nullptr;
}

QList<QObject *> IPlugin::createTestObjects() const
{
    return {};
}

PluginSpec *IPlugin::pluginSpec() const
{
    return d->pluginSpec;
}

void IPlugin::addObject(QObject *obj)
{
    PluginManager::addObject(obj);
}

void IPlugin::addAutoReleasedObject(QObject *obj)
{
    d->autoReleasedObjects.prepend(obj);
    PluginManager::addObject(obj);
}

void IPlugin::removeObject(QObject *obj)
{
    PluginManager::removeObject(obj);
}

} // namespace ExtensionSystem
} // namespace ZqBase
