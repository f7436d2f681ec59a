#include "rtcbusiness/shared/cache/RVideoTable.h"

#include <algorithm>
#include <atomic>

namespace Zq::RRtc {

namespace {

// The map's order is terminal id then source id, the same fields equality
// compares, so a lookup finds the one equal entry.
void put(RVideoTable::Selections &map, const RTermSrcId &id, const RRazUvodaSelectBean &bean)
{
    auto it = map.find(id);
    if (it != map.end())
        it->second = bean;
    else
        map.emplace(id, bean);
}

bool keepStronger(RRazUvodaSelectBean &kept, const RRazUvodaSelectBean &candidate)
{
    if (candidate.streamClass() >= kept.streamClass()) {
        kept = candidate;
        return false;
    }
    return true;
}

} // namespace

namespace {

// Shared by every table, so that a reader moved to another table never meets
// a stamp it kept from the first.
std::uint64_t nextStamp()
{
    static std::atomic<std::uint64_t> next{RVideoTable::kNoMode + 1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

RVideoTable::RVideoTable()
{
    clear();
}

RVideoTable::~RVideoTable()
{
    clear();
}

void RVideoTable::clear()
{
    RRevisionLocker lock(m_lock, m_revision);
    m_modeSelections.clear();
    m_currentSelections.clear();
    m_modeStamps.clear();
    m_currentStamp = nextStamp();
}

void RVideoTable::see(const RTermSrcId &id, const RRazUvodaSelectBean &bean)
{
    RRevisionLocker lock(m_lock, m_revision);
    put(m_currentSelections, id, bean);
    m_currentStamp = nextStamp();
}

void RVideoTable::see(const RTermSrcId &id, const RRazUvodaSelectBean &bean, Selections &kept,
                      std::uint64_t &stamp)
{
    RRevisionLocker lock(m_lock, m_revision);
    const bool inStep = stamp != 0 && stamp == m_currentStamp;
    put(m_currentSelections, id, bean);
    m_currentStamp = nextStamp();
    if (!inStep)
        return;
    put(kept, id, bean);
    stamp = m_currentStamp;
}

void RVideoTable::nosee(const RTermSrcId &id, Selections &kept, std::uint64_t &stamp)
{
    RRevisionLocker lock(m_lock, m_revision);
    const bool inStep = stamp != 0 && stamp == m_currentStamp;
    m_currentSelections.erase(id);
    m_currentStamp = nextStamp();
    if (!inStep)
        return;
    kept.erase(id);
    stamp = m_currentStamp;
}

namespace {

using SpareNodes = std::vector<RVideoTable::Selections::node_type>;

// Removes the entry of `key`, keeping its node as a spare (up to a bound).
void dropEntry(RVideoTable::Selections &map, const RTermSrcId &key, SpareNodes &spare)
{
    constexpr std::size_t kSpareNodes = 512;
    const auto it = map.find(key);
    if (it == map.end())
        return;
    if (spare.size() < kSpareNodes)
        spare.push_back(map.extract(it));
    else
        map.erase(it);
}

// Stores `bean` under `key`, in a spare node when the key is new.
RRazUvodaSelectBean &storeEntry(RVideoTable::Selections &map, const RTermSrcId &key,
                                const RRazUvodaSelectBean &bean, SpareNodes &spare)
{
    const auto it = map.lower_bound(key);
    if (it != map.end() && !(key < it->first)) {
        it->second = bean;
        return it->second;
    }
    if (spare.empty())
        return map.emplace_hint(it, key, bean)->second;
    RVideoTable::Selections::node_type node = std::move(spare.back());
    spare.pop_back();
    node.key() = key;
    node.mapped() = bean;
    return map.insert(it, std::move(node))->second;
}

} // namespace

void RVideoTable::record(const std::vector<Recording> &list, Selections &kept, std::uint64_t &stamp)
{
    RRevisionLocker lock(m_lock, m_revision);
    if (list.empty()) {
        lock.unchanged();
        return;
    }
    // Each write of the list leaves the kept copy in step when it was
    // before the first: whether it is follows from the stamp once.
    const bool inStep = stamp != 0 && stamp == m_currentStamp;
    // Set field by field: the ids carry no name, as the callers' own did.
    RTermSrcId key;
    RTermSrcId from;
    for (const Recording &r : list) {
        key.setTerId(r.terId);
        key.setSrcId(r.srcId);
        if (!r.opens) {
            dropEntry(m_currentSelections, key, m_spareNodes);
            if (inStep)
                dropEntry(kept, key, m_spareNodes);
            continue;
        }
        from.setTerId(r.terId);
        from.setSrcId(r.fromSrcId);
        // The largest selection is read from the modes, which this never
        // writes; the stored bean is written over in place.
        RRazUvodaSelectBean &bean =
            storeEntry(m_currentSelections, key, strongest(from), m_spareNodes);
        bean.setVideoParam(r.param);
        bean.setTId(key);
        if (inStep)
            storeEntry(kept, key, bean, m_spareNodes);
    }
    m_currentStamp = nextStamp();
    if (inStep)
        stamp = m_currentStamp;
}

void RVideoTable::see(Zq::eRtcMode mode, const RRazUvodaSelectBean &bean)
{
    RRevisionLocker lock(m_lock, m_revision);
    put(m_modeSelections[mode], bean.tId(), bean);
    m_modeStamps[mode] = nextStamp();
}

void RVideoTable::nosee(const RTermSrcId &id)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_currentSelections.erase(id);
    m_currentStamp = nextStamp();
}

void RVideoTable::nosee(Zq::eRtcMode mode, const RTermSrcId &id)
{
    RRevisionLocker lock(m_lock, m_revision);
    auto it = m_modeSelections.find(mode);
    if (it != m_modeSelections.end())
        it->second.erase(id);
    m_modeStamps[mode] = nextStamp();
}

void RVideoTable::noseeAll(Zq::eRtcMode mode)
{
    RRevisionLocker lock(m_lock, m_revision);
    auto it = m_modeSelections.find(mode);
    if (it != m_modeSelections.end())
        it->second.clear();
    m_modeStamps[mode] = nextStamp();
}

bool RVideoTable::updateModeSelections(Zq::eRtcMode mode, const Selections &wanted,
                                       std::uint64_t *stamp)
{
    RRevisionLocker lock(m_lock, m_revision);
    const bool changed = writeModeSelections(mode, wanted);
    if (!changed)
        lock.unchanged();
    if (stamp)
        *stamp = modeStamp(mode);
    return changed;
}

bool RVideoTable::writeModeSelections(Zq::eRtcMode mode, const Selections &wanted)
{
    auto it = m_modeSelections.find(mode);
    if (it == m_modeSelections.end()) {
        if (wanted.empty())
            return false;
        m_modeSelections.emplace(mode, wanted);
        m_modeStamps[mode] = nextStamp();
        return true;
    }
    // A steady selection cycle writes what is stored: that is no change.
    if (it->second == wanted)
        return false;
    // The assignment takes the nodes it already has for the new entries.
    it->second = wanted;
    m_modeStamps[mode] = nextStamp();
    return true;
}

bool RVideoTable::patchModeSelections(Zq::eRtcMode mode, const std::vector<Change> &changes,
                                      std::uint64_t expected, std::uint64_t &stamp)
{
    RRevisionLocker lock(m_lock, m_revision);
    if (modeStamp(mode) != expected) {
        lock.unchanged();
        return false;
    }
    Selections &selections = m_modeSelections[mode];
    for (const Change &change : changes) {
        selections.erase(change.key);
        if (change.bean)
            selections.emplace(change.key, *change.bean);
    }
    stamp = nextStamp();
    m_modeStamps[mode] = stamp;
    return true;
}

std::uint64_t RVideoTable::modeSelectionsStamp(Zq::eRtcMode mode) const
{
    RRevisionLocker lock(m_lock, m_revision);
    return modeStamp(mode);
}

std::uint64_t RVideoTable::modeStamp(Zq::eRtcMode mode) const
{
    // A mode never written holds nothing, as one emptied does; every write
    // that makes a mode's entry stamps it.
    if (m_modeSelections.find(mode) == m_modeSelections.end())
        return kNoMode;
    const auto s = m_modeStamps.find(mode);
    return s == m_modeStamps.end() ? kNoMode : s->second;
}

void RVideoTable::noseeTermAllMode(const RTermSrcId &id)
{
    RRevisionLocker lock(m_lock, m_revision);
    for (auto &kv : m_modeSelections) {
        kv.second.erase(id);
        m_modeStamps[kv.first] = nextStamp();
    }
}

RRazUvodaSelectBean RVideoTable::selected(const RTermSrcId &id) const
{
    RRevisionLocker lock(m_lock, m_revision);
    auto it = m_currentSelections.find(id);
    return it == m_currentSelections.end() ? RRazUvodaSelectBean() : it->second;
}

RRazUvodaSelectBean RVideoTable::selected(Zq::eRtcMode mode, const RTermSrcId &id) const
{
    RRevisionLocker lock(m_lock, m_revision);
    auto m = m_modeSelections.find(mode);
    if (m == m_modeSelections.end())
        return RRazUvodaSelectBean();
    auto it = m->second.find(id);
    return it == m->second.end() ? RRazUvodaSelectBean() : it->second;
}

RVideoTable::Selections RVideoTable::selecteds() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_currentSelections;
}

RVideoTable::Selections RVideoTable::selecteds(Zq::eRtcMode mode) const
{
    RRevisionLocker lock(m_lock, m_revision);
    auto m = m_modeSelections.find(mode);
    return m == m_modeSelections.end() ? Selections() : m->second;
}

RRazUvodaSelectBean RVideoTable::maxSee(const RTermSrcId &id) const
{
    RRazUvodaSelectBean kept;
    readMaxSee(id, kept);
    return kept;
}

void RVideoTable::readSelecteds(Selections &into) const
{
    RRevisionLocker lock(m_lock, m_revision);
    into = m_currentSelections;
}

void RVideoTable::readSelecteds(Zq::eRtcMode mode, Selections &into) const
{
    RRevisionLocker lock(m_lock, m_revision);
    auto m = m_modeSelections.find(mode);
    if (m == m_modeSelections.end())
        into.clear();
    else
        into = m->second;
}

bool RVideoTable::readSelecteds(Selections &into, std::uint64_t &stamp) const
{
    RRevisionLocker lock(m_lock, m_revision);
    if (stamp == m_currentStamp)
        return false;
    into = m_currentSelections;
    stamp = m_currentStamp;
    return true;
}

bool RVideoTable::readSelecteds(Zq::eRtcMode mode, Selections &into, std::uint64_t &stamp) const
{
    RRevisionLocker lock(m_lock, m_revision);
    const std::uint64_t now = modeStamp(mode);
    if (stamp == now)
        return false;
    auto m = m_modeSelections.find(mode);
    if (m == m_modeSelections.end())
        into.clear();
    else
        into = m->second;
    stamp = now;
    return true;
}

namespace {

// What a source none of the modes selects is handed.
const RRazUvodaSelectBean &noSelection()
{
    static const RRazUvodaSelectBean none;
    return none;
}

// Found first and copied once by the readers, as keepStronger over every
// mode in turn would leave it (the later of equal classes wins).
const RRazUvodaSelectBean &strongestIn(const std::map<Zq::eRtcMode, RVideoTable::Selections> &modes,
                                       const RTermSrcId &id)
{
    const RRazUvodaSelectBean *best = &noSelection();
    for (const auto &kv : modes) {
        auto it = kv.second.find(id);
        if (it != kv.second.end() && it->second.streamClass() >= best->streamClass())
            best = &it->second;
    }
    return *best;
}

} // namespace

const RRazUvodaSelectBean &RVideoTable::strongest(const RTermSrcId &id) const
{
    return strongestIn(m_modeSelections, id);
}

RVideoTable::StrongestWalk::StrongestWalk(const std::map<Zq::eRtcMode, Selections> &modes)
    : m_modes(modes)
    , m_none(&noSelection())
{
    if (modes.size() > kWalkedModes) {
        m_walks = false;
        return;
    }
    for (const auto &kv : modes)
        m_cursors[m_count++] = Cursor{kv.second.begin(), kv.second.end()};
}

const RRazUvodaSelectBean &RVideoTable::StrongestWalk::strongest(const RTermSrcId &id)
{
    // As strongest(): the modes in their order, the later of equal classes
    // winning over a selection of none.
    if (!m_walks)
        return strongestIn(m_modes, id);
    const RRazUvodaSelectBean *best = m_none;
    const std::pair<std::uint32_t, int> ids(id.terId(), id.srcId());
    if (m_started && ids < m_last) {
        std::size_t k = 0;
        for (const auto &kv : m_modes)
            m_cursors[k++].at = kv.second.begin();
    }
    m_started = true;
    m_last = ids;
    for (std::size_t k = 0; k < m_count; ++k) {
        Cursor &c = m_cursors[k];
        while (c.at != c.end && c.at->first < id)
            ++c.at;
        if (c.at != c.end && !(id < c.at->first) &&
            c.at->second.streamClass() >= best->streamClass())
            best = &c.at->second;
    }
    return *best;
}

void RVideoTable::readMaxSee(const RTermSrcId &id, RRazUvodaSelectBean &into) const
{
    // Copied over, not moved: the bean keeps its strings' room.
    RRevisionLocker lock(m_lock, m_revision);
    into = strongest(id);
}

bool RVideoTable::cacheMaxVideoSelect(RRazUvodaSelectBean &kept,
                                      const RRazUvodaSelectBean &candidate) const
{
    RRevisionLocker lock(m_lock, m_revision);
    return keepStronger(kept, candidate);
}

int RVideoTable::maxSelectedLevel() const
{
    RRevisionLocker lock(m_lock, m_revision);
    int level = 0;
    for (const auto &kv : m_currentSelections)
        level = std::max(level, kv.second.streamClass());
    return level;
}

slothjson::RSelectStreams_t RVideoTable::selectReceiveParams() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_receiveParams;
}

void RVideoTable::updateReceiveParams(const slothjson::RSelectStreams_t &params)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_receiveParams = params;
}

} // namespace Zq::RRtc
