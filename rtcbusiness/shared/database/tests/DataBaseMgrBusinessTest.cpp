#include "brokers/RDbBroker.h"
#include "rtcbusiness/shared/database/RRtcDataBaseCacheSeam.h"
#include "rtcbusiness/shared/database/RRtcDataBaseMgrBusiness.h"
#include "rtcbusiness/shared/database/RRtcDataBaseSettingSeam.h"
#include "rtcbusiness/shared/database/tests/DataBaseTestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace dbtest;
using namespace Zq::RAppBusiness;

// The cache and the master control's setting as a login leaves them.
struct Sources : RRtcDataBaseCacheSeam, RRtcDataBaseSettingSeam
{
    RSandripDoamins_t selectRestfulDomains() override { return domains; }
    RSandripLoginReq_t selectRestfulLoginReq() override { return login; }
    Zq::RBrokerSetting setting() override { return brokers; }

    RSandripDoamins_t domains;
    RSandripLoginReq_t login;
    Zq::RBrokerSetting brokers;
};

class DataBaseMgrBusinessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sources.domains.addr = "https://x.y.z:8443";
        sources.domains.isusedcompanyid = 0;
        sources.domains.companyid = "77";
        sources.login.appid = "app1";
        sources.login.account = "someone";
        sources.login.password = "never logged";
        sources.brokers.appendBroker(&factory);
        business.setSources(&sources, &sources);
    }
    bool exists(const std::string &relative)
    {
        return QFile::exists(QString::fromStdString(app.dbRoot() + "/" + relative));
    }

    AppFolder app;
    Zq::RDataBaseFactoryQt factory;
    Sources sources;
    RRtcDataBaseMgrBusiness business{Zq::RRtc::RRtcBusinessConfig(nullptr)};
};

TEST_F(DataBaseMgrBusinessTest, LoginOpensTheServerAndApplicationFolder)
{
    EXPECT_EQ(business.sign(), "RRtcDataBaseMgrBusiness");
    EXPECT_EQ(business.dataBaseManagerShared().get(), nullptr);
    ASSERT_TRUE(business.initDataBaseManagerForLogin("", ""));
    EXPECT_TRUE(exists("xyz8443/app1/rosterV2.db"));
    EXPECT_TRUE(exists("xyz8443/app1/terminal.db"));
    ASSERT_NE(business.dataBaseManagerShared().get(), nullptr);
    EXPECT_EQ(business.dataBaseManagerForUrlShared().get(), nullptr);
}

TEST_F(DataBaseMgrBusinessTest, CompanyIdIsAppendedWhenUsed)
{
    sources.domains.isusedcompanyid = 1;
    ASSERT_TRUE(business.initDataBaseManagerForLogin("", ""));
    EXPECT_TRUE(exists("xyz844377/app1/rosterV2.db"));
}

TEST_F(DataBaseMgrBusinessTest, AddressEndingInASlashStillNamesItsServer)
{
    ASSERT_TRUE(business.initDataBaseManagerForLogin("https://x.y.z:8443/", "other"));
    EXPECT_TRUE(exists("xyz8443/other/rosterV2.db"));
}

TEST_F(DataBaseMgrBusinessTest, HostileAddressAndIdsStayBelowTheRoot)
{
    // The application folder lies deep inside a folder of the test's own, so a name that
    // climbed out of the database root would show up there rather than somewhere outside.
    QTemporaryDir outer;
    const QString appDir = outer.path() + "/1/2/3/4/5/6";
    ASSERT_TRUE(QDir().mkpath(appDir));
    ::setenv(Zq::RApp::appDirEnvName(), appDir.toUtf8().constData(), 1);

    sources.domains.isusedcompanyid = 1;
    sources.domains.companyid = "/../../x";
    business.initDataBaseManagerForLogin("evil.host/..", "../../../tmp");
    business.initDataBaseManagerForLogin("", "../../y");
    business.initDataBaseManagerForUrl("..", "..\\..");
    business.initDataBaseManagerForUrl("other.host", "../../z");
    QDirIterator it(outer.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    int below = 0;
    while (it.hasNext()) {
        const QString entry = QDir(outer.path()).relativeFilePath(it.next());
        if (entry.startsWith("1/2/3/4/5/6/database/"))
            ++below;
        else
            EXPECT_TRUE(QString("1/2/3/4/5/6/database").startsWith(entry)) << entry.toStdString();
    }
    EXPECT_GT(below, 0) << "the hostile names were made safe, not only refused";
}

TEST_F(DataBaseMgrBusinessTest, ReLoginReplacesTheManagerButNotTablesStillInUse)
{
    ASSERT_TRUE(business.initDataBaseManagerForLogin("", ""));
    std::shared_ptr<RRtcDataBaseManager> held = business.dataBaseManagerShared();
    std::weak_ptr<RRtcDataBaseManager> first = held;
    RRtcDataBaseTableForRosterV2 *table = held->rosterDataBase()->getRosterTableV2();
    ASSERT_TRUE(business.initDataBaseManagerForLogin("", ""));
    EXPECT_NE(business.dataBaseManagerShared().get(), held.get());
    // A thread that still holds the old manager can finish its work on it.
    EXPECT_TRUE(table->insertRosters(books({{3, "Three"}})));
    held.reset();
    EXPECT_TRUE(first.expired());
    RRtcDataBaseTableForRosterV2 *now =
        business.dataBaseManagerShared().get()->rosterDataBase()->getRosterTableV2();
    EXPECT_EQ(now->getRosters(true).list.size(), 1u) << "the same file";
}

TEST_F(DataBaseMgrBusinessTest, MeetingLinkOfTheLoggedInServerSharesTheLoginManager)
{
    ASSERT_TRUE(business.initDataBaseManagerForLogin("", ""));
    std::weak_ptr<RRtcDataBaseManager> login = business.dataBaseManagerShared();
    EXPECT_TRUE(business.initDataBaseManagerForUrl("https://x.y.z:8443", ""));
    EXPECT_EQ(business.dataBaseManagerForUrlShared().get(), business.dataBaseManagerShared().get());
    // A login afterwards releases the shared manager once and leaves no slot pointing to it.
    ASSERT_TRUE(business.initDataBaseManagerForLogin("", ""));
    EXPECT_TRUE(login.expired());
    EXPECT_EQ(business.dataBaseManagerForUrlShared().get(), nullptr);
}

TEST_F(DataBaseMgrBusinessTest, MeetingLinkOfAnotherServerReleasesTheLogin)
{
    ASSERT_TRUE(business.initDataBaseManagerForLogin("", ""));
    ASSERT_TRUE(business.initDataBaseManagerForUrl("https://meet.example:9443", "app1"));
    EXPECT_EQ(business.dataBaseManagerShared().get(), nullptr);
    RRtcDataBaseManager *link = business.dataBaseManagerForUrlShared().get();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->rosterDataBase()->connection()->r_connectionName(), "roster_url");
    EXPECT_EQ(link->terminalRosterDataBase()->connection()->r_connectionName(),
              "terminalroster_url");
    EXPECT_TRUE(exists("meetexample9443/app1/rosterV2.db"));
    EXPECT_TRUE(business.initDataBaseManagerForUrl("https://third.example", "app1"));
    EXPECT_EQ(business.dataBaseManagerForUrlShared().get(), link)
        << "its own manager stays in place";
}

