/*
 * Decides when a share on the one screen shows as the lecture, and hands the chair's layout to the
 * engine when something in it has changed. The public entries take the recursive m_lock and then
 * run a layout pass, announce rectangles or call the engine, so they may call one another while
 * holding it. m_layoutChangedInSharing is the shared switch of the lecture tests: updateShareState
 * and reset clear it, and while it is set a share normally leaves the chosen layout in place.
 * Terminals, roles and screens are read from the cache, and most methods settle for a neutral
 * answer when there is none.
 */
#include "rtcbusiness/meeting/videomode/RModeMgrBusiness.h"
#include "rtcbusiness/meeting/videomode/RModeConfStatus.h"
#include "rtcbusiness/meeting/videomode/RModeNumbers.h"

#include "messages/RSingleValue_int_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcJsonAdapter.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <algorithm>
#include <vector>

namespace Zq::RRtc {

using RMessage::RMessageTool;

RModeMgrBusiness::RModeMgrBusiness(RRtcBusinessConfig config)
    : RModeMgrBusinessV3(std::move(config))
{
    // The base class is complete at this point, so the state set here is what a new manager starts
    // with.
    initModeMgr();
}

const RModeMgrBusinessV3::PassLines &RModeMgrBusiness::passLines() const
{
    // Built once on the first call and shared by every manager, so the returned reference stays
    // valid. The stopped, invalid and end lines carry the same text and differ only in level (2, 2
    // and 1), so the text alone does not tell how a pass ended.
    static const PassLines lines = [] {
        PassLines l;
        l.begin = {"RModeMgrBusiness::modeLayoutProcess::start", 2};
        l.stopped = {"RModeMgrBusiness::modeLayoutProcess::end", 2};
        l.checkStart = {"RModeMgrBusiness::modeLayoutProcess::layoutOnlineTermSrcs_ordered::start",
                        2};
        l.onlineRead = {"RModeMgrBusiness::modeLayoutProcess::layoutOnlineTermSrcs_ordered::end",
                        2};
        l.invalid = {"RModeMgrBusiness::modeLayoutProcess::end", 2};
        l.process = {"RModeMgrBusiness::modeLayoutProcess::process::start", 1};
        l.end = {"RModeMgrBusiness::modeLayoutProcess::end", 1};
        return l;
    }();
    return lines;
}

void RModeMgrBusiness::start()
{
    rtraceLog(2, "RModeMgrBusiness::start");
    RModeMgrBusinessV3::start();
}

bool RModeMgrBusiness::getIsShowLecture_V2()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    RRazUvodaCache *c = cache();
    // A terminal id of 0 stands for nobody of that type. With sharer 7, one screen and no layout
    // chosen this gives true; a second screen or a layout chosen during the share makes it false.
    // This terminal's own share counts here, unlike in getIsShowLecture.
    return c && c->selectConfTermIdByType(Zq::eTerminalType_Sharer) != 0 && getScreenCount() == 1 &&
           !m_layoutChangedInSharing;
}

bool RModeMgrBusiness::getIsShowLecture()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    RRazUvodaCache *c = cache();
    // Where the conference forbids changing the layout during a share, the first half of the last
    // condition is true and m_layoutChangedInSharing no longer matters. Where it allows it, a
    // chosen layout ends the lecture.
    return c && c->selectConfTermIdByType(Zq::eTerminalType_Sharer) != 0 && !c->isProjector() &&
           getScreenCount() == 1 &&
           (!c->selectIsAllowChangeLayoutInSharing() || !m_layoutChangedInSharing);
}

void RModeMgrBusiness::reset()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    // Left set, this flag would keep the first share of the next conference from showing as the
    // lecture.
    m_layoutChangedInSharing = false;
    m_shareRelayFixed = false;
    m_autoRectCount = 0;
    // The next conference reuses an object whose style still applies.
    resetState(true);
}

