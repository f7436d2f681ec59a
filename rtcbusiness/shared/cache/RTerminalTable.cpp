#include "rtcbusiness/shared/cache/RTerminalTable.h"

#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RIdCounter.h"

#include <algorithm>
#include <array>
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
    return Zq::RLog::isEnabled(level);
}

// Whether updateMainRoomTerm(id, o, n) leaves the terminal under the item
// id it has: then it does not touch the speech lists either.
bool keepsItemId(uint32_t id, const RRazUvodaItemState &o, const RRazUvodaItemState &n)
{
    if (o.suid() != n.suid())
        return true;
    const int os = o.specialType();
    const int ns = n.specialType();
    if (o.isOnline() && n.isOnline() && !((os == 0 || os == 1) && (ns == 0 || ns == 1)))
        return true;
    const bool idIsOnline = id >= RIdCounter::kOnlineFirst && id <= RIdCounter::kOnlineLast;
    return n.isOnline() ? o.isOnline() && idIsOnline : !o.isOnline() && !idIsOnline;
}

template <typename List> void sortByTerId(List &list)
{
    list.sort([](const RRazUvodaItem &a, const RRazUvodaItem &b) {
        return a.state().terId() < b.state().terId();
    });
}

} // namespace

// ---- storage ---------------------------------------------------------

namespace {

// An index over 32-bit keys: open addressing with linear probing in a table
// of a power-of-two size kept at most half full. An erase shifts the rest of
// its probe run back, so no tombstones pile up. Values are small records
// copied by value. A terminal change looks keys up several times; this
// costs a multiplication and mostly one probe, where a node-based hash map
// costs a division and a pointer chase, and an insert allocates nothing
// until the table grows.
template <typename V> class IdIndex
{
public:
    IdIndex() { rebuild(16); }

    V *find(uint32_t key)
    {
        for (size_t i = home(key);; i = (i + 1) & m_mask) {
            Slot &s = m_slots[i];
            if (!s.used)
                return nullptr;
            if (s.key == key)
                return &s.value;
        }
    }
    const V *find(uint32_t key) const { return const_cast<IdIndex *>(this)->find(key); }

    // The value under the key; `init` is stored first when the key is new.
    V &get(uint32_t key, const V &init)
    {
        if ((m_size + 1) * 2 > m_slots.size())
            rebuild(m_slots.size() * 2);
        size_t i = home(key);
        for (;; i = (i + 1) & m_mask) {
            Slot &s = m_slots[i];
            if (!s.used)
                break;
            if (s.key == key)
                return s.value;
        }
        Slot &s = m_slots[i];
        s.used = true;
        s.key = key;
        s.value = init;
        ++m_size;
        return s.value;
    }

    bool erase(uint32_t key)
    {
        size_t i = home(key);
        for (;; i = (i + 1) & m_mask) {
            if (!m_slots[i].used)
                return false;
            if (m_slots[i].key == key)
                break;
        }
        eraseSlot(i);
        return true;
    }

    // Removes the entry whose value `find` answered (the index unchanged
    // since), without probing again.
    void eraseFound(const V *value)
    {
        const auto *first = reinterpret_cast<const char *>(&m_slots.front().value);
        eraseSlot(static_cast<size_t>(reinterpret_cast<const char *>(value) - first) /
                  sizeof(Slot));
    }

    void clear()
    {
        for (auto &s : m_slots)
            s.used = false;
        m_size = 0;
    }

    size_t size() const { return m_size; }

    // Visits every (key, value) in no particular order; `f` changes nothing
    // in the index.
    template <typename F> void forEach(F f) const
    {
        for (const auto &s : m_slots) {
            if (s.used)
                f(s.key, s.value);
        }
    }

private:
    struct Slot
    {
        uint32_t key = 0;
        bool used = false;
        V value{};
    };

    // Empties slot i. Moves back every later entry of the run whose home
    // does not lie in (i, j]: a lookup must never meet an empty slot before
    // its key.
    void eraseSlot(size_t i)
    {
        for (size_t j = i;;) {
            j = (j + 1) & m_mask;
            if (!m_slots[j].used)
                break;
            const size_t k = home(m_slots[j].key);
            const bool stays = i <= j ? (i < k && k <= j) : (i < k || k <= j);
            if (stays)
                continue;
            m_slots[i] = m_slots[j];
            i = j;
        }
        m_slots[i].used = false;
        --m_size;
    }

    size_t home(uint32_t key) const
    {
        return static_cast<size_t>((uint64_t{key} * 0x9E3779B97F4A7C15ull) >> m_shift);
    }

    void rebuild(size_t capacity)
    {
        std::vector<Slot> old;
        old.swap(m_slots);
        m_slots.assign(capacity, Slot{});
        m_mask = capacity - 1;
        m_shift = 64;
        for (size_t c = capacity; c > 1; c >>= 1)
            --m_shift;
        m_size = 0;
        for (const auto &s : old) {
            if (s.used)
                get(s.key, s.value);
        }
    }

    std::vector<Slot> m_slots;
    size_t m_mask = 0;
    unsigned m_shift = 64;
    size_t m_size = 0;
};

// Spare storage kept for the next change instead of going back to the heap.
constexpr size_t kSpareNodes = 32;
constexpr size_t kSpareEntries = 16;

// Tells the tables apart for the readers that keep a point in one's
// journal: a table made where another one was is not that one.
std::uint64_t nextTableMark()
{
    static std::atomic<std::uint64_t> marks{0};
    return ++marks;
}

} // namespace

// What changed in the table, for a reader that keeps the layout's online
// sources: the item ids whose stored state changed, in order, the last
// kKept of them kept, and the point of the last change that added, removed
// or re-keyed an online entry or changed how many sources it gives (its
// place in the list, or the list's length). A reader that kept the point it
// read at visits only the ids noted since, while no such change came and it
// missed none of them. An id is noted for each list a change writes it
// in; ids of entries that are not online are noted too, and read past. All
// of it under the table's lock.
struct RTerminalTable::Journal
{
    static constexpr std::size_t kKept = 64;
    const std::uint64_t table = nextTableMark();
    // The points handed out so far: each note or reshape takes the next.
    std::uint64_t at = 0;
    std::uint64_t reshaped = 0;
    std::array<uint32_t, kKept> ids{};

    // Not merged with the id noted just before: a reader may have read up
    // to that one already.
    void note(uint32_t itemId)
    {
        ids[at % kKept] = itemId;
        ++at;
    }
    void reshape() { reshaped = ++at; }
};

// One stored item. Lists holding the same item under the same id point to
// one node; a node is changed in place only while one list holds it, and a
// change to a shared node gives the changing list a copy of its own, so
// every list still sees exactly what it was given. All of it under the
// table's lock.
struct RTerminalTable::Node
{
    RRazUvodaItem item;
    uint32_t refs = 0;

    // The table's released nodes, reused with the room their strings and
    // vectors already have.
    struct Pool
    {
        std::vector<Node *> spare;
        // A shared node that one change may write in place: every list
        // holding it is given the same state by that change (set and
        // cleared around it).
        Node *writeThrough = nullptr;

        Pool() { spare.reserve(kSpareNodes); }
        ~Pool()
        {
            for (Node *n : spare)
                delete n;
        }
        Pool(const Pool &) = delete;
        Pool &operator=(const Pool &) = delete;

        // A node holding (id, state): a copy made by the state's copy
        // constructor when `normalise` (as a newly inserted list entry has
        // always been stored), else an exact one.
        Node *make(uint32_t id, const RRazUvodaItemState &state, bool normalise)
        {
            Node *n = nullptr;
            if (spare.empty()) {
                n = normalise ? new Node{RRazUvodaItem(id, RRazUvodaItemState(state))}
                              : new Node{RRazUvodaItem(id, state)};
            } else {
                n = spare.back();
                spare.pop_back();
                // Written over in place (nothing of the node's last item, the
                // source records' flags among it, reaches the new one), and
                // normalised there as the state's copy would be.
                n->item.reset(id, state);
                if (normalise)
                    n->item.changeState().normalise();
            }
            n->refs = 1;
            return n;
        }

        void release(Node *n)
        {
            if (--n->refs != 0)
                return;
            if (spare.size() < kSpareNodes)
                spare.push_back(n);
            else
                delete n;
        }
    };
};

// One list: entries read in item-id order, with lookups by item id,
// terminal id and user id; a lookup by terminal id or user id answers the
// match with the lowest item id, as a walk in key order would. A list whose
// order is only ever read whole (the speech lists) keeps no ordered tree:
// its readers sort the ids, and a raised or lowered hand costs no tree
// insert or erase.
struct RTerminalTable::List
{
    using Entries = std::map<uint32_t, Node *>;
    // The lowest item id holding a key, and how many hold it.
    struct KeyIds
    {
        uint32_t minId = 0;
        uint32_t count = 0;
    };
    struct Slot
    {
        Node *node = nullptr;
        Entries::iterator at; // into `entries`, for an ordered list only
        // What the entry adds to `sources`, as last counted.
        uint32_t sources = 0;
    };

    List(Node::Pool &pool, Journal &journal, bool normalise, bool ordered, bool suidIndexed = true,
         bool layout = false)
        : pool(pool)
        , journal(journal)
        , normalise(normalise)
        , ordered(ordered)
        , suidIndexed(suidIndexed)
        , layout(layout)
    {
        spare.reserve(kSpareEntries);
    }
    ~List() { clear(); }
    List(const List &) = delete;
    List &operator=(const List &) = delete;

