#include "rtcengine/workcentre/RemoveOldLogFile.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>

using namespace VimoroRtc;
namespace fs = std::filesystem;

namespace {

std::string stamp(time_t t, const char *format)
{
    std::tm tm{};
    localtime_r(&t, &tm);
    char text[128];
    std::snprintf(text, sizeof(text), format, tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return text;
}

class RemoveOldLogFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() /
              ("zqprune-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void touch(const std::string &name) { std::ofstream(dir / name) << "x"; }
    bool has(const std::string &name) { return fs::exists(dir / name); }
    fs::path dir;
};

} // namespace

TEST_F(RemoveOldLogFileTest, EngineLogsKeptByAgeOthersDeleted)
{
    const time_t now = std::time(nullptr);
    const char *fmt = "zqengine_log-%d-%02d-%02d-%02d.%02d.%02d-007.log";
    const std::string yesterday = stamp(now - 86400, fmt);
    const std::string old = stamp(now - 3 * 86400, fmt);
    const std::string month13 = "zqengine_log-2024-13-01-10.00.00-000.log";
    const std::string prefixed = "old_" + yesterday;
    for (const auto &n :
         {yesterday, old, month13, prefixed, std::string("notes.txt"), std::string(".hidden")})
        touch(n);
    fs::create_directory(dir / "zqengine_log-sub");

    RemoveOldZqengineLogFile(dir.string().c_str(), 2);

    EXPECT_TRUE(has(yesterday));
    EXPECT_FALSE(has(old));
    EXPECT_FALSE(has(month13));
    EXPECT_FALSE(has(prefixed));
    EXPECT_FALSE(has("notes.txt"));
    EXPECT_TRUE(has(".hidden"));
    EXPECT_TRUE(fs::is_directory(dir / "zqengine_log-sub")); // cannot be removed, stays
}

TEST_F(RemoveOldLogFileTest, EveryPatternDatesItsNames)
{
    const time_t t = std::time(nullptr) - 3600;
    struct Case
    {
        const char *marker;
        std::string name;
    } cases[] = {
        {"zqengine_log", stamp(t, "zqengine_log-%d-%d-%d-%d.%d.%d-5.log")},
        {"galmerin_log", stamp(t, "galmerin_log%04d%02d%02d-%02d%02d%02d.1")},
        {"delvoss_", stamp(t, "delvoss_%d-%d-%d_%d.%d.%d.77.log")},
        {"linux_audio_device_log", stamp(t, "linux_audio_device_log-%d-%d-%d-%d-%d-%d.log")},
        {"webrtc_sdk_log", stamp(t, "webrtc_sdk_log_%d-%d-%d-%d-%d-%d_3.log")},
        {"vhdrtspcamera.log", stamp(t, "vhdrtspcamera.log-%d-%d-%d-%d-%d-%d")},
    };
    for (const auto &c : cases) {
        const time_t got = LogNameTime(c.marker, c.name);
        EXPECT_NEAR(static_cast<double>(got), static_cast<double>(t), 1.0) << c.name;
    }
    std::tm tm{};
    localtime_r(&t, &tm);
    char transport[128];
    std::snprintf(transport, sizeof(transport), "transport.log-123-%d-%d-%d-%d-%d-%d",
                  tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    EXPECT_NEAR(static_cast<double>(LogNameTime("transport.log", transport)),
                static_cast<double>(t), 1.0);
    char fostrel[128];
    std::snprintf(fostrel, sizeof(fostrel), "Fostrel.log-9_%d-%d-%d-%d-%d-%d.log", tm.tm_hour,
                  tm.tm_min, tm.tm_sec, tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    EXPECT_NEAR(static_cast<double>(LogNameTime("Fostrel.log", fostrel)), static_cast<double>(t),
                1.0);
    EXPECT_EQ(LogNameTime("zqengine_log", "zqengine_log-2024-01-01"), -1);
}

TEST_F(RemoveOldLogFileTest, VcFolderHasTwoMarkers)
{
    const time_t now = std::time(nullptr);
    const std::string player = stamp(now - 600, "delvoss_%d-%d-%d_%d.%d.%d.12.log");
    const std::string capture = stamp(now - 3 * 86400, "galmerin_log%04d%02d%02d-%02d%02d%02d.1");
    touch(player);
    touch(capture);
    touch("other.log");
    RemoveOldVCLogFile(dir.string().c_str(), 1);
    EXPECT_TRUE(has(player));
    EXPECT_FALSE(has(capture));
    EXPECT_FALSE(has("other.log"));
}

TEST_F(RemoveOldLogFileTest, AMissingFolderIsNeitherMadeNorTakenForItsParent)
{
    // An unmarked file beside the missing folder: pruning the parent by
    // mistake would delete it.
    const fs::path stray = dir / "notes.txt";
    std::ofstream(stray) << "keep";
    const std::string absent = (dir / "absent").string();
    RemoveOldZqengineLogFile(absent.c_str(), 2);
    RemoveOldVCLogFile(absent.c_str(), 2);
    RemoveOldTransportLogFile(absent.c_str(), 2);
    RemoveOldFostrelFile(absent.c_str(), 2);
    RemoveOldLinuxAuFile(absent.c_str(), 2);
    RemoveOldMediaCoreFile(absent.c_str(), 2.0f);
    RemoveOldVhdLogFile(absent.c_str(), 2);
    RemoveOldFostrelFile(nullptr, 2);
    RemoveOldMediaCoreFile("", 2.0f);
    EXPECT_FALSE(fs::exists(absent));
    EXPECT_TRUE(fs::exists(stray));
}

TEST_F(RemoveOldLogFileTest, ALinkInPlaceOfTheFolderIsNotFollowed)
{
    // The pruning deletes every name that is not a current log of its kind:
    // given a link, it would do that in the folder the link points to.
    const fs::path outside = dir / "outside";
    fs::create_directories(outside);
    std::ofstream(outside / "notes.txt") << "mine";
    const std::string old =
        stamp(std::time(nullptr) - 3 * 86400, "transport.log-1-%d-%d-%d-%d-%d-%d");
    std::ofstream(outside / old) << "x";
    fs::create_directory_symlink(outside, dir / "transport");

    RemoveOldTransportLogFile((dir / "transport").string().c_str(), 1);

    EXPECT_TRUE(fs::exists(outside / "notes.txt"));
    EXPECT_TRUE(fs::exists(outside / old));
    EXPECT_TRUE(fs::is_symlink(dir / "transport"));
}
