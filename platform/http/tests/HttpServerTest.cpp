/*
 * Runs a test HTTP server on loopback and checks both the answers a client gets and the requests
 * the server recorded. Ordinary and TLS requests go through CurlClient, while RawClient writes
 * bytes by hand where timing, framing or malformed input matters. Each test builds its own server
 * and checks listening() before sending, so no state passes between tests except libcurl's global
 * setup. The last test brings its own certificate and key instead of using the test server's
 * modes.
 */
#include "testsupport/HttpServer.h"

#include "platform/tls/RCertificateAuthority.h"

#include <gtest/gtest.h>

#include <curl/curl.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using testsupport::HttpRequest;
using testsupport::HttpResponse;
using testsupport::HttpServer;

namespace {

// The outcome of one request. Check code first: status stays 0 and the strings stay empty when no
// response arrived.
struct CurlReply
{
    CURLcode code = CURLE_OK;
    long status = 0;
    std::string body;
    std::string head; // raw response head(s), for header assertions
    // Connections libcurl had to open for this request: 0 means an existing one was reused, 1
    // means a fresh one.
    long newConnections = -1;
};

// Serves as both the write and the header callback. libcurl may call it several times per
// response, so it appends, and it must return the full byte count because any other value aborts
// the transfer.
size_t appendTo(char *data, size_t size, size_t n, void *target)
{
    static_cast<std::string *>(target)->append(data, size * n);
    return size * n;
}

// One libcurl easy handle; reusing it reuses its connection when the server keeps it open.
class CurlClient
{
public:
    // An empty caFile leaves libcurl's default trust store in force.
    explicit CurlClient(const std::string &caFile = {})
        : m_handle(curl_easy_init())
        , m_caFile(caFile)
    {}
    ~CurlClient() { curl_easy_cleanup(m_handle); }

    CurlReply request(const std::string &method, const std::string &url,
                      const std::string &body = {}, const std::vector<std::string> &headers = {})
    {
        CurlReply reply;
        // Clears the options of the previous call but keeps live connections, which the keep-alive
        // test depends on. Without it a GET after a POST would inherit the POST settings and a
        // header list that has already been freed.
        curl_easy_reset(m_handle);
        curl_easy_setopt(m_handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(m_handle, CURLOPT_WRITEFUNCTION, appendTo);
        // The handle keeps raw pointers into the local reply. That holds because curl_easy_perform
        // blocks until the transfer is over, and the next call's reset drops them.
        curl_easy_setopt(m_handle, CURLOPT_WRITEDATA, &reply.body);
        curl_easy_setopt(m_handle, CURLOPT_HEADERFUNCTION, appendTo);
        curl_easy_setopt(m_handle, CURLOPT_HEADERDATA, &reply.head);
        // Redirects are returned as they are, so a test sees the 3xx status and its Location
        // header.
        curl_easy_setopt(m_handle, CURLOPT_FOLLOWLOCATION, 0L);
        // A server that never answers becomes a failed request after ten seconds instead of a hung
        // run.
        curl_easy_setopt(m_handle, CURLOPT_TIMEOUT_MS, 10000L);
        // Keeps libcurl from using signals for timeouts, which matters because one test sends its
        // request from a second thread.
        curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
        // The two checks are separate: this one validates the certificate chain, and the next one
        // matches the certificate against the host in the URL. The wrong-host case needs the
        // second.
        curl_easy_setopt(m_handle, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(m_handle, CURLOPT_SSL_VERIFYHOST, 2L);
        // Sets the lowest version accepted; a newer one may still be negotiated.
        curl_easy_setopt(m_handle, CURLOPT_SSLVERSION, CURL_SSLVERSION_TLSv1_2);
        if (!m_caFile.empty())
            curl_easy_setopt(m_handle, CURLOPT_CAINFO, m_caFile.c_str());
        if (method == "POST") {
            curl_easy_setopt(m_handle, CURLOPT_POST, 1L);
            // libcurl does not copy this buffer. It stays valid because body is the caller's
            // string and outlives the blocking perform.
            curl_easy_setopt(m_handle, CURLOPT_POSTFIELDS, body.c_str());
            // The explicit size keeps libcurl from measuring the body with strlen, so an embedded
            // zero byte would not cut it short.
            curl_easy_setopt(m_handle, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(body.size()));
        } else if (method != "GET") {
            // Changes only the method word. The body argument is used for POST alone, so a PUT or
            // DELETE goes out without one.
            curl_easy_setopt(m_handle, CURLOPT_CUSTOMREQUEST, method.c_str());
        }
        // Stays null when there are no extra headers, which libcurl takes as no custom list.
        curl_slist *list = nullptr;
        for (const auto &h : headers)
            list = curl_slist_append(list, h.c_str());
        curl_easy_setopt(m_handle, CURLOPT_HTTPHEADER, list);
        reply.code = curl_easy_perform(m_handle);
        curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &reply.status);
        curl_easy_getinfo(m_handle, CURLINFO_NUM_CONNECTS, &reply.newConnections);
        // Freed only after the transfer, because the handle refers to the list rather than copying
        // it.
        curl_slist_free_all(list);
        return reply;
    }

private:
    CURL *m_handle;
    std::string m_caFile;
};

// A blocking TCP client for what libcurl will not send (chunked bodies typed by hand,
// pipelining, malformed heads, an Expect handshake step by step).
class RawClient
{
public:
    // A constructor cannot use the ASSERT macros, so the result of connect is kept for
    // connected(). Only IPv4 loopback is reached.
    explicit RawClient(uint16_t port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0;
    }
    ~RawClient() { ::close(m_fd); }
    bool connected() const { return m_connected; }
    int fd() const { return m_fd; }