    Node::Pool &pool;
    Journal &journal;
    // Whether a new entry is stored as the state's copy-constructed form;
    // the lists whose stored states are read in place are.
    const bool normalise;
    const bool ordered;
    // Whether `bySuid` is kept. The speech lists are changed on every raised
    // and lowered hand but looked up by user id only when a terminal leaves:
    // they find that by a walk instead of keeping a third index.
    const bool suidIndexed;
    // Whether the entries are those the layout's online sources are read
    // from: a change of their shape is noted in the journal as such.
    const bool layout;
    // Item id order; empty unless `ordered`.
    Entries entries;
    std::vector<Entries::node_type> spare;
    IdIndex<Slot> byId;
    IdIndex<KeyIds> byTerId;
    IdIndex<KeyIds> bySuid;
    // The sources the entries give a layout (a source per video, one for a
    // terminal without any, none for terminal id 0), kept as entries come,
    // go and change, so that a layout's count reads no entry.
    size_t sources = 0;

    size_t size() const { return byId.size(); }

    static uint32_t sourcesOf(const RRazUvodaItemState &state)
    {
        if (state.terId() == 0)
            return 0;
        return static_cast<uint32_t>(std::max<std::size_t>(1, state.videos().size()));
    }

    // Visits (item id, node) in ascending item id.
    template <typename F> void forEach(F f) const
    {
        if (ordered) {
            for (const auto &kv : entries)
                f(kv.first, kv.second);
            return;
        }
        std::vector<std::pair<uint32_t, Node *>> all;
        all.reserve(byId.size());
        byId.forEach([&](uint32_t id, const Slot &slot) { all.emplace_back(id, slot.node); });
        std::sort(all.begin(), all.end(),
                  [](const auto &a, const auto &b) { return a.first < b.first; });
        for (const auto &e : all)
            f(e.first, e.second);
    }

    Node *node(uint32_t itemId) const
    {
        const Slot *slot = byId.find(itemId);
        return slot ? slot->node : nullptr;
    }

    const RRazUvodaItem *find(uint32_t itemId) const
    {
        const Node *n = node(itemId);
        return n ? &n->item : nullptr;
    }

    const RRazUvodaItem *findByTerId(uint32_t terId) const
    {
        const KeyIds *k = byTerId.find(terId);
        return k ? find(k->minId) : nullptr;
    }

    const RRazUvodaItem *findBySuid(int suid) const
    {
        uint32_t id = 0;
        return lowestIdBySuid(suid, &id) ? find(id) : nullptr;
    }

    // Stores the state under the id (in place when the id is held and no
    // other list shares it) and answers the node now holding it.
    Node *assign(uint32_t itemId, const RRazUvodaItemState &state)
    {
        Slot *slot = byId.find(itemId);
        if (!slot) {
            Node *n = pool.make(itemId, state, normalise);
            link(itemId, n);
            return n;
        }
        return assignAt(*slot, itemId, state);
    }

    // The slot of the entry the terminal id finds (the lowest item id
    // holding it), or null.
    Slot *slotByTerId(uint32_t terId)
    {
        const KeyIds *k = byTerId.find(terId);
        return k ? byId.find(k->minId) : nullptr;
    }

    // assign() of an id held, at the slot it is held in.
    Node *assignAt(Slot &slot, uint32_t itemId, const RRazUvodaItemState &state)
    {
        Node *n = slot.node;
        const RRazUvodaItemState &old = n->item.state();
        const bool rekeyed = old.terId() != state.terId() || old.suid() != state.suid();
        if (rekeyed)
            dropKeys(itemId, old);
        if (n->refs == 1 || n == pool.writeThrough) {
            n->item.updateItemState(state);
        } else {
            Node *copy = pool.make(itemId, state, false);
            pool.release(n);
            setNode(slot, copy);
            n = copy;
        }
        // Counted against the entry's own last count, not the node's old
        // state: a shared node written in place may already hold the new one.
        const bool recounted = recount(slot, n->item.state());
        if (rekeyed)
            addKeys(itemId, state);
        journal.note(itemId);
        if (layout && (rekeyed || recounted))
            journal.reshape();
        return n;
    }

    void put(const RRazUvodaItem &item) { assign(item.id(), item.state()); }

    // The entry under the node's id becomes the node itself.
    void share(Node *n)
    {
        const uint32_t itemId = n->item.id();
        Slot *slot = byId.find(itemId);
        if (!slot) {
            ++n->refs;
            link(itemId, n);
            return;
        }
        Node *old = slot->node;
        if (old == n)
            return;
        const RRazUvodaItemState &was = old->item.state();
        const RRazUvodaItemState &now = n->item.state();
        const bool rekeyed = was.terId() != now.terId() || was.suid() != now.suid();
        if (rekeyed)
            dropKeys(itemId, was);
        ++n->refs;
        setNode(*slot, n);
        const bool recounted = recount(*slot, now);
        pool.release(old);
        if (rekeyed)
            addKeys(itemId, now);
        journal.note(itemId);
        if (layout && (rekeyed || recounted))
            journal.reshape();
    }

    // Most erases of a change find nothing (the main lists the terminal is
    // not in, the waiting area, often empty): a miss costs the probe, not
    // the removal's frame, and an empty list not even the probe.
    bool erase(uint32_t itemId)
    {
        if (size() == 0)
            return false;
        const Slot *found = byId.find(itemId);
        return found && eraseFound(itemId, *found);
    }

    bool eraseByTerId(uint32_t terId)
    {
        if (size() == 0)
            return false;
        KeyIds *k = byTerId.find(terId);
        if (!k)
            return false;
        const Slot *found = byId.find(k->minId);
        if (!found)
            return false;
        // The only entry holding the terminal id (the common case: a
        // lowered hand's speech entries) takes its key entry, found already,
        // with it.
        return eraseFound(k->minId, *found, k->count == 1 ? k : nullptr);
    }

    bool eraseBySuid(int suid)
    {
        uint32_t id = 0;
        return lowestIdBySuid(suid, &id) && erase(id);
    }

    void clear()
    {
        if (layout)
            journal.reshape();
        byId.forEach([this](uint32_t, const Slot &slot) { pool.release(slot.node); });
        entries.clear();
        byId.clear();
        byTerId.clear();
        bySuid.clear();
        sources = 0;
    }

private:
    // The removal of the entry `found` points at (the id's). `onlyTerKey`,
    // when given, is the terminal id's key entry, held by this entry alone.
    bool eraseFound(uint32_t itemId, const Slot &found, KeyIds *onlyTerKey = nullptr)
    {
        const Slot slot = found;
        byId.eraseFound(&found);
        if (layout)
            journal.reshape();
        sources -= slot.sources;
        if (onlyTerKey) {
            byTerId.eraseFound(onlyTerKey);
            dropSuidKey(itemId, slot.node->item.state());
        } else {
            dropKeys(itemId, slot.node->item.state());
        }
        if (ordered) {
            if (spare.size() < kSpareEntries)
                spare.push_back(entries.extract(slot.at));
            else
                entries.erase(slot.at);
        }
        pool.release(slot.node);
        return true;
    }

    // True when the entry's count changed.
    bool recount(Slot &slot, const RRazUvodaItemState &state)
    {
        const uint32_t now = sourcesOf(state);
        const bool changed = now != slot.sources;
        sources = sources - slot.sources + now;
        slot.sources = now;
        return changed;
    }

    // The lowest item id whose state has the user id.
    bool lowestIdBySuid(int suid, uint32_t *id) const
    {
        if (suidIndexed) {
            const KeyIds *k = bySuid.find(static_cast<uint32_t>(suid));
            if (k)
                *id = k->minId;
            return k != nullptr;
        }
        bool seen = false;
        byId.forEach([&](uint32_t itemId, const Slot &slot) {
            if (slot.node->item.state().suid() == suid && (!seen || itemId < *id)) {
                *id = itemId;
                seen = true;
            }
        });
        return seen;
    }

    void setNode(Slot &slot, Node *n)
    {
        slot.node = n;
        if (ordered)
            slot.at->second = n;
    }

    void link(uint32_t itemId, Node *n)
    {
        Slot slot;
        slot.node = n;
        slot.sources = sourcesOf(n->item.state());
        sources += slot.sources;
        if (ordered) {
            if (!spare.empty()) {
                auto handle = std::move(spare.back());
                spare.pop_back();
                handle.key() = itemId;
                handle.mapped() = n;
                slot.at = entries.insert(std::move(handle)).position;
            } else {
                slot.at = entries.emplace(itemId, n).first;
            }
        }
        byId.get(itemId, slot);
        addKeys(itemId, n->item.state());
        journal.note(itemId);
        if (layout)
            journal.reshape();
    }

    static void addKey(IdIndex<KeyIds> &index, uint32_t key, uint32_t itemId)
    {
        KeyIds &k = index.get(key, KeyIds{itemId, 0});
        if (itemId < k.minId)
            k.minId = itemId;
        ++k.count;
    }

    void addKeys(uint32_t itemId, const RRazUvodaItemState &state)
    {
        addKey(byTerId, state.terId(), itemId);
        if (suidIndexed)
            addKey(bySuid, static_cast<uint32_t>(state.suid()), itemId);
    }

