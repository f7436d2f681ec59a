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

// Response and status: the parser fills the record and the caller's status;
// a failed exchange gives a new record and a failed status.
template <typename Rsp, typename Parse>
Rsp responseAndStatus(const std::string &path, const std::string &body, RResult_t &result,
                      Parse &&parse)
{
    Rsp rsp;
    RSandripResult_t status;
    std::string answer;
    const bool ok = OperationFrame::run(status, formPost(path, body), [&](const std::string &text) {
        answer = text;
        parse(text, rsp, result);
    });
    if (!ok)
        rsp = Rsp();
    settle(ok, answer, result, status);
    return rsp;
}

enum class Decode { StatusOfAnswer, None };

// Raw answer: the caller gets the text whatever the status, and the outcome.
void rawAnswer(const std::string &path, const std::string &body, std::string &answer,
               slothjson::RMessageResult_t &outcome, Decode decode)
{
    RSandripResult_t status;
    try {
        answer = ZQSandripParmMake::postRestful(RRazUvodaRestfulMgr::restfulDomain(), path, body,
                                                status);
    } catch (const std::exception &e) {
        OperationFrame::setErrorResult(status, e.what());
    } catch (...) {
        OperationFrame::setErrorResult(status, "Unknown exception");
    }
    if (decode == Decode::StatusOfAnswer && status.code == RRestExchange::okCode()) {
        // The service's own refusal reaches the caller; its "100" and "200"
        // both mean the page is there.
        RSandripResult_t own;
        if (slothjson::load_from_string(answer, own) && own.code != "100" && own.code != "200")
            status = own;
    }
    outcome.code = static_cast<unsigned>(std::atoi(status.code.c_str()));
    outcome.des = status.des;
}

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
    Rsp rsp;
    // The reply's verdict is the service's to give, and the operation reads
    // it into a status of its own; the caller's status hears only of a failed
    // exchange or an unreadable answer.
    RResult_t own;
    const bool ok = OperationFrame::run(
        rsp.result, formPost(path, ZQSandripParmMake::make_path_query_fragment(path, req)),
        [&](const std::string &text) { parse_response_json2rmessage(text, rsp, own); },
        OperationFrame::OnException::Drop);
    if (!ok)
        OperationFrame::markFailed(result, rsp.result);
    return rsp;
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
    return responseAndStatus<slothjson::RGroupList_t>(
        path, ZQSandripParmMake::make_path_query_fragment_paged(path, req), result,
        [](const std::string &text, slothjson::RGroupList_t &rsp, RResult_t &r) {
            parse_allgroups_json2rmessage(text, rsp, r);
        });
}

slothjson::RMemberList_t
RRazUvodaRestfulMgr::get_AllTerminalRoomsInfoV3(const slothjson::RRosterGroupItem_Request_t &req,
                                                RResult_t &result)
{
    const std::string path = RestfulPaths::V3::terminalAllRooms();
    return responseAndStatus<slothjson::RMemberList_t>(
        path, ZQSandripParmMake::make_path_query_fragment_paged(path, req), result,
        [](const std::string &text, slothjson::RMemberList_t &rsp, RResult_t &r) {
            parse_allrooms_json2rmessage(text, rsp, r);
        });
}

slothjson::RGroupList_t
RRazUvodaRestfulMgr::get_TerminalGroupsInfoV3(const slothjson::RRosterGroupItem_Request_t &req,
                                              RResult_t &result)
{
    const std::string path = RestfulPaths::V3::terminalGroups();
    return responseAndStatus<slothjson::RGroupList_t>(path, formOf(path, req), result,
                                                      groupsParser(false));
}

slothjson::RGroupList_t
RRazUvodaRestfulMgr::get_TerminalGroupsInfoDevV3(const slothjson::RRosterGroupItem_Request_t &req,
                                                 RResult_t &result)
{
    const std::string path = RestfulPaths::V3::terminalGroupDev();
    return responseAndStatus<slothjson::RGroupList_t>(path, formOf(path, req), result,
                                                      groupsParser(true));
}

slothjson::RMemberList_t
RRazUvodaRestfulMgr::get_TerminalRoomsInfoV3(const slothjson::RRosterGroupItem_Request_t &req,
                                             RResult_t &result)
{
    const std::string path = RestfulPaths::V3::terminalRooms();
    return responseAndStatus<slothjson::RMemberList_t>(path, formOf(path, req), result,
                                                       membersParser(false));
}

slothjson::RMemberList_t
RRazUvodaRestfulMgr::get_TerminalRoomsInfoDevV3(const slothjson::RRosterGroupItem_Request_t &req,
                                                RResult_t &result)
{
    const std::string path = RestfulPaths::V3::terminalRoomDev();
    return responseAndStatus<slothjson::RMemberList_t>(path, formOf(path, req), result,
                                                       membersParser(true));
}

// ---- address books ----

slothjson::RGroupList_t
RRazUvodaRestfulMgr::get_GroupsInfoV3(const slothjson::RRosterGroupItem_Request_t &req,
                                      RResult_t &result)
{
    const std::string path = RestfulPaths::V3::addrbookSubgroups();
    return responseAndStatus<slothjson::RGroupList_t>(path, formOf(path, req), result,
                                                      groupsParser(false));
}

