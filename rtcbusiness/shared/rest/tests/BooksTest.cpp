/*
 * Reads address books and terminal books through the REST business object and checks the decoded
 * answers, the requests sent and the cached copy. Most tests use the local service and log in as
 * alice first, because the later calls need the token that the login leaves in the cache. The
 * names, ids and counts expected here belong to that service's data and change with it. Where
 * requests are counted from the start, the log is cleared after the login. One test runs its own
 * server instead, to answer with groups that contain each other.
 */
#include "RestFixture.h"

#include "messages/RRosterGroupMember_Response_t.h"
#include "messages/RRosterItemNew_Request_t.h"
#include "messages/RRosterItem_Request_t.h"
#include "messages/RRosters_Request_t.h"
#include "messages/RRosters_Response_t.h"
#include "testsupport/HttpServer.h"

#include <algorithm>

using namespace resttest;

namespace {

using Books = LocalServiceFixture;

// A bus message without any book id makes the business fetch the book list and then walk each book
// group by group. The result goes into the answer and into the cache.
TEST_F(Books, WholeBookWalkIsBreadthFirstAndStored)
{
    ASSERT_EQ(login("alice", "alice-local-1").result.code, 100u);
    service.http()->clearRequests();
    auto msg = busMessage("rrazuvoda:rrosters", 0, json(slothjson::RRosters_Request_t()));
    const auto rsp = business->update(&msg);
    EXPECT_EQ(rsp.result.code, 200u);
    const auto answer = decoded<slothjson::RRosters_Response_t>(rsp.data);
    ASSERT_EQ(answer.rosters.rosters.size(), 3u);
    const auto &company = answer.rosters.rosters[0];
    EXPECT_EQ(company.roster_options.roster_name, "Company");
    std::vector<std::string> groups;
    for (const auto &g : company.groups)
        groups.push_back(g.groupId);
    // Groups 10 and 12 sit at the top and 11 lies inside 10. Breadth first means that 12 comes
    // before 11; a walk into the depth would give 10, 11, 12.
    EXPECT_EQ(groups, (std::vector<std::string>{"10", "12", "11"}));
    // Carol sits in two groups and is listed once per group; phones are kept.
    const auto carol = std::count_if(company.members.begin(), company.members.end(),
                                     [](const auto &m) { return m.member_id == "1003"; });
    EXPECT_EQ(carol, 2);
    EXPECT_EQ(company.members[0].options.phone, "13800000001");
    // 1 list + per book 1 top query + 2 per group: 1 + 3 + 2 * (3 + 1 + 0).
    EXPECT_EQ(service.http()->requestCount(), 12u);
    // The cache has to hold the same three books as the answer, since later readers take them from
    // there.
    EXPECT_EQ(cache.selectRosters().rosters.rosters.size(), 3u);
}

// A detail that was found replaces the stored one, so the cache holds only the latest: Carol after
// the first lookup, Alice after the second.
TEST_F(Books, MemberDetailAndPages)
{
    ASSERT_EQ(login("alice", "alice-local-1").result.code, 100u);
    auto detail = busMessage("rrazuvoda:rrosters:id:groups:id:members:id", 0,
                             R"({"roster_id":"3","member_id":"1003"})");
    const auto rsp = business->update(&detail);
    EXPECT_EQ(rsp.result.code, 200u);
    const auto member = decoded<slothjson::RRosterGroupMember_Response_t>(rsp.data).member;
    EXPECT_EQ(member.options.name, "Carol");
    EXPECT_EQ(member.groups.size(), 2u);
    EXPECT_EQ(cache.selectRosterGroupMemberRsp().member.options.name, "Carol");
    // The position comes with the detail.
    auto alice = busMessage("rrazuvoda:rrosters:id:groups:id:members:id", 0,
                            R"({"roster_id":"3","member_id":"1001"})");
    EXPECT_EQ(decoded<slothjson::RRosterGroupMember_Response_t>(business->update(&alice).data)
                  .member.options.duty,
              "Sales lead");

    // A failed detail keeps the stored one.
    auto missing = busMessage("rrazuvoda:rrosters:id:groups:id:members:id", 0,
                              R"({"roster_id":"3","member_id":"999999"})");
    business->update(&missing);
    // Alice and not Carol, because the lookup in between had replaced the stored detail. The
    // unknown member 999999 changes nothing.
    EXPECT_EQ(cache.selectRosterGroupMemberRsp().member.options.name, "Alice");

    auto page = busMessage("rrazuvoda:rrosters:id:members:page", 0,
                           R"({"roster_id":"3","request_type":3,"ui_Options":{"currentPage":1,
                               "pageSize":2}})");
    const auto pageRsp = business->update(&page);
    EXPECT_EQ(pageRsp.result.code, 200u);
    EXPECT_NE(pageRsp.data.find("\"list\""), std::string::npos); // the answer text as it came
    // The page number and size are taken from ui_Options and go out as form fields.
    EXPECT_NE(service.http()->requests().back().body.find("currentPage=1&pageSize=2&"),
              std::string::npos);

    auto garbage = busMessage("rrazuvoda:rrosters:books", 0, "not json");
    const auto refused = business->update(&garbage);
    // Unreadable input gives 104 here and comes back as the data, while the terminal book changes
    // further down answer 1001.
    EXPECT_EQ(refused.result.code, 104u);
    EXPECT_EQ(refused.data, "not json");
}

