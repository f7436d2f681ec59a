#pragma once

#include "platform/corelib/RApp.h"
#include "programkit/qtbrokers/RDataBaseFactoryQt.h"
#include "rtcbusiness/shared/database/RRtcDataBaseForRoster.h"
#include "rtcbusiness/shared/database/RRtcDataBaseForTerminalRoster.h"
#include "rtcbusiness/shared/database/RRtcDataBaseManager.h"
#include "rtcbusiness/shared/database/RRtcDataBaseTableForRosterV2.h"
#include "rtcbusiness/shared/database/RRtcDataBaseTableForTerminal.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>

namespace dbtest {

using namespace slothjson;

// The application folder is a temporary one, so the databases land in <tmp>/database.
class AppFolder
{
public:
    AppFolder() { ::setenv(Zq::RApp::appDirEnvName(), dir.path().toUtf8().constData(), 1); }
    ~AppFolder() { ::unsetenv(Zq::RApp::appDirEnvName()); }
    std::string path() const { return dir.path().toStdString(); }
    std::string dbRoot() const { return path() + "/database"; }

    QTemporaryDir dir;
};

inline RRosterGroupNew_t group(int id, int parent, const std::string &name, int status = 1,
                               int order = 0)
{
    RRosterGroupNew_t g;
    g.id = id;
    g.parentId = parent;
    g.name = name;
    g.visibility = 1;
    g.status = status;
    g.orderNo = order;
    return g;
}

inline RRosterMemberNewOptions_t member(int id, int groupId, const std::string &name,
                                        const std::string &status = "1", int order = 0)
{
    RRosterMemberNewOptions_t m;
    m.id = id;
    m.groupId = groupId;
    m.name = name;
    m.account = "acct" + std::to_string(id);
    m.phone = "555" + std::to_string(id);
    m.email = std::to_string(id) + "@example.org";
    m.sculptureUrl = "pic" + std::to_string(id);
    m.createdata = "2024-01-01";
    m.currentPage = "1";
    m.invisible = 0;
    m.type = 1;
    m.status = status;
    m.orderno = order;
    return m;
}

inline RRostersRestful_Response_t books(std::initializer_list<std::pair<int, std::string>> list)
{
    RRostersRestful_Response_t r;
    for (const auto &b : list) {
        RRosterOptionsNew_t o;
        o.id = b.first;
        o.name = b.second;
        r.addrbooks.push_back(o);
    }
    return r;
}

inline RRosterGroupsRestful_Response_t
groupPage(const std::string &rid, std::vector<RRosterGroupNew_t> list, std::int64_t timestamp = 100)
{
    RRosterGroupsRestful_Response_t r;
    r.data.bookId = rid;
    r.data.timestamp = timestamp;
    r.data.list = std::move(list);
    return r;
}

inline RRosterMembersRestful_Response_t memberPage(const std::string &rid,
                                                   std::vector<RRosterMemberNewOptions_t> list,
                                                   std::int64_t timestamp = 100)
{
    RRosterMembersRestful_Response_t r;
    r.data.bookId = rid;
    r.data.timestamp = timestamp;
    r.data.list = std::move(list);
    return r;
}

// A login's databases over the Qt broker in a temporary application folder.
class LoginDataBases : public ::testing::Test
{
protected:
    void SetUp() override
    {
        manager = std::make_unique<Zq::RAppBusiness::RRtcDataBaseManager>(&factory, false);
        ASSERT_TRUE(manager->init("127001443", "app1", "someone"));
        store = manager->rosterDataBase()->getRosterTableV2();
        terminal = manager->terminalRosterDataBase()->getTerminalTable();
        ASSERT_NE(store, nullptr);
        ASSERT_NE(terminal, nullptr);
    }
    std::string rosterFile() const { return app.dbRoot() + "/127001443/app1/rosterV2.db"; }
    std::string terminalFile() const { return app.dbRoot() + "/127001443/app1/terminal.db"; }

    // Counts rows of the file through a connection of the test's own, so the check does not
    // go through the code under test.
    int count(const std::string &file, const std::string &sql)
    {
        static int serial = 0;
        const QString name = QStringLiteral("check%1").arg(++serial);
        int n = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
            db.setDatabaseName(QString::fromStdString(file));
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec(QString::fromStdString(sql)) && q.next())
                    n = q.value(0).toInt();
            }
        }
        QSqlDatabase::removeDatabase(name);
        return n;
    }
    int rosterCount(const std::string &sql) { return count(rosterFile(), sql); }

    AppFolder app;
    Zq::RDataBaseFactoryQt factory;
    std::unique_ptr<Zq::RAppBusiness::RRtcDataBaseManager> manager;
    Zq::RAppBusiness::RRtcDataBaseTableForRosterV2 *store = nullptr;
    Zq::RAppBusiness::RRtcDataBaseTableForTerminal *terminal = nullptr;
};

// Runs one statement on a database file through a connection of the test's
// own, closed again before it returns; false when the file does not open or
// the statement fails.
inline bool execOnFile(const std::string &file, const std::string &sql)
{
    static std::atomic<int> serial{0};
    const QString name = QStringLiteral("dbtest-file-%1").arg(++serial);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(QString::fromStdString(file));
        if (db.open()) {
            QSqlQuery q(db);
            ok = q.exec(QString::fromStdString(sql));
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

} // namespace dbtest

namespace Zq {
namespace RAppBusiness {

// Reaches the store's private own-group state for the limit tests.
class RRtcDataBaseTableForRosterV2Probe
{
public:
    explicit RRtcDataBaseTableForRosterV2Probe(RRtcDataBaseTableForRosterV2 &s)
        : store(s)
    {}
    UpperMaxGroupInfo upperMax(const std::string &key)
    {
        RRecursiveMutexLocker lock(store._lock);
        return store.getUpperMaxGroupId(key);
    }
    int level(const std::string &rid, int gid)
    {
        RRecursiveMutexLocker lock(store._lock);
        return store.findGroupLevelByRidGid(rid, gid);
    }
    void setPath(const std::string &key, std::vector<int> path)
    {
        RRecursiveMutexLocker lock(store._lock);
        slothjson::RGroupPathOptions_t p;
        p.paths = path;
        p.level = int(path.size()) - 1;
        store._myGroupPaths[key] = p;
    }
    std::map<std::string, std::vector<int>> myGroups()
    {
        RRecursiveMutexLocker lock(store._lock);
        return store._myGroups;
    }
    std::map<std::string, slothjson::RGroupPathOptions_t> myPaths()
    {
        RRecursiveMutexLocker lock(store._lock);
        return store._myGroupPaths;
    }
    int subMaxLevel()
    {
        RRecursiveMutexLocker lock(store._lock);
        return store._subMaxLevel;
    }
    std::vector<std::string> rosterIds()
    {
        RRecursiveMutexLocker lock(store._lock);
        return store._rosterIds;
    }

private:
    RRtcDataBaseTableForRosterV2 &store;
};

} // namespace RAppBusiness
} // namespace Zq
