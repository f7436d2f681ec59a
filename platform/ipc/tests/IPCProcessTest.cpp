#include "platform/ipc/IPCChannelQt.h"
#include "platform/ipc/IPCChannelQtProxyClient.h"
#include "platform/ipc/IPCChannelStandardInOutClient.h"
#include "platform/ipc/IPCListener.h"
#include "platform/ipc/IPCMessage.h"
#include "platform/ipc/StdInOutHelper.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>

namespace {

const QString kChild = QStringLiteral(ECHO_CHILD);

QByteArray frame(const QString &payload)
{
    return IPCMessage::encodeMessage(payload).toUtf8();
}

// The trace logs the child wrote in `folder` (ECHO_CHILD_LOG), all in one.
QByteArray readLogs(const QString &folder)
{
    QByteArray log;
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files)) {
        QFile f(file.filePath());
        if (f.open(QIODevice::ReadOnly))
            log += f.readAll();
    }
    return log;
}

// Reads the child's output until `bytes` have come (or it ends).
QByteArray readAtLeast(QProcess &process, int bytes)
{
    QByteArray out;
    while (out.size() < bytes && process.waitForReadyRead(30000))
        out += process.readAllStandardOutput();
    return out;
}

TEST(IPCProcessTest, ChildEchoesFramesCutAndCoalescedAndOnlyFramesReachTheHost)
{
    QProcess child;
    child.start(kChild, QStringList());
    ASSERT_TRUE(child.waitForStarted(30000));
    // Two frames in one write, then one frame in two writes, then a frame
    // whose handling writes to fd 1 the ordinary way.
    const QByteArray two = frame("a") + frame("b");
    child.write(two + frame("cut").left(9));
    child.waitForBytesWritten(30000);
    child.write(frame("cut").mid(9) + frame("printf"));
    const QByteArray expected = frame("echo:a") + "\n" + frame("echo:b") + "\n" +
                                frame("echo:cut") + "\n" + frame("echo:printf") + "\n";
    const QByteArray out = readAtLeast(child, expected.size());
    EXPECT_EQ(out, expected);
    child.closeWriteChannel();
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
    const QByteArray err = child.readAllStandardError();
    EXPECT_TRUE(err.contains("stray printf line"));
    EXPECT_TRUE(err.contains("stray cout line"));
    EXPECT_TRUE(err.contains("stray line at a frame"));
    // One closed event.
    EXPECT_EQ(err.count("closed\n"), 1);
}

TEST(IPCProcessTest, ChildEndsWhenTheWriterOfItsInputDies)
{
    QProcess host;
    QProcess child;
    host.setStandardOutputProcess(&child);
    child.start(kChild, QStringList());
    host.start(QStringLiteral("sleep"), {QStringLiteral("1000")});
    ASSERT_TRUE(host.waitForStarted(30000));
    ASSERT_TRUE(child.waitForStarted(30000));
    host.kill();
    ASSERT_TRUE(host.waitForFinished(30000));
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
}

TEST(IPCProcessTest, WriteToAHostThatStoppedReadingDoesNotKillTheChild)
{
    QProcess child;
    QProcess reader;
    child.setStandardOutputProcess(&reader);
    reader.start(QStringLiteral("true"), QStringList());
    child.start(kChild, QStringList());
    ASSERT_TRUE(child.waitForStarted(30000));
    ASSERT_TRUE(reader.waitForFinished(30000));
    // The reply goes to a pipe nobody reads: EPIPE, not SIGPIPE.
    child.write(frame("x") + frame("y"));
    child.waitForBytesWritten(30000);
    child.closeWriteChannel();
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
}

