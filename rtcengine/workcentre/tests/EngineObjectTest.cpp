// The engine object as the SDK sees it: its fixed interface, initialise,
// the join against the local HTTPS service with every answer it can get,
// the kept copy a rejoin uses, the pre-information, and destroy in the
// awkward moments (worker busy, destroy called on the worker itself).

#include "rtcengine/tests/EngineSceneFixture.h"

#include "rtcengine/workcentre/EngineUtils.h"

#include <cstring>
#include <memory>

using namespace scenes;

namespace {

// Every placeholder slot through the interface, whatever the state.
void expectPlaceholders(ZQEngine *e)
{
    // The calls run with arbitrary small arguments because the answer is fixed. EXPECT is used
    // rather than ASSERT, so a slot that answers differently is reported without hiding those
    // after it.
    EXPECT_EQ(e->unsupported8(), -9);
    EXPECT_EQ(e->unsupported9(), -9);
    EXPECT_EQ(e->unsupported10(1), -9);
    EXPECT_EQ(e->unsupported11(), -9);
    EXPECT_EQ(e->unsupported15(1, 2), -9);
    EXPECT_EQ(e->unsupported16(1, 2), -9);
    EXPECT_EQ(e->unsupported22(), -9);
    EXPECT_EQ(e->unsupported23(1), -9);
    EXPECT_EQ(e->unsupported29(1, 2), -9);
    EXPECT_EQ(e->unsupported30(1), -9);
    EXPECT_EQ(e->unsupported31(1), -9);
    EXPECT_EQ(e->unsupported38(1, 2), -9);
    EXPECT_EQ(e->unsupported39(1, 2, 3), -9);
    EXPECT_EQ(e->unsupported41(1, 2, 3), -9);
    EXPECT_EQ(e->unsupported42(1), -9);
    EXPECT_EQ(e->returnsZero(), 0);
    EXPECT_EQ(e->returnsMinusOne(7), -1);
    EXPECT_EQ(e->nullManager(), nullptr);
    // There is no result to compare here; the call just has to return, with or without a work
    // centre.
    e->reserved({"a", "b"});
}

} // namespace

// Runs the same placeholder check on a bare engine and on the fixture's initialised one. In
// between it pins what does change with initialise: for example setMediaStatsObserver goes from -1
// to 0 and setLoudspeakerStatus from -11 to -1.
TEST(EngineObject, PlaceholdersAndGettersAnswerTheSameBeforeAndAfterInitialise)
{
    ZQEngine *e = createZQEngine();
    ASSERT_NE(e, nullptr);
    ZQEngine *other = createZQEngine();
    ASSERT_NE(other, e) << "each call makes its own engine";
    expectPlaceholders(e);
    EXPECT_EQ(e->getVideoStreamManager(), nullptr);
    EXPECT_EQ(e->getRoomControlMgr(), nullptr);
    EXPECT_EQ(e->getAudioDeviceMgr(), nullptr);
    EXPECT_EQ(e->getCustomVideoDeviceMgr(), nullptr);
    EXPECT_EQ(e->setMediaStatsObserver(nullptr), -1);
    EXPECT_EQ(e->getReConnectCountNum(), 0);
    EXPECT_EQ(e->getReConnectCurrentNum(), 0);
    EXPECT_FALSE(e->isDisconnectLeave());
    EXPECT_FALSE(e->getChannelIng());
    EXPECT_TRUE(e->sourceList().empty());
    // Filled with "x" beforehand, so an empty first element proves that conferenceStrings wrote to
    // it.
    std::string strings[4] = {"x", "x", "x", "x"};
    e->conferenceStrings(strings);
    EXPECT_EQ(strings[0], "");
    // Every operation that needs the work centre says so.
    EXPECT_EQ(e->leaveChannel(), -11);
    EXPECT_EQ(e->endChannel(), -11);
    EXPECT_EQ(e->startAudio(), -11);
    EXPECT_EQ(e->muteAudio(), -11);
    EXPECT_EQ(e->startVideo(), -4) << "the video operations answer -4 here";
    EXPECT_EQ(e->putMediaData(nullptr, 0, nullptr), -4);
    EXPECT_EQ(e->startScreen(nullptr), -11);
    EXPECT_EQ(e->subscribeScreen({}), -4);
    EXPECT_EQ(e->mutePlayOut(), -4);
    EXPECT_EQ(e->setLoudspeakerStatus(true), -11);
    EXPECT_EQ(e->startMediaStats(), -11);
    EXPECT_EQ(e->GotoReConnect(), -11);
    // Engines are given back through destroy, not delete. Neither of these two was initialised, so
    // destroy also has to cope with an engine that has no work centre.
    other->destroy();
    e->destroy();

    Meeting m;
    ASSERT_TRUE(m.ready());
    expectPlaceholders(m.engine);
    EXPECT_NE(m.engine->getVideoStreamManager(), nullptr) << "made by initialize";
    EXPECT_EQ(m.engine->setMediaStatsObserver(nullptr), 0);
    EXPECT_EQ(m.engine->getReConnectCountNum(), 6);
    EXPECT_EQ(m.engine->setLoudspeakerStatus(true), -1) << "only initialised";
}

