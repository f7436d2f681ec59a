// The address-book, terminal and dictionary operations of the V2/V3 API.
#include "restclient/operations/RRazUvodaRestfulMgr.h"

#include "restclient/operations/ROperationFrame.h"
#include "restclient/operations/ROperationSteps.h"
#include "restclient/operations/RRestExchange.h"
#include "restclient/operations/RestfulPaths.h"
#include "restclient/responses/ResponseParsers.h"

#include "messages/RDictionaryGetRequest_t.h"
#include "messages/RDictionaryRequest_t.h"
#include "messages/RRosterGroupItemNew_Request_t.h"
#include "messages/RRosterGroupItem_Request_t.h"
#include "messages/RRosterItemNew_Request_t.h"
#include "messages/RRosterItem_Request_t.h"
#include "messages/RRosterMember_Request_t.h"
#include "messages/RRostersNew_Request_t.h"
#include "messages/RRosters_Request_t.h"

#include <cstdlib>

using OperationSteps::formPost;
using OperationSteps::settle;
using slothjson::RResult_t;
using slothjson::RSandripResult_t;

namespace {

template <typename Req> std::string formOf(const std::string &path, const Req &req)
{
    return ZQSandripParmMake::make_path_query_fragment(path, req);
}

auto groupsParser(bool withParentId)
{
    return
        [withParentId](const std::string &text, slothjson::RGroupList_t &rsp, RResult_t &result) {
            parse_response_json2rmessage(text, rsp, result, withParentId);
        };
}

auto membersParser(bool withGroupId)
{
    return
        [withGroupId](const std::string &text, slothjson::RMemberList_t &rsp, RResult_t &result) {
            parse_response_json2rmessage(text, rsp, result, withGroupId);
        };
}

auto plainParser()
{
    return [](const std::string &text, auto &rsp, RResult_t &result) {
        parse_response_json2rmessage(text, rsp, result);
    };
}

} // namespace

// ---- dictionaries ----

namespace {

template <typename Rsp, typename Req>
Rsp dictionaryCall(const std::string &path, const Req &req, RResult_t &result)
{
    return OperationSteps::dictionaryCall<Rsp>(
        formPost(path, ZQSandripParmMake::make_path_query_fragment(path, req)), result,
        [](const std::string &text, Rsp &rsp, RResult_t &own) {
            parse_response_json2rmessage(text, rsp, own);
        });
}

} // namespace

slothjson::RDictionaryGetResponse_t
RRazUvodaRestfulMgr::getDictionaryGetV3(const slothjson::RDictionaryGetRequest_t &req,
                                        RResult_t &result)
{
    return dictionaryCall<slothjson::RDictionaryGetResponse_t>(RestfulPaths::V3::dictionaryGet(),
                                                               req, result);
}

slothjson::RDictionaryInfo_t
RRazUvodaRestfulMgr::get_DictionaryInfoV3(const slothjson::RDictionaryRequest_t &req,
                                          RResult_t &result)
{
    return dictionaryCall<slothjson::RDictionaryInfo_t>(RestfulPaths::V3::dictionaryInfo(), req,
                                                        result);
}

// ---- terminals ----

slothjson::RGroupList_t
RRazUvodaRestfulMgr::get_AllTerminalGroupsInfoV3(const slothjson::RRosterGroupItem_Request_t &req,
                                                 RResult_t &result)
{
    const std::string path = RestfulPaths::V3::terminalAllGroups();
    return OperationSteps::responseAndStatus<slothjson::RGroupList_t>(
        formPost(path, ZQSandripParmMake::make_path_query_fragment_paged(path, req)), result,
        [](const std::string &text, slothjson::RGroupList_t &rsp, RResult_t &r) {
            parse_allgroups_json2rmessage(text, rsp, r);
        });
}

slothjson::RMemberList_t
RRazUvodaRestfulMgr::get_AllTerminalRoomsInfoV3(const slothjson::RRosterGroupItem_Request_t &req,
                                                RResult_t &result)
{
    const std::string path = RestfulPaths::V3::terminalAllRooms();
    return OperationSteps::responseAndStatus<slothjson::RMemberList_t>(
        formPost(path, ZQSandripParmMake::make_path_query_fragment_paged(path, req)), result,
        [](const std::string &text, slothjson::RMemberList_t &rsp, RResult_t &r) {
            parse_allrooms_json2rmessage(text, rsp, r);
        });
}

