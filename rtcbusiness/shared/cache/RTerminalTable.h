#pragma once

#include "rtcshared_export.h"

#include "messages/RRtcPollTables_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/shared/cache/RRazUvodaItem.h"
#include "rtcbusiness/shared/cache/RRevisionLocker.h"
#include "rtcbusiness/shared/cache/RTermSrcId.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Zq::RRtc {

// The conference's terminals, kept as items in seven lists keyed by item id:
// online, online special, offline, waiting area and the three speech lists.
// Every operation runs whole under the table's lock and hands out copies.
// Inside, lists holding the same state under the same id (a raised hand's
// speech entries and its online entry) share one stored copy until one of
// them changes.
class RTCSHARED_EXPORT RTerminalTable
{
public:
    // The number of changes of the table's content so far.
    std::uint64_t revision() const { return m_revision.load(std::memory_order_acquire); }
    using ItemMap = std::map<uint32_t, Zq::RRazUvodaItem>;
    using ItemList = std::list<Zq::RRazUvodaItem>;
    using StateList = std::list<Zq::RRazUvodaItemState>;

    RTerminalTable();
    ~RTerminalTable();
    RTerminalTable(const RTerminalTable &) = delete;
    RTerminalTable &operator=(const RTerminalTable &) = delete;

    void clearItems();
    void clearWaitGroupItems();

    int addItem(uint32_t itemId, const Zq::RRazUvodaItemState &state);
    int updateItemAutoCreate(uint32_t itemId, const Zq::RRazUvodaItemState &state);
    int updateItems(const ItemList &items);

    int changeItemState(uint32_t itemId, const Zq::RRazUvodaItemState &state);
    int changeTermStateBySuid(const Zq::RRazUvodaItemState &state);
    int updateTermState(const Zq::RRazUvodaItem &item, const Zq::RRazUvodaItemState &state);
    int changeTermState(uint32_t terId, const Zq::RRazUvodaItemState &state);
    // A terminal's record read, changed and written back in one step under
    // the table's lock, so that a change another thread makes meanwhile is
    // not overwritten with an older copy. The change returns false to write
    // nothing; it runs under the lock and touches nothing but the state.
    // -1, and the change not run, when the table holds no such terminal
    // (among the online and special ones, as selectByTerminalId reads them;
    // by suid, among every list); else what the write answers (0 unwritten).
    using StateChange = std::function<bool(Zq::RRazUvodaItemState &)>;
    int modifyTermState(uint32_t terId, const StateChange &change);
    int modifyTermStateBySuid(int suid, const StateChange &change);
    // A raised or lowered hand: what modifyTermState with a change that sets
    // only the hand stores, keeps in the speech lists, logs and answers,
    // without copying the whole state out and back. The engine's hand
    // indication and the hand requests come through here, one per event.
    int setTermHandup(uint32_t terId, bool up);
    // A microphone's state by user id: what modifyTermStateBySuid with a
    // change that sets only it stores, logs and answers, changed where it is
    // stored. The engine's audio reports come through here, one per event.
    int setTermAudioStateBySuid(int suid, Zq::eAudioState audio);
    int updateWaitTerm(const Zq::RRazUvodaItem &item);
    // A terminal moved into the waiting area: its record as it is now (by
    // suid, as modifyTermStateBySuid finds it), changed, is kept in the
    // waiting list under its id, in one step under the lock; the main-room
    // record stays until the engine tells the leave. -1 without such a
    // terminal or when the changed record is not of the waiting area's group
    // (1); 0 when the change wrote nothing or the copy is kept.
    int copyIntoWaitTerm(int suid, const StateChange &change);

    int removeItem(uint32_t itemId);
    int removeItemBySuid(int suid);
    int removeTerm(uint32_t terId);

