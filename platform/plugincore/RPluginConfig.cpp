/*
 * Supplies the configuration's defaults: reserved() answers null unless a derived class overrides
 * it.
 */
#include "platform/plugincore/RPluginConfig.h"

RPluginConfig::RPluginConfig() = default;

RPluginConfig::~RPluginConfig() = default;

void *RPluginConfig::reserved()
{
    return nullptr;
}
