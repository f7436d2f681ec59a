// The older mode manager's conference events: each decides per shown screen
// whether the change needs a layout pass, only the chair's layout offered to
// the engine again, or nothing; and its own hand-over of that layout.

#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/videomode/RModeConfStatus.h"
#include "rtcbusiness/meeting/videomode/RModeMgrBusiness.h"
#include "rtcbusiness/meeting/videomode/RModeNumbers.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConfStatus.h"
#include "rtcbusiness/shared/hub/RRtcJsonAdapter.h"
#include "rtcbusiness/shared/layout/LayoutXmlStore.h"

#include <algorithm>

namespace Zq::RRtc {

namespace {

// An automatic layout shows at most this many terminals beyond the screens:
// past it a change of who is there moves no rectangle.
constexpr int kAutomaticReach = 25;

} // namespace

// Takes a snapshot of the shown screens, so a handler can decide over the whole list before it
// starts a pass. Without a cache the list is empty and the handlers decide on None.
std::vector<RModeMgrBusiness::DecidingScreen> RModeMgrBusiness::decidingScreens()
{
    std::vector<DecidingScreen> out;
    RRazUvodaCache *c = cache();
    if (!c)
        return out;
    const bool projector = c->isProjector();
    for (const slothjson::RScreen_t &screen : c->selectScreens().screens) {
        if (screen.options.is_hidden)
            continue;
        DecidingScreen s;
        s.mode = screen.options.modeid;
        s.style = selectLayoutStyle(s.mode);
        // A mode without a layout object shows nothing to change.
        if (s.style == -1)
            continue;
        // Style 0 is the automatic one and 104 the lecture. A non-extensible style 5 is fixed
        // while this terminal does not share; once it shares no screen is fixed, and the same
        // style leads the handlers to a pass.
        s.fixed = s.style != 0 && s.style != 104 && !projector &&
                  !LayoutXmlStore::instance()->layout(s.style).isExtens;
        out.push_back(s);
    }
    return out;
}

std::list<RTermSrcId> RModeMgrBusiness::openVideoSources()
{
    RRazUvodaCache *c = cache();
    if (!c)
        return {};
    std::list<RTermSrcId> open = c->selectLayoutTerms_openVideo();
    const uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
    // This terminal stands in when no video is open, so the list is empty only when its own id is
    // not known either.
    if (open.empty() && own != 0)
        open.emplace_back(own, c->termState(own).selectPrimryVideoId());
    return open;
}

RModeMgrBusiness::Decision RModeMgrBusiness::automaticNeed()
{
    RRazUvodaCache *c = cache();
    if (!c)
        return None;
    // With the no-video filter only open videos take places, so they are counted instead of
    // everyone online.
    const std::size_t n = c->isFilterNoVideo()
                              ? openVideoSources().size()
                              : static_cast<std::size_t>(c->layoutOnlineTermSrcCount());
    // On one screen the limit is 1 + 25 = 26: with 25 sources a pass may still move rectangles,
    // with 26 the engine hand-over is enough.
    return static_cast<int>(n) < getScreenCount() + kAutomaticReach ? Pass : HandOver;
}

bool RModeMgrBusiness::needsHandOver()
{
    RRazUvodaCache *c = cache();
    return c && c->isMaster() && confModeOf(*c) == 1 && hasMasterLayouts();
}

void RModeMgrBusiness::handOver(const HandOverLines &lines)
{
    // Tested before any logging, so the caller's lines appear only for a hand-over that is really
    // tried. Callers may therefore ask for one without checking the role or conference mode
    // themselves.
    if (!needsHandOver())
        return;
    slothjson::RRtcLayoutInfo_t info;
    if (lines.beforeRead)
        rtraceLog(2, lines.beforeRead);
    getMasterLayout(info);
    if (lines.afterRead)
        rtraceLog(lines.afterReadLevel, lines.afterRead);
    setMasterSyncLayout(info);
    if (lines.afterHandOver)
        rtraceLog(2, lines.afterHandOver);
}

// Collects the strongest need over the shown screens and acts on it once at the end, so several
// screens never cause several passes.
void RModeMgrBusiness::handleLayout()
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    const std::size_t open = c->selectLayoutTerms_openVideo().size();
    const bool projector = c->isProjector();
    Decision d = None;
    for (const DecidingScreen &s : decidingScreens()) {
        if (s.fixed) {
            // std::max relies on the enum order None < HandOver < Pass, so a later screen cannot
            // weaken what an earlier one needs.
            d = std::max(d, HandOver);
        } else if (s.style != 0) {
            // An extensible layout other than the lecture, with this terminal not sharing, falls
            // through here and adds no need of its own.
            if (s.style == 104 || projector)
                d = Pass;
        } else if (!c->isFilterNoVideo()) {
            // Without the filter a video change moves no automatic place.
            d = std::max(d, HandOver);
        } else {
            const std::size_t now = openVideoSources().size();
            // The two counts differ when no video is open and this terminal stands in (0 against
            // 1), which calls for a pass. When they agree, 26 sources on one screen are past the
            // reach and need only the hand-over, while 25 need a pass.
            if (now == open && static_cast<int>(now) >= getScreenCount() + kAutomaticReach)
                d = std::max(d, HandOver);
            else
                d = Pass;
        }
    }
    if (d == Pass)
        modeLayoutProcessLocked();
    else if (d == HandOver)
        handOver({nullptr, "RModeMgrBusiness::handleLayout::setMasterSyncLayout"});
}