    Zq::RRazUvodaItem selectItemByAttendId(uint32_t itemId) const;
    Zq::RRazUvodaItem selectItemBySuid(int suid) const;
    Zq::RRazUvodaItem selectItemByTermId(uint32_t terId) const;
    Zq::RRazUvodaItemState selectByItemId(uint32_t itemId) const;
    Zq::RRazUvodaItemState selectBySuid(int suid) const;
    Zq::RRazUvodaItemState selectByTerminalId(uint32_t terId) const;
    // selectByTerminalId written over `into`.
    void readByTerminalId(uint32_t terId, Zq::RRazUvodaItemState &into) const;
    // The same for a reader that keeps its copy with the row's stamp
    // (RRazUvodaItem::stamp; 0 for no copy yet, kNoTerminal for the state of
    // a terminal the table does not hold): `into` is written, and `stamp`
    // set, only when the row changed since. True when it was written.
    static constexpr std::uint64_t kNoTerminal = 1;
    bool readByTerminalId(uint32_t terId, Zq::RRazUvodaItemState &into, std::uint64_t &stamp) const;
    // The same for many terminals under one lock: each read's state and
    // stamp are written as readByTerminalId writes them.
    struct StampedRead
    {
        uint32_t terId = 0;
        Zq::RRazUvodaItemState *into = nullptr;
        std::uint64_t *stamp = nullptr;
    };
    void readByTerminalIds(const std::vector<StampedRead> &reads) const;
    // Calls `read` with the state selectByTerminalId would copy (a default
    // one for a terminal the table does not hold), under the table's lock
    // and without a copy: `read` may keep nothing of it past the call and
    // must not call back into the table from another thread's lock.
    template <typename Read> void visitByTerminalId(uint32_t terId, Read &&read) const
    {
        using Fn = std::remove_reference_t<Read>;
        visitByTerminalIdWith(
            terId,
            [](void *fn, const Zq::RRazUvodaItemState &state) { (*static_cast<Fn *>(fn))(state); },
            const_cast<void *>(static_cast<const void *>(&read)));
    }
    // The same, with the row's stamp (as readByTerminalId sets it) read
    // under the same lock: `read(state, stamp)`.
    template <typename Read> void visitStampedByTerminalId(uint32_t terId, Read &&read) const
    {
        using Fn = std::remove_reference_t<Read>;
        visitStampedByTerminalIdWith(
            terId,
            [](void *fn, const Zq::RRazUvodaItemState &state, std::uint64_t stamp) {
                (*static_cast<Fn *>(fn))(state, stamp);
            },
            const_cast<void *>(static_cast<const void *>(&read)));
    }
    // The stamps readByTerminalId would set for the terminals of `terIds`,
    // in their order, read under one lock (kNoTerminal for a terminal the
    // table does not hold).
    void readStamps(const std::vector<uint32_t> &terIds, std::vector<std::uint64_t> &stamps) const;
    int selectSuidByTerminalId(uint32_t terId) const;
    uint32_t getItemId(int suid) const;

    int setNicknameVisble(bool visible);
    bool bShowNickname() const { return m_nicknameVisible.load(); }

