#pragma once

#include "platform/plugincore/VarnostPluginInterface.h"

#include <QWidget>

class RAppCallBackSimply;

// The settings library's root object: hands the host its one page object,
// created on the first request and kept for the library's life.
class RSystemSettingPlugin : public QWidget, public VarnostPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VarnostPluginInterface_iid)
    Q_INTERFACES(VarnostPluginInterface)
public:
    explicit RSystemSettingPlugin(QWidget *parent = nullptr);
    ~RSystemSettingPlugin() override;

    VarnostPlugin *createPlugin(RPluginConfig *config) override;
    void destoryPlugin() override;
    // This library offers no callback: null, never an exception across the
    // library's edge.
    RAppCallBackSimply *callback();
};
