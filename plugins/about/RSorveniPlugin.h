#pragma once

#include "platform/plugincore/VarnostPluginInterface.h"

#include <QWidget>

class RAppCallBackSimply;

// The about box library's root object: hands the host its one page object.
class RSorveniPlugin : public QWidget, public VarnostPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VarnostPluginInterface_iid)
    Q_INTERFACES(VarnostPluginInterface)
public:
    explicit RSorveniPlugin(QWidget *parent = nullptr);
    ~RSorveniPlugin() override;

    // The library offers no callback object: always null.
    virtual RAppCallBackSimply *callback();
    VarnostPlugin *createPlugin(RPluginConfig *config) override;
    void destoryPlugin() override;
};