    // Takes the id out of both key entries of `state`. When it was the
    // lowest of several, the next one is found by a walk of the list: keys
    // held twice are rare.
    void dropKeys(uint32_t itemId, const RRazUvodaItemState &state)
    {
        const uint32_t terId = state.terId();
        dropKey(byTerId, terId, itemId,
                [terId](const RRazUvodaItemState &s) { return s.terId() == terId; });
        dropSuidKey(itemId, state);
    }

    void dropSuidKey(uint32_t itemId, const RRazUvodaItemState &state)
    {
        if (!suidIndexed)
            return;
        const uint32_t suid = static_cast<uint32_t>(state.suid());
        dropKey(bySuid, suid, itemId, [suid](const RRazUvodaItemState &s) {
            return static_cast<uint32_t>(s.suid()) == suid;
        });
    }

    template <typename Match>
    void dropKey(IdIndex<KeyIds> &index, uint32_t key, uint32_t itemId, Match match)
    {
        KeyIds *k = index.find(key);
        if (!k)
            return;
        if (--k->count == 0) {
            index.eraseFound(k);
            return;
        }
        if (k->minId != itemId)
            return;
        // The lowest other id whose state holds the key (the index is not
        // changed during the walk, so `k` stays valid).
        uint32_t next = 0;
        bool seen = false;
        byId.forEach([&](uint32_t id, const Slot &slot) {
            if (id != itemId && match(slot.node->item.state()) && (!seen || id < next)) {
                next = id;
                seen = true;
            }
        });
        if (seen)
            k->minId = next;
    }
};

// Declared in the order of their destruction's needs: the lists give their
// nodes back to the pool, so the pool goes last.
struct RTerminalTable::Lists
{
    Journal journal;
    Node::Pool pool;
    List online{pool, journal, true, true, true, true};
    List offline{pool, journal, true, true};
    List special{pool, journal, true, true};
    List wait{pool, journal, true, true};
    List speech{pool, journal, false, false, false};
    List speechShow{pool, journal, false, false, false};
    List speechNotShow{pool, journal, false, false, false};
    // The state a change by terminal id is made on, kept so that its texts
    // and source lists keep their room from one change to the next; busy
    // while a change runs.
    RRazUvodaItemState scratch;
    bool scratchBusy = false;

    // Whether `node` is held by its own entry under `id` and, besides, at
    // most by the two speech lists' entries under `id` (which a raised hand
    // puts in again): then a change may write it in place.
    bool heldByItsEntryAndSpeech(const Node *node, uint32_t id) const
    {
        return node->refs == 1u + (speech.node(id) == node ? 1u : 0u) +
                                 (speechNotShow.node(id) == node ? 1u : 0u);
    }

    // The item id out of every main list but `home` and out of the waiting
    // list, as a change that keeps the terminal under its id in `home` makes
    // it.
    void leaveAllBut(const List *home, uint32_t id)
    {
        if (home != &online)
            online.erase(id);
        if (home != &special)
            special.erase(id);
        if (home != &offline)
            offline.erase(id);
        wait.erase(id);
    }
};

// ---- construction -----------------------------------------------------

RTerminalTable::RTerminalTable()
    : m_d(std::make_unique<Lists>())
{}

RTerminalTable::~RTerminalTable()
{
    clearItems();
}

void RTerminalTable::clearItems()
{
    RRevisionLocker lock(m_lock, m_revision);
    m_d->online.clear();
    m_d->offline.clear();
    m_d->special.clear();
    m_d->wait.clear();
    clearSpeechLocked();
    m_pollList = slothjson::RRtcPollTables_t();
}

void RTerminalTable::clearWaitGroupItems()
{
    RRevisionLocker lock(m_lock, m_revision);
    m_d->wait.clear();
}

// ---- insertion --------------------------------------------------------

int RTerminalTable::addItem(uint32_t itemId, const RRazUvodaItemState &state)
{
    RRevisionLocker lock(m_lock, m_revision);
    if (state.groupType() == 1) {
        m_d->wait.assign(itemId, state);
        return 0;
    }
    Node *stored = nullptr;
    if (state.isOnline() && state.specialType() == 0) {
        if (traceOn(2))
            rtraceLog(2, "RTerminalTable::addItem::updateItem::state:{0}", state.logText());
        stored = m_d->online.assign(itemId, state);
    } else if (state.isOnline()) {
        stored = m_d->special.assign(itemId, state);
    } else {
        stored = m_d->offline.assign(itemId, state);
    }
    if (state.isHandup())
        putSpeech(itemId, state, stored);
    return 0;
}

int RTerminalTable::updateItemAutoCreate(uint32_t itemId, const RRazUvodaItemState &state)
{
    RRevisionLocker lock(m_lock, m_revision);
    return updateItemAutoCreateLocked(itemId, state);
}

int RTerminalTable::updateItemAutoCreateLocked(uint32_t itemId, const RRazUvodaItemState &state)
{
    if (selectItemByAttendIdLocked(itemId).isValid())
        return changeItemStateLocked(itemId, state);
    if (state.isOnline() || state.terId() != 0) {
        Node *stored = nullptr;
        if (state.specialType() == 0) {
            if (traceOn(2))
                rtraceLog(2, "RTerminalTable::updateItemAutoCreate::updateItem::id:{0}, state:{1}",
                          itemId, state.logText());
            stored = m_d->online.assign(itemId, state);
        } else {
            stored = m_d->special.assign(itemId, state);
        }
        if (state.isHandup())
            putSpeech(itemId, state, stored);
    } else {
        m_d->offline.assign(itemId, state);
    }
    return 0;
}

int RTerminalTable::updateItems(const ItemList &items)
{
    RRevisionLocker lock(m_lock, m_revision);
    for (const auto &item : items)
        updateItemAutoCreateLocked(item.id(), item.state());
    return 0;
}

int RTerminalTable::updateItemByTermId(const RRazUvodaItemState &state, List &list)
{
    const auto *found = list.findByTerId(state.terId());
    if (!found)
        return -1;
    list.assign(found->id(), state);
    return 0;
}

// ---- state changes ----------------------------------------------------

int RTerminalTable::changeItemState(uint32_t itemId, const RRazUvodaItemState &state)
{
    RRevisionLocker lock(m_lock, m_revision);
    return changeItemStateLocked(itemId, state);
}

int RTerminalTable::changeItemStateLocked(uint32_t itemId, const RRazUvodaItemState &state)
{
    if (traceOn(1))
        rtraceLog(1, "RTerminalTable::changeItemState:itemId:{0},termInfo:{1}", itemId,
                  state.logText());
    return updateTermStateLocked(selectItemByAttendIdLocked(itemId), state);
}

int RTerminalTable::changeTermStateBySuid(const RRazUvodaItemState &state)
{
    RRevisionLocker lock(m_lock, m_revision);
    return updateTermStateLocked(selectItemBySuidLocked(state.suid()), state);
}

int RTerminalTable::updateTermState(const RRazUvodaItem &item, const RRazUvodaItemState &state)
{
    RRevisionLocker lock(m_lock, m_revision);
    return updateTermStateLocked(item, state);
}

int RTerminalTable::updateTermStateLocked(const RRazUvodaItem &item,
                                          const RRazUvodaItemState &state)
{
    if (!item.isValid())
        return -1;
    uint32_t finalId = item.id();
    Node *stored = nullptr;
    // A lowered hand's speech entries go first when the item id stays: the
    // steps below neither read nor move them then, and the terminal's own
    // entry, no longer shared, is changed in place instead of copied.
    const bool speechFirst = !state.isHandup() && (state.groupType() != 0 ||
                                                   keepsItemId(item.id(), item.state(), state));
    if (speechFirst)
        removeFromSpeechById(item.id());
    if (state.groupType() == 1) {
        stored = m_d->wait.assign(item.id(), state);
        removeMainRoomTerm(item.id());
    } else if (state.groupType() == 0) {
        updateMainRoomTerm(item.id(), item.state(), state, &finalId, &stored);
        m_d->wait.erase(item.id());
    }
    // The speech lists are keyed by item id: a raised hand is stored under
    // the id the terminal now has, a lowered one removed by that key.
    if (state.isHandup())
        putSpeech(finalId, state, stored);
    else if (!speechFirst)
        removeFromSpeechById(finalId);
    return 0;
}

// Whether `state` written over `found` (held in `home`, the online or the
// special list) is a main-room terminal online in the list its special type
// (0 or 1) names, under an online id, that keeps its user id, online flag,
// special type and group: then the general change keeps its id and its list.
bool RTerminalTable::isPlainMainRoomChange(const List &home, const RRazUvodaItem &found,
                                           const RRazUvodaItemState &state) const
{
    const uint32_t id = found.id();
    const RRazUvodaItemState &o = found.state();
    const bool idIsOnline = id >= RIdCounter::kOnlineFirst && id <= RIdCounter::kOnlineLast;
    return idIsOnline && o.groupType() == 0 && state.groupType() == 0 && o.isOnline() &&
           state.isOnline() && o.suid() == state.suid() &&
           o.specialType() == (&home == &m_d->online ? 0 : 1) &&
           state.specialType() == o.specialType();
}

