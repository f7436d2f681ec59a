/*
 * Hands the host a single settings page, built on the first request and returned again on later
 * ones until it is given up.
 */
#include "plugins/settings/RSystemSettingPlugin.h"

#include "platform/corelib/RLog.h"
#include "plugins/settings/RSystemSettingWidget.h"

#include <QPointer>

namespace {

// One page object per library, shared by every root object.
QPointer<Acquen::RSystemSettingWidget> &instance()
{
    static QPointer<Acquen::RSystemSettingWidget> page;
    return page;
}

} // namespace

RSystemSettingPlugin::RSystemSettingPlugin(QWidget *)
    : QWidget(nullptr)
{}

RSystemSettingPlugin::~RSystemSettingPlugin()
{
    destoryPlugin();
}

VarnostPlugin *RSystemSettingPlugin::createPlugin(RPluginConfig *config)
{
    try {
        // A config passed while the page exists is ignored.
        if (!instance())
            instance() = new Acquen::RSystemSettingWidget(config);
        return instance().data();
    } catch (...) {
        rtraceLog(4, "RSystemSettingPlugin::createPlugin Unknown exception");
        return nullptr;
    }
}

void RSystemSettingPlugin::destoryPlugin()
{
    if (instance()) {
        // Deletion waits for the event loop, but the pointer is cleared at once, so the next
        // createPlugin builds a new page.
        instance()->deleteLater();
        instance() = nullptr;
    }
}

RAppCallBackSimply *RSystemSettingPlugin::callback()
{
    return nullptr;
}
