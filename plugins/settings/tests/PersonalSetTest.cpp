// The settings page on the offscreen platform against a scripted bus: what
// it asks for and shows, each edit through the modify panel with the
// request it sends and the outcome it takes back, the password rules, the
// log-out push, the language choice, and the page object.
#include "plugins/home/tests/FakeBus.h"
#include "plugins/settings/RPanelModifyWidget.h"
#include "plugins/settings/RPersonalSet.h"
#include "plugins/settings/RSystemSettingWidget.h"

#include "foundation/ui/UiHelpers.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RPersonalInfo_t.h"
#include "messages/RRtcConfPersonalInfoRsp_t.h"
#include "messages/RRtcUpdateConferenceInfoReq_t.h"
#include "messages/RRtcUpdateConferenceInfoRsp_t.h"
#include "messages/RSandripModifyUserReq_t.h"
#include "messages/RSandripModifyUserRsp_t.h"
#include "messages/RSandripResetPasswordReq_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "messages/RSingleValue_string_t.h"
#include "messages/RWindowGeometry_t.h"
#include "platform/corelib/RApp.h"
#include "platform/guikit/RTipDialog.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace Acquen;

namespace {

template <typename T> std::string json(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

template <typename T> T read(const std::string &text)
{
    T record;
    EXPECT_TRUE(slothjson::load_from_string(text, record)) << text;
    return record;
}

// A bus answer as the bridge wraps it: a response envelope around data.
std::string response(unsigned code, const std::string &data, const std::string &des = "noerror")
{
    slothjson::RMessageResponse_t r;
    r.result.code = code;
    r.result.des = des;
    r.data = data;
    return json(r);
}

struct SettingsPage : ::testing::Test
{
    QTemporaryDir dir;
    FakeBus bus;
    FakeConfig config{&bus};
    std::unique_ptr<RPersonalSet> page;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ::setenv(Zq::RApp::appDirEnvName(), dir.path().toUtf8().constData(), 1);
        ASSERT_TRUE(QDir().mkpath(dir.filePath("config")));
        slothjson::RPersonalInfo_t alice;
        alice.account = "alice";
        alice.nickname = "Alice";
        alice.phone = "13800000001";
        alice.email = "alice@local.invalid";
        bus.replies["rrazuvoda:rapp:action:personalinfo"] = [alice](const slothjson::RMessage_t &) {
            return json(alice);
        };
    }
    void TearDown() override
    {
        page.reset();
        ::unsetenv(Zq::RApp::appDirEnvName());
    }
    void settings(const char *key, const QVariant &value)
    {
        QSettings ini(dir.filePath("config/davevo.ini"), QSettings::IniFormat);
        ini.setValue(QLatin1String(key), value);
    }
    void build() { page = std::make_unique<RPersonalSet>(&config); }
    QString text(const char *name) const
    {
        auto *l = page->findChild<QLabel *>(QLatin1String(name));
        return l ? l->text() : QStringLiteral("<none>");
    }
    template <typename T> T *child(const char *name) const
    {
        return page->findChild<T *>(QLatin1String(name));
    }
    // A push on the page's bus with the id of a request it sent.
    void answer(const std::string &endpoint, const std::string &data, std::uint64_t id,
                int action = 1, const std::string &from = "app")
    {
        slothjson::RMessage_t m;
        m.header.endpoint = endpoint;
        m.header.id = id;
        m.header.action = action;
        m.header.from = from;
        m.data = data;
        Q_EMIT bus.messageReceived(json(m));
    }
    std::uint64_t lastId(const std::string &endpoint) const
    {
        const auto sent = bus.sentTo(endpoint);
        return sent.empty() ? 0 : sent.back().header.id;
    }
};

} // namespace

