/*
 * Keeps a meeting's terminals in four lists, online, special, offline and waiting, and raised
 * hands in three speech lists beside them. The state decides the list: group type 1 means waiting,
 * otherwise online flag and special type choose. A change finds the old row, moves it through
 * updateMainRoomTerm, which may hand out a new item id, and then updates the speech lists under
 * that final id. Entry points take m_lock, while the Locked methods and small helpers rely on
 * their caller holding it. Lookups and views return copies, so results stay usable after the lock
 * is released.
 */
#include "rtcbusiness/cache/RTerminalTable.h"

#include "platform/corelib/RLog.h"
#include "rtcbusiness/cache/RIdCounter.h"

#include <algorithm>
#include <vector>

namespace Zq::RRtc {

using Zq::RRazUvodaItem;
using Zq::RRazUvodaItemState;

namespace {

// Building the state text costs more than the table operation it describes;
// build it only when the line will be written.
// The level test without taking the logger's lock: the per-event paths
// format their lines only when they will be written.
bool traceOn(int level)
{
    // With a trace level of 2, lines of level 1 are skipped and those of level 2 and above are
    // written.
    return level >= Zq::RLog::traceLevel();
}

// std::list::sort is stable, so rows with equal terminal ids keep the order they arrived in;
// onlineVideoIterms_ordered builds on that.
template <typename List> void sortByTerId(List &list)
{
    list.sort([](const RRazUvodaItem &a, const RRazUvodaItem &b) {
        return a.state().terId() < b.state().terId();
    });
}

} // namespace

// ---- List -------------------------------------------------------------

void RTerminalTable::List::put(RRazUvodaItem item)
{
    // Inserts the item or replaces the row with the same id. Rows live in items; byId, byTerId and
    // bySuid are indexes over them, so a row whose terminal id or suid changes must be moved in
    // its index before the row is overwritten.
    const uint32_t id = item.id();
    const auto found = byId.find(id);
    if (found != byId.end()) {
        const auto it = found->second;
        const auto &old = it->second.state();
        if (old.terId() != item.state().terId()) {
            auto t = byTerId.find(old.terId());
            // The comma operator removes the id first and then tests whether the set became empty.
            // Empty sets are dropped, so the index does not collect keys that no row uses any
            // more.
            if (t != byTerId.end() && (t->second.erase(id), t->second.empty()))
                byTerId.erase(t);
            byTerId[item.state().terId()].insert(id);
        }
        if (old.suid() != item.state().suid()) {
            auto s = bySuid.find(old.suid());
            if (s != bySuid.end() && (s->second.erase(id), s->second.empty()))
                bySuid.erase(s);
            bySuid[item.state().suid()].insert(id);
        }
        // The row is overwritten where it is, which keeps the iterator stored in byId valid. The
        // reference old points at this same row, so it must have been read before.
        it->second = std::move(item);
        return;
    }
    // The indexes are filled first because the item is moved from in the last statement.
    byTerId[item.state().terId()].insert(id);
    bySuid[item.state().suid()].insert(id);
    byId.emplace(id, items.emplace(id, std::move(item)).first);
}

// Like put, but a change that leaves terminal id and suid alone, such as a muted microphone, only
// replaces the state and touches no index. A new row or a changed key goes through put.
void RTerminalTable::List::assign(uint32_t itemId, const RRazUvodaItemState &state)
{
    const auto found = byId.find(itemId);
    if (found == byId.end()) {
        put(RRazUvodaItem(itemId, state));
        return;
    }
    const auto it = found->second;
    const auto &old = it->second.state();
    if (old.terId() != state.terId() || old.suid() != state.suid()) {
        put(RRazUvodaItem(itemId, state));
        return;
    }
    it->second.setItemState(state);
}

// Returns false for an unknown id and changes nothing then, which lets callers try one list after
// another.
bool RTerminalTable::List::erase(uint32_t itemId)
{
    const auto found = byId.find(itemId);
    if (found == byId.end())
        return false;
    const auto it = found->second;
    byId.erase(found);
    auto t = byTerId.find(it->second.state().terId());
    if (t != byTerId.end() && (t->second.erase(itemId), t->second.empty()))
        byTerId.erase(t);
    auto s = bySuid.find(it->second.state().suid());
    if (s != bySuid.end() && (s->second.erase(itemId), s->second.empty()))
        bySuid.erase(s);
    // Last, since the index keys above are read from this row.
    items.erase(it);
    return true;
}

void RTerminalTable::List::clear()
{
    items.clear();
    byId.clear();
    byTerId.clear();
    bySuid.clear();
}

// The pointer leads into the list itself: it holds only until the row is erased and only while the
// table's lock is held.
const RRazUvodaItem *RTerminalTable::List::find(uint32_t itemId) const
{
    const auto it = byId.find(itemId);
    return it == byId.end() ? nullptr : &it->second->second;
}

// Several rows may share a terminal id, and the first id in the set wins. The same holds for
// findBySuid.
const RRazUvodaItem *RTerminalTable::List::findByTerId(uint32_t terId) const
{
    auto t = byTerId.find(terId);
    return t == byTerId.end() || t->second.empty() ? nullptr : find(*t->second.begin());
}

const RRazUvodaItem *RTerminalTable::List::findBySuid(int suid) const
{
    auto s = bySuid.find(suid);
    return s == bySuid.end() || s->second.empty() ? nullptr : find(*s->second.begin());
}

// Removes at most one row. If two rows share the terminal id, the second stays and is what the
// next lookup finds.
bool RTerminalTable::List::eraseByTerId(uint32_t terId)
{
    const auto *item = findByTerId(terId);
    return item && erase(item->id());
}

bool RTerminalTable::List::eraseBySuid(int suid)
{
    const auto *item = findBySuid(suid);
    return item && erase(item->id());
}

// ---- construction -----------------------------------------------------

RTerminalTable::RTerminalTable() = default;

RTerminalTable::~RTerminalTable()
{
    clearItems();
}

// Empties all lists and the polling list. The nickname setting is not part of this and keeps its
// value.
void RTerminalTable::clearItems()
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_online.clear();
    m_offline.clear();
    m_special.clear();
    m_wait.clear();
    clearSpeechLocked();
    m_pollList = slothjson::RRtcPollTables_t();
}

