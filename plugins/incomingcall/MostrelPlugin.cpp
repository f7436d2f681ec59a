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
        else if (config && !instance()->widget())
            // A host made anew (the old one and its configuration are gone)
            // hands its own; a page already made keeps the one it was made
            // with.
            instance()->setConfig(config);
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
