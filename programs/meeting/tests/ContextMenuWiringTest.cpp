// The meeting window's context menu in a meeting as Jolvern runs it: the
// program's own set-up over the real engine and the RTC library's facade,
// joined through a local HTTPS stand-in on the loopback call with the
// scene's two peers. A
// right click on a peer's tile must find that peer through the library's
// layout (which measures the video area as the window lays it out, not as it
// was made), open the menu with the chair's items, and its Mute item must
// reach the call server as a mute of the peer's terminal.
#include "meetingui/mainwindow/RContextMenu.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/ZQPaasEngineImpl.h"
#include "meetingui/presenters/RMeetingLayoutSource.h"
#include "platform/callserver/client/LoopbackFostrel.h"
#include "programs/meeting/tests/JoinedMeeting.h"
#include "qtcore/views/RIMainWindowView.h"
#include "render/RRazUvodaRender.h"
#include "render/RRazUvodaRenderChannel.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "testsupport/LoopbackMeeting.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using meetingtest::JoinedMeeting;
using Zq::RDaveVOPresenter::Param;
using Zq::RDaveVOPresenter::ZQPaasEngineImpl;
using Zq::RDaveVOView::RContextMenu;
using Zq::RDaveVOView::RContextMenuInfo;
using Zq::RDaveVOView::RMainWindow;

// Qt's offscreen platform plugin keeps its screen objects past the
// application's end; that is the plugin's, not ours.
extern "C" __attribute__((visibility("default"))) const char *__lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}

namespace {

constexpr int kMainMode = 10001;
constexpr int kAda = 9001;
constexpr int kBo = 9002;

// A right button pressed and released over the point, delivered as the
// window system delivers it: to the widget under the cursor, whose menu
// request reaches the video area when nothing above it takes it.
void rightClick(QWidget *area, QPoint at)
{
    QWidget *top = area->window();
    QWindow *handle = top->windowHandle();
    const QPoint inTop = area->mapTo(top, at);
    QTest::mousePress(handle, Qt::RightButton, Qt::NoModifier, inTop);
    QTest::mouseRelease(handle, Qt::RightButton, Qt::NoModifier, inTop);
}

} // namespace

TEST(ContextMenuWiring, ARightClickOnAPeersTileOffersTheChairsItemsAndMuteReachesTheCallServer)
{
    // Jolvern's own set-up, joined to the main page as the program's window
    // driver shows it; the user is the room's chair.
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    RMainWindow *window = m.ui->meetingWindow();
    ZQPaasEngineImpl *engine = m.engine;
    const std::shared_ptr<Param> param = engine->param();
    IFOSTREL::LoopbackFostrel *mc = IFOSTREL::LoopbackFostrel::newest();
    ASSERT_NE(mc, nullptr);

    // Ada's tile, once the library's layout has placed and drawn it.
    QWidget *area = window->centreWidget();
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return area->isVisible(); }, 30000));
    Zq::RDaveVOPresenter::RMeetingRect ada;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const Zq::RDaveVOPresenter::RMeetingRect &r :
                 param->layoutSource->modeRects(kMainMode))
                if (r.userId == kAda && engine->mainRender()->channel(r.rectId)) {
                    ada = r;
                    return true;
                }
            return false;
        },
        30000))
        << "no tile shows Ada";
    const QPoint centre(
        static_cast<int>((ada.rect.rectF.x + ada.rect.rectF.width / 2) * area->width()),
        static_cast<int>((ada.rect.rectF.y + ada.rect.rectF.height / 2) * area->height()));

    // The right click: the library names Ada under the point, and the menu
    // offers what a chair may do to a participant with an open microphone.
    // The layout may still be taking the area's laid-out size when the
    // first click comes: clicked again until the menu answers.
    const auto menuOpensOnAda = [&] {
        return QTest::qWaitFor(
            [&] {
                if (window->contextMenu() && window->contextMenu()->isVisible())
                    return true;
                rightClick(area, centre);
                return false;
            },
            30000);
    };
    ASSERT_TRUE(menuOpensOnAda()) << "no menu opened at (" << centre.x() << "," << centre.y()
                                  << ") in a " << area->width() << "x" << area->height()
                                  << " video area";
    RContextMenu *menu = window->contextMenu();
    const RContextMenuInfo offered = menu->menuInfo();
    EXPECT_EQ(offered.userId, kAda);
    EXPECT_TRUE(offered.mute);
    EXPECT_FALSE(offered.unmute);
    EXPECT_FALSE(offered.rename) << "only the own tile is renamed from the menu";
    EXPECT_TRUE(offered.setFocus);
    EXPECT_TRUE(offered.setMaster);
    EXPECT_TRUE(offered.remove);
    EXPECT_TRUE(offered.makeCoHost);
    EXPECT_FALSE(offered.withdrawCoHost);
    // The menu opens inside the video area.
    const QRect areaOnScreen(area->mapToGlobal(QPoint(0, 0)), area->size());
    EXPECT_TRUE(areaOnScreen.contains(menu->geometry().topLeft()));

    // A right click where no tile lies names nobody: the open menu goes.
    rightClick(area, QPoint(5, 5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, 30000))
        << "a click beside every tile left the menu open";
    // On Bo's tile, beside Ada's in the centred strip (the empty places it
    // was moved from overlap it): the menu names Bo.
    Zq::RDaveVOPresenter::RMeetingRect bo;
    for (const Zq::RDaveVOPresenter::RMeetingRect &r : param->layoutSource->modeRects(kMainMode))
        if (r.userId == kBo)
            bo = r;
    ASSERT_EQ(bo.userId, kBo) << "no tile shows Bo";
    const QPoint boCentre(
        static_cast<int>((bo.rect.rectF.x + bo.rect.rectF.width / 2) * area->width()),
        static_cast<int>((bo.rect.rectF.y + bo.rect.rectF.height / 2) * area->height()));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (window->contextMenu() && window->contextMenu()->isVisible())
                return true;
            rightClick(area, boCentre);
            return false;
        },
        30000))
        << "no menu opened on Bo's tile at (" << boCentre.x() << "," << boCentre.y() << ")";
    EXPECT_EQ(window->contextMenu()->menuInfo().userId, kBo);
    rightClick(area, QPoint(5, 5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->contextMenu()->isVisible(); }, 30000));

    // Again on Ada: a new menu.
    ASSERT_TRUE(menuOpensOnAda());
    menu = window->contextMenu();
    EXPECT_EQ(menu->menuInfo().userId, kAda);

    // Mute: the call server is asked to mute Ada's terminal, by us.
    std::int32_t adaTerm = 0;
    for (const IFOSTREL::TermRecord &bot : mc->bots())
        if (bot.suid == static_cast<std::uint32_t>(kAda))
            adaTerm = bot.termid;
    ASSERT_NE(adaTerm, 0);
    mc->clearCommands();
    emit menu->signals_contextMenuItemClicked(RContextMenu::eMute);
    ASSERT_TRUE(mc->waitFor("MuteAudio", 1, std::chrono::seconds(30)))
        << "the Mute item never reached the call server";
    bool mutedAda = false;
    for (const auto &command : mc->commands())
        if (command.name == "MuteAudio")
            mutedAda = mutedAda || command.num("stermid") == adaTerm;
    EXPECT_TRUE(mutedAda) << "the mute went to another terminal than Ada's (" << adaTerm << ")";
    EXPECT_FALSE(menu->isVisible()) << "the chosen item leaves the menu open";
}
