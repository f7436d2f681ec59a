#pragma once

#include "donquil_export.h"
#include "messages/RMemberListNew_t.h"
#include "messages/RRosterGroups_t.h"
#include "messages/RRosterListNew_t.h"
#include "messages/RRostersTreeData_t.h"
#include "messages/RSearchMembers_t.h"

#include <map>
#include <string>
#include <vector>

namespace Zq::RAppBusiness {

class RAppMasterControl;

// Direct, synchronous reading of the address book the roster manager keeps
// in the local store: rosters, sub-groups, members by group or name.
class DONQUIL_EXPORT RRtcAddressBookInterface
{
public:
    virtual ~RRtcAddressBookInterface();
    virtual slothjson::RRosterListNew_t getRostersResponse() = 0;
    virtual std::vector<slothjson::RRosterGroups_t>
    selectSubGroupsByParentId(const std::string &rid, const int &pid, int, int, bool,
                              bool withMembers) = 0;
    virtual slothjson::RMemberListNew_t selectMembersByGroupId(std::string rid, int gid, int) = 0;
    virtual slothjson::RSearchMembers_t selectMembersByName(const std::string &name, int) = 0;
    virtual std::map<std::string, slothjson::RMemberListNew_t> getAllMembers() = 0;
    virtual slothjson::RRostersTreeData_t getRostersTreeData() = 0;
};

// The one implementation: every call goes to the master control's roster
// manager, on the caller's thread; empty records without one. Holds no lock
// (the store locks what it reads).
class DONQUIL_EXPORT RRtcAddressBookInterfaceImpl : public RRtcAddressBookInterface
{
public:
    explicit RRtcAddressBookInterfaceImpl(RAppMasterControl *master);
    RRtcAddressBookInterfaceImpl(const RRtcAddressBookInterfaceImpl &) = default;
    RRtcAddressBookInterfaceImpl &operator=(const RRtcAddressBookInterfaceImpl &) = delete;
    ~RRtcAddressBookInterfaceImpl() override;

    slothjson::RRosterListNew_t getRostersResponse() override;
    std::vector<slothjson::RRosterGroups_t> selectSubGroupsByParentId(const std::string &rid,
                                                                      const int &pid, int, int,
                                                                      bool,
                                                                      bool withMembers) override;
    slothjson::RMemberListNew_t selectMembersByGroupId(std::string rid, int gid, int) override;
    slothjson::RSearchMembers_t selectMembersByName(const std::string &name, int) override;
    std::map<std::string, slothjson::RMemberListNew_t> getAllMembers() override;
    slothjson::RRostersTreeData_t getRostersTreeData() override;

private:
    RAppMasterControl *const m_master;
};

} // namespace Zq::RAppBusiness
