#include "engine/workcentre/EngineLogFile.h"
#include "engine/workcentre/ZQLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

using namespace VimoroRtc;
namespace fs = std::filesystem;

namespace {

std::string readAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class EngineLogFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() /
              ("zqlog-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        prefix = (dir / "zqengine_log").string();
    }
    void TearDown() override
    {
        EngineLogClose();
        fs::remove_all(dir);
    }
    fs::path dir;
    std::string prefix;
};

} // namespace

TEST_F(EngineLogFileTest, OpensNamedFileAndWritesInfoAndRecordFormat)
{
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    const std::string path = EngineLogCurrentPath();
    EXPECT_TRUE(std::regex_match(
        fs::path(path).filename().string(),
        std::regex(R"(zqengine_log-\d{4}-\d\d-\d\d-\d\d\.\d\d\.\d\d-\d{3}\.log)")));
    ZQ_INFO("hello %d", 42);
    ZQ_ERROR("initialize first... !");
    // The error writes out the information line waiting before it.
    const std::string text = readAll(path);
    EXPECT_TRUE(std::regex_search(
        text, std::regex(R"(^\[\d{4}-\d\d-\d\d-\d\d\.\d\d\.\d\d-\d{3}\]   \*INFO: hello 42\n)")));
    // A record carries the time stamp only ahead of its first line.
    EXPECT_NE(
        text.find(
            "]   ***ERROR: function: "
            "\"EngineLogFileTest_OpensNamedFileAndWritesInfoAndRecordFormat_Test::TestBody()\" \n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("()\" \nfile: \"tests\\EngineLogFileTest\" \nline: \""), std::string::npos)
        << text;
    EXPECT_NE(text.find("\" \nMSG: initialize first... !\n"), std::string::npos) << text;
    EXPECT_EQ(EngineLogWrittenBytes(), static_cast<int>(text.size()));
}

TEST_F(EngineLogFileTest, LevelBelowSeverityWritesNothing)
{
    ASSERT_EQ(EngineLogFile(prefix.c_str(), DEBUG_LEVEL_WARN), 0);
    ZQ_INFO("not written");
    ZQ_WARN("written");
    const std::string text = readAll(EngineLogCurrentPath());
    EXPECT_EQ(text.find("not written"), std::string::npos);
    EXPECT_NE(text.find("MSG: written"), std::string::npos);
    tsk_debug_set_level(DEBUG_LEVEL_INFO);
}

TEST_F(EngineLogFileTest, RollsOnlyAfterTheLimitHasBeenPassed)
{
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    const std::string path = EngineLogCurrentPath();
    ZQ_INFO("first");
    // Exactly at the limit: no roll.
    EngineLogSetWrittenBytes(kEngineLogRollBytes);
    ZQ_INFO("at limit");
    ASSERT_EQ(EngineLogFlush(), 0);
    std::string text = readAll(path);
    EXPECT_NE(text.find("first"), std::string::npos);
    EXPECT_NE(text.find("at limit"), std::string::npos);
    // Past it: the file is emptied and the line starts it again.
    EngineLogSetWrittenBytes(kEngineLogRollBytes + 1);
    ZQ_INFO("after roll");
    ASSERT_EQ(EngineLogFlush(), 0);
    text = readAll(path);
    EXPECT_EQ(text.find("first"), std::string::npos);
    EXPECT_EQ(text.find("at limit"), std::string::npos);
    EXPECT_EQ(text.rfind('[', 0), 0u);
    EXPECT_NE(text.find("*INFO: after roll\n"), std::string::npos);
    EXPECT_EQ(EngineLogWrittenBytes(), static_cast<int>(text.size()));
}

TEST_F(EngineLogFileTest, CutsLongMessagesTo4095Characters)
{
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    const std::string longText(6000, 'x');
    EXPECT_EQ(EngineLogWrite(nullptr, "%s", longText.c_str()), 0);
    const std::string text = readAll(EngineLogCurrentPath());
    const size_t start = text.find("]   ") + 4;
    EXPECT_EQ(text.size() - start, 4095u);
}

TEST_F(EngineLogFileTest, ClosedLogDropsLinesAndMissingFolderFails)
{
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    const std::string path = EngineLogCurrentPath();
    EngineLogClose();
    EXPECT_EQ(EngineLogWrite(nullptr, "%s", "dropped"), -1);
    EXPECT_EQ(EngineLogWriteInfo(nullptr, "%s", "dropped"), -1);
    EXPECT_EQ(EngineLogFlush(), -1);
    EXPECT_EQ(readAll(path).find("dropped"), std::string::npos);
    EXPECT_EQ(EngineLogFile((dir / "missing" / "zqengine_log").string().c_str(), 4), -1);
    EXPECT_EQ(EngineLogWrite(nullptr, "%s", "still dropped"), -1);
}

TEST_F(EngineLogFileTest, BufferedInformationLinesAreAllWrittenInOrder)
{
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    for (int i = 0; i < 2000; ++i)
        ZQ_INFO("line %d", i);
    ZQ_WARN("then a warning");
    ZQ_INFO("last");
    EngineLogClose(); // writes out what waits
    const std::string text = readAll(EngineLogCurrentPath());
    size_t at = 0;
    for (int i = 0; i < 2000; ++i) {
        const size_t next = text.find("*INFO: line " + std::to_string(i) + "\n", at);
        ASSERT_NE(next, std::string::npos) << i;
        at = next;
    }
    EXPECT_LT(at, text.find("MSG: then a warning"));
    EXPECT_NE(text.find("*INFO: last\n"), std::string::npos);
}

TEST(EngineLogTimeText, HasTheFixedLayout)
{
    EXPECT_TRUE(std::regex_match(EngineLogTimeText(),
                                 std::regex(R"(\d{4}-\d\d-\d\d-\d\d\.\d\d\.\d\d-\d{3})")));
}

// Whatever part of the engine logs an address with a login in it, the file
// gets the address without the login.
TEST_F(EngineLogFileTest, AddressesAreWrittenWithoutTheirLogin)
{
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    ZQ_INFO("open %s now", "rtsp://admin:Cam-Pwd-31@10.0.0.9:554/live");
    ZQ_INFO("raw slash %s", "rtsp://admin:Cam/Pwd-32@10.0.0.9/live");
    ZQ_INFO("mail a@b.example, no address");
    ZQ_ERROR("failed %s", "https://bob:Web-Pwd-33@h.example/x");
    const std::string text = readAll(EngineLogCurrentPath());
    for (const char *secret : {"Cam-Pwd-31", "Cam/Pwd-32", "Web-Pwd-33", "admin", "bob"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    EXPECT_NE(text.find("*INFO: open rtsp://***@10.0.0.9:554/live now\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("MSG: failed https://***@h.example/x\n"), std::string::npos) << text;
    EXPECT_NE(text.find("mail a@b.example, no address"), std::string::npos) << text;
    EXPECT_EQ(EngineLogWrittenBytes(), static_cast<int>(text.size()));
}
