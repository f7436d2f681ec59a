// The small-video window in a meeting as Jolvern runs it (the program's own
// set-up): handed by the engine to the meeting window, which takes it over, and made render view 1
// of the primary screen, so the rectangles a layout puts in view 1 are drawn
// in its strip. The layout here is the test's own (the user in the video
// area, the scene's two peers in the strip); the strip shows when the layout
// manager reports its rectangles, names the speaker the room reports, goes
// without rectangles, and is closed by the window's leave.
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/meetingcore/ZQPaasEngineImpl.h"
#include "meetingui/presenters/RMeetingLayoutSource.h"
#include "meetingui/presenters/RMeetingPresenters.h"
#include "meetingui/presenters/RRenderBusiness.h"
#include "meetingui/video/RSmallVideoWidget.h"
#include "programs/meeting/tests/JoinedMeeting.h"
#include "programs/meeting/tests/StripLayout.h"
#include "qtcore/views/RIMainWindowView.h"
#include "render/RRazUvodaRender.h"
#include "rtcbusiness/meeting/facade/LurmontCallBack.h"
#include "rtcbusiness/meeting/facade/LurmontMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "rtcbusiness/meeting/facade/RVideoStreamCallBack.h"
#include "rtcbusiness/meeting/facade/RVideoStreamMgr.h"
#include "rtcbusiness/shared/components/RRoomCallBack.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

using meetingtest::JoinedMeeting;
using Zq::RDaveVOPresenter::Param;
using Zq::RDaveVOPresenter::ZQPaasEngineImpl;
using Zq::RDaveVOView::RMainWindow;

TEST(SmallVideoWiring, TheEngineHandsTheStripToTheWindowAndItsRectanglesAreDrawnInIt)
{
    // Jolvern's own set-up, the tiles laid out by the test's layout.
    meetingtest::StripLayout layout;
    JoinedMeeting m;
    m.layoutSource = &layout;
    ASSERT_NO_FATAL_FAILURE(m.enter());
    RMainWindow *window = m.ui->meetingWindow();
    ZQPaasEngineImpl *engine = m.engine;

    // Taken over by the meeting window, and a render of the meeting's.
    Zq::RDaveVOView::RSmallVideoWidget *strip = m.ui->smallVideo.window();
    ASSERT_NE(strip, nullptr) << "the engine made no small-video window";
    EXPECT_EQ(strip->parentWidget(), window);
    EXPECT_EQ(window->smallVideoWidget(), strip);
    ASSERT_NE(engine->smallRender(), nullptr) << "the strip is no render of the meeting's";
    EXPECT_FALSE(strip->isVisible()) << "shown before any layout asked for it";

    ASSERT_NO_FATAL_FAILURE(m.arrive());
    const std::shared_ptr<Param> param = engine->param();
    layout.own = param->roomControlMgr->getUserId(rudvane::eRUserIdType(4));
    ASSERT_NE(layout.own, 0);

    // The layout manager reports the strip's two rectangles: the strip shows
    // with them, and the peers' rectangles are channels of its render, the
    // user's of the video area's.
    rudvane::LurmontMgr *layouts = param->rtcRoot->getLayoutMgr();
    ASSERT_NE(layouts, nullptr);
    ASSERT_NE(layouts->getCallBack(), nullptr) << "nobody hears the layout's window count";
    // The library's own speaker layout, with the others in the room, wants
    // the strip (until then its notices hide it).
    Zq::RDaveVOPresenter::RRenderBusiness *render = engine->presenters()->render();
    ASSERT_TRUE(QTest::qWaitFor([&] { return render->smallVideoWanted(); }, 30000))
        << "the library's layout never wanted the strip";
    render->slot_LayoutChanged();
    layouts->getCallBack()->onWindowsChannelCountChanged(2);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return strip->isVisible() && strip->rectCount() == 2; }, 30000))
        << "strip visible " << strip->isVisible() << " with " << strip->rectCount()
        << " rectangles";
    EXPECT_NE(engine->smallRender()->channel(1), nullptr) << "Ada is not drawn in the strip";
    EXPECT_NE(engine->smallRender()->channel(2), nullptr) << "Bo is not drawn in the strip";
    EXPECT_EQ(engine->smallRender()->channel(0), nullptr);
    EXPECT_NE(engine->mainRender()->channel(0), nullptr) << "the user is not in the video area";
    EXPECT_EQ(engine->mainRender()->channel(1), nullptr) << "Ada is drawn in the video area";
    // Placed inside the meeting window, below its bars.
    EXPECT_TRUE(window->frameGeometry().contains(strip->geometry().topLeft()));

    // The room names the speaker: in the library's speaker layout (a lecture
    // layout) the strip's label names Ada, whose microphone is open; one
    // whose microphone is not known open is named by nobody.
    rudvane::RRoomCallBack *room = param->roomControlMgr->getCallBack();
    ASSERT_NE(room, nullptr);
    QLabel *speaker = strip->speakerLabel();
    ASSERT_NE(speaker, nullptr);
    room->onUserSpeakConfirm(int(meetingtest::kAda), "Ada");
    EXPECT_TRUE(QTest::qWaitFor([&] { return speaker->text() == QStringLiteral("Ada"); }, 30000))
        << "the strip names " << speaker->text().toStdString();
    room->onUserSpeakConfirm(4242, "Cy");
    EXPECT_TRUE(QTest::qWaitFor([&] { return speaker->text() != QStringLiteral("Ada"); }, 30000));
    EXPECT_NE(speaker->text().toStdString(), "Cy")
        << "a speaker without an open microphone is named";

    // No rectangle left for it: it goes.
    const std::int64_t own = layout.own;
    layout.own = 0;
    render->slot_LayoutChanged();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !strip->isVisible(); }, 30000))
        << "the strip stayed without rectangles";

    // The window's leave closes it (the program then leaves the room).
    layout.own = own;
    render->slot_LayoutChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip->isVisible(); }, 30000));
    window->signal_leaveMeet();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !strip->isVisible(); }, 30000))
        << "the strip stayed after the leave";
}