TEST_F(SettingsPage, ConstructionAsksForTheUserAndShowsHim)
{
    build();
    for (const char *endpoint :
         {"rrazuvoda:rapp:action:personalinfo", "app:cmd:loginhomepage",
          "rrazuvoda:rapp:action:generalsetjoininfo", "guiplugin::action:generalsetinfo"})
        EXPECT_EQ(bus.sentTo(endpoint).size(), 1u) << endpoint;
    EXPECT_EQ(text("label_ExcAllName"), QStringLiteral("Alice"));
    EXPECT_EQ(text("label_ExcName"), QStringLiteral("A"));
    EXPECT_EQ(page->getPhone(), QStringLiteral("13800000001"));
    EXPECT_EQ(page->getEmail(), QStringLiteral("alice@local.invalid"));
    EXPECT_EQ(page->objectName(), QStringLiteral("RPersonalSet"));
    EXPECT_TRUE(page->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(child<QComboBox>("comboBox_selectLanguage")->count(), 2);
    EXPECT_EQ(child<QComboBox>("comboBox_selectLanguage")->currentIndex(), 0)
        << "Chinese without a settings file";
    EXPECT_FALSE(QFile::exists(dir.filePath("config/davevo.ini"))) << "building writes no language";

    // Each showing asks again; a reply that is not the record changes nothing.
    bus.replies["rrazuvoda:rapp:action:personalinfo"] = [](const slothjson::RMessage_t &) {
        return std::string("not json");
    };
    page->show();
    EXPECT_EQ(bus.sentTo("rrazuvoda:rapp:action:personalinfo").size(), 2u);
    EXPECT_EQ(text("label_ExcAllName"), QStringLiteral("Alice"));

    slothjson::RPersonalInfo_t wide;
    wide.nickname = std::string(80, 'W');
    bus.replies["rrazuvoda:rapp:action:personalinfo"] = [wide](const slothjson::RMessage_t &) {
        return json(wide);
    };
    page->reloadPersonalInfo();
    EXPECT_TRUE(text("label_ExcAllName").endsWith(QChar(0x2026)));
    EXPECT_EQ(child<QLabel>("label_ExcAllName")->minimumWidth(), 200);
}

TEST_F(SettingsPage, TheSettingsFileChoosesLanguageEntriesAndTheTrayBox)
{
    struct Case
    {
        const char *onlyChinese;
        const char *closeToTray;
        int entries;
        bool checked;
    };
    const Case cases[] = {
        {"false", "true", 2, true},
        {"true", "false", 1, false},
        {"false", "TRUE", 2, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.closeToTray);
        settings("Language/onlyChinese", QLatin1String(c.onlyChinese));
        settings("generalsetting/closeToTray", QLatin1String(c.closeToTray));
        build();
        EXPECT_EQ(child<QComboBox>("comboBox_selectLanguage")->count(), c.entries);
        EXPECT_EQ(child<QCheckBox>("checkBox_CloseMinNotice")->isChecked(), c.checked);
        child<QCheckBox>("checkBox_CloseMinNotice")->click();
        const auto sent = bus.sentTo("guiplugin::action:closestate");
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(read<slothjson::RSingleValue_bool_t>(sent.back().data).value, !c.checked);
        page.reset();
    }
    // The choice is stored, not applied.
    settings("Language/onlyChinese", false);
    build();
    EXPECT_EQ(child<QComboBox>("comboBox_selectLanguage")->currentIndex(), 1)
        << "a settings file without a language: not Chinese";
    // The choice is the user's own: it goes to the user's folder, and the
    // program folder's settings (every user's of the installation) keep
    // theirs.
    const auto stored = [&](const QString &file, const char *key) {
        QSettings ini(file, QSettings::IniFormat);
        return ini.value(QLatin1String(key));
    };
    const QString program = dir.filePath("config/davevo.ini");
    const QString own = Wendrill::userLanguageFile();
    EXPECT_TRUE(own.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + QLatin1Char('/')));
    child<QComboBox>("comboBox_selectLanguage")->setCurrentIndex(0);
    EXPECT_EQ(stored(own, "Language/currentLanguage").toString(), QStringLiteral("zh"));
    child<QComboBox>("comboBox_selectLanguage")->setCurrentIndex(1);
    EXPECT_EQ(stored(own, "Language/currentLanguage").toString(), QStringLiteral("en"));
    EXPECT_FALSE(stored(program, "Language/currentLanguage").isValid());
    EXPECT_FALSE(stored(program, "Language/isChinese").isValid());
    EXPECT_FALSE(page->isChinese());
    EXPECT_EQ(child<QPushButton>("Btn_Logout")->text(), QStringLiteral("Logout"))
        << "the texts stay until a page is built again";
    EXPECT_FALSE(child<QLabel>("label_languageNextStart")->text().isEmpty())
        << "the page says when the choice shows";
    page.reset();

    // The next page: the user's own choice goes before the program folder's
    // language, whichever that is.
    for (const char *mine : {"en", "zh"}) {
        SCOPED_TRACE(mine);
        settings("Language/currentLanguage", QLatin1String(qstrcmp(mine, "en") == 0 ? "zh" : "en"));
        ASSERT_TRUE(Wendrill::setUserLanguage(QLatin1String(mine)));
        build();
        EXPECT_EQ(page->isChinese(), qstrcmp(mine, "zh") == 0);
        EXPECT_EQ(child<QComboBox>("comboBox_selectLanguage")->currentIndex(),
                  qstrcmp(mine, "zh") == 0 ? 0 : 1);
        page.reset();
    }
    QFile::remove(own);
}

