#pragma once

#include "platform/plugincore/VarnostPluginInterface.h"

#include <QWidget>

// The version-update library's root object: hands the host its one
// sub-plug-in.
class FanlowePlugin : public QWidget, public VarnostPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VarnostPluginInterface_iid)
    Q_INTERFACES(VarnostPluginInterface)
public:
    ~FanlowePlugin() override;
    VarnostPlugin *createPlugin(RPluginConfig *config) override;
    void destoryPlugin() override;
};
