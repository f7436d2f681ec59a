#include "plugins/devicedetection/ElquintPlugin.h"

#include "meetingui/devicetest/DeviceDetection.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "plugins/devicedetection/ElquintWidget.h"

#include <QPointer>

namespace {

// One page object per library, shared by every root object.
QPointer<ElquintWidget> &instance()
{
    static QPointer<ElquintWidget> page;
    return page;
}

} // namespace

ElquintPlugin::ElquintPlugin(QWidget *)
    : QWidget(nullptr)
{}

ElquintPlugin::~ElquintPlugin()
{
    destoryPlugin();
}

RAppCallBackSimply *ElquintPlugin::callback()
{
    return nullptr;
}

VarnostPlugin *ElquintPlugin::createPlugin(RPluginConfig *config)
{
    try {
        if (!instance()) {
            instance() = new ElquintWidget(config);
            RDaveVOClient::getInstance()->setDevicePageMaker([config]() -> QWidget * {
                auto *wizard = new DeviceDetection(config);
                wizard->initWidget();
                return wizard;
            });
        }
        return instance().data();
    } catch (...) {
        return nullptr;
    }
}

void ElquintPlugin::destoryPlugin()
{
    if (instance()) {
        instance()->deleteLater();
        instance() = nullptr;
    }
}
