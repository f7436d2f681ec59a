/*
 * Checks the meeting client's call record and its answers when there is no program to drive, then
 * the branding configuration and the process base class. The client and the configuration are
 * process-wide singletons, so state would carry over from one test to the next. The client tests
 * therefore destroy the client before and after their work, and the branding test empties its
 * texts at the end. Join answers arrive on another thread, which is why Callback guards its
 * results and offers a timed wait.
 */
#include "platform/plugincore/RAppCustomConfig.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "platform/plugincore/RQtProcess.h"
#include "platform/plugincore/VideoClientCallBack.h"
#include "restclient/operations/RRazUvodaRestfulMgr.h"

#include <gtest/gtest.h>

#include <condition_variable>

namespace {

// Counts the join answers (they come on the client's worker thread).
class Callback : public VideoClientCallBack
{
public:
    void joinMeetingCallback(RResult result, RRoomInfo *room) override
    {
        {
            // The inner scope releases the lock before notify_all, so a woken waiter does not at
            // once block on a mutex still held here.
            Zq::RMutexLocker lock(m_lock);
            m_results.push_back(result);
            m_withRoom = m_withRoom || room != nullptr;
        }
        m_arrived.notify_all();
    }
    bool waitFor(size_t n)
    {
        Zq::RUniqueLock lock(m_lock);
        // The predicate is tested with the lock held, which the static analysis cannot see inside
        // a lambda. Testing the count covers both spurious wake-ups and an answer that came before
        // the wait began; after 60 seconds with fewer than n results the wait gives false.
        return lock.wait_for(m_arrived, std::chrono::seconds(60),
                             [&]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return m_results.size() >= n; });
    }
    // Hands out a copy taken under the lock, so the caller can look through it while the worker
    // thread adds more.
    std::vector<RResult> results()
    {
        Zq::RMutexLocker lock(m_lock);
        return m_results;
    }

private:
    Zq::RMutex m_lock;
    std::condition_variable m_arrived;
    std::vector<RResult> m_results ZQ_GUARDED_BY(m_lock);
    bool m_withRoom ZQ_GUARDED_BY(m_lock) = false;
};

TEST(RDaveVOClientTest, RecordsCallsAndAnswersFromItsState)
{
    // No application object, so no meeting program to drive: a join is
    // answered at once as failed (code 2, no program).
    const std::string domain = RRazUvodaRestfulMgr::restfulDomain();
    RRazUvodaRestfulMgr::setRestfulDomain("");
    // Start from a new client: the record is compared as a whole below, so a call left by an
    // earlier test would fail it.
    RDaveVOClient::destoryVideoClient();
    RDaveVOClient *client = RDaveVOClient::getInstance();
    EXPECT_EQ(client, RDaveVOClient::getInstance());
    // The client is given the address of this local, so cb has to outlive its use there; the
    // client is destroyed further down, before cb goes out of scope.
    Callback cb;
    client->setCallBack(&cb);
    EXPECT_EQ(client->callBack(), &cb);
    EXPECT_FALSE(client->isMeetingRunning());
    EXPECT_EQ(client->getConferenceID(), "");

    RoomConfiguration config;
    config.muteAudio = true;
    // 0 says only that the request was taken. The outcome comes separately through the callback,
    // here as a failure with code 2.
    EXPECT_EQ(client->joinMeeting("8001", config), 0);
    // The wait also fixes the order of the record: the "answered 2" entry must be in place before
    // setLoginInfo adds its own.
    ASSERT_TRUE(cb.waitFor(1));
    ASSERT_EQ(cb.results().size(), 1u);
    EXPECT_FALSE(cb.results()[0].bSuccess) << "no program is no joined meeting";
    EXPECT_EQ(cb.results()[0].iErrorCode, 2);
    EXPECT_FALSE(client->isMeetingRunning());
    RAccountInfo account;
    account.suid = 42;
    account.serverAddress = "srv";
    account.token = "secret-token";
    client->setLoginInfo(account);
    client->setAccountName("ann");
    // Puts the client into a meeting directly, with no program involved; this call leaves no entry
    // in the expected record.
    client->setMeetingRunning(true, "8001@srv");
    EXPECT_TRUE(client->isMeetingRunning());
    EXPECT_EQ(client->getConferenceID(), "8001@srv");
    client->leaveMeeting();
    EXPECT_FALSE(client->isMeetingRunning());
    client->logoutNotice();
    client->reset(0, 0, 0, 0, 0);

    // Entries carry the arguments that matter for tracing but not the sensitive ones: setLoginInfo
    // shows the suid and the server, and setAccountName shows no name. The test sets muteAudio
    // alone, so openVideo comes from the configuration as constructed.
    const std::vector<std::string> expected = {"setCallBack",
                                               "joinMeeting 8001 muteAudio openVideo",
                                               "joinMeeting 8001 answered 2",
                                               "setLoginInfo 42 srv",
                                               "setAccountName",
                                               "leaveMeeting",
                                               "logoutNotice",
                                               "reset 0 0 0 0 0"};
    EXPECT_EQ(client->calls(), expected);
    for (const std::string &call : client->calls())
        EXPECT_EQ(call.find("secret-token"), std::string::npos) << "tokens stay out of the record";
    EXPECT_EQ(client->accountName(), "") << "the logout notice forgets the account";

    RDaveVOClient::destoryVideoClient();
    EXPECT_TRUE(RDaveVOClient::getInstance()->calls().empty()) << "a new client after destruction";
    // The check above created another client through getInstance, so that one has to go too.
    RDaveVOClient::destoryVideoClient();
    RRazUvodaRestfulMgr::setRestfulDomain(domain);
}