// The order of the calls is the point: two refusals with -3 must leave the engine usable, the
// third call succeeds, and a repeat with the same valid settings answers -4.
TEST(EngineObject, InitialiseRefusesAMissingIdThenStillWorksAndOnlyOnce)
{
    // The process id in the name keeps test processes that run at the same time out of each
    // other's directory.
    const std::string dir = fs::temp_directory_path() / ("zqinit-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ZQEngine *e = createZQEngine();
    Journal journal;
    e->setCallback(&journal); // lost: no work centre yet
    ZentrolConfig config;
    // dir is declared before config and outlives it, so the C strings taken from it stay valid
    // through the initialise calls.
    config.logPath = dir.c_str();
    config.confPath = dir.c_str();
    ZentrolInitOptions options;
    EXPECT_EQ(e->initialize(&config, &options), -3) << "appId null";
    config.appId = "";
    EXPECT_EQ(e->initialize(&config, &options), -3) << "appId empty";
    config.appId = "app";
    config.rtcServer = "https://fe80::1";
    EXPECT_EQ(e->initialize(&config, &options), 0);
    EXPECT_EQ(e->initialize(&config, &options), -4);
    // The context and the work centre are reached through the implementation class, so this cast
    // relies on createZQEngine returning a ZQEngineImp.
    auto *imp = static_cast<ZQEngineImp *>(e);
    EXPECT_EQ(imp->getContext()->rtcServer, "https://[fe80::1]")
        << "an IPv6 service address keeps its scheme";
    EXPECT_EQ(imp->getWorkCenter()->getEngineCallBack(), nullptr);
    EXPECT_EQ(imp->getWorkCenter()->GetEngStatus(), GSTATUS_READY);
    e->destroy();
    // Removed after destroy, because the engine was given this directory for its log and
    // configuration.
    fs::remove_all(dir);
}

// Splits the work between two functions: BracketIPv6Url adds brackets around a bare IPv6 host and
// keeps whichever scheme it finds, while IPv4 addresses and host names pass unchanged. Refusing
// plain http is left to IsAllowedServer.
TEST(EngineObject, IPv6ServiceAddressesKeepTheirSchemeAndPlainHttpIsRefused)
{
    EXPECT_EQ(BracketIPv6Url("https://2001:db8::7"), "https://[2001:db8::7]");
    EXPECT_EQ(BracketIPv6Url("http://2001:db8::7"), "http://[2001:db8::7]");
    EXPECT_EQ(BracketIPv6Url("https://10.0.0.1"), "https://10.0.0.1");
    EXPECT_EQ(BracketIPv6Url("https://meet.example.com"), "https://meet.example.com");
    // The bracketed plain-http form is not a service address the join uses:
    // the token and password never travel in the clear.
    EXPECT_FALSE(ConfereceRestfulTool::IsAllowedServer(BracketIPv6Url("http://2001:db8::7")));
    EXPECT_TRUE(ConfereceRestfulTool::IsAllowedServer(BracketIPv6Url("https://2001:db8::7")));
}

namespace {

// One join attempt: answer prepares the service, tweak then changes the arguments that the loop
// has filled with good values, and expected is what joinChannel must return.
struct JoinRow
{
    // Shown as the trace text, but also compared: the loop finds the "null token" row by this
    // text, so renaming that row means changing the comparison too.
    const char *what;
    // Called without a check for emptiness, so a row with nothing to change passes a lambda that
    // does nothing.
    std::function<void(HttpServer &)> answer;
    std::function<void(ZentrolJoinOptions &, ZQRoomPreInfo &, uint64_t &)> tweak;
    int expected;
};

// Changes the first match and returns the text untouched when there is none. The search texts
// therefore have to match the spelling of joinReply exactly, spaces included, or a row would
// quietly test the ordinary reply.
std::string replaceOnce(std::string text, const std::string &from, const std::string &to)
{
    const size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

void answer(HttpServer &s, const std::string &body, int status = 200)
{
    s.route("POST", "/api/v3/conference/joinmeeting", HttpResponse::json(body, status));
}

} // namespace

// Each row gets a fresh Meeting, so a refused or admitted join leaves nothing behind for the next.
// Admitted rows are followed up to the conference state, refused ones are checked for having sent
// no join to the call server.
TEST(EngineObject, TheJoinAnswerMatrix)
{
    const auto none = [](ZentrolJoinOptions &, ZQRoomPreInfo &, uint64_t &) {};
    const auto ok = [](HttpServer &) {};
    // The replies carry service codes in decimal and the expectations are in hexadecimal: 132096
    // is 0x20400, and 132131 is 35 more, 0x20423. Trouble with the transport or an unreadable
    // reply gives -301 instead.
    const std::vector<JoinRow> rows = {
        {"admitted", ok, none, 0},
        {"service code passes through",
         [](HttpServer &s) { answer(s, R"({"isSuccess": false, "errorCode": 132096})"); }, none,
         0x20400},
        {"another service code",
         [](HttpServer &s) { answer(s, R"({"isSuccess": false, "errorCode": 132131})"); }, none,
         0x20423},
        {"refusal without a code", [](HttpServer &s) { answer(s, R"({"isSuccess": false})"); },
         none, -301},
        {"HTTP 500", [](HttpServer &s) { answer(s, "{}", 500); }, none, -301},
        {"not JSON",
         [](HttpServer &s) {
             // Routed directly because the answer helper sends its body as JSON, and this row
             // needs one that does not parse.
             s.route("POST", "/api/v3/conference/joinmeeting", HttpResponse::text("<html>"));
         },
         none, -301},
        {"connection dropped",
         [](HttpServer &s) {
             HttpResponse r;
             r.closeWithoutAnswer = true;
             s.route("POST", "/api/v3/conference/joinmeeting", r);
         },
         none, -301},
        {"no service there", ok,
         [](ZentrolJoinOptions &o, ZQRoomPreInfo &, uint64_t &) {
             // Nothing is expected to listen on this loopback port, so the connection itself
             // fails.
             o.rtcServer = "https://127.0.0.1:1";
         },
         -301},
        {"plain http elsewhere", ok,
         [](ZentrolJoinOptions &o, ZQRoomPreInfo &, uint64_t &) {
             // The address belongs to a range reserved for documentation, so no real host is meant
             // even if a connection were tried.
             o.rtcServer = "http://198.51.100.7:8080";
         },
         -301},
        {"not started, special type 1",
         [](HttpServer &s) {
             // Just this one field differs from the ordinary reply, which the first row shows to
             // be admitted.
             answer(s, replaceOnce(joinReply(), R"("hasStarted": "1")", R"("hasStarted": "0")"));
         },
         [](ZentrolJoinOptions &, ZQRoomPreInfo &p, uint64_t &) { p.specialtype = 1; }, 0x2030d},
        {"another user's answer", ok,
         [](ZentrolJoinOptions &, ZQRoomPreInfo &, uint64_t &u) { u = 77; }, -3},
        {"another user's answer, cross-company", ok,
         [](ZentrolJoinOptions &, ZQRoomPreInfo &p, uint64_t &u) {
             // The same mismatch gave -3 in the row above; with bEnableCross set the join accepts
             // it.
             u = 77;
             p.bEnableCross = true;
         },
         0},
        {"a user id of 2^31 and above",
         [](HttpServer &s) {
             // The id in the reply and the id passed in change together, otherwise the mismatch
             // rule would answer -3. 3000000000 lies between 2^31 (2147483648) and 2^32
             // (4294967296): it fits an unsigned 32-bit number but would turn negative in a signed
             // one.
             answer(s,
                    replaceOnce(joinReply(), R"("daveVod": "5001")", R"("daveVod": "3000000000")"));
         },
         [](ZentrolJoinOptions &, ZQRoomPreInfo &, uint64_t &u) { u = 3000000000ull; }, 0},
        {"audience, special type 1",
         [](HttpServer &s) {
             answer(s, joinReply(R"(["127.0.0.1:7000:1"])", "1", R"(["127.0.0.1:7100"])"));
         },
         [](ZentrolJoinOptions &, ZQRoomPreInfo &p, uint64_t &) { p.specialtype = 1; }, -13},
        {"relay entry of two parts",
         [](HttpServer &s) { answer(s, joinReply(R"(["127.0.0.1:7000"])")); }, none, -1},
        {"IPv6 media controller without a port",
         [](HttpServer &s) {
             // Two replacements are needed because replaceOnce changes one place per call: the
             // first empties mcAddr, the second cuts mcIpPort down to "7000", which has no colon
             // to split at.
             std::string r =
                 replaceOnce(joinReply("[]"), R"("mcAddr": "2130706433")", R"("mcAddr": "")");
             answer(s, replaceOnce(r, R"("mcIpPort": "127.0.0.1:7000")", R"("mcIpPort": "7000")"));
         },
         none, -4},
        {"null token", ok, none, -3}, // the token is taken away below
        {"empty user name", ok,
         [](ZentrolJoinOptions &o, ZQRoomPreInfo &, uint64_t &) { o.userName = ""; }, -3},
        {"null user name", ok,
         [](ZentrolJoinOptions &o, ZQRoomPreInfo &, uint64_t &) { o.userName = nullptr; }, -3},
        {"user id 0", ok, [](ZentrolJoinOptions &, ZQRoomPreInfo &, uint64_t &u) { u = 0; }, -3},
    };
    for (const JoinRow &row : rows) {
        SCOPED_TRACE(row.what);
        Meeting m;
        ASSERT_TRUE(m.ready());
        // The route has to be in place before joinChannel, which asks the service during the call.
        row.answer(m.server());
        ZentrolJoinOptions options;
        options.userName = "me";
        ZQRoomPreInfo pre;
        pre.termtype = 274;
        uint64_t user = kUserId;
        row.tweak(options, pre, user);
        // tweak cannot reach the token, since it is passed as a literal, so this row is handled
        // here.
        const bool nullToken = std::strcmp(row.what, "null token") == 0;
        EXPECT_EQ(
            m.engine->joinChannel(nullToken ? nullptr : "token", "8001", user, &options, &pre),
            row.expected);
        if (row.expected == 0) {
            // A return of 0 is not yet the conference: the confirmation arrives through the
            // callback, so the test waits for it and lets the jobs settle before it reads the
            // state.
            EXPECT_TRUE(m.journal.waitFor("conf.onChannelJoinConfirm(0)"));
            EXPECT_TRUE(m.settle());
            EXPECT_EQ(m.wc->GetEngStatus(), GSTATUS_INCONF);
            EXPECT_EQ(m.engine->joinChannel("token", "8001", user, &options, &pre), -4)
                << "in a conference already";
            EXPECT_TRUE(m.engine->getChannelIng());
        } else {
            // Settling first gives a wrongly queued request the time to arrive; without it a count
            // of zero would prove little.
            EXPECT_TRUE(m.settle());
            EXPECT_NE(m.wc->GetEngStatus(), GSTATUS_INCONF);
            EXPECT_EQ(m.mc->count("ReqJoinConf"), 0) << "nothing was sent to the call server";
        }
    }
}

// Makes the same join against two services that differ in their certificate mode. The verified one
// must answer 0 and the unverified one -301, so a client that skipped verification would fail the
// second pass.
TEST(EngineObject, TheIPv6JoinVerifiesTheServiceOverHttps)
{
    for (HttpServer::Mode mode : {HttpServer::Mode::Https, HttpServer::Mode::HttpsUntrusted}) {
        HttpServer v6(mode, HttpServer::Family::IPv6);
        if (!v6.listening())
            GTEST_SKIP() << "no IPv6 loopback here: " << v6.errorText();
        answer(v6, joinReply());
        Meeting m;
        ASSERT_TRUE(m.ready());
        // Written straight into the context after initialise and before the join, so that the join
        // verifies against this service's CA file.
        m.engine->getContext()->restCaFile = v6.caCertificateFile();
        const std::string url = "https://[::1]:" + std::to_string(v6.port());
        ZentrolJoinOptions options;
        options.userName = "me";
        // Sends this join to the IPv6 service instead of the fixture's own. url is a named
        // variable so that the text is still there during the call.
        options.rtcServer = url.c_str();
        ZQRoomPreInfo pre;
        const int r = m.engine->joinChannel("token", "8001", kUserId, &options, &pre);
        if (mode == HttpServer::Mode::Https) {
            EXPECT_EQ(r, 0) << "the test CA's certificate for ::1 is trusted";
            // Proves that the join really went to the IPv6 service and was not answered elsewhere.
            EXPECT_EQ(v6.requestCount(), 1u);
            EXPECT_TRUE(m.journal.waitFor("conf.onChannelJoinConfirm(0)"));
            EXPECT_TRUE(m.settle());
        } else {
            EXPECT_EQ(r, -301) << "an unverified certificate fails the transport";
        }
    }
}

// Joins with texts in heap buffers, frees them, then drops the session so that the engine has to
// join again by itself. The repeated request must still carry the company and the password.
TEST(EngineObject, TheRejoinUsesItsOwnCopiesOfTheJoinTexts)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    // The caller's texts live only for the call, as the SDK's do.
    auto name = std::make_unique<char[]>(16);
    auto company = std::make_unique<char[]>(16);
    auto password = std::make_unique<char[]>(16);
    std::strcpy(name.get(), "me");
    std::strcpy(company.get(), "corp-7");
    std::strcpy(password.get(), "pw-1234");
    ZentrolJoinOptions options;
    options.userName = name.get();
    options.companyid = company.get();
    options.channelPwd = password.get();
    ZQRoomPreInfo pre;
    ASSERT_EQ(m.engine->joinChannel("token", "8001", kUserId, &options, &pre), 0);
    ASSERT_TRUE(m.journal.waitFor("room.OnRspConfTermList"));
    ASSERT_TRUE(m.settle());
    // Freed after the first join has settled and before the session drops, so the rejoin has just
    // the engine's copies to work with. String literals would stay readable and hide a pointer
    // kept too long.
    name.reset();
    company.reset();
    password.reset();
    EXPECT_EQ(m.wc->KeptJoinParameters().options.userName, nullptr)
        << "the kept record holds no pointer into the caller's memory";

    // Both records are emptied before the drop: the single request counted below is then the
    // rejoin's, and the wait cannot be met by an entry from the first join.
    m.server().clearRequests();
    m.journal.clear();
    m.mc->dropSession(1);
    ASSERT_TRUE(m.journal.waitFor("room.OnIndReConnectRoomInfo", 20s));
    ASSERT_TRUE(m.settle());
    const auto requests = m.server().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].body.find("companyID=corp-7"), std::string::npos) << requests[0].body;
    EXPECT_NE(requests[0].body.find("pw-1234"), std::string::npos);
    EXPECT_EQ(m.engine->configString(), "me");
}

