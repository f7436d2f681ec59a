/*
 * Exercises the request queue against a local server: ids, time-outs, resends, error reports, and
 * what becomes of requests and replies when the queue is destroyed, even from inside one of its
 * own handlers. The fixture gives the queue a clock that tests move by hand; tickAt() sets it
 * relative to a request's last send and runs one pass, so a time-out needs no real waiting. To
 * show that a late answer is ignored, a test holds it behind a gate, releases it after the
 * time-out, and then sends a marker request whose finish proves that the late one had its chance.
 * NeverAnswers serves the case in which no event loop may run.
 */
#include "foundation/rest/ZQRestful.h"

#include "TestWait.h"
#include "platform/corelib/RLog.h"
#include "testsupport/GtestWait.h"
#include "testsupport/HttpServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using testsupport::HttpRequest;
using testsupport::HttpResponse;
using testsupport::HttpServer;
using ZQ::ZQRestful;
using ZQ::ZQRestfulRequest;

namespace {

// A plain socket server on 127.0.0.1 that reads one request head and never answers, and
// notes when the client hangs up. It runs on a thread of its own, so it sees the hang-up
// while the test's thread runs no event loop.
class NeverAnswers
{
public:
    // A failed set-up returns before the port is stored and the thread started. listening() is
    // then false, and the destructor just closes what was opened.
    NeverAnswers()
    {
        m_listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The address asks for port 0, so the system picks a free one, and getsockname() writes it
        // back into the same structure. The calls give 0 on success, so the chain stops at the
        // first failure.
        if (m_listenFd < 0 || ::bind(m_listenFd, reinterpret_cast<sockaddr *>(&address), length) ||
            ::listen(m_listenFd, 1) ||
            ::getsockname(m_listenFd, reinterpret_cast<sockaddr *>(&address), &length))
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    // The order matters: the shutdowns wake the thread, the join waits until it has stopped using
    // the sockets, and then they are closed. Closing earlier could let the system give the same
    // number to another socket while serve() still reads from it.
    ~NeverAnswers()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Set under the mutex that also guards m_clientFd, so either order of events works: if
            // the client is already known it is shut down here, and if it is accepted later,
            // serve() finds the flag set and shuts it down itself.
            m_stopping = true;
            // Wakes accept() and recv().
            ::shutdown(m_listenFd, SHUT_RDWR);
            if (m_clientFd >= 0)
                ::shutdown(m_clientFd, SHUT_RDWR);
        }
        if (m_thread.joinable())
            m_thread.join();
        // The thread has ended, so m_clientFd can be read without the lock.
        if (m_clientFd >= 0)
            ::close(m_clientFd);
        if (m_listenFd >= 0)
            ::close(m_listenFd);
    }
    NeverAnswers(const NeverAnswers &) = delete;
    NeverAnswers &operator=(const NeverAnswers &) = delete;

    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/never").arg(m_port)); }
    bool listening() const { return m_port != 0; }
    bool requestRead() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requestRead;
    }
    // Blocks the calling thread (no event loop runs) until the client hung up.
    bool waitForHangUp() const
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate also covers a hang-up that happened before this call, when the
        // notification is long past. The result is false if the limit runs out first.
        return m_changed.wait_for(lock, std::chrono::milliseconds(testsupport::kWaitLimitMs),
                                  [this] { return m_hungUp; });
    }

private:
    // Serves a single connection and then ends. A negative descriptor means that accept() failed
    // or was woken by the destructor, and then there is nothing to read.
    void serve()
    {
        const int fd = ::accept(m_listenFd, nullptr, nullptr);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (fd < 0)
                return;
            m_clientFd = fd;
            if (m_stopping)
                ::shutdown(fd, SHUT_RDWR);
        }
        std::string head;
        char buffer[4096];
        for (;;) {
            const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            head.append(buffer, static_cast<size_t>(got));
            // The head may arrive in several pieces, so the blank line is looked for in everything
            // read so far. Reading goes on after it, because only recv() can tell that the client
            // hung up.
            if (head.find("\r\n\r\n") != std::string::npos) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_requestRead = true;
            }
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        // The destructor's shutdown ends the loop as well, and that must not pass for a hang-up by
        // the client.
        m_hungUp = !m_stopping;
        m_changed.notify_all();
    }

    int m_listenFd = -1;
    uint16_t m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    // While the thread runs, m_clientFd and the flags below are guarded by m_mutex. m_listenFd and
    // m_port are set before the thread starts and do not change afterwards, so they need no lock.
    int m_clientFd = -1;
    bool m_stopping = false;
    bool m_requestRead = false;
    bool m_hungUp = false;
};

