// A generated book of 50,000 members: a book click to the shown contacts
// list against a raw sqlite3 read of the same rows; the invitation tree built
// with its member index against a bare QStandardItemModel append; one filter
// pass against QString::contains over the names. Run offscreen.
#include "plugins/addressbook/tests/AddressBookFakes.h"

#include "plugins/addressbook/BelvordWindow.h"
#include "plugins/addressbook/RContactsListWidget.h"
#include "plugins/invitation/ZorbaniLeftWidget.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {

// Both sides of each comparison use the same rows: ids run from 100000 to 149999 and member i
// belongs to group 1000 + i % 50, so each group holds 1,000 members. Member 100053, for example,
// is in group 1003.
constexpr int kMembers = 50000;
constexpr int kGroups = 50;

// Builds the one QApplication on the first call and never deletes it. Benchmarks that create
// widgets or item models call this before anything else. argc and argv are static because
// QApplication keeps referring to them for as long as it lives.
QApplication *app()
{
    static int argc = 1;
    static char name[] = "BelvordBench";
    static char *argv[] = {name, nullptr};
    // The platform plugin is chosen when the application is constructed, so the variable has to be
    // set before that. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication *a = new QApplication(argc, argv);
    return a;
}

// The id is written in the outer record and again in its options. With six-digit ids the names
// have equal length, "member 100000" to "member 149999", which the filter texts below rely on.
slothjson::RRosterMemberNew_t member(int id, int groupId)
{
    slothjson::RRosterMemberNew_t m;
    m.id = id;
    m.options.id = id;
    m.options.groupId = groupId;
    m.options.name = "member " + std::to_string(id);
    m.options.account = "m" + std::to_string(id);
    m.options.invisible = 0;
    return m;
}

slothjson::RMemberListNew_t wholeBook()
{
    slothjson::RMemberListNew_t list;
    for (int i = 0; i < kMembers; ++i)
        list.member_list.push_back(member(100000 + i, 1000 + i % kGroups));
    list.total = kMembers;
    return list;
}

// The window and its fakes are built once, outside the timed loop. A pass covers dropping the old
// selection and rows, selecting the book, and running the event loop until the contacts model has
// a row again.
void BM_BookClickToContacts(benchmark::State &state)
{
    app();
    FakeProcess bus;
    FakeAddressBook book;
    slothjson::RRosterGroups_t company;
    company.rosterInfo.id = 3;
    company.rosterInfo.name = "Company";
    book.departments = {company};
    book.members[-1] = wholeBook();
    FakeConfig config(&bus, &book);
    BelvordWindow window(&config);
    window.initWidget(R"({"addressBookPluginsInfo":{"rosterDataFinished":true}})");
    // SkipWithError does not return from the function, but the range loop below then makes no
    // pass, so the index taken from an empty model is never used.
    if (!QTest::qWaitFor([&] { return window.departmentModel()->rowCount() == 1; }, 30000))
        state.SkipWithError("no department list");
    const QModelIndex bookIndex = window.departmentModel()->index(0, 0);
    for (auto _ : state) {
        // Selecting the index that is already current is no change for the view, so the selection
        // is dropped first. The old rows must go too, or the wait below would be satisfied at once
        // by the previous pass.
        window.departmentView()->setCurrentIndex(QModelIndex());
        window.contactsList()->model()->clearContacts();
        window.departmentView()->setCurrentIndex(bookIndex);
        if (!QTest::qWaitFor([&] { return window.contactsList()->model()->rowCount() > 0; },
                             30000)) {
            state.SkipWithError("no contacts");
            // SkipWithError only marks the run; leaving the loop is up to the benchmark.
            break;
        }
    }
}
BENCHMARK(BM_BookClickToContacts)->Unit(benchmark::kMillisecond);