TEST_F(DataBaseMgrBusinessTest, NoLoginOpensTheDeviceFile)
{
    ASSERT_TRUE(business.initDataBaseManagerForNoLogin());
    EXPECT_TRUE(exists("nologin/user.db"));
}

TEST_F(DataBaseMgrBusinessTest, WithoutFactoryOrCacheNothingChanges)
{
    ASSERT_TRUE(business.initDataBaseManagerForLogin("", ""));
    RRtcDataBaseManager *before = business.dataBaseManagerShared().get();
    Sources empty;
    business.setSources(&empty, &empty);
    EXPECT_FALSE(business.initDataBaseManagerForLogin("", ""));
    EXPECT_FALSE(business.initDataBaseManagerForNoLogin());
    EXPECT_FALSE(business.initDataBaseManagerForUrl("a.b", ""));
    EXPECT_EQ(business.dataBaseManagerShared().get(), before);
    business.setSources(&sources, nullptr);
    EXPECT_FALSE(business.initDataBaseManagerForLogin("", ""));
    EXPECT_FALSE(business.initDataBaseManagerForUrl("a.b", ""));
    EXPECT_EQ(business.dataBaseManagerShared().get(), before);
}

} // namespace

namespace {

// The road of a login: the databases open for the server, the roster manager stores a book
// page by page, and the user interface's queries answer from it.
TEST_F(DataBaseMgrBusinessTest, ScriptedLoginLoadsABookThatAnswersTheQueries)
{
    ASSERT_TRUE(business.initDataBaseManagerForLogin("", ""));
    std::shared_ptr<RRtcDataBaseManager> manager = business.dataBaseManagerShared();
    manager->setMySuid(42);
    RRtcDataBaseTableForRosterV2 *store = manager->rosterDataBase()->getRosterTableV2();
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->insertRosters(books({{7, "Company"}})));
    ASSERT_TRUE(store->insertRosterGroups(groupPage(
        "7", {group(1, 0, "Head office"), group(2, 1, "Sales"), group(3, 1, "Support")})));
    ASSERT_TRUE(store->insertRosterMembers(
        memberPage("7", {member(42, 2, "Me"), member(43, 3, "Colleague"), member(44, 2, "Boss")})));
    store->updateRosterFinishes("7", true, true, true);
    EXPECT_TRUE(store->getAllRosterEnable());

    const RRostersTreeData_t tree = store->getRostersTreeData();
    EXPECT_EQ(tree.datas.at("7").child.at("1").child.at("2").members.member_list.size(), 2u);
    const RSearchMembers_t found = store->searchMembers("coll");
    ASSERT_EQ(found.searchInfos.size(), 1u);
    ASSERT_EQ(found.searchInfos[0].members.size(), 1u);
    EXPECT_EQ(found.searchInfos[0].members[0].groups.at(0).name, "Support");
    const auto sub = store->getSubGroupsByRosterIdAndParentId("7", 1, true);
    ASSERT_EQ(sub.at(0).subGroups.size(), 2u);
    EXPECT_EQ(store->getMembersByRosterIdAndGroupId("7", 2, true).member_list.size(), 2u);
    EXPECT_GT(store->getTimeStampByType(RRtcDataBaseTableForRosterV2::eTimeStampMember, "7"), 0);
}

} // namespace
