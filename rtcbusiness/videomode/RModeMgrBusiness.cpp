/*
 * Decides when a share shows as a lecture, works out the poll step, and sends the master's layout
 * to the engine. A share change settles the share flags first and then either calls
 * cancelLocalFouse or runs the layout pass. setMasterSyncLayout completes the rectangles, has
 * getSyncLayoutStep_V2 refresh the stored step, and sends a request only when something differs.
 * It calls that method with m_lock already held, so the lock must stay recursive.
 */
#include "rtcbusiness/videomode/RModeMgrBusiness.h"

#include "messages/RSingleValue_int_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/cache/RRazUvodaCache.h"
#include "rtcbusiness/hub/RMessageTool.h"
#include "rtcbusiness/hub/RRtcJsonAdapter.h"
#include "rtcbusiness/hub/RRtcMasterControl.h"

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

// Unlike getIsShowLecture, this looks neither at the projector state nor at whether the layout may
// be changed during a share.
bool RModeMgrBusiness::getIsShowLecture_V2()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    RRazUvodaCache *c = cache();
    return c && c->selectConfTermIdByType(Zq::eTerminalType_Sharer) != 0 && getScreenCount() == 1 &&
           !m_layoutChangedInSharing;
}

bool RModeMgrBusiness::getIsShowLecture()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    RRazUvodaCache *c = cache();
    // A set m_layoutChangedInSharing counts only where the cache allows layout changes during a
    // share; where it does not, the lecture stays.
    return c && c->selectConfTermIdByType(Zq::eTerminalType_Sharer) != 0 && !c->isProjector() &&
           getScreenCount() == 1 &&
           (!c->selectIsAllowChangeLayoutInSharing() || !m_layoutChangedInSharing);
}

void RModeMgrBusiness::reset()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    m_layoutChangedInSharing = false;
    m_shareRelayFixed = false;
    // The next conference reuses an object whose style still applies.
    resetState(true);
}

// An unchanged state succeeds without a pass or a message. A new one is stored first, then
// followed by a full layout pass or just a change message for the main mode.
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