TEST(IPCProcessTest, ClientEndTalksToTheChildThroughSignals)
{
    std::unique_ptr<IPCChannelQt> channel(IPCChannelQt::CreateClient(IPCChannelHandle()));
    QSignalSpy connected(channel.get(), &IPCChannelQt::signal_ChannelConnected);
    QSignalSpy received(channel.get(), &IPCChannelQt::signal_MessageReceived);
    QSignalSpy closed(channel.get(), &IPCChannelQt::signal_ChannelClosed);
    QSignalSpy errors(channel.get(), &IPCChannelQt::signal_ChannelError);
    EXPECT_FALSE(channel->Send(IPCMessage("before open")));
    ASSERT_TRUE(channel->Open(kChild));
    ASSERT_TRUE(connected.count() > 0 || connected.wait(30000));
    // A payload bigger than one read of the child.
    const QString big(20000, QChar('z'));
    EXPECT_TRUE(channel->Send(IPCMessage(big)));
    EXPECT_TRUE(channel->Send(IPCMessage("small")));
    while (received.count() < 2)
        ASSERT_TRUE(received.wait(30000));
    QStringList payloads;
    for (const QList<QVariant> &args : received)
        payloads += IPCMessage::decodeMessage(args.at(0).value<IPCMessage>().message());
    EXPECT_EQ(payloads, (QStringList{"echo:" + big, "echo:small"}));
    channel->Close();
    ASSERT_TRUE(closed.count() > 0 || closed.wait(30000));
    EXPECT_EQ(errors.count(), 0);
    EXPECT_FALSE(channel->Send(IPCMessage("after the end")));
}

TEST(IPCProcessTest, ErrorCodesOfTheClientEnd)
{
    {
        std::unique_ptr<IPCChannelQt> channel(IPCChannelQt::CreateClient(IPCChannelHandle()));
        QSignalSpy errors(channel.get(), &IPCChannelQt::signal_ChannelError);
        ASSERT_TRUE(channel->Open(QStringLiteral("/nonexistent/Jolvern")));
        ASSERT_TRUE(errors.count() > 0 || errors.wait(30000));
        EXPECT_EQ(errors.at(0).at(0).toInt(), IPCChannelError::ProgramMissing);
    }
    {
        // Killed: a crash.
        auto *proxy =
            static_cast<IPCChannelQtProxyClient *>(IPCChannelQt::CreateClient(IPCChannelHandle()));
        std::unique_ptr<IPCChannelQt> channel(proxy);
        QSignalSpy connected(channel.get(), &IPCChannelQt::signal_ChannelConnected);
        QSignalSpy errors(channel.get(), &IPCChannelQt::signal_ChannelError);
        ASSERT_TRUE(channel->Open(kChild));
        ASSERT_TRUE(connected.count() > 0 || connected.wait(30000));
        auto *inner = static_cast<IPCChannelStandardInOutClient *>(proxy->channel());
        EXPECT_GT(inner->processId(), 0);
        inner->kill();
        ASSERT_TRUE(errors.count() > 0 || errors.wait(30000));
        EXPECT_EQ(errors.at(0).at(0).toInt(), IPCChannelError::Crashed);
    }
}

// A host that stops reading while the child keeps answering (its pipe full,
// then the child's queue): the child's event loop goes on, refuses what it
// cannot queue, and still leaves at the end of its input.
TEST(IPCProcessTest, AChildWhoseHostStopsReadingStaysResponsive)
{
    QTemporaryDir logs;
    QProcess child;
    QProcess stalled;
    child.setStandardOutputProcess(&stalled);
    // Holds the child's output pipe open and never reads it.
    stalled.start(QStringLiteral("sleep"), {QStringLiteral("1000")});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ECHO_CHILD_LOG"), logs.path());
    child.setProcessEnvironment(env);
    child.start(kChild, QStringList());
    ASSERT_TRUE(stalled.waitForStarted(30000));
    ASSERT_TRUE(child.waitForStarted(30000));
    // Well over the pipe's room and the child's queue.
    const QString payload(3000, QChar('p'));
    const int frames =
        static_cast<int>(StdInOutHelper::kDefaultQueueLimit / static_cast<std::size_t>(3000)) + 200;
    for (int i = 0; i < frames; ++i) {
        child.write(frame(payload));
        ASSERT_TRUE(child.bytesToWrite() == 0 || child.waitForBytesWritten(30000));
    }
    // The drop is told to the owner as a failed write while its input is
    // still open (the child may have read all of it before it answered the
    // frames that fill its queue, and then the end of the input would end it
    // first); the end of the input comes after.
    child.setReadChannel(QProcess::StandardError);
    QByteArray err;
    while (!err.contains("channel error 6\n") && child.waitForReadyRead(30000))
        err += child.readAllStandardError();
    child.closeWriteChannel();
    ASSERT_TRUE(child.waitForFinished(30000)) << "the child's event loop is stuck";
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    err += child.readAllStandardError();
    EXPECT_EQ(err.count("send refused\n"), 1) << err.right(400).constData();
    // Told once.
    EXPECT_EQ(err.count("channel error 6\n"), 1) << err.right(400).constData();
    EXPECT_EQ(err.count("closed\n"), 1);
    // The drop says once why it happened; the writer it stopped adds nothing.
    const QByteArray log = readLogs(logs.path());
    EXPECT_EQ(log.count("bytes of frames unread"), 1) << log.constData();
    EXPECT_EQ(log.count("stream is gone"), 0) << log.constData();
    stalled.kill();
    stalled.waitForFinished(30000);
}

