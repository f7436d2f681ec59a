#pragma once

#include "platform/plugincore/VarnostPluginInterface.h"

#include <QWidget>

// The layout chooser library's root object: hands a host its one page
// object, and destroys it at once when asked.
class LurmontPlugin : public QWidget, public VarnostPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VarnostPluginInterface_iid)
    Q_INTERFACES(VarnostPluginInterface)
public:
    explicit LurmontPlugin(QWidget *parent = nullptr);
    ~LurmontPlugin() override;

    VarnostPlugin *createPlugin(RPluginConfig *config) override;
    void destoryPlugin() override;
};
