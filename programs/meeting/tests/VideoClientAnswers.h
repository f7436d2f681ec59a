#pragma once

// The main program's side of the meeting client's answers: how many joins
// were answered, how many of them succeeded, and the leaves. The answers
// arrive on the client's threads, so each count is atomic.
#include "platform/plugincore/VideoClientCallBack.h"

#include <atomic>

namespace meetingtest {

class VideoClientAnswers : public VideoClientCallBack
{
public:
    void joinMeetingCallback(RResult result, RRoomInfo *) override
    {
        joined += result.bSuccess ? 1 : 0;
        answered += 1;
    }
    void leaveMeetingCallback(RResult) override { left += 1; }

    std::atomic<int> answered{0};
    std::atomic<int> joined{0};
    std::atomic<int> left{0};
};

} // namespace meetingtest
