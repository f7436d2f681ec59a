// The older mode manager's first form of the poll step beside its second,
// the gallery count the first form reads for the automatic style, and the
// layouts it keeps by priority.

#include "ModeVariantRig.h"

#include "messages/Lurmont_t.h"
#include "messages/RScreens_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/videomode/RModeMgrBusiness.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace Zq::RRtc;
using namespace modetest;

namespace {

using Rects = std::vector<slothjson::RRtcLayoutInfoRect_t>;

slothjson::RRtcLayoutInfoRect_t rect(int type, int terminal, int video)
{
    slothjson::RRtcLayoutInfoRect_t r;
    r.recttype = type;
    r.termid = terminal;
    r.videoid = video;
    return r;
}

// Rectangles of the default type (3) only.
Rects plain(std::size_t n)
{
    return Rects(n, rect(3, 0, 0));
}

RModeMgrBusiness &older(Rig &r)
{
    return *static_cast<RModeMgrBusiness *>(r.manager.get());
}

// Shows `count` screens (the main one and the next ones) to the manager.
void showScreens(Rig &r, int count)
{
    slothjson::RScreens_t screens;
    for (int i = 0; i < count; ++i) {
        slothjson::RScreen_t screen;
        screen.id = i;
        screen.options.modeid = 10001 + i;
        screen.options.is_hidden = false;
        screens.screens.push_back(screen);
    }
    r.manager->screenCountChanged(encoded(screens));
    ASSERT_EQ(r.manager->getScreenCount(), count);
}

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// What the trace log got during one call, at info level and above.
class LogWatch
{
public:
    explicit LogWatch(const std::string &folder)
    {
        // The program may have no trace log yet, or one in the folder of a
        // suite gone: the lines go to a file of this suite's.
        if (!Zq::RLog::traceLogger()) {
            EXPECT_TRUE(Zq::RLog::init(folder));
        }
        EXPECT_FALSE(Zq::RLog::CreateTraceCache(0, 1, folder).empty());
        m_level = Zq::RLog::traceLevel();
        Zq::RLog::setTraceLevel(2);
        m_start = readFile(Zq::RLog::currentLogFile()).size();
    }
    ~LogWatch() { Zq::RLog::setTraceLevel(m_level); }
    // The lines written since the last call (or the start).
    std::string take()
    {
        const std::string all = readFile(Zq::RLog::currentLogFile());
        const std::string lines = all.substr(std::min(m_start, all.size()));
        m_start = all.size();
        return lines;
    }

private:
    int m_level = 0;
    std::size_t m_start = 0;
};

const char kStepLine[] = "RModeMgrBusiness::getSyncLayoutStep:start:";

class OlderModeManagerPollStepTest : public TempAppDirSuite
{
};

} // namespace

// Both forms count the layout's places less the fixed ones of type 1 showing
// ordinary terminals, plus the further screens, less the special terminals'
// places; the first form leaves fixed rectangles of type 4 in and always
// gives the sharer a place. Each row on a manager of its own (this terminal
// 1, one screen unless told).
TEST_F(OlderModeManagerPollStepTest, TheFirstFormCountsWhereTheSecondDiffers)
{
    struct Row
    {
        const char *what;
        int screens;
        uint32_t sharer;
        int style;
        Rects rects;
        int first;
        int second;
    };
    const std::vector<Row> rows = {
        // Two fixed ordinary terminals of five: 3 places + 1 more screen - 1.
        {"two screens, two fixed ordinary terminals",
         2,
         0,
         4,
         {rect(3, 0, 0), rect(1, 2, 0), rect(1, 3, 0), rect(3, 0, 0), rect(3, 0, 0)},
         3,
         3},
        // A fixed rectangle of type 4 stays a place in the first form.
        {"a rectangle of type 4 on an ordinary terminal",
         1,
         0,
         4,
         {rect(3, 0, 0), rect(1, 2, 0), rect(4, 3, 0), rect(3, 0, 0), rect(3, 0, 0)},
         3,
         2},
        // This terminal shares its lecture (100): only the second form gives
        // the share no place.
        {"this terminal shares the lecture", 1, 1, 100, plain(5), 3, 4},
        {"another terminal shares the lecture", 1, 2, 100, plain(5), 3, 3},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        for (const bool first : {true, false}) {
            Rig r(true);
            if (row.screens > 1)
                showScreens(r, row.screens);
            r.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, row.sharer);
            int step = 0;
            const bool changed = first ? older(r).getSyncLayoutStep(row.style, row.rects, step)
                                       : older(r).getSyncLayoutStep_V2(row.style, row.rects, step);
            const int expected = first ? row.first : row.second;
            EXPECT_EQ(step, expected) << (first ? "first form" : "second form");
            EXPECT_EQ(changed, expected != 1);
            EXPECT_EQ(older(r).syncLayoutStep(), expected);
            EXPECT_EQ(r.cache.selectPollStep(), expected);
        }
    }
}

