#include "platform/plugincore/RAppCustomConfig.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "platform/plugincore/RQtProcess.h"
#include "platform/plugincore/VideoClientCallBack.h"

#include <gtest/gtest.h>

namespace {

class Callback : public VideoClientCallBack
{
};

TEST(RDaveVOClientTest, RecordsCallsAndAnswersFromItsState)
{
    RDaveVOClient::destoryVideoClient();
    RDaveVOClient *client = RDaveVOClient::getInstance();
    EXPECT_EQ(client, RDaveVOClient::getInstance());
    Callback cb;
    client->setCallBack(&cb);
    EXPECT_EQ(client->callBack(), &cb);
    EXPECT_FALSE(client->isMeetingRunning());
    EXPECT_EQ(client->getConferenceID(), "");

    RoomConfiguration config;
    config.muteAudio = true;
    EXPECT_EQ(client->joinMeeting("8001", config), 0);
    RAccountInfo account;
    account.suid = 42;
    account.serverAddress = "srv";
    account.token = "secret-token";
    client->setLoginInfo(account);
    client->setAccountName("ann");
    client->setMeetingRunning(true, "8001@srv");
    EXPECT_TRUE(client->isMeetingRunning());
    EXPECT_EQ(client->getConferenceID(), "8001@srv");
    client->leaveMeeting();
    EXPECT_FALSE(client->isMeetingRunning());
    client->logoutNotice();
    client->reset(0, 0, 0, 0, 0);

    const std::vector<std::string> expected = {
        "setCallBack",         "joinMeeting 8001 muteAudio openVideo",
        "setLoginInfo 42 srv", "setAccountName",
        "leaveMeeting",        "logoutNotice",
        "reset 0 0 0 0 0"};
    EXPECT_EQ(client->calls(), expected);
    for (const std::string &call : client->calls())
        EXPECT_EQ(call.find("secret-token"), std::string::npos) << "tokens stay out of the record";
    EXPECT_EQ(client->accountName(), "") << "the logout notice forgets the account";

    RDaveVOClient::destoryVideoClient();
    EXPECT_TRUE(RDaveVOClient::getInstance()->calls().empty()) << "a new client after destruction";
    RDaveVOClient::destoryVideoClient();
}

TEST(RDaveVOClientTest, CallLogKeepsTheNewestWhenFull)
{
    RDaveVOClient::destoryVideoClient();
    RDaveVOClient *client = RDaveVOClient::getInstance();
    client->setCallBack(nullptr);
    const int n = static_cast<int>(RDaveVOClient::kCallLogLimit) + 100;
    for (int i = 0; i < n; ++i)
        client->setTranscriptionDisplay(std::to_string(i));
    const std::vector<std::string> calls = client->calls();
    ASSERT_LE(calls.size(), RDaveVOClient::kCallLogLimit);
    ASSERT_GE(calls.size(), RDaveVOClient::kCallLogLimit * 3 / 4);
    EXPECT_NE(calls.front(), "setCallBack") << "the oldest calls were dropped";
    // The newest run is kept, in order, ending with the last call.
    EXPECT_EQ(calls.back(), "setTranscriptionDisplay " + std::to_string(n - 1));
    const int first = n - static_cast<int>(calls.size());
    for (size_t i = 0; i < calls.size(); ++i)
        ASSERT_EQ(calls[i], "setTranscriptionDisplay " + std::to_string(first + int(i))) << i;
    RDaveVOClient::destoryVideoClient();
}

TEST(RAppCustomConfigTest, KeepsTheGroupAndTheText)
{
    RAppCustomConfig *config = RAppCustomConfig::getInstance();
    EXPECT_EQ(config, RAppCustomConfig::getInstance());
    EXPECT_EQ(config->razuvodaInterface(), nullptr);
    config->setConfigGroupName("AppUI");
    config->setCustomConfig("x");
    EXPECT_EQ(config->configGroupName(), "AppUI");
    EXPECT_EQ(config->customConfig(), "x");
}

TEST(RAppCustomConfigTest, BrandingTextsByKeyAndEmptyWhenAbsent)
{
    RAppCustomConfig *config = RAppCustomConfig::getInstance();
    config->setTexts({{"appname_cn", "名"},
                      {"appname_en", "Name"},
                      {"trayicon", "img/tray.png"},
                      {"windowicon", "img/w.png"},
                      {"titleicon", "img/t.png"},
                      {"apptitle", "Title"},
                      {"clientind", "c"},
                      {"loadinganimation", "a.gif"}});
    EXPECT_EQ(config->getAppNameCn(), "名");
    EXPECT_EQ(config->getAppNameEn(), "Name");
    EXPECT_EQ(config->getTrayIcon(), "img/tray.png");
    EXPECT_EQ(config->getWindowIcon(), "img/w.png");
    EXPECT_EQ(config->getTitleIcon(), "img/t.png");
    EXPECT_EQ(config->getAppTitle(), "Title");
    EXPECT_EQ(config->getClientInd(), "c");
    EXPECT_EQ(config->getLoadingAnimation(), "a.gif");
    config->setTexts({{"appname_en", "Other"}});
    EXPECT_EQ(config->getAppNameEn(), "Other");
    EXPECT_EQ(config->getAppNameCn(), "");
    config->setTexts({});
}

TEST(RQtProcessTest, BaseAnswersNothing)
{
    RQtProcess process;
    EXPECT_TRUE(process.sendMessage("{}").isEmpty());
    const std::string text = "{}";
    EXPECT_TRUE(process.notifyMessage(&text).isEmpty());
}

} // namespace
