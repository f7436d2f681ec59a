/*
 * Feeds the picture buttons synthetic mouse, enter and leave events and reads back signal counts,
 * dynamic properties and badge geometry. A spy lives through its whole test, so its counts are
 * running totals and an unchanged number proves that nothing was emitted. Widgets need a
 * QApplication, which these tests expect to exist already.
 */
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RGraphicPromptButton.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

TEST(RGraphicButton, OneClickPerCompletedLeftClickOnAnEnabledButton)
{
    RGraphicButton button;
    button.resize(60, 50);
    button.show();
    QSignalSpy clicked(&button, &RGraphicButton::signal_clicked);
    const QPoint inside = button.rect().center();
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, inside);
    EXPECT_EQ(clicked.count(), 1);
    // Another button, or a release outside the button, is no click.
    QTest::mouseClick(&button, Qt::RightButton, Qt::NoModifier, inside);
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, inside);
    // (200, 200) lies outside the 60 by 50 button, so the press begun inside is given up.
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    EXPECT_EQ(clicked.count(), 1);
    // A release without its press is none either.
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, inside);
    EXPECT_EQ(clicked.count(), 1);
    button.setEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, inside);
    EXPECT_EQ(clicked.count(), 1);
}

TEST(RGraphicButton, PointerInAndOutAndTheLookTheSheetReads)
{
    RGraphicButton button;
    button.show();
    QSignalSpy entered(&button, &RGraphicButton::signal_enter);
    QSignalSpy left(&button, &RGraphicButton::signal_leave);
    auto *frame = button.findChild<QWidget *>("frame");
    ASSERT_NE(frame, nullptr);
    // Sent straight to the button, so the test does not depend on where the real pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&button, &enter);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(frame->property("MouseState").toString(), QString("Hover"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(frame->property("MouseState").toString(), QString("Normal"));

    // The unavailable look holds while the pointer comes and goes.
    button.setMouseState(3);
    EXPECT_EQ(button.mouseState(), 3);
    // The enter event would normally give Hover, but state 3 has to win over the pointer.
    QApplication::sendEvent(&button, &enter);
    EXPECT_EQ(frame->property("MouseState").toString(), QString("Disable"));
    // Goes back to Normal although the last event was an enter: the state set by hand counts, not
    // the remembered pointer.
    button.setMouseState(0);
    EXPECT_EQ(frame->property("MouseState").toString(), QString("Normal"));

    button.setTextAndAutoResize("Attendees");
    EXPECT_EQ(button.text(), QString("Attendees"));
    auto *text = button.findChild<QLabel *>("textLabel");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isVisible());
    button.setTextVisible(false);
    EXPECT_FALSE(text->isVisible());
}

TEST(RGraphicPromptButton, TheBadgeShowsExactlyItsTextInItsCorner)
{
    RGraphicPromptButton button;
    button.resize(80, 60);
    button.show();
    QLabel *badge = button.promptLabel();
    // A badge without text stays hidden even though its button is shown.
    EXPECT_FALSE(badge->isVisible());
    button.setPromptText("<b>7</b>");
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->text(), QString("<b>7</b>"));
    EXPECT_EQ(badge->textFormat(), Qt::PlainText);
    button.setPromptText("7");
    // QRect::right() is the last pixel inside, so in a button 80 wide the badge ends at 79. The
    // bottom edge below works the same way, at 59 of 60.
    EXPECT_EQ(badge->geometry().right(), button.width() - 1);
    EXPECT_EQ(badge->y(), 0);
    // The badge has to move at once, without its text being set again.
    button.setPromptCorner(Qt::BottomLeftCorner);
    EXPECT_EQ(badge->x(), 0);
    EXPECT_EQ(badge->geometry().bottom(), button.height() - 1);
    button.setPromptText(QString());
    EXPECT_FALSE(badge->isVisible());
}

} // namespace