class ZQRestfulTest : public ::testing::Test
{
protected:
    ZQRestfulTest()
    {
        HttpResponse silent;
        silent.silent = true;
        server.route("GET", "/silent", silent);
        server.route("POST", "/silent", silent);
        server.route("GET", "/ok", HttpResponse::json(R"({"code":100})"));
        server.route("GET", "/404", HttpResponse::json(R"({"e":1})", 404));
        server.route("GET", "/500", HttpResponse::json(R"({"e":2})", 500));
        server.route("GET", "/500empty", HttpResponse::text("", 500));
        // Paths without a route stay unanswered too. The resend test needs this, since its first
        // send goes to "/silenta=1", which has no route.
        server.setDefault([silent](const HttpRequest &) { return silent; });
        // Until a test sets now, it is an invalid QDateTime and the queue runs on real time.
        queue.setClock([this] { return now.isValid() ? now : QDateTime::currentDateTime(); });
    }

    ZQRestfulRequest *
    make(const std::string &path,
         QNetworkAccessManager::Operation op = QNetworkAccessManager::GetOperation)
    {
        // The request has owner as its parent, so it goes with the fixture unless the queue
        // deletes it earlier.
        return new ZQRestfulRequest(
            QNetworkRequest(QUrl(QString::fromStdString(server.baseUrl() + path))), op, "a=1",
            ZQRestfulRequest::eRestfulPlain, &owner);
    }
    // Moves the queue's clock to `ms` after the request's last send and runs one pass.
    void tickAt(ZQRestfulRequest *request, int ms)
    {
        now = request->sendDt().addMSecs(ms);
        queue.processTick();
    }
    static void flushDeletes()
    {
        // deleteLater() takes effect only when its event is delivered. Tests deliver it by hand
        // before they ask whether an object is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    HttpServer server;
    // Members are destroyed in reverse order: the queue goes before owner and its requests, and
    // the server goes last, so it is still there while they end.
    QObject owner;
    ZQRestful queue;
    QDateTime now;
};

} // namespace

TEST_F(ZQRestfulTest, IdsAreSharedBetweenQueues)
{
    // A null request is refused with -1, a value no real id takes, as ids are 1 or more.
    EXPECT_EQ(queue.send(nullptr), -1);
    const int first = queue.send(make("/silent"));
    ZQRestful other;
    const int second = other.send(make("/silent"));
    EXPECT_GE(first, 1);
    // The counter is common to both queues, so an id is not used twice, yet each queue lists just
    // its own requests.
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(queue.pendingIds(), QList<int>{first});
}

TEST_F(ZQRestfulTest, SuccessLeavesTheTableWithTheReplyUnread)
{
    ZQRestfulRequest *request = make("/ok");
    QSignalSpy finished(&queue, &ZQRestful::signal_requestFinished);
    const int id = queue.send(request);
    EXPECT_EQ(queue.pendingIds(), QList<int>{id});
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_EQ(finished.at(0).at(0).value<ZQRestfulRequest *>(), request);
    EXPECT_TRUE(queue.pendingIds().isEmpty());
    // The queue lets go of the request without reading the reply, so the receiver still gets the
    // whole body and releases the reply when done.
    EXPECT_EQ(request->replayPtr()->readAll(), R"({"code":100})");
    request->releaseReplayPtr();
}

