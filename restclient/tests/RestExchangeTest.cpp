/*
 * Runs calls through RRestExchange::run against small local servers and checks the outcome code,
 * the description, the returned text and what the servers received. A test registers routes,
 * builds a call with formCall, runs it and compares; request counts show that refused calls sent
 * nothing. The reply timeout, the default TLS configuration and the extra CA file are static
 * settings that outlive a test, so whoever changes them puts them back. The closing part hands
 * OperationFrame::run lambdas in place of a real exchange and checks how exceptions and a 404 turn
 * into a result.
 */
#include "restclient/operations/RRestExchange.h"

#include "restclient/operations/RHttpsConnection.h"

#include "platform/tls/RTlsPolicy.h"
#include "testsupport/HttpServer.h"

#include <QFile>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <thread>
#include <vector>

using testsupport::HttpRequest;
using testsupport::HttpResponse;
using testsupport::HttpServer;

namespace {

// Domain and path stay separate because run judges the domain on its own before it sends anything.
// The kind and the authorization keep their defaults, which SendsBodyAndHeadersAsGiven shows to
// mean a form content type and no authorization header.
RRestExchange::Call formCall(const std::string &domain, const std::string &path,
                             const std::string &body = "a=1&")
{
    RRestExchange::Call call;
    call.domain = domain;
    call.path = path;
    call.body = QByteArray::fromStdString(body);
    call.formName = "test";
    return call;
}

// GoogleTest builds a new fixture object for each test, so routes and request counts start afresh
// and the absolute counts below hold in whatever order the tests run.
class RestExchangeTest : public ::testing::Test
{
protected:
    // The timeout is static: without this, the 400 ms of OutcomeTable would also bind the tests
    // that run after it. TearDown runs even when a fatal assertion ended the test body.
    void TearDown() override { RRestExchange::setReplyTimeoutMs(6000); }
    HttpServer https{HttpServer::Mode::Https};
};

// One server answer with the outcome it must lead to. The remaining checks in the loop are chosen
// from code and desIs404.
struct OutcomeCase
{
    const char *name;
    HttpResponse answer;
    const char *code;
    bool desIs404;
    // Null leaves the returned text unchecked, as in the redirect rows; an empty string demands an
    // empty text.
    const char *body;
};

TEST_F(RestExchangeTest, OutcomeTable)
{
    // This server is where the redirects point. Its route takes any method, because a client that
    // follows a 302 may switch to GET while a 307 repeats the POST.
    HttpServer plain(HttpServer::Mode::Http);
    plain.route("*", "/landing", HttpResponse::json("{\"leaked\":true}"));
    const std::string httpTarget = plain.baseUrl() + "/landing";

    // A silent answer leaves the call to end by the reply timeout, hence 408 and the description
    // "timeout" in the last row.
    HttpResponse late = HttpResponse::json("{}");
    late.silent = true;

    // The HTTP status decides, not the body: the 500 row says isSuccess true and still gives 808,
    // and so does a 201. In both the body is handed back all the same.
    const OutcomeCase cases[] = {
        {"ok", HttpResponse::json("{\"isSuccess\":true}"), "200", false, "{\"isSuccess\":true}"},
        {"not found with body", HttpResponse::json("{\"x\":1}", 404), "404", true, "{\"x\":1}"},
        {"server error", HttpResponse::json("{\"isSuccess\":true}", 500), "808", false,
         "{\"isSuccess\":true}"},
        {"created", HttpResponse::json("{}", 201), "808", false, "{}"},
        {"redirect to http", HttpResponse::redirect(httpTarget, 302), "808", false, nullptr},
        {"redirect 307 to http", HttpResponse::redirect(httpTarget, 307), "808", false, nullptr},
        {"late answer", late, "408", false, ""},
    };
    // Short enough to keep the late row quick, yet it binds the other rows too, whose local
    // answers must arrive within it.
    RRestExchange::setReplyTimeoutMs(400);
    for (const OutcomeCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one path, so each registration takes the place of the answer of the row
        // before.
        https.route("POST", "/case", c.answer);
        // Starting from a success code and a leftover description proves that run writes both
        // fields; the "ok" row would otherwise keep "stale".
        RRestExchange::Outcome outcome{"200", "stale"};
        const std::string body = RRestExchange::run(formCall(https.baseUrl(), "/case"), outcome);
        EXPECT_EQ(outcome.code, c.code);
        if (std::string(c.code) == "200") {
            EXPECT_EQ(outcome.des, "");
        } else if (c.desIs404) {
            EXPECT_EQ(outcome.des, "404");
        } else if (std::string(c.code) == "408") {
            EXPECT_EQ(outcome.des, "timeout");
        } else {
            // The wording of the other failures is left open; a caller just needs some text to
            // show.
            EXPECT_FALSE(outcome.des.empty());
        }
        if (c.body) {
            EXPECT_EQ(body, c.body);
        }
        // The numeric reading must agree with the text code. For "200" the left side is true and
        // the right side false; for "808" it is false against true. The two sides differ exactly
        // when codeValue is right about success.
        EXPECT_NE(RRestExchange::codeValue(outcome.code) == 200, std::string(c.code) != "200");
    }
    // Checked once after the loop, so it covers both redirect rows.
    EXPECT_EQ(plain.requestCount(), 0u) << "the form went to a plain-text host";
}

// These calls end before any HTTP status exists: two servers whose certificates must not be
// accepted, and one address without a server.
TEST_F(RestExchangeTest, TransportFailuresWithoutHttpStatus)
{
    HttpServer untrusted(HttpServer::Mode::HttpsUntrusted);
    HttpServer wrongHost(HttpServer::Mode::HttpsWrongHost);
    std::string refusedDomain;
    {
        // The block destroys this server and keeps just its address, so the later call goes to a
        // port that was in use a moment ago and no longer answers.
        HttpServer gone(HttpServer::Mode::Https);
        refusedDomain = gone.baseUrl();
    }
    untrusted.route("*", "/x", HttpResponse::json("{}"));
    wrongHost.route("*", "/x", HttpResponse::json("{}"));
    for (const std::string &domain : {untrusted.baseUrl(), wrongHost.baseUrl(), refusedDomain}) {
        SCOPED_TRACE(domain);
        // The preset "200" would show through if a failed connection left the outcome untouched.
        RRestExchange::Outcome outcome{"200", ""};
        const std::string body = RRestExchange::run(formCall(domain, "/x"), outcome);
        EXPECT_EQ(outcome.code, "808");
        EXPECT_FALSE(outcome.des.empty());
        EXPECT_EQ(body, "");
    }
}

// Origin here means scheme, host and port together: both servers are on the same host and differ
// by port, and that is enough to stop the redirect.
TEST_F(RestExchangeTest, CredentialsNeverLeaveTheServiceOrigin)
{
    // This one speaks HTTPS with a certificate like that of the first, so the refusal cannot be
    // put down to a downgrade, as it could in OutcomeTable.
    HttpServer other(HttpServer::Mode::Https);
    other.route("*", "/elsewhere", HttpResponse::json("{\"stolen\":true}"));
    // A 307 asks the client to repeat method and body, so following it would hand the token and
    // password of the form to the other server.
    https.route("POST", "/moved", HttpResponse::redirect(other.baseUrl() + "/elsewhere", 307));
    https.route("POST", "/same", HttpResponse::redirect(https.baseUrl() + "/final", 302));
    https.route("*", "/final", HttpResponse::json("{\"ok\":1}"));

    RRestExchange::Call call = formCall(https.baseUrl(), "/moved", "token=T&pwd=P&");
    call.authorization = "secret-token";
    RRestExchange::Outcome outcome;
    RRestExchange::run(call, outcome);
    EXPECT_EQ(outcome.code, "808");
    // Zero requests, not merely requests without the header: the redirect is not followed at all.
    EXPECT_EQ(other.requestCount(), 0u);

    // The same call and outcome are used again. The redirect within the origin is followed, the
    // text is that of /final, and the 808 of the first run must give way to "200".
    call.path = "/same";
    EXPECT_EQ(RRestExchange::run(call, outcome), "{\"ok\":1}");
    EXPECT_EQ(outcome.code, "200") << outcome.des;
}

TEST_F(RestExchangeTest, RefusesDomainsThatAreNotAnHttpsOrigin)
{
    https.route("*", "/x", HttpResponse::json("{}"));
    HttpServer plain(HttpServer::Mode::Http);
    plain.route("*", "/x", HttpResponse::json("{}"));
    const std::string port = std::to_string(https.port());
    // Each entry departs from a bare https origin in one way: nothing at all, the http scheme, a
    // trailing slash, a path, a query, user information, a foreign scheme, or no scheme. The ports
    // are live, so a request that slipped through would be counted.
    const std::string bad[] = {
        "",
        plain.baseUrl(),
        https.baseUrl() + "/",
        https.baseUrl() + "/api",
        https.baseUrl() + "?q=1",
        "https://user:pw@127.0.0.1:" + port,
        "ftp://127.0.0.1:" + port,
        "127.0.0.1:" + port,
    };
    for (const std::string &domain : bad) {
        SCOPED_TRACE(domain);
        RRestExchange::Outcome outcome{"200", ""};
        EXPECT_EQ(RRestExchange::run(formCall(domain, "/x"), outcome), "");
        EXPECT_EQ(outcome.code, "808");
    }
    // The code 808 could also come from a failed connection; the zero counts prove that the
    // refusal came before anything was sent.
    EXPECT_EQ(https.requestCount(), 0u);
    EXPECT_EQ(plain.requestCount(), 0u);
}

// A thread keeps the verdict of the domain it last found sound; every other
// text is judged afresh, before and after a sound one, the empty text too on
// a thread that never made a call.
TEST_F(RestExchangeTest, ASoundDomainExcusesNoOtherText)
{
    https.route("*", "/x", HttpResponse::json("{}"));
    const std::string port = std::to_string(https.port());
    const std::string bad[] = {
        "",
        https.baseUrl() + "/",
        https.baseUrl() + "?q=1",
        "https://user:pw@127.0.0.1:" + port,
        "http://127.0.0.1:" + port,
    };
    // Filled by the thread and read after join, so it needs no lock.
    std::vector<std::string> codes;
    // The kept verdict belongs to a thread, and the main thread may have made sound calls in
    // earlier tests. A new thread is what makes the first round run with no verdict at hand.
    std::thread([&] {
        auto refuseAll = [&] {
            for (const std::string &domain : bad) {
                RRestExchange::Outcome outcome{"200", ""};
                RRestExchange::run(formCall(domain, "/x"), outcome);
                codes.push_back(domain + " -> " + outcome.code + " " + outcome.des);
            }
        };
        // The order is the point: refusals with no verdict kept, one sound call that leaves a
        // verdict, then the same refusals again.
        refuseAll();
        RRestExchange::Outcome outcome;
        RRestExchange::run(formCall(https.baseUrl(), "/x"), outcome);
        codes.push_back("sound -> " + outcome.code);
        refuseAll();
        // Connections are held per thread, so they have to be closed from this thread before it
        // ends.
        RHttpsConnection::closeThreadConnections();
    }).join();
    std::vector<std::string> want;
    // Gives eleven entries: five refusals, the sound call, five refusals.
    for (int round = 0; round < 2; ++round) {
        for (const std::string &domain : bad)
            want.push_back(domain + " -> 808 invalid service domain");
        if (round == 0)
            want.push_back("sound -> 200");
    }
    EXPECT_EQ(codes, want);
    // The ten refused calls sent nothing; the single request is the sound one.
    EXPECT_EQ(https.requestCount(), 1u);
}

// Each call's request names its own path, query and host, whatever address
// the thread called before: calls alternate between paths and two servers.
TEST_F(RestExchangeTest, EachRequestNamesItsOwnTarget)
{
    HttpServer other{HttpServer::Mode::Https};
    for (HttpServer *server : {&https, &other}) {
        server->route("*", "/a", HttpResponse::json("{}"));
        server->route("*", "/b", HttpResponse::json("{}"));
    }
    // The order of the rows matters. Neighbours differ in path, in server or in the query value
    // alone, as y=2 and y=3 do, and /a on the first server returns after the second was called, so
    // anything left over from the previous call would show.
    struct Case
    {
        HttpServer *server;
        const char *path;
        const char *wantPath;
        const char *wantQuery;
    } cases[] = {
        {&https, "/a", "/a", ""},        {&https, "/b?x=1", "/b", "x=1"},
        {&https, "/a", "/a", ""},        {&other, "/a", "/a", ""},
        {&https, "/a", "/a", ""},        {&other, "/b?y=2", "/b", "y=2"},
        {&other, "/b?y=3", "/b", "y=3"},
    };
    std::vector<std::string> got;
    std::vector<std::string> want;
    for (const Case &c : cases) {
        RRestExchange::Outcome outcome;
        RRestExchange::run(formCall(c.server->baseUrl(), c.path), outcome);
        want.push_back(std::string("127.0.0.1:") + std::to_string(c.server->port()) + " " +
                       c.wantPath + "?" + c.wantQuery + " 200");
        const std::vector<HttpRequest> requests = c.server->requests();
        // Calling back() on an empty vector is undefined; the placeholder keeps got and want
        // aligned row by row.
        if (requests.empty()) {
            got.push_back("nothing");
            continue;
        }
        const HttpRequest &r = requests.back();
        got.push_back(r.headers.at("host") + " " + r.path + "?" + r.query + " " + outcome.code);
    }
    EXPECT_EQ(got, want);
    // The last request of a server could be one from an earlier row, so the total must also match:
    // seven rows, seven requests.
    EXPECT_EQ(https.requestCount() + other.requestCount(), std::size(cases));
}

// One call object is sent twice, first as a form without authorization, then as JSON with it.
TEST_F(RestExchangeTest, SendsBodyAndHeadersAsGiven)
{
    https.route("POST", "/form", HttpResponse::json("{}"));
    // The body is already encoded. It must arrive byte for byte: encoding it again would turn %26
    // into %2526, and the closing & stays.
    RRestExchange::Call call = formCall(https.baseUrl(), "/form", "a=%26b&");
    RRestExchange::Outcome outcome;
    RRestExchange::run(call, outcome);
    call.kind = RRestExchange::BodyKind::Json;
    call.body = "{\"a\":1}";
    call.authorization = "Tok en";
    RRestExchange::run(call, outcome);

    const std::vector<HttpRequest> requests = https.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, "a=%26b&");
    EXPECT_EQ(requests[0].headers.at("content-type"), "application/x-www-form-urlencoded");
    // An unset authorization sends no header at all, not an empty one.
    EXPECT_EQ(requests[0].headers.count("authorization"), 0u);
    EXPECT_EQ(requests[1].body, "{\"a\":1}");
    EXPECT_EQ(requests[1].headers.at("content-type"), "application/json");
    // The value goes out as given, with its space and with no scheme word put in front.
    EXPECT_EQ(requests[1].headers.at("authorization"), "Tok en");
}

