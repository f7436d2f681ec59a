/*
 * Holds the layout state of the display modes in memory, under one lock: the mode on each screen,
 * the geometry of a mode's rectangles, what is selected into them, the modes shown and their
 * layout styles. Writers replace or edit the selections of a mode, count the change for that mode
 * and rebuild a sorted list of its big rectangles. Readers get copies, so what they hold stays
 * valid after the lock is gone. Some public methods call others while holding the lock, so the
 * same thread must be able to take it again. Selection changes and style changes also wait in the
 * table until a reader takes them.
 */
#include "rtcbusiness/shared/tables/LurmontTable.h"

#include "rtcbusiness/shared/layout/LayoutXmlStore.h"

#include <algorithm>
#include <utility>

namespace Zq::RRtc {

namespace {
// The answer of findDisplayMode for a screen without an entry. The modes preset in iniMode start
// one above it, at 10001.
constexpr Zq::eRtcMode kNoMode = 10000;
} // namespace

LurmontTable::LurmontTable()
{
    RRevisionLocker lock(m_lock, m_revision);
    iniMode();
}

// Takes no lock itself; the constructor holds it around the call. Screens 1 to 3 get a mode here,
// and other screens have none until updateDisplayMode adds them.
void LurmontTable::iniMode()
{
    m_displayModes[1] = 10001;
    m_displayModes[2] = 10002;
    m_displayModes[3] = 10003;
}

bool LurmontTable::updateDisplayMode(Zq::eRtcScreen screen, Zq::eRtcMode mode)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_displayModes[screen] = mode;
    return true;
}

Zq::eRtcMode LurmontTable::findDisplayMode(Zq::eRtcScreen screen) const
{
    RRevisionLocker lock(m_lock, m_revision);
    const auto it = m_displayModes.find(screen);
    return it == m_displayModes.end() ? kNoMode : it->second;
}

void LurmontTable::updateVideoModeBean(Zq::eRtcMode mode, const RRazUvodaModeBean &bean)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_videoModeBeans[mode] = bean;
}

void LurmontTable::updateVideoModeBean(Zq::eRtcMode mode, RRazUvodaModeBean &&bean)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_videoModeBeans[mode] = std::move(bean);
}

// Edits the stored bean in place, where updateVideoModeBean replaces it as a whole. An unknown
// mode gets a new bean first, which is why the mode is set again on each write.
void LurmontTable::writeVideoModeBean(Zq::eRtcMode mode, const std::list<RRenderRect> &rects,
                                      const std::vector<std::pair<int, RRect>> &geometries)
{
    RRevisionLocker lock(m_lock, m_revision);
    RRazUvodaModeBean &bean = m_videoModeBeans[mode];
    bean.setMode(mode);
    bean.assignRects(rects);
    bean.assignGeometries(geometries);
}

RRazUvodaModeBean LurmontTable::selectVideoModeBean(Zq::eRtcMode mode) const
{
    RRevisionLocker lock(m_lock, m_revision);
    const auto it = m_videoModeBeans.find(mode);
    return it == m_videoModeBeans.end() ? RRazUvodaModeBean() : it->second;
}

// Drops the geometry and leaves the selections of the mode alone. Without geometry,
// selectShowModeRectsOrdered skips those rectangles.
void LurmontTable::deleteModeBeanByMode(Zq::eRtcMode mode)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_videoModeBeans.erase(mode);
}

std::map<Zq::eRtcMode, RRazUvodaModeBean> LurmontTable::modes() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_videoModeBeans;
}

std::list<RRenderRect> LurmontTable::selectRenderRectList(Zq::eRtcMode mode) const
{
    RRevisionLocker lock(m_lock, m_revision);
    const auto it = m_videoModeBeans.find(mode);
    return it == m_videoModeBeans.end() ? std::list<RRenderRect>() : it->second.rects();
}

