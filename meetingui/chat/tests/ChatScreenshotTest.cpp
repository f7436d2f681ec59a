// What a user sees of the chat window on a real X display (Xvfb): the
// bubbles of a peer's line and of ours, on their sides in their colours, and
// the sizes of the conversation column. Captures go to
// $QUENLOR_SCREENSHOT_DIR as PNG files when it is set.
#include "meetingui/chat/GIRChatListWidget.h"
#include "meetingui/chat/GIRChatMainWidget.h"
#include "meetingui/chat/GIRChatTextEdit.h"
#include "meetingui/chat/RChatComponent.h"
#include "meetingui/chat/RChatMessageCodec.h"
#include "qtcore/helpers/UiHelpers.h"
#include "testsupport/ScreenshotChecks.h"

#include <QDir>
#include <QImage>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QImage capture(QWidget *widget, const char *name)
{
    const QImage image = widget->grab().toImage();
    testsupport::screenshots::expectShot(widget, image, QString::fromLatin1(name));
    return image;
}

// Whether some pixel of a half (left or right) of the widget, in the image
// of root, is close to the colour.
bool holdsColour(const QImage &image, QWidget *root, QWidget *area, bool rightHalf,
                 const QColor &colour)
{
    const int half = area->width() / 2;
    const QRect local(rightHalf ? half : 0, 0, half, area->height());
    const QRect r(area->mapTo(root, local.topLeft()) * image.devicePixelRatio(),
                  local.size() * image.devicePixelRatio());
    for (int y = r.top(); y <= r.bottom() && y < image.height(); y += 2)
        for (int x = r.left(); x <= r.right() && x < image.width(); x += 2) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) <= 3 && qAbs(c.green() - colour.green()) <= 3 &&
                qAbs(c.blue() - colour.blue()) <= 3)
                return true;
        }
    return false;
}

} // namespace

TEST(ChatScreenTest, APeersLineAndOursInTheirBubbles)
{
    Zq::RDaveVOView::RChatComponent chat;
    Zq::RDaveVOView::RChatComponent::MeetingFacts facts;
    facts.userList = [] {
        rudvane::RUserInfo ann;
        ann.userId = 7;
        ann.userName = "Ann";
        ann.isOnLine = true;
        return std::list<rudvane::RUserInfo>{ann};
    };
    chat.setMeetingFacts(facts);
    rudvane::RUserInfo me;
    me.userId = 1;
    me.userName = "Me";
    chat.onUserList(me);
    chat.showChatWindow();
    GIRChatMainWidget *dialog = chat.dialog();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, 30000));

    RChatMessage line;
    line.fromSuid = 7;
    line.message = "Hello";
    chat.onRecvIMMessage(7, RChatMessageCodec::encode(line));
    dialog->input()->setPlainText("Morning!");
    dialog->slot_sendClicked();
    GIRChatListWidget *page = dialog->pageOf(0);
    ASSERT_EQ(page->rowCount(), 2);

    const bool unit = static_cast<double>(Wendrill::displayRadio()) == 1.0;
    EXPECT_EQ(page->scrollArea()->size(), unit ? QSize(388, 330) : QSize(580, 530));
    GIRChatWidget *theirs = page->row(0);
    GIRChatWidget *ours = page->row(1);
    ASSERT_TRUE(theirs && ours);
    EXPECT_FALSE(theirs->isOwn());
    EXPECT_TRUE(ours->isOwn());
    QTest::qWait(0);
    const QImage image = capture(dialog, unit ? "chat-1.0" : "chat-1.5");
    // Theirs on the left in the light colour, ours on the right in the blue.
    const QColor light("#ecf4f6"), blue(96, 144, 255);
    EXPECT_TRUE(holdsColour(image, dialog, theirs->bubble(), false, light));
    EXPECT_FALSE(holdsColour(image, dialog, theirs->bubble(), true, light));
    EXPECT_FALSE(holdsColour(image, dialog, theirs->bubble(), false, blue));
    EXPECT_TRUE(holdsColour(image, dialog, ours->bubble(), true, blue));
    EXPECT_FALSE(holdsColour(image, dialog, ours->bubble(), false, blue));

    // The conversation reads as one white page: beside a bubble, and below
    // the last line down to the input, never a grey band as tall as the lines.
    QWidget *viewport = page->scrollArea()->viewport();
    const QPoint beside =
        viewport->mapTo(dialog, QPoint(4, theirs->mapTo(viewport, QPoint()).y() + 4));
    const QPoint below = viewport->mapTo(dialog, QPoint(4, viewport->height() - 4));
    const qreal dpr = image.devicePixelRatio();
    EXPECT_EQ(image.pixelColor(beside * dpr), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(below * dpr), QColor(Qt::white));
}
