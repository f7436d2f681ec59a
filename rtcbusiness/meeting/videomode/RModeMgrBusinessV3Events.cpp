// What a conference event changes: a terminal joining, leaving or changing
// its video lays the screens out again only where the change can move a
// rectangle; elsewhere the chair's layout is offered to the engine again (or
// the one released place is announced).
#include "rtcbusiness/meeting/videomode/RModeConfStatus.h"
#include "rtcbusiness/meeting/videomode/RModeMgrBusinessV3.h"
#include "rtcbusiness/meeting/videomode/RModeNumbers.h"

#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/layout/LayoutXmlStore.h"

#include <algorithm>

namespace Zq::RRtc {

namespace {

// At this many terminals beyond one per screen the gallery is full: one more
// or less moves no tile.
constexpr int kFullGallery = 25;

} // namespace

// Sorts a screen's current layout into the kind that decides how much an event may disturb it. The
// order of the tests matters: style 0 is taken out first, so a projector doesn't turn a gallery
// into Relaid. A mode without a stored layout, or with a null one, gives None, and so does an
// extensible style other than 104 when there is no projector. Such screens add nothing to a
// decision.
RModeMgrBusinessV3::ScreenKind RModeMgrBusinessV3::screenKind(int mode)
{
    const auto it = m_layouts.find(mode);
    if (it == m_layouts.end() || !it->second)
        return ScreenKind::None;
    const int style = it->second->layoutStyle();
    if (style == 0)
        return ScreenKind::Gallery;
    RRazUvodaCache *c = cache();
    // Without a cache the projector counts as absent, so the style alone decides.
    const bool projector = c && c->isProjector();
    if (style != 104 && !LayoutXmlStore::instance()->layout(style).isExtens && !projector)
        return ScreenKind::Fixed;
    if (style == 104 || projector)
        return ScreenKind::Relaid;
    return ScreenKind::None;
}

// Counts the sources that need a tile while terminals without video are filtered out. The result
// is 0 only if there is no cache, or if no video is open and no own terminal is known.
std::size_t RModeMgrBusinessV3::openVideoSources()
{
    RRazUvodaCache *c = cache();
    if (!c)
        return 0;
    std::size_t n = c->selectLayoutTerms_openVideo().size();
    // The own terminal still has its place when no video is open.
    if (n == 0 && c->selectConfTermIdByType(Zq::eTerminalType_Own) != 0)
        n = 1;
    return n;
}

// Compares the number of gallery sources with the screen count plus kFullGallery. With one screen
// the limit is 26: 25 sources still give Relayout, 26 give EngineOnly. The filter selects which
// count applies, since filtered terminals take no tile. A missing cache counts as 0 sources and so
// gives Relayout.
RModeMgrBusinessV3::Decision RModeMgrBusinessV3::galleryDecision()
{
    RRazUvodaCache *c = cache();
    const std::size_t n = !c ? 0
                          : c->isFilterNoVideo()
                              ? openVideoSources()
                              : static_cast<std::size_t>(c->layoutOnlineTermSrcCount());
    return static_cast<int>(n) < m_screenCount.load() + kFullGallery ? Decision::Relayout
                                                                     : Decision::EngineOnly;
}

// Carries out the one decision gathered over all modes, so an event leads to at most one relayout
// or one engine update, however many screens there are. None does nothing. The callers gather with
// std::max, which needs the enum to rank None below EngineOnly below Relayout. The callers here
// already hold m_lock.
void RModeMgrBusinessV3::runDecision(Decision decision)
{
    if (decision == Decision::Relayout)
        modeLayoutProcessLocked();
    else if (decision == Decision::EngineOnly)
        handleSDKLayout();
}

void RModeMgrBusinessV3::terminalJoin(const std::string &terminal)
{
    rtraceLog(2, "RModeMgrBusinessBase::terminalJoin");
    Zq::RRecursiveMutexLocker hold(m_lock);
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    // Set before any screen is judged, so the mark stays even when the decision ends as None.
    m_layoutDirty = true;
    const bool placeHolders = confPlaceHolderState(*c) == 1;
    Decision decision = Decision::None;
    for (int mode : c->modes()) {
        switch (screenKind(mode)) {
        case ScreenKind::Fixed:
            // A kept place may be the joiner's own again.
            decision = std::max(decision, placeHolders ? Decision::Relayout : Decision::EngineOnly);
            break;
        case ScreenKind::Gallery:
            decision = std::max(decision, galleryDecision());
            break;
        case ScreenKind::Relaid:
            // Relayout is the strongest outcome, so plain assignment is enough, and the std::max
            // of later modes can't lower it.
            decision = Decision::Relayout;
            break;
        case ScreenKind::None:
            break;
        }
    }
    rtraceLog(1, "RModeMgrBusinessBase::terminalJoin:term:{0}, decision:{1}", terminal,
              static_cast<int>(decision));
    runDecision(decision);
}

// Ends the focus if the leaver had it, then frees its place on fixed screens or asks for a
// relayout. Id 0 is kept out of the focus test because selectConfTermIdByType uses 0 for no
// terminal, and a match there would cancel a focus nobody holds.
void RModeMgrBusinessV3::terminalLeave(std::uint32_t terminal)
{
    rtraceLog(2, "RModeMgrBusinessBase::terminalLeave:start:termId:{0}", terminal);
    Zq::RRecursiveMutexLocker hold(m_lock);
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    m_layoutDirty = true;
    // The focused terminal left: the focus ends, and its place is released
    // below like any other.
    if (terminal != 0 && c->selectConfTermIdByType(Zq::eTerminalType_Selected) == terminal)
        cancelLocalFouseLocked(false, true);
    // Taken after the focus has ended but before any place is released, so the later comparison
    // starts from the selections without the focus. Moving it below the loop would lose the state
    // before the release.
    const std::map<int, Beans> before = shownSelections();
    const bool placeHolders = confPlaceHolderState(*c) == 1;
    const int defaultState = LayoutXmlStore::instance()->defaultRectState();
    Decision decision = Decision::None;
    for (int mode : c->modes()) {
        switch (screenKind(mode)) {
        case ScreenKind::Fixed: {
            Beans selects = c->selectRect(mode);
            // Only places in mode 4 or 7 are bound to a particular terminal. A fixed screen with
            // no such place for the leaver adds nothing to the decision.
            const auto bound = std::find_if(selects.begin(), selects.end(), [&](const auto &b) {
                return (b.mode() == 4 || b.mode() == 7) && b.termId().terId() == terminal;
            });
            if (bound == selects.end())
                break;
            // With place holders on, the binding is left untouched here and the screen is laid out
            // again. The break leaves only the switch, so the remaining modes are still handled.
            if (placeHolders) {
                decision = Decision::Relayout;
                break;
            }
            // A place in mode 7 falls back to 6, one in mode 4 to the store's default state. The
            // terminal id is then cleared, and updateRectSelectBeans writes the edited list back
            // for this mode.
            bound->setMode(bound->mode() == 7 ? 6 : defaultState);
            bound->setTermId(RTermSrcId());
            updateRectSelectBeans(mode, selects);
            releaseDepartedInLayouts(mode, c->layoutOnlineTermSrcs_ordered());
            decision = std::max(decision, Decision::EngineOnly);
            break;
        }
        case ScreenKind::Gallery:
            decision = std::max(decision, galleryDecision());
            break;
        case ScreenKind::Relaid:
            decision = Decision::Relayout;
            break;
        case ScreenKind::None:
            break;
        }
    }
    // The earlier selections are handed over before the engine gets its layout. If any screen
    // asked for a relayout, this step is skipped and runDecision does the rest.
    if (decision == Decision::EngineOnly)
        handleLayoutSendMsg(before);
    runDecision(decision);
    rtraceLog(2, "RModeMgrBusinessBase::terminalLeave:end");
}

// The id serves only the log line. handleLayout judges every mode from the cache, not just the
// screens that show this terminal.
void RModeMgrBusinessV3::terminalVideoStateChanged(int terminal)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    rtraceLog(1, "RModeMgrBusinessBase::terminalVideoStateChanged:start:tId:{0}, videoState:{1}",
              terminal,
              static_cast<int>(c->termState(static_cast<uint32_t>(terminal)).videoState()));
    handleLayout();
    rtraceLog(1, "RModeMgrBusinessBase::terminalVideoStateChanged:end");
}

