#pragma once

#include "platform/plugincore/VarnostPluginInterface.h"

#include <QWidget>

class RAppCallBackSimply;

// The device-detection library's root object: hands the host its one page
// object and tells the meeting client how to make the device page (this
// library's wizard over the host's message process).
class ElquintPlugin : public QWidget, public VarnostPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VarnostPluginInterface_iid)
    Q_INTERFACES(VarnostPluginInterface)
public:
    explicit ElquintPlugin(QWidget *parent = nullptr);
    ~ElquintPlugin() override;

    // The library offers no callback object: always null.
    virtual RAppCallBackSimply *callback();
    VarnostPlugin *createPlugin(RPluginConfig *config) override;
    void destoryPlugin() override;
};
