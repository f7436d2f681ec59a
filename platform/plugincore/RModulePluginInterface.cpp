/*
 * Defines the root-object interface's constructor and destructor; neither creates or deletes a
 * module.
 */
#include "platform/plugincore/RModulePluginInterface.h"

RModulePluginInterface::RModulePluginInterface() = default;

RModulePluginInterface::~RModulePluginInterface() = default;
