// The version-2 address-book store against sqlite3 used directly, in the same run:
//  - a 3,000-member page stored through the store (existence checks, member rows and links,
//    one transaction) against raw prepared inserts of the same rows in one transaction
//    ("ratio" = store time / raw time; goal at most 3);
//  - a member search at 50,000 members ("ms" per search; goal under 50), against the same
//    statement over sqlite3 ("ratio" = store time / raw time for the same key) and against the
//    rows it finds read by the member table's key ("keyed" = store time / that time: how far
//    the search is from reading only what it answers);
//  - the tree of a 20,000-member, 2,000-group book against one SELECT of the groups and one of
//    the member links with the tree built in memory ("ratio" = store time / reference; goal
//    at most 5).

#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "programkit/qtbrokers/RDataBaseFactoryQt.h"
#include "rtcbusiness/shared/database/RRtcDataBaseForRoster.h"
#include "rtcbusiness/shared/database/RRtcDataBaseManager.h"
#include "rtcbusiness/shared/database/RRtcDataBaseTableForRosterV2.h"
#include "rtcbusiness/shared/database/RRtcSqlStatements.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace slothjson;
using Zq::RAppBusiness::RRtcDataBaseTableForRosterV2;
using Clock = std::chrono::steady_clock;

double g_rawPageNs = 0;
double g_rawTreeNs = 0;
double g_rawSearchNs[5] = {};
double g_keyedSearchNs[5] = {};

RRosterMemberNewOptions_t makeMember(int id, int groupId)
{
    RRosterMemberNewOptions_t m;
    m.id = id;
    m.groupId = groupId;
    static const char *const syllables[] = {"li",    "wang", "zhang", "liu", "chen", "yang", "zhao",
                                            "huang", "zhou", "wu",    "xu",  "sun",  "ma",   "hu"};
    m.name = std::string(syllables[id % 14]) + " " + syllables[(id / 14) % 14] + " " +
             std::to_string(id);
    m.account = "account" + std::to_string(id);
    m.phone = "1380000" + std::to_string(id);
    m.email = "user" + std::to_string(id) + "@example.org";
    m.sculptureUrl = "https://pictures.example.org/" + std::to_string(id) + ".png";
    m.createdata = "2024-01-01 00:00:00";
    m.currentPage = "1";
    m.invisible = 1;
    m.type = 1;
    m.status = "1";
    m.orderno = id;
    return m;
}

// One store over the Qt broker in a temporary application folder.
struct StoreFixture
{
    StoreFixture()
    {
        ::setenv(Zq::RApp::appDirEnvName(), dir.path().toUtf8().constData(), 1);
        manager = std::make_unique<Zq::RAppBusiness::RRtcDataBaseManager>(&factory, false);
        manager->init("bench", "app", "");
        store = manager->rosterDataBase()->getRosterTableV2();
        RRostersRestful_Response_t books;
        RRosterOptionsNew_t book;
        book.id = 1;
        book.name = "Book";
        books.addrbooks.push_back(book);
        store->insertRosters(books);
    }
    std::string file() const
    {
        return dir.path().toStdString() + "/database/bench/app/rosterV2.db";
    }
    void storeGroups(int count, int fanOut)
    {
        RRosterGroupsRestful_Response_t page;
        page.data.bookId = "1";
        for (int g = 1; g <= count; ++g) {
            RRosterGroupNew_t gr;
            gr.id = g;
            gr.parentId = g <= fanOut ? 0 : (g - 1) / fanOut;
            gr.name = "group " + std::to_string(g);
            gr.status = 1;
            gr.orderNo = g;
            page.data.list.push_back(gr);
        }
        store->insertRosterGroups(page);
    }
    void storeMembers(int count, int groups)
    {
        for (int first = 0; first < count; first += 3000) {
            RRosterMembersRestful_Response_t page;
            page.data.bookId = "1";
            for (int m = first; m < std::min(count, first + 3000); ++m)
                page.data.list.push_back(makeMember(m, 1 + m % groups));
            store->insertRosterMembers(page);
        }
    }

    QTemporaryDir dir;
    Zq::RDataBaseFactoryQt factory;
    std::unique_ptr<Zq::RAppBusiness::RRtcDataBaseManager> manager;
    RRtcDataBaseTableForRosterV2 *store = nullptr;
};