// Rebuilds the part of m_bigRects that belongs to one mode. Takes no lock, so the caller must hold
// it. m_bigRects holds copies of the beans, so it must run after the selections of the mode were
// edited, or the big-rectangle queries would return the old beans. The [] lookup adds an empty
// list for a mode that has none.
void LurmontTable::setBigRectSelectOrderList(Zq::eRtcMode mode)
{
    m_bigRects.remove_if([mode](const RRtcModeRectSelect &s) { return s.mode() == mode; });
    bool added = false;
    for (const RRtcRectSelectBean &bean : m_rectSelects[mode]) {
        if (bean.isBigRect()) {
            m_bigRects.emplace_back(mode, bean);
            added = true;
        }
    }
    // What is left of a sorted list is still in order.
    if (!added)
        return;
    // Higher display mode first, then higher priority; equal ones keep
    // their order (list::sort is stable).
    m_bigRects.sort([](const RRtcModeRectSelect &a, const RRtcModeRectSelect &b) {
        // For example, the pairs (mode 10001, priority 5), (10002, 1) and (10002, 3) end up as
        // (10002, 3), (10002, 1), (10001, 5): priority decides only within a mode.
        if (a.mode() != b.mode())
            return a.mode() > b.mode();
        return a.rectSelectBean().priority() > b.rectSelectBean().priority();
    });
}

void LurmontTable::initRectSelectBeans(Zq::eRtcMode mode, const RectSelects &beans)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_rectSelects[mode] = beans;
    selectionsChanged(mode);
    setBigRectSelectOrderList(mode);
}

// Swaps instead of copying: the caller's container comes back with the former selections, or empty
// when the mode had none.
void LurmontTable::exchangeRectSelectBeans(Zq::eRtcMode mode, RectSelects &beans)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_rectSelects[mode].swap(beans);
    selectionsChanged(mode);
    setBigRectSelectOrderList(mode);
}

// Replaces the first stored bean with the same rectangle id. A bean whose id is not stored is not
// added, and neither the change record nor the revision of the mode moves. Call
// initRectSelectBeans or exchangeRectSelectBeans to bring in new rectangles.
void LurmontTable::updateRectSelectBean(Zq::eRtcMode mode, const RRtcRectSelectBean &bean)
{
    RRevisionLocker lock(m_lock, m_revision);
    RectSelects &beans = m_rectSelects[mode];
    for (RRtcRectSelectBean &stored : beans) {
        if (stored.rectId() == bean.rectId()) {
            // Nobody need take the record: a selection cycle writes every
            // rectangle again and again, so only the latest pairs are kept.
            RectSelects &changed = m_changedRectSelects[mode];
            // The record is a flat sequence of pairs, old bean then new bean. The old one must be
            // copied before the assignment below overwrites it.
            changed.push_back(stored);
            changed.push_back(bean);
            // Trims from the front two at a time, so the sequence keeps starting with an old bean
            // and the oldest pair goes first. With a limit of N pairs, the entry N + 1 makes 2N +
            // 2 beans and one round brings it back to 2N.
            while (changed.size() > 2 * kChangedPairsKept) {
                changed.pop_front();
                changed.pop_front();
            }
            stored = bean;
            selectionsChanged(mode);
            break;
        }
    }
    setBigRectSelectOrderList(mode);
}

// Hands over the recorded old/new pairs of the mode and forgets them: a second call returns
// nothing until updateRectSelectBean records again. With two readers, each pair would reach just
// one of them.
LurmontTable::RectSelects LurmontTable::selectChangedRectSelect(Zq::eRtcMode mode)
{
    RRevisionLocker lock(m_lock, m_revision);
    RectSelects taken;
    const auto it = m_changedRectSelects.find(mode);
    if (it != m_changedRectSelects.end()) {
        taken.swap(it->second);
        m_changedRectSelects.erase(it);
    }
    return taken;
}

std::map<Zq::eRtcMode, LurmontTable::RectSelects> LurmontTable::selectAllChangedRectSelect()
{
    RRevisionLocker lock(m_lock, m_revision);
    std::map<Zq::eRtcMode, RectSelects> taken;
    taken.swap(m_changedRectSelects);
    return taken;
}

// Holds the lock across the loop, so another thread sees the whole batch or none of it.
// updateRectSelectBean takes the lock again inside.
void LurmontTable::updateRectSelectBeans(Zq::eRtcMode mode, const RectSelects &beans)
{
    RRevisionLocker lock(m_lock, m_revision);
    for (const RRtcRectSelectBean &bean : beans)
        updateRectSelectBean(mode, bean);
}

void LurmontTable::deleteRectSelectBeanByMode(Zq::eRtcMode mode)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_rectSelects.erase(mode);
    selectionsChanged(mode);
    setBigRectSelectOrderList(mode);
}

