// The notice of a meeting program that crashed in a meeting, through the
// program's own set-up: "Join again" joins the meeting that crashed, even
// after an entry the service refused asked for another number, and a logout
// takes the notice away (and leaves nothing to join again).
#include "platform/guikit/RConfirmBox.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "programkit/messagetool/RMessageTool.h"
#include "programs/main/bridge/RAppProcess.h"
#include "programs/main/pluginhost/tests/HostTestSupport.h"
#include "programs/main/shell/MainManager.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The crash notice the user sees, if one is on show.
RConfirmBox *visibleNotice()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<RConfirmBox *>(w);
        if (box && box->isVisible() && box->objectName() == QLatin1String("meetingCrashNotice"))
            return box;
    }
    return nullptr;
}

std::string envelope(const char *endpoint, const char *from, int action, const std::string &data)
{
    const slothjson::RMessage_t msg = Zq::RMessage::RMessageTool::make_msg(
        Zq::RMessage::RMessageTool::make_msg_header("app", endpoint, "client", from,
                                                    Zq::RMessage::eMessageSchemaPlain, action),
        data);
    std::string text;
    slothjson::dump_to_string(msg, text);
    return text;
}

// The entries the meeting client recorded, in order.
std::vector<std::string> entries()
{
    std::vector<std::string> out;
    for (const std::string &call : RDaveVOClient::getInstance()->calls())
        if ((call.rfind("joinMeeting ", 0) == 0 && call.find(" answered ") == std::string::npos) ||
            call.rfind("rejoinLastMeeting", 0) == 0)
            out.push_back(call);
    return out;
}

TEST(MeetingCrashRejoin, JoinAgainJoinsTheCrashedMeetingAndALogoutWithdrawsTheNotice)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    MainManager::setFoldersForTest({hosttest::pluginDir(),
                                    QStringLiteral(QUENLOR_SHIPPED_XML_CONFIG),
                                    dir.filePath("davevo.ini")});
    auto parent = std::make_unique<QObject>();
    MainManager *manager = MainManager::getInstance(parent.get());
    RDaveVOClient *client = RDaveVOClient::getInstance();
    const QString program = dir.filePath(QStringLiteral("Jolvern"));
    // Meeting 5 is entered and its program crashes; the entry to 6 is
    // refused; meeting 5 is entered again and crashes again.
    ASSERT_TRUE(hosttest::writeMeetingProgram(
        program, {"enter-crash 5", "refuse", "enter-crash 5", "enter 5"}));
    client->setProgramPath(program.toStdString());
    RAccountInfo account;
    account.suid = 5;
    account.token = "t";
    client->setLoginInfo(account);
    client->clearCalls();

    RoomConfiguration muted;
    muted.muteAudio = true;
    ASSERT_EQ(client->joinMeeting("5", muted), 0);
    ASSERT_TRUE(QTest::qWaitFor([] { return visibleNotice() != nullptr; }, 30000))
        << "the crash was not told";
    // The user tries another meeting first, which the service refuses: the
    // notice stays, and still names meeting 5.
    ASSERT_EQ(client->joinMeeting("6", RoomConfiguration()), 0);
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            const std::vector<std::string> all = RDaveVOClient::getInstance()->calls();
            return std::find(all.begin(), all.end(), "joinMeeting 6 answered 3") != all.end();
        },
        30000));
    RConfirmBox *notice = visibleNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->messageText().contains(QLatin1String(" 5 ")))
        << notice->messageText().toStdString();
    auto *again = notice->findChild<QPushButton *>(QStringLiteral("confirmBoxOk"));
    ASSERT_NE(again, nullptr);
    QTest::mouseClick(again, Qt::LeftButton);
    EXPECT_EQ(entries(), (std::vector<std::string>{"joinMeeting 5 muteAudio openVideo",
                                                   "joinMeeting 6 openVideo", "rejoinLastMeeting 5",
                                                   "joinMeeting 5 muteAudio openVideo"}))
        << "Join again joins the meeting that crashed, as it was entered";
    ASSERT_TRUE(QTest::qWaitFor([] { return visibleNotice() != nullptr; }, 30000))
        << "the second crash was not told";

    // A logout takes the notice away, and nothing is left to join again.
    manager->process()->sendMessage(envelope("homepage:quit", "systemsettingplugin", 1, "{}"));
    EXPECT_TRUE(QTest::qWaitFor([] { return visibleNotice() == nullptr; }, 30000))
        << "the notice outlived the logout";
    EXPECT_EQ(client->rejoinLastMeeting(), -1);

    parent.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MainManager::setFoldersForTest({});
}

} // namespace
