#include "plugins/screenshare/KestivaPlug.h"

#include "plugins/screenshare/UmbrastWidget.h"

#include <QPointer>

namespace {

QPointer<Kestiva::UmbrastWidget> &instance()
{
    static QPointer<Kestiva::UmbrastWidget> plugin;
    return plugin;
}

} // namespace

KestivaPlug::~KestivaPlug()
{
    destoryPlugin();
}

VarnostPlugin *KestivaPlug::createPlugin(RPluginConfig *config)
{
    try {
        if (!instance())
            instance() = new Kestiva::UmbrastWidget(config);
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

void KestivaPlug::destoryPlugin()
{
    if (instance())
        instance()->deleteLater();
    instance() = nullptr;
}
