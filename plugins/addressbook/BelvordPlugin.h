#pragma once

#include "platform/plugincore/VarnostPluginInterface.h"

#include <QWidget>

// The address-book library's root object: hands the host its one page object.
class BelvordPlugin : public QWidget, public VarnostPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VarnostPluginInterface_iid)
    Q_INTERFACES(VarnostPluginInterface)
public:
    ~BelvordPlugin() override;
    VarnostPlugin *createPlugin(RPluginConfig *config) override;
    void destoryPlugin() override;
};