    bool send(const std::string &data)
    {
        // MSG_NOSIGNAL makes writing to a closed peer return false instead of killing the test
        // process with SIGPIPE. A short write also counts as failure.
        return ::send(m_fd, data.data(), data.size(), MSG_NOSIGNAL) ==
               static_cast<ssize_t>(data.size());
    }
    // Reads until text has arrived (true) or the peer closes (false).
    bool readUntil(const std::string &text)
    {
        // Searches everything received so far, not just new bytes, so text from an earlier answer
        // matches at once. Wait for a string that no earlier answer on this connection contained.
        while (m_received.find(text) == std::string::npos) {
            if (!readSome())
                return false;
        }
        return true;
    }
    // Reads until the peer closes the connection.
    void readToEnd()
    {
        while (readSome()) {
        }
    }
    const std::string &received() const { return m_received; }
    // Waits, without reading, until the peer has ended the connection; returns the socket's
    // pending error (0 for an orderly close, ECONNRESET for a reset).
    int waitForPeerEnd()
    {
        // POLLRDHUP fires when the peer stops sending, even while unread data is queued; POLLIN
        // would already fire on the arrival of an answer. Errors and hang-ups are reported without
        // being asked for, so a reset wakes the poll too. A timeout gives -1, which matches
        // neither kind of ending.
        pollfd p = {m_fd, POLLRDHUP, 0};
        if (::poll(&p, 1, 10000) <= 0)
            return -1;
        int error = 0;
        socklen_t len = sizeof error;
        ::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &len);
        return error;
    }

private:
    bool readSome()
    {
        char buf[4096];
        const ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
        // Zero is an orderly close and a negative value an error such as a reset; both end the
        // reading loops, and bytes already collected are kept.
        if (n <= 0)
            return false;
        m_received.append(buf, static_cast<size_t>(n));
        return true;
    }
    int m_fd = -1;
    bool m_connected = false;
    std::string m_received;
};

// Runs libcurl's global setup once, before the first test and while no other thread uses the
// library, and its cleanup after the last test.
class CurlGlobal : public ::testing::Environment
{
public:
    void SetUp() override { curl_global_init(CURL_GLOBAL_DEFAULT); }
    void TearDown() override { curl_global_cleanup(); }
};
// GoogleTest takes ownership of the environment. The variable exists so that registration happens
// during static initialisation, before the tests are run.
const auto *const curlEnvironment = ::testing::AddGlobalTestEnvironment(new CurlGlobal);

} // namespace

// The routed paths behave the same over plain HTTP and over TLS trusting the test CA.
class HttpServerModes : public ::testing::TestWithParam<HttpServer::Mode>
{
};

