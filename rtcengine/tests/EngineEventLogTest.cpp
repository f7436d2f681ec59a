// What the engine's log says of a terminal's leave, of the call-server stack
// going down or coming back, and of a share that starts: the reason as the
// call server gave it and as the application is given it.

#include "rtcengine/tests/EngineSceneFixture.h"

#include "platform/webrtckit/tsk_debug.h"
#include "rtcengine/jobs/ZQJobUserSelectVideo.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

using namespace scenes;

namespace {

// Guards s_eventLogLines. Log lines may be added by a thread other than the test's own, so
// appending, clearing and copying all take this lock.
std::mutex s_eventLogLock;
std::vector<std::string> s_eventLogLines;

// Stands in for the engine's info log callback. A plain function pointer carries no state, so the
// lines go to the file-scope vector. vsnprintf cuts text at 1023 characters plus the terminator,
// which still leaves the beginning of a line to match on.
int takeEventLogLine(const void *, const char *format, ...)
{
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::lock_guard<std::mutex> g(s_eventLogLock);
    s_eventLogLines.emplace_back(text);
    return 0;
}

} // namespace

// Each case plays one event in a fresh meeting with bob present and captures info lines only while
// the event runs. The wanted lines must then turn up in order, with other lines allowed between
// them.
TEST(EngineEventLog, LeavesStackEventsAndSharesAreLoggedAsTheyCame)
{
    struct Case
    {
        const char *name;
        // Runs with the capture on; bob is the terminal id that addBot returned. An ASSERT that
        // fails in here returns from the lambda only, so the loop still goes on to put the log
        // callback back.
        std::function<void(Meeting &, int bob)> play;
        // In this order among the engine's lines; a wanted line without its
        // line end stands for any line that begins with it.
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"another terminal leaves",
         [](Meeting &m, int bob) {
             // The code comes out as hexadecimal digits without a prefix: 0x40001 is logged as
             // errorcode=40001, both as received and as passed to the application. The wanted
             // lines are literals, so they also depend on the fixture's conference number and
             // terminal numbering.
             m.mc->removeBot(bob, 0x40001);
             ASSERT_TRUE(m.journal.waitFor("room.OnTermLeave"));
         },
         {"*INFO: ZQJobSessionOnIndTerLeaveConf ZQJobSessionOnIndTerLeaveConf::Execute: "
          "confid=900000000001,leaveid=2\n",
          "*INFO: ZQJobSessionOnIndTerLeaveConf ZQJobSessionOnIndTerLeaveConf::Execute: "
          "leave_reason=leave  errorcode=40001\n",
          "*INFO: ZQJobSessionOnIndTerLeaveConf ZQJobSessionOnIndTerLeaveConf::Execute: "
          "toappreason=leave  errorcode=40001\n"}},
        {"the stack cannot connect",
         [](Meeting &m, int) {
             // The stack's reason 2 must reach the application as server error 50; the journal
             // wait checks that number while the log lines name it only by its symbol.
             m.mc->inject([](IFOSTREL::IFostrelInfoSink &s) { s.OnFiniStack(2); });
             ASSERT_TRUE(m.journal.waitFor("room.onServerError(50)"));
         },
         {"*INFO: ZQJobSessionOnFiniStack ZQJobSessionOnFiniStack::Execute Start\n",
          "*INFO: ZQJobSessionOnFiniStack ZQJobSessionOnFiniStack::Execute: call "
          "eng->app_event_conference_callback->onServerError ERR_STACK_CONNECT_ERROR .\n",
          "*INFO: ZQJobSessionOnFiniStack ZQJobSessionOnFiniStack::Execute End\n"}},
        {"another terminal shares",
         [](Meeting &m, int bob) {
             m.mc->botShare(bob, true, 2);
             ASSERT_TRUE(m.journal.waitFor("room.OnRecvDualVideoOpen"));
         },
         {"*INFO: Cur avtype:2,sharedaudio:0,isPauseSendDualVideo:false,isAllowMark:false,"
          "allow_share_actor:2 shareLimitTimes:0,isWaterMark=false\n"}},
        {"a terminal that joins again",
         [](Meeting &m, int) {
             // joinAndAdmit has already joined, so the case must leave before it can join again.
             // Lines logged by the leaving are captured too, and the search passes over them.
             ASSERT_EQ(m.engine->leaveChannel(), 0);
             ASSERT_TRUE(m.waitState(GSTATUS_READY));
             // Without this, the wait below would be met at once by the OnRspConfTermList entry of
             // the first join.
             m.journal.clear();
             ASSERT_EQ(m.join(), 0);
             ASSERT_TRUE(m.journal.waitFor("room.OnRspConfTermList"));
         },
         {"*INFO: ZQJobUserInitMC ZQJobUserInitMC::Execute isUseIPv6= false",
          "*INFO: ipv4 ip_and_port, ip=", "*INFO: Use V3 InitStackV3..\n",
          "*INFO: userinfo parameters user_version2222  is ",
          "*INFO: userinfo parameters user_appendinfo222 is "}},
        {"the user leaves",
         [](Meeting &m, int) {
             ASSERT_EQ(m.engine->leaveChannel(), 0);
             // Waiting for the ready state keeps the capture open until the leave has run through,
             // which the last wanted line needs.
             ASSERT_TRUE(m.waitState(GSTATUS_READY));
         },
         {"*INFO: ZQFostrelEvent::UserUnInitMC Start bCallwaiting:false\n",
          "*INFO: ZQFostrelEvent::UserUnInitMC FiniStack\n",
          "*INFO: ZQFostrelEvent::UserUnInitMC End\n"}},
    };
    // Level and callback belong to the whole process, so both are kept here and put back for the
    // tests that follow.
    const int level = tsk_debug_get_level();
    const tsk_debug_f kept = tsk_debug_get_info_cb();
    tsk_debug_set_level(DEBUG_LEVEL_INFO);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Meeting m;
        ASSERT_TRUE(m.ready());
        joinAndAdmit(m);
        const int bob = m.mc->addBot(6001, "bob");
        ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf"));
        // Joining must have gone quiet before the capture starts, or its late lines would land
        // among those of the event.
        ASSERT_TRUE(m.settle());
        {
            std::lock_guard<std::mutex> g(s_eventLogLock);
            s_eventLogLines.clear();
        }
        tsk_debug_set_info_cb(&takeEventLogLine);
        c.play(m, bob);
        // Lets work the event has queued finish and write its lines before the callback is put
        // back.
        ASSERT_TRUE(m.settle());
        tsk_debug_set_info_cb(kept);
        std::vector<std::string> lines;
        {
            std::lock_guard<std::mutex> g(s_eventLogLock);
            lines = s_eventLogLines;
        }
        // The search position only moves forward from one wanted line to the next, which is what
        // turns a plain search into a check of order.
        auto at = lines.begin();
        for (const std::string &want : c.lines) {
            at = std::find_if(at, lines.end(),
                              [&want](const std::string &l) { return l.rfind(want, 0) == 0; });
            EXPECT_NE(at, lines.end()) << "missing or out of order: " << want;
            // Stops at the first line not found: the later ones would fail as well, and stepping
            // past end() is undefined.
            if (at == lines.end())
                break;
            // Steps past the match so that one logged line cannot satisfy two wanted ones.
            ++at;
        }
    }
    tsk_debug_set_level(level);
}

