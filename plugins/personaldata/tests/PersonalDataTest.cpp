// The personal-data panel and its page object on the offscreen platform,
// against a scripted message process: what each answer and push leaves in
// the labels, the page object's life cycle, the library as the host loads it.
#include "plugins/home/tests/FakeBus.h"
#include "plugins/personaldata/PersonalSettingDisplay.h"
#include "plugins/personaldata/RPersonalSettingWidget.h"
#include "testsupport/GtestWait.h"

#include "messages/RMessageResponse_t.h"
#include "messages/RPersonalInfo_t.h"
#include "messages/RSandripModifyUserRsp_t.h"
#include "platform/corelib/RApp.h"
#include "platform/plugincore/RAppCustomConfig.h"
#include "platform/plugincore/VarnostPluginInterface.h"
#include "testsupport/BuiltPlugin.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPluginLoader>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// Serves both the plain records and the response envelopes: dump_to_string is picked by T, so
// scripted replies and pushes come from the messages' own serializer instead of hand-written JSON.
// Only the deliberately broken inputs below are spelled out as text.
template <typename T> std::string json(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// A label that is not found gives "<missing label_X>" instead of an empty text. Several tests
// expect QString(), and a renamed label would otherwise pass those checks unnoticed.
QString labelText(QWidget *panel, const char *name)
{
    auto *label = panel->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

// The push the bridge re-emits for a modify-user answer: a response envelope
// whose data is the service's answer.
std::string modifyUserPush(unsigned code, const slothjson::RSandripModifyUserRsp_t &answer)
{
    // Two encodings are nested: the answer is dumped to JSON text, that text becomes the string in
    // data, and the envelope is dumped around it. The code set here is the envelope's number; the
    // service's own verdict travels inside as the string answer.result.code. A push can therefore
    // carry 100 outside and "30001" inside.
    slothjson::RMessageResponse_t response;
    response.result.code = code;
    response.data = json(answer);
    return json(response);
}

// Member order matters: config points at bus and the panel is built on config, so the panel,
// declared last, is destroyed first. A test scripts its reply with answer() and then calls
// build(), because the panel sends its request while it is being constructed.
struct NulvadePanel : ::testing::Test
{
    FakeBus bus;
    FakeConfig config{&bus};
    std::unique_ptr<PersonalSettingDisplay> panel;

    // Replaces the script for this one address and changes no label by itself; the new reply shows
    // only after the next request, from build() or refreshPersonalInfo(). The lambda holds a copy
    // of the text, since it is called long after the caller's string may be gone.
    void answer(const std::string &reply)
    {
        bus.replies["rrazuvoda:rapp:action:personalinfo"] = [reply](const slothjson::RMessage_t &) {
            return reply;
        };
    }
    void build() { panel = std::make_unique<PersonalSettingDisplay>(&config); }
    QString text(const char *name) { return labelText(panel.get(), name); }
};

// The account and reqaccount differ on purpose: the ID label must read "ID:alice", so a panel that
// took reqaccount would show "ID:alice-login" and fail.
slothjson::RPersonalInfo_t alice()
{
    slothjson::RPersonalInfo_t info;
    info.account = "alice";
    info.nickname = "Alice";
    info.phone = "13800000001";
    info.email = "alice@local.invalid";
    info.reqaccount = "alice-login";
    return info;
}

} // namespace

// The labels are read straight after build() without running the event loop, so the request, the
// scripted reply and the filling of the labels all have to happen inside the constructor.
TEST_F(NulvadePanel, AsksOnceWhenBuiltAndFillsTheFourLabels)
{
    answer(json(alice()));
    build();
    const auto asked = bus.sentTo("rrazuvoda:rapp:action:personalinfo");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].header.sign, "davevo");
    EXPECT_EQ(asked[0].header.to, "davevo");
    EXPECT_EQ(asked[0].header.from, "client");
    EXPECT_EQ(asked[0].header.action, 0);
    // Only a nonzero id is required, as the exact number is not part of what this test pins down.
    EXPECT_GT(asked[0].header.id, 0u);
    EXPECT_EQ(asked[0].data, "");
    EXPECT_EQ(text("label_Name"), QStringLiteral("Alice"));
    EXPECT_EQ(text("label_ID"), QStringLiteral("ID:alice"));
    EXPECT_EQ(text("label_PhoneNum"), QStringLiteral("13800000001"));
    EXPECT_EQ(text("label_EmailNum"), QStringLiteral("alice@local.invalid"));
    EXPECT_EQ(text("label_Phone"), QStringLiteral("Phone"));
    EXPECT_EQ(text("label_Email"), QStringLiteral("Email"));
    EXPECT_EQ(panel->objectName(), QStringLiteral("RAPPPanelPersonalSetting"));
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Personal Data"));
    EXPECT_TRUE(panel->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(panel->windowFlags().testFlag(Qt::Tool));
    // QWidget::mask() is an empty region while no mask is set, so a non-empty one shows that the
    // panel has cut its own outline.
    EXPECT_FALSE(panel->mask().isEmpty()) << "rounded corners";
}