// These methods go down a single step. Under book 3 lie groups 10 and 12; group 11 only appears
// when group 10 is asked for. The service's data thus has to be fetched level by level.
TEST_F(Books, GroupsAndMembersRightUnderABookOrAGroupAndTheBookCount)
{
    ASSERT_EQ(login("alice", "alice-local-1").result.code, 100u);
    // The methods are called by name here, so the test fills in the request head itself, using the
    // token of the fresh login.
    const std::string token = cache.selectRestfulLoginRsp().token;
    service.http()->clearRequests();

    slothjson::RRosterItem_Request_t book;
    book.head.appId = "local-app";
    book.head.token = token;
    book.roster_id = "3";
    slothjson::RResult_t status;
    const auto root = business->get_GroupsAndMembersFromRosterV3(book, status);
    EXPECT_TRUE(status.isok);
    std::vector<std::string> top;
    for (const auto &g : root.groups) {
        top.push_back(g.groupId);
        // A pid of 0 stands for a group right under the book, with no group above it.
        EXPECT_EQ(g.pid, "0") << g.groupId;
    }
    EXPECT_EQ(top, (std::vector<std::string>{"10", "12"}));
    EXPECT_TRUE(root.members.empty());
    // A single request shows that the groups found are not followed any further.
    ASSERT_EQ(service.http()->requestCount(), 1u);
    EXPECT_EQ(service.http()->requests().back().path, "/api/v3/addrbook/getroot");
    // The position has to be 0, so the body must begin with these three fields in this order.
    // Further fields may follow them.
    EXPECT_EQ(service.http()->requests().back().body.find("token=" + token +
                                                          "&appId=local-app&"
                                                          "bookId=3&"),
              0u);

    slothjson::RRosterGroupItem_Request_t group;
    group.head = book.head;
    group.roster_id = "3";
    group.groupid = "10";
    // The status is an output of the call. It is reset so that the success of the call before
    // cannot pass for this one.
    status = slothjson::RResult_t();
    const auto sales = business->get_GroupsAndMembersFromGroupV3(group, status);
    EXPECT_TRUE(status.isok);
    ASSERT_EQ(sales.groups.size(), 1u);
    EXPECT_EQ(sales.groups[0].groupId, "11");
    EXPECT_EQ(sales.groups[0].pid, "10");
    ASSERT_EQ(sales.members.size(), 1u);
    EXPECT_EQ(sales.members[0].member_id, "1001");
    EXPECT_EQ(sales.members[0].options.phone, "13800000001");
    // The member carries the group it was found under, here the 10 that was asked for.
    ASSERT_EQ(sales.members[0].groups.size(), 1u);
    EXPECT_EQ(sales.members[0].groups[0].groupId, "10");
    EXPECT_EQ(service.http()->requests().back().path, "/api/v3/addrbook/getgroup");

    // A book the user does not have: the service's refusal, nothing read.
    book.roster_id = "999";
    status = slothjson::RResult_t();
    const auto none = business->get_GroupsAndMembersFromRosterV3(book, status);
    EXPECT_FALSE(status.isok);
    EXPECT_EQ(status.error.cur_error, 40004);
    EXPECT_TRUE(none.groups.empty());

    slothjson::RRosterItemNew_Request_t count;
    count.head = book.head;
    count.roster_id = "3";
    std::string text;
    slothjson::RMessageResult_t result;
    // The answer text and the code come back through the last two arguments.
    business->get_BooksIdCountV3(count, text, result);
    EXPECT_EQ(result.code, 200u);
    EXPECT_NE(text.find("\"count\":4"), std::string::npos) << text;
    EXPECT_EQ(service.http()->requests().back().path, "/api/v3/addrbook/getcount");
    count.roster_id = "999";
    business->get_BooksIdCountV3(count, text, result);
    // The service's own refusal code stands in the result here, not a general bus code such as
    // 104.
    EXPECT_EQ(result.code, 40004u);

    // The second generation asks nothing.
    const auto asked = service.http()->requestCount();
    EXPECT_TRUE(
        business->get_RostersInfoV2(slothjson::RRosters_Request_t()).rosters.rosters.empty());
    EXPECT_TRUE(
        business->get_MemberInfoV2(slothjson::RRosterMember_Request_t()).member.member_id.empty());
    EXPECT_EQ(service.http()->requestCount(), asked);
}