TEST_F(SettingsPage, AnEditGoesOutAndItsOutcomeComesBack)
{
    build();
    page->show();
    RPanelModifyWidget *panel = page->modifyWidget();
    ASSERT_NE(panel, nullptr);

    page->slot_BtnEditExcName();
    EXPECT_FALSE(page->isVisible()) << "the page gives way to the panel";
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->pageIndex(), 0);
    EXPECT_EQ(panel->modifyPageType(), RPanelModifyWidget::Name);
    EXPECT_EQ(panel->currentValue(), QStringLiteral("Alice"));
    Q_EMIT panel->signal_NPEstr(QStringLiteral("Ali ce"), RPanelModifyWidget::Name);
    EXPECT_FALSE(panel->isVisible()) << "closed while the request is on its way";
    auto sent = bus.sentTo("restfuls:modifyuser");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].header.action, 1);
    const auto req = read<slothjson::RSandripModifyUserReq_t>(sent[0].data);
    EXPECT_EQ(req.nickname, Lomadex::UrlEncoder(QStringLiteral("Ali ce")).toStdString());
    EXPECT_TRUE(req.phone.empty() && req.email.empty());

    slothjson::RSandripModifyUserRsp_t accepted;
    accepted.result.code = "200";
    accepted.nickname = "Alicia";
    accepted.phone = "13900000009";
    accepted.emial = "alicia@local.invalid";
    // Action 0 and an envelope that is not a success change nothing.
    answer("restfuls:modifyuser", response(100, json(accepted)), sent[0].header.id, 0);
    answer("restfuls:modifyuser", response(104, json(accepted), "error"), sent[0].header.id);
    EXPECT_EQ(text("label_ExcAllName"), QStringLiteral("Alice"));
    answer("restfuls:modifyuser", response(100, json(accepted)), sent[0].header.id);
    EXPECT_EQ(text("label_ExcAllName"), QStringLiteral("Alicia"));
    EXPECT_EQ(page->getPhone(), QStringLiteral("13900000009"));
    EXPECT_EQ(page->getEmail(), QStringLiteral("alicia@local.invalid")) << "read from \"emial\"";
    ASSERT_NE(panel->tipDialog(), nullptr) << "the outcome of our own request";
    EXPECT_EQ(panel->lastMessage(), QStringLiteral("Modify Success"));

    // Another page's change of the same data: shown, but not reported here.
    panel->tipDialog()->hide();
    accepted.nickname = "Al";
    answer("restfuls:modifyuser", response(100, json(accepted)), 999999);
    EXPECT_EQ(text("label_ExcAllName"), QStringLiteral("Al"));
    EXPECT_FALSE(panel->tipDialog()->isVisible());

    // Phone and e-mail edits start from the stored values.
    page->slot_BtnExcEditPhone();
    EXPECT_EQ(panel->currentValue(), QStringLiteral("13900000009"));
    Q_EMIT panel->signal_NPEstr(QStringLiteral("13700000007"), RPanelModifyWidget::Phone);
    EXPECT_EQ(
        read<slothjson::RSandripModifyUserReq_t>(bus.sentTo("restfuls:modifyuser").back().data)
            .phone,
        "13700000007");
    page->slot_BtnExcEditEmail();
    EXPECT_EQ(panel->modifyPageType(), RPanelModifyWidget::Email);
    Q_EMIT panel->signal_NPEstr(QStringLiteral("x@y.cn"), 7);
    EXPECT_EQ(bus.sentTo("restfuls:modifyuser").size(), 2u) << "an unknown type sends nothing";
}

