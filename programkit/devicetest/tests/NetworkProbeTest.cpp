// The device page's reachability probe on its own thread, against servers
// on 127.0.0.1: a reachable server, a closed port, a bad address, and a stop
// that joins the thread.
#include "programkit/devicetest/RNetworkTest.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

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
        RNetworkTest probe(c.server, c.proxy);
        const RNetworkTest::News news = finished(probe);
        EXPECT_EQ(news.probed, c.probed) << c.what;
        EXPECT_EQ(news.anyUnreachable, c.anyUnreachable) << c.what;
    }
}

// A listening port whose one-place accept queue is taken: the kernel drops
// further connection requests, so a probe of it stays in its connect until
// stopped or timed out.
class StalledPort
{
public:
    StalledPort()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
            ::listen(m_fd, 0) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_filler.connectToHost(QHostAddress::LocalHost, m_port);
        m_ready = m_filler.waitForConnected(30000);
    }
    ~StalledPort()
    {
        m_filler.abort();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool ready() const { return m_ready; }
    quint16 port() const { return m_port; }

private:
    int m_fd = -1;
    quint16 m_port = 0;
    QTcpSocket m_filler;
    bool m_ready = false;
};

// A stop while the second address is still being probed ends the probe at
// once: the interrupted address is not counted (neither as probed nor as
// unreachable), the probe never finishes, and nothing changes afterwards.
TEST(DeviceDetectionProbe, AStopJoinsTheThreadAndReportsNoMore)
{
    QTcpServer open;
    ASSERT_TRUE(open.listen(QHostAddress::LocalHost));
    StalledPort stalled;
    ASSERT_TRUE(stalled.ready());
    RNetworkTest probe(QStringLiteral("127.0.0.1:%1").arg(open.serverPort()),
                       QStringLiteral("127.0.0.1:%1").arg(stalled.port()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return probe.news().probed == 1; }, 30000))
        << "the reachable server is reported first";
    probe.stop();
    const RNetworkTest::News after = probe.news();
    EXPECT_EQ(after.probed, 1);
    EXPECT_FALSE(after.anyUnreachable) << "the interrupted probe is no verdict";
    EXPECT_FALSE(after.finished);
    probe.stop();
    EXPECT_EQ(probe.news().probed, 1);
    EXPECT_FALSE(probe.news().finished);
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
        if (c.ok) {
            EXPECT_EQ(host, QLatin1String(c.host)) << c.address;
            EXPECT_EQ(port, c.port) << c.address;
        }
    }
}
