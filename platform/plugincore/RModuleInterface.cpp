/*
 * Defines the module base's constructor and virtual destructor out of line.
 */
#include "platform/plugincore/RModuleInterface.h"

RModuleInterface::RModuleInterface() = default;

RModuleInterface::~RModuleInterface() = default;
