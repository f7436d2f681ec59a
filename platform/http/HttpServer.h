#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Zq::Http {

// One request as the server read it.
struct HttpRequest
{
    std::string method, path, query, body;      // path without the query; query without '?'
    std::map<std::string, std::string> headers; // names lower-cased; repeated names joined by ", "
    uint64_t connection = 0; // which accepted connection carried it (1, 2, ... per server)
};

// What a handler answers. The defaults give "200, empty body".
struct HttpResponse
{
    int status = 200;
    std::string body;
    // e.g. {"Content-Type","application/json"}
    std::vector<std::pair<std::string, std::string>> headers;
    // Answer late.
    int delayMs = 0;
    // Accept, read the request, never answer (until the server stops).
    bool silent = false;
    // Read the request then drop the connection.
    bool closeWithoutAnswer = false;
    // Send the status line, the headers and this many body bytes, then stay silent until the
    // server stops (a transfer that stalls half-way). Negative: send everything.
    long long stallAfterBytes = -1;
    // Instead of a formed answer, these bytes as they stand: the function writes through the
    // writer it is given (false once the client has gone or the server stops) for as long as it
    // likes; the connection closes when it returns. For hostile servers: floods, trickles,
    // broken framing.
    std::function<void(const std::function<bool(const std::string &)> &write)> raw;

    static HttpResponse json(const std::string &body, int status = 200);
    static HttpResponse redirect(const std::string &location, int status = 302);
    static HttpResponse text(const std::string &body, int status = 200);
};

// A small HTTP/1.1 server on the loopback interface: the local stand-in service answers its
// clients through it, and the tests put it in front of the clients they check. It runs on
// threads of its own (one accepting, one per connection), so it serves both callers that run a
// Qt event loop on their thread and callers that block in a client call.
//
// Handlers run on the connection's thread; several may run at once. Content-Length and chunked
// request bodies, keep-alive and "Connection: close" are supported; "Expect: 100-continue" gets
// its interim answer. A response carries Content-Length unless the handler sets one itself.
class HttpServer
{
public:
    enum class Family { IPv4 /* 127.0.0.1 */, IPv6 /* ::1 */ };

    // What an HTTPS server presents: its certificate and key, and the authority its clients
    // are to trust (caCertificatePem()/File() give it back).
    struct Identity
    {
        std::string certificatePem;
        std::string privateKeyPem;
        std::string caPem;
    };

    // Plain HTTP on 127.0.0.1 (or ::1), ephemeral port, and starts its thread. Never throws:
    // when it cannot listen, listening() is false, port() is 0 and errorText() says why.
    explicit HttpServer(Family family = Family::IPv4);
    // HTTPS with `identity` on `port` (0: ephemeral). An identity without a certificate or an
    // authority does not listen either.
    HttpServer(const Identity &identity, uint16_t port, Family family = Family::IPv4);
    virtual ~HttpServer(); // stops, closes connections, joins

    HttpServer(const HttpServer &) = delete;
    HttpServer &operator=(const HttpServer &) = delete;

    using Handler = std::function<HttpResponse(const HttpRequest &)>;
    // Exact path match (without the query). Method "*" matches any method; a route for the
    // request's own method wins over a "*" route. Routing the same method and path again
    // replaces the earlier route. May be called while the server runs.
    void route(const std::string &method, const std::string &path, Handler handler);
    void route(const std::string &method, const std::string &path, HttpResponse fixed);
    void setDefault(Handler handler); // otherwise unrouted requests get 404 with a small body

    bool listening() const;
    std::string errorText() const;
    uint16_t port() const;
    // "http://127.0.0.1:<port>" or "https://127.0.0.1:<port>"; "http://[::1]:<port>" for IPv6.
    std::string baseUrl() const;

    std::vector<HttpRequest> requests() const; // every request received so far, thread-safe copy
    void clearRequests();
    size_t requestCount() const;
    // Waits until at least count requests have been received since the last clearRequests().
    // It blocks the calling thread: a Qt client on that thread makes no progress meanwhile, so
    // Qt tests wait with testsupport::waitForRequestsRunningEvents() (QtWait.h) instead.
    bool waitForRequests(size_t count, int timeoutMs) const;

    // Called on a server thread after each request is recorded (after requests() shows it).
    // Keep it short and non-blocking (post an event, notify a condition) and do not add or
    // remove listeners from inside it. After
    // removeRequestListener() returns, the listener is not running and is never called again.
    using RequestListener = std::function<void()>;
    uint64_t addRequestListener(RequestListener listener);
    void removeRequestListener(uint64_t id);
    uint64_t connectionCount() const; // connections accepted so far

    // HTTPS: the identity's authority (PEM text and a file path valid while the server lives);
    // clients trust it through their own CA configuration. It need not be the one that signed
    // the certificate (a test of a client that must refuse the server). Empty for plain HTTP.
    std::string caCertificatePem() const;
    std::string caCertificateFile() const;

    class Impl;

protected:
    // Plain HTTP when identity is null; for servers whose identity is made while they are.
    HttpServer(const Identity *identity, uint16_t port, Family family);

private:
    std::unique_ptr<Impl> d;
};

} // namespace Zq::Http
