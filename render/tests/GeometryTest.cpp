#include "render/ROpenglRenderWidget_570.h"

#include <gtest/gtest.h>

namespace {

using Zq::ROpenglRenderWidget_570;

std::string text(const RRect &r)
{
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

TEST(GeometryTest, AspectFitTable)
{
    struct Case
    {
        int W, H;
        RRectF cell;
        int vw, vh;
        const char *fit;
    } cases[] = {
        {1280, 720, {0, 0, 1, 1}, 640, 480, "160,0 960x720"},         // pillar-box
        {1280, 720, {0.5, 0, 0.5, 0.5}, 1920, 1080, "640,0 640x360"}, // equal proportions
        {1000, 1000, {0, 0, 1, 1}, 1920, 1080, "0,219 1000x562"},     // letter-box
        {1920, 1080, {0.25, 0.25, 0.5, 0.5}, 352, 288, "630,270 660x540"},
        {1280, 720, {0, 0, 1, 1}, 720, 1280, "437,0 405x720"}, // portrait
        {1280, 720, {0, 0, 1, 1}, 640, 0, "0,359 1280x2"},     // zero height counts as 1
        {1280, 720, {0, 0, 0.5, 0.5}, 0, 0, "0,0 640x360"},    // no size: the whole cell
        {1280, 720, {0, 0, 0, 0}, 0, 0, "0,0 0x0"},            // empty cell: no NaN
        {1280, 720, {0, 0, 0, 0.5}, 640, 360, "0,0 0x360"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(text(ROpenglRenderWidget_570::fitRect(c.W, c.H, c.cell, c.vw, c.vh)), c.fit)
            << c.vw << "x" << c.vh;
}

TEST(GeometryTest, InsetAndNativeSizeAfterTheWindow)
{
    bool restart = false;
    const RRect fitted(0, 0, 1280, 720);
    // Full-rectangle streams are always inset by one pixel.
    EXPECT_EQ(text(ROpenglRenderWidget_570::scaleRectFor(true, 320, 180, 2.0, 30000, 99999,
                                                         RRect(160, 0, 960, 720), &restart)),
              "161,1 958x718");
    EXPECT_FALSE(restart);
    // Otherwise: inset while the window has not passed...
    EXPECT_EQ(text(ROpenglRenderWidget_570::scaleRectFor(false, 320, 180, 2.0, 30000, 30000, fitted,
                                                         &restart)),
              "1,1 1278x718");
    EXPECT_FALSE(restart);
    // ...then the picture at its own size, centred.
    EXPECT_EQ(text(ROpenglRenderWidget_570::scaleRectFor(false, 320, 180, 2.0, 30000, 30001, fitted,
                                                         &restart)),
              "480,270 320x180");
    // A rectangle not more than twice the picture restarts the window.
    EXPECT_EQ(text(ROpenglRenderWidget_570::scaleRectFor(false, 320, 180, 2.0, 30000, 50000,
                                                         RRect(0, 0, 640, 360), &restart)),
              "1,1 638x358");
    EXPECT_TRUE(restart);
    // Cells under two pixels never get negative sizes.
    EXPECT_EQ(text(ROpenglRenderWidget_570::scaleRectFor(true, 1, 1, 2.0, 0, 0, RRect(5, 5, 1, 0),
                                                         &restart)),
              "6,6 0x0");
}

} // namespace
