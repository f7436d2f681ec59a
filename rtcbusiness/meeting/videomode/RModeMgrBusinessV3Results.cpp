// The layout data the user interface reads per mode, the record of what the
// last layout pass changed and the log of the selections after each pass.
#include "rtcbusiness/meeting/videomode/RModeMgrBusinessV3.h"

#include "messages/RRtcLayoutAllDatas_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RRtcJsonAdapter.h"

#include <algorithm>

namespace Zq::RRtc {

namespace {

// The log name of a rectangle state; states past the table read as their
// number, so that a new state still shows in the log.
std::string rectStateName(Zq::eRtcRectState state)
{
    // The position in the table is the state's number, so the order must follow the state values.
    static const char *const names[] = {"Share", "Lock",      "Speaking", "local",
                                        "Fixed", "Recycling", "MaxCount"};
    // The bound comes from the table itself, so a name added at the end needs no other change.
    // State 8, used for the lecture's share places, reads as "state8".
    if (state >= 0 && state < static_cast<int>(sizeof(names) / sizeof(names[0])))
        return names[state];
    return "state" + std::to_string(state);
}

} // namespace

// Collects one mode's style, mode bean and selections under a single hold of the lock, so they
// belong together. Without a cache the answer still carries the mode and its style, with the rest
// left at defaults.
slothjson::RRtcLayoutAllData_t RModeMgrBusinessV3::getModeDataByMode(int mode)
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    slothjson::RRtcLayoutAllData_t data;
    data.mode = mode;
    data.layout = selectLayoutStyle(mode);
    RRazUvodaCache *c = cache();
    if (!c)
        return data;
    RRtcJsonAdapter::structToJsonStruct(c->selectVideoModeBean(mode), data.modeBean);
    for (const RRtcRectSelectBean &bean : c->selectRect(mode)) {
        slothjson::RRtcRectSelectBean_t out;
        RRtcJsonAdapter::structToJsonStruct(bean, out);
        data.selectRects.push_back(out);
    }
    return data;
}

// The data comes back by value, so turning it into text happens after the lock is released.
std::string RModeMgrBusinessV3::getmodeDataByMode(int mode)
{
    std::string text;
    slothjson::dump_to_string(getModeDataByMode(mode), text);
    return text;
}

// Holds the lock across all screens so that no pass falls between two modes; getModeDataByMode
// takes it again, which the recursive mutex allows. Hidden screens are left out, and without a
// cache an empty set is written.
std::string RModeMgrBusinessV3::getAllmodeData()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    slothjson::RRtcLayoutAllDatas_t all;
    if (RRazUvodaCache *c = cache())
        for (const slothjson::RScreen_t &screen : c->selectScreens().screens)
            if (!screen.options.is_hidden)
                all.allDatas.push_back(getModeDataByMode(screen.options.modeid));
    std::string text;
    slothjson::dump_to_string(all, text);
    return text;
}

// Hands the record over and leaves an empty one, so a second call with no pass in between returns
// nothing.
std::map<int, RModeMgrParam> RModeMgrBusinessV3::getResult()
{
    Zq::RRecursiveMutexLocker hold(m_lock);
    std::map<int, RModeMgrParam> out;
    out.swap(m_changedRectSelects);
    return out;
}

// Rebuilds the record of changes from the selections before and after a pass. A mode that was not
// there before gets a default record without single rectangles. The walk goes over the later map,
// so a mode found only in the earlier one leaves no entry. No lock is taken here, so the caller
// must hold m_lock, under which getResult empties the same map.
bool RModeMgrBusinessV3::handleRectSelectBeanChangd(const std::map<int, Beans> &before,
                                                    const std::map<int, Beans> &after)
{
    clearChangedRectSelects();
    for (const auto &[mode, now] : after) {
        const auto was = before.find(mode);
        if (was == before.end())
            changedRectSelects(mode) = RModeMgrParam();
        else
            recordSelectionChanges(mode, was->second, now);
    }
    return !m_changedRectSelects.empty();
}

