/*
 * Checks how the screen presenter spreads the meeting's render views over the monitors, and what
 * it passes on to the layout engine, the share bar and the main window. The fixture registers
 * three screens over recording views and lets a test change the monitor count, the sharing state
 * and the audience flag as plain fields. A join then runs the presenter's slot directly, and the
 * notes the views kept are compared with the expected ones. Settings live in a temporary
 * directory, the screen limit in one ini file and the show type in another. The last test goes
 * through the room callback instead and has to wait for the outcome.
 */
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/presenters/RScreenControlBusiness.h"
#include "meetingui/presenters/tests/RenderFakes.h"
#include "qtcore/views/QZuvidScreenSignals.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

using namespace Zq::RDaveVOPresenter;
using namespace presenterfakes;

// A render view that notes "show x" and "hide".
class View : public RIRenderView, public Recorder
{
public:
    // Tests emit through this object to play a renderer whose picture changed size.
    QZuvidScreenSignals signals_;
    QZuvidScreenSignals *screenSignals() override { return &signals_; }
    Zq::RAbstractRender *render() override { return nullptr; }
    bool isExternalReleaseRender() override { return false; }
    void rtc_show(int x, int y, int w, int h) override
    {
        note("show " + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(w) + "x" +
             std::to_string(h));
    }
    void rtc_hide() override { note("hide"); }
    void setScreenTilte(const QString &) override {}
    void rtc_hideTitle(bool) override {}
    void setMarkBtnVisible(bool) override {}
    void rtc_update() override {}
};

// Keeps a size as "mode index WxH", so one string comparison checks the screen, the picture's
// index and the size together.
class Geometry : public RMeetingGeometrySink, public Recorder
{
public:
    void setGeometry(int mode, int index, int w, int h) override
    {
        note(std::to_string(mode) + " " + std::to_string(index) + " " + std::to_string(w) + "x" +
             std::to_string(h));
    }
};

// The audience flag reaches the presenter by this query: the fixture's join passes a default room
// info, so this answer alone tells an audience join from another.
class Room : public FakeRoom
{
public:
    bool audience = false;
    rudvane::RResult getRoomInfo(rudvane::RRoomInfo &info) override
    {
        info.isAudience = audience;
        return {};
    }
};

// The result is the smallest of monitors, screens and limit: 2 monitors, 3 screens and "3" give 2.
// A limit that is no number or lies below 1 counts as 1, so "-4" still leaves one screen, while 0
// monitors with "3" give 0.
TEST(ScreenCount, MaxCountMonitorsAndScreens)
{
    struct Case
    {
        int monitors, screens;
        const char *maxCount;
        int expected;
    } cases[] = {
        {2, 3, "1", 1},                                    // the default when the key is absent
        {2, 3, "3", 2},   {3, 3, "3", 3},  {3, 2, "3", 2}, // no more than the screens
        {2, 3, "abc", 1}, // not a number: the default, not "hide everything"
        {2, 3, "0", 1},   {2, 3, "-4", 1}, {0, 3, "3", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RScreenControlBusiness::screenCountFor(c.monitors, c.screens, c.maxCount),
                  c.expected)
            << c.monitors << " " << c.screens << " " << c.maxCount;
}

// The sharing window's bar, which hears whether the terminal that stopped
// sharing is a special one.
class TipBar : public FakeShareControlView
{
public:
    void showSpeicalTip(bool special) override
    {
        note(std::string("showSpeicalTip ") + (special ? "1" : "0"));
    }
};

// Members are destroyed in reverse order, so control, declared last, goes before the views, the
// fakes and the directory it works with. Keep it last when adding members.
class Screens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        param->roomControlMgr = &room;
        param->mainWindowView = &window;
        param->shareControlView = &bar;
        control = std::make_unique<RScreenControlBusiness>(dir.path());
        control->init(param);
        control->registerScreen({0, 100, {&main, &small}});
        control->registerScreen({1, 101, {&second}});
        control->registerScreen({2, 102, {&third}});
        control->setShareScreenView(&shareView);
        control->setGeometrySink(&geometry);
        // Monitors and sharing are read through callbacks, so a test changes the fields between
        // joins without building the presenter again.
        control->setMonitorCount([this] { return monitors; });
        control->setLocalSharing([this] { return sharing; });
    }
    // Stores the screen limit, clears the notes of the screens' views and the share view, and
    // confirms a join. A null limit removes the key: the cases of one test share the ini file, and
    // an earlier case's limit would otherwise stay in force. The notes of window, bar and geometry
    // are not cleared here.
    void join(const char *maxCount)
    {
        QSettings s(dir.filePath("zqapp.ini"), QSettings::IniFormat);
        if (maxCount)
            s.setValue("screen/maxcount", maxCount);
        else
            s.remove("screen/maxcount");
        // The limit has to be in the file before the slot runs; s is still alive at that point, so
        // its destructor would write too late.
        s.sync();
        for (Recorder *r :
             std::initializer_list<Recorder *>{&main, &small, &second, &third, &shareView})
            r->forget();
        // Called as a plain function, so the views have their calls by the time join returns and
        // the tests check without waiting.
        control->slot_RoomJoinConfirm(RFacadeResult(), RFacadeRoomInfo());
    }
    QTemporaryDir dir;
    Room room;
    FakeMainWindow window;
    TipBar bar;
    View main, small, second, third, shareView;
    Geometry geometry;
    int monitors = 2;
    bool sharing = false;
    std::shared_ptr<Param> param = std::make_shared<Param>();
    std::unique_ptr<RScreenControlBusiness> control;
};

