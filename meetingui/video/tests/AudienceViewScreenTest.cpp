// The audience view on the X display: the audience stream's picture fills
// the view, its caption shows the stream's name, and after a clear the next
// show paints the stream again.
#include "meetingui/video/RAudienceRenderWidget.h"
#include "render/ROpenglRenderLabel.h"
#include "render/ROpenglRenderWidget.h"
#include "render/ROpenglRenderWidget_570.h"

#include <QImage>
#include <QOpenGLContext>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using Zq::RDaveVOView::RAudienceRenderWidget;

namespace {

// Both sides are even, so the half-size chroma planes come out whole: 2304 bytes of luma and 576
// for each of u and v.
constexpr int kW = 64, kH = 36;

// A flat picture of one limited-range YUV colour.
struct Flat
{
    std::vector<unsigned char> y, u, v;
    Flat(int yy, int uu, int vv)
        : y(kW * kH, static_cast<unsigned char>(yy))
        , u((kW / 2) * (kH / 2), static_cast<unsigned char>(uu))
        , v((kW / 2) * (kH / 2), static_cast<unsigned char>(vv))
    {}
};

// BT.601 limited range to RGB.
QColor rgbOf(int y, int u, int v)
{
    // Green is solved from the luma equation with red and blue still unclamped; clamping comes
    // last. For (81, 90, 240) red is 0.9978 and the others fall just below zero, giving (254, 0,
    // 0).
    const double kr = 0.299, kb = 0.114, kg = 1.0 - kr - kb;
    const double yy = (y - 16) / 219.0, pb = (u - 128) / 224.0, pr = (v - 128) / 224.0;
    const double r = yy + 2 * (1 - kr) * pr;
    const double b = yy + 2 * (1 - kb) * pb;
    const double g = (yy - kr * r - kb * b) / kg;
    auto to8 = [](double c) { return int(std::lround(std::clamp(c, 0.0, 1.0) * 255)); };
    return QColor(to8(r), to8(g), to8(b));
}

bool near(const QColor &a, const QColor &b)
{
    // Four steps per channel leave room for rounding in the render path.
    return std::abs(a.red() - b.red()) <= 4 && std::abs(a.green() - b.green()) <= 4 &&
           std::abs(a.blue() - b.blue()) <= 4;
}

// Pushes the picture until the view's centre shows its colour.
bool paintsColour(RAudienceRenderWidget &view, const Flat &picture, const QColor &want)
{
    Zq::ROpenglRenderWidget_570 *gl = view.renderView()->renderWidget();
    return QTest::qWaitFor(
        [&] {
            // The frame is pushed again on each try, with events processed in between, so one that
            // arrives before the view is ready does not fail the test. After 30 seconds the wait
            // gives up.
            view.renderFrame(picture.y.data(), picture.u.data(), picture.v.data(), kW, kH);
            const QImage image = gl->grabFramebuffer();
            return near(image.pixelColor(image.width() / 2, image.height() / 2), want);
        },
        30000);
}

} // namespace

TEST(AudienceViewScreen, ThePictureFillsTheViewWithItsCaptionAndReturnsAfterAClear)
{
    // Declared before the view, so the folder outlives it. No settings file is written there,
    // which keeps the caption on its defaults.
    QTemporaryDir dir;
    RAudienceRenderWidget view;
    view.setSettingsPath(dir.filePath(QStringLiteral("davevo.ini")));
    view.resize(960, 540);
    view.show();
    // The OpenGL context checked below is created as the window comes up, so exposure has to come
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, 30000));
    Zq::ROpenglRenderWidget_570 *gl = view.renderView()->renderWidget();
    ASSERT_NE(gl->context(), nullptr) << "no OpenGL context on this display";
    EXPECT_EQ(gl->size(), QSize(960, 540));

    const Flat red(81, 90, 240);
    EXPECT_TRUE(paintsColour(view, red, rgbOf(81, 90, 240)));

    view.updateCasStreamState("Lecture hall");
    view.updateCasStreamNameVisible(true);
    Zq::ROpenglRenderLabel *label = gl->label(RAudienceRenderWidget::kStreamId);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // The caption reaches the label through the event loop, hence the wait instead of a
            // direct check.
            return label->isVisible() &&
                   label->item(Zq::RenderItem::eNickName).value() == "Lecture hall";
        },
        30000));
    EXPECT_TRUE(QRect(QPoint(0, 0), gl->size()).contains(label->geometry()));

    view.clear();
    // show() does nothing on a visible widget, so the view must be hidden first for the stream to
    // reopen.
    view.hide();
    view.show();
    ASSERT_TRUE(view.hasStream());
    // A different colour from the first picture, so a leftover red frame cannot pass; the expected
    // pixel is (0, 0, 255).
    const Flat blue(41, 240, 110);
    EXPECT_TRUE(paintsColour(view, blue, rgbOf(41, 240, 110)));
}
