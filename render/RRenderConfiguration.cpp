#include "render/RRenderConfiguration.h"

namespace Zq {

RRenderConfiguration::RRenderConfiguration() = default;

RRenderConfiguration::RRenderConfiguration(unsigned int borderWidth, unsigned int windowBorderWidth)
    : m_borderWidth(borderWidth)
    , m_windowBorderWidth(windowBorderWidth)
{}

} // namespace Zq
