#include "restclient/operations/RHttpsConnection.h"
#include "restclient/operations/RRestExchange.h"

#include "testsupport/HttpServer.h"
#include "testsupport/TestMain.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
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

int main(int argc, char **argv)
{
    testsupport::TestMainOptions options;
    options.app = testsupport::TestApp::None;
    options.trustTestCa = true;
    return testsupport::runTests(argc, argv, options);
}
