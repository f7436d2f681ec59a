// The conference status as the engine's log shows it: each status against
// the information lines it makes, in their order.

#include "platform/webrtckit/tsk_debug.h"
#include "rtcengine/jobs/ZQJobSessionOnRspConfStatus.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace VimoroRtc;

namespace {

// The log callback is a plain function pointer and can carry no state, so takeLine collects here
// and dumpOf reads it back. There is no lock: dumpOf reads right after LogStatus returns and
// relies on the lines having arrived by then.
std::vector<std::string> s_lines;

int takeLine(const void *, const char *format, ...)
{
    // A line longer than 1023 characters is cut here and loses its newline, which dumpOf then
    // reports as a failure instead of comparing a shortened text.
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    s_lines.emplace_back(text);
    return 0;
}

// The lines LogStatus writes for `status`, without their prefix and end.
std::vector<std::string> dumpOf(const ConfStatus &status)
{
    // Level and callback belong to the whole process, so both are remembered and put back after
    // the call; otherwise later tests would log into s_lines.
    const int level = tsk_debug_get_level();
    const tsk_debug_f kept = tsk_debug_get_info_cb();
    s_lines.clear();
    tsk_debug_set_level(DEBUG_LEVEL_INFO);
    tsk_debug_set_info_cb(&takeLine);
    ZQJobSessionOnRspConfStatus::LogStatus(status);
    tsk_debug_set_info_cb(kept);
    tsk_debug_set_level(level);
    std::vector<std::string> lines;
    for (const std::string &l : s_lines) {
        // The prefix and the final newline are required, then removed. "*INFO: confstatus no
        // live\n" has 26 characters: 7 of prefix, 18 of text and the newline, so substr(7, 18)
        // leaves "confstatus no live".
        const std::string prefix = "*INFO: ";
        if (l.compare(0, prefix.size(), prefix) != 0 || l.empty() || l.back() != '\n') {
            // Does not end the test: the odd line is reported and left out, and the remaining
            // lines are still gathered for the comparison.
            ADD_FAILURE() << "not an information line: " << l;
            continue;
        }
        lines.push_back(l.substr(prefix.size(), l.size() - prefix.size() - 1));
    }
    return lines;
}

// One log line, not two: the literals join. It is the one expected line without the word
// "confstatus", and it writes its flags as true or false.
const char *const kShareDefaults =
    "avtype:0,sharedaudio:0,isPauseSendDualVideo:false,isAllowMark:false,allow_share_actor:2 "
    "shareLimitTimes:0,isWaterMark=false";
// Also a single line. Here flags are written as 0 or 1, unlike in the share line. The whole text
// is fixed, so a case that changes one flag, such as issubtitlestart, has to spell the line out
// again.
const char *const kFlagsNone = "confstatus duovideosuid:0, duovideoterid: 0, stdterseeingstyle: "
                               "0,isduovideostart: 0,isconflocked: 0,isforcemute: "
                               "0,isdisplaytername: 0,issubtitlestart:0";

} // namespace