// One panel is kept through all the replies. It starts with Alice's details, so labels that still
// show them prove that a bad reply was dropped whole and did not clear anything.
TEST_F(NulvadePanel, RepliesThatDoNotDecodeLeaveTheLabels)
{
    answer(json(alice()));
    build();
    struct Case
    {
        const char *what;
        std::string reply;
    };
    // The last case has a valid nickname in front of a phone that is a number. The name must stay
    // "Alice" and not become "Mallory": no member may reach a label before the whole record has
    // decoded.
    const Case cases[] = {
        {"empty (no cached login)", ""},
        {"not JSON", "{nickname"},
        {"an array", "[1,2]"},
        {"a member that is no string", R"({"nickname":"Mallory","phone":5})"},
    };
    for (const Case &c : cases) {
        answer(c.reply);
        panel->refreshPersonalInfo();
        EXPECT_EQ(text("label_Name"), QStringLiteral("Alice")) << c.what;
        EXPECT_EQ(text("label_PhoneNum"), QStringLiteral("13800000001")) << c.what;
    }
    // Some members only: the others count as empty.
    answer(R"({"nickname":"Al"})");
    // A reply that decodes replaces everything, including what it leaves out: the account falls
    // back to empty, so only the prefix "ID:" remains, and the old phone number disappears instead
    // of being kept beside the new name.
    panel->refreshPersonalInfo();
    EXPECT_EQ(text("label_Name"), QStringLiteral("Al"));
    EXPECT_EQ(text("label_ID"), QStringLiteral("ID:"));
    EXPECT_EQ(text("label_PhoneNum"), QString());
}

