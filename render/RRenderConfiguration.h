#pragma once

#include "dorvash_export.h"

namespace Zq {

// Render tuning values: border widths, and when a stream drawn far larger
// than its picture is shown at the picture's own size instead.
class DORVASH_EXPORT RRenderConfiguration
{
public:
    RRenderConfiguration();
    RRenderConfiguration(unsigned int borderWidth, unsigned int windowBorderWidth);

    unsigned int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(unsigned int w) { m_borderWidth = w; }
    unsigned int winodwBorderWidth() const { return m_windowBorderWidth; }
    void setWindowBorderWidth(unsigned int w) { m_windowBorderWidth = w; }
    double maxDisplayScale() const { return m_maxDisplayScale; }
    void setMaxDisplayScale(double s) { m_maxDisplayScale = s; }
    unsigned int windowMs() const { return m_windowMs; }
    void setWindowMs(unsigned int ms) { m_windowMs = ms; }

private:
    unsigned int m_borderWidth = 0;
    unsigned int m_windowBorderWidth = 0;
    double m_maxDisplayScale = 2.0;
    unsigned int m_windowMs = 30000;
};

} // namespace Zq
