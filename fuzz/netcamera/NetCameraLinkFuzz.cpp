// libFuzzer target over the client of the network cameras' line protocol
// (RNetCameraLink): a session with a camera of the target's own on
// 127.0.0.1 that answers with the input's bytes. The input is cut at its zero
// bytes: the first piece is sent once the link connects (its greeting), the
// next after each line the link sends; when none is left the camera ends its
// side, so no answer is waited for past the bytes. The link connects and
// logs in, and when logged in opens the stream and closes it. Its time limit
// per answer is short: a piece without a line's end leaves both ends waiting
// until it passes.
//
// Checked: the link is logged in exactly when its login answered Ok, with a
// hardware id the camera greeted it with (its first line; printable, no
// spaces), and with none after a failed login; it streams
// exactly when its open answered Ok and no longer after a close that did; a
// refused or failed step leaves it as it was; and what reaches the camera is
// the protocol's lines only, the login's user and password hex-encoded, the
// password never in the clear.
#include "platform/netcamera/RNetCameraLink.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using Zq::RNetCameraLink;

const char kUser[] = "admin";
const char kPassword[] = "s3cret: with spaces";

// The camera's listening socket, made once.
struct Camera
{
    Camera()
    {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 ||
            ::listen(fd, 4) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len) != 0)
            std::abort();
        port = ntohs(addr.sin_port);
    }
    int fd = -1;
    std::uint16_t port = 0;
};

bool sendAll(int fd, const std::string &bytes)
{
    std::size_t at = 0;
    while (at < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        at += std::size_t(n);
    }
    return true;
}

// One session: the pieces in turn, and every line the link sent.
void serve(int listener, const std::vector<std::string> &pieces, std::vector<std::string> &lines)
{
    const int c = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (c < 0)
        return;
    timeval bound{10, 0};
    ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    std::size_t next = 0;
    bool open = sendAll(c, pieces[next++]);
    std::string got;
    char buffer[512];
    for (;;) {
        if (open && next == pieces.size()) {
            ::shutdown(c, SHUT_WR);
            open = false;
        }
        const ssize_t n = ::recv(c, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        got.append(buffer, std::size_t(n));
        std::size_t end;
        while ((end = got.find('\n')) != std::string::npos) {
            lines.push_back(got.substr(0, end));
            got.erase(0, end + 1);
            if (open)
                open = sendAll(c, pieces[next++]);
        }
    }
    if (!got.empty())
        lines.push_back(got);
    ::close(c);
}

bool printableId(const std::string &id)
{
    if (id.empty())
        return false;
    for (unsigned char ch : id)
        if (ch <= 0x20 || ch >= 0x7f)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Camera *camera = new Camera;
    std::vector<std::string> pieces(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            pieces.emplace_back();
        else
            pieces.back().push_back(char(data[i]));
    }
    if (pieces.size() > 8)
        pieces.resize(8);
    std::vector<std::string> lines;
    std::thread server([&] { serve(camera->fd, pieces, lines); });

    RNetCameraLink link;
    const int login = link.connect("127.0.0.1", camera->port, kUser, kPassword, 250);
    if (link.loggedIn() != (login == RNetCameraLink::Ok) || link.streaming())
        std::abort();
    if (login == RNetCameraLink::Ok) {
        const std::string id = link.hardwareId();
        if (!printableId(id) || pieces[0].rfind("VHD/1 " + id + "\n", 0) != 0)
            std::abort();
        const int opened = link.open(1280, 720, 30);
        if (link.streaming() != (opened == RNetCameraLink::Ok))
            std::abort();
        if (opened == RNetCameraLink::Ok) {
            const int closed = link.close();
            if (closed == RNetCameraLink::Ok && link.streaming())
                std::abort();
        }
    } else if (!link.hardwareId().empty()) {
        std::abort();
    }
    link.disconnect();
    server.join();

    // The protocol's lines only; the secret only hex-encoded.
    const std::string loginLine =
        "LOGIN " + RNetCameraLink::hex(kUser) + " " + RNetCameraLink::hex(kPassword);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string &line = lines[i];
        if (line.find(kPassword) != std::string::npos)
            std::abort();
        const bool known =
            (i == 0 && line == loginLine) || line == "OPEN 1280 720 30" || line == "CLOSE";
        if (!known)
            std::abort();
    }
    return 0;
}
