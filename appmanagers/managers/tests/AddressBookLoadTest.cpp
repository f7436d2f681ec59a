#include "appmanagers/managers/tests/DonquilTestSupport.h"

#include "appmanagers/managers/RRtcAddressBookInterface.h"
#include "messages/RGroupList_t.h"
#include "messages/RInviteMembers_t.h"
#include "messages/RLoginResultParam_t.h"
#include "messages/RMemberList_t.h"
#include "messages/RRosterFinishedNotice_t.h"
#include "messages/RRosterGroupItem_Request_t.h"
#include "messages/RRostersMapData_t.h"
#include "messages/RRosters_Request_t.h"
#include "messages/RRosters_Response_t.h"
#include "messages/RSMSLoginParam_t.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RSingleValue_string_t.h"
#include "restclient/operations/RestfulPaths.h"
#include "rtcbusiness/shared/database/RRtcDataBaseForRoster.h"
#include "rtcbusiness/shared/database/RRtcDataBaseForTerminalRoster.h"
#include "rtcbusiness/shared/database/RRtcDataBaseManager.h"
#include "rtcbusiness/shared/database/RRtcDataBaseMgrBusiness.h"
#include "rtcbusiness/shared/database/RRtcDataBaseTableForRosterV2.h"
#include "rtcbusiness/shared/database/RRtcDataBaseTableForTerminal.h"
#include "rtcbusiness/shared/rosters/RRtcRosterLoadState.h"
#include "rtcbusiness/shared/rosters/RRtcRostersMgrBusiness.h"
#include "testsupport/HttpServer.h"

#include <QTemporaryFile>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <mutex>

#include <unistd.h>

using namespace donquiltest;
using slothjson::RMessage_t;
using slothjson::RMessageResponse_t;

namespace {

constexpr const char *kLogin = "rrazuvoda:rapp:login:loginlogin";
constexpr const char *kFinished = "rrazuvoda:rrosters:finished";

class AddressBookLoad : public FacadeFixture
{
protected:
    void logIn()
    {
        slothjson::RSingleValue_string_t server;
        server.value = address;
        send("rrazuvoda:rapp:login:serveraddress", 1, json(server));
        slothjson::RSMSLoginParam_t login;
        login.account = "alice";
        login.password = "alice-local-1";
        login.appid = "local-app";
        send(kLogin, 1, json(login));
        RMessage_t push;
        ASSERT_TRUE(pushes.waitFor(kLogin, push, [](const RMessage_t &m) {
            slothjson::RLoginResultParam_t r;
            return load_from_string(m.data, r) && r.code == "200";
        }));
    }

    slothjson::RRosterFinishedNotice_t finished()
    {
        RMessage_t push;
        EXPECT_TRUE(pushes.waitFor(kFinished, push)) << "no finished push";
        return decoded<slothjson::RRosterFinishedNotice_t>(push.data);
    }

    std::vector<std::string> endpoints() const
    {
        std::vector<std::string> out;
        for (const RMessage_t &m : pushes.pushes())
            out.push_back(m.header.endpoint);
        return out;
    }

    std::vector<int> percents() const
    {
        std::vector<int> out;
        for (const RMessage_t &m : pushes.pushes())
            if (m.header.endpoint == "rrazuvoda:rrosters:percent")
                out.push_back(decoded<slothjson::RSingleValue_int_t>(m.data).value);
        return out;
    }

    Zq::RAppBusiness::RRtcRostersMgrBusiness *rosters()
    {
        return facade->masterControl()->getRosterMgrBusiness();
    }

    Zq::RAppBusiness::RRtcDataBaseTableForRosterV2 *store()
    {
        auto *db = facade->masterControl()->getDbBrokerMgrBusiness();
        const auto manager = db ? db->dataBaseManagerShared() : nullptr;
        return manager && manager->rosterDataBase() ? manager->rosterDataBase()->getRosterTableV2()
                                                    : nullptr;
    }

