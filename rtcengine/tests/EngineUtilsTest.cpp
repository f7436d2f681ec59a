#include "rtcengine/workcentre/EngineUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace VimoroRtc;
namespace fs = std::filesystem;

namespace {
std::vector<std::string> v(const std::list<std::string> &l)
{
    return {l.begin(), l.end()};
}
} // namespace

TEST(EngineUtils, IpConversionsRoundTrip)
{
    EXPECT_EQ(IpStringToInt("192.168.1.20"), 0xC0A80114u);
    EXPECT_EQ(IpIntToString(0xC0A80114u), "192.168.1.20");
    EXPECT_EQ(IpIntToString(IpStringToInt("10.0.255.1")), "10.0.255.1");
    EXPECT_EQ(IpStringToInt(""), 0u);
}

TEST(EngineUtils, IPv6Test)
{
    EXPECT_TRUE(IsIPv6Address("2001:db8::1"));
    EXPECT_TRUE(IsIPv6Address("::1"));
    EXPECT_FALSE(IsIPv6Address("127.0.0.1"));
    EXPECT_FALSE(IsIPv6Address("2001:db8::1:8080:3:4:5:6"));
}

TEST(EngineUtils, SplitString)
{
    std::list<std::string> out;
    SplitString("a,,b,", ",", out);
    EXPECT_EQ(v(out), (std::vector<std::string>{"a", "", "b"}));
    out.clear();
    SplitString("", ",", out);
    EXPECT_TRUE(out.empty());
}

TEST(EngineUtils, SplitFromRight)
{
    struct Case
    {
        const char *text;
        int pieces;
        std::vector<std::string> expected;
    } cases[] = {
        {"A:B:C", 2, {"C", "B", "A"}},
        {"A:B", 2, {"B"}},
        {"2001:db8::1:8080:3", 2, {"3", "8080", "2001:db8::1"}},
        {"host:6000", 1, {"6000", "host"}},
        {"host", 1, {}},
    };
    for (const auto &c : cases) {
        std::list<std::string> out;
        SplitFromRight(c.text, ":", out, c.pieces);
        EXPECT_EQ(v(out), c.expected) << c.text;
    }
}

TEST(EngineUtils, LeadingInt)
{
    EXPECT_EQ(LeadingInt("1100"), 1100);
    EXPECT_EQ(LeadingInt("12abc"), 12);
    EXPECT_EQ(LeadingInt("abc"), 0);
    EXPECT_EQ(LeadingInt(""), 0);
}

TEST(EngineUtils, CreateDirectoryTreeMakesEveryMissingFolder)
{
    const fs::path root = fs::temp_directory_path() / ("zqdirs-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const std::string path = (root / "x" / "y").string();
    EXPECT_EQ(CreateDirectoryTree(path.c_str()), 0);
    EXPECT_TRUE(fs::is_directory(root / "x" / "y"));
    EXPECT_EQ(CreateDirectoryTree(path.c_str()), 0); // nothing to create
    EXPECT_EQ(CreateDirectoryTree(nullptr), 0);
    fs::remove_all(root);
}

TEST(EngineUtils, ModulePathIsTheTestsFolder)
{
    const std::string path = GetModulePath();
    EXPECT_FALSE(path.empty());
    EXPECT_NE(path.back(), '/');
    EXPECT_TRUE(fs::exists(fs::path(path)));
}