// Sends four requests, two routed and two not, and then compares them with the server's record.
TEST_P(HttpServerModes, ServesRoutesRecordsRequestsAnd404sTheRest)
{
    HttpServer server(GetParam());
    ASSERT_TRUE(server.listening()) << server.errorText();
    const bool tls = GetParam() == HttpServer::Mode::Https;
    EXPECT_EQ(server.baseUrl(), std::string(tls ? "https" : "http") +
                                    "://127.0.0.1:" + std::to_string(server.port()));
    // CA material must exist exactly when the mode is TLS. Over plain HTTP the file name is empty,
    // and CurlClient then sets no CA.
    EXPECT_EQ(server.caCertificatePem().empty(), !tls);
    EXPECT_EQ(server.caCertificateFile().empty(), !tls);

    server.route("GET", "/api/v3/ping", HttpResponse::json(R"({"ok":true})"));
    // The handler pastes the body into JSON unescaped, which works here because the form text
    // holds no quotes or backslashes.
    server.route("POST", "/api/v3/user/login", [](const HttpRequest &r) {
        return HttpResponse::json("{\"echo\":\"" + r.body + "\"}", 201);
    });

    CurlClient client(server.caCertificateFile());
    const CurlReply get = client.request("GET", server.baseUrl() + "/api/v3/ping?a=1&b=2");
    ASSERT_EQ(get.code, CURLE_OK) << curl_easy_strerror(get.code);
    EXPECT_EQ(get.status, 200);
    EXPECT_EQ(get.body, R"({"ok":true})");
    EXPECT_NE(get.head.find("Content-Type: application/json\r\n"), std::string::npos);

    // X-Trace is sent twice on purpose, to see how the server records a repeated header.
    const CurlReply post = client.request(
        "POST", server.baseUrl() + "/api/v3/user/login", "account=u&pwd=p&i18n=en&",
        {"Content-Type: application/x-www-form-urlencoded", "X-Trace: one", "X-Trace: two"});
    ASSERT_EQ(post.code, CURLE_OK) << curl_easy_strerror(post.code);
    EXPECT_EQ(post.status, 201);
    EXPECT_EQ(post.body, R"({"echo":"account=u&pwd=p&i18n=en&"})");

    const CurlReply missing = client.request("GET", server.baseUrl() + "/nowhere");
    ASSERT_EQ(missing.code, CURLE_OK);
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.body.empty());

    // The route is per method: a GET on the POST route is unrouted too.
    EXPECT_EQ(client.request("GET", server.baseUrl() + "/api/v3/user/login").status, 404);

    const std::vector<HttpRequest> seen = server.requests();
    // Unrouted requests are recorded as well: the two that got 404 bring the count to four.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].path, "/api/v3/ping");
    // The target is split at the question mark: "/api/v3/ping?a=1&b=2" becomes the path
    // "/api/v3/ping" and the query "a=1&b=2", with the mark in neither.
    EXPECT_EQ(seen[0].query, "a=1&b=2");
    EXPECT_EQ(seen[1].method, "POST");
    EXPECT_EQ(seen[1].query, "");
    EXPECT_EQ(seen[1].body, "account=u&pwd=p&i18n=en&");
    // Header names are looked up in lower case, although the client sent "Content-Type".
    EXPECT_EQ(seen[1].headers.at("content-type"), "application/x-www-form-urlencoded");
    // Repeated headers are joined in order of arrival with a comma and a space.
    EXPECT_EQ(seen[1].headers.at("x-trace"), "one, two");
    EXPECT_EQ(seen[1].headers.at("host"), "127.0.0.1:" + std::to_string(server.port()));
    EXPECT_EQ(seen[2].path, "/nowhere");

    server.clearRequests();
    EXPECT_TRUE(server.requests().empty());
}

INSTANTIATE_TEST_SUITE_P(PlainAndTls, HttpServerModes,
                         ::testing::Values(HttpServer::Mode::Http, HttpServer::Mode::Https),
                         [](const ::testing::TestParamInfo<HttpServer::Mode> &info) {
                             // The returned text becomes part of the test name, so it must be
                             // unique per parameter and made of characters GoogleTest accepts.
                             return std::string(info.param == HttpServer::Mode::Http ? "Http"
                                                                                     : "Https");
                         });

TEST(HttpServerRouting, MethodWildcardDefaultHandlerReplacementAndThrowingHandler)
{
    HttpServer server;
    ASSERT_TRUE(server.listening()) << server.errorText();
    // The wildcard is registered first, yet DELETE must still reach its own route: an exact method
    // wins over "*" whatever the order. PUT has no route of its own and falls through to the
    // wildcard.
    server.route("*", "/any", HttpResponse::text("any"));
    server.route("DELETE", "/any", HttpResponse::text("delete"));
    server.route("GET", "/swap", HttpResponse::text("first"));
    // Registering the same method and path again replaces the earlier answer.
    server.route("GET", "/swap", HttpResponse::text("second"));
    // An exception from a handler must become a 500 for that request, leaving the server able to
    // answer the next one.
    server.route("GET", "/throws",
                 [](const HttpRequest &) -> HttpResponse { throw std::runtime_error("boom"); });

    CurlClient client;
    const std::string base = server.baseUrl();
    EXPECT_EQ(client.request("PUT", base + "/any").body, "any");
    EXPECT_EQ(client.request("DELETE", base + "/any").body, "delete");
    EXPECT_EQ(client.request("GET", base + "/swap").body, "second");
    EXPECT_EQ(client.request("GET", base + "/throws").status, 500);

    // Set while the server is already running, and it applies to the next unmatched request in
    // place of the 404.
    server.setDefault(
        [](const HttpRequest &r) { return HttpResponse::text("default " + r.path, 418); });
    const CurlReply fallback = client.request("GET", base + "/unrouted");
    EXPECT_EQ(fallback.status, 418);
    EXPECT_EQ(fallback.body, "default /unrouted");
}

