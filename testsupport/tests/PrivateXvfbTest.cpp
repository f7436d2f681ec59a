// The private X server: two at once get displays of their own that answer
// as soon as they are made, a stopped one leaves no process behind, and one
// that cannot start says so.
#include "testsupport/PrivateXvfb.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The process id of the server that accepts a client on the display's
// socket, or -1 when none does.
pid_t serverOn(const std::string &name)
{
    const std::string path = "/tmp/.X11-unix/X" + name.substr(1);
    const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return -1;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    pid_t pid = -1;
    if (connect(s, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0) {
        ucred peer{};
        socklen_t size = sizeof peer;
        if (getsockopt(s, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0)
            pid = peer.pid;
    }
    close(s);
    return pid;
}

} // namespace

TEST(PrivateXvfb, TwoServersAnswerOnDisplaysOfTheirOwnAndLeaveNothingBehind)
{
    auto first = std::make_unique<testsupport::PrivateXvfb>("640x480x24");
    auto second = std::make_unique<testsupport::PrivateXvfb>("800x600x24",
                                                             std::vector<std::string>{"-noreset"});
    ASSERT_TRUE(first->started()) << first->error();
    ASSERT_TRUE(second->started()) << second->error();
    EXPECT_NE(first->name(), second->name());
    const std::string name = first->name();
    const pid_t server = serverOn(name);
    ASSERT_GT(server, 0);
    ASSERT_GT(serverOn(second->name()), 0);
    EXPECT_NE(serverOn(second->name()), server);
    first.reset();
    // The server has exited and been reaped when the helper is gone. Another
    // test running beside this one may take the freed number at once, so the
    // display is either silent or another server's.
    EXPECT_EQ(kill(server, 0), -1);
    EXPECT_EQ(errno, ESRCH);
    EXPECT_NE(serverOn(name), server);
    EXPECT_GT(serverOn(second->name()), 0);
}

TEST(PrivateXvfb, AServerThatCannotStartSaysSo)
{
    testsupport::PrivateXvfb server("640x480x24", {"-no-such-option-anywhere"});
    EXPECT_FALSE(server.started());
    EXPECT_TRUE(server.name().empty());
    EXPECT_FALSE(server.error().empty());
}
