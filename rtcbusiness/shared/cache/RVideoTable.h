#pragma once

#include "rtcshared_export.h"

#include "messages/RSelectStreams_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/shared/cache/RRazUvodaSelectBean.h"
#include "rtcbusiness/shared/cache/RRevisionLocker.h"

#include <atomic>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace Zq::RRtc {

// The video streams the library wants: per display mode the selections each
// mode asks for, and the selections requested from the engine now; beside
// them two stream-class ceilings and the receive parameters last stored.
class RTCSHARED_EXPORT RVideoTable
{
public:
    // The number of changes of the table's content so far.
    std::uint64_t revision() const { return m_revision.load(std::memory_order_acquire); }
    using Selections = std::map<RTermSrcId, RRazUvodaSelectBean>;

    RVideoTable();
    ~RVideoTable();
    RVideoTable(const RVideoTable &) = delete;
    RVideoTable &operator=(const RVideoTable &) = delete;

    void clear();

    int maxSelectLevel() const { return m_maxSelectLevel.load(); }
    // The limits are no table content guarded by the lock; a change of
    // either is counted all the same.
    void setMaxSelectLevel(int level) { storeCounted(m_maxSelectLevel, level); }
    int maxSelectLimit() const { return m_maxSelectLimit.load(); }
    void setMaxSelectLimit(int limit) { storeCounted(m_maxSelectLimit, limit); }

    void see(const RTermSrcId &id, const RRazUvodaSelectBean &bean);
    // The same two for a reader that keeps a copy of the current
    // selections with the stamp it was read at (a stamped read, below): when
    // the stamp is the table's own before the write, the copy is changed
    // alike and takes the stamp after it; otherwise both are left as they
    // are, and the next stamped read copies the selections anew.
    void see(const RTermSrcId &id, const RRazUvodaSelectBean &bean, Selections &kept,
             std::uint64_t &stamp);
    void nosee(const RTermSrcId &id, Selections &kept, std::uint64_t &stamp);
    // One entry of a list of requests written to the current selections at
    // once. A close removes the selection of (terId, srcId); an open makes
    // it the largest selection of (terId, fromSrcId) with the request
    // `param` and (terId, srcId) as its source. Plain numbers, so that a
    // caller lists many without a string apiece.
    struct Recording
    {
        std::uint32_t terId = 0;
        int srcId = 0;
        bool opens = false;
        int fromSrcId = 0;
        VimoroRtc::RequestVideoParam param;
    };
    // The list in its order, as see() and nosee() above one after the
    // other with the same kept copy and stamp, under one lock: the largest
    // selections are read there too, and the current selections are stamped
    // once after the last (nothing when the list is empty).
    void record(const std::vector<Recording> &list, Selections &kept, std::uint64_t &stamp);
    void see(Zq::eRtcMode mode, const RRazUvodaSelectBean &bean);
    void nosee(const RTermSrcId &id);
    void nosee(Zq::eRtcMode mode, const RTermSrcId &id);
    void noseeAll(Zq::eRtcMode mode);
    // Makes the mode's selections `wanted` in one write: when they equal
    // what is stored nothing is touched. True when anything was added,
    // replaced or removed.
    // With `stamp`, the mode's stamp after the write goes there: what a
    // stamped read (below) of the same content gives.
    bool updateModeSelections(Zq::eRtcMode mode, const Selections &wanted,
                              std::uint64_t *stamp = nullptr);
    // One entry of a patch: the entry of `key` goes, and `bean`, when
    // given, comes in under that key (the key's own fields, its name
    // included, as given).
    struct Change
    {
        RTermSrcId key;
        const RRazUvodaSelectBean *bean = nullptr;
    };
    // Writes only the listed entries of the mode's selections, for a writer
    // that knows what it wrote last: nothing is touched and false is given
    // back unless the mode's stamp is still `expected` (nobody wrote the
    // mode since). Otherwise the mode is stamped anew, its stamp goes to
    // `stamp`, and true is given back.
    bool patchModeSelections(Zq::eRtcMode mode, const std::vector<Change> &changes,
                             std::uint64_t expected, std::uint64_t &stamp);
    // The mode's stamp as a stamped read (below) would give it.
    std::uint64_t modeSelectionsStamp(Zq::eRtcMode mode) const;
    void noseeTermAllMode(const RTermSrcId &id);
    RRazUvodaSelectBean selected(const RTermSrcId &id) const;
    RRazUvodaSelectBean selected(Zq::eRtcMode mode, const RTermSrcId &id) const;
    Selections selecteds() const;
    Selections selecteds(Zq::eRtcMode mode) const;
    RRazUvodaSelectBean maxSee(const RTermSrcId &id) const;
    // The same three written over the caller's own storage (a map's nodes
    // and a bean's strings are reused), for a reader that asks every pass.
    void readSelecteds(Selections &into) const;
    void readSelecteds(Zq::eRtcMode mode, Selections &into) const;
    void readMaxSee(const RTermSrcId &id, RRazUvodaSelectBean &into) const;
    // Hands `look` the source's largest selection, the one readMaxSee would
    // copy, where it is stored, under the table's lock: for a reader that
    // mostly only compares it. `look` must not call into the table's cache.
    template <typename Look> void visitMaxSee(const RTermSrcId &id, Look &&look) const
    {
        RRevisionLocker lock(m_lock, m_revision);
        look(strongest(id));
    }
    // The same for each entry of `of` in turn under one lock: `look` gets
    // the entry's source, its selection and the source's largest selection.
    template <typename Look> void visitMaxSees(const Selections &of, Look &&look) const
    {
        RRevisionLocker lock(m_lock, m_revision);
        StrongestWalk walk(m_modeSelections);
        for (const auto &[id, bean] : of)
            look(id, bean, walk.strongest(id));
    }
    // The same for the entries of `of` under the sources of `only`, in that
    // order (a source `of` does not hold is passed over).
    template <typename Look>
    void visitMaxSees(const Selections &of, const std::vector<RTermSrcId> &only, Look &&look) const
    {
        RRevisionLocker lock(m_lock, m_revision);
        StrongestWalk walk(m_modeSelections);
        for (const RTermSrcId &source : only) {
            const auto entry = of.find(source);
            if (entry != of.end())
                look(entry->first, entry->second, walk.strongest(entry->first));
        }
    }
    // The first two for a reader that keeps its copy with the stamp it was
    // read at (0 for none yet): written, and the stamp set, only when the
    // selections changed since. True when written.
    static constexpr std::uint64_t kNoMode = 1;
    bool readSelecteds(Selections &into, std::uint64_t &stamp) const;
    bool readSelecteds(Zq::eRtcMode mode, Selections &into, std::uint64_t &stamp) const;
    // Keeps the stronger of the two in `kept`; true when `kept` stayed.
    bool cacheMaxVideoSelect(RRazUvodaSelectBean &kept, const RRazUvodaSelectBean &candidate) const;
    int maxSelectedLevel() const;
    slothjson::RSelectStreams_t selectReceiveParams() const;
    void updateReceiveParams(const slothjson::RSelectStreams_t &params);

private:
    bool writeModeSelections(Zq::eRtcMode mode, const Selections &wanted) ZQ_REQUIRES(m_lock);
    std::uint64_t modeStamp(Zq::eRtcMode mode) const ZQ_REQUIRES(m_lock);
    // The largest selection of the source over the modes (the later of
    // equal classes), or a selection of none.
    const RRazUvodaSelectBean &strongest(const RTermSrcId &id) const ZQ_REQUIRES(m_lock);
    // The same for sources asked for in the modes' own order, as a visit of
    // a selections map asks: each mode's entries are walked once beside
    // them, not searched from the root for every source. A source before
    // the last one asked for starts the walk again. Made, used and dropped
    // under the table's lock, which guards the selections it walks.
    class StrongestWalk
    {
    public:
        explicit StrongestWalk(const std::map<Zq::eRtcMode, Selections> &modes);
        const RRazUvodaSelectBean &strongest(const RTermSrcId &id);

