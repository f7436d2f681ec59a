// The render presenter over the RTC library's layout: the rectangles the
// library places reach the render views, and a new layout (a pick in the
// layout window, laid out again by the library) moves them.
#include "meetingui/meetingcore/RRtcLayoutSource.h"
#include "meetingui/presenters/RRenderBusiness.h"
// The render fakes name the render library's rectangle before the layout
// fakes bring the layout manager's into scope.
#include "meetingui/presenters/tests/RenderFakes.h"
// clang-format off
#include "meetingui/presenters/tests/LayoutFakes.h"
// clang-format on

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <map>
#include <set>
#include <tuple>

namespace {

using namespace Zq::RDaveVOPresenter;
using namespace presenterfakes;

// A render that keeps the rectangle each channel was last given.
class PlacingRender : public FakeRender
{
public:
    Zq::RAbstractRenderCallback *addChannel(int id, const ::RRenderRect &rect, bool flag) override
    {
        placed[id] = rect;
        return FakeRender::addChannel(id, rect, flag);
    }
    int removeChannel(int id) override
    {
        placed.erase(id);
        return FakeRender::removeChannel(id);
    }
    std::map<int, ::RRenderRect> placed;
};

// The library's layout of the primary screen: per rectangle who it shows
// (as the comparison reports it) and where it lies.
class LaidOutMgr : public FakeLayoutMgr
{
public:
    struct Cell
    {
        int rectId, window;
        std::int64_t user;
        int video;
        double x, y, w, h;
        int compare = 0;
    };
    std::vector<Cell> cells;
    // Rectangles the comparison names but the layout no longer places.
    std::set<int> unplaced;

    std::list<int> getShowModes() override { return {10001}; }
    std::list<rudvane::RCompareInfo> getCompareInfo(int mode) override
    {
        std::list<rudvane::RCompareInfo> out;
        if (mode != 10001)
            return out;
        for (const Cell &c : cells)
            out.push_back({c.rectId, static_cast<int>(c.user), c.video,
                           "user " + std::to_string(c.user), c.compare});
        return out;
    }
    rudvane::RRenderRect getModeRenderRect(int rectId, int mode) override
    {
        if (mode == 10001 && !unplaced.count(rectId))
            for (const Cell &c : cells)
                if (c.rectId == rectId)
                    return rudvane::RRenderRect(rectId, Zq::RRtc::RRectF{c.x, c.y, c.w, c.h},
                                                Zq::RRtc::RRect{int(c.x * 640), int(c.y * 360),
                                                                int(c.w * 640), int(c.h * 360)},
                                                c.window, 3);
        return rudvane::RRenderRect();
    }
};

using Placed = std::map<int, std::tuple<double, double, double, double, int, int>>;

Placed geometry(const PlacingRender &render)
{
    Placed out;
    for (const auto &[id, r] : render.placed)
        out[id] = {r.rectF.x,      r.rectF.y,    r.rectF.width,
                   r.rectF.height, r.rect.width, r.rect.height};
    return out;
}

} // namespace

