// The speaker label and the video watermark over the video area.
#include "meetingui/video/RVideoWaterMark.h"
#include "meetingui/video/RVoicingWidget.h"

#include <QApplication>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

// A null name shows the placeholder none with the Empty style; a given name switches CurStyle to
// NonEmpty.
TEST(SpeakerLabel, NameOrNone)
{
    RVoicingWidget label;
    EXPECT_EQ(label.captionLabel()->text(), QStringLiteral("Statement:"));
    label.setSpeakerName(QString());
    EXPECT_EQ(label.nameLabel()->text(), QStringLiteral("none"));
    EXPECT_EQ(label.nameLabel()->property("CurStyle").toString(), QStringLiteral("Empty"));
    // A name that looks like HTML must appear with its tags. QLabel's default format would guess
    // rich text from it while text() still matched, hence the separate check for PlainText.
    label.setSpeakerName(QStringLiteral("<b>Ann</b>"));
    EXPECT_EQ(label.nameLabel()->text(), QStringLiteral("<b>Ann</b>"));
    EXPECT_EQ(label.nameLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(label.nameLabel()->property("CurStyle").toString(), QStringLiteral("NonEmpty"));
}

TEST(SpeakerLabel, OnlyALeftDragReportsAPlace)
{
    QWidget window;
    window.resize(600, 400);
    RVoicingWidget label(&window);
    label.move(100, 50);
    window.show();
    QSignalSpy moved(&label, &RVoicingWidget::signal_smallVideoWidgetMove);
    const QPoint start = label.mapToGlobal(QPoint(5, 5));
    // A right press starts no drag, so the move after it reports nothing. sendEvent delivers these
    // hand-built events at once, so the spy can be read without running an event loop.
    QMouseEvent right(QEvent::MouseButtonPress, QPoint(5, 5), start, Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&label, &right);
    QMouseEvent move1(QEvent::MouseMove, QPoint(15, 25), start + QPoint(10, 20), Qt::NoButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&label, &move1);
    EXPECT_EQ(moved.count(), 0);
    QMouseEvent left(QEvent::MouseButtonPress, QPoint(5, 5), start, Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&label, &left);
    // The same move event goes in again, still carrying the right button in its state. Now it
    // counts, so the press before it decides.
    QApplication::sendEvent(&label, &move1);
    ASSERT_EQ(moved.count(), 1);
    // The reported place is the label's position plus the pointer's travel: (100, 50) + (10, 20) =
    // (110, 70).
    EXPECT_EQ(moved.at(0).at(0).toPoint(), QPoint(110, 70));
    // The label does not move itself.
    EXPECT_EQ(label.pos(), QPoint(100, 50));
}

TEST(VideoWaterMark, ClickThroughRepeatedTextAndItsLines)
{
    RVideoWaterMark mark;
    EXPECT_TRUE(mark.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(mark.view()->testAttribute(Qt::WA_TransparentForMouseEvents));
    mark.setText(QStringLiteral("A"));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(mark.item(i)->toPlainText(), QString(81, QLatin1Char('A'))) << i;
        EXPECT_EQ(mark.item(i)->rotation(), -30) << i;
        EXPECT_EQ(mark.item(i)->defaultTextColor(), QColor(96, 96, 96, 61));
    }
    // Remote text stays text.
    mark.setText(QStringLiteral("<i>x</i>"));
    // Had the text been set as HTML, toPlainText() would have lost the tags.
    EXPECT_TRUE(mark.item(0)->toPlainText().startsWith(QStringLiteral("<i>x</i>")));
    mark.resize(900, 600);
    mark.show();
    // For 900 by 600, three items go down the left edge at thirds of the height and two along the
    // bottom at thirds of the width. The last stands at 800, not at the full 900.
    const QPointF expected[6] = {{0, 200}, {0, 400}, {0, 600}, {300, 600}, {600, 600}, {800, 600}};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(mark.item(i)->pos(), expected[i]) << i;
    // A 600-pixel-high screen is neither 1440 nor 2160: 16 points.
    EXPECT_EQ(mark.item(0)->font().pointSize(), 16);
}