TEST_F(ZQRestfulTest, TimeOutIsStrictlyGreaterThanTheLimit)
{
    ZQRestfulRequest *request = make("/silent");
    request->setTimeout(1000);
    QSignalSpy timeouts(&queue, &ZQRestful::signal_timeout);
    queue.send(request);
    ASSERT_TRUE(waitForRequests(server, 1));

    // With a limit of 1000 ms, 1000 is not greater than 1000, so the request stays listed without
    // a signal; 1001 is, and one pass both reports it and takes it off the list.
    tickAt(request, 1000);
    EXPECT_TRUE(timeouts.isEmpty());
    EXPECT_EQ(queue.pendingIds().size(), 1);

    tickAt(request, 1001);
    ASSERT_EQ(timeouts.count(), 1);
    EXPECT_EQ(timeouts.at(0).at(0).value<ZQRestfulRequest *>(), request);
    EXPECT_TRUE(queue.pendingIds().isEmpty());
    // The request still belongs to its creator, its reply stopped and finished.
    ASSERT_NE(request->replayPtr(), nullptr);
    EXPECT_TRUE(request->replayPtr()->isFinished());
}

TEST_F(ZQRestfulTest, NoSuccessFollowsATimeOut)
{
    auto gate = std::make_shared<std::atomic<bool>>(false);
    auto answered = std::make_shared<std::atomic<bool>>(false);
    server.route("GET", "/late", heldAnswer(gate, answered, "{}"));
    ZQRestfulRequest *request = make("/late");
    request->setTimeout(10);
    QSignalSpy finished(&queue, &ZQRestful::signal_requestFinished);
    QSignalSpy errors(&queue, &ZQRestful::signal_error);
    QSignalSpy timeouts(&queue, &ZQRestful::signal_timeout);
    queue.send(request);
    ASSERT_TRUE(waitForRequests(server, 1));
    // The time-out is forced while the server still holds its answer, so that answer is certain to
    // come too late.
    tickAt(request, 11);
    ASSERT_EQ(timeouts.count(), 1);
    // The late answer comes now; a request sent after it finishes after it.
    gate->store(true);
    ASSERT_TRUE(waitFor([&] { return answered->load(); }, 30000));
    ZQRestfulRequest *marker = make("/ok");
    queue.send(marker);
    ASSERT_TRUE(waitFor([&] { return !finished.isEmpty(); }, 30000));
    // Both requests use the same queue. A single finish that names the marker shows that the late
    // answer was dropped.
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.first().at(0).value<ZQRestfulRequest *>(), marker)
        << "the timed-out request finished";
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ZQRestfulTest, ResendFourTimesThenTimeOut)
{
    ZQRestfulRequest *request = make("/silent");
    request->setAutoResend(true);
    request->setTimeout(100);
    QSignalSpy timeouts(&queue, &ZQRestful::signal_timeout);
    QSignalSpy errors(&queue, &ZQRestful::signal_error);
    const int id = queue.send(request, true);
    // The resend count starts at 3. The first three passes each find the request 1 ms over its
    // limit, send it again and bring the count to 2, 1 and 0; the fourth finds none left and
    // reports the time-out. That makes four requests at the server, one first send and three
    // resends.
    for (size_t sent = 1; sent <= 4; ++sent) {
        ASSERT_TRUE(waitForRequests(server, sent)) << sent;
        EXPECT_TRUE(timeouts.isEmpty());
        tickAt(request, 101);
    }
    EXPECT_EQ(request->resendCount(), 0);
    ASSERT_EQ(timeouts.count(), 1);
    EXPECT_EQ(server.requests().size(), 4u);
    // A resend keeps the id, so a caller can go on using the one it got from send().
    EXPECT_EQ(request->getId(), id);
    // The first send joined the body directly; every resend puts "?" in between.
    EXPECT_EQ(server.requests().at(0).path, "/silenta=1");
    EXPECT_EQ(server.requests().at(1).path, "/silent");
    EXPECT_EQ(server.requests().at(1).query, "a=1");
    // The replaced replies were stopped without reporting anything.
    QCoreApplication::processEvents();
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ZQRestfulTest, LateAnswerOfAReplacedReplyIsNotJudged)
{
    // The route runs on the server's thread, which outlives this body: what it
    // counts with is shared, not a local of the test.
    auto calls = std::make_shared<std::atomic<int>>(0);
    auto gate = std::make_shared<std::atomic<bool>>(false);
    auto answered = std::make_shared<std::atomic<bool>>(false);
    server.route("GET", "/flaky", [calls, gate, answered](const HttpRequest &) {
        // The first call gets the held answer and later calls get one at once, so the old reply is
        // still waiting when the new one finishes.
        return (*calls)++ == 0 ? heldAnswer(gate, answered, R"({"from":"old"})")
                               : HttpResponse::json(R"({"from":"new"})");
    });
    ZQRestfulRequest *request = make("/flaky");
    request->setAutoResend(true);
    request->setTimeout(10);
    QSignalSpy finished(&queue, &ZQRestful::signal_requestFinished);
    queue.send(request);
    ASSERT_TRUE(waitForRequests(server, 1));
    // 11 ms is over the limit of 10, but resending is on, so this pass replaces the reply instead
    // of reporting a time-out.
    tickAt(request, 11);
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_EQ(request->replayPtr()->readAll(), R"({"from":"new"})");
    // The replaced reply's answer comes now; a request sent after it finishes
    // after it.
    gate->store(true);
    ASSERT_TRUE(waitFor([&] { return answered->load(); }, 30000));
    ZQRestfulRequest *marker = make("/ok");
    queue.send(marker);
    ASSERT_TRUE(waitFor([&] { return finished.count() >= 2; }, 30000));
    // One finish comes from the resend and one from the marker. A finish caused by the old reply
    // would come before the marker's and take its place at index 1.
    EXPECT_EQ(finished.count(), 2);
    EXPECT_EQ(finished.at(1).at(0).value<ZQRestfulRequest *>(), marker)
        << "the replaced reply's late answer was judged";
}

