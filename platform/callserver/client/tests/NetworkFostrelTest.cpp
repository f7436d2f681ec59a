// The network client's joins against listeners on 127.0.0.1 that misbehave:
// one that accepts and never answers the TLS handshake, one that is gone.

#include "platform/callserver/client/NetworkFostrel.h"
#include "platform/corelib/RMutex.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

using IFOSTREL::NetworkFostrel;

// A safety limit for a loaded machine: the waits end as soon as the event
// has come.
constexpr auto kLimit = std::chrono::seconds(30);

class RefusalSink : public IFOSTREL::IFostrelInfoSink
{
public:
    void OnRspJoinConf(bool isok, const IFOSTREL::ReasonInfo &reason) override
    {
        Zq::RMutexLocker lock(m_lock);
        m_answers.push_back((isok ? "ok: " : "refused: ") + reason.reason);
        m_changed.notify_all();
    }
    // The join answers once count have come.
    std::vector<std::string> waitFor(size_t count)
    {
        Zq::RUniqueLock lock(m_lock);
        lock.wait_for(m_changed, kLimit,
                      [&]() ZQ_REQUIRES(m_lock) { return m_answers.size() >= count; });
        return m_answers;
    }

private:
    Zq::RMutex m_lock;
    std::condition_variable m_changed;
    std::vector<std::string> m_answers ZQ_GUARDED_BY(m_lock);
};

// A TCP listener on 127.0.0.1 with a free port.
int listenLocal(uint16_t &port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), size) != 0 ||
        ::listen(fd, 4) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &size) != 0)
        return -1;
    port = ntohs(address.sin_port);
    return fd;
}

NetworkFostrel::Endpoint endpointAt(uint16_t port)
{
    NetworkFostrel::Endpoint e;
    e.port = port;
    e.ticket = "t";
    return e;
}

} // namespace

// A join asked while the one before it is still connecting is answered once
// that one has failed: the failure of the earlier join takes nothing of the
// later one with it.
TEST(NetworkFostrel, JoinAskedDuringAFailingJoinIsStillAnswered)
{
    uint16_t stallPort = 0;
    const int stall = listenLocal(stallPort);
    ASSERT_GE(stall, 0);
    uint16_t gonePort = 0;
    const int gone = listenLocal(gonePort);
    ASSERT_GE(gone, 0);
    ::close(gone); // nothing listens there any more

    RefusalSink sink;
    {
        NetworkFostrel client(&sink, endpointAt(stallPort));
        IFOSTREL::joinconf_context ctx;
        ctx.termUName = "me";
        client.ReqJoinConf(7, ctx);
        // Accepted: the client's thread is connecting for the first join
        // and waits for the handshake this listener never answers.
        const int accepted = ::accept(stall, nullptr, nullptr);
        ASSERT_GE(accepted, 0);
        client.setEndpoint(endpointAt(gonePort));
        client.ReqJoinConf(8, ctx);
        ::close(accepted); // the first handshake fails

        const std::vector<std::string> answers = sink.waitFor(2);
        ASSERT_EQ(answers.size(), 2u);
        EXPECT_EQ(answers[0], "refused: the call server's TLS handshake failed");
        EXPECT_EQ(answers[1], "refused: the call server cannot be reached");
    }
    ::close(stall);
}

// A server that takes the connection and never answers fails the join once
// the bound has passed, as a refused join the engine reports: at the TLS
// handshake, and (with the handshake answered) at the hello.
TEST(NetworkFostrel, AServerThatNeverAnswersFailsTheJoinAfterTheBound)
{
    uint16_t port = 0;
    const int silent = listenLocal(port);
    ASSERT_GE(silent, 0);
    RefusalSink sink;
    {
        NetworkFostrel::Endpoint endpoint = endpointAt(port);
        endpoint.answerTimeoutMs = 200;
        NetworkFostrel client(&sink, endpoint);
        IFOSTREL::joinconf_context ctx;
        client.ReqJoinConf(7, ctx);
        const int accepted = ::accept(silent, nullptr, nullptr);
        ASSERT_GE(accepted, 0);
        const std::vector<std::string> answers = sink.waitFor(1);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], "refused: the call server did not answer in time");
        // The client is not stuck: its next join is tried and answered.
        client.ReqJoinConf(8, ctx);
        const int again = ::accept(silent, nullptr, nullptr);
        ASSERT_GE(again, 0);
        EXPECT_EQ(sink.waitFor(2).size(), 2u);
        ::close(again);
        ::close(accepted);
    }
    ::close(silent);
}