void RModeMgrBusiness::terminalVideoStateChanged(int terminal)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    RRazUvodaCache *c = cache();
    rtraceLog(1, "RModeMgrBusiness::terminalVideoStateChanged:start:tId:{0}, videoState:{1}",
              terminal,
              c ? static_cast<int>(c->termState(static_cast<uint32_t>(terminal)).videoState()) : 0);
    handleLayout();
    rtraceLog(1, "RModeMgrBusiness::terminalVideoStateChanged:end");
}

// The text is not read. The decision comes from the state in the cache at the time of the call, by
// the same rules as for a video change.
void RModeMgrBusiness::updateSpeakerStateChanged(const std::string &)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    rtraceLog(1, "RModeMgrBusiness::updateSpeakerStateChanged:start");
    handleLayout();
    rtraceLog(1, "RModeMgrBusiness::updateSpeakerStateChanged:end");
}

void RModeMgrBusiness::terminalJoin(const std::string &)
{
    rtraceLog(2, "RModeMgrBusiness::terminalJoin");
    Zq::RRecursiveMutexLocker hold(m_lock);
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    // Set before the decision, so the layout is marked even when no screen asks for anything now.
    setLayoutDirty(true);
    const bool projector = c->isProjector();
    const bool placeHolders = confPlaceHolderState(*c) == 1;
    Decision d = None;
    for (const DecidingScreen &s : decidingScreens()) {
        if (s.fixed) {
            // A kept place may be the joiner's.
            d = placeHolders ? Pass : std::max(d, HandOver);
        } else if (s.style != 0) {
            if (s.style == 104 || projector)
                d = Pass;
        } else {
            // The need depends on how many terminals there are with the joiner counted, as far as
            // the cache already lists it.
            d = std::max(d, automaticNeed());
        }
    }
    if (d == Pass) {
        modeLayoutProcessLocked();
    } else if (d == HandOver) {
        handOver({"RModeMgrBusiness::modeLayoutProcess::getMasterLayout::start",
                  "RModeMgrBusiness::modeLayoutProcess::getMasterLayout::end",
                  "RModeMgrBusiness::modeLayoutProcess::setMasterSyncLayout::end"});
    }
}

