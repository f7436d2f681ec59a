// The loopback MC's live transcription: the chair's choice of who may use it
// is announced to the room, and a terminal's switch is answered with the
// state it asked for (1 on; anything else off). Also the whole terminal
// list sent again, as the MC does when it resynchronises a terminal.
#include "platform/callserver/client/LoopbackFostrel.h"

namespace IFOSTREL {

void LoopbackFostrel::echoTranslationPermission(const Command &c, Answers &out)
{
    const uint64_t confid = confid_;
    const int32_t sender = c.termid;
    const auto permission = static_cast<int32_t>(c.num("permission"));
    out.push_back([confid, sender, permission](IFostrelInfoSink &s) {
        s.IndChangeTranslationPermission(confid, sender, permission);
    });
}

void LoopbackFostrel::echoTranslationState(const Command &c, Answers &out)
{
    const uint64_t confid = confid_;
    const int32_t own = ownTermId_;
    const int32_t state = c.num("enable") == 1 ? 1 : 0;
    out.push_back([confid, own, state](IFostrelInfoSink &s) {
        s.OnIndTranslationState(confid, own, state, ReasonInfo{});
    });
}

void LoopbackFostrel::resendTermList()
{
    Zq::RMutexLocker lock(mutex_);
    Answers out;
    answerTermList(Command{}, out);
    for (Answer &a : out)
        postLocked(std::move(a));
}

} // namespace IFOSTREL