TEST_F(ZQRestfulTest, HttpErrors)
{
    struct Case
    {
        std::string path;
        QNetworkReply::NetworkError code;
        // In these cases the next pass deletes the request if the error answer had an empty body;
        // while there is a body the receiver may still read, the request stays.
        bool deletedAtNextTick;
    } cases[] = {
        {"/404", QNetworkReply::ContentNotFoundError, false},
        {"/500", QNetworkReply::InternalServerError, false},
        {"/500empty", QNetworkReply::InternalServerError, true},
    };
    for (const Case &c : cases) {
        // The QPointer turns null when the request is deleted, which is how the test sees the
        // deletion without touching freed memory.
        QPointer<ZQRestfulRequest> request = make(c.path);
        QSignalSpy errors(&queue, &ZQRestful::signal_error);
        QSignalSpy finished(&queue, &ZQRestful::signal_requestFinished);
        const int id = queue.send(request);
        ASSERT_TRUE(errors.wait(30000)) << c.path;
        EXPECT_EQ(errors.at(0).at(1).value<QNetworkReply::NetworkError>(), c.code) << c.path;
        // The error can be reported before the reply has finished. Waiting for the end makes sure
        // the pass below meets a finished reply.
        if (!request->isFinished()) {
            QSignalSpy done(request.data(), &ZQRestfulRequest::signal_finished);
            ASSERT_TRUE(done.wait(30000));
        }
        EXPECT_TRUE(finished.isEmpty());
        // Unlike a success, an HTTP error leaves the request in the table, and it is a later pass
        // that decides about it.
        EXPECT_TRUE(queue.pendingIds().contains(id));
        queue.processTick();
        flushDeletes();
        EXPECT_EQ(request.isNull(), c.deletedAtNextTick) << c.path;
        EXPECT_EQ(queue.pendingIds().contains(id), !c.deletedAtNextTick) << c.path;
        if (request) {
            // Released replies are never read again; the request then waits for the queue's end.
            request->releaseReplayPtr();
            queue.processTick();
            flushDeletes();
            EXPECT_FALSE(request.isNull());
        }
    }
}

