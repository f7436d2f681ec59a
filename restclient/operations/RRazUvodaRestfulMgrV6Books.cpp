// The address-book, terminal, live and recording operations of the V6 API.
// Their bodies are those of the V2/V3 twins except where the V6 maker has
// its own.
#include "restclient/operations/RRazUvodaRestfulMgrV6.h"

#include "platform/corelib/RStringIpVerify.h"
#include "restclient/operations/ROperationFrame.h"
#include "restclient/operations/ROperationSteps.h"
#include "restclient/operations/RRestExchange.h"
#include "restclient/operations/RestfulPaths.h"
#include "restclient/operations/ZQSandripParmMake.h"
#include "restclient/operations/ZQSandripParmMakeV6.h"
#include "restclient/responses/ResponseParsers.h"

#include "platform/corelib/RLog.h"
#include "platform/corelib/RStringIpVerify.h"

#include "messages/RCreateRecorderRequest_t.h"
#include "messages/RDownloadRecordRequest_t.h"
#include "messages/RLivesRequest_t.h"
#include "messages/RMessageIntString_t.h"
#include "messages/RRecordPermissionOption_t.h"
#include "messages/RRecordPlayUrlRequest_t.h"
#include "messages/RRecordRequest_t.h"
#include "messages/RRestfulRequestHead_t.h"
#include "messages/RRosterGroupItemNew_Request_t.h"
#include "messages/RRosterGroupItem_Request_t.h"
#include "messages/RRosterItemNew_Request_t.h"
#include "messages/RRosterItem_Request_t.h"
#include "messages/RRosterMember_Request_t.h"
#include "messages/RRostersNew_Request_t.h"
#include "messages/RRosters_Request_t.h"
#include "messages/RSandripGetLiveUrlRsp_t.h"

#include <cstdint>

using OperationSteps::Decode;
using OperationSteps::formPostV6;
using OperationSteps::jsonPostV6;
using OperationSteps::markUnreadable;
using OperationSteps::settle;
using slothjson::RResult_t;
using slothjson::RSandripResult_t;
namespace Paths = RestfulPaths::V6;

