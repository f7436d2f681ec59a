#include "AppConfigFixture.h"

#include "messages/RAppConfigGroupReq_t.h"
#include "messages/RAppConfigGroup_Response_t.h"
#include "messages/RApp_t.h"
#include "messages/RFtpServerInfo_t.h"
#include "platform/corelib/RConfigDictionary.h"
#include "platform/corelib/RConfigManager.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcAppConfig.h"
#include "rtcbusiness/shared/components/RRtcConfigMgrBusiness.h"
#include "rtcbusiness/shared/conference/RRtcConfigGroup.h"
#include "rtcbusiness/shared/conference/RRtcConfigProcess.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRazUvodaMessageRouter.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;
namespace DD = Zq::Cadrimo::Config::DD;

namespace ConfigTest {
namespace {

// The configuration stack as the master control builds it, over the
// temporary application folder.
class ConfigProcessTest : public AppFolder
{
protected:
    void build()
    {
        cache = std::make_unique<RRazUvodaCache>();
        ctrl = std::make_unique<CacheMasterControl>(cache.get());
        appConfig = std::make_unique<RRtcAppConfig>();
        mgr = std::make_unique<RRtcConfigMgrBusiness>(RRtcBusinessConfig(ctrl.get()),
                                                      appConfig.get());
        process = std::make_unique<RRtcConfigProcess>(mgr.get());
    }
    void TearDown() override
    {
        process.reset();
        mgr.reset();
        appConfig.reset();
        ctrl.reset();
        cache.reset();
        AppFolder::TearDown();
    }
    slothjson::RMessageResponse_t send(const std::string &endpoint, int action,
                                       const std::string &data)
    {
        auto msg = RMessageTool::make_msg(
            RMessageTool::make_msg_header("app", endpoint.c_str(), "razuvoda", "app", 0, action),
            data);
        return process->process(&msg);
    }
    static std::string groupRequest(const std::string &parent, const std::string &group)
    {
        slothjson::RAppConfigGroupReq_t req;
        req.parent_name = parent;
        req.group_name = group;
        std::string text;
        slothjson::dump_to_string(req, text);
        return text;
    }
    RRtcConfigGroup askAppUi()
    {
        const auto r =
            send("rrazuvoda:rapp:config:groups:id", 0,
                 groupRequest(DD::RConfigDictionary::uiConfigGroupName(), DD::AppUI::group_name()));
        EXPECT_EQ(r.result.code, 100);
        slothjson::RAppConfigGroup_Response_t answer;
        EXPECT_TRUE(slothjson::load_from_string(r.data, answer)) << r.data;
        return RRtcConfigGroup(answer.group);
    }