// An answer comes back as UTF-8 text: invalid bytes become the replacement
// character, and the text ends at its first NUL byte, whether or not the
// answer holds anything beyond ASCII.
TEST_F(RestExchangeTest, AnswersComeBackAsUtf8TextUpToTheirFirstNul)
{
    // Answers with a NUL are built with an explicit length, since a plain literal would stop at
    // the NUL: 7 bytes of JSON, the NUL and 7 more make 15. The literals around "b" are split
    // because b is a hex digit and would be taken into the escape before it.
    const struct
    {
        const char *name;
        std::string answer;
        std::string text;
    } cases[] = {
        {"ascii", "{\"a\":1}", "{\"a\":1}"},
        {"valid UTF-8", "{\"a\":\"\xc3\xa9\"}", "{\"a\":\"\xc3\xa9\"}"},
        {"invalid UTF-8",
         std::string("a\xff"
                     "b",
                     3),
         "a\xEF\xBF\xBD"
         "b"},
        {"ascii, NUL, ascii", std::string("{\"a\":1}\0{\"a\":2}", 15), "{\"a\":1}"},
        {"ascii, NUL, UTF-8", std::string("{\"a\":1}\0\xc3\xa9", 10), "{\"a\":1}"},
        {"UTF-8, NUL, ascii", std::string("\xc3\xa9\0tail", 7), "\xc3\xa9"},
        {"NUL first", std::string("\0{}", 3), ""},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // A path of its own for each row keeps an answer from being mistaken for that of another
        // row.
        const std::string path = "/bytes" + std::to_string(i);
        https.route("POST", path, HttpResponse::text(cases[i].answer));
        RRestExchange::Outcome outcome;
        EXPECT_EQ(RRestExchange::run(formCall(https.baseUrl(), path), outcome), cases[i].text)
            << cases[i].name;
        EXPECT_EQ(outcome.code, "200") << cases[i].name;
    }
}

