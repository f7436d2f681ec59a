#include "brokers/RDataBaseFactory.h"
#include "brokers/RDbBroker.h"
#include "brokers/RDbQuery.h"
#include "rtcbusiness/shared/database/private/RRtcRows.h"
#include "rtcbusiness/shared/database/tests/DataBaseTestSupport.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace {

using namespace dbtest;
using Zq::RAppBusiness::RRtcQueryReader;
using Zq::RAppBusiness::RRtcReader;
using Zq::RAppBusiness::RRtcRows;
using Zq::RAppBusiness::RRtcSqliteReader;

// What one reader made of one stored value.
struct Read
{
    bool null = false;
    std::string text;
    int whole = 0;
    std::int64_t wide = 0;
    // The text written over a string that held the row before's (a search fills the strings
    // of records already made).
    std::string over;
    // The whole number and whether there is a value, asked in one call.
    int wholeOnce = 0;
    bool heldOnce = false;
    bool operator==(const Read &o) const
    {
        return null == o.null && text == o.text && whole == o.whole && wide == o.wide &&
               over == o.over && wholeOnce == o.wholeOnce && heldOnce == o.heldOnce;
    }
};

std::ostream &operator<<(std::ostream &os, const Read &r)
{
    return os << (r.null ? "NULL" : "") << " text \"" << r.text << "\" int " << r.whole << " int64 "
              << r.wide << " over \"" << r.over << "\" once " << r.wholeOnce
              << (r.heldOnce ? " held" : " not held");
}

std::vector<Read> readAll(RRtcReader &reader, bool &ok)
{
    std::vector<Read> out;
    const std::unique_ptr<RRtcRows> rows = reader.run("SELECT v FROM t ORDER BY n", {});
    std::string over = "a text longer than any the table holds";
    while (rows->next()) {
        rows->readText(0, over);
        int once = -1;
        const bool held = rows->readInt(0, once);
        out.push_back(
            {rows->isNull(0), rows->text(0), rows->toInt(0), rows->toInt64(0), over, once, held});
    }
    ok = rows->ok();
    return out;
}

// The store reads the rows of its large queries straight from the SQLite connection beneath
// the broker. Whatever a column holds (each storage class, text that is or is not a number,
// numbers beyond 32 bits, non-ASCII text, bytes that are no UTF-8), the record gets what the
// broker's query object would have given it.
TEST(RowReaders, StraightFromSqliteEveryStoredValueReadsAsThroughTheQueryObject)
{
    // SQL literals, stored in a column without a type so each keeps its storage class.
    const std::vector<std::string> literals = {
        "NULL", "0", "42", "-7", "3000000000", "-3000000000", "9223372036854775807", "2.5", "-2.5",
        "0.1", "1e20", "'42'", "' 42 '", "'+5'", "'-0'", "'007'", "'12abc'", "'4.0'", "'1e3'",
        "'3000000000'", "'9223372036854775807'", "'9223372036854775808'", "'-9223372036854775808'",
        "'99999999999999999999'", "''", "' '", "'-'", "'Zhāng 张三丰'", "'a''b%_\\'", "x'3132'",
        "x'e5bca0'", "x''",
        // Bytes that are no UTF-8, as a damaged file holds them (stray, cut short, overlong,
        // a surrogate), as text and as a blob; and blobs with a zero byte in them.
        "CAST(x'f8f8' AS TEXT)", "CAST(x'41c3' AS TEXT)", "CAST(x'c0af' AS TEXT)",
        "CAST(x'eda080' AS TEXT)", "x'ff41'", "x'41e5bc'", "x'0300'", "x'31320078'"};
    AppFolder folder;
    Zq::RDataBaseFactoryQt factory;
    std::unique_ptr<Zq::RDbBroker> broker(factory.createDataBase("QSQLITE", "rows"));
    broker->r_setDatabaseName(folder.path() + "/rows.db");
    ASSERT_TRUE(broker->r_open());
    broker->r_createQuery();
    Zq::RDbQuery *query = broker->r_query();
    ASSERT_TRUE(query->r_exec("CREATE TABLE t (n INTEGER PRIMARY KEY, v)"));
    for (std::size_t i = 0; i < literals.size(); ++i)
        ASSERT_TRUE(query->r_exec("INSERT INTO t (n, v) VALUES (" + std::to_string(i) + ", " +
                                  literals[i] + ")"))
            << literals[i];

    bool viaQueryOk = false;
    RRtcQueryReader viaQuery(query);
    const std::vector<Read> expected = readAll(viaQuery, viaQueryOk);
    ASSERT_TRUE(viaQueryOk);
    ASSERT_EQ(expected.size(), literals.size());

    bool straightOk = false;
    std::vector<Read> straight;
    ASSERT_TRUE(broker->r_readNative([&](sqlite3 *db) {
        RRtcSqliteReader reader(db);
        straight = readAll(reader, straightOk);
    })) << "the Qt broker hands out its SQLite connection";
    ASSERT_TRUE(straightOk);
    ASSERT_EQ(straight.size(), literals.size());
    for (std::size_t i = 0; i < literals.size(); ++i)
        EXPECT_EQ(straight[i], expected[i]) << "stored " << literals[i];

    // And the query object still works after the reader had the connection.
    ASSERT_TRUE(query->r_exec("SELECT count(*) FROM t"));
    ASSERT_TRUE(query->r_next());
    EXPECT_EQ(query->r_valueInt(0), int(literals.size()));
}

