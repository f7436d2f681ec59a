#include "platform/ipc/IPCMessage.h"
#include "platform/ipc/IPCSerialize.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <csignal>

namespace {

const QString kJolvern = QStringLiteral(JOLVERN);

// The environment of a started program. Its start-up asks the OpenGL driver
// which renderer it has; Mesa's EGL keeps that context's memory for the life
// of the process, and a leak-checking build would then end every program
// with the checker's exit code: these tests read the program's own exit.
QProcessEnvironment programEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) +
                   QStringLiteral("detect_leaks=0"));
    return env;
}

void startProgram(QProcess &jolvern, const QProcessEnvironment &env = programEnvironment())
{
    jolvern.setProcessEnvironment(env);
    jolvern.start(kJolvern, QStringList());
    ASSERT_TRUE(jolvern.waitForStarted(30000));
}

// Starts the program with its output held open by a process that never
// reads it.
void startWithOutputStalled(QProcess &jolvern, QProcess &stalled)
{
    jolvern.setStandardOutputProcess(&stalled);
    stalled.start(QStringLiteral("sleep"), {QStringLiteral("1000")});
    ASSERT_TRUE(stalled.waitForStarted(30000));
    startProgram(jolvern);
}

// The join request a host sends; answered at once while nothing is set up,
// the answer naming the room asked for.
QByteArray joinRequest(const QString &room = QStringLiteral("123"))
{
    return IPCMessage::encodeMessage(IPCSerialize::toJosonString(IPCSerialize::KEY_JOINMEETING,
                                                                 room, zqpaas::RoomConfiguration()))
        .toUtf8();
}

// Sends a join and reads the program's output until it holds a whole answer
// (or the program says nothing more).
QByteArray answerOf(QProcess &jolvern, const QString &room)
{
    jolvern.write(joinRequest(room));
    QByteArray out;
    while (!out.contains("</zqipcmessage>") && jolvern.waitForReadyRead(30000))
        out += jolvern.readAllStandardOutput();
    return out;
}

