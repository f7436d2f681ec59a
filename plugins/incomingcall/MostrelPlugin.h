#pragma once

#include "platform/plugincore/VarnostPluginInterface.h"

#include <QWidget>

class RAppCallBackSimply;

// The incoming-call library's root object: hands the host its one
// sub-plug-in.
class MostrelPlugin : public QWidget, public VarnostPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VarnostPluginInterface_iid)
    Q_INTERFACES(VarnostPluginInterface)
public:
    ~MostrelPlugin() override;
    VarnostPlugin *createPlugin(RPluginConfig *config) override;
    void destoryPlugin() override;
    // Not offered by this library; throws std::logic_error.
    virtual RAppCallBackSimply *callback();
};
