/*
 * Builds the real-time control core on a temporary copy of the shipped configuration and checks
 * the paths that run through it: engine signals into the cache, pushes out to the interface
 * callback, error texts, commands, the live list and the version query. The fixture prepares the
 * folder and points the application at it, so a core has to be built inside a test body, after
 * SetUp. State is read back through the cache the core owns, through its master control, or
 * through the process-wide plug-in manager. Because that manager outlives a single test, tests
 * which change its binding undo it before they end. Hand-written observers and callbacks record
 * what reaches them, and the log file serves as evidence where a call reports nothing else.
 */
#include "messages/RCmds_t.h"
#include "messages/RLives_Response_t.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/room/RRtcEngineCallback.h"
#include "rtcbusiness/meeting/room/ZQSdk.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcControl.h"
#include "rtcbusiness/shared/components/RRtcDataObserver.h"
#include "rtcbusiness/shared/components/RRtcErrorTable.h"
#include "rtcbusiness/shared/components/RRtcGuiMgrBusiness.h"
#include "rtcbusiness/shared/components/RRtcLivesMgrBusiness.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcPublicCache.h"
#include "rtcbusiness/shared/hub/RDaveVOCallback.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

// Reads the whole file in binary mode, so that its size equals the byte count on disk. A file that
// can't be opened gives an empty string instead of an error, which makes a log not yet created
// count as length 0.
std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A temporary application folder with the shipped configuration.
class ControlCoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the X characters in place, so the pattern has to be a writable array,
        // not a pointer to a literal.
        char pattern[] = "/tmp/rtc-control-XXXXXX";
        m_root = mkdtemp(pattern);
        // The recursive option brings subfolders along. Working on a copy lets a test overwrite a
        // configuration file, as the malformed table test does, without touching the shipped one.
        fs::copy(QUENLOR_SHIPPED_CONFIG, m_root + "/config", fs::copy_options::recursive);
        ::setenv(Zq::RApp::appDirEnvName(), m_root.c_str(), 1);
        Zq::RLog::setTraceLevel(0);
        // Remembers how long the log already is, since it may hold lines of earlier tests. With
        // 500 bytes now and 620 later, logSinceSetUp() returns the last 120.
        m_logStart = readFile(Zq::RLog::currentLogFile()).size();
    }
    void TearDown() override
    {
        ::unsetenv(Zq::RApp::appDirEnvName());
        // The overload with an error code keeps a failed removal from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }
    // Relies on the log only growing while a test runs: if the current log file became shorter
    // than the remembered start, substr would throw std::out_of_range.
    std::string logSinceSetUp() const
    {
        return readFile(Zq::RLog::currentLogFile()).substr(m_logStart);
    }

    std::string m_root;
    std::size_t m_logStart = 0;
};

// Exposes the cache the control core owns.
class ProbeControl : public RRtcControl
{
public:
    using RRtcControl::cache;
};

// Counts notifications, so a test can tell one call from a repeated or a missing one. The counters
// are plain integers and are read only after the call that notifies has returned or the thread
// involved has been joined.
class CountingObserver : public RRtcDataObserver
{
public:
    void onItemListBeAllSet() override { ++allSet; }
    void onSubtitleUpdate() override { ++subtitle; }
    int allSet = 0;
    int subtitle = 0;
};

// Keeps a copy of each push in order of arrival. The number of entries shows whether an unchanged
// reply was pushed again, and the copied header can be checked after the call has returned.
class PushRecorder : public RDaveVOCallback
{
public:
    slothjson::RMessageResponse_t recv_msg(const std::string &) override { return {}; }
    int recv_push_msg(const slothjson::RMessage_t &msg) override
    {
        pushes.push_back(msg);
        return 0;
    }
    std::vector<slothjson::RMessage_t> pushes;
};

// Builds the record of a user who is online, with a nickname derived from the user id, such as
// "user77". Passing -1 cast to uint32_t gives the largest 32-bit value, which the tests use for a
// terminal whose id isn't known.
Zq::RRazUvodaItemState onlineState(int suid, uint32_t terId)
{
    Zq::RRazUvodaItemState s;
    s.setSuid(suid);
    s.setOnline(true);
    s.setTerId(terId);
    s.setNickName("user" + std::to_string(suid));
    return s;
}

