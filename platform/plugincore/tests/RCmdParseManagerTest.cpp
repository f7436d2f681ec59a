/*
 * Feeds command lines to the parser and checks the commands that come out. parse builds a C-style
 * argv around the arguments, and types reduces the result to its type codes for tests that care
 * about nothing else. The other tests load a command's data, which is JSON text, back into a login
 * or conference record and compare the fields.
 */
#include "platform/plugincore/RCmdParseManager.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

slothjson::RCmds_t parse(std::vector<std::string> args, const std::string &protocol = "dudizivev")
{
    // The first entry is the program's own path, as in main; the parser makes no command of it, as
    // the "no arguments" case shows.
    args.insert(args.begin(), "/opt/quenlor/Quenlor");
    std::vector<char *> argv;
    // The loop variable must be a reference: argv keeps pointers into the strings of args, and
    // pointers into per-iteration copies would dangle. For the same reason args is not changed
    // after this point.
    for (std::string &a : args)
        argv.push_back(a.data());
    // A closing null as in main's argv, not counted in argc: two arguments give argc 3 and four
    // entries in argv.
    argv.push_back(nullptr);
    int argc = int(args.size());
    RCmdParseManager parser(protocol, argc, argv.data());
    EXPECT_FALSE(parser.cmdIs706());
    // Returned by value, so the result stays valid after the parser, argv and the strings are
    // gone.
    return parser.cmds();
}

std::vector<int> types(const slothjson::RCmds_t &cmds)
{
    std::vector<int> out;
    for (const auto &c : cmds.cmds)
        out.push_back(c.type);
    return out;
}

TEST(RCmdParseManagerTest, CommandTypes)
{
    struct Case
    {
        const char *name;
        std::vector<std::string> args;
        std::vector<int> types;
    };
    const std::string login = R"({"domain":"d","account":"a","password":"p"})";
    // Expected codes: 1 login, 2 join, 3 start, 0 quit or end, -1 timer quit, 9 for what could not
    // be understood. An option takes its kind and value with it, so "-login json {...}" is three
    // arguments but one code, and "-login json" without a value is a single 9. Stray words count
    // one by one, so "forcequit now" gives two 9s, while blank arguments give nothing.
    const Case cases[] = {
        {"no arguments", {}, {}},
        {"blank arguments", {"", " ", "\n", "\t\r\n"}, {}},
        {"join link", {"dudizivev://joinmeeting?meetid=1"}, {2}},
        {"start link with a host", {"dudizivev://host/startmeeting?meetid=1"}, {3}},
        {"scheme and word without case", {"DUDIZIVEV://JoinMeeting/?meetid=1"}, {2}},
        {"link with a hyphenated host", {"dudizivev://my-host/joinmeeting?meetid=1"}, {2}},
        {"link of another scheme", {"zqtolvane://joinmeeting?meetid=1"}, {9}},
        {"unknown link word", {"dudizivev://deleteall?x=1"}, {9}},
        {"login json", {"-login", "json", login}, {1}},
        {"login with a bad json", {"-login", "json", "{domain:d"}, {9}},
        {"login with an unknown kind", {"-login", "inifile", "x.ini"}, {9}},
        {"login without its value", {"-login", "json"}, {9}},
        {"join json", {"-joinmeeting", "json", R"({"meetid":"5","start_audio":0})"}, {2}},
        {"start json", {"-startmeeting", "json", R"({"meetid":"5"})"}, {3}},
        {"join json of a wrong kind", {"-joinmeeting", "json", R"({"start_audio":"x"})"}, {9}},
        {"quit and end meeting", {"-quitmeeting", "-endmeeting"}, {0, 0}},
        {"timer quit", {"-timerquit"}, {-1}},
        {"anything else", {"hello"}, {9}},
        {"unknown option", {"-whatever"}, {9}},
        {"several in order", {"-quitmeeting", "dudizivev://joinmeeting?meetid=2"}, {0, 2}},
        {"forcequit is no command", {"forcequit", "now"}, {9, 9}},
    };
    // EXPECT lets the remaining cases run after a failure, and the name says which one failed.
    for (const Case &c : cases)
        EXPECT_EQ(types(parse(c.args)), c.types) << c.name;
}

