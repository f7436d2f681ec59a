// The version-3 mode manager over a layout folder whose lecture is
// extensible (its own lecture and a list beside it): the list is counted from
// the lecture's fixed and share places, and this terminal's own share shows
// the list alone. The folder is written before the layout store first reads
// it, so this suite runs in a program of its own.

#include "ModeManagerRig.h"

#include "rtcbusiness/shared/layout/LayoutXmlStore.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <utility>
#include <vector>

using namespace Zq::RRtc;
using modetest::fixedRect;

namespace {

void write(const std::filesystem::path &path, const std::string &text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// Four windows in a row at the top and the big one under them.
std::string lectureFile()
{
    std::string items;
    for (int i = 0; i < 4; ++i)
        items += "<item index=\"" + std::to_string(i) + "\" x=\"" + std::to_string(0.25 * i) +
                 "\" y=\"0\" w=\"0.25\" h=\"0.2\" zorder=\"" + std::to_string(i) + "\"/>";
    return "<root><lecture x=\"0\" y=\"0.2\" w=\"1\" h=\"0.8\" pri=\"1\" isBig=\"true\"/>"
           "<list count=\"4\" isExtens=\"true\">" +
           items + "</list></root>";
}

class ExtensibleLectureTest : public modetest::ModeManagerRig
{
protected:
    static void SetUpTestSuite()
    {
        TempAppDirSuite::SetUpTestSuite();
        const std::filesystem::path dir = std::filesystem::path(s_appDir) / "config" / "layoutxml";
        write(dir / "lectureMode.xml", lectureFile());
        write(dir / "extensionalStyle.xml",
              "<root><style name=\"lecture_4\" count=\"2\"><item pri=\"0\" style=\"lecture_4\"/>"
              "<item pri=\"1\" style=\"list\"/></style></root>");
    }
    void SetUp() override
    {
        ModeManagerRig::SetUp();
        bus = std::make_unique<hubtest::RecordingSubscriber>(
            std::set<std::string>{"v2:razuvoda:rooms:layouts:id:count"});
    }
    void TearDown() override
    {
        bus.reset();
        ModeManagerRig::TearDown();
    }
    // The vertical count last published, -1 before any.
    int verticalCount()
    {
        const auto notices = bus->notices();
        if (notices.empty())
            return -1;
        const std::string &data = notices.back().data;
        return std::stoi(data.substr(data.find(':') + 1));
    }
    std::size_t rectsShown() { return cache.selectVideoModeBean(10001).rects().size(); }
    // The list's own area: the screen's second part.
    void showListArea()
    {
        slothjson::Lurmont_t listArea;
        listArea.modeid = 10001;
        listArea.pri = 1;
        listArea.geo.size.w = 320;
        listArea.geo.size.h = 1080;
        manager->updateGeometry(modetest::encoded(listArea));
    }
    static slothjson::RRtcLayoutInfoRect_t sharePlace(int rectId)
    {
        slothjson::RRtcLayoutInfoRect_t rect;
        rect.rectid = rectId;
        rect.recttype = 3;
        return rect;
    }

    std::unique_ptr<hubtest::RecordingSubscriber> bus;
};

} // namespace

TEST_F(ExtensibleLectureTest, TheFolderGivesAnExtensibleLectureWithAList)
{
    const LayoutDescription lecture = LayoutXmlStore::instance()->layout(104);
    EXPECT_TRUE(lecture.isExtens);
    EXPECT_EQ(lecture.items.size(), 5u);
    show();
    EXPECT_EQ(cache.selectModeLayoutStyle(10001), 104);
    EXPECT_EQ(manager->listLayoutStyle(), -1);
}

TEST_F(ExtensibleLectureTest, TheListTakesAtLeastTheLecturesFixedAndSharePlaces)
{
    show();
    // Terminals 2 and 3 fixed in places 0 and 2, places 3 and 4 for the
    // share.
    manager->setLocalLayout(
        10001, 104, {fixedRect(0, 2), fixedRect(2, 3), sharePlace(3), sharePlace(4)}, false);
    EXPECT_EQ(manager->maxLectureFixRectId(), 2);
    EXPECT_EQ(manager->lectureRectCount(), 2);
    EXPECT_EQ(manager->shareRectIds(), (std::list<int>{3, 4}));
    // Four terminals, all placed by the lecture's five windows: the list
    // still takes the places the share needs beyond the fixed ones (two
    // more items than fixed places: up to the second share place, 4).
    EXPECT_EQ(manager->itemCount(10001), 4);
    EXPECT_EQ(verticalCount(), 4);

    // Only fixed places: the list takes up to the highest of them.
    manager->setLocalLayout(10001, 104, {fixedRect(0, 2), fixedRect(3, 3)}, false);
    EXPECT_EQ(manager->maxLectureFixRectId(), 3);
    EXPECT_TRUE(manager->shareRectIds().empty());
    EXPECT_EQ(verticalCount(), 3);

    // Only the big window's place fixed: the lecture counts from 0.
    manager->setLocalLayout(10001, 104, {fixedRect(0, 2)}, false);
    EXPECT_EQ(manager->maxLectureFixRectId(), 0);

    // Another layout leaves the figures and counts its own items only.
    manager->setLocalLayout(10001, 0, {}, false);
    EXPECT_EQ(rectsShown(), 4u);
}

TEST_F(ExtensibleLectureTest, ThisTerminalsShareShowsTheListAlone)
{
    show();
    showListArea();
    share(1);
    EXPECT_EQ(manager->listLayoutStyle(), 2000);
    EXPECT_EQ(cache.selectModeLayoutStyle(10001), 2000);
    EXPECT_EQ(verticalCount(), 4);
    EXPECT_EQ(rectsShown(), 4u);
    // A repeated pass keeps the list.
    manager->terminalListChanged();
    EXPECT_EQ(manager->listLayoutStyle(), 2000);

    // The thumbnail's style 1 has no list.
    manager->setLayoutThumbnail(2, true);
    EXPECT_EQ(manager->listLayoutStyle(), -1);
    manager->setLayoutThumbnail(1, true);
    EXPECT_EQ(manager->listLayoutStyle(), 2000);

    // The share ends: the lecture shows again.
    share(0);
    EXPECT_EQ(manager->listLayoutStyle(), -1);
    EXPECT_EQ(cache.selectModeLayoutStyle(10001), 104);

    // A remote share shows the lecture, not the list.
    share(2);
    EXPECT_EQ(manager->listLayoutStyle(), -1);
}

TEST_F(ExtensibleLectureTest, NoListOnTwoScreens)
{
    show(2);
    share(1);
    EXPECT_EQ(manager->listLayoutStyle(), -1);
    EXPECT_EQ(cache.selectModeLayoutStyle(10001), 104);
}

// The list of an extensible lecture is laid out again when a terminal
// joins; the places a chosen layout fixed stay fixed.
TEST_F(ExtensibleLectureTest, AJoinKeepsTheFixedPlacesOfTheLecture)
{
    // Eight terminals: three more than the lecture's five windows go to the
    // list, so each one more lengthens it.
    for (uint32_t id = 5; id <= 8; ++id)
        modetest::joinTerminal(cache, id);
    show();
    showListArea();
    manager->setLocalLayout(10001, 104, {fixedRect(0, 2), fixedRect(2, 3)}, false);
    ASSERT_EQ(verticalCount(), 3);
    ASSERT_EQ(cache.findRectSelectByRectId(10001, 2).termId().terId(), 3u);
    modetest::joinTerminal(cache, 9);
    manager->terminalJoin("9");
    ASSERT_EQ(verticalCount(), 4);
    EXPECT_EQ(cache.findRectSelectByRectId(10001, 0).termId().terId(), 2u);
    EXPECT_EQ(cache.findRectSelectByRectId(10001, 2).mode(), 4);
    EXPECT_EQ(cache.findRectSelectByRectId(10001, 2).termId().terId(), 3u);
}

namespace {

// A manager of its own over a cache of its own, as the rig makes them, with
// the pass shortcuts on or off.
struct LectureTwin
{
    explicit LectureTwin(bool shortcuts)
    {
        ctrl.setDaveVOCallback(&ui);
        ctrl.setVideoProcess(&engine);
        cache.updateConfTermIdByType(Zq::eTerminalType_Own, 1);
        // The layouts are laid out only in a conference.
        cache.updateConfActivity(2);
        for (uint32_t id = 1; id <= 4; ++id)
            modetest::joinTerminal(cache, id);
        manager = std::make_unique<RModeMgrBusinessV3>(RRtcBusinessConfig(&ctrl));
        manager->setPassShortcuts(shortcuts);
    }
    ~LectureTwin()
    {
        manager.reset();
        ctrl.setVideoProcess(nullptr);
        ctrl.setDaveVOCallback(nullptr);
    }
    // The main screen's selections and rectangles.
    std::string look()
    {
        std::string out = "selections";
        for (const RRtcRectSelectBean &b : cache.selectRect(10001))
            out += ' ' + std::to_string(b.rectId()) + ':' + std::to_string(b.mode()) + ':' +
                   std::to_string(b.termId().terId()) + ':' + std::to_string(b.isBigRect());
        out += " rects";
        for (const RRenderRect &r : cache.selectVideoModeBean(10001).rects())
            out += ' ' + std::to_string(r.rectId()) + '@' + std::to_string(r.rect().x) + ',' +
                   std::to_string(r.rect().y) + ',' + std::to_string(r.rect().width);
        return out;
    }
    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    hubtest::RecordingUi ui;
    modetest::RecordingEngine engine;
    std::unique_ptr<RModeMgrBusinessV3> manager;
};

} // namespace

// This terminal's share shows the list in a pass that lays the list's own
// places out and then applies the layout asked before over the lecture's:
// the lecture's own places are written again for it, as a manager that
// reads everything afresh writes them.
TEST_F(ExtensibleLectureTest, AnAskedLectureUnderTheListGivesWhatReadingAfreshGives)
{
    LectureTwin quick(true);
    LectureTwin plain(false);
    const std::vector<std::pair<const char *, std::function<void(LectureTwin &)>>> steps = {
        {"shown with the list's area",
         [](LectureTwin &t) {
             modetest::showScreens(*t.manager, 1);
             t.manager->start();
             slothjson::Lurmont_t listArea;
             listArea.modeid = 10001;
             listArea.pri = 1;
             listArea.geo.size.w = 320;
             listArea.geo.size.h = 1080;
             t.manager->updateGeometry(modetest::encoded(listArea));
             t.manager->modeLayoutProcess();
         }},
        {"the lecture asked with fixed places",
         [](LectureTwin &t) {
             t.manager->setLocalLayout(10001, 104, {fixedRect(0, 2), fixedRect(2, 3)}, false);
         }},
        {"this terminal shares",
         [](LectureTwin &t) {
             t.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 1);
             t.manager->updateShareState(std::string(), false);
         }},
        {"a pass during the share", [](LectureTwin &t) { t.manager->terminalListChanged(); }},
        {"the share ends",
         [](LectureTwin &t) {
             t.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 0);
             t.manager->updateShareState(std::string(), false);
         }},
    };
    bool listShown = false;
    for (const auto &[name, run] : steps) {
        run(quick);
        run(plain);
        EXPECT_EQ(quick.look(), plain.look()) << "after the step \"" << name << '"';
        listShown = listShown || quick.cache.selectModeLayoutStyle(10001) == 2000;
    }
    EXPECT_TRUE(listShown);
}
