/*
 * Checks how checkVersion turns an HTTP exchange into signals, using servers on the local machine.
 * Both outcomes are watched with signal spies: signal_failuer carries a number, signal_succeed the
 * address from the answer. The spies are attached before the request starts, and the test then
 * runs the event loop until a signal arrives or 20 seconds pass.
 */
#include "programs/main/shell/ZQConfigRestfullManager.h"
#include "testsupport/HttpServer.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testsupport::HttpResponse;
using testsupport::HttpServer;

struct ReplyCase
{
    const char *body;
    // The numbers signal_failuer must carry, in order. A success emits it too, with 0, so the list
    // is not empty even where url is set.
    std::vector<int> failures;
    const char *url; // null: no success
};

TEST(ConfigRestfullManagerTest, TheCheckReportsTheServiceAnswer)
{
    // respCode counts only as a string: "500" is reported as 500, while the number 200 gives -1,
    // as do "abc" and "0". An array in place of an object gives 1, and text that is not JSON gives
    // 2.
    const ReplyCase cases[] = {
        {R"({"respCode":"200","url":"https://x/y","isForce":1})", {0}, "https://x/y"},
        {R"({"respCode":"500"})", {500}, nullptr},
        {R"({"respCode":"abc"})", {-1}, nullptr},
        {R"({"respCode":200,"url":"u"})", {-1}, nullptr},
        {R"({"respCode":"0"})", {-1}, nullptr},
        {"[1,2]", {1}, nullptr},
        {"not json", {2}, nullptr},
    };
    for (const ReplyCase &c : cases) {
        HttpServer server;
        ASSERT_TRUE(server.listening()) << server.errorText();
        server.route("POST", "/check", HttpResponse::json(c.body));
        ZQConfigRestfullManager check;
        QSignalSpy failed(&check, &ZQRestfullManager::signal_failuer);
        QSignalSpy succeeded(&check, &ZQRestfullManager::signal_succeed);
        check.checkVersion(QString::fromStdString(server.baseUrl() + "/check"), "6.2", "pc", "win",
                           false);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return failed.count() >= int(c.failures.size()); }, 20000))
            << c.body;
        // The wait ends once enough failures are counted; this extra pass delivers events still
        // pending, so a surplus signal shows up in the comparisons below.
        QCoreApplication::processEvents();
        std::vector<int> got;
        for (const QList<QVariant> &args : failed)
            got.push_back(args.at(0).toInt());
        EXPECT_EQ(got, c.failures) << c.body;
        // Has to stop the test on a mismatch, because at(0) below needs an entry.
        ASSERT_EQ(succeeded.count(), c.url ? 1 : 0) << c.body;
        if (c.url) {
            EXPECT_EQ(succeeded.at(0).at(0).toString().toStdString(), c.url);
        }
        // One check sends one request. The body's order differs from the call's: "pc", the third
        // argument, becomes clientmodel and comes last.
        ASSERT_EQ(server.requestCount(), 1u);
        EXPECT_EQ(server.requests().front().body,
                  "clientversion=6.2&clienttype=win&clientmodel=pc");
    }
}

TEST(ConfigRestfullManagerTest, NetworkAndTlsFailuresHaveTheirKinds)
{
    // A port nobody listens on.
    QTcpServer closed;
    // The system picks a free port here; closing the server again leaves a port number that
    // refuses connections.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    {
        ZQConfigRestfullManager check;
        QSignalSpy failed(&check, &ZQRestfullManager::signal_failuer);
        check.checkVersion(QString("http://127.0.0.1:%1/check").arg(port), "1", "m", "t", false);
        // wait() sees only signals emitted after it starts, so this also needs the failure to
        // arrive later than the checkVersion call itself.
        ASSERT_TRUE(failed.wait(20000));
        EXPECT_EQ(failed.at(0).at(0).toInt(), ZQRestfullManager::eError_NetworkError);
    }
    {
        HttpServer untrusted(HttpServer::Mode::HttpsUntrusted);
        ASSERT_TRUE(untrusted.listening());
        untrusted.route("POST", "/check", HttpResponse::json(R"({"respCode":"200"})"));
        ZQConfigRestfullManager check;
        QSignalSpy failed(&check, &ZQRestfullManager::signal_failuer);
        QSignalSpy succeeded(&check, &ZQRestfullManager::signal_succeed);
        // Upper-case scheme: still a secure request, and the peer is checked.
        QString address = QString::fromStdString(untrusted.baseUrl() + "/check");
        address.replace(0, 5, "HTTPS");
        check.checkVersion(address, "1", "m", "t", false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return failed.count() > 0; }, 20000));
        const int kind = failed.at(0).at(0).toInt();
        EXPECT_EQ(kind, ZQRestfullManager::eError_SslError);
        // The route would answer with respCode "200", so a success here would mean the certificate
        // error had been ignored.
        EXPECT_EQ(succeeded.count(), 0);
    }
}

} // namespace