void RTerminalTable::clearWaitGroupItems()
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_wait.clear();
}

// ---- insertion --------------------------------------------------------

int RTerminalTable::addItem(uint32_t itemId, const RRazUvodaItemState &state)
{
    // Files a terminal by its state. Group type 1 goes to the waiting list alone and returns
    // early, so a waiting terminal gets no speech entry here even with a raised hand.
    Zq::RRecursiveMutexLocker lock(m_lock);
    RRazUvodaItem item(itemId, state);
    if (state.groupType() == 1) {
        m_wait.put(item);
        return 0;
    }
    // Special type 0 makes an ordinary online terminal; an online terminal of any other special
    // type goes to the special list.
    if (state.isOnline() && state.specialType() == 0) {
        if (traceOn(2))
            rtraceLog(2, "RTerminalTable::addItem::updateItem::state:{0}", state.toString());
        m_online.put(item);
    } else if (state.isOnline()) {
        m_special.put(item);
    } else {
        m_offline.put(item);
    }
    if (state.isHandup())
        putSpeech(item);
    return 0;
}

int RTerminalTable::updateItemAutoCreate(uint32_t itemId, const RRazUvodaItemState &state)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return updateItemAutoCreateLocked(itemId, state);
}

// An id found in one of the lists, waiting included, is treated as a change of state and may move.
// Otherwise a new row is created.
int RTerminalTable::updateItemAutoCreateLocked(uint32_t itemId, const RRazUvodaItemState &state)
{
    if (selectItemByAttendIdLocked(itemId).isValid())
        return changeItemStateLocked(itemId, state);
    RRazUvodaItem item(itemId, state);
    // Looser than addItem: a terminal id other than 0 is enough to be filed as online or special,
    // even without the online flag.
    if (state.isOnline() || state.terId() != 0) {
        if (state.specialType() == 0) {
            if (traceOn(2))
                rtraceLog(2, "RTerminalTable::updateItemAutoCreate::updateItem::id:{0}, state:{1}",
                          itemId, state.toString());
            m_online.put(item);
        } else {
            m_special.put(item);
        }
        if (state.isHandup())
            putSpeech(item);
    } else {
        m_offline.put(item);
    }
    return 0;
}

int RTerminalTable::updateItems(const ItemList &items)
{
    // One lock for the whole batch, so no reader sees it half applied.
    Zq::RRecursiveMutexLocker lock(m_lock);
    for (const auto &item : items)
        updateItemAutoCreateLocked(item.id(), item.state());
    return 0;
}

// Replaces the state of a row found by the state's own terminal id and keeps the row's item id. It
// never creates a row: without a match it returns -1.
int RTerminalTable::updateItemByTermId(const RRazUvodaItemState &state, List &list)
{
    const auto *found = list.findByTerId(state.terId());
    if (!found)
        return -1;
    list.put(RRazUvodaItem(found->id(), state));
    return 0;
}

// ---- state changes ----------------------------------------------------