int RTerminalTable::changeTermState(uint32_t terId, const RRazUvodaItemState &state)
{
    if (traceOn(1))
        rtraceLog(1, "RTerminalTable::changeTermState:termId:{0},termInfo:{1}", terId,
                  state.logText());
    RRevisionLocker lock(m_lock, m_revision);
    if (terId == 0)
        return -1;
    List *home = &m_d->online;
    // The terminal's entry, kept for the write: the steps before it change
    // only the speech lists.
    List::Slot *at = home->slotByTerId(terId);
    if (!at) {
        home = &m_d->special;
        at = home->slotByTerId(terId);
    }
    const RRazUvodaItem *found = at ? &at->node->item : nullptr;
    if (found && isPlainMainRoomChange(*home, *found, state)) {
        // The common change (a hand, a microphone, a camera, a name): the
        // terminal keeps its id and its list, so the general steps below
        // come down to these, in their order.
        const uint32_t id = found->id();
        if (!state.isHandup())
            removeSpeechByTerId(terId);
        Node *own = at->node;
        // A node its own entry alone holds is written in place anyway: the
        // speech lists are looked into only for a shared one.
        if (state.isHandup() && own->refs > 1 && own->item.state().terId() == state.terId() &&
            m_d->heldByItsEntryAndSpeech(own, id))
            m_d->pool.writeThrough = own;
        if (traceOn(2) && home == &m_d->online)
            rtraceLog(2,
                      "RTerminalTable::updateMainRoomTerm::updateItem_2::id:{0}, "
                      "nickName:{1},videoState:{2}",
                      id, state.nickName(), static_cast<int>(state.videoState()));
        Node *stored = home->assignAt(*at, id, state);
        m_d->pool.writeThrough = nullptr;
        m_d->leaveAllBut(home, id);
        if (state.isHandup())
            putSpeech(id, state, stored);
        return 0;
    }
    if (found) {
        const uint32_t id = found->id();
        uint32_t finalId = id;
        Node *stored = nullptr;
        // As in updateTermStateLocked: a lowered hand leaves the speech
        // lists first when nothing below moves them.
        const bool speechFirst =
            !state.isHandup() && (state.groupType() != 0 || keepsItemId(id, found->state(), state));
        if (speechFirst)
            removeSpeechByTerId(terId);
        if (state.groupType() == 1) {
            m_d->online.eraseByTerId(terId);
            m_d->special.eraseByTerId(terId);
            // A terminal sent to the waiting area is kept there, not lost.
            stored = m_d->wait.assign(id, state);
        } else if (state.groupType() == 0) {
            // While the hand stays up, the terminal's entry and its speech
            // entries all take this state. When they are all that holds the
            // stored copy and its keys stay, the copy changes in place for
            // all of them.
            Node *own = home->node(id);
            if (state.isHandup() && own->item.state().terId() == state.terId() &&
                own->item.state().suid() == state.suid() &&
                own->refs == 1u + (m_d->speech.node(id) == own ? 1u : 0u) +
                                 (m_d->speechNotShow.node(id) == own ? 1u : 0u))
                m_d->pool.writeThrough = own;
            // The old state is read before the lists change.
            const RRazUvodaItemState &o = found->state();
            updateMainRoomTerm(id, o, state, &finalId, &stored);
            m_d->pool.writeThrough = nullptr;
            m_d->wait.erase(id);
        }
        if (state.isHandup())
            putSpeech(finalId, state, stored);
        else if (!speechFirst)
            removeSpeechByTerId(terId);
        return 0;
    }
    if (state.isHandup()) {
        updateItemByTermId(state, m_d->speech);
        updateItemByTermId(state, m_d->speechNotShow);
    } else {
        removeSpeechByTerId(terId);
    }
    return -1;
}

int RTerminalTable::modifyTermState(uint32_t terId, const StateChange &change)
{
    RRevisionLocker lock(m_lock, m_revision);
    if (terId == 0)
        return -1;
    const RRazUvodaItem *found = m_d->online.findByTerId(terId);
    if (!found)
        found = m_d->special.findByTerId(terId);
    if (!found)
        return -1;
    if (m_d->scratchBusy) {
        // A change that changes the table itself (against its contract):
        // the kept state is in use, so this one gets its own.
        RRazUvodaItemState state = found->state();
        if (!change(state))
            return 0;
        return changeTermState(terId, state);
    }
    // The change is made on the state as its copy would be, built in the
    // kept one: emptied source lists take the stored sources as a new
    // copy's do.
    RRazUvodaItemState &state = m_d->scratch;
    state.clearSources();
    state = found->state();
    state.normalise();
    // Busy until the write is done, however the change ends.
    struct Busy
    {
        bool &flag;
        ~Busy() { flag = false; }
    };
    m_d->scratchBusy = true;
    const Busy busy{m_d->scratchBusy};
    if (!change(state))
        return 0;
    // The lock is recursive: the write is the same step as the read.
    return changeTermState(terId, state);
}

int RTerminalTable::modifyTermStateBySuid(int suid, const StateChange &change)
{
    RRevisionLocker lock(m_lock, m_revision);
    List *home = nullptr;
    const RRazUvodaItem *found = nullptr;
    for (List *l : {&m_d->online, &m_d->special, &m_d->offline, &m_d->wait}) {
        if ((found = l->findBySuid(suid))) {
            home = l;
            break;
        }
    }
    if (!found)
        return -1;
    if (m_d->scratchBusy) {
        // As in modifyTermState: a change made inside another's gets states
        // of its own.
        const RRazUvodaItem item = *found;
        RRazUvodaItemState state = item.state();
        if (!change(state))
            return 0;
        return updateTermStateLocked(item, state);
    }
    // The write reads of the old state only what decides the lists and the
    // id, and the change may touch the table against its contract: those
    // are kept, not the whole item.
    const uint32_t id = found->id();
    const RRazUvodaItemState &f = found->state();
    const uint32_t oldTerId = f.terId();
    const int oldSuid = f.suid();
    const bool oldOnline = f.isOnline();
    const int oldSpecial = f.specialType();
    const int oldGroup = f.groupType();
    const bool oldHandup = f.isHandup();
    RRazUvodaItemState &state = m_d->scratch;
    state.clearSources();
    state = f;
    state.normalise();
    struct Busy
    {
        bool &flag;
        ~Busy() { flag = false; }
    };
    m_d->scratchBusy = true;
    const Busy busy{m_d->scratchBusy};
    if (!change(state))
        return 0;
    // The common change (a microphone, a camera, a name) of a main-room
    // terminal online in the list its special type (0 or 1) names, under an
    // online id, that keeps its user id, online flag, special type and
    // group: the general write keeps the id and the list then, and is
    // written here in its order without building the old item.
    const bool idIsOnline = id >= RIdCounter::kOnlineFirst && id <= RIdCounter::kOnlineLast;
    const bool plain =
        oldGroup == 0 && oldOnline && idIsOnline &&
        ((oldSpecial == 0 && home == &m_d->online) || (oldSpecial == 1 && home == &m_d->special));
    if (plain && state.suid() == oldSuid && state.isOnline() && state.specialType() == oldSpecial &&
        state.groupType() == 0 && home->find(id)) {
        // A lowered hand's speech entries go first, as in the general write.
        if (!state.isHandup())
            removeFromSpeechById(id);
        if (traceOn(2) && home == &m_d->online)
            rtraceLog(2,
                      "RTerminalTable::updateMainRoomTerm::updateItem_2::id:{0}, "
                      "nickName:{1},videoState:{2}",
                      id, state.nickName(), static_cast<int>(state.videoState()));
        Node *stored = home->assign(id, state);
        m_d->leaveAllBut(home, id);
        if (state.isHandup())
            putSpeech(id, state, stored);
        return 0;
    }
    RRazUvodaItemState old;
    old.setTerId(oldTerId);
    old.setSuid(oldSuid);
    old.setOnline(oldOnline);
    old.setSpecialType(oldSpecial);
    old.setGroupType(oldGroup);
    old.setHandup(oldHandup);
    return updateTermStateLocked(RRazUvodaItem(id, old), state);
}

int RTerminalTable::setTermAudioStateBySuid(int suid, Zq::eAudioState audio)
{
    RRevisionLocker lock(m_lock, m_revision);
    List *home = nullptr;
    const RRazUvodaItem *found = nullptr;
    for (List *l : {&m_d->online, &m_d->special, &m_d->offline, &m_d->wait}) {
        if ((found = l->findBySuid(suid))) {
            home = l;
            break;
        }
    }
    const uint32_t id = found ? found->id() : 0;
    const bool idIsOnline = id >= RIdCounter::kOnlineFirst && id <= RIdCounter::kOnlineLast;
    // The common case of modifyTermStateBySuid's own shortcut: a main-room
    // terminal online in the list its special type names, under an online
    // id; the microphone decides no list. Anything else takes that change,
    // which counts itself.
    if (!found || m_d->scratchBusy || !idIsOnline || found->state().groupType() != 0 ||
        !found->state().isOnline() ||
        !((found->state().specialType() == 0 && home == &m_d->online) ||
          (found->state().specialType() == 1 && home == &m_d->special))) {
        lock.unchanged();
        return modifyTermStateBySuid(suid, [audio](RRazUvodaItemState &s) {
            s.setAudioState(audio);
            return true;
        });
    }
    const bool up = found->state().isHandup();
    // As there: a lowered hand's speech entries go first.
    if (!up)
        removeFromSpeechById(id);
    Node *stored = home->node(id);
    // Changed in place when no list but this one and the speech lists the
    // raised hand is put in again hold it, else a copy of its own, as the
    // store makes. A node its own entry alone holds needs no look into the
    // speech lists.
    if (stored->refs == 1 || (up && m_d->heldByItsEntryAndSpeech(stored, id))) {
        RRazUvodaItemState &state = stored->item.changeState();
        m_d->journal.note(id);
        state.normalise();
        state.setAudioState(audio);
    } else {
        RRazUvodaItemState state(stored->item.state());
        state.normalise();
        state.setAudioState(audio);
        stored = home->assign(id, state);
    }
    const RRazUvodaItemState &n = stored->item.state();
    if (traceOn(2) && home == &m_d->online)
        rtraceLog(2,
                  "RTerminalTable::updateMainRoomTerm::updateItem_2::id:{0}, "
                  "nickName:{1},videoState:{2}",
                  id, n.nickName(), static_cast<int>(n.videoState()));
    m_d->leaveAllBut(home, id);
    if (up)
        putSpeech(id, n, stored);
    return 0;
}