    // Views.
    StateList onlineTerms() const;
    StateList selectSpeicalTerms_ordered() const;
    StateList onlineTermList_ordered() const;
    StateList offlineTerms_ordered() const;
    StateList selectSpeechTermList() const;
    StateList selectSpeechShowTermList() const;
    StateList selectSpeechNotShowTermList() const;
    StateList selectWaitTermList() const;
    ItemList onlineVideoIterms() const;
    ItemList onlineVideoIterms_ordered() const;
    ItemList offlinevideoTerms_ordered() const;
    ItemList unmutevideoTerms_ordered() const;
    ItemList selectSpeechvideoTermList() const;
    ItemList selectWaitvideoTermList() const;
    ItemMap items_all_info() const;
    ItemMap selectWaitTermList_New() const;
    std::list<uint32_t> selectVideoTerms() const;
    int selectVideoTermCount() const;
    std::list<uint32_t> layoutOnlineTerms_ordered() const;
    std::list<RTermSrcId> layoutOnlineTermSrcs_ordered() const;
    // The same list written over `into` under the table's lock, so that a
    // reader that keeps its list from pass to pass reuses its entries.
    void readLayoutOnlineTermSrcs_ordered(std::list<RTermSrcId> &into) const;
    // What such a reader keeps of the rows its list was written from: per
    // terminal in list order, the row's stamp, how many sources it gave and
    // where its first one stands in the list; and the point in the table's
    // change journal it read at.
    struct SourceRows
    {
        struct Row
        {
            uint32_t terId = 0;
            std::uint64_t stamp = 0;
            std::size_t count = 0;
            std::list<RTermSrcId>::iterator first{};
        };
        std::vector<Row> rows;
        std::vector<Row> spare;
        // Whether the last read changed `into`: an entry written with other
        // ids, user id or name, one added or one gone.
        bool changed = true;
        // The journal's table and point at the last read, the list read
        // into and its length then; `placed` while each row's `first`
        // stands in it.
        std::uint64_t table = 0;
        std::uint64_t seen = 0;
        const std::list<RTermSrcId> *list = nullptr;
        std::size_t length = 0;
        bool placed = false;
    };
    // The same list, where a terminal's sources are written only when its
    // row changed since `rows` was made, or when the rows before it changed
    // how many sources they give: the others' entries stay in `into` as
    // they are (as its reader left them: it may write over their content,
    // but a reader that takes entries out of its list and puts others in,
    // keeping its length and first entry, must make `rows` anew; a list
    // shortened, swapped or moved in is found out). While no entry came,
    // went or changed its place or count since, only the rows the table's
    // journal noted are visited; else every row is. `rows` is kept up to
    // date.
    void readLayoutOnlineTermSrcs_ordered(std::list<RTermSrcId> &into, SourceRows &rows) const;
    // The length of layoutOnlineTermSrcs_ordered, without making the list.
    int layoutOnlineTermSrcCount() const;
    // selectVideoTermCount and layoutOnlineTermSrcCount read together, under
    // one lock (a layout pass asks for both).
    struct OnlineCounts
    {
        int terminals = 0;
        int sources = 0;
    };
    OnlineCounts onlineCounts() const;
    std::list<RTermSrcId> selectVideoTerms_openVideo() const;

    int selectAllOnlineTermCount() const;
    int getUserListCount(int listType) const;

    // On lists the caller owns; they touch no table data.
    static bool stateInVideoItemList(const Zq::RRazUvodaItem &item, const ItemList &list);
    static int removeByState(const Zq::RRazUvodaItem &item, ItemList &list);
    static int removeByState(const Zq::RRazUvodaItemState &state, StateList &list);

    int updateSpeechTerm(const Zq::RRazUvodaItem &item);
    int updateSpeechShowTerm(const Zq::RRazUvodaItem &item);
    int updateSpeechNotShowTerm(const Zq::RRazUvodaItem &item);
    int removeSpeechTerm(const Zq::RRazUvodaItemState &state);
    int removeSpeechShowTerm(const Zq::RRazUvodaItemState &state);
    int removeSpeechNotShowTerm(const Zq::RRazUvodaItemState &state);
    void clearSpeechItems();

    void updatePollList(const slothjson::RRtcPollTables_t &tables);
    void clearPollList();
    slothjson::RRtcPollTables_t getPollList() const;

    int removeWaitTerm(const Zq::RRazUvodaItem &item);
    int removeWaitTerm(int suid);
    Zq::RRazUvodaItem waitItemState(int suid) const;

private:
    // The lists and what they share live in the source file, so that their
    // layout stays out of the many files that include this one.
    struct Node;
    struct List;
    struct Journal;
    struct Lists;

