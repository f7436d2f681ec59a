#include "plugins/home/RBaseFramePlugin.h"

#include "plugins/home/HomePage.h"

namespace {

// One window for the whole library: the host disposes of the factory object
// right after createModule, so the window is kept here, parentless, and a
// QPointer notices when the host deletes it at quit.
QPointer<HomePage> &module()
{
    static QPointer<HomePage> page;
    return page;
}

} // namespace

RModuleInterface *RBaseFramePlugin::createModule(RPluginConfig *config)
{
    try {
        if (!module())
            module() = new HomePage(config);
        return module().data();
    } catch (...) {
        return nullptr;
    }
}

void RBaseFramePlugin::destoryModule()
{
    delete module().data();
    module() = nullptr;
}