TEST_F(NulvadePanel, RemoteTextsShowAsPlainTextAndLongOnesAreElided)
{
    slothjson::RPersonalInfo_t info = alice();
    // The tag at the front would be taken as markup by a label that detects rich text, and "x"
    // would show in italics. The 80 wide letters behind it push the name past its room, so one
    // text tests both the plain format and the eliding.
    info.nickname = "<i>x</i>" + std::string(80, 'W');
    info.email = std::string(120, 'e') + "@local.invalid";
    info.phone = std::string(60, '1');
    answer(json(info));
    build();
    auto *name = panel->findChild<QLabel *>(QStringLiteral("label_Name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->textFormat(), Qt::PlainText);
    EXPECT_TRUE(name->text().startsWith(QStringLiteral("<i>x</i>"))) << name->text().toStdString();
    EXPECT_TRUE(name->text().endsWith(QChar(0x2026))) << "elided at the right";
    // The shortened text is measured in the label's own font, ellipsis included, so the limit of
    // 153 pixels holds for what is really drawn. Another font may keep a different number of
    // letters without breaking this check.
    EXPECT_LE(QFontMetrics(name->font()).horizontalAdvance(name->text()), 153);
    auto *mail = panel->findChild<QLabel *>(QStringLiteral("label_EmailNum"));
    EXPECT_TRUE(mail->text().endsWith(QChar(0x2026)));
    EXPECT_LE(QFontMetrics(mail->font()).horizontalAdvance(mail->text()), 344);
    // The phone number takes another path than name and mail: all 60 digits must still be in the
    // label's text, so eliding must not be applied to the three alike.
    EXPECT_EQ(text("label_PhoneNum"), QString::fromStdString(info.phone)) << "never elided";
}

// The rows run on one panel and the accepted change comes last. Once the name is "Alicia" it stays
// so, and a rejected row placed after it would look as if it had been applied.
TEST_F(NulvadePanel, ModifyUserPushesChangeNameAndContactsOnly)
{
    answer(json(alice()));
    build();
    slothjson::RSandripModifyUserRsp_t changed;
    changed.nickname = "Alicia";
    changed.phone = "13900000009";
    // The answer record spells this member emial, and its text must end up in label_EmailNum.
    changed.emial = "alicia@local.invalid";
    changed.token = "secret-token";
    changed.result.code = "200";
    // The envelope around this answer has code 100 like the accepted one; only the inner "30001"
    // tells them apart, so the panel has to look at both codes.
    slothjson::RSandripModifyUserRsp_t refused;
    refused.result.code = "30001";
    struct Case
    {
        const char *what;
        std::string endpoint;
        std::string data;
        bool applies;
    };
    // Differs from the refused answer in the inner code alone, with all texts empty in both.
    // Together they show that success is decided by "200" and not by whether the texts have
    // content.
    slothjson::RSandripModifyUserRsp_t empty;
    empty.result.code = "200";
    const Case cases[] = {
        {"another endpoint", "restfuls:resetpassword", modifyUserPush(100, changed), false},
        {"endpoint in another case", "Restfuls:ModifyUser", modifyUserPush(100, changed), false},
        {"result code 101", "restfuls:modifyuser", modifyUserPush(101, changed), false},
        {"data no response", "restfuls:modifyuser", "not json", false},
        {"inner answer broken", "restfuls:modifyuser", json([] {
             // Built by hand because modifyUserPush can only wrap a well-formed answer. The
             // envelope is valid and has code 100, so the push passes the outer checks and must
             // fail on the inner record, where the nickname is a number.
             slothjson::RMessageResponse_t r;
             r.result.code = 100;
             r.data = R"({"nickname":7})";
             return r;
         }()),
         false},
        {"a change the service refused", "restfuls:modifyuser", modifyUserPush(100, refused),
         false},
        {"the answer", "restfuls:modifyuser", modifyUserPush(100, changed), true},
    };
    for (const Case &c : cases) {
        bus.push(c.endpoint, c.data, "razuvoda", 1);
        const bool changedNow = text("label_Name") == QStringLiteral("Alicia");
        EXPECT_EQ(changedNow, c.applies) << c.what;
    }
    EXPECT_EQ(text("label_PhoneNum"), QStringLiteral("13900000009"));
    EXPECT_EQ(text("label_EmailNum"), QStringLiteral("alicia@local.invalid"));
    EXPECT_EQ(text("label_ID"), QStringLiteral("ID:alice")) << "the account is not touched";

    // A success with empty texts empties the three labels.
    bus.push("restfuls:modifyuser", modifyUserPush(100, empty), "razuvoda", 1);
    // Empty texts in an accepted answer are values and not "unchanged" marks: they overwrite the
    // name, phone and mail, while the ID label, which this push does not carry, keeps its account.
    EXPECT_EQ(text("label_Name"), QString());
    EXPECT_EQ(text("label_PhoneNum"), QString());
    EXPECT_EQ(text("label_EmailNum"), QString());
    EXPECT_EQ(text("label_ID"), QStringLiteral("ID:alice"));
    // A text that is no envelope at all is ignored.
    Q_EMIT bus.messageReceived("garbage");
    EXPECT_EQ(text("label_ID"), QStringLiteral("ID:alice"));
}

// With a null configuration there is no bus to ask or to listen to, so the slot is called
// directly. The ID label is quite empty, without even the prefix "ID:", because that prefix is
// written only when an answer fills the labels.
TEST(NulvadePanelAlone, WithoutConfigurationItNeitherAsksNorListens)
{
    PersonalSettingDisplay panel(nullptr);
    EXPECT_EQ(labelText(&panel, "label_Name"), QString());
    EXPECT_EQ(labelText(&panel, "label_ID"), QString());
    panel.refreshPersonalInfo();
    panel.slot_MessageRecved("garbage");
    EXPECT_EQ(labelText(&panel, "label_Name"), QString());
}

TEST_F(NulvadePanel, DragsWithTheLeftButtonOnly)
{
    answer(json(alice()));
    build();
    panel->move(100, 100);
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get(), ::testsupport::kWaitLimitMs));
    // Taken after the window is exposed, and the later checks are relative to it, so the test does
    // not depend on the window landing exactly at (100, 100).
    const QPoint start = panel->pos();
    QTest::mousePress(panel.get(), Qt::RightButton, {}, QPoint(10, 10));
    // The move is built by hand and delivered at once by sendEvent, without a real pointer. In a
    // move event the single button is NoButton and the held ones are in the buttons argument,
    // which is where the right button is named here.
    QMouseEvent move(QEvent::MouseMove, QPoint(40, 30), Qt::NoButton, Qt::RightButton, {});
    QApplication::sendEvent(panel.get(), &move);
    QTest::mouseRelease(panel.get(), Qt::RightButton, {}, QPoint(40, 30));
    EXPECT_EQ(panel->pos(), start) << "the right button does not drag";

    QTest::mousePress(panel.get(), Qt::LeftButton, {}, QPoint(10, 10));
    QMouseEvent drag(QEvent::MouseMove, QPoint(40, 30), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(panel.get(), &drag);
    // The panel moves by the distance between press and pointer: pressed at (10, 10) and moved to
    // (40, 30) gives (30, 20), added to the starting position.
    EXPECT_EQ(panel->pos(), start + QPoint(30, 20));
    QTest::mouseRelease(panel.get(), Qt::LeftButton, {}, QPoint(40, 30));
    // A move with no button held, to a point that differs from the press by (50, 50). If the
    // release had left the drag active, the panel would jump again.
    QMouseEvent after(QEvent::MouseMove, QPoint(60, 60), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(panel.get(), &after);
    EXPECT_EQ(panel->pos(), start + QPoint(30, 20)) << "a release ends the drag";
}

namespace {

// Global because Qt's message handler is a plain function pointer and has no object to carry
// state. The test clears it before installing the handler.
QStringList g_debugLines;

// While installed it takes the place of the previous handler: debug lines are collected, and
// messages of other types are dropped without being printed.
void keepDebugLine(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtDebugMsg)
        g_debugLines << text;
}

} // namespace

TEST_F(NulvadePanel, NotesALanguageChangeAndKeepsItsTexts)
{
    answer(json(alice()));
    build();
    g_debugLines.clear();
    // The previous handler is put back before the first check, so only what the two events write
    // is captured. The FontChange is the counterexample: a count of exactly 1 over both events
    // means that the language change alone wrote the line.
    const QtMessageHandler previous = qInstallMessageHandler(keepDebugLine);
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(panel.get(), &change);
    QEvent other(QEvent::FontChange);
    QApplication::sendEvent(panel.get(), &other);
    qInstallMessageHandler(previous);
    // The whole line has to match, not a part of it, so changing the wording of the debug output
    // breaks this test. On failure all captured lines are shown, joined with "|".
    EXPECT_EQ(g_debugLines.count(QStringLiteral("case QEvent::LanguageChange")), 1)
        << g_debugLines.join('|').toStdString();
    EXPECT_EQ(text("label_Phone"), QStringLiteral("Phone"));
    EXPECT_EQ(text("label_Email"), QStringLiteral("Email"));
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Personal Data"));
}

TEST(NulvadePanelAlone, TakesTheSizesOfItsStyleSheet)
{
    PersonalSettingDisplay panel(nullptr);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, ::testsupport::kWaitLimitMs));
    // Read only once the window is exposed, because Qt applies a style sheet's sizes when the
    // widgets are polished and laid out for showing. No configuration is needed, as the sizes do
    // not depend on an answer.
    EXPECT_EQ(panel.size(), QSize(320, 222));
    // A style sheet's sizes are those of the contents, inside the borders.
    EXPECT_EQ(panel.findChild<QWidget *>(QStringLiteral("frame_Top"))->contentsRect().size(),
              QSize(318, 103));
    EXPECT_EQ(panel.findChild<QWidget *>(QStringLiteral("label_Name"))->size(), QSize(170, 35));
    EXPECT_EQ(panel.findChild<QWidget *>(QStringLiteral("label_Icon"))->size(), QSize(64, 64));
}