slothjson::RGroupList_t
RRazUvodaRestfulMgr::get_TerminalGroupsInfoV3(const slothjson::RRosterGroupItem_Request_t &req,
                                              RResult_t &result)
{
    const std::string path = RestfulPaths::V3::terminalGroups();
    return OperationSteps::responseAndStatus<slothjson::RGroupList_t>(
        formPost(path, formOf(path, req)), result, groupsParser(false));
}

slothjson::RGroupList_t
RRazUvodaRestfulMgr::get_TerminalGroupsInfoDevV3(const slothjson::RRosterGroupItem_Request_t &req,
                                                 RResult_t &result)
{
    const std::string path = RestfulPaths::V3::terminalGroupDev();
    return OperationSteps::responseAndStatus<slothjson::RGroupList_t>(
        formPost(path, formOf(path, req)), result, groupsParser(true));
}

slothjson::RMemberList_t
RRazUvodaRestfulMgr::get_TerminalRoomsInfoV3(const slothjson::RRosterGroupItem_Request_t &req,
                                             RResult_t &result)
{
    const std::string path = RestfulPaths::V3::terminalRooms();
    return OperationSteps::responseAndStatus<slothjson::RMemberList_t>(
        formPost(path, formOf(path, req)), result, membersParser(false));
}

slothjson::RMemberList_t
RRazUvodaRestfulMgr::get_TerminalRoomsInfoDevV3(const slothjson::RRosterGroupItem_Request_t &req,
                                                RResult_t &result)
{
    const std::string path = RestfulPaths::V3::terminalRoomDev();
    return OperationSteps::responseAndStatus<slothjson::RMemberList_t>(
        formPost(path, formOf(path, req)), result, membersParser(true));
}

// ---- address books ----

slothjson::RGroupList_t
RRazUvodaRestfulMgr::get_GroupsInfoV3(const slothjson::RRosterGroupItem_Request_t &req,
                                      RResult_t &result)
{
    const std::string path = RestfulPaths::V3::addrbookSubgroups();
    return OperationSteps::responseAndStatus<slothjson::RGroupList_t>(
        formPost(path, formOf(path, req)), result, groupsParser(false));
}

slothjson::RGroupList_t
RRazUvodaRestfulMgr::get_GroupDevV3(const slothjson::RRosterGroupItem_Request_t &req,
                                    RResult_t &result)
{
    const std::string path = RestfulPaths::V3::addrbookGroupDev();
    return OperationSteps::responseAndStatus<slothjson::RGroupList_t>(
        formPost(path, formOf(path, req)), result, groupsParser(true));
}

slothjson::RMemberList_t
RRazUvodaRestfulMgr::get_MembersInfoV3(const slothjson::RRosterGroupItem_Request_t &req,
                                       RResult_t &result)
{
    const std::string path = RestfulPaths::V3::addrbookSubmembers();
    return OperationSteps::responseAndStatus<slothjson::RMemberList_t>(
        formPost(path, formOf(path, req)), result, membersParser(false));
}

slothjson::RMemberList_t
RRazUvodaRestfulMgr::get_MemberDevV3(const slothjson::RRosterGroupItem_Request_t &req,
                                     RResult_t &result)
{
    const std::string path = RestfulPaths::V3::addrbookMemberDev();
    return OperationSteps::responseAndStatus<slothjson::RMemberList_t>(
        formPost(path, formOf(path, req)), result, membersParser(true));
}

slothjson::RRoster_t RRazUvodaRestfulMgr::get_GroupsAndMembersFromGroupV3(
    const slothjson::RRosterGroupItem_Request_t &req, RResult_t &result)
{
    const std::string path = RestfulPaths::V3::addrbookGroup();
    return OperationSteps::responseAndStatus<slothjson::RRoster_t>(
        formPost(path, formOf(path, req)), result, plainParser());
}

slothjson::RRoster_t
RRazUvodaRestfulMgr::get_GroupsAndMembersFromRosterV3(const slothjson::RRosterItem_Request_t &req,
                                                      RResult_t &result)
{
    const std::string path = RestfulPaths::V3::addrbookRoot();
    return OperationSteps::responseAndStatus<slothjson::RRoster_t>(
        formPost(path, formOf(path, req)), result, plainParser());
}

