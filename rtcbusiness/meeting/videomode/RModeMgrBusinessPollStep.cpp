// The older mode manager's poll step for the chair's layout, in its two
// forms, and the gallery count the first form reads.

#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/videomode/RModeMgrBusiness.h"
#include "rtcbusiness/meeting/videomode/RModeNumbers.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/layout/RLayoutModels.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Zq::RRtc {

namespace {

// The most places a gallery polls.
constexpr int kGalleryPlaces = 25;
// A gallery step above this polls every place.
constexpr int kGalleryStepLimit = 20;

// The places of special terminals the no-video filter takes back: an own or
// speaking terminal whose video is not open shows nothing.
int lowerForIdle(int c, int screens, bool ownIdle, bool speakerIdle, bool speakerIsOwn,
                 bool plainSpeaker)
{
    // own() assigns from c while speaking() subtracts from r, so own() must run first. The
    // thresholds test the original c. Example: one screen, three places, both idle and the speaker
    // another terminal gives 3, 2, then 1.
    int r = c;
    const auto own = [&] {
        if (ownIdle)
            r = c - 1;
    };
    const auto speaking = [&] {
        if (speakerIdle)
            r -= 1;
    };
    if (screens <= 1) {
        own();
        // With two places the second is the speaker's only if nobody shares and nothing is locked;
        // otherwise it belongs to the share or the lock and stays.
        if (c == 2 && plainSpeaker)
            speaking();
        else if (c >= 3 && !speakerIsOwn)
            speaking();
    } else if (screens == 2) {
        // More screens need more places before one is taken back: on two screens a count of 1
        // stays 1, on three or more a count of 2 stays 2.
        if (c >= 2)
            own();
        if (c >= 3)
            speaking();
    } else {
        if (c >= 3)
            own();
        if (c >= 4)
            speaking();
    }
    return r;
}

} // namespace

// Gathers what both step forms subtract and subtract from: special counts the places of own,
// share, speaker and locked videos, icount is that number after the no-video filter, and real is
// the rectangles left for polling.
RModeMgrBusiness::StepCount RModeMgrBusiness::countSyncLayoutStep(RRazUvodaCache &c, StepForm form,
                                                                  int style, const Rects &rects)
{
    StepCount n;
    n.own = c.selectConfTermIdByType(Zq::eTerminalType_Own);
    n.sharer = c.selectConfTermIdByType(Zq::eTerminalType_Sharer);
    n.speaker = c.selectConfTermIdByType(Zq::eTerminalType_Speaker);
    const Zq::RRazUvodaItemState ownState = c.termState(n.own);
    const Zq::RRazUvodaItemState speakerState = c.termState(n.speaker);
    const std::pair<uint32_t, int> ownSrc{n.own, ownState.selectPrimryVideoId()};
    const std::pair<uint32_t, int> speakerSrc{n.speaker, speakerState.selectPrimryVideoId()};
    const bool otherSpeaker = n.speaker != 0 && n.speaker != n.own;

    n.special = 1;
    // The second form's lecture (100) on the projector shows no share place.
    if (n.sharer != 0 && (form == StepForm::First || !c.isProjector() || style != 100))
        ++n.special;
    if (otherSpeaker)
        ++n.special;
    std::vector<std::pair<uint32_t, int>> locked;
    const slothjson::RLockVideoOptions_t lock = c.selectLockVideo();
    n.lockId = lock.termid > 0 ? static_cast<uint32_t>(lock.termid) : 0;
    if (n.lockId != 0) {
        // A locked terminal without videos still takes one place, entered with video id -1.
        if (c.termState(n.lockId).videos().empty()) {
            locked.emplace_back(n.lockId, -1);
        } else {
            for (const int video : lock.videoids)
                locked.emplace_back(n.lockId, video);
        }
        n.special += static_cast<int>(locked.size());
    }
    const auto isLocked = [&](const std::pair<uint32_t, int> &src) {
        return std::find(locked.begin(), locked.end(), src) != locked.end();
    };
    // A source that is both locked and own, or locked and speaking, was counted twice. Example:
    // own, share, another speaker and a lock on that speaker's primary video give 4, lowered to 3.
    if (isLocked(ownSrc))
        --n.special;
    if (otherSpeaker && isLocked(speakerSrc))
        --n.special;

    n.real = static_cast<int>(rects.size());
    for (const slothjson::RRtcLayoutInfoRect_t &rect : rects) {
        if (rect.recttype != 1 && (form == StepForm::First || rect.recttype != 4))
            continue;
        const std::pair<uint32_t, int> src{static_cast<uint32_t>(rect.termid), rect.videoid};
        // A fixed place showing some other source cannot be polled. Places of own, speaker or
        // locked sources stay in, since icount already takes them off; removing them here would
        // subtract them twice.
        if (src != ownSrc && src != speakerSrc && !isLocked(src))
            --n.real;
    }
    n.icount = n.special;
    if (c.isFilterNoVideo()) {
        const bool ownIdle = n.own != 0 && ownState.videoState() != Zq::Open;
        const bool speakerIdle = n.speaker != 0 && speakerState.videoState() != Zq::Open;
        n.icount = lowerForIdle(n.special, getScreenCount(), ownIdle, speakerIdle,
                                speakerSrc == ownSrc, n.sharer == 0 && locked.empty());
    }
    n.icount = std::max(n.icount, 0);
    return n;
}