int RTerminalTable::setTermHandup(uint32_t terId, bool up)
{
    RRevisionLocker lock(m_lock, m_revision);
    if (terId == 0)
        return -1;
    List *home = &m_d->online;
    const RRazUvodaItem *found = home->findByTerId(terId);
    if (!found) {
        home = &m_d->special;
        found = home->findByTerId(terId);
    }
    if (!found)
        return -1;
    const uint32_t id = found->id();
    const RRazUvodaItemState &o = found->state();
    // The common case: a main-room terminal online in the list its special
    // type names, under an online id. Its change keeps the id and the list,
    // so only its own entry and its speech entries change. Anything else
    // (a waiting or offline state, another special type, an id from the
    // other side) takes the general change.
    const bool idIsOnline = id >= RIdCounter::kOnlineFirst && id <= RIdCounter::kOnlineLast;
    const bool plain = o.groupType() == 0 && o.isOnline() && idIsOnline &&
                       o.specialType() == (home == &m_d->online ? 0 : 1);
    if (!plain) {
        return modifyTermState(terId, [up](RRazUvodaItemState &s) {
            s.setHandup(up);
            return true;
        });
    }
    // As changeTermState: a lowered hand leaves the speech lists first (by
    // terminal id), so that the terminal's entry is no longer shared.
    if (!up)
        removeSpeechByTerId(terId);
    Node *stored = home->node(id);
    // Changed in place when no list but this one and the two speech lists
    // the raised hand goes into holds it (the general change's write
    // through), else a copy of its own, as the general change's store makes.
    // A node its own entry alone holds needs no look into the speech lists.
    if (stored->refs == 1 || (up && m_d->heldByItsEntryAndSpeech(stored, id))) {
        // The stored state becomes what its copy with the new hand is.
        RRazUvodaItemState &state = stored->item.changeState();
        m_d->journal.note(id);
        state.normalise();
        state.setHandup(up);
    } else {
        RRazUvodaItemState state(stored->item.state());
        state.setHandup(up);
        stored = home->assign(id, state);
    }
    // The general change's lines, in its order: the new state, then the
    // main-room move's.
    const RRazUvodaItemState &n = stored->item.state();
    if (traceOn(1))
        rtraceLog(1, "RTerminalTable::changeTermState:termId:{0},termInfo:{1}", terId, n.logText());
    if (traceOn(2) && home == &m_d->online)
        rtraceLog(2,
                  "RTerminalTable::updateMainRoomTerm::updateItem_2::id:{0}, "
                  "nickName:{1},videoState:{2}",
                  id, n.nickName(), static_cast<int>(n.videoState()));
    // The same id in another main list leaves it, as the general change's
    // does.
    m_d->leaveAllBut(home, id);
    if (up)
        putSpeech(id, n, stored);
    return 0;
}

int RTerminalTable::updateMainRoomTerm(uint32_t id, const RRazUvodaItemState &o,
                                       const RRazUvodaItemState &n, uint32_t *finalId,
                                       Node **stored)
{
    *finalId = id;
    *stored = nullptr;
    if (o.suid() != n.suid())
        return -1;
    const int os = o.specialType();
    const int ns = n.specialType();
    const bool oOnline = o.isOnline();
    if (oOnline && n.isOnline() && !((os == 0 || os == 1) && (ns == 0 || ns == 1)))
        return 0;

    // Online and offline item ids come from disjoint ranges, so a terminal
    // keeps its id only while it stays on the same side, and an id from the
    // other side (one that came by the waiting area) is replaced too.
    uint32_t target = id;
    if (!keepsItemId(id, o, n))
        target =
            n.isOnline() ? RIdCounter::onlineItems().next() : RIdCounter::offlineItems().next();

    if (traceOn(2) && n.isOnline() && ns == 0) {
        if (!oOnline)
            rtraceLog(2, "RTerminalTable::updateMainRoomTerm::updateItem_3::id:{0}, state:{1}", id,
                      n.logText());
        else if (os == 1)
            rtraceLog(2, "RTerminalTable::updateMainRoomTerm::updateItem_1::state:{0}",
                      n.logText());
        else
            rtraceLog(2,
                      "RTerminalTable::updateMainRoomTerm::updateItem_2::id:{0}, "
                      "nickName:{1},videoState:{2}",
                      id, n.nickName(), static_cast<int>(n.videoState()));
    }
    // `o` may live in one of the lists: it is not read below.
    List &to = !n.isOnline() ? m_d->offline : ns == 0 ? m_d->online : m_d->special;
    if (target == id && to.find(id)) {
        // Same list, same id: changed in place. A terminal may also sit in
        // a list its old state does not name; take it out of the others.
        *stored = to.assign(id, n);
        for (List *l : {&m_d->online, &m_d->special, &m_d->offline}) {
            if (l != &to)
                l->erase(id);
        }
        return 0;
    }
    const RRazUvodaItemState next = n; // `n` is the caller's; copied before erasing
    removeMainRoomTerm(id);
    *stored = to.assign(target, next);
    if (target != id)
        rekeySpeech(id, *stored);
    *finalId = target;
    return 0;
}

int RTerminalTable::updateWaitTerm(const RRazUvodaItem &item)
{
    RRevisionLocker lock(m_lock, m_revision);
    if (item.state().groupType() != 1)
        return -1;
    m_d->wait.put(item);
    return 0;
}

int RTerminalTable::copyIntoWaitTerm(int suid, const StateChange &change)
{
    RRevisionLocker lock(m_lock, m_revision);
    RRazUvodaItem item = selectItemBySuidLocked(suid);
    if (!item.isValid())
        return -1;
    RRazUvodaItemState state = item.state();
    if (!change(state))
        return 0;
    if (state.groupType() != 1)
        return -1;
    item.setItemState(state);
    m_d->wait.put(item);
    return 0;
}

// ---- removal ----------------------------------------------------------

void RTerminalTable::removeMainRoomTerm(uint32_t itemId)
{
    m_d->online.erase(itemId);
    m_d->special.erase(itemId);
    m_d->offline.erase(itemId);
}

int RTerminalTable::removeItem(uint32_t itemId)
{
    RRevisionLocker lock(m_lock, m_revision);
    removeFromSpeechById(itemId);
    if (m_d->online.erase(itemId) || m_d->special.erase(itemId))
        return 0;
    return m_d->offline.erase(itemId) ? 0 : -1;
}

int RTerminalTable::removeItemBySuid(int suid)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_d->speech.eraseBySuid(suid);
    m_d->speechNotShow.eraseBySuid(suid);
    m_d->speechShow.eraseBySuid(suid);
    if (m_d->online.eraseBySuid(suid) || m_d->special.eraseBySuid(suid))
        return 0;
    return m_d->offline.eraseBySuid(suid) ? 0 : -1;
}

int RTerminalTable::removeTerm(uint32_t terId)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_d->speech.eraseByTerId(terId);
    m_d->speechNotShow.eraseByTerId(terId);
    m_d->speechShow.eraseByTerId(terId);
    if (m_d->online.eraseByTerId(terId))
        return 0;
    return m_d->special.eraseByTerId(terId) ? 0 : -1;
}

// ---- lookups ----------------------------------------------------------

RRazUvodaItem RTerminalTable::selectItemByAttendIdLocked(uint32_t itemId) const
{
    for (const List *l : {&m_d->online, &m_d->special, &m_d->offline, &m_d->wait}) {
        if (const auto *item = l->find(itemId))
            return *item;
    }
    return RRazUvodaItem();
}

RRazUvodaItem RTerminalTable::selectItemBySuidLocked(int suid) const
{
    for (const List *l : {&m_d->online, &m_d->special, &m_d->offline, &m_d->wait}) {
        if (const auto *item = l->findBySuid(suid))
            return *item;
    }
    return RRazUvodaItem();
}

RRazUvodaItem RTerminalTable::selectItemByTermIdLocked(uint32_t terId) const
{
    for (const List *l : {&m_d->online, &m_d->special}) {
        if (const auto *item = l->findByTerId(terId))
            return *item;
    }
    return RRazUvodaItem();
}

RRazUvodaItem RTerminalTable::selectItemByAttendId(uint32_t itemId) const
{
    RRevisionLocker lock(m_lock, m_revision);
    return selectItemByAttendIdLocked(itemId);
}

