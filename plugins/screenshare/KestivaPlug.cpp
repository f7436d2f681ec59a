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