bool RModeMgrBusiness::setLayoutThumbnail(int state, bool recompute)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    // A repeated state ends here, even with recompute set, so this method cannot be used to force
    // a pass.
    if (state == m_thumbnail)
        return true;
    m_thumbnail = state;
    // The state is stored first because both branches work from the new value. The pass expects
    // m_lock to be held already.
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
    m_shareRelayFixed = false;
    RRazUvodaCache *c = cache();
    // The share has ended on a single screen. The mark has to be set before the pass at the end of
    // this method, which is the one meant to treat every mode as changed.
    if (c && c->selectConfTermIdByType(Zq::eTerminalType_Sharer) == 0 && getScreenCount() == 1)
        markResetPending();
    // A new share starts without a chosen layout, unless the chair chose one
    // for a chair-mode conference.
    if (c && (confModeOf(*c) != 1 || c->isMaster()))
        m_layoutChangedInSharing = false;
    // A focused terminal is handled by dropping the focus, which also sends its notice; only
    // without one is the pass run directly from here. Both come after the flag above is settled,
    // since the lecture depends on it.
    if (c && c->selectConfTermIdByType(Zq::eTerminalType_Selected) != 0)
        cancelLocalFouse(true, true);
    else
        modeLayoutProcessLocked();
}

namespace {

// Turns rectangles into text so that two lists can be compared field by field without an equality
// operator. The holder's other fields keep their defaults, so only the rectangles decide; the same
// rectangles in another order count as different.
std::string rectsText(const RRtcModeManagerSeam::Rects &rects)
{
    slothjson::RRtcLayoutInfo_t holder;
    holder.rectList = rects;
    std::string text;
    slothjson::dump_to_string(holder, text);
    return text;
}

} // namespace

bool RModeMgrBusiness::setMasterSyncLayout(const slothjson::RRtcLayoutInfo_t &info)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    RRazUvodaCache *c = cache();
    if (!c || !c->isMaster() || confModeOf(*c) == 0)
        return false;
    VimoroRtc::ZQConferenceCtrlSetScreenLayout request;
    request.layout.layouttype = 0;
    // A style with no counterpart in the engine's layout modes is refused before any state
    // changes.
    if (!RRazUvodaCache::getZqConfLayoutByELayoutSytle(info.layouttype, request.layout.layoutmode))
        return false;
    std::string text;
    slothjson::dump_to_string(info, text);
    rtraceLog(2, "RModeMgrBusiness::setMasterSyncLayout:layout:{0}", text);
    // The edits below go to this copy. The step is counted from the rectangles as the caller gave
    // them, while the comparison uses the completed ones.
    Rects rects = info.rectList;
    if (!rects.empty()) {
        // The lecture (handed over as 100) gives the engine its first place
        // as an automatic one where the pass freed it; the shared content
        // names the sharer, here with its suid too.
        handleSpeicalRect(info.layouttype, rects);
        const uint32_t sharer = c->selectConfTermIdByType(Zq::eTerminalType_Sharer);
        for (slothjson::RRtcLayoutInfoRect_t &rect : rects)
            if (rect.contenttype == 3)
                rect.tersuid = c->selectSuidByTerminalId(sharer);
        RRtcJsonAdapter::make_r_type_from_json_t(rects, RRtcJsonAdapter::Fields(),
                                                 request.layout.panes);
    } else {
        // With no rectangles given, the panes of the request are left unfilled and the engine gets
        // the mode alone. The defaults fetched here serve the comparison and resetSysLayout.
        getDefaultRectSelectBeans(info.layouttype, rects);
    }
    int step = 1;
    // This call also stores a new step, so it has to run before the comparison and must not be
    // short-circuited away; syncLayoutStep() below reads what it stored.
    const bool stepChanged = getSyncLayoutStep_V2(info.layouttype, info.rectList, step);
    const slothjson::RRtcLayoutInfo_t last = masterSyncLayout();
    bool changed = true;
    // The rectangles are compared only when nothing else already forces a hand-over. A change from
    // style 5 to style 6, for example, leaves changed at true with no comparison.
    if (!m_shareRelayFixed && !stepChanged && last.layouttype == info.layouttype) {
        changed = rectsText(last.rectList) != rectsText(rects);
        if (!changed) {
            // The engine's own composition may have moved away from it.
            slothjson::RRtcLayoutInfo_t composed;
            RRtcJsonAdapter::make_json_t_from_r_type(engineLayoutData(), RRtcJsonAdapter::Fields(),
                                                     composed);
            // Empty panes mean there is no composition to compare with, so they do not count as a
            // difference.
            changed = !engineLayoutData().panes.empty() &&
                      rectsText(composed.rectList) != rectsText(last.rectList);
        }
    }
    // False therefore also means that the engine needs nothing new, not just that it refused the
    // layout.
    if (!changed)
        return false;
    rtraceLog(2, "RModeMgrBusiness::setMasterSyncLayout:bChanged:{0}, bShareRepalyFixed:{1}",
              changed, m_shareRelayFixed);
    request.steplength = syncLayoutStep();
    RRtcMasterControl *ctrl = masterCtrl();
    RRtcVideoProcessSeam *engine = ctrl ? ctrl->getVideoProcess() : nullptr;
    // A missing master control or engine gives -1, which the code below treats like any other
    // failed call.
    const int result = engine ? engine->setScreenZQLayout(request) : -1;
    writeSetScreenZQLayoutLog(request.layout.layoutmode, request.steplength, result);
    resetSysLayout(result, info, rects);
    if (result != 0)
        return false;
    // The style is recorded only after the engine returned 0, so a refused layout does not become
    // the master style.
    setMasterStyle(info.layouttype);
    return true;
}