    std::size_t serviceRequests(const std::string &path) const
    {
        std::size_t n = 0;
        for (const auto &r : const_cast<RLocalService &>(service).http()->requests())
            if (r.path == path)
                ++n;
        return n;
    }
};

TEST_F(AddressBookLoad, ALoginLoadsEveryBookIntoTheStore)
{
    logIn();
    const auto notice = finished();
    EXPECT_TRUE(notice.result.isok);
    EXPECT_TRUE(notice.have_changed);
    EXPECT_FALSE(notice.isFromDev);

    // One percent run per book: 0 at the start, then 100 for each of the
    // three books (the empty one included), and the load goes on past it.
    EXPECT_EQ(percents(), (std::vector<int>{0, 100, 100, 100}));
    for (const std::string &e : endpoints())
        EXPECT_EQ(e.find("load:failed"), std::string::npos) << e;

    // Every book is in the store, complete, with its members.
    ASSERT_NE(store(), nullptr);
    const auto books = rosters()->getRostersFromDB_toUI();
    EXPECT_EQ(books.list.size(), 3u);
    const auto members = rosters()->getAllMembers();
    ASSERT_TRUE(members.count("3"));
    // Four members, Carol in two groups: five memberships.
    EXPECT_EQ(members.at("3").member_list.size(), 5u);
    ASSERT_TRUE(members.count("5"));
    EXPECT_EQ(members.at("5").member_list.size(), 1u);
    for (const auto &[id, done] : rosters()->progress())
        EXPECT_TRUE(done) << "book " << id;
    EXPECT_TRUE(store()->getAllRosterEnable());
    const auto sales = rosters()->getSubGroupsByRosterIdAndParentIdFromDB_toUI("3", 0, true);
    EXPECT_FALSE(sales.empty());
    const auto found = rosters()->getMembersByNameFromDB_toUI("Carol", 0);
    EXPECT_FALSE(found.searchInfos.empty());

    auto *state = facade->masterControl()->rosterLoadState();
    EXPECT_EQ(state->getRosterLoadPercent(), 100);
    EXPECT_TRUE(state->getIsRosterDataBaseExist());
    EXPECT_FALSE(state->getIsRosterLoadError());
}

TEST_F(AddressBookLoad, ASecondLoadOfCompleteBooksIsTheDifferentialOne)
{
    logIn();
    ASSERT_TRUE(finished().result.isok);
    // Every book was marked complete, so the next start is the differential
    // one: a full load would push 0 % at once, on this thread.
    const std::size_t before = percents().size();
    rosters()->getRosters(true);
    EXPECT_EQ(percents().size(), before);
    // Asked for a full load, it starts one: its 0 % is out before its first
    // request, whose answers the roster thread may already be pushing.
    rosters()->getRosters(false);
    const std::vector<int> after = percents();
    ASSERT_GE(after.size(), before + 1);
    EXPECT_EQ(after.at(before), 0);
}

TEST_F(AddressBookLoad, ASecondLoginAsksEveryBookForItsChanges)
{
    logIn();
    ASSERT_TRUE(finished().result.isok);
    service.http()->clearRequests();
    logIn();
    // One member walk per book, each ending the differential chain of its book
    // with a finished push of its own.
    ASSERT_TRUE(pushes.waitForCount(kFinished, 3, [](const RMessage_t &m) {
        return decoded<slothjson::RRosterFinishedNotice_t>(m.data).isFromDev;
    }));
    std::vector<std::string> asked;
    for (const auto &r : service.http()->requests())
        if (r.path == "/api/v3/addrbook/memberDev")
            for (const char *rid : {"3", "5", "7"})
                if (r.body.find(std::string("bookId=") + rid) != std::string::npos ||
                    r.query.find(std::string("bookId=") + rid) != std::string::npos)
                    asked.push_back(rid);
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"3", "5", "7"}));
    // No full walk again.
    for (const auto &r : service.http()->requests())
        EXPECT_NE(r.path, "/api/v3/addrbook/allMembers");
}

TEST_F(AddressBookLoad, AFailedPageIsPushedInOrderAndAReloadRetriesIt)
{
    testsupport::HttpResponse broken;
    broken.status = 500;
    broken.body = "{}";
    service.http()->route("*", "/api/v3/addrbook/allMembers", broken);
    logIn();
    const auto notice = finished();
    EXPECT_FALSE(notice.result.isok);
    // In order among the address book's own pushes: those of the other
    // managers (company settings, meeting list, records) come from threads of
    // their own and may fall between them.
    std::vector<std::string> order = endpoints();
    order.erase(
        std::remove_if(order.begin(), order.end(),
                       [](const std::string &e) { return e.rfind("rrazuvoda:rrosters:", 0) != 0; }),
        order.end());
    const auto failed = std::find(order.begin(), order.end(), "rrazuvoda:rrosters:load:failed");
    ASSERT_NE(failed, order.end());
    ASSERT_LT(failed + 2, order.end());
    EXPECT_EQ(*(failed + 1), "rrazuvoda:rrosters:load:failed:to:homepage");
    EXPECT_EQ(*(failed + 2), kFinished);
    auto *state = facade->masterControl()->rosterLoadState();
    EXPECT_TRUE(state->getIsRosterLoadError());
    EXPECT_EQ(state->getRosterIsLoadFailedList(), std::list<std::string>{"3"});

    // The service recovers; the user reloads.
    service.http()->route("*", "/api/v3/addrbook/allMembers",
                          [this](const testsupport::HttpRequest &r) { return service.handle(r); });
    const std::size_t before = pushes.texts().size();
    EXPECT_EQ(send("rrazuvoda:rrosters:reload", 1, "", "addressbookplugin").result.code, 100u);
    RMessage_t done;
    ASSERT_TRUE(pushes.waitFor(kFinished, done, [&](const RMessage_t &m) {
        return decoded<slothjson::RRosterFinishedNotice_t>(m.data).result.isok;
    }));
    EXPECT_GT(pushes.texts().size(), before);
    EXPECT_FALSE(state->getIsRosterLoadError());
    EXPECT_TRUE(state->getRosterIsLoadFailedList().empty());
    EXPECT_EQ(rosters()->getAllMembers().at("3").member_list.size(), 5u);
}