namespace {

// A program folder of its own with the language setting and the built
// translations, so the panel's translation follows that setting.
struct NulvadeProgramFolder : ::testing::Test
{
    // Each test gets a fresh fixture and so a fresh folder, which lets one test delete a
    // translation without affecting the next. The folder is removed with the fixture, after
    // TearDown has withdrawn the variable naming it.
    QTemporaryDir dir;
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ::setenv(Zq::RApp::appDirEnvName(), dir.path().toUtf8().constData(), 1);
        // The translations are copied from the build's output named by QUENLOR_TEST_BIN.
        // QFile::copy creates no folders, so the two mkpath calls have to come first.
        const QDir built(QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")) +
                         QStringLiteral("/translator/translations"));
        ASSERT_TRUE(QDir().mkpath(dir.filePath("translator/translations")));
        ASSERT_TRUE(QDir().mkpath(dir.filePath("config")));
        for (const char *name : {"PersonalSetting.zh_CN.qm", "PersonalSetting.en_CN.qm"})
            ASSERT_TRUE(QFile::copy(
                built.filePath(QLatin1String(name)),
                dir.filePath(QStringLiteral("translator/translations/") + QLatin1String(name))))
                << name;
    }
    // The variable belongs to the whole process: left set, it would point later tests at a folder
    // that has been deleted.
    void TearDown() override { ::unsetenv(Zq::RApp::appDirEnvName()); }
    // The QSettings object is local, so its destructor writes the file before the function
    // returns. Call this before constructing a panel, which then finds the new value on disk.
    void language(const char *value)
    {
        QSettings ini(dir.filePath("config/davevo.ini"), QSettings::IniFormat);
        ini.setValue("Language/currentLanguage", value);
    }
};

} // namespace

