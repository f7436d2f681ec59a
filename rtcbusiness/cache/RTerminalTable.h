#pragma once

#include "rtcshared_export.h"

#include "messages/RRtcPollTables_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/cache/RRazUvodaItem.h"
#include "rtcbusiness/cache/RTermSrcId.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <unordered_map>

namespace Zq::RRtc {

// The conference's terminals, kept as items in seven lists keyed by item id:
// online, online special, offline, waiting area and the three speech lists.
// Every operation runs whole under the table's lock and hands out copies.
class RTCSHARED_EXPORT RTerminalTable
{
public:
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
    int updateWaitTerm(const Zq::RRazUvodaItem &item);

    int removeItem(uint32_t itemId);
    int removeItemBySuid(int suid);
    int removeTerm(uint32_t terId);

    Zq::RRazUvodaItem selectItemByAttendId(uint32_t itemId) const;
    Zq::RRazUvodaItem selectItemBySuid(int suid) const;
    Zq::RRazUvodaItem selectItemByTermId(uint32_t terId) const;
    Zq::RRazUvodaItemState selectByItemId(uint32_t itemId) const;
    Zq::RRazUvodaItemState selectBySuid(int suid) const;
    Zq::RRazUvodaItemState selectByTerminalId(uint32_t terId) const;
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
    std::list<uint32_t> layoutOnlineTerms_ordered() const;
    std::list<RTermSrcId> layoutOnlineTermSrcs_ordered() const;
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
    // One list with lookups by terminal id and user id; a lookup answers the
    // match with the lowest item id, as a walk in key order would.
    struct List
    {
        // Ordered by item id for the lists; `byId` finds an item without a
        // walk of the tree (map iterators stay valid across other inserts
        // and erases).
        ItemMap items;
        std::unordered_map<uint32_t, ItemMap::iterator> byId;
        std::unordered_map<uint32_t, std::set<uint32_t>> byTerId;
        std::unordered_map<int, std::set<uint32_t>> bySuid;

        List() = default;
        // The index holds iterators into this list's own map.
        List(const List &) = delete;
        List &operator=(const List &) = delete;

        void put(Zq::RRazUvodaItem item);
        // Stores the state under the id: in place when the id is held.
        void assign(uint32_t itemId, const Zq::RRazUvodaItemState &state);
        bool erase(uint32_t itemId);
        void clear();
        const Zq::RRazUvodaItem *find(uint32_t itemId) const;
        const Zq::RRazUvodaItem *findByTerId(uint32_t terId) const;
        const Zq::RRazUvodaItem *findBySuid(int suid) const;
        bool eraseByTerId(uint32_t terId);
        bool eraseBySuid(int suid);
    };

    void clearSpeechLocked() ZQ_REQUIRES(m_lock);
    void removeFromSpeechById(uint32_t itemId) ZQ_REQUIRES(m_lock);
    void rekeySpeech(uint32_t oldId, const Zq::RRazUvodaItem &newItem) ZQ_REQUIRES(m_lock);
    void putSpeech(const Zq::RRazUvodaItem &item) ZQ_REQUIRES(m_lock);
    void putSpeech(uint32_t itemId, const Zq::RRazUvodaItemState &state) ZQ_REQUIRES(m_lock);
    int updateItemByTermId(const Zq::RRazUvodaItemState &state, List &list) ZQ_REQUIRES(m_lock);
    int updateTermStateLocked(const Zq::RRazUvodaItem &item, const Zq::RRazUvodaItemState &state)
        ZQ_REQUIRES(m_lock);
    int updateMainRoomTerm(uint32_t id, const Zq::RRazUvodaItemState &o,
                           const Zq::RRazUvodaItemState &n, uint32_t *finalId) ZQ_REQUIRES(m_lock);
    void removeMainRoomTerm(uint32_t itemId) ZQ_REQUIRES(m_lock);
    Zq::RRazUvodaItem selectItemByAttendIdLocked(uint32_t itemId) const ZQ_REQUIRES(m_lock);
    Zq::RRazUvodaItem selectItemBySuidLocked(int suid) const ZQ_REQUIRES(m_lock);
    Zq::RRazUvodaItem selectItemByTermIdLocked(uint32_t terId) const ZQ_REQUIRES(m_lock);
    int changeItemStateLocked(uint32_t itemId, const Zq::RRazUvodaItemState &state)
        ZQ_REQUIRES(m_lock);
    int updateItemAutoCreateLocked(uint32_t itemId, const Zq::RRazUvodaItemState &state)
        ZQ_REQUIRES(m_lock);
    static StateList statesOf(const ItemMap &map);
    static ItemList itemsOf(const ItemMap &map);

    mutable Zq::RRecursiveMutex m_lock;
    List m_online ZQ_GUARDED_BY(m_lock);
    List m_offline ZQ_GUARDED_BY(m_lock);
    List m_special ZQ_GUARDED_BY(m_lock);
    List m_wait ZQ_GUARDED_BY(m_lock);
    List m_speech ZQ_GUARDED_BY(m_lock);
    List m_speechShow ZQ_GUARDED_BY(m_lock);
    List m_speechNotShow ZQ_GUARDED_BY(m_lock);
    slothjson::RRtcPollTables_t m_pollList ZQ_GUARDED_BY(m_lock);
    std::atomic<bool> m_nicknameVisible{true};
};

} // namespace Zq::RRtc