int RTerminalTable::changeItemState(uint32_t itemId, const RRazUvodaItemState &state)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return changeItemStateLocked(itemId, state);
}

int RTerminalTable::changeItemStateLocked(uint32_t itemId, const RRazUvodaItemState &state)
{
    if (traceOn(1))
        rtraceLog(1, "RTerminalTable::changeItemState:itemId:{0},termInfo:{1}", itemId,
                  state.toString());
    // Looked up and changed under one lock, so the old state is current. An unknown id gives an
    // invalid item and thus -1.
    return updateTermStateLocked(selectItemByAttendIdLocked(itemId), state);
}

// The same change for callers that know only the suid. The lists are searched online, special,
// offline, waiting, and the first match is changed.
int RTerminalTable::changeTermStateBySuid(const RRazUvodaItemState &state)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return updateTermStateLocked(selectItemBySuidLocked(state.suid()), state);
}

// The caller's item supplies both the id and the old state; the lists are not searched again, so
// it should come from a fresh lookup.
int RTerminalTable::updateTermState(const RRazUvodaItem &item, const RRazUvodaItemState &state)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return updateTermStateLocked(item, state);
}

// Moves a terminal between the waiting list and the main lists, or within the main lists, then
// brings the speech lists in line. A group type other than 0 or 1 leaves waiting and main lists as
// they are, while the speech lists still follow the hand.
int RTerminalTable::updateTermStateLocked(const RRazUvodaItem &item,
                                          const RRazUvodaItemState &state)
{
    if (!item.isValid())
        return -1;
    RRazUvodaItem newItem(item.id(), state);
    // Stays the old id unless updateMainRoomTerm assigns a new one.
    uint32_t finalId = item.id();
    if (state.groupType() == 1) {
        m_wait.put(newItem);
        removeMainRoomTerm(item.id());
    } else if (state.groupType() == 0) {
        updateMainRoomTerm(item.id(), item.state(), state, &finalId);
        m_wait.erase(item.id());
    }
    // The speech lists are keyed by item id: a raised hand is stored under
    // the id the terminal now has, a lowered one removed by that key.
    if (state.isHandup())
        putSpeech(finalId, state);
    else
        removeFromSpeechById(finalId);
    return 0;
}

// The variant for callers that know the terminal id. It searches only the online and special
// lists, so offline and waiting terminals count as not found.
int RTerminalTable::changeTermState(uint32_t terId, const RRazUvodaItemState &state)
{
    if (traceOn(1))
        rtraceLog(1, "RTerminalTable::changeTermState:termId:{0},termInfo:{1}", terId,
                  state.toString());
    Zq::RRecursiveMutexLocker lock(m_lock);
    // Terminal id 0 stands for no terminal, and layoutOnlineTermSrcs_ordered skips it for the same
    // reason.
    if (terId == 0)
        return -1;
    const RRazUvodaItem *found = m_online.findByTerId(terId);
    if (!found)
        found = m_special.findByTerId(terId);
    if (found) {
        // Copied now, because found points into a list and does not outlive the erase calls below.
        const uint32_t id = found->id();
        uint32_t finalId = id;
        if (state.groupType() == 1) {
            m_online.eraseByTerId(terId);
            m_special.eraseByTerId(terId);
            // A terminal sent to the waiting area is kept there, not lost.
            m_wait.assign(id, state);
        } else if (state.groupType() == 0) {
            // The old state is read before the lists change.
            const RRazUvodaItemState &o = found->state();
            updateMainRoomTerm(id, o, state, &finalId);
            m_wait.erase(id);
        }
        if (state.isHandup()) {
            putSpeech(finalId, state);
        } else {
            m_speech.eraseByTerId(terId);
            m_speechNotShow.eraseByTerId(terId);
            m_speechShow.eraseByTerId(terId);
        }
        return 0;
    }
    // Unknown in the main room, but a speech row may still exist. A raised hand refreshes such
    // rows without creating any, a lowered one removes them, and the result is -1 either way.
    if (state.isHandup()) {
        updateItemByTermId(state, m_speech);
        updateItemByTermId(state, m_speechNotShow);
    } else {
        m_speech.eraseByTerId(terId);
        m_speechNotShow.eraseByTerId(terId);
        m_speechShow.eraseByTerId(terId);
    }
    return -1;
}