// A host that stops reading in the middle of a frame (its pipe full) and
// reads again after the child dropped the channel: it finds whole frames
// only, the last one ended, never the start of one that no end follows. The
// child's end says that the frames behind the drop are lost.
TEST(IPCProcessTest, TheDropOfAChannelEndsTheFrameUnderWay)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QTemporaryDir logs;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ECHO_CHILD_LOG"), logs.path());
    const QByteArray go = QFile::encodeName(dir.filePath(QStringLiteral("go")));
    ASSERT_EQ(::mkfifo(go.constData(), 0600), 0);
    QProcess child;
    QProcess host;
    child.setStandardOutputProcess(&host);
    child.setReadChannel(QProcess::StandardError);
    child.setProcessEnvironment(env);
    // Reads nothing until the test says so through the fifo, then all.
    host.start(QStringLiteral("sh"),
               {QStringLiteral("-c"), QStringLiteral("read go < \"$0\"; exec cat"),
                QFile::decodeName(go)});
    child.start(kChild, QStringList());
    ASSERT_TRUE(host.waitForStarted(30000));
    ASSERT_TRUE(child.waitForStarted(30000));
    // Frames over the size a pipe takes only whole (so that the pipe fills
    // in the middle of one) and of a size that does not divide its room,
    // well over the pipe and the child's queue.
    const QString payload(10000, QChar('p'));
    const int frames =
        static_cast<int>(StdInOutHelper::kDefaultQueueLimit / static_cast<std::size_t>(10000)) +
        100;
    QByteArray err;
    for (int i = 0; i < frames; ++i) {
        child.write(frame(payload));
        ASSERT_TRUE(child.bytesToWrite() == 0 || child.waitForBytesWritten(30000));
        err += child.readAllStandardError();
    }
    while (!err.contains("send refused\n") && child.waitForReadyRead(30000))
        err += child.readAllStandardError();
    ASSERT_TRUE(err.contains("send refused\n")) << "the channel was never dropped";
    {
        QFile fifo(QFile::decodeName(go));
        ASSERT_TRUE(fifo.open(QIODevice::WriteOnly));
        fifo.write("go\n");
    }
    child.closeWriteChannel();
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    ASSERT_TRUE(host.waitForFinished(30000));
    const QByteArray out = host.readAllStandardOutput();
    const QByteArray one = frame(QStringLiteral("echo:") + payload) + "\n";
    ASSERT_GT(out.size(), one.size());
    EXPECT_EQ(out.size() % one.size(), 0) << out.size() << " bytes: a frame was cut";
    EXPECT_TRUE(out.endsWith(one)) << out.right(80).constData();
    EXPECT_EQ(out.count("<zqipcmessage>"), out.count("</zqipcmessage>"));
    EXPECT_EQ(readLogs(logs.path()).count("frames the host did not take are lost"), 1);
}

