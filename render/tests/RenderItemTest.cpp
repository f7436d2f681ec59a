/*
 * Checks the value type behind a drawn item, its ready-made variants, the configuration and window
 * holders, and the answers a bare base widget gives. The tests build their own objects and show no
 * widget. The mute test also reads g_appDir, which must hold the program directory by then,
 * because expected image paths are built from it.
 */
#include "render/RenderItem.h"
#include "render/RAbstractRenderWindow.h"
#include "render/ROpenglBaseRenderWidget.h"
#include "render/RRenderConfiguration.h"

#include <gtest/gtest.h>

extern QString g_appDir;

namespace {

using Zq::RenderItem;

// The length test must come first: the sizes are unsigned, so a one-character string with the
// nine-character tail "/mute.png" would wrap 1 - 9 to a huge position, and compare() would throw
// std::out_of_range.
bool endsWith(const std::string &s, const std::string &tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(RenderItemTest, EqualityCoversEveryField)
{
    RenderItem a, b;
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.penColorA(), 255u);
    EXPECT_EQ(a.alignment(), RenderItem::eAlignLeft);
    b.setData("x");
    EXPECT_NE(a, b);
    // Copying a back before the next change leaves one differing field, so a failure points at the
    // field that equality ignores.
    b = a;
    b.setHidden(true);
    EXPECT_NE(a, b);
    b = a;
    b.setBrushColorA(1);
    EXPECT_NE(a, b);
    b = a;
    b.setAlignment(RenderItem::eAlignCenter);
    EXPECT_NE(a, b);
    RenderItem c(a);
    EXPECT_EQ(c, a);
}

TEST(RenderItemTest, MuteItems)
{
    const std::string skin = (g_appDir + "/config/image/default/").toStdString();
    // State 1 hides the item, state 0 picks the no-equipment picture, and the other states tried,
    // 2 and 7, show the mute picture. The HD file starts at scale 1.5: 1.49 still takes the plain
    // one.
    struct Case
    {
        int state;
        float scale;
        const char *file;
        bool hidden;
    } cases[] = {{1, 1.0f, "mute.png", true},
                 {0, 1.5f, "no-equipmentHD.png", false},
                 {2, 1.49f, "mute.png", false},
                 {0, 1.0f, "no-equipment.png", false},
                 {7, 1.5f, "muteHD.png", false}};
    for (const Case &c : cases) {
        const RenderItem item = RenderItem::defaultMuteItem(c.state, c.scale);
        EXPECT_EQ(item.value(), skin + c.file) << c.state << " " << c.scale;
        EXPECT_EQ(item.isHidden(), c.hidden);
    }
    // As an integer, false would be state 0, which the table expects to be visible. A hidden
    // result shows that a bool argument is handled separately.
    EXPECT_TRUE(RenderItem::defaultMuteItem(false).isHidden());
    EXPECT_TRUE(endsWith(RenderItem::defaultMuteItem(true).value(), "/mute.png"));
}

TEST(RenderItemTest, Factories)
{
    const RenderItem nick = RenderItem::defaultNickNameItem("Alice");
    EXPECT_EQ(nick.value(), "Alice");
    EXPECT_EQ(nick.brushStyle(), RenderItem::eSolidPattern);
    EXPECT_EQ(nick.brushColorA(), 150u);
    EXPECT_EQ(nick.alignment(), 132);
    EXPECT_EQ(RenderItem::defaultTerIdItem(-12).value(), "-12");
    EXPECT_EQ(RenderItem::defaultOutsideSpecialItem().penColorR(), 0u);
    EXPECT_EQ(RenderItem::defaultOutsideSpecialItem().penWidth(), 2u);
    EXPECT_TRUE(RenderItem::defaultImageItem("/a.png", true).isHidden());
    EXPECT_FALSE(RenderItem::defaultMovieItem("/a.gif", false).isHidden());
    // The flag works the other way round here: true shows the share-pause image, while true hides
    // the item made by defaultImageItem.
    EXPECT_FALSE(RenderItem::defaultSharePauseImageItem(true).isHidden());
    EXPECT_TRUE(endsWith(RenderItem::defaultSharePauseImageItem(true).value(), "/sharePause.png"));
}

TEST(RenderItemTest, ConfigurationAndWindow)
{
    const Zq::RRenderConfiguration c(3, 4);
    EXPECT_EQ(c.borderWidth(), 3u);
    EXPECT_EQ(c.winodwBorderWidth(), 4u);
    EXPECT_EQ(c.maxDisplayScale(), 2.0);
    EXPECT_EQ(c.windowMs(), 30000u);

    Zq::RAbstractRenderWindow none;
    EXPECT_FALSE(none.isValid());
    // The address of a local int serves as a window handle, since the test merely compares it.
    int handle = 0;
    // A handle alone is not enough: a rectangle of zero width makes the window invalid, while 1 by
    // 1 is accepted.
    Zq::RAbstractRenderWindow w(RRect(0, 0, 0, 10), &handle);
    EXPECT_FALSE(w.isValid());
    Zq::RAbstractRenderWindow ok(RRect(1, 2, 1, 1), &handle);
    EXPECT_TRUE(ok.isValid());
    Zq::RAbstractRenderWindow copy(ok);
    EXPECT_EQ(copy.wid(), &handle);
    EXPECT_EQ(copy.width(), 1u);
}

TEST(RenderItemTest, BaseWidgetDefaultsAnswerNotSupported)
{
    Zq::ROpenglBaseRenderWidget base;
    // The calls go through the interface, as from a caller that knows nothing of the concrete
    // widget.
    Zq::RAbstractRender &target = base;
    EXPECT_EQ(target.setStopIncomingRenderStream(1, true), -1);
    EXPECT_EQ(target.updateStreamState(1, RenderItem::eNickName, RenderItem()), -1);
    EXPECT_EQ(target.updateFont("Sans,12"), -1);
    EXPECT_EQ(target.addIncomingRenderStream(1, 0, RRenderRect()), nullptr);
    EXPECT_EQ(target.init(), -1);
    // Unlike the operations above, the layout style is stored even by the base class.
    target.updateLayoutStyle(5);
    EXPECT_EQ(target.layoutStyle(), 5);
    EXPECT_EQ(base.widget(), nullptr);
    EXPECT_TRUE(base.getRenderRect(1).isNull());
    EXPECT_EQ(base.renderFlag(), Zq::ROpenglBaseRenderWidget::eRenderScale);
    EXPECT_EQ(base.updateRenderSurface(1, 1), 0);
}

} // namespace