// Drives SetRoomPreInfo directly through four cases: a list with a bad source id (-3), a good one
// (0), a second one while the first holds (-4), and an empty one. After each refusal the stored
// state is compared, not just the code.
TEST(EngineObject, PreInformationIsStoredOnlyWhenWholeAndOncePerJoin)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    // Builds a list of one device with one source per id, so {0, 2} becomes a single device
    // holding cam0 and cam2.
    auto devices = [](std::initializer_list<int> ids, int kind = 1) {
        TermDeviceInfo d;
        d.kind = kind;
        for (int id : ids) {
            ZQSourceInfo s;
            s.srcid = id;
            s.name = "cam" + std::to_string(id);
            d.sources.push_back(s);
        }
        return std::list<TermDeviceInfo>{d};
    };
    ZQRoomPreInfo bad;
    // The bad id comes after a valid one, so code that stored sources while still checking them
    // would leave source 0 behind and be caught.
    bad.devinfos = devices({0, -1});
    bad.specialtype = 3;
    EXPECT_EQ(m.wc->SetRoomPreInfo(bad), -3);
    EXPECT_TRUE(m.wc->GetDevInfos().empty()) << "nothing stored";
    EXPECT_EQ(m.engine->getContext()->specialtype, 0);
    EXPECT_FALSE(m.wc->preInfoSet);

    ZQRoomPreInfo good;
    good.devinfos = devices({0, 2}, 42);
    good.user_version = "5.3";
    good.bEnableCross = true;
    EXPECT_EQ(m.wc->SetRoomPreInfo(good), 0);
    // An ASSERT, because front() on an empty list below would be undefined.
    ASSERT_EQ(m.wc->GetDevInfos().size(), 1u);
    EXPECT_EQ(m.wc->GetDevInfos().front().kind, 1) << "a virtual camera type is stored as 1";
    EXPECT_EQ(m.engine->getContext()->user_version, "5.3");
    EXPECT_TRUE(m.wc->bEnableCross);

    ZQRoomPreInfo second;
    // One source here against two stored, so the size check below would notice if the refused list
    // had replaced the first.
    second.devinfos = devices({5});
    EXPECT_EQ(m.wc->SetRoomPreInfo(second), -4);
    EXPECT_EQ(m.wc->GetDevInfos().front().sources.size(), 2u) << "a refusal changes nothing";

    ZQRoomPreInfo empty;
    // Cleared by hand to allow another call; with the flag still set the answer would be -4, as
    // just seen.
    m.wc->preInfoSet = false;
    EXPECT_EQ(m.wc->SetRoomPreInfo(empty), 0);
    EXPECT_EQ(m.wc->GetDevInfos().size(), 1u) << "an empty list keeps the devices";
}