namespace {

// Both recording lists come 1000 to a page.
constexpr int kRecordPageSize = 1000;

// Works for any request that has head.token and a matching form maker overload. The path goes in
// twice because the maker takes it as well as the sender; taking both from one parameter keeps
// them from drifting apart. Requests that hold the token elsewhere, as in getLiveUrl(), or that
// need the paged maker must call formPostV6() themselves.
template <typename Req> auto formOf(const std::string &path, const Req &req)
{
    return formPostV6(path, ZQSandripParmMake::make_path_query_fragment(path, req), req.head.token);
}

// Returns a reader for group lists with the flag captured by value, so the reader stays valid
// after this function returns. The plain group calls pass false, the Dev calls true.
auto groups(bool withParentId)
{
    return [withParentId](const std::string &text, slothjson::RGroupList_t &rsp, RResult_t &r) {
        parse_response_json2rmessage(text, rsp, r, withParentId);
    };
}

// The same arrangement for member lists, which also serve as room lists: false for the plain
// calls, true for the Dev ones, where the flag asks for group ids.
auto members(bool withGroupId)
{
    return [withGroupId](const std::string &text, slothjson::RMemberList_t &rsp, RResult_t &r) {
        parse_response_json2rmessage(text, rsp, r, withGroupId);
    };
}

// For responses whose parser needs no flag. The `auto &rsp` parameter lets the response type
// select the parser overload at compile time, so a type without an overload fails to build rather
// than at run time.
auto plain()
{
    return [](const std::string &text, auto &rsp, RResult_t &r) {
        parse_response_json2rmessage(text, rsp, r);
    };
}

// Entries still to come after this page, by the service's own figures and not the request's. With
// total 2500, pageSize 1000 and pageCurrent 1 it gives 1500; for page 3 it gives -500, so callers
// must test for greater than zero, not for equality. The casts come before the multiplication so
// that the product is formed in 64 bits.
std::int64_t remainingOf(const slothjson::RRecords_Response_t &page)
{
    return static_cast<std::int64_t>(page.data.total) -
           static_cast<std::int64_t>(page.data.pageSize) * page.data.pageCurrent;
}

// Pages through a recording list: `firstBody` for page 1, the shared-records
// body after it, `read` for every answer. A failed or unreadable page fails
// the caller's status; the walk also ends at the last page the total allows
// and at a page that brings nothing.
template <typename Read>
slothjson::RRecords_Response_t recordPages(const std::string &path,
                                           slothjson::RRecordRequest_t &req, RResult_t &result,
                                           const std::string &firstBody, Read &&read)
{
    // The walk starts at page 1 whatever the caller had set. This has to precede the shared body
    // built below, which is made from `req`. A body passed in as `firstBody` already exists by
    // now, so its caller must have set the same two values beforehand.
    req.pageCurrent = 1;
    req.pageSize = kRecordPageSize;
    // Declared outside the lambda because the first-page check below still needs its code after
    // fetch has returned.
    RSandripResult_t status;
    // Fetches one page into `page` and returns true only if the exchange succeeded and the reader
    // accepted the text. The caller's `result` is updated on the way, so the loop below does not
    // have to report failures itself.
    auto fetch = [&](const std::string &body, slothjson::RRecords_Response_t &page) {
        std::string answer;
        // Starts as true so that an exchange that fails before any text reaches the reader is not
        // also taken for an unreadable answer.
        bool complete = true;
        const bool ok = OperationFrame::run(status, jsonPostV6(path, body, req.head.token),
                                            [&](const std::string &text) {
                                                // Kept because settle() needs the text after run()
                                                // has returned, outside the callback that receives
                                                // it.
                                                answer = text;
                                                complete = read(text, page, result);
                                            });
        // Runs before the unreadable mark, so that when the exchange worked but the reader gave
        // up, markUnreadable() has the last word on `result`.
        settle(ok, answer, result, status);
        if (ok && !complete)
            markUnreadable(result);
        return ok && complete;
    };
    slothjson::RRecords_Response_t merged;
    // An empty firstBody means that the shared-records body serves page 1 too, as for
    // get_ShareRecordsInfo(). From page 2 on both lists use that body.
    const std::string first = firstBody.empty()
                                  ? ZQSandripParmMakeV6::make_path_query_fragment_json_shared(req)
                                  : firstBody;
    // If page 1 fails with a status code of 200, whatever the reader managed to fill is returned;
    // with any other code the caller gets an empty response. In both cases `result` has already
    // been updated by fetch.
    if (!fetch(first, merged))
        return RRestExchange::codeValue(status.code) == 200 ? merged
                                                            : slothjson::RRecords_Response_t();
    std::int64_t remaining = remainingOf(merged);
    // Two limits hold together. With total 2500 and pages of 1000, page 1 leaves 1500 and 1000 <
    // 2500, so page 2 is fetched; it leaves 500 and 2000 < 2500, so page 3 follows; that leaves
    // -500 and the walk ends. Should the service report a pageSize of 0, the remainder would stay
    // at 2500, but 3000 < 2500 is false after page 3, so the second test stops the loop.
    while (remaining > 0 &&
           static_cast<std::int64_t>(req.pageCurrent) * kRecordPageSize < merged.data.total) {
        // Must come before the body is made: the page number is the only thing in `req` that
        // changes between requests, and without the step the same page would be asked for again.
        // It also leaves `req` on the last page requested.
        ++req.pageCurrent;
        slothjson::RRecords_Response_t page;
        const bool ok = fetch(ZQSandripParmMakeV6::make_path_query_fragment_json_shared(req), page);
        // The figures and the time are replaced by those of the newest page, while the list below
        // grows. The loop condition therefore works with the latest total, which may differ from
        // page 1's if recordings were added or removed meanwhile.
        merged.data.total = page.data.total;
        merged.data.pageCurrent = page.data.pageCurrent;
        merged.data.pageSize = page.data.pageSize;
        merged.dateTime = page.dateTime;
        // Appended in page order, so the service's ordering is kept. Entries are not compared, so
        // one that the service sends on two pages appears twice.
        merged.data.list.insert(merged.data.list.end(), page.data.list.begin(),
                                page.data.list.end());
        // A page without entries ends the walk even if the total promises more, since further
        // requests could go on bringing nothing. After a failed page the entries of earlier pages
        // stay in `merged`, and the failure is in `result`.
        if (!ok || page.data.list.empty())
            break;
        remaining = remainingOf(page);
    }
    return merged;
}

} // namespace

// ---- terminals and address books ----

