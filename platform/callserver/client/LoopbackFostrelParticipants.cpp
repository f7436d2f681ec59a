// The loopback MC's echoes of the chair's participant commands: what the
// room hears once the MC has carried a command out, announced from the
// event thread after the command.
#include "platform/callserver/client/LoopbackFostrel.h"
#include "platform/mediasdk/EmvarinLoopback.h"

#include <sstream>

namespace IFOSTREL {

void LoopbackFostrel::echoDelParticipants(const Command &c, Answers &out)
{
    const uint64_t confid = confid_;
    std::istringstream in(c.str("terms[]"));
    for (int32_t termid; in >> termid;) {
        // Only a simulated terminal leaves; the own one is not removed here.
        if (!bots_.erase(termid))
            continue;
        if (sceneCameras_.erase(termid))
            emvarin::stopPeerCamera(termid);
        if (!inRoom_)
            continue;
        out.push_back([confid, termid](IFostrelInfoSink &s) {
            ReasonInfo r;
            r.errorcode = 0;
            r.reason = "dropped";
            s.OnIndTerLeaveConf(confid, termid, termid, r);
        });
    }
}

void LoopbackFostrel::echoHandAnswer(const Command &c, Answers &out)
{
    // Allowed or refused, the answered hand goes down.
    const uint64_t confid = confid_;
    const int32_t own = ownTermId_;
    const int32_t termid = static_cast<int32_t>(c.num("handupterid"));
    auto bot = bots_.find(termid);
    if (bot == bots_.end())
        return;
    bot->second.ishandup = false;
    out.push_back([confid, own, termid](IFostrelInfoSink &s) {
        s.OnIndNotifyTerHandUp(confid, own, termid, false);
    });
}

void LoopbackFostrel::echoAllHandsDown(const Command &, Answers &out)
{
    const uint64_t confid = confid_;
    const int32_t own = ownTermId_;
    for (auto &bot : bots_)
        bot.second.ishandup = false;
    out.push_back([confid, own](IFostrelInfoSink &s) { s.OnIndTerPutAllHandDown(confid, own); });
}

} // namespace IFOSTREL
