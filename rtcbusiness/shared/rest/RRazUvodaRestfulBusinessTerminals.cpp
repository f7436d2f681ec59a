// Terminal books (rooms) and the incremental changes of address and terminal books.

#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"

#include "messages/RRosterDevRequestsNew_t.h"
#include "messages/RRosterDevRequests_t.h"
#include "messages/RRosterGroupItemNew_Request_t.h"
#include "messages/RRosterGroupItem_Request_t.h"
#include "messages/RRostersNew_Request_t.h"
#include "platform/corelib/RLog.h"
#include "restclient/operations/RestfulPaths.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"

#include <cstdlib>
#include <set>

using slothjson::RMessage_t;
using slothjson::RMessageResponse_t;
using Q = Zq::RRtc::RSandripTool;

namespace Zq::RRtc {

namespace {

// Returns the text that dump_to_string writes through its out parameter, so a record can be turned
// into JSON within one assignment.
template <typename T> std::string jsonOf(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

} // namespace

// Passes a book request through as text: the reply lands unparsed in text and just the verdict is
// worked out. Exceptions end here and become a result, so callers need no try block. If post
// throws, text keeps what the caller had in it.
void RRazUvodaRestfulBusiness::bookTextExchange(const std::string &base, const std::string &path,
                                                const std::string &body, bool resultFromBody,
                                                std::string &text, slothjson::RMessageResult_t &out)
{
    slothjson::RSandripResult_t result;
    try {
        text = post(base, path, body, result);
        // A transport code of "200" says merely that an answer arrived. With resultFromBody the
        // verdict inside the body then takes its place; a body that does not load as a result
        // leaves the transport's verdict standing.
        if (resultFromBody && result.code == "200") {
            slothjson::RSandripResult_t fromBody;
            if (slothjson::load_from_string(text, fromBody))
                result = fromBody;
        }
    } catch (...) {
        result = handle_exception(std::current_exception());
    }
    // The code changes from text to number here: "189" becomes 189, and text that does not start
    // with a number becomes 0. The message is looked up for the final number, whichever of the two
    // verdicts it came from.
    out.code = static_cast<unsigned>(std::atoi(result.code.c_str()));
    out.des = getErrorMessage(static_cast<int>(out.code));
}

// Gathers the terminal books whole: first the list of books, then each book's top groups, then for
// each group its subgroups and its rooms. The result is all or nothing, since one failed step
// empties the answer. With two books of three groups each, the walk takes 1 + 2 * (1 + 3 * 2) = 15
// requests.
RMessageResponse_t RRazUvodaRestfulBusiness::get_TermitInfo(RMessage_t *msg)
{
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    slothjson::RRosters_Request_t req;
    slothjson::RRosters_Response_t answer;
    slothjson::RResult_t status;
    // The cache is tested first, so without one the message is not decoded and both cases end in
    // the same 1001.
    bool decoded = c && slothjson::load_from_string(msg->data, req);
    if (decoded) {
        if (req.head.appId.empty())
            req.head.appId = c->selectRestfulLoginReq().appid;
        if (req.head.token.empty())
            req.head.token = c->selectRestfulLoginRsp().token;
        const std::string base = c->selectRestfulLoginDomain();
        const std::string groupsPath = Q::make_api_path(base, "/terminal/groups");
        const std::string roomsPath = Q::make_api_path(base, "/terminal/rooms");
        // Counts the requests of the whole walk, not of one book, so many small books can reach
        // kMaxBookRequests as well as one deep one.
        int requests = 0;
        // The walk broke off somewhere: what it gathered is no list, and the
        // replacing list must not take the place of the stored books.
        bool broken = false;
        // Sends one request of the walk, and its return value tells whether reply may be parsed.
        // It captures by reference, so the count and the broken mark are shared by all books.
        const auto exchange = [&](const std::string &path, const std::string &body,
                                  std::string &reply) {
            if (requests >= kMaxBookRequests) {
                broken = true;
                return false;
            }
            ++requests;
            slothjson::RSandripResult_t transport;
            reply = post(base, path, body, transport);
            const bool ok = response_success(transport);
            // Once set, broken stays set: a later success cannot clear it.
            broken = broken || !ok;
            return ok;
        };
        // Each answer's verdict replaces the last one: a refusal is remembered.
        const auto verdict = [&] { broken = broken || !status.isok; };
        // The walk goes on after a failed request, and the mark is judged once at the end. An
        // exception leaves the loops at once.
        try {
            std::string reply;
            slothjson::RRosterList_t books;
            if (exchange(RestfulPaths::V3::addrbookList(),
                         Q::append_query("token", req.head.token) +
                             Q::append_query("appId", req.head.appId),
                         reply)) {
                Q::parse_response_json2rmessage(reply, books, status);
                verdict();
            }
            // If the request for the list failed, there are no books here and the loop does not
            // run; broken is already set.
            for (const slothjson::RRosterOptions_t &book : books.roster_list) {
                slothjson::RRoster_t roster;
                roster.roster_options = book;
                slothjson::RRosterGroupItem_Request_t top;
                // The completed head is copied into each request, so every query for groups and
                // rooms carries the same credentials.
                top.head = req.head;
                top.roster_id = book.roster_id;
                top.request_type = 2;
                slothjson::RGroupList_t topGroups;
                if (exchange(groupsPath, Q::make_path_query_fragment(std::string(), top), reply)) {
                    Q::parse_response_json2rmessage(reply, topGroups, status, false);
                    verdict();
                }
                // Holds the group ids already queued. "0" is entered beforehand, so a group with
                // that id is not added to the book or queried. The set also ends the walk when
                // groups name each other as children.
                std::set<std::string> visited{"0"};
                for (const auto &g : topGroups.group_list)
                    if (visited.insert(g.groupId).second)
                        roster.groups.push_back(g);
                // The vector is both result and work queue and grows during the loop, which is why
                // it is walked by index with size() read anew; iterators could be invalidated by
                // push_back. If the top groups are 1 and 2, and group 1 answers with 2 and 3, the
                // queue becomes 1, 2, 3 and group 3 is asked at i = 2.
                for (std::size_t i = 0; i < roster.groups.size(); ++i) {
                    // Groups are still waiting but the allowance is used up, so the book would be
                    // incomplete. A walk whose last group takes the last request does not get
                    // here.
                    if (requests >= kMaxBookRequests) {
                        broken = true;
                        break;
                    }
                    slothjson::RRosterGroupItem_Request_t t;
                    t.head = req.head;
                    t.roster_id = book.roster_id;
                    t.groupid = roster.groups[i].groupId;
                    t.request_type = 0;
                    // One body serves both queries for this group; the path decides whether
                    // subgroups or rooms come back.
                    const std::string body = Q::make_path_query_fragment(std::string(), t);
                    slothjson::RGroupList_t sub;
                    if (exchange(groupsPath, body, reply)) {
                        Q::parse_response_json2rmessage(reply, sub, status, false);
                        verdict();
                    }
                    // New subgroups go to the end of the queue, so a level is finished before the
                    // next one starts. A failed request leaves sub empty and adds nothing.
                    for (const auto &g : sub.group_list)
                        if (visited.insert(g.groupId).second)
                            roster.groups.push_back(g);
                    slothjson::RMemberList_t rooms;
                    if (exchange(roomsPath, body, reply)) {
                        Q::parse_response_json2rmessage(reply, rooms, status, true);
                        verdict();
                    }
                    // Rooms are appended in the order of the groups; the visited set covers groups
                    // and not rooms.
                    roster.members.insert(roster.members.end(), rooms.member_list.begin(),
                                          rooms.member_list.end());
                }
                answer.rosters.rosters.push_back(roster);
            }
        } catch (...) {
            broken = true;
            // The returned result is not used here: broken makes the block below choose the code.
            handle_exception(std::current_exception());
        }
        if (broken) {
            rtraceLog(3,
                      "RRazUvodaRestfulBusiness::get_TermitInfo::the walk broke off after {0} "
                      "requests; no list",
                      requests);
            // Drops the finished books too, so a caller that replaces its stored books cannot
            // mistake a part for the whole.
            answer = slothjson::RRosters_Response_t();
            status.isok = false;
            // The last parsed answer may have been a good one, so status can hold 0 or 200
            // although the walk failed. Those become 104; a code that names a real refusal is
            // kept.
            if (status.error.cur_error == 0 || status.error.cur_error == 200)
                status.error.cur_error = 104;
        }
    }
    // The code for a message that was not decoded is set apart from status, which no answer has
    // touched in that case.
    if (!decoded) {
        response.result.code = 1001;
        response.result.des = getErrorMessage(1001);
    } else if (status.isok) {
        response.result.code = 200;
    } else {
        response.result.code = static_cast<unsigned>(status.error.cur_error);
        response.result.des = getErrorMessage(status.error.cur_error);
    }
    // Data is written in failure cases too and then holds an empty answer, so readers have to go
    // by result.code.
    response.data = jsonOf(answer);
    return response;
}

// Fetches the changed groups and rooms for each book named in the request. Unlike get_TermitInfo,
// which discards everything on one failure, it judges the books one by one.
RMessageResponse_t RRazUvodaRestfulBusiness::get_TermitInfoDev(RMessage_t *msg)
{
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    slothjson::RRosterDevRequests_t list;
    slothjson::RRosters_Response_t answer;
    slothjson::RResult_t status;
    const bool decoded = c && slothjson::load_from_string(msg->data, list);
    if (decoded) {
        const std::string base = rosterDomain();
        std::size_t dropped = 0;
        // The item is a copy, so filling in its head and switching its request_type do not alter
        // the decoded list.
        for (slothjson::RRosterGroupItem_Request_t item : list.roser_dev_requst) {
            if (item.head.appId.empty())
                item.head.appId = rosterAppid();
            if (item.head.token.empty())
                item.head.token = rosterToken();
            // With login version 2 no request is sent for an item, so the answer holds no books.
            if (c->selectLoginRestfulVersion() == 2)
                continue;
            slothjson::RRoster_t roster;
            try {
                slothjson::RSandripResult_t transport;
                // The type must be set before the body is built from item: 2 goes with the groups
                // request, and 3 is set below for the rooms request.
                item.request_type = 2;
                std::string reply =
                    post(base, Q::make_api_path(base, "/terminal/groupDev"),
                         Q::make_path_query_fragment(std::string(), item), transport);
                slothjson::RGroupList_t groups;
                if (response_success(transport))
                    Q::parse_response_json2rmessage(reply, groups, status, true);
                roster.groups = groups.group_list;
                item.request_type = 3;
                reply = post(base, Q::make_api_path(base, "/terminal/roomDev"),
                             Q::make_path_query_fragment(std::string(), item), transport);
                slothjson::RMemberList_t rooms;
                if (response_success(transport))
                    Q::parse_response_json2rmessage(reply, rooms, status, true);
                roster.members = rooms.member_list;
            } catch (...) {
                // One address book whose lists break off is left out, and said so in the log;
                // the other books are whole and still go out.
                handle_exception(std::current_exception());
                rtraceLog(3,
                          "RRazUvodaRestfulBusiness::get_TermitInfoDev::the lists of book {0} "
                          "broke off; left out",
                          item.roster_id);
                ++dropped;
                // Leaves before the push_back below, so groups read before the exception do not go
                // out without their rooms.
                continue;
            }
            // A book with neither groups nor rooms is left out of the answer. One of the two is
            // enough to keep it.
            if (!roster.members.empty() || !roster.groups.empty()) {
                roster.roster_options.roster_id = item.roster_id;
                answer.rosters.rosters.push_back(roster);
            }
        }
        // Nothing but broken books is no list: an empty one would say the books are empty.
        if (dropped > 0 && answer.rosters.rosters.empty()) {
            status.isok = false;
            status.error.cur_error = 104;
        }
    }
    if (!decoded) {
        response.result.code = 1001;
        response.result.des = getErrorMessage(1001);
    } else if (status.isok) {
        response.result.code = 200;
    } else {
        response.result.code = static_cast<unsigned>(status.error.cur_error);
        response.result.des = getErrorMessage(status.error.cur_error);
    }
    response.data = jsonOf(answer);
    return response;
}

// Passes the group changes on as the service wrote them. The decoded request is sent as it stands:
// blank credentials are not filled in here, as they are in get_GroupDevInfo.
RMessageResponse_t RRazUvodaRestfulBusiness::get_GroupDevInfo_V2(RMessage_t *msg)
{
    RMessageResponse_t response = RMessage::RMessageTool::paramerror_result(*msg);
    RRazUvodaCache *c = cache();
    slothjson::RRosterGroupItemNew_Request_t req;
    // A missing cache, an unreadable message and login version 2 share this exit, and all return
    // the parameter error prepared above.
    if (!c || !slothjson::load_from_string(msg->data, req) || c->selectLoginRestfulVersion() == 2)
        return response;
    // The service serves changed groups where it serves the book's groups.
    bookTextExchange(rosterDomain(), RestfulPaths::V3::addrbookGroupDev(),
                     Q::make_path_query_fragment(std::string(), req), true, response.data,
                     response.result);
    return response;
}

// The counterpart of get_GroupDevInfo_V2 for members, with the same early exit and the same raw
// reply in data.
RMessageResponse_t RRazUvodaRestfulBusiness::get_MemberDevInfo_V2(RMessage_t *msg)
{
    RMessageResponse_t response = RMessage::RMessageTool::paramerror_result(*msg);
    RRazUvodaCache *c = cache();
    slothjson::RRosterGroupItemNew_Request_t req;
    if (!c || !slothjson::load_from_string(msg->data, req) || c->selectLoginRestfulVersion() == 2)
        return response;
    const std::string base = rosterDomain();
    bookTextExchange(base, Q::make_api_path(base, "/addrbook/memberDev"),
                     Q::make_path_query_fragment(std::string(), req), true, response.data,
                     response.result);
    return response;
}

// Returns the service's list of address books as raw text. The message must decode, but nothing
// from it enters the request: token and appId come from rosterToken() and rosterAppid().
RMessageResponse_t RRazUvodaRestfulBusiness::get_RostersDevInfo_V2(RMessage_t *msg)
{
    RMessageResponse_t response = RMessage::RMessageTool::paramerror_result(*msg);
    RRazUvodaCache *c = cache();
    slothjson::RRosterDevRequestsNew_t list;
    if (!c || !slothjson::load_from_string(msg->data, list) || c->selectLoginRestfulVersion() == 2)
        return response;
    bookTextExchange(c->selectRestfulLoginDomain(), RestfulPaths::V3::addrbookList(),
                     Q::append_query("token", rosterToken()) +
                         Q::append_query("appId", rosterAppid()),
                     true, response.data, response.result);
    return response;
}

// Builds the changes of one address book in three steps: find the book in the list, then fetch its
// groups, then its members. Unlike the message handlers it works on the caller's objects:
// req.request_type is changed on the way, and book is filled in place. Both must have been
// prepared by the caller, head included, because blank credentials are not completed here.
slothjson::RResult_t
RRazUvodaRestfulBusiness::get_RosterDevV3(slothjson::RRosterGroupItem_Request_t &req,
                                          slothjson::RRoster_t &book)
{
    slothjson::RResult_t status;
    RRazUvodaCache *c = cache();
    if (!c)
        return status;
    const std::string base = c->selectRestfulLoginDomain();
    try {
        req.request_type = 2;
        slothjson::RSandripResult_t transport;
        std::string reply = post(base, RestfulPaths::V3::addrbookList(),
                                 Q::append_query("token", req.head.token) +
                                     Q::append_query("appId", req.head.appId),
                                 transport);
        slothjson::RRosterList_t books;
        if (response_success(transport))
            Q::parse_response_json2rmessage(reply, books, status);
        // Points into books.roster_list, so that list must stay alive and unchanged while found is
        // in use.
        const slothjson::RRosterOptions_t *found = nullptr;
        for (const auto &b : books.roster_list)
            if (b.roster_id == req.roster_id) {
                found = &b;
                break;
            }
        // An unsuccessful list request ends here too, because books is then empty. The 189
        // replaces whatever error the parsing left in status, and no group or member request is
        // sent.
        if (!found) {
            book.roster_options.roster_id = req.roster_id;
            status.isok = false;
            status.error.cur_error = 189;
            return status;
        }
        // On this path just the name is taken from the list; the id in book stays as the caller
        // set it.
        book.roster_options.roster_name = found->roster_name;
        const std::string rosterBase = rosterDomain();
        reply = post(rosterBase, RestfulPaths::V3::addrbookGroupDev(),
                     Q::make_path_query_fragment(std::string(), req), transport);
        slothjson::RGroupList_t groups;
        if (response_success(transport))
            Q::parse_response_json2rmessage(reply, groups, status, true);
        // Appends to what book already holds, as the members are appended further down, so the
        // caller should pass a book without old entries.
        book.groups.insert(book.groups.end(), groups.group_list.begin(), groups.group_list.end());
        // Must come after the groups request and before the body of the members request, since
        // each body is built from the current req.
        req.request_type = 3;
        reply = post(base, Q::make_api_path(base, "/addrbook/memberDev"),
                     Q::make_path_query_fragment(std::string(), req), transport);
        slothjson::RMemberList_t members;
        if (response_success(transport))
            Q::parse_response_json2rmessage(reply, members, status, true);
        book.members.insert(book.members.end(), members.member_list.begin(),
                            members.member_list.end());
    } catch (...) {
        // An answer that does not read to its end is no answer: what was read of it
        // before its bad field does not go out under the service's "200".
        book.groups.clear();
        // Groups and members are cleared together, entries the caller brought along included, so
        // that a book is not left with one half new. The name may already be set and stays.
        book.members.clear();
        status.isok = false;
        status.error.cur_error = 104;
        handle_exception(std::current_exception());
    }
    return status;
}

namespace {

// The end of the older book-change forms: the status into code and text.
void finishOlder(RRazUvodaRestfulBusiness &b, RMessageResponse_t &response, bool decoded,
                 const slothjson::RResult_t &status)
{
    // An undecoded message is checked first because status then says nothing about it. On success
    // just the code is written and the description is left as it was.
    if (!decoded) {
        response.result.code = 1001;
        response.result.des = b.getErrorMessage(1001);
    } else if (status.isok) {
        response.result.code = 200;
    } else {
        response.result.code = static_cast<unsigned>(status.error.cur_error);
        response.result.des = b.getErrorMessage(status.error.cur_error);
    }
}

} // namespace

// Typed form of the group changes: the reply is parsed and written out again as a group list,
// where get_GroupDevInfo_V2 passes the text through.
RMessageResponse_t RRazUvodaRestfulBusiness::get_GroupDevInfo(RMessage_t *msg)
{
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    slothjson::RRosterGroupItem_Request_t req;
    slothjson::RGroupList_t groups;
    slothjson::RResult_t status;
    const bool decoded = c && slothjson::load_from_string(msg->data, req);
    if (decoded) {
        if (req.head.appId.empty())
            req.head.appId = rosterAppid();
        if (req.head.token.empty())
            req.head.token = rosterToken();
        // With login version 2 nothing is sent, so the group list stays empty and status keeps its
        // initial state.
        if (c->selectLoginRestfulVersion() != 2) {
            try {
                slothjson::RSandripResult_t transport;
                const std::string reply =
                    post(rosterDomain(), RestfulPaths::V3::addrbookGroupDev(),
                         Q::make_path_query_fragment(std::string(), req), transport);
                if (response_success(transport))
                    Q::parse_response_json2rmessage(reply, groups, status, true);
            } catch (...) {
                // An answer that does not read to its end is no answer: what was read of it
                // before its bad field does not go out under the service's "200".
                groups = slothjson::RGroupList_t();
                status.isok = false;
                status.error.cur_error = 104;
                handle_exception(std::current_exception());
            }
        }
    }
    // The code comes from status and the data from groups, so the two must agree by now; the catch
    // block sees to that by resetting both.
    finishOlder(*this, response, decoded, status);
    response.data = jsonOf(groups);
    return response;
}

// Same course as get_GroupDevInfo, but for members, and sent to the login domain instead of
// rosterDomain().
RMessageResponse_t RRazUvodaRestfulBusiness::get_MemberDevInfo(RMessage_t *msg)
{
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    slothjson::RRosterGroupItem_Request_t req;
    slothjson::RMemberList_t members;
    slothjson::RResult_t status;
    const bool decoded = c && slothjson::load_from_string(msg->data, req);
    if (decoded) {
        if (req.head.appId.empty())
            req.head.appId = rosterAppid();
        if (req.head.token.empty())
            req.head.token = rosterToken();
        if (c->selectLoginRestfulVersion() != 2) {
            try {
                const std::string base = c->selectRestfulLoginDomain();
                slothjson::RSandripResult_t transport;
                const std::string reply =
                    post(base, Q::make_api_path(base, "/addrbook/memberDev"),
                         Q::make_path_query_fragment(std::string(), req), transport);
                if (response_success(transport))
                    Q::parse_response_json2rmessage(reply, members, status, true);
            } catch (...) {
                // An answer that does not read to its end is no answer: what was read of it
                // before its bad field does not go out under the service's "200".
                members = slothjson::RMemberList_t();
                status.isok = false;
                status.error.cur_error = 104;
                handle_exception(std::current_exception());
            }
        }
    }
    finishOlder(*this, response, decoded, status);
    response.data = jsonOf(members);
    return response;
}

RMessageResponse_t RRazUvodaRestfulBusiness::get_RostersDevInfo(RMessage_t *msg)
{
    // The older form shares the newer one's request and answer, so its data is the service's raw
    // text and not a record written out here.
    return get_RostersDevInfo_V2(msg);
}

} // namespace Zq::RRtc
