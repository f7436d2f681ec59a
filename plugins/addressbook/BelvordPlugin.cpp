#include "plugins/addressbook/BelvordPlugin.h"

#include "plugins/addressbook/Belvord.h"

#include <QPointer>

namespace {

// One page object for the whole process, shared by every factory object.
QPointer<Belvord> &instance()
{
    static QPointer<Belvord> plugin;
    return plugin;
}

} // namespace

BelvordPlugin::~BelvordPlugin()
{
    destoryPlugin();
}

VarnostPlugin *BelvordPlugin::createPlugin(RPluginConfig *config)
{
    try {
        if (!instance())
            instance() = new Belvord(config);
        return instance().data();
    } catch (...) {
        return nullptr;
    }
}

void BelvordPlugin::destoryPlugin()
{
    if (instance()) {
        instance()->deleteLater();
        instance() = nullptr;
    }
}