LurmontTable::RectSelects LurmontTable::findselectRectMode(Zq::eRtcMode mode) const
{
    RRevisionLocker lock(m_lock, m_revision);
    const auto it = m_rectSelects.find(mode);
    return it == m_rectSelects.end() ? RectSelects() : it->second;
}

// Same answer as findselectRectMode, but written into the caller's container, which can reuse the
// storage it already has.
void LurmontTable::copyRectSelects(Zq::eRtcMode mode, RectSelects &into) const
{
    RRevisionLocker lock(m_lock, m_revision);
    const auto it = m_rectSelects.find(mode);
    if (it == m_rectSelects.end())
        into.clear();
    else
        into = it->second;
}

// Returns 0 for a mode whose selections were never counted as changed.
std::uint64_t LurmontTable::countedRectSelectsRevision(Zq::eRtcMode mode) const
{
    RRevisionLocker lock(m_lock, m_revision);
    const auto counted = m_selectRevisions.find(mode);
    return counted == m_selectRevisions.end() ? 0 : counted->second;
}

// Copies the selections only when their revision differs from the one the caller saw last. With
// seen at 3 and the counter at 5, the list is copied once, seen becomes 5, and the next call
// returns false; the state in between is not reported. On false, neither into nor seen is touched,
// so the caller must keep both together, per mode.
bool LurmontTable::copyRectSelectsIfChanged(Zq::eRtcMode mode, RectSelects &into,
                                            std::uint64_t &seen) const
{
    // An unchanged screen's mode is known without the lock.
    if (const std::atomic<std::uint64_t> *fast = fastRevision(mode))
        if (fast->load(std::memory_order_acquire) == seen)
            return false;
    // The counter is read again under the lock, so that the number stored in seen belongs to
    // exactly the list copied here. The value from the check above may already be outdated.
    RRevisionLocker lock(m_lock, m_revision);
    const auto counted = m_selectRevisions.find(mode);
    const std::uint64_t now = counted == m_selectRevisions.end() ? 0 : counted->second;
    if (now == seen)
        return false;
    const auto it = m_rectSelects.find(mode);
    if (it == m_rectSelects.end())
        into.clear();
    else
        into = it->second;
    seen = now;
    return true;
}

RRtcRectSelectBean LurmontTable::findRectSelectModeByRectId(Zq::eRtcMode mode, int rectId) const
{
    RRevisionLocker lock(m_lock, m_revision);
    const auto it = m_rectSelects.find(mode);
    if (it != m_rectSelects.end()) {
        for (const auto &bean : it->second) {
            if (bean.rectId() == rectId)
                return bean;
        }
    }
    return RRtcRectSelectBean();
}

RRtcRectSelectBean LurmontTable::findRectSelectModeByTermId(Zq::eRtcMode mode, uint32_t terId) const
{
    RRevisionLocker lock(m_lock, m_revision);
    const auto it = m_rectSelects.find(mode);
    if (it != m_rectSelects.end()) {
        for (const auto &bean : it->second) {
            if (bean.termId().terId() == terId)
                return bean;
        }
    }
    return RRtcRectSelectBean();
}

// Filters by the state of the rectangle, not by the display mode; for state 5, big rectangles are
// left out.
LurmontTable::RectSelects LurmontTable::findRectSelectsByRectMode(Zq::eRtcMode mode,
                                                                  Zq::eRtcRectState state) const
{
    RRevisionLocker lock(m_lock, m_revision);
    RectSelects out;
    const auto it = m_rectSelects.find(mode);
    if (it == m_rectSelects.end())
        return out;
    for (const auto &bean : it->second) {
        if (bean.mode() != state)
            continue;
        if (state == 5 && bean.isBigRect())
            continue;
        out.push_back(bean);
    }
    return out;
}

std::list<RRtcModeRectSelect> LurmontTable::selectAllBigRectsInOrder() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_bigRects;
}

// The position counts from 0 in the order of m_bigRects. A negative position, or one at or past
// the end, gives a default-constructed result, so an empty list does too.
RRtcModeRectSelect LurmontTable::selectBigRectByAllPriority(int position) const
{
    RRevisionLocker lock(m_lock, m_revision);
    if (position < 0 || position >= static_cast<int>(m_bigRects.size()))
        return RRtcModeRectSelect();
    return *std::next(m_bigRects.begin(), position);
}