TEST(EngineConfStatusLog, EachStatusIsWrittenAsItsLines)
{
    struct Case
    {
        const char *name;
        // Changes a default status in place, so members a case does not mention keep their
        // defaults and still appear in its expected lines.
        std::function<void(ConfStatus &)> fill;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"defaults",
         [](ConfStatus &) {},
         {"confstatus confname: ,confmode: 0", "confstatus chairmansuid: 0",
          "confstatus avtoterid:0", kFlagsNone, kShareDefaults, "confstatus no record",
          "confstatus no live", "confstatus filternovideo=0,placeholder=0 ",
          "confstatus cohosts empty..."}},
        {"members, sharer, share properties and co-hosts",
         [](ConfStatus &s) {
             s.confname = "weekly";
             s.confmode = 2;
             // Each participant gets a line of its own, and an empty list gives none, as the
             // defaults case shows. Co-hosts differ: they share one line that ends in a space, and
             // an empty list is written as "cohosts empty...".
             s.participants = {5001, 7001};
             s.chairmansuid = 7001;
             s.assistchairmans = {7002};
             s.avtoterid = 4;
             s.duovideosuid = 7003;
             s.duovideoterid = 3;
             s.stdterseeingstyle = 1;
             s.isduovideostart = true;
             s.isforcemute = true;
             s.shareProperties.avtype = 1;
             s.shareProperties.sharedaudio = 1;
             s.shareProperties.isAllowMark = true;
             s.shareProperties.allow_share_actor = 1;
             s.shareProperties.shareLimitTimes = 5;
             s.shareProperties.isWaterMark = true;
             s.filternovideo = 1;
             s.placeholder = 2;
             s.cohosts = {7001, 7004};
         },
         {"confstatus confname: weekly,confmode: 2", "confstatus participants suid: 5001",
          "confstatus participants suid: 7001", "confstatus chairmansuid: 7001",
          "confstatus assistchairmans suid: 7002", "confstatus avtoterid:4",
          "confstatus duovideosuid:7003, duovideoterid: 3, stdterseeingstyle: "
          "1,isduovideostart: 1,isconflocked: 0,isforcemute: 1,isdisplaytername: "
          "0,issubtitlestart:0",
          "avtype:1,sharedaudio:1,isPauseSendDualVideo:false,isAllowMark:true,allow_share_actor:1 "
          "shareLimitTimes:5,isWaterMark=true",
          "confstatus no record", "confstatus no live", "confstatus filternovideo=1,placeholder=2 ",
          "confstatus cohosts suid: 7001 7004 "}},
        {"subtitle, white lists, record and live",
         [](ConfStatus &s) {
             s.issubtitlestart = true;
             s.subtitlemsg = "welcome";
             s.subtitle.displaytime = 30;
             s.subtitle.msgcolor = "red";
             s.subtitle.msgbgcolor = "black";
             s.subtitle.msgpos = 1;
             s.subtitle.msgfontsize = 12;
             s.subtitle.enablemsgroll = true;
             s.subtitle.rollspeed = 2;
             // A white list without members still writes its type line, so type 2 gives
             // "whitelisttype: 2" with no suid line after it.
             s.whitelists = {{1, {7001, 7002}}, {2, {}}};
             // With this flag false, as in the other two cases, the expected line is "confstatus
             // no record"; hasLiveInfo chooses between the live lines in the same way.
             s.hasRecInfo = true;
             s.recinfo.recstate = 1;
             s.recinfo.failreason = "disk";
             s.hasLiveInfo = true;
             s.liveinfo.livestate = 1;
             s.liveinfo.liveplayurl = "rtmp://live";
         },
         {"confstatus confname: ,confmode: 0", "confstatus chairmansuid: 0",
          "confstatus avtoterid:0",
          "confstatus duovideosuid:0, duovideoterid: 0, stdterseeingstyle: "
          "0,isduovideostart: 0,isconflocked: 0,isforcemute: 0,isdisplaytername: "
          "0,issubtitlestart:1",
          kShareDefaults, "confstatus subtitle.subtitlemsg: welcome",
          "confstatus subtitle.displaytime: 30, msgcolor: red,msgbgcolor: black",
          "confstatus subtitle.msgpos: 1, msgfontsize: 12",
          "confstatus subtitle.enablemsgroll: true, rollspeed: 2", "confstatus whitelisttype: 1",
          "confstatus WhiteList suid: 7001", "confstatus WhiteList suid: 7002",
          "confstatus whitelisttype: 2", "confstatus recstate: 1  failreason:disk ",
          "confstatus livestate: 1  liveurl:liveplayurl:rtmp://live ",
          "confstatus filternovideo=0,placeholder=0 ", "confstatus cohosts empty..."}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new status for each case keeps values of one case out of the next. The comparison
        // takes the whole vector, so a missing, extra or misplaced line fails as well as a wrong
        // text.
        ConfStatus status;
        c.fill(status);
        EXPECT_EQ(dumpOf(status), c.want);
    }
}