void RModeMgrBusiness::geometryKept(int mode, const slothjson::Lurmont_t &layout, GeometryKept how)
{
    rtraceLog(2, "RModeMgrBusiness::updateGeometryByModeV2:eRtcMode:{0}, vector.size():{1}", mode,
              layout.rects.size());
    if (how == GeometryKept::NewMode) {
        rtraceLog(
            2, "RModeMgrBusiness::updateGeometryByModeV2:m_nModeGeometryMap. contain mode33333333");
        return;
    }
    rtraceLog(2, "RModeMgrBusiness::updateGeometryByModeV2:m_nModeGeometryMap. contain mode");
    if (how == GeometryKept::Replaced)
        rtraceLog(
            2,
            "RModeMgrBusiness::updateGeometryByModeV2:m_nModeGeometryMap. contain mode    111111");
    else
        rtraceLog(
            2,
            "RModeMgrBusiness::updateGeometryByModeV2:m_nModeGeometryMap. contain mode   222222");
}

void RModeMgrBusiness::updateGeometryByModeV3(int key, const slothjson::Lurmont_t &layout)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    rtraceLog(2, "RModeMgrBusiness::updateGeometryByModeV3:modepri:{0}, vector.size():{1}", key,
              layout.rects.size());
    // The first layout under a key creates its entry.
    auto &stored = m_geometryByPri[key].layouts;
    // Within a key, pri identifies a layout. With priorities 1 and 2 stored, a new 2 replaces the
    // second in its place and a 3 goes to the end, so the list keeps the order of first arrival.
    const auto it = std::find_if(stored.begin(), stored.end(), [&](const slothjson::Lurmont_t &l) {
        return l.pri == layout.pri;
    });
    if (it != stored.end())
        *it = layout;
    else
        stored.push_back(layout);
}

slothjson::Lurmonts_t RModeMgrBusiness::geometryByPriority(int key)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    const auto it = m_geometryByPri.find(key);
    // Looked up with find so that asking for an unknown key adds no entry. The result is a copy,
    // which the caller can use after the lock is released.
    return it == m_geometryByPri.end() ? slothjson::Lurmonts_t() : it->second;
}

void RModeMgrBusiness::sendVerticalLayoutCountChanged(int count)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    // Only a change is pushed; repeating the last count sends no message.
    if (count == m_verticalLayoutCount)
        return;
    m_verticalLayoutCount = count;
    slothjson::RSingleValue_int_t value;
    value.value = count;
    std::string text;
    slothjson::dump_to_string(value, text);
    rtraceLog(2, "RModeMgrBusiness::sendVerticalLayoutCountChanged:data:{0}", text);
    const slothjson::RMessage_t msg = RMessageTool::make_msg(
        RMessageTool::make_msg_header("conference", RTopic::kEpLayoutLayoutsIdCount, "davevo",
                                      "razuvoda", 0, 1),
        text);
    push_msg_to_davevo(&msg);
}

void RModeMgrBusiness::completeLocalSelections(std::list<RRtcRectSelectBean> &selects)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    for (RRtcRectSelectBean &bean : selects) {
        RTermSrcId source = bean.termId();
        // Id 0 is a place without a terminal, which has nothing to look up.
        if (source.terId() == 0)
            continue;
        // The suid is replaced by the cache's in any case, while a name already in the request is
        // kept. Both go into a copy, which has to be set back on the bean below.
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
    // Without a cache the rectangle still gets its terminal id, with suid 0.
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