slothjson::RGroupList_t
RRazUvodaRestfulMgr::get_GroupDevV3(const slothjson::RRosterGroupItem_Request_t &req,
                                    RResult_t &result)
{
    const std::string path = RestfulPaths::V3::addrbookGroupDev();
    return responseAndStatus<slothjson::RGroupList_t>(path, formOf(path, req), result,
                                                      groupsParser(true));
}

slothjson::RMemberList_t
RRazUvodaRestfulMgr::get_MembersInfoV3(const slothjson::RRosterGroupItem_Request_t &req,
                                       RResult_t &result)
{
    const std::string path = RestfulPaths::V3::addrbookSubmembers();
    return responseAndStatus<slothjson::RMemberList_t>(path, formOf(path, req), result,
                                                       membersParser(false));
}

slothjson::RMemberList_t
RRazUvodaRestfulMgr::get_MemberDevV3(const slothjson::RRosterGroupItem_Request_t &req,
                                     RResult_t &result)
{
    const std::string path = RestfulPaths::V3::addrbookMemberDev();
    return responseAndStatus<slothjson::RMemberList_t>(path, formOf(path, req), result,
                                                       membersParser(true));
}

slothjson::RRoster_t RRazUvodaRestfulMgr::get_GroupsAndMembersFromGroupV3(
    const slothjson::RRosterGroupItem_Request_t &req, RResult_t &result)
{
    const std::string path = RestfulPaths::V3::addrbookGroup();
    return responseAndStatus<slothjson::RRoster_t>(path, formOf(path, req), result, plainParser());
}

slothjson::RRoster_t
RRazUvodaRestfulMgr::get_GroupsAndMembersFromRosterV3(const slothjson::RRosterItem_Request_t &req,
                                                      RResult_t &result)
{
    const std::string path = RestfulPaths::V3::addrbookRoot();
    return responseAndStatus<slothjson::RRoster_t>(path, formOf(path, req), result, plainParser());
}

slothjson::RRosterList_t
RRazUvodaRestfulMgr::get_BooksIdInfoV3(const slothjson::RRosters_Request_t &req, RResult_t &result)
{
    const std::string path = RestfulPaths::V3::addrbookList();
    return responseAndStatus<slothjson::RRosterList_t>(path, formOf(path, req), result,
                                                       plainParser());
}

slothjson::RRosterGroupMember_Response_t
RRazUvodaRestfulMgr::get_MemberInfoV3(const slothjson::RRosterMember_Request_t &req,
                                      RResult_t &result)
{
    const std::string path = RestfulPaths::V3::addrbookDetail();
    return responseAndStatus<slothjson::RRosterGroupMember_Response_t>(
        path, formOf(path, req), result,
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
    rawAnswer(path, formOf(path, req), answer, outcome, Decode::StatusOfAnswer);
}

void RRazUvodaRestfulMgr::get_BooksIdCountV3(const slothjson::RRosterItemNew_Request_t &req,
                                             std::string &answer,
                                             slothjson::RMessageResult_t &outcome)
{
    const std::string path = RestfulPaths::V3::addrbookCount();
    rawAnswer(path, formOf(path, req), answer, outcome, Decode::StatusOfAnswer);
}

void RRazUvodaRestfulMgr::get_GroupDevV3_V2(const slothjson::RRosterGroupItemNew_Request_t &req,
                                            std::string &answer,
                                            slothjson::RMessageResult_t &outcome)
{
    const std::string path = RestfulPaths::V3::addrbookGroupDev();
    rawAnswer(path, formOf(path, req), answer, outcome, Decode::StatusOfAnswer);
}

void RRazUvodaRestfulMgr::get_MemberDevV3_V2(const slothjson::RRosterGroupItemNew_Request_t &req,
                                             std::string &answer,
                                             slothjson::RMessageResult_t &outcome)
{
    const std::string path = RestfulPaths::V3::addrbookMemberDev();
    rawAnswer(path, formOf(path, req), answer, outcome, Decode::StatusOfAnswer);
}

void RRazUvodaRestfulMgr::get_membersByPageV3(const slothjson::RRosterGroupItemNew_Request_t &req,
                                              std::string &answer,
                                              slothjson::RMessageResult_t &outcome)
{
    const std::string path = RestfulPaths::V3::addrbookAllMembers();
    rawAnswer(path, formOf(path, req), answer, outcome, Decode::StatusOfAnswer);
}

void RRazUvodaRestfulMgr::get_groupsByPageV3(const slothjson::RRosterGroupItemNew_Request_t &req,
                                             std::string &answer,
                                             slothjson::RMessageResult_t &outcome)
{
    const std::string path = RestfulPaths::V3::addrbookAllGroups();
    rawAnswer(path, formOf(path, req), answer, outcome, Decode::None);
}

void RRazUvodaRestfulMgr::get_BooksAuthorityV3(const slothjson::RRostersNew_Request_t &req,
                                               std::string &answer,
                                               slothjson::RMessageResult_t &outcome)
{
    const std::string path = RestfulPaths::V3::authority();
    rawAnswer(path, formOf(path, req), answer, outcome, Decode::None);
}
