// The built live list plug-in, loaded as the host loads it: by exact path
// from the program folder through QPluginLoader.
#include "plugins/home/tests/FakeBus.h"

#include "platform/plugincore/VarnostPlugin.h"
#include "platform/plugincore/VarnostPluginInterface.h"
#include "testsupport/BuiltPlugin.h"
#include "testsupport/GtestWait.h"

#include <QPluginLoader>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

// Takes one library through its whole life: load, root interface, plug-in object, page, then
// destruction and a fresh start. A single page and a single plug-in object are carried from step
// to step, so each block needs the state the one before it left. The ASSERT lines guard the
// pointers that later lines follow.
TEST(UlmavinPluginLoad, GivesOneLivePageWithTwoColumns)
{
    testsupport::BuiltPlugin built(QStringLiteral("libUlmavin.so"));
    ASSERT_TRUE(built.load());
    QPluginLoader &loader = built.loader();
    EXPECT_EQ(loader.metaData().value("IID").toString(),
              QStringLiteral(VarnostPluginInterface_iid));
    EXPECT_EQ(loader.metaData().value("className").toString(), QStringLiteral("UlmavinPlugin"));
    auto *root = built.instance<VarnostPluginInterface>();
    ASSERT_NE(root, nullptr);
    FakeBus bus;
    FakeConfig config(&bus);
    // Has no bus, so a request sent through it could not show up in bus. createPlugin gives the
    // same object for it as for config.
    FakeConfig other(nullptr);
    VarnostPlugin *plugin = root->createPlugin(&config);
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(root->createPlugin(&other), plugin) << "one plug-in object per library";
    EXPECT_EQ(plugin->group(), 2);
    EXPECT_FALSE(plugin->keepsWidget());
    RSubPluginInterface *sub = plugin->subPlugin();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->pluginId(), QStringLiteral("ZQLiveList"));
    EXPECT_EQ(sub->pluginName(), QStringLiteral("LiveList"));
    EXPECT_EQ(sub->level(), 2);
    EXPECT_EQ(sub->widget(), nullptr);
    EXPECT_EQ(sub->secondLevelWidget(), nullptr);
    EXPECT_EQ(sub->threeLevelWidget(), nullptr);
    sub->initWidget("anything"); // no page yet: nothing happens

    QWidget *page = sub->createWidget();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(sub->createWidget(), page);
    sub->initWidget(std::string());
    QWidget *left = sub->secondLevelWidget();
    QWidget *right = sub->threeLevelWidget();
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->objectName(), QStringLiteral("widget_list"));
    EXPECT_EQ(right->objectName(), QStringLiteral("widget_right"));
    EXPECT_FALSE(left->styleSheet().isEmpty()) << "each column carries the page style sheet";

    // The page came with the first configuration: its list request goes on
    // that bus.
    // The home frame places the column in its own window.
    QWidget frame;
    left->setParent(&frame);
    frame.show();
    EXPECT_FALSE(bus.sentTo("rrazuvoda:Record:Records").empty() &&
                 bus.sentTo("rrazuvoda:live:lives").empty());

    // Qt deletes children with their parent, so the column goes back to the page first; under the
    // frame it would not belong to the widget being destroyed.
    left->setParent(page);
    QPointer<QWidget> guard(page);
    sub->destroyWidget();
    EXPECT_EQ(sub->widget(), nullptr);
    // widget() is null at once, but the page object itself may go later in the event loop, so the
    // guard is waited for.
    QUENLOR_WAIT_UNTIL(guard.isNull());
    QWidget *again = sub->createWidget();
    EXPECT_NE(again, nullptr);

    QPointer<VarnostPlugin> pluginGuard(plugin);
    root->destoryPlugin();
    root->destoryPlugin(); // a second time does nothing
    QUENLOR_WAIT_UNTIL(pluginGuard.isNull());
    VarnostPlugin *fresh = root->createPlugin(&config);
    EXPECT_NE(fresh, nullptr);
    root->destoryPlugin();
    // Deletions still posted run here, while config and bus are alive, instead of after the test's
    // locals are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
