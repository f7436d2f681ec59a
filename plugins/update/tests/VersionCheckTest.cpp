// The version rules and the version check's request and answer, as tables.
#include "plugins/update/VersionRules.h"
#include "plugins/update/ZQAppRestfulAddressInfo.h"
#include "plugins/update/ZQVersionRestfullManager.h"

#include "foundation/config/ZQConfig.h"
#include "testsupport/HttpServer.h"
#include "testsupport/TraceLines.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

using Fanlowe::isNewerVersion;
using Fanlowe::versionFromText;

// Checks the update's decisions from the bottom up: reading and comparing version numbers,
// building the check's query, reading its answer, looking up its address, and logging the end of a
// request. Most cases are tables of input and expected result, with the input streamed into the
// message so that a failing row can be told apart. The last two tests send a real request to a
// local HTTP server. Tests that change the environment, the configuration file or Qt's message
// handler put it back or remove it themselves, since they share one process.
TEST(VersionRules, TheInstalledVersionIsTheLastWordWithoutItsV)
{
    // Surrounding text and a leading V are dropped, so "Quenlor V 6.0" gives "6.0". With nothing
    // left after that, the result is "0", which the comparison below takes as an installed version
    // that is not known.
    const struct
    {
        const char *stored;
        const char *version;
    } cases[] = {{"V 5.3.3", "5.3.3"},
                 {"5.3.3", "5.3.3"},
                 {"V5.3.3", "5.3.3"},
                 {"Quenlor V 6.0", "6.0"},
                 {"", "0"},
                 {"   ", "0"},
                 {"V", "0"}};
    for (const auto &c : cases)
        EXPECT_EQ(versionFromText(QString::fromLatin1(c.stored)), QString::fromLatin1(c.version))
            << c.stored;

    QTemporaryDir dir;
    // Points the program folder at an empty temporary one, so the machine's own installed version
    // cannot get into the result.
    qputenv("QUENLOR_APP_DIR", QFile::encodeName(dir.path()));
    EXPECT_EQ(Fanlowe::readCurrentVersion(), QStringLiteral("0")) << "no file";
    QDir().mkpath(dir.filePath("config"));
    {
        // The inner scope matters: QSettings writes its values to disk at the latest when it is
        // destroyed, and readCurrentVersion must find the finished file.
        QSettings ini(dir.filePath("config/zqloginconfig.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("User/Version"), QStringLiteral("V 5.3.3"));
    }
    EXPECT_EQ(Fanlowe::readCurrentVersion(), QStringLiteral("5.3.3"));
    qunsetenv("QUENLOR_APP_DIR");
}

TEST(VersionRules, NewerComparesEveryPartWithMissingPartsAsZero)
{
    // Parts are compared as numbers: 5.3.10 is newer than 5.3.9 because 10 is more than 9, though
    // as text "10" sorts before "9". "6.0-beta" is not newer than 5.3.3 despite its 6, because a
    // server version that is not all numbers is never offered.
    const struct
    {
        const char *current;
        const char *server;
        bool newer;
    } cases[] = {
        {"5.3.9", "5.3.10", true},
        {"5.3.10", "5.3.9", false},
        {"5.3", "5.3.1", true},
        {"5.3", "5.3.0", false},
        {"5.3.1", "5.3", false},
        {"5.3.3", "5.3.3", false},
        {"5.3.3", "", false},
        {"5.3.3", "abc", false},
        // An installed version not read: nothing is newer than it.
        {"0", "5.3.3", false},
        {"", "5.3.3", false},
        {"unknown", "9.1.0", false},
        {"0.0", "0.1", false},
        {"0.1", "0.2", true},
        {"5.3.3", "6.0-beta", false},
        {"9.1.0", "9.0.9", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isNewerVersion(QString::fromLatin1(c.current), QString::fromLatin1(c.server)),
                  c.newer)
            << c.current << " -> " << c.server;
}

TEST(VersionRules, AVersionIsKnownByNumbersNotAllZero)
{
    // One part other than zero is enough, so "0.1" is known and "0.0.0" is not. A single part that
    // is no number, as in "5.x", spoils the whole version.
    const struct
    {
        const char *version;
        bool known;
    } cases[] = {{"5.3.3", true}, {"0.1", true}, {"0", false},   {"0.0.0", false},
                 {"", false},     {"V", false},  {"5.x", false}, {"unknown", false}};
    for (const auto &c : cases)
        EXPECT_EQ(Fanlowe::isKnownVersion(QString::fromLatin1(c.version)), c.known) << c.version;
}

TEST(VersionCheck, TheBodyEncodesEachValueAndNamesThisPlatform)
{
    // The null company still gives "companyID=" with an empty value, so the field is present in
    // the body. The last argument picks the language: true gives cn, false gives en.
    const QByteArray body =
        buildCheckVersionQuery(QStringLiteral("5.3.3"), QStringLiteral("cloud"), QString(), true);
    EXPECT_EQ(body, QByteArrayLiteral(
                        "versionNum=5.3.3&clientInd=cloud&clientType=linux&companyID=&i18n=cn"));
    // The company value holds "&" and "=". Unencoded, it would split into a second clientType
    // field saying windows. The list of exactly one "linux" below proves that it stayed inside its
    // own value.
    const QByteArray hostile =
        buildCheckVersionQuery(QStringLiteral("5.3"), QStringLiteral("a b"),
                               QStringLiteral("x&clientType=windows"), false);
    const QUrlQuery read(QString::fromUtf8(hostile));
    EXPECT_EQ(read.allQueryItemValues(QStringLiteral("clientType")),
              QStringList{QStringLiteral("linux")});
    EXPECT_EQ(read.queryItemValue(QStringLiteral("companyID"), QUrl::FullyDecoded),
              QStringLiteral("x&clientType=windows"));
    EXPECT_EQ(read.queryItemValue(QStringLiteral("i18n")), QStringLiteral("en"));
}

TEST(VersionCheck, AnswersAreReadAsTheServiceWritesThem)
{
    // Only the text "200" means success and gives 0. The number 200, "0" and "oops" all give -1,
    // another numeric text such as "404" comes back as that number, and an answer that is not an
    // object gives 1.
    const struct
    {
        const char *reply;
        int result;
    } codes[] = {
        {"[]", 1},
        {R"({"respCode":200})", -1},
        {R"({"respCode":"0"})", -1},
        {R"({"respCode":"oops"})", -1},
        {R"({"respCode":"404"})", 404},
        {R"({"respCode":"200"})", 0},
    };
    for (const auto &c : codes) {
        QVariant value;
        EXPECT_EQ(parseVersionInfo(QJsonDocument::fromJson(c.reply), value), c.result) << c.reply;
        // The value is filled on success alone, so a caller must look at the result before using
        // it.
        EXPECT_EQ(value.isValid(), c.result == 0) << c.reply;
    }
    const struct
    {
        // Only the text "1" forces the update; the JSON values true and 1 do not.
        const char *force;
        bool isForce;
    } forces[] = {{R"("1")", true}, {R"("0")", false}, {"true", false}, {"1", false}};
    for (const auto &f : forces) {
        QVariant value;
        const QByteArray reply =
            QByteArray(R"({"respCode":"200","version":{"isForce":)") + f.force + "}}";
        ASSERT_EQ(parseVersionInfo(QJsonDocument::fromJson(reply), value), 0) << f.force;
        EXPECT_EQ(value.value<ZQVersionInfo>().isForce, f.isForce) << f.force;
    }
    QVariant value;
    // The service writes numbers and flags as text: "12" is read as the number 12 and "1" as true.
    // The checksum is lowered to "abcdef", so its letter case cannot matter in a later comparison.
    ASSERT_EQ(parseVersionInfo(QJsonDocument::fromJson(
                                   R"({"respCode":"200","version":{"versionNum":"9.1.0",
                                   "relativePath":"/d/p.tar","isIndMatch":"1","packageSize":"12",
                                   "packageSha256":"ABCDEF"}})"),
                               value),
              0);
    ZQVersionInfo info = value.value<ZQVersionInfo>();
    EXPECT_EQ(info.versionNum, QStringLiteral("9.1.0"));
    EXPECT_TRUE(info.isIndMatch);
    EXPECT_TRUE(info.hasPlatInd) << "a missing platInd is not a null one";
    EXPECT_EQ(info.packageSize, 12);
    EXPECT_EQ(info.packageSha256, QStringLiteral("abcdef"));
    // The value still holds the answer read above, so a size of -1 instead of 12 also shows that
    // nothing is carried over from one answer to the next.
    ASSERT_EQ(
        parseVersionInfo(
            QJsonDocument::fromJson(R"({"respCode":"200","version":{"platInd":null}})"), value),
        0);
    info = value.value<ZQVersionInfo>();
    EXPECT_FALSE(info.hasPlatInd);
    EXPECT_EQ(info.packageSize, -1) << "no size announced";
}

TEST(RestfulAddressTable, GivesTheCheckPathFromTheFileOrItsDefault)
{
    const QString file = ZQ::ZQConfig::configDir() + QStringLiteral("RestfulConfig.json");
    // A file left by an earlier run would be used in place of the built-in default.
    QFile::remove(file);
    {
        ZQAppRestfulAddressInfo table(QStringLiteral("RestfulConfig.json"),
                                      QStringLiteral(":/config/RestfulConfig.json"),
                                      QStringLiteral("config"));
        // The first argument chooses the leading segment: 1 puts "tolvane4/" in front, while 2
        // gives the same path without it and without a leading slash.
        EXPECT_EQ(table.restfulAddress(1, 0, 1, 1),
                  QStringLiteral("tolvane4/v1/version/checkversion"));
        EXPECT_EQ(table.restfulAddress(2, 0, 1, 1), QStringLiteral("v1/version/checkversion"));
        EXPECT_EQ(table.restfulAddress(0, 2, 0, 0), QStringLiteral("api/v3/user/login"));
        EXPECT_EQ(table.restfulAddress(1, 1, 2, 2), QStringLiteral("tolvane4/v2/clientconf/path"));
    }
    EXPECT_TRUE(QFile::exists(file)) << "the default is copied into the configuration folder";
    QFile edited(file);
    ASSERT_TRUE(edited.open(QIODevice::WriteOnly | QIODevice::Truncate));
    edited.write(R"({"Version":{"Version1":"v9"},"Module":{"UpdateVersion":"ver"},)"
                 R"("Function":{"CheckVersion":"check"}})");
    // Closing flushes the text to disk before the new table reads it.
    edited.close();
    ZQAppRestfulAddressInfo table(QStringLiteral("RestfulConfig.json"),
                                  QStringLiteral(":/config/RestfulConfig.json"),
                                  QStringLiteral("config"));
    EXPECT_EQ(table.restfulAddress(1, 0, 1, 1), QStringLiteral("/v9/ver/check"))
        << "a key the file lacks gives an empty segment; the file is used as it is";
    // Leaves no edited table behind for the tests that follow.
    QFile::remove(file);
}

#if !defined(NDEBUG) || defined(QUENLOR_THREAD_CHECKS)
// The table is the GUI thread's alone (it has no read lock of its own): an
// address asked from another thread is caught, not read unguarded.
TEST(RestfulAddressTableDeathTest, IsAskedOnlyOnTheThreadThatMadeIt)
{
    // In this style the child process runs the test again from its start instead of going on from
    // a fork, which suits a statement that starts threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ZQAppRestfulAddressInfo table(QStringLiteral("RestfulConfig.json"),
                                  QStringLiteral(":/config/RestfulConfig.json"),
                                  QStringLiteral("config"));
    // The owning thread's call works first, so the death below comes from the change of thread and
    // not from the table itself.
    EXPECT_FALSE(table.restfulAddress(1, 0, 1, 1).isEmpty());
    // The join belongs to the statement: destroying a thread that was not joined would end the
    // process by itself, without the expected message.
    EXPECT_DEATH(std::thread([&table] { table.restfulAddress(1, 0, 1, 1); }).join(),
                 "does not own its members");
}
#endif