// A new panel is built for each setting, and the inner scope ends the Chinese one before the
// English one starts. The setting is not simply pasted into the file name: "en_US" leads to
// PersonalSetting.en_CN.qm.
TEST_F(NulvadeProgramFolder, TheTranslationFollowsTheLanguageSetting)
{
    language("zh_CN");
    {
        PersonalSettingDisplay panel(nullptr);
        EXPECT_EQ(panel.translationPath(),
                  dir.filePath("translator/translations/PersonalSetting.zh_CN.qm"));
        EXPECT_EQ(panel.windowTitle(), QString::fromUtf8("个人资料"));
        EXPECT_EQ(labelText(&panel, "label_Phone"), QString::fromUtf8("手机"));
    }
    language("en_US");
    PersonalSettingDisplay panel(nullptr);
    EXPECT_EQ(panel.translationPath(),
              dir.filePath("translator/translations/PersonalSetting.en_CN.qm"));
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Personal Data"));
}

// Only the Chinese file is removed and the English one stays, yet the path must be empty: the
// panel does not switch to the other translation. The texts are then the source strings, which Qt
// returns when no translator knows them.
TEST_F(NulvadeProgramFolder, AMissingTranslationLeavesTheEnglishTexts)
{
    language("zh_CN");
    QFile::remove(dir.filePath("translator/translations/PersonalSetting.zh_CN.qm"));
    PersonalSettingDisplay panel(nullptr);
    EXPECT_EQ(panel.translationPath(), QString());
    EXPECT_EQ(labelText(&panel, "label_Email"), QStringLiteral("Email"));
}