// A child of one program still leaving after its channel was dropped keeps
// no other program from starting: that one starts within its Open. A new
// copy of the same program waits for it (the meeting program keeps one copy
// per user) and starts once it has gone.
TEST(IPCProcessTest, OnlyTheSameProgramWaitsForALeavingChild)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("stays"));
    {
        QFile script(path);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexec sleep 1000\n");
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    struct Started : IPCListener
    {
        bool started = false;
        bool OnMessageReceived(const IPCMessage &) override { return true; }
        void OnChannelConnected() override { started = true; }
    };
    Started first;
    auto *leaving = new IPCChannelStandardInOutClient();
    leaving->setListener(&first);
    ASSERT_TRUE(leaving->Open(path));
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.started; }, 30000));
    const pid_t pid = static_cast<pid_t>(leaving->processId());
    ASSERT_GT(pid, 0);
    delete leaving;

    Started other;
    IPCChannelStandardInOutClient echo;
    echo.setListener(&other);
    ASSERT_TRUE(echo.Open(kChild));
    EXPECT_GT(echo.processId(), 0) << "another program waited for the leaving child";
    ASSERT_EQ(::kill(pid, 0), 0) << "the earlier child was gone before the Open";

    Started same;
    IPCChannelStandardInOutClient again;
    again.setListener(&same);
    ASSERT_TRUE(again.Open(path));
    EXPECT_EQ(again.processId(), 0) << "a second copy started beside the leaving one";
    ASSERT_TRUE(QTest::qWaitFor([&] { return same.started; }, 30000));
    EXPECT_NE(::kill(pid, 0), 0) << "the second copy started before the first had gone";
    EXPECT_TRUE(other.started);
    echo.Close();
    again.kill();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return echo.processId() == 0 && again.processId() == 0; }, 30000));
}

// A child that ignores the end of its input: dropping the host's end returns
// with the child still running (nothing waited for it), and the child is
// ended a while later off the host's thread.
TEST(IPCProcessTest, DroppingTheClientEndNeverWaitsForTheChild)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("stays"));
    {
        QFile script(path);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexec sleep 1000\n");
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    auto *channel = new IPCChannelStandardInOutClient();
    struct Started : IPCListener
    {
        bool started = false;
        bool OnMessageReceived(const IPCMessage &) override { return true; }
        void OnChannelConnected() override { started = true; }
    } listener;
    channel->setListener(&listener);
    ASSERT_TRUE(channel->Open(path));
    ASSERT_TRUE(QTest::qWaitFor([&] { return listener.started; }, 30000));
    const pid_t pid = static_cast<pid_t>(channel->processId());
    ASSERT_GT(pid, 0);
    delete channel;
    EXPECT_EQ(::kill(pid, 0), 0) << "the child was waited for and ended before the return";
    ASSERT_TRUE(QTest::qWaitFor([&] { return ::kill(pid, 0) != 0; }, 30000))
        << "the child was never ended";
}

// A host that drops its end of a child that ignores the end of its input
// and then returns from main: the child is ended before the host is gone,
// never left running on its own (the next host would find it there).
TEST(IPCProcessTest, AHostThatEndsTakesItsStayingChildWithIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("stays"));
    {
        QFile script(path);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexec sleep 1000\n");
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess host;
    host.start(kChild, {QStringLiteral("--host"), path});
    ASSERT_TRUE(host.waitForFinished(60000));
    ASSERT_EQ(host.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(host.exitCode(), 0) << host.readAllStandardError().constData();
    bool ok = false;
    // The first line; the logger may add its own after it.
    const QByteArray out = host.readAllStandardOutput();
    const pid_t pid = static_cast<pid_t>(out.left(out.indexOf('\n')).toLongLong(&ok));
    ASSERT_TRUE(ok && pid > 0) << out.constData();
    const bool running = ::kill(pid, 0) == 0;
    if (running)
        ::kill(pid, SIGKILL);
    EXPECT_FALSE(running) << "the child outlived its host";
}

} // namespace