// The trust a call is made under is the trust of the moment, on a thread whose earlier call
// left its connection open: the process's trust taken away, then the extra CA file named, then
// that file emptied, each changes what the next call accepts.
TEST_F(RestExchangeTest, EachCallIsMadeUnderTheTrustOfTheMoment)
{
    https.route("*", "/x", HttpResponse::json("{\"ok\":1}"));
    // The default configuration belongs to the whole process, so it is saved here and set again at
    // the end.
    const QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
    QTemporaryDir dir;
    const QString caFile = dir.filePath("extra-ca.pem");
    auto call = [&] {
        RRestExchange::Outcome outcome;
        RRestExchange::run(formCall(https.baseUrl(), "/x"), outcome);
        return outcome.code;
    };
    // The file closes when f leaves scope, so the new content is on disk before the next call. A
    // failed ASSERT_TRUE leaves this lambda, not the test.
    auto writeCa = [&](const std::string &pem) {
        QFile f(caFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(pem.data(), qint64(pem.size()));
    };

    // This success leaves a connection open; the 808 that follows shows that it is not used again
    // once the trust has changed.
    EXPECT_EQ(call(), "200");
    QSslConfiguration none = trusted;
    none.setCaCertificates({});
    QSslConfiguration::setDefaultConfiguration(none);
    EXPECT_EQ(call(), "808") << "the test CA is no longer trusted";

    writeCa(https.caCertificatePem());
    Zq::Tls::setExtraCaFile(caFile.toStdString());
    EXPECT_EQ(call(), "200") << "trusted through the extra CA file";
    // The file name stays the same and just the content changes, so remembering the path alone
    // would not be enough.
    writeCa("");
    EXPECT_EQ(call(), "808") << "the extra CA file no longer holds the test CA";

    // Both settings are put back before the last call. The expectations above are non-fatal, so a
    // failed one does not skip this.
    Zq::Tls::setExtraCaFile(std::string());
    QSslConfiguration::setDefaultConfiguration(trusted);
    EXPECT_EQ(call(), "200");
}

// Plain digits (read on their own, up to nine) and every other text (read by
// the general rule) give the same values.
TEST(RestExchangeHelpers, CodeValueReadsOnlyWholeDecimalText)
{
    // Nine digits are the longest text of the short way and ten already take the general one.
    // 2147483647 is the largest 32-bit int; one more gives 0 instead of wrapping. Since "0" and
    // unreadable text both give 0, a caller cannot tell them apart by the value.
    const struct
    {
        const char *code;
        int value;
    } cases[] = {
        {"200", 200},
        {"0", 0},
        {"0200", 200},
        {"808", 808},
        {"999999999", 999999999},
        {"1234567890", 1234567890},
        {"2147483647", 2147483647},
        {"2147483648", 0},
        {"99999999999", 0},
        {" 200 ", 200},
        {"\t200\n", 200},
        {"+200", 200},
        {"-200", -200},
        {"200abc", 0},
        {"20 0", 0},
        {"2e2", 0},
        {"", 0},
        {"timeout", 0},
        {"\xd9\xa2\xd9\xa0\xd9\xa0", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RRestExchange::codeValue(c.code), c.value) << c.code;
}

} // namespace

#include "restclient/operations/ROperationFrame.h"

#include <stdexcept>

namespace {

TEST(OperationFrame, ExceptionsBecomeAnErrorResultOrAreDropped)
{
    // Stands in for the exchange: it reports "200" and returns a body, so the frame goes on to the
    // parser.
    const auto answered = [](slothjson::RSandripResult_t &status) {
        status.code = "200";
        return std::string("{}");
    };
    int filled = 0;
    slothjson::RSandripResult_t status;
    // Set beforehand, so the check below proves that the exception clears it.
    status.isSuccess = true;
    EXPECT_FALSE(OperationFrame::run(status, answered, [&](const std::string &) {
        filled = 1;
        throw std::runtime_error("parser gave up");
    }));
    EXPECT_EQ(status.code, "808");
    EXPECT_EQ(status.des, "parser gave up");
    EXPECT_FALSE(status.isSuccess);
    EXPECT_EQ(filled, 1) << "what the parser filled before stays";

    slothjson::RSandripResult_t odd;
    // An int is no std::exception and has no message to take over, hence the fixed description.
    EXPECT_FALSE(OperationFrame::run(odd, answered, [](const std::string &) { throw 7; }));
    EXPECT_EQ(odd.code, "808");
    EXPECT_EQ(odd.des, "Unknown exception");

    // With Drop the exception leaves the status alone, so the "200" of the exchange stands.
    slothjson::RSandripResult_t dropped;
    OperationFrame::run(
        dropped, answered, [](const std::string &) { throw std::runtime_error("x"); },
        OperationFrame::OnException::Drop);
    EXPECT_EQ(dropped.code, "200");

    // The body claims success, but the 404 code keeps the parser from being called.
    slothjson::RSandripResult_t notFound;
    bool parsed = false;
    EXPECT_FALSE(OperationFrame::run(
        notFound,
        [](slothjson::RSandripResult_t &s) {
            s.code = "404";
            return std::string("{\"isSuccess\":true}");
        },
        [&](const std::string &) { parsed = true; }));
    EXPECT_FALSE(parsed) << "a 404 answer is not read";

    // markFailed carries a failure into the caller's record: it clears isok and turns the text
    // "404" into the number 404.
    slothjson::RResult_t caller;
    caller.isok = true;
    OperationFrame::markFailed(caller, notFound);
    EXPECT_FALSE(caller.isok);
    EXPECT_EQ(caller.error.cur_error, 404);
}

} // namespace
