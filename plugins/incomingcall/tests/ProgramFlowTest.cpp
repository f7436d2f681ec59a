// The program's own start with this tree's plug-ins from the program folder:
// after the login the host has loaded the incoming-call and screen-share
// libraries, the home frame made their windows, and an invitation the
// application business posts rings in the call window.
#include "messages/RPushInvitation_t.h"
#include "platform/plugincore/VarnostModule.h"
#include "platform/plugincore/VarnostPlugin.h"
#include "programkit/messagetool/RMessageTool.h"
#include "programs/main/bridge/RAppProcess.h"
#include "programs/main/pluginhost/GuiPluginManager.h"
#include "programs/main/shell/MainManager.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Builds the wire text of one message: the header fields and action first, then data, which
// callers pass as JSON text already. That gives two layers of JSON, so a payload object is dumped
// to a string before it comes here.
std::string envelope(const char *sign, const char *endpoint, const char *to, const char *from,
                     int action, const std::string &data)
{
    const slothjson::RMessage_t msg = Zq::RMessage::RMessageTool::make_msg(
        Zq::RMessage::RMessageTool::make_msg_header(sign, endpoint, to, from,
                                                    Zq::RMessage::eMessageSchemaPlain, action),
        data);
    std::string text;
    slothjson::dump_to_string(msg, text);
    return text;
}

// Gives the first top-level widget with this object name, or null, so it can serve as a polling
// condition. The pointer is not owned and goes stale when the program deletes the window.
QWidget *topLevel(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name))
            return w;
    return nullptr;
}

} // namespace

TEST(MostrelProgram, AnInvitationRingsInTheCallWindowOfTheRunningProgram)
{
    QTemporaryDir dir;
    // The folders are set before getInstance() so that the manager starts with them; the ini path
    // lies in a temporary folder that vanishes with dir.
    MainManager::setFoldersForTest({QStringLiteral(QUENLOR_PROGRAM_DIR),
                                    QStringLiteral(QUENLOR_SHIPPED_XML_CONFIG),
                                    dir.filePath("davevo.ini")});
    // Held by pointer so that the test can end it at a chosen point below, before the folders are
    // reset.
    auto parent = std::make_unique<QObject>();
    MainManager *manager = MainManager::getInstance(parent.get());
    // The version update was loaded at start; the login hands it the
    // service address (none here), and its check tells the outcome.
    VarnostPlugin *update = manager->pluginManager()->globalPlugin(QStringLiteral("Fanlowe.dll"));
    ASSERT_NE(update, nullptr) << "libFanlowe.so is a global plug-in";
    std::vector<std::string> reports;
    // Connected before the login is sent, so that no report can slip by unrecorded.
    QObject::connect(update, &VarnostPlugin::initWidgetFinished,
                     [&reports](const std::string &text) { reports.push_back(text); });
    QSignalSpy loaded(manager, &MainManager::signal_homePluginsLoaded);
    manager->process()->recv_video_msg(envelope("app", "rrazuvoda:rapp:login:loginlogin", "client",
                                                "razuvoda", 1,
                                                R"({"code":"200","des":"","token":"tk"})"));
    // wait() counts only emissions made after it starts: the signal has to come from the event
    // loop, not from inside the call that delivered the login.
    ASSERT_TRUE(loaded.wait(20000));
    QPointer<VarnostModule> home = manager->pluginManager()->homeFrame();
    ASSERT_TRUE(home);
    // Unlike the spy's wait, this polls a condition and succeeds at once if a report has already
    // come in.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !reports.empty(); }, 30000))
        << "the login started the version check";

    // The home frame makes the other groups' widgets once it is up.
    ASSERT_TRUE(QTest::qWaitFor([] { return topLevel("MostrelWgt") != nullptr; }, 20000))
        << "libMostrel.so was loaded and its window made";
    // Kept in a QPointer because event loops run below; the wait for the ringing tests it before
    // use in case the window is gone.
    QPointer<QWidget> call = topLevel("MostrelWgt");
    EXPECT_FALSE(call->isVisible());
    EXPECT_NE(topLevel("RScreenSharingDialog"), nullptr)
        << "libKestiva.so gave the tool-bar dialog";

    slothjson::RPushInvitation_t invitation;
    invitation.callin_joinmeeting_ifon.conferenceId = "5001";
    invitation.callin_joinmeeting_ifon.nickname = "Alice";
    std::string data;
    slothjson::dump_to_string(invitation, data);
    manager->process()->recv_video_msg(envelope(
        "addressbookplugin", "conferences:mostrel:meetingcallin", "app", "razuvoda", 1, data));
    ASSERT_TRUE(QTest::qWaitFor([&] { return call && call->isVisible(); }, 20000))
        << "the invitation rings";
    auto *name = call->findChild<QLabel *>(QStringLiteral("label_Nickname"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("Alice"));
    auto *reject = call->findChild<QPushButton *>(QStringLiteral("Btn_reject"));
    ASSERT_NE(reject, nullptr);
    reject->click();
    // Checked without running the event loop, so the click itself has to hide the window.
    EXPECT_FALSE(call->isVisible());

    // Teardown goes in order: the quit message, the deletes it posted, the parent object, then the
    // deletes posted while that went.
    manager->process()->sendMessage(
        envelope("app", "homepage:quit", "client", "homepageplugin", 1, R"({"value":false})"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    parent.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The folders are static state; left set, they would point a later test at the removed
    // temporary folder.
    MainManager::setFoldersForTest({});
}