    private:
        // Meetings show few modes; with more than this the walk searches
        // each mode as strongest() does.
        static constexpr std::size_t kWalkedModes = 8;
        struct Cursor
        {
            Selections::const_iterator at;
            Selections::const_iterator end;
        };
        const std::map<Zq::eRtcMode, Selections> &m_modes;
        // The selection of none, looked up once for the walk.
        const RRazUvodaSelectBean *m_none;
        Cursor m_cursors[kWalkedModes];
        std::size_t m_count = 0;
        bool m_walks = true;
        bool m_started = false;
        // The ids of the source asked for last, which order the entries.
        std::pair<std::uint32_t, int> m_last;
    };
    // Stores the value, counting a change when it differs (after the store,
    // so that a reader that saw the count sees the value).
    void storeCounted(std::atomic<int> &limit, int value)
    {
        if (limit.exchange(value) != value)
            m_revision.fetch_add(1, std::memory_order_release);
    }
    std::atomic<int> m_maxSelectLevel{14};
    std::atomic<int> m_maxSelectLimit{12};
    mutable Zq::RRecursiveMutex m_lock;
    // Counts the changes of the content (see RRevisionLocker).
    RRevision m_revision{0};
    std::map<Zq::eRtcMode, Selections> m_modeSelections ZQ_GUARDED_BY(m_lock);
    Selections m_currentSelections ZQ_GUARDED_BY(m_lock);
    // Which content each mode's selections and the current ones hold: a new
    // value, never given out before by any table, at every write (never 0
    // or kNoMode).
    std::map<Zq::eRtcMode, std::uint64_t> m_modeStamps ZQ_GUARDED_BY(m_lock);
    std::uint64_t m_currentStamp ZQ_GUARDED_BY(m_lock) = 0;
    // Entries a recorded list closed, kept for the opens of the next lists:
    // a cycle closes and opens many of the same sources, and a kept node
    // spares its allocation and its strings' room. Never more than a few
    // hundred.
    std::vector<Selections::node_type> m_spareNodes ZQ_GUARDED_BY(m_lock);
    slothjson::RSelectStreams_t m_receiveParams ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq::RRtc
