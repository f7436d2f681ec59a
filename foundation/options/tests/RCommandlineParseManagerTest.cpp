#include "foundation/options/RCommandlineParseManager.h"
#include "platform/corelib/RLog.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Params = Zq::RCommandlineParseManager::Params;
using CmdMap = Zq::RCommandlineParseManager::CmdMap;

int run(Zq::RCommandlineParseManager &parser, const std::vector<std::string> &args)
{
    std::vector<const char *> argv{"prog"};
    for (const std::string &a : args)
        argv.push_back(a.c_str());
    return parser.processCommandLine(static_cast<int>(argv.size()), argv.data());
}

class RCommandlineParseManagerTest : public ::testing::Test
{
protected:
    std::string writeFile(const std::string &name, const QByteArray &content)
    {
        const QString path = dir.filePath(QString::fromStdString(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return path.toStdString();
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(RCommandlineParseManagerTest, ArgumentTable)
{
    struct Case
    {
        const char *name;
        std::vector<std::string> args;
        CmdMap expected;
    } cases[] = {
        {"json pairs", {"-join", "json", "{a:1,b:2}"}, {{"-join", {{"a", "1"}, {"b", "2"}}}}},
        {"quoted json", {"-join", "json", "{\"a\":\"1\"}"}, {{"-join", {{"a", "1"}}}}},
        {"bare option", {"-quit"}, {{"-quit", {}}}},
        {"value without kind word", {"-join", "12345"}, {{"-join", {}}}},
        {"two options", {"-a", "-b"}, {{"-a", {}}, {"-b", {}}}},
        {"dash inside a value stays a value",
         {"-join", "json", "{id:a-b}"},
         {{"-join", {{"id", "a-b"}}}}},
        {"link with host",
         {"dudizivev://host/joinmeeting?a=1&b=2"},
         {{"joinmeeting", {{"a", "1"}, {"b", "2"}}}}},
        {"link without host", {"dudizivev://joinmeeting?a=1"}, {{"joinmeeting", {{"a", "1"}}}}},
        {"empty query", {"dudizivev://host/cmd?"}, {{"cmd", {{"", ""}}}}},
        {"key without value", {"dudizivev://host/cmd?a=1&b"}, {{"cmd", {{"a", "1"}, {"b", "b"}}}}},
        {"dash in the link host",
         {"dudizivev://my-host.example/joinmeeting?id=1"},
         {{"joinmeeting", {{"id", "1"}}}}},
        {"stale scheme is not a link", {"zqtolvane://host/joinmeeting?a=1"}, {}},
        {"plain words are skipped", {"hello", "world"}, {}},
        {"value that is an option", {"-join", "json", "-x"}, {{"-join", {}}, {"-x", {}}}},
        {"inifile yields nothing", {"-cfg", "inifile", "a.ini"}, {{"-cfg", {}}}},
    };
    for (const Case &c : cases) {
        Zq::RCommandlineParseManager parser;
        EXPECT_EQ(run(parser, c.args), 0) << c.name;
        EXPECT_EQ(parser.cmdMap(), c.expected) << c.name;
    }
}

TEST_F(RCommandlineParseManagerTest, ConfiguredLinkProtocol)
{
    Zq::RCommandlineParseManager parser("zqtolvane");
    run(parser, {"zqtolvane://host/joinmeeting?a=1", "dudizivev://host/startmeeting?b=2"});
    EXPECT_EQ(parser.cmdMap(), (CmdMap{{"joinmeeting", {{"a", "1"}}}}));
}

TEST_F(RCommandlineParseManagerTest, FewerThanTwoArguments)
{
    Zq::RCommandlineParseManager parser;
    const char *argv[] = {"prog"};
    EXPECT_EQ(parser.processCommandLine(1, argv), -1);
    EXPECT_EQ(parser.processCommandLine(0, nullptr), -1);
    EXPECT_TRUE(parser.cmdMap().empty());
}

TEST_F(RCommandlineParseManagerTest, JsonFileRegions)
{
    const QByteArray two = "[{\"-login\",{\"u\":\"x\"}},{\"-join\",{\"m\":\"1\"}}]";
    const QByteArray twoCrLf = "[\r\n  {\"-login\",{\r\n    \"u\" : \"x\"\r\n  }},\r\n"
                               "  {\"-join\",{\r\n    \"m\" : \"1\"\r\n  }}\r\n]\r\n";
    QByteArray twoLf = twoCrLf;
    twoLf.replace("\r\n", "\n");
    const QByteArray one = "{\"-join\",{\"m\":\"1\"}}";
    const QByteArray unquoted = "{-join,{m:1}}";
    const QByteArray paramsOnly = "{\"m\":\"a-b\"}";
    const QByteArray zeroCut = QByteArray("{\"-join\",{\"m\":\"1\"}}") + '\0' + "garbage";

    struct Case
    {
        const char *name;
        QByteArray content;
        CmdMap expected;
    } cases[] = {
        {"two regions", two, {{"-login", {{"u", "x"}}}, {"-join", {{"m", "1"}}}}},
        {"two regions, CR LF", twoCrLf, {{"-login", {{"u", "x"}}}, {"-join", {{"m", "1"}}}}},
        {"two regions, LF", twoLf, {{"-login", {{"u", "x"}}}, {"-join", {{"m", "1"}}}}},
        {"one region", one, {{"-join", {{"m", "1"}}}, {"-cmds", {{"m", "1"}}}}},
        {"unquoted command loses a letter",
         unquoted,
         {{"-joi", {{"m", "1"}}}, {"-cmds", {{"m", "1"}}}}},
        {"parameters only, dash in a value", paramsOnly, {{"-cmds", {{"m", "a-b"}}}}},
        {"content ends at a zero byte",
         zeroCut,
         {{"-join", {{"m", "1"}}}, {"-cmds", {{"m", "1"}}}}},
    };
    for (const Case &c : cases) {
        const std::string path = writeFile("cmds.json", c.content);
        Zq::RCommandlineParseManager parser;
        EXPECT_EQ(run(parser, {"-cmds", "jsonfile", path}), 0) << c.name;
        EXPECT_EQ(parser.cmdMap(), c.expected) << c.name;
    }
}

TEST_F(RCommandlineParseManagerTest, MissingJsonFile)
{
    Zq::RCommandlineParseManager parser;
    testing::internal::CaptureStdout();
    const std::string missing = dir.filePath("missing.json").toStdString();
    EXPECT_EQ(run(parser, {"-cmds", "jsonfile", missing}), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), missing + " open failure!\n");
    EXPECT_EQ(parser.cmdMap(), (CmdMap{{"-cmds", {}}}));

    // A later successful step turns the result back to 0.
    EXPECT_EQ(run(parser, {"-cmds", "jsonfile", missing, "-join", "json", "{a:1}"}), 0);
}

TEST_F(RCommandlineParseManagerTest, LaterCallsReplaceParameters)
{
    Zq::RCommandlineParseManager parser;
    run(parser, {"-join", "json", "{a:1,b:2}"});
    run(parser, {"-join", "json", "{c:3}", "-quit"});
    EXPECT_EQ(parser.key2ValueMap("-join"), (Params{{"c", "3"}}));
    EXPECT_TRUE(parser.key2ValueMap("join").empty());
    EXPECT_EQ(parser.cmdMap().size(), 2u);

    const Zq::RCommandlineParseManager copy(parser);
    EXPECT_EQ(copy.cmdMap(), parser.cmdMap());
}

TEST_F(RCommandlineParseManagerTest, SecretsNeverReachTheTraceLog)
{
    Zq::RCommandlineParseManager parser;
    run(parser, {"-login", "json", "{user:a,password:hunter2-secret}", "stray-token-value",
                 "dudizivev://host/joinmeeting?token=query-secret&id=1", "-token=option-secret"});
    QFile log(QString::fromStdString(Zq::RLog::currentLogFile()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    EXPECT_TRUE(text.contains("RCommandlineParseManager::processCommandLine:index:"))
        << text.constData();
    for (const char *secret :
         {"hunter2-secret", "stray-token-value", "query-secret", "option-secret"})
        EXPECT_FALSE(text.contains(secret)) << secret;
    EXPECT_EQ(parser.key2ValueMap("-login").at("password"), "hunter2-secret");
}