TEST_F(AddressBookLoad, TheUserInterfaceReadsTheLoadedBookThroughTheAddressBookFacade)
{
    using Zq::RAppBusiness::RRazUvoda;
    auto *book = RRazUvoda::createAddressBookInterface(facade->masterControl());
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(book->getRostersResponse().list.empty());
    logIn();
    ASSERT_TRUE(finished().result.isok);

    const auto rosterList = book->getRostersResponse();
    std::vector<std::string> names;
    for (const auto &r : rosterList.list)
        names.push_back(r.name);
    EXPECT_EQ(names.size(), 3u);
    EXPECT_NE(std::find(names.begin(), names.end(), "Company"), names.end());

    // Sales East (group 11) holds Carol and Dan; the ints and the first flag change nothing.
    const auto east = book->selectMembersByGroupId("3", 11, 0);
    std::vector<std::string> members;
    for (const auto &m : east.member_list)
        members.push_back(m.options.name);
    EXPECT_EQ(members, (std::vector<std::string>{"Carol", "Dan O'Brien"}));
    const auto top = book->selectSubGroupsByParentId("3", 0, 1, 2, true, false);
    EXPECT_EQ(json(top.empty() ? slothjson::RRosterGroups_t() : top.front()),
              json(book->selectSubGroupsByParentId("3", 0, 9, 9, false, false).front()));

    // A name search, the literal text only.
    // A name search, the literal text only; one entry per book.
    auto accounts = [&](const std::string &name) {
        std::vector<std::string> out;
        for (const auto &info : book->selectMembersByName(name, 5).searchInfos)
            for (const auto &m : info.members)
                out.push_back(m.options.account);
        return out;
    };
    EXPECT_EQ(accounts("O'Brien"), std::vector<std::string>{"dan"});
    EXPECT_TRUE(accounts("%").empty());

    EXPECT_EQ(book->getRostersTreeData().mysuid, 1001);
    EXPECT_EQ(book->getAllMembers().count("5"), 1u);
    RRazUvoda::destoryAddressBookInterface(book);

    // Without a master control: empty answers.
    Zq::RAppBusiness::RRtcAddressBookInterfaceImpl none(nullptr);
    EXPECT_TRUE(none.getRostersResponse().list.empty());
    EXPECT_TRUE(none.getAllMembers().empty());
    EXPECT_TRUE(none.selectMembersByName("Carol", 0).searchInfos.empty());
}

TEST_F(AddressBookLoad, AnInvitationFromTheInvitationPageReachesTheService)
{
    logIn();
    ASSERT_TRUE(finished().result.isok);
    slothjson::RSandripJoinMeetingRsp_t joined;
    joined.confid = "5001";
    joined.confpwd = "";
    cache()->updateRestfulJoinMeetingRsp(joined);
    service.http()->clearRequests();

    slothjson::RInviteMembers_t invite;
    for (int id : {12, 7, 30}) {
        slothjson::RParticipant_t p;
        p.id = id;
        invite.memberlist_t.rparticipants_t.participants.push_back(p);
    }
    invite.memberlist_t.invitationuioption_t.parorter = 2;
    invite.memberlist_t.username = "Alice";
    invite.invite_type = "1";
    invite.isCallOnLine = true;
    const RMessageResponse_t reply =
        send("conferences:invite:terminalsinvite", 1, json(invite), "invitationplugin");
    EXPECT_EQ(reply.result.code, 100u);

    // Both invitations arrive, the plain one with the invitees in order.
    auto seen = [this](const std::string &path) {
        for (const auto &r : service.http()->requests())
            if (r.path == path)
                return r.body + "&" + r.query;
        return std::string();
    };
    for (std::size_t n = 1; n <= 20; ++n) {
        if (!seen("/api/v3/conference/invite").empty() &&
            !seen("/api/v3/conference/inviteOnline").empty())
            break;
        ASSERT_TRUE(service.http()->waitForRequests(n, 20000));
    }
    const std::string plain = seen("/api/v3/conference/invite");
    EXPECT_TRUE(plain.find("12%2C7%2C30") != std::string::npos ||
                plain.find("12,7,30") != std::string::npos)
        << plain;
    EXPECT_FALSE(seen("/api/v3/conference/inviteOnline").empty());
}

TEST_F(AddressBookLoad, TheTerminalBookIsLoadedIntoItsTableAndPushed)
{
    logIn();
    ASSERT_TRUE(finished().result.isok);
    constexpr const char *kTerminals = "conferences:schedulemeeting:terminals";
    ASSERT_TRUE(rosters()->terminalsEnabled());
    // The login loads the terminal book: nothing stored yet, so the replacing
    // full list, stored in the terminal table and pushed as a tree.
    RMessage_t push;
    ASSERT_TRUE(pushes.waitFor(kTerminals, push));
    const auto tree = decoded<slothjson::RRostersMapData_t>(push.data);
    EXPECT_FALSE(tree.rosters.list.empty());
    EXPECT_FALSE(tree.datas.empty());
    EXPECT_NE(push.data.find("Room A"), std::string::npos);
    EXPECT_EQ(json(cache()->selectTermitss_V2()), push.data);

    // Stored and complete now: the next start asks only for increments, and
    // an unchanged book is not pushed again.
    service.http()->clearRequests();
    rosters()->getTerminals(true);
    bool incremental = false;
    for (std::size_t n = 1; n <= 20 && !incremental; ++n) {
        ASSERT_TRUE(service.http()->waitForRequests(n, 20000));
        for (const auto &r : service.http()->requests())
            incremental = incremental || r.path == "/api/v3/terminal/groupDev" ||
                          r.path == "/api/v3/terminal/roomDev";
    }
    EXPECT_TRUE(incremental);
    for (const auto &r : service.http()->requests())
        EXPECT_NE(r.path, "/api/v3/terminal/allRooms");

    // The replacing list (one transaction: remove, then insert) keeps the
    // book the service lists.
    const std::size_t mark = pushes.texts().size();
    rosters()->UpdateTermitList();
    ASSERT_TRUE(pushes.waitFor(
        kTerminals, push, [](const RMessage_t &) { return true; }, mark));
    EXPECT_NE(push.data.find("Room A"), std::string::npos);
}