RRazUvodaItem RTerminalTable::selectItemBySuid(int suid) const
{
    RRevisionLocker lock(m_lock, m_revision);
    return selectItemBySuidLocked(suid);
}

RRazUvodaItem RTerminalTable::selectItemByTermId(uint32_t terId) const
{
    RRevisionLocker lock(m_lock, m_revision);
    return selectItemByTermIdLocked(terId);
}

RRazUvodaItemState RTerminalTable::selectByItemId(uint32_t itemId) const
{
    RRevisionLocker lock(m_lock, m_revision);
    for (const List *l : {&m_d->online, &m_d->special, &m_d->offline, &m_d->wait}) {
        if (const auto *item = l->find(itemId))
            return item->state();
    }
    return RRazUvodaItemState();
}

RRazUvodaItemState RTerminalTable::selectBySuid(int suid) const
{
    RRevisionLocker lock(m_lock, m_revision);
    for (const List *l : {&m_d->online, &m_d->special, &m_d->offline, &m_d->wait}) {
        if (const auto *item = l->findBySuid(suid))
            return item->state();
    }
    return RRazUvodaItemState();
}

RRazUvodaItemState RTerminalTable::selectByTerminalId(uint32_t terId) const
{
    RRevisionLocker lock(m_lock, m_revision);
    for (const List *l : {&m_d->online, &m_d->special}) {
        if (const auto *item = l->findByTerId(terId))
            return item->state();
    }
    return RRazUvodaItemState();
}

void RTerminalTable::readByTerminalId(uint32_t terId, RRazUvodaItemState &into) const
{
    RRevisionLocker lock(m_lock, m_revision);
    for (const List *l : {&m_d->online, &m_d->special}) {
        if (const auto *item = l->findByTerId(terId)) {
            // As the lookup's copy is: a stored state may lack its primary
            // camera (priorities are changed one camera at a time).
            into = item->state();
            into.normalise();
            return;
        }
    }
    into = RRazUvodaItemState();
}

void RTerminalTable::readByTerminalIds(const std::vector<StampedRead> &reads) const
{
    RRevisionLocker lock(m_lock, m_revision);
    for (const StampedRead &read : reads)
        readByTerminalIdLocked(read.terId, *read.into, *read.stamp);
}

bool RTerminalTable::readByTerminalId(uint32_t terId, RRazUvodaItemState &into,
                                      std::uint64_t &stamp) const
{
    RRevisionLocker lock(m_lock, m_revision);
    return readByTerminalIdLocked(terId, into, stamp);
}

bool RTerminalTable::readByTerminalIdLocked(uint32_t terId, RRazUvodaItemState &into,
                                            std::uint64_t &stamp) const
{
    for (const List *l : {&m_d->online, &m_d->special}) {
        if (const auto *item = l->findByTerId(terId)) {
            if (item->stamp() == stamp)
                return false;
            into = item->state();
            into.normalise();
            stamp = item->stamp();
            return true;
        }
    }
    if (stamp == kNoTerminal)
        return false;
    into = RRazUvodaItemState();
    stamp = kNoTerminal;
    return true;
}

void RTerminalTable::visitByTerminalIdWith(uint32_t terId,
                                           void (*call)(void *, const RRazUvodaItemState &),
                                           void *fn) const
{
    static const RRazUvodaItemState none;
    RRevisionLocker lock(m_lock, m_revision);
    for (const List *l : {&m_d->online, &m_d->special}) {
        if (const auto *item = l->findByTerId(terId)) {
            call(fn, item->state());
            return;
        }
    }
    call(fn, none);
}

void RTerminalTable::visitStampedByTerminalIdWith(
    uint32_t terId, void (*call)(void *, const RRazUvodaItemState &, std::uint64_t), void *fn) const
{
    static const RRazUvodaItemState none;
    RRevisionLocker lock(m_lock, m_revision);
    for (const List *l : {&m_d->online, &m_d->special}) {
        if (const auto *item = l->findByTerId(terId)) {
            call(fn, item->state(), item->stamp());
            return;
        }
    }
    call(fn, none, kNoTerminal);
}

void RTerminalTable::readStamps(const std::vector<uint32_t> &terIds,
                                std::vector<std::uint64_t> &stamps) const
{
    stamps.resize(terIds.size());
    RRevisionLocker lock(m_lock, m_revision);
    for (std::size_t i = 0; i < terIds.size(); ++i) {
        const RRazUvodaItem *item = m_d->online.findByTerId(terIds[i]);
        if (!item)
            item = m_d->special.findByTerId(terIds[i]);
        stamps[i] = item ? item->stamp() : kNoTerminal;
    }
}

int RTerminalTable::selectSuidByTerminalId(uint32_t terId) const
{
    RRevisionLocker lock(m_lock, m_revision);
    for (const List *l : {&m_d->online, &m_d->special}) {
        if (const auto *item = l->findByTerId(terId))
            return item->state().suid();
    }
    return 0;
}

uint32_t RTerminalTable::getItemId(int suid) const
{
    RRevisionLocker lock(m_lock, m_revision);
    for (const List *l : {&m_d->online, &m_d->special, &m_d->offline, &m_d->wait}) {
        if (const auto *item = l->findBySuid(suid))
            return item->id();
    }
    return 0;
}

int RTerminalTable::setNicknameVisble(bool visible)
{
    RRevisionLocker lock(m_lock, m_revision);
    if (m_nicknameVisible.load() == visible) {
        lock.unchanged();
        return -1;
    }
    m_nicknameVisible.store(visible);
    return 0;
}

// ---- views ------------------------------------------------------------

RTerminalTable::StateList RTerminalTable::statesOf(const List &list)
{
    StateList out;
    list.forEach([&](uint32_t, const Node *n) { out.push_back(n->item.state()); });
    return out;
}

RTerminalTable::ItemList RTerminalTable::itemsOf(const List &list)
{
    ItemList out;
    list.forEach([&](uint32_t, const Node *n) {
        if (n->item.id() > 0)
            out.push_back(n->item);
    });
    return out;
}

RTerminalTable::StateList RTerminalTable::onlineTerms() const
{
    RRevisionLocker lock(m_lock, m_revision);
    ItemList items = itemsOf(m_d->online);
    sortByTerId(items);
    StateList out;
    for (const auto &i : items)
        out.push_back(i.state());
    return out;
}

RTerminalTable::StateList RTerminalTable::selectSpeicalTerms_ordered() const
{
    RRevisionLocker lock(m_lock, m_revision);
    ItemList items = itemsOf(m_d->special);
    sortByTerId(items);
    StateList out;
    for (const auto &i : items)
        out.push_back(i.state());
    return out;
}

RTerminalTable::StateList RTerminalTable::onlineTermList_ordered() const
{
    RRevisionLocker lock(m_lock, m_revision);
    ItemList special = itemsOf(m_d->special);
    sortByTerId(special);
    special.reverse();
    ItemList online = itemsOf(m_d->online);
    sortByTerId(online);
    StateList out;
    for (const auto &i : special)
        out.push_back(i.state());
    for (const auto &i : online)
        out.push_back(i.state());
    return out;
}

RTerminalTable::StateList RTerminalTable::offlineTerms_ordered() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return statesOf(m_d->offline);
}

RTerminalTable::StateList RTerminalTable::selectSpeechTermList() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return statesOf(m_d->speech);
}

RTerminalTable::StateList RTerminalTable::selectSpeechShowTermList() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return statesOf(m_d->speechShow);
}

RTerminalTable::StateList RTerminalTable::selectSpeechNotShowTermList() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return statesOf(m_d->speechNotShow);
}

RTerminalTable::StateList RTerminalTable::selectWaitTermList() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return statesOf(m_d->wait);
}

RTerminalTable::ItemList RTerminalTable::onlineVideoIterms() const
{
    RRevisionLocker lock(m_lock, m_revision);
    ItemList items = itemsOf(m_d->online);
    sortByTerId(items);
    return items;
}

RTerminalTable::ItemList RTerminalTable::onlineVideoIterms_ordered() const
{
    RRevisionLocker lock(m_lock, m_revision);
    ItemList items = itemsOf(m_d->special);
    items.splice(items.end(), itemsOf(m_d->online));
    sortByTerId(items); // stable: on equal terminal ids the special items stay first
    return items;
}

RTerminalTable::ItemList RTerminalTable::offlinevideoTerms_ordered() const
{
    RRevisionLocker lock(m_lock, m_revision);
    ItemList items = itemsOf(m_d->offline);
    sortByTerId(items);
    return items;
}

RTerminalTable::ItemList RTerminalTable::unmutevideoTerms_ordered() const
{
    RRevisionLocker lock(m_lock, m_revision);
    ItemList items = itemsOf(m_d->online);
    items.remove_if([](const RRazUvodaItem &i) { return i.state().audioState() != Zq::UnMute; });
    sortByTerId(items);
    return items;
}

RTerminalTable::ItemList RTerminalTable::selectSpeechvideoTermList() const
{
    RRevisionLocker lock(m_lock, m_revision);
    ItemList items = itemsOf(m_d->speech);
    sortByTerId(items);
    return items;
}

RTerminalTable::ItemList RTerminalTable::selectWaitvideoTermList() const
{
    RRevisionLocker lock(m_lock, m_revision);
    ItemList items = itemsOf(m_d->wait);
    sortByTerId(items);
    return items;
}