namespace {

// A job that holds the worker until the test has called destroy, flooding
// the queue behind it meanwhile.
class BusyJob : public ZQJobBase
{
public:
    BusyJob(ShareWorkCenter *wc, std::atomic<bool> &running, std::atomic<int> &ran)
        : ZQJobBase(wc)
        , running_(running)
        , ran_(ran)
    {}
    int Execute() override
    {
        // Set before the flood, so the test may begin the destroy while these jobs are still being
        // posted.
        running_ = true;
        // 2000 rounds post 4000 markers over the two queues. They are posted from the worker, so
        // posting must not wait for the worker to take a job.
        for (int i = 0; i < 2000; ++i) {
            conference->PostUserJob(new Marker(conference, ran_), true);
            conference->PostSessionJob(new Marker(conference, ran_), true);
        }
        return 0;
    }

private:
    // References to the test's own atomics, which must outlive this job and the markers that are
    // given ran_.
    std::atomic<bool> &running_;
    std::atomic<int> &ran_;
};

// Destroys the engine from inside a callback, on the worker thread.
class DestroyingCallback : public ZQEngineCallback
{
public:
    void onChannelJoinIndication(int32_t, int32_t) override
    {
        engine->destroy();
        // Set after destroy has returned, so a test that sees it knows that destroy did not block
        // on the worker it was called from.
        done = true;
    }
    ZQEngine *engine = nullptr;
    // Atomic because the worker writes it while the test thread polls it.
    std::atomic<bool> done{false};
};

} // namespace