slothjson::RGroupList_t
RRazUvodaRestfulMgrV6::get_AllTerminalGroupsInfoV3(const slothjson::RRosterGroupItem_Request_t &req,
                                                   RResult_t &result)
{
    // Held in a local because both the sender and the form maker take it. formOf() does not fit
    // here, as it uses the maker that is not paged.
    const std::string path = Paths::terminalAllGroups();
    return OperationSteps::responseAndStatus<slothjson::RGroupList_t>(
        formPostV6(path, ZQSandripParmMake::make_path_query_fragment_paged(path, req),
                   req.head.token),
        result, [](const std::string &text, slothjson::RGroupList_t &rsp, RResult_t &r) {
            // The all-groups answer has its own parser, so the reader from groups() cannot stand
            // in for it.
            parse_allgroups_json2rmessage(text, rsp, r);
        });
}

slothjson::RMemberList_t
RRazUvodaRestfulMgrV6::get_AllTerminalRoomsInfoV3(const slothjson::RRosterGroupItem_Request_t &req,
                                                  RResult_t &result)
{
    const std::string path = Paths::terminalAllRooms();
    return OperationSteps::responseAndStatus<slothjson::RMemberList_t>(
        formPostV6(path, ZQSandripParmMake::make_path_query_fragment_paged(path, req),
                   req.head.token),
        result, [](const std::string &text, slothjson::RMemberList_t &rsp, RResult_t &r) {
            // Likewise a parser of its own, separate from the one behind members().
            parse_allrooms_json2rmessage(text, rsp, r);
        });
}

slothjson::RGroupList_t
RRazUvodaRestfulMgrV6::get_TerminalGroupsInfoV3(const slothjson::RRosterGroupItem_Request_t &req,
                                                RResult_t &result)
{
    return OperationSteps::responseAndStatus<slothjson::RGroupList_t>(
        formOf(Paths::terminalGroups(), req), result, groups(false));
}

slothjson::RGroupList_t
RRazUvodaRestfulMgrV6::get_TerminalGroupsInfoDevV3(const slothjson::RRosterGroupItem_Request_t &req,
                                                   RResult_t &result)
{
    // The flag has to match the path: the Dev path goes with true, the plain path in
    // get_TerminalGroupsInfoV3() with false. Change both together.
    return OperationSteps::responseAndStatus<slothjson::RGroupList_t>(
        formOf(Paths::terminalGroupDev(), req), result, groups(true));
}

slothjson::RMemberList_t
RRazUvodaRestfulMgrV6::get_TerminalRoomsInfoV3(const slothjson::RRosterGroupItem_Request_t &req,
                                               RResult_t &result)
{
    return OperationSteps::responseAndStatus<slothjson::RMemberList_t>(
        formOf(Paths::terminalRooms(), req), result, members(false));
}

slothjson::RMemberList_t
RRazUvodaRestfulMgrV6::get_TerminalRoomsInfoDevV3(const slothjson::RRosterGroupItem_Request_t &req,
                                                  RResult_t &result)
{
    // Path and flag form a pair here too: terminalRoomDev() with group ids, terminalRooms()
    // without.
    return OperationSteps::responseAndStatus<slothjson::RMemberList_t>(
        formOf(Paths::terminalRoomDev(), req), result, members(true));
}

slothjson::RGroupList_t
RRazUvodaRestfulMgrV6::get_GroupsInfoV3(const slothjson::RRosterGroupItem_Request_t &req,
                                        RResult_t &result)
{
    return OperationSteps::responseAndStatus<slothjson::RGroupList_t>(
        formOf(Paths::addrbookSubgroups(), req), result, groups(false));
}

slothjson::RMemberList_t
RRazUvodaRestfulMgrV6::get_MembersInfoV3(const slothjson::RRosterGroupItem_Request_t &req,
                                         RResult_t &result)
{
    return OperationSteps::responseAndStatus<slothjson::RMemberList_t>(
        formOf(Paths::addrbookSubmembers(), req), result, members(false));
}

slothjson::RGroupList_t
RRazUvodaRestfulMgrV6::get_GroupDevV3(const slothjson::RRosterGroupItem_Request_t &req,
                                      RResult_t &result)
{
    // The address-book calls reuse the readers of the terminal calls, so a change to groups() or
    // members() affects both families.
    return OperationSteps::responseAndStatus<slothjson::RGroupList_t>(
        formOf(Paths::addrbookGroupDev(), req), result, groups(true));
}

