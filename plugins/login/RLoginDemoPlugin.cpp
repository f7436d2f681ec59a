#include "plugins/login/RLoginDemoPlugin.h"

#include "plugins/login/RLoginWindow.h"

#include <QPointer>
#include <QTimer>

namespace {

// The library's one login window; parentless, since the host disposes of
// the factory object right after createModule.
QPointer<RLoginWindow> &module()
{
    static QPointer<RLoginWindow> window;
    return window;
}

} // namespace

RModuleInterface *RLoginDemoPlugin::createModule(RPluginConfig *config)
{
    try {
        if (!module()) {
            module() = new RLoginWindow(config, "LoginDemoWindow");
            // The host connects initFinished after createModule returns.
            QPointer<RLoginWindow> window = module();
            QTimer::singleShot(0, window, [window] {
                if (window)
                    window->announceReady();
            });
        }
        return module().data();
    } catch (...) {
        return nullptr;
    }
}

void RLoginDemoPlugin::destoryModule()
{
    delete module().data();
    module() = nullptr;
}
