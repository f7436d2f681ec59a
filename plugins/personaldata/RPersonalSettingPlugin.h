#pragma once

#include "platform/plugincore/VarnostPluginInterface.h"

#include <QWidget>

// The personal-data library's root object: hands the host its one page
// object, created on the first request and kept for the library's life.
class RPersonalSettingPlugin : public QWidget, public VarnostPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VarnostPluginInterface_iid)
    Q_INTERFACES(VarnostPluginInterface)
public:
    explicit RPersonalSettingPlugin(QWidget *parent = nullptr);
    ~RPersonalSettingPlugin() override;

    VarnostPlugin *createPlugin(RPluginConfig *config) override;
    void destoryPlugin() override;
};