RTerminalTable::ItemMap RTerminalTable::items_all_info() const
{
    RRevisionLocker lock(m_lock, m_revision);
    ItemMap all;
    for (const auto &kv : m_d->online.entries)
        all.emplace_hint(all.end(), kv.first, kv.second->item);
    for (const auto &kv : m_d->special.entries)
        all[kv.first] = kv.second->item;
    for (const auto &kv : m_d->offline.entries)
        all[kv.first] = kv.second->item;
    return all;
}

RTerminalTable::ItemMap RTerminalTable::selectWaitTermList_New() const
{
    RRevisionLocker lock(m_lock, m_revision);
    ItemMap out;
    for (const auto &kv : m_d->wait.entries)
        out.emplace_hint(out.end(), kv.first, kv.second->item);
    return out;
}

std::list<uint32_t> RTerminalTable::selectVideoTerms() const
{
    RRevisionLocker lock(m_lock, m_revision);
    std::list<uint32_t> ids;
    for (const auto &kv : m_d->online.entries)
        ids.push_back(kv.second->item.state().terId());
    ids.sort();
    return ids;
}

int RTerminalTable::selectVideoTermCount() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return static_cast<int>(m_d->online.entries.size());
}

std::list<uint32_t> RTerminalTable::layoutOnlineTerms_ordered() const
{
    return selectVideoTerms();
}

std::list<RTermSrcId> RTerminalTable::layoutOnlineTermSrcs_ordered() const
{
    std::list<RTermSrcId> out;
    readLayoutOnlineTermSrcs_ordered(out);
    return out;
}

void RTerminalTable::readLayoutOnlineTermSrcs_ordered(std::list<RTermSrcId> &into) const
{
    SourceRows none;
    readLayoutOnlineTermSrcs_ordered(into, none);
}

namespace {

// Writes one source over the entry at `at` (appending one at the end) when
// it differs, and steps past it.
void putSource(std::list<RTermSrcId> &into, std::list<RTermSrcId>::iterator &at,
               const RRazUvodaItemState &state, int srcId, bool &changed)
{
    if (at == into.end()) {
        at = into.emplace(at);
        changed = true;
    }
    if (at->terId() != state.terId() || at->srcId() != srcId || at->suid() != state.suid() ||
        at->name() != state.nickName()) {
        at->setTerId(state.terId());
        at->setSrcId(srcId);
        at->setSuid(state.suid());
        at->setName(state.nickName());
        changed = true;
    }
    ++at;
}

// Writes one terminal's sources over the entries from `at` on, in the whole
// read's order: by the video list, a closed one going before an open one
// that follows it only when its source id is smaller.
void putRow(std::list<RTermSrcId> &into, std::list<RTermSrcId>::iterator &at,
            const RRazUvodaItemState &s, bool &changed)
{
    const auto &videos = s.videos();
    if (videos.empty()) {
        putSource(into, at, s, RTermSrcId::kAnySource, changed);
        return;
    }
    bool anyOpen = false;
    bool anyClosed = false;
    for (const auto &v : videos)
        (s.videoState(v.options.id) == Zq::Open ? anyOpen : anyClosed) = true;
    if (!(anyOpen && anyClosed)) {
        for (const auto &v : videos)
            putSource(into, at, s, v.options.id, changed);
        return;
    }
    std::vector<int> open;
    std::vector<int> closed;
    for (const auto &v : videos)
        (s.videoState(v.options.id) == Zq::Open ? open : closed).push_back(v.options.id);
    std::size_t i = 0, j = 0;
    while (i < open.size() && j < closed.size()) {
        if (closed[j] < open[i])
            putSource(into, at, s, closed[j++], changed);
        else
            putSource(into, at, s, open[i++], changed);
    }
    for (; i < open.size(); ++i)
        putSource(into, at, s, open[i], changed);
    for (; j < closed.size(); ++j)
        putSource(into, at, s, closed[j], changed);
}

} // namespace

bool RTerminalTable::readJournalRows(std::list<RTermSrcId> &into, SourceRows &rows,
                                     bool &changed) const
{
    const Journal &j = m_d->journal;
    // The places stand while the list holds the entries they were found
    // in: of the same length and beginning with the same one (a list
    // swapped or moved in does not; see the header for the rest).
    if (!rows.placed || rows.table != j.table || rows.list != &into || rows.length != into.size() ||
        rows.seen < j.reshaped || j.at - rows.seen > Journal::kKept ||
        (!rows.rows.empty() && rows.rows.front().first != into.begin()))
        return false;
    const auto byTerId = [](const SourceRows::Row &r, uint32_t terId) { return r.terId < terId; };
    for (std::uint64_t point = rows.seen; point < j.at; ++point) {
        const uint32_t id = j.ids[point % Journal::kKept];
        const Node *n = m_d->online.node(id);
        // Not an online entry, or one that gives no source: not in the list.
        if (!n || n->item.state().terId() == 0)
            continue;
        const RRazUvodaItemState &s = n->item.state();
        // A row the whole read made of two entries under one terminal id
        // is that read's again.
        const List::KeyIds *keys = m_d->online.byTerId.find(s.terId());
        if (!keys || keys->count != 1)
            return false;
        const auto row = std::lower_bound(rows.rows.begin(), rows.rows.end(), s.terId(), byTerId);
        if (row == rows.rows.end() || row->terId != s.terId() ||
            row->count != std::max<std::size_t>(1, s.videos().size()))
            return false;
        const std::uint64_t stamp = n->item.stamp();
        if (row->stamp == stamp)
            continue;
        auto at = row->first;
        putRow(into, at, s, changed);
        row->stamp = stamp;
    }
    return true;
}

void RTerminalTable::keepReadPoint(std::list<RTermSrcId> &into, SourceRows &rows, bool place) const
{
    if (place) {
        auto at = into.begin();
        for (SourceRows::Row &row : rows.rows) {
            row.first = at;
            at = std::next(at, static_cast<std::ptrdiff_t>(row.count));
        }
        rows.placed = true;
        rows.list = &into;
    }
    rows.table = m_d->journal.table;
    rows.seen = m_d->journal.at;
    rows.length = into.size();
}

bool RTerminalTable::readKeptRows(std::list<RTermSrcId> &into, SourceRows &rows,
                                  bool &changed) const
{
    if (rows.rows.empty())
        return false;
    auto at = into.begin();
    std::size_t k = 0;
    std::size_t length = 0;
    for (const auto &kv : m_d->online.entries) {
        const RRazUvodaItemState &s = kv.second->item.state();
        if (s.terId() == 0)
            continue;
        if (k == rows.rows.size())
            return false;
        SourceRows::Row &row = rows.rows[k];
        const auto &videos = s.videos();
        const std::size_t count = std::max<std::size_t>(1, videos.size());
        // One entry per terminal, in terminal order, each giving as many
        // sources as it did: the kept rows still describe the list.
        if (row.terId != s.terId() || row.count != count)
            return false;
        length += count;
        if (length > into.size())
            return false;
        const std::uint64_t stamp = kv.second->item.stamp();
        ++k;
        if (row.stamp == stamp) {
            at = std::next(at, static_cast<std::ptrdiff_t>(count));
            continue;
        }
        putRow(into, at, s, changed);
        row.stamp = stamp;
    }
    return k == rows.rows.size() && length == into.size();
}

