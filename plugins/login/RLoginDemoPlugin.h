/*
 * Gives a host one shared login window: repeated createModule calls return the same one until
 * destoryModule deletes it, or null if construction throws.
 */
#pragma once

#include "platform/plugincore/RModulePluginInterface.h"

#include <QObject>

// The factory of the login module "LoginDemoWindow".
class RLoginDemoPlugin : public QObject, public RModulePluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID RModulePluginInterface_iid)
    Q_INTERFACES(RModulePluginInterface)
public:
    RModuleInterface *createModule(RPluginConfig *config) override;
    void destoryModule() override;
};