TEST_F(NulvadeProgramFolder, TheWindowIconIsTheBrandingsFromTheProgramFolder)
{
    ASSERT_TRUE(QDir().mkpath(dir.filePath("img")));
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(dir.filePath("img/panel.png")));
    RAppCustomConfig *custom = RAppCustomConfig::getInstance();
    ASSERT_NE(custom, nullptr);
    // The path is relative and must be resolved against the program folder that SetUp put in the
    // environment.
    custom->setTexts({{"windowicon", "img/panel.png"}});
    {
        PersonalSettingDisplay panel(nullptr);
        // The pixmap is tested and not the icon, since a QIcon made from a file name can be
        // non-null even when the file cannot be read. A real pixmap proves that panel.png was
        // found and decoded.
        EXPECT_FALSE(panel.windowIcon().pixmap(16, 16).isNull());
    }
    // The configuration is one shared object, so emptying it both prepares the check without
    // branding and keeps the entry from reaching later tests.
    custom->setTexts({});
    PersonalSettingDisplay panel(nullptr);
    EXPECT_TRUE(panel.windowIcon().pixmap(16, 16).isNull()) << "no branding, no icon";
}

TEST(NulvadePage, IsATitleBarPageWithOnePanelAtATime)
{
    FakeBus bus;
    FakeConfig config(&bus);
    RPersonalSettingWidget page(&config);
    EXPECT_EQ(page.group(), 1);
    EXPECT_FALSE(page.keepsWidget());
    EXPECT_EQ(page.pluginId(), QStringLiteral("ZQPersonalSetting"));
    EXPECT_EQ(page.pluginName(), QStringLiteral("personalsetting"));
    EXPECT_EQ(page.level(), 1);
    const QList<QIcon> icons = page.pluginIcons();
    ASSERT_EQ(icons.size(), 3);
    EXPECT_FALSE(icons[0].isNull()) << "the normal set at display ratio 1.0";

    // Before createWidget there is no panel: widget() is null, and updating or destroying must do
    // nothing, above all send no request.
    EXPECT_EQ(page.widget(), nullptr);
    page.updateWidget();
    page.destroyWidget();
    EXPECT_TRUE(bus.sent.empty()) << "nothing before the panel exists";

    QWidget *panel = page.createWidget();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parent(), nullptr);
    // The second call returns the existing panel; the single request counted next confirms that no
    // other one was built and thrown away.
    EXPECT_EQ(page.createWidget(), panel);
    EXPECT_EQ(bus.sentTo("rrazuvoda:rapp:action:personalinfo").size(), 1u);
    page.updateWidget();
    EXPECT_EQ(bus.sentTo("rrazuvoda:rapp:action:personalinfo").size(), 2u)
        << "each opening asks again";
    EXPECT_EQ(page.secondLevelWidget(), nullptr);
    EXPECT_EQ(page.threeLevelWidget(), nullptr);

    // destroyWidget clears the page's pointer at once but only schedules the deletion. The
    // QPointer turns null when the object really dies, which needs the DeferredDelete events to be
    // sent explicitly here, as no event loop is running.
    QPointer<QWidget> alive(panel);
    page.destroyWidget();
    EXPECT_EQ(page.widget(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alive);
    QWidget *second = page.createWidget();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(page.widget(), second);
}

