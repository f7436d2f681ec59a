// The roster's layout of the primary screen: the user first, then the
// others, as a grid (gallery) or one large with a column (lecture).
#include "meetingui/meetingcore/RRosterLayoutSource.h"

#include <gtest/gtest.h>

#include <vector>

using Zq::RDaveVOPresenter::RMeetingRect;
using Zq::RDaveVOPresenter::RRosterLayoutSource;

namespace {

// Gives RRosterLayoutSource a made-up roster and compares the rectangles of mode 10001 with boxes
// written by hand as fractions of the screen. A row of the table sets the number of people and
// gallery or lecture; the loop builds a fresh source for it and checks ids, names and geometry by
// position, so the order of a row's boxes counts too.
struct Box
{
    double x, y, w, h;
};

std::vector<RRosterLayoutSource::Member> members(int n)
{
    std::vector<RRosterLayoutSource::Member> out;
    for (int i = 0; i < n; ++i)
        out.push_back({5001 + i, "user " + std::to_string(i)});
    return out;
}

} // namespace

TEST(RosterLayout, GalleryAndLectureRectanglesInRosterOrder)
{
    struct Case
    {
        int people;
        bool lecture;
        std::vector<Box> boxes;
    };
    // Five people in the gallery need three columns and two rows: cells are 1/3 by 0.5, the fourth
    // person starts the second row and the sixth cell stays empty. In a lecture of three the first
    // takes 0.75 of the width and the others halve the remaining column.
    const std::vector<Case> cases = {
        {0, false, {}},
        {1, false, {{0, 0, 1, 1}}},
        {1, true, {{0, 0, 1, 1}}},
        {2, false, {{0, 0, 0.5, 1}, {0.5, 0, 0.5, 1}}},
        {3, false, {{0, 0, 0.5, 0.5}, {0.5, 0, 0.5, 0.5}, {0, 0.5, 0.5, 0.5}}},
        {3, true, {{0, 0, 0.75, 1}, {0.75, 0, 0.25, 0.5}, {0.75, 0.5, 0.25, 0.5}}},
        {5,
         false,
         {{0, 0, 1.0 / 3, 0.5},
          {1.0 / 3, 0, 1.0 / 3, 0.5},
          {2.0 / 3, 0, 1.0 / 3, 0.5},
          {0, 0.5, 1.0 / 3, 0.5},
          {1.0 / 3, 0.5, 1.0 / 3, 0.5}}},
    };
    for (const Case &c : cases) {
        // The callback reads c by reference, so the source must not outlive this pass of the loop.
        RRosterLayoutSource layout([&] { return members(c.people); });
        layout.setLecture(c.lecture);
        EXPECT_EQ(layout.showModes(), std::vector<int>{10001});
        const std::vector<RMeetingRect> rects = layout.modeRects(10001);
        // Stops the test on a mismatch, since the loop below indexes c.boxes by the count of
        // rects.
        ASSERT_EQ(rects.size(), c.boxes.size()) << c.people << " lecture " << c.lecture;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            SCOPED_TRACE(std::to_string(c.people) + " people, rectangle " + std::to_string(i));
            EXPECT_EQ(rects[i].rectId, int(i) + 1);
            EXPECT_EQ(rects[i].rect.id, int(i) + 1);
            EXPECT_EQ(rects[i].renderIndex, 0);
            EXPECT_EQ(rects[i].videoId, 0);
            EXPECT_EQ(rects[i].userId, 5001 + int(i));
            EXPECT_EQ(rects[i].userName, "user " + std::to_string(i));
            EXPECT_DOUBLE_EQ(rects[i].rect.rectF.x, c.boxes[i].x);
            EXPECT_DOUBLE_EQ(rects[i].rect.rectF.y, c.boxes[i].y);
            EXPECT_DOUBLE_EQ(rects[i].rect.rectF.width, c.boxes[i].w);
            EXPECT_DOUBLE_EQ(rects[i].rect.rectF.height, c.boxes[i].h);
        }
        // Other screens' modes have no rectangles here.
        EXPECT_TRUE(layout.modeRects(10002).empty());
    }
}