TEST(RDaveVOClientTest, CallLogKeepsTheNewestWhenFull)
{
    RDaveVOClient::destoryVideoClient();
    RDaveVOClient *client = RDaveVOClient::getInstance();
    client->setCallBack(nullptr);
    // 100 calls past the limit, plus the setCallBack before them, so the log must drop entries.
    const int n = static_cast<int>(RDaveVOClient::kCallLogLimit) + 100;
    for (int i = 0; i < n; ++i)
        client->setTranscriptionDisplay(std::to_string(i));
    const std::vector<std::string> calls = client->calls();
    ASSERT_LE(calls.size(), RDaveVOClient::kCallLogLimit);
    // The log may drop a block of old entries at once, so its size is given as a range: with a
    // limit of 1000, anything from 750 to 1000 passes.
    ASSERT_GE(calls.size(), RDaveVOClient::kCallLogLimit * 3 / 4);
    EXPECT_NE(calls.front(), "setCallBack") << "the oldest calls were dropped";
    // The newest run is kept, in order, ending with the last call.
    EXPECT_EQ(calls.back(), "setTranscriptionDisplay " + std::to_string(n - 1));
    // The number the oldest kept entry should carry. With a limit of 1000, n is 1100; if 800
    // entries remain, first is 300 and the entries must run from 300 to 1099 without a gap.
    const int first = n - static_cast<int>(calls.size());
    // ASSERT stops at the first mismatch; one shifted entry would otherwise report a failure for
    // nearly the whole log.
    for (size_t i = 0; i < calls.size(); ++i)
        ASSERT_EQ(calls[i], "setTranscriptionDisplay " + std::to_string(first + int(i))) << i;
    RDaveVOClient::destoryVideoClient();
}

TEST(RAppCustomConfigTest, KeepsTheGroupAndTheText)
{
    RAppCustomConfig *config = RAppCustomConfig::getInstance();
    EXPECT_EQ(config, RAppCustomConfig::getInstance());
    // Holds as long as nothing earlier in the same process has set an interface on the singleton.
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
    // iconPath answers with the windowicon text, the same as getWindowIcon.
    EXPECT_EQ(config->iconPath(), "img/w.png");
    EXPECT_EQ(config->getTitleIcon(), "img/t.png");
    EXPECT_EQ(config->getAppTitle(), "Title");
    EXPECT_EQ(config->getClientInd(), "c");
    EXPECT_EQ(config->getLoadingAnimation(), "a.gif");
    // setTexts replaces the whole set and does not merge: appname_cn was given above but not here,
    // so it reads as empty afterwards.
    config->setTexts({{"appname_en", "Other"}});
    EXPECT_EQ(config->getAppNameEn(), "Other");
    EXPECT_EQ(config->getAppNameCn(), "");
    // Leaves the singleton without texts for whichever test runs next.
    config->setTexts({});
}

TEST(RQtProcessTest, BaseAnswersNothing)
{
    RQtProcess process;
    EXPECT_TRUE(process.sendMessage("{}").isEmpty());
    // notifyMessage takes a pointer, so the text needs a named object that lives through the call.
    const std::string text = "{}";
    EXPECT_TRUE(process.notifyMessage(&text).isEmpty());
}

} // namespace
