#pragma once

#include "rtcshared_export.h"

#include "rtcbusiness/shared/cache/RRazUvodaItemState.h"

#include <cstdint>

namespace Zq {

// Roles of the conference; the cache keeps at most one terminal id per role.
enum eTerminalType {
    eTerminalType_Sharer = 0,
    eTerminalType_LockFocus = 1,
    eTerminalType_Selected = 2,
    eTerminalType_Speaker = 3,
    eTerminalType_Own = 4,
    eTerminalType_Chair = 5,
    eTerminalType_Speaker2 = 6,
    eTerminalType_SpeakerShown = 7,
    eTerminalType_OwnShown = 8,
    eTerminalType_ShareApplicant = 9
};

// A terminal of the terminal table: its item id (the key of every list; 0
// means no item) and its state.
class RTCSHARED_EXPORT RRazUvodaItem
{
public:
    RRazUvodaItem() = default;
    RRazUvodaItem(uint32_t id, const RRazUvodaItemState &state);

    uint32_t id() const { return m_id; }
    const RRazUvodaItemState &state() const { return m_state; }
    // Which content the state holds: a new value, never given out before,
    // whenever the state may change (every member that hands it out for a
    // change takes one), kept by a copy. Two items of one stamp hold the
    // same state, so a reader that kept a copy with its stamp knows from
    // the stamp alone whether its copy is still the state. Never 0 or 1
    // (the readers' own marks for no copy and for no such item).
    std::uint64_t stamp() const { return m_stamp; }
    void setItemState(const RRazUvodaItemState &state)
    {
        m_stamp = nextStamp();
        m_state = state;
    }
    // Becomes RRazUvodaItem(id, state), keeping the room its texts and
    // source lists already have.
    void reset(uint32_t id, const RRazUvodaItemState &state);
    // setItemState writing only the members that differ.
    void updateItemState(const RRazUvodaItemState &state)
    {
        m_stamp = nextStamp();
        m_state.assignChanged(state);
    }
    // The state itself, for its holder to change a member in place (within
    // the same hold of the lock that guards the item).
    RRazUvodaItemState &changeState()
    {
        m_stamp = nextStamp();
        return m_state;
    }
    RRazUvodaItemState vidoeItemStatus() const { return RRazUvodaItemState(m_state); }
    bool isValid() const { return m_id != 0; }

    bool operator<(const RRazUvodaItem &other) const { return compare(*this, other); }
    static bool compare(const RRazUvodaItem &a, const RRazUvodaItem &b);
    static int sort_value(const RRazUvodaItemState &state, uint32_t chairId, uint32_t ownId);

private:
    static std::uint64_t nextStamp();

    uint32_t m_id = 0;
    RRazUvodaItemState m_state;
    std::uint64_t m_stamp = nextStamp();
};

} // namespace Zq
