// The older mode manager's conference layout towards the engine and back:
// its cancel, the engine's reports and templates.

#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/videomode/RModeConfStatus.h"
#include "rtcbusiness/meeting/videomode/RModeMgrBusiness.h"
#include "rtcbusiness/meeting/videomode/RModeNumbers.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConfStatus.h"
#include "rtcbusiness/shared/hub/RRtcJsonAdapter.h"

#include <algorithm>

namespace Zq::RRtc {

namespace {

// The text serves the log lines and also the pane comparison in setSdkLayoutData, where two
// records count as equal when their dumps are equal.
template <typename T> std::string encoded(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

} // namespace

// Returns true only when the mode is on screen with a layout object and the request is not the
// gallery (style 0) over a gallery already there. That repeated gallery returns false and keeps
// nothing pending.
bool RModeMgrBusiness::offerLayout(int mode, int style,
                                   const std::list<RRtcRectSelectBean> &selects)
{
    RRazUvodaCache *c = cache();
    const std::list<int> shown = c ? c->modes() : std::list<int>();
    if (std::find(shown.begin(), shown.end(), mode) != shown.end() && hasLayoutObject(mode))
        return !(style == 0 && selectLayoutStyle(mode) == 0);
    // A mode that is not on screen, or a missing cache, which leaves the shown list empty, ends
    // here: the request is kept as pending.
    keepPendingLayout(mode, style, selects);
    return false;
}

// keepFlags is true for a focus from setLocalFocus: the change mark, the thumbnail and the focus
// itself then stay as they are. Otherwise the call counts as a chosen layout and ends a running
// focus.
void RModeMgrBusiness::setLocalLayout(int mode, int style, const Rects &rects, bool keepFlags)
{
    // The mutex has to be recursive: this method calls cancelLocalFouse, which locks again and can
    // itself call back into setLocalLayout or setMasterLayout.
    Zq::RRecursiveMutexLocker hold(m_lock);
    rtraceLog(2, "RModeMgrBusiness::setLocalLayout {0}", style);
    storeEngineLayoutData(slothjson::RRtcSDKZQLayoutInfo_t());
    clearMasterSyncLayout();
    // A set layout is announced even when it equals the last one sent.
    clearLastLayouts();
    // 100 is turned into 104 before anything compares or stores the style, so the local layout is
    // kept under 104.
    if (style == 100)
        style = 104;
    RRazUvodaCache *c = cache();
    if (!c || mode < 0 || mode > 11000 || !checkLayoutStyleLegal(style)) {
        rtraceLog(4, "RModeMgrBusiness::setLocalLayout: mode:{0} style:{1} refused", mode, style);
        return;
    }
    if (!keepFlags)
        m_layoutChangedInSharing = true;
    c->updateIsShowLocalLayout(true);
    c->updateIsChangedPollListState(true);
    if (!keepFlags) {
        // The old style must be read before keepLocalLayout below replaces it; only a different
        // style resets the thumbnail.
        if (localLayoutStyle(mode) != style)
            setLayoutThumbnail(0, false);
        // No restore is asked for, since the new layout follows at once; a restore would run
        // setLocalLayout or setMasterLayout inside this call.
        cancelLocalFouse(false, true);
    }
    std::list<RRtcRectSelectBean> selects;
    RRtcJsonAdapter::make_r_type_from_json_t(rects, RRtcJsonAdapter::Fields(), selects);
    completeLocalSelections(selects);
    offerLayout(mode, style, selects);
    keepLocalLayout(mode, style, selects);
    // The force flag spans exactly the layout pass and the filter notice, and is taken back before
    // the lock is released.
    setForceLayoutMessage(true);
    modeLayoutProcessLocked();
    sendFilterNoVideoChanged();
    setForceLayoutMessage(false);
}

// focusCall spares the selected terminal's focus, resetThumbnail allows the thumbnail reset on a
// new style, and markChanged records a chosen layout.
void RModeMgrBusiness::setMasterLayout(int mode, int style, const Rects &rects, bool markChanged,
                                       bool resetThumbnail, bool focusCall)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    rtraceLog(2, "RModeMgrBusiness::setMasterLayout:mode:{0}, layout:{1}", mode, style);
    if (style == 100)
        style = 104;
    RRazUvodaCache *c = cache();
    if (!c || mode < 0 || mode > 11000 || !checkLayoutStyleLegal(style)) {
        rtraceLog(4, "RModeMgrBusiness::setMasterLayout: mode:{0} style:{1} refused", mode, style);
        return;
    }
    if (markChanged)
        m_layoutChangedInSharing = true;
    clearLastLayouts();
    // Without a stored layout this stays -1, so a first conference layout counts as a new style.
    // It has to be read before keepMasterLayout overwrites the entry.
    int before = -1;
    std::list<RRtcRectSelectBean> stored;
    const bool hadEntry = masterLayoutOf(mode, before, stored);
    const bool changed = isChangedMasterLayout(mode, style, rects);
    setLayoutDirty(changed);
    rtraceLog(2, "RModeMgrBusiness::setMasterLayout:mode:{0}, layout:{1},isChangedMasterLayout:{2}",
              mode, style, changed);
    if (before != style && resetThumbnail)
        setLayoutThumbnail(0, false);
    // A conference layout that is no focus ends a local focus first.
    if (!focusCall && c->selectConfTermIdByType(Zq::eTerminalType_Selected) != 0)
        cancelLocalFouse(false, true);
    // From here setSdkMasterLayout applies the engine's layouts directly; while the flag is true
    // it only saves them.
    c->updateIsShowLocalLayout(false);
    std::list<RRtcRectSelectBean> selects;
    RRtcJsonAdapter::make_r_type_from_json_t(rects, RRtcJsonAdapter::Fields(), selects);
    const bool applies = offerLayout(mode, style, selects);
    rtraceLog(2, "RModeMgrBusiness::setMasterLayout:mode:{0}, bSetSuc:{1}", mode, applies);
    // If an entry existed and the request did not apply, the places now in the cache are stored
    // under the new style instead of the requested ones. Example: the gallery requested again over
    // a shown gallery keeps its current places.
    keepMasterLayout(mode, style, hadEntry && !applies ? c->selectRect(mode) : selects);
    setForceLayoutMessage(true);
    modeLayoutProcessLocked();
    sendFilterNoVideoChanged();
    setForceLayoutMessage(false);
}

// In conference mode 1 the master's focus becomes the conference layout; for everyone else it is a
// local one.
bool RModeMgrBusiness::setLocalFocus(int mode, int style, const Rects &rects, int)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    rtraceLog(2, "RModeMgrBusiness::setLocalFocus:start");
    RRazUvodaCache *c = cache();
    if (c && confModeOf(*c) == 1 && c->isMaster())
        setMasterLayout(mode, style, rects, false, false, true);
    else
        setLocalLayout(mode, style, rects, true);
    rtraceLog(2, "RModeMgrBusiness::setLocalFocus:end");
    return true;
}

