#include "plugins/about/RSorveniPlugin.h"

#include "plugins/about/RSorveniWidget.h"

#include <QPointer>

namespace {

// One page object per library, shared by every root object.
QPointer<RSorveniWidget> &instance()
{
    static QPointer<RSorveniWidget> page;
    return page;
}

} // namespace

RSorveniPlugin::RSorveniPlugin(QWidget *)
    : QWidget(nullptr)
{}

RSorveniPlugin::~RSorveniPlugin()
{
    destoryPlugin();
}

RAppCallBackSimply *RSorveniPlugin::callback()
{
    return nullptr;
}

VarnostPlugin *RSorveniPlugin::createPlugin(RPluginConfig *config)
{
    try {
        if (!instance())
            instance() = new RSorveniWidget(config);
        return instance().data();
    } catch (...) {
        return nullptr;
    }
}

void RSorveniPlugin::destoryPlugin()
{
    if (instance()) {
        instance()->deleteLater();
        instance() = nullptr;
    }
}
