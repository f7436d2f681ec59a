#include "plugins/update/FanlowePlugin.h"

#include "plugins/update/Fanlowe.h"

#include <QPointer>

namespace {

QPointer<Fanlowe::Fanlowe> &instance()
{
    static QPointer<Fanlowe::Fanlowe> plugin;
    return plugin;
}

} // namespace

FanlowePlugin::~FanlowePlugin()
{
    destoryPlugin();
}

VarnostPlugin *FanlowePlugin::createPlugin(RPluginConfig *config)
{
    try {
        if (!instance())
            instance() = new Fanlowe::Fanlowe(config);
        else if (config && !instance()->widget())
            // A host made anew (the old one and its configuration are gone)
            // hands its own; a page already made keeps the one it was made
            // with.
            instance()->setConfig(config);
        return instance().data();
    } catch (...) {
        return nullptr;
    }
}

void FanlowePlugin::destoryPlugin()
{
    if (instance())
        instance()->deleteLater();
    instance() = nullptr;
}
