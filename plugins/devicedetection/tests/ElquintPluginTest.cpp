// The device-detection plug-in as the host loads it: its page object hands
// the home frame the meeting client's device page, made once by the client
// from this library's wizard.
#include "plugins/devicedetection/ElquintWidget.h"
#include "plugins/home/tests/FakeBus.h"

#include "platform/plugincore/RDaveVOClient.h"
#include "platform/plugincore/VarnostPluginInterface.h"
#include "testsupport/BuiltPlugin.h"

#include <QMetaObject>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

// Works on a page object built directly, without loading the library. A null configuration is
// enough, since the page object only stores it.
TEST(ElquintPage, AsksTheClientUntilItHasAPageAndKeepsIt)
{
    // The client is shared by the whole process. Dropping it first keeps a page or maker left by
    // another test from answering the first createWidget() below.
    RDaveVOClient::destoryVideoClient();
    RDaveVOClient *client = RDaveVOClient::getInstance();
    ElquintWidget page(nullptr);
    EXPECT_EQ(page.group(), 4);
    EXPECT_FALSE(page.keepsWidget());
    EXPECT_EQ(page.pluginId(), QStringLiteral("ZQDeviceDetection"));
    EXPECT_EQ(page.pluginName(), QStringLiteral("DeviceDetection"));
    EXPECT_EQ(page.level(), 1);
    EXPECT_TRUE(page.pluginIcons().isEmpty());

    EXPECT_EQ(page.createWidget(), nullptr) << "no maker yet: no page";
    int made = 0;
    QWidget *madePage = nullptr;
    // The maker holds references to made and madePage, so the client that keeps it is destroyed
    // before this test returns. Call 1 gives null and leaves made at 1; call 2 creates the widget
    // and raises it to 2.
    client->setDevicePageMaker([&]() -> QWidget * {
        ++made;
        return made == 1 ? nullptr : (madePage = new QWidget);
    });
    EXPECT_EQ(page.createWidget(), nullptr) << "the maker made none";
    QWidget *shown = page.createWidget();
    ASSERT_NE(shown, nullptr) << "asked again after a null page";
    EXPECT_EQ(shown, madePage);
    // destroyWidget() has an empty body, so the held page must survive it and made must stay at 2.
    page.destroyWidget();
    EXPECT_EQ(page.createWidget(), shown);
    EXPECT_EQ(page.widget(), shown);
    EXPECT_EQ(made, 2) << "one page, made once";
    EXPECT_EQ(client->deviceDetectionWidget(), shown);

    // Only the guarded pointer may be looked at after the client goes; shown then holds a stale
    // address.
    QPointer<QWidget> alive(shown);
    RDaveVOClient::destoryVideoClient();
    EXPECT_FALSE(alive) << "the client owns the page";
}

TEST(ElquintLibrary, GivesThePageObjectAndTheWizardThroughTheClient)
{
    RDaveVOClient::destoryVideoClient();
    testsupport::BuiltPlugin built(QStringLiteral("libElquint.so"));
    ASSERT_TRUE(built.load());
    EXPECT_EQ(built.loader().metaData().value("className").toString(),
              QStringLiteral("ElquintPlugin"));
    auto *root = built.instance<VarnostPluginInterface>();
    ASSERT_NE(root, nullptr);
    FakeBus bus;
    FakeConfig config(&bus);
    VarnostPlugin *page = root->createPlugin(&config);
    ASSERT_NE(page, nullptr);
    // The library keeps one page object, so a second call returns it and does not use the
    // configuration passed in.
    EXPECT_EQ(root->createPlugin(&config), page);
    RSubPluginInterface *sub = page->subPlugin();
    ASSERT_NE(sub, nullptr);
    QWidget *wizard = sub->createWidget();
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->objectName(), QStringLiteral("DeviceDetection"));
    EXPECT_EQ(sub->createWidget(), wizard);
    EXPECT_EQ(bus.sentTo("rrazuvoda:rapp:action:serverinfo").size(), 1u)
        << "the wizard asked the host once, over the configuration's bus";
    EXPECT_EQ(bus.sentTo("action:device:cameras").size(), 1u);

    QPointer<VarnostPlugin> alive(page);
    root->destoryPlugin();
    // destoryPlugin() uses deleteLater() and no event loop runs here, so the deferred deletion has
    // to be delivered by hand before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alive);
    // The client already holds the wizard, so it answers without the maker, which would return
    // null now that the page object is gone.
    EXPECT_NE(RDaveVOClient::getInstance()->deviceDetectionWidget(), nullptr)
        << "the page stays with the client";
    RDaveVOClient::destoryVideoClient();
}

TEST(ElquintLibrary, MakesNoWizardOnceItsPageObjectIsGone)
{
    RDaveVOClient::destoryVideoClient();
    testsupport::BuiltPlugin built(QStringLiteral("libElquint.so"));
    ASSERT_TRUE(built.load());
    auto *root = built.instance<VarnostPluginInterface>();
    ASSERT_NE(root, nullptr);
    FakeBus bus;
    FakeConfig config(&bus);
    // This call installs the maker, but createWidget() is not called, so the client holds no page
    // yet when the page object goes.
    ASSERT_NE(root->createPlugin(&config), nullptr);
    root->destoryPlugin();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The host's configuration ends with the page object: a device page asked
    // for afterwards (the first, or one after the home window deleted the
    // last) must not be built over it.
    EXPECT_EQ(RDaveVOClient::getInstance()->deviceDetectionWidget(), nullptr);
    EXPECT_TRUE(bus.sentTo("rrazuvoda:rapp:action:serverinfo").empty())
        << "no wizard asked the host";

    // Separate buses show which configuration the new wizard uses: one request must arrive on
    // fresh and none on bus.
    FakeBus fresh;
    FakeConfig freshConfig(&fresh);
    VarnostPlugin *page = root->createPlugin(&freshConfig);
    ASSERT_NE(page, nullptr);
    QWidget *wizard = page->subPlugin()->createWidget();
    ASSERT_NE(wizard, nullptr) << "a new page object makes the wizard again";
    EXPECT_EQ(fresh.sentTo("rrazuvoda:rapp:action:serverinfo").size(), 1u)
        << "over the new configuration's bus";
    EXPECT_TRUE(bus.sentTo("rrazuvoda:rapp:action:serverinfo").empty());
    // Deleted directly, not through the client, so that the last request below has to go back to
    // the maker.
    delete wizard;
    root->destoryPlugin();
    // Delivers the page object's deletion while freshConfig, a local of this test, still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(RDaveVOClient::getInstance()->deviceDetectionWidget(), nullptr)
        << "the home window deleted the page: none is made over a dead configuration";
    RDaveVOClient::destoryVideoClient();
}