// The same step twice: the second answer is false, logs nothing and leaves
// the cache's poll step alone, yet the step is reported; a place fixed on
// this terminal's own source is no ordinary one.
TEST_F(OlderModeManagerPollStepTest, TheSameStepAgainIsNoChange)
{
    Rig r(true);
    LogWatch log(s_appDir + "/log");
    const int ownVideo = r.cache.termState(1).selectPrimryVideoId();
    const Rects rects = {rect(1, 1, ownVideo), rect(1, 2, 0), rect(3, 0, 0), rect(3, 0, 0)};
    int step = 0;
    ASSERT_TRUE(older(r).getSyncLayoutStep(4, rects, step));
    // 3 places (the own one kept) + 0 further screens - 1.
    EXPECT_EQ(step, 2);
    const std::string first = log.take();
    EXPECT_NE(first.find(std::string(kStepLine) + "iRealRectCount:3, speakerId:0,shareId:0, "
                                                  "lockId:0, localId:1, speicalCount:1, icount:1, "
                                                  "screenCount:1, step:2"),
              std::string::npos)
        << first;

    r.cache.updatePollStep(7);
    step = 0;
    EXPECT_FALSE(older(r).getSyncLayoutStep(4, rects, step));
    EXPECT_EQ(step, 2);
    EXPECT_EQ(r.cache.selectPollStep(), 7);
    const std::string second = log.take();
    EXPECT_EQ(second.find(kStepLine), std::string::npos) << second;
}

// The automatic style in the first form: the second form answers false and
// counts nothing, the first counts the gallery of the main mode.
TEST_F(OlderModeManagerPollStepTest, TheAutomaticStyleCountsTheGallery)
{
    // The main mode shows a gallery of the three terminals: it keeps the
    // count of its rectangles, which the step reads even when a terminal
    // has left since.
    {
        Rig r(true);
        r.show();
        r.manager->setLocalLayout(10001, 0, {}, false);
        ASSERT_EQ(r.manager->selectLayoutStyle(10001), 0);
        ASSERT_EQ(r.cache.selectRect(10001).size(), 3u);
        EXPECT_EQ(older(r).getAutoRectCount(), 3);
        int step = 99;
        EXPECT_FALSE(older(r).getSyncLayoutStep_V2(0, {}, step));
        EXPECT_EQ(step, 99);
        r.cache.removeItem(3);
        // max(3 rectangles, 2 terminals) + 0 further screens - 1.
        ASSERT_TRUE(older(r).getSyncLayoutStep(0, {}, step));
        EXPECT_EQ(step, 2);
        // Another style shown: no gallery count; the end of the conference
        // clears it too.
        r.manager->setLocalLayout(10001, 4, {}, false);
        ASSERT_EQ(r.manager->selectLayoutStyle(10001), 4);
        EXPECT_EQ(older(r).getAutoRectCount(), 0);
        r.manager->setLocalLayout(10001, 0, {}, false);
        ASSERT_EQ(older(r).getAutoRectCount(), 2);
        r.manager->reset();
        EXPECT_EQ(older(r).getAutoRectCount(), 0);
    }
    // The main mode shows no gallery: one is laid out for the count alone,
    // and what the mode shows stays as it was.
    {
        Rig r(true);
        r.show();
        ASSERT_NE(r.manager->selectLayoutStyle(10001), 0);
        const std::list<RRtcRectSelectBean> shown = r.cache.selectRect(10001);
        int step = 0;
        // Three terminals in the gallery + 0 further screens - 1.
        ASSERT_TRUE(older(r).getSyncLayoutStep(0, plain(5), step));
        EXPECT_EQ(step, 2);
        EXPECT_EQ(r.cache.selectRect(10001), shown);
        EXPECT_NE(r.manager->selectLayoutStyle(10001), 0);
        EXPECT_EQ(older(r).getAutoRectCount(), 0);
    }
}

// The gallery's count is at least the terminals it shows: the online ones,
// or, with the no-video filter, those with open video (this terminal alone
// when none has).
TEST_F(OlderModeManagerPollStepTest, TheGalleryCountsAtLeastTheTerminalsItShows)
{
    Rig r(true);
    r.show();
    r.manager->setLocalLayout(10001, 0, {}, false);
    ASSERT_EQ(older(r).getAutoRectCount(), 3);
    // Three more terminals since the gallery was laid out: 6 online.
    for (uint32_t id = 4; id <= 6; ++id)
        joinTerminal(r.cache, id);
    int step = 0;
    // max(3 rectangles, 6 terminals) + 0 further screens - 1.
    ASSERT_TRUE(older(r).getSyncLayoutStep(0, {}, step));
    EXPECT_EQ(step, 5);
    // Nobody's video is open: this terminal alone is counted, and, idle,
    // takes no special place: max(3, 1) + 0 - 0.
    setNoVideoFilter(r, true);
    ASSERT_TRUE(r.cache.selectLayoutTerms_openVideo().empty());
    ASSERT_TRUE(older(r).getSyncLayoutStep(0, {}, step));
    EXPECT_EQ(step, 3);
}

