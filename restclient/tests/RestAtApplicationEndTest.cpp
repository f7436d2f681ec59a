#include "platform/plugincore/RDaveVOClient.h"
#include "restclient/operations/RHttpsConnection.h"
#include "restclient/operations/RMeetingClientRest.h"
#include "restclient/operations/RRazUvodaRestfulMgr.h"
#include "restclient/operations/RRestExchange.h"

#include "testsupport/HttpServer.h"
#include "testsupport/TestMain.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

using testsupport::HttpResponse;
using testsupport::HttpServer;

// The program's end while a thread waits for the service: the application
// object goes first (main returns), the threads that ask the service are
// joined after it. With the application gone Qt delivers no event to the
// waiting thread, so its socket and its deadline's timer fall silent: the
// wait has to end with the application, or the program never ends.
TEST(RestAtTheApplicationsEnd, AWaitUnderWayEndsWithTheApplicationAndLaterOnesAtOnce)
{
    int argc = 1;
    char name[] = "RestAtApplicationEndTests";
    char *argv[] = {name, nullptr};
    auto app = std::make_unique<QCoreApplication>(argc, argv);

    HttpServer https{HttpServer::Mode::Https};
    ASSERT_TRUE(https.listening()) << https.errorText();
    HttpResponse silent = HttpResponse::json("{}");
    silent.silent = true;
    https.route("POST", "/slow", silent);
    // Far beyond the test's own bound: only the application's end may end it.
    RRestExchange::setReplyTimeoutMs(10 * 60 * 1000);

    RRestExchange::Call call;
    call.domain = https.baseUrl();
    call.path = "/slow";
    call.body = "a=1&";
    call.formName = "test";

    struct Answers
    {
        RRestExchange::Outcome first;
        RRestExchange::Outcome second;
    };
    std::promise<Answers> done;
    std::future<Answers> answered = done.get_future();
    std::thread asker([&] {
        Answers answers;
        RRestExchange::run(call, answers.first);
        // The same thread asks again once the application is gone.
        RRestExchange::run(call, answers.second);
        RHttpsConnection::closeThreadConnections();
        done.set_value(answers);
    });
    // The request reached the service: the thread waits for its reply (the
    // asker's own loop runs on its thread, so this one may block).
    ASSERT_TRUE(https.waitForRequests(1, 30000));

    app.reset();
    if (answered.wait_for(std::chrono::minutes(1)) != std::future_status::ready) {
        // It would never end: joining it would hang the test program.
        asker.detach();
        FAIL() << "the wait outlived the application";
    }
    asker.join();
    const Answers answers = answered.get();
    EXPECT_EQ(answers.first.code, RRestExchange::timeoutCode()) << answers.first.des;
    EXPECT_EQ(answers.first.des, "timeout");
    EXPECT_EQ(answers.second.code, RRestExchange::failureCode());
    EXPECT_EQ(answers.second.des, "no Qt application object");
    EXPECT_EQ(https.requestCount(), 1u) << "nothing is sent once the application is gone";
}

// A call made from inside another call's wait on the same thread (a timer
// of the thread's, firing in the outer wait's loop) is answered and ends
// first: the outer wait is still under way, and the application's end must
// still end it. The application here is made after the one above was
// destroyed, as a later program object in the same process would be.
TEST(RestAtTheApplicationsEnd, AnOuterWaitOutlivingANestedOneStillEndsWithTheApplication)
{
    int argc = 1;
    char name[] = "RestAtApplicationEndTests";
    char *argv[] = {name, nullptr};
    auto app = std::make_unique<QCoreApplication>(argc, argv);

    HttpServer https{HttpServer::Mode::Https};
    ASSERT_TRUE(https.listening()) << https.errorText();
    HttpResponse silent = HttpResponse::json("{}");
    silent.silent = true;
    https.route("POST", "/slow", silent);
    https.route("POST", "/quick", HttpResponse::json(R"({"code":"200"})"));
    RRestExchange::setReplyTimeoutMs(10 * 60 * 1000);

    auto call = [&https](const char *path) {
        RRestExchange::Call c;
        c.domain = https.baseUrl();
        c.path = path;
        c.body = "a=1&";
        c.formName = "test";
        return c;
    };
    const RRestExchange::Call slow = call("/slow");
    const RRestExchange::Call quick = call("/quick");

    std::atomic<bool> nestedDone{false};
    RRestExchange::Outcome nested;
    std::promise<RRestExchange::Outcome> done;
    std::future<RRestExchange::Outcome> answered = done.get_future();
    std::thread asker([&] {
        // The thread's event dispatcher, for its timer.
        {
            QEventLoop dispatcher;
        }
        QObject context;
        QTimer::singleShot(0, &context, [&] {
            RRestExchange::run(quick, nested);
            nestedDone = true;
        });
        RRestExchange::Outcome outer;
        RRestExchange::run(slow, outer);
        RHttpsConnection::closeThreadConnections();
        done.set_value(outer);
    });
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return nestedDone.load() && https.requestCount() == 2; }, 30000))
        << "the nested call never ended";
    EXPECT_EQ(nested.code, RRestExchange::okCode()) << nested.des;

    app.reset();
    if (answered.wait_for(std::chrono::minutes(1)) != std::future_status::ready) {
        asker.detach();
        FAIL() << "the outer wait outlived the application";
    }
    asker.join();
    const RRestExchange::Outcome outer = answered.get();
    EXPECT_EQ(outer.code, RRestExchange::timeoutCode()) << outer.des;
}

