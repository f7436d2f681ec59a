// The member search against a plain model of what was written, through inserts, updates and
// deletes, and a file written before the search had an index of its own.

#include "rtcbusiness/shared/database/RRtcSqlStatements.h"
#include "rtcbusiness/shared/database/tests/DataBaseTestSupport.h"

#include "brokers/RDbBroker.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace dbtest;

// What a search answers for one book: each found member with the group of its link (0 for a
// member without one), in the answer's order.
using Found = std::vector<std::pair<int, int>>;

// The books as written, and the search over them as SQL's LIKE reads a key: anywhere in the
// name, ASCII letters of either case, every other byte only as itself.
class SearchModel
{
public:
    struct Link
    {
        int gid;
        int orderno;
    };
    struct Member
    {
        std::string name;
        bool nullName = false;
        int status = 1;
        std::vector<Link> links; // in the order they were written
    };

    void insertPage(const std::string &rid, const std::vector<RRosterMemberNewOptions_t> &list)
    {
        for (const RRosterMemberNewOptions_t &m : list) {
            auto &book = books[rid];
            if (!book.count(m.id))
                book[m.id] = Member{m.name, false, std::stoi(m.status), {}};
            addLink(book[m.id], m);
        }
    }
    void update(const std::string &rid, const std::vector<RRosterMemberNewOptions_t> &list)
    {
        auto &book = books[rid];
        std::set<int> cleared;
        for (const RRosterMemberNewOptions_t &m : list) {
            const int status = std::stoi(m.status);
            const bool keeps = status == 1 || status == 2;
            auto it = book.find(m.id);
            if (it != book.end()) {
                if (!keeps) {
                    book.erase(it);
                    continue;
                }
                it->second.name = m.name;
                it->second.nullName = false;
                it->second.status = status;
                if (cleared.insert(m.id).second)
                    it->second.links.clear();
            } else if (keeps) {
                book[m.id] = Member{m.name, false, status, {}};
                cleared.insert(m.id);
            } else {
                continue;
            }
            if (m.groupId >= 0)
                addLink(book[m.id], m);
        }
    }
    Found search(const std::string &rid, const std::string &key) const
    {
        struct Entry
        {
            bool linked;
            int orderno;
            int mid;
            int gid;
        };
        std::vector<Entry> entries;
        auto book = books.find(rid);
        if (book == books.end())
            return {};
        for (const auto &[mid, m] : book->second) { // member ids ascending
            if (m.status == 2 || m.nullName || !holds(m.name, key))
                continue;
            if (m.links.empty())
                entries.push_back({false, 0, mid, 0});
            for (const Link &l : m.links)
                entries.push_back({true, l.orderno, mid, l.gid});
        }
        std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
            return std::make_pair(a.linked, a.orderno) < std::make_pair(b.linked, b.orderno);
        });
        Found out;
        for (const Entry &e : entries)
            out.emplace_back(e.mid, e.gid);
        return out;
    }

    std::map<std::string, std::map<int, Member>> books;

private:
    static void addLink(Member &m, const RRosterMemberNewOptions_t &o)
    {
        for (const Link &l : m.links)
            if (l.gid == o.groupId)
                return;
        m.links.push_back({o.groupId, o.orderno});
    }
    static char folded(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
    static bool holds(const std::string &name, const std::string &key)
    {
        return key.empty() ||
               std::search(name.begin(), name.end(), key.begin(), key.end(),
                           [](char a, char b) { return folded(a) == folded(b); }) != name.end();
    }
};

const char *const kKeys[] = {"",  "l", "L",  "li",  "LI", "Li L", "%",   "_",  "\\",   "'",
                             "ë", "Ë", "张", "a_b", "%b", "0%",   "o'b", "zz", "lily", "i 1"};

