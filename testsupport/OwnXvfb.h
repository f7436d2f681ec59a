#pragma once

// An X server of a test's own, for tests that change its screen or its monitors (which the
// shared test display must not see), with a connection to it. Tests skip when no Xvfb can be
// started.

#include "testsupport/PrivateXvfb.h"

#include <gtest/gtest.h>

// After the test framework: Xlib defines macros (None, Bool) that its headers use as names.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <cstring>
#include <string>

namespace testsupport {

class OwnXvfb
{
public:
    explicit OwnXvfb(const std::string &screen = "1280x720x24")
        : server_(screen)
    {
        if (server_.started())
            display_ = XOpenDisplay(server_.name().c_str());
    }
    ~OwnXvfb()
    {
        if (display_)
            XCloseDisplay(display_);
    }
    Display *display() const { return display_; }
    const std::string &name() const { return server_.name(); }
    // Makes the screen 640 x 480, as a resolution change or an unplugged monitor does.
    bool shrink()
    {
        Window root = DefaultRootWindow(display_);
        XRRScreenResources *res = XRRGetScreenResources(display_, root);
        if (!res || res->ncrtc < 1 || res->noutput < 1)
            return false;
        XRRModeInfo mode;
        std::memset(&mode, 0, sizeof mode);
        char modeName[] = "640x480-test";
        mode.width = 640;
        mode.height = 480;
        mode.dotClock = 25175000;
        mode.hTotal = 800;
        mode.vTotal = 525;
        mode.name = modeName;
        mode.nameLength = static_cast<unsigned>(std::strlen(modeName));
        const RRMode id = XRRCreateMode(display_, root, &mode);
        XRRAddOutputMode(display_, res->outputs[0], id);
        const Status set = XRRSetCrtcConfig(display_, res, res->crtcs[0], CurrentTime, 0, 0, id,
                                            RR_Rotate_0, &res->outputs[0], 1);
        XRRSetScreenSize(display_, root, 640, 480, 169, 127);
        XSync(display_, False);
        XRRFreeScreenResources(res);
        XWindowAttributes attrs{};
        XGetWindowAttributes(display_, root, &attrs);
        return set == 0 && attrs.width == 640 && attrs.height == 480;
    }

private:
    testsupport::PrivateXvfb server_;
    Display *display_ = nullptr;
};
} // namespace testsupport
