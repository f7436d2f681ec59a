/*
 * Stresses the roster store from several threads and then checks what is left in it. One test lets
 * a writer apply member increments while three readers query the same table; the other re-opens
 * the database repeatedly while a thread keeps asking for its query object. The threads report
 * through atomic counters, and the gtest checks run on the main thread once they are joined.
 * DBTEST_QT_BROKER picks, at build time, the broker that the store runs on.
 */
#include "platform/corelib/RApp.h"
#include "rtcbusiness/shared/database/RRtcDataBaseForRoster.h"
#include "rtcbusiness/shared/database/RRtcDataBaseManager.h"
#include "rtcbusiness/shared/database/RRtcDataBaseTableForRosterV2.h"
#include "rtcbusiness/shared/database/tests/SqliteTestBroker.h"

#if DBTEST_QT_BROKER
#include "programkit/qtbrokers/RDataBaseFactoryQt.h"
#endif

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

#if DBTEST_QT_BROKER
// The suite name differs per broker, so a test filter or a report shows which one was exercised.
#define STRESS_SUITE RosterV2QtBrokerStressTest
#else
#define STRESS_SUITE RosterV2StressTest
#endif

namespace {

using namespace slothjson;
using Zq::RAppBusiness::RRtcDataBaseTableForRosterV2;

// The name is derived from the id, so a reader can work out what name a listed member must have.
// The status tells updateMembers what to do: below, "1" stores the member and "3" deletes it.
RRosterMemberNewOptions_t member(int id, int groupId, const std::string &status)
{
    RRosterMemberNewOptions_t m;
    m.id = id;
    m.groupId = groupId;
    m.name = "member " + std::to_string(id);
    m.status = status;
    m.type = 1;
    m.orderno = id;
    return m;
}

// The roster thread applies increments while query threads read the same store: every read
// must see a whole state (each member of group 1 is listed with its name), never a torn one.
TEST(STRESS_SUITE, QueryThreadsAgainstTheRosterWriteThread)
{
    // Declared before the factory and the manager, so it is destroyed after them and the directory
    // outlives both.
    QTemporaryDir dir;
    ::setenv(Zq::RApp::appDirEnvName(), dir.path().toUtf8().constData(), 1);
#if DBTEST_QT_BROKER
    Zq::RDataBaseFactoryQt factory;
#else
    dbtest::SqliteFactory factory;
#endif
    Zq::RAppBusiness::RRtcDataBaseManager manager(&factory, false);
    ASSERT_TRUE(manager.init("stress", "app", ""));
    RRtcDataBaseTableForRosterV2 *store = manager.rosterDataBase()->getRosterTableV2();
    ASSERT_NE(store, nullptr);

    RRostersRestful_Response_t books;
    RRosterOptionsNew_t book;
    book.id = 1;
    book.name = "Book";
    books.addrbooks.push_back(book);
    ASSERT_TRUE(store->insertRosters(books));
    RRosterGroupsRestful_Response_t groups;
    groups.data.bookId = "1";
    for (int g = 1; g <= 4; ++g) {
        RRosterGroupNew_t gr;
        gr.id = g;
        // Group 1 is the root and groups 2 to 4 hang under it, which gives the subgroup query
        // below something to find.
        gr.parentId = g == 1 ? 0 : 1;
        gr.name = "group " + std::to_string(g);
        gr.status = 1;
        groups.data.list.push_back(gr);
    }
    ASSERT_TRUE(store->insertRosterGroups(groups));

    constexpr int kRounds = 60;
    // Keeps the readers looping; the writer clears it after its last round.
    std::atomic<bool> writing{true};
    std::atomic<int> writeFailures{0};
    std::atomic<int> tornReads{0};
    std::atomic<int> reads{0};

    std::thread writer([&] {
        for (int i = 0; i < kRounds; ++i) {
            std::vector<RRosterMemberNewOptions_t> inc;
            // Round i adds ids i*5 to i*5+4, and k = 0..4 lands in groups 1, 2, 3, 4, 1. Round 2,
            // for example, adds 10 to 14, with 10 and 14 in group 1.
            for (int k = 0; k < 5; ++k)
                inc.push_back(member(i * 5 + k, 1 + (k % 4), "1"));
            // From round 3 on, the group 1 member with k = 0 from three rounds earlier goes: round
            // 3 deletes id 0, round 59 deletes id 280. So the list that reader 0 checks shrinks as
            // well as grows.
            if (i > 2)
                inc.push_back(member((i - 3) * 5, 1, "3")); // delete an older one
            if (!store->updateMembers("1", 1000 + i, inc))
                ++writeFailures;
        }
        writing = false;
    });
    std::vector<std::thread> readers;
    for (int r = 0; r < 3; ++r) {
        // r is captured by value because the loop changes it while the threads run; the rest is
        // shared by reference and outlives the joins.
        readers.emplace_back([&, r] {
            while (writing.load()) {
                switch (r) {
                case 0: {
                    const RMemberListNew_t list =
                        store->getMembersByRosterIdAndGroupId("1", 1, true);
                    // The list changes between reads, so its length proves nothing here; only the
                    // match of id and name within one entry is checked.
                    for (const auto &m : list.member_list)
                        if (m.options.name != "member " + std::to_string(m.id))
                            ++tornReads;
                    break;
                }
                case 1:
                    store->searchMembers("member 1");
                    store->getTimeStampByType(RRtcDataBaseTableForRosterV2::eTimeStampMember, "1");
                    break;
                default:
                    store->getRostersTreeData();
                    store->getAllMembers();
                    store->getSubGroupsByRosterIdAndParentId("1", 1, true);
                    break;
                }
                ++reads;
            }
        });
    }
    // The writer is joined first, since the readers leave their loops only after it has cleared
    // the flag.
    writer.join();
    for (auto &t : readers)
        t.join();
    ::unsetenv(Zq::RApp::appDirEnvName());

    EXPECT_EQ(writeFailures.load(), 0);
    EXPECT_EQ(tornReads.load(), 0);
    // Without at least one finished read, the zero count of torn reads would mean nothing.
    EXPECT_GT(reads.load(), 0);
    const auto all = store->getAllMembers();
    ASSERT_EQ(all.count("1"), 1u);
    // 60 rounds of 5 make 300 members, less the 57 deletions of rounds 3 to 59: 243.
    EXPECT_EQ(all.at("1").member_list.size(), std::size_t(kRounds * 5 - (kRounds - 3)));
    // The stored timestamp is that of the last increment, 1059.
    EXPECT_EQ(store->getTimeStampByType(RRtcDataBaseTableForRosterV2::eTimeStampMember, "1"),
              1000 + kRounds - 1);
}

} // namespace