TEST(EngineObject, DestroyWhileTheWorkerIsBusyAndInAConference)
{
    // Where the destroy meets the worker varies from run to run, so the scene is played three
    // times.
    for (int round = 0; round < 3; ++round) {
        auto m = std::make_unique<Meeting>();
        ASSERT_TRUE(m->ready());
        joinAndAdmit(*m);
        m->mc->addBot(6001, "bob");
        // These are declared after m and would go out of scope before it. The explicit reset at
        // the end of the round ends the engine while jobs can still use them.
        std::atomic<bool> running{false};
        std::atomic<int> ran{0};
        m->wc->PostUserJob(new BusyJob(m->wc, running, ran), true);
        // Without this wait the engine could be destroyed before the busy job had started.
        while (!running)
            std::this_thread::yield();
        // The fixture's destructor destroys the engine with jobs queued and
        // the worker possibly still inside the busy job.
        m.reset();
    }
}

TEST(EngineObject, DestroyOnTheWorkerItselfFreesTheEngineOnceTheWorkerHasEnded)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    // Counted after the fixture made its engine, so the expected end value is one less.
    const int live = ZQEngineImp::LiveEngines();
    DestroyingCallback cb;
    cb.engine = m.engine;
    m.engine->setCallback(&cb);
    ASSERT_EQ(m.join(), 0);
    // One deadline serves both waits: ten seconds in total, not ten for each.
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (!cb.done && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    ASSERT_TRUE(cb.done);
    // The worker finishes the call it was in (the journal may not go
    // before); then the engine is released on a thread of its own.
    while (ZQEngineImp::LiveEngines() >= live && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    EXPECT_EQ(ZQEngineImp::LiveEngines(), live - 1);
    // The engine is already gone; the pointer is cleared so that the fixture's destructor does not
    // destroy it a second time.
    m.engine = nullptr;
}

TEST(EngineObject, TheDefaultCameraIsOpenedAtInitialiseAndClosedAtDestroy)
{
    for (bool applicationCaptures : {false, true}) {
        SCOPED_TRACE(applicationCaptures ? "the application captures" : "built-in camera");
        const std::string dir = fs::temp_directory_path() / ("zqcam-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        emvarin::setCallLogEnabled(true);
        // The call log is shared by both passes, so it is emptied before each; otherwise the
        // second would count the first one's open and close.
        emvarin::clearCalls();
        ZQEngine *e = createZQEngine();
        ZentrolConfig config;
        config.appId = "app";
        config.logPath = dir.c_str();
        config.confPath = dir.c_str();
        ZentrolInitOptions options;
        // As the checks below show, true means that the engine opens no camera of its own.
        options.bUseInsideCaputer = applicationCaptures;
        ASSERT_EQ(e->initialize(&config, &options), 0);
        const auto opens = emvarin::callsNamed("MediaCoreOpenVideoDeviceWithSrcid");
        if (applicationCaptures) {
            EXPECT_TRUE(opens.empty());
        } else {
            // An ASSERT, since opens[0] is read next.
            ASSERT_EQ(opens.size(), 1u);
            EXPECT_EQ(opens[0].num("srcid"), 0);
            EXPECT_EQ(opens[0].str("name"), "Windows_Camera0");
            // 32 hexadecimal digits and 4 hyphens make 36 characters.
            EXPECT_EQ(opens[0].str("uniqueId").size(), 36u) << "a UUID text";
        }
        e->destroy();
        // Read after destroy, where the camera is closed: one close for the one open, and none
        // where nothing was opened.
        EXPECT_EQ(emvarin::callsNamed("MediaCoreCloseVideoDevice").size(),
                  applicationCaptures ? 0u : 1u);
        emvarin::setCallLogEnabled(false);
        fs::remove_all(dir);
    }
}