TEST(HttpServerRedirect, IsAnsweredNotFollowed)
{
    HttpServer server;
    ASSERT_TRUE(server.listening()) << server.errorText();
    server.route("GET", "/old", HttpResponse::redirect("/new"));
    // The .invalid domain is reserved and never resolves, so a client that followed this redirect
    // would fail rather than report 301.
    server.route("GET", "/moved", HttpResponse::redirect("http://example.invalid/x", 301));

    CurlClient client;
    const CurlReply relative = client.request("GET", server.baseUrl() + "/old");
    ASSERT_EQ(relative.code, CURLE_OK);
    EXPECT_EQ(relative.status, 302);
    // The target must appear exactly as given, without being expanded to an absolute URL.
    EXPECT_NE(relative.head.find("Location: /new\r\n"), std::string::npos);
    const CurlReply absolute = client.request("GET", server.baseUrl() + "/moved");
    EXPECT_EQ(absolute.status, 301);
    EXPECT_NE(absolute.head.find("Location: http://example.invalid/x\r\n"), std::string::npos);

    ASSERT_EQ(server.requests().size(), 2u); // nothing fetched /new
}

TEST(HttpServerTiming, DelayedAnswerArrivesAfterTheDelayAndSilentOneDoesNotBlockOthers)
{
    // Held by pointer so that the test can stop the server halfway, while the hanging client still
    // exists.
    auto server = std::make_unique<HttpServer>();
    ASSERT_TRUE(server->listening()) << server->errorText();
    HttpResponse late = HttpResponse::text("late");
    late.delayMs = 100;
    server->route("GET", "/late", late);
    HttpResponse silent;
    silent.silent = true;
    server->route("GET", "/silent", silent);
    server->route("GET", "/quick", HttpResponse::text("quick"));

    RawClient hanging(server->port());
    ASSERT_TRUE(hanging.connected());
    ASSERT_TRUE(hanging.send("GET /silent HTTP/1.1\r\nHost: x\r\n\r\n"));
    // Makes sure the silent exchange is really pending before the other requests start; otherwise
    // they might simply run ahead of it.
    ASSERT_TRUE(server->waitForRequests(1, 30000));

    CurlClient client;
    const auto start = std::chrono::steady_clock::now();
    const CurlReply reply = client.request("GET", server->baseUrl() + "/late");
    const auto elapsed = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(reply.code, CURLE_OK);
    EXPECT_EQ(reply.body, "late");
    // Only the lower bound is checked, since an upper one would depend on how busy the machine is.
    EXPECT_GE(elapsed, std::chrono::milliseconds(100));
    EXPECT_EQ(client.request("GET", server->baseUrl() + "/quick").body, "quick");

    // Stopping the server ends the silent exchange without an answer, and does not wait for it.
    server.reset();
    // Returns because stopping the server closed the connection; the empty buffer then shows that
    // not even a status line was sent.
    hanging.readToEnd();
    EXPECT_EQ(hanging.received(), "");
}

TEST(HttpServerTiming, StalledTransferSendsOnlyTheFirstBytes)
{
    auto server = std::make_unique<HttpServer>();
    ASSERT_TRUE(server->listening()) << server->errorText();
    HttpResponse stall = HttpResponse::text(std::string(1000, 'x'));
    stall.stallAfterBytes = 10;
    server->route("GET", "/file", stall);
    RawClient client(server->port());
    ASSERT_TRUE(client.send("GET /file HTTP/1.1\r\nHost: x\r\n\r\n"));
    // Waits for the blank line followed directly by ten body bytes, so they have arrived before
    // the server is stopped.
    ASSERT_TRUE(client.readUntil("\r\n\r\n" + std::string(10, 'x')));
    // Only stopping the server ends the stall; everything read up to the close is the first part.
    server.reset();
    client.readToEnd();
    const std::string &received = client.received();
    // The head still announces the full 1000 bytes although only 10 follow, so a client sees a
    // transfer that is cut off, not a short file.
    EXPECT_NE(received.find("Content-Length: 1000\r\n"), std::string::npos);
    // Adding 4 skips the "\r\n\r\n" itself, leaving only body bytes.
    EXPECT_EQ(received.substr(received.find("\r\n\r\n") + 4), std::string(10, 'x'));
}