// A walk that does not remember the groups it has seen would go from 1 to 2 and back without end.
// The test stands outside the fixture, so it sets and resets the CA file itself.
TEST(BookWalk, EndsOnACycleInTheServiceAnswers)
{
    testsupport::HttpServer server(testsupport::HttpServer::Mode::Https);
    Zq::Tls::setExtraCaFile(server.caCertificateFile());
    // Group 1 holds 2, and 2 holds 1 again: a service answer with a cycle.
    server.setDefault([](const testsupport::HttpRequest &r) {
        if (r.path == "/api/v3/addrbook/list")
            return testsupport::HttpResponse::json(
                R"({"isSuccess":true,"addrbooks":[{"id":9,"name":"Loop"}]})");
        if (r.path == "/api/v3/addrbook/subgroups") {
            // The question for the top groups, groupId=0, yields 1. Asking for 1 yields 2, and
            // asking for 2 yields 1 again, which closes the circle. The ampersand ends the number,
            // so groupId=1 is not mistaken for a longer id.
            const bool top = r.body.find("groupId=0&") != std::string::npos;
            const bool one = r.body.find("groupId=1&") != std::string::npos;
            const std::string child = top ? "1" : one ? "2" : "1";
            return testsupport::HttpResponse::json(R"({"isSuccess":true,"data":{"list":[{"id":)" +
                                                   child + "}]}}");
        }
        // Requests for members end up here and find none.
        return testsupport::HttpResponse::json(R"({"isSuccess":true,"data":{"list":[]}})");
    });
    Zq::RRtc::RRazUvodaCache cache;
    // No login is made in this test, so the domain and its API version are put into the cache by
    // hand.
    slothjson::RSandripDoamins_t domains;
    domains.addr = server.baseUrl();
    domains.version = "v3";
    cache.updateRestfulDomains(domains);
    cache.updateRestfulLoginDomain(server.baseUrl());
    TestMasterControl ctrl{&cache};
    Zq::RRtc::RRazUvodaRestfulBusiness business{Zq::RRtc::RRtcBusinessConfig(&ctrl)};
    auto msg = busMessage("rrazuvoda:rrosters", 0, "{}");
    const auto answer = decoded<slothjson::RRosters_Response_t>(business.update(&msg).data);
    ASSERT_EQ(answer.rosters.rosters.size(), 1u);
    EXPECT_EQ(answer.rosters.rosters[0].groups.size(), 2u); // 1 and 2, each once
    // One book list, one top query, then a subgroup and a member query for each of the two groups:
    // 1 + 1 + 2 * 2 = 6. A group visited twice would raise the number.
    EXPECT_EQ(server.requestCount(), 1u + 1u + 2u * 2u);
    Zq::Tls::setExtraCaFile("");
}

} // namespace