// What each step of building and tearing down makes reachable: built, the
// cache holds every error's texts, the master control works over that cache
// and the plug-in manager reaches it, and an engine event travels the whole
// chain (engine signals, callback, core, hub, terminal manager) into the
// cache; torn down, the engine wrapper is gone and nothing reaches the
// master control any longer.
TEST_F(ControlCoreTest, BuiltAndDestroyedInOrder)
{
    // Held by pointer so that the test decides when the core goes and can look at the process-wide
    // objects afterwards.
    auto control = std::make_unique<ProbeControl>();
    RRazUvodaCache *cache = control->cache();
    ASSERT_NE(cache, nullptr);
    EXPECT_FALSE(cache->selectErrorInfo().empty());
    RRtcMasterControl *master = control->masterCtrl();
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->cache(), cache);
    EXPECT_EQ(RRtcPluginMgr::instance()->masterCtrl(), master);
    // The core hands out its callback through a base type. The cast both proves the concrete type
    // and gives access to control().
    auto *callback = dynamic_cast<RRtcEngineCallback *>(control->engineCallback());
    ASSERT_NE(callback, nullptr);
    EXPECT_EQ(callback->control(), control.get());
    ASSERT_NE(ZQ::ZQSdk::current(), nullptr);

    // User id and terminal id differ on purpose: the engine signals below name user 77, while the
    // state is looked up by terminal 7. The checks pass only if the chain translates one into the
    // other.
    control->addItem(onlineState(77, 7));
    ASSERT_EQ(control->termState(7).suid(), 77);
    ZQ::ZQSdk::instance()->getRtcEngineSignals()->onUserAudioMute(77);
    EXPECT_EQ(control->termState(7).audioState(), Zq::Mute);
    ZQ::ZQSdk::instance()->getRtcEngineSignals()->onUserAudioUnmute(77);
    EXPECT_EQ(control->termState(7).audioState(), Zq::UnMute);

    // From here on cache, master and callback point to freed objects, so the remaining checks ask
    // only the static accessors.
    control.reset();
    EXPECT_EQ(ZQ::ZQSdk::current(), nullptr);
    EXPECT_EQ(RRtcPluginMgr::instance()->masterCtrl(), nullptr);
}

