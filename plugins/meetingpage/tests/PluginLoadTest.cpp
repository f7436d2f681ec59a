// The built meeting page plug-in, loaded as the host loads it: by exact path
// from the program folder through QPluginLoader.
#include "plugins/home/tests/FakeBus.h"

#include "messages/RPluginLoadedInfo_t.h"
#include "platform/plugincore/PelmarkPagePluginWidget.h"
#include "platform/plugincore/VarnostPlugin.h"
#include "platform/plugincore/VarnostPluginInterface.h"
#include "testsupport/BuiltPlugin.h"

#include <QPluginLoader>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

// Follows one page through its whole life in order: library metadata, plug-in object, empty
// accessors, built page, filled columns, deletion. Later steps use pointers taken in earlier ones,
// so a null there stops the test through ASSERT.
TEST(PelmarkPluginLoad, GivesOneMeetingPageWithTwoColumns)
{
    testsupport::BuiltPlugin built(QStringLiteral("libPelmark.so"));
    ASSERT_TRUE(built.load());
    QPluginLoader &loader = built.loader();
    // Qt embeds this metadata in the library file, so the interface id and class name are checked
    // before the root object is asked for.
    EXPECT_EQ(loader.metaData().value("IID").toString(),
              QStringLiteral(VarnostPluginInterface_iid));
    EXPECT_EQ(loader.metaData().value("className").toString(), QStringLiteral("PelmarkPlugin"));
    auto *root = built.instance<VarnostPluginInterface>();
    ASSERT_NE(root, nullptr);
    FakeBus bus;
    FakeConfig config(&bus);
    VarnostPlugin *plugin = root->createPlugin(&config);
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(root->createPlugin(&config), plugin) << "one plug-in object per library";
    // With no QObject parent, no other object's destruction deletes the plug-in; its end is left
    // to the root's call at the bottom.
    EXPECT_EQ(plugin->parent(), nullptr);
    EXPECT_EQ(plugin->group(), 2);
    EXPECT_FALSE(plugin->keepsWidget());
    RSubPluginInterface *sub = plugin->subPlugin();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->pluginId(), QStringLiteral("Jolvern"));
    EXPECT_EQ(sub->pluginName(), QStringLiteral("Jolvern"));
    EXPECT_EQ(sub->level(), 2);
    // Both accessors must be null until createWidget has run.
    EXPECT_EQ(sub->widget(), nullptr);
    EXPECT_EQ(sub->secondLevelWidget(), nullptr);

    QWidget *page = sub->createWidget();
    ASSERT_NE(page, nullptr);
    EXPECT_NE(qobject_cast<PelmarkPagePluginWidget *>(page), nullptr)
        << "the host hands command-line joins to it";
    // initWidget takes its settings as JSON text, so the struct with two loader flags raised is
    // serialized first.
    slothjson::RPluginLoadedInfo_t loaded;
    loaded.meetingSubPluginsInfo.scheduleMeetingIsLoader = true;
    loaded.meetingSubPluginsInfo.meetingListIsLoader = true;
    std::string text;
    slothjson::dump_to_string(loaded, text);
    sub->initWidget(text);
    EXPECT_EQ(sub->widget(), page);
    QWidget *left = sub->secondLevelWidget();
    QWidget *right = sub->threeLevelWidget();
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->objectName(), QStringLiteral("meetingLeftWg"));
    EXPECT_EQ(right->objectName(), QStringLiteral("meetingRightWg"));
    EXPECT_FALSE(left->styleSheet().isEmpty()) << "each column carries the page style sheet";

    // The QPointer turns null when the page is destroyed, whereas `page` would dangle.
    QPointer<QWidget> alive(page);
    sub->destroyWidget();
    EXPECT_EQ(sub->widget(), nullptr);
    // No event loop runs here, so a deleteLater takes effect only when its DeferredDelete event is
    // sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alive);
    // Comes last, while `config` and `bus` are still in scope.
    root->destoryPlugin();
}
