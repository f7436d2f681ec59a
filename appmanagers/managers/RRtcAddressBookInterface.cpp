#include "appmanagers/managers/RRtcAddressBookInterface.h"

#include "appmanagers/managers/RAppMasterControl.h"
#include "rtcbusiness/shared/rosters/RRtcRostersMgrBusiness.h"

namespace Zq::RAppBusiness {

RRtcAddressBookInterface::~RRtcAddressBookInterface() = default;

RRtcAddressBookInterfaceImpl::RRtcAddressBookInterfaceImpl(RAppMasterControl *master)
    : m_master(master)
{}

RRtcAddressBookInterfaceImpl::~RRtcAddressBookInterfaceImpl() = default;

namespace {

RRtcRostersMgrBusiness *rostersOf(RAppMasterControl *master)
{
    return master ? master->getRosterMgrBusiness() : nullptr;
}

} // namespace

slothjson::RRosterListNew_t RRtcAddressBookInterfaceImpl::getRostersResponse()
{
    RRtcRostersMgrBusiness *r = rostersOf(m_master);
    return r ? r->getRostersFromDB_toUI() : slothjson::RRosterListNew_t();
}

std::vector<slothjson::RRosterGroups_t>
RRtcAddressBookInterfaceImpl::selectSubGroupsByParentId(const std::string &rid, const int &pid, int,
                                                        int, bool, bool withMembers)
{
    RRtcRostersMgrBusiness *r = rostersOf(m_master);
    return r ? r->getSubGroupsByRosterIdAndParentIdFromDB_toUI(rid, pid, withMembers)
             : std::vector<slothjson::RRosterGroups_t>();
}

slothjson::RMemberListNew_t RRtcAddressBookInterfaceImpl::selectMembersByGroupId(std::string rid,
                                                                                 int gid, int)
{
    RRtcRostersMgrBusiness *r = rostersOf(m_master);
    return r ? r->getMembersByRosterIdAndGroupIdFromDB_toUI(rid, gid)
             : slothjson::RMemberListNew_t();
}

slothjson::RSearchMembers_t
RRtcAddressBookInterfaceImpl::selectMembersByName(const std::string &name, int)
{
    RRtcRostersMgrBusiness *r = rostersOf(m_master);
    return r ? r->getMembersByNameFromDB_toUI(name, 0) : slothjson::RSearchMembers_t();
}

std::map<std::string, slothjson::RMemberListNew_t> RRtcAddressBookInterfaceImpl::getAllMembers()
{
    RRtcRostersMgrBusiness *r = rostersOf(m_master);
    return r ? r->getAllMembers() : std::map<std::string, slothjson::RMemberListNew_t>();
}

slothjson::RRostersTreeData_t RRtcAddressBookInterfaceImpl::getRostersTreeData()
{
    RRtcRostersMgrBusiness *r = rostersOf(m_master);
    return r ? r->getRostersTreeDataFromDB_toUI() : slothjson::RRostersTreeData_t();
}

} // namespace Zq::RAppBusiness
