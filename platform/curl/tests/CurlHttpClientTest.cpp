/*
 * Checks the client against a local HttpServer: what a request carries, what a Result reports, and
 * which failures count as such. Each test sets its routes before it performs a request, then reads
 * the Result and, where it matters, the requests the server recorded. The encoding test needs no
 * server.
 */
#include "platform/curl/CurlHttpClient.h"
#include "testsupport/HttpServer.h"

#include <gtest/gtest.h>

using curlkit::CurlHttpClient;
using testsupport::HttpResponse;
using testsupport::HttpServer;

TEST(CurlHttpClient, FormEncodingEscapesEveryValue)
{
    // The last value shows bytes, not characters, being escaped: the UTF-8 "ü" is two bytes and
    // becomes %C3%BC. A space becomes %20, not "+".
    EXPECT_EQ(CurlHttpClient::formEncode({{"a", "1"}, {"pwd", "x&y=z"}, {"name", "a b/ü"}}),
              "a=1&pwd=x%26y%3Dz&name=a%20b%2F%C3%BC");
    EXPECT_EQ(CurlHttpClient::escape("5f0e1c39-AZaz09._~"), "5f0e1c39-AZaz09._~");
    EXPECT_TRUE(CurlHttpClient::globalInit());
    // The second call returns the stored outcome of the first.
    EXPECT_TRUE(CurlHttpClient::globalInit());
}

TEST(CurlHttpClient, PostsBodyAndHeadersAndReturnsStatusAndBody)
{
    HttpServer server;
    ASSERT_TRUE(server.listening());
    server.route("POST", "/json", HttpResponse::json(R"({"ok":true})", 201));
    server.route("GET", "/get", HttpResponse::text("plain", 404));
    CurlHttpClient::Request r;
    r.url = server.baseUrl() + "/json";
    r.body = R"({"a":1})";
    r.contentType = "application/json";
    r.headers = {{"X-Trace", "7"}};
    auto res = CurlHttpClient::perform(r);
    ASSERT_TRUE(res.ok()) << res.error;
    EXPECT_EQ(res.httpStatus, 201);
    EXPECT_EQ(res.body, R"({"ok":true})");
    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].body, R"({"a":1})");
    // The recorded header names are looked up in lower case, though "X-Trace" was sent.
    EXPECT_EQ(reqs[0].headers["content-type"], "application/json");
    EXPECT_EQ(reqs[0].headers["x-trace"], "7");

    CurlHttpClient::Request get;
    get.method = "GET";
    get.url = server.baseUrl() + "/get";
    res = CurlHttpClient::perform(get);
    // ok() speaks of the transfer alone: a 404 that arrives whole is still ok, and callers must
    // check httpStatus themselves.
    EXPECT_TRUE(res.ok());
    EXPECT_EQ(res.httpStatus, 404);
    EXPECT_EQ(res.body, "plain");
}

TEST(CurlHttpClient, TimeOutAndRefusedConnection)
{
    HttpServer server;
    HttpResponse late = HttpResponse::text("late");
    late.silent = true;
    server.route("POST", "/slow", late);
    CurlHttpClient::Request r;
    r.url = server.baseUrl() + "/slow";
    // Bounds the whole exchange, as connectTimeoutMs stays 0.
    r.timeoutMs = 200;
    auto res = CurlHttpClient::perform(r);
    EXPECT_FALSE(res.ok());
    EXPECT_TRUE(res.timedOut());

    // Expects no listener on port 1, so the failure comes from connecting.
    r.url = "http://127.0.0.1:1/";
    res = CurlHttpClient::perform(r);
    EXPECT_FALSE(res.ok());
    EXPECT_FALSE(res.error.empty());
}

TEST(CurlHttpClient, TlsIsAlwaysVerified)
{
    // Only the second row may succeed: the first lacks the CA file, and the last two show that
    // giving one does not excuse a bad certificate or host name.
    struct Case
    {
        HttpServer::Mode mode;
        bool withCa;
        bool ok;
    } cases[] = {
        {HttpServer::Mode::Https, false, false},
        {HttpServer::Mode::Https, true, true},
        {HttpServer::Mode::HttpsUntrusted, true, false},
        {HttpServer::Mode::HttpsWrongHost, true, false},
    };
    for (const auto &c : cases) {
        HttpServer server(c.mode);
        ASSERT_TRUE(server.listening()) << server.errorText();
        server.route("POST", "/x", HttpResponse::text("ok"));
        CurlHttpClient::Request r;
        r.url = server.baseUrl() + "/x";
        if (c.withCa)
            r.caFile = server.caCertificateFile();
        auto res = CurlHttpClient::perform(r);
        EXPECT_EQ(res.ok(), c.ok) << static_cast<int>(c.mode) << " " << res.error;
    }
}
