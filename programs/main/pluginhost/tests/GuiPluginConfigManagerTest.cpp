/*
 * Pins down where the answers of GuiPluginConfigManager come from and which module each answer
 * reads. The manager asks for its group while it is being constructed, so a test first sets the
 * reply of the fake process, or writes an XML group into the fixture's folder, and only then
 * builds the manager and calls its flags. The JSON is built from the inside out: children go into
 * a module, modules into a group, and the group travels as text inside the response.
 * configSource() tells the three outcomes apart: "business", "defaults" and "none".
 */
#include "programs/main/pluginhost/GuiPluginConfigManager.h"
#include "messages/RAppConfigGroupReq_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "programs/main/pluginhost/tests/HostTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using hosttest::FakeConfig;
using hosttest::FakeProcess;

// Returns a single JSON member, so the caller joins siblings with a comma. module("RLogin",
// "true") gives
// "RLogin":{"name":"RLogin","type":"module","options":{"options":{"enabled":"true"}},"child":{}}.
// Nothing is escaped here: names and values must hold no quote or backslash, and children and
// extraOptions must already be JSON members.
std::string module(const std::string &name, const std::string &enabled,
                   const std::string &children = std::string(),
                   const std::string &extraOptions = std::string())
{
    std::string options;
    // An empty value leaves the key out altogether, so "option absent" can be tested as a case of
    // its own.
    if (!enabled.empty())
        options = "\"enabled\":\"" + enabled + "\"";
    // The comma is written only after an "enabled" entry, so extra options alone still give valid
    // JSON. With "false" and a default page the result is
    // "enabled":"false","defaultpage":"RScheduleMeeting".
    if (!extraOptions.empty())
        options += (options.empty() ? "" : ",") + extraOptions;
    return "\"" + name + "\":{\"name\":\"" + name +
           "\",\"type\":\"module\",\"options\":{\"options\":{" + options + "}},\"child\":{" +
           children + "}}";
}

// A business reply carrying the group as its data.
QString reply(const std::string &modules)
{
    // The group is JSON inside a JSON string. Letting the serializer write the response escapes
    // the inner quotes, which would otherwise need the backslashes seen in the hand-written
    // replies further down.
    slothjson::RMessageResponse_t response;
    response.result.code = 100;
    response.data = "{\"group\":{\"modules\":{" + modules + "}}}";
    std::string text;
    slothjson::dump_to_string(response, text);
    return QString::fromStdString(text);
}

// Member order matters: config keeps the address of process, so process must be declared first and
// is destroyed after it. Tests declare the manager after the fixture, so the manager goes before
// everything it points to.
struct Fixture
{
    FakeProcess process;
    FakeConfig config{&process};
    QTemporaryDir dir;
    // No shipped defaults unless a test writes them: the folder of the XML
    // configurations, whose "ui" sub-folder holds the group.
    QString defaults() const { return dir.path(); }
    // Writes the group file of the "ui" configuration beside the shipped
    // property sets, which declare the switches.
    bool writeGroup(const QByteArray &xml) const
    {
        if (!QDir(dir.path()).mkpath(QStringLiteral("ui")))
            return false;
        const QDir shipped(QStringLiteral(QUENLOR_SHIPPED_XML_CONFIG "/ui"));
        for (const QString &name : shipped.entryList({QStringLiteral("*.prop.ini")})) {
            // QFile::copy does not replace an existing file, so a second call on the same fixture
            // fails once a property set has been copied. A test that needs another group takes a
            // new fixture.
            if (!QFile::copy(shipped.filePath(name), dir.filePath(QStringLiteral("ui/") + name)))
                return false;
        }
        QFile file(dir.filePath(QStringLiteral("ui/AppUI.xml")));
        // A short write would leave cut XML and change what the test proves, hence the size check.
        // The file is closed and flushed when the function returns, before a manager reads it.
        return file.open(QIODevice::WriteOnly) && file.write(xml) == xml.size();
    }
};

