// The loopback MC's echoes of the chair's participant commands: what the
// room hears once the MC has carried a command out. Each is announced from
// the event thread, never from inside the command.
#include "platform/callserver/LoopbackFostrel.h"

namespace IFOSTREL {

void LoopbackFostrel::echoDelParticipants(const std::vector<int32_t> &terms)
{
    for (int32_t termid : terms)
        removeBot(termid);
}

void LoopbackFostrel::echoMute(int32_t termid, bool mute)
{
    botMute(termid, mute);
}

void LoopbackFostrel::echoMuteAll(bool mute)
{
    std::vector<int32_t> terms;
    {
        Zq::RMutexLocker lock(mutex_);
        for (const auto &bot : bots_)
            terms.push_back(bot.first);
    }
    for (int32_t termid : terms)
        botMute(termid, mute);
}

void LoopbackFostrel::echoHandAnswer(int32_t handupterid)
{
    // Allowed or refused, the hand is answered and goes down.
    botHandUp(handupterid, false);
}

void LoopbackFostrel::echoAllHandsDown()
{
    uint64_t confid = 0;
    int32_t own = 0;
    bool announce = false;
    {
        Zq::RMutexLocker lock(mutex_);
        for (auto &bot : bots_)
            bot.second.ishandup = false;
        confid = confid_;
        own = ownTermId_;
        announce = inRoom_;
    }
    if (announce)
        post([confid, own](IFostrelInfoSink &s) { s.OnIndTerPutAllHandDown(confid, own); });
}

} // namespace IFOSTREL