// The replacing terminal list is one walk too: a walk that broke off (the
// rooms of a group failed, were refused, or did not read) replaces nothing,
// and the stored rooms stay in the terminal table.
TEST_F(AddressBookLoad, AReplacingTerminalListThatBrokeOffKeepsTheStoredRooms)
{
    logIn();
    ASSERT_TRUE(finished().result.isok);
    constexpr const char *kTerminals = "conferences:schedulemeeting:terminals";
    RMessage_t push;
    ASSERT_TRUE(pushes.waitFor(kTerminals, push));
    ASSERT_NE(push.data.find("Room A"), std::string::npos);
    auto storedTree = [this] {
        auto *db = facade->masterControl()->getDbBrokerMgrBusiness();
        const auto manager = db ? db->dataBaseManagerShared() : nullptr;
        auto *terminals = manager ? manager->terminalRosterDataBase() : nullptr;
        auto *table = terminals ? terminals->getTerminalTable() : nullptr;
        return table ? json(table->getTerminalsTreeData()) : std::string();
    };
    ASSERT_NE(storedTree().find("Room A"), std::string::npos);

    testsupport::HttpResponse failed;
    failed.status = 500;
    failed.body = "{}";
    testsupport::HttpResponse refused;
    refused.body = R"({"code":"40004","isSuccess":false,"data":{}})";
    testsupport::HttpResponse unreadable;
    unreadable.body = R"({"code":"200","isSuccess":true,"data":{"total":2,"list":[)";
    const std::pair<const char *, testsupport::HttpResponse> rows[] = {
        {"the rooms fail", failed},
        {"the rooms are refused", refused},
        {"the rooms do not read", unreadable},
    };
    for (const auto &row : rows) {
        service.http()->route("*", "/api/v3/terminal/allRooms", row.second);
        const std::size_t mark = pushes.texts().size();
        rosters()->UpdateTermitList();
        // Behind it on the same thread: its finished push says the
        // replacing list has been handled.
        rosters()->getRostersAuthority_fromRestful();
        ASSERT_TRUE(pushes.waitFor(
            kFinished, push, [](const RMessage_t &) { return true; }, mark))
            << row.first;
        EXPECT_NE(storedTree().find("Room A"), std::string::npos) << row.first;
        EXPECT_NE(json(cache()->selectTermitss_V2()).find("Room A"), std::string::npos)
            << row.first;
    }
}

// A start with complete terminal books in the table and nothing cached yet
// asks the service only for their changes, from the table's timestamps.
TEST_F(AddressBookLoad, StoredTerminalBooksAskOnlyForTheirChangesAtTheNextStart)
{
    logIn();
    ASSERT_TRUE(finished().result.isok);
    RMessage_t push;
    ASSERT_TRUE(pushes.waitFor("conferences:schedulemeeting:terminals", push));
    // As after a restart: the books are in terminal.db, the cache is empty.
    cache()->updateTermitsss_V2(slothjson::RRostersMapData_t());
    cache()->updateTermitss(slothjson::RRosters_Response_t());
    service.http()->clearRequests();
    rosters()->getTerminals(true);
    // Behind it on the same thread: its finished push says the terminal
    // request has been handled.
    const std::size_t mark = pushes.texts().size();
    rosters()->getRostersAuthority_fromRestful();
    ASSERT_TRUE(pushes.waitFor(
        kFinished, push, [](const RMessage_t &) { return true; }, mark));
    bool incremental = false;
    for (const auto &r : service.http()->requests()) {
        incremental = incremental || r.path == "/api/v3/terminal/groupDev";
        EXPECT_NE(r.path, "/api/v3/terminal/allGroups");
        EXPECT_NE(r.path, "/api/v3/terminal/allRooms");
        if (r.path == "/api/v3/terminal/groupDev") {
            EXPECT_NE(r.body.find("1700000000000"), std::string::npos) << r.body;
        }
    }
    EXPECT_TRUE(incremental);
}