TEST(GuiPluginConfigManagerTest, AsksForTheApplicationGroupOnceAtConstruction)
{
    Fixture f;
    f.process.reply = reply(module("RLogin", "true"));
    GuiPluginConfigManager manager(&f.config, nullptr, f.defaults());
    // Asserted rather than expected, because sent[0] is read next and would be out of range if no
    // request had gone out.
    ASSERT_EQ(f.process.sent.size(), 1u);
    slothjson::RMessage_t request;
    ASSERT_TRUE(slothjson::load_from_string(f.process.sent[0], request));
    EXPECT_EQ(request.header.endpoint, "rrazuvoda:rapp:config:groups:id");
    EXPECT_EQ(request.header.to, "razuvoda");
    EXPECT_EQ(request.header.from, "app");
    EXPECT_EQ(request.header.sign, "app");
    EXPECT_EQ(request.header.action, 0);
    slothjson::RAppConfigGroupReq_t body;
    ASSERT_TRUE(slothjson::load_from_string(request.data, body));
    EXPECT_EQ(body.parent_name, "ui");
    EXPECT_EQ(body.group_name, "AppUI");
    // The body starts with a brace at offset 0 and a quote at offset 1, so the first key begins at
    // offset 2.
    EXPECT_EQ(request.data.find("parent_name"), 2u) << "parent_name is written first";

    EXPECT_TRUE(manager.loginDllIsLoader());
    EXPECT_EQ(manager.configSource(), "business");
    // Later questions and pushes send nothing and change nothing.
    manager.meetingDllIsLoader();
    // The push says the opposite of the first reply. If the manager listened to it, the login flag
    // below would turn false.
    Q_EMIT f.process.messageReceived(reply(module("RLogin", "false")).toStdString());
    EXPECT_TRUE(manager.loginDllIsLoader());
    EXPECT_EQ(f.process.sent.size(), 1u);
}

struct FlagCase
{
    const char *value; // empty: the option is absent
    bool expected;
};

TEST(GuiPluginConfigManagerTest, AModuleIsOnOnlyWhenItsOptionIsExactlyTrue)
{
    // The comparison neither ignores case nor trims blanks: "True" and " true" both count as off,
    // and so does a missing option.
    const FlagCase cases[] = {{"true", true}, {"True", false},  {"TRUE", false}, {"1", false},
                              {"yes", false}, {" true", false}, {"", false}};
    for (const FlagCase &c : cases) {
        Fixture f;
        // One value is put at three places, the login module, the home frame and a page below it,
        // so the same rule is checked for both levels of the tree.
        f.process.reply = reply(module("RLogin", c.value) + "," +
                                module("Varnost", c.value, module("Belvord", c.value)));
        GuiPluginConfigManager manager(&f.config, nullptr, f.defaults());
        EXPECT_EQ(manager.loginDllIsLoader(), c.expected) << "'" << c.value << "'";
        EXPECT_EQ(manager.homepageDllIsLoader(), c.expected) << "'" << c.value << "'";
        EXPECT_EQ(manager.addressBookDllIsLoader(), c.expected) << "'" << c.value << "'";
    }
}

// Shows that the two lookups differ: a page flag searches only below Varnost, while
// getModuleFromAppUiGroupConfig searches the top level and returns a module with an empty name
// when it finds nothing.
TEST(GuiPluginConfigManagerTest, PagesAreChildrenOfTheHomeFrameOnly)
{
    Fixture f;
    // Belvord sits at the top level, Zorbani where it belongs.
    f.process.reply = reply(module("Belvord", "true") + "," +
                            module("Varnost", "true", module("Zorbani", "true")));
    GuiPluginConfigManager manager(&f.config, nullptr, f.defaults());
    EXPECT_FALSE(manager.addressBookDllIsLoader());
    EXPECT_EQ(manager.getModuleFromAppUiGroupConfig("Belvord").name, "Belvord");
    EXPECT_TRUE(manager.invitationDllIsLoader());
    EXPECT_TRUE(manager.getModuleFromAppUiGroupConfig("Nothing").name.empty());
}

TEST(GuiPluginConfigManagerTest, TopLevelModulesFoundAreNamedOnTheConsole)
{
    const std::string line =
        "GuiPluginConfigManager::getModuleFromAppUiGroupConfig---------moduleId====";
    Fixture f;
    f.process.reply = reply(module("Varnost", "true") + "," + module("Belvord", "true"));
    // Capturing has to start before the manager exists, because the lines expected here are
    // printed during construction.
    testing::internal::CaptureStdout();
    GuiPluginConfigManager manager(&f.config, nullptr, f.defaults());
    // The login module is absent: only the home frame is named.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), line + "Varnost\n");
    // Reading the captured text ends the capture, so a new one is started. Belvord is found and
    // printed, Nothing is not found and prints no line.
    testing::internal::CaptureStdout();
    manager.getModuleFromAppUiGroupConfig("Belvord");
    manager.getModuleFromAppUiGroupConfig("Nothing");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), line + "Belvord\n");
}

