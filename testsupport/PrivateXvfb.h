#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace testsupport {

// An X server of a test's own (Xvfb), for tests that need a screen of another size, a
// display no other test's windows reach, or one whose screen they change. The server picks
// a free display number itself (-displayfd) and writes it once it accepts clients, so tests
// running side by side never meet on one number and the display answers as soon as the
// constructor returns. It does not reset when its last client leaves (a client connecting
// during a reset is refused). The destructor stops the server.
class PrivateXvfb
{
public:
    // `screen` as Xvfb's "-screen 0" takes it ("2560x1440x24"); `extra` are further
    // arguments ("+extension", "Composite").
    explicit PrivateXvfb(const std::string &screen = "1280x720x24",
                         const std::vector<std::string> &extra = {});
    ~PrivateXvfb();
    PrivateXvfb(const PrivateXvfb &) = delete;
    PrivateXvfb &operator=(const PrivateXvfb &) = delete;

    // Whether the server runs and answers on name().
    bool started() const { return !m_name.empty(); }
    // The display as $DISPLAY takes it (":93"); empty when the server did not start.
    const std::string &name() const { return m_name; }
    // Why the server did not start (for the test's failure message).
    const std::string &error() const { return m_error; }

private:
    void stop();

    pid_t m_pid = -1;
    std::string m_name;
    std::string m_error;
};

} // namespace testsupport
