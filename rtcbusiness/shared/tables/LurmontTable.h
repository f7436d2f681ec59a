#pragma once

#include "rtcshared_export.h"

#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/shared/cache/RRevisionLocker.h"
#include "rtcbusiness/shared/layout/RRazUvodaModeBean.h"
#include "rtcbusiness/shared/layout/RRtcLayoutTypes.h"
#include "rtcbusiness/shared/layout/RRtcModeRectSelect.h"
#include "rtcbusiness/shared/layout/RRtcRectSelectBean.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <utility>
#include <vector>

namespace Zq::RRtc {

// The local screen layouts: the display mode of each screen, the render
// rectangles and the rectangle bindings of each display mode, the big
// rectangles of all modes in one order, the shown modes and each mode's
// layout style with a changed flag.
class RTCSHARED_EXPORT LurmontTable
{
public:
    // The number of changes of the table's content so far.
    std::uint64_t revision() const { return m_revision.load(std::memory_order_acquire); }
    using RectSelects = std::list<RRtcRectSelectBean>;

    LurmontTable();
    LurmontTable(const LurmontTable &) = delete;
    LurmontTable &operator=(const LurmontTable &) = delete;

    bool updateDisplayMode(Zq::eRtcScreen screen, Zq::eRtcMode mode);
    // The screen's mode, 10000 for a screen without one.
    Zq::eRtcMode findDisplayMode(Zq::eRtcScreen screen) const;

    void updateVideoModeBean(Zq::eRtcMode mode, const RRazUvodaModeBean &bean);
    void updateVideoModeBean(Zq::eRtcMode mode, RRazUvodaModeBean &&bean);
    // The mode's record made again where it is kept, as a fresh record of
    // the render list and the geometries by window index would be (see
    // RRazUvodaModeBean::assignRects), without building one: what did not
    // change keeps its storage.
    void writeVideoModeBean(Zq::eRtcMode mode, const std::list<RRenderRect> &rects,
                            const std::vector<std::pair<int, RRect>> &geometries);
    RRazUvodaModeBean selectVideoModeBean(Zq::eRtcMode mode) const;
    void deleteModeBeanByMode(Zq::eRtcMode mode);
    std::map<Zq::eRtcMode, RRazUvodaModeBean> modes() const;
    std::list<RRenderRect> selectRenderRectList(Zq::eRtcMode mode) const;

