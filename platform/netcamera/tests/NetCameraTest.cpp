// The camera's protocol end to end on 127.0.0.1: logins with the right and
// wrong secrets, streaming on and off, peers that are no camera, and no
// secret in what the camera keeps.

#include "platform/netcamera/RNetCameraLink.h"
#include "platform/netcamera/RNetCameraStandIn.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using Zq::RNetCameraLink;
using Zq::RNetCameraStandIn;

namespace {

RNetCameraStandIn::Options camera()
{
    RNetCameraStandIn::Options o;
    o.port = 0;
    o.user = "admin";
    o.password = "s3cret: with spaces";
    o.hardwareId = "VHD-42AB";
    return o;
}

TEST(NetCamera, LoginsByUserAndPassword)
{
    RNetCameraStandIn cam(camera());
    std::string error;
    ASSERT_TRUE(cam.start(&error)) << error;
    struct Case
    {
        const char *user;
        const char *password;
        int result;
    } cases[] = {
        {"admin", "s3cret: with spaces", RNetCameraLink::Ok},
        {"admin", "s3cret", RNetCameraLink::Refused},
        {"Admin", "s3cret: with spaces", RNetCameraLink::Refused},
        {"admin", "", RNetCameraLink::Refused},
    };
    int logins = 0, denied = 0;
    for (const Case &c : cases) {
        RNetCameraLink link;
        EXPECT_EQ(link.connect("127.0.0.1", cam.port(), c.user, c.password), c.result)
            << c.user << "/" << c.password;
        EXPECT_EQ(link.loggedIn(), c.result == RNetCameraLink::Ok);
        EXPECT_EQ(link.hardwareId(), c.result == RNetCameraLink::Ok ? "VHD-42AB" : "");
        ++(c.result == RNetCameraLink::Ok ? logins : denied);
        EXPECT_TRUE(cam.waitFor([&](const RNetCameraStandIn::Counts &k) {
            return k.logins == logins && k.deniedLogins == denied;
        }));
    }
    for (const std::string &line : cam.received())
        EXPECT_EQ(line.find(RNetCameraLink::hex("s3cret")), std::string::npos) << line;
}

TEST(NetCamera, OpensAndClosesTheStream)
{
    RNetCameraStandIn cam(camera());
    ASSERT_TRUE(cam.start());
    std::string again;
    EXPECT_FALSE(cam.start(&again)) << "listening already";
    EXPECT_NE(again.find("started already"), std::string::npos) << again;
    RNetCameraLink link;
    EXPECT_EQ(link.open(1280, 720, 25), RNetCameraLink::NotLoggedIn);
    ASSERT_EQ(link.connect("127.0.0.1", cam.port(), "admin", "s3cret: with spaces"), 0);
    EXPECT_EQ(link.open(1280, 720, 25), RNetCameraLink::Ok);
    EXPECT_TRUE(link.streaming());
    EXPECT_TRUE(cam.waitFor([](const RNetCameraStandIn::Counts &k) {
        return k.streaming == 1 && k.width == 1280 && k.height == 720 && k.fps == 25;
    }));
    EXPECT_EQ(link.close(), RNetCameraLink::Ok);
    EXPECT_FALSE(link.streaming());
    EXPECT_TRUE(cam.waitFor([](const RNetCameraStandIn::Counts &k) { return k.streaming == 0; }));
    // A session that ends while streaming stops the stream with it.
    ASSERT_EQ(link.open(640, 360, 15), RNetCameraLink::Ok);
    ASSERT_TRUE(cam.waitFor([](const RNetCameraStandIn::Counts &k) { return k.streaming == 1; }));
    link.disconnect();
    EXPECT_TRUE(cam.waitFor([](const RNetCameraStandIn::Counts &k) { return k.streaming == 0; }));
    EXPECT_EQ(link.open(640, 360, 15), RNetCameraLink::NotLoggedIn);
}

// A listener that greets with `greeting` (nothing when empty) and then waits
// for the client to go.
class Impostor
{
public:
    explicit Impostor(std::string greeting)
        : m_greeting(std::move(greeting))
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
        ::listen(m_fd, 1);
        socklen_t len = sizeof addr;
        ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&addr), &len);
        port = ntohs(addr.sin_port);
        m_thread = std::thread([this] {
            const int c = ::accept(m_fd, nullptr, nullptr);
            if (c < 0)
                return;
            if (!m_greeting.empty())
                (void)!::send(c, m_greeting.data(), m_greeting.size(), MSG_NOSIGNAL);
            char buf[64];
            while (::recv(c, buf, sizeof buf, 0) > 0) {
            }
            ::close(c);
        });
    }
    ~Impostor()
    {
        ::shutdown(m_fd, SHUT_RDWR);
        m_thread.join();
        ::close(m_fd);
    }
    std::uint16_t port = 0;

