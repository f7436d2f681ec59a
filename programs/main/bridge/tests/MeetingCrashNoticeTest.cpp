// A meeting program that crashes in the middle of the meeting (a real child:
// a script that answers the join and then kills itself with SIGSEGV), with
// the main program's transform as the meeting client's callback: the user is
// told in the program's language that the meeting ended unexpectedly, and
// "Join again" joins the same meeting again in a new meeting program.
#include "platform/guikit/RConfirmBox.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "programs/main/bridge/RDaveVOClientTransform.h"
#include "programs/main/bridge/RMeetingCrashNotice.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

TEST(MeetingCrashNotice, ACrashInTheMeetingIsToldInTheProgramsLanguageAndJoinedAgain)
{
    const struct
    {
        const char *language;
        const char *message;
        const char *joinAgain;
    } languages[] = {
        {"en_CN", "The meeting 5 ended unexpectedly. Join it again?", "Join again"},
        {"zh_CN", "会议 5 意外结束。要重新加入吗？", "重新加入"},
    };
    for (const auto &l : languages) {
        SCOPED_TRACE(l.language);
        // The catalogue the main program installs for its language.
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral("main.%1").arg(QLatin1String(l.language)),
                                   QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")) +
                                       QStringLiteral("/translations")));
        QCoreApplication::installTranslator(&catalogue);

        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString marker = dir.filePath(QStringLiteral("ran"));
        const QString path = dir.filePath(QStringLiteral("Jolvern"));
        QFile script(path);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // Answers the join; the first time it then crashes, the second it
        // stays in the meeting.
        script.write("#!/bin/sh\nhead -c 1 >/dev/null\n"
                     "printf '<zqipcmessage>{\"type\":\"joinMeetingCallback\",\"content\":"
                     "{\"bSuccess\":true,\"roomId\":\"5\"}}</zqipcmessage>\\n'\n"
                     "if [ -e '" +
                     marker.toLocal8Bit() + "' ]; then exec cat >/dev/null; fi\n: > '" +
                     marker.toLocal8Bit() + "'\nkill -SEGV $$\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        RDaveVOClient::destoryVideoClient();
        RDaveVOClient *client = RDaveVOClient::getInstance();
        RDaveVOClientTransform transform;
        client->setCallBack(&transform);
        RAccountInfo account;
        account.suid = 5;
        account.token = "t";
        client->setLoginInfo(account);
        client->setProgramPath(path.toStdString());
        ASSERT_EQ(client->joinMeeting("5", RoomConfiguration()), 0);

        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return transform.crashNotice() && transform.crashNotice()->box() &&
                       transform.crashNotice()->box()->isVisible();
            },
            30000))
            << "the crash was not told";
        RConfirmBox *box = transform.crashNotice()->box();
        EXPECT_EQ(box->messageText().toStdString(), l.message);
        auto *again = box->findChild<QPushButton *>(QStringLiteral("confirmBoxOk"));
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->text().toStdString(), l.joinAgain);
        EXPECT_FALSE(client->isMeetingRunning());

        // "Join again": a new meeting program, the same meeting.
        QTest::mouseClick(again, Qt::LeftButton);
        EXPECT_TRUE(box->isHidden());
        EXPECT_TRUE(QTest::qWaitFor([&] { return client->isMeetingRunning(); }, 30000))
            << "the meeting was not joined again";
        EXPECT_EQ(client->getConferenceID(), "5");

        client->setCallBack(nullptr);
        RDaveVOClient::destoryVideoClient();
        QCoreApplication::removeTranslator(&catalogue);
    }
}

} // namespace
