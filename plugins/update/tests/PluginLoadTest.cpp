// The built version-update plug-in, loaded as the host loads it: by exact
// path from the program folder through QPluginLoader.
#include "plugins/home/tests/FakeBus.h"

#include "platform/plugincore/VarnostPlugin.h"
#include "platform/plugincore/VarnostPluginInterface.h"
#include "testsupport/BuiltPlugin.h"
#include "testsupport/GtestWait.h"

#include <QPluginLoader>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

// Checks the plug-in's whole life from outside, through its interfaces alone: load, create, show,
// report, destroy. The root object gives one plugin, its sub-plugin gives the menu entry's data
// and the controller widget, and what the controller finds comes back through the plugin's
// initWidgetFinished signal. The order matters: the widget exists only after initWidget and
// createWidget, and it must be gone before the root lets go of the plugin.
TEST(FanlowePluginLoad, GivesOneMoreMenuEntryWhoseControllerRelaysItsReports)
{
    testsupport::BuiltPlugin built(QStringLiteral("libFanlowe.so"));
    ASSERT_TRUE(built.load());
    QPluginLoader &loader = built.loader();
    EXPECT_EQ(loader.metaData().value("className").toString(), QStringLiteral("FanlowePlugin"));
    auto *root = built.instance<VarnostPluginInterface>();
    ASSERT_NE(root, nullptr);
    FakeBus bus;
    FakeConfig config(&bus);
    VarnostPlugin *plugin = root->createPlugin(&config);
    ASSERT_NE(plugin, nullptr);
    // A second call gives back the plugin already made, even with a null config, so a caller never
    // ends up with two.
    EXPECT_EQ(root->createPlugin(nullptr), plugin);
    EXPECT_EQ(plugin->group(), 4);
    EXPECT_TRUE(plugin->keepsWidget());
    RSubPluginInterface *sub = plugin->subPlugin();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->pluginId(), QStringLiteral("ZQVersionUpdate"));
    EXPECT_EQ(sub->pluginName(), QStringLiteral("versionupdate"));
    const QList<QIcon> icons = sub->pluginIcons();
    ASSERT_EQ(icons.size(), 3);
    for (const QIcon &icon : icons)
        EXPECT_TRUE(icon.isNull());
    EXPECT_EQ(sub->widget(), nullptr);
    sub->initWidget("https://127.0.0.1:1");
    QWidget *controller = sub->createWidget();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(sub->createWidget(), controller);
    EXPECT_EQ(sub->level(), 1);
    EXPECT_EQ(sub->secondLevelWidget(), nullptr);

    // A refused address is told as a failed check, through the base signal.
    std::vector<std::string> finished;
    QObject::connect(plugin, &VarnostPlugin::initWidgetFinished,
                     [&finished](const std::string &text) { finished.push_back(text); });
    sub->initWidget("https://127.0.0.1:1");
    // The report arrives through the event loop, so the test waits for it. Its last entry is read,
    // so more than one report does no harm.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.empty(); }, testsupport::kWaitLimitMs));
    EXPECT_NE(finished.back().find("\"networkerror\":true"), std::string::npos) << finished.back();

    QPointer<QWidget> alive(controller);
    sub->destroyWidget();
    // A widget released with deleteLater goes only when its DeferredDelete event is handled, and
    // no event loop runs here to do that. Sending those events by hand lets the QPointer turn null
    // before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alive);
    root->destoryPlugin();
    // The repeated call finds the plugin already destroyed and must simply return.
    root->destoryPlugin();
}