    std::unique_ptr<RRazUvodaCache> cache;
    std::unique_ptr<CacheMasterControl> ctrl;
    std::unique_ptr<RRtcAppConfig> appConfig;
    std::unique_ptr<RRtcConfigMgrBusiness> mgr;
    std::unique_ptr<RRtcConfigProcess> process;
};

bool on(const RRtcConfigModule &m)
{
    return m.findProp(DD::AppUI::RUiModuleProp::enabled()).toString() == "true";
}

// What the main program's module switches read from the shipped group.
TEST_F(ConfigProcessTest, TheShippedGroupAnswersTheModuleSwitches)
{
    build();
    const RRtcConfigGroup group = askAppUi();
    const auto home = group.findModule(DD::AppUI::Varnost::module_name());
    const auto meeting = home.findModule(DD::AppUI::Varnost::Pelmark::module_name());
    namespace V = DD::AppUI::Varnost;
    const struct
    {
        const char *name;
        RRtcConfigModule module;
        bool enabled;
    } cases[] = {
        {"login", group.findModule(DD::AppUI::RLogin::module_name()), true},
        {"home frame", home, true},
        {"meeting page", meeting, true},
        {"join", meeting.findModule(V::Pelmark::RJoinMeeting::module_name()), true},
        {"start", meeting.findModule(V::Pelmark::RStartMeeting::module_name()), true},
        {"schedule", meeting.findModule(V::Pelmark::RScheduleMeeting::module_name()), true},
        {"meeting list", meeting.findModule(V::Pelmark::PelmarkList::module_name()), true},
        {"system settings", home.findModule(V::RSystemSetting::module_name()), true},
        {"incoming call", home.findModule(V::Mostrel::module_name()), true},
        {"address book", home.findModule(V::Belvord::module_name()), true},
        {"device detection", home.findModule(V::Elquint::module_name()), true},
        {"sorveni", home.findModule(V::RSorveni::module_name()), true},
        {"invitation", home.findModule(V::Zorbani::module_name()), true},
        {"live list", home.findModule(V::Ulmavin::module_name()), true},
        {"personal settings", home.findModule(V::RPersonalSetting::module_name()), true},
        {"record list", home.findModule(V::RRecordList::module_name()), true},
        {"screen sharing", home.findModule(V::Umbrast::module_name()), true},
        {"version update", home.findModule(V::Fanlowe::module_name()), true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(on(c.module), c.enabled) << c.name;
        // Every module is present, so a switch that reads false is a switch
        // turned off, not a module that went missing.
        EXPECT_FALSE(c.module.findProp(DD::AppUI::RUiModuleProp::enabled()).toString().empty())
            << c.name;
    }
    EXPECT_EQ(meeting.findProp(DD::AppUI::PelmarkModuleProp::defaultpage()).toString(),
              DD::AppUI::Varnost::Pelmark::RJoinMeeting::module_name());

    // A group that is not stored answers an empty group; bad data answers 104.
    const auto unknown = send("rrazuvoda:rapp:config:groups:id", 0, groupRequest("ui", "Nope"));
    EXPECT_EQ(unknown.result.code, 100);
    EXPECT_EQ(unknown.data, R"({"group":{"modules":{}}})");
    const auto bad = send("rrazuvoda:rapp:config:groups:id", 0, "not json");
    EXPECT_EQ(bad.result.code, 104);
    EXPECT_EQ(bad.data, "");
}

// The way the main program reaches the process: the master control's own
// router hands the group request and the application topics to the
// configuration process over the master control's manager.
TEST_F(ConfigProcessTest, TheMasterControlHandsTheGroupRequestToTheProcess)
{
    RRazUvodaCache hubCache;
    RRtcMasterControl hub(&hubCache);
    ASSERT_NE(hub.getConfigMgr(), nullptr);
    auto msg = RMessageTool::make_msg(
        RMessageTool::make_msg_header("app", "rrazuvoda:rapp:config:groups:id", "razuvoda", "app",
                                      0, 0),
        groupRequest("ui", "AppUI"));
    ASSERT_NE(dynamic_cast<RRtcConfigProcess *>(hub.router()->route(&msg)), nullptr);
    const auto r = hub.handleRMessage(msg);
    EXPECT_EQ(r.result.code, 100);
    EXPECT_EQ(r.header.to, "app");
    slothjson::RAppConfigGroup_Response_t answer;
    ASSERT_TRUE(slothjson::load_from_string(r.data, answer));
    EXPECT_TRUE(on(RRtcConfigGroup(answer.group)
                       .findModule(DD::AppUI::Varnost::module_name())
                       .findModule(DD::AppUI::Varnost::Pelmark::module_name())));
    for (const char *endpoint : {"rrazuvoda:rapp:apps", "rrazuvoda:rapp:apps:id:login"}) {
        auto app = RMessageTool::make_msg(
            RMessageTool::make_msg_header("app", endpoint, "razuvoda", "app", 0, 0),
            R"({"value":0})");
        const auto reply = hub.handleRMessage(app);
        EXPECT_EQ(reply.result.code, 100) << endpoint;
        EXPECT_NE(reply.data.find("\"login_enabled\":true"), std::string::npos) << endpoint;
    }
    // An update through the hub reaches the file and the hub's cache.
    auto update =
        RMessageTool::make_msg(RMessageTool::make_msg_header("app", "rrazuvoda:rapp:apps:id:meet",
                                                             "razuvoda", "app", 0, 1),
                               R"({"appid":0,"options":{"meeting":{"chat_enabled":true}}})");
    EXPECT_EQ(hub.handleRMessage(update).result.code, 100);
    Zq::RConfigManager reread;
    reread.setConfigDir(configDir());
    EXPECT_TRUE(reread.appBoolValue("meeting", "chat_enabled", false));
    slothjson::RApp_t app;
    ASSERT_TRUE(slothjson::load_from_string(hubCache.selectAppOptionsStr(0), app));
    EXPECT_TRUE(app.options.meeting.chat_enabled);
}

TEST_F(ConfigProcessTest, AMissingConfigurationIsAVisibleFailureWithDefaults)
{
    std::filesystem::remove_all(configDir() + "/xml");
    build();
    EXPECT_NE(logSinceSetUp().find("RRtcAppConfig::parse_XmlDir no configuration folder"),
              std::string::npos);
    EXPECT_FALSE(on(askAppUi().findModule(DD::AppUI::RLogin::module_name())));
    // The settings still start from their defaults.
    slothjson::RApp_t app;
    ASSERT_TRUE(slothjson::load_from_string(cache->selectAppOptionsStr(0), app));
    EXPECT_TRUE(app.options.login.login_enabled);
    EXPECT_EQ(cache->maxSelectLimit(), 11);
    EXPECT_EQ(send("rrazuvoda:rapp:config:groups:id:modules:id:props", 1,
                   R"({"parent_name":"ui","group_name":"AppUI","module_name":"Pelmark",)"
                   R"("props":{"options":{"enabled":"false"}}})")
                  .result.code,
              104);
}

TEST_F(ConfigProcessTest, AnEmptyStoreGivesTheDefaultSettings)
{
    build();
    slothjson::RApp_t app;
    ASSERT_TRUE(slothjson::load_from_string(cache->selectAppOptionsStr(0), app));
    EXPECT_TRUE(app.options.login.login_enabled);
    EXPECT_TRUE(app.options.invite.enabled);
    EXPECT_EQ(app.options.invite.messagecenter, 0);
    EXPECT_FALSE(app.options.ftp.filetrans_fuc);
    EXPECT_TRUE(app.options.localscreen.show_local);
    EXPECT_EQ(app.screenThreshold.maxcount, 1);
    EXPECT_FALSE(app.options.meeting.chat_enabled);
    EXPECT_EQ(cache->maxSelectLimit(), 11);
    EXPECT_EQ(cache->selectVideoType(), 0);
    EXPECT_EQ(cache->getProductOptions().pdtype, 0);
    EXPECT_EQ(cache->getProductOptions().clienttype, 100);
    EXPECT_TRUE(cache->getFunctionOptions().speakerisvalid);
    EXPECT_NE(read(configDir() + "/zqapp.ini").find("[localscreen]\nshow_local=true"),
              std::string::npos);
}

TEST_F(ConfigProcessTest, SettingTopicsAnswerAndWriteWhatTheyShould)
{
    build();
    // Both forms of the application topic reach its handler.
    EXPECT_EQ(send("rrazuvoda:rapp:apps", 0, R"({"value":0})").result.code, 100);
    EXPECT_EQ(send("rrazuvoda:rapp:apps:id", 0, R"({"value":0})").result.code, 100);
    const auto login = send("rrazuvoda:rapp:apps:id:login", 0, R"({"value":0})");
    EXPECT_EQ(login.result.code, 100);
    EXPECT_NE(login.data.find("\"login_enabled\":true"), std::string::npos);
    EXPECT_EQ(send("rrazuvoda:rapp:apps:id:login", 0, "[").result.code, 104);

    // Without "autoupdate" the login options are kept but not written.
    const std::string before = read(configDir() + "/zqapp.ini");
    EXPECT_EQ(send("rrazuvoda:rapp:apps:id:login", 1,
                   R"({"appid":0,"options":{"login":{"ishavedbus":true,"autoupdate":false}}})")
                  .result.code,
              100);
    EXPECT_EQ(read(configDir() + "/zqapp.ini"), before);
    EXPECT_NE(
        send("rrazuvoda:rapp:apps:id:login", 0, R"({"value":0})").data.find("\"ishavedbus\":true"),
        std::string::npos);
    EXPECT_EQ(send("rrazuvoda:rapp:apps:id:login", 1,
                   R"({"appid":0,"options":{"login":{"ishavedbus":true,"ip":"10.1.1.1"}}})")
                  .result.code,
              100);
    Zq::RConfigManager reread;
    reread.setConfigDir(configDir());
    EXPECT_TRUE(reread.appBoolValue("login", "ishavedbus", false));
    EXPECT_EQ(reread.appStringValue("login", "dbusip", ""), "10.1.1.1");

    // The application update writes login, invitation and FTP, not meeting.
    EXPECT_EQ(send("rrazuvoda:rapp:apps:id", 1,
                   R"({"appid":0,"options":{"invite":{"note ":1},"ftp":{"filetrans_fuc":true},)"
                   R"("meeting":{"chat_enabled":true}}})")
                  .result.code,
              100);
    Zq::RConfigManager after;
    after.setConfigDir(configDir());
    EXPECT_EQ(after.appIntValue("invite", "note", 0), 1);
    EXPECT_TRUE(after.appBoolValue("ftp", "filetrans_fuc", false));
    EXPECT_FALSE(after.appBoolValue("meeting", "chat_enabled", false));

    // A write that fails is a failure for the caller, and the file stays.
    const std::string written = read(configDir() + "/zqapp.ini");
    {
        FileSizeLimit limit(8);
        EXPECT_EQ(send("rrazuvoda:rapp:apps:id", 1,
                       R"({"appid":0,"options":{"ftp":{"filetrans_fuc":false}}})")
                      .result.code,
                  104);
    }
    EXPECT_EQ(read(configDir() + "/zqapp.ini"), written);
    // Nor do the running settings take what the file refused.
    const std::string running = cache->selectAppOptionsStr(0);
    const auto refused = [&](const char *endpoint, const std::string &data) {
        FileSizeLimit limit(8);
        return send(endpoint, 1, data).result.code;
    };
    EXPECT_EQ(refused("rrazuvoda:rapp:apps:id:ftp",
                      R"({"appid":0,"options":{"ftp":{"filetrans_fuc":false}}})"),
              104);
    EXPECT_EQ(refused("rrazuvoda:rapp:apps:id:invite",
                      R"({"appid":0,"options":{"invite":{"note ":0,"oa":1}}})"),
              104);
    EXPECT_EQ(refused("rrazuvoda:rapp:apps:id:meet",
                      R"({"appid":0,"options":{"meeting":{"chat_enabled":true}}})"),
              104);
    EXPECT_EQ(refused("rrazuvoda:rapp:apps:id:login",
                      R"({"appid":0,"options":{"login":{"ishavedbus":false,"ip":"10.9.9.9"}}})"),
              104);
    EXPECT_EQ(refused("rrazuvoda:rapp:apps:id",
                      R"({"appid":0,"options":{"ftp":{"filetrans_fuc":false}}})"),
              104);
    EXPECT_EQ(cache->selectAppOptionsStr(0), running);
    EXPECT_EQ(read(configDir() + "/zqapp.ini"), written);

    // Removes change nothing and say so; an unknown endpoint is not served.
    EXPECT_EQ(send("rrazuvoda:rapp:apps:id:meet", 2, "{}").result.code, 104);
    EXPECT_EQ(send("rrazuvoda:rapp:config:groups", 1, "{}").result.code, 103);
    EXPECT_EQ(send("rrazuvoda:rapp:other", 0, "{}").result.code, 101);
}

TEST_F(ConfigProcessTest, ModulePropertyUpdatesReachFileAndCacheTogether)
{
    build();
    const auto r = send("rrazuvoda:rapp:config:groups:id:modules:id:props", 1,
                        R"({"parent_name":"ui","group_name":"AppUI","module_name":"Pelmark",)"
                        R"("props":{"options":{"enabled":"false","defaultpage":"PelmarkList"}}})");
    EXPECT_EQ(r.result.code, 100);
    const auto meeting = askAppUi().findModule("Varnost").findModule("Pelmark");
    EXPECT_EQ(meeting.findProp("enabled").toString(), "false");
    EXPECT_EQ(meeting.findProp("defaultpage").toString(), "PelmarkList");
    RRtcAppConfig reread;
    EXPECT_EQ(RRtcConfigGroup(reread.groups().at("ui").groups.at("AppUI"))
                  .findModule("Varnost")
                  .findModule("Pelmark")
                  .findProp("defaultpage")
                  .toString(),
              "PelmarkList");

    // Names from the bus that are not loaded, or that would leave the
    // folder, are refused and change neither the file nor the cache.
    const std::string file = read(uiDir() + "/AppUI.xml");
    const char *refused[] = {
        R"({"parent_name":"..","group_name":"AppUI","module_name":"Pelmark","prop_name":"enabled","prop_value":"true"})",
        R"({"parent_name":"ui","group_name":"../ui/AppUI","module_name":"Pelmark","prop_name":"enabled","prop_value":"true"})",
        R"({"parent_name":"ui","group_name":"AppUI","module_name":"Nope","prop_name":"enabled","prop_value":"true"})",
        R"({"parent_name":"ui","group_name":"AppUI","module_name":"Pelmark","prop_name":"undeclared","prop_value":"1"})",
    };
    for (const char *data : refused) {
        EXPECT_EQ(
            send("rrazuvoda:rapp:config:groups:id:idmodules:id:props:id", 1, data).result.code, 104)
            << data;
    }
    EXPECT_EQ(read(uiDir() + "/AppUI.xml"), file);
    EXPECT_EQ(askAppUi().findModule("Varnost").findModule("Pelmark").findProp("enabled").toString(),
              "false");
}

TEST_F(ConfigProcessTest, SecretsReachNeitherLogsNorBusReplies)
{
    const std::string ftpPwd = "Ftp-Secret-4821";
    const std::string clientSecret = "Client-Secret-9313";
    write(configDir() + "/zqapp.ini", "[login]\nclient_id=cid\nclient_secret=" + clientSecret +
                                          "\n[ftp]\nhost=ftp.example\nusername=u\npwd=" + ftpPwd +
                                          "\n");
    build();
    std::string replies;
    for (const char *endpoint : {"rrazuvoda:rapp:apps:id", "rrazuvoda:rapp:apps:id:login"})
        replies += send(endpoint, 0, R"({"value":0})").data;
    const auto ftp = send("rrazuvoda:rapp:ftps", 0, "");
    EXPECT_EQ(ftp.result.code, 100);
    EXPECT_NE(ftp.data.find("ftp.example"), std::string::npos);
    replies += ftp.data;

    const std::string newPwd = "New-Ftp-Pwd-7764";
    const auto update =
        send("rrazuvoda:rapp:ftps", 1,
             R"({"host":"h2","port":"21","username":"u2","pwd":")" + newPwd + R"("})");
    EXPECT_EQ(update.result.code, 100);
    replies += update.data;
    replies += send("rrazuvoda:rapp:ftps", 0, "").data;

    const std::string log = logSinceSetUp();
    for (const std::string &secret : {ftpPwd, clientSecret, newPwd}) {
        EXPECT_EQ(replies.find(secret), std::string::npos) << secret;
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    }
    // The new password is stored sealed, and read back whole by a new start.
    const std::string stored = read(configDir() + "/zqapp.ini");
    EXPECT_EQ(stored.find(newPwd), std::string::npos);
    process.reset();
    mgr.reset();
    ctrl.reset();
    cache.reset();
    build();
    EXPECT_EQ(cache->configOptionTable()->selectFtpServerInfo().pwd, newPwd);
}

// A client secret sent on the bus is no more logged than one read from
// the file.
TEST_F(ConfigProcessTest, AClientSecretSentOnTheBusStaysOutOfTheLog)
{
    build();
    const std::string secret = "Bus-Client-Secret-5127";
    for (const char *endpoint : {"rrazuvoda:rapp:apps:id:login", "rrazuvoda:rapp:apps:id"}) {
        send(endpoint, 1,
             R"({"appid":0,"options":{"login":{"client_id":"cid","client_secret":")" + secret +
                 R"(","appSecret":")" + secret + R"("}}})");
    }
    EXPECT_NE(logSinceSetUp().find("RRtcConfigProcess::update::data:"), std::string::npos);
    EXPECT_EQ(logSinceSetUp().find(secret), std::string::npos);
}