namespace {

// A layout report of the library's that asks for the strip: its speaker
// layout on both screens.
rudvane::LurmontOptionsList speakerLayouts()
{
    rudvane::LurmontOptionsList layouts;
    for (int screen = 0; screen < 2; ++screen) {
        rudvane::RScreenLayout entry;
        entry.iLayoutStyle = 104;
        entry.iScreenIndex = screen;
        entry.iShareRectId = -1;
        layouts.layouts.push_back(entry);
    }
    return layouts;
}

} // namespace

// The render presenter asks for the strip after each of the library's layout
// reports (rShow): without rectangles of its own it stays away rather than
// stand empty and black over the video area; a report while the window is
// minimised puts it away with its video off, and the window's restore
// brings it back with both rectangles' video.
TEST(SmallVideoWiring, TheLayoutsRequestShowsTheStripOnlyWithItsRectanglesAndFollowsAMinimise)
{
    meetingtest::StripLayout layout;
    JoinedMeeting m;
    m.layoutSource = &layout;
    ASSERT_NO_FATAL_FAILURE(m.join());
    RMainWindow *window = m.ui->meetingWindow();
    ZQPaasEngineImpl *engine = m.engine;
    Zq::RDaveVOView::RSmallVideoWidget *strip = m.ui->smallVideo.window();
    ASSERT_NE(strip, nullptr);
    const std::shared_ptr<Param> param = engine->param();
    Zq::RDaveVOPresenter::RRenderBusiness *render = engine->presenters()->render();

    // The library's own speaker layout wants the strip, while the layout
    // gives it no rectangle yet: the strip has none and is not shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return render->smallVideoWanted(); }, 30000));
    EXPECT_EQ(strip->rectCount(), 0);
    EXPECT_FALSE(strip->isVisible()) << "an empty strip of " << strip->width() << "x"
                                     << strip->height() << " stands over the video area";

    // With its two rectangles it shows.
    layout.own = param->roomControlMgr->getUserId(rudvane::eRUserIdType(4));
    ASSERT_NE(layout.own, 0);
    render->slot_LayoutChanged();
    rudvane::LurmontMgr *layouts = param->rtcRoot->getLayoutMgr();
    ASSERT_NE(layouts->getCallBack(), nullptr);
    layouts->getCallBack()->onWindowsChannelCountChanged(2);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return strip->isVisible() && strip->rectCount() == 2; }, 30000));
    const int videoHeight = strip->height();

    // Minimised, the next layout report puts it away with its video off.
    window->showMinimized();
    ASSERT_TRUE(window->isMinimized());
    rudvane::RVideoStreamCallBack *streams = param->videoStreamMgr->getCallBack();
    ASSERT_NE(streams, nullptr) << "nobody hears the library's layout reports";
    streams->onLayoutChanged(speakerLayouts());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !strip->isVisible(); }, 30000))
        << "the strip stayed over the minimised window";
    EXPECT_FALSE(strip->videoShown());

    // Restored, it is back inside the window with both rectangles' video.
    window->showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return strip->isVisible(); }, 30000))
        << "the restore did not bring the strip back";
    EXPECT_TRUE(strip->videoShown());
    EXPECT_EQ(strip->currentPage(), 0) << "the strip shows its caption, not its video";
    EXPECT_EQ(strip->height(), videoHeight) << "not sized for its two rectangles";
    EXPECT_TRUE(window->frameGeometry().contains(strip->geometry().topLeft()));
}

