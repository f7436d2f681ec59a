// The built incoming-call plug-in, loaded as the host loads it: by exact path
// from the program folder through QPluginLoader.
#include "plugins/home/tests/FakeBus.h"

#include "platform/plugincore/VarnostPlugin.h"
#include "platform/plugincore/VarnostPluginInterface.h"
#include "testsupport/BuiltPlugin.h"

#include <QPluginLoader>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

// The steps run in one order and build on each other: metadata, plug-in object, window, then
// teardown, so a failed ASSERT ends the test before a null pointer is used.
TEST(MostrelPluginLoad, GivesOneHiddenCallWindowInTheOtherGroup)
{
    testsupport::BuiltPlugin built(QStringLiteral("libMostrel.so"));
    ASSERT_TRUE(built.load());
    QPluginLoader &loader = built.loader();
    EXPECT_EQ(loader.metaData().value("IID").toString(),
              QStringLiteral(VarnostPluginInterface_iid));
    EXPECT_EQ(loader.metaData().value("className").toString(), QStringLiteral("MostrelPlugin"));
    auto *root = built.instance<VarnostPluginInterface>();
    ASSERT_NE(root, nullptr);
    FakeBus bus;
    FakeConfig config(&bus);
    VarnostPlugin *plugin = root->createPlugin(&config);
    ASSERT_NE(plugin, nullptr);
    // With the object already made by the first call, a null config must give back that same
    // object instead of a second one.
    EXPECT_EQ(root->createPlugin(nullptr), plugin) << "one plug-in object per library";
    EXPECT_EQ(plugin->group(), 5);
    EXPECT_FALSE(plugin->keepsWidget());
    RSubPluginInterface *sub = plugin->subPlugin();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->pluginId(), QStringLiteral("ZQCallIn"));
    EXPECT_EQ(sub->pluginName(), QStringLiteral("Meeting CallIn"));
    EXPECT_TRUE(sub->pluginIcons().isEmpty());
    EXPECT_EQ(sub->level(), 1);
    EXPECT_EQ(sub->widget(), nullptr);
    // Both calls must be harmless while no window exists; widget() was still null just above.
    sub->updateWidget();
    sub->destroyWidget();

    QWidget *window = sub->createWidget();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(sub->createWidget(), window);
    EXPECT_EQ(window->parent(), nullptr);
    EXPECT_EQ(window->objectName(), QStringLiteral("MostrelWgt"));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(window->isVisible());
    // Loading, updating and clearing must neither show the window nor replace it.
    sub->initWidget("{}");
    sub->updateWidget();
    sub->clearWidget();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(sub->widget(), window);

    QPointer<QWidget> alive(window);
    sub->destroyWidget();
    EXPECT_EQ(sub->widget(), nullptr);
    // No event loop runs here, so a deleteLater() takes effect only when the test delivers the
    // deferred deletes itself; until then the QPointer could still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alive);
    QWidget *second = sub->createWidget();
    // Compared with null only, since a new window may get the freed one's address.
    EXPECT_NE(second, nullptr);

    QPointer<VarnostPlugin> alivePlugin(plugin);
    root->destoryPlugin();
    // The repeated call checks that a second teardown is harmless.
    root->destoryPlugin();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alivePlugin);
}