namespace {

// A meeting-link login to another server re-opens the existing roster database on another
// file while business threads are still inside operations of its (now retired) table, which
// take the database's query object at every step.
TEST(STRESS_SUITE, QueryObjectIsReadWhileAnotherServerReopensTheDataBase)
{
    QTemporaryDir dir;
    ::setenv(Zq::RApp::appDirEnvName(), dir.path().toUtf8().constData(), 1);
#if DBTEST_QT_BROKER
    Zq::RDataBaseFactoryQt factory;
#else
    dbtest::SqliteFactory factory;
#endif
    Zq::RAppBusiness::RRtcDataBaseManager manager(&factory, true);
    ASSERT_TRUE(manager.init("first", "app", ""));
    // Fetched once and used across all the re-opens, so the object must stay the same one while
    // init() changes the file beneath it.
    Zq::RAppBusiness::RRtcDataBaseForRoster *roster = manager.rosterDataBase();

    std::atomic<bool> reopening{true};
    std::atomic<int> looks{0};
    std::thread reader([&] {
        while (reopening.load()) {
            if (roster->dbQuery())
                ++looks;
        }
    });
    bool reopened = true;
    // Even rounds open "second" and odd ones "first", so each round switches and the last, i = 19,
    // ends on "first". init() stands left of the &&, so it still runs after an earlier failure.
    for (int i = 0; i < 20; ++i)
        reopened = manager.init(i % 2 ? "first" : "second", "app", "") && reopened;
    reopening = false;
    reader.join();
    ::unsetenv(Zq::RApp::appDirEnvName());

    EXPECT_TRUE(reopened);
    EXPECT_NE(roster->dbQuery(), nullptr);
    EXPECT_NE(manager.rosterDataBase()->getRosterTableV2(), nullptr);
}

} // namespace

// The suite's name ends with this file, so that the next file of a batch
// (unity builds) does not find STRESS_SUITE taken.
#undef STRESS_SUITE