class RosterV2SearchModelTest : public LoginDataBases
{
protected:
    void SetUp() override
    {
        LoginDataBases::SetUp();
        ASSERT_TRUE(store->insertRosters(books({{1, "One"}, {2, "Two"}})));
        std::vector<RRosterGroupNew_t> groups;
        for (int g = 1; g <= 6; ++g)
            groups.push_back(group(g, g <= 2 ? 0 : 1, "group " + std::to_string(g), 1, g));
        ASSERT_TRUE(store->insertRosterGroups(groupPage("1", groups)));
        ASSERT_TRUE(store->insertRosterGroups(groupPage("2", groups)));
    }
    void insertPage(const std::string &rid, const std::vector<RRosterMemberNewOptions_t> &list)
    {
        ASSERT_TRUE(store->insertRosterMembers(memberPage(rid, list)));
        model.insertPage(rid, list);
    }
    void update(const std::string &rid, const std::vector<RRosterMemberNewOptions_t> &list)
    {
        ASSERT_TRUE(store->updateMembers(rid, 200, list));
        model.update(rid, list);
    }
    // Runs a statement on the file through a connection of the test's own.
    bool onFile(const std::string &sql) { return execOnFile(rosterFile(), sql); }
    Found found(const std::string &rid, const std::string &key)
    {
        const RSearchMembers_t result = store->searchMembers(key);
        Found out;
        for (const auto &info : result.searchInfos) {
            if (std::to_string(info.rosterInfo.id) != rid)
                continue;
            for (const RRosterMemberNew_t &m : info.members) {
                EXPECT_LE(m.groups.size(), 1u);
                out.emplace_back(m.id, m.groups.empty() ? 0 : m.groups[0].id);
            }
        }
        return out;
    }
    void expectModel(const char *when)
    {
        SCOPED_TRACE(when);
        for (const char *rid : {"1", "2"})
            for (const char *key : kKeys)
                EXPECT_EQ(found(rid, key), model.search(rid, key))
                    << "book " << rid << ", key \"" << key << '"';
    }

    SearchModel model;
};

// Names with wildcards, quotes, a backslash, upper and lower case, non-ASCII letters; members
// written out of their id order, several of one link number, some in two groups, one with no
// link, one hidden (status 2), one whose name is NULL.
TEST_F(RosterV2SearchModelTest, AnswersWhatAPlainModelAnswersThroughWrites)
{
    const std::vector<std::pair<int, const char *>> names = {
        {40, "Li Lei"}, {3, "lily"}, {27, "LILI 10"}, {11, "Wang Li 1"},
        {8, "a_b"},     {35, "a%b"}, {2, "50% off"},  {19, "back\\slash"},
        {6, "O'Brien"}, {14, "Zoë"}, {22, "ZOË"},     {9, "张三"},
        {31, "bob"},    {17, ""},    {5, "Lina 1"},   {30, "chen li 1"}};
    std::vector<RRosterMemberNewOptions_t> page;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int mid = names[i].first;
        // Link numbers repeat, so members of one number come in the table's order.
        page.push_back(member(mid, 1 + int(i % 3), names[i].second, "1", int(i % 4)));
    }
    page.push_back(member(3, 1, "lily", "1", 1)); // a second group, of a lower id
    page.push_back(member(11, 5, "Wang Li 1", "1", 0));
    page.push_back(member(26, 2, "hidden li", "2", 0));
    insertPage("1", page);
    insertPage("2", {member(7, 1, "li in two", "1", 3), member(4, 2, "Other L", "1", 3)});
    // A member without a link.
    RRosterMemberNewOptions_t loose = member(50, -1, "loose li", "1", 0);
    update("1", {loose});
    // A NULL name, as an older writer may have left one.
    ASSERT_TRUE(onFile("UPDATE rostermember SET name = NULL WHERE rid = '1' AND mid = 31"));
    model.books["1"][31].nullName = true;
    expectModel("after the first pages");

    // Renames (the new name is what is found), a move to another group, a member hidden and one
    // shown again, deletes, and new members between the old ones.
    update("1", {member(40, 2, "Zhao Wei", "1", 2), member(3, 6, "LILY", "1", 0),
                 member(26, 3, "hidden li", "1", 1), member(27, 1, "LILI 10", "2", 0),
                 member(6, 1, "O'Brien", "3"), member(19, 1, "", "3"),
                 member(41, 1, "li forty-one", "1", 1), member(1, 3, "Lex", "1", 2)});
    insertPage("1", {member(12, 2, "li twelve", "1", 1), member(12, 3, "li twelve", "1", 1)});
    update("2", {member(7, 2, "li in two", "1", 3)});
    expectModel("after updates and deletes");

    EXPECT_TRUE(store->removeRoster("2"));
    model.books.erase("2");
    expectModel("after a book was removed");

    // A file the search index could not be added to answers the same.
    ASSERT_TRUE(onFile("DROP INDEX rostermember_search"));
    expectModel("without the search index");
}