void RModeMgrBusiness::terminalLeave(std::uint32_t terminal)
{
    rtraceLog(2, "RModeMgrBusiness::terminalLeave:start:termId:{0}", terminal);
    Zq::RRecursiveMutexLocker hold(m_lock);
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    setLayoutDirty(true);
    // With nobody focused the cache returns 0, so without the first test a leaver with id 0 would
    // be taken for the focused terminal.
    if (terminal != 0 && c->selectConfTermIdByType(Zq::eTerminalType_Selected) == terminal) {
        cancelLocalFouse(false, true);
        rtraceLog(2, "RModeMgrBusiness::terminalLeave:end");
        return;
    }
    // Must be taken before the loop frees any rectangle: handleLayoutSendMsg gets it below as the
    // state to announce changes against.
    const ModeSelections before = shownModeSelections();
    const bool projector = c->isProjector();
    const bool placeHolders = confPlaceHolderState(*c) == 1;
    const int defaultState = LayoutXmlStore::instance()->defaultRectState();
    Decision d = None;
    for (const DecidingScreen &s : decidingScreens()) {
        if (s.fixed) {
            // This list is a local copy; freeing a place takes effect only through
            // storeSelections.
            std::list<RRtcRectSelectBean> selects = c->selectRect(s.mode);
            const auto held = std::find_if(selects.begin(), selects.end(), [&](const auto &b) {
                // Modes 4 and 7 are the two in which a place can hold the leaver here. A place of
                // another mode is passed over even if it names the same terminal.
                return (b.mode() == 4 || b.mode() == 7) && b.termId().terId() == terminal;
            });
            // A screen that did not show the leaver needs nothing itself; it
            // leaves what another screen needs as it is.
            if (held == selects.end())
                continue;
            // Where places are kept for departed users the selection stays untouched, and the pass
            // settles what the place shows.
            if (placeHolders) {
                d = Pass;
                continue;
            }
            // A place of mode 7 goes to 6 and one of mode 4 to the default state. The terminal is
            // cleared along with it, so that the freed place no longer names the leaver.
            held->setMode(held->mode() == 7 ? 6 : defaultState);
            held->setTermId(RTermSrcId());
            storeSelections(s.mode, selects);
            // The leaver may also stand in the layouts kept for this mode, so these are released
            // too, against the ordered list of online sources.
            releaseDepartedInLayouts(s.mode, c->layoutOnlineTermSrcs_ordered());
            d = std::max(d, HandOver);
        } else if (s.style != 0) {
            if (s.style == 104 || projector)
                d = Pass;
        } else {
            d = std::max(d, automaticNeed());
        }
    }
    if (d == Pass) {
        modeLayoutProcessLocked();
    } else if (d == HandOver) {
        // No pass runs on this path, so the freed places are announced here, before the chair's
        // layout goes to the engine.
        handleLayoutSendMsg(before);
        handOver({nullptr, "RModeMgrBusiness::terminalLeave:setMasterSyncLayout"});
    }
    rtraceLog(2, "RModeMgrBusiness::terminalLeave:end");
}

void RModeMgrBusiness::updateLockVideoState(const std::string &)
{
    rtraceLog(2, "RModeMgrBusiness::updateLockVideoState:start");
    Zq::RRecursiveMutexLocker hold(m_lock);
    RRazUvodaCache *c = cache();
    if (c && c->isFilterNoVideo()) {
        // With the filter on, the lock can change which terminals take places, and only a pass can
        // work that out.
        modeLayoutProcessLocked();
    } else if (c && c->isMaster() && confModeOf(*c) == 1) {
        rtraceLog(2, "RModeMgrBusiness::modeLayoutProcess::setMasterSyncLayout");
        slothjson::RRtcLayoutInfo_t info;
        getMasterLayout(info);
        setMasterSyncLayout(info);
    }
    rtraceLog(2, "RModeMgrBusiness::updateLockVideoState:end");
}

