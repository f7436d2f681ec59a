#pragma once

#include "mivarexwindow_export.h"

namespace Zq::RDaveVOView {

// What this desktop allows a share to offer. The chooser hides the
// application-window tiles only where the window-capture back-end reports
// that it cannot read single windows (no X Composite extension, version 0.2
// or later).
struct MIVAREXWINDOW_EXPORT PlatformCaps
{
    bool windowShare = true;
    // No capture of the computer's own sound exists here: the option is
    // offered disabled.
    bool audioShare = false;

    static PlatformCaps detect();
};

} // namespace Zq::RDaveVOView