// The terminal books come as whole lists, a thousand entries a page: the
// groups and then the rooms of each book, with as many pages as the answers'
// totals call for, also when an answer's page number does not advance.
TEST_F(AddressBookLoad, TerminalBooksComeAsWholeListsPageByPage)
{
    logIn();
    ASSERT_TRUE(finished().result.isok);
    constexpr const char *kTerminals = "conferences:schedulemeeting:terminals";
    RMessage_t push;
    ASSERT_TRUE(pushes.waitFor(kTerminals, push));
    EXPECT_NE(push.data.find("Room A"), std::string::npos);
    EXPECT_NE(push.data.find("Room B"), std::string::npos);
    const auto asked = [this](const std::string &path) {
        std::vector<std::string> bodies;
        for (const auto &r : service.http()->requests())
            if (r.path == path)
                bodies.push_back(r.body);
        return bodies;
    };
    // One of each per book of the user's list, each book asked by its id.
    const std::size_t books = asked("/api/v3/terminal/allGroups").size();
    ASSERT_GT(books, 0u);
    for (const char *path : {"/api/v3/terminal/allGroups", "/api/v3/terminal/allRooms"}) {
        const std::vector<std::string> bodies = asked(path);
        ASSERT_EQ(bodies.size(), books) << path;
        for (const std::string &body : bodies) {
            EXPECT_NE(body.find("currentPage=1"), std::string::npos) << body;
            EXPECT_NE(body.find("pageSize=1000"), std::string::npos) << body;
            EXPECT_NE(body.find("bookId="), std::string::npos) << body;
        }
    }
    EXPECT_TRUE(asked("/api/v3/terminal/rooms").empty());
    EXPECT_TRUE(asked("/api/v3/terminal/groups").empty());

    // 2500 rooms: pages 2 and 3 follow the first, one room each here. The
    // rows: the page the answer names is the one asked, or always the first.
    for (const bool advancing : {true, false}) {
        service.http()->route(
            "*", "/api/v3/terminal/allRooms", [advancing](const Zq::Http::HttpRequest &r) {
                const std::size_t at = r.body.find("currentPage=");
                const int page = at == std::string::npos ? 0 : std::atoi(r.body.c_str() + at + 12);
                testsupport::HttpResponse a;
                a.headers = {{"Content-Type", "application/json"}};
                a.body = "{\"code\":\"200\",\"isSuccess\":true,\"data\":{"
                         "\"total\":2500,\"currentPage\":" +
                         std::to_string(advancing ? page : 1) +
                         ",\"timestamp\":1700000000000,\"list\":[{\"id\":" +
                         std::to_string(4000 + page) + ",\"groupId\":30,\"name\":\"Paged " +
                         std::to_string(page) +
                         "\",\"account\":\"p\",\"type\":2,\"status\":\"1\"}]}}";
                return a;
            });
        service.http()->clearRequests();
        const std::size_t mark = pushes.texts().size();
        rosters()->UpdateTermitList();
        ASSERT_TRUE(pushes.waitFor(
            kTerminals, push, [](const RMessage_t &) { return true; }, mark))
            << advancing;
        // Pages 1, 2 and 3 of each book, in this order.
        const std::vector<std::string> bodies = asked("/api/v3/terminal/allRooms");
        ASSERT_EQ(bodies.size(), 3 * books) << advancing;
        for (std::size_t i = 0; i < bodies.size(); ++i)
            EXPECT_NE(bodies[i].find("currentPage=" + std::to_string(i % 3 + 1)), std::string::npos)
                << bodies[i];
        for (const char *room : {"Paged 1", "Paged 2", "Paged 3"})
            EXPECT_NE(push.data.find(room), std::string::npos) << room << " " << advancing;
        EXPECT_EQ(push.data.find("Room A"), std::string::npos) << advancing;
    }
}

// A login of the other API generation asks its own paths: the older
// one-answer list walks each book group by group there, and the changes of
// the terminal books are asked there too.
TEST_F(AddressBookLoad, TheOtherApiGenerationWalksTheOlderListAndAsksTerminalChangesOnItsPaths)
{
    logIn();
    finished();
    RMessage_t push;
    ASSERT_TRUE(pushes.waitFor("conferences:schedulemeeting:terminals", push));
    slothjson::RSandripDoamins_t domains = cache()->selectRestfulDomains();
    domains.version = "v6";
    cache()->updateRestfulDomains(domains);
    ASSERT_EQ(cache()->selectLoginRestfulVersion(), 6);
    // The local service answers the other generation's paths as its own.
    namespace V3 = RestfulPaths::V3;
    namespace V6 = RestfulPaths::V6;
    const std::pair<std::string, std::string> paths[] = {
        {V6::addrbookList(), V3::addrbookList()},
        {V6::addrbookSubgroups(), V3::addrbookSubgroups()},
        {V6::addrbookSubmembers(), V3::addrbookSubmembers()},
        {V6::terminalGroupDev(), V3::terminalGroupDev()},
        {V6::terminalRoomDev(), V3::terminalRoomDev()},
    };
    for (const auto &p : paths) {
        ASSERT_NE(p.first, p.second);
        service.http()->route("*", p.first,
                              [this, v3 = p.second](const testsupport::HttpRequest &request) {
                                  testsupport::HttpRequest asked = request;
                                  asked.path = v3;
                                  return service.handle(asked);
                              });
    }
    service.http()->clearRequests();
    std::size_t mark = pushes.texts().size();
    rosters()->getAllRoster_fromRestful();
    ASSERT_TRUE(pushes.waitFor(
        "rrazuvoda:rrosters", push, [](const RMessage_t &) { return true; }, mark));
    const auto list = decoded<slothjson::RRosters_Response_t>(push.data);
    ASSERT_EQ(list.rosters.rosters.size(), 3u);
    EXPECT_EQ(list.rosters.rosters[0].roster_options.roster_id, "3");
    EXPECT_EQ(list.rosters.rosters[0].groups.size(), 3u);
    EXPECT_EQ(list.rosters.rosters[0].members.size(), 5u);
    std::size_t walked = 0;
    for (const auto &r : service.http()->requests()) {
        EXPECT_EQ(r.path.find("/api/v3/"), std::string::npos) << r.path;
        walked += r.path == V6::addrbookSubgroups() ? 1 : 0;
    }
    // The top level and then each of the four groups of the three books.
    EXPECT_EQ(walked, 3u + 4u);

    service.http()->clearRequests();
    rosters()->getTermitList();
    bool rooms = false;
    for (std::size_t n = 1; n <= 10 && !rooms; ++n) {
        ASSERT_TRUE(service.http()->waitForRequests(n, 20000));
        for (const auto &r : service.http()->requests())
            rooms = rooms || r.path == V6::terminalRoomDev();
    }
    EXPECT_TRUE(rooms);
    for (const auto &r : service.http()->requests())
        EXPECT_EQ(r.path.find("/api/v3/"), std::string::npos) << r.path;
}

