// The REST exchange against servers that misbehave on purpose: late, slow,
// flooding, inflating. Each bound holds, and none reads as success.

#include "restclient/operations/RHttpReplyParser.h"
#include "restclient/operations/RHttpsConnection.h"
#include "restclient/operations/RRestExchange.h"

#include "testsupport/HttpServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>
#include <zlib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

using testsupport::HttpResponse;
using testsupport::HttpServer;

namespace {

RRestExchange::Call formCall(const std::string &domain, const std::string &path)
{
    RRestExchange::Call call;
    call.domain = domain;
    call.path = path;
    call.body = "a=1&";
    call.formName = "test";
    return call;
}

// gzip (or zlib, or raw deflate) of the text.
std::string compressed(const std::string &text, int windowBits)
{
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY), Z_OK);
    std::string out(deflateBound(&z, uLong(text.size())) + 64, '\0');
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(text.data()));
    z.avail_in = uInt(text.size());
    z.next_out = reinterpret_cast<Bytef *>(&out[0]);
    z.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

HttpResponse coded(const std::string &body, const char *coding)
{
    HttpResponse r = HttpResponse::text(body);
    r.headers.push_back({"Content-Encoding", coding});
    return r;
}

// The exchange's bound unless a test sets another.
constexpr int kDefaultBoundMs = 6000;

// A precise timer of the default bound on the caller's thread, started
// before the exchange: the exchange's own timer of a shorter set bound sits
// in the same event loop, so it fires first however late the thread runs,
// and the order of the two events tells which bound released the caller.
class DefaultBoundMarker
{
public:
    DefaultBoundMarker()
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { note("default bound"); });
        m_timer.start(kDefaultBoundMs);
    }
    void released()
    {
        note("released");
        m_timer.stop();
    }
    const std::string &order() const { return m_order; }

private:
    void note(const char *event)
    {
        if (!m_order.empty())
            m_order += ", ";
        m_order += event;
    }
    QTimer m_timer;
    std::string m_order;
};

// A relay on 127.0.0.1 between one client and a server that holds what the
// server sends first until the test lets it through, then passes everything
// both ways until both ends have closed.
class HoldingRelay
{
public:
    explicit HoldingRelay(std::uint16_t target)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (m_listener < 0 ||
            ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), size) != 0 ||
            ::listen(m_listener, 1) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &size) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this, target] { relay(target); });
    }
    ~HoldingRelay()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_listener >= 0)
            ::close(m_listener);
    }
    std::uint16_t port() const { return m_port; }
    // The server has sent its first bytes and they are held.
    bool holding() const { return m_holding; }
    // Lets the held bytes through; returns once they are written to the client.
    void release()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_release = true;
        m_changed.wait(lock, [this] { return m_released || m_done; });
    }
    // Waits until both ends have closed: the server has read all the client sent.
    bool waitUntilDone()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Bounded only so that a broken client cannot hold the test.
        return m_changed.wait_for(lock, std::chrono::seconds(20), [this] { return m_done; });
    }

private:
    static bool writeAll(int fd, const char *data, std::size_t size)
    {
        while (size > 0) {
            const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            data += n;
            size -= std::size_t(n);
        }
        return true;
    }

    void relay(std::uint16_t target)
    {
        pollfd accepting{m_listener, POLLIN, 0};
        while (!m_stop && ::poll(&accepting, 1, 10) == 0) {
        }
        const int client = m_stop ? -1 : ::accept(m_listener, nullptr, nullptr);
        const int server = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(target);
        bool clientOpen = client >= 0 && ::connect(server, reinterpret_cast<sockaddr *>(&address),
                                                   sizeof address) == 0;
        bool serverOpen = clientOpen;
        std::string held;
        bool passing = false;
        char chunk[16 * 1024];
        while (!m_stop && (clientOpen || serverOpen)) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (!passing && m_release) {
                    writeAll(client, held.data(), held.size());
                    passing = true;
                    m_released = true;
                    m_changed.notify_all();
                }
            }
            pollfd ends[2] = {{clientOpen ? client : -1, POLLIN, 0},
                              {serverOpen ? server : -1, POLLIN, 0}};
            if (::poll(ends, 2, 10) <= 0)
                continue;
            if (ends[0].revents) {
                const ssize_t n = ::recv(client, chunk, sizeof chunk, 0);
                if (n <= 0 || !writeAll(server, chunk, std::size_t(n))) {
                    clientOpen = false;
                    ::shutdown(server, SHUT_WR);
                }
            }
            if (ends[1].revents) {
                const ssize_t n = ::recv(server, chunk, sizeof chunk, 0);
                if (n <= 0) {
                    serverOpen = false;
                    ::shutdown(client, SHUT_WR);
                } else if (!passing) {
                    held.append(chunk, std::size_t(n));
                    m_holding = true;
                } else {
                    writeAll(client, chunk, std::size_t(n));
                }
            }
        }
        if (client >= 0)
            ::close(client);
        ::close(server);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_done = true;
        m_changed.notify_all();
    }

    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_holding{false};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_release = false;  // guarded by m_mutex
    bool m_released = false; // guarded by m_mutex
    bool m_done = false;     // guarded by m_mutex
    std::thread m_thread;
};