TEST_F(ZQRestfulTest, AbortReportsCancellation)
{
    ZQRestfulRequest *request = make("/silent", QNetworkAccessManager::PostOperation);
    QSignalSpy errors(&queue, &ZQRestful::signal_error);
    queue.send(request);
    ASSERT_TRUE(waitForRequests(server, 1));
    queue.toAbort(request);
    // No event loop has run since toAbort(), so the cancellation is reported, and the request
    // taken off the list, before that call returns.
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(1).value<QNetworkReply::NetworkError>(),
              QNetworkReply::OperationCanceledError);
    EXPECT_TRUE(queue.pendingIds().isEmpty());
    queue.toAbort(nullptr);
    queue.toAbort(request); // no longer listed: only its (finished) reply is touched
}

TEST_F(ZQRestfulTest, UnsupportedOperationStaysListed)
{
    auto *request = new ZQRestfulRequest(ZQRestfulRequest::eRestfulPlain, &owner);
    const int id = queue.send(request);
    EXPECT_EQ(request->replayPtr(), nullptr);
    // The request gets an id but no reply, so a pass has nothing to judge. Even 100000 ms, twenty
    // times the default limit of 5000, leaves it listed.
    tickAt(request, 100000);
    EXPECT_TRUE(queue.pendingIds().contains(id));
}

TEST_F(ZQRestfulTest, DestroyingTheQueueDeletesListedRequests)
{
    QPointer<ZQRestfulRequest> request = make("/silent");
    {
        ZQRestful local;
        // The request's parent, owner, outlives this block, so if the request is gone afterwards
        // it was the queue that deleted it.
        local.send(request);
    }
    flushDeletes();
    EXPECT_TRUE(request.isNull());
}