    void clearSpeechLocked() ZQ_REQUIRES(m_lock);
    void removeFromSpeechById(uint32_t itemId) ZQ_REQUIRES(m_lock);
    void rekeySpeech(uint32_t oldId, Node *stored) ZQ_REQUIRES(m_lock);
    void putSpeech(uint32_t itemId, const Zq::RRazUvodaItemState &state, Node *stored)
        ZQ_REQUIRES(m_lock);
    void removeSpeechByTerId(uint32_t terId) ZQ_REQUIRES(m_lock);
    int updateItemByTermId(const Zq::RRazUvodaItemState &state, List &list) ZQ_REQUIRES(m_lock);
    int updateTermStateLocked(const Zq::RRazUvodaItem &item, const Zq::RRazUvodaItemState &state)
        ZQ_REQUIRES(m_lock);
    int updateMainRoomTerm(uint32_t id, const Zq::RRazUvodaItemState &o,
                           const Zq::RRazUvodaItemState &n, uint32_t *finalId, Node **stored)
        ZQ_REQUIRES(m_lock);
    void removeMainRoomTerm(uint32_t itemId) ZQ_REQUIRES(m_lock);
    bool isPlainMainRoomChange(const List &home, const Zq::RRazUvodaItem &found,
                               const Zq::RRazUvodaItemState &state) const ZQ_REQUIRES(m_lock);
    Zq::RRazUvodaItem selectItemByAttendIdLocked(uint32_t itemId) const ZQ_REQUIRES(m_lock);
    Zq::RRazUvodaItem selectItemBySuidLocked(int suid) const ZQ_REQUIRES(m_lock);
    Zq::RRazUvodaItem selectItemByTermIdLocked(uint32_t terId) const ZQ_REQUIRES(m_lock);
    bool readByTerminalIdLocked(uint32_t terId, Zq::RRazUvodaItemState &into,
                                std::uint64_t &stamp) const ZQ_REQUIRES(m_lock);
    int changeItemStateLocked(uint32_t itemId, const Zq::RRazUvodaItemState &state)
        ZQ_REQUIRES(m_lock);
    int updateItemAutoCreateLocked(uint32_t itemId, const Zq::RRazUvodaItemState &state)
        ZQ_REQUIRES(m_lock);
    void visitByTerminalIdWith(uint32_t terId, void (*call)(void *, const Zq::RRazUvodaItemState &),
                               void *fn) const;
    void visitStampedByTerminalIdWith(uint32_t terId,
                                      void (*call)(void *, const Zq::RRazUvodaItemState &,
                                                   std::uint64_t),
                                      void *fn) const;
    // The kept read's short way: true when the entries still stand as the
    // kept rows say, `into` then written over where rows changed. Rows it
    // wrote before it found they do not stand so are left current (their
    // entries and stamps), for the whole read to go on from.
    bool readKeptRows(std::list<RTermSrcId> &into, SourceRows &rows, bool &changed) const
        ZQ_REQUIRES(m_lock);
    // The shorter one still: true when the journal names every row changed
    // since the kept read and none came, went or moved; only those rows are
    // visited. Left as readKeptRows leaves them when false.
    bool readJournalRows(std::list<RTermSrcId> &into, SourceRows &rows, bool &changed) const
        ZQ_REQUIRES(m_lock);
    // Marks `rows` read at the journal's present point, over `into`; with
    // `place`, each row's first entry is found in it anew.
    void keepReadPoint(std::list<RTermSrcId> &into, SourceRows &rows, bool place) const
        ZQ_REQUIRES(m_lock);
    static StateList statesOf(const List &list);
    static ItemList itemsOf(const List &list);

    mutable Zq::RRecursiveMutex m_lock;
    // Counts the changes of the content (see RRevisionLocker).
    RRevision m_revision{0};
    const std::unique_ptr<Lists> m_d ZQ_PT_GUARDED_BY(m_lock);
    slothjson::RRtcPollTables_t m_pollList ZQ_GUARDED_BY(m_lock);
    std::atomic<bool> m_nicknameVisible{true};
};

} // namespace Zq::RRtc
