#pragma once

// The small reads, matches and edits of bind-result entries that every
// optimiser of the selection threads works with, in one place so that the
// standard and the version-4 optimisers match entries the same way.

#include "rtcbusiness/cache/RTermSrcId.h"
#include "rtcbusiness/layout/RRtcModeRectSelect.h"

#include <algorithm>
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
// Moves the entries whose rect state is one of `states` out of `work` into
// `result`, in order.
inline void takeStates(Beans &work, Beans &result, std::initializer_list<int> states)
{
    for (auto it = work.begin(); it != work.end();) {
        if (std::find(states.begin(), states.end(), stateOf(*it)) != states.end()) {
            result.push_back(*it);
            it = work.erase(it);
        } else {
            ++it;
        }
    }
}
// Moves the entries that `old` binds the same way out of `work` into
// `result`, in order.
inline void takeUnchanged(Beans &work, const Beans &old, Beans &result)
{
    for (auto it = work.begin(); it != work.end();) {
        const RRtcModeRectSelect &w = *it;
        if (std::any_of(old.begin(), old.end(),
                        [&](const RRtcModeRectSelect &o) { return sameBinding(o, w); })) {
            result.push_back(*it);
            it = work.erase(it);
        } else {
            ++it;
        }
    }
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