TEST_F(ZQRestfulTest, BodiesAndQueriesNeverReachTheTraceLog)
{
    server.route("POST", "/login", HttpResponse::json("{}"));
    // Each secret takes its own way towards the log: one in the URL's query, one in a POST body,
    // and one in a GET body, which becomes part of the URL when it is sent.
    auto *post = new ZQRestfulRequest(
        QNetworkRequest(
            QUrl(QString::fromStdString(server.baseUrl() + "/login?tokenq=query-secret"))),
        QNetworkAccessManager::PostOperation, "account=a&password=body-secret",
        ZQRestfulRequest::eRestfulPlain, &owner);
    auto *get = new ZQRestfulRequest(
        QNetworkRequest(QUrl(QString::fromStdString(server.baseUrl() + "/ok"))),
        QNetworkAccessManager::GetOperation, "token=get-secret", ZQRestfulRequest::eRestfulPlain,
        &owner);
    get->setTimeout(0);
    QSignalSpy finished(&queue, &ZQRestful::signal_requestFinished);
    queue.send(post);
    queue.send(get);
    ASSERT_TRUE(waitFor([&] { return finished.count() == 2; }));
    post->releaseReplayPtr();
    queue.processTick();

    QFile log(QString::fromStdString(Zq::RLog::currentLogFile()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    // This check gives the next ones their worth: an empty log, or one without the send trace,
    // would hold no secret either.
    EXPECT_TRUE(text.contains("ZQRestfulRequest::send:strUrl:")) << text.constData();
    for (const char *secret : {"query-secret", "body-secret", "get-secret"})
        EXPECT_FALSE(text.contains(secret)) << secret;
}

TEST_F(ZQRestfulTest, AFinishedRequestOutlivesItsQueue)
{
    // The reply belongs to the queue's network manager; a caller may keep the
    // finished request after the queue is gone.
    ZQRestfulRequest *request = make("/ok");
    {
        ZQRestful local;
        QSignalSpy finished(&local, &ZQRestful::signal_requestFinished);
        local.send(request);
        ASSERT_TRUE(finished.wait(30000));
    }
    flushDeletes();
    // The reply went with the queue's manager. The request must then give null rather than a
    // dangling pointer, and the release below must cope with that.
    EXPECT_EQ(request->replayPtr(), nullptr);
    EXPECT_TRUE(request->isFinished());
    request->releaseReplayPtr();
}

TEST_F(ZQRestfulTest, DestroyingTheQueueHangsUpARequestStillInFlight)
{
    // Where no event loop pass follows the queue's end (the program's exit, a worker
    // thread's end), the manager and its HTTP thread must not be left to one: the request
    // still in flight is stopped as the queue goes.
    NeverAnswers never;
    ASSERT_TRUE(never.listening());
    auto *request =
        new ZQRestfulRequest(QNetworkRequest(never.url()), QNetworkAccessManager::GetOperation,
                             "a=1", ZQRestfulRequest::eRestfulPlain, &owner);
    // The spy watches the request itself, because the queue no longer exists when the result is
    // checked.
    QSignalSpy errors(request, &ZQRestfulRequest::signal_error);
    {
        ZQRestful local;
        local.send(request);
        // The request must be at the server before the queue goes, or there would be no connection
        // in use to hang up.
        QUENLOR_WAIT_UNTIL(never.requestRead());
    }
    // This blocks the test's thread, so nothing that needs its event loop can help to close the
    // connection; the queue's destructor must have seen to it.
    EXPECT_TRUE(never.waitForHangUp()) << "the request went on after its queue";
    // Nobody was told of the stop: the queue that would judge it is gone.
    flushDeletes();
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ZQRestfulTest, AQueueDestroyedByATimeOutHandlerEndsThePass)
{
    // Held by pointer so that the handler below can destroy the queue in the middle of its own
    // pass.
    auto local = std::make_unique<ZQRestful>();
    local->setClock([this] { return now.isValid() ? now : QDateTime::currentDateTime(); });
    ZQRestfulRequest *first = make("/silent");
    ZQRestfulRequest *second = make("/silent");
    for (ZQRestfulRequest *request : {first, second}) {
        request->setTimeout(10);
        local->send(request);
    }
    ASSERT_TRUE(waitForRequests(server, 2));
    int timeouts = 0;
    QObject::connect(local.get(), &ZQRestful::signal_timeout, &owner, [&](ZQRestfulRequest *) {
        ++timeouts;
        // processTick() is still running when this returns, so the pass has to notice that its
        // queue is gone and use none of its members again.
        local.reset();
    });
    // The second request was sent last, so 11 ms after it both are over their limit of 10 ms. One
    // pass would report two time-outs; exactly one shows that it stopped after the first handler.
    now = second->sendDt().addMSecs(11);
    local->processTick();
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(local, nullptr);
}

TEST_F(ZQRestfulTest, AQueueDestroyedByTheCancellationOfItsAbortLetsTheAbortEnd)
{
    // The reply reports the cancellation from inside its abort and goes on with itself after
    // the handler: it must outlive a handler that destroys the queue.
    auto local = std::make_unique<ZQRestful>();
    ZQRestfulRequest *request = make("/silent", QNetworkAccessManager::PostOperation);
    local->send(request);
    ASSERT_TRUE(waitForRequests(server, 1));
    // The QPointer shows when the reply is deleted: it must still be set once toAbort() has
    // returned and turn null afterwards.
    const QPointer<QNetworkReply> reply = request->replayPtr();
    ASSERT_FALSE(reply.isNull());
    std::vector<QNetworkReply::NetworkError> errors;
    QObject::connect(local.get(), &ZQRestful::signal_error, &owner,
                     [&](ZQRestfulRequest *, QNetworkReply::NetworkError code) {
                         errors.push_back(code);
                         // This destroys the queue, and the manager with it, while the reply is
                         // still inside its abort.
                         local.reset();
                     });
    local->toAbort(request);
    // The cancellation arrives once, and the queue's end adds no second error.
    EXPECT_EQ(errors,
              std::vector<QNetworkReply::NetworkError>{QNetworkReply::OperationCanceledError});
    EXPECT_EQ(local, nullptr);
    EXPECT_FALSE(reply.isNull()) << "the reply was deleted inside its own abort";
    // It goes with the next pass of the event loop.
    QUENLOR_WAIT_UNTIL(reply.isNull());
}