// A file written before the search index: it is added when the file is opened, every row
// stays, and the search answers from it.
TEST(RosterV2SearchOldFile, AFileWithoutTheSearchIndexGetsItAndKeepsItsRows)
{
    AppFolder app;
    const std::string folder = app.dbRoot() + "/127001443/app1";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    const QString file = QString::fromStdString(folder + "/rosterV2.db");
    const auto onFile = [&](const std::vector<std::string> &statements, const std::string &count) {
        static int serial = 0;
        const QString name = QStringLiteral("old%1").arg(++serial);
        int n = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
            db.setDatabaseName(file);
            if (db.open()) {
                QSqlQuery q(db);
                bool ok = true;
                for (const std::string &s : statements)
                    ok = q.exec(QString::fromStdString(s)) && ok;
                if (ok && !count.empty() && q.exec(QString::fromStdString(count)) && q.next())
                    n = q.value(0).toInt();
                else if (ok && count.empty())
                    n = 0;
            }
        }
        QSqlDatabase::removeDatabase(name);
        return n;
    };
    using namespace Zq::RAppBusiness;
    ASSERT_EQ(onFile({sqlCreateRosterTableV2(), sqlCreateRosterGroupTableV2(),
                      sqlCreateRosterMemberTableV2(), sqlCreateRosterGroupMemberTableV2(),
                      sqlCreateRosterGroupMemberByMidIndexV2(),
                      "INSERT INTO roster (rid, name, updatestate) VALUES ('1', 'Old', 1)",
                      "INSERT INTO rostergroup (rid, gid, pid, name, visibility, status, orderno) "
                      "VALUES ('1', 1, 0, 'Team', 1, 1, 1)",
                      "INSERT INTO rostermember (rid, mid, name, status) VALUES ('1', 3, 'Lu "
                      "Xun', 1), ('1', 1, 'lin', 1), ('1', 2, 'Bo', 1), ('1', 4, 'Li', 2)",
                      "INSERT INTO rostergroupmember (rid, gid, mid, orderno, visibility) VALUES "
                      "('1', 1, 3, 1, 1), ('1', 1, 1, 2, 1), ('1', 1, 2, 3, 1), ('1', 1, 4, 0, 1)"},
                     "SELECT count(*) FROM sqlite_master WHERE name = 'rostermember_search'"),
              0);

    Zq::RDataBaseFactoryQt factory;
    {
        RRtcDataBaseManager manager(&factory, false);
        ASSERT_TRUE(manager.init("127001443", "app1", "someone"));
        RRtcDataBaseTableForRosterV2 *store = manager.rosterDataBase()->getRosterTableV2();
        ASSERT_NE(store, nullptr);
        const RSearchMembers_t result = store->searchMembers("L");
        ASSERT_EQ(result.searchInfos.size(), 1u);
        std::vector<std::string> names;
        for (const RRosterMemberNew_t &m : result.searchInfos[0].members) {
            names.push_back(m.options.name);
            ASSERT_EQ(m.groups.size(), 1u);
            EXPECT_EQ(m.groups[0].name, "Team");
        }
        EXPECT_EQ(names, (std::vector<std::string>{"Lu Xun", "lin"}));
    }
    EXPECT_EQ(onFile({}, "SELECT count(*) FROM sqlite_master WHERE name = 'rostermember_search'"),
              1);
    EXPECT_EQ(onFile({}, "SELECT count(*) FROM rostermember"), 4);
    EXPECT_EQ(onFile({}, "SELECT count(*) FROM rostergroupmember"), 4);
    EXPECT_EQ(onFile({}, "SELECT count(*) FROM roster"), 1);
}