TEST_F(SettingsPage, TheRoomIsAskedForWithItsStoredHeadingAndNumber)
{
    build();
    RPanelModifyWidget *panel = page->modifyWidget();
    slothjson::RRtcConfPersonalInfoRsp_t info;
    info.result.code = "200";
    info.confPersonalList.resize(1);
    info.confPersonalList[0].confProperty.confName = std::string(60, 'R');
    info.confPersonalList[0].confProperty.thirdConfId = "90001001";
    answer("restfuls:conferences:personalinfo", json(info), 0);
    EXPECT_EQ(page->getMeetingNum(), QStringLiteral("90001001"));
    EXPECT_EQ(page->getMeetingName(), QString(60, QLatin1Char('R')));

    struct Case
    {
        int type;
        const char *input;
        const char *confName;
        const char *thirdConfId;
        const char *excConf;
        const char *nameAfter;
        const char *numberAfter;
    };
    const std::string heading(60, 'R');
    const Case cases[] = {
        {RPanelModifyWidget::Heading, "Board room", "Board room", "90001001", "Board room",
         "Board room", "90001001"},
        {RPanelModifyWidget::MeetingNumber, "90001002", "Board room", "90001002", "90001002",
         "Board room", "90001002"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        if (c.type == RPanelModifyWidget::Heading)
            page->slot_BtnExcMeetingNam();
        else
            page->slot_BtnExcMeetingNum();
        EXPECT_EQ(panel->modifyPageType(), c.type);
        Q_EMIT panel->signal_NPEstr(QLatin1String(c.input), c.type);
        const auto sent = bus.sentTo("restfuls:conferences:update");
        ASSERT_FALSE(sent.empty());
        const auto req = read<slothjson::RRtcUpdateConferenceInfoReq_t>(sent.back().data);
        EXPECT_EQ(req.confName, c.confName) << "the stored heading, not the elided label";
        EXPECT_EQ(req.thirdConfId, c.thirdConfId);
        EXPECT_EQ(req.modifyType, c.type);
        slothjson::RRtcUpdateConferenceInfoRsp_t done;
        done.code = "200";
        done.excConf = c.excConf;
        done.modifyType = c.type;
        answer("restfuls:conferences:update", json(done), sent.back().header.id);
        EXPECT_EQ(page->getMeetingName(), QLatin1String(c.nameAfter));
        EXPECT_EQ(page->getMeetingNum(), QLatin1String(c.numberAfter));
    }
    // No room at all: the block goes.
    slothjson::RRtcConfPersonalInfoRsp_t none;
    none.result.code = "200";
    answer("restfuls:conferences:personalinfo", json(none), 0);
    EXPECT_TRUE(child<QWidget>("widget_3")->isHidden());
}

TEST_F(SettingsPage, ThePasswordRulesAndTheNewPasswordHandedOverOnce)
{
    std::string configReply;
    bus.replies["restfuls:passwordcheckconfig"] = [&](const slothjson::RMessage_t &) {
        return configReply;
    };
    build();
    RPanelModifyWidget *panel = page->modifyWidget();
    struct Case
    {
        const char *code;
        const char *des;
        bool noRules;
        const char *tip;
    };
    const Case cases[] = {
        {"404", "noerror", true, nullptr},
        {"200", "noerror", false, nullptr},
        {"800", "noerror", false, "server timeout"},
        {"500", "paramerror", false, "server timeout"},
        {"500", "the service is busy", false, "the service is busy"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        if (page->tipDialog())
            page->tipDialog()->hide();
        slothjson::RSandripGetPasswordCheckConfigRsp_t rules;
        rules.result.code = c.code;
        rules.passwordCheckConfig.minLength = 8;
        rules.passwordCheckConfig.maxLength = 16;
        configReply = response(100, json(rules), c.des);
        page->slot_BtnExcChangeMeetingPwd();
        EXPECT_EQ(page->noPwdCheckConfig(), c.noRules);
        EXPECT_EQ(panel->pageIndex(), 1);
        EXPECT_TRUE(panel->isVisible());
        const bool tip = page->tipDialog() && page->tipDialog()->isVisible();
        EXPECT_EQ(tip, c.tip != nullptr);
        if (c.tip) {
            EXPECT_EQ(page->tipDialog()->tipMessage(), QLatin1String(c.tip));
        }
        panel->close();
    }

    Q_EMIT panel->signal_modifyPassword(QStringLiteral("old-secret"), QStringLiteral("new-secret"));
    const auto sent = bus.sentTo("restfuls:resetpassword");
    ASSERT_EQ(sent.size(), 1u);
    const auto req = read<slothjson::RSandripResetPasswordReq_t>(sent[0].data);
    EXPECT_EQ(req.oldpwd, Lomadex::StringToMD5(QStringLiteral("old-secret")).toStdString());
    EXPECT_EQ(req.pwd, Lomadex::StringToMD5(QStringLiteral("new-secret")).toStdString());
    EXPECT_EQ(sent[0].data.find("new-secret"), std::string::npos) << "only the digests travel";

    const auto handed = [&] {
        return bus.sentTo("rrazuvoda:rapp:systemsetting:personal::password");
    };
    answer("restfuls:resetpassword", response(100, "{}"), 4242);
    EXPECT_TRUE(handed().empty()) << "another request's outcome hands nothing over";
    answer("restfuls:resetpassword", response(100, "{}"), sent[0].header.id);
    ASSERT_EQ(handed().size(), 1u);
    EXPECT_EQ(read<slothjson::RSingleValue_string_t>(handed()[0].data).value, "new-secret");
    EXPECT_TRUE(page->pendingNewPassword().isEmpty()) << "wiped once handed over";
    answer("restfuls:resetpassword", response(100, "{}"), sent[0].header.id);
    EXPECT_EQ(handed().size(), 1u);
}

TEST_F(SettingsPage, EntriesLogOutAndTheQuitPush)
{
    build();
    page->show();
    page->slot_BtnExcUpdate();
    page->slot_BtnExcAbort();
    const auto clicked = bus.sentTo("guiplugin::action:clickedplugin");
    ASSERT_EQ(clicked.size(), 2u);
    EXPECT_EQ(read<slothjson::RSingleValue_string_t>(clicked[0].data).value, "ZQVersionUpdate");
    EXPECT_EQ(read<slothjson::RSingleValue_string_t>(clicked[1].data).value, "ZQSorveni");
    EXPECT_FALSE(page->isVisible());

    page->show();
    child<QPushButton>("Btn_Logout")->click();
    ASSERT_EQ(bus.sentTo("homepage:quit").size(), 1u);
    EXPECT_TRUE(page->isVisible()) << "the push hides it";
    answer("guiplugin::action:closestate", json(slothjson::RSingleValue_bool_t()), 0, 1,
           "systemsettingplugin");
    slothjson::RSingleValue_bool_t on;
    on.value = true;
    answer("guiplugin::action:closestate", json(on), 0, 0, "someone");
    EXPECT_FALSE(child<QCheckBox>("checkBox_CloseMinNotice")->isChecked());
    answer("guiplugin::action:closestate", json(on), 0, 0, "systemsettingplugin");
    EXPECT_TRUE(child<QCheckBox>("checkBox_CloseMinNotice")->isChecked());

    answer("homepage:quit", "{}", 0, 1, "anyone");
    EXPECT_FALSE(page->isVisible());
    EXPECT_TRUE(text("label_ExcAllName").isEmpty());
    EXPECT_TRUE(text("label_ExcPhone").isEmpty());
    EXPECT_TRUE(page->getNickName().isEmpty());
}

TEST(SettingsPageObject, OneMoreMenuEntryWithOnePageAtATime)
{
    FakeBus bus;
    FakeConfig config(&bus);
    RSystemSettingWidget object(&config);
    EXPECT_EQ(object.group(), 4);
    EXPECT_FALSE(object.keepsWidget());
    EXPECT_EQ(object.pluginId(), QStringLiteral("ZQSystemSetting"));
    EXPECT_EQ(object.pluginName(), QStringLiteral("System Setting"));
    EXPECT_TRUE(object.pluginIcons().isEmpty());
    EXPECT_EQ(object.level(), 1);
    EXPECT_EQ(object.widget(), nullptr);
    object.updateWidget();
    object.destroyWidget();
    EXPECT_TRUE(bus.sent.empty()) << "nothing before the page exists";
    QWidget *page = object.createWidget();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(object.createWidget(), page);
    const size_t asked = bus.sentTo("rrazuvoda:rapp:action:personalinfo").size();
    object.updateWidget();
    EXPECT_EQ(bus.sentTo("rrazuvoda:rapp:action:personalinfo").size(), asked + 1);
    object.destroyWidget();
    EXPECT_EQ(object.widget(), nullptr);
    EXPECT_EQ(object.secondLevelWidget(), nullptr);
    EXPECT_EQ(object.threeLevelWidget(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(object.createWidget(), nullptr) << "a new page after the old one went";
}

TEST(SettingsPageObject, NoConfigurationNoRequest)
{
    RPersonalSet page(nullptr);
    page.slot_BtnLogout();
    page.slot_BtnExcChangeMeetingPwd();
    EXPECT_TRUE(page.getNickName().isEmpty() || page.getNickName() == QStringLiteral(""));
}

// "Meeting settings" hands the home window's place to the meeting program's
// settings dialog and closes the pop-up: an open pop-up keeps the pointer,
// and the dialog would take no click until the pop-up went.
TEST_F(SettingsPage, MeetingSettingsAsksForTheDialogAndClosesThePopUp)
{
    QWidget home;
    home.setObjectName(QStringLiteral("HomePage"));
    home.setGeometry(100, 80, 900, 600);
    home.show();
    build();
    page->show();
    ASSERT_TRUE(page->isVisible());
    QTest::mouseClick(child<QPushButton>("Btn_RoomSetting"), Qt::LeftButton);
    EXPECT_FALSE(page->isVisible());
    const auto sent = bus.sentTo("guiplugin::action:clickedshowsettingpage");
    ASSERT_EQ(sent.size(), 1u);
    const auto rect = read<slothjson::RWindowGeometry_t>(sent[0].data);
    EXPECT_EQ(QRect(rect.pointx, rect.pointy, rect.width, rect.height),
              QRect(home.pos(), home.size()));
}

// The page is as tall as what it holds (the screen allowing): at its first
// opening nothing is cut, the language box and the note under it among it;
// the list below the head starts under the room block, whose entries stay
// inside it; where the screen is too short the page keeps to it and its
// list scrolls below the head.
TEST_F(SettingsPage, ThePageHoldsItsListWholeUnderItsHead)
{
    settings("Language/currentLanguage", "en_CN");
    build();
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    QCoreApplication::processEvents();
    auto *scroll = child<QScrollArea>("scrollArea");
    auto *room = child<QWidget>("widget_3");
    ASSERT_TRUE(scroll && room);
    const auto in = [this](QWidget *w) {
        return QRect(w->mapTo(page.get(), QPoint(0, 0)), w->size());
    };
    EXPECT_GE(in(scroll->viewport()).top(), in(room).bottom()) << "the list under the head";
    for (QWidget *w : room->findChildren<QWidget *>())
        if (w->isVisible()) {
            EXPECT_TRUE(room->rect().contains(QRect(w->mapTo(room, QPoint(0, 0)), w->size())))
                << w->objectName().toStdString() << " inside the room block";
        }
    EXPECT_EQ(scroll->verticalScrollBar()->value(), 0);
    const QRect screen = page->screen()->availableGeometry();
    ASSERT_LE(page->height(), screen.height());
    // The whole list, or as much as the screen's height leaves (the test
    // screen may be short): then the list scrolls, the page fills the height.
    const bool whole = scroll->verticalScrollBar()->maximum() == 0;
    if (!whole) {
        EXPECT_EQ(page->height(), screen.height()) << "scrolls only on a short screen";
    }
    const char *const shown[] = {"comboBox_selectLanguage", "label_languageNextStart",
                                 "Btn_Logout"};
    for (const char *name : shown) {
        auto *w = child<QWidget>(name);
        ASSERT_NE(w, nullptr) << name;
        if (whole || in(w).bottom() < in(scroll->viewport()).bottom() - 60) {
            EXPECT_TRUE(in(scroll->viewport()).contains(in(w))) << name << " whole at the opening";
        }
    }
}
