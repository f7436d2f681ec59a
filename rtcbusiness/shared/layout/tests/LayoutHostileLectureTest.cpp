// A lecture layout file is outside input: whatever numbers its windows carry,
// the lecture mode's render list holds rectangles of the int range. The
// process-wide layout store reads its folder once, so this program lays out
// its own application folder before anything makes the store.

#include "platform/corelib/RApp.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/layout/LayoutXmlStore.h"
#include "rtcbusiness/shared/layout/RLayoutModels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace Zq;
using namespace Zq::RRtc;

namespace {

class HostileLectureFolder : public ::testing::Environment
{
public:
    void SetUp() override
    {
        char pattern[] = "/tmp/layout-hostile-XXXXXX";
        m_dir = mkdtemp(pattern);
        setenv(Zq::RApp::appDirEnvName(), m_dir.c_str(), 1);
        const std::filesystem::path folder = std::filesystem::path(m_dir) / "config" / "layoutxml";
        std::filesystem::create_directories(folder);
        // Two small windows: one named for a place no rectangle of the mode
        // has (index 50), so the mode adds one below its last rectangle, the
        // lecture window, whose place and size leave the int range.
        std::ofstream(folder / "lectureMode.xml")
            << R"(<root><lecture x="0" y="1e10" w="0.5" h="1e10"/>)"
            << R"(<list><item index="0" x="0" y="0" w="0.1" h="0.1"/>)"
            << R"(<item index="50" x="0" y="0.1" w="0.1" h="0.1"/></list></root>)";
    }
    void TearDown() override
    {
        unsetenv(Zq::RApp::appDirEnvName());
        std::filesystem::remove_all(m_dir);
    }

private:
    std::string m_dir;
};
const auto *const folder = ::testing::AddGlobalTestEnvironment(new HostileLectureFolder);

} // namespace

TEST(HostileLectureFile, TheAddedRectanglesStayInTheIntRange)
{
    ASSERT_EQ(LayoutXmlStore::instance()->layout(102).items.size(), 3u);
    RRazUvodaCache cache;

    // Below the lecture window at the bottom of the int range: the added
    // rectangle cannot go further down, it stays at the range's end.
    auto two = createLayoutMode(&cache, 102);
    ASSERT_NE(two, nullptr);
    two->setItemAndGemotry(3, {0, 0, 1920, 1080}, 0);
    const std::list<RRenderRect> list = two->renderRectList();
    ASSERT_EQ(list.size(), 4u);
    const RRenderRect &added = list.back();
    EXPECT_EQ(added.rectId(), 50);
    EXPECT_GE(added.rect().y, 0) << added.rect().y;
    EXPECT_EQ(added.rect().y, 2147483647);
}