private:
    std::string m_greeting;
    int m_fd = -1;
    std::thread m_thread;
};

TEST(NetCamera, PeersThatAreNoCamera)
{
    {
        Impostor web("HTTP/1.1 400 Bad Request\n");
        RNetCameraLink link;
        EXPECT_EQ(link.connect("127.0.0.1", web.port, "admin", "x"), RNetCameraLink::NotACamera);
    }
    {
        // A line longer than any answer, without its end.
        Impostor flood(std::string(4096, 'A'));
        RNetCameraLink link;
        EXPECT_EQ(link.connect("127.0.0.1", flood.port, "admin", "x"), RNetCameraLink::Unreachable);
    }
    // A hardware id that would break the files it is stored in.
    for (const char *greeting : {"VHD/1 \n",
                                 "VHD/1 AB\x01"
                                 "CD\n",
                                 "VHD/1 AB CD\n", "VHD/1 AB\rCD\n", "VHD/1 AB\xc3\xa9\n"}) {
        Impostor odd(greeting);
        RNetCameraLink link;
        EXPECT_EQ(link.connect("127.0.0.1", odd.port, "admin", "x"), RNetCameraLink::NotACamera)
            << greeting;
        EXPECT_EQ(link.hardwareId(), "");
    }
    {
        // Silence: the bounded wait gives up.
        Impostor mute("");
        RNetCameraLink link;
        EXPECT_EQ(link.connect("127.0.0.1", mute.port, "admin", "x", 200),
                  RNetCameraLink::Unreachable);
    }
    RNetCameraStandIn gone(camera());
    ASSERT_TRUE(gone.start());
    const std::uint16_t port = gone.port();
    gone.stop();
    RNetCameraLink link;
    EXPECT_EQ(link.connect("127.0.0.1", port, "admin", "x"), RNetCameraLink::Unreachable);
    EXPECT_EQ(link.connect("not-an-address", 5556, "admin", "x"), RNetCameraLink::Unreachable);
}

// A camera that greets one byte at a time, each well within the time limit
// but the whole greeting far beyond it, and then lets anyone in.
class Trickler
{
public:
    Trickler()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
        ::listen(m_fd, 1);
        socklen_t len = sizeof addr;
        ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&addr), &len);
        port = ntohs(addr.sin_port);
        m_thread = std::thread([this] {
            const int c = ::accept(m_fd, nullptr, nullptr);
            if (c < 0)
                return;
            const std::string greeting = "VHD/1 TRICKLING-CAMERA\n";
            for (char b : greeting) {
                if (::send(c, &b, 1, MSG_NOSIGNAL) != 1)
                    break;
                // The peer's pace, which is the point of this peer.
                std::this_thread::sleep_for(std::chrono::milliseconds(60));
            }
            char buf[256];
            if (::recv(c, buf, sizeof buf, 0) > 0)
                (void)!::send(c, "OK\n", 3, MSG_NOSIGNAL);
            while (::recv(c, buf, sizeof buf, 0) > 0) {
            }
            ::close(c);
        });
    }
    ~Trickler()
    {
        ::shutdown(m_fd, SHUT_RDWR);
        m_thread.join();
        ::close(m_fd);
    }
    std::uint16_t port = 0;

private:
    int m_fd = -1;
    std::thread m_thread;
};

TEST(NetCamera, AnAnswerIsBoundedAsAWhole)
{
    Trickler slow;
    RNetCameraLink link;
    // Each byte comes within 300 ms, the greeting only after well over a second.
    EXPECT_EQ(link.connect("127.0.0.1", slow.port, "admin", "x", 300), RNetCameraLink::Unreachable);
    EXPECT_FALSE(link.loggedIn());
}

TEST(NetCamera, HexRoundTripAndRejects)
{
    std::string out = "kept";
    EXPECT_EQ(RNetCameraLink::hex(std::string("a:\n \xff", 5)), "613a0a20ff");
    EXPECT_TRUE(RNetCameraLink::unhex("613a0a20FF", out));
    EXPECT_EQ(out, std::string("a:\n \xff", 5));
    out = "kept";
    for (const char *bad : {"6", "6g", "zz"}) {
        EXPECT_FALSE(RNetCameraLink::unhex(bad, out)) << bad;
        EXPECT_EQ(out, "kept");
    }
}

} // namespace
