/*
 * Defines the interface's defaulted constructor and virtual destructor out of line, in one place.
 */
#include "platform/plugincore/VarnostPluginInterface.h"

VarnostPluginInterface::VarnostPluginInterface() = default;

VarnostPluginInterface::~VarnostPluginInterface() = default;
