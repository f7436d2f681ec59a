// The older manager's layout steps under the names its callers know them by,
// each the version-3 manager's own step where the work is the same.

#include "rtcbusiness/meeting/videomode/RModeConfStatus.h"
#include "rtcbusiness/meeting/videomode/RModeMgrBusiness.h"
#include "rtcbusiness/meeting/videomode/RModeNumbers.h"

#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/layout/LayoutXmlStore.h"
#include "rtcbusiness/shared/layout/RLayoutModels.h"

#include <algorithm>

namespace Zq::RRtc {

namespace {

// Styles with this number have their item count announced through sendVerticalLayoutCountChanged;
// the version-3 manager tests the same 2000 in updateLayout.
constexpr int kListStyle = 2000;

} // namespace

// Starts over with one screen. The saved layouts and the share flags are emptied before initScreen
// runs, because that step adds its entries with emplace, and a leftover entry of the same style
// would stay as it was.
void RModeMgrBusiness::initModeMgr()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    m_pendingLayouts.clear();
    m_localLayouts.clear();
    m_masterLayouts.clear();
    m_changedModes.clear();
    setScreenCount(1);
    m_autoRectCount = 0;
    markResetPending();
    m_thumbnail = 0;
    m_shareRelayFixed = false;
    m_localShowsShareLecture = false;
    m_layoutChangedInSharing = false;
    initScreen();
}

// Makes an object without putting it into m_layouts: the caller owns it. The object writes its
// starting selections for the mode here, so the call is not a plain query. Null comes back when
// createLayoutMode makes nothing for the style.
std::unique_ptr<RAbstractLayoutMode> RModeMgrBusiness::createModeV2(int mode, int style)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    std::unique_ptr<RAbstractLayoutMode> object = createLayoutMode(cache(), style);
    // The calculators keep their own minimum sizes here.
    if (object)
        object->initSelectRectBean(mode);
    return object;
}

bool RModeMgrBusiness::updateModeV2(int mode, int style)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    // usesMinimumRectSizes() is false here: the version-3 step makes the
    // same object createModeV2 does.
    return updateMode(mode, style);
}

// An object with a layoutSize below 2 is calculated at its first index only, a larger one at every
// key. The result says whether some calculated part changed; a null object gives false.
bool RModeMgrBusiness::updateLayoutCalculate(int mode, int count, RAbstractLayoutMode *object)
{
    if (!object)
        return false;
    Zq::RRecursiveMutexLocker hold(m_lock);
    const int size = object->layoutSize();
    const int style = object->layoutStyle();
    bool changed = false;
    if (size < 2) {
        const int index = object->firstIndex();
        const RRect geo = selectGeometryLocked(mode, index);
        // Read here: the lock analysis does not see the lambda run under it.
        const int autoRects = m_autoRectCount;
        const auto line = [&](const char *text) {
            rtraceLog(2, fmt::string_view(text), mode, count, geo.x, geo.y, geo.width, geo.height,
                      changed, autoRects);
        };
        line("RModeMgrBusiness::updateLayoutCalculate:3333333333mode:{0}, termCount:{1}, "
             "geo:[x:{2},y:{3},w:{4},h:{5}], isChanged:{6},rectSize:{7}");
        // The highest fixed place sets a floor: 3 terminals with m_maxLectureFixRectId at 5 are
        // laid out as 5, so that the fixed place has a rectangle.
        count = std::max(count, m_maxLectureFixRectId);
        if (style == kListStyle && index == 1) {
            line("RModeMgrBusiness::updateLayoutCalculate:44444444mode:{0}, termCount:{1}, "
                 "geo:[x:{2},y:{3},w:{4},h:{5}], isChanged:{6},rectSize:{7}");
            sendVerticalLayoutCountChanged(count);
        }
        line("RModeMgrBusiness::updateLayoutCalculate:55555555555mode:{0}, termCount:{1}, "
             "geo:[x:{2},y:{3},w:{4},h:{5}], isChanged:{6},rectSize:{7}");
        object->setItemAndGemotry(count, geo, index);
        if (object->isItemChanged(index)) {
            changed = true;
            rtraceLog(2,
                      "RModeMgrBusiness::updateLayoutCalculate:mode:{0}, termCount:{1}, "
                      "geo:[x:{2},y:{3},w:{4},h:{5}], isChanged:{6},rectSize:{7},pri:{8}",
                      mode, count, geo.x, geo.y, geo.width, geo.height, changed, m_autoRectCount,
                      index);
        }
    } else {
        int placed = 0;
        // The lecture depends on the order of the keys: those before 1 add their rectangles to
        // placed, and key 1 takes the rest. With a count of 10 and one rectangle placed, 9 remain.
        for (const int key : object->calculateKeys()) {
            const RRect geo = selectGeometryLocked(mode, key);
            if (style == kLectureStyle && key == 1) {
                // The lecture's list takes what the other places left.
                const int remaining = std::max(count - placed, m_maxLectureFixRectId);
                int real = object->maxItemCount(key);
                if (real <= 0)
                    real = object->fixedCount(key);
                rtraceLog(2,
                          "RModeMgrBusiness::updateLayoutCalculate:realItemCount:{0}, "
                          "termCount:{1}",
                          real, remaining);
                // What is announced is held to what the list can show, while the layout gets the
                // whole rest: 9 remaining with a maximum of 6 announces 6 and lays out 9. Without
                // a known limit the rest is announced.
                sendVerticalLayoutCountChanged(real > 0 ? std::min(real, remaining) : remaining);
                object->setItemAndGemotry(remaining, geo, key);
            } else {
                object->setItemAndGemotry(count, geo, key);
                placed += static_cast<int>(object->itemRects(key).size());
            }
            if (object->isItemChanged(key))
                changed = true;
        }
    }
    layoutCalculated(mode, *object);
    return changed;
}