TEST(RCmdParseManagerTest, LinkQueryIsPercentDecodedIntoTheConferenceRecord)
{
    // The query is split before it is decoded: in nickname=A%20B%26C the encoded ampersand ends up
    // inside the value "A B&C" and starts no new parameter. The unknown key "future" is passed
    // over and does not turn the link into an error.
    const auto cmds = parse({"dudizivev://joinmeeting?meetid=8001&nickname=A%20B%26C&meet_pwd=p%3Dq"
                             "&domain=https%3A%2F%2Fmeet.example&token=t1&appId=app&start_video=1"
                             "&start_audio=0&audioMute=true&videoMute=1&future=ignored"});
    ASSERT_EQ(cmds.cmds.size(), 1u);
    EXPECT_EQ(cmds.cmds[0].description, "joinmeeting");
    slothjson::RCmdConfData_t conf;
    ASSERT_TRUE(slothjson::load_from_string(cmds.cmds[0].data, conf)) << cmds.cmds[0].data;
    EXPECT_EQ(conf.meetid, "8001");
    EXPECT_EQ(conf.nickname, "A B&C");
    EXPECT_EQ(conf.meet_pwd, "p=q");
    EXPECT_EQ(conf.domain, "https://meet.example");
    // The link's flat token and appId parameters land in the nested restful record.
    EXPECT_EQ(conf.restful.token, "t1");
    EXPECT_EQ(conf.restful.appId, "app");
    EXPECT_EQ(conf.start_video, 1);
    EXPECT_EQ(conf.start_audio, 0);
    // The switches accept both "true" and "1".
    EXPECT_TRUE(conf.audioMute);
    EXPECT_TRUE(conf.videoMute);
    // No parameter of the link sets this; it marks the command as one that came from a link.
    EXPECT_TRUE(conf.isLink);
}

TEST(RCmdParseManagerTest, LinkValuesThatDoNotFitAreAFormatError)
{
    // 2147483648 is one more than a 32-bit int can hold, so it must be refused and not wrapped. A
    // meetid of %20%09 decodes to a space and a tab, which counts as no meeting at all.
    for (const char *link :
         {"dudizivev://joinmeeting?meetid=1&start_video=abc",
          "dudizivev://joinmeeting?meetid=1&audioMute=maybe",
          "dudizivev://joinmeeting?meetid=1&start_audio=99999999999",
          "dudizivev://joinmeeting?meetid=1&start_video=2147483648",
          // No meeting to join or start.
          "dudizivev://joinmeeting", "dudizivev://joinmeeting?nickname=A",
          "dudizivev://joinmeeting?", "dudizivev://joinmeeting?meetid=&nickname=A",
          "dudizivev://joinmeeting?meetid", "dudizivev://joinmeeting?meetid=%20%09",
          "dudizivev://host/startmeeting?nickname=A", "dudizivev://startmeeting?meetid="}) {
        // Comparing the whole list also shows that a bad link gives exactly one command, with no
        // join or start beside it.
        EXPECT_EQ(types(parse({link})), std::vector<int>{9}) << link;
    }
    // Defaults stay where the link says nothing else.
    const auto cmds = parse({"dudizivev://startmeeting?meetid=7"});
    ASSERT_EQ(types(cmds), std::vector<int>{3});
    slothjson::RCmdConfData_t conf;
    ASSERT_TRUE(slothjson::load_from_string(cmds.cmds[0].data, conf));
    EXPECT_EQ(conf.start_audio, 1);
    EXPECT_EQ(conf.start_video, 0);
}

TEST(RCmdParseManagerTest, PercentDecoding)
{
    struct Case
    {
        const char *in;
        const char *out;
    };
    // Incomplete or non-hexadecimal escapes stay as they are, and a plus sign is not a space.
    // Decoding makes a single pass: in "%2525" the leading "%25" becomes "%", and the "25" after
    // it is plain text, giving "%25".
    for (const Case &c :
         {Case{"a%20b", "a b"}, Case{"%E4%BC%9A", "会"}, Case{"100%", "100%"}, Case{"%zz", "%zz"},
          Case{"%4", "%4"}, Case{"a+b", "a+b"}, Case{"%2525", "%25"}}) {
        EXPECT_EQ(RCmdParseManager::percentDecode(c.in), c.out) << c.in;
    }
}

TEST(RCmdParseManagerTest, LoginDataFromJsonAndJsonFile)
{
    const std::string json =
        R"({"domain":"srv","account":"ann","password":"pw","suid":"7","restful":{"token":"tk"}})";
    // One check for each way of passing the login, so inline text and a file must give the same
    // record. A failed ASSERT leaves only this lambda; the test itself goes on.
    auto check = [](const slothjson::RCmds_t &cmds) {
        ASSERT_EQ(cmds.cmds.size(), 1u);
        EXPECT_EQ(cmds.cmds[0].type, 1);
        slothjson::RCmdLoginData_t login;
        ASSERT_TRUE(slothjson::load_from_string(cmds.cmds[0].data, login));
        EXPECT_EQ(login.domain, "srv");
        EXPECT_EQ(login.account, "ann");
        EXPECT_EQ(login.password, "pw");
        EXPECT_EQ(login.suid, "7");
        EXPECT_EQ(login.restful.token, "tk");
    };
    check(parse({"-login", "json", json}));
    // The option and its kind are matched without regard to case.
    check(parse({"-LOGIN", "JSON", json}));

    // The directory and the file in it are removed when dir goes out of scope, so it must outlive
    // the parsing below.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("login.json"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(json.c_str());
    // Closing flushes the buffered text; the parser opens the file by its path and could otherwise
    // find it empty.
    f.close();
    check(parse({"-login", "jsonfile", path.toStdString()}));
    // A file that is not there gives the format error code, not an empty login.
    EXPECT_EQ(types(parse(
                  {"-login", "jsonfile", dir.filePath(QStringLiteral("none.json")).toStdString()})),
              std::vector<int>{9});
}

} // namespace