namespace {

constexpr const char *kChildMark = "QUENLOR_REST_END_CHILD";

// The meeting client's side of a program's end, as the main program makes
// it: its has-password question is under way at a service that does not
// answer when the client ends, then the application object goes and main
// returns; the client's worker, left to the reaper, is joined as the process
// ends. The parent says when the question has reached the service.
int meetingClientAtTheProgramsEnd(int argc, char **argv)
{
    auto app = std::make_unique<QCoreApplication>(argc, argv);
    const QString ca = qEnvironmentVariable("QUENLOR_REST_END_CA");
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(QSslCertificate::fromPath(ca));
    QSslConfiguration::setDefaultConfiguration(tls);
    RRestExchange::setReplyTimeoutMs(10 * 60 * 1000);
    RRazUvodaRestfulMgr::setRestfulDomain(
        qEnvironmentVariable("QUENLOR_REST_END_DOMAIN").toStdString());
    RDaveVOClient::setService(std::make_shared<RMeetingClientRest>());
    if (!RDaveVOClient::getInstance()->askHasPwd("token", "80018002", [](bool, const RResult &) {}))
        return 3;
    std::string line;
    std::getline(std::cin, line);
    RDaveVOClient::destoryVideoClient();
    RDaveVOClient::setService(nullptr);
    app.reset();
    return 0;
}

} // namespace

// The whole end of a program whose meeting client asks the service when the
// user quits, in a program of its own: it ends, with nothing of it left to
// wait for the service's answer.
TEST(RestAtTheApplicationsEnd, AProgramEndsWithItsMeetingClientsQuestionUnderWay)
{
    int argc = 1;
    char name[] = "RestAtApplicationEndTests";
    char *argv[] = {name, nullptr};
    auto app = std::make_unique<QCoreApplication>(argc, argv);

    HttpServer https{HttpServer::Mode::Https};
    ASSERT_TRUE(https.listening()) << https.errorText();
    HttpResponse silent = HttpResponse::json("{}");
    silent.silent = true;
    https.route("*", "/api/v3/conference/haspwd", silent);

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildMark), QStringLiteral("1"));
    environment.insert(QStringLiteral("QUENLOR_REST_END_CA"),
                       QString::fromStdString(https.caCertificateFile()));
    environment.insert(QStringLiteral("QUENLOR_REST_END_DOMAIN"),
                       QString::fromStdString(https.baseUrl()));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    ASSERT_TRUE(child.waitForStarted(30000)) << child.errorString().toStdString();
    const bool asked = https.waitForRequests(1, 60000);
    child.write("the question is out\n");
    child.closeWriteChannel();
    const bool ended = child.waitForFinished(60000);
    if (!ended) {
        child.kill();
        child.waitForFinished(30000);
    }
    ASSERT_TRUE(asked) << "the question never reached the service";
    ASSERT_TRUE(ended) << "the program's end waited for the service";
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kChildMark))
        return meetingClientAtTheProgramsEnd(argc, argv);
    testsupport::TestMainOptions options;
    options.app = testsupport::TestApp::None;
    options.trustTestCa = true;
    return testsupport::runTests(argc, argv, options);
}
