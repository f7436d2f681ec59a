// The room's state changes besides join, leave and end travel from the
// library's room callback, on its thread, through the meeting engine's
// forwarder and room adapter to the main-screen presenter, which turns them
// into the window's pages.
#include "meetingui/meetingcore/RCorvendRoomForwarder.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "meetingui/presenters/tests/GeneratedFakes.h"
#include "testsupport/GtestWait.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Zq::RDaveVOPresenter;
using namespace presenterfakes;

// The main-screen presenter over a window that notes its calls, fed by the
// library's room callback through the forwarder and the room adapter.
struct Wiring
{
    QTemporaryDir dir;
    FakeMainWindow window;
    NullRoomControlMgr room;
    RRtcRoomCallBack adapter;
    RCorvendRoomForwarder forwarder;
    RMainScreenBusiness presenter;

    Wiring()
    {
        forwarder.setListener(&adapter);
        auto param = std::make_shared<Param>();
        param->roomCallBack = &adapter;
        param->roomControlMgr = &room;
        param->mainWindowView = &window;
        presenter.setSettingsPath(dir.filePath("davevo.ini"));
        presenter.init(param);
    }
    ~Wiring() { forwarder.setListener(nullptr); }
};

TEST(RoomStateWiring, TheLibrarysRoomStatesReachTheWindow)
{
    Wiring w;
    FakeMainWindow &window = w.window;
    RCorvendRoomForwarder &forwarder = w.forwarder;

    const struct
    {
        const char *name;
        bool success;
        int state;
        const char *seen; // a window call the state brings
    } cases[] = {
        {"an audience member waits for the guest seat", true, 4, "setAudientWaitPageText"},
        {"the entry is refused", false, 11, "hideMainWidget"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        window.forget();
        std::thread library([&] {
            rudvane::RResult result;
            result.bSuccess = c.success;
            result.iErrorCode = c.success ? 0 : 1;
            forwarder.onRoomStateConfirm(result, c.state);
        });
        library.join();
        QUENLOR_EXPECT_WAIT_UNTIL(window.count(c.seen) == 1);
    }
}

// An entrant held in the waiting room: the library's join confirmation says
// so, and his window shows the waiting page naming the meeting; the join's
// answer waits for the admission.
TEST(RoomStateWiring, AWaitingEntrantSeesTheWaitingPage)
{
    Wiring w;
    FakeMainWindow &window = w.window;
    RCorvendRoomForwarder &forwarder = w.forwarder;

    window.forget();
    std::thread library([&] {
        rudvane::RRoomInfo waiting;
        waiting.roomId = "80018001";
        waiting.roomName = "Weekly";
        waiting.isWaitArea = true;
        forwarder.onRoomJoinConfirm(rudvane::RResult(), waiting);
    });
    library.join();
    QUENLOR_EXPECT_WAIT_UNTIL(window.count("enterWaitGroup") == 1);
    EXPECT_EQ(window.count("showTransitionPage"), 1);
    EXPECT_EQ(window.count("hideMainWidget"), 0);
}

} // namespace