// Fills an in-memory table once, then times preparing the query, stepping through all rows and
// copying them into the record type the address book uses.
void BM_RawSqliteReadOfTheBook(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open(":memory:", &db);
    sqlite3_exec(db, "CREATE TABLE m(id INTEGER, gid INTEGER, name TEXT, account TEXT)", nullptr,
                 nullptr, nullptr);
    // One transaction around the 50,000 inserts; otherwise each insert would be a transaction of
    // its own.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO m VALUES(?,?,?,?)", -1, &insert, nullptr);
    for (int i = 0; i < kMembers; ++i) {
        const std::string name = "member " + std::to_string(100000 + i);
        const std::string account = "m" + std::to_string(100000 + i);
        sqlite3_bind_int(insert, 1, 100000 + i);
        sqlite3_bind_int(insert, 2, 1000 + i % kGroups);
        // SQLITE_TRANSIENT makes sqlite copy the text, since both strings end with this turn of
        // the loop.
        sqlite3_bind_text(insert, 3, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 4, account.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(insert);
        // A stepped statement must be reset before values can be bound to it again.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    for (auto _ : state) {
        sqlite3_stmt *select = nullptr;
        sqlite3_prepare_v2(db, "SELECT id, gid, name, account FROM m", -1, &select, nullptr);
        std::vector<slothjson::RRosterMemberNew_t> rows;
        rows.reserve(kMembers);
        while (sqlite3_step(select) == SQLITE_ROW) {
            slothjson::RRosterMemberNew_t m;
            m.id = sqlite3_column_int(select, 0);
            m.options.groupId = sqlite3_column_int(select, 1);
            // The pointer sqlite returns is valid only until the next step or finalize; assigning
            // it to the string copies the text in time.
            m.options.name = reinterpret_cast<const char *>(sqlite3_column_text(select, 2));
            m.options.account = reinterpret_cast<const char *>(sqlite3_column_text(select, 3));
            rows.push_back(std::move(m));
        }
        sqlite3_finalize(select);
        benchmark::DoNotOptimize(rows);
    }
    sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteReadOfTheBook)->Unit(benchmark::kMillisecond);

// Builds one book in the shape the tree takes: the root lists the groups, and its child map holds
// one node per group with that group's members. BM_BareModelAppend walks the same structure, so
// both builds add the same entries.
slothjson::RRostersTreeData_t treeData()
{
    slothjson::RRostersTreeData_t tree;
    slothjson::RRosterOptionsNew_t company;
    company.id = 3;
    company.name = "Company";
    tree.rosters.list.push_back(company);
    slothjson::RRosterGroupsMembers_treeData_t root;
    for (int g = 0; g < kGroups; ++g) {
        slothjson::RRosterGroupNew_t group;
        group.id = 1000 + g;
        group.parentId = 0;
        group.name = "group " + std::to_string(g);
        root.groups.group_list.push_back(group);
        slothjson::RRosterGroupsMembers_treeData_t node;
        // Stepping by the group count picks the members wholeBook() would put in this group: g = 3
        // gives 100003, 100053 and so on up to 149953.
        for (int i = g; i < kMembers; i += kGroups)
            node.members.member_list.push_back(member(100000 + i, 1000 + g));
        // The key is the group id as text, such as "1003", and the book below is keyed by its id
        // "3"; BM_BareModelAppend looks both up with at().
        root.child.emplace(std::to_string(group.id), node);
    }
    tree.datas.emplace("3", root);
    return tree;
}

// The data is prepared outside the loop, while creating and destroying the widget count in every
// pass, as they do for the model in BM_BareModelAppend.
void BM_InvitationTreeBuild(benchmark::State &state)
{
    app();
    const slothjson::RRostersTreeData_t data = treeData();
    for (auto _ : state) {
        ZorbaniLeftWidget tree;
        tree.initRostersTreeData(data);
        benchmark::DoNotOptimize(tree.model()->rowCount());
    }
}
BENCHMARK(BM_InvitationTreeBuild)->Unit(benchmark::kMillisecond);

void BM_BareModelAppend(benchmark::State &state)
{
    app();
    const slothjson::RRostersTreeData_t data = treeData();
    for (auto _ : state) {
        QStandardItemModel model;
        auto *book = new QStandardItem(QStringLiteral("Company"));
        // Parents join the model before their children, so every later append goes through the
        // model's row insertion. The model owns the items and deletes them at the end of the pass.
        model.appendRow(book);
        const auto &root = data.datas.at("3");
        for (const auto &group : root.groups.group_list) {
            auto *g = new QStandardItem(QString::fromStdString(group.name));
            book->appendRow(g);
            for (const auto &m : root.child.at(std::to_string(group.id)).members.member_list) {
                auto *item = new QStandardItem(QString::fromStdString(m.options.name));
                item->setCheckable(true);
                item->setData(m.id, Qt::UserRole);
                g->appendRow(item);
            }
        }
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_BareModelAppend)->Unit(benchmark::kMillisecond);

void BM_FilterPass(benchmark::State &state)
{
    app();
    ZorbaniLeftWidget tree;
    tree.initRostersTreeData(treeData());
    int round = 0;
    for (auto _ : state) {
        // The text changes each pass, cycling from "member 10" to "member 19". As ids stop at
        // 149999, the first five texts match 10,000 members each and the other five match none.
        tree.filterModel()->setMemberFilter(QStringLiteral("member 1%1").arg(round++ % 10));
        benchmark::DoNotOptimize(tree.filterModel()->rowCount());
    }
}
BENCHMARK(BM_FilterPass)->Unit(benchmark::kMillisecond);

// Uses the same names and the same cycle of texts as BM_FilterPass, so equal rounds of the two
// look for equal matches, without a model or a tree in between.
void BM_ContainsOverTheNames(benchmark::State &state)
{
    QStringList names;
    for (int i = 0; i < kMembers; ++i)
        names << QStringLiteral("member %1").arg(100000 + i);
    int round = 0;
    for (auto _ : state) {
        const QString text = QStringLiteral("member 1%1").arg(round++ % 10);
        int hits = 0;
        for (const QString &name : names)
            hits += name.contains(text, Qt::CaseInsensitive) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_ContainsOverTheNames)->Unit(benchmark::kMillisecond);

} // namespace

// The generated main() creates no Qt application, which is why the benchmarks that need one call
// app() themselves.
BENCHMARK_MAIN();
