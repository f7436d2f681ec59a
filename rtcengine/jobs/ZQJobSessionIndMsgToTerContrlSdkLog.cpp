/*
 * Turns the code of a control message into a diagnostics action: 0 to 9 go to the media object,
 * 10, 12 and 13 become engine commands, 11 and 14 set a flag in the configuration, and 1001 is
 * refused with a warning. Other codes do nothing. The engine status is not checked here.
 */
#include "rtcengine/jobs/ZQJobSessionIndMsgToTerContrlSdkLog.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionIndMsgToTerContrlSdkLog::ZQJobSessionIndMsgToTerContrlSdkLog(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    // ZQJobSessionIndMsgToTer uses the same number, so jobType alone does not tell the two jobs
    // apart.
    jobType = 4055;
}

int ZQJobSessionIndMsgToTerContrlSdkLog::Execute()
{
    static const char *const kName = "ZQJobSessionIndMsgToTerContrlSdkLog";
    static const char *const kFn = "ZQJobSessionIndMsgToTerContrlSdkLog::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    MediaBase *media = wc->GetMedia();
    ZQEngineContext *config = wc->GetConfig();
    static const char *const kTexts[] = {"close mediacroe log", "open mediacroe log",
                                         "open app to sdk video  framerate",
                                         "open app to sdk datashare framerate"};
    if (code >= 0 && code <= 9) {
        // The text table has four entries, so codes 4 to 9 must not index it; they go to the media
        // object without a log line here.
        if (code <= 3)
            ZQ_INFO("%s", kTexts[code]);
        if (media)
            media->MediaCmdLog(code);
    } else if (code == 10 || code == 12 || code == 13) {
        // Both tables are indexed by code - 10: 12 gives index 2, wavstart, and 13 gives index 3,
        // wavstop. Index 1 belongs to code 11, which has its own branch, so that entry only keeps
        // the others in place.
        static const char *const kCommands[] = {"zqlogstart", "", "wavstart", "wavstop"};
        static const char *const kLines[] = {"open zqengine log", "", "open zqengine wavstart",
                                             "open zqengine wavstop"};
        ZQ_INFO("%s", kLines[code - 10]);
        // The command stands second, after a program name, as in the arguments of main; the count
        // passed below must match this array.
        const char *const argv[] = {"./app", kCommands[code - 10]};
        wc->SetUserCmdToEngine(2, argv);
    } else if (code == 11) {
        ZQ_INFO("debug zqengine render log");
        if (config)
            config->enable_log_for_render = 1;
    } else if (code == 14) {
        ZQ_INFO("debug zqengine enable_log_max_render log");
        if (config)
            config->enable_log_max_render = 1;
    } else if (code == 1001) {
        // Leaving the conference is the user's or the chair's decision; a
        // message cannot make the engine report a failed connection.
        ZQ_WARN("Cmd Term exit Conf.... refused: a control message cannot end the connection");
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc
