// The loopback MC's share permissions: what the chair sets (who may share,
// the time limit, the watermark) is kept for the conference, answered in its
// status and told back to the terminal, as the real MC tells every terminal.
#include "platform/callserver/client/LoopbackFostrel.h"

namespace IFOSTREL {

void LoopbackFostrel::echoSharePermissions(const Command &c, Answers &out)
{
    // Only the chair changes them; anyone else's change is recorded and
    // otherwise ignored.
    if (c.termid != chairId_ || chairId_ == 0)
        return;
    const auto mask = static_cast<int32_t>(c.num("mask"));
    if (mask & kShareActorMask)
        shareProps_.allow_share_actor = c.num("allowShareMasterOnly") != 0 ? 1 : 2;
    if (mask & kShareLimitMask)
        shareProps_.shareLimitTimes = static_cast<int32_t>(c.num("shareLimitTimes"));
    if (mask & kShareWaterMarkMask)
        shareProps_.isWaterMark = c.num("isWaterMark") != 0;
    if (!(mask & (kShareActorMask | kShareLimitMask | kShareWaterMarkMask)))
        return;
    const uint64_t confid = confid_;
    const int32_t own = ownTermId_;
    const SharePropertyRecord share = shareProps_;
    out.push_back([confid, own, mask, share](IFostrelInfoSink &s) {
        s.OnIndConfStatusToTerm2(confid, own, mask, share);
    });
}

SharePropertyRecord LoopbackFostrel::shareProperties() const
{
    Zq::RMutexLocker lock(mutex_);
    return shareProps_;
}

} // namespace IFOSTREL