void RModeMgrBusinessV3::terminalListChanged()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    rtraceLog(1, "RModeMgrBusinessBase::terminalListChanged:start");
    modeLayoutProcessLocked();
    rtraceLog(1, "RModeMgrBusinessBase::terminalListChanged:end");
}

void RModeMgrBusinessV3::updateVideos()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    rtraceLog(1, "RModeMgrBusinessBase::updateVideos:start");
    modeLayoutProcessLocked();
    rtraceLog(1, "RModeMgrBusinessBase::updateVideos:end");
}

// Relays out unconditionally: a filter change switches the count that galleryDecision uses, so
// tiles can move even though no terminal joined or left.
void RModeMgrBusinessV3::updateLayoutFilterState()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    rtraceLog(2, "RModeMgrBusinessBase::setLayoutFilter:start");
    modeLayoutProcessLocked();
    rtraceLog(2, "RModeMgrBusinessBase::setLayoutFilter:end");
}

void RModeMgrBusinessV3::updateSpeakerStateChanged(const std::string &)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    rtraceLog(2, "RModeMgrBusinessBase::updateSpeakerStateChanged:start");
    handleLayout();
    rtraceLog(2, "RModeMgrBusinessBase::updateSpeakerStateChanged:end");
}

// Only with the no-video filter on is the layout computed again. Otherwise the existing one goes
// to the engine, and without a cache nothing happens.
void RModeMgrBusinessV3::updateLockVideoState(const std::string &)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    rtraceLog(2, "RModeMgrBusinessBase::updateLockVideoState:start");
    RRazUvodaCache *c = cache();
    if (c && c->isFilterNoVideo())
        modeLayoutProcessLocked();
    else if (c)
        handleSDKLayout();
    rtraceLog(2, "RModeMgrBusinessBase::updateLockVideoState:end");
}