// Returns true only for a step that differs from the stored one, and then updates the manager's
// and the cache's step together.
bool RModeMgrBusiness::takeSyncLayoutStep(RRazUvodaCache &c, const StepCount &n, int step)
{
    if (step == syncLayoutStep())
        return false;
    rtraceLog(2,
              "RModeMgrBusiness::getSyncLayoutStep:start:iRealRectCount:{0}, speakerId:{1},"
              "shareId:{2}, lockId:{3}, localId:{4}, speicalCount:{5}, icount:{6}, "
              "screenCount:{7}, step:{8}",
              n.real, n.speaker, n.sharer, n.lockId, n.own, n.special, n.icount, getScreenCount(),
              step);
    setSyncLayoutStep(step);
    c.updatePollStep(step);
    return true;
}

bool RModeMgrBusiness::getSyncLayoutStep(int style, const Rects &rects, int &step)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    RRazUvodaCache *c = cache();
    if (!c)
        return false;
    StepCount n = countSyncLayoutStep(*c, StepForm::First, style, rects);
    const int screens = getScreenCount();
    // Example: 9 rectangles on one screen with 3 special places give 9 + 1 - 1 - 3 = 6.
    int computed = n.real + screens - 1 - n.icount;
    if (style == 0) {
        // The gallery's own places, not the layout's rectangles.
        const RAbstractLayoutMode *main = layoutObject(kMainMode);
        if (main && main->layoutStyle() == 0) {
            const std::size_t shown = c->isFilterNoVideo()
                                          ? openVideoSources().size()
                                          : static_cast<std::size_t>(c->layoutOnlineTermSrcCount());
            // The larger of the last laid out gallery and the sources now available is taken, at
            // most 25 places.
            n.real = std::min(std::max(m_autoRectCount, static_cast<int>(shown)), kGalleryPlaces);
        } else {
            // The gallery the main mode would show, laid out for the count
            // alone and dropped.
            RAutoLayoutModel gallery(c, 0);
            layOutObject(kMainMode, gallery);
            n.real = gallery.renderRectCount();
        }
        computed = n.real + screens - 1 - n.icount;
        // Example: 30 sources on one screen with icount 2 give 25 - 2 = 23, which is above 20 and
        // becomes 25; exactly 20 stays 20.
        if (computed > kGalleryStepLimit)
            computed = kGalleryPlaces;
    }
    // The step is at least 1 even when the special places use up the whole layout. The caller gets
    // it even if the return value says nothing changed.
    step = std::max(computed, 1);
    return takeSyncLayoutStep(*c, n, step);
}

// The gallery is left to the first form: for style 0 the result is false and step stays untouched.
bool RModeMgrBusiness::getSyncLayoutStep_V2(int style, const Rects &rects, int &step)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    RRazUvodaCache *c = cache();
    if (style == 0 || !c)
        return false;
    const StepCount n = countSyncLayoutStep(*c, StepForm::Second, style, rects);
    step = std::max(n.real + getScreenCount() - 1 - n.icount, 1);
    return takeSyncLayoutStep(*c, n, step);
}

int RModeMgrBusiness::getAutoRectCount()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    return m_autoRectCount;
}

void RModeMgrBusiness::layoutCalculated(int mode, RAbstractLayoutMode &object)
{
    // A gallery laid out for the poll step alone is not what the mode shows.
    if (mode != kMainMode || &object != layoutObject(kMainMode))
        return;
    // Any style but the gallery stores 0, so the next gallery step rests on the source count alone
    // until a gallery is laid out again.
    m_autoRectCount = object.layoutStyle() == 0 ? object.renderRectCount() : 0;
}

} // namespace Zq::RRtc
