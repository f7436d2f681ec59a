// The version-4 thread's alternative bind-result optimisers: pure functions
// over two bind results (and the polled rectangles where a kind matters).

#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/selection/RBindBeanMatch.h"
#include "rtcbusiness/meeting/selection/RSelectVideoThreadV4.h"

#include <algorithm>

namespace Zq::RRtc {

using namespace BindBeans;

namespace {

// The optimisers' diagnostic prints go to standard output.
void logBeans(const char *title, const Beans &beans)
{
    RSelectVideoThread::printRModeRectSelectBean(beans, title);
}
// Both optimizeBindResult and optimizeBindResult_V3 report through here, so the titles read the
// same for either; the line goes to the log at level 4, while the lists go out through logBeans.
void logRejected(const char *line, const Beans &newBeans, const Beans &oldBeans,
                 const Beans &samesNew, const Beans &samesOld, const Beans &result)
{
    rtraceLog(4, line);
    logBeans("optimizeBindResult newBeans", newBeans);
    logBeans("optimizeBindResult oldBeans", oldBeans);
    logBeans("optimizeBindResult samesInNewBeans", samesNew);
    logBeans("optimizeBindResult samesInOldBeans", samesOld);
    logBeans("optimizeBindResult resultBeans", result);
}

constexpr const char *kRejected =
    "*******************************RSelectVideoThreadV4::optimizeBindResult resultBeans error";

} // namespace

// Works by elimination: entries leave work once their binding is settled, and the later searches
// look only in work, so a settled rectangle can neither be swapped nor be given to another
// terminal.
std::optional<Beans> RSelectVideoThreadV4::optimizeBindResult(const Beans &newBeans,
                                                              const Beans &oldBeans)
{
    if (newBeans.size() != oldBeans.size() || newBeans.empty())
        return std::nullopt;
    Beans work = newBeans;
    Beans result;
    // Pinned entries have to leave work before the pairs are formed; otherwise a moved terminal
    // could claim a pinned rectangle.
    takeStates(work, result, {0, 1, 4, 10});
    takeUnchanged(work, oldBeans, result);
    Beans samesNew;
    Beans samesOld;
    for (const RRtcModeRectSelect &w : work)
        for (const RRtcModeRectSelect &o : oldBeans)
            if (movedSameSize(o, w)) {
                // The break after these two lines takes one old entry for each new one, so a
                // terminal asks for one former rectangle. The swaps read samesOld only; samesNew
                // serves the rejection print.
                samesNew.push_back(w);
                samesOld.push_back(o);
                break;
            }
    // The terminal goes back to the rectangle it held; whoever the new
    // cycle put there moves to another free rectangle of that size.
    for (const RRtcModeRectSelect &o : samesOld) {
        // The former rectangle may be gone from work because it is pinned, unchanged, already
        // handed back by an earlier round, or no longer in the layout. The terminal then stays
        // where the new result has it.
        const auto a = findIn(work, [&](const RRtcModeRectSelect &e) { return sameRect(e, o); });
        if (a == work.end())
            continue;
        // A second free rectangle of the same mode and size must exist to take in the terminal
        // that is displaced; without one the swap is skipped.
        const auto b = findIn(work, [&](const RRtcModeRectSelect &e) {
            return e.mode() == a->mode() && rectIdOf(e) != rectIdOf(*a) && sameSize(e, *a);
        });
        if (b == work.end())
            continue;
        // The displaced terminal is copied to b before a is overwritten, or it would be lost.
        // Example with equal sizes: old 1:7, 2:8 and new 1:8, 2:7. The first round gives rectangle
        // 1 terminal 7 and rectangle 2 terminal 8, and settles rectangle 2. The second round finds
        // no partner for rectangle 1, which already shows 7 and is added by the last loop.
        setTerm(*b, termOf(*a));
        rtraceLog(3, "RSelectVideoThreadV4::optimizeBindResult_2_1::rectId:{0}, termId:{1} ",
                  rectIdOf(*b), termOf(*b).terId());
        setTerm(*a, termOf(o));
        rtraceLog(3, "RSelectVideoThreadV4::optimizeBindResult_2::rectId:{0}, termId:{1} ",
                  rectIdOf(*a), termOf(*a).terId());
        result.push_back(*a);
        work.erase(a);
    }
    // The rectangles neither pinned, unchanged nor swapped stay in the
    // result as the swaps left them: without them the result would drop
    // rectangles of the shown modes and nothing would be rendered there.
    for (const RRtcModeRectSelect &w : work) {
        rtraceLog(3, "RSelectVideoThreadV4::optimizeBindResult_3::rectId:{0}, termId:{1}",
                  rectIdOf(w), termOf(w).terId());
        result.push_back(w);
    }
    // A true answer means the result is unusable. It is then dropped as a whole, never repaired,
    // and the caller keeps newBeans.
    if (resultCheck(result)) {
        logRejected(kRejected, newBeans, oldBeans, samesNew, samesOld, result);
        return std::nullopt;
    }
    return result;
}

// Both output lists grow in step, so entries with the same index describe one rectangle, now and
// in the previous cycle. An old entry is used up by its first match, and entries without a partner
// stay in their input lists.
void RSelectVideoThreadV4::getModeBean_byRectMode(Zq::eRtcRectState, Beans &oldList, Beans &newList,
                                                  Beans &oldOut, Beans &newOut)
{
    for (auto n = newList.begin(); n != newList.end();) {
        rtraceLog(3, "RSelectVideoThreadV4::getModeBean_byRectMode::new::rectId:{0}, termId:{1}",
                  rectIdOf(*n), termOf(*n).terId());
        const auto o =
            findIn(oldList, [&](const RRtcModeRectSelect &e) { return sameRectAndKind(e, *n); });
        if (o == oldList.end()) {
            ++n;
            continue;
        }
        rtraceLog(3, "RSelectVideoThreadV4::getModeBean_byRectMode::new::rectId:{0}, termId:{1}",
                  rectIdOf(*o), termOf(*o).terId());
        newOut.push_back(*n);
        oldOut.push_back(*o);
        oldList.erase(o);
        n = newList.erase(n);
    }
}

// Works as getModeBean_byRectMode does, but matches by terminal instead of by rectangle. The pair
// lists are appended to, not cleared, so several calls can collect into the same two lists.
void RSelectVideoThreadV4::handleSameSizeBeans(Beans &oldList, Beans &newList, Beans &oldPairs,
                                               Beans &newPairs)
{
    for (auto n = newList.begin(); n != newList.end();) {
        const auto o =
            findIn(oldList, [&](const RRtcModeRectSelect &e) { return movedSameKind(e, *n); });
        if (o == oldList.end()) {
            ++n;
            continue;
        }
        newPairs.push_back(*n);
        oldPairs.push_back(*o);
        oldList.erase(o);
        n = newList.erase(n);
    }
}

std::optional<Beans> RSelectVideoThreadV4::optimizeBindResult_V3(Beans &newBeans,
                                                                 const Beans &oldBeans,
                                                                 const Beans &pollNow,
                                                                 const Beans &pollOld,
                                                                 bool layoutStyleChanged)
{
    // Taken before the marking below changes newBeans: the final fill needs the rectangles as the
    // caller passed them.
    const Beans fresh = newBeans;
    Beans prev = oldBeans;
    // The marking comes before the early return, so newBeans carries its kinds even when the
    // answer is nothing.
    handleRectMode_V2(pollNow, newBeans);
    handleRectMode_V2(pollOld, prev);
    Beans work = newBeans;
    logBeans("RSelectVideoThreadV4::optimizeBindResult::oldBeans", prev);
    logBeans("RSelectVideoThreadV4::optimizeBindResult::newBeans", work);
    if (newBeans.empty() || layoutStyleChanged)
        return std::nullopt;
    Beans result;
    for (auto it = work.begin(); it != work.end();) {
        const int state = stateOf(*it);
        // The pinned states differ from those of optimizeBindResult: 7 is pinned here, while 1 and
        // 10 take part in the rearranging.
        if (state != 0 && state != 4 && state != 7) {
            ++it;
            continue;
        }
        // A pinned rectangle without a terminal leaves work but does not enter the result; it
        // comes back from fresh in the final fill.
        if (termOf(*it).terId() != 0)
            result.push_back(*it);
        it = work.erase(it);
    }
    for (auto it = work.begin(); it != work.end();) {
        const RRtcModeRectSelect &w = *it;
        // The matching old entry is used up as well, so that no later pairing can take it for a
        // terminal that moved.
        if (!eraseFirst(prev, [&](const RRtcModeRectSelect &p) { return sameBinding(p, w); })) {
            ++it;
            continue;
        }
        if (termOf(w).terId() != 0)
            result.push_back(w);
        it = work.erase(it);
    }
    // Copied before the pairing calls empty work: rest keeps the entries whose terminals still
    // need a place.
    Beans rest = work;
    Beans oldAutos;
    Beans newAutos;
    getModeBean_byRectMode(8, prev, work, oldAutos, newAutos);
    Beans oldPolled;
    Beans newPolled;
    getModeBean_byRectMode(5, prev, work, oldPolled, newPolled);
    logBeans("RSelectVideoThreadV4::optimizeBindResult::oldAutoBeans", oldAutos);
    logBeans("RSelectVideoThreadV4::optimizeBindResult::newAutoBeans", newAutos);
    logBeans("RSelectVideoThreadV4::optimizeBindResult::tmpOldBeans", prev);
    logBeans("RSelectVideoThreadV4::optimizeBindResult::tmpResultBeans", work);
    Beans samesOld;
    Beans samesNew;
    // Two passes feed the same pair lists: first the automatic rectangles present in both cycles,
    // then the entries that found no partner by rectangle.
    handleSameSizeBeans(oldAutos, newAutos, samesOld, samesNew);
    handleSameSizeBeans(prev, work, samesOld, samesNew);
    logBeans("RSelectVideoThreadV4::optimizeBindResult::samesInOldBeans", samesOld);
    logBeans("RSelectVideoThreadV4::optimizeBindResult::samesInNewBeans", samesNew);
    for (const RRtcModeRectSelect &o : samesOld) {
        const auto a =
            findIn(samesNew, [&](const RRtcModeRectSelect &e) { return sameRect(e, o); });
        if (a != samesNew.end()) {
            // The rectangle gets its former terminal back. Example with one size and kind: old
            // 1:7, 2:8 and new 1:8, 2:7 give the old entries 2:8 and 1:7, and each finds its
            // rectangle in samesNew, so the result is 2:8 and 1:7 again.
            setTerm(*a, termOf(o));
            if (termOf(*a).terId() != 0)
                result.push_back(*a);
            continue;
        }
        // The previous entry stands for its rectangle only while that
        // rectangle is shown and not placed yet; otherwise it would bring
        // back a rectangle the layout no longer has, or bind one twice.
        const bool shown = std::any_of(fresh.begin(), fresh.end(),
                                       [&](const RRtcModeRectSelect &e) { return sameRect(e, o); });
        const bool placed =
            std::any_of(result.begin(), result.end(),
                        [&](const RRtcModeRectSelect &e) { return sameRect(e, o); });
        if (termOf(o).terId() != 0 && shown && !placed)
            result.push_back(o);
    }
    logBeans("RSelectVideoThreadV4::optimizeBindResult", result);
    // From here rest holds the terminals without a place, and work, rebuilt from fresh, the
    // rectangles without a settled binding.
    eraseFirstOfEach(rest, result, sameTerminal);
    work = fresh;
    Beans prevBind = oldBeans;
    eraseFirstOfEach(work, result, sameRect);
    eraseFirstOfEach(prevBind, result, sameRect);
    // Sorting both lists makes the fill repeatable: within a mode, free rectangles and unplaced
    // terminals meet in rectangle order.
    sortByModeAndRect(work);
    sortByModeAndRect(rest);
    logBeans("optimizeBindResult replaceBeans###", rest);
    logBeans("optimizeBindResult tmpResultBeans####", work);
    logBeans("optimizeBindResult tmpOldResultBeans####", prevBind);
    logBeans("optimizeBindResult resultBeans###", result);
    for (RRtcModeRectSelect &s : work) {
        rtraceLog(1, "RSelectVideoThreadV4::optimizeBindResult_3::rectId:{0}, termId:{1}",
                  rectIdOf(s), termOf(s).terId());
        // A terminal never changes its display mode here. A free rectangle whose mode has no
        // unplaced terminal left keeps the binding it has in fresh.
        const auto f =
            findIn(rest, [&](const RRtcModeRectSelect &e) { return e.mode() == s.mode(); });
        if (f != rest.end()) {
            rtraceLog(1,
                      "RSelectVideoThreadV4::optimizeBindResult::replaceBeans::rectId:{0}, "
                      "termId:{1}",
                      rectIdOf(*f), termOf(*f).terId());
            setTerm(s, termOf(*f));
            RRtcRectSelectBean b = s.rectSelectBean();
            // The kind travels with the terminal, since the entries from fresh do not carry the
            // marks set at the top.
            b.setRectMode(kindOf(*f));
            s.setRectSelectBean(b);
            rest.erase(f);
        }
        rtraceLog(1, "RSelectVideoThreadV4::optimizeBindResult_4::rectId:{0}, termId:{1}",
                  rectIdOf(s), termOf(s).terId());
        result.push_back(s);
    }
    if (resultCheck(result)) {
        rtraceLog(4, kRejected);
        if (!samesNew.empty())
            logRejected(kRejected, newBeans, oldBeans, samesNew, samesOld, result);
        return std::nullopt;
    }
    return result;
}

// Terminals go back to their former screen first, then unplaced terminals keep their new rectangle
// where it is still free, and the rectangles left over take the rest.
std::optional<Beans> RSelectVideoThreadV4::optimizeMultiScreen(const Beans &newBeans,
                                                               const Beans &oldBeans)
{
    Beans work = newBeans;
    if (work.empty())
        return std::nullopt;
    Beans rest = work;
    Beans samesOld;
    for (const RRtcModeRectSelect &n : work) {
        const auto o = std::find_if(oldBeans.begin(), oldBeans.end(), [&](const auto &e) {
            // Width and height are compared exactly and the position is ignored; the mode must
            // differ, so a move within one screen is not undone.
            return e.mode() != n.mode() && kindOf(e) == kindOf(n) && termOf(e) == termOf(n) &&
                   e.rectF().w == n.rectF().w && e.rectF().h == n.rectF().h;
        });
        if (o != oldBeans.end())
            samesOld.push_back(*o);
    }
    Beans result;
    for (const RRtcModeRectSelect &o : samesOld) {
        const auto a = findIn(work, [&](const RRtcModeRectSelect &e) { return sameRect(e, o); });
        // The former rectangle is missing from the new layout or was claimed by an earlier
        // terminal; this one is then placed by the steps below.
        if (a == work.end())
            continue;
        setTerm(*a, termOf(o));
        result.push_back(*a);
        work.erase(a);
    }
    // The source alone is compared, because the entry in rest still carries the mode the terminal
    // was just taken from.
    eraseFirstOfEach(rest, result, [](const RRtcModeRectSelect &e, const RRtcModeRectSelect &r) {
        return termOf(e) == termOf(r);
    });
    // Example: 7 moved from mode 1 to mode 2, and 9 took its old rectangle. Now 7 is back in mode
    // 1, rest holds 9, and work holds the rectangle in mode 2 that 7 left, which the last loop
    // gives to 9.
    work = newBeans;
    eraseFirstOfEach(work, result, sameRect);
    for (auto t = rest.begin(); t != rest.end();) {
        rtraceLog(3, "RSelectVideoThreadV4::optimizeBindResult_3::rectId:{0}, termId:{1}",
                  rectIdOf(*t), termOf(*t).terId());
        const auto f =
            findIn(work, [&](const RRtcModeRectSelect &e) { return sameTerminal(e, *t); });
        if (f == work.end()) {
            ++t;
            continue;
        }
        result.push_back(*f);
        work.erase(f);
        t = rest.erase(t);
    }
    for (RRtcModeRectSelect &s : work) {
        rtraceLog(3, "RSelectVideoThreadV4::optimizeMultiScreen::rectId:{0}, termId:{1}",
                  rectIdOf(s), termOf(s).terId());
        if (!rest.empty()) {
            // Unlike the fill in optimizeBindResult_V3, the first waiting terminal is taken
            // whatever its mode, since a displaced terminal may have to change screens.
            setTerm(s, termOf(rest.front()));
            RRtcRectSelectBean b = s.rectSelectBean();
            // On this bean setMode writes the rect state, not the display mode, so the terminal
            // brings its state along while the rectangle stays on its screen.
            b.setMode(stateOf(rest.front()));
            s.setRectSelectBean(b);
            rest.erase(rest.begin());
            rtraceLog(3, "RSelectVideoThreadV4::optimizeMultiScreen::rectId:{0}, termId:{1}",
                      rectIdOf(s), termOf(s).terId());
        }
        result.push_back(s);
    }
    if (resultCheck(result)) {
        rtraceLog(4, "*******************************RSelectVideoThreadV4::optimizeMultiScreen "
                     "resultBeans error");
        return std::nullopt;
    }
    return result;
}

} // namespace Zq::RRtc
