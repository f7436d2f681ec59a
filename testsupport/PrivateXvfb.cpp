#include "testsupport/PrivateXvfb.h"

#include <cerrno>
#include <chrono>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace testsupport {

namespace {

// The descriptor the server writes its display number to.
constexpr int kDisplayFd = 3;

// A safety limit for a loaded machine, never a pace: the wait ends when the
// server writes its number or exits.
constexpr auto kStartLimit = std::chrono::seconds(30);

} // namespace

PrivateXvfb::PrivateXvfb(const std::string &screen, const std::vector<std::string> &extra)
{
    // Both ends close on exec: only the server gets the writing end, as its
    // descriptor 3, so no other child (a test's own child process) holds it
    // open and an exited server is seen at once.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        m_error = std::string("pipe: ") + std::strerror(errno);
        return;
    }
    // No reset when the last client leaves: a client connecting during the
    // reset is refused, as when one of a test's programs quits and the next
    // starts.
    std::vector<std::string> args = {"Xvfb",      "-displayfd", std::to_string(kDisplayFd),
                                     "-screen",   "0",          screen,
                                     "-nolisten", "tcp",        "-noreset"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // Its output goes nowhere: a pipe of the test runner the server kept
    // open would hold the runner until the server ends.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, fds[1], kDisplayFd);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&m_pid, "Xvfb", &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    close(fds[1]);
    if (spawned != 0) {
        m_pid = -1;
        close(fds[0]);
        m_error =
            std::string("Xvfb (package xvfb) could not be started: ") + std::strerror(spawned);
        return;
    }

    std::string number;
    bool ended = false;
    const auto until = std::chrono::steady_clock::now() + kStartLimit;
    while (!ended) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              until - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0)
            break;
        pollfd p{fds[0], POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char c = 0;
        const ssize_t n = read(fds[0], &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        // The number ends with a newline; a server that exits closes the
        // pipe without one.
        if (n == 1 && c != '\n')
            number += c;
        else
            ended = true;
    }
    close(fds[0]);
    if (!ended || number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
        m_error = ended ? "Xvfb exited without a display" : "Xvfb gave no display within the limit";
        stop();
        return;
    }
    m_name = ":" + number;
}

PrivateXvfb::~PrivateXvfb()
{
    stop();
}

void PrivateXvfb::stop()
{
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    while (waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    m_pid = -1;
    m_name.clear();
}

} // namespace testsupport
