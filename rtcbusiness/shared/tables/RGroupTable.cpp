/*
 * Keeps a list of groups and, apart from it, a map from group id to a list of user ids, both
 * behind one recursive lock. Lookups scan linearly and return copies, so results stay valid after
 * later changes. clearGroups is the one call that touches both stores; the constructor and
 * destructor go through it.
 */
#include "rtcbusiness/shared/tables/RGroupTable.h"

#include <algorithm>

namespace Zq::RRtc {

RGroupTable::RGroupTable()
{
    clearGroups();
}

RGroupTable::~RGroupTable()
{
    clearGroups();
}

void RGroupTable::addGroupItem(const RRtcGroupItem &item)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    auto it = std::find_if(m_groups.begin(), m_groups.end(),
                           [&](const RRtcGroupItem &g) { return g.id() == item.id(); });
    if (it == m_groups.end()) {
        m_groups.push_back(item);
        return;
    }
    // Updated in place, so the group keeps its position in the list that selectGroupList returns.
    it->setType(item.groupType());
    it->setName(item.groupName());
    it->setConfId(item.confId());
}

int RGroupTable::removeGroupItem(const int &groupId)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    auto it = std::find_if(m_groups.begin(), m_groups.end(),
                           [&](const RRtcGroupItem &g) { return g.id() == groupId; });
    if (it == m_groups.end())
        return -1;
    m_groups.erase(it);
    return 0;
}

RRtcGroupItem RGroupTable::selectGroupItem(int groupId) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    for (const auto &g : m_groups) {
        if (g.id() == groupId)
            return g;
    }
    // An unknown id gives a default item, not an error.
    return RRtcGroupItem();
}

std::list<RRtcGroupItem> RGroupTable::selectGroupList() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return m_groups;
}

void RGroupTable::addTermSuid2Group(const int &suid, const int &groupId)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    // The index operator creates an empty list on first use of a group id, whether or not m_groups
    // knows that group.
    auto &list = m_terminals[groupId];
    // A user id is kept once per group, which is why removal can stop at the first match.
    if (std::find(list.begin(), list.end(), suid) == list.end())
        list.push_back(suid);
}

int RGroupTable::removeTermSuid2Group(const int &suid, const int &groupId)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    auto it = m_terminals.find(groupId);
    if (it == m_terminals.end())
        return -1;
    auto pos = std::find(it->second.begin(), it->second.end(), suid);
    if (pos == it->second.end())
        return -1;
    // The map entry stays even when its list becomes empty; selectTermSuidList answers an empty
    // list in both cases.
    it->second.erase(pos);
    return 0;
}

std::list<int> RGroupTable::selectTermSuidList(int groupId) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    auto it = m_terminals.find(groupId);
    return it == m_terminals.end() ? std::list<int>() : it->second;
}

void RGroupTable::clearGroups()
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_groups.clear();
    m_terminals.clear();
}

} // namespace Zq::RRtc