// Keeps the map's nodes for reuse in changedRectSelects, which saves an allocation per changed
// mode on each pass. The nodes still hold their old records.
void RModeMgrBusinessV3::clearChangedRectSelects()
{
    while (!m_changedRectSelects.empty())
        m_spareChanges.push_back(m_changedRectSelects.extract(m_changedRectSelects.begin()));
}

// Finds or makes the entry of a mode. A reused node comes back with the record of an earlier pass
// in it, so the caller must assign a whole new record and not fill in single fields.
RModeMgrParam &RModeMgrBusinessV3::changedRectSelects(int mode)
{
    // One search serves both purposes: it finds an existing entry, or gives the hint for inserting
    // a new one.
    const auto at = m_changedRectSelects.lower_bound(mode);
    if (at != m_changedRectSelects.end() && at->first == mode)
        return at->second;
    if (m_spareChanges.empty())
        return m_changedRectSelects.emplace_hint(at, mode, RModeMgrParam())->second;
    std::map<int, RModeMgrParam>::node_type entry = std::move(m_spareChanges.back());
    m_spareChanges.pop_back();
    // A key can be changed only while the node is outside a map, so this has to precede the
    // insertion.
    entry.key() = mode;
    return m_changedRectSelects.insert(at, std::move(entry))->second;
}

// Different lengths are recorded as a change of the whole mode, with no rectangles listed. For
// equal lengths only the rectangles that differ are kept, new and old under the same id: if just
// rectangle 1 of 0, 1 and 2 differs, both maps hold one entry.
void RModeMgrBusinessV3::recordSelectionChanges(int mode, const Beans &old, const Beans &now)
{
    if (old.size() != now.size()) {
        changedRectSelects(mode) = RModeMgrParam();
        return;
    }
    RModeMgrParam record;
    record.kind = RModeMgrParam::kRectsChanged;
    // Both lists hold the rectangles in the same order as a rule: the
    // search for a rectangle starts after the last one found, so that a
    // mode of many rectangles is compared in one walk.
    auto from = old.begin();
    for (const RRtcRectSelectBean &bean : now) {
        const auto sameId = [&](const RRtcRectSelectBean &b) {
            return b.rectId() == bean.rectId();
        };
        auto same = std::find_if(from, old.end(), sameId);
        if (same == old.end())
            same = std::find_if(old.begin(), from, sameId);
        // The start moves on only when the match was right at it. For old 0, 1, 2 and new 0, 2, 1,
        // finding 2 leaves the start at 1, where the next search succeeds at once.
        if (same == from && from != old.end())
            ++from;
        if (same != old.end() && *same != bean) {
            record.newSelections[bean.rectId()] = bean;
            record.oldSelections[bean.rectId()] = *same;
        }
    }
    // A mode without differences gets no entry, which keeps the answer of
    // handleRectSelectBeanChangd false for an unchanged screen.
    if (!record.newSelections.empty())
        changedRectSelects(mode) = std::move(record);
}

void RModeMgrBusinessV3::print_select_result()
{
    RRazUvodaCache *c = cache();
    // The level is checked before the selections are fetched, so a pass with this log level off
    // does not pay for them.
    if (!c || !Zq::RLog::isEnabled(1))
        return;
    const auto shown = c->selectShowModeRects();
    if (shown.empty())
        return;
    rtraceLog(1, "print_select_result begin");
    for (const auto &[mode, selections] : shown) {
        rtraceLog(1, "mode:{0} begin--------------", mode);
        for (const RRtcRectSelectBean &bean : selections) {
            const RTermSrcId source = bean.termId();
            rtraceLog(1, "rectId:{0},terminal:{1},nickname:{2}, isBig:{3}, style:{4}",
                      bean.rectId(), source.toString(), c->termState(source.terId()).nickName(),
                      bean.isBigRect(), rectStateName(bean.mode()));
        }
        rtraceLog(1, "mode:{0} end--------------", mode);
    }
    rtraceLog(1, "print_select_result end");
}

} // namespace Zq::RRtc