slothjson::RMemberList_t
RRazUvodaRestfulMgrV6::get_MemberDevV3(const slothjson::RRosterGroupItem_Request_t &req,
                                       RResult_t &result)
{
    return OperationSteps::responseAndStatus<slothjson::RMemberList_t>(
        formOf(Paths::addrbookMemberDev(), req), result, members(true));
}

slothjson::RRoster_t RRazUvodaRestfulMgrV6::get_GroupsAndMembersFromGroupV3(
    const slothjson::RRosterGroupItem_Request_t &req, RResult_t &result)
{
    // plain() is instantiated for RRoster_t here and in get_GroupsAndMembersFromRosterV3(); the
    // two calls differ in path and request type, not in how the answer is read.
    return OperationSteps::responseAndStatus<slothjson::RRoster_t>(
        formOf(Paths::addrbookGroup(), req), result, plain());
}

slothjson::RRoster_t
RRazUvodaRestfulMgrV6::get_GroupsAndMembersFromRosterV3(const slothjson::RRosterItem_Request_t &req,
                                                        RResult_t &result)
{
    return OperationSteps::responseAndStatus<slothjson::RRoster_t>(
        formOf(Paths::addrbookRoot(), req), result, plain());
}

slothjson::RRosterGroupMember_Response_t
RRazUvodaRestfulMgrV6::get_MemberInfoV3(const slothjson::RRosterMember_Request_t &req,
                                        RResult_t &result)
{
    return OperationSteps::responseAndStatus<slothjson::RRosterGroupMember_Response_t>(
        formOf(Paths::addrbookDetail(), req), result,
        [](const std::string &text, slothjson::RRosterGroupMember_Response_t &rsp, RResult_t &r) {
            // Has to stay ahead of the parse. Set afterwards, it would overwrite a code that the
            // parser had stored; set first, it acts as the default.
            rsp.result.code = RRestExchange::okCode();
            parse_response_json2rmessage(text, rsp, r);
        });
}

slothjson::RRosterList_t
RRazUvodaRestfulMgrV6::get_BooksIdInfoV3(const slothjson::RRosters_Request_t &req,
                                         RResult_t &result)
{
    return OperationSteps::responseAndStatus<slothjson::RRosterList_t>(
        formOf(Paths::addrbookList(), req), result, plain());
}

void RRazUvodaRestfulMgrV6::get_BooksIdInfoV3_V2(const slothjson::RRostersNew_Request_t &req,
                                                 std::string &answer,
                                                 slothjson::RMessageResult_t &outcome)
{
    // The list path is shared with get_BooksIdInfoV3(), but the RRostersNew_Request_t argument
    // selects its own form maker overload, so the two bodies need not be equal.
    OperationSteps::rawAnswer(formOf(Paths::addrbookList(), req), answer, outcome,
                              Decode::StatusOfAnswer);
}

void RRazUvodaRestfulMgrV6::get_BooksAuthorityV3(const slothjson::RRostersNew_Request_t &req,
                                                 std::string &answer,
                                                 slothjson::RMessageResult_t &outcome)
{
    // Passes Decode::None, where the book list and the count pass Decode::StatusOfAnswer. Keep the
    // difference when copying one of these calls as a pattern.
    OperationSteps::rawAnswer(formOf(Paths::authority(), req), answer, outcome, Decode::None);
}

void RRazUvodaRestfulMgrV6::get_BooksIdCountV3(const slothjson::RRosterItemNew_Request_t &req,
                                               std::string &answer,
                                               slothjson::RMessageResult_t &outcome)
{
    OperationSteps::rawAnswer(formOf(Paths::addrbookCount(), req), answer, outcome,
                              Decode::StatusOfAnswer);
}

void RRazUvodaRestfulMgrV6::get_GroupDevV3_V2(const slothjson::RRosterGroupItemNew_Request_t &req,
                                              std::string &answer,
                                              slothjson::RMessageResult_t &outcome)
{
    // Same path as get_GroupDevV3(), so a change to that path affects both the decoded and the raw
    // form.
    OperationSteps::rawAnswer(formOf(Paths::addrbookGroupDev(), req), answer, outcome,
                              Decode::StatusOfAnswer);
}

void RRazUvodaRestfulMgrV6::get_MemberDevV3_V2(const slothjson::RRosterGroupItemNew_Request_t &req,
                                               std::string &answer,
                                               slothjson::RMessageResult_t &outcome)
{
    OperationSteps::rawAnswer(formOf(Paths::addrbookMemberDev(), req), answer, outcome,
                              Decode::StatusOfAnswer);
}