RRtcModeRectSelect LurmontTable::selectBigRectByModeAndPri(Zq::eRtcMode mode, int priority) const
{
    RRevisionLocker lock(m_lock, m_revision);
    for (const auto &s : m_bigRects) {
        if (s.mode() == mode && s.rectSelectBean().priority() == priority)
            return s;
    }
    return RRtcModeRectSelect();
}

std::list<RRtcModeRectSelect> LurmontTable::selectBigRectsByMode(Zq::eRtcMode mode) const
{
    RRevisionLocker lock(m_lock, m_revision);
    std::list<RRtcModeRectSelect> out;
    for (const auto &s : m_bigRects) {
        if (s.mode() == mode)
            out.push_back(s);
    }
    return out;
}

std::list<RRtcModeRectSelect> LurmontTable::selectBigRectsByPriority(int priority) const
{
    RRevisionLocker lock(m_lock, m_revision);
    std::list<RRtcModeRectSelect> out;
    for (const auto &s : m_bigRects) {
        if (s.rectSelectBean().priority() == priority)
            out.push_back(s);
    }
    return out;
}

// The lists are compared with their order, so the same modes in another sequence count as a
// change. The returned revision lets a caller tell later whether the shown modes moved on; setting
// an equal list leaves it as it is.
std::uint64_t LurmontTable::updateShowMode(const std::list<Zq::eRtcMode> &modes)
{
    RRevisionLocker lock(m_lock, m_revision);
    if (m_showModes == modes) {
        lock.unchanged();
    } else {
        m_showModes = modes;
        m_showModesRevision.fetch_add(1, std::memory_order_release);
    }
    return m_showModesRevision.load(std::memory_order_relaxed);
}

std::list<Zq::eRtcMode> LurmontTable::selectShowMode() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_showModes;
}

// A shown mode without a selection entry is left out of the map, not returned as an empty list.
std::map<Zq::eRtcMode, LurmontTable::RectSelects> LurmontTable::selectShowModeRects() const
{
    RRevisionLocker lock(m_lock, m_revision);
    std::map<Zq::eRtcMode, RectSelects> out;
    for (Zq::eRtcMode mode : m_showModes) {
        const auto it = m_rectSelects.find(mode);
        if (it != m_rectSelects.end())
            out[mode] = it->second;
    }
    return out;
}

// Joins the selections of the shown modes with their geometry and returns them in one fixed order.
// A rectangle without geometry, or with a width or height below 1, is dropped. A mode listed twice
// in m_showModes contributes its rectangles twice, as sorting does not remove duplicates.
std::vector<RRtcModeRectSelect> LurmontTable::selectShowModeRectsOrdered() const
{
    RRevisionLocker lock(m_lock, m_revision);
    std::list<Zq::eRtcMode> shown = m_showModes;
    shown.sort();
    // The rectangles are ordered by their beans and built once, in order.
    struct Shown
    {
        Zq::eRtcMode mode;
        const RRtcRectSelectBean *bean;
        const RRenderRect *geometry;
    };
    std::vector<Shown> order;
    // Owns the copied geometry that the Shown entries point into. A list keeps the addresses of
    // its elements while it grows, so earlier pointers stay valid as modes are added. The bean
    // pointers refer to m_rectSelects itself and rely on the lock held to the end.
    std::list<std::list<RRenderRect>> geometries;
    for (Zq::eRtcMode mode : shown) {
        const auto beans = m_rectSelects.find(mode);
        if (beans == m_rectSelects.end())
            continue;
        const std::list<RRenderRect> &rects = geometries.emplace_back(selectRenderRectList(mode));
        for (const RRtcRectSelectBean &bean : beans->second) {
            const auto r = std::find_if(rects.begin(), rects.end(), [&](const RRenderRect &g) {
                return g.rectId() == bean.rectId();
            });
            if (r == rects.end() || r->rect().width < 1 || r->rect().height < 1)
                continue;
            order.push_back(Shown{mode, &bean, &*r});
        }
    }
    // Big rectangles come first, then the higher mode; within a mode, big ones go by falling
    // priority and the others by rising rectangle id. So a big one in mode 10001 precedes a normal
    // one in 10003, and normal rectangles 2 and 1 of the same mode come out as 1, 2.
    std::stable_sort(order.begin(), order.end(), [](const Shown &a, const Shown &b) {
        const RRtcRectSelectBean &ba = *a.bean;
        const RRtcRectSelectBean &bb = *b.bean;
        if (ba.isBigRect() != bb.isBigRect())
            return ba.isBigRect();
        if (a.mode != b.mode)
            return a.mode > b.mode;
        if (ba.isBigRect())
            return ba.priority() > bb.priority();
        return ba.rectId() < bb.rectId();
    });
    std::vector<RRtcModeRectSelect> out;
    out.reserve(order.size());
    for (const Shown &e : order) {
        RRtcModeRectSelect &select = out.emplace_back(e.mode, *e.bean, 0, 0);
        select.setRect(e.geometry->rect());
        select.setRectF(e.geometry->rectF());
        select.setRectFDefault(e.geometry->defaultRectF());
    }
    return out;
}

