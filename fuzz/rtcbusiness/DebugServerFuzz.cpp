// libFuzzer target over the local debug server's reader: any text a
// debugging tool sends on an admitted connection. Whatever is answered must
// be JSON (the answer passes the secret mask on its way out).
//
// An input whose first byte is 1 is a handshake instead, sent over TCP to
// the debug server listening on 127.0.0.1 (its admission): a flag byte (bit
// 0: an Origin header; bit 1: this run's token put where the resource has a
// byte 2), the resource up to a line end, then header lines of its own. The
// server admits a handshake only with this run's token in the resource's
// query and no Origin header; a plain handshake (a resource of printable
// characters, no header of its own) with them is admitted.

// The cache before any Qt header: one of its parameters is called "slots".
#include "rtcbusiness/cache/RRazUvodaCache.h"

#include "fuzz/support/FuzzUi.h"

#include "brokers/RWebSocketBroker.h"
#include "brokers/RWebsocketServerBroker.h"
#include "rtcbusiness/hub/RRtcMasterControl.h"
#include "rtcbusiness/hub/RRtcWebSocketServerForDebug.h"
#include "rtcbusiness/hub/RWebSocketServerFactoryPP.h"

#include "fuzz/support/FuzzScratch.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include <rapidjson/document.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// An open connection that checks every answer sent on it.
class AnswerCheck : public Zq::RWebSocketBroker
{
public:
    void addCallback(Zq::RWebSocketBrokerCallback *) override {}
    void removeCallback(Zq::RWebSocketBrokerCallback *) override {}
    void r_abort() override {}
    int r_closeCode() override { return 0; }
    std::string r_closeReason() override { return std::string(); }
    int r_error() override { return -1; }
    std::string r_errorString() override { return std::string(); }
    bool r_flush() override { return true; }
    bool r_isValid() override { return true; }
    long long r_sendTextMessage(const std::string &message) override
    {
        rapidjson::Document doc;
        doc.Parse(message.c_str(), message.size());
        if (doc.HasParseError() || !doc.IsObject())
            std::abort();
        return static_cast<long long>(message.size());
    }
    void r_close(int, const std::string &) override {}
    int r_state() override { return 3; } // connected
    unsigned short r_localPort() override { return 1; }
    std::string r_localAddress() override { return "127.0.0.1"; }
    std::string r_peerAddress() override { return "127.0.0.1"; }
    std::string r_peerName() override { return std::string(); }
    unsigned short r_peerPort() override { return 2; }
    void r_open(const std::string &) override {}
};

struct Hub
{
    Hub() { ctrl.setDaveVOCallback(&ui); }
    Zq::RRtc::RRazUvodaCache cache;
    Zq::RRtc::RRtcMasterControl ctrl{&cache};
    fuzzsupport::FuzzUi ui;
    AnswerCheck socket;
    Zq::RRtc::RRtcWebSocketForDebug connection{&ctrl, &socket, nullptr};
};

} // namespace

// The debug server on 127.0.0.1, as the program starts it.
struct Listening
{
    Listening()
    {
        server.setTokenFile(fuzzsupport::scratchDir() + "/debug-server.token");
        if (!server.listen("127.0.0.1", 0))
            std::abort();
        port = server.serverBroker()->r_serverPort();
    }
    Zq::RRtc::RRazUvodaCache cache;
    Zq::RRtc::RRtcMasterControl ctrl{&cache};
    Zq::RRtc::RWebSocketServerFactoryPP factory;
    Zq::RRtc::RRtcWebSocketServerForDebug server{&ctrl, &factory};
    unsigned short port = 0;
};

// The first "token=" pair of the resource's query, as the admission takes it.
std::string tokenIn(const std::string &resource)
{
    const auto q = resource.find('?');
    if (q == std::string::npos)
        return std::string();
    std::size_t start = q + 1;
    for (;;) {
        const auto amp = resource.find('&', start);
        const std::string pair =
            resource.substr(start, amp == std::string::npos ? amp : amp - start);
        if (pair.compare(0, 6, "token=") == 0)
            return pair.substr(6);
        if (amp == std::string::npos)
            return std::string();
        start = amp + 1;
    }
}

bool namesOrigin(const std::string &headers)
{
    std::size_t at = 0;
    while (at < headers.size()) {
        std::size_t end = headers.find('\n', at);
        if (end == std::string::npos)
            end = headers.size();
        std::string name = headers.substr(at, std::min(headers.find(':', at), end) - at);
        name.erase(std::remove_if(name.begin(), name.end(),
                                  [](unsigned char c) { return std::isspace(c); }),
                   name.end());
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        if (name == "origin")
            return true;
        at = end + 1;
    }
    return false;
}

void handshake(const std::uint8_t *data, std::size_t size)
{
    static Listening *debug = new Listening;
    if (size < 1)
        return;
    const std::uint8_t flags = data[0];
    std::string rest(reinterpret_cast<const char *>(data + 1), size - 1);
    const std::size_t line = rest.find('\n');
    std::string resource = rest.substr(0, line);
    const std::string headers = line == std::string::npos ? std::string() : rest.substr(line + 1);
    if (flags & 2) {
        const auto mark = resource.find('\x02');
        if (mark != std::string::npos)
            resource.replace(mark, 1, debug->server.token());
    }
    std::string request = "GET " + resource +
                          " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                          "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                          "Sec-WebSocket-Version: 13\r\n";
    if (flags & 1)
        request += "Origin: http://127.0.0.1\r\n";
    for (char c : headers)
        request += c == '\n' ? std::string("\r\n") : std::string(1, c);
    if (!headers.empty() && headers.back() != '\n')
        request += "\r\n";
    request += "\r\n";

    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(debug->port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    timeval bound{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
        std::abort();
    bool sent = ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) ==
                static_cast<ssize_t>(request.size());
    // Nothing more comes: a request the server finds unfinished is ended
    // at once rather than at the server's time-out.
    ::shutdown(fd, SHUT_WR);
    std::string answer;
    char buffer[4096];
    while (sent && answer.find("\r\n\r\n") == std::string::npos && answer.size() < 65536) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        answer.append(buffer, std::size_t(n));
    }
    ::close(fd);
    const bool admitted = answer.compare(0, 12, "HTTP/1.1 101") == 0;
    const bool allowed =
        !(flags & 1) && !namesOrigin(headers) && tokenIn(resource) == debug->server.token();
    if (admitted && !allowed)
        std::abort();
    const bool plain = headers.empty() && !resource.empty() && resource[0] == '/' &&
                       std::all_of(resource.begin(), resource.end(),
                                   [](unsigned char c) { return c > 0x20 && c < 0x7f; });
    if (allowed && plain && sent && !admitted)
        std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 0 && data[0] == 1) {
        handshake(data + 1, size - 1);
        return 0;
    }
    static Hub *hub = new Hub;
    hub->connection.handle_text_message(std::string(reinterpret_cast<const char *>(data), size));
    return 0;
}
