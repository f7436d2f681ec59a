// Address books: the whole-book walk, pages, member detail and rights.

#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"

#include "messages/RRosterGroupItemNew_Request_t.h"
#include "messages/RRosterGroupItem_Request_t.h"
#include "messages/RRosterGroupMember_Response_t.h"
#include "messages/RRosterItemNew_Request_t.h"
#include "messages/RRosterItem_Request_t.h"
#include "messages/RRosterMember_Request_t.h"
#include "messages/RRostersNew_Request_t.h"
#include "platform/corelib/RLog.h"
#include "restclient/operations/RestfulPaths.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"

#include <cstdlib>
#include <set>
#include <type_traits>

using slothjson::RMessage_t;
using slothjson::RMessageResponse_t;
using Q = Zq::RRtc::RSandripTool;

namespace Zq::RRtc {

namespace {

template <typename T> std::string jsonOf(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// The body of requests that need nothing beyond the credentials: the book list of the walk, and
// the bookText requests of type RRostersNew_Request_t.
std::string headPairs(const slothjson::RRestfulRequestHead_t &h)
{
    return Q::append_query("token", h.token) + Q::append_query("appId", h.appId);
}

} // namespace

// Walks the books: one request for the list, then per book one for the groups under "0" and two
// for each group found, its subgroups and its members. One book with 3 groups costs 1 + 1 + 3 * 2
// = 8 requests, counted against kMaxBookRequests for the whole walk and not per book. The result
// is all or nothing: a failed exchange, a refusal, an exception or running into the cap gives an
// empty answer with isok false. Nothing is filled into req.head here, so it must already be
// complete.
slothjson::RRosters_Response_t
RRazUvodaRestfulBusiness::get_RostersInfoV3(const slothjson::RRosters_Request_t &req,
                                            slothjson::RResult_t &result)
{
    slothjson::RRosters_Response_t answer;
    RRazUvodaCache *c = cache();
    // This return leaves result as the caller passed it, unlike a broken walk, which sets isok to
    // false. get_RostersInfo checks the cache before it calls.
    if (!c)
        return answer;
    const std::string base = c->selectRestfulLoginDomain();
    int requests = 0;
    // The walk broke off somewhere: what it gathered is no list, and must not
    // replace a complete one.
    bool broken = false;
    // One exchange of the walk; false once the cap is reached.
    const auto exchange = [&](const std::string &path, const std::string &body,
                              std::string &reply) {
        if (requests >= kMaxBookRequests) {
            broken = true;
            return false;
        }
        // Counted before the post, so a failed exchange uses up the budget as well.
        ++requests;
        slothjson::RSandripResult_t transport;
        reply = post(base, path, body, transport);
        const bool ok = response_success(transport);
        // Once set, `broken` is not cleared by a later success. A false return only makes the
        // caller skip the parsing; the walk itself goes on with the next group or book.
        broken = broken || !ok;
        return ok;
    };
    // Each answer's verdict replaces the last one: a refusal is remembered.
    const auto verdict = [&] { broken = broken || !result.isok; };
    try {
        std::string reply;
        slothjson::RRosterList_t books;
        if (exchange(RestfulPaths::V3::addrbookList(), headPairs(req.head), reply)) {
            // Parse first, then verdict(): it looks at the isok this parse has just written, which
            // the next parse would replace.
            Q::parse_response_json2rmessage(reply, books, result);
            verdict();
        }
        // If the list could not be fetched, roster_list is empty and the loop does not run;
        // `broken` then makes the method return no list.
        for (const slothjson::RRosterOptions_t &book : books.roster_list) {
            slothjson::RRoster_t roster;
            slothjson::RRosterGroupItem_Request_t item;
            item.head = req.head;
            item.roster_id = book.roster_id;
            // "0" is the group id used to ask for a book's top groups. request_type is 0 on the
            // subgroup path and 1 on the member path.
            item.groupid = "0";
            item.request_type = 0;
            slothjson::RGroupList_t top;
            if (exchange(RestfulPaths::V3::addrbookSubgroups(),
                         Q::make_path_query_fragment(std::string(), item), reply)) {
                Q::parse_response_json2rmessage(reply, top, result, false);
                verdict();
            }
            // Breadth first; a group the answers list again (a cycle, or a
            // group under two parents) is visited once.
            std::set<std::string> visited{"0"};
            // insert().second is true only for an id new to this book. "0" is in the set from the
            // start, so an answer that lists it again does not queue it. The set is made anew for
            // each book, so equal ids in two books do not hide each other.
            for (const slothjson::RRosterGroup_t &g : top.group_list)
                if (visited.insert(g.groupId).second)
                    roster.groups.push_back(g);
            // roster.groups is both the result and the queue: subgroups are appended behind the
            // groups still waiting. Top groups A and B with C under A give the order A, B, C. The
            // loop goes by index and asks for size() each round because push_back in the body can
            // invalidate iterators and references.
            for (std::size_t i = 0; i < roster.groups.size(); ++i) {
                // Leaves only this book's loop. For the books that remain, `exchange` meets the
                // same cap and returns false without posting. It needs its own check as well,
                // because a group takes two requests and the limit can fall between them.
                if (requests >= kMaxBookRequests) {
                    broken = true;
                    rtraceLog(3,
                              "RRazUvodaRestfulBusiness::get_RostersInfoV3::book {0} stopped "
                              "after {1} requests",
                              book.roster_id, requests);
                    break;
                }
                slothjson::RRosterGroupItem_Request_t t;
                t.head = req.head;
                t.roster_id = book.roster_id;
                t.groupid = roster.groups[i].groupId;
                t.request_type = 0;
                slothjson::RGroupList_t sub;
                if (exchange(RestfulPaths::V3::addrbookSubgroups(),
                             Q::make_path_query_fragment(std::string(), t), reply)) {
                    Q::parse_response_json2rmessage(reply, sub, result, false);
                    verdict();
                }
                for (const slothjson::RRosterGroup_t &g : sub.group_list)
                    if (visited.insert(g.groupId).second)
                        roster.groups.push_back(g);
                // The same request is reused for the members of this group; only the type and the
                // path change.
                t.request_type = 1;
                slothjson::RMemberList_t members;
                if (exchange(RestfulPaths::V3::addrbookSubmembers(),
                             Q::make_path_query_fragment(std::string(), t), reply)) {
                    Q::parse_response_json2rmessage(reply, members, result, false);
                    verdict();
                }
                // Members are appended without a check for duplicates, so someone listed in two
                // groups appears twice.
                roster.members.insert(roster.members.end(), members.member_list.begin(),
                                      members.member_list.end());
            }
            roster.roster_options = book;
            answer.rosters.rosters.push_back(roster);
        }
    } catch (...) {
        // An exception leaves all the loops at once, so books not yet reached are not asked for.
        broken = true;
        const slothjson::RSandripResult_t dropped = handle_exception(std::current_exception());
        rtraceLog(3, "RRazUvodaRestfulBusiness::get_RostersInfoV3::answer refused: {0}",
                  dropped.des);
    }
    if (broken) {
        rtraceLog(3,
                  "RRazUvodaRestfulBusiness::get_RostersInfoV3::the walk broke off after {0} "
                  "requests; no list",
                  requests);
        // isok may still be true from the last answer although an earlier exchange failed, so it
        // is forced to false. get_RostersInfo relies on this to leave the cached books alone.
        result.isok = false;
        return slothjson::RRosters_Response_t();
    }
    return answer;
}

// Completes the credentials, runs the walk and returns the whole answer as JSON. status.isok alone
// decides between code 200 with a cache update and the failure code the response already carries.
RMessageResponse_t RRazUvodaRestfulBusiness::get_RostersInfo(RMessage_t *msg)
{
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    slothjson::RRosters_Request_t req;
    slothjson::RRosters_Response_t answer;
    slothjson::RResult_t status;
    if (!c || !slothjson::load_from_string(msg->data, req)) {
        response.result.code = 1001;
    } else {
        const slothjson::RSandripJoinMeetingReq_t join = c->selectRestfulJoinMeetingReq();
        bool run = false;
        // With empty domains in the stored join request the login credentials fill the gaps, and
        // the walk runs only for service version 3. Otherwise the join's appid and token fill
        // them, and the walk runs whatever the version is.
        if (join.domains.empty()) {
            if (req.head.appId.empty())
                req.head.appId = c->selectRestfulLoginReq().appid;
            if (req.head.token.empty())
                req.head.token = c->selectRestfulLoginRsp().token;
            run = c->selectLoginRestfulVersion() == 3;
        } else {
            if (req.head.appId.empty())
                req.head.appId = join.appid;
            if (req.head.token.empty())
                req.head.token = join.token;
            req.domains = c->selectRestfulConferenceDomain();
            run = true;
        }
        // When `run` is false no request is made, status keeps its defaults and answer stays
        // empty.
        if (run)
            answer = get_RostersInfoV3(req, status);
    }
    if (status.isok) {
        response.result.code = 200;
        // A walk that finds no books is still a success: code 200 goes out with an empty list, but
        // the cached books stay as they were.
        if (!answer.rosters.rosters.empty())
            c->updateRosters(answer);
    } else {
        response.result.des = getErrorMessage(static_cast<int>(response.result.code));
    }
    response.data = jsonOf(answer);
    return response;
}

// Common path of the requests whose reply goes to the client as raw text in response.data. Req
// needs a head with appId and token. resultFromBody chooses whose verdict becomes the outer code:
// false keeps that of the transport, true lets the code in the reply replace it.
template <typename Req>
RMessageResponse_t RRazUvodaRestfulBusiness::bookText(RMessage_t *msg, const std::string &path,
                                                      bool resultFromBody)
{
    RMessageResponse_t response = RMessage::RMessageTool::paramerror_result(*msg);
    RRazUvodaCache *c = cache();
    Req req;
    if (!c || !slothjson::load_from_string(msg->data, req))
        return response;
    if (req.head.appId.empty())
        req.head.appId = c->selectRestfulLoginReq().appid;
    if (req.head.token.empty())
        req.head.token = c->selectRestfulLoginRsp().token;
    // Any version but 3 ends here with the parameter error, before a request is sent.
    if (c->selectLoginRestfulVersion() != 3)
        return response;
    slothjson::RSandripResult_t result;
    try {
        std::string body;
        // Decided at compile time by Req. Types other than RRosterGroupItemNew_Request_t take the
        // else branch, which sends token and appId and nothing else of the request, so a new type
        // with fields of its own needs a branch here.
        if constexpr (std::is_same_v<Req, slothjson::RRosterGroupItemNew_Request_t>)
            body = Q::make_path_query_fragment(std::string(), req);
        else
            body = headPairs(req.head);
        response.data = post(c->selectRestfulLoginDomain(), path, body, result);
        // A reply can arrive intact and still be a refusal: transport code "200" with a body code
        // of "403" gives the outer code 403 when resultFromBody is set. The body is loaded into a
        // separate record so that a failed load leaves the transport's result as it was.
        if (resultFromBody && result.code == "200") {
            slothjson::RSandripResult_t fromBody;
            if (slothjson::load_from_string(response.data, fromBody))
                result = fromBody;
        }
    } catch (...) {
        result = handle_exception(std::current_exception());
    }
    // atoi turns "200" into 200, and text without leading digits, the empty string included, into
    // 0. The message is looked up for success codes too.
    response.result.code = static_cast<unsigned>(std::atoi(result.code.c_str()));
    response.result.des = getErrorMessage(static_cast<int>(response.result.code));
    return response;
}

RMessageResponse_t RRazUvodaRestfulBusiness::get_BooksInfo(RMessage_t *msg)
{
    return bookText<slothjson::RRostersNew_Request_t>(msg, RestfulPaths::V3::addrbookList(), true);
}

// The flag is false, so the outer code speaks only for the transport; a refusal by the service has
// to be read from the text in data.
RMessageResponse_t RRazUvodaRestfulBusiness::get_BookGroupsByPage(RMessage_t *msg)
{
    return bookText<slothjson::RRosterGroupItemNew_Request_t>(
        msg, RestfulPaths::V3::addrbookAllGroups(), false);
}

RMessageResponse_t RRazUvodaRestfulBusiness::get_BookMembersByPage(RMessage_t *msg)
{
    return bookText<slothjson::RRosterGroupItemNew_Request_t>(
        msg, RestfulPaths::V3::addrbookAllMembers(), true);
}

RMessageResponse_t RRazUvodaRestfulBusiness::get_BooksAuthority(RMessage_t *msg)
{
    RRazUvodaCache *c = cache();
    // The path is built before bookText checks the cache, so a null cache has to be handled here
    // too; bookText then returns the parameter error and the path goes unused.
    const std::string base = c ? c->selectRestfulLoginDomain() : std::string();
    return bookText<slothjson::RRostersNew_Request_t>(msg, Q::make_api_path(base, "/authority/get"),
                                                      false);
}

namespace {

// One exchange whose answer is the groups and members right under a book or
// group; an answer that does not read to its end keeps what was read.
template <typename Post>
slothjson::RRoster_t groupsAndMembers(Post &&post, slothjson::RResult_t &result)
{
    slothjson::RRoster_t roster;
    try {
        slothjson::RSandripResult_t transport;
        // The callable fills `transport`, which is tested only afterwards. result is written by
        // the parse alone: after a failed exchange it still holds what the caller passed in, and
        // that then counts as the outcome.
        const std::string reply = post(transport);
        if (RRazUvodaRestfulBusiness::response_success(transport))
            Q::parse_response_json2rmessage(reply, roster, result);
    } catch (...) {
        RRazUvodaRestfulBusiness::handle_exception(std::current_exception());
    }
    return roster;
}

} // namespace

// The head of req is sent as it is: unlike get_MemberInfo, this method fills nothing from the
// cache, so the caller must supply token and appId. The lambda may capture by reference because
// groupsAndMembers runs it before returning.
slothjson::RRoster_t RRazUvodaRestfulBusiness::get_GroupsAndMembersFromGroupV3(
    const slothjson::RRosterGroupItem_Request_t &req, slothjson::RResult_t &result)
{
    RRazUvodaCache *c = cache();
    const std::string base = c ? c->selectRestfulLoginDomain() : std::string();
    return groupsAndMembers(
        [&](slothjson::RSandripResult_t &transport) {
            return post(base, RestfulPaths::V3::addrbookGroup(),
                        Q::make_path_query_fragment(std::string(), req), transport);
        },
        result);
}

// The same exchange one level up: it takes a book's item request and posts to the root path. The
// caller must complete the head here as well.
slothjson::RRoster_t RRazUvodaRestfulBusiness::get_GroupsAndMembersFromRosterV3(
    const slothjson::RRosterItem_Request_t &req, slothjson::RResult_t &result)
{
    RRazUvodaCache *c = cache();
    const std::string base = c ? c->selectRestfulLoginDomain() : std::string();
    return groupsAndMembers(
        [&](slothjson::RSandripResult_t &transport) {
            return post(base, RestfulPaths::V3::addrbookRoot(),
                        Q::make_path_query_fragment(std::string(), req), transport);
        },
        result);
}

// The outcome comes back through text and result, both handed on to bookTextExchange. req.head is
// not completed here either.
void RRazUvodaRestfulBusiness::get_BooksIdCountV3(const slothjson::RRosterItemNew_Request_t &req,
                                                  std::string &text,
                                                  slothjson::RMessageResult_t &result)
{
    RRazUvodaCache *c = cache();
    bookTextExchange(c ? c->selectRestfulLoginDomain() : std::string(),
                     RestfulPaths::V3::addrbookCount(),
                     Q::make_path_query_fragment(std::string(), req), true, text, result);
}

slothjson::RRosters_Response_t
RRazUvodaRestfulBusiness::get_RostersInfoV2(const slothjson::RRosters_Request_t &)
{
    return slothjson::RRosters_Response_t();
}

slothjson::RRosterGroupMember_Response_t
RRazUvodaRestfulBusiness::get_MemberInfoV2(const slothjson::RRosterMember_Request_t &)
{
    return slothjson::RRosterGroupMember_Response_t();
}

// Fetches the detail of one member and returns it as JSON. The outer code is 200 only when
// status.isok holds at the end, and the same flag guards the stored detail.
RMessageResponse_t RRazUvodaRestfulBusiness::get_MemberInfo(RMessage_t *msg)
{
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    slothjson::RRosterMember_Request_t req;
    slothjson::RRosterGroupMember_Response_t answer;
    slothjson::RResult_t status;
    if (!c || !slothjson::load_from_string(msg->data, req)) {
        response.result.code = 1001;
    } else {
        if (req.head.appId.empty())
            req.head.appId = c->selectRestfulLoginReq().appid;
        if (req.head.token.empty())
            req.head.token = c->selectRestfulLoginRsp().token;
        // For any other version no request is sent, answer stays empty and status keeps its
        // defaults.
        if (c->selectLoginRestfulVersion() == 3) {
            try {
                const std::string base = c->selectRestfulLoginDomain();
                slothjson::RSandripResult_t transport;
                const std::string reply =
                    post(base, Q::make_api_path(base, "/addrbook/detail"),
                         Q::make_path_query_fragment(std::string(), req), transport);
                if (response_success(transport)) {
                    // Set before the parse, so that whatever the parse writes into answer has the
                    // last word.
                    answer.result.code = "200";
                    Q::parse_response_json2rmessage(reply, answer, status);
                } else {
                    // The parse that would deliver a verdict is skipped here, so the failure has
                    // to be recorded by hand; otherwise the checks below would go by the default
                    // of isok. The catch does the same for exceptions.
                    status.isok = false;
                }
            } catch (...) {
                status.isok = false;
                handle_exception(std::current_exception());
            }
            // A failed request keeps the member detail the client had.
            if (status.isok)
                c->restfulTable()->updateRosterGroupMemberRsp(answer);
        }
    }
    if (status.isok)
        response.result.code = 200;
    else
        response.result.des = getErrorMessage(static_cast<int>(response.result.code));
    response.data = jsonOf(answer);
    return response;
}

} // namespace Zq::RRtc