slothjson::RRosterList_t
RRazUvodaRestfulMgr::get_BooksIdInfoV3(const slothjson::RRosters_Request_t &req, RResult_t &result)
{
    const std::string path = RestfulPaths::V3::addrbookList();
    return OperationSteps::responseAndStatus<slothjson::RRosterList_t>(
        formPost(path, formOf(path, req)), result, plainParser());
}

slothjson::RRosterGroupMember_Response_t
RRazUvodaRestfulMgr::get_MemberInfoV3(const slothjson::RRosterMember_Request_t &req,
                                      RResult_t &result)
{
    const std::string path = RestfulPaths::V3::addrbookDetail();
    return OperationSteps::responseAndStatus<slothjson::RRosterGroupMember_Response_t>(
        formPost(path, formOf(path, req)), result,
        [](const std::string &text, slothjson::RRosterGroupMember_Response_t &rsp, RResult_t &r) {
            // The exchange's own success, whatever code the answer carries.
            rsp.result.code = RRestExchange::okCode();
            parse_response_json2rmessage(text, rsp, r);
        });
}

// ---- address books, raw answers ----

void RRazUvodaRestfulMgr::get_BooksIdInfoV3_V2(const slothjson::RRostersNew_Request_t &req,
                                               std::string &answer,
                                               slothjson::RMessageResult_t &outcome)
{
    const std::string path = RestfulPaths::V3::addrbookList();
    OperationSteps::rawAnswer(formPost(path, formOf(path, req)), answer, outcome,
                              OperationSteps::Decode::StatusOfAnswer);
}

void RRazUvodaRestfulMgr::get_BooksIdCountV3(const slothjson::RRosterItemNew_Request_t &req,
                                             std::string &answer,
                                             slothjson::RMessageResult_t &outcome)
{
    const std::string path = RestfulPaths::V3::addrbookCount();
    OperationSteps::rawAnswer(formPost(path, formOf(path, req)), answer, outcome,
                              OperationSteps::Decode::StatusOfAnswer);
}

void RRazUvodaRestfulMgr::get_GroupDevV3_V2(const slothjson::RRosterGroupItemNew_Request_t &req,
                                            std::string &answer,
                                            slothjson::RMessageResult_t &outcome)
{
    const std::string path = RestfulPaths::V3::addrbookGroupDev();
    OperationSteps::rawAnswer(formPost(path, formOf(path, req)), answer, outcome,
                              OperationSteps::Decode::StatusOfAnswer);
}

void RRazUvodaRestfulMgr::get_MemberDevV3_V2(const slothjson::RRosterGroupItemNew_Request_t &req,
                                             std::string &answer,
                                             slothjson::RMessageResult_t &outcome)
{
    const std::string path = RestfulPaths::V3::addrbookMemberDev();
    OperationSteps::rawAnswer(formPost(path, formOf(path, req)), answer, outcome,
                              OperationSteps::Decode::StatusOfAnswer);
}

void RRazUvodaRestfulMgr::get_membersByPageV3(const slothjson::RRosterGroupItemNew_Request_t &req,
                                              std::string &answer,
                                              slothjson::RMessageResult_t &outcome)
{
    const std::string path = RestfulPaths::V3::addrbookAllMembers();
    OperationSteps::rawAnswer(formPost(path, formOf(path, req)), answer, outcome,
                              OperationSteps::Decode::StatusOfAnswer);
}

void RRazUvodaRestfulMgr::get_groupsByPageV3(const slothjson::RRosterGroupItemNew_Request_t &req,
                                             std::string &answer,
                                             slothjson::RMessageResult_t &outcome)
{
    const std::string path = RestfulPaths::V3::addrbookAllGroups();
    OperationSteps::rawAnswer(formPost(path, formOf(path, req)), answer, outcome,
                              OperationSteps::Decode::None);
}

void RRazUvodaRestfulMgr::get_BooksAuthorityV3(const slothjson::RRostersNew_Request_t &req,
                                               std::string &answer,
                                               slothjson::RMessageResult_t &outcome)
{
    const std::string path = RestfulPaths::V3::authority();
    OperationSteps::rawAnswer(formPost(path, formOf(path, req)), answer, outcome,
                              OperationSteps::Decode::None);
}