TEST(HttpServerConnections, CloseWithoutAnswerGivesNothing)
{
    HttpServer server;
    ASSERT_TRUE(server.listening()) << server.errorText();
    HttpResponse drop;
    drop.closeWithoutAnswer = true;
    server.route("POST", "/drop", drop);
    CurlClient client;
    const CurlReply reply = client.request("POST", server.baseUrl() + "/drop", "x=1");
    // libcurl's code for a connection that closed without a single response byte. The connection
    // is new, so libcurl does not retry as it may on a reused one, and exactly one request is
    // recorded.
    EXPECT_EQ(reply.code, CURLE_GOT_NOTHING) << curl_easy_strerror(reply.code);
    ASSERT_EQ(server.requests().size(), 1u); // the request was read before the drop
    EXPECT_EQ(server.requests()[0].body, "x=1");
}

// The connections opened per request run 1, 0, 0, 1: the first opens one, the next two reuse it,
// and the last must reconnect because the third asked to close.
TEST(HttpServerConnections, KeepAliveReusesOneConnectionAndConnectionCloseIsHonoured)
{
    HttpServer server(HttpServer::Mode::Https);
    ASSERT_TRUE(server.listening()) << server.errorText();
    server.route("GET", "/a", HttpResponse::text("a"));

    CurlClient client(server.caCertificateFile());
    const CurlReply first = client.request("GET", server.baseUrl() + "/a");
    const CurlReply second = client.request("GET", server.baseUrl() + "/a");
    ASSERT_EQ(first.code, CURLE_OK) << curl_easy_strerror(first.code);
    ASSERT_EQ(second.code, CURLE_OK);
    EXPECT_EQ(first.newConnections, 1);
    EXPECT_EQ(second.newConnections, 0);
    // The server's own count confirms what libcurl reported from its side.
    EXPECT_EQ(server.connectionCount(), 1u);

    // The client asks to close: the server says so and closes, so the next request reconnects.
    const CurlReply closing =
        client.request("GET", server.baseUrl() + "/a", {}, {"Connection: close"});
    EXPECT_EQ(closing.newConnections, 0);
    EXPECT_NE(closing.head.find("Connection: close\r\n"), std::string::npos);
    const CurlReply after = client.request("GET", server.baseUrl() + "/a");
    EXPECT_EQ(after.newConnections, 1);

    const std::vector<HttpRequest> seen = server.requests();
    ASSERT_EQ(seen.size(), 4u);
    // Requests carry the identity of their connection: the first three match, and the fourth
    // differs.
    EXPECT_EQ(seen[0].connection, seen[1].connection);
    EXPECT_EQ(seen[1].connection, seen[2].connection);
    EXPECT_NE(seen[2].connection, seen[3].connection);
    EXPECT_EQ(server.connectionCount(), 2u);
}

TEST(HttpServerConnections, ServerSideConnectionCloseAndHttp10CloseTheConnection)
{
    HttpServer server;
    ASSERT_TRUE(server.listening()) << server.errorText();
    HttpResponse once = HttpResponse::text("once");
    // A Connection header on a response must really close the socket, not just be passed on as
    // text.
    once.headers.emplace_back("Connection", "close");
    server.route("GET", "/once", once);
    server.route("GET", "/plain", HttpResponse::text("plain"));

    RawClient a(server.port());
    ASSERT_TRUE(a.send("GET /once HTTP/1.1\r\nHost: x\r\n\r\n"));
    a.readToEnd(); // returns only because the server closed
    EXPECT_EQ(a.received().substr(a.received().size() - 4), "once");

    RawClient b(server.port());
    // HTTP/1.0 has no persistent connections by default, so the server must close without being
    // asked. No Host header is needed in this version either.
    ASSERT_TRUE(b.send("GET /plain HTTP/1.0\r\n\r\n"));
    b.readToEnd();
    EXPECT_NE(b.received().find("Connection: close\r\n"), std::string::npos);
    EXPECT_EQ(b.received().substr(b.received().size() - 5), "plain");
}