TEST(GuiPluginConfigManagerTest, EveryPageFlagReadsItsOwnModule)
{
    struct PageCase
    {
        const char *moduleId;
        bool (GuiPluginConfigManager::*flag)();
    };
    // Ids and flag names do not always resemble each other, as with Umbrast and
    // kestivaDllIsLoader. A new page flag needs a row here to be covered.
    const PageCase cases[] = {
        {"Mostrel", &GuiPluginConfigManager::CallInDllIsLoader},
        {"Belvord", &GuiPluginConfigManager::addressBookDllIsLoader},
        {"Elquint", &GuiPluginConfigManager::deviceDetectionDllIsLoader},
        {"RSorveni", &GuiPluginConfigManager::sorveniDllIsLoader},
        {"Zorbani", &GuiPluginConfigManager::invitationDllIsLoader},
        {"Ulmavin", &GuiPluginConfigManager::liveListDllIsLoader},
        {"Pelmark", &GuiPluginConfigManager::meetingDllIsLoader},
        {"RPersonalSetting", &GuiPluginConfigManager::personalSettingDllIsLoader},
        {"RRecordList", &GuiPluginConfigManager::recordListDllIsLoader},
        {"Umbrast", &GuiPluginConfigManager::kestivaDllIsLoader},
        {"RSystemSetting", &GuiPluginConfigManager::systemSettingDllIsLoader},
        {"Fanlowe", &GuiPluginConfigManager::versionUpdateDllIsLoader},
    };
    // Each turn switches on a single page and asks all twelve flags, 144 checks in total. A flag
    // that read a neighbour's module would fail twice: once when its own page is on and once when
    // the neighbour's is.
    for (const PageCase &on : cases) {
        Fixture f;
        f.process.reply = reply(module("Varnost", "true", module(on.moduleId, "true")));
        GuiPluginConfigManager manager(&f.config, nullptr, f.defaults());
        // Both loops must run by reference over the same array, since the expected value comes
        // from comparing addresses. A copy of either element would make every comparison false.
        for (const PageCase &c : cases)
            EXPECT_EQ((manager.*c.flag)(), &c == &on)
                << on.moduleId << " on, asking " << c.moduleId;
    }
}

TEST(GuiPluginConfigManagerTest, MeetingSubPagesFollowTheMeetingSnapshot)
{
    Fixture f;
    // RScheduleMeeting is left out of the sub-pages on purpose although it is named as the default
    // page below: its flag stays false while the default page is still reported as written.
    const std::string subPages = module("RJoinMeeting", "true") + "," +
                                 module("RStartMeeting", "false") + "," +
                                 module("PelmarkList", "true");
    f.process.reply =
        reply(module("Varnost", "true",
                     module("Pelmark", "false", subPages, "\"defaultpage\":\"RScheduleMeeting\"")));
    GuiPluginConfigManager manager(&f.config, nullptr, f.defaults());
    // Nothing is known of the meeting module before its own flag is asked.
    EXPECT_FALSE(manager.joinMeetingIsLoader());
    EXPECT_TRUE(manager.meetingDllDefaultPage().empty());

    // This call has an effect besides its answer: it takes the snapshot that the sub-page flags
    // and the default page read. It does so even though Pelmark itself is off and the answer is
    // false.
    EXPECT_FALSE(manager.meetingDllIsLoader());
    EXPECT_TRUE(manager.joinMeetingIsLoader()) << "a sub-page does not depend on its parent";
    EXPECT_FALSE(manager.startMeetingIsLoader());
    EXPECT_FALSE(manager.scheduleMeetingIsLoader());
    EXPECT_TRUE(manager.meetingListIsLoader());
    EXPECT_EQ(manager.meetingDllDefaultPage(), "RScheduleMeeting");
}

