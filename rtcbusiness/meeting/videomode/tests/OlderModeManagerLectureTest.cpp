// The older mode manager on a layout folder whose four-window lecture is
// extensible: a main window and a list below it. The store of layouts is
// read once per process, so these cases have a program of their own.

#include "ModeVariantRig.h"

#include "messages/RSingleValue_int_t.h"
#include "rtcbusiness/shared/layout/LayoutXmlStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace Zq::RRtc;
using namespace modetest;

namespace {

void write(const std::filesystem::path &path, const std::string &text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

std::string item(int index, double x)
{
    return "<item index=\"" + std::to_string(index) + "\" x=\"" + std::to_string(x) +
           "\" y=\"0\" w=\"0.1\" h=\"0.1\"/>";
}

// The list count the manager told last, -1 when it told none.
int lastCount(Rig &r)
{
    const auto pushes = r.ui.pushesOf(kLayouts + ":id:count");
    slothjson::RSingleValue_int_t value;
    if (pushes.empty() || !slothjson::load_from_string(pushes.back().data, value))
        return -1;
    return value.value;
}

class OlderModeManagerLectureTest : public TempAppDirSuite
{
protected:
    static void SetUpTestSuite()
    {
        TempAppDirSuite::SetUpTestSuite();
        const std::filesystem::path folder =
            std::filesystem::path(s_appDir) / "config" / "layoutxml";
        std::string lecture = "<root><lecture index=\"0\" x=\"0.1\" y=\"0.2\" w=\"0.8\" "
                              "h=\"0.8\" isBig=\"true\" pri=\"1\"/>";
        for (int n = 1; n <= 8; ++n) {
            lecture += "<list count=\"" + std::to_string(n) + "\"" +
                       (n == 4 ? " isExtens=\"true\"" : "") + ">";
            for (int i = 0; i < n; ++i)
                lecture += item(i, 0.1 * i);
            lecture += "</list>";
        }
        write(folder / "lectureMode.xml", lecture + "</root>");
        write(folder / "extensionalStyle.xml",
              "<root><style name=\"lecture_4\" count=\"2\"><item style=\"fix_1\" pri=\"0\"/>"
              "<item style=\"list\" pri=\"1\"/></style></root>");
    }
};

} // namespace

// On the sharing terminal's own extensible lecture the requested share place
// and the first fixed place are left free and the other fixed places move up
// by one; the version-3 manager frees every place of it.
TEST_F(OlderModeManagerLectureTest, OnTheSharersExtensibleLectureFixedPlacesMoveUp)
{
    ASSERT_TRUE(LayoutXmlStore::instance()->layout(104).isExtens);
    for (const bool older : {false, true}) {
        SCOPED_TRACE(older ? "older" : "version 3");
        Rig rig(older);
        rig.show();
        ASSERT_EQ(rig.cache.selectRect(10001).size(), 5u);
        rig.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 1);
        const auto fixed = [](int id, int terminal) {
            slothjson::RRtcLayoutInfoRect_t rect;
            rect.rectid = id;
            rect.recttype = 1;
            rect.termid = terminal;
            rect.videoid = -1;
            return rect;
        };
        slothjson::RRtcLayoutInfoRect_t share;
        share.rectid = 3;
        share.recttype = 1;
        share.contenttype = 3;
        rig.manager->setLocalLayout(10001, 104, {fixed(0, 2), fixed(2, 3), share}, false);
        const auto at = [&](int id) { return rig.cache.findRectSelectByRectId(10001, id); };
        if (older) {
            EXPECT_EQ(at(0).termId().terId(), 0u);
            EXPECT_EQ(at(1).mode(), 4);
            EXPECT_EQ(at(1).termId().terId(), 3u);
            EXPECT_EQ(at(2).termId().terId(), 0u);
            EXPECT_NE(at(3).mode(), 0);
        } else {
            // The version-3 manager shows the sharer's own lecture with
            // every place free.
            EXPECT_EQ(at(0).termId().terId(), 0u);
            EXPECT_EQ(at(2).termId().terId(), 0u);
            EXPECT_EQ(at(3).mode(), LayoutXmlStore::instance()->defaultRectState());
        }
    }
}

