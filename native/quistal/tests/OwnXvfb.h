#pragma once

// An X server of a test's own, for tests that change its screen or its monitors (which the
// shared test display must not see), on a display number the server picks. Tests skip when no
// Xvfb can be started.

#include <gtest/gtest.h>

// After the test framework: Xlib defines macros (None, Bool) that its headers use as names.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

extern char **environ;

namespace quistaltest {

class OwnXvfb
{
public:
    explicit OwnXvfb(const std::string &screen = "1280x720x24")
    {
        // The server picks a free display number itself and writes it to the pipe once it
        // accepts clients, so tests that run side by side never meet on one number.
        int fds[2];
        if (pipe(fds) != 0)
            return;
        const std::string fd = std::to_string(fds[1]);
        const char *argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                              screen.c_str(), "-nolisten",  "tcp",      nullptr};
        // Its output goes nowhere: a pipe the server kept open would outlive the test.
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addclose(&files, fds[0]);
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&pid_, "Xvfb", &files, nullptr, const_cast<char **>(argv), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
        close(fds[1]);
        std::string number;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (pid_ > 0 && std::chrono::steady_clock::now() < until) {
            pollfd p{fds[0], POLLIN, 0};
            if (poll(&p, 1, 100) <= 0)
                continue;
            char c;
            if (read(fds[0], &c, 1) != 1 || c == '\n')
                break;
            number += c;
        }
        close(fds[0]);
        if (number.empty())
            return;
        name_ = ":" + number;
        display_ = XOpenDisplay(name_.c_str());
    }
    ~OwnXvfb()
    {
        if (display_)
            XCloseDisplay(display_);
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    Display *display() const { return display_; }
    const std::string &name() const { return name_; }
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
    pid_t pid_ = -1;
    std::string name_;
    Display *display_ = nullptr;
};
} // namespace quistaltest
