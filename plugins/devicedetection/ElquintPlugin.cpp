#include "plugins/devicedetection/ElquintPlugin.h"

#include "platform/plugincore/RPluginConfig.h"
#include "plugins/devicedetection/ElquintAudio.h"

#include "platform/plugincore/RDaveVOClient.h"
#include "plugins/devicedetection/ElquintWidget.h"
#include "programkit/devicetest/DeviceDetection.h"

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
            // The maker outlives this page object in the client, but the
            // host's configuration does not: it builds only while the page
            // object that carries the configuration is alive.
            RDaveVOClient::getInstance()->setDevicePageMaker([]() -> QWidget * {
                ElquintWidget *page = instance().data();
                if (!page)
                    return nullptr;
                auto *wizard = new DeviceDetection(page->config());
                wizard->initWidget();
                // Its child: the sound devices behind its speaker and
                // microphone pages.
                new ElquintAudio(wizard,
                                 page->config() ? page->config()->messageProcess() : nullptr);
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