// A statement that cannot run answers an error through either reader, never rows; a value
// count that does not fit the statement is refused before anything runs.
TEST(RowReaders, StatementsThatCannotRunAnswerAnError)
{
    AppFolder folder;
    Zq::RDataBaseFactoryQt factory;
    std::unique_ptr<Zq::RDbBroker> broker(factory.createDataBase("QSQLITE", "errors"));
    broker->r_setDatabaseName(folder.path() + "/errors.db");
    ASSERT_TRUE(broker->r_open());
    broker->r_createQuery();
    ASSERT_TRUE(broker->r_query()->r_exec("CREATE TABLE t (v INTEGER)"));
    ASSERT_TRUE(broker->r_query()->r_exec("INSERT INTO t VALUES (1)"));
    struct Case
    {
        const char *text;
        std::vector<std::string> values;
    };
    const Case cases[] = {{"SELECT v FROM missing", {}},
                          {"SELECT nothere FROM t", {}},
                          {"SELECT v FROM t WHERE v = ?", {}},
                          {"SELECT v FROM t WHERE v = ?", {"1", "2"}}};
    ASSERT_TRUE(broker->r_readNative([&](sqlite3 *db) {
        RRtcSqliteReader reader(db);
        for (const Case &c : cases) {
            const std::unique_ptr<RRtcRows> rows = reader.run(c.text, c.values);
            EXPECT_FALSE(rows->next()) << c.text;
            EXPECT_FALSE(rows->ok()) << c.text;
            EXPECT_FALSE(rows->error().empty()) << c.text;
        }
        const std::unique_ptr<RRtcRows> fine = reader.run("SELECT v FROM t WHERE v = ?", {"1"});
        EXPECT_TRUE(fine->next());
        EXPECT_EQ(fine->toInt(0), 1);
        EXPECT_EQ(fine->text(7), "") << "a column the statement does not have";
        EXPECT_FALSE(fine->next());
        EXPECT_TRUE(fine->ok());
    }));
    RRtcQueryReader viaQuery(broker->r_query());
    const std::unique_ptr<RRtcRows> rows = viaQuery.run("SELECT v FROM missing", {});
    EXPECT_FALSE(rows->next());
    EXPECT_FALSE(rows->ok());
}