// Acts only on the start of a roll call, with exactly one screen that isn't already in style 1. It
// then sets style 1 with a single rectangle, id 0 and type 3, on the main mode. The end of a roll
// call returns early and leaves the layout as it is.
void RModeMgrBusinessV3::updateRollCallState(bool started)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    if (!started || m_screenCount.load() != 1 || selectLayoutStyle(kMainMode) == 1)
        return;
    slothjson::RRtcLayoutInfoRect_t automatic;
    automatic.rectid = 0;
    automatic.recttype = 3;
    setLocalLayoutLocked(kMainMode, 1, Rects{automatic}, false);
}

// Shared path for video and speaker changes, where the set of terminals stays the same. It is
// therefore milder than galleryDecision: an unfiltered gallery never asks for a relayout here,
// however few tiles it has. It takes no lock itself, so callers must hold m_lock.
void RModeMgrBusinessV3::handleLayout()
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    const std::size_t open = c->selectLayoutTerms_openVideo().size();
    Decision decision = Decision::None;
    for (int mode : c->modes()) {
        switch (screenKind(mode)) {
        case ScreenKind::Fixed:
            decision = std::max(decision, Decision::EngineOnly);
            break;
        case ScreenKind::Gallery: {
            // Without the filter a video state moves no tile; with it, only
            // a full gallery keeps its tiles.
            if (!c->isFilterNoVideo()) {
                decision = std::max(decision, Decision::EngineOnly);
                break;
            }
            const std::size_t now = openVideoSources();
            const bool full =
                now == open && static_cast<int>(now) >= m_screenCount.load() + kFullGallery;
            // With the filter on and one screen, 26 open videos keep the tiles and only update the
            // engine, while 25 or fewer cause a relayout.
            decision = std::max(decision, full ? Decision::EngineOnly : Decision::Relayout);
            break;
        }
        case ScreenKind::Relaid:
            decision = Decision::Relayout;
            break;
        case ScreenKind::None:
            break;
        }
    }
    runDecision(decision);
}

} // namespace Zq::RRtc