// The conference layout the sharing chair hands over while its extensible
// lecture shows a chosen grid: what the main mode shows and, where it shows
// fewer than four places, those one place further on behind a free first
// place for the share.
TEST_F(OlderModeManagerLectureTest, TheSharersConferenceLayoutGetsAFreeFirstPlace)
{
    Rig rig(true);
    auto *older = dynamic_cast<RModeMgrBusiness *>(rig.manager.get());
    ASSERT_NE(older, nullptr);
    rig.show();
    rig.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 1);
    older->setMasterLayout(10001, 4, {}, false, false, true);
    ASSERT_EQ(rig.cache.selectModeByModeId(10001).options.style, 104);
    slothjson::RRtcLayoutInfo_t info;
    ASSERT_TRUE(older->getMasterLayout(info));
    EXPECT_EQ(info.layouttype, 100);
    EXPECT_EQ(info.rectList.size(), rig.cache.selectRect(10001).size());

    std::list<RRtcRectSelectBean> two;
    two.emplace_back(0, 4, RTermSrcId(2, -1, 102), false, -1);
    two.emplace_back(1, 5, RTermSrcId(), false, -1);
    rig.cache.initRectSelectBeans(10001, two);
    info = slothjson::RRtcLayoutInfo_t();
    ASSERT_TRUE(older->getMasterLayout(info));
    ASSERT_EQ(info.rectList.size(), 3u);
    EXPECT_EQ(info.rectList[0].rectid, 0);
    EXPECT_EQ(info.rectList[0].termid, 0);
    EXPECT_EQ(info.rectList[1].rectid, 1);
    EXPECT_EQ(info.rectList[1].termid, 2);
    EXPECT_EQ(info.rectList[2].rectid, 2);
}

// The list of the older manager's extensible lecture places what the main
// window leaves of the terminals, at least as many as the requested layout
// fixes in it, and the user interface learns how many the list shows; the
// version-3 manager sends no such count. Another layout afterwards counts
// its terminals alone.
TEST_F(OlderModeManagerLectureTest, TheOlderLecturesListHoldsItsFixedPlaces)
{
    const auto fixed = [](int id, int terminal) {
        slothjson::RRtcLayoutInfoRect_t rect;
        rect.rectid = id;
        rect.recttype = 1;
        rect.termid = terminal;
        rect.videoid = -1;
        return rect;
    };
    struct Row
    {
        const char *what;
        std::vector<slothjson::RRtcLayoutInfoRect_t> rects;
        int older;
    };
    // Three terminals, one in the main window: two for the list.
    const Row rows[] = {
        {"nothing fixed", {}, 2},
        {"the main place fixed", {fixed(0, 2)}, 2},
        // The list's places are rect ids 1 to 3: the third needs three.
        {"the main place and the list's third fixed", {fixed(0, 2), fixed(3, 3)}, 3},
        {"the list's third fixed", {fixed(3, 3)}, 3},
        {"the list's second fixed", {fixed(2, 3)}, 2},
    };
    for (const Row &row : rows) {
        for (const bool older : {false, true}) {
            SCOPED_TRACE(std::string(row.what) + (older ? " (older)" : " (version 3)"));
            Rig rig(older);
            rig.show();
            rig.manager->setLocalLayout(10001, 104, row.rects, false);
            EXPECT_EQ(lastCount(rig), older ? row.older : -1);
        }
    }

    Rig rig(true);
    rig.show();
    rig.manager->setLocalLayout(10001, 104, {fixed(0, 2), fixed(4, 3)}, false);
    ASSERT_EQ(lastCount(rig), 4);
    rig.manager->setLocalLayout(10001, 0, {}, false);
    EXPECT_EQ(rig.cache.selectVideoModeBean(10001).rects().size(), 3u);
}

// A speaking place (state 10) the chosen lecture holds in its list: the older
// manager keeps it during the share lecture as outside it, and it counts
// among the places the list must hold; the version-3 manager frees it while
// the share shows, as every place of the lecture.
TEST_F(OlderModeManagerLectureTest, SpeakingPlacesStayThroughTheShareLecture)
{
    const auto speaking = [](int id) {
        slothjson::RRtcLayoutInfoRect_t rect;
        rect.rectid = id;
        rect.recttype = 2;
        return rect;
    };
    struct Row
    {
        const char *what;
        bool older;
        bool share;
        int state;
        int count;
    };
    const int freed = LayoutXmlStore::instance()->defaultRectState();
    const Row rows[] = {
        {"older, no share", true, false, 10, 3},
        {"older, another terminal shares", true, true, 10, 3},
        {"version 3, no share", false, false, 10, -1},
        {"version 3, another terminal shares", false, true, freed, -1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        Rig rig(row.older);
        rig.show();
        rig.manager->setLocalLayout(10001, 104, {speaking(3)}, false);
        if (row.share) {
            rig.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 2);
            rig.manager->updateShareState(std::string(), false);
            ASSERT_EQ(rig.cache.selectModeByModeId(10001).options.style, 104);
        }
        EXPECT_EQ(rig.cache.findRectSelectByRectId(10001, 3).mode(), row.state);
        EXPECT_EQ(lastCount(rig), row.count);
    }
}