bool RModeMgrBusiness::getLayoutStyle2RectSelects_inShowModeV2(
    int mode, int &style, std::list<RRtcRectSelectBean> &selects)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    RRazUvodaCache *c = cache();
    if (!c)
        return false;
    const std::list<int> shown = c->modes();
    if (std::find(shown.begin(), shown.end(), mode) == shown.end())
        return false;
    // A mode that already has a layout object reads the saved layout of the kind shown now, local
    // or the conference's; one without an object still reads its pending layout.
    const bool hasObject = m_layouts.count(mode) != 0;
    const std::map<int, StyleBeans> &from =
        hasObject ? (c->isShowLocalLayout() ? m_localLayouts : m_masterLayouts) : m_pendingLayouts;
    const auto it = from.find(mode);
    if (it == from.end())
        return false;
    return handleLectureEntry(*c, it->second, style, selects);
}

bool RModeMgrBusiness::handleLectureEntry(RRazUvodaCache &c, const StyleBeans &entry, int &style,
                                          std::list<RRtcRectSelectBean> &selects)
{
    // The caller's style is overwritten first, so an empty entry leaves -1 there and the
    // selections untouched.
    style = -1;
    if (entry.empty())
        return false;
    style = entry.begin()->first;
    selects = entry.begin()->second;
    if (m_localShowsShareLecture && style != kLectureStyle) {
        // A place kept for a departed user keeps the layout it was kept in.
        const bool keptPlace =
            confPlaceHolderState(c) == 1 &&
            std::any_of(selects.begin(), selects.end(), [](const RRtcRectSelectBean &bean) {
                return bean.mode() == 0 && bean.termId().terId() == 0;
            });
        if (!keptPlace)
            style = kLectureStyle;
    }
    const LayoutDescription description = LayoutXmlStore::instance()->layout(style);
    if (description.isExtens && style == kLectureStyle)
        m_maxLectureFixRectId = lectureTopPlace(selects, description.lectureLast, c.isProjector());
    // Counted from zero at each call, and only while the filter is on: a place in state 4 or 1
    // counts when the video of its source is not open.
    m_noVideoFixedCount = 0;
    if (c.isFilterNoVideo())
        for (const RRtcRectSelectBean &bean : selects) {
            if (bean.mode() != 4 && bean.mode() != 1)
                continue;
            const RTermSrcId &source = bean.termId();
            if (c.termState(source.terId()).videoState(source.srcId()) != Zq::Open)
                ++m_noVideoFixedCount;
        }
    return true;
}

void RModeMgrBusiness::updateVideoModeBeanV2(int, const RRect &)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
}

void RModeMgrBusiness::removeAllHiddenModeV3(slothjson::RScreens_t &screens)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    // erase gives the next position, so the iterator is moved by hand only past a kept screen.
    // Afterwards the caller's list holds the shown screens alone.
    for (auto it = screens.screens.begin(); it != screens.screens.end();) {
        if (!it->options.is_hidden) {
            ++it;
            continue;
        }
        // Takes m_lock a second time, which the recursive mutex allows.
        removeHiddenModeV2(it->options.modeid);
        it = screens.screens.erase(it);
    }
}

void RModeMgrBusiness::removeHiddenModeV2(int mode)
{
    removeHiddenMode(mode);
}

void RModeMgrBusiness::updateShowModeV3(const slothjson::RScreens_t &screens)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    // Only the cache's list of shown modes changes here; the layout objects stay until a pass or
    // removeHiddenModeV2 drops them.
    std::list<int> shown;
    for (const slothjson::RScreen_t &screen : screens.screens)
        if (!screen.options.is_hidden)
            shown.push_back(screen.options.modeid);
    if (projectsOnScreens(*c))
        keepProjectedModes(shown);
    shown.sort();
    c->updateShowMode(shown);
}

} // namespace Zq::RRtc