// The strip follows the rectangles the layout binds to it, whatever the
// layout manager's window count says: a layout that puts both peers in the
// strip shows it as tall as two tiles without any count from the library
// (which counts the windows of its own speaker layout, not of this one), a
// lower count leaves the tiles whole, and the layout that takes them back
// puts the strip away.
TEST(SmallVideoWiring, TheStripHoldsTheRectanglesItsLayoutGivesIt)
{
    meetingtest::StripLayout layout;
    JoinedMeeting m;
    m.layoutSource = &layout;
    ASSERT_NO_FATAL_FAILURE(m.join());
    Zq::RDaveVOView::RSmallVideoWidget *strip = m.ui->smallVideo.window();
    ASSERT_NE(strip, nullptr);
    const std::shared_ptr<Param> param = m.engine->param();
    Zq::RDaveVOPresenter::RRenderBusiness *render = m.engine->presenters()->render();
    ASSERT_TRUE(QTest::qWaitFor([&] { return render->smallVideoWanted(); }, 30000));
    EXPECT_FALSE(strip->isVisible()) << "shown before its layout gave it a rectangle";

    layout.own = param->roomControlMgr->getUserId(rudvane::eRUserIdType(4));
    ASSERT_NE(layout.own, 0);
    render->slot_LayoutChanged();
    ASSERT_EQ(m.engine->smallRender()->rects().size(), 2u);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return strip->isVisible() && strip->rectCount() == 2; }, 30000))
        << "the strip with its two rectangles: visible " << strip->isVisible() << ", sized for "
        << strip->rectCount();

    rudvane::LurmontMgr *layouts = param->rtcRoot->getLayoutMgr();
    ASSERT_NE(layouts->getCallBack(), nullptr);
    layouts->getCallBack()->onWindowsChannelCountChanged(1);
    // The count reaches the presenter queued; the layout's next report comes
    // after it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    render->slot_LayoutChanged();
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->rectCount(), 2) << "sized for fewer tiles than it draws";

    layout.own = 0;
    render->slot_LayoutChanged();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !strip->isVisible(); }, 30000))
        << "the strip stayed without rectangles";
}

// A hidden strip gives its native window back, and the next show makes
// another: the windows a share leaves out of its picture hold the strip's
// id of now, never the one of a native window that is gone (an id the window
// system may hand out again, or refuse in the whole list).
TEST(SmallVideoWiring, TheWindowsLeftOutOfAShareHoldTheStripsIdOfNow)
{
    meetingtest::StripLayout layout;
    JoinedMeeting m;
    m.layoutSource = &layout;
    ASSERT_NO_FATAL_FAILURE(m.join());
    Zq::RDaveVOView::RSmallVideoWidget *strip = m.ui->smallVideo.window();
    ASSERT_NE(strip, nullptr);
    // What the share presenter hears from the meeting window and the
    // small-video component, as the set of windows it leaves out.
    std::set<std::uintptr_t> excluded;
    const auto hear = [&](HWND id, bool shown) {
        const auto key = reinterpret_cast<std::uintptr_t>(id);
        if (shown)
            excluded.insert(key);
        else
            excluded.erase(key);
    };
    boost::signals2::scoped_connection fromWindow =
        m.ui->meetingWindow()->signal_excludedWindowListChanged.connect(hear);
    boost::signals2::scoped_connection fromStrip =
        m.ui->smallVideo.signal_excludedWindowListChanged.connect(hear);
    const std::shared_ptr<Param> param = m.engine->param();
    Zq::RDaveVOPresenter::RRenderBusiness *render = m.engine->presenters()->render();
    const std::int64_t own = param->roomControlMgr->getUserId(rudvane::eRUserIdType(4));
    ASSERT_NE(own, 0);

    std::set<std::uintptr_t> seen;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        layout.own = own;
        render->slot_LayoutChanged();
        ASSERT_TRUE(QTest::qWaitFor([&] { return strip->isVisible(); }, 30000));
        const auto id = static_cast<std::uintptr_t>(strip->winId());
        EXPECT_EQ(seen.count(id), 0u) << "the id of a native window given back";
        seen.insert(id);
        EXPECT_EQ(excluded.count(id), 1u) << "the strip shown is not left out";
        // Hidden, its native window goes on the next turn of the event loop.
        layout.own = 0;
        render->slot_LayoutChanged();
        ASSERT_FALSE(strip->isVisible());
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !strip->testAttribute(Qt::WA_WState_Created); }, 30000));
        EXPECT_EQ(excluded.count(id), 0u) << "the id of the native window gone is still left out";
    }
}

// The user makes the meeting window larger: the small video window keeps
// its place in proportion to the window.
TEST(SmallVideoWiring, TheStripKeepsItsPlaceInProportionWhenTheWindowIsResized)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    RMainWindow *window = m.ui->meetingWindow();
    Zq::RDaveVOView::RSmallVideoWidget *strip = m.ui->smallVideo.window();
    ASSERT_NE(strip, nullptr);
    strip->show();
    const QPoint offset = strip->pos() - window->pos();
    const QSize before = window->size();
    ASSERT_GT(offset.x(), 0);
    ASSERT_GT(before.width(), strip->width());

    window->resize(before.width() + 300, before.height() + 100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() != before; }, 30000));
    const double sx =
        double(window->width() - strip->width()) / double(before.width() - strip->width());
    const int expectedX = window->pos().x() + static_cast<int>(offset.x() * sx);
    EXPECT_TRUE(QTest::qWaitFor([&] { return strip->pos().x() == expectedX; }, 30000))
        << "the strip stands at x " << strip->pos().x() << " of the window's " << window->pos().x()
        << ", not at " << expectedX;
}
