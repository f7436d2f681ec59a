// The program's own start with this tree's plug-ins from the program folder:
// after the login result the home window comes up on its meeting tile, which
// shows this meeting page with its navigation and the join page, and a
// meeting number typed there goes out on the program's bus.
#include "app/bridge/RAppProcess.h"
#include "app/messages/RMessageTool.h"
#include "app/pluginhost/GuiPluginManager.h"
#include "app/shell/MainManager.h"
#include "platform/plugincore/OstrevanModuleInterface.h"
#include "platform/plugincore/VarnostModule.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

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

} // namespace

TEST(PelmarkProgram, TheHomeWindowOpensOnTheMeetingPage)
{
    QTemporaryDir dir;
    MainManager::setFoldersForTest({QStringLiteral(QUENLOR_PROGRAM_DIR),
                                    QStringLiteral(QUENLOR_SHIPPED_XML_CONFIG),
                                    dir.filePath("davevo.ini")});
    auto parent = std::make_unique<QObject>();
    MainManager *manager = MainManager::getInstance(parent.get());
    GuiPluginManager *host = manager->pluginManager();
    ASSERT_NE(host, nullptr);
    QSignalSpy loaded(manager, &MainManager::signal_homePluginsLoaded);
    manager->process()->recv_video_msg(envelope("rrazuvoda:rapp:login:loginlogin", "razuvoda", 1,
                                                R"({"code":"200","des":"","token":"tk"})"));
    ASSERT_TRUE(loaded.wait(20000));
    QPointer<VarnostModule> home = host->homeFrame();
    ASSERT_TRUE(home);
    ASSERT_TRUE(home->isVisible());

    QWidget *join = home->findChild<QWidget *>(QStringLiteral("JoinMeetingPage"));
    ASSERT_NE(join, nullptr) << "libPelmark.so was filed as the meeting page";
    EXPECT_TRUE(QTest::qWaitFor([&] { return join->isVisible(); }, 5000));
    QWidget *left = home->findChild<QWidget *>(QStringLiteral("meetingLeftWg"));
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(left->isVisible());
    auto *navigation = left->findChild<QListWidget *>(QStringLiteral("listWidget"));
    ASSERT_NE(navigation, nullptr);
    EXPECT_GE(navigation->count(), 2);
    EXPECT_EQ(navigation->currentRow(), 0) << "the join page first";

    auto *field = join->findChild<QLineEdit *>(QStringLiteral("inputLineEdit"));
    ASSERT_NE(field, nullptr);
    auto *button = field->findChild<QPushButton *>(QStringLiteral("inputOkBtn"));
    ASSERT_NE(button, nullptr);
    field->setText(QStringLiteral("88886666"));
    // The page's question reaches the program's bridge (which records it in
    // its trace); the page stays usable whatever the bridge answers.
    button->click();
    EXPECT_TRUE(join->isVisible());

    QSignalSpy quit(manager, &MainManager::signal_quitApp);
    manager->process()->sendMessage(
        envelope("homepage:quit", "homepageplugin", 1, R"({"value":false})"));
    EXPECT_EQ(quit.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(home);
    parent.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MainManager::setFoldersForTest({});
}