// Puts a terminal into the list its new state n names and reports the id it ends up with. For
// example, a terminal that was offline and comes online gets the next online id, its offline row
// is removed, the online row is written, and its speech entries move to the new id. A terminal
// that only changes its microphone keeps id and list.
int RTerminalTable::updateMainRoomTerm(uint32_t id, const RRazUvodaItemState &o,
                                       const RRazUvodaItemState &n, uint32_t *finalId)
{
    *finalId = id;
    // Both states must describe the same participant. The final id is already set, so the caller
    // can use it even on this path.
    if (o.suid() != n.suid())
        return -1;
    const int os = o.specialType();
    const int ns = n.specialType();
    const bool oOnline = o.isOnline();
    // While a terminal stays online, only changes among special types 0 and 1 are applied; with
    // any other type on either side the main lists stay untouched and the result is still 0.
    if (oOnline && n.isOnline() && !((os == 0 || os == 1) && (ns == 0 || ns == 1)))
        return 0;

    // Online and offline item ids come from disjoint ranges, so a terminal
    // keeps its id only while it stays on the same side, and an id from the
    // other side (one that came by the waiting area) is replaced too.
    const bool idIsOnline = id >= RIdCounter::kOnlineFirst && id <= RIdCounter::kOnlineLast;
    // Kept when the terminal stays on its side and the id is from that side's range. Going offline
    // takes the next offline id, and so does staying offline with an id from the online range.
    uint32_t target = id;
    if (n.isOnline() && !(oOnline && idIsOnline))
        target = RIdCounter::onlineItems().next();
    else if (!n.isOnline() && !(!oOnline && !idIsOnline))
        target = RIdCounter::offlineItems().next();

    if (traceOn(2) && n.isOnline() && ns == 0) {
        if (!oOnline)
            rtraceLog(2, "RTerminalTable::updateMainRoomTerm::updateItem_3::id:{0}, state:{1}", id,
                      n.toString());
        else if (os == 1)
            rtraceLog(2, "RTerminalTable::updateMainRoomTerm::updateItem_1::state:{0}",
                      n.toString());
        else
            rtraceLog(2,
                      "RTerminalTable::updateMainRoomTerm::updateItem_2::id:{0}, "
                      "nickName:{1},videoState:{2}",
                      id, n.nickName(), static_cast<int>(n.videoState()));
    }
    // `o` may live in one of the lists: it is not read below.
    List &to = !n.isOnline() ? m_offline : ns == 0 ? m_online : m_special;
    if (target == id && to.find(id)) {
        // Same list, same id: changed in place. A terminal may also sit in
        // a list its old state does not name; take it out of the others.
        to.assign(id, n);
        for (List *l : {&m_online, &m_special, &m_offline}) {
            if (l != &to)
                l->erase(id);
        }
        return 0;
    }
    const RRazUvodaItemState next = n; // `n` is the caller's; copied before erasing
    // Removal from all three lists comes before the insert, so the terminal ends up in exactly one
    // of them.
    removeMainRoomTerm(id);
    to.assign(target, next);
    // The raised-hand entries are keyed by item id and would be orphaned under the old one. For
    // the show list this is the only step that carries the entry over, since putSpeech writes just
    // the other two.
    if (target != id)
        rekeySpeech(id, RRazUvodaItem(target, next));
    *finalId = target;
    return 0;
}

// Accepts only items whose state says waiting, so that a main-room terminal cannot be filed here
// by mistake.
int RTerminalTable::updateWaitTerm(const RRazUvodaItem &item)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    if (item.state().groupType() != 1)
        return -1;
    m_wait.put(item);
    return 0;
}

// ---- removal ----------------------------------------------------------

void RTerminalTable::removeMainRoomTerm(uint32_t itemId)
{
    // Tries all three lists, as the row may sit in one its state does not name; an id that is
    // absent costs nothing.
    m_online.erase(itemId);
    m_special.erase(itemId);
    m_offline.erase(itemId);
}

// Removes the terminal from the speech lists and from the first main list that has it. The waiting
// list is not searched: an id found only there gives -1 and stays.
int RTerminalTable::removeItem(uint32_t itemId)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    removeFromSpeechById(itemId);
    if (m_online.erase(itemId) || m_special.erase(itemId))
        return 0;
    return m_offline.erase(itemId) ? 0 : -1;
}

int RTerminalTable::removeItemBySuid(int suid)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    // The speech entries go first and regardless of the outcome, so a raised hand does not remain
    // when the main lists have no such suid.
    m_speech.eraseBySuid(suid);
    m_speechNotShow.eraseBySuid(suid);
    m_speechShow.eraseBySuid(suid);
    if (m_online.eraseBySuid(suid) || m_special.eraseBySuid(suid))
        return 0;
    return m_offline.eraseBySuid(suid) ? 0 : -1;
}