namespace {

// A store apart from the info lines above, filled by the warning and error callbacks and shared by
// two tests, each of which empties it first.
std::mutex s_recordLock;
std::vector<std::string> s_records;

int takeRecord(const void *, const char *format, ...)
{
    char text[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::lock_guard<std::mutex> g(s_recordLock);
    s_records.emplace_back(text);
    return 0;
}

// Looks for the part anywhere in a record, so text before or after it does not matter. It takes
// the lock itself; a caller already holding s_recordLock would deadlock.
bool recorded(const std::string &part)
{
    std::lock_guard<std::mutex> g(s_recordLock);
    return std::any_of(s_records.begin(), s_records.end(),
                       [&part](const std::string &r) { return r.find(part) != std::string::npos; });
}

} // namespace

TEST(EngineEventLog, AMissingCameraOrStreamIsNamedInTheLog)
{
    const int level = tsk_debug_get_level();
    const tsk_debug_f keptWarn = tsk_debug_get_warn_cb();
    const tsk_debug_f keptError = tsk_debug_get_error_cb();
    tsk_debug_set_level(DEBUG_LEVEL_INFO);
    {
        std::lock_guard<std::mutex> g(s_recordLock);
        s_records.clear();
    }
    // Both severities go to one store, so the test does not depend on which of the two a message
    // is logged with.
    tsk_debug_set_warn_cb(&takeRecord);
    tsk_debug_set_error_cb(&takeRecord);
    {
        Meeting m;
        ASSERT_TRUE(m.ready());
        // A camera announced as live that was never opened (the fixture opens
        // camera 0 only).
        ZentrolJoinOptions options;
        options.userName = "me";
        ZQRoomPreInfo pre;
        pre.termtype = 274;
        TermDeviceInfo camera;
        camera.kind = 1;
        // The name given here, "side", is what the log line checked below must contain.
        camera.sources.push_back({3, "side", 0, true});
        pre.devinfos.push_back(camera);
        ASSERT_EQ(m.engine->joinChannel("token", "8001", kUserId, &options, &pre), 0);
        ASSERT_TRUE(m.journal.waitFor("room.OnRspConfTermList"));
        const int bob = m.mc->addBot(6001, "bob");
        ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf"));
        ASSERT_TRUE(m.settle());
        // A stream bob's camera does not have.
        auto *job = new ZQJobUserSelectVideo(m.wc);
        VideoStreamRequest r;
        // This is the user id passed to addBot, not the terminal id it returned; the wanted log
        // line carries both.
        r.userId = 6001;
        r.streamId = 5;
        r.profileType = kZQProfile1280x720;
        job->items.push_back(r);
        job->subscribe = true;
        // The job is not touched or deleted here once posted. The settle that follows gives it
        // time to run before the records are checked.
        m.wc->PostUserJob(job, true);
        ASSERT_TRUE(m.settle());
        EXPECT_TRUE(recorded("MSG:  open camera not found side "));
        EXPECT_TRUE(
            recorded("MSG: Sui=6001,iTermId=" + std::to_string(bob) + ",iStreamId=5 not found..."));
    }
    tsk_debug_set_warn_cb(keptWarn);
    tsk_debug_set_error_cb(keptError);
    tsk_debug_set_level(level);
}

namespace {

// Counts raw and encoded pictures together. The counter is atomic, so pictures may arrive on
// another thread than the one reading it.
class CountingSink : public ZQRenderSink
{
public:
    void onYuvFrame(ZQMediaData, const ZQMediaFormat *) override { ++frames; }
    void onEncodedFrame(const uint8_t *, int32_t, const ZQMediaFormat *) override { ++frames; }
    std::atomic<int> frames{0};
};

} // namespace

// A picture the media SDK hands over for a terminal's stream: one without
// data reaches nobody; one of a stream nobody subscribed is named in the log,
// and with render logging on every picture is.
TEST(EngineEventLog, PicturesNobodyWantsAndRenderLoggingAreLogged)
{
    struct Case
    {
        const char *name;
        bool subscribed;
        bool renderLog;
        int flags;          // its low byte is the stream class (4: share)
        bool data;          // the picture carries its planes
        int wantFrames;     // at the stream's (or the share's) sink
        // Matched together with the tail built below, so the line must also name the right
        // terminal and size.
        std::string wanted; // the start of the line wanted, empty: none
        // Matched by their beginning alone: any such line fails the case, whatever it ends with.
        std::vector<std::string> unwanted;
    };
    const std::string video = "*INFO: 420Yuv  ZQEngineOnRenderCallbackForVideo: deta = ";
    const std::string share = "*INFO: 420Yuv  ZQEngineOnRenderCallbackForDataShare:deta = ";
    const std::string unsubscribed = "*INFO: 420Yuv  needsubscribeVideo:deta = ";
    // Delivery and logging are checked apart: a subscribed stream without render logging delivers
    // one picture and logs nothing. An unsubscribed share, unlike an unsubscribed video stream, is
    // dropped without either line.
    const Case cases[] = {
        {"a subscribed stream", true, false, 1, true, 1, "", {video, unsubscribed}},
        {"a stream nobody subscribed", false, false, 1, true, 0, unsubscribed, {video}},
        {"a subscribed stream with render logging", true, true, 1, true, 1, video, {unsubscribed}},
        {"a subscribed share with render logging", true, true, 4, true, 1, share, {video}},
        {"a share nobody subscribed", false, false, 4, true, 0, "", {share, unsubscribed}},
        {"a picture without data", true, true, 1, false, 0, "", {video, unsubscribed}},
    };
    const int level = tsk_debug_get_level();
    const tsk_debug_f kept = tsk_debug_get_info_cb();
    tsk_debug_set_level(DEBUG_LEVEL_INFO);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Meeting m;
        ASSERT_TRUE(m.ready());
        joinAndAdmit(m);
        const int bob = m.mc->addBot(6001, "bob");
        ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf"));
        ASSERT_TRUE(m.settle());
        m.wc->GetConfig()->enable_log_for_render = c.renderLog ? 1 : 0;
        CountingSink sink;
        TermInfo *t = m.wc->TermAt(bob);
        ASSERT_NE(t, nullptr);
        if (c.subscribed) {
            // Writes the subscription straight into the engine's terminal record instead of asking
            // for it. Camera stream and share both get the sink, so the flags passed with the
            // picture decide which path and log line are used.
            t->sources[0].subscribed = true;
            t->sources[0].sink = &sink;
            t->screen.subscribed = true;
            t->screen.sink = &sink;
        }
        {
            std::lock_guard<std::mutex> g(s_eventLogLock);
            s_eventLogLines.clear();
        }
        // One buffer holds three planes: 640 * 360 = 230400 bytes of Y, then 57600 of U from
        // offset 230400 and 57600 of V from 288000, 345600 in all.
        std::vector<uint8_t> planes(640 * 360 * 3 / 2, 16);
        // Only the Y pointer is null in the case without data; U and V are still passed.
        const uint8_t *y = c.data ? planes.data() : nullptr;
        tsk_debug_set_info_cb(&takeEventLogLine);
        // Called directly on the test's thread with no settle afterwards, so the picture must be
        // delivered and logged by the time the call returns.
        m.wc->OnRenderFrame(bob, 0, 0, c.flags, y, planes.data() + 640 * 360,
                            planes.data() + 640 * 360 * 5 / 4, 640, 360);
        tsk_debug_set_info_cb(kept);
        // The sink is declared after the meeting and so is destroyed before it; the entries given
        // its address are cleared while it still exists.
        t->sources[0].clear();
        t->screen.clear();
        EXPECT_EQ(sink.frames.load(), c.wantFrames);
        std::vector<std::string> lines;
        {
            std::lock_guard<std::mutex> g(s_eventLogLock);
            lines = s_eventLogLines;
        }
        const std::string tail =
            " talk_id = " + std::to_string(bob) + " width = 640 height = 360\n";
        // True if some line begins with start and ends with end, whatever stands between. An empty
        // end checks the beginning only. The size test keeps the unsigned subtraction from
        // wrapping on a line shorter than end.
        const auto has = [&lines](const std::string &start, const std::string &end) {
            return std::any_of(lines.begin(), lines.end(), [&](const std::string &l) {
                return l.rfind(start, 0) == 0 &&
                       (end.empty() || (l.size() >= end.size() &&
                                        l.compare(l.size() - end.size(), end.size(), end) == 0));
            });
        };
        if (!c.wanted.empty()) {
            EXPECT_TRUE(has(c.wanted, tail)) << c.wanted;
        }
        for (const std::string &u : c.unwanted)
            EXPECT_FALSE(has(u, "")) << u;
    }
    tsk_debug_set_level(level);
}

// A join the service refuses is named in the log with the service's code.
TEST(EngineEventLog, ARefusedJoinIsLoggedWithTheServicesCode)
{
    const int level = tsk_debug_get_level();
    const tsk_debug_f keptError = tsk_debug_get_error_cb();
    tsk_debug_set_level(DEBUG_LEVEL_INFO);
    {
        std::lock_guard<std::mutex> g(s_recordLock);
        s_records.clear();
    }
    // Only the error callback is replaced here, so the refusal has to be logged as an error to be
    // recorded.
    tsk_debug_set_error_cb(&takeRecord);
    {
        // The errorCode in this reply, 132096, must come back unchanged from join and appear in
        // the log in decimal.
        Meeting m(R"({"isSuccess":false,"errorCode":132096})");
        ASSERT_TRUE(m.ready());
        EXPECT_EQ(m.join(), 132096);
    }
    tsk_debug_set_error_cb(keptError);
    tsk_debug_set_level(level);
    EXPECT_TRUE(recorded("MSG:  JoinMeeting  error ConfereceRestfulTool::JoinMeeting: 132096\n"));
}
