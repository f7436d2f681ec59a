// The child-group read a tree expansion makes on the GUI thread, over the
// version-2 address-book store of a 50,000-member book, cold (nothing of the
// store's caches left), as the address book asks it (the child groups and
// the first grandchild of each) and as the invitation tree asks it (the
// child groups with their members). Two books: a deep one (2,000 groups,
// 200 under the expanded group, 25 members a group) and a flat one (50
// groups under the expanded group, 1,000 members each). "ms" is one read;
// a frame of the GUI thread is about 16 ms.
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "programkit/qtbrokers/RDataBaseFactoryQt.h"
#include "rtcbusiness/shared/database/RRtcDataBaseForRoster.h"
#include "rtcbusiness/shared/database/RRtcDataBaseManager.h"
#include "rtcbusiness/shared/database/RRtcDataBaseTableForRosterV2.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace slothjson;
using Zq::RAppBusiness::RRtcDataBaseTableForRosterV2;
using Clock = std::chrono::steady_clock;

constexpr int kMembers = 50000;
// The group a user expands: the top group of the book.
constexpr int kExpanded = 1;

RRosterMemberNewOptions_t makeMember(int id, int groupId)
{
    RRosterMemberNewOptions_t m;
    m.id = id;
    m.groupId = groupId;
    m.name = "member " + std::to_string(id);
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

// One book in a store over the Qt broker in a temporary application folder.
struct Book
{
    // deep: 2,000 groups (group 1 at the top, 200 under it, the rest under
    // those), the members spread over all but the top; flat: 50 groups under
    // group 1, 1,000 members in each.
    explicit Book(bool deep)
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
        const int groups = deep ? 2000 : 51;
        RRosterGroupsRestful_Response_t page;
        page.data.bookId = "1";
        for (int g = 1; g <= groups; ++g) {
            RRosterGroupNew_t gr;
            gr.id = g;
            gr.parentId = g == kExpanded        ? 0
                          : (!deep || g <= 201) ? kExpanded
                                                : 2 + (g - 202) % 200;
            gr.name = "group " + std::to_string(g);
            gr.status = 1;
            gr.orderNo = g;
            page.data.list.push_back(gr);
        }
        store->insertRosterGroups(page);
        for (int first = 0; first < kMembers; first += 3000) {
            RRosterMembersRestful_Response_t members;
            members.data.bookId = "1";
            for (int m = first; m < std::min(kMembers, first + 3000); ++m)
                members.data.list.push_back(makeMember(m, 2 + m % (groups - 1)));
            store->insertRosterMembers(members);
        }
    }

    QTemporaryDir dir;
    Zq::RDataBaseFactoryQt factory;
    std::unique_ptr<Zq::RAppBusiness::RRtcDataBaseManager> manager;
    RRtcDataBaseTableForRosterV2 *store = nullptr;
};

// Built once for all the benchmarks, closed by main() while the
// application and the log are still there.
std::unique_ptr<Book> g_books[2];

Book &book(bool deep)
{
    auto &b = g_books[deep ? 1 : 0];
    if (!b)
        b = std::make_unique<Book>(deep);
    return *b;
}

void expand(benchmark::State &state, bool withMembers)
{
    Book &b = book(state.range(0) != 0);
    Clock::duration total{};
    std::size_t groups = 0;
    std::size_t members = 0;
    for (auto _ : state) {
        b.store->clearData(); // cold: the first expansion of the node
        const auto t0 = Clock::now();
        const auto read = b.store->getSubGroupsByRosterIdAndParentId("1", kExpanded, withMembers);
        const auto elapsed = Clock::now() - t0;
        total += elapsed;
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
        groups = read.empty() ? 0 : read[0].subGroups.size();
        members = 0;
        for (const auto &entry : read)
            for (const auto &child : entry.subGroups)
                members += child.curMembers.size();
    }
    if (state.iterations())
        state.counters["ms"] =
            std::chrono::duration<double, std::milli>(total).count() / double(state.iterations());
    state.counters["groups"] = double(groups);
    state.counters["members"] = double(members);
}

// The address book's expansion (BelvordWindow::getSubGroupsByGroupId_V2).
void BM_AddressBookExpand(benchmark::State &state)
{
    expand(state, false);
}
BENCHMARK(BM_AddressBookExpand)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("deep")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// The invitation tree's expansion (ZorbaniWindow::slot_updateAndGetSub).
void BM_InvitationExpand(benchmark::State &state)
{
    expand(state, true);
}
BENCHMARK(BM_InvitationExpand)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("deep")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir logs;
    Zq::RLog::init(logs.path().toStdString());
    Zq::RLog::setTraceLevel(4); // the store's info lines are not what is measured
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (auto &b : g_books)
        b.reset();
    benchmark::Shutdown();
    return 0;
}
