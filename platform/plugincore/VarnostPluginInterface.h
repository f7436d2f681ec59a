#pragma once

#include <QtPlugin>

#include "cadrimo_export.h"

class RPluginConfig;
class VarnostPlugin;

// The root object of a page plug-in library answers this interface.
// createPlugin returns the library's one page plug-in object (created
// without a parent on the first call, the same object on every later call);
// it may return null, which the host treats as a failed load. The library
// owns its plug-in object: the host calls destoryPlugin when it tears its
// windows down, and the library lets the object go then (a later
// createPlugin makes a new one).
class CADRIMO_EXPORT VarnostPluginInterface
{
public:
    VarnostPluginInterface();
    virtual ~VarnostPluginInterface();

    virtual VarnostPlugin *createPlugin(RPluginConfig *config) = 0;
    virtual void destoryPlugin() = 0;

    VarnostPluginInterface(const VarnostPluginInterface &) = delete;
    VarnostPluginInterface &operator=(const VarnostPluginInterface &) = delete;
};

#define VarnostPluginInterface_iid "Vimoro.R.module.Plugin.VarnostPluginInterface"
Q_DECLARE_INTERFACE(VarnostPluginInterface, VarnostPluginInterface_iid)