void RModeMgrBusiness::handOverMasterLayout()
{
    RRazUvodaCache *c = cache();
    // Read and cleared at once, before any return, so a thumbnail change of this pass cannot hold
    // back the hand-over of a later one.
    const bool thumbChanged = m_thumbChanged;
    m_thumbChanged = false;
    if (!c || !needsHandOver())
        return;
    const uint32_t sharer = c->selectConfTermIdByType(Zq::eTerminalType_Sharer);
    const bool otherShares =
        sharer != 0 && sharer != c->selectConfTermIdByType(Zq::eTerminalType_Own);
    // All three conditions are needed. With sharer 7, own id 3, the style changed by this pass and
    // thumbnail state 2, the engine keeps the layout it has; if this terminal is the sharer, the
    // hand-over goes ahead.
    if (otherShares && thumbChanged && m_thumbnail == 2)
        return;
    handOver(
        {nullptr, "RModeMgrBusiness::modeLayoutProcess::setMasterSyncLayout 1111111 ", nullptr, 1});
}

// Appends to info.rectList without clearing it, so the caller has to pass an info whose list is
// still empty.
void RModeMgrBusiness::beansToRects_V2(slothjson::RRtcLayoutInfo_t &info,
                                       const std::list<RRtcRectSelectBean> &selects)
{
    RRazUvodaCache *c = cache();
    for (const RRtcRectSelectBean &bean : selects) {
        slothjson::RRtcLayoutInfoRect_t rect;
        RRtcJsonAdapter::make_json_t_from_r_type(bean, RRtcJsonAdapter::Fields(), rect);
        if (c && rect.termid > 0) {
            const Zq::RRazUvodaItemState st = c->termState(static_cast<uint32_t>(rect.termid));
            rect.nickname = st.nickName();
            // A videoid of -1 asks for the terminal's primary video and is resolved here. An
            // explicit one, say 2, is kept while the terminal has videos and becomes -1 when it
            // has none.
            if (rect.videoid == -1)
                rect.videoid = st.selectPrimryVideoId();
            else if (st.videos().empty())
                rect.videoid = -1;
        }
        info.rectList.push_back(rect);
    }
}

bool RModeMgrBusiness::getMasterLayout(slothjson::RRtcLayoutInfo_t &info)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    RRazUvodaCache *c = cache();
    if (!c)
        return false;
    // Read from the mode the cache holds, that is, from what is shown; the style from
    // masterLayoutOf below is the one that was chosen. The two differ while a share turns the
    // layout into the lecture.
    const bool lecture = c->selectModeByModeId(kMainMode).options.style == 104;
    int style = -1;
    std::list<RRtcRectSelectBean> selects;
    // Without a master layout for the main mode info is left untouched.
    if (!masterLayoutOf(kMainMode, style, selects))
        return false;
    const bool localShown = c->isShowLocalLayout();
    // Styles 101 to 108 are the lecture family. A chosen lecture already has selections that fit,
    // so only another style needs them taken from the screen.
    if (lecture && !localShown && !(style >= 101 && style <= 108)) {
        // The conference layout shows as the lecture: what the main mode
        // shows now is the layout.
        selects = c->selectRect(kMainMode);
        // For this terminal's own share the content needs a place in front. Unless the main window
        // comes last, the others move up first: rect ids 0 and 1 become 1 and 2, and the new place
        // takes 0. Without the shift two places would have id 0. Four or more selections are left
        // as they are.
        const LayoutDescription lectureLayout = LayoutXmlStore::instance()->layout(104);
        if (c->isProjector() && lectureLayout.isExtens && selects.size() < 4) {
            if (!lectureLayout.lectureLast)
                for (RRtcRectSelectBean &bean : selects)
                    bean.setRectId(bean.rectId() + 1);
            selects.emplace_front(0, LayoutXmlStore::instance()->defaultRectState(), RTermSrcId(),
                                  false, -1);
        }
        info.layouttype = 100;
    } else {
        // Style 103, for example, is handed over as 100, while 5 stays 5.
        info.layouttype = style >= 101 && style <= 108 ? 100 : style;
    }
    info.displayid = 1;
    info.isCurrentDisplay = !localShown;
    info.toSet = "2";
    // The automatic style carries no rectangles, so setMasterSyncLayout takes its branch for an
    // empty list.
    if (info.layouttype != 0)
        beansToRects_V2(info, selects);
    return true;
}

} // namespace Zq::RRtc
