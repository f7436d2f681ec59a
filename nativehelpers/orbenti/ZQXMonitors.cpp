/*
 * Asks the X server through RandR for its active monitors and copies each into a record that owns
 * its data, so nothing allocated by Xlib outlives the call. A null display or a missing extension
 * gives an empty list.
 */
#include "nativehelpers/orbenti/ZQXMonitors.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace wgccapturemodule {

std::vector<MonitorRecord> listMonitors(Display *display)
{
    std::vector<MonitorRecord> out;
    if (!display)
        return out;
    int event = 0, error = 0, major = 0, minor = 0;
    // Monitor objects came with RandR 1.5: 1.4 is turned away, 1.5 and 2.0 pass.
    if (!XRRQueryExtension(display, &event, &error) || !XRRQueryVersion(display, &major, &minor) ||
        major < 1 || (major == 1 && minor < 5))
        return out;
    int count = 0;
    XRRMonitorInfo *monitors = XRRGetMonitors(display, DefaultRootWindow(display), True, &count);
    for (int i = 0; monitors && i < count; ++i) {
        MonitorRecord r;
        r.handle = monitors[i].name;
        if (char *name = XGetAtomName(display, monitors[i].name)) {
            r.deviceName = name;
            XFree(name);
        }
        r.dwFlags = monitors[i].primary ? 1u : 0u;
        r.x = monitors[i].x;
        r.y = monitors[i].y;
        r.width = monitors[i].width;
        r.height = monitors[i].height;
        out.push_back(r);
    }
    if (monitors)
        XRRFreeMonitors(monitors);
    return out;
}

} // namespace wgccapturemodule
