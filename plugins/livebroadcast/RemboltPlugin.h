#pragma once

#include "platform/plugincore/VarnostPluginInterface.h"

#include <QWidget>

// The live-broadcast library's root object: hands a host its one page object.
class RemboltPlugin : public QWidget, public VarnostPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VarnostPluginInterface_iid)
    Q_INTERFACES(VarnostPluginInterface)
public:
    explicit RemboltPlugin(QWidget *parent = nullptr);
    ~RemboltPlugin() override;

    VarnostPlugin *createPlugin(RPluginConfig *config) override;
    void destoryPlugin() override;
};