// What the order means for the parts: a push still being delivered while the
// core goes may read the cache and the engine callback (the master control
// stops its push thread before either is freed; the sanitizers see a read of
// a freed one), and once the core is gone the plug-in manager no longer
// reaches its master control and no observer hears from it.
TEST_F(ControlCoreTest, PartsOutliveTheMasterControlThatUsesThem)
{
    // Holds a push in the middle of its delivery. It reports its arrival through entered, then
    // waits for released, and only then reads the cache and the engine callback. Both flags are
    // guarded by lock and announced through changed.
    struct ReadingUi : RDaveVOCallback
    {
        slothjson::RMessageResponse_t recv_msg(const std::string &) override { return {}; }
        int recv_push_msg(const slothjson::RMessage_t &) override
        {
            std::unique_lock<std::mutex> hold(lock);
            entered = true;
            changed.notify_all();
            // The wait gives up the mutex while it blocks, which lets the test thread take it and
            // set released. The predicate covers spurious wake-ups and also a release that came
            // before the wait began.
            changed.wait(hold, [this] { return released; });
            // Read what the master control relies on while it goes.
            status = cache->selectConfStatus().confMode();
            owner = callback->control();
            ++delivered;
            return 0;
        }
        RRazUvodaCache *cache = nullptr;
        RRtcEngineCallback *callback = nullptr;
        RRtcControl *owner = nullptr;
        // A start value that the test takes to mean "not read yet".
        int status = -2;
        int delivered = 0;
        bool entered = false;
        bool released = false;
        std::mutex lock;
        std::condition_variable changed;
    } ui;
    // Declared before the core, as ui is, so that both are destroyed after it even when an
    // assertion leaves the test early. The core and its master control keep pointers to them.
    CountingObserver observer;
    auto control = std::make_unique<ProbeControl>();
    // Kept only as an address to compare with what the push saw; it isn't dereferenced once the
    // core is gone.
    RRtcControl *const core = control.get();
    ui.cache = control->cache();
    ui.callback = dynamic_cast<RRtcEngineCallback *>(control->engineCallback());
    ASSERT_NE(ui.callback, nullptr);
    control->addObserver(&observer);
    RRtcMasterControl *ctrl = control->masterCtrl();
    EXPECT_EQ(RRtcPluginMgr::instance()->masterCtrl(), ctrl);
    ctrl->setDaveVOCallback(&ui);
    ctrl->push_msg_v2(RMessageTool::make_msg(
        RMessageTool::make_msg_header("client", "terminals:id:states:nickname", "davevo", "client",
                                      0, 1),
        "n"));
    {
        // Teardown mustn't start until the push is inside the callback. Otherwise the push could
        // still be waiting its turn when the core goes, and the test would no longer cover a
        // delivery in progress.
        std::unique_lock<std::mutex> hold(ui.lock);
        ui.changed.wait(hold, [&] { return ui.entered; });
    }
    // Destroying the core waits for the push thread, and that thread is blocked until released is
    // set below. Calling reset() on this thread would therefore never return.
    std::thread teardown([&] { control.reset(); });
    {
        std::lock_guard<std::mutex> hold(ui.lock);
        ui.released = true;
        ui.changed.notify_all();
    }
    // The join orders the callback's writes before the reads below, which is why those take no
    // lock.
    teardown.join();
    EXPECT_EQ(ui.delivered, 1);
    EXPECT_EQ(ui.owner, core);
    EXPECT_NE(ui.status, -2); // read, whatever the value
    EXPECT_EQ(RRtcPluginMgr::instance()->masterCtrl(), nullptr);
    EXPECT_EQ(observer.allSet, 0);
}

// The application business's form: the same core without an engine.
TEST_F(ControlCoreTest, WithoutEngineThereIsNoEngineCallback)
{
    RRtcControl control(RRtcControl::Engine::None);
    EXPECT_EQ(control.engineCallback(), nullptr);
    ASSERT_NE(control.masterCtrl(), nullptr);
    EXPECT_FALSE(control.masterCtrl()->cache()->selectErrorInfo().empty());
    EXPECT_EQ(control.masterCtrl()->cache()->form(), RRazUvodaCache::Form::Donquil);
    // The second core is built while the first still lives, so each cache is reached through its
    // own core, not through the plug-in manager, which gives out a single master control.
    RRtcControl attached(RRtcControl::Engine::Attached);
    EXPECT_EQ(attached.masterCtrl()->cache()->form(), RRazUvodaCache::Form::Corvend);
}

// Follows three users through the cache. The item id comes from a range chosen by the online
// state, 1 to 50000 online and 50001 upward offline, and is separate from the terminal id, by
// which the later mute, rename and drop calls find their record.
TEST_F(ControlCoreTest, ItemsGetIdsByOnlineStateAndKeepTheirRecordWhenDropped)
{
    ProbeControl control;
    RRazUvodaCache *cache = control.cache();
    // Online without a terminal id: a new item id, and terminal id 0
    // (unknown) rather than the item id, which could be another terminal's.
    control.addItem(onlineState(11, static_cast<uint32_t>(-1)));
    const uint32_t item = cache->getItemId(11);
    ASSERT_GE(item, 1u);
    ASSERT_LT(item, 50001u);
    EXPECT_EQ(cache->selectItemBySuid(11).state().terId(), 0u);
    EXPECT_EQ(cache->selectItemBySuid(11).id(), item);
    // Offline: an id of the offline range, the terminal id kept.
    Zq::RRazUvodaItemState offline = onlineState(12, static_cast<uint32_t>(-1));
    offline.setOnline(false);
    control.addItem(offline);
    EXPECT_GE(cache->getItemId(12), 50001u);

    control.addItem(onlineState(13, 300));
    control.muteStateChanged(300, true);
    EXPECT_EQ(control.termState(300).audioState(), Zq::Mute);
    control.muteStateChanged(300, false);
    EXPECT_EQ(control.termState(300).audioState(), Zq::UnMute);
    control.nicknameChanged(300, "renamed");
    EXPECT_EQ(control.termState(300).nickName(), "renamed");

    // Dropping clears the terminal id, so the record can no longer be found under 300 and is
    // fetched by user id 13 instead. It stays valid, but offline and with its video closed.
    EXPECT_EQ(control.dropTerm(300), 0);
    const auto dropped = cache->selectItemBySuid(13);
    ASSERT_TRUE(dropped.isValid());
    EXPECT_EQ(dropped.state().terId(), 0u);
    EXPECT_FALSE(dropped.state().isOnline());
    EXPECT_EQ(dropped.state().videoState(), Zq::Closed);
    EXPECT_EQ(control.dropTerm(999), 0); // unknown: nothing changes
}

