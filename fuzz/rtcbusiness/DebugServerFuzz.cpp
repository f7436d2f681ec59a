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
//
// An input whose first byte is 2 is such a handshake (its flag's bit 2 adds
// the token as an "Authorization: Bearer" header) sent to the Qt websocket
// server broker the programs serve the debug connection over
// (RWebSocketServerQt's admission): a connection is announced and handed out
// at most once, only for a handshake that names the token, and always for a
// plain one with the token as the query's only item or as a bearer header.

// The cache before any Qt header: one of its parameters is called "slots".
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "fuzz/support/FuzzUi.h"

#include "brokers/RWebSocketBroker.h"
#include "brokers/RWebSocketServerBrokerCallback.h"
#include "brokers/RWebsocketServerBroker.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/hub/RRtcWebSocketServerForDebug.h"
#include "rtcbusiness/shared/hub/RWebSocketServerFactoryPP.h"

#include "fuzz/support/FuzzScratch.h"
#include "programkit/qtbrokers/websocket/RWebSocketFactoryQt.h"
#include "programkit/qtbrokers/websocket/RWebSocketServerQt.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEventLoop>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <thread>

#include <rapidjson/document.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// A handshake as the input gives it: a flag byte (bit 0: an Origin header;
// bit 1: the token put where the resource has a byte 2; bit 2: the token as
// an "Authorization: Bearer" header), the resource up to a line end, then
// header lines of its own.
struct Handshake
{
    std::uint8_t flags = 0;
    std::string resource;
    std::string headers;
    std::string request;
};

Handshake handshakeOf(const std::uint8_t *data, std::size_t size, const std::string &token)
{
    Handshake h;
    h.flags = data[0];
    std::string rest(reinterpret_cast<const char *>(data + 1), size - 1);
    const std::size_t line = rest.find('\n');
    h.resource = rest.substr(0, line);
    h.headers = line == std::string::npos ? std::string() : rest.substr(line + 1);
    if (h.flags & 2) {
        const auto mark = h.resource.find('\x02');
        if (mark != std::string::npos)
            h.resource.replace(mark, 1, token);
    }
    h.request = "GET " + h.resource +
                " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                "Sec-WebSocket-Version: 13\r\n";
    if (h.flags & 1)
        h.request += "Origin: http://127.0.0.1\r\n";
    if (h.flags & 4)
        h.request += "Authorization: Bearer " + token + "\r\n";
    for (char c : h.headers)
        h.request += c == '\n' ? std::string("\r\n") : std::string(1, c);
    if (!h.headers.empty() && h.headers.back() != '\n')
        h.request += "\r\n";
    h.request += "\r\n";
    return h;
}

// Sends the request to 127.0.0.1:port and returns the answer's head; `sent`
// whether the whole request went out.
std::string exchange(unsigned short port, const std::string &request, bool &sent)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    timeval bound{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        // The server stopped taking connections: say why before failing.
        std::fprintf(stderr, "DebugServerFuzz: no connection to port %u: %s\n", unsigned(port),
                     std::strerror(errno));
        std::abort();
    }
    sent = ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) ==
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
    return answer;
}

// A resource of printable characters and no header of its own.
bool plainHandshake(const Handshake &h)
{
    return h.headers.empty() && !h.resource.empty() && h.resource[0] == '/' &&
           std::all_of(h.resource.begin(), h.resource.end(),
                       [](unsigned char c) { return c > 0x20 && c < 0x7f; });
}

void handshake(const std::uint8_t *data, std::size_t size)
{
    static Listening *debug = new Listening;
    if (size < 1)
        return;
    const Handshake h = handshakeOf(data, size, debug->server.token());
    bool sent = false;
    const std::string answer = exchange(debug->port, h.request, sent);
    const bool admitted = answer.compare(0, 12, "HTTP/1.1 101") == 0;
    const bool allowed =
        !(h.flags & 1) && !namesOrigin(h.headers) && tokenIn(h.resource) == debug->server.token();
    if (admitted && !allowed)
        std::abort();
    if (allowed && plainHandshake(h) && !(h.flags & 4) && sent && !admitted)
        std::abort();
}

// The Qt websocket server broker the debug connection is served over in the
// programs (RWebSocketServerQt), on 127.0.0.1 in this process, its events
// counted: a connection is announced and handed out only for a handshake
// that names the server's token, once; a plain handshake with the token in
// its query or as a bearer header is handed out.
struct QtListening : Zq::RWebSocketServerBrokerCallback
{
    QtListening()
    {
        static int argc = 1;
        static char name[] = "DebugServerFuzz";
        static char *argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        Zq::RWebSocketServerQt::setDebugServerEnabled(true);
        server.addCallback(this);
        if (!server.r_listen("127.0.0.1", 0, 0))
            std::abort();
        port = server.r_serverPort();
        token = server.accessToken().toStdString();
    }
    void r_acceptError(int) override {}
    void r_closed() override {}
    void r_newConnection() override { ++announced; }
    void r_serverError(int) override {}

    Zq::RWebSocketServerQt server{QStringLiteral("RRtcWebSocketServerForDebug"), 1};
    Zq::RWebSocketFactoryQt sockets;
    unsigned short port = 0;
    std::string token;
    int announced = 0;
};

void qtHandshake(const std::uint8_t *data, std::size_t size)
{
    static QtListening *qt = new QtListening;
    if (size < 1)
        return;
    const Handshake h = handshakeOf(data, size, qt->token);
    std::atomic<bool> done{false};
    bool sent = false;
    std::string answer;
    std::thread client([&] {
        answer = exchange(qt->port, h.request, sent);
        done.store(true);
    });
    const int before = qt->announced;
    const auto start = std::chrono::steady_clock::now();
    while (!done.load()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20))
            std::abort();
    }
    client.join();
    QCoreApplication::processEvents();
    const int announced = qt->announced - before;
    int handed = 0;
    while (Zq::RWebSocketBroker *socket = qt->server.r_nextPendingConnection()) {
        ++handed;
        // Released as the programs release a connection they took.
        qt->sockets.destroyWebSocket(socket);
    }
    if (announced != handed || announced > 1)
        std::abort();
    // Only a handshake that names the token, as it is or percent-encoded,
    // is handed out.
    const QByteArray decoded =
        QByteArray::fromPercentEncoding(QByteArray::fromStdString(h.request));
    if (handed && decoded.indexOf(QByteArray::fromStdString(qt->token)) < 0)
        std::abort();
    const std::size_t query = h.resource.find('?');
    const bool inQuery =
        query != std::string::npos && h.resource.substr(query) == "?token=" + qt->token;
    if (sent && plainHandshake(h) && ((h.flags & 4) || inQuery) && !handed)
        std::abort();
    // What the server does with the sockets it refused, and their end.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 0 && data[0] == 1) {
        handshake(data + 1, size - 1);
        return 0;
    }
    if (size > 0 && data[0] == 2) {
        qtHandshake(data + 1, size - 1);
        return 0;
    }
    static Hub *hub = new Hub;
    hub->connection.handle_text_message(std::string(reinterpret_cast<const char *>(data), size));
    return 0;
}
