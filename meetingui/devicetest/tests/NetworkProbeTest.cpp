// The device page's reachability probe on its own thread, against servers
// on 127.0.0.1: a reachable server, a closed port, a bad address, and a stop
// that joins the thread.
#include "meetingui/devicetest/RNetworkTest.h"

#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Polls the probe while events go on being processed, for at most 30 seconds. A timeout is
// recorded as a failure without ending the test, and the last news read is returned.
RNetworkTest::News finished(RNetworkTest &probe)
{
    RNetworkTest::News news;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            news = probe.news();
            return news.finished;
        },
        30000));
    return news;
}

} // namespace

TEST(DeviceDetectionProbe, ReportsReachableAndUnreachableAddresses)
{
    QTcpServer open;
    ASSERT_TRUE(open.listen(QHostAddress::LocalHost));
    // Listening first and closing again yields a port number that was free a moment ago, so a
    // connection to it is expected to be refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 closedPort = closed.serverPort();
    closed.close();
    const QString reachable = QStringLiteral("127.0.0.1:%1").arg(open.serverPort());

    struct Case
    {
        const char *what;
        QString server;
        QString proxy;
        int probed;
        bool anyUnreachable;
    };
    const Case cases[] = {
        {"a listening server", reachable, QString(), 1, false},
        {"and a closed proxy", reachable, QStringLiteral("https://127.0.0.1:%1").arg(closedPort), 2,
         true},
        {"an address without a host", QStringLiteral("https://"), QString(), 1, true},
        {"nothing to probe", QString(), QString(), 0, false},
    };
    for (const Case &c : cases) {
        // A fresh probe for each case keeps counts and flags from carrying over.
        RNetworkTest probe(c.server, c.proxy);
        const RNetworkTest::News news = finished(probe);
        EXPECT_EQ(news.probed, c.probed) << c.what;
        EXPECT_EQ(news.anyUnreachable, c.anyUnreachable) << c.what;
    }
}

TEST(DeviceDetectionProbe, AStopJoinsTheThreadAndReportsNoMore)
{
    QTcpServer open;
    ASSERT_TRUE(open.listen(QHostAddress::LocalHost));
    RNetworkTest probe(QStringLiteral("127.0.0.1:%1").arg(open.serverPort()), QString());
    // Stopped straight after construction, so the probe may or may not have reported its address
    // by now. The test therefore compares two readings instead of expecting a fixed count.
    probe.stop();
    const RNetworkTest::News after = probe.news();
    // A second stop has to be harmless and leave the count as it was.
    probe.stop();
    EXPECT_EQ(probe.news().probed, after.probed) << "nothing moves once stopped";
}

TEST(DeviceDetectionProbe, SplitsAddressesIntoHostAndPort)
{
    struct Case
    {
        const char *address;
        bool ok;
        const char *host;
        quint16 port;
    };
    // Covers the default port 443, an explicit port, and a URL whose path is dropped. 99999 is
    // refused because a port ends at 65535.
    const Case cases[] = {
        {"meet.example.com", true, "meet.example.com", 443},
        {"meet.example.com:8443", true, "meet.example.com", 8443},
        {"https://meet.example.com:9443/path", true, "meet.example.com", 9443},
        {"", false, "", 0},
        {"https://", false, "", 0},
        {"meet.example.com:99999", false, "", 0},
    };
    for (const Case &c : cases) {
        QString host;
        quint16 port = 0;
        EXPECT_EQ(RNetworkTest::splitAddress(QLatin1String(c.address), host, port), c.ok)
            << c.address;
        // Host and port are compared on success alone; what a refused address leaves in them is
        // not laid down here.
        if (c.ok) {
            EXPECT_EQ(host, QLatin1String(c.host)) << c.address;
            EXPECT_EQ(port, c.port) << c.address;
        }
    }
}
