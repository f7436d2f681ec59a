// Key frames the user interface asks of the engine for the streams it shows.
#include "rtcbusiness/meeting/videomode/RModeMgrBusinessV3.h"

#include "messages/RIFrameRequest_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

namespace Zq::RRtc {

int RModeMgrBusinessV3::requestIFrame(const std::string &text)
{
    rtraceLog(1, "RModeMgrBusinessBase::requestIFrame:start:data:{0}", text);
    slothjson::RIFrameRequest_t request;
    if (!slothjson::load_from_string(text, request)) {
        rtraceLog(3, "RModeMgrBusinessBase::requestIFrame: the request does not decode");
        return -1;
    }
    // No state of the manager is read, so the engine is asked without the
    // manager's lock held.
    RRtcMasterControl *ctrl = masterCtrl();
    RRtcVideoProcessSeam *engine = ctrl ? ctrl->getVideoProcess() : nullptr;
    int answer = 0;
    for (const slothjson::RIFrameTerm_t &term : request.terms) {
        const int result = engine ? engine->requestKeyFrame(term.termid, term.videoid) : -1;
        if (result == 0)
            continue;
        rtraceLog(3, "RModeMgrBusinessBase::requestIFrame: term:{0} video:{1} refused:{2}",
                  term.termid, term.videoid, result);
        // Every stream is still asked; the first refusal is the answer.
        if (answer == 0)
            answer = result;
    }
    return answer;
}

} // namespace Zq::RRtc