class HostileAnswers : public ::testing::Test
{
protected:
    void TearDown() override
    {
        RRestExchange::setReplyTimeoutMs(6000);
        RHttpsConnection::closeThreadConnections();
    }
    std::string run(const std::string &path, RRestExchange::Outcome &outcome)
    {
        return RRestExchange::run(formCall(https.baseUrl(), path), outcome);
    }
    HttpServer https{HttpServer::Mode::Https};
};

// A caller on a thread Qt did not start (no event loop, no dispatcher until
// the exchange needs one) is answered, twice over the kept connection, and
// not left to time out.
TEST_F(HostileAnswers, AThreadNotStartedByQtIsAnswered)
{
    https.route("POST", "/plain", HttpResponse::text(R"({"code":"200"})"));
    RRestExchange::setReplyTimeoutMs(3000);
    std::string first, second;
    RRestExchange::Outcome firstOutcome, secondOutcome;
    const std::uint64_t connectionsBefore = https.connectionCount();
    std::thread caller([&] {
        first = run("/plain", firstOutcome);
        second = run("/plain", secondOutcome);
        RHttpsConnection::closeThreadConnections();
    });
    caller.join();
    EXPECT_EQ(firstOutcome.code, "200");
    EXPECT_EQ(first, R"({"code":"200"})");
    EXPECT_EQ(secondOutcome.code, "200");
    EXPECT_EQ(second, R"({"code":"200"})");
    EXPECT_EQ(https.connectionCount(), connectionsBefore + 1);
}

TEST_F(HostileAnswers, TheBoundIsSixSecondsAndNeverEndsEarly)
{
    EXPECT_EQ(RRestExchange::replyTimeoutMs(), 6000);
    HttpResponse silent;
    silent.silent = true;
    https.route("POST", "/late", silent);
    RRestExchange::setReplyTimeoutMs(1000);
    DefaultBoundMarker marker;
    QElapsedTimer clock;
    clock.start();
    RRestExchange::Outcome outcome;
    EXPECT_EQ(run("/late", outcome), "");
    const qint64 elapsed = clock.elapsed();
    marker.released();
    EXPECT_EQ(outcome.code, RRestExchange::timeoutCode());
    // A coarse timer may fire 5 % early; the bound is the bound.
    EXPECT_GE(elapsed, 1000);
    EXPECT_EQ(marker.order(), "released") << "released by the default bound, not the set one";
}

// Headers that keep coming, each line small, never ending the head: the
// caller is released at the bound with a time-out, and the thread's event
// loop kept running meanwhile.
TEST_F(HostileAnswers, TrickledHeadersEndAtTheBound)
{
    HttpResponse trickle;
    trickle.raw = [](const std::function<bool(const std::string &)> &write) {
        if (!write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n"))
            return;
        for (int i = 0; write("X-Trickle-" + std::to_string(i) + ": x\r\n"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    };
    https.route("POST", "/trickle", trickle);
    RRestExchange::setReplyTimeoutMs(800);
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);
    DefaultBoundMarker marker;
    QElapsedTimer clock;
    clock.start();
    RRestExchange::Outcome outcome;
    run("/trickle", outcome);
    const qint64 elapsed = clock.elapsed();
    marker.released();
    EXPECT_EQ(outcome.code, RRestExchange::timeoutCode());
    EXPECT_GE(elapsed, 800);
    EXPECT_EQ(marker.order(), "released") << "released by the default bound, not the set one";
    EXPECT_GT(ticks, 0) << "the waiting thread's events did not run";
}

// A flood of headers as fast as the connection takes them, then a
// well-formed body: refused once the head passes its bound, never a success.
TEST_F(HostileAnswers, HeaderFloodIsRefusedNotReportedAsSuccess)
{
    HttpResponse flood;
    flood.raw = [](const std::function<bool(const std::string &)> &write) {
        if (!write("HTTP/1.1 200 OK\r\n"))
            return;
        const std::string block = [] {
            std::string b;
            for (int i = 0; i < 100; ++i)
                b += "X-Flood: " + std::string(60, 'f') + "\r\n";
            return b;
        }();
        for (int i = 0; i < 20000; ++i) { // about 140 MB if nobody stops it
            if (!write(block))
                return;
        }
        write("Content-Length: 2\r\n\r\n{}");
    };
    https.route("POST", "/flood", flood);
    RRestExchange::Outcome outcome;
    EXPECT_EQ(run("/flood", outcome), "");
    EXPECT_EQ(outcome.code, RRestExchange::tooLargeCode());
    EXPECT_EQ(outcome.des, "reply headers too large");
}

TEST_F(HostileAnswers, AnswersAreSizeCappedCompressedOrNot)
{
    const std::string big(40 * 1024 * 1024, 'z'); // beyond the 32 MB bound
    const std::string bomb = compressed(big, 15 + 16);
    ASSERT_LT(bomb.size(), 1024u * 1024u);
    HttpResponse chunked;
    chunked.raw = [](const std::function<bool(const std::string &)> &write) {
        if (!write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"))
            return;
        const std::string chunk = "100000\r\n" + std::string(0x100000, 'c') + "\r\n";
        for (int i = 0; i < 64 && write(chunk); ++i) {
        }
        write("0\r\n\r\n");
    };
    HttpResponse closeDelimited;
    closeDelimited.raw = [](const std::function<bool(const std::string &)> &write) {
        if (!write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n"))
            return;
        const std::string piece(1024 * 1024, 'd');
        for (int i = 0; i < 64 && write(piece); ++i) {
        }
    };
    HttpResponse declared = HttpResponse::text("{}");
    declared.headers.push_back({"Content-Length", "40000000000"});

    const struct
    {
        const char *name;
        HttpResponse answer;
    } cases[] = {
        {"plain", HttpResponse::text(big)},
        {"gzip bomb", coded(bomb, "gzip")},
        {"deflate bomb", coded(compressed(big, 15), "deflate")},
        {"chunked", chunked},
        {"until close", closeDelimited},
        {"declared length", declared},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        https.route("POST", "/big", c.answer);
        RRestExchange::Outcome outcome;
        EXPECT_EQ(run("/big", outcome), "");
        EXPECT_EQ(outcome.code, RRestExchange::tooLargeCode());
        EXPECT_EQ(outcome.des, "reply too large");
    }
}

TEST_F(HostileAnswers, CompressedAnswersWithinTheBoundAreDecoded)
{
    const std::string json = "{\"isSuccess\":true,\"data\":\"" + std::string(5000, 'x') + "\"}";
    const struct
    {
        const char *name;
        HttpResponse answer;
        const char *code;
    } cases[] = {
        {"gzip", coded(compressed(json, 15 + 16), "gzip"), "200"},
        {"zlib deflate", coded(compressed(json, 15), "deflate"), "200"},
        {"raw deflate", coded(compressed(json, -15), "deflate"), "200"},
        {"truncated gzip", coded(compressed(json, 15 + 16).substr(0, 30), "gzip"), "808"},
        {"unknown coding", coded(json, "br"), "808"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        https.route("POST", "/coded", c.answer);
        RRestExchange::Outcome outcome;
        const std::string body = run("/coded", outcome);
        EXPECT_EQ(outcome.code, c.code) << outcome.des;
        EXPECT_EQ(body, outcome.code == "200" ? json : std::string());
    }
}

// Calls of one thread to one host share a connection; one the server closed
// while idle is replaced without the caller seeing a failure.
TEST_F(HostileAnswers, ConnectionsAreKeptAndReopenedWhenTheServerDropsThem)
{
    https.route("POST", "/ok", HttpResponse::json("{\"n\":1}"));
    RRestExchange::Outcome outcome;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(run("/ok", outcome), "{\"n\":1}");
        EXPECT_EQ(outcome.code, "200");
    }
    EXPECT_EQ(https.connectionCount(), 1u);

    // The server drops the kept connection on the next request, without an
    // answer; the request goes again on a new connection.
    std::atomic<int> seen{0};
    https.route("POST", "/drop", [&](const testsupport::HttpRequest &) {
        HttpResponse r = HttpResponse::json("{\"n\":2}");
        r.closeWithoutAnswer = seen.fetch_add(1) == 0;
        return r;
    });
    EXPECT_EQ(run("/drop", outcome), "{\"n\":2}");
    EXPECT_EQ(outcome.code, "200") << outcome.des;
    EXPECT_EQ(https.connectionCount(), 2u);

    // "Connection: close" is honoured: the next call opens a new one.
    HttpResponse closing = HttpResponse::json("{}");
    closing.headers.push_back({"Connection", "close"});
    https.route("POST", "/close", closing);
    run("/close", outcome);
    run("/ok", outcome);
    EXPECT_EQ(outcome.code, "200");
    EXPECT_EQ(https.connectionCount(), 3u);

    const auto requests = https.requests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[0].connection, requests[1].connection);
}

// Bytes after a complete reply on a connection that stays open, in the same
// piece or arriving later: the next call does not read them as its answer,
// it gets a new connection.
TEST_F(HostileAnswers, BytesBeyondTheReplyRetireTheConnection)
{
    for (const bool later : {false, true}) {
        SCOPED_TRACE(later ? "arriving later" : "in the same piece");
        https.clearRequests();
        RHttpsConnection::closeThreadConnections();
        const std::uint64_t connectionsBefore = https.connectionCount();
        std::atomic<bool> sent{false};
        HttpResponse extra;
        extra.raw = [&, later](const std::function<bool(const std::string &)> &write) {
            const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}";
            const std::string unasked = "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n{\"x\":666}";
            if (later) {
                if (!write(reply))
                    return;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                if (!write(unasked))
                    return;
            } else if (!write(reply + unasked)) {
                return;
            }
            sent = true;
            while (write(std::string()))
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        };
        https.route("POST", "/extra", extra);
        https.route("POST", "/ok", HttpResponse::json("{\"n\":1}"));
        RRestExchange::Outcome outcome;
        EXPECT_EQ(run("/extra", outcome), "{}");
        EXPECT_EQ(outcome.code, "200");
        QElapsedTimer waited;
        waited.start();
        while (!sent && waited.elapsed() < 30000)
            std::this_thread::yield();
        ASSERT_TRUE(sent);
        EXPECT_EQ(run("/ok", outcome), "{\"n\":1}");
        EXPECT_EQ(https.connectionCount() - connectionsBefore, 2u);
    }
}

// Between calls the thread runs its own loop: what the kept connection then
// hears (bytes nobody asked for, the server's close) is left for the next
// call to judge, which opens a new connection and reads its own answer.
TEST_F(HostileAnswers, WhatAKeptConnectionHearsBetweenCallsIsNoReply)
{
    std::atomic<bool> sent{false};
    HttpResponse extra;
    extra.raw = [&](const std::function<bool(const std::string &)> &write) {
        if (!write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}"))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        write("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n{\"x\":666}");
        sent = true;
    };
    https.route("POST", "/extra", extra);
    https.route("POST", "/ok", HttpResponse::json("{\"n\":1}"));
    RRestExchange::Outcome outcome;
    EXPECT_EQ(run("/extra", outcome), "{}");
    QElapsedTimer waited;
    waited.start();
    while (!sent && waited.elapsed() < 30000)
        std::this_thread::yield();
    ASSERT_TRUE(sent);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(run("/ok", outcome), "{\"n\":1}");
    EXPECT_EQ(outcome.code, "200") << outcome.des;
    EXPECT_EQ(https.connectionCount(), 2u);
}

// A change of the process's trust is never served by a connection made
// under the old one.
TEST_F(HostileAnswers, AChangedTrustOpensANewConnection)
{
    https.route("POST", "/ok", HttpResponse::json("{}"));
    RRestExchange::Outcome outcome;
    run("/ok", outcome);
    run("/ok", outcome);
    EXPECT_EQ(https.connectionCount(), 1u);
    const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
    QSslConfiguration changed = before;
    changed.setPeerVerifyDepth(7);
    QSslConfiguration::setDefaultConfiguration(changed);
    run("/ok", outcome);
    QSslConfiguration::setDefaultConfiguration(before);
    EXPECT_EQ(outcome.code, "200");
    EXPECT_EQ(https.connectionCount(), 2u);
}

// Another thread has connections of its own.
TEST_F(HostileAnswers, ThreadsDoNotShareConnections)
{
    https.route("POST", "/ok", HttpResponse::json("{}"));
    RRestExchange::Outcome outcome;
    run("/ok", outcome);
    std::string other;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        RRestExchange::Outcome o;
        other = RRestExchange::run(formCall(https.baseUrl(), "/ok"), o);
    }));
    worker->start();
    worker->wait();
    EXPECT_EQ(other, "{}");
    run("/ok", outcome);
    EXPECT_EQ(https.connectionCount(), 2u);
}

