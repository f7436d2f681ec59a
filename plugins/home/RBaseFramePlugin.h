#pragma once

#include "platform/plugincore/RModulePluginInterface.h"

#include <QObject>
#include <QPointer>

class HomePage;

// The home frame's factory: one home window for the host.
class RBaseFramePlugin : public QObject, public RModulePluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID RModulePluginInterface_iid)
    Q_INTERFACES(RModulePluginInterface)
public:
    RModuleInterface *createModule(RPluginConfig *config) override;
    void destoryModule() override;
};
