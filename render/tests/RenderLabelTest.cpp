/*
 * Tests the label that draws a nickname, an image and a border over a video cell. An item passed
 * to updateState is stored once the GUI thread handles its events, so the tests call drain()
 * before reading it back. The text, image and background rectangles are worked out during
 * painting, so paint() must follow drain() before geometry is checked. The fixture gives the label
 * a 400 by 300 area and a fixed font.
 */
#include "platform/corelib/RCriticalSectionWrapper.h"
#include "qtcore/helpers/UiHelpers.h"
#include "render/ROpenglRenderLabel.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPixmap>
#include <QSettings>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

extern QString g_appDir;

namespace {

using Zq::RenderItem;
using Zq::ROpenglRenderLabel;

void drain()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Stands below the label and counts the mouse presses that get through to it.
class ClickCounter : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

struct RenderLabel : ::testing::Test
{
    RenderLabel()
        : lock(Zq::RCriticalSectionWrapper::CreateCriticalSection())
        , label(QString(), *lock, &parent)
    {
        parent.resize(400, 300);
        label.setGeometry(0, 0, 400, 300);
        // A fixed pixel size keeps the text metrics independent of the default font size.
        QFont f("DejaVu Sans");
        f.setPixelSize(14);
        label.setLabelFont(f.toString());
    }
    // Paints the label into a pixmap so the rectangles are computed.
    void paint() { label.grab(); }

    // The order of these members matters. The label is built from the lock and the parent, so both
    // must exist first, and it is destroyed before them, so the parent never tries to delete a
    // child that is a member.
    ClickCounter parent;
    std::unique_ptr<Zq::RCriticalSectionWrapper> lock;
    ROpenglRenderLabel label;
};

TEST_F(RenderLabel, ItemsArriveFromAnyThreadAndEqualOnesCauseNoRepaint)
{
    std::thread producer(
        [&] { label.updateState(RenderItem::eNickName, RenderItem::defaultNickNameItem("Ann")); });
    // After the join the update has surely been requested, so the missing item below is due to the
    // undelivered event and not to a slow thread.
    producer.join();
    EXPECT_FALSE(label.hasItem(RenderItem::eNickName)); // stored on the GUI thread
    drain();
    EXPECT_EQ(label.item(RenderItem::eNickName).value(), "Ann");
    const int repaints = label.repaintRequests();
    label.updateState(RenderItem::eNickName, RenderItem::defaultNickNameItem("Ann"));
    drain();
    EXPECT_EQ(label.repaintRequests(), repaints);
    label.updateState(RenderItem::eNickName, RenderItem::defaultNickNameItem("Bob"));
    drain();
    EXPECT_EQ(label.repaintRequests(), repaints + 1);
}

TEST_F(RenderLabel, LongNicknamesAreCutAtTheConfiguredWidth)
{
    EXPECT_EQ(label.maxNickNameWidth(), 142);
    const std::string name(80, 'W');
    label.updateState(RenderItem::eNickName, RenderItem::defaultNickNameItem(name));
    drain();
    paint();
    // Without this lower bound, a label that dropped the text altogether would pass.
    EXPECT_GT(label.textRectWidth(), 0);
    EXPECT_LE(label.textRectWidth(), 142);

    QSettings s(g_appDir + "/config/davevo.ini", QSettings::IniFormat);
    s.setValue("render/nicknamewidth", 60);
    // Writes the value to the file before the next label is constructed and reads it.
    s.sync();
    ROpenglRenderLabel narrow(QString(), *lock, &parent);
    EXPECT_EQ(narrow.maxNickNameWidth(), 60);
    // Later labels must find the default width of 142 again.
    s.remove("render/nicknamewidth");
}

TEST_F(RenderLabel, TextSitsRightOfTheImage)
{
    // The side is truncated to whole pixels: a ratio of 1.5 gives 24.
    const int image = int(16 * Wendrill::displayRadio());
    label.updateState(RenderItem::eNickName, RenderItem::defaultNickNameItem("Ann"));
    label.updateState(RenderItem::eMuteImage, RenderItem::defaultMuteItem(1, 1.0f)); // hidden
    drain();
    paint();
    const int width = label.textRectWidth();
    ASSERT_GT(width, 0);
    EXPECT_EQ(label.imageRect().width(), 0);
    EXPECT_EQ(label.textRect().left(), 7);
    EXPECT_EQ(label.backgroundRect().left(), 4);
    const int rh = QFontMetrics(label.nickNameFont()).height();
    EXPECT_EQ(label.textRect().top(), 300 - 3 - rh);

    label.updateState(RenderItem::eMuteImage, RenderItem::defaultMuteItem(2, 1.0f)); // shown
    drain();
    paint();
    // The image is centred on the text row. With a row height of 17 and an image of 16, the offset
    // is 1 / 2 = 0; with an image of 24 it is -7 / 2 = -3, so the image starts above the row.
    EXPECT_EQ(label.imageRect(), QRect(6, 300 - 3 - rh + (rh - image) / 2, image, image));
    EXPECT_EQ(label.textRect().left(), image + 7);
    // QRect::right() is left + width - 1, so the text rectangle is two pixels wider than the text:
    // for image 16 and text 30 it runs from 23 to 54, and the background ends three pixels further
    // at 57.
    EXPECT_EQ(label.textRect().right(), image + width + 8);
    EXPECT_EQ(label.backgroundRect().right(), image + width + 11);
}

TEST_F(RenderLabel, EmptyNicknameDrawsNoBoxAndNoBorder)
{
    label.updateState(RenderItem::eNickName, RenderItem::defaultNickNameItem(""));
    RenderItem border = RenderItem::defaultOutsideSpecialItem();
    label.updateState(RenderItem::eOutside, border);
    drain();
    label.setAttribute(Qt::WA_TranslucentBackground);
    const QImage image = label.grab().toImage();
    // The probed pixel lies on the left edge at half height, far from the nickname box at the
    // bottom, so it can turn green through the border alone.
    EXPECT_EQ(label.textRectWidth(), 0);
    // The green border is drawn only while a nickname shows.
    EXPECT_NE(image.pixelColor(1, 150), QColor(0, 255, 0));

    label.updateState(RenderItem::eNickName, RenderItem::defaultNickNameItem("Ann"));
    drain();
    const QImage with = label.grab().toImage();
    EXPECT_EQ(with.pixelColor(1, 150), QColor(0, 255, 0));
}

TEST_F(RenderLabel, ClicksReachTheWidgetBelow)
{
    parent.show();
    // The event is sent to the label itself, so the parent counts it only if the label lets the
    // press pass.
    QTest::mouseClick(&label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(parent.presses, 1);
}

} // namespace