void RRazUvodaRestfulMgrV6::get_groupsByPageV3(const slothjson::RRosterGroupItemNew_Request_t &req,
                                               std::string &answer,
                                               slothjson::RMessageResult_t &outcome)
{
    // Decode::None again, although the member counterpart below passes Decode::StatusOfAnswer. One
    // request is sent per call; turning pages is left to the caller.
    OperationSteps::rawAnswer(formOf(Paths::addrbookAllGroups(), req), answer, outcome,
                              Decode::None);
}

void RRazUvodaRestfulMgrV6::get_membersByPageV3(const slothjson::RRosterGroupItemNew_Request_t &req,
                                                std::string &answer,
                                                slothjson::RMessageResult_t &outcome)
{
    OperationSteps::rawAnswer(formOf(Paths::addrbookAllMembers(), req), answer, outcome,
                              Decode::StatusOfAnswer);
}

// ---- lives ----

slothjson::RRtcLiveUrl_t
RRazUvodaRestfulMgrV6::getLiveUrl(const slothjson::RSandripGetLiveUrlRsp_t &req)
{
    const std::string path = Paths::liveStreamAddr();
    slothjson::RRtcLiveUrl_t rsp;
    // Stays local: the caller is given no status and can tell a failure only by the
    // default-constructed response.
    RSandripResult_t status;
    const bool ok = OperationFrame::run(
        status, formPostV6(path, ZQSandripParmMake::make_path_query_fragment(path, req), req.token),
        [&](const std::string &text) { parse_response_json2rmessage(text, rsp); });
    // Drops anything the parser may have filled, so that a failed call never returns a half-read
    // address.
    if (!ok)
        rsp = slothjson::RRtcLiveUrl_t();
    return rsp;
}

slothjson::RLives_Response_t
RRazUvodaRestfulMgrV6::get_LivesInfoV3(const slothjson::RLivesRequest_t &req, RResult_t &result)
{
    slothjson::RLives_Response_t rsp;
    RSandripResult_t status;
    // Tells apart two failures that need different reports: no usable exchange, and an exchange
    // whose text could not be loaded. It stays false if the callback never runs.
    bool decoded = false;
    const bool ok =
        OperationFrame::run(status, formOf(Paths::liveList(), req), [&](const std::string &text) {
            decoded = slothjson::load_from_string(text, rsp);
        });
    // Loading can stop midway, so the response is reset before it is returned; the caller sees
    // either a fully loaded struct or an empty one.
    if (!ok || !decoded) {
        rsp = slothjson::RLives_Response_t();
        // `ok` here means that the exchange worked and only the text was unreadable. Otherwise
        // `status` holds the reason and is copied into the caller's result.
        if (ok)
            markUnreadable(result);
        else
            OperationFrame::markFailed(result, status);
        return rsp;
    }
    // A well-formed answer can still be a refusal, so the verdict comes from the answer itself.
    // The response is returned in that case too.
    result.isok = rsp.isSuccess;
    return rsp;
}

// ---- recordings ----

slothjson::RSingleValue_string_t
RRazUvodaRestfulMgrV6::getRecordDownloadUrl(const slothjson::RDownloadRecordRequest_t &req)
{
    // Logs the task id only. The finished address holds credentials and must stay out of the log.
    rtraceLog(2, "RRazUvodaRestfulMgrV6::getRecordDownloadUrl:req_t:{0}", req.taskId);
    const std::string path = Paths::recordDownload();
    slothjson::RSingleValue_string_t address;
    // The IPv6 conversion is applied to the bare service address, before path and query are added.
    // The result is the converted address, the path, "?" and the query, with no separator beyond
    // the question mark. Nothing is sent, so there is no status to return.
    address.value = Zq::RStringIpVerify::ipv6StringTransitionForReq(restfulDomain()) + path + "?" +
                    ZQSandripParmMake::make_path_query_fragment(path, req);
    return address;
}

