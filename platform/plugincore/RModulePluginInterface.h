#pragma once

#include <QtPlugin>

#include "cadrimo_export.h"

class RModuleInterface;
class RPluginConfig;

// The root object of a module library (login module, home frame) answers this
// interface. createModule returns the library's one module, created without
// a parent on the first call: the host calls deleteLater on the root object
// right after createModule, and the module must outlive it. The host never
// calls destoryModule.
class CADRIMO_EXPORT RModulePluginInterface
{
public:
    RModulePluginInterface();
    virtual ~RModulePluginInterface();

    virtual RModuleInterface *createModule(RPluginConfig *config) = 0;
    virtual void destoryModule() = 0;

    RModulePluginInterface(const RModulePluginInterface &) = delete;
    RModulePluginInterface &operator=(const RModulePluginInterface &) = delete;
};

#define RModulePluginInterface_iid "Vimoro.R.module.Plugin.RModulePluginInterface"
Q_DECLARE_INTERFACE(RModulePluginInterface, RModulePluginInterface_iid)