// The older one-answer list, once kept in the cache, is what the address-book
// page reads back: all its groups, all its members, and a group's members.
TEST_F(AddressBookLoad, TheCachedOlderListAnswersThePagesQuestions)
{
    logIn();
    finished();
    const auto ask = [this](const std::string &endpoint, const std::string &data) {
        const RMessageResponse_t r = send(endpoint, 0, data, "addressbookplugin");
        EXPECT_EQ(r.result.code, 100u) << endpoint;
        return r.data;
    };
    slothjson::RRosters_Request_t groupsAsked;
    groupsAsked.request_type = 1;
    slothjson::RRosters_Request_t membersAsked;
    membersAsked.request_type = 2;
    slothjson::RRosterGroupItem_Request_t groupAsked;
    groupAsked.roster_id = "3";
    groupAsked.groupid = "12";
    // Nothing kept yet: empty answers.
    EXPECT_TRUE(decoded<slothjson::RGroupList_t>(ask("rrazuvoda:rrosters", json(groupsAsked)))
                    .group_list.empty());

    const std::size_t mark = pushes.texts().size();
    rosters()->getAllRoster_fromRestful();
    RMessage_t push;
    ASSERT_TRUE(pushes.waitFor(
        "rrazuvoda:rrosters", push, [](const RMessage_t &) { return true; }, mark));

    const auto groups =
        decoded<slothjson::RGroupList_t>(ask("rrazuvoda:rrosters", json(groupsAsked)));
    EXPECT_EQ(json(groups), json(cache()->selectAllGroups()));
    std::vector<std::string> names;
    for (const auto &g : groups.group_list)
        names.push_back(g.name);
    for (const char *name : {"Sales", "Sales East", "Engineering", "Vendors"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;

    const auto members =
        decoded<slothjson::RMemberList_t>(ask("rrazuvoda:rrosters", json(membersAsked)));
    EXPECT_EQ(json(members), json(cache()->selectAllMembers()));
    EXPECT_GE(members.member_list.size(), 5u);

    const auto inGroup = decoded<slothjson::RMemberList_t>(
        ask("rrazuvoda:rrosters:id:groups:id:members", json(groupAsked)));
    EXPECT_EQ(json(inGroup), json(cache()->selectMembersByGroupId("3", "12")));
    std::vector<std::string> people;
    for (const auto &m : inGroup.member_list)
        people.push_back(m.options.name);
    EXPECT_NE(std::find(people.begin(), people.end(), "Bob"), people.end());
    EXPECT_EQ(std::find(people.begin(), people.end(), "Alice"), people.end());
}

// The older one-answer list: every book with its groups and members, kept in
// the cache and pushed; an answer that fails keeps the list. The member count
// of a book starts that book's paged load.
TEST_F(AddressBookLoad, TheOlderListAndTheCountAreAppliedAndAFailureKeepsTheList)
{
    logIn();
    finished();
    std::size_t mark = pushes.texts().size();
    rosters()->getAllRoster_fromRestful();
    RMessage_t push;
    ASSERT_TRUE(pushes.waitFor(
        "rrazuvoda:rrosters", push, [](const RMessage_t &) { return true; }, mark));
    const auto list = decoded<slothjson::RRosters_Response_t>(push.data);
    std::vector<std::string> ids;
    for (const auto &book : list.rosters.rosters)
        ids.push_back(book.roster_options.roster_id);
    EXPECT_EQ(ids, (std::vector<std::string>{"3", "5", "7"}));
    ASSERT_EQ(list.rosters.rosters.size(), 3u);
    EXPECT_EQ(list.rosters.rosters[0].roster_options.roster_name, "Company");
    EXPECT_EQ(list.rosters.rosters[0].groups.size(), 3u);
    EXPECT_FALSE(list.rosters.rosters[0].members.empty());
    EXPECT_EQ(cache()->selectRosters().rosters.rosters.size(), 3u);
    EXPECT_TRUE(rosters()->isNoChanged(list));
    EXPECT_FALSE(rosters()->isNoChanged(slothjson::RRosters_Response_t()));

    // The list fails: nothing is pushed and the cached list stays. The count
    // queued behind it on the same thread loads book 5 again, so its finished
    // push says the failed answer has been handled.
    testsupport::HttpResponse broken;
    broken.status = 500;
    broken.body = "{}";
    service.http()->route("*", "/api/v3/addrbook/list", broken);
    mark = pushes.texts().size();
    const std::size_t memberPages = serviceRequests("/api/v3/addrbook/allMembers");
    rosters()->getAllRoster_fromRestful();
    rosters()->getRosterCount_fromRestful(5);
    ASSERT_TRUE(pushes.waitFor(
        kFinished, push, [](const RMessage_t &) { return true; }, mark));
    EXPECT_TRUE(decoded<slothjson::RRosterFinishedNotice_t>(push.data).result.isok);
    EXPECT_GT(serviceRequests("/api/v3/addrbook/allMembers"), memberPages);
    const auto all = pushes.pushes();
    for (std::size_t i = mark; i < all.size(); ++i)
        EXPECT_NE(all[i].header.endpoint, "rrazuvoda:rrosters");
    EXPECT_EQ(cache()->selectRosters().rosters.rosters.size(), 3u);

    // A count the service refuses, or one naming no book, starts nothing.
    const std::size_t groupPages = serviceRequests("/api/v3/addrbook/allGroups");
    service.http()->route(
        "*", "/api/v3/addrbook/getcount", [this](const testsupport::HttpRequest &request) {
            if (request.body.find("bookId=5") == std::string::npos)
                return service.handle(request);
            testsupport::HttpResponse odd;
            odd.body = R"({"code":"200","isSuccess":true,"bookId":"../5","count":1})";
            return odd;
        });
    rosters()->getRosterCount_fromRestful(5);
    rosters()->getRosterCount_fromRestful(99);
    // Behind them on the same thread: a load of book 3 that finishes.
    mark = pushes.texts().size();
    rosters()->getRosterCount_fromRestful(3);
    ASSERT_TRUE(pushes.waitFor(
        kFinished, push, [](const RMessage_t &) { return true; }, mark));
    EXPECT_EQ(serviceRequests("/api/v3/addrbook/allGroups"), groupPages + 1);
}

// The count of the book that was asked starts that book's load: an answer
// that names another book starts none.
TEST_F(AddressBookLoad, ACountNamingAnotherBookStartsNoLoad)
{
    logIn();
    finished();
    service.http()->route(
        "*", "/api/v3/addrbook/getcount", [this](const testsupport::HttpRequest &request) {
            if (request.body.find("bookId=5") == std::string::npos)
                return service.handle(request);
            testsupport::HttpResponse other;
            other.body = R"({"code":"200","isSuccess":true,"bookId":"7","count":1})";
            return other;
        });
    service.http()->clearRequests();
    const std::size_t mark = pushes.texts().size();
    rosters()->getRosterCount_fromRestful(5);
    // Behind it on the same thread: a load of book 3 that finishes.
    rosters()->getRosterCount_fromRestful(3);
    RMessage_t push;
    ASSERT_TRUE(pushes.waitFor(
        kFinished, push, [](const RMessage_t &) { return true; }, mark));
    std::vector<std::string> asked;
    for (const auto &r : service.http()->requests())
        if (r.path == "/api/v3/addrbook/allGroups")
            asked.push_back(r.body.find("bookId=7&") != std::string::npos   ? "7"
                            : r.body.find("bookId=3&") != std::string::npos ? "3"
                                                                            : "?");
    EXPECT_EQ(asked, std::vector<std::string>{"3"});
}

// The older list is one walk over every book, group by group. A walk that
// broke off anywhere (an exchange that failed, a refusal followed by answers
// that succeed, an answer that does not read) is no list: the complete one
// kept before stays in the cache and nothing is pushed.
TEST_F(AddressBookLoad, AnOlderListThatBrokeOffKeepsTheCompleteOne)
{
    logIn();
    finished();
    std::size_t mark = pushes.texts().size();
    rosters()->getAllRoster_fromRestful();
    RMessage_t push;
    ASSERT_TRUE(pushes.waitFor(
        "rrazuvoda:rrosters", push, [](const RMessage_t &) { return true; }, mark));
    const auto kept = cache()->selectRosters().rosters.rosters;
    ASSERT_EQ(kept.size(), 3u);
    ASSERT_FALSE(kept[0].members.empty());

    using Handler = std::function<testsupport::HttpResponse(const testsupport::HttpRequest &)>;
    const auto forBook3 = [this](testsupport::HttpResponse odd) -> Handler {
        return [this, odd](const testsupport::HttpRequest &request) {
            if (request.body.find("bookId=3") == std::string::npos)
                return service.handle(request);
            return odd;
        };
    };
    testsupport::HttpResponse failed;
    failed.status = 500;
    failed.body = "{}";
    testsupport::HttpResponse refused;
    refused.body = R"({"code":"40004","isSuccess":false,"data":{}})";
    testsupport::HttpResponse unreadable;
    unreadable.body =
        R"({"code":"200","isSuccess":true,"data":{"groupId":"1","list":[{"id":"abc"}]}})";
    const std::pair<const char *, Handler> rows[] = {
        {"the members of one group fail", forBook3(failed)},
        {"one group's members refused, the rest answered", forBook3(refused)},
        {"an answer that does not read", forBook3(unreadable)},
    };
    for (const auto &row : rows) {
        service.http()->route("*", "/api/v3/addrbook/submembers", row.second);
        mark = pushes.texts().size();
        rosters()->getAllRoster_fromRestful();
        // Queued behind it on the same thread: its finished push says the
        // walk's answer has been handled.
        rosters()->getRosterCount_fromRestful(5);
        ASSERT_TRUE(pushes.waitFor(
            kFinished, push, [](const RMessage_t &) { return true; }, mark))
            << row.first;
        const auto all = pushes.pushes();
        for (std::size_t i = mark; i < all.size(); ++i)
            EXPECT_NE(all[i].header.endpoint, "rrazuvoda:rrosters") << row.first;
        const auto now = cache()->selectRosters().rosters.rosters;
        ASSERT_EQ(now.size(), kept.size()) << row.first;
        for (std::size_t i = 0; i < now.size(); ++i) {
            EXPECT_EQ(now[i].members.size(), kept[i].members.size()) << row.first;
            EXPECT_EQ(now[i].groups.size(), kept[i].groups.size()) << row.first;
        }
    }
}

// The visibility limits go to the store; the finished push says whether they
// changed and succeeds when the service answered; an answer that fails or
// does not read leaves the limits as they were.
TEST_F(AddressBookLoad, VisibilityLimitsAreHandedToTheStore)
{
    logIn();
    finished();
    auto limitsAnswer = [&](const char *body) {
        testsupport::HttpResponse r;
        r.body = body;
        service.http()->route("*", "/api/v3/authority/get", r);
        const std::size_t mark = pushes.texts().size();
        rosters()->getRostersAuthority_fromRestful();
        RMessage_t push;
        EXPECT_TRUE(pushes.waitFor(
            kFinished, push, [](const RMessage_t &) { return true; }, mark));
        return decoded<slothjson::RRosterFinishedNotice_t>(push.data);
    };
    constexpr const char *kNarrow =
        R"({"code":"200","isSuccess":true,"addrbook":{"scope":1,"sub":{"level":2,"limit":1},"upper":{"level":1,"limit":1}}})";
    auto notice = limitsAnswer(kNarrow);
    EXPECT_TRUE(notice.result.isok);
    EXPECT_TRUE(notice.have_changed);
    notice = limitsAnswer(kNarrow);
    EXPECT_TRUE(notice.result.isok);
    EXPECT_FALSE(notice.have_changed);

    // Refused, unreadable, wrong kinds, a refusal by its code alone, a "200"
    // without limits: a failure, and the limits are kept (the same limits
    // again change nothing).
    const char *bad[] = {
        R"({"code":"40003","isSuccess":false})",
        R"({"code":"40003"})",
        R"({"code":"200"})",
        R"({"code":"200","isSuccess":true})",
        R"({"code":"200","isSuccess":true,"addrbook":"wide open"})",
        R"({"code":"200","isSuccess":"yes","addrbook":{"scope":0}})",
        R"(not json)",
    };
    for (const char *body : bad) {
        notice = limitsAnswer(body);
        EXPECT_FALSE(notice.result.isok) << body;
    }
    notice = limitsAnswer(R"({"code":"40003","isSuccess":false})");
    EXPECT_EQ(notice.result.error.brief_reason, "40003");
    notice = limitsAnswer(kNarrow);
    EXPECT_TRUE(notice.result.isok);
    EXPECT_FALSE(notice.have_changed);
}

// What the process writes to its standard output, and the Qt messages it
// sends, while the capture lives.
class ConsoleCapture
{
public:
    ConsoleCapture()
    {
        EXPECT_TRUE(m_file.open());
        std::fflush(stdout);
        std::cout.flush();
        m_saved = ::dup(STDOUT_FILENO);
        EXPECT_NE(::dup2(m_file.handle(), STDOUT_FILENO), -1);
        s_self = this;
        m_previous = qInstallMessageHandler(&ConsoleCapture::onMessage);
    }
    ~ConsoleCapture() { restore(); }

    // Stops capturing; the output and the messages so far.
    QString restore()
    {
        if (m_saved != -1) {
            qInstallMessageHandler(m_previous);
            s_self = nullptr;
            std::fflush(stdout);
            std::cout.flush();
            ::dup2(m_saved, STDOUT_FILENO);
            ::close(m_saved);
            m_saved = -1;
        }
        m_file.seek(0);
        std::lock_guard<std::mutex> hold(s_lock);
        return QString::fromUtf8(m_file.readAll()) + m_messages;
    }

private:
    static void onMessage(QtMsgType, const QMessageLogContext &, const QString &text)
    {
        std::lock_guard<std::mutex> hold(s_lock);
        if (s_self)
            s_self->m_messages += text + QLatin1Char('\n');
    }

    QTemporaryFile m_file;
    int m_saved = -1;
    QtMessageHandler m_previous = nullptr;
    QString m_messages;
    static inline std::mutex s_lock;
    static inline ConsoleCapture *s_self = nullptr;
};

// A login and its address-book load say nothing on the console: what a
// reader needs goes to the trace log.
TEST_F(AddressBookLoad, ALoginAndItsLoadPrintNothingOnTheConsole)
{
    ConsoleCapture console;
    logIn();
    ASSERT_TRUE(finished().result.isok);
    rosters()->getRostersTreeDataFromDB_toUI();
    const QString said = console.restore();
    EXPECT_TRUE(said.isEmpty()) << said.left(2000).toStdString();
}

TEST(RosterProgress, TheFirstUnfinishedBookIsTheLowestId)
{
    Zq::RAppBusiness::RRtcRosterLoadState state;
    Zq::RAppBusiness::RRtcRostersMgrBusiness m(Zq::RRtc::RRtcBusinessConfig(nullptr), &state);
    EXPECT_EQ(m.getRosterIsNotFinished(), -1);
    m.setRosterIsFinished(7, false);
    m.setRosterIsFinished(3, true);
    m.setRosterIsFinished(5, false);
    EXPECT_EQ(m.getRosterIsNotFinished(), 5);
    m.setRosterIsFinished(5, true);
    EXPECT_EQ(m.getRosterIsNotFinished(), 7);
    m.removeRosterId(7);
    EXPECT_EQ(m.getRosterIsNotFinished(), -1);
    state.setRosterIsLoadFailed("12");
    state.setRosterIsLoadFailed("12");
    EXPECT_EQ(state.getRosterIsLoadFailedList().size(), 1u);
}

} // namespace
