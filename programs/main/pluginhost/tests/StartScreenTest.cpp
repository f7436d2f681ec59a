// The first windows a user sees, on a real X server (run under Xvfb).
#include "platform/plugincore/OstrevanModuleInterface.h"
#include "platform/plugincore/VarnostModule.h"
#include "programkit/messagetool/RMessageTool.h"
#include "programs/main/bridge/RAppProcess.h"
#include "programs/main/pluginhost/GuiPluginManager.h"
#include "programs/main/pluginhost/tests/HostTestSupport.h"
#include "programs/main/shell/MainManager.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(StartScreenTest, TheLoginWindowIsOnScreenAndTheHomeWindowFollowsALogin)
{
    // The test waits for exposed windows on an X server, so another Qt platform skips here, before
    // folders or a manager are set up.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server (scripts/start-xvfb.sh), not "
                     << QGuiApplication::platformName().toStdString();
    QTemporaryDir dir;
    MainManager::setFoldersForTest({hosttest::pluginDir(),
                                    QStringLiteral(QUENLOR_SHIPPED_XML_CONFIG),
                                    dir.filePath("davevo.ini")});
    auto parent = std::make_unique<QObject>();
    // The login module is expected as soon as this call returns, so the folders above have to be
    // set before it.
    MainManager *manager = MainManager::getInstance(parent.get());
    OstrevanModuleInterface *login = manager->pluginManager()->loginModule();
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(login, 30000));
    // TestLogin gives itself this size and the fill colour checked below; the values have to
    // change together.
    EXPECT_EQ(login->size(), QSize(400, 300));
    const QRect screen = login->screen()->geometry();
    EXPECT_TRUE(screen.contains(login->frameGeometry().center()));

    const QImage shot = login->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // Five pixels in from the bottom right corner, (395, 295) in an unscaled 400 by 300 shot, is
    // background well clear of the label's text.
    EXPECT_EQ(QColor(shot.pixel(shot.width() - 5, shot.height() - 5)), QColor(20, 120, 200));

    const slothjson::RMessage_t result =
        Zq::RMessage::RMessageTool::make_msg(Zq::RMessage::RMessageTool::make_msg_header(
                                                 "app", "rrazuvoda:rapp:login:loginlogin", "client",
                                                 "razuvoda", Zq::RMessage::eMessageSchemaPlain, 1),
                                             R"({"code":"200","token":"tk"})");
    std::string text;
    slothjson::dump_to_string(result, text);
    // The spy is connected before the result is handed over, so the signal has a listener from the
    // start.
    QSignalSpy loaded(manager, &MainManager::signal_homePluginsLoaded);
    manager->process()->recv_video_msg(text);
    ASSERT_TRUE(loaded.wait(20000));
    VarnostModule *home = manager->pluginManager()->homeFrame();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(home, 30000));
    EXPECT_EQ(home->size(), QSize(990, 710));
    EXPECT_FALSE(login->isVisible());

    // The parent goes first, then the deletions it left for later are delivered by hand because no
    // event loop runs at this point, and only then are the folders put back for the next test.
    parent.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MainManager::setFoldersForTest({});
}

} // namespace