// The TLS handshake ends only after the call's deadline has passed, in the
// same turn of the thread's loop as the deadline's timer (the server's part of
// the handshake reaches the socket while the thread is held past the
// deadline). The request must not go out: the call reports a time-out, and a
// server must not act on a request nobody waits for.
TEST_F(HostileAnswers, NoRequestGoesOutOnceTheDeadlineHasPassed)
{
    https.route("POST", "/late", HttpResponse::json("{}"));
    HoldingRelay relay(https.port());
    ASSERT_NE(relay.port(), 0);
    RHttpsConnection connection(QStringLiteral("127.0.0.1"), relay.port(),
                                QSslConfiguration::defaultConfiguration());
    const QDeadlineTimer deadline(2000, Qt::PreciseTimer);
    bool released = false;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!relay.holding())
            return;
        watch.stop();
        while (!deadline.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        relay.release();
        released = true;
    });
    watch.start();
    RHttpReplyParser parser;
    const QByteArray request =
        "POST /late HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n";
    EXPECT_EQ(connection.exchange(request, parser, deadline), RHttpsConnection::Result::TimedOut);
    watch.stop();
    ASSERT_TRUE(released) << "the deadline passed before the server's part of the handshake";
    ASSERT_TRUE(relay.waitUntilDone());
    EXPECT_TRUE(https.requests().empty());
}

} // namespace

