/*
 * Renders icons through RSkinIcon and judges them by their pixels rather than by comparing stored
 * pictures. The tests ask for a pixmap or an icon in given colours, turn it into a QImage and
 * count the pixels near a colour. That keeps them independent of the exact outline, while colour,
 * size, transparency and the answer for an unknown name stay pinned down.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "platform/guikit/RSkinIcon.h"

namespace {

// How many pixels of `image` are close to `colour` and mostly opaque.
int pixelsOf(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Blended edge pixels differ from the asked colour in alpha or in a channel, so only
            // alpha above 200 with each channel less than 8 away counts.
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() > 200 && qAbs(pixel.red() - colour.red()) < 8 &&
                qAbs(pixel.green() - colour.green()) < 8 && qAbs(pixel.blue() - colour.blue()) < 8)
                ++count;
        }
    }
    return count;
}

TEST(RSkinIcon, AnIconIsDrawnInTheColourAskedFor)
{
    const QPixmap red = RSkinIcon::pixmap("window-close", QSize(24, 24), Qt::red);
    ASSERT_FALSE(red.isNull());
    const QImage image = red.toImage();
    EXPECT_GT(pixelsOf(image, Qt::red), 10);
    EXPECT_EQ(pixelsOf(image, Qt::black), 0);
    // Corners stay transparent: the icon lies on whatever the button draws.
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
}

TEST(RSkinIcon, AHighDensityPixmapHasTheScreensRatio)
{
    const QPixmap pixmap = RSkinIcon::pixmap("window-close", QSize(24, 24), Qt::white, 1.5);
    // Size is in device pixels: 24 logical pixels at ratio 1.5 make 36.
    EXPECT_EQ(pixmap.size(), QSize(36, 36));
    EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), 1.5);
}

TEST(RSkinIcon, AnIconTheSetDoesNotHaveIsNull)
{
    EXPECT_FALSE(RSkinIcon::exists("no-such-icon"));
    EXPECT_TRUE(RSkinIcon::pixmap("no-such-icon", QSize(24, 24), Qt::red).isNull());
    EXPECT_TRUE(RSkinIcon::icon("no-such-icon", QSize(24, 24), {Qt::red, {}, {}, {}}).isNull());
}

TEST(RSkinIcon, EachStateHasItsOwnColour)
{
    const RSkinIcon::Colours colours{Qt::white, Qt::green, Qt::gray, Qt::red};
    const QIcon icon =
        RSkinIcon::toggleIcon("window-minimize", "window-close", QSize(24, 24), colours);
    const auto count = [&](QIcon::Mode mode, QIcon::State state, const QColor &colour) {
        // The lambda asks the icon for one mode and state, so each expectation below covers one of
        // the four colours.
        return pixelsOf(icon.pixmap(QSize(24, 24), mode, state).toImage(), colour);
    };
    EXPECT_GT(count(QIcon::Normal, QIcon::Off, Qt::white), 0);
    EXPECT_GT(count(QIcon::Active, QIcon::Off, Qt::green), 0);
    EXPECT_GT(count(QIcon::Disabled, QIcon::Off, Qt::gray), 0);
    EXPECT_GT(count(QIcon::Normal, QIcon::On, Qt::red), 0);
    // The checked state draws the other file: a cross, not a bar.
    const QImage off = icon.pixmap(QSize(24, 24), QIcon::Normal, QIcon::Off).toImage();
    const QImage on = icon.pixmap(QSize(24, 24), QIcon::Normal, QIcon::On).toImage();
    // Pixel (6, 6) lies on the cross's diagonal but outside the bar.
    EXPECT_EQ(off.pixelColor(6, 6).alpha(), 0);
    EXPECT_GT(on.pixelColor(6, 6).alpha(), 100);
}

} // namespace
