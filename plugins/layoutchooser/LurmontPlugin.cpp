/*
 * Creates the shared page on first request and returns that same page until it is destroyed.
 */
#include "plugins/layoutchooser/LurmontPlugin.h"

#include "plugins/layoutchooser/Lurmont.h"

#include <QPointer>

namespace {

// One page object per library, shared by every root object.
QPointer<Lurmont> &instance()
{
    static QPointer<Lurmont> page;
    return page;
}

} // namespace

LurmontPlugin::LurmontPlugin(QWidget *)
    : QWidget(nullptr)
{}

LurmontPlugin::~LurmontPlugin()
{
    destoryPlugin();
}

VarnostPlugin *LurmontPlugin::createPlugin(RPluginConfig *config)
{
    try {
        // The config counts only when a page is built; later calls ignore theirs.
        if (!instance())
            instance() = new Lurmont(config);
        return instance().data();
    } catch (...) {
        return nullptr;
    }
}

void LurmontPlugin::destoryPlugin()
{
    // Deleting null does nothing, so repeated calls are harmless.
    delete instance().data();
    instance() = nullptr;
}