TEST(RowReaders, WholeNumbersOfText)
{
    struct Case
    {
        const char *text;
        std::int64_t value;
    };
    const Case cases[] = {{"12", 12},
                          {" \t12 \n", 12},
                          {"+12", 12},
                          {"-12", -12},
                          {"", 0},
                          {"+", 0},
                          {"1 2", 0},
                          {"12abc", 0},
                          {"0x10", 0},
                          {"9223372036854775807", 9223372036854775807LL},
                          {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
                          {"9223372036854775808", 0},
                          {"-9223372036854775809", 0}};
    for (const Case &c : cases)
        EXPECT_EQ(Zq::RAppBusiness::wholeNumberOfText(c.text, std::strlen(c.text)), c.value)
            << '"' << c.text << '"';
}

// The Qt broker with its SQLite connection kept to itself, so the store reads through the
// query object as it does on a broker that has none to hand out.
class QueryOnlyBroker : public Zq::RDbBroker
{
public:
    explicit QueryOnlyBroker(Zq::RDbBroker *inner)
        : m_inner(inner)
    {}
    Zq::RDbBroker *inner() const { return m_inner.get(); }
    bool r_open(const std::string &u, const std::string &p) override
    {
        return m_inner->r_open(u, p);
    }
    bool r_open() override { return m_inner->r_open(); }
    void r_close() override { m_inner->r_close(); }
    bool r_isOpen() override { return m_inner->r_isOpen(); }
    bool r_isOpenError() override { return m_inner->r_isOpenError(); }
    std::list<std::string> r_tables() override { return m_inner->r_tables(); }
    Zq::RDbQuery *r_exec(const std::string &q) override { return m_inner->r_exec(q); }
    std::string r_lastError() override { return m_inner->r_lastError(); }
    bool r_isValid() override { return m_inner->r_isValid(); }
    bool r_transaction() override { return m_inner->r_transaction(); }
    bool r_commit() override { return m_inner->r_commit(); }
    bool r_rollback() override { return m_inner->r_rollback(); }
    void r_setDatabaseName(const std::string &n) override { m_inner->r_setDatabaseName(n); }
    void r_setUserName(const std::string &n) override { m_inner->r_setUserName(n); }
    void r_setPassword(const std::string &p) override { m_inner->r_setPassword(p); }
    void r_setHostName(const std::string &h) override { m_inner->r_setHostName(h); }
    void r_setPort(int p) override { m_inner->r_setPort(p); }
    void r_setConnectOptions(const std::string &o) override { m_inner->r_setConnectOptions(o); }
    std::string r_databaseName() override { return m_inner->r_databaseName(); }
    std::string r_userName() override { return m_inner->r_userName(); }
    std::string r_password() override { return m_inner->r_password(); }
    std::string r_hostName() override { return m_inner->r_hostName(); }
    std::string r_driverName() override { return m_inner->r_driverName(); }
    int r_port() override { return m_inner->r_port(); }
    std::string r_connectOptions() override { return m_inner->r_connectOptions(); }
    std::string r_connectionName() override { return m_inner->r_connectionName(); }
    void r_addDatabase(const std::string &t, const std::string &n) override
    {
        m_inner->r_addDatabase(t, n);
    }
    void r_createQuery() override { m_inner->r_createQuery(); }
    Zq::RDbQuery *r_query() override { return m_inner->r_query(); }

private:
    std::unique_ptr<Zq::RDbBroker> m_inner;
};

class QueryOnlyFactory : public Zq::RDataBaseFactory
{
public:
    Zq::RDbBroker *createDataBase(const std::string &type, const std::string &name) override
    {
        return new QueryOnlyBroker(m_qt.createDataBase(type, name));
    }
    void destroyDataBase(Zq::RDbBroker *database) override
    {
        if (auto *b = dynamic_cast<QueryOnlyBroker *>(database))
            m_qt.destroyDataBase(b->inner());
    }

private:
    Zq::RDataBaseFactoryQt m_qt;
};

// The same book read straight from SQLite and through the query object gives equal answers:
// searches, the tree, the member lists and the sub-group listings.
TEST(RosterV2ReadPaths, StraightAndThroughTheQueryObjectAnswerAlike)
{
    AppFolder folder;
    Zq::RDataBaseFactoryQt straightFactory;
    QueryOnlyFactory queryFactory;
    Zq::RAppBusiness::RRtcDataBaseManager straight(&straightFactory, false);
    Zq::RAppBusiness::RRtcDataBaseManager viaQuery(&queryFactory, false);
    ASSERT_TRUE(straight.init("straight", "app", "someone"));
    ASSERT_TRUE(viaQuery.init("query", "app", "someone"));
    Zq::RAppBusiness::RRtcDataBaseTableForRosterV2 *stores[] = {
        straight.rosterDataBase()->getRosterTableV2(),
        viaQuery.rosterDataBase()->getRosterTableV2()};
    for (Zq::RAppBusiness::RRtcDataBaseTableForRosterV2 *store : stores) {
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(store->insertRosters(books({{1, "One"}, {2, "Two"}})));
        ASSERT_TRUE(store->insertRosterGroups(
            groupPage("1", {group(1, 0, "Top", 1, 1), group(3, 1, "Drei", 1, 2),
                            group(7, 3, "七", 1, 1), group(9, 1, "Nine", 1, 3)})));
        ASSERT_TRUE(store->insertRosterGroups(groupPage("2", {group(4, 0, "Four")})));
        ASSERT_TRUE(store->insertRosterMembers(
            memberPage("1", {member(5, 7, "Li Lei", "1", 20), member(5, 9, "Li Lei", "1", 2),
                             member(6, 3, "Alice", "1", 10), member(8, 3, "李小龙", "1", 10),
                             member(9, 77, "li lost", "1", 5)})));
        ASSERT_TRUE(store->insertRosterMembers(memberPage("2", {member(5, 4, "Lise")})));
    }
    EXPECT_EQ(stores[0]->searchMembers("li").searchInfos[0].members.size(), 4u);
    for (const char *key : {"li", "", "李", "%", "nobody"})
        EXPECT_TRUE(stores[0]->searchMembers(key) == stores[1]->searchMembers(key)) << key;
    EXPECT_TRUE(stores[0]->getRostersTreeData() == stores[1]->getRostersTreeData());
    EXPECT_TRUE(stores[0]->getAllMembers() == stores[1]->getAllMembers());
    EXPECT_TRUE(stores[0]->getMembersByRosterIdAndGroupId("1", 3, true) ==
                stores[1]->getMembersByRosterIdAndGroupId("1", 3, true));
    EXPECT_TRUE(stores[0]->getSubGroupsByRosterIdAndParentId("1", 1, true) ==
                stores[1]->getSubGroupsByRosterIdAndParentId("1", 1, true));
    EXPECT_TRUE(stores[0]->getSubGroupsByRosterIdAndParentIdNoMember("1", 1, -1, false) ==
                stores[1]->getSubGroupsByRosterIdAndParentIdNoMember("1", 1, -1, false));
}

class RosterV2SearchRowsTest : public LoginDataBases
{
protected:
    void SetUp() override
    {
        LoginDataBases::SetUp();
        ASSERT_TRUE(store->insertRosters(books({{1, "One"}})));
        ASSERT_TRUE(store->insertRosterGroups(groupPage("1", {group(3, 0, "Grüne Gruppe", 1, 1)})));
        ASSERT_TRUE(store->insertRosterMembers(
            memberPage("1", {member(5, 3, "张三丰", "1", 4), member(6, 3, "Zoë Wang", "1", 3),
                             member(7, 3, "O'Brien", "1", 2), member(8, 3, "back\\slash", "1", 1),
                             member(9, 3, "plain", "1", 5)})));
        // A member whose every optional column and whose link's number and visibility are
        // NULL, as an older writer may have left them.
        ASSERT_TRUE(onFile("UPDATE rostermember SET account = NULL, type = NULL, phone = NULL, "
                           "email = NULL, sculptureUrl = NULL, createdata = NULL, currentPage = "
                           "NULL, timestamp = NULL WHERE mid = 9"));
        ASSERT_TRUE(onFile("UPDATE rostergroupmember SET orderno = NULL, visibility = NULL WHERE "
                           "mid = 9"));
    }
    // Runs a statement on the file through a connection of the test's own.
    bool onFile(const std::string &sql) { return execOnFile(rosterFile(), sql); }
    std::vector<std::string> found(const std::string &key)
    {
        const RSearchMembers_t result = store->searchMembers(key);
        std::vector<std::string> names;
        for (const auto &info : result.searchInfos)
            for (const auto &m : info.members)
                names.push_back(m.options.name);
        return names;
    }
};

TEST_F(RosterV2SearchRowsTest, KeysAreTakenLiterallyAndNamesComeBackByteForByte)
{
    struct Case
    {
        const char *key;
        std::vector<std::string> names; // in the links' order
    };
    const Case cases[] = {
        {"三", {"张三丰"}},
        {"ë", {"Zoë Wang"}},
        {"'", {"O'Brien"}},
        {"\\", {"back\\slash"}},
        {"%", {}},
        {"_", {}},
        {"o'b", {"O'Brien"}},
        {"", {"plain", "back\\slash", "O'Brien", "Zoë Wang", "张三丰"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(found(c.key), c.names) << "key \"" << c.key << '"';
    EXPECT_EQ(rosterCount("SELECT count(*) FROM rostermember"), 5);
}

TEST_F(RosterV2SearchRowsTest, NullColumnsReadAsEmptyAndZero)
{
    const RSearchMembers_t result = store->searchMembers("plain");
    ASSERT_EQ(result.searchInfos.size(), 1u);
    ASSERT_EQ(result.searchInfos[0].members.size(), 1u);
    const RRosterMemberNew_t &m = result.searchInfos[0].members[0];
    EXPECT_EQ(m.id, 9);
    EXPECT_EQ(m.options.name, "plain");
    EXPECT_EQ(m.options.account, "");
    EXPECT_EQ(m.options.phone, "");
    EXPECT_EQ(m.options.email, "");
    EXPECT_EQ(m.options.sculptureUrl, "");
    EXPECT_EQ(m.options.createdata, "");
    EXPECT_EQ(m.options.currentPage, "");
    EXPECT_EQ(m.options.type, 0);
    EXPECT_EQ(m.options.timestamp, 0);
    EXPECT_EQ(m.options.orderno, 0);
    EXPECT_EQ(m.options.invisible, 0);
    EXPECT_EQ(m.options.status, "1");
    ASSERT_EQ(m.groups.size(), 1u) << "the link is there, only its number is NULL";
    EXPECT_EQ(m.groups[0].name, "Grüne Gruppe");
    EXPECT_EQ(m.groups[0].orderNo, 1);
    EXPECT_EQ(m.groups[0].visibility, 1);
    EXPECT_EQ(m.groups[0].timestamp, RRosterGroupNew_t().timestamp);

    const RSearchMembers_t full = store->searchMembers("张");
    ASSERT_EQ(full.searchInfos[0].members.size(), 1u);
    const RRosterMemberNew_t &z = full.searchInfos[0].members[0];
    EXPECT_EQ(z.options.account, "acct5");
    EXPECT_EQ(z.options.sculptureUrl, "pic5");
    EXPECT_EQ(z.options.timestamp, 100);
    EXPECT_EQ(z.options.orderno, 4);
    EXPECT_EQ(z.options.type, 1);
}

// A member is hidden by a status of 2 (text another writer left that reads as 2 is stored
// as the number) or by none at all (NULL equals nothing); text that is no number and a
// fraction show it.
TEST_F(RosterV2SearchRowsTest, AStatusOfTwoOrNoneHidesAMember)
{
    ASSERT_TRUE(onFile("UPDATE rostermember SET status = 'x' WHERE mid = 5"));
    ASSERT_TRUE(onFile("UPDATE rostermember SET status = NULL WHERE mid = 6"));
    ASSERT_TRUE(onFile("UPDATE rostermember SET status = ' 2' WHERE mid = 7"));
    ASSERT_TRUE(onFile("UPDATE rostermember SET status = '2.0' WHERE mid = 8"));
    ASSERT_TRUE(onFile("UPDATE rostermember SET status = 2.5 WHERE mid = 9"));
    const RSearchMembers_t result = store->searchMembers("");
    ASSERT_EQ(result.searchInfos.size(), 1u);
    std::vector<std::pair<std::string, std::string>> shown;
    for (const RRosterMemberNew_t &m : result.searchInfos[0].members)
        shown.emplace_back(m.options.name, m.options.status);
    EXPECT_EQ(shown,
              (std::vector<std::pair<std::string, std::string>>{{"plain", "3"}, {"张三丰", "0"}}));
}

// A file whose tables are missing or not the store's own answers no members: the read is
// rolled back, the rows that are there stay, and the next write begins as usual.
TEST_F(RosterV2SearchRowsTest, ABrokenOrMissingTableAnswersNothingAndLosesNothing)
{
    struct Case
    {
        const char *label;
        std::vector<std::string> breakIt;
        std::vector<std::string> mendIt;
        const char *keptRows; // counts the rows the break moved aside
        int kept;
    };
    const Case cases[] = {
        {"no group table",
         {"ALTER TABLE rostergroup RENAME TO rostergroup_gone"},
         {"ALTER TABLE rostergroup_gone RENAME TO rostergroup"},
         "SELECT count(*) FROM rostergroup_gone",
         1},
        {"no member table",
         {"ALTER TABLE rostermember RENAME TO rostermember_gone"},
         {"ALTER TABLE rostermember_gone RENAME TO rostermember"},
         "SELECT count(*) FROM rostermember_gone",
         5},
        {"a member table of other columns",
         {"ALTER TABLE rostermember RENAME TO rostermember_gone",
          "CREATE TABLE rostermember (rid, mid)", "INSERT INTO rostermember VALUES ('1', 5)"},
         {"DROP TABLE rostermember", "ALTER TABLE rostermember_gone RENAME TO rostermember"},
         "SELECT count(*) FROM rostermember_gone",
         5},
    };
    int next = 100;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_EQ(found("").size(), 5u) << "the search works before the break";
        for (const std::string &statement : c.breakIt)
            ASSERT_TRUE(onFile(statement)) << statement;
        const RSearchMembers_t result = store->searchMembers("");
        EXPECT_FALSE(result.searchInfos.empty()) << "the books themselves are listed";
        for (const auto &info : result.searchInfos)
            EXPECT_TRUE(info.members.empty()) << info.rosterInfo.id;
        EXPECT_EQ(rosterCount(c.keptRows), c.kept);
        // Nothing was left open: a write runs in a transaction of its own.
        ASSERT_TRUE(store->insertRosters(books({{next, "Next"}})));
        EXPECT_EQ(
            rosterCount("SELECT count(*) FROM roster WHERE rid = '" + std::to_string(next) + "'"),
            1);
        ++next;
        for (const std::string &statement : c.mendIt)
            ASSERT_TRUE(onFile(statement)) << statement;
    }
    EXPECT_EQ(found("").size(), 5u) << "and the mended file is searched as before";
}

} // namespace
