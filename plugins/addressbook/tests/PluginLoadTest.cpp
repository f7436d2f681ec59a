// The built address-book plug-in, loaded as the host loads it: by exact path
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

TEST(BelvordPluginLoad, GivesOneAddressBookPageWithTwoHalves)
{
    testsupport::BuiltPlugin built(QStringLiteral("libBelvord.so"));
    ASSERT_TRUE(built.load());
    QPluginLoader &loader = built.loader();
    EXPECT_EQ(loader.metaData().value("IID").toString(),
              QStringLiteral(VarnostPluginInterface_iid));
    EXPECT_EQ(loader.metaData().value("className").toString(), QStringLiteral("BelvordPlugin"));
    auto *root = built.instance<VarnostPluginInterface>();
    ASSERT_NE(root, nullptr);
    RQtProcess first;
    RQtProcess second;
    Config a(&first);
    Config b(&second);
    VarnostPlugin *plugin = root->createPlugin(&a);
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(root->createPlugin(&b), plugin) << "one page object per process";
    EXPECT_EQ(plugin->group(), 2);
    EXPECT_FALSE(plugin->keepsWidget());
    RSubPluginInterface *sub = plugin->subPlugin();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->pluginId(), QStringLiteral("RURivirerArod"));
    EXPECT_EQ(sub->pluginName(), QStringLiteral("AddressBook"));
    EXPECT_EQ(sub->level(), 2);
    EXPECT_EQ(sub->widget(), nullptr);
    QWidget *page = sub->createWidget();
    ASSERT_NE(page, nullptr);
    sub->initWidget("{}");
    ASSERT_NE(sub->secondLevelWidget(), nullptr);
    EXPECT_EQ(sub->secondLevelWidget()->objectName(), QStringLiteral("wgtDepartment"));
    EXPECT_EQ(sub->threeLevelWidget()->objectName(), QStringLiteral("stackedWidget"));

    QPointer<VarnostPlugin> gone = plugin;
    root->destoryPlugin();
    root->destoryPlugin();
    QUENLOR_WAIT_UNTIL(gone.isNull());
    VarnostPlugin *fresh = root->createPlugin(&b);
    ASSERT_NE(fresh, nullptr);
    root->destoryPlugin();
}

// The window's two catalogues beside the program, in the contexts of the
// classes whose texts they carry; the English one keeps the texts as they are.
TEST(BelvordPluginLoad, TheCataloguesBesideTheProgramTranslateEachClass)
{
    const QDir translations(QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")) +
                            QStringLiteral("/translations"));
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(translations.filePath(QStringLiteral("addressbook.zh_CN.qm"))));
    QTranslator english;
    ASSERT_TRUE(english.load(translations.filePath(QStringLiteral("addressbook.en_CN.qm"))));
    struct Row
    {
        const char *context;
        const char *source;
        const char *chinese;
    } rows[] = {
        {"BelvordWindow", "Search", "搜索"},
        {"BelvordWindow", "Get Member detial failed", "获取成员详情失败"},
        {"BelvordLoadPercentTip", "Data download failed", "数据下载失败"},
        {"BelvordLoadPercentTip", "Data download, please wait", "数据下载中，请稍候"},
        {"BelvordLoadPercentTip", "Reload", "重新加载"},
        {"BelvordLoading", "loading,Please later...", "加载中，请稍候..."},
        {"BelvordBackGround", "Address book", "通讯录"},
        {"RContactDetailWidget", "Schedule meeting", "预约会议"},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(chinese.translate(r.context, r.source), QString::fromUtf8(r.chinese))
            << r.context << " " << r.source;
        EXPECT_EQ(english.translate(r.context, r.source), QString::fromUtf8(r.source))
            << r.context << " " << r.source;
    }
}