// Covers online and special terminals only. An offline row with this terminal id is kept and the
// result is -1.
int RTerminalTable::removeTerm(uint32_t terId)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_speech.eraseByTerId(terId);
    m_speechNotShow.eraseByTerId(terId);
    m_speechShow.eraseByTerId(terId);
    if (m_online.eraseByTerId(terId))
        return 0;
    return m_special.eraseByTerId(terId) ? 0 : -1;
}

// ---- lookups ----------------------------------------------------------

RRazUvodaItem RTerminalTable::selectItemByAttendIdLocked(uint32_t itemId) const
{
    // The order decides when an id is in more than one list: online comes before special, offline
    // and waiting.
    for (const List *l : {&m_online, &m_special, &m_offline, &m_wait}) {
        if (const auto *item = l->find(itemId))
            return *item;
    }
    // A default item, for which isValid tells the caller that nothing was found.
    return RRazUvodaItem();
}

RRazUvodaItem RTerminalTable::selectItemBySuidLocked(int suid) const
{
    for (const List *l : {&m_online, &m_special, &m_offline, &m_wait}) {
        if (const auto *item = l->findBySuid(suid))
            return *item;
    }
    return RRazUvodaItem();
}

// Offline and waiting lists are left out on purpose of the lookup: a terminal id is resolved only
// for terminals that are in the main room and connected.
RRazUvodaItem RTerminalTable::selectItemByTermIdLocked(uint32_t terId) const
{
    for (const List *l : {&m_online, &m_special}) {
        if (const auto *item = l->findByTerId(terId))
            return *item;
    }
    return RRazUvodaItem();
}

RRazUvodaItem RTerminalTable::selectItemByAttendId(uint32_t itemId) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return selectItemByAttendIdLocked(itemId);
}

RRazUvodaItem RTerminalTable::selectItemBySuid(int suid) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return selectItemBySuidLocked(suid);
}

RRazUvodaItem RTerminalTable::selectItemByTermId(uint32_t terId) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return selectItemByTermIdLocked(terId);
}

// Returns the state alone. An unknown id gives a default state, so callers that must tell the two
// apart should use selectItemByAttendId and isValid.
RRazUvodaItemState RTerminalTable::selectByItemId(uint32_t itemId) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    for (const List *l : {&m_online, &m_special, &m_offline, &m_wait}) {
        if (const auto *item = l->find(itemId))
            return item->state();
    }
    return RRazUvodaItemState();
}

RRazUvodaItemState RTerminalTable::selectBySuid(int suid) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    for (const List *l : {&m_online, &m_special, &m_offline, &m_wait}) {
        if (const auto *item = l->findBySuid(suid))
            return item->state();
    }
    return RRazUvodaItemState();
}

RRazUvodaItemState RTerminalTable::selectByTerminalId(uint32_t terId) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    for (const List *l : {&m_online, &m_special}) {
        if (const auto *item = l->findByTerId(terId))
            return item->state();
    }
    return RRazUvodaItemState();
}

int RTerminalTable::selectSuidByTerminalId(uint32_t terId) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    for (const List *l : {&m_online, &m_special}) {
        if (const auto *item = l->findByTerId(terId))
            return item->state().suid();
    }
    // 0 doubles as the answer for an unknown terminal id.
    return 0;
}

// Maps a suid to the item id it has right now. The id changes when the terminal goes online or
// offline, so it should be looked up again and not kept.
uint32_t RTerminalTable::getItemId(int suid) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    for (const List *l : {&m_online, &m_special, &m_offline, &m_wait}) {
        if (const auto *item = l->findBySuid(suid))
            return item->id();
    }
    return 0;
}

int RTerminalTable::setNicknameVisble(bool visible)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    // The result tells whether anything changed: setting the value it already has returns -1, a
    // real change 0.
    if (m_nicknameVisible.load() == visible)
        return -1;
    m_nicknameVisible.store(visible);
    return 0;
}

// ---- views ------------------------------------------------------------

RTerminalTable::StateList RTerminalTable::statesOf(const ItemMap &map)
{
    // Takes every row in the order of the map, without a filter or sorting.
    StateList out;
    for (const auto &kv : map)
        out.push_back(kv.second.state());
    return out;
}

// Unlike statesOf, leaves out rows with item id 0.
RTerminalTable::ItemList RTerminalTable::itemsOf(const ItemMap &map)
{
    ItemList out;
    for (const auto &kv : map) {
        if (kv.second.id() > 0)
            out.push_back(kv.second);
    }
    return out;
}

RTerminalTable::StateList RTerminalTable::onlineTerms() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    // Sorted as items and only then reduced to states, because sortByTerId works on items.
    ItemList items = itemsOf(m_online.items);
    sortByTerId(items);
    StateList out;
    for (const auto &i : items)
        out.push_back(i.state());
    return out;
}