// Returns false, having changed nothing, when no terminal is selected.
bool RModeMgrBusiness::cancelLocalFouse(bool restoreLayout, bool notify)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    RRazUvodaCache *c = cache();
    const uint32_t selected = c ? c->selectConfTermIdByType(Zq::eTerminalType_Selected) : 0;
    if (selected == 0)
        return false;
    rtraceLog(2, "RModeMgrBusiness::cancelLocalFouse:start");
    storeEngineLayoutData(slothjson::RRtcSDKZQLayoutInfo_t());
    clearMasterSyncLayout();
    clearLastLayouts();
    // The selection is zeroed before any layout is set: setMasterLayout and setLocalLayout below
    // call this method again, find 0 and return, which ends the recursion. The old id stays in
    // selected for the notice.
    c->updateConfTermIdByType(Zq::eTerminalType_Selected, 0);
    const int shown = selectLayoutStyle(kMainMode);
    // Only styles 101 to 999 are put back to layout 104: a shown 105 is, while a gallery (0) or
    // the list screen (10501) is left alone.
    if (restoreLayout && shown > 100 && shown < 1000) {
        const slothjson::RRtcLayoutInfo_t lecture = getlayout("104");
        if (confModeOf(*c) == 1 && c->isMaster())
            setMasterLayout(kMainMode, lecture.layouttype, lecture.rectList, false, false, false);
        else
            setLocalLayout(kMainMode, lecture.layouttype, lecture.rectList, false);
    }
    if (notify)
        pushSelectedNotice(RTermSrcId(selected, 0, c->termState(selected).suid()), false);
    rtraceLog(2, "RModeMgrBusiness::cancelLocalFouse:end");
    return true;
}

void RModeMgrBusiness::cancelMasterLayout(int mode)
{
    rtraceLog(2, "RModeMgrBusiness::cancelMasterLayout: mode:{0}", mode);
    Zq::RRecursiveMutexLocker hold(m_lock);
    // 1 is the smallest step the poll computes, so takeSyncLayoutStep next reports a change only
    // for a larger one.
    setSyncLayoutStep(1);
    clearMasterSyncLayout();
    clearLastLayouts();
    if (RRazUvodaCache *c = cache())
        c->updateIsShowLocalLayout(true);
    // The focus ends without restoring the lecture, because the template or the pass below decides
    // the layout.
    cancelLocalFouse(false, true);
    useZQTemplateLayouts();
    setForceLayoutMessage(true);
    modeLayoutProcessLocked();
    sendFilterNoVideoChanged();
    setForceLayoutMessage(false);
}

