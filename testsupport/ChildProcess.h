#pragma once

// A program a test or benchmark starts that ends with the process that
// started it: a test that crashes or is killed leaves no child running (a
// server left behind would hold its port and data folder, and the machine's
// cores).
#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace testsupport {

class ChildProcess : public QProcess
{
protected:
    // In the child, between fork and exec: asks for SIGTERM when the
    // parent goes, and ends at once if it already has. The kernel sends it
    // when the thread that started the child ends, not only the process:
    // start children from a thread that lives as long as they should (the
    // tests' main thread).
    void setupChildProcess() override
    {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent_)
            ::_exit(1);
    }

private:
    const pid_t parent_ = ::getpid();
};

} // namespace testsupport