RTerminalTable::StateList RTerminalTable::selectSpeicalTerms_ordered() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    ItemList items = itemsOf(m_special.items);
    sortByTerId(items);
    StateList out;
    for (const auto &i : items)
        out.push_back(i.state());
    return out;
}

// Special terminals come first with falling terminal ids, then the ordinary ones with rising ids.
// Special 3 and 9 with online 2 and 5 give 9, 3, 2, 5.
RTerminalTable::StateList RTerminalTable::onlineTermList_ordered() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    ItemList special = itemsOf(m_special.items);
    sortByTerId(special);
    special.reverse();
    ItemList online = itemsOf(m_online.items);
    sortByTerId(online);
    StateList out;
    for (const auto &i : special)
        out.push_back(i.state());
    for (const auto &i : online)
        out.push_back(i.state());
    return out;
}

// Follows the order of the item map and is not sorted by terminal id; offlinevideoTerms_ordered is
// the view that sorts.
RTerminalTable::StateList RTerminalTable::offlineTerms_ordered() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return statesOf(m_offline.items);
}

RTerminalTable::StateList RTerminalTable::selectSpeechTermList() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return statesOf(m_speech.items);
}

RTerminalTable::StateList RTerminalTable::selectSpeechShowTermList() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return statesOf(m_speechShow.items);
}

RTerminalTable::StateList RTerminalTable::selectSpeechNotShowTermList() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return statesOf(m_speechNotShow.items);
}

RTerminalTable::StateList RTerminalTable::selectWaitTermList() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return statesOf(m_wait.items);
}

RTerminalTable::ItemList RTerminalTable::onlineVideoIterms() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    ItemList items = itemsOf(m_online.items);
    sortByTerId(items);
    return items;
}

RTerminalTable::ItemList RTerminalTable::onlineVideoIterms_ordered() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    ItemList items = itemsOf(m_special.items);
    items.splice(items.end(), itemsOf(m_online.items));
    sortByTerId(items); // stable: on equal terminal ids the special items stay first
    return items;
}

RTerminalTable::ItemList RTerminalTable::offlinevideoTerms_ordered() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    ItemList items = itemsOf(m_offline.items);
    sortByTerId(items);
    return items;
}

// Ordinary online terminals with an open microphone; special terminals are not considered.
// Filtering first leaves fewer rows to sort.
RTerminalTable::ItemList RTerminalTable::unmutevideoTerms_ordered() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    ItemList items = itemsOf(m_online.items);
    items.remove_if([](const RRazUvodaItem &i) { return i.state().audioState() != Zq::UnMute; });
    sortByTerId(items);
    return items;
}

RTerminalTable::ItemList RTerminalTable::selectSpeechvideoTermList() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    ItemList items = itemsOf(m_speech.items);
    sortByTerId(items);
    return items;
}

RTerminalTable::ItemList RTerminalTable::selectWaitvideoTermList() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    ItemList items = itemsOf(m_wait.items);
    sortByTerId(items);
    return items;
}

// Joins the three main lists by item id; waiting terminals are not included. On an equal id the
// later list wins, so offline replaces special and special replaces online.
RTerminalTable::ItemMap RTerminalTable::items_all_info() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    ItemMap all = m_online.items;
    for (const auto &kv : m_special.items)
        all[kv.first] = kv.second;
    for (const auto &kv : m_offline.items)
        all[kv.first] = kv.second;
    return all;
}

RTerminalTable::ItemMap RTerminalTable::selectWaitTermList_New() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return m_wait.items;
}

// Terminal ids of the ordinary online list in rising order. Equal ids are not merged, and a
// terminal id of 0 is included.
std::list<uint32_t> RTerminalTable::selectVideoTerms() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    std::list<uint32_t> ids;
    for (const auto &kv : m_online.items)
        ids.push_back(kv.second.state().terId());
    ids.sort();
    return ids;
}

std::list<uint32_t> RTerminalTable::layoutOnlineTerms_ordered() const
{
    return selectVideoTerms();
}