// Statements run on the address book's file over a connection of the test's own; the text of
// the first column of the last statement's first row, or "!" and the error when one failed.
std::string onBookFile(const std::string &file, const std::vector<std::string> &statements)
{
    sqlite3 *db = nullptr;
    std::string answer;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        answer = "!open";
    } else {
        for (const std::string &text : statements) {
            sqlite3_stmt *st = nullptr;
            answer.clear();
            if (sqlite3_prepare_v2(db, text.c_str(), -1, &st, nullptr) != SQLITE_OK) {
                answer = "!" + std::string(sqlite3_errmsg(db));
                break;
            }
            int rc = sqlite3_step(st);
            if (rc == SQLITE_ROW && sqlite3_column_text(st, 0))
                answer = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
            while (rc == SQLITE_ROW)
                rc = sqlite3_step(st);
            if (rc != SQLITE_DONE)
                answer = "!" + std::string(sqlite3_errmsg(db));
            sqlite3_finalize(st);
            if (!answer.empty() && answer[0] == '!')
                break;
        }
    }
    sqlite3_close(db);
    return answer;
}

// A file prepared before the store opens it: the three books of the checks below, with names
// that hold "li"; in the first, the order of the names is not the order of the members.
class RosterV2SearchFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = app.dbRoot() + "/127001443/app1";
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
        file = folder + "/rosterV2.db";
        using namespace Zq::RAppBusiness;
        ASSERT_EQ(
            onBookFile(file,
                       {sqlCreateRosterTableV2(), sqlCreateRosterGroupTableV2(),
                        sqlCreateRosterMemberTableV2(), sqlCreateRosterGroupMemberTableV2(),
                        "INSERT INTO roster (rid, name, updatestate) VALUES ('1', 'One', 1), "
                        "('2', 'Two', 1), ('3', 'Three', 1)",
                        "INSERT INTO rostermember (rid, mid, name, status) VALUES ('1', 2, 'Li B', "
                        "1), ('1', 1, 'li a', 1), ('2', 1, 'Li two', 1), ('3', 1, 'li three', 1)"}),
            "");
    }
    // The names each book's search for "li" answers, in order.
    std::vector<std::vector<std::string>> search()
    {
        std::vector<std::vector<std::string>> books;
        Zq::RAppBusiness::RRtcDataBaseTableForRosterV2 *store =
            manager->rosterDataBase()->getRosterTableV2();
        if (!store)
            return books;
        for (const RSearchMemberInfo_t &info : store->searchMembers("li").searchInfos) {
            books.emplace_back();
            for (const RRosterMemberNew_t &m : info.members)
                books.back().push_back(m.options.name);
        }
        return books;
    }
    void open()
    {
        manager = std::make_unique<Zq::RAppBusiness::RRtcDataBaseManager>(&factory, false);
        ASSERT_TRUE(manager->init("127001443", "app1", "someone"));
    }
    std::string searchIndexShape()
    {
        return onBookFile(file, {"SELECT group_concat(name, ',') FROM (SELECT name FROM "
                                 "pragma_index_info('rostermember_search') ORDER BY seqno)"});
    }

    const std::vector<std::vector<std::string>> everyBook{
        {"li a", "Li B"}, {"Li two"}, {"li three"}};
    AppFolder app;
    std::string folder;
    std::string file;
    Zq::RDataBaseFactoryQt factory;
    std::unique_ptr<Zq::RAppBusiness::RRtcDataBaseManager> manager;
};

