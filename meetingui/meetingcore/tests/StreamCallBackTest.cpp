// The stream manager's callback of the meeting engine: frames decoded on the
// library's thread reach the render presenter's rectangles, and a new set of
// layouts from that thread rebuilds the rectangles on the GUI thread.
#include "meetingui/meetingcore/RRazUvodaStreamCallBack.h"
#include "meetingui/presenters/RRenderBusiness.h"
#include "meetingui/presenters/tests/RenderFakes.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

using namespace Zq::RDaveVOPresenter;
using namespace presenterfakes;

namespace {

bool has(const FakeRender &render, const std::string &call)
{
    const std::vector<std::string> calls = render.calls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

} // namespace

TEST(StreamCallBack, LayoutsAndFramesFromTheLibrarysThreadReachTheRenderPresenter)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FakeRoom room;
    room.addUser(7, "Me");
    room.addUser(8, "Peer");
    FakeShare share;
    FakeLayout layout;
    layout.modes[10001] = {meetingRect(1, 0, 7, 0), meetingRect(2, 0, 8, 0)};
    auto param = std::make_shared<Param>();
    param->roomControlMgr = &room;
    param->screenShareMgr = &share;
    param->layoutSource = &layout;
    RRenderBusiness render(dir.filePath("davevo.ini"));
    render.init(param);
    FakeRender target;
    render.setRender(0, 0, &target);
    RRazUvodaStreamCallBack callBack(&render);

    // Before a layout no rectangle shows the peer.
    std::vector<unsigned char> y(64 * 48, 16), u(32 * 24, 128), v(32 * 24, 128);
    rudvane::RMediaData data;
    data.y = y.data();
    data.u = u.data();
    data.v = v.data();
    rudvane::RMediaFormat format;
    format.mediaType = 1;
    format.width = 64;
    format.height = 48;
    std::thread([&] { callBack.onUserVideoStream(8, 0, data, format); }).join();
    EXPECT_TRUE(target.frames().empty());

    std::thread([&] { callBack.onLayoutChanged(rudvane::LurmontOptionsList()); }).join();
    // Queued: nothing bound until the GUI thread runs the presenter.
    EXPECT_FALSE(has(target, "add 2"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return has(target, "add 2"); }, 30000));

    std::thread([&] { callBack.onUserVideoStream(8, 0, data, format); }).join();
    EXPECT_EQ(target.frames(), std::vector<std::string>{"frame 2 64x48"});
    // A frame without planes is dropped.
    data.u = nullptr;
    std::thread([&] { callBack.onUserVideoStream(7, 0, data, format); }).join();
    EXPECT_EQ(target.frames().size(), 1u);
}

// A library without the user query: the roster's tiles still carry the
// participants' names and show their pictures; a rectangle without a name
// stays as the room record has it (nothing drawn over it).
TEST(StreamCallBack, ATileOfAUserTheRoomCannotLookUpIsDrawnFromTheLayout)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FakeRoom room; // knows nobody
    FakeShare share;
    FakeLayout layout;
    layout.modes[10001] = {meetingRect(1, 0, 9001, 0, "Ada"), meetingRect(2, 0, 9002, 0)};
    auto param = std::make_shared<Param>();
    param->roomControlMgr = &room;
    param->screenShareMgr = &share;
    param->layoutSource = &layout;
    RRenderBusiness render(dir.filePath("davevo.ini"));
    render.init(param);
    FakeRender target;
    render.setRender(0, 0, &target);
    render.slot_LayoutChanged();
    EXPECT_TRUE(has(target, "item 1 1 Ada"));
    EXPECT_TRUE(has(target, "state 1 1"));
    EXPECT_TRUE(has(target, "add 2"));
    EXPECT_FALSE(has(target, "state 2 1"));
}