    void initRectSelectBeans(Zq::eRtcMode mode, const RectSelects &beans);
    // The same without a copy: beans become the mode's selections and the
    // ones the mode held come back in beans, so that a caller that keeps
    // its list allocates nothing.
    void exchangeRectSelectBeans(Zq::eRtcMode mode, RectSelects &beans);
    // Replaces the bean with the same rectangle id, and records the bean it
    // replaced and then the new one among the mode's changed selections; a
    // rectangle the mode lacks changes nothing and records nothing.
    void updateRectSelectBean(Zq::eRtcMode mode, const RRtcRectSelectBean &bean);
    // The changed selections recorded for a mode (pairs: the old bean, then
    // the new one, oldest first), taken: the record of the mode is empty
    // after. Of each mode the last kChangedPairsKept pairs are kept.
    RectSelects selectChangedRectSelect(Zq::eRtcMode mode);
    // Those of every mode, taken in the same step.
    std::map<Zq::eRtcMode, RectSelects> selectAllChangedRectSelect();
    static constexpr std::size_t kChangedPairsKept = 64;
    void updateRectSelectBeans(Zq::eRtcMode mode, const RectSelects &beans);
    void deleteRectSelectBeanByMode(Zq::eRtcMode mode);
    RectSelects findselectRectMode(Zq::eRtcMode mode) const;
    // The same into the caller's list, whose nodes and names are written
    // over, so that a reader that keeps its list allocates nothing for a
    // mode of about the same size.
    void copyRectSelects(Zq::eRtcMode mode, RectSelects &into) const;
    // The revision of a mode's selections: it changes with them. A shown
    // screen's mode is answered inline (the pass asks a dozen times).
    std::uint64_t rectSelectsRevision(Zq::eRtcMode mode) const
    {
        if (const std::atomic<std::uint64_t> *fast = fastRevision(mode))
            return fast->load(std::memory_order_acquire);
        return countedRectSelectsRevision(mode);
    }
    static constexpr std::uint64_t kNoRevision = ~std::uint64_t(0);
    // The same for a reader that keeps its copy from call to call: seen is
    // the mode's selection revision its copy was taken at (kNoRevision for
    // none). When the mode's selections changed since, they are copied into
    // into, seen takes their revision and the answer is true; otherwise into
    // is left as it is. A mode without selections copies as an empty list.
    bool copyRectSelectsIfChanged(Zq::eRtcMode mode, RectSelects &into, std::uint64_t &seen) const;
    // Hands each selection of the mode to visit in order, under the
    // table's lock and without a copy, for a reader that only looks at
    // them; visit must take no other table's lock (its order against this
    // one is not fixed).
    template <class Visit> void visitRectSelects(Zq::eRtcMode mode, Visit &&visit) const
    {
        RRevisionLocker lock(m_lock, m_revision);
        const auto it = m_rectSelects.find(mode);
        if (it != m_rectSelects.end())
            for (const RRtcRectSelectBean &bean : it->second)
                visit(bean);
    }
    // Hands the mode's selections (an empty list for a mode without any)
    // and their revision to read, under the table's lock and without a
    // copy, so that a reader may bring a copy of its own up to them as it
    // likes; read must take no other table's lock.
    template <class Read> void readRectSelects(Zq::eRtcMode mode, Read &&read) const
    {
        RRevisionLocker lock(m_lock, m_revision);
        const RectSelects none;
        const auto it = m_rectSelects.find(mode);
        const auto counted = m_selectRevisions.find(mode);
        read(it == m_rectSelects.end() ? none : it->second,
             counted == m_selectRevisions.end() ? std::uint64_t(0) : counted->second);
    }
    RRtcRectSelectBean findRectSelectModeByRectId(Zq::eRtcMode mode, int rectId) const;
    RRtcRectSelectBean findRectSelectModeByTermId(Zq::eRtcMode mode, uint32_t terId) const;
    // For state 5 the big rectangles are left out.
    RectSelects findRectSelectsByRectMode(Zq::eRtcMode mode, Zq::eRtcRectState state) const;

    std::list<RRtcModeRectSelect> selectAllBigRectsInOrder() const;
    RRtcModeRectSelect selectBigRectByAllPriority(int position) const;
    RRtcModeRectSelect selectBigRectByModeAndPri(Zq::eRtcMode mode, int priority) const;
    std::list<RRtcModeRectSelect> selectBigRectsByMode(Zq::eRtcMode mode) const;
    std::list<RRtcModeRectSelect> selectBigRectsByPriority(int priority) const;

    // Writes the shown modes; the answer is the revision of the shown modes
    // (showModesRevision) at which the table holds them.
    std::uint64_t updateShowMode(const std::list<Zq::eRtcMode> &modes);
    // Moves with every change of the shown modes, after it and under the
    // lock; read without it.
    std::uint64_t showModesRevision() const
    {
        return m_showModesRevision.load(std::memory_order_acquire);
    }
    std::list<Zq::eRtcMode> selectShowMode() const;
    std::map<Zq::eRtcMode, RectSelects> selectShowModeRects() const;
    std::vector<RRtcModeRectSelect> selectShowModeRectsOrdered() const;

    // Stores the style; a new one marks the mode changed until the change
    // is taken (the argument-less isModeLayoutStyleChanged).
    void updateModeLayoutStyle(Zq::eRtcMode mode, Zq::eRtcLayoutStyle style);
    void updateModeLayoutStyleChanged(Zq::eRtcMode mode, bool changed);
    Zq::eRtcLayoutStyle selectModeLayoutStyle(Zq::eRtcMode mode) const;
    bool isModeLayoutStyleChanged(Zq::eRtcMode mode) const;
    // True when a shown mode's style changed; clears the flags of the shown
    // modes in the same step.
    bool isModeLayoutStyleChanged();