namespace {

// Qt's debug output while a check runs; the network manager may write from
// threads of its own.
std::mutex g_linesLock;
// Touched only with g_linesLock held.
QStringList g_lines;
// Takes the place of Qt's handler and passes nothing on, so lines kept here do not reach the usual
// output.
void keepLine(QtMsgType, const QMessageLogContext &, const QString &line)
{
    const std::lock_guard<std::mutex> hold(g_linesLock);
    g_lines << line;
}

} // namespace

// A finished reply is released with the line that names the slot and the
// request, as the program's other lines name theirs ("Class::slot text").
TEST(VersionCheck, AReleasedReplyIsLoggedWithTheSlotsName)
{
    testsupport::HttpServer server;
    ASSERT_TRUE(server.listening()) << server.errorText();
    // The body is HTML, not JSON, so the check ends in the failure signal awaited below.
    server.route("POST", "/check", testsupport::HttpResponse::text("<html>busy</html>"));
    ZQVersionRestfullManager manager;
    QSignalSpy failures(&manager, &ZQRestfullManager::signal_failuer);
    {
        // The lock must be gone before the check starts: keepLine takes the same mutex, which a
        // thread cannot lock twice.
        const std::lock_guard<std::mutex> hold(g_linesLock);
        g_lines.clear();
    }
    const QtMessageHandler previous = qInstallMessageHandler(keepLine);
    manager.checkVersion(QString::fromStdString(server.baseUrl()) + QStringLiteral("/check"),
                         QStringLiteral("5.3.3"), QString(), QString());
    // The outcome is kept rather than asserted at once, because a failed assertion leaves the test
    // and keepLine would stay installed.
    const bool failed = QTest::qWaitFor([&] { return failures.count() > 0; }, 30000);
    qInstallMessageHandler(previous);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failures.at(0).at(0).toInt(), int(ZQRestfullManager::eError_ServerConnetError));
    const std::lock_guard<std::mutex> hold(g_linesLock);
    // Exactly one line is expected: none would mean a reply not logged as released, two a reply
    // logged twice.
    EXPECT_EQ(g_lines
                  .filter(QRegularExpression(QStringLiteral(
                      "^ZQRestfullManager::slot_onRequestFinished releaseReplayPtr pRequest ")))
                  .size(),
              1)
        << g_lines.join(QLatin1Char('\n')).toStdString();
}

// The plug-in's checks leave their releases in the trace log too, where a
// support engineer reads a check's end beside the rest of the client's.
TEST(VersionCheck, AReleasedReplyIsTraced)
{
    const std::string released("ZQRestfullManager::slot_onRequestFinished::releaseReplayPtr");
    // The trace may already hold such lines from earlier checks in this process, so the test
    // counts the increase and not the total.
    const int before = testsupport::traceLinesWith(released);
    testsupport::HttpServer server;
    ASSERT_TRUE(server.listening()) << server.errorText();
    server.route("POST", "/check", testsupport::HttpResponse::text("<html>busy</html>"));
    ZQVersionRestfullManager manager;
    QSignalSpy failures(&manager, &ZQRestfullManager::signal_failuer);
    manager.checkVersion(QString::fromStdString(server.baseUrl()) + QStringLiteral("/check"),
                         QStringLiteral("5.3.3"), QString(), QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return failures.count() > 0; }, 30000));
    // The log is written: the check's own line is there.
    ASSERT_GE(testsupport::traceLinesWith("ZQVersionRestfullManager::checkVersion restful:"), 1);
    EXPECT_EQ(testsupport::traceLinesWith(released), before + 1);
}
