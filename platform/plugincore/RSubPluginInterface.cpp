/*
 * Gives the three reserved calls empty bodies, so a plug-in must override only the pure virtual
 * ones.
 */
#include "platform/plugincore/RSubPluginInterface.h"

RSubPluginInterface::RSubPluginInterface() = default;

RSubPluginInterface::~RSubPluginInterface() = default;

void RSubPluginInterface::reserved1(std::int32_t) {}

void RSubPluginInterface::reserved2() {}

void RSubPluginInterface::reserved3(std::int32_t) {}