TEST(RenderLibraryLayout, ThePickedLayoutMovesTheRectanglesGivenToTheRender)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FakeRoom room;
    room.local = 7;
    room.addUser(7, "Me");
    room.addUser(8, "Ada");
    room.addUser(9, "Bo");
    FakeShare share;
    LaidOutMgr library;
    RRtcLayoutSource source(&library);
    auto param = std::make_shared<Param>();
    param->roomControlMgr = &room;
    param->screenShareMgr = &share;
    param->layoutSource = &source;
    RRenderBusiness business(dir.filePath("davevo.ini"));
    business.init(param);
    PlacingRender main, side;
    business.setRender(0, 0, &main);
    business.setRender(0, 1, &side);

    // The lecture layout: the own video large, the peers in a column.
    library.cells = {{0, 0, 7, 0, 0, 0, 0.75, 1},
                     {1, 0, 8, 0, 0.75, 0, 0.25, 0.5},
                     {2, 0, 9, 0, 0.75, 0.5, 0.25, 0.5}};
    business.slot_LayoutOptionsChanged({});
    EXPECT_EQ(geometry(main), (Placed{{0, {0, 0, 0.75, 1, 480, 360}},
                                      {1, {0.75, 0, 0.25, 0.5, 160, 180}},
                                      {2, {0.75, 0.5, 0.25, 0.5, 160, 180}}}));
    EXPECT_EQ(main.count("item 0 8 7"), 1) << "rectangle 0 shows user 7";

    // Four equal cells: the same three rectangles move; frames follow the
    // users into them.
    library.cells = {{0, 0, 7, 0, 0, 0, 0.5, 0.5},
                     {1, 0, 8, 0, 0.5, 0, 0.5, 0.5},
                     {2, 0, 9, 0, 0, 0.5, 0.5, 0.5}};
    business.slot_LayoutOptionsChanged({});
    EXPECT_EQ(geometry(main), (Placed{{0, {0, 0, 0.5, 0.5, 320, 180}},
                                      {1, {0.5, 0, 0.5, 0.5, 320, 180}},
                                      {2, {0, 0.5, 0.5, 0.5, 320, 180}}}));
    std::vector<unsigned char> y(64 * 48), u(32 * 24), v(32 * 24);
    main.forget();
    business.onUserVideoStream(9, 0, 1, y.data(), u.data(), v.data(), 64, 48);
    EXPECT_EQ(main.frames(), (std::vector<std::string>{"frame 2 64x48"}));

    // The library lays out the own video without naming its camera (source
    // -1): whichever camera of the user sends fills it, his share does not.
    library.cells[0].video = -1;
    business.slot_LayoutOptionsChanged({});
    main.forget();
    business.onUserVideoStream(7, 0, 1, y.data(), u.data(), v.data(), 64, 48);
    business.onUserVideoStream(7, 2, 1, y.data(), u.data(), v.data(), 32, 24);
    business.onUserVideoStream(7, 31, 2, y.data(), u.data(), v.data(), 16, 8);
    business.onUserVideoStream(8, 0, 1, y.data(), u.data(), v.data(), 8, 8);
    EXPECT_EQ(main.frames(),
              (std::vector<std::string>{"frame 0 64x48", "frame 0 32x24", "frame 1 8x8"}));

    // One speaker large: a peer left the layout (compared as removed), one
    // rectangle moves to the second render view, and one the layout no
    // longer places waits for the next notice.
    library.cells = {
        {0, 0, 8, 0, 0, 0, 1, 1}, {1, 1, 7, 0, 0, 0, 1, 1}, {2, 0, 9, 0, 0, 0, 0, 0, 3}};
    business.slot_LayoutOptionsChanged({});
    EXPECT_EQ(geometry(main), (Placed{{0, {0, 0, 1, 1, 640, 360}}}));
    EXPECT_EQ(geometry(side), (Placed{{1, {0, 0, 1, 1, 640, 360}}}));
    EXPECT_EQ(business.boundIndex(10001, 1), 1);
    EXPECT_EQ(business.boundIndex(10001, 2), -1);
    EXPECT_EQ(main.count("item 0 8 8"), 1) << "rectangle 0 now shows user 8";

    library.unplaced = {0};
    business.slot_LayoutOptionsChanged({});
    EXPECT_TRUE(geometry(main).empty());
    EXPECT_EQ(geometry(side).size(), 1u);
}

// Without a layout manager the source shows nothing.
TEST(RenderLibraryLayout, NoLayoutManagerNoModes)
{
    RRtcLayoutSource source(nullptr);
    EXPECT_TRUE(source.showModes().empty());
    EXPECT_TRUE(source.modeRects(10001).empty());
    EXPECT_FALSE(source.layoutFilter());
}
