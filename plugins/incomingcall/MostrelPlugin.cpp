#include "plugins/incomingcall/MostrelPlugin.h"

#include "plugins/incomingcall/MostrelWidget.h"

#include <QPointer>

#include <stdexcept>

namespace {

QPointer<Mostrel::MostrelWidget> &instance()
{
    static QPointer<Mostrel::MostrelWidget> plugin;
    return plugin;
}

} // namespace

MostrelPlugin::~MostrelPlugin()
{
    destoryPlugin();
}

VarnostPlugin *MostrelPlugin::createPlugin(RPluginConfig *config)
{
    try {
        if (!instance())
            instance() = new Mostrel::MostrelWidget(config);
        return instance().data();
    } catch (...) {
        return nullptr;
    }
}

void MostrelPlugin::destoryPlugin()
{
    if (instance())
        instance()->deleteLater();
    instance() = nullptr;
}

RAppCallBackSimply *MostrelPlugin::callback()
{
    throw std::logic_error("The method or operation is not implemented.");
}