void RTerminalTable::readLayoutOnlineTermSrcs_ordered(std::list<RTermSrcId> &into,
                                                      SourceRows &rows) const
{
    // By terminal id; a terminal's sources in the order of its video list,
    // a closed one going before an open one that follows it only when its
    // source id is smaller (the two runs of one terminal merged by source
    // id, each run kept in its order). A terminal without videos is one
    // closed source with source id -1. The states are read where they are
    // stored, under the lock, and each source is written over an entry
    // `into` already holds (its name into the name's own storage).
    struct Source
    {
        const RRazUvodaItemState *state;
        int srcId;
        bool open;
        std::uint64_t stamp;
    };
    RRevisionLocker lock(m_lock, m_revision);
    // Mostly the entries stand as the kept rows say, in terminal order, and
    // few rows changed since (a camera opened or closed): only those rows'
    // entries are written again, each where it stands, and nothing else is
    // made. Anything else takes the whole read below, which also finishes
    // what this one began.
    bool changed = false;
    if (readJournalRows(into, rows, changed)) {
        rows.changed = changed;
        keepReadPoint(into, rows, false);
        return;
    }
    if (readKeptRows(into, rows, changed)) {
        rows.changed = changed;
        // The entries stand where they stood: the rows' places too, when
        // the last read found them in this list.
        rows.placed = rows.placed && rows.list == &into;
        keepReadPoint(into, rows, !rows.placed);
        return;
    }
    std::vector<Source> all;
    all.reserve(m_d->online.entries.size());
    for (const auto &kv : m_d->online.entries) {
        const auto &s = kv.second->item.state();
        if (s.terId() == 0)
            continue;
        const std::uint64_t stamp = kv.second->item.stamp();
        const auto &videos = s.videos();
        if (videos.empty()) {
            all.push_back({&s, RTermSrcId::kAnySource, false, stamp});
            continue;
        }
        for (const auto &v : videos)
            all.push_back({&s, v.options.id, s.videoState(v.options.id) == Zq::Open, stamp});
    }
    const auto byTer = [](const Source &a, const Source &b) {
        return a.state->terId() < b.state->terId();
    };
    if (!std::is_sorted(all.begin(), all.end(), byTer))
        std::stable_sort(all.begin(), all.end(), byTer);
    auto at = into.begin();
    // A rewritten row mostly writes what its entries hold already (a
    // camera opened or closed): only a difference counts as a change.
    const auto put = [&](const Source &s) {
        if (at == into.end()) {
            at = into.emplace(at);
            changed = true;
        }
        if (at->terId() != s.state->terId() || at->srcId() != s.srcId ||
            at->suid() != s.state->suid() || at->name() != s.state->nickName()) {
            at->setTerId(s.state->terId());
            at->setSrcId(s.srcId);
            at->setSuid(s.state->suid());
            at->setName(s.state->nickName());
            changed = true;
        }
        ++at;
    };
    std::vector<const Source *> open;
    std::vector<const Source *> closed;
    // The kept rows hold for `into` only while it is as long as they say.
    std::size_t keptLength = 0;
    for (const SourceRows::Row &r : rows.rows)
        keptLength += r.count;
    // Whether the entries at `at` are still those of the kept row of the
    // same place: a terminal's run keeps its entries while its row (one
    // stored state) has the stamp it had, until a run changed its length
    // or a terminal came or went before it.
    bool aligned = keptLength == into.size();
    std::vector<SourceRows::Row> &made = rows.spare;
    made.clear();
    made.reserve(all.size());
    for (auto b = all.begin(); b != all.end();) {
        auto e = b;
        bool mixed = false;
        bool oneRow = true;
        while (e != all.end() && e->state->terId() == b->state->terId()) {
            mixed = mixed || e->open != b->open;
            oneRow = oneRow && e->state == b->state;
            ++e;
        }
        const auto count = static_cast<std::size_t>(e - b);
        const std::size_t k = made.size();
        made.push_back({b->state->terId(), oneRow ? b->stamp : 0, count});
        if (aligned && k < rows.rows.size() && rows.rows[k].terId == b->state->terId() &&
            rows.rows[k].count == count && oneRow && rows.rows[k].stamp == b->stamp) {
            at = std::next(at, static_cast<std::ptrdiff_t>(count));
            b = e;
            continue;
        }
        aligned = aligned && k < rows.rows.size() && rows.rows[k].count == count;
        if (!mixed) {
            for (auto it = b; it != e; ++it)
                put(*it);
            b = e;
            continue;
        }
        open.clear();
        closed.clear();
        for (auto it = b; it != e; ++it)
            (it->open ? open : closed).push_back(&*it);
        // One terminal's run: the source ids decide.
        std::size_t i = 0, j = 0;
        while (i < open.size() && j < closed.size()) {
            if (closed[j]->srcId < open[i]->srcId)
                put(*closed[j++]);
            else
                put(*open[i++]);
        }
        for (; i < open.size(); ++i)
            put(*open[i]);
        for (; j < closed.size(); ++j)
            put(*closed[j]);
        b = e;
    }
    if (at != into.end()) {
        into.erase(at, into.end());
        changed = true;
    }
    rows.changed = changed;
    std::swap(rows.rows, rows.spare);
    keepReadPoint(into, rows, true);
}

int RTerminalTable::layoutOnlineTermSrcCount() const
{
    RRevisionLocker lock(m_lock, m_revision);
    // As layoutOnlineTermSrcs_ordered lists them, counted by the list.
    return static_cast<int>(m_d->online.sources);
}

RTerminalTable::OnlineCounts RTerminalTable::onlineCounts() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return {static_cast<int>(m_d->online.entries.size()), static_cast<int>(m_d->online.sources)};
}

std::list<RTermSrcId> RTerminalTable::selectVideoTerms_openVideo() const
{
    RRevisionLocker lock(m_lock, m_revision);
    std::vector<RTermSrcId> out;
    for (const auto &kv : m_d->online.entries) {
        const auto &s = kv.second->item.state();
        if (s.terId() == 0)
            continue;
        const auto &videos = s.videos();
        if (videos.empty()) {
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
    RRevisionLocker lock(m_lock, m_revision);
    return static_cast<int>(m_d->online.size() + m_d->special.size());
}

int RTerminalTable::getUserListCount(int listType) const
{
    RRevisionLocker lock(m_lock, m_revision);
    switch (listType) {
    case 0:
        return static_cast<int>(m_d->online.size() + m_d->offline.size());
    case 1:
        return static_cast<int>(m_d->online.size());
    case 2:
        return static_cast<int>(m_d->offline.size());
    case 3:
        return static_cast<int>(m_d->speech.size());
    case 4: {
        int open = 0;
        for (const auto &kv : m_d->online.entries) {
            if (kv.second->item.state().videoState() == Zq::Open && ++open >= 2)
                return 3;
        }
        return 1;
    }
    default:
        return 0;
    }
}

bool RTerminalTable::stateInVideoItemList(const RRazUvodaItem &item, const ItemList &list)
{
    return std::any_of(list.begin(), list.end(),
                       [&](const RRazUvodaItem &i) { return i.id() == item.id(); });
}

int RTerminalTable::removeByState(const RRazUvodaItem &item, ItemList &list)
{
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const RRazUvodaItem &i) { return i.id() == item.id(); });
    if (it == list.end())
        return -1;
    list.erase(it);
    return 0;
}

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

void RTerminalTable::putSpeech(uint32_t itemId, const RRazUvodaItemState &state, Node *stored)
{
    // The state was just stored under the same id in a main or waiting
    // list: the speech entries share that copy instead of making two more.
    if (stored && stored->item.id() == itemId) {
        m_d->speech.share(stored);
        m_d->speechNotShow.share(stored);
        return;
    }
    m_d->speech.assign(itemId, state);
    m_d->speechNotShow.assign(itemId, state);
}

void RTerminalTable::removeFromSpeechById(uint32_t itemId)
{
    m_d->speech.erase(itemId);
    m_d->speechNotShow.erase(itemId);
    m_d->speechShow.erase(itemId);
}

void RTerminalTable::removeSpeechByTerId(uint32_t terId)
{
    m_d->speech.eraseByTerId(terId);
    m_d->speechNotShow.eraseByTerId(terId);
    m_d->speechShow.eraseByTerId(terId);
}

void RTerminalTable::rekeySpeech(uint32_t oldId, Node *stored)
{
    for (List *l : {&m_d->speech, &m_d->speechShow, &m_d->speechNotShow}) {
        if (l->erase(oldId))
            l->share(stored);
    }
}

void RTerminalTable::clearSpeechLocked()
{
    m_d->speech.clear();
    m_d->speechShow.clear();
    m_d->speechNotShow.clear();
}

int RTerminalTable::updateSpeechTerm(const RRazUvodaItem &item)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_d->speech.put(item);
    return 0;
}

int RTerminalTable::updateSpeechShowTerm(const RRazUvodaItem &item)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_d->speechShow.put(item);
    return 0;
}

int RTerminalTable::updateSpeechNotShowTerm(const RRazUvodaItem &item)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_d->speechNotShow.put(item);
    return 0;
}

int RTerminalTable::removeSpeechTerm(const RRazUvodaItemState &state)
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_d->speech.eraseBySuid(state.suid()) ? 0 : -1;
}

int RTerminalTable::removeSpeechShowTerm(const RRazUvodaItemState &state)
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_d->speechShow.eraseBySuid(state.suid()) ? 0 : -1;
}

int RTerminalTable::removeSpeechNotShowTerm(const RRazUvodaItemState &state)
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_d->speechNotShow.eraseBySuid(state.suid()) ? 0 : -1;
}

void RTerminalTable::clearSpeechItems()
{
    RRevisionLocker lock(m_lock, m_revision);
    clearSpeechLocked();
}

// ---- polling list -----------------------------------------------------

void RTerminalTable::updatePollList(const slothjson::RRtcPollTables_t &tables)
{
    RRevisionLocker lock(m_lock, m_revision);
    auto &lists = m_pollList.pollLists;
    for (const auto &t : tables.pollLists) {
        auto it =
            std::find_if(lists.begin(), lists.end(),
                         [&](const slothjson::RRtcPollTableOptons_t &p) { return p.id == t.id; });
        if (t.optype == 2) {
            if (it != lists.end())
                lists.erase(it);
        } else if (it != lists.end()) {
            it->name = t.name;
            it->suids = t.suids;
        } else {
            lists.push_back(t);
        }
    }
}

void RTerminalTable::clearPollList()
{
    RRevisionLocker lock(m_lock, m_revision);
    m_pollList = slothjson::RRtcPollTables_t();
}

slothjson::RRtcPollTables_t RTerminalTable::getPollList() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_pollList;
}

// ---- waiting list -----------------------------------------------------

int RTerminalTable::removeWaitTerm(const RRazUvodaItem &item)
{
    RRevisionLocker lock(m_lock, m_revision);
    if (item.state().groupType() != 1)
        return -1;
    return m_d->wait.erase(item.id()) ? 0 : -1;
}

int RTerminalTable::removeWaitTerm(int suid)
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_d->wait.eraseBySuid(suid) ? 0 : -1;
}

RRazUvodaItem RTerminalTable::waitItemState(int suid) const
{
    RRevisionLocker lock(m_lock, m_revision);
    const auto *item = m_d->wait.findBySuid(suid);
    return item ? *item : RRazUvodaItem();
}

} // namespace Zq::RRtc
