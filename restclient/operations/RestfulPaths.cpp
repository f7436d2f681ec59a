#include "restclient/operations/RestfulPaths.h"

#include "restclient/operations/ZQSandripParmMakeV6.h"

namespace RestfulPaths {

std::string V3::loginV2()
{
    return "/api/v2/user/login";
}

std::string V3::loginV3()
{
    return "/api/v3/user/login";
}

std::string V3::modifyUserV2()
{
    return "/api/v2/user/update";
}

std::string V3::modifyUserV3()
{
    return "/api/v3/user/update";
}

std::string V3::resetPassword()
{
    return "/api/v3/user/resetpwd";
}

std::string V3::sendSmsCode()
{
    return "/api/v3/user/sendSmsCode";
}

std::string V3::checkCertCode()
{
    return "/api/v3/user/checkCertcode";
}

std::string V3::version()
{
    return "/api/version/get";
}

std::string V3::clientConfig()
{
    return "/tolvane4/v1/clientconf/path";
}

std::string V3::companyConfig()
{
    return "/api/v3/company/config";
}

std::string V3::systemConfig()
{
    return "/api/v3/system/config";
}

std::string V3::dictionaryGet()
{
    return "/api/v3/dictionary/get";
}

std::string V3::dictionaryInfo()
{
    return "/api/v3/dictionary/info";
}

std::string V3::watermark()
{
    return "/api/v3/watermark/getWatermark";
}

std::string V3::authority()
{
    return "/api/v3/authority/get";
}

std::string V3::startMeetingV2()
{
    return "/api/v2/conference/startmeeting";
}

std::string V3::startMeetingV3()
{
    return "/api/v3/conference/startmeeting";
}

std::string V3::joinMeetingV2()
{
    return "/api/v2/conference/joinmeeting";
}

std::string V3::joinMeetingV3()
{
    return "/api/v3/conference/joinmeeting";
}

std::string V3::hasPasswordV2()
{
    return "/api/v2/conference/haspwd";
}

std::string V3::hasPasswordV3()
{
    return "/api/v3/conference/haspwd";
}

std::string V3::inviteV2()
{
    return "/v2/conference/invite";
}

std::string V3::inviteV3()
{
    return "/api/v3/conference/invite";
}

std::string V3::inviteOnlineV2()
{
    return "/api/v2/conference/inviteOnline";
}

std::string V3::inviteOnlineV3()
{
    return "/api/v3/conference/inviteOnline";
}

std::string V3::conferenceUpdate()
{
    return "/api/v3/conference/update";
}

std::string V3::personalConference()
{
    return "/api/v3/conference/exclusive";
}

std::string V3::meetingList()
{
    return "/api/v3/conference/list";
}

std::string V3::meetingDetail()
{
    return "/api/v3/conference/get";
}

std::string V3::meetingCreate()
{
    return "/api/v3/conference/create";
}

std::string V3::meetingDelete()
{
    return "/api/v3/conference/delete";
}

std::string V3::scheduleList()
{
    return "/api/v3/conference/getScheduleList";
}

std::string V3::terminalInvite()
{
    return "/api/v3/terminal/invite";
}

std::string V3::terminalAllGroups()
{
    return "/api/v3/terminal/allGroups";
}

std::string V3::terminalAllRooms()
{
    return "/api/v3/terminal/allRooms";
}

std::string V3::terminalGroups()
{
    return "/api/v3/terminal/groups";
}

std::string V3::terminalGroupDev()
{
    return "/api/v3/terminal/groupDev";
}

std::string V3::terminalRooms()
{
    return "/api/v3/terminal/rooms";
}

std::string V3::terminalRoomDev()
{
    return "/api/v3/terminal/roomDev";
}

std::string V3::addrbookList()
{
    return "/api/v3/addrbook/list";
}

std::string V3::addrbookCount()
{
    return "/api/v3/addrbook/getcount";
}

std::string V3::addrbookRoot()
{
    return "/api/v3/addrbook/getroot";
}

std::string V3::addrbookGroup()
{
    return "/api/v3/addrbook/getgroup";
}

std::string V3::addrbookSubgroups()
{
    return "/api/v3/addrbook/subgroups";
}

std::string V3::addrbookSubmembers()
{
    return "/api/v3/addrbook/submembers";
}

std::string V3::addrbookAllGroups()
{
    return "/api/v3/addrbook/allGroups";
}

std::string V3::addrbookAllMembers()
{
    return "/api/v3/addrbook/allMembers";
}

std::string V3::addrbookGroupDev()
{
    return "/api/v3/addrbook/groupDev";
}

std::string V3::addrbookMemberDev()
{
    return "/api/v3/addrbook/memberDev";
}

std::string V3::addrbookDetail()
{
    return "/api/v3/addrbook/detail";
}

std::string V3::recordList()
{
    return "/api/v3/record/getRecordList";
}

std::string V3::shareRecordList()
{
    return "/api/v3/record/recordList";
}

std::string V3::recordSign()
{
    return "/api/v3/record/signId";
}

std::string V3::recordCreate()
{
    return "/api/v3/record/createRecorder";
}

std::string V3::recordDownload()
{
    return "/api/v3/record/downloadRecord";
}

std::string V3::recordGetPermission()
{
    return "/api/v3/record/getPermission";
}

std::string V3::recordSetPermission()
{
    return "/api/v3/record/setPermission";
}

std::string V3::liveList()
{
    return "/api/v3/live/list";
}

std::string V3::liveStreamAddr()
{
    return "/api/v3/live/streamAddr";
}

std::string V3::audientList()
{
    return "/api/v3/audient/list";
}

std::string V3::askForPresidium()
{
    return "/api/v3/audient/askForPresidium";
}

std::string V3::getAskForPresidiumStatus()
{
    return "/api/v3/audient/getAskForPresidiumStatus";
}

std::string V3::setAskForPresidiumStatus()
{
    return "/api/v3/audient/setAskForPresidiumStatus";
}

std::string V3::cancelForPresidium()
{
    return "/api/v3/audient/cancelForPresidium";
}

std::string V3::acceptToPresidium()
{
    return "/api/v3/audient/acceptToPresidium";
}

std::string V3::refuseToPresidium()
{
    return "/api/v3/audient/refuseToPresidium";
}

std::string V6::loginV3()
{
    return "/api/user/" + ZQSandripParmMakeV6::version() + "/app/user/login";
}

std::string V6::modifyUserV3()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/user/update";
}