double nsPer(benchmark::State &state, Clock::duration total)
{
    return state.iterations() ? std::chrono::duration<double, std::nano>(total).count() /
                                    double(state.iterations())
                              : 0.0;
}

// ---- a 3,000-member page -----------------------------------------------------------------

void BM_RawSqlitePage(benchmark::State &state)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/raw.db";
    sqlite3 *db = nullptr;
    sqlite3_open(path.c_str(), &db);
    for (const std::string *ddl : {&Zq::RAppBusiness::sqlCreateRosterMemberTableV2(),
                                   &Zq::RAppBusiness::sqlCreateRosterGroupMemberTableV2()})
        sqlite3_exec(db, ddl->c_str(), nullptr, nullptr, nullptr);
    std::vector<RRosterMemberNewOptions_t> members;
    for (int m = 0; m < 3000; ++m)
        members.push_back(makeMember(m, 1 + m % 100));
    Clock::duration total{};
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3_exec(db, "DELETE FROM rostermember; DELETE FROM rostergroupmember", nullptr,
                     nullptr, nullptr);
        state.ResumeTiming();
        const auto t0 = Clock::now();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt *member = nullptr;
        sqlite3_stmt *link = nullptr;
        sqlite3_prepare_v2(db, Zq::RAppBusiness::sqlInsertRosterMemberV2().c_str(), -1, &member,
                           nullptr);
        sqlite3_prepare_v2(db, Zq::RAppBusiness::sqlInsertRosterGroupMemberV2().c_str(), -1, &link,
                           nullptr);
        for (const RRosterMemberNewOptions_t &m : members) {
            const std::string id = std::to_string(m.id);
            const std::string gid = std::to_string(m.groupId);
            sqlite3_bind_text(member, 1, "1", 1, SQLITE_STATIC);
            sqlite3_bind_text(member, 2, id.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(member, 3, m.name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(member, 4, m.account.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(member, 5, "1", 1, SQLITE_STATIC);
            sqlite3_bind_text(member, 6, m.phone.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(member, 7, m.email.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(member, 8, m.sculptureUrl.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(member, 9, m.createdata.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(member, 10, m.currentPage.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(member, 11, "1", 1, SQLITE_STATIC);
            sqlite3_bind_text(member, 12, "100", 3, SQLITE_STATIC);
            sqlite3_step(member);
            sqlite3_reset(member);
            sqlite3_bind_text(link, 1, "1", 1, SQLITE_STATIC);
            sqlite3_bind_text(link, 2, gid.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(link, 3, id.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(link, 4, "0", 1, SQLITE_STATIC);
            sqlite3_bind_text(link, 5, "", 0, SQLITE_STATIC);
            sqlite3_bind_text(link, 6, id.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(link, 7, "1", 1, SQLITE_STATIC);
            sqlite3_bind_text(link, 8, "1", 1, SQLITE_STATIC);
            sqlite3_step(link);
            sqlite3_reset(link);
        }
        sqlite3_finalize(member);
        sqlite3_finalize(link);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        total += Clock::now() - t0;
    }
    sqlite3_close(db);
    g_rawPageNs = nsPer(state, total);
    state.counters["ms"] = g_rawPageNs / 1e6;
}
BENCHMARK(BM_RawSqlitePage)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StorePage(benchmark::State &state)
{
    StoreFixture f;
    RRosterMembersRestful_Response_t page;
    page.data.bookId = "1";
    page.data.timestamp = 100;
    for (int m = 0; m < 3000; ++m)
        page.data.list.push_back(makeMember(m, 1 + m % 100));
    Clock::duration total{};
    for (auto _ : state) {
        state.PauseTiming();
        f.store->removeRoster("1");
        state.ResumeTiming();
        const auto t0 = Clock::now();
        if (!f.store->insertRosterMembers(page))
            state.SkipWithError("the page was not stored");
        total += Clock::now() - t0;
    }
    const double ns = nsPer(state, total);
    state.counters["ms"] = ns / 1e6;
    if (g_rawPageNs > 0)
        state.counters["ratio"] = ns / g_rawPageNs;
}
BENCHMARK(BM_StorePage)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- search at 50,000 members ----------------------------------------------------------

// Keystrokes of a search: one letter (a quarter of the book matches), two, a name and a number.
const char *const kSearchKeys[] = {"l", "li", "zhao", "wang li 1", "chen yang 4"};

// Built once for every search benchmark, and closed by main() while the application and the
// log are still there (a book never closed left its 12 MB folder behind at every run).
std::unique_ptr<StoreFixture> g_searchBook;

StoreFixture &searchBook()
{
    if (!g_searchBook) {
        g_searchBook = std::make_unique<StoreFixture>();
        g_searchBook->storeGroups(200, 10);
        g_searchBook->storeMembers(50000, 200);
    }
    return *g_searchBook;
}

// The book's file over sqlite3 with the page cache the store gives its own connections (with
// SQLite's default a reference read a large part of the file from the system again each time).
sqlite3 *openWithStorePageCache(const std::string &file)
{
    sqlite3 *db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, Zq::RAppBusiness::sqlSetRosterPageCacheV2().c_str(), nullptr, nullptr,
                 nullptr);
    return db;
}

// Steps a bound statement to its end, every column of every row read as text; the rows read.
std::size_t readRowsAsText(sqlite3_stmt *st)
{
    std::size_t rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(st, c));
        ++rows;
    }
    return rows;
}

// Reference: the same statement over sqlite3, every column of every row read as text, on a
// connection with the store's page cache.
void BM_RawSqliteSearch50k(benchmark::State &state)
{
    StoreFixture &f = searchBook();
    sqlite3 *db = openWithStorePageCache(f.file());
    const std::string pattern =
        Zq::RAppBusiness::likePatternContaining(kSearchKeys[state.range(0)]);
    std::size_t rows = 0;
    Clock::duration total{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, Zq::RAppBusiness::sqlSearchRosterMembersByNameV2().c_str(), -1,
                               &st, nullptr) != SQLITE_OK) {
            // A reference that measures a failed statement would make any figure look good.
            std::fprintf(stderr, "BM_RawSqliteSearch50k: the search does not prepare: %s\n",
                         sqlite3_errmsg(db));
            std::abort();
        }
        sqlite3_bind_text(st, 1, "1", 1, SQLITE_STATIC);
        sqlite3_bind_text(st, 2, pattern.c_str(), -1, SQLITE_TRANSIENT);
        rows += readRowsAsText(st);
        sqlite3_finalize(st);
        total += Clock::now() - t0;
    }
    sqlite3_close(db);
    g_rawSearchNs[state.range(0)] = nsPer(state, total);
    state.counters["ms"] = g_rawSearchNs[state.range(0)] / 1e6;
    state.counters["found"] = double(rows) / double(std::max<std::int64_t>(1, state.iterations()));
}
BENCHMARK(BM_RawSqliteSearch50k)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reference: the members a key finds, each read by the member table's key (rid, mid) with the
// search's own columns and link, one prepared statement stepped once a member. The members are
// found outside the timing; the time is what reading the answer alone costs.
void BM_KeyedLookupOfTheFound50k(benchmark::State &state)
{
    StoreFixture &f = searchBook();
    std::vector<int> mids;
    {
        const RSearchMembers_t found = f.store->searchMembers(kSearchKeys[state.range(0)]);
        for (const RSearchMemberInfo_t &info : found.searchInfos)
            for (const RRosterMemberNew_t &m : info.members)
                mids.push_back(m.options.id);
    }
    if (mids.empty()) {
        std::fprintf(stderr, "BM_KeyedLookupOfTheFound50k: the search found no member\n");
        std::abort();
    }
    sqlite3 *db = openWithStorePageCache(f.file());
    std::string text = Zq::RAppBusiness::sqlSearchRosterMembersByNameWithoutIndexV2();
    text = text.substr(0, text.find(" WHERE ")) +
           " WHERE rostermember.rid = ? AND rostermember.mid = ?";
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, text.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "BM_KeyedLookupOfTheFound50k: the lookup does not prepare: %s\n",
                     sqlite3_errmsg(db));
        std::abort();
    }
    std::size_t rows = 0;
    Clock::duration total{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int mid : mids) {
            sqlite3_bind_text(st, 1, "1", 1, SQLITE_STATIC);
            sqlite3_bind_int(st, 2, mid);
            rows += readRowsAsText(st);
            sqlite3_reset(st);
        }
        total += Clock::now() - t0;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    g_keyedSearchNs[state.range(0)] = nsPer(state, total);
    state.counters["ms"] = g_keyedSearchNs[state.range(0)] / 1e6;
    state.counters["found"] = double(rows) / double(std::max<std::int64_t>(1, state.iterations()));
}
BENCHMARK(BM_KeyedLookupOfTheFound50k)
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_StoreSearch50k(benchmark::State &state)
{
    StoreFixture &f = searchBook();
    std::size_t found = 0;
    Clock::duration total{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const RSearchMembers_t result = f.store->searchMembers(kSearchKeys[state.range(0)]);
        total += Clock::now() - t0;
        found += result.searchInfos.empty() ? 0 : result.searchInfos[0].members.size();
    }
    const double ns = nsPer(state, total);
    state.counters["ms"] = ns / 1e6;
    if (g_rawSearchNs[state.range(0)] > 0)
        state.counters["ratio"] = ns / g_rawSearchNs[state.range(0)];
    if (g_keyedSearchNs[state.range(0)] > 0)
        state.counters["keyed"] = ns / g_keyedSearchNs[state.range(0)];
    state.counters["found"] = double(found) / double(std::max<std::int64_t>(1, state.iterations()));
}
BENCHMARK(BM_StoreSearch50k)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- tree of 20,000 members in 2,000 groups --------------------------------------------

struct RawNode
{
    std::vector<int> children;
    std::vector<std::pair<int, std::string>> members;
};

void BM_RawSqliteTree(benchmark::State &state)
{
    StoreFixture f;
    f.storeGroups(2000, 10);
    f.storeMembers(20000, 2000);
    sqlite3 *db = nullptr;
    sqlite3_open(f.file().c_str(), &db);
    Clock::duration total{};
    std::size_t nodes = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        std::map<int, RawNode> tree;
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "SELECT gid, pid, name FROM rostergroup WHERE rid = '1'", -1, &st,
                           nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            tree[sqlite3_column_int(st, 1)].children.push_back(sqlite3_column_int(st, 0));
        sqlite3_finalize(st);
        sqlite3_prepare_v2(db,
                           "SELECT rostergroupmember.gid, rostermember.mid, rostermember.name FROM "
                           "rostermember JOIN rostergroupmember ON rostermember.rid = "
                           "rostergroupmember.rid AND rostermember.mid = rostergroupmember.mid "
                           "WHERE rostergroupmember.rid = '1'",
                           -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            tree[sqlite3_column_int(st, 0)].members.emplace_back(
                sqlite3_column_int(st, 1),
                reinterpret_cast<const char *>(sqlite3_column_text(st, 2)));
        sqlite3_finalize(st);
        nodes += tree.size();
        total += Clock::now() - t0;
    }
    sqlite3_close(db);
    benchmark::DoNotOptimize(nodes);
    g_rawTreeNs = nsPer(state, total);
    state.counters["ms"] = g_rawTreeNs / 1e6;
}
BENCHMARK(BM_RawSqliteTree)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StoreTree(benchmark::State &state)
{
    StoreFixture f;
    f.storeGroups(2000, 10);
    f.storeMembers(20000, 2000);
    Clock::duration total{};
    for (auto _ : state) {
        state.PauseTiming();
        f.store->clearData(); // a cold build: nothing cached
        state.ResumeTiming();
        const auto t0 = Clock::now();
        const RRostersTreeData_t tree = f.store->getRostersTreeData();
        total += Clock::now() - t0;
        benchmark::DoNotOptimize(tree.datas.size());
    }
    const double ns = nsPer(state, total);
    state.counters["ms"] = ns / 1e6;
    if (g_rawTreeNs > 0)
        state.counters["ratio"] = ns / g_rawTreeNs;
}
BENCHMARK(BM_StoreTree)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir logs;
    Zq::RLog::init(logs.path().toStdString());
    Zq::RLog::setTraceLevel(4); // the store's info lines are not what is measured
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_searchBook.reset();
    benchmark::Shutdown();
    return 0;
}