// Lists the video sources a layout can place, one entry per video of each ordinary online
// terminal, ordered by terminal id. Open and closed sources are gathered apart and then merged, so
// that among sources of one terminal that compare equal the open one comes first.
std::list<RTermSrcId> RTerminalTable::layoutOnlineTermSrcs_ordered() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    std::vector<RTermSrcId> open;
    std::vector<RTermSrcId> closed;
    for (const auto &kv : m_online.items) {
        const auto &s = kv.second.state();
        if (s.terId() == 0)
            continue;
        RTermSrcId src(s.terId(), RTermSrcId::kAnySource, s.suid(), s.nickName());
        const auto videos = s.videos();
        // A terminal without any video still gets one entry, with the any-source id and counted as
        // closed, so the layout can show its place.
        if (videos.empty()) {
            closed.push_back(src);
            continue;
        }
        // The same src is reused for each video: its source id is overwritten before each copy
        // goes into a vector.
        for (const auto &v : videos) {
            src.setSrcId(v.options.id);
            (s.videoState(v.options.id) == Zq::Open ? open : closed).push_back(src);
        }
    }
    const auto byTer = [](const RTermSrcId &a, const RTermSrcId &b) {
        return a.terId() < b.terId();
    };
    // Sorted by terminal id alone, so the videos of one terminal keep the order in which its state
    // lists them.
    std::stable_sort(open.begin(), open.end(), byTer);
    std::stable_sort(closed.begin(), closed.end(), byTer);
    std::vector<RTermSrcId> merged;
    merged.reserve(open.size() + closed.size());
    size_t i = 0, j = 0;
    while (i < open.size() && j < closed.size()) {
        // Strictly less: on a tie the open source is taken first.
        if (closed[j] < open[i])
            merged.push_back(closed[j++]);
        else
            merged.push_back(open[i++]);
    }
    merged.insert(merged.end(), open.begin() + static_cast<long>(i), open.end());
    merged.insert(merged.end(), closed.begin() + static_cast<long>(j), closed.end());
    // The merge compares with the order of RTermSrcId, while the result must follow the terminal
    // id. Being stable, this sort keeps the merged order within a terminal.
    std::stable_sort(merged.begin(), merged.end(), byTer);
    return std::list<RTermSrcId>(merged.begin(), merged.end());
}

// Only the open sources of ordinary online terminals, in the order of RTermSrcId. Terminals with
// id 0 are skipped.
std::list<RTermSrcId> RTerminalTable::selectVideoTerms_openVideo() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    std::vector<RTermSrcId> out;
    for (const auto &kv : m_online.items) {
        const auto &s = kv.second.state();
        if (s.terId() == 0)
            continue;
        const auto videos = s.videos();
        if (videos.empty()) {
            // Without a list of videos the terminal's overall video state decides, and the entry
            // gets source id 0.
            if (s.videoState() == Zq::Open)
                out.emplace_back(s.terId(), 0);
            continue;
        }
        for (const auto &v : videos) {
            if (s.videoState(v.options.id) == Zq::Open)
                out.emplace_back(s.terId(), v.options.id);
        }
    }
    std::stable_sort(out.begin(), out.end());
    return std::list<RTermSrcId>(out.begin(), out.end());
}

int RTerminalTable::selectAllOnlineTermCount() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    // Counts ordinary and special terminals, so it can exceed getUserListCount(1), which leaves
    // the special ones out.
    return static_cast<int>(m_online.items.size() + m_special.items.size());
}

// Types 0 to 3 are real counts: online plus offline, online, offline and raised hands. Special
// terminals are in none of them, and an unknown type gives 0.
int RTerminalTable::getUserListCount(int listType) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    switch (listType) {
    case 0:
        return static_cast<int>(m_online.items.size() + m_offline.items.size());
    case 1:
        return static_cast<int>(m_online.items.size());
    case 2:
        return static_cast<int>(m_offline.items.size());
    case 3:
        return static_cast<int>(m_speech.items.size());
    case 4: {
        // Type 4 is not a count. It answers 3 once two online terminals have open video and 1
        // otherwise, so the loop can stop at the second one.
        int open = 0;
        for (const auto &kv : m_online.items) {
            if (kv.second.state().videoState() == Zq::Open && ++open >= 2)
                return 3;
        }
        return 1;
    }
    default:
        return 0;
    }
}

// Items are matched by item id; their states may differ.
bool RTerminalTable::stateInVideoItemList(const RRazUvodaItem &item, const ItemList &list)
{
    return std::any_of(list.begin(), list.end(),
                       [&](const RRazUvodaItem &i) { return i.id() == item.id(); });
}

// Removes the first entry with the same item id from the caller's list, not from the table, and
// returns -1 if there is none. It takes no lock, as it touches no member.
int RTerminalTable::removeByState(const RRazUvodaItem &item, ItemList &list)
{
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const RRazUvodaItem &i) { return i.id() == item.id(); });
    if (it == list.end())
        return -1;
    list.erase(it);
    return 0;
}

// States are matched by suid, where the item variant above goes by item id.
int RTerminalTable::removeByState(const RRazUvodaItemState &state, StateList &list)
{
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const RRazUvodaItemState &s) { return s.suid() == state.suid(); });
    if (it == list.end())
        return -1;
    list.erase(it);
    return 0;
}