void LurmontTable::updateModeLayoutStyle(Zq::eRtcMode mode, Zq::eRtcLayoutStyle style)
{
    RRevisionLocker lock(m_lock, m_revision);
    // A layout pass sets the style of every mode it lays out: one lock and
    // one search when the mode has its style already.
    const auto it = m_layoutStyles.find(mode);
    // The first style given to a mode counts as a change too.
    const bool changed = it == m_layoutStyles.end() || it->second != style;
    // The mode manager sets the style at each of its passes, several
    // between two selection cycles: the same style again keeps a change
    // the selection has not taken yet, or the new layout would go unseen.
    bool &pending = m_layoutStyleChanged[mode];
    // Going from style 1 to 2 sets the flag; setting 2 again finds no difference, yet the flag
    // stays true until it is taken or overwritten.
    pending = pending || changed;
    if (it == m_layoutStyles.end())
        m_layoutStyles.emplace(mode, style);
    else
        it->second = style;
}

// Overwrites the pending flag in either direction and does not touch the stored style.
void LurmontTable::updateModeLayoutStyleChanged(Zq::eRtcMode mode, bool changed)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_layoutStyleChanged[mode] = changed;
}

Zq::eRtcLayoutStyle LurmontTable::selectModeLayoutStyle(Zq::eRtcMode mode) const
{
    RRevisionLocker lock(m_lock, m_revision);
    const auto it = m_layoutStyles.find(mode);
    return it == m_layoutStyles.end() ? -1 : it->second;
}

bool LurmontTable::isModeLayoutStyleChanged(Zq::eRtcMode mode) const
{
    RRevisionLocker lock(m_lock, m_revision);
    const auto it = m_layoutStyleChanged.find(mode);
    return it != m_layoutStyleChanged.end() && it->second;
}

// Asks about the shown modes together and takes the answer: their flags are reset when at least
// one was set, so the next call returns false unless a style changes in between. The flag of a
// mode that is not shown stays pending until the mode is shown. The overload with a mode argument
// only looks.
bool LurmontTable::isModeLayoutStyleChanged()
{
    RRevisionLocker lock(m_lock, m_revision);
    bool changed = false;
    for (Zq::eRtcMode mode : m_showModes)
        changed = isModeLayoutStyleChanged(mode) || changed;
    if (changed) {
        for (Zq::eRtcMode mode : m_showModes)
            m_layoutStyleChanged[mode] = false;
    } else {
        // Asked every selection cycle: a question that finds nothing to
        // forget is no change of the table.
        lock.unchanged();
    }
    return changed;
}

void LurmontTable::updateIsShowLocalLayout(bool show)
{
    // Written under the lock so that the change is counted with the others.
    RRevisionLocker lock(m_lock, m_revision);
    m_showLocalLayout.store(show, std::memory_order_release);
}

// Does not empty the table. In each mode, the first rectangle in state 4 gets the state from the
// layout store and an empty terminal id, and that mode is counted as changed so that
// copyRectSelectsIfChanged copies it again. Geometry, shown modes and styles stay.
void LurmontTable::clear()
{
    RRevisionLocker lock(m_lock, m_revision);
    const int defaultState = LayoutXmlStore::instance()->maxCount();
    for (auto &[mode, beans] : m_rectSelects) {
        for (RRtcRectSelectBean &bean : beans) {
            if (bean.mode() == 4) {
                bean.setMode(defaultState);
                bean.setTermId(RTermSrcId());
                selectionsChanged(mode);
                break;
            }
        }
    }
}

} // namespace Zq::RRtc