TEST(JolvernProcess, ClosedInputEndsTheProgram)
{
    QProcess jolvern;
    ASSERT_NO_FATAL_FAILURE(startProgram(jolvern));
    // A request before any set-up is answered (not initialised), so the
    // host never waits for nothing.
    QByteArray out = answerOf(jolvern, QStringLiteral("123"));
    const QStringList payloads = IPCMessage::decodeMessage(QString::fromUtf8(out));
    ASSERT_EQ(payloads.size(), 1) << out.constData();
    QString type;
    QJsonObject content;
    IPCSerialize::fromJsonString(payloads[0], type, content);
    EXPECT_EQ(type, IPCSerialize::KEY_JOINMEETINGCB);
    zqpaas::RResult result;
    zqpaas::RRoomInfo room;
    IPCSerialize::fromJsonString(content, result, room);
    EXPECT_FALSE(result.bSuccess);
    EXPECT_EQ(room.roomId, "123");

    jolvern.closeWriteChannel();
    ASSERT_TRUE(jolvern.waitForFinished(30000));
    EXPECT_EQ(jolvern.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(jolvern.exitCode(), 0);
    // Nothing but frames on the output.
    out += jolvern.readAllStandardOutput();
    QString rest = QString::fromUtf8(out);
    for (const QString &p : IPCMessage::decodeMessage(rest))
        rest.remove(IPCMessage::encodeMessage(p));
    EXPECT_TRUE(rest.trimmed().isEmpty()) << rest.toStdString();
}

// A host that stops reading: the program's answers fill the pipe, yet its
// window's thread goes on taking requests and leaves at the end of its
// input instead of freezing in a write.
TEST(JolvernProcess, AHostThatStopsReadingDoesNotFreezeTheProgram)
{
    QProcess jolvern;
    QProcess stalled;
    ASSERT_NO_FATAL_FAILURE(startWithOutputStalled(jolvern, stalled));
    // Each is answered at once (nothing is set up): far more answers than
    // the pipe holds.
    const QByteArray join = joinRequest();
    for (int i = 0; i < 1000; ++i) {
        jolvern.write(join);
        ASSERT_TRUE(jolvern.bytesToWrite() == 0 || jolvern.waitForBytesWritten(30000))
            << "the program stopped reading its input after " << i << " requests";
    }
    jolvern.closeWriteChannel();
    ASSERT_TRUE(jolvern.waitForFinished(30000)) << "the program froze with its host stopped";
    EXPECT_EQ(jolvern.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(jolvern.exitCode(), 0);
    stalled.kill();
    stalled.waitForFinished(30000);
}

// A host that closed its end of the program's output: the program's next
// answer finds nobody there, its writer drops the channel, and the program
// leaves and ends by itself (its input still open), as any program ends.
TEST(JolvernProcess, AHostGoneFromTheOutputSeesTheProgramEnd)
{
    QProcess jolvern;
    QProcess gone;
    // The reader of the program's output ends at once: its end of the pipe
    // is closed before the program writes.
    jolvern.setStandardOutputProcess(&gone);
    gone.start(QStringLiteral("true"), QStringList());
    ASSERT_TRUE(gone.waitForStarted(30000));
    ASSERT_NO_FATAL_FAILURE(startProgram(jolvern));
    ASSERT_TRUE(gone.waitForFinished(30000));
    jolvern.write(joinRequest());
    ASSERT_TRUE(jolvern.waitForBytesWritten(30000));
    ASSERT_TRUE(jolvern.waitForFinished(30000)) << "the program went on with nobody to hear it";
    EXPECT_EQ(jolvern.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(jolvern.exitCode(), 0);
}

// A host that keeps sending but stopped reading: once it left the writer's
// limit unread, the program leaves and ends by itself, instead of answering
// into a channel nobody reads for as long as the host goes on.
TEST(JolvernProcess, AHostThatStoppedReadingSeesTheProgramEnd)
{
    QProcess jolvern;
    QProcess stalled;
    ASSERT_NO_FATAL_FAILURE(startWithOutputStalled(jolvern, stalled));
    // Each answer names the room asked for, here one of 30,000 characters:
    // a few hundred answers pass the writer's limit for a host (a few
    // megabytes), so the program reaches it after little work however loaded
    // the machine. Ten requests a write; the program reads them all (its
    // reader holds them for its window's thread), then ends long before the
    // last answer.
    const QByteArray joins =
        joinRequest(QStringLiteral("123") + QString(30000, QLatin1Char('7'))).repeated(10);
    int sent = 0;
    for (; sent < 2000 && jolvern.state() == QProcess::Running; sent += 10) {
        jolvern.write(joins);
        if (jolvern.bytesToWrite() > 0 && !jolvern.waitForBytesWritten(120000))
            break;
    }
    // A limit for a hung machine, never a pace.
    ASSERT_TRUE(jolvern.waitForFinished(180000)) << "still running after " << sent << " requests";
    EXPECT_EQ(jolvern.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(jolvern.exitCode(), 0);
    stalled.kill();
    stalled.waitForFinished(30000);
}

TEST(JolvernProcess, ASecondCopyLeavesAtOnceWithItsNoteOnTheErrorStream)
{
    QProcess first;
    ASSERT_NO_FATAL_FAILURE(startProgram(first, QProcessEnvironment::systemEnvironment()));
    // The first holds the lock once it answers.
    ASSERT_TRUE(answerOf(first, QStringLiteral("1")).contains("</zqipcmessage>"));

    QProcess second;
    second.start(kJolvern, QStringList());
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(second.readAllStandardError().contains("程序已经启动"));

    first.closeWriteChannel();
    ASSERT_TRUE(first.waitForFinished(30000));
}

// The program's start-up is the main program's: old logs are pruned, and a
// crash leaves its note in the log folder.
class JolvernStartUp : public ::testing::Test
{
protected:
    // Starts the program with its data below the test's folder.
    void start(QProcess &jolvern)
    {
        QProcessEnvironment env = programEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_data.path());
        // Its per-user lock there too, apart from other tests' copies.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_data.path());
        startProgram(jolvern, env);
    }
    // Starts the program with these arguments, its data and lock below the
    // test's folder.
    void startWith(QProcess &jolvern, const QStringList &arguments)
    {
        QProcessEnvironment env = programEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_data.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_data.path());
        jolvern.setProcessEnvironment(env);
        jolvern.start(kJolvern, arguments);
        ASSERT_TRUE(jolvern.waitForStarted(30000));
    }
    // Runs the program until it has answered one request, then closes its
    // input.
    void runOnce()
    {
        QProcess jolvern;
        start(jolvern);
        answerOne(jolvern);
        jolvern.closeWriteChannel();
        ASSERT_TRUE(jolvern.waitForFinished(30000));
    }
    static void answerOne(QProcess &jolvern)
    {
        ASSERT_TRUE(answerOf(jolvern, QStringLiteral("1")).contains("</zqipcmessage>"));
    }
    // The folder that holds the program's trace log.
    QString logFolder() const
    {
        QDirIterator it(m_data.path(), {QStringLiteral("*.log*")}, QDir::Files,
                        QDirIterator::Subdirectories);
        return it.hasNext() ? QFileInfo(it.next()).absolutePath() : QString();
    }
    static QStringList files(const QString &folder, const QString &pattern)
    {
        return QDir(folder).entryList({pattern}, QDir::Files);
    }

    QTemporaryDir m_data;
};

TEST_F(JolvernStartUp, OldLogsArePrunedAtTheStart)
{
    runOnce();
    const QString folder = logFolder();
    ASSERT_FALSE(folder.isEmpty()) << "the program writes its trace log below its data folder";
    for (int i = 0; i < 8; ++i) {
        QFile old(folder + QStringLiteral("/0000-old-%1.log").arg(i));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    }
    runOnce();
    const QStringList left = files(folder, QStringLiteral("*.log*"));
    EXPECT_LE(left.size(), 5) << left.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(left.contains(QStringLiteral("0000-old-0.log")));
}

TEST_F(JolvernStartUp, ACrashLeavesItsNoteInTheLogFolder)
{
    runOnce();
    const QString folder = logFolder();
    ASSERT_FALSE(folder.isEmpty());
    QProcess jolvern;
    start(jolvern);
    answerOne(jolvern);
    ASSERT_GT(jolvern.processId(), 0); // a signal to pid 0 would reach the whole test run
    ::kill(static_cast<pid_t>(jolvern.processId()), SIGSEGV);
    ASSERT_TRUE(jolvern.waitForFinished(30000));
    EXPECT_EQ(jolvern.exitStatus(), QProcess::CrashExit);
    const QStringList notes = files(folder, QStringLiteral("*.dmp"));
    ASSERT_EQ(notes.size(), 1);
    // The meeting program's note: its file ends in "_jolvern.dmp" and it
    // names the program that crashed, not the main program.
    EXPECT_TRUE(notes.first().endsWith(QStringLiteral("_jolvern.dmp")))
        << notes.first().toStdString();
    QFile note(QDir(folder).filePath(notes.first()));
    ASSERT_TRUE(note.open(QIODevice::ReadOnly));
    EXPECT_EQ(note.readLine(), QByteArray("Jolvern crash\n"));
}

// A later start, with or without arguments, finds the copy the host started
// with arguments (which holds no start-up mutex): it hands its text over and
// ends at once, saying nothing on the host's channel; the running copy goes
// on answering its host, and "forcequit" ends it.
TEST_F(JolvernStartUp, ALaterStartHandsItsTextToTheRunningCopy)
{
    QProcess first;
    ASSERT_NO_FATAL_FAILURE(startWith(first, {QStringLiteral("--host")}));
    answerOne(first);
    for (const QStringList &arguments : {QStringList{QStringLiteral("again")}, QStringList()}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QProcess later;
        ASSERT_NO_FATAL_FAILURE(startWith(later, arguments));
        ASSERT_TRUE(later.waitForFinished(30000)) << "a second copy went on running";
        EXPECT_EQ(later.exitCode(), 0);
        EXPECT_TRUE(later.readAllStandardOutput().isEmpty());
        EXPECT_FALSE(later.readAllStandardError().contains("程序已经启动"));
        EXPECT_EQ(first.state(), QProcess::Running);
        answerOne(first);
    }
    QProcess ending;
    ASSERT_NO_FATAL_FAILURE(startWith(ending, {QStringLiteral("forcequit")}));
    ASSERT_TRUE(ending.waitForFinished(30000));
    EXPECT_EQ(ending.exitCode(), 0);
    // Its input still open: only the handed-over word ends it.
    ASSERT_TRUE(first.waitForFinished(30000)) << "forcequit did not end the running copy";
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
}

} // namespace
