/*
 * Keeps one page object behind a static pointer: createPlugin builds it when there is none, and
 * destoryPlugin, which the destructor also runs, schedules its deletion and clears the pointer, so
 * the next createPlugin builds a new one.
 */
#include "plugins/livebroadcast/RemboltPlugin.h"

#include "plugins/livebroadcast/Rembolt.h"

#include <QPointer>

namespace {

// One page object per library, shared by every root object.
QPointer<Rembolt> &instance()
{
    static QPointer<Rembolt> page;
    return page;
}

} // namespace

RemboltPlugin::RemboltPlugin(QWidget *)
    : QWidget(nullptr)
{}

RemboltPlugin::~RemboltPlugin()
{
    destoryPlugin();
}

VarnostPlugin *RemboltPlugin::createPlugin(RPluginConfig *config)
{
    try {
        if (!instance())
            instance() = new Rembolt(config);
        return instance().data();
    } catch (...) {
        return nullptr;
    }
}

void RemboltPlugin::destoryPlugin()
{
    if (instance()) {
        instance()->deleteLater();
        instance() = nullptr;
    }
}