TEST(HttpServerParsing, ChunkedBodyPipeliningAndExpectContinue)
{
    HttpServer server;
    ASSERT_TRUE(server.listening()) << server.errorText();
    server.route("POST", "/up",
                 [](const HttpRequest &r) { return HttpResponse::text("got " + r.body); });

    RawClient client(server.port());
    ASSERT_TRUE(client.connected());
    // Two requests in one write: a chunked body with an extension and a trailer, then a
    // Content-Length body.
    ASSERT_TRUE(client.send("POST /up HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"
                            "5;ext=1\r\nhello\r\n7\r\n, world\r\n0\r\nX-Trailer: t\r\n\r\n"
                            "POST /up?n=2 HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\nabc"));
    // Answers come back in request order, so once the second has arrived the first is already in
    // the buffer.
    ASSERT_TRUE(client.readUntil("got abc"));
    EXPECT_NE(client.received().find("got hello, world"), std::string::npos);

    // The interim answer comes before the body is sent.
    ASSERT_TRUE(client.send("POST /up HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\n"
                            "Content-Length: 4\r\n\r\n"));
    // The server has to answer on the head alone. If it waited for the body first, both sides
    // would wait for each other.
    ASSERT_TRUE(client.readUntil("HTTP/1.1 100 Continue\r\n\r\n"));
    ASSERT_TRUE(client.send("body"));
    ASSERT_TRUE(client.readUntil("got body"));

    const std::vector<HttpRequest> seen = server.requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].body, "hello, world");
    EXPECT_EQ(seen[1].query, "n=2");
    EXPECT_EQ(seen[1].body, "abc");
    EXPECT_EQ(seen[2].body, "body");
    // All three exchanges shared one connection, so the chunked body left the stream correctly
    // positioned.
    EXPECT_EQ(seen[0].connection, seen[2].connection);
}

