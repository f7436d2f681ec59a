#include "plugins/personaldata/RPersonalSettingPlugin.h"

#include "plugins/personaldata/RPersonalSettingWidget.h"

#include <QPointer>

namespace {

// One page object per library, shared by every root object.
QPointer<RPersonalSettingWidget> &instance()
{
    static QPointer<RPersonalSettingWidget> page;
    return page;
}

} // namespace

RPersonalSettingPlugin::RPersonalSettingPlugin(QWidget *)
    : QWidget(nullptr)
{}

RPersonalSettingPlugin::~RPersonalSettingPlugin()
{
    destoryPlugin();
}

VarnostPlugin *RPersonalSettingPlugin::createPlugin(RPluginConfig *config)
{
    try {
        if (!instance())
            instance() = new RPersonalSettingWidget(config);
        return instance().data();
    } catch (...) {
        return nullptr;
    }
}

void RPersonalSettingPlugin::destoryPlugin()
{
    if (instance()) {
        instance()->deleteLater();
        instance() = nullptr;
    }
}