namespace {

// Terminal books are read in two ways: the whole of them, or the changes of the books that the
// request names.
TEST_F(Books, TerminalBooksAndTheirChanges)
{
    ASSERT_EQ(login("alice", "alice-local-1").result.code, 100u);
    service.http()->clearRequests();
    auto whole = busMessage("conferences:schedulemeeting:terminals", 0, "{}");
    const auto rsp = business->update(&whole);
    EXPECT_EQ(rsp.result.code, 200u);
    const auto books = decoded<slothjson::RRosters_Response_t>(rsp.data);
    ASSERT_FALSE(books.rosters.rosters.empty());
    const auto &first = books.rosters.rosters[0];
    ASSERT_EQ(first.groups.size(), 1u);
    EXPECT_EQ(first.groups[0].name, "Meeting rooms");
    EXPECT_EQ(first.members.size(), 2u);
    // The top request asks by timestamp, the walk by group.
    const auto requests = service.http()->requests();
    // The entries at 1 and 2 are read below. The first request is the book list, the second the
    // top query of the first book, the third the query for its group 30.
    ASSERT_GE(requests.size(), 3u);
    EXPECT_NE(requests[1].body.find("timestamp=&"), std::string::npos);
    EXPECT_EQ(requests[1].body.find("groupId"), std::string::npos);
    EXPECT_NE(requests[2].body.find("groupId=30&"), std::string::npos);

    auto empty =
        busMessage("conferences:schedulemeeting:terminalsdev", 0, R"({"roser_dev_requst":[]})");
    const auto none = business->update(&empty);
    // A request that names no book leaves the code at 0, which is neither the 200 of a finished
    // walk nor the 1001 of a request that cannot be read.
    EXPECT_EQ(none.result.code, 0u);
    auto dev = busMessage("conferences:schedulemeeting:terminalsdev", 0,
                          R"({"roser_dev_requst":[{"roster_id":"1","timestamp_group":"0",
                              "timestamp_member":"0","ui_Options":{"currentPage":"1",
                              "pageSize":"500"}}]})");
    // With both timestamps at 0 the two members of the book come back, as many as in the whole
    // walk above.
    const auto changed = decoded<slothjson::RRosters_Response_t>(business->update(&dev).data);
    ASSERT_EQ(changed.rosters.rosters.size(), 1u);
    EXPECT_EQ(changed.rosters.rosters[0].roster_options.roster_id, "1");
    EXPECT_EQ(changed.rosters.rosters[0].members.size(), 2u);
    // An array is valid JSON, but not the object with a list of books that this topic reads.
    auto bad = busMessage("conferences:schedulemeeting:terminalsdev", 0, "[]");
    EXPECT_EQ(business->update(&bad).result.code, 1001u);
}

// The head inside the request names the token other. What goes out is the login's token, so a
// caller cannot choose the token through the message.
TEST_F(Books, RosterChangesUseTheRosterCredentials)
{
    ASSERT_EQ(login("alice", "alice-local-1").result.code, 100u);
    auto msg = busMessage("rrazuvoda:rrosters:dev", 0,
                          R"({"roser_dev_requst":[{"head":{"token":"other"}}]})");
    const auto rsp = business->update(&msg);
    EXPECT_EQ(rsp.result.code, 200u);
    EXPECT_NE(rsp.data.find("addrbooks"), std::string::npos);
    const std::string body = service.http()->requests().back().body;
    EXPECT_NE(body.find("token=" + cache.selectRestfulLoginRsp().token + "&"), std::string::npos);
}

} // namespace

#include "messages/RGroupList_t.h"
#include "messages/RRosterGroupItem_Request_t.h"

namespace {

// The two stamps work apart from each other: timestamp_group picks the changed groups and
// timestamp_member the changed members. Both are sent as text.
TEST_F(Books, ChangesOfOneAddressBook)
{
    ASSERT_EQ(login("alice", "alice-local-1").result.code, 100u);
    slothjson::RRosterGroupItem_Request_t req;
    req.head.token = cache.selectRestfulLoginRsp().token;
    req.roster_id = "3";
    req.timestamp_group = "1700000000500";
    req.timestamp_member = "1700000001000";
    slothjson::RRoster_t book;
    const auto status = business->get_RosterDevV3(req, book);
    EXPECT_TRUE(status.isok);
    EXPECT_EQ(book.roster_options.roster_name, "Company");
    ASSERT_EQ(book.groups.size(), 1u); // Engineering changed after the group stamp
    EXPECT_EQ(book.groups[0].groupId, "12");
    ASSERT_FALSE(book.members.empty()); // Carol changed after the member stamp
    EXPECT_EQ(book.members[0].member_id, "1003");

    slothjson::RRosterGroupItem_Request_t other = req;
    other.roster_id = "999";
    slothjson::RRoster_t none;
    const auto missing = business->get_RosterDevV3(other, none);
    EXPECT_FALSE(missing.isok);
    // The unknown book gives 189 here, while the single step calls above pass on the service's
    // 40004. The id that was asked for is still filled in, so the caller can tell which book
    // failed.
    EXPECT_EQ(missing.error.cur_error, 189);
    EXPECT_EQ(none.roster_options.roster_id, "999");

    req.request_type = 2;
    auto groups = busMessage("rrazuvoda:rrosters:id:groups:dev", 0, json(req));
    // The same stamps asked for groups alone must give the same single group as the combined call
    // above.
    const auto rsp = business->get_GroupDevInfo(&groups);
    EXPECT_EQ(rsp.result.code, 200u);
    EXPECT_EQ(decoded<slothjson::RGroupList_t>(rsp.data).group_list.size(), 1u);
}

} // namespace
