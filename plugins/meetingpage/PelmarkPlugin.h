#pragma once

#include "platform/plugincore/VarnostPluginInterface.h"

#include <QWidget>

// The meeting page library's root object: hands the host its one sub-plug-in.
class PelmarkPlugin : public QWidget, public VarnostPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VarnostPluginInterface_iid)
    Q_INTERFACES(VarnostPluginInterface)
public:
    VarnostPlugin *createPlugin(RPluginConfig *config) override;
    void destoryPlugin() override;
};