// A gallery of 30 terminals: at most 25 places are counted, and a step above
// 20 polls 25.
TEST_F(OlderModeManagerPollStepTest, ALargeGalleryPollsTwentyFive)
{
    Rig r(true);
    for (uint32_t id = 4; id <= 30; ++id)
        joinTerminal(r.cache, id);
    r.show();
    r.manager->setLocalLayout(10001, 0, {}, false);
    ASSERT_EQ(r.manager->selectLayoutStyle(10001), 0);
    LogWatch log(s_appDir + "/log");
    int step = 0;
    ASSERT_TRUE(older(r).getSyncLayoutStep(0, {}, step));
    EXPECT_EQ(step, 25);
    const std::string lines = log.take();
    EXPECT_NE(lines.find(std::string(kStepLine) + "iRealRectCount:25,"), std::string::npos)
        << lines;
}

// Layouts kept by priority: one per priority under each key, replaced by a
// later one of the same priority; the modes' own geometry is another thing.
TEST_F(OlderModeManagerPollStepTest, LayoutsKeptByPriority)
{
    Rig r(true);
    r.show();
    const RRect main = r.manager->selectGeometry(10001, 0);
    ASSERT_EQ(main.width, 1920);
    const auto layout = [](int pri, int width) {
        slothjson::Lurmont_t l;
        l.modeid = 10001;
        l.pri = pri;
        l.geo.size.w = width;
        l.geo.size.h = 10;
        return l;
    };
    struct Step
    {
        int key;
        slothjson::Lurmont_t layout;
        // The widths kept under the key afterwards, in order.
        std::vector<int> widths;
    };
    const std::vector<Step> steps = {
        {10001, layout(0, 100), {100}},
        {10001, layout(1, 200), {100, 200}},
        {10001, layout(0, 300), {300, 200}},
        {5, layout(0, 400), {400}},
    };
    for (const Step &s : steps) {
        older(r).updateGeometryByModeV3(s.key, s.layout);
        std::vector<int> widths;
        for (const slothjson::Lurmont_t &l : older(r).geometryByPriority(s.key).layouts)
            widths.push_back(l.geo.size.w);
        EXPECT_EQ(widths, s.widths) << "key " << s.key;
    }
    EXPECT_EQ(older(r).geometryByPriority(10001).layouts.size(), 2u);
    EXPECT_TRUE(older(r).geometryByPriority(6).layouts.empty());
    const RRect after = r.manager->selectGeometry(10001, 0);
    EXPECT_EQ(after.width, main.width);
    EXPECT_EQ(after.height, main.height);
    EXPECT_EQ(r.manager->selectGeometry(10001, 1).width, 0);
}

// How a mode's geometry and a layout kept by priority are taken, as the log
// tells it: a mode's first layout, one of a new priority appended, one of a
// known priority replaced.
TEST_F(OlderModeManagerPollStepTest, TheGeometryLogTellsHowALayoutWasKept)
{
    Rig r(true);
    LogWatch log(s_appDir + "/log");
    const std::string v2 = "RModeMgrBusiness::updateGeometryByModeV2:";
    const std::string start = v2 + "eRtcMode:10002, vector.size():0";
    const std::string contains = v2 + "m_nModeGeometryMap. contain mode";
    struct Row
    {
        int pri;
        const char *outcome;
    };
    for (const Row row : {Row{0, "33333333"}, Row{1, "   222222"}, Row{0, "    111111"}}) {
        slothjson::Lurmont_t layout;
        layout.modeid = 10002;
        layout.pri = row.pri;
        layout.geo.size.w = 640;
        layout.geo.size.h = 360;
        r.manager->updateGeometry(encoded(layout));
        const std::string lines = log.take();
        const auto at = lines.find(start);
        ASSERT_NE(at, std::string::npos) << lines;
        const auto outcome = lines.find(contains + row.outcome, at);
        EXPECT_NE(outcome, std::string::npos) << row.outcome << "\n" << lines;
        // The mode's entry is named before a replacement or an append.
        const std::size_t named = lines.find(contains + "\n", at);
        if (std::string(row.outcome) == "33333333") {
            EXPECT_EQ(named, std::string::npos) << lines;
        } else {
            EXPECT_LT(named, outcome) << lines;
        }
    }
    slothjson::Lurmont_t kept;
    kept.rects.resize(2);
    older(r).updateGeometryByModeV3(5, kept);
    const std::string lines = log.take();
    EXPECT_NE(lines.find("RModeMgrBusiness::updateGeometryByModeV3:modepri:5, vector.size():2"),
              std::string::npos)
        << lines;
}
