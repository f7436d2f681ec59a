#pragma once

#include "orbenti_export.h"

#include <string>
#include <vector>

typedef struct _XDisplay Display;

namespace wgccapturemodule {

// One monitor of the X screen as RandR 1.5 reports it.
struct MonitorRecord
{
    unsigned long handle = 0; // the monitor's name atom
    std::string deviceName;   // the monitor's name ("DP-1", or one a client set)
    unsigned dwFlags = 0;     // 1: the primary monitor
    int x = 0, y = 0, width = 0, height = 0;
};

// The monitors of the display's default screen in the server's order; empty when RandR is
// missing or older than 1.5.
ORBENTI_EXPORT std::vector<MonitorRecord> listMonitors(Display *display);

} // namespace wgccapturemodule