// ---- speech lists -----------------------------------------------------

void RTerminalTable::putSpeech(const RRazUvodaItem &item)
{
    // A raised hand enters the full list and the not-yet-shown list together. The show list is
    // filled only by updateSpeechShowTerm.
    m_speech.put(item);
    m_speechNotShow.put(item);
}

void RTerminalTable::putSpeech(uint32_t itemId, const RRazUvodaItemState &state)
{
    // Same two lists, but through assign, which skips the index work when a hand that is already
    // up merely gets a new state.
    m_speech.assign(itemId, state);
    m_speechNotShow.assign(itemId, state);
}

void RTerminalTable::removeFromSpeechById(uint32_t itemId)
{
    m_speech.erase(itemId);
    m_speechNotShow.erase(itemId);
    m_speechShow.erase(itemId);
}

// Moves an entry only in the lists that held the old id, so a terminal does not gain a raised hand
// by changing its id.
void RTerminalTable::rekeySpeech(uint32_t oldId, const RRazUvodaItem &newItem)
{
    for (List *l : {&m_speech, &m_speechShow, &m_speechNotShow}) {
        if (l->erase(oldId))
            l->put(newItem);
    }
}

void RTerminalTable::clearSpeechLocked()
{
    m_speech.clear();
    m_speechShow.clear();
    m_speechNotShow.clear();
}

int RTerminalTable::updateSpeechTerm(const RRazUvodaItem &item)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    // Writes this one list, unlike putSpeech; a caller that wants the lists to agree has to update
    // the others itself.
    m_speech.put(item);
    return 0;
}

int RTerminalTable::updateSpeechShowTerm(const RRazUvodaItem &item)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_speechShow.put(item);
    return 0;
}

int RTerminalTable::updateSpeechNotShowTerm(const RRazUvodaItem &item)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_speechNotShow.put(item);
    return 0;
}

// Matched by suid, so it works even if the terminal's item id has changed. The other two speech
// lists keep their entries.
int RTerminalTable::removeSpeechTerm(const RRazUvodaItemState &state)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return m_speech.eraseBySuid(state.suid()) ? 0 : -1;
}

int RTerminalTable::removeSpeechShowTerm(const RRazUvodaItemState &state)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return m_speechShow.eraseBySuid(state.suid()) ? 0 : -1;
}

int RTerminalTable::removeSpeechNotShowTerm(const RRazUvodaItemState &state)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return m_speechNotShow.eraseBySuid(state.suid()) ? 0 : -1;
}

void RTerminalTable::clearSpeechItems()
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    clearSpeechLocked();
}

// ---- polling list -----------------------------------------------------

void RTerminalTable::updatePollList(const slothjson::RRtcPollTables_t &tables)
{
    // Merges the given tables into the stored ones by id; stored tables that are not mentioned
    // stay as they are.
    Zq::RRecursiveMutexLocker lock(m_lock);
    auto &lists = m_pollList.pollLists;
    for (const auto &t : tables.pollLists) {
        auto it =
            std::find_if(lists.begin(), lists.end(),
                         [&](const slothjson::RRtcPollTableOptons_t &p) { return p.id == t.id; });
        // Operation type 2 removes a table, and removing an unknown id does nothing.
        if (t.optype == 2) {
            if (it != lists.end())
                lists.erase(it);
        } else if (it != lists.end()) {
            // Only name and suids are taken over; other members of the stored table keep their
            // values. A table that is new is stored whole.
            it->name = t.name;
            it->suids = t.suids;
        } else {
            lists.push_back(t);
        }
    }
}

void RTerminalTable::clearPollList()
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_pollList = slothjson::RRtcPollTables_t();
}

slothjson::RRtcPollTables_t RTerminalTable::getPollList() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return m_pollList;
}

// ---- waiting list -----------------------------------------------------

int RTerminalTable::removeWaitTerm(const RRazUvodaItem &item)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    // An item whose state no longer says waiting is refused before the list is searched, so -1 can
    // mean that as well as an unknown id.
    if (item.state().groupType() != 1)
        return -1;
    return m_wait.erase(item.id()) ? 0 : -1;
}

int RTerminalTable::removeWaitTerm(int suid)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return m_wait.eraseBySuid(suid) ? 0 : -1;
}

// Searches the waiting list alone, where selectItemBySuid would prefer a main-room row with the
// same suid. Nothing found gives a default item.
RRazUvodaItem RTerminalTable::waitItemState(int suid) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    const auto *item = m_wait.findBySuid(suid);
    return item ? *item : RRazUvodaItem();
}

} // namespace Zq::RRtc
