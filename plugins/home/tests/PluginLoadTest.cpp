// The built plug-ins, loaded as the host loads them: by exact path from the
// program folder through QPluginLoader, the module from createModule.
#include "plugins/home/tests/FakeBus.h"
#include "plugins/home/tests/FakePlugin.h"

#include "platform/plugincore/OstrevanModuleInterface.h"
#include "platform/plugincore/RModuleInterface.h"
#include "platform/plugincore/RModulePluginInterface.h"
#include "platform/plugincore/VarnostModule.h"
#include "testsupport/BuiltPlugin.h"
#include "testsupport/GtestWait.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

// BuiltPlugin, bus and config are locals of the test, so the module, which no parent owns, has to
// be deleted by hand while they still exist. Locals die in reverse order, which puts the library's
// wrapper last, after everything made from it.
TEST(PluginLoad, HomeFrameGivesOneParentlessModuleThatFilesPages)
{
    testsupport::BuiltPlugin built(QStringLiteral("libVarnost.so"));
    ASSERT_TRUE(built.load());
    RModulePluginInterface *plugin = built.instance<RModulePluginInterface>();
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(built.loader().metaData().value("IID").toString(),
              QStringLiteral(RModulePluginInterface_iid));
    FakeBus bus;
    FakeConfig config(&bus);
    RModuleInterface *module = plugin->createModule(&config);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->sign(), "varnostModule");
    EXPECT_EQ(plugin->createModule(&config), module) << "one module per library";
    auto *home = dynamic_cast<VarnostModule *>(module);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->parent(), nullptr);
    // The host disposes of the root object at once; the module stays.
    QPointer<VarnostModule> alive(home);
    // deleteLater only posts an event, and no event loop runs here, so the next line delivers the
    // pending deletions itself. If the module were owned by the root object it would die with it,
    // and the QPointer would turn null.
    built.loader().instance()->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(alive);

    FakePlugin page{2, "Jolvern", "Jolvern"};
    EXPECT_TRUE(home->add(&page));
    home->setActive(QStringLiteral("Jolvern"), false, -1);
    EXPECT_EQ(page.created, 1);
    EXPECT_EQ(home->get(QStringLiteral("Jolvern")), &page);
    // The page lives on the test's stack and the frame holds its address, so it is taken out
    // before the frame is deleted.
    EXPECT_TRUE(home->remove(QStringLiteral("Jolvern")));
    delete home;
    EXPECT_FALSE(alive);
}

TEST(PluginLoad, LoginModulesAnswerTheirSignsAndAnnounceReady)
{
    struct Case
    {
        const char *file;
        const char *sign;
    };
    for (const Case &c :
         {Case{"libOstrevan.so", "rloginModule"}, Case{"libOstrevanDemo.so", "LoginDemoWindow"}}) {
        testsupport::BuiltPlugin built(QLatin1String(c.file));
        ASSERT_TRUE(built.load()) << c.file;
        RModulePluginInterface *plugin = built.instance<RModulePluginInterface>();
        ASSERT_NE(plugin, nullptr) << c.file;
        FakeBus bus;
        FakeConfig config(&bus);
        RModuleInterface *module = plugin->createModule(&config);
        ASSERT_NE(module, nullptr);
        EXPECT_EQ(module->sign(), c.sign);
        auto *login = dynamic_cast<OstrevanModuleInterface *>(module);
        ASSERT_NE(login, nullptr);
        EXPECT_EQ(login->parent(), nullptr);
        // The spy is attached after createModule has returned, and wait counts only signals that
        // arrive while it waits. The module must therefore announce itself later, from the event
        // loop; an emission inside createModule would be missed here and the wait would time out.
        QSignalSpy ready(login, &OstrevanModuleInterface::initFinished);
        ASSERT_TRUE(ready.wait(testsupport::kWaitLimitMs));
        EXPECT_TRUE(ready.at(0).at(0).toBool());
        EXPECT_FALSE(login->isLogined());
        delete login;
    }
}