TEST_F(ControlCoreTest, StatusSubtitlesAndObservers)
{
    ProbeControl control;
    CountingObserver observer;
    control.addObserver(&observer);
    control.setItemListBeAllSet();
    EXPECT_EQ(observer.allSet, 1);

    VimoroRtc::SubtitleInfo style;
    style.msgcolor = "red";
    control.updateSubtitle("hello", style);
    EXPECT_EQ(observer.subtitle, 1);
    EXPECT_TRUE(control.confStatus().status().issubtitlestart);
    EXPECT_EQ(control.confStatus().status().subtitle.msgcolor, "red");
    // Another part of the status changes while the subtitle is running. The update must touch its
    // own field only, or the running subtitle would be lost.
    control.updateWhitelist(VimoroRtc::WhiteListInfo());
    EXPECT_TRUE(control.confStatus().status().issubtitlestart);
    // Stopping reports through the same notification as showing, so the count goes from 1 to 2.
    // Text and settings both return to their defaults, not just the flag.
    control.stopSubtitle();
    EXPECT_EQ(observer.subtitle, 2);
    EXPECT_FALSE(control.confStatus().status().issubtitlestart);
    EXPECT_EQ(control.confStatus().status().subtitlemsg, "");
    EXPECT_EQ(control.confStatus().status().subtitle, slothjson::SubtitleInfo_t());

    // Without a name of its own the status falls back to the REST join
    // answer's.
    slothjson::RSandripJoinMeetingRsp_t join;
    join.conferenceName = "Weekly";
    control.cache()->updateRestfulJoinMeetingRsp(join);
    slothjson::OnRspConfStatus_t unnamed;
    // Cleared explicitly, so that the fallback doesn't depend on what the schema gives as the
    // default name.
    unnamed.confstatus.confname.clear();
    control.setConfStatus(Zq::RRtcConfStatus(unnamed));
    EXPECT_EQ(control.confName(), "Weekly");
    slothjson::OnRspConfStatus_t named;
    named.confstatus.confname = "Board";
    control.setConfStatus(Zq::RRtcConfStatus(named));
    EXPECT_EQ(control.confName(), "Board");

    // After removal the same call must leave the count at 1.
    control.removeObserver(&observer);
    control.setItemListBeAllSet();
    EXPECT_EQ(observer.allSet, 1);
}

// Every code has both texts, from the shipped table loaded with the core.
TEST_F(ControlCoreTest, ErrorTextsInBothLanguages)
{
    ProbeControl control;
    const auto table = control.cache()->selectErrorInfo();
    ASSERT_FALSE(table.empty());
    for (const auto &e : table) {
        EXPECT_FALSE(e.defaultText().empty()) << e.code();
        EXPECT_FALSE(e.englishText().empty()) << e.code();
    }
    // The last argument picks the language: true for English, false for Chinese. A code that isn't
    // in the table gives an empty text, as 987654 shows below.
    EXPECT_EQ(RRtcErrorTable::describe(table, 104, true), "Invalid parameter");
    EXPECT_EQ(RRtcErrorTable::describe(table, 104, false), "参数错误");
    EXPECT_EQ(RRtcErrorTable::describe(table, 106000002, true),
              "Media engine error: not in a meeting");
    EXPECT_EQ(RRtcErrorTable::describe(table, 987654, true), "");

    RRtcPluginMgr *plugins = RRtcPluginMgr::instance();
    // The plug-in manager has no table of its own here: it finds texts through the cache of the
    // master control it's given. Once that is set to null, the same code 103 yields an empty
    // string.
    plugins->setMasterControl(control.masterCtrl());
    plugins->setLanguageEnglish(true);
    EXPECT_EQ(plugins->getErrorDes(103), "The operation is not supported");
    plugins->setLanguageEnglish(false);
    EXPECT_EQ(plugins->getErrorDes(103), "不支持该操作");
    plugins->setMasterControl(nullptr);
    EXPECT_EQ(plugins->getErrorDes(103), "");
}