void RModeMgrBusiness::setSdkMasterLayout(const slothjson::RRtcLayoutInfo_t &info, bool markChanged)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    rtraceLog(2, "RModeMgrBusiness::setSdkMasterLayout:layout:{0}", encoded(info));
    RRazUvodaCache *c = cache();
    // While the local layout is shown, the engine's conference layout is only saved and kept for
    // later; calling setMasterLayout would switch the screen to it.
    if (c && c->isShowLocalLayout()) {
        rtraceLog(2, "RModeMgrBusiness::setSdkMasterLayout:saveMasterLayout");
        saveMasterLayout(kMainMode, info.layouttype, info.rectList);
        setMasterSyncLayout(info);
        return;
    }
    rtraceLog(2, "RModeMgrBusiness::setSdkMasterLayout:setMasterLayout::bUserSetLayout:{0}",
              markChanged);
    setMasterLayout(kMainMode, info.layouttype, info.rectList, markChanged, true, false);
}

// Returns whether the report differs from the last one in a way that matters; the report is stored
// in either case.
bool RModeMgrBusiness::setSdkLayoutData(const slothjson::RRtcSDKZQLayoutInfo_t &data)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    const slothjson::RRtcSDKZQLayoutInfo_t old = engineLayoutData();
    rtraceLog(2, "RModeMgrBusiness::setSdkLayoutData:data:{0}, oldData:{1}", encoded(data),
              encoded(old));
    slothjson::RRtcLayoutInfo_t asInfo;
    RRtcJsonAdapter::make_json_t_from_r_type(data, RRtcJsonAdapter::Fields(), asInfo);
    RRazUvodaCache *c = cache();
    const bool nobodyShares = !c || c->selectConfTermIdByType(Zq::eTerminalType_Sharer) == 0;
    // The style of the conference layout chosen for the main mode, the
    // report's own without one.
    int chosen = asInfo.layouttype;
    // masterLayoutOf leaves chosen untouched when nothing is stored, so the style test below can
    // then not report a change.
    std::list<RRtcRectSelectBean> selects;
    masterLayoutOf(kMainMode, chosen, selects);
    // Copies holding only the panes are compared, so a difference in other fields does not count,
    // apart from layoutmode, tested on its own.
    slothjson::RRtcSDKZQLayoutInfo_t newPanes;
    newPanes.panes = data.panes;
    slothjson::RRtcSDKZQLayoutInfo_t oldPanes;
    oldPanes.panes = old.panes;
    // Example: with equal panes and mode, a chosen 104 against a reported 0 is a change while
    // nobody shares, and none during a share.
    const bool changed = data.layoutmode != old.layoutmode ||
                         encoded(newPanes) != encoded(oldPanes) ||
                         (chosen != asInfo.layouttype && nobodyShares);
    // Stored last, as old had to be read and compared first.
    storeEngineLayoutData(data);
    return changed;
}

void RModeMgrBusiness::useZQTemplateLayouts()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    RRazUvodaCache *c = cache();
    // The templates are applied once; in conference mode 1 only the master applies them.
    if (templateLayoutsUsed() || !c)
        return;
    const bool chairMode = confModeOf(*c) == 1;
    if (chairMode && !c->isMaster())
        return;
    if (chairMode) {
        // The chair's own terminal in another's share: the lecture ends
        // unless the conference layout is a lecture.
        const uint32_t sharer = c->selectConfTermIdByType(Zq::eTerminalType_Sharer);
        const int master = getMasterStyle();
        if (sharer != 0 && sharer != c->selectConfTermIdByType(Zq::eTerminalType_Own) &&
            !(master >= 101 && master <= 108))
            m_layoutChangedInSharing = true;
    }
    // The template becomes the local layout as a chosen one, which the
    // layout pass it runs already sees; a template the conference layout
    // stops leaves the flag as it was.
    const bool was = m_layoutChangedInSharing;
    // The old value is taken after the chair's block above, so a mark set there survives the reset
    // below.
    if (hasTemplateLayouts())
        m_layoutChangedInSharing = true;
    RModeMgrBusinessV3::useZQTemplateLayouts();
    if (!templateLayoutsUsed())
        m_layoutChangedInSharing = was;
}

} // namespace Zq::RRtc
