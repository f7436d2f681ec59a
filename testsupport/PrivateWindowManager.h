#pragma once

#include <string>

#include <sys/types.h>

namespace testsupport {

// The window manager of scripts/start-desktop.sh (openbox) on a test's own X
// server, in its shipped configuration (a user's own is not read): windows
// there are framed, stacked by layers and focused as on a user's desktop,
// and a press raises the window it lands on. The constructor returns once
// the manager has named itself on the root window (_NET_SUPPORTING_WM_CHECK),
// that is, once it manages the display; the destructor stops it.
class PrivateWindowManager
{
public:
    // `display` as $DISPLAY takes it (":93").
    explicit PrivateWindowManager(const std::string &display);
    ~PrivateWindowManager();
    PrivateWindowManager(const PrivateWindowManager &) = delete;
    PrivateWindowManager &operator=(const PrivateWindowManager &) = delete;

    bool started() const { return m_started; }
    // Why it did not start (for the test's failure message).
    const std::string &error() const { return m_error; }

private:
    void stop();

    pid_t m_pid = -1;
    bool m_started = false;
    std::string m_error;
    // The empty configuration folder it is given, so that it takes the
    // system's configuration.
    std::string m_configHome;
};

} // namespace testsupport