// The core has already loaded the good table when the file is overwritten, so an empty cache
// afterwards proves that a failed load discards the old texts instead of keeping them.
TEST_F(ControlCoreTest, AMalformedOrMissingTableLeavesNoTextsAndSaysSo)
{
    ProbeControl control;
    // The temporary stream is closed at the end of this statement, so the truncated text is on
    // disk before the load reads it.
    std::ofstream(m_root + "/config/errorCode.json") << "{\"errors\": [";
    EXPECT_EQ(RRtcErrorTable::load(control.cache()), 0u);
    EXPECT_TRUE(control.cache()->selectErrorInfo().empty());
    EXPECT_EQ(RRtcErrorTable::load(control.cache(), m_root + "/none.json"), 0u);
    EXPECT_NE(logSinceSetUp().find("RRtcErrorTable::load no error texts in"), std::string::npos);
}

// Builds a request as the live list plug-in would send it to the bus. The callers store the result
// in a variable because the business methods take a pointer to the message.
slothjson::RMessage_t busRequest(const char *endpoint, const std::string &data)
{
    return RMessageTool::make_msg(RMessageTool::make_msg_header("livelistplugin", endpoint,
                                                                "razuvoda", "livelistplugin", 0, 0),
                                  data);
}

// Separates three outcomes of a lookup: a known type returns its command, an unknown type still
// succeeds but returns a default command, and a body of the wrong shape gives code 104 with no
// data.
TEST_F(ControlCoreTest, CommandsByType)
{
    ProbeControl control;
    RRtcGuiMgrBusiness gui{RRtcBusinessConfig(control.masterCtrl())};
    EXPECT_EQ(gui.sign(), "RRtcGuiMgrBusiness");
    ASSERT_TRUE(gui.updateCmds(R"({"cmds":[{"type":3,"description":"join","data":"{}"}]})"));
    EXPECT_FALSE(gui.updateCmds("not json"));
    auto r3 = busRequest("rrazuvoda:rapp:cmds:type", R"({"value":3})");
    const auto found = gui.getCmdByType(&r3);
    EXPECT_EQ(found.result.code, 100);
    EXPECT_NE(found.data.find("\"description\":\"join\""), std::string::npos);
    auto r4 = busRequest("rrazuvoda:rapp:cmds:type", R"({"value":4})");
    std::string empty;
    slothjson::dump_to_string(slothjson::RCmd_t(), empty);
    EXPECT_EQ(gui.getCmdByType(&r4).data, empty);
    // Valid JSON, but an array where an object with a value is expected, so parsing the text alone
    // isn't enough to accept it.
    auto bad = busRequest("rrazuvoda:rapp:cmds:type", "[1]");
    EXPECT_EQ(gui.getCmdByType(&bad).result.code, 104);
    EXPECT_EQ(gui.getCmdByType(&bad).data, "");
    // The commands of the failed update were kept.
    EXPECT_NE(gui.getCmds().find("join"), std::string::npos);
}

