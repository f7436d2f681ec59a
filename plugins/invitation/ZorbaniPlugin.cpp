#include "plugins/invitation/ZorbaniPlugin.h"

#include "plugins/invitation/Zorbani.h"

#include <QPointer>

namespace {

// One page object for the whole process, shared by every factory object.
QPointer<Zorbani> &instance()
{
    static QPointer<Zorbani> plugin;
    return plugin;
}

} // namespace

ZorbaniPlugin::~ZorbaniPlugin()
{
    destoryPlugin();
}

VarnostPlugin *ZorbaniPlugin::createPlugin(RPluginConfig *config)
{
    try {
        if (!instance())
            instance() = new Zorbani(config);
        return instance().data();
    } catch (...) {
        return nullptr;
    }
}

void ZorbaniPlugin::destoryPlugin()
{
    if (instance()) {
        instance()->deleteLater();
        instance() = nullptr;
    }
}
