/*
 * Checks how addresses and names become folders under the database root, and how the roster,
 * terminal and device files in them are opened, registered and released. The path and registry
 * tests work on plain values and a database without a factory. The fixture tests go through a
 * manager: init() takes a server folder and an application folder, opens the files, and the test
 * then looks at the disk, the connection names or the table pointers. Scopes matter here, since
 * destroying a manager is what gives its connections back to the shared factory.
 */
#include "brokers/RDbBroker.h"
#include "rtcbusiness/shared/database/RRtcDataBase.h"
#include "rtcbusiness/shared/database/RRtcDataBaseForNoLogin.h"
#include "rtcbusiness/shared/database/RRtcDataBasePaths.h"
#include "rtcbusiness/shared/database/RRtcDataBaseTableForDevice.h"
#include "rtcbusiness/shared/database/tests/DataBaseTestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace {

using namespace dbtest;
using namespace Zq::RAppBusiness;

// True for folders as well as files, which lets a test ask whether the database root itself was
// made.
bool exists(const std::string &path)
{
    return QFile::exists(QString::fromStdString(path));
}

// Every file and folder below `root` (relative paths).
QStringList allBelow(const std::string &root)
{
    QStringList out;
    // Hidden entries are listed too, so a stray dot file cannot go unnoticed. Links are reported
    // but not followed, as FollowSymlinks is not set.
    QDirIterator it(QString::fromStdString(root),
                    QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(QString::fromStdString(root)).relativeFilePath(it.next());
    return out;
}

TEST(DataBasePathsTest, AddressFolders)
{
    struct Case
    {
        const char *addr;
        bool link;
        const char *folder;
    } cases[] = {
        {"https://x.y.z:8443", false, "xyz8443"},
        {"x.y.z:8443", false, "xyz8443"},
        {"https://x.y.z:8443/", false, "xyz8443"},
        {"x.y.z/", false, "xyz"},
        {"[a::b]:443", false, "ab443"},
        {"[a::b]:443", true, "[ab]443"},
        {"https://[a::b]:443/", false, "ab443"},
        {"Host-Name.example", false, "Host-Nameexample"},
        {"", false, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(addressFolder(c.addr, c.link), c.folder) << c.addr;
}

TEST(DataBasePathsTest, SafeFolderNames)
{
    EXPECT_EQ(safeFolderComponent("xyz8443"), "xyz8443");
    EXPECT_EQ(safeFolderComponent("app_1-2"), "app_1-2");
    // Replacement goes character by character, so two dots and a slash become three underscores. A
    // name that is just "." or ".." gives "" instead, which init() refuses like any other empty
    // name.
    EXPECT_EQ(safeFolderComponent("../x"), "___x");
    EXPECT_EQ(safeFolderComponent("a\\b"), "a_b");
    EXPECT_EQ(safeFolderComponent("[ab]443"), "_ab_443");
    EXPECT_EQ(safeFolderComponent(".."), "");
    EXPECT_EQ(safeFolderComponent("."), "");
    EXPECT_EQ(safeFolderComponent(""), "");
}

TEST(DataBaseRegistryTest, DriverNamesAndTheRegistry)
{
    EXPECT_EQ(dataBaseDriverName(6), "QSQLITE");
    EXPECT_EQ(dataBaseDriverName(0), "QDB2");
    EXPECT_EQ(dataBaseDriverName(8), "QTDS");
    // Indexes past either end of the list give an empty name.
    EXPECT_EQ(dataBaseDriverName(9), "");
    EXPECT_EQ(dataBaseDriverName(-1), "");

    // Without a factory there is no connection, yet tables can still be registered and looked up
    // by name.
    RRtcDataBase noFactory(nullptr, "none");
    EXPECT_EQ(noFactory.connection(), nullptr);
    EXPECT_EQ(noFactory.getTable("terminal"), nullptr);
    auto *first = new RRtcDataBaseTableForTerminal(&noFactory);
    noFactory.addTable(first);
    noFactory.addTable(nullptr);
    EXPECT_EQ(noFactory.getTable("terminal"), first);
    EXPECT_EQ(first->dataBase(), &noFactory);
    // Adding the table that is already registered must leave it in place and usable; adding
    // another of the same name, as below, replaces it. After that the test no longer touches
    // `first`.
    noFactory.addTable(first);
    EXPECT_EQ(noFactory.getTable("terminal"), first);
    auto *second = new RRtcDataBaseTableForTerminal(&noFactory);
    noFactory.addTable(second);
    EXPECT_EQ(noFactory.getTable("terminal"), second);
    EXPECT_EQ(RRtcDataBaseTable().name(), "rrtcdatabasetable");
}

// GoogleTest builds a new fixture for every test, so no files or connections carry over. `app` is
// declared before `factory` and therefore outlives it.
class DataBaseFilesTest : public ::testing::Test
{
protected:
    AppFolder app;
    Zq::RDataBaseFactoryQt factory;
};

TEST_F(DataBaseFilesTest, LoginOpensBothFilesInTheServerAndApplicationFolder)
{
    {
        RRtcDataBaseManager manager(&factory, false);
        ASSERT_TRUE(manager.init(addressFolder("https://x.y.z:8443", false), "app1", "someone"));
        EXPECT_TRUE(exists(app.dbRoot() + "/xyz8443/app1/rosterV2.db"));
        EXPECT_TRUE(exists(app.dbRoot() + "/xyz8443/app1/terminal.db"));
        EXPECT_EQ(manager.rosterDataBase()->connection()->r_connectionName(), "roster");
        EXPECT_EQ(manager.terminalRosterDataBase()->connection()->r_connectionName(),
                  "terminalroster");
        EXPECT_NE(manager.rosterDataBase()->getRosterTableV2(), nullptr);
        EXPECT_EQ(manager.rosterDataBase()->getRosterTable(), nullptr);
        EXPECT_NE(manager.terminalRosterDataBase()->getTerminalTable(), nullptr);
        EXPECT_EQ(factory.listedCount(), 3);
    }
    // The count can be checked here because the manager went out of scope just above.
    EXPECT_EQ(factory.listedCount(), 0) << "a destroyed database hands its connection back";
    // The second constructor argument selects the "_url" connection names, which keeps them apart
    // from those of a login manager.
    RRtcDataBaseManager link(&factory, true);
    ASSERT_TRUE(link.init("xyz8443", "app1", ""));
    EXPECT_EQ(link.rosterDataBase()->connection()->r_connectionName(), "roster_url");
    EXPECT_EQ(link.terminalRosterDataBase()->connection()->r_connectionName(),
              "terminalroster_url");
}

TEST_F(DataBaseFilesTest, SecondInitOnTheSameFileFailsAndKeepsTheTable)
{
    RRtcDataBaseManager manager(&factory, false);
    ASSERT_TRUE(manager.init("host1", "app1", ""));
    RRtcDataBaseTableForRosterV2 *first = manager.rosterDataBase()->getRosterTableV2();
    // Repeating the same folders returns false but leaves the open table valid, so callers may
    // keep its pointer; another host folder switches to a new file and table.
    EXPECT_FALSE(manager.init("host1", "app1", ""));
    EXPECT_EQ(manager.rosterDataBase()->getRosterTableV2(), first);
    ASSERT_TRUE(manager.init("host2", "app1", ""));
    EXPECT_NE(manager.rosterDataBase()->getRosterTableV2(), first);
    EXPECT_EQ(manager.rosterDataBase()->currentPath(), app.dbRoot() + "/host2/app1/rosterV2.db");
}

TEST_F(DataBaseFilesTest, EmptyNamesOpenNothing)
{
    RRtcDataBaseManager manager(&factory, false);
    EXPECT_FALSE(manager.init("host1", "", ""));
    EXPECT_FALSE(manager.init("", "app1", ""));
    // Refusal comes before any folder is made: not even the root exists afterwards.
    EXPECT_FALSE(exists(app.dbRoot()));
}

TEST_F(DataBaseFilesTest, HostileFolderNamesNeverLeaveTheDataBaseRoot)
{
    const std::pair<const char *, const char *> hostile[] = {
        {"../escape", "app"}, {"..", "app"},         {".", "app"},      {"host", ".."},
        {"host", "../../x"},  {"a\\..\\..\\b", "x"}, {"host", "a/b/c"}, {"/etc", "app"},
        {"", "app"},          {"host", ""},
    };
    for (const auto &h : hostile) {
        RRtcDataBaseManager manager(&factory, false);
        // The result is ignored on purpose, since some of these names are cleaned and then open
        // normally. What counts is where files end up.
        manager.init(h.first, h.second, "");
    }
    for (const QString &entry : allBelow(app.path()))
        EXPECT_TRUE(entry == "database" || entry.startsWith("database/")) << entry.toStdString();
    for (const QString &entry : allBelow(app.dbRoot())) {
        EXPECT_FALSE(entry.contains("..")) << entry.toStdString();
        // The deepest allowed entry is server/application/file, as in "xyz8443/app1/rosterV2.db",
        // which has two slashes.
        EXPECT_LE(entry.count('/'), 2) << entry.toStdString();
    }
    // A link inside the root that points out of it is refused as well.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(app.dbRoot())));
    QTemporaryDir outside;
    // "linked" is a harmless name that cleaning leaves as it is, so the refusal has to come from
    // where the folder really leads.
    ASSERT_TRUE(QFile::link(outside.path(), QString::fromStdString(app.dbRoot() + "/linked")));
    RRtcDataBaseManager manager(&factory, false);
    EXPECT_FALSE(manager.init("linked", "app", ""));
    EXPECT_TRUE(QDir(outside.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(DataBaseFilesTest, FailedTableCreationRollsBackAndRegistersNothing)
{
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(app.dbRoot() + "/host/app")));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "spoil");
        db.setDatabaseName(QString::fromStdString(app.dbRoot() + "/host/app/rosterV2.db"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // A table of this name with unrelated columns is planted first, so creating the roster
        // tables fails.
        ASSERT_TRUE(q.exec("CREATE TABLE rostergroupmember (unrelated integer)"));
    }
    // The connection may be removed only once `db` and `q` are gone, hence the block above.
    QSqlDatabase::removeDatabase("spoil");
    RRtcDataBaseManager manager(&factory, false);
    EXPECT_FALSE(manager.init("host", "app", ""))
        << "a roster failure is not hidden by the terminal book";
    EXPECT_EQ(manager.rosterDataBase()->getRosterTableV2(), nullptr);
    // The terminal file is opened independently, so its table is there although init() returned
    // false.
    EXPECT_NE(manager.terminalRosterDataBase()->getTerminalTable(), nullptr);
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "look");
    {
        db.setDatabaseName(QString::fromStdString(app.dbRoot() + "/host/app/rosterV2.db"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // Counting yields one row even when the table is missing, so next() succeeds and the value
        // tells the result.
        ASSERT_TRUE(q.exec("SELECT count(*) FROM sqlite_master WHERE name = 'roster'"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 0) << "the creation was rolled back as a whole";
    }
    // `db` lives outside the block, so it is reset by hand to drop its hold on the connection
    // before removal.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("look");
}

TEST_F(DataBaseFilesTest, NoLoginDataBaseMakesTheDeviceFile)
{
    RRtcDataBaseManager manager(&factory, false);
    EXPECT_TRUE(manager.initNoLogin("nologin"));
    EXPECT_TRUE(exists(app.dbRoot() + "/nologin/user.db"));
    RRtcDataBaseTable *device = manager.noLoginDataBase()->getTable("device");
    ASSERT_NE(device, nullptr);
    // getTable() returns the base type; the cast proves which table class was registered.
    EXPECT_NE(dynamic_cast<RRtcDataBaseTableForDevice *>(device), nullptr);
    EXPECT_FALSE(manager.noLoginDataBase()->initNoLogin("nologin")) << "already open";
    EXPECT_EQ(manager.noLoginDataBase()->getTable("device"), device);
}

TEST_F(DataBaseFilesTest, CreationStatementsRunTwiceKeepRows)
{
    {
        RRtcDataBaseManager manager(&factory, false);
        ASSERT_TRUE(manager.init("host", "app", ""));
        ASSERT_TRUE(
            manager.rosterDataBase()->getRosterTableV2()->insertRosters(books({{1, "One"}})));
    }
    RRtcDataBaseManager again(&factory, false);
    // The first manager has closed the file, so this init() meets existing tables and must keep
    // the one book inserted above.
    ASSERT_TRUE(again.init("host", "app", ""));
    EXPECT_EQ(again.rosterDataBase()->getRosterTableV2()->getRosters(true).list.size(), 1u);
}

} // namespace
