// The built screen-share plug-in, loaded as the host loads it: by exact path
// from the program folder through QPluginLoader.
#include "plugins/home/tests/FakeBus.h"

#include "platform/plugincore/VarnostPlugin.h"
#include "platform/plugincore/VarnostPluginInterface.h"
#include "testsupport/BuiltPlugin.h"

#include <QDialog>
#include <QPluginLoader>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// Walks one plug-in through its whole life: metadata, the single plug-in object, its icons, the
// dialog made, destroyed and made again, then the plug-in destroyed twice.
TEST(KestivaPluginLoad, GivesOneToolBarEntryWithTheShareDialog)
{
    testsupport::BuiltPlugin built(QStringLiteral("libKestiva.so"));
    ASSERT_TRUE(built.load());
    QPluginLoader &loader = built.loader();
    // The metadata is embedded in the library, so these two checks need no plug-in object.
    EXPECT_EQ(loader.metaData().value("IID").toString(),
              QStringLiteral(VarnostPluginInterface_iid));
    EXPECT_EQ(loader.metaData().value("className").toString(), QStringLiteral("KestivaPlug"));
    auto *root = built.instance<VarnostPluginInterface>();
    ASSERT_NE(root, nullptr);
    FakeBus bus;
    FakeConfig config(&bus);
    VarnostPlugin *plugin = root->createPlugin(&config);
    ASSERT_NE(plugin, nullptr);
    // The second call passes no config and must still return the first object, not a new one or
    // null.
    EXPECT_EQ(root->createPlugin(nullptr), plugin) << "one plug-in object per library";
    EXPECT_EQ(plugin->group(), 3);
    RSubPluginInterface *sub = plugin->subPlugin();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->pluginId(), QStringLiteral("ZQKestiva"));
    EXPECT_EQ(sub->pluginName(), QStringLiteral("UmbrastWidget"));
    const QList<QIcon> icons = sub->pluginIcons();
    ASSERT_EQ(icons.size(), 3);
    // Holds whether or not the skin's pictures are found, since pluginIcons draws an icon for a
    // missing file.
    for (const QIcon &icon : icons)
        EXPECT_FALSE(icon.isNull());
    // Before createWidget there is no dialog, and updateWidget has to accept that.
    EXPECT_EQ(sub->widget(), nullptr);
    sub->updateWidget();

    QWidget *dialog = sub->createWidget();
    // The cast gives null for a null pointer as well as for a widget that is not a dialog, so one
    // check covers both.
    ASSERT_NE(qobject_cast<QDialog *>(dialog), nullptr);
    EXPECT_EQ(sub->createWidget(), dialog);
    EXPECT_EQ(dialog->objectName(), QStringLiteral("RScreenSharingDialog"));
    EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
    // Making the dialog is enough to send the login question, because nothing has been shown or
    // typed yet.
    EXPECT_FALSE(bus.sentTo("rrazuvoda:rapp:login:options").empty())
        << "the history file follows the login";
    // The QPointer turns null when the dialog is really deleted. destroyWidget uses deleteLater
    // and no event loop runs here, so the deferred deletes are sent by hand.
    QPointer<QWidget> alive(dialog);
    sub->destroyWidget();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alive);
    // This second dialog is left in place, so destroying the plug-in happens with a dialog still
    // open to it.
    EXPECT_NE(sub->createWidget(), nullptr);
    QPointer<VarnostPlugin> alivePlugin(plugin);
    // A repeated call must do no harm. The plug-in goes while bus and config, which it was given,
    // are still in scope.
    root->destoryPlugin();
    root->destoryPlugin();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alivePlugin);
}

// The share dialog as the plug-in makes it: its title bar's minimise button
// (hidden in this dialog, shown by owners that want it) minimises the
// dialog, and its close button closes it.
TEST(KestivaPluginLoad, TheTitleBarsButtonsMinimiseAndCloseTheShareDialog)
{
    testsupport::BuiltPlugin built(QStringLiteral("libKestiva.so"));
    ASSERT_TRUE(built.load());
    auto *root = built.instance<VarnostPluginInterface>();
    ASSERT_NE(root, nullptr);
    FakeBus bus;
    FakeConfig config(&bus);
    VarnostPlugin *plugin = root->createPlugin(&config);
    ASSERT_NE(plugin, nullptr);
    RSubPluginInterface *sub = plugin->subPlugin();
    ASSERT_NE(sub, nullptr);
    QWidget *dialog = sub->createWidget();
    ASSERT_NE(dialog, nullptr);
    dialog->show();
    auto *bar = dialog->findChild<QWidget *>(QStringLiteral("title_widget"));
    ASSERT_NE(bar, nullptr);
    auto *minimise = bar->findChild<QPushButton *>(QStringLiteral("btnMin"));
    auto *close = bar->findChild<QPushButton *>(QStringLiteral("btnClose"));
    ASSERT_NE(minimise, nullptr);
    ASSERT_NE(close, nullptr);
    // isVisible is also false for a child of a hidden window, so the check means something only
    // after show above.
    EXPECT_FALSE(minimise->isVisible()) << "this dialog shows no minimise button";
    EXPECT_TRUE(close->isVisible());
    ASSERT_FALSE(dialog->isMinimized());
    minimise->setVisible(true);
    QTest::mouseClick(minimise, Qt::LeftButton);
    EXPECT_TRUE(dialog->isMinimized());
    EXPECT_TRUE(dialog->isVisible()) << "minimised, not closed";
    // Restored first, so that the close button is tried on a normal window and the last check can
    // tell closing from minimising.
    dialog->showNormal();
    ASSERT_FALSE(dialog->isMinimized());
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->isMinimized());
    // The dialog must be gone before bus and config leave scope at the end of the test.
    root->destoryPlugin();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
