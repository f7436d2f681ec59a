#pragma once

#include "rtcshared_export.h"

#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/shared/conference/RRtcGroupItem.h"

#include <list>
#include <map>

namespace Zq::RRtc {

// The group meeting rooms of the conference and, per group, the user ids of
// the terminals in it. The two are independent: removing a group keeps its
// terminal list.
class RTCSHARED_EXPORT RGroupTable
{
public:
    RGroupTable();
    ~RGroupTable();
    RGroupTable(const RGroupTable &) = delete;
    RGroupTable &operator=(const RGroupTable &) = delete;

    // One operation under two names: a known id takes the type, name and
    // conference id (its domain stays); an unknown one is appended.
    void addGroupItem(const RRtcGroupItem &item);
    void updateGroupItem(const RRtcGroupItem &item) { addGroupItem(item); }
    int removeGroupItem(const int &groupId);
    RRtcGroupItem selectGroupItem(int groupId) const;
    std::list<RRtcGroupItem> selectGroupList() const;
    void addTermSuid2Group(const int &suid, const int &groupId);
    int removeTermSuid2Group(const int &suid, const int &groupId);
    std::list<int> selectTermSuidList(int groupId) const;
    void clearGroups();

private:
    mutable Zq::RRecursiveMutex m_lock;
    std::list<RRtcGroupItem> m_groups ZQ_GUARDED_BY(m_lock);
    std::map<int, std::list<int>> m_terminals ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq::RRtc