// Both arguments are ignored; the share is read from the cache. With a cache,
// m_layoutChangedInSharing survives only for a terminal that is not master in confMode 1.
void RModeMgrBusiness::updateShareState(const std::string &, bool)
{
    rtraceLog(2, "RModeMgrBusiness::updateShareState");
    Zq::RRecursiveMutexLocker hold(m_lock);
    m_shareRelayFixed = false;
    RRazUvodaCache *c = cache();
    // The reset is marked before the layout call at the end, so that call finds it pending.
    if (c && c->selectConfTermIdByType(Zq::eTerminalType_Sharer) == 0 && getScreenCount() == 1)
        markResetPending();
    // A new share starts without a chosen layout, unless the chair chose one
    // for a chair-mode conference.
    if (c && (c->selectConfStatus().confMode() != 1 || c->isMaster()))
        m_layoutChangedInSharing = false;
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
    // Assigns from c, so it has to run before speaking, which subtracts from r.
    const auto own = [&] {
        if (ownIdle)
            r = c - 1;
    };
    const auto speaking = [&] {
        if (speakerIdle)
            r -= 1;
    };
    // On one screen with both terminals idle, a c of 2 gives 0 for a plain speaker, but 1 when
    // there is a share or a lock, since then just the own place is taken back.
    if (screens <= 1) {
        own();
        if (c == 2 && plainSpeaker)
            speaking();
        else if (c >= 3 && !speakerIsOwn)
            speaking();
    } else if (screens == 2) {
        // More screens raise the thresholds: own 2 and speaker 3 here, 3 and 4 from three screens
        // on. With c at 3 on two screens and both idle, 1 is left.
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

// The step is the rectangles not fixed to other sources, plus one per extra screen, less the
// special places, and at least 1. Nine rectangles on one screen, two of them fixed to other
// terminals, with a separate speaker and no share, lock or filter, give 7 + 0 - 2 = 5. Returns
// true only when the stored step changes; step is filled in even when it does not, but left alone
// for style 0 or without a cache.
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

    // Starts at 1 for the own terminal; a share, a different speaker and each locked video add
    // theirs.
    int special = 1;
    if (sharer != 0 && (!c->isProjector() || style != 100))
        ++special;
    if (otherSpeaker)
        ++special;
    std::vector<std::pair<uint32_t, int>> locked;
    const slothjson::RLockVideoOptions_t lock = c->selectLockVideo();
    const uint32_t lockId = lock.termid > 0 ? static_cast<uint32_t>(lock.termid) : 0;
    if (lockId != 0) {
        // A locked terminal without videos still takes one place, under video -1.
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
    // A source that is own or speaking and also locked was counted twice. The own terminal locked
    // with one video gives 1 + 1 - 1 = 1.
    if (isLocked(ownSrc))
        --special;
    if (otherSpeaker && isLocked(speakerSrc))
        --special;

    int real = static_cast<int>(rects.size());
    for (const slothjson::RRtcLayoutInfoRect_t &rect : rects) {
        // Rectangles of other types stay counted, whatever source they hold.
        if (rect.recttype != 1 && rect.recttype != 4)
            continue;
        const std::pair<uint32_t, int> src{static_cast<uint32_t>(rect.termid), rect.videoid};
        if (src != ownSrc && src != speakerSrc && !isLocked(src))
            --real;
    }
    int icount = special;
    // With the filter on, idle terminals give their places back: on one screen a special of 1 with
    // the own video not open becomes 0, and the step grows by one.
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

namespace {

std::string rectsText(const RRtcModeManagerSeam::Rects &rects)
{
    // The holder's other members stay at their defaults, so two texts can differ only through the
    // rectangles.
    slothjson::RRtcLayoutInfo_t holder;
    holder.rectList = rects;
    std::string text;
    slothjson::dump_to_string(holder, text);
    return text;
}

} // namespace

// False covers several outcomes: not master, confMode 0, a style that does not map to an engine
// layout, nothing changed, or a failed engine call. True means the engine returned 0 and the
// master style was set.
bool RModeMgrBusiness::setMasterSyncLayout(const slothjson::RRtcLayoutInfo_t &info)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    RRazUvodaCache *c = cache();
    if (!c || !c->isMaster() || c->selectConfStatus().confMode() == 0)
        return false;
    VimoroRtc::ZQConferenceCtrlSetScreenLayout request;
    request.layout.layouttype = 0;
    if (!RRazUvodaCache::getZqConfLayoutByELayoutSytle(info.layouttype, request.layout.layoutmode))
        return false;
    std::string text;
    slothjson::dump_to_string(info, text);
    rtraceLog(2, "RModeMgrBusiness::setMasterSyncLayout:layout:{0}", text);
    Rects rects = info.rectList;
    if (!rects.empty()) {
        const uint32_t sharer = c->selectConfTermIdByType(Zq::eTerminalType_Sharer);
        for (slothjson::RRtcLayoutInfoRect_t &rect : rects) {
            // The pass freed the lecture's first place for the share. The
            // manager's own hand-over names the lecture as the engine does
            // (100), a layout given from outside may name it 104.
            const bool lecture = info.layouttype == 104 || info.layouttype == 100;
            if (m_shareRelayFixed && lecture && rect.rectid == 0) {
                rect.recttype = 3;
                rect.termid = 0;
                rect.videoid = -1;
            }
            // Comes after the lecture case, so a freed first place with contenttype 3 still ends
            // up with the sharer's id and video 0.
            if (rect.contenttype != 3)
                continue;
            rect.termid = static_cast<int>(sharer);
            rect.videoid = 0;
            rect.nickname = c->termState(sharer).nickName();
            rect.tersuid = c->selectSuidByTerminalId(sharer);
        }
        RRtcJsonAdapter::make_r_type_from_json_t(rects, RRtcJsonAdapter::Fields(),
                                                 request.layout.panes);
    } else {
        getDefaultRectSelectBeans(info.layouttype, rects);
    }
    int step = 1;
    // Must run before the request is completed, as it updates the stored step that steplength
    // takes below.
    const bool stepChanged = getSyncLayoutStep_V2(info.layouttype, info.rectList, step);
    const slothjson::RRtcLayoutInfo_t last = masterSyncLayout();
    bool changed = true;
    // Only the same style and step without m_shareRelayFixed need the comparison; otherwise
    // changed stays true and the layout is sent.
    if (!m_shareRelayFixed && !stepChanged && last.layouttype == info.layouttype) {
        changed = rectsText(last.rectList) != rectsText(rects);
        if (!changed) {
            // The engine's own composition may have moved away from it.
            slothjson::RRtcLayoutInfo_t composed;
            RRtcJsonAdapter::make_json_t_from_r_type(engineLayoutData(), RRtcJsonAdapter::Fields(),
                                                     composed);
            // An engine layout without panes does not count as a difference.
            changed = !engineLayoutData().panes.empty() &&
                      rectsText(composed.rectList) != rectsText(last.rectList);
        }
    }
    if (!changed)
        return false;
    rtraceLog(2, "RModeMgrBusiness::setMasterSyncLayout:bChanged:{0}, bShareRepalyFixed:{1}",
              changed, m_shareRelayFixed);
    request.steplength = syncLayoutStep();
    RRtcMasterControl *ctrl = masterCtrl();
    RRtcVideoProcessSeam *engine = ctrl ? ctrl->getVideoProcess() : nullptr;
    // A missing control or engine counts as result -1. resetSysLayout gets the result either way,
    // while the style is set on 0 alone.
    const int result = engine ? engine->setScreenZQLayout(request) : -1;
    resetSysLayout(result, info, rects);
    if (result != 0)
        return false;
    setMasterStyle(info.layouttype);
    return true;
}

void RModeMgrBusiness::sendVerticalLayoutCountChanged(int count)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    // A repeated count sends nothing.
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

void RModeMgrBusiness::completeLocalSelections(std::list<RRtcRectSelectBean> &selects)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    for (RRtcRectSelectBean &bean : selects) {
        // A copy, so it must be put back with setTermId once filled. The suid is looked up anew,
        // but a name already present is kept.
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
    // The terminal is set even without a cache; tersuid is then 0.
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