std::string V6::resetPassword()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/user/resetpwd";
}

std::string V6::sendSmsCode()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/user/sendSmsCode";
}

std::string V6::checkCertCode()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/user/checkCertcode";
}

std::string V6::version()
{
    return "/api/version/get";
}

std::string V6::clientConfig()
{
    return "/tolvane4/v1/clientconf/path";
}

std::string V6::companyConfig()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/company/config";
}

std::string V6::systemConfig()
{
    return "/api/admin/" + ZQSandripParmMakeV6::version() + "/app/system/config";
}

std::string V6::dictionaryGet()
{
    return "/api/admin/" + ZQSandripParmMakeV6::version() + "/app/dictionary/get";
}

std::string V6::dictionaryInfo()
{
    return "/api/admin/" + ZQSandripParmMakeV6::version() + "/app/dictionary/info";
}

std::string V6::watermark()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/watermark/getWatermark";
}

std::string V6::authority()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/authority/get";
}

std::string V6::startMeetingV3()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/conference/startmeeting";
}

std::string V6::joinMeetingV3()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/conference/joinmeeting";
}

std::string V6::hasPasswordV3()
{
    return "/api/conf/" + ZQSandripParmMakeV6::version() + "/app/conference/haspwd";
}

std::string V6::inviteV3()
{
    return "/api/conf/" + ZQSandripParmMakeV6::version() + "/app/conference/invite";
}

std::string V6::inviteOnlineV3()
{
    return "/api/conf/" + ZQSandripParmMakeV6::version() + "/app/conference/inviteOnline";
}

std::string V6::conferenceUpdate()
{
    return "/api/conf/" + ZQSandripParmMakeV6::version() + "/app/conference/update";
}

std::string V6::personalConference()
{
    return "/api/conf/" + ZQSandripParmMakeV6::version() + "/app/conference/exclusive";
}

std::string V6::meetingList()
{
    return "/api/conf/" + ZQSandripParmMakeV6::version() + "/app/conference/list";
}

std::string V6::meetingDetail()
{
    return "/api/conf/" + ZQSandripParmMakeV6::version() + "/app/conference/get";
}

std::string V6::meetingCreate()
{
    return "/api/conf/" + ZQSandripParmMakeV6::version() + "/app/conference/create";
}

std::string V6::meetingDelete()
{
    return "/api/conf/" + ZQSandripParmMakeV6::version() + "/app/conference/delete";
}

std::string V6::scheduleList()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/conference/getScheduleList";
}

std::string V6::terminalInvite()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/terminal/invite";
}

std::string V6::terminalAllGroups()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/terminal/allGroups";
}

std::string V6::terminalAllRooms()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/terminal/allRooms";
}

std::string V6::terminalGroups()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/terminal/groups";
}

std::string V6::terminalGroupDev()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/terminal/groupDev";
}

std::string V6::terminalRooms()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/terminal/rooms";
}

std::string V6::terminalRoomDev()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/terminal/roomDev";
}

std::string V6::addrbookList()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/addrbook/list";
}

std::string V6::addrbookCount()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/addrbook/getcount";
}

std::string V6::addrbookRoot()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/addrbook/getroot";
}

std::string V6::addrbookGroup()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/addrbook/getgroup";
}

std::string V6::addrbookSubgroups()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/addrbook/subgroups";
}

std::string V6::addrbookSubmembers()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/addrbook/submembers";
}

std::string V6::addrbookAllGroups()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/addrbook/allGroups";
}

std::string V6::addrbookAllMembers()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/addrbook/allMembers";
}

std::string V6::addrbookGroupDev()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/addrbook/groupDev";
}

std::string V6::addrbookMemberDev()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/addrbook/memberDev";
}

std::string V6::addrbookDetail()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/addrbook/detail";
}

std::string V6::recordList()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/record/getRecordList";
}

std::string V6::shareRecordList()
{
    return "/api/conf/" + ZQSandripParmMakeV6::version() + "/app/broadcast/list";
}

std::string V6::recordSign()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/record/signId";
}

std::string V6::recordCreate()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/record/createRecorder";
}

std::string V6::recordDownload()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/record/downloadRecord";
}

std::string V6::recordGetPermission()
{
    return "/api/conf/" + ZQSandripParmMakeV6::version() + "/app/broadcast/getPermission";
}

std::string V6::recordSetPermission()
{
    return "/api/conf/" + ZQSandripParmMakeV6::version() + "/app/broadcast/setPermission";
}

std::string V6::liveList()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/live/list";
}

std::string V6::liveStreamAddr()
{
    return "/api/" + ZQSandripParmMakeV6::version() + "/live/streamAddr";
}

} // namespace RestfulPaths
