// The loopback MC's cloud recording and live broadcast: the chair's start
// and stop are carried out and confirmed to the terminal with the state now
// in force, as the real MC confirms them (recording 1 on, 0 off; a live
// broadcast 1 on with its play address, 0 off). Anyone else's command is
// recorded and otherwise dropped unannounced, and a start or a stop that
// changes nothing is confirmed again with the state in force. A scene with a
// recorder tells an admitted terminal of the media processor whose screen is
// recorded.
#include "platform/callserver/client/LoopbackFostrel.h"

namespace IFOSTREL {

namespace {

// Where the stand-in says a broadcast is played: the prefix the client gave
// (or a fixed local one) and the conference id.
std::string livePlayUrl(const std::string &prefix, uint64_t confid)
{
    const std::string base = prefix.empty() ? std::string("rtmp://127.0.0.1/live/") : prefix;
    return base + std::to_string(confid);
}

} // namespace

std::vector<MPRecord> LoopbackFostrel::recordingProcessors()
{
    MPRecord mp;
    mp.channelid = kRecordingChannel;
    mp.screens.push_back(MPScreenRecord{1, 4});
    return {mp};
}

void LoopbackFostrel::confirmRecording(const Command &c, bool on, Answers &out)
{
    if (chairId_ == 0 || c.termid != chairId_)
        return;
    recording_ = on;
    const uint64_t confid = confid_;
    const int32_t own = ownTermId_;
    const int32_t state = on ? 1 : 0;
    out.push_back([confid, own, state](IFostrelInfoSink &s) {
        s.OnIndTerCRSRecState(confid, own, state, ReasonInfo{});
    });
}

void LoopbackFostrel::confirmLive(const Command &c, bool on, Answers &out)
{
    if (chairId_ == 0 || c.termid != chairId_)
        return;
    if (on) {
        live_.livestate = 1;
        // The password stays with the MC: the confirmation carries none.
        live_.liveplayurl = livePlayUrl(c.str("playaddrprefix"), confid_);
        live_.setting.chairman = c.str("chairman");
        live_.setting.text2 = c.str("subject");
        live_.setting.digest = c.str("digest");
        live_.setting.ispublic = static_cast<int32_t>(c.num("ispublic"));
        live_.setting.isuserec = static_cast<int32_t>(c.num("isuserec"));
    } else {
        live_ = LiveStateRecord{};
    }
    const LiveStateRecord live = live_;
    out.push_back([live](IFostrelInfoSink &s) { s.IndTerCRSLiveState_New(live, ReasonInfo{}); });
}

void LoopbackFostrel::echoRecordStart(const Command &c, Answers &out)
{
    confirmRecording(c, true, out);
}

void LoopbackFostrel::echoRecordStop(const Command &c, Answers &out)
{
    confirmRecording(c, false, out);
}

void LoopbackFostrel::echoLiveStart(const Command &c, Answers &out)
{
    confirmLive(c, true, out);
}

void LoopbackFostrel::echoLiveStop(const Command &c, Answers &out)
{
    confirmLive(c, false, out);
}

bool LoopbackFostrel::recording() const
{
    Zq::RMutexLocker lock(mutex_);
    return recording_;
}

LiveStateRecord LoopbackFostrel::liveState() const
{
    Zq::RMutexLocker lock(mutex_);
    return live_;
}

} // namespace IFOSTREL
