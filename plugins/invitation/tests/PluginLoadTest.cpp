// The built invitation plug-in, loaded as the host loads it: by exact path
// from the program folder through QPluginLoader.
#include "platform/plugincore/RPluginConfig.h"
#include "platform/plugincore/RQtProcess.h"
#include "platform/plugincore/VarnostPlugin.h"
#include "platform/plugincore/VarnostPluginInterface.h"
#include "testsupport/BuiltPlugin.h"
#include "testsupport/GtestWait.h"

#include <QDir>
#include <QPluginLoader>
#include <QPointer>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Hands the plug-in a process given from outside and no address book. It stores a bare pointer and
// does not own it, so the process has to outlive the Config.
class Config : public RPluginConfig
{
public:
    explicit Config(RQtProcess *process)
        : m_process(process)
    {}
    ~Config() override = default;
    RQtProcess *messageProcess() override { return m_process; }
    Zq::RAppBusiness::RRtcAddressBookInterface *addressBookInterface() override { return nullptr; }

private:
    RQtProcess *m_process;
};

} // namespace

TEST(ZorbaniPluginLoad, GivesOneInvitationPage)
{
    testsupport::BuiltPlugin built(QStringLiteral("libZorbani.so"));
    // An assertion, since everything below works on the loaded library.
    ASSERT_TRUE(built.load());
    QPluginLoader &loader = built.loader();
    EXPECT_EQ(loader.metaData().value("IID").toString(),
              QStringLiteral(VarnostPluginInterface_iid));
    EXPECT_EQ(loader.metaData().value("className").toString(), QStringLiteral("ZorbaniPlugin"));
    auto *root = built.instance<VarnostPluginInterface>();
    ASSERT_NE(root, nullptr);
    // Declared before the configs that point to them, so they are destroyed after them.
    RQtProcess first;
    RQtProcess second;
    Config a(&first);
    Config b(&second);
    VarnostPlugin *plugin = root->createPlugin(&a);
    ASSERT_NE(plugin, nullptr);
    // A second call with a different config must still give the first page.
    EXPECT_EQ(root->createPlugin(&b), plugin) << "one page object per process";
    EXPECT_EQ(plugin->group(), 5);
    RSubPluginInterface *sub = plugin->subPlugin();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->pluginId(), QStringLiteral("ZQInvitation"));
    EXPECT_EQ(sub->pluginName(), QStringLiteral("Invitation")) << "the home frame's key";
    EXPECT_EQ(sub->level(), 1);
    // Asking for the widget must not build it: it stays null until createWidget() runs.
    EXPECT_EQ(sub->widget(), nullptr);
    QWidget *window = sub->createWidget();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(sub->createWidget(), window);
    EXPECT_EQ(window->objectName(), QStringLiteral("ZorbaniWindow"));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Qt::Tool shares its bits with other window types: Tool is 0xb and SplashScreen 0xf, so
    // testFlag(Qt::Tool) would accept both. Masking out the type and comparing for equality
    // accepts Tool alone.
    EXPECT_EQ(window->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(window->isVisible());
    sub->initWidget("{}");

    // The raw pointer cannot tell when the page dies, whereas a QPointer turns null at that
    // moment.
    QPointer<VarnostPlugin> gone = plugin;
    root->destoryPlugin();
    // The repeat covers a destroy call that follows another with no page created in between.
    root->destoryPlugin();
    // Waiting also admits a page that is deleted only once the event loop runs.
    QUENLOR_WAIT_UNTIL(gone.isNull());
    // Only non-null is checked, because the allocator may reuse the old page's address.
    VarnostPlugin *fresh = root->createPlugin(&b);
    ASSERT_NE(fresh, nullptr);
    root->destoryPlugin();
}

// The window's two catalogues beside the program, in the contexts of the
// classes whose texts they carry; the English one keeps the texts as they are.
TEST(ZorbaniPluginLoad, TheCataloguesBesideTheProgramTranslateEachClass)
{
    // With the variable unset the path becomes "/translations", and the load assertions below stop
    // the test.
    const QDir translations(QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")) +
                            QStringLiteral("/translations"));
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(translations.filePath(QStringLiteral("invitation.zh_CN.qm"))));
    QTranslator english;
    ASSERT_TRUE(english.load(translations.filePath(QStringLiteral("invitation.en_CN.qm"))));
    struct Row
    {
        const char *context;
        const char *source;
        const char *chinese;
        const char *english; // null: the source reads as it is
    } rows[] = {
        {"ZorbaniWindow", "Address Book Invitation", "通讯录邀请", nullptr},
        {"ZorbaniWindow", "sure", "确定", nullptr},
        {"ZorbaniLeftWidget", "max num 999", "最多可选 999 人", nullptr},
        {"ZorbaniLeftWidget", "tip", "提示", "Tip"},
        {"ZorbaniLeftWidget", "ok", "确定", "OK"},
        {"ZorbaniRightWidget", "Participants have been Add", "已添加参会人", "Added participants"},
        {"rPanelAttendinvitewgt", "Select Invite Way", "选择邀请方式", nullptr},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(chinese.translate(r.context, r.source), QString::fromUtf8(r.chinese))
            << r.context << " " << r.source;
        // A missing entry yields a null string, so rows without English text still require the
        // source to be in the catalogue.
        EXPECT_EQ(english.translate(r.context, r.source),
                  QString::fromUtf8(r.english ? r.english : r.source))
            << r.context << " " << r.source;
    }
}
