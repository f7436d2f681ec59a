#include "plugins/meetingpage/PelmarkPlugin.h"

#include "plugins/meetingpage/Jolvern.h"

#include <QPointer>

namespace {

// The library owns its one sub-plug-in; the host never deletes it, and the
// QPointer notices if anything else does.
QPointer<Pelmark::Jolvern> &instance()
{
    static QPointer<Pelmark::Jolvern> plugin;
    return plugin;
}

} // namespace

VarnostPlugin *PelmarkPlugin::createPlugin(RPluginConfig *config)
{
    try {
        if (!instance())
            instance() = new Pelmark::Jolvern(config);
        return instance().data();
    } catch (...) {
        return nullptr;
    }
}

void PelmarkPlugin::destoryPlugin()
{
    delete instance().data();
    instance() = nullptr;
}