TEST(GuiPluginConfigManagerTest, FileNamesAreFixedWithOrWithoutAConfiguration)
{
    // With no configuration object and a folder that does not exist there is neither a reply nor a
    // default group. The file names do not come from either, so they are still given.
    GuiPluginConfigManager manager(nullptr, nullptr, "/nonexistent/xml");
    EXPECT_EQ(manager.CallInDllName(), "Mostrel.dll");
    EXPECT_EQ(manager.addressBookDllName(), "Belvord.dll");
    EXPECT_EQ(manager.deviceDetectionDllName(), "Elquint.dll");
    EXPECT_EQ(manager.sorveniDllName(), "sorveni.dll");
    EXPECT_EQ(manager.invitationDllName(), "Zorbani.dll");
    EXPECT_EQ(manager.liveListDllName(), "Ulmavin.dll");
    EXPECT_EQ(manager.meetingDllName(), "Pelmark.dll");
    // File names cannot be derived from module ids: RPersonalSetting lives in Nulvade.dll and
    // RSystemSetting in acquen.dll.
    EXPECT_EQ(manager.personalSettingDllName(), "Nulvade.dll");
    EXPECT_EQ(manager.kestivaDllName(), "Kestiva.dll");
    EXPECT_EQ(manager.systemSettingDllName(), "acquen.dll");
    EXPECT_EQ(manager.versionUpdateDllName(), "Fanlowe.dll");
    EXPECT_FALSE(manager.loginDllIsLoader());
    EXPECT_EQ(manager.configSource(), "none");
}

TEST(GuiPluginConfigManagerTest, ABadOrEmptyReplyFallsBackToTheShippedGroup)
{
    // The replies fail at different depths: no text, no JSON, a response with empty data, a group
    // without modules, and a module that is the number 7 instead of an object.
    const QString replies[] = {
        QString(),
        QStringLiteral("not json"),
        QStringLiteral("{\"header\":{},\"result\":{\"code\":104},\"data\":\"\"}"),
        reply(std::string()), // decodes, but holds no module
        QStringLiteral("{\"data\":\"{\\\"group\\\":{\\\"modules\\\":{\\\"RLogin\\\":7}}}\"}"),
    };
    for (const QString &bad : replies) {
        Fixture f;
        // Pelmark is nested in Varnost, so the meeting flag below also proves that the XML keeps
        // the parent and child relation the page flags rely on.
        ASSERT_TRUE(f.writeGroup("<ui><module name=\"RLogin\" type=\"login\">"
                                 "<property name=\"enabled\">true</property></module>"
                                 "<module name=\"Varnost\" type=\"frame\">"
                                 "<property name=\"enabled\">true</property>"
                                 "<module name=\"Pelmark\" type=\"meetingpage\">"
                                 "<property name=\"enabled\">true</property></module>"
                                 "</module></ui>"));
        f.process.reply = bad;
        GuiPluginConfigManager manager(&f.config, nullptr, f.defaults());
        EXPECT_EQ(manager.configSource(), "defaults") << bad.toStdString();
        EXPECT_TRUE(manager.loginDllIsLoader()) << bad.toStdString();
        EXPECT_TRUE(manager.meetingDllIsLoader()) << bad.toStdString();
    }
}

TEST(GuiPluginConfigManagerTest, WithoutBusinessOrDefaultsEveryModuleIsOff)
{
    Fixture f;
    // The XML stops inside a tag. writeGroup still succeeds because it checks only that the bytes
    // were written, so the failure is left to the manager's parsing.
    ASSERT_TRUE(f.writeGroup("<ui><module name=\"RLogin\"><property"));
    f.process.reply = QStringLiteral("garbage");
    GuiPluginConfigManager manager(&f.config, nullptr, f.defaults());
    EXPECT_EQ(manager.configSource(), "none");
    EXPECT_FALSE(manager.loginDllIsLoader());
    EXPECT_FALSE(manager.meetingDllIsLoader());
    EXPECT_FALSE(manager.joinMeetingIsLoader());
}

TEST(GuiPluginConfigManagerTest, TheShippedGroupStartsTheLoginModuleAndTheMeetingPage)
{
    // Reads the real shipped files and not a test copy, so a change of the shipped group can
    // change the results expected here.
    GuiPluginConfigManager manager(nullptr, nullptr, QStringLiteral(QUENLOR_SHIPPED_XML_CONFIG));
    EXPECT_EQ(manager.configSource(), "defaults");
    EXPECT_TRUE(manager.loginDllIsLoader());
    EXPECT_TRUE(manager.homepageDllIsLoader());
    // Has to come before the join question, which is answered from the snapshot this call takes.
    EXPECT_TRUE(manager.meetingDllIsLoader());
    EXPECT_TRUE(manager.joinMeetingIsLoader());
    EXPECT_TRUE(manager.systemSettingDllIsLoader());
    EXPECT_TRUE(manager.versionUpdateDllIsLoader());
}

} // namespace
