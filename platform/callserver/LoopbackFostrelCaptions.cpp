// The chair's caption on the loopback call: whoever sets or takes it away,
// the MC tells every terminal of the room, the sender's own included, so a
// host sees the caption confirmed as everyone else does.
#include "platform/callserver/LoopbackFostrel.h"

namespace IFOSTREL {

void LoopbackFostrel::announceSubtitle(bool on, const std::string &msg, const SubtitleRecord &style)
{
    uint64_t confid = 0;
    int32_t own = 0;
    {
        Zq::RMutexLocker lock(mutex_);
        if (!inRoom_)
            return;
        confid = confid_;
        own = ownTermId_;
    }
    if (on)
        post([confid, own, msg, style](IFostrelInfoSink &s) {
            s.OnIndTerAddSubtitle(confid, own, msg, style);
        });
    else
        post([confid, own](IFostrelInfoSink &s) { s.OnIndTerStopSubtitle(confid, own); });
}

bool LoopbackFostrel::botMayCaption(int32_t termid)
{
    // The MC takes a caption from the chair or a co-host only: anyone else's
    // is dropped, never shown to the room.
    Zq::RMutexLocker lock(mutex_);
    const auto it = bots_.find(termid);
    return it != bots_.end() && inRoom_ && (termid == chairId_ || it->second.isCoHost);
}

bool LoopbackFostrel::botAddSubtitle(int32_t termid, const std::string &msg,
                                     const SubtitleRecord &style)
{
    if (!botMayCaption(termid))
        return false;
    announceSubtitle(true, msg, style);
    return true;
}

bool LoopbackFostrel::botStopSubtitle(int32_t termid)
{
    if (!botMayCaption(termid))
        return false;
    announceSubtitle(false, std::string(), SubtitleRecord());
    return true;
}

} // namespace IFOSTREL
