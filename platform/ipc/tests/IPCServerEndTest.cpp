// The server end in this process, reading a pipe of the test's in place of
// standard input: frames across writes, the one closed event, and stopping
// the reader from outside and from inside its own listener call.
#include "platform/ipc/IPCChannelStandardInOutServer.h"
#include "platform/ipc/IPCListener.h"
#include "platform/ipc/IPCMessage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class Recorder : public IPCListener
{
public:
    // Called with each payload on the reader thread (may be empty).
    std::function<void(const QString &)> onPayload;

    bool OnMessageReceived(const IPCMessage &message) override
    {
        for (const QString &payload : IPCMessage::decodeMessage(message.message())) {
            if (onPayload)
                onPayload(payload);
            std::lock_guard<std::mutex> lock(m_lock);
            m_events.push_back(payload.toStdString());
        }
        m_changed.notify_all();
        return true;
    }
    void OnChannelClosed() override
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_events.push_back("closed");
        }
        m_changed.notify_all();
    }
    // Waits for n events; the bound only turns a hang into a failure.
    bool waitFor(size_t n)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_changed.wait_for(lock, std::chrono::seconds(30),
                                  [&] { return m_events.size() >= n; });
    }
    std::vector<std::string> events()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_events;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<std::string> m_events;
};

class ServerEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(::pipe(m_fds), 0);
        channel = std::make_unique<IPCChannelStandardInOutServer>();
        channel->setInputFd(m_fds[0]);
        channel->setListener(&recorder);
    }
    void TearDown() override
    {
        channel.reset();
        closeWriter();
        ::close(m_fds[0]);
    }
    void write(const QByteArray &bytes)
    {
        ASSERT_EQ(::write(m_fds[1], bytes.constData(), bytes.size()), bytes.size());
    }
    void closeWriter()
    {
        if (m_fds[1] >= 0)
            ::close(m_fds[1]);
        m_fds[1] = -1;
    }

    int m_fds[2] = {-1, -1};
    Recorder recorder;
    std::unique_ptr<IPCChannelStandardInOutServer> channel;
};

TEST_F(ServerEnd, FramesAcrossWritesThenOneClosedEventAtTheEndOfInput)
{
    ASSERT_TRUE(channel->Open(QString()));
    const QByteArray two =
        (IPCMessage::encodeMessage("a") + IPCMessage::encodeMessage("b")).toUtf8();
    write(two.left(20));
    write(two.mid(20));
    ASSERT_TRUE(recorder.waitFor(2));
    closeWriter();
    ASSERT_TRUE(recorder.waitFor(3));
    EXPECT_EQ(recorder.events(), (std::vector<std::string>{"a", "b", "closed"}));
}

TEST_F(ServerEnd, DestroyedWhileItsReaderWaitsItReturnsWithoutAClosedEvent)
{
    ASSERT_TRUE(channel->Open(QString()));
    write(IPCMessage::encodeMessage("a").toUtf8());
    ASSERT_TRUE(recorder.waitFor(1));
    // The reader waits for input that never comes; the wake pipe ends it.
    channel.reset();
    EXPECT_EQ(recorder.events(), std::vector<std::string>{"a"});
}

TEST_F(ServerEnd, ClosedFromItsOwnListenerItStopsAfterTheCurrentCall)
{
    recorder.onPayload = [this](const QString &payload) {
        if (payload == QLatin1String("stop"))
            channel->Close();
    };
    ASSERT_TRUE(channel->Open(QString()));
    // The frame after "stop" comes in the same read: it is not handed on.
    write((IPCMessage::encodeMessage("stop") + IPCMessage::encodeMessage("after")).toUtf8());
    ASSERT_TRUE(recorder.waitFor(1));
    channel.reset(); // joins the reader, which has ended
    EXPECT_EQ(recorder.events(), std::vector<std::string>{"stop"});
}

} // namespace
