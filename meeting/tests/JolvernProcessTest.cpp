/*
 * Runs the built program as a child process and talks to it as a host does, in frames over its
 * standard streams. Both tests send a join request first and read until a whole frame is back,
 * which shows that the program is up and serving. Closing the write channel then ends the process.
 */
#include "meetingui/ipc/IPCMessage.h"
#include "meetingui/ipc/IPCSerialize.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

namespace {

const QString kJolvern = QStringLiteral(JOLVERN);

TEST(JolvernProcess, ClosedInputEndsTheProgram)
{
    QProcess jolvern;
    jolvern.start(kJolvern, QStringList());
    ASSERT_TRUE(jolvern.waitForStarted(30000));
    // A request before any set-up is answered (not initialised), so the
    // host never waits for nothing.
    const QString join = IPCSerialize::toJosonString(
        IPCSerialize::KEY_JOINMEETING, QStringLiteral("123"), zqpaas::RoomConfiguration());
    jolvern.write(IPCMessage::encodeMessage(join).toUtf8());
    QByteArray out;
    // A frame may arrive in pieces, so the output is gathered until the closing tag is seen. The
    // wait returns false after 30 s or when the process ends, which ends the loop too.
    while (!out.contains("</zqipcmessage>") && jolvern.waitForReadyRead(30000))
        out += jolvern.readAllStandardOutput();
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
    // Each decoded frame is encoded again and cut out of the text, so whatever is left was printed
    // outside a frame.
    for (const QString &p : IPCMessage::decodeMessage(rest))
        rest.remove(IPCMessage::encodeMessage(p));
    EXPECT_TRUE(rest.trimmed().isEmpty()) << rest.toStdString();
}

TEST(JolvernProcess, ASecondCopyLeavesAtOnceWithItsNoteOnTheErrorStream)
{
    QProcess first;
    first.start(kJolvern, QStringList());
    ASSERT_TRUE(first.waitForStarted(30000));
    // The first holds the lock once it answers.
    first.write(IPCMessage::encodeMessage(IPCSerialize::toJosonString(IPCSerialize::KEY_JOINMEETING,
                                                                      QStringLiteral("1"),
                                                                      zqpaas::RoomConfiguration()))
                    .toUtf8());
    QByteArray out;
    while (!out.contains("</zqipcmessage>") && first.waitForReadyRead(30000))
        out += first.readAllStandardOutput();
    // The loop also ends on a timeout. Without this check the second copy could start before the
    // first has the lock.
    ASSERT_TRUE(out.contains("</zqipcmessage>"));

    QProcess second;
    // No arguments here: main() tries the lock only when argc is 1.
    second.start(kJolvern, QStringList());
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(second.readAllStandardError().contains("程序已经启动"));

    first.closeWriteChannel();
    ASSERT_TRUE(first.waitForFinished(30000));
}

} // namespace
