// The chair's caption on the loopback call: whoever sets or takes it away,
// the MC tells every terminal of the room, the sender's own included, so a
// host sees the caption confirmed as everyone else does. The MC takes it
// from the chair or a co-host only: anyone else's is dropped unannounced.
#include "platform/callserver/client/LoopbackFostrel.h"

namespace IFOSTREL {

bool LoopbackFostrel::announceSubtitle(int32_t sender, bool on, const std::string &msg,
                                       const SubtitleRecord &style)
{
    Zq::RMutexLocker lock(mutex_);
    if (!inRoom_)
        return false;
    if (sender == 0) {
        // The own terminal is never made a co-host here: the chair only.
        if (chairId_ != ownTermId_)
            return false;
    } else {
        const auto it = bots_.find(sender);
        if (it == bots_.end() || (sender != chairId_ && !it->second.isCoHost))
            return false;
    }
    const uint64_t confid = confid_;
    const int32_t own = ownTermId_;
    if (on)
        postLocked([confid, own, msg, style](IFostrelInfoSink &s) {
            s.OnIndTerAddSubtitle(confid, own, msg, style);
        });
    else
        postLocked([confid, own](IFostrelInfoSink &s) { s.OnIndTerStopSubtitle(confid, own); });
    return true;
}

bool LoopbackFostrel::botAddSubtitle(int32_t termid, const std::string &msg,
                                     const SubtitleRecord &style)
{
    return termid != 0 && announceSubtitle(termid, true, msg, style);
}

bool LoopbackFostrel::botStopSubtitle(int32_t termid)
{
    return termid != 0 && announceSubtitle(termid, false, std::string(), SubtitleRecord());
}

} // namespace IFOSTREL