// A list is the view's whole record for one join: {"hide"} wants exactly one hide, {} wants no
// call at all. With two monitors and a limit of 3, main and small show at x 0, second at x 1920,
// and third hides; with sharing on, second hides as well. With a single monitor while sharing,
// main gives way.
TEST_F(Screens, ShownByCountPriAndSharing)
{
    using V = std::vector<std::string>;
    const std::string at0 = "show 0,0,1920x1080", at1920 = "show 1920,0,1920x1080";
    struct Case
    {
        const char *what;
        int monitors;
        const char *maxCount;
        bool sharing, audience;
        V main, small, second, third;
    } cases[] = {
        {"two monitors, no maxcount", 2, nullptr, false, false, {at0}, {at0}, {"hide"}, {"hide"}},
        {"one screen, sharing", 1, "3", true, false, {"hide"}, {}, {"hide"}, {"hide"}},
        {"maxcount 3, two monitors", 2, "3", false, false, {at0}, {at0}, {at1920}, {"hide"}},
        {"two screens, sharing", 2, "3", true, false, {at0}, {at0}, {"hide"}, {"hide"}},
        {"three screens", 3, "3", false, false, {at0}, {at0}, {at0}, {at0}},
        {"three screens, sharing", 3, "3", true, false, {}, {}, {}, {}},
        {"maxcount not a number", 2, "x", false, false, {at0}, {at0}, {"hide"}, {"hide"}},
        {"audience: no small video", 2, nullptr, false, true, {at0}, {}, {"hide"}, {"hide"}},
        {"no monitor: everything hidden",
         0,
         "3",
         false,
         false,
         {"hide"},
         {"hide"},
         {"hide"},
         {"hide"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        monitors = c.monitors;
        sharing = c.sharing;
        room.audience = c.audience;
        join(c.maxCount);
        EXPECT_EQ(main.calls(), c.main);
        EXPECT_EQ(small.calls(), c.small);
        EXPECT_EQ(second.calls(), c.second);
        EXPECT_EQ(third.calls(), c.third);
        EXPECT_EQ(shareView.count("hide"), c.monitors == 0 ? 1 : 0);
    }
    // The show type, missing before, is written back.
    EXPECT_EQ(QSettings(dir.filePath("davevo.ini"), QSettings::IniFormat)
                  .value("/render/selectshowtype", -1)
                  .toInt(),
              0);
}

// The show type in use is written back where the file does not hold it
// (missing or unreadable: 0), and a file that holds it is not written at
// all (each write replaces the file).
TEST_F(Screens, TheShowTypeIsWrittenBackOnlyWhereTheFileDoesNotHoldIt)
{
    const QString ini = dir.filePath("davevo.ini");
    // The inode number stands for the file's identity: a write that puts a new file in place
    // changes it even if the content stays the same. 0 means the file could not be examined.
    const auto fileId = [&ini] {
        struct stat st = {};
        return ::stat(QFile::encodeName(ini).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const struct
    {
        const char *what;
        const char *stored; // null: no key
        int held;
        bool written;
    } cases[] = {
        {"no key", nullptr, 0, true},
        {"0", "0", 0, false},
        {"2", "2", 2, false},
        {"not a number", "x", 0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The inner block ends the object's life, which writes the settings before the inode
            // is taken. The camera key gives the file some content in the "no key" case too, so
            // there is a file to compare.
            QSettings s(ini, QSettings::IniFormat);
            s.setValue("/video/cameramirror", true);
            if (c.stored)
                s.setValue("/render/selectshowtype", c.stored);
            else
                s.remove("/render/selectshowtype");
        }
        const ino_t before = fileId();
        // The join's own limit goes to zqapp.ini, so a new inode on davevo.ini comes from the
        // presenter.
        join(nullptr);
        EXPECT_EQ(fileId() != before, c.written);
        // Compared as text: a leftover "x" would turn into 0 in a number conversion and pass
        // unnoticed.
        EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("/render/selectshowtype").toString(),
                  QString::number(c.held));
    }
}

TEST_F(Screens, SizesReachTheLayoutEngineUnderTheirScreensMode)
{
    // Sizes from the first screen arrive under mode 10001 and from the second under 10002, both
    // with index 0. An audience picture's size comes through the main window and goes under the
    // first screen's mode with the index it carries, here 1.
    emit main.signals_.signal_sizeChanged(1280, 720);
    emit second.signals_.signal_sizeChanged(1920, 1080);
    window.signal_audienceSizeChanged(640, 360, 1);
    EXPECT_EQ(geometry.calls(), (std::vector<std::string>{"10001 0 1280x720", "10002 0 1920x1080",
                                                          "10001 1 640x360"}));
}

class Bar : public FakeShareControlView
{
};

TEST_F(Screens, MonitorRemovedWhileSharing)
{
    // Equal second and third arguments end the share. No special-type callback is installed yet,
    // and the tip then comes with 0.
    control->slot_screen_count_changed(1, 7, 7);
    EXPECT_EQ(bar.count("slot_stop_share"), 1);
    EXPECT_EQ(bar.count("showSpeicalTip 0"), 1);
    // A special terminal's share ends with its own tip.
    control->setLocalSpecialType([] { return true; });
    control->slot_screen_count_changed(1, 7, 7);
    EXPECT_EQ(bar.count("slot_stop_share"), 2);
    EXPECT_EQ(bar.count("showSpeicalTip 1"), 1);
    control->setLocalSpecialType([] { return false; });
    // Differing arguments, 7 and 8, leave the share alone and tell the main window instead. With 0
    // as the third argument neither happens, so both counts stay as they were.
    control->slot_screen_count_changed(1, 7, 8);
    EXPECT_EQ(window.count("setCurrentStateResiveShare"), 1);
    control->slot_screen_count_changed(1, 7, 0);
    EXPECT_EQ(bar.count("slot_stop_share"), 2);
    EXPECT_EQ(window.count("setCurrentStateResiveShare"), 1);
}

// The meeting's terminal list, reported by the library on its thread: the
// layout engine is told the screens in use and that they are all there (it
// then starts laying them out); a failed list tells it nothing.
TEST(ScreenControlUserList, TheTerminalListTellsTheLayoutEngineTheScreens)
{
    QTemporaryDir dir;
    RRtcRoomCallBack room;
    NullVideoStreamMgr streams;
    auto param = std::make_shared<Param>();
    param->roomCallBack = &room;
    param->videoStreamMgr = &streams;
    RScreenControlBusiness control(dir.path());
    control.init(param);
    RFacadeResult failed;
    failed.bSuccess = false;
    // The failed report goes first, so a call it caused would show up as an extra entry in the
    // exact list compared below.
    room.onUserListConfirm(failed);
    room.onUserListConfirm(RFacadeResult());
    EXPECT_TRUE(QTest::qWaitFor([&] { return streams.count("screensFinished") == 1; }, 30000));
    EXPECT_EQ(streams.calls(), (std::vector<std::string>{"setScreens", "screensFinished"}));
}

} // namespace
