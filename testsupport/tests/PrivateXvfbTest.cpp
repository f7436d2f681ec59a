// The private X server: two at once get displays of their own that answer
// as soon as they are made, a stopped one leaves nothing behind, and one that
// cannot start says so.
#include "testsupport/PrivateXvfb.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Whether the display's socket accepts a client.
bool answers(const std::string &name)
{
    const std::string path = "/tmp/.X11-unix/X" + name.substr(1);
    const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    const bool connected = connect(s, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    close(s);
    return connected;
}

bool exists(const std::string &path)
{
    struct stat st
    {
    };
    return stat(path.c_str(), &st) == 0;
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
    EXPECT_TRUE(answers(first->name()));
    EXPECT_TRUE(answers(second->name()));
    const std::string name = first->name();
    first.reset();
    // The server has exited when the helper is gone: its lock and socket
    // with it, so the number is free again.
    EXPECT_FALSE(exists("/tmp/.X" + name.substr(1) + "-lock"));
    EXPECT_FALSE(answers(name));
    EXPECT_TRUE(answers(second->name()));
}

TEST(PrivateXvfb, AServerThatCannotStartSaysSo)
{
    testsupport::PrivateXvfb server("640x480x24", {"-no-such-option-anywhere"});
    EXPECT_FALSE(server.started());
    EXPECT_TRUE(server.name().empty());
    EXPECT_FALSE(server.error().empty());
}