// When the FTP password cannot be sealed the update fails and the stored
// server, its password included, stays in the file and in the cache.
TEST_F(ConfigProcessTest, AnFtpPasswordThatCannotBeSealedKeepsTheStoredServer)
{
    build();
    ASSERT_EQ(send("rrazuvoda:rapp:ftps", 1,
                   R"({"host":"h1","port":"21","username":"u1","pwd":"First-Pwd-1"})")
                  .result.code,
              100);
    const std::string stored = read(configDir() + "/zqapp.ini");
    // No key can be had: its folder's place is taken by a file.
    const char *oldXdg = std::getenv("XDG_CONFIG_HOME");
    const std::string keptXdg = oldXdg ? oldXdg : "";
    const std::string xdg = m_root + "/xdg";
    std::filesystem::create_directories(xdg);
    write(xdg + "/quenlor", "not a folder");
    ::setenv("XDG_CONFIG_HOME", xdg.c_str(), 1);
    const int code = send("rrazuvoda:rapp:ftps", 1,
                          R"({"host":"h2","port":"2121","username":"u2","pwd":"Second-Pwd-2"})")
                         .result.code;
    if (oldXdg)
        ::setenv("XDG_CONFIG_HOME", keptXdg.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(code, 104);
    EXPECT_EQ(read(configDir() + "/zqapp.ini"), stored);
    const auto info = cache->configOptionTable()->selectFtpServerInfo();
    EXPECT_EQ(info.host, "h1");
    EXPECT_EQ(info.pwd, "First-Pwd-1");
}

} // namespace
} // namespace ConfigTest