    bool isShowLocalLayout() const { return m_showLocalLayout.load(std::memory_order_acquire); }
    void updateIsShowLocalLayout(bool show);

    int addRectMode(RRazUvodaModeBean *) { return 0; }
    void removeMode(unsigned) {}

    // Leaving a meeting: the first bean of each mode in state 4 returns to
    // the default state and loses its terminal; everything else stays.
    void clear();

private:
    void iniMode() ZQ_REQUIRES(m_lock);
    void setBigRectSelectOrderList(Zq::eRtcMode mode) ZQ_REQUIRES(m_lock);
    // Every change of a mode's selections counts one.
    void selectionsChanged(Zq::eRtcMode mode) ZQ_REQUIRES(m_lock)
    {
        const std::uint64_t now = ++m_selectRevisions[mode];
        if (std::atomic<std::uint64_t> *fast = fastRevision(mode))
            fast->store(now, std::memory_order_release);
    }
    // The screens' modes (10001 on) have their selections' revisions also
    // where a reader finds them without the lock: a layout pass asks for
    // them many times. Written under the lock, after the change they count,
    // so that a reader that sees a revision unchanged takes the selections
    // as they were before a change still being made.
    static constexpr Zq::eRtcMode kFirstFastMode = 10001;
    static constexpr int kFastModes = 32;
    // The revision of a mode outside the fast ones, under the lock.
    std::uint64_t countedRectSelectsRevision(Zq::eRtcMode mode) const;
    std::atomic<std::uint64_t> *fastRevision(Zq::eRtcMode mode) const
    {
        // In 64 bits: any mode id, however far below, gives no overflow.
        const std::int64_t index = std::int64_t(mode) - kFirstFastMode;
        return index >= 0 && index < kFastModes ? &m_fastRevisions[static_cast<std::size_t>(index)]
                                                : nullptr;
    }

    mutable Zq::RRecursiveMutex m_lock;
    // Counts the changes of the content (see RRevisionLocker).
    RRevision m_revision{0};
    std::map<Zq::eRtcMode, RRazUvodaModeBean> m_videoModeBeans ZQ_GUARDED_BY(m_lock);
    std::map<Zq::eRtcMode, RectSelects> m_rectSelects ZQ_GUARDED_BY(m_lock);
    std::map<Zq::eRtcMode, RectSelects> m_changedRectSelects ZQ_GUARDED_BY(m_lock);
    // The changes of each mode's selections so far; a mode deleted keeps
    // its count, so that a copy taken before never passes for a later one.
    std::map<Zq::eRtcMode, std::uint64_t> m_selectRevisions ZQ_GUARDED_BY(m_lock);
    // The same counts of the screens' modes (fastRevision), atomic.
    mutable std::array<std::atomic<std::uint64_t>, kFastModes> m_fastRevisions{};
    std::map<Zq::eRtcScreen, Zq::eRtcMode> m_displayModes ZQ_GUARDED_BY(m_lock);
    std::list<RRtcModeRectSelect> m_bigRects ZQ_GUARDED_BY(m_lock);
    std::list<Zq::eRtcMode> m_showModes ZQ_GUARDED_BY(m_lock);
    std::atomic<std::uint64_t> m_showModesRevision{0};
    std::map<Zq::eRtcMode, Zq::eRtcLayoutStyle> m_layoutStyles ZQ_GUARDED_BY(m_lock);
    std::map<Zq::eRtcMode, bool> m_layoutStyleChanged ZQ_GUARDED_BY(m_lock);
    // Read without the lock (a layout pass asks for it several times),
    // written under it.
    std::atomic<bool> m_showLocalLayout{true};
};

} // namespace Zq::RRtc