// The list is answered from the cache without waiting, while a refresh request goes to the REST
// queue. The test takes the server's part: it collects what is queued and feeds replies to
// updateLiveList() itself.
TEST_F(ControlCoreTest, LiveListAnswersAtOnceRefreshesAndPushesOnlyChanges)
{
    ProbeControl control;
    PushRecorder ui;
    control.masterCtrl()->setDaveVOCallback(&ui);
    RRtcLivesMgrBusiness lives{RRtcBusinessConfig(control.masterCtrl())};
    std::vector<slothjson::RMessage_t> queued;
    lives.setRestfulQueue([&](const slothjson::RMessage_t &m) { queued.push_back(m); });

    auto req = busRequest("rrazuvoda:live:lives", R"({"isUpdate":true})");
    const auto answer = lives.getLives(&req);
    EXPECT_EQ(answer.result.code, 100);
    std::string empty;
    slothjson::dump_to_string(slothjson::RLives_Response_t(), empty);
    // Nothing is cached yet, so the immediate answer is the serialized default response, although
    // the refresh has been queued.
    EXPECT_EQ(answer.data, empty);
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].header.endpoint, "rrazuvoda:live:lives");

    auto bad = busRequest("rrazuvoda:live:lives", "nope");
    EXPECT_EQ(lives.getLives(&bad).result.code, 104);
    // A body that can't be parsed is refused before anything is queued, so the count stays at 1.
    EXPECT_EQ(queued.size(), 1u);

    slothjson::RMessageResponse_t reply;
    reply.header = req.header;
    reply.result.code = 200;
    reply.data =
        R"({"token":"","isSuccess":true,"code":"0","data":{"list":[{"subject":"town hall"}]}})";
    lives.updateLiveList(reply);
    // The same reply again: the cached list doesn't change, so there is still one push.
    lives.updateLiveList(reply);
    ASSERT_EQ(ui.pushes.size(), 1u);
    EXPECT_EQ(ui.pushes[0].header.action, 1);
    // The reply carries the request's own header, so the push has to turn the addresses round to
    // reach the sender.
    EXPECT_EQ(ui.pushes[0].header.to, req.header.from);
    // An empty list would be a change if it were accepted. With result code 808 in place of 200
    // it's neither pushed nor stored, and the one cached entry survives.
    reply.result.code = 808;
    reply.data = R"({"data":{"list":[]}})";
    lives.updateLiveList(reply);
    EXPECT_EQ(ui.pushes.size(), 1u);
    EXPECT_EQ(control.cache()->selectLiveList().data.list.size(), 1u);

    // This overload empties the cached list and queues a second request.
    EXPECT_TRUE(lives.getLives(true));
    EXPECT_TRUE(control.cache()->selectLiveList().data.list.empty());
    EXPECT_EQ(queued.size(), 2u);
    // The recorder was declared after the core and is destroyed first, so it's detached before the
    // master control could be left with a dangling pointer.
    control.masterCtrl()->setDaveVOCallback(nullptr);
}

} // namespace

// The secret key of the version query goes only over https to an address of
// the application's configuration: anything else is refused before a
// connection is made, and the API version stays what it was.
TEST_F(ControlCoreTest, TheVersionQueryGoesOnlyToAConfiguredHttpsAddress)
{
    // Drops whatever manager an earlier test left, so that neither its configuration nor its API
    // version counts here.
    RRtcPluginMgr::release();
    RRtcControl control;
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    mgr->setMasterControl(control.masterCtrl());
    slothjson::RMessage_t init = RMessageTool::make_msg(
        RMessageTool::make_davevo_msg_header("v2:razuvoda", 1, 1),
        R"({"domains":"https://127.0.0.1:1","isuseprodomain":true,"prodomains":"http://127.0.0.1:2"})");
    ASSERT_EQ(mgr->InitPluginMgr(&init).result.code, 100u);
    // Counts the refusal lines in this test's part of the log. Each search starts one character
    // past the previous hit, so a line is counted once.
    const auto refusals = [this] {
        const std::string log = logSinceSetUp();
        const std::string line = "RRtcPluginMgr::ReqRefulVer: refused";
        int n = 0;
        for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(refusals(), 1); // the private address, which is not https
    // Calls the query directly with a loopback address that has the right scheme but isn't among
    // the configured ones, which separates the second condition from the first. The count rises
    // from 1 to 2.
    mgr->ReqRefulVer("https://127.0.0.2:1");
    EXPECT_EQ(refusals(), 2); // https, but not configured
    EXPECT_EQ(mgr->getPublicCache()->getApiVer(), 3);
    // Released while the core still lives, so the process-wide manager keeps neither this
    // configuration nor a pointer to a local core's master control.
    RRtcPluginMgr::release();
}