// The search statement uses the index the store adds; a statement that cannot (a typing
// slip, a changed column) would otherwise pass every check through the statement without it.
TEST_F(RosterV2SearchFile, TheSearchStatementUsesTheSearchIndex)
{
    open();
    EXPECT_EQ(search(), everyBook);
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt *st = nullptr;
    const std::string text =
        "EXPLAIN QUERY PLAN " + Zq::RAppBusiness::sqlSearchRosterMembersByNameV2();
    ASSERT_EQ(sqlite3_prepare_v2(db, text.c_str(), -1, &st, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    std::string details;
    while (sqlite3_step(st) == SQLITE_ROW)
        details += std::string(reinterpret_cast<const char *>(sqlite3_column_text(st, 3))) + "\n";
    sqlite3_finalize(st);
    sqlite3_close(db);
    EXPECT_NE(details.find("rostermember_search"), std::string::npos) << details;
    // Neither the members nor their links are walked whole: each table is searched by a key.
    EXPECT_EQ(details.find("SCAN"), std::string::npos) << details;
}

// Files whose search index is not the store's: one of that name on other columns is replaced
// (forced on the search it would read the book in another order), and a table of that name
// keeps the file open and searched without the index, tried again at each open.
TEST_F(RosterV2SearchFile, AForeignSearchIndexIsReplaced)
{
    ASSERT_EQ(onBookFile(file, {"CREATE INDEX rostermember_search ON rostermember (name)"}), "");
    open();
    EXPECT_EQ(searchIndexShape(), "rid,mid,status,name");
    EXPECT_EQ(search(), everyBook);
}

TEST_F(RosterV2SearchFile, ATableOfTheIndexNameLeavesTheSearchWithoutIt)
{
    ASSERT_EQ(onBookFile(file, {"CREATE TABLE rostermember_search (x)",
                                "INSERT INTO rostermember_search VALUES (7)"}),
              "");
    open();
    EXPECT_EQ(search(), everyBook);
    manager.reset();
    EXPECT_EQ(onBookFile(file, {"SELECT count(*) FROM rostermember_search"}), "1");
    // Once the name is free the next open adds the index.
    ASSERT_EQ(onBookFile(file, {"DROP TABLE rostermember_search"}), "");
    open();
    EXPECT_EQ(searchIndexShape(), "rid,mid,status,name");
    EXPECT_EQ(search(), everyBook);
}

// A book whose rows cannot be read (here the second one's names fail to compute): the answer
// holds no member of any book rather than the first book's alone.
TEST_F(RosterV2SearchFile, AFailedSearchAnswersNoMemberOfAnyBook)
{
    ASSERT_EQ(
        onBookFile(file, {"ALTER TABLE rostermember RENAME TO rostermember_rows",
                          "CREATE VIEW rostermember AS SELECT rid, mid, CASE WHEN rid = '2' "
                          "THEN abs(-9223372036854775807 - 1) ELSE name END AS name, account, "
                          "type, phone, email, sculptureUrl, createdata, currentPage, "
                          "status, timestamp FROM rostermember_rows"}),
        "");
    open();
    const std::vector<std::vector<std::string>> books = search();
    EXPECT_EQ(books, (std::vector<std::vector<std::string>>{{}, {}, {}}));
}

// Every thread reads the book over a connection of its own; each gets the larger page cache,
// not only the one the file was opened on.
TEST_F(RosterV2SearchFile, AReadOnAnotherThreadHasTheLargerPageCache)
{
    open();
    std::string cacheSize;
    std::vector<std::vector<std::string>> books;
    std::thread reader([&] {
        books = search();
        manager->rosterDataBase()->connection()->r_readNative([&](sqlite3 *db) {
            sqlite3_stmt *st = nullptr;
            if (sqlite3_prepare_v2(db, "PRAGMA cache_size", -1, &st, nullptr) == SQLITE_OK &&
                sqlite3_step(st) == SQLITE_ROW)
                cacheSize = std::to_string(sqlite3_column_int(st, 0));
            sqlite3_finalize(st);
        });
    });
    reader.join();
    EXPECT_EQ(books, everyBook);
    EXPECT_EQ(cacheSize, "-32768");
}

} // namespace