// A call made from inside another call's wait (a timer that fires while the
// thread waits) is answered on a connection of its own, and the waiting call
// still gets its own answer, whether it waits on a kept connection or on one
// it is still opening; the server holds the outer answer until the inner
// call is done.
TEST_F(HostileAnswers, ACallMadeInsideAWaitLeavesTheWaitingCallItsAnswer)
{
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept ? "outer on a kept connection" : "outer on a new connection");
        RHttpsConnection::closeThreadConnections();
        std::promise<void> innerDone;
        std::shared_future<void> inner = innerDone.get_future().share();
        https.route("POST", "/inner", HttpResponse::json("{\"who\":\"inner\"}"));
        https.route("POST", "/outer", [inner](const testsupport::HttpRequest &) {
            // Bounded only so that a broken client cannot hold the server.
            inner.wait_for(std::chrono::seconds(20));
            return HttpResponse::json("{\"who\":\"outer\"}");
        });
        RRestExchange::Outcome outcome;
        if (kept) {
            EXPECT_EQ(run("/inner", outcome), "{\"who\":\"inner\"}");
        }
        std::string innerAnswer;
        std::string innerCode;
        QTimer::singleShot(0, [&] {
            RRestExchange::Outcome o;
            innerAnswer = run("/inner", o);
            innerCode = o.code;
            innerDone.set_value();
        });
        EXPECT_EQ(run("/outer", outcome), "{\"who\":\"outer\"}");
        EXPECT_EQ(outcome.code, "200") << outcome.des;
        EXPECT_EQ(innerAnswer, "{\"who\":\"inner\"}");
        EXPECT_EQ(innerCode, "200");
        // Both connections are sound afterwards.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(run("/inner", outcome), "{\"who\":\"inner\"}");
            EXPECT_EQ(outcome.code, "200") << outcome.des;
        }
    }
}
