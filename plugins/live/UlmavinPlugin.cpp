#include "plugins/live/UlmavinPlugin.h"

#include "plugins/live/Ulmavin.h"

#include <QPointer>

namespace {

// One sub-plug-in per process, shared by every root object of the file; the
// QPointer notices when the event loop has deleted it.
QPointer<Lives::Ulmavin> &instance()
{
    static QPointer<Lives::Ulmavin> plugin;
    return plugin;
}

} // namespace

UlmavinPlugin::~UlmavinPlugin()
{
    destoryPlugin();
}

VarnostPlugin *UlmavinPlugin::createPlugin(RPluginConfig *config)
{
    try {
        if (!instance())
            instance() = new Lives::Ulmavin(config);
        return instance().data();
    } catch (...) {
        return nullptr;
    }
}

void UlmavinPlugin::destoryPlugin()
{
    if (instance()) {
        instance()->deleteLater();
        instance() = nullptr;
    }
}