TEST(HttpServerParsing, MalformedRequestsGet400AndAreNotRecorded)
{
    HttpServer server;
    ASSERT_TRUE(server.listening()) << server.errorText();
    // Each entry breaks one thing: the request line, the protocol version, a header without a
    // colon, a negative length, a chunk size that is not hexadecimal, and a transfer coding other
    // than chunked.
    const std::vector<std::string> bad = {
        "GARBAGE\r\n\r\n",
        "GET /x HTTP/9.9\r\n\r\n",
        "GET /x HTTP/1.1\r\nno colon here\r\n\r\n",
        "POST /x HTTP/1.1\r\nContent-Length: -5\r\n\r\n",
        "POST /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n",
        "POST /x HTTP/1.1\r\nTransfer-Encoding: gzip\r\n\r\n",
    };
    for (const std::string &request : bad) {
        // Every case needs a new connection because the server closes after a refusal; readToEnd
        // returning shows that it did.
        RawClient client(server.port());
        ASSERT_TRUE(client.send(request));
        client.readToEnd();
        // rfind with position 0 can match only at the very start, so this is a prefix test.
        EXPECT_EQ(client.received().rfind("HTTP/1.1 400 ", 0), 0u) << request;
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST(HttpServerParsing, RefusalReachesAClientStillSendingItsBody)
{
    // The server stops reading at the bad head; the rest of the upload must not turn its close
    // into a reset that destroys the 400 before the client reads it.
    HttpServer server;
    ASSERT_TRUE(server.listening()) << server.errorText();
    RawClient client(server.port());
    ASSERT_TRUE(client.send("POST /x HTTP/1.1\r\nContent-Length: lots\r\n\r\n"));
    ASSERT_TRUE(client.send(std::string(512 * 1024, 'z')));
    // Checked before anything is read, so that a reset would show up here as an error. A timeout
    // returns -1 and fails the check as well.
    EXPECT_EQ(client.waitForPeerEnd(), 0);
    client.readToEnd();
    EXPECT_EQ(client.received().rfind("HTTP/1.1 400 ", 0), 0u);
}

TEST(HttpServerRequests, WaitForRequestsWakesOnArrivalAndTimesOut)
{
    HttpServer server;
    ASSERT_TRUE(server.listening()) << server.errorText();
    // Nothing has been sent yet, so the short wait must run out and return false.
    EXPECT_FALSE(server.waitForRequests(1, 20));
    std::thread caller([&server] { CurlClient().request("GET", server.baseUrl() + "/x"); });
    // The long limit is only a ceiling; the call returns as soon as the request is recorded.
    EXPECT_TRUE(server.waitForRequests(1, 30000));
    caller.join();
    // The argument is a total, not a number of new arrivals: one request is on record, so waiting
    // for two times out.
    EXPECT_FALSE(server.waitForRequests(2, 20));
}

TEST(HttpServerRequests, ListenersHearEachRecordedRequestUntilRemoved)
{
    HttpServer server;
    ASSERT_TRUE(server.listening()) << server.errorText();
    // The listener runs while the test thread is blocked in its request, so the vector is shared
    // between threads and needs the lock.
    std::mutex m;
    std::vector<size_t> seenCounts; // requestCount() as each call saw it
    const uint64_t id = server.addRequestListener([&] {
        std::lock_guard<std::mutex> lock(m);
        // Calls back into the server, so listeners must run without a server lock that this call
        // would need. The request must already be counted: the first call sees 1.
        seenCounts.push_back(server.requestCount());
    });
    // A throwing listener must neither silence the other one nor spoil the answer, which stays a
    // 404.
    server.addRequestListener([] { throw std::runtime_error("listener fault"); });

    CurlClient client;
    EXPECT_EQ(client.request("GET", server.baseUrl() + "/a").status, 404);
    EXPECT_EQ(client.request("GET", server.baseUrl() + "/b").status, 404);
    server.removeRequestListener(id);
    EXPECT_EQ(client.request("GET", server.baseUrl() + "/c").status, 404);

    std::lock_guard<std::mutex> lock(m);
    // Listener calls saw 1 and then 2. The third request came after the removal, so it raises the
    // server's count to 3 but adds no entry here.
    EXPECT_EQ(seenCounts, (std::vector<size_t>{1, 2}));
    EXPECT_EQ(server.requestCount(), 3u);
}

// With verification on and the test CA as the only trust, a server the CA did not sign, or one
// certified for another host, is refused; so is the good server when the CA is not trusted.
struct TlsFailure
{
    const char *name;
    HttpServer::Mode mode;
    // When false, the client gets no CA file and falls back on the default trust store, which does
    // not hold the test CA.
    bool trustCa;
};

class HttpServerTlsFailures : public ::testing::TestWithParam<TlsFailure>
{
};

TEST_P(HttpServerTlsFailures, VerificationRefusesTheServer)
{
    HttpServer server(GetParam().mode);
    ASSERT_TRUE(server.listening()) << server.errorText();
    // With an empty file name the client would quietly use the default trust store, and a refusal
    // would then prove nothing about the certificate.
    ASSERT_FALSE(server.caCertificateFile().empty());
    server.route("GET", "/x", HttpResponse::text("x"));
    CurlClient client(GetParam().trustCa ? server.caCertificateFile() : std::string());
    const CurlReply reply = client.request("GET", server.baseUrl() + "/x");
    // libcurl uses this one code both for a chain it cannot verify and for a host name that does
    // not match.
    EXPECT_EQ(reply.code, CURLE_PEER_FAILED_VERIFICATION) << curl_easy_strerror(reply.code);
    // Verification fails during the handshake, before any HTTP is sent, so there is nothing to
    // record.
    EXPECT_TRUE(server.requests().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, HttpServerTlsFailures,
    ::testing::Values(TlsFailure{"SelfSigned", HttpServer::Mode::HttpsUntrusted, true},
                      TlsFailure{"WrongHost", HttpServer::Mode::HttpsWrongHost, true},
                      TlsFailure{"CaNotTrusted", HttpServer::Mode::Https, false}),
    [](const ::testing::TestParamInfo<TlsFailure> &info) { return std::string(info.param.name); });

TEST(HttpServerTls, AnswersForLocalhostAndRefusesProtocolsBelowTls12)
{
    HttpServer server(HttpServer::Mode::Https);
    ASSERT_TRUE(server.listening()) << server.errorText();
    server.route("GET", "/x", HttpResponse::text("x"));

    CurlClient client(server.caCertificateFile());
    // Uses the name instead of the address in baseUrl(), so the certificate must cover "localhost"
    // as well as 127.0.0.1.
    const CurlReply byName =
        client.request("GET", "https://localhost:" + std::to_string(server.port()) + "/x");
    EXPECT_EQ(byName.code, CURLE_OK) << curl_easy_strerror(byName.code);

    // A client willing to go as low as TLS 1.0 and capped at maxVersion: only the cap decides
    // whether the server's floor lets the handshake through.
    const auto handshake = [&server](int maxVersion) {
        SSL_CTX *ctx = SSL_CTX_new(TLS_client_method());
        // At higher security levels OpenSSL itself may refuse old protocols on the client side,
        // and the test would pass without ever asking the server. The cipher string below lowers
        // the level for the same reason.
        SSL_CTX_set_security_level(ctx, 0);
        SSL_CTX_set_min_proto_version(ctx, TLS1_VERSION);
        SSL_CTX_set_max_proto_version(ctx, maxVersion);
        SSL_CTX_set_cipher_list(ctx, "DEFAULT:@SECLEVEL=0");
        RawClient tcp(server.port());
        SSL *ssl = SSL_new(ctx);
        // The SSL object does not take over the descriptor, so SSL_free leaves the socket open and
        // RawClient closes it.
        SSL_set_fd(ssl, tcp.fd());
        const bool ok = tcp.connected() && SSL_connect(ssl) == 1;
        SSL_free(ssl);
        SSL_CTX_free(ctx);
        return ok;
    };
    // The pair works as a control: the same client succeeds once its cap rises to TLS 1.2, so the
    // first failure comes from the version and not from the setup.
    EXPECT_FALSE(handshake(TLS1_1_VERSION));
    EXPECT_TRUE(handshake(TLS1_2_VERSION));
}

TEST(HttpServerFamilies, ServesOnIpv6Loopback)
{
    HttpServer server(HttpServer::Mode::Https, HttpServer::Family::IPv6);
    // A machine without IPv6 loopback skips the test, since that says nothing about the server.
    if (!server.listening())
        GTEST_SKIP() << "no IPv6 loopback here: " << server.errorText();
    // IPv6 addresses need brackets in a URL to keep their colons apart from the port separator.
    EXPECT_EQ(server.baseUrl(), "https://[::1]:" + std::to_string(server.port()));
    server.route("GET", "/six", HttpResponse::text("six"));
    CurlClient client(server.caCertificateFile());
    const CurlReply reply = client.request("GET", server.baseUrl() + "/six");
    ASSERT_EQ(reply.code, CURLE_OK) << curl_easy_strerror(reply.code);
    EXPECT_EQ(reply.body, "six");
}

// The identity a caller brings (the local service keeps its own CA between runs): the server
// presents that certificate and hands back that authority, and one without a certificate or
// an authority does not listen rather than serve plain text on an https address.
TEST(HttpServerIdentity, ServesTheCallersOwnIdentityAndRefusesAnIncompleteOne)
{
    using Zq::Tls::RCertificateAuthority;
    const RCertificateAuthority::Identity ca =
        RCertificateAuthority::makeAuthority("HttpServerTest CA", 1);
    ASSERT_FALSE(ca.certificatePem.empty());
    const RCertificateAuthority::Identity issued =
        RCertificateAuthority::issueServer(ca, "localhost", RCertificateAuthority::localNames(), 1);
    // The fields are filled by position: certificate, its private key, then the authority's
    // certificate. The authority's private key is not handed to the server.
    const Zq::Http::HttpServer::Identity own{issued.certificatePem, issued.privateKeyPem,
                                             ca.certificatePem};

    Zq::Http::HttpServer server(own, 0);
    ASSERT_TRUE(server.listening()) << server.errorText();
    EXPECT_EQ(server.caCertificatePem(), ca.certificatePem);
    EXPECT_EQ(server.baseUrl().rfind("https://127.0.0.1:", 0), 0u) << server.baseUrl();
    server.route("GET", "/own", HttpResponse::text("own"));
    const CurlReply trusted =
        CurlClient(server.caCertificateFile()).request("GET", server.baseUrl() + "/own");
    ASSERT_EQ(trusted.code, CURLE_OK) << curl_easy_strerror(trusted.code);
    EXPECT_EQ(trusted.body, "own");
    // The test CA did not sign it.
    HttpServer testCa(HttpServer::Mode::Https);
    const CurlReply refused =
        CurlClient(testCa.caCertificateFile()).request("GET", server.baseUrl() + "/own");
    EXPECT_EQ(refused.code, CURLE_PEER_FAILED_VERIFICATION) << curl_easy_strerror(refused.code);

    struct Incomplete
    {
        const char *name;
        Zq::Http::HttpServer::Identity identity;
    };
    // The third case is complete but mismatched: the certificate was issued for one key and comes
    // with the CA's key, so the pair cannot work together.
    for (const Incomplete &c :
         {Incomplete{"no certificate", {"", issued.privateKeyPem, ca.certificatePem}},
          Incomplete{"no authority", {issued.certificatePem, issued.privateKeyPem, ""}},
          Incomplete{"key of another",
                     {issued.certificatePem, ca.privateKeyPem, ca.certificatePem}}}) {
        Zq::Http::HttpServer incomplete(c.identity, 0);
        EXPECT_FALSE(incomplete.listening()) << c.name;
        // A server that refused its identity must also report port 0 and a reason, so a caller can
        // tell why it is not listening.
        EXPECT_EQ(incomplete.port(), 0) << c.name;
        EXPECT_FALSE(incomplete.errorText().empty()) << c.name;
    }
}