slothjson::RRecordPlayUrl_Response_t
RRazUvodaRestfulMgrV6::getRecordSign(const slothjson::RRecordPlayUrlRequest_t &req,
                                     RResult_t &result)
{
    // Posts JSON made by the V2/V3 parameter maker, while the V6 sender supplies the rest of the
    // request.
    return OperationSteps::recordCall<slothjson::RRecordPlayUrl_Response_t>(
        jsonPostV6(Paths::recordSign(), ZQSandripParmMake::make_path_query_fragment_json(req),
                   req.head.token),
        result,
        [](const std::string &text, slothjson::RRecordPlayUrl_Response_t &rsp, RResult_t &r) {
            parse_response_json2rmessage(text, rsp, r);
            // Set after the parse, so it replaces any url the parser stored. The address is read
            // when the answer is handled, so a setRestfulDomain() call made while the request was
            // under way shows up here.
            rsp.url = RRazUvodaRestfulMgrV6::restfulDomain();
            // This reader accepts whatever the parser made of the text; a problem can reach the
            // caller only through the status the parser fills in or the exchange itself.
            return true;
        });
}

slothjson::RRecords_Response_t
RRazUvodaRestfulMgrV6::get_RecordsInfo(slothjson::RRecordRequest_t &req, RResult_t &result)
{
    // Repeats what recordPages() does on entry, and is still needed: the first body is made as an
    // argument, before recordPages() starts. Without these two lines page 1 would be requested
    // with the caller's old page number and size.
    req.pageCurrent = 1;
    req.pageSize = kRecordPageSize;
    // Page 1 uses this list's own JSON body; later pages use the shared-records body on the same
    // path. The reader's bool becomes `complete` in recordPages(), so false marks the page as
    // unreadable and ends the walk.
    return recordPages(Paths::recordList(), req, result,
                       ZQSandripParmMakeV6::make_path_query_fragment_json(req),
                       [](const std::string &text, slothjson::RRecords_Response_t &page,
                          RResult_t &r) { return parse_response_json2rmessageV6(text, page, r); });
}

slothjson::RRecords_Response_t
RRazUvodaRestfulMgrV6::get_ShareRecordsInfo(slothjson::RRecordRequest_t &req, RResult_t &result)
{
    // The empty string makes recordPages() build the shared-records body for page 1 as well, after
    // it has set page number and size, so nothing has to be prepared here.
    return recordPages(
        Paths::shareRecordList(), req, result, std::string(),
        [](const std::string &text, slothjson::RRecords_Response_t &page, RResult_t &r) {
            // Shared recordings have a parser of their own; its bool plays the same part as in
            // get_RecordsInfo().
            return parse_shared_records_json2rmessageV6(text, page, r);
        });
}

slothjson::RRecordPerminnionMember_t
RRazUvodaRestfulMgrV6::get_RecordPermissionV3(const slothjson::RMessageIntString_t &req,
                                              const slothjson::RRestfulRequestHead_t &head)
{
    slothjson::RRecordPerminnionMember_t rsp;
    // The return value is not needed because the status is written straight into rsp.result, which
    // the caller receives. The parser is handed the same struct, so it can also write to that
    // status. Unlike getLiveUrl(), a failure does not reset the response, which keeps the reason
    // in it.
    OperationFrame::run(
        rsp.result,
        jsonPostV6(Paths::recordGetPermission(),
                   ZQSandripParmMakeV6::make_path_query_fragment_json(req, head), head.token),
        [&](const std::string &text) { parse_response_json2rmessageV6(text, rsp); });
    return rsp;
}

RResult_t
RRazUvodaRestfulMgrV6::update_RecordPermissionStateV3(slothjson::RRecordPermissionOption_t req,
                                                      const slothjson::RRestfulRequestHead_t &head)
{
    // The head is used twice, for the JSON body and for the token. No response struct is built, so
    // the service's verdict is all that comes back.
    return OperationSteps::verdictOnly(
        jsonPostV6(Paths::recordSetPermission(),
                   ZQSandripParmMakeV6::make_path_query_fragment_json(req, head), head.token));
}

slothjson::RRCreateRecorder_Response_t
RRazUvodaRestfulMgrV6::update_creteRecorder(const slothjson::RCreateRecorderRequest_t &req,
                                            RResult_t &result)
{
    // Follows getRecordSign(): JSON from the V2/V3 maker, the V6 path and sender, and a reader
    // that fills both response and status.
    return OperationSteps::recordCall<slothjson::RRCreateRecorder_Response_t>(
        jsonPostV6(Paths::recordCreate(), ZQSandripParmMake::make_path_query_fragment_json(req),
                   req.head.token),
        result,
        [](const std::string &text, slothjson::RRCreateRecorder_Response_t &rsp, RResult_t &r) {
            parse_response_json2rmessage(text, rsp, r);
            // Always true, so success or refusal has to come from the status, not from the
            // reader's return value.
            return true;
        });
}