TEST(NulvadeLibrary, LoadsAsTheHostLoadsItWithOnePageObject)
{
    testsupport::BuiltPlugin built(QStringLiteral("libNulvade.so"));
    ASSERT_TRUE(built.load());
    QPluginLoader &loader = built.loader();
    EXPECT_EQ(loader.metaData().value("IID").toString(),
              QStringLiteral(VarnostPluginInterface_iid));
    EXPECT_EQ(loader.metaData().value("className").toString(),
              QStringLiteral("RPersonalSettingPlugin"));
    auto *root = built.instance<VarnostPluginInterface>();
    ASSERT_NE(root, nullptr);
    FakeBus bus;
    FakeConfig first(&bus);
    // Has no bus, unlike the first, so it can be told which configuration the page uses: the one
    // request counted on bus can only have gone through the first.
    FakeConfig second(nullptr);
    VarnostPlugin *page = root->createPlugin(&first);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(root->createPlugin(&second), page) << "a second call keeps the first object";
    ASSERT_NE(page->subPlugin(), nullptr);
    EXPECT_EQ(page->subPlugin()->pluginId(), QStringLiteral("ZQPersonalSetting"));
    ASSERT_NE(page->subPlugin()->createWidget(), nullptr);
    EXPECT_EQ(bus.sent.size(), 1u) << "the panel asks through the first configuration";

    QPointer<VarnostPlugin> alive(page);
    root->destoryPlugin();
    // The second call finds nothing left to destroy and must simply return. createPlugin below
    // then has to build a new object instead of handing out the old pointer.
    root->destoryPlugin();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alive);
    VarnostPlugin *again = root->createPlugin(&first);
    ASSERT_NE(again, nullptr);
    // The last object is destroyed, and its deferred deletion carried out, while built is still in
    // scope, since the destructor's code lives in the loaded library.
    root->destoryPlugin();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each skin's style sheets at both ratios give the two caption labels room
// for their texts in either language: a fixed width that cuts "Email" or
// "Phone" shows half a word.
TEST(NulvadeStyle, TheCaptionLabelsHoldTheirTextsInBothSkinsRatiosAndLanguages)
{
    struct Caption
    {
        const char *label;
        const char *english;
        const char *chinese;
    };
    const Caption captions[] = {{"label_Phone", "Phone", "手机"}, {"label_Email", "Email", "邮箱"}};
    for (const char *sheet :
         {":/qss/blue/personalsetting.qss", ":/qss/blue/personalsettingHD.qss",
          ":/qss/green/personalsetting.qss", ":/qss/green/personalsettingHD.qss"}) {
        QFile file{QLatin1String(sheet)};
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << sheet;
        PersonalSettingDisplay panel(nullptr);
        // Each sheet gets a new panel, so no size or font from the previous sheet carries over,
        // and the panel must be shown before its labels are measured.
        panel.setStyleSheet(QString::fromUtf8(file.readAll()));
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, ::testsupport::kWaitLimitMs));
        for (const Caption &c : captions) {
            auto *label = panel.findChild<QLabel *>(QLatin1String(c.label));
            ASSERT_NE(label, nullptr) << c.label;
            // Equal minimum and maximum mean the sheet fixes the width, which makes maximumWidth()
            // the room the text really has. Without a fixed width the comparison below would say
            // nothing.
            EXPECT_EQ(label->minimumWidth(), label->maximumWidth()) << sheet << " " << c.label;
            for (const QString &text :
                 {QString::fromUtf8(c.english), QString::fromUtf8(c.chinese)}) {
                // The text is set directly, so both languages are measured under each sheet
                // without installing a translation, in the font that this sheet gives the label.
                label->setText(text);
                EXPECT_GE(label->maximumWidth(), label->fontMetrics().horizontalAdvance(text))
                    << sheet << " " << c.label << " " << text.toStdString() << " at "
                    << label->font().pixelSize() << " px";
            }
        }
    }
}
