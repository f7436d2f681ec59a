#pragma once

// The small reads, matches and edits of bind-result entries that every
// optimiser of the selection threads works with, in one place so that the
// standard and the version-4 optimisers match entries the same way.

#include "rtcbusiness/shared/cache/RTermSrcId.h"
#include "rtcbusiness/shared/layout/RRtcModeRectSelect.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace Zq::RRtc::BindBeans {

using Beans = std::vector<RRtcModeRectSelect>;

inline int rectIdOf(const RRtcModeRectSelect &e)
{
    return e.rectSelectBean().rectId();
}
inline const RTermSrcId &termOf(const RRtcModeRectSelect &e)
{
    return e.rectSelectBean().termId();
}
// The rect state (speaker, fixed, polled ...).
inline int stateOf(const RRtcModeRectSelect &e)
{
    return e.rectSelectBean().mode();
}
// The second rect state: polled (5) or automatic (8).
inline int kindOf(const RRtcModeRectSelect &e)
{
    return e.rectSelectBean().rectMode();
}
inline bool sameRect(const RRtcModeRectSelect &a, const RRtcModeRectSelect &b)
{
    return a.mode() == b.mode() && rectIdOf(a) == rectIdOf(b);
}
inline bool sameRectAndKind(const RRtcModeRectSelect &a, const RRtcModeRectSelect &b)
{
    return sameRect(a, b) && kindOf(a) == kindOf(b);
}
inline bool sameBinding(const RRtcModeRectSelect &a, const RRtcModeRectSelect &b)
{
    return sameRect(a, b) && termOf(a) == termOf(b);
}
inline bool sameTerminal(const RRtcModeRectSelect &a, const RRtcModeRectSelect &b)
{
    return a.mode() == b.mode() && termOf(a) == termOf(b);
}
inline bool sameSize(const RRtcModeRectSelect &a, const RRtcModeRectSelect &b)
{
    return a.rect().width == b.rect().width && a.rect().height == b.rect().height;
}
// `e` holds the terminal of `ref` in another rectangle of the same size of
// the same display mode.
inline bool movedSameSize(const RRtcModeRectSelect &e, const RRtcModeRectSelect &ref)
{
    return e.mode() == ref.mode() && rectIdOf(e) != rectIdOf(ref) && termOf(e) == termOf(ref) &&
           sameSize(e, ref);
}
inline bool movedSameKind(const RRtcModeRectSelect &e, const RRtcModeRectSelect &ref)
{
    return movedSameSize(e, ref) && kindOf(e) == kindOf(ref);
}
inline void setTerm(RRtcModeRectSelect &e, const RTermSrcId &t)
{
    RRtcRectSelectBean b = e.rectSelectBean();
    b.setTermId(t);
    e.setRectSelectBean(b);
}
inline void setStates(RRtcModeRectSelect &e, int state, int kind)
{
    RRtcRectSelectBean b = e.rectSelectBean();
    b.setMode(state);
    b.setRectMode(kind);
    e.setRectSelectBean(b);
}
template <typename Pred> Beans::iterator findIn(Beans &list, Pred pred)
{
    return std::find_if(list.begin(), list.end(), pred);
}
template <typename Pred> bool eraseFirst(Beans &list, Pred pred)
{
    const auto it = findIn(list, pred);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}
// Entries move through the lists below by copy assignment, which keeps the
// target's select-video-type flag: an entry erased in place lets the later
// ones slide down, each taking the flag of the place it lands on. The helpers
// do one pass instead of one slide per erased entry, and give every entry the
// flag it would have had.

// Drops the entries marked in `gone`, the others sliding down in order.
inline void compact(Beans &list, const std::vector<bool> &gone)
{
    std::size_t to = 0;
    for (std::size_t from = 0; from < list.size(); ++from) {
        if (gone[from])
            continue;
        if (to != from)
            list[to] = list[from];
        ++to;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(to), list.end());
}
// Moves the entries of `work` that `pred` picks into `result`, in order.
template <typename Pred> void moveMatching(Beans &work, Beans &result, Pred pred)
{
    std::size_t to = 0;
    for (std::size_t from = 0; from < work.size(); ++from) {
        if (pred(work[from])) {
            // Erased in place it would stand where the kept ones end.
            result.push_back(work[to]);
            if (to != from)
                result.back() = work[from];
            continue;
        }
        if (to != from)
            work[to] = work[from];
        ++to;
    }
    work.erase(work.begin() + static_cast<std::ptrdiff_t>(to), work.end());
}
// For each entry of `refs` in order, erases the first entry of `list` that
// `pred(entry, ref)` picks, as eraseFirst once per ref does.
template <typename Pred> void eraseFirstOfEach(Beans &list, const Beans &refs, Pred pred)
{
    std::vector<bool> gone(list.size(), false);
    bool any = false;
    for (const RRtcModeRectSelect &ref : refs) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!gone[i] && pred(list[i], ref)) {
                gone[i] = true;
                any = true;
                break;
            }
        }
    }
    if (any)
        compact(list, gone);
}
// Moves the entries whose rect state is one of `states` out of `work` into
// `result`, in order.
inline void takeStates(Beans &work, Beans &result, std::initializer_list<int> states)
{
    moveMatching(work, result, [&](const RRtcModeRectSelect &e) {
        return std::find(states.begin(), states.end(), stateOf(e)) != states.end();
    });
}
// Moves the entries that `old` binds the same way out of `work` into
// `result`, in order.
inline void takeUnchanged(Beans &work, const Beans &old, Beans &result)
{
    moveMatching(work, result, [&](const RRtcModeRectSelect &w) {
        return std::any_of(old.begin(), old.end(),
                           [&](const RRtcModeRectSelect &o) { return sameBinding(o, w); });
    });
}
// Display mode descending, rect id ascending; equal entries keep their
// order.
inline void sortByModeAndRect(Beans &list)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const RRtcModeRectSelect &a, const RRtcModeRectSelect &b) {
                         if (a.mode() != b.mode())
                             return a.mode() > b.mode();
                         return rectIdOf(a) < rectIdOf(b);
                     });
}

} // namespace Zq::RRtc::BindBeans
