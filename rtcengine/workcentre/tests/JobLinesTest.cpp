// The lines the reconnect and share jobs write in the engine log: each job
// opens with its start line and, unless it is dropped because the user has
// left, closes with its end line, also when the engine is in a state where
// the job does nothing.

#include "platform/webrtckit/tsk_debug.h"
#include "rtcengine/jobs/ZQJobUserSelectVideo.h"
#include "rtcengine/jobs/ZQJobUserStartSendDualVideo.h"
#include "rtcengine/jobs/ZQJobUserStopSendDualVideo.h"
#include "rtcengine/jobs/ZQJobUserToAppCallback.h"
#include "rtcengine/jobs/ZQJobUserToReconnect.h"
#include "rtcengine/jobs/ZQJobUserToRetryJoin.h"
#include "rtcengine/jobs/ZQJobUserUnMuteAudio.h"
#include "rtcengine/managers/ZQEngineTypes.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace VimoroRtc;

namespace {

// Kept at file level because takeLine is a plain function and cannot carry a captured list.
// linesOf empties it before each run.
std::vector<std::string> s_lines;

// Takes the place of both log callbacks. The line is formatted at once, since the arguments are
// valid just for this call, and vsnprintf cuts a text that does not fit the buffer, keeping its
// terminating zero.
int takeLine(const void *, const char *format, ...)
{
    char text[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    s_lines.emplace_back(text);
    return 0;
}

// The information lines (without their prefix and end) and the messages of
// the error lines ("error: " and the message) that running `job` writes.
std::vector<std::string> linesOf(ZQJobBase &job)
{
    // The level and callbacks belong to the whole process, so they are saved here and put back
    // after the run; later tests then log as before.
    const int level = tsk_debug_get_level();
    const tsk_debug_f info = tsk_debug_get_info_cb();
    const tsk_debug_f error = tsk_debug_get_error_cb();
    s_lines.clear();
    tsk_debug_set_level(DEBUG_LEVEL_INFO);
    tsk_debug_set_info_cb(&takeLine);
    tsk_debug_set_error_cb(&takeLine);
    // Called directly on the test's thread instead of being posted, so the lines the job writes
    // itself are collected when it returns.
    job.Execute();
    tsk_debug_set_error_cb(error);
    tsk_debug_set_info_cb(info);
    tsk_debug_set_level(level);
    std::vector<std::string> out;
    for (std::string l : s_lines) {
        if (!l.empty() && l.back() == '\n')
            l.pop_back();
        const std::string infoPrefix = "*INFO: ";
        if (l.compare(0, infoPrefix.size(), infoPrefix) == 0) {
            out.push_back(l.substr(infoPrefix.size()));
            continue;
        }
        // What lacks the information prefix is taken as an error line and cut to the text after
        // "MSG: ", 5 characters long. A line without that mark is kept whole, so an unexpected
        // format shows up in the comparison.
        const size_t msg = l.find("MSG: ");
        out.push_back("error: " + (msg == std::string::npos ? l : l.substr(msg + 5)));
    }
    return out;
}

std::string start(const std::string &cls)
{
    return "Call " + cls + " " + cls + "::Execute Start.";
}

std::string end(const std::string &cls)
{
    return "Call " + cls + " " + cls + "::Execute End.";
}

// The "%d" stays in the text literally. It marks the place of the source line number, which the
// test replaces in the real line before comparing.
std::string stateError(const std::string &cls, int state)
{
    return "error: " + cls + " " + cls +
           "::Execute:%d eng_sts err, eng->eng_status=" + std::to_string(state);
}

} // namespace

// Runs each job alone on a fresh work centre put into the wanted state, then compares the complete
// list of lines in order, so an extra or missing line fails as well as a wrong one.
TEST(EngineJobLines, EachJobOpensAndClosesItsRun)
{
    struct Case
    {
        const char *name;
        int state;
        bool userLeft;
        // A factory and not a finished job, because a job needs its work centre and that is made
        // inside the loop.
        std::function<std::unique_ptr<ZQJobBase>(ShareWorkCenter *)> make;
        std::vector<std::string> want;
    };
    // Returns a factory for the given type. The inner lambda copies type, since it is called long
    // after this one has returned.
    const auto appCallback = [](int type) {
        return [type](ShareWorkCenter *wc) {
            auto job = std::make_unique<ZQJobUserToAppCallback>(wc);
            job->type = type;
            return std::unique_ptr<ZQJobBase>(std::move(job));
        };
    };
    const auto reconnect = [](ShareWorkCenter *wc) {
        return std::unique_ptr<ZQJobBase>(std::make_unique<ZQJobUserToReconnect>(wc));
    };
    const auto retry = [](ShareWorkCenter *wc) {
        return std::unique_ptr<ZQJobBase>(std::make_unique<ZQJobUserToRetryJoin>(wc));
    };
    const auto startShare = [](ShareWorkCenter *wc) {
        auto job = std::make_unique<ZQJobUserStartSendDualVideo>(wc);
        // These three values come back in the expected line "isShareVideo:true,avtype:2
        // sharedaudio:1", so the two places change together.
        job->avtype = 2;
        job->sharedaudio = 1;
        job->isShareVideo = true;
        return std::unique_ptr<ZQJobBase>(std::move(job));
    };
    const auto stopShare = [](ShareWorkCenter *wc) {
        return std::unique_ptr<ZQJobBase>(std::make_unique<ZQJobUserStopSendDualVideo>(wc));
    };
    const auto unmuteOther = [](ShareWorkCenter *wc) {
        auto job = std::make_unique<ZQJobUserUnMuteAudio>(wc);
        job->stermid = 7;
        job->sponsorid = 1;
        return std::unique_ptr<ZQJobBase>(std::move(job));
    };
    const std::string app = "ZQJobUserToAppCallback", rec = "ZQJobUserToReconnect",
                      rty = "ZQJobUserToRetryJoin", sta = "ZQJobUserStartSendDualVideo",
                      sto = "ZQJobUserStopSendDualVideo", unm = "ZQJobUserUnMuteAudio";
    // The two cases with userLeft set end with the "User exit" line in place of the end line. A
    // wrong state, by contrast, gives an error line and still the end line.
    const Case cases[] = {
        // Outside a conference or cascade the stream time-out is dropped.
        {"time-out while idle", GSTATUS_IDLE, false, appCallback(1), {start(app), end(app)}},
        {"unknown time-out in conference",
         GSTATUS_INCONF,
         false,
         appCallback(3),
         {start(app), end(app)}},
        // Not reconnecting: the step has nothing to do.
        {"reconnect step", GSTATUS_INCONF, false, reconnect, {start(rec), end(rec)}},
        {"reconnect after the leave",
         GSTATUS_INCONF,
         true,
         reconnect,
         {start(rec), "User exit conference, ignore this  " + rec + " " + rec + "::Execute "}},
        {"retry after the leave",
         GSTATUS_INCONF,
         true,
         retry,
         {start(rty), "User exit conference, ignore this  " + rty + " " + rty + "::Execute "}},
        {"share start in conference",
         GSTATUS_INCONF,
         false,
         startShare,
         {start(sta), "isShareVideo:true,avtype:2  sharedaudio:1",
          "Send ReqSendAssistantVideo to Mc", end(sta)}},
        {"share start in the waiting room",
         GSTATUS_CALLWAITING,
         false,
         startShare,
         {start(sta), stateError(sta, GSTATUS_CALLWAITING), end(sta)}},
        {"share stop in a cascade",
         GSTATUS_INCAS,
         false,
         stopShare,
         {start(sto), stateError(sto, GSTATUS_INCAS), end(sto)}},
        {"unmute while idle",
         GSTATUS_IDLE,
         false,
         unmuteOther,
         {start(unm), stateError(unm, GSTATUS_IDLE), end(unm)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ZQEngineContext config;
        config.fake_engine = true;
        // config is declared first because the work centre receives its address, and locals are
        // destroyed in reverse order.
        ShareWorkCenter wc(nullptr, &config);
        // The state is set directly, so no join is needed to reach a conference, a cascade or the
        // waiting room.
        wc.SetEngStatus(c.state);
        wc.isUserExit = c.userLeft;
        std::unique_ptr<ZQJobBase> job = c.make(&wc);
        std::vector<std::string> lines = linesOf(*job);
        // The error lines carry their source line: compared without it.
        for (std::string &l : lines) {
            // "::Execute:" is 10 characters long, so a line with "::Execute:57 eng_sts err" keeps
            // its text up to the colon, gets "%d" for the 57 and goes on from the space. Edits to
            // the job sources then do not break the comparison.
            const size_t colon = l.find("::Execute:");
            const size_t space = colon == std::string::npos ? colon : l.find(' ', colon);
            if (l.compare(0, 7, "error: ") == 0 && space != std::string::npos)
                l = l.substr(0, colon + 10) + "%d" + l.substr(space);
        }
        EXPECT_EQ(lines, c.want);
    }
}

// Makes the same selection twice with just sameJoinTwice changed, so the second line, sent or not
// sent, is the one difference expected.
TEST(EngineJobLines, AVideoSelectionSaysWhetherItGoesToTheMediaController)
{
    for (const bool twice : {false, true}) {
        SCOPED_TRACE(twice ? "joined twice" : "joined once");
        ZQEngineContext config;
        config.fake_engine = true;
        ShareWorkCenter wc(nullptr, &config);
        wc.SetEngStatus(GSTATUS_INCONF);
        // The own terminal is 2 and bob's is 3, so the selected stream belongs to somebody else.
        wc.SetOwnTermId(2);
        wc.sameJoinTwice = twice;
        TermInfo *bob = wc.TermAt(3);
        bob->termid = 3;
        bob->suid = 6001;
        TermDeviceInfo camera;
        camera.sources.push_back(ZQSourceInfo{0, "cam", 0, true});
        bob->devices.push_back(camera);
        ZQJobUserSelectVideo job(&wc);
        VideoStreamRequest r;
        // The request names its target by user id and stream: 6001 is bob's suid and 0 the id of
        // the camera source added above. Both must match for the selection to find a stream.
        r.userId = 6001;
        r.streamId = 0;
        r.profileType = 9;
        job.items.push_back(r);
        job.subscribe = true;
        const std::string cls = "ZQJobUserSelectVideo";
        // The closing total is 0 in both passes, also where one selection was sent.
        EXPECT_EQ(
            linesOf(job),
            (std::vector<std::string>{
                start(cls), twice ? "Join Twice Select Not To MC..." : "Send Select cnt(1) to MC.",
                "ZQJobUserSelectVideo Current total number of selected streams:0", end(cls)}));
    }
}
