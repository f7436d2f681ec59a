#include "rtcbusiness/videomode/RModeMgrBusiness.h"

#include "messages/RSingleValue_int_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/cache/RRazUvodaCache.h"
#include "rtcbusiness/hub/RMessageTool.h"

#include <algorithm>
#include <vector>

namespace Zq::RRtc {

using RMessage::RMessageTool;

namespace {

constexpr int kMainMode = 10001;

} // namespace

RModeMgrBusiness::RModeMgrBusiness(RRtcBusinessConfig config)
    : RModeMgrBusinessV3(std::move(config))
{
    setScreenCount(1);
}

void RModeMgrBusiness::start()
{
    rtraceLog(2, "RModeMgrBusiness::start");
    RModeMgrBusinessV3::start();
}

void RModeMgrBusiness::reset()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    // The next conference reuses an object whose style still applies.
    resetState(true);
}

bool RModeMgrBusiness::setLayoutThumbnail(int state, bool recompute)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    if (state == m_thumbnail)
        return true;
    m_thumbnail = state;
    if (recompute)
        modeLayoutProcessLocked();
    else
        sendLayoutChanged_V2(kMainMode);
    return true;
}

void RModeMgrBusiness::updateShareState(const std::string &, bool)
{
    rtraceLog(2, "RModeMgrBusiness::updateShareState");
    Zq::RRecursiveMutexLocker hold(m_lock);
    RRazUvodaCache *c = cache();
    if (c && c->selectConfTermIdByType(Zq::eTerminalType_Sharer) == 0 && getScreenCount() == 1)
        markResetPending();
    if (c && c->selectConfTermIdByType(Zq::eTerminalType_Selected) != 0)
        cancelLocalFouse(true, true);
    else
        modeLayoutProcessLocked();
}

namespace {

// The places of special terminals the no-video filter takes back: an own or
// speaking terminal whose video is not open shows nothing.
int lowerForIdle(int c, int screens, bool ownIdle, bool speakerIdle, bool speakerIsOwn,
                 bool plainSpeaker)
{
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
        if (c == 2 && plainSpeaker)
            speaking();
        else if (c >= 3 && !speakerIsOwn)
            speaking();
    } else if (screens == 2) {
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

bool RModeMgrBusiness::getSyncLayoutStep_V2(int style, const Rects &rects, int &step)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    RRazUvodaCache *c = cache();
    if (style == 0 || !c)
        return false;
    const uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
    const uint32_t sharer = c->selectConfTermIdByType(Zq::eTerminalType_Sharer);
    const uint32_t speaker = c->selectConfTermIdByType(Zq::eTerminalType_Speaker);
    const Zq::RRazUvodaItemState ownState = c->termState(own);
    const Zq::RRazUvodaItemState speakerState = c->termState(speaker);
    const std::pair<uint32_t, int> ownSrc{own, ownState.selectPrimryVideoId()};
    const std::pair<uint32_t, int> speakerSrc{speaker, speakerState.selectPrimryVideoId()};
    const bool otherSpeaker = speaker != 0 && speaker != own;

    int special = 1;
    if (sharer != 0 && (!c->isProjector() || style != 100))
        ++special;
    if (otherSpeaker)
        ++special;
    std::vector<std::pair<uint32_t, int>> locked;
    const slothjson::RLockVideoOptions_t lock = c->selectLockVideo();
    const uint32_t lockId = lock.termid > 0 ? static_cast<uint32_t>(lock.termid) : 0;
    if (lockId != 0) {
        if (c->termState(lockId).videos().empty()) {
            locked.emplace_back(lockId, -1);
        } else {
            for (const int video : lock.videoids)
                locked.emplace_back(lockId, video);
        }
        special += static_cast<int>(locked.size());
    }
    const auto isLocked = [&](const std::pair<uint32_t, int> &src) {
        return std::find(locked.begin(), locked.end(), src) != locked.end();
    };
    if (isLocked(ownSrc))
        --special;
    if (otherSpeaker && isLocked(speakerSrc))
        --special;

    int real = static_cast<int>(rects.size());
    for (const slothjson::RRtcLayoutInfoRect_t &rect : rects) {
        if (rect.recttype != 1 && rect.recttype != 4)
            continue;
        const std::pair<uint32_t, int> src{static_cast<uint32_t>(rect.termid), rect.videoid};
        if (src != ownSrc && src != speakerSrc && !isLocked(src))
            --real;
    }
    int icount = special;
    if (c->isFilterNoVideo()) {
        const bool ownIdle = own != 0 && ownState.videoState() != Zq::Open;
        const bool speakerIdle = speaker != 0 && speakerState.videoState() != Zq::Open;
        icount = lowerForIdle(special, getScreenCount(), ownIdle, speakerIdle, speakerSrc == ownSrc,
                              sharer == 0 && locked.empty());
    }
    icount = std::max(icount, 0);
    step = std::max(real + getScreenCount() - 1 - icount, 1);
    if (step == syncLayoutStep())
        return false;
    rtraceLog(2,
              "RModeMgrBusiness::getSyncLayoutStep:start:iRealRectCount:{0}, speakerId:{1},"
              "shareId:{2}, lockId:{3}, localId:{4}, speicalCount:{5}, icount:{6}, "
              "screenCount:{7}, step:{8}",
              real, speaker, sharer, lockId, own, special, icount, getScreenCount(), step);
    setSyncLayoutStep(step);
    c->updatePollStep(step);
    return true;
}

void RModeMgrBusiness::sendVerticalLayoutCountChanged(int count)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    if (count == m_verticalLayoutCount)
        return;
    m_verticalLayoutCount = count;
    slothjson::RSingleValue_int_t value;
    value.value = count;
    std::string text;
    slothjson::dump_to_string(value, text);
    rtraceLog(2, "RModeMgrBusiness::sendVerticalLayoutCountChanged:data:{0}", text);
    const slothjson::RMessage_t msg = RMessageTool::make_msg(
        RMessageTool::make_msg_header("conference",
                                      "zq:rmessage:endpoint:razuvoda:layout:layouts:id:count",
                                      "davevo", "razuvoda", 0, 1),
        text);
    push_msg_to_davevo(&msg);
}

void RModeMgrBusiness::applyStyleRules(slothjson::RMode_t &mode)
{
    applyThumbnailRule(mode);
    applyRollCallRule(mode);
}

void RModeMgrBusiness::completeLocalSelections(std::list<RRtcRectSelectBean> &selects)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    for (RRtcRectSelectBean &bean : selects) {
        RTermSrcId source = bean.termId();
        if (source.terId() == 0)
            continue;
        source.setSuid(c->selectSuidByTerminalId(source.terId()));
        if (source.name().empty())
            source.setName(c->termState(source.terId()).nickName());
        bean.setTermId(source);
    }
}

void RModeMgrBusiness::completeGatewayRect(slothjson::RRtcLayoutInfoRect_t &rect, uint32_t terminal)
{
    RRazUvodaCache *c = cache();
    rect.termid = static_cast<int>(terminal);
    rect.tersuid = c ? c->selectSuidByTerminalId(terminal) : 0;
}

RModeMgrBusiness::MenuRules RModeMgrBusiness::menuRules(RRazUvodaCache &cache)
{
    MenuRules rules;
    rules.privileged = cache.isMaster();
    rules.coHostLimits = false;
    rules.masterNeedsTermType = false;
    return rules;
}

} // namespace Zq::RRtc
