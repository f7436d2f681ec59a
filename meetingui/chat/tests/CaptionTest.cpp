// The chair's caption: the dialog's record over every choice, the strip's
// size and place, its marquee on explicit ticks, and the checks of another
// chair's record (length, line breaks, colours).
#include "meetingui/chat/GIRChatTextEdit.h"
#include "meetingui/chat/RSubTitleLabel.h"
#include "meetingui/chat/SubTitleSetting.h"
#include "platform/guikit/RTipDialog.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

// Lets a QVariant carry the record. QSignalSpy keeps signal arguments as QVariants, and
// value<rudvane::RSubtitleInfo>() reads them back further down.
Q_DECLARE_METATYPE(rudvane::RSubtitleInfo)

namespace {

// Builds a record whose defaults the strip accepts, so a case names just the argument it wants to
// vary or spoil. Fields not set here, such as iDisplayTime, keep what the record's own constructor
// gives them.
rudvane::RSubtitleInfo caption(const std::string &text, int font = 1, int pos = 3,
                               const std::string &colour = "#FFF000",
                               const std::string &background = "#0070C0", bool roll = false)
{
    rudvane::RSubtitleInfo info;
    info.strSubtitleMsg = text;
    info.iFontSize = font;
    info.iPos = pos;
    info.strColor = colour;
    info.strMsgBgColor = background;
    info.bEnableMsgRoll = roll;
    info.iRollSpeed = 1;
    info.bEnableMsgBg = true;
    return info;
}

} // namespace

// Walks 3 sizes, 3 places, 4 styles and both roll settings, 72 rounds, through one dialog, so a
// choice left over from the round before would show up as a wrong field.
TEST(CaptionDialog, TheRecordOfEveryChoice)
{
    // The type has to be registered before the spy is made, because QSignalSpy looks up the
    // argument types of its signal when it is constructed.
    qRegisterMetaType<rudvane::RSubtitleInfo>();
    SubTitleSetting dialog;
    QSignalSpy applied(&dialog, &SubTitleSetting::signal_showsubtitle);
    // Both arrays are indexed by the style combo: index 2, for example, means background #0070C0
    // with text #FFF000.
    const char *backgrounds[] = {"#FFFFFF", "#FF0000", "#0070C0", "#73DF00"};
    const char *texts[] = {"#000000", "#FFFFFF", "#FFF000", "#FF0000"};
    int n = 0;
    for (int font = 0; font < 3; ++font)
        for (int pos = 0; pos < 3; ++pos)
            for (int style = 0; style < 4; ++style)
                for (bool roll : {false, true}) {
                    // Applying hides the dialog, as the last check of the round demands, so it is
                    // opened again before the next choices are made.
                    dialog.show();
                    dialog.fontCombo()->setCurrentIndex(font);
                    dialog.posCombo()->setCurrentIndex(pos);
                    dialog.styleCombo()->setCurrentIndex(style);
                    dialog.rollCheck()->setChecked(roll);
                    dialog.textEdit()->setPlainText(" line one\r\nline two\n ");
                    QTest::mouseClick(dialog.applyButton(), Qt::LeftButton);
                    // The counter goes up in the comparison itself: one click must give exactly
                    // one signal. The ASSERT also guards last() below, which needs a non-empty
                    // list.
                    ASSERT_EQ(applied.count(), ++n);
                    const auto info = applied.last().at(0).value<rudvane::RSubtitleInfo>();
                    // Names the failing round by its combo indices: "102r" is font 1, place 0,
                    // style 2 with rolling on.
                    const std::string what = std::to_string(font) + std::to_string(pos) +
                                             std::to_string(style) + (roll ? "r" : "");
                    // The combos count from 0 and the record from 1, so index 2 is stored as 3.
                    // The same shift holds for iPos.
                    EXPECT_EQ(info.iFontSize, font + 1) << what;
                    EXPECT_EQ(info.iPos, pos + 1) << what;
                    EXPECT_EQ(info.strMsgBgColor, backgrounds[style]) << what;
                    EXPECT_EQ(info.strColor, texts[style]) << what;
                    EXPECT_EQ(info.bEnableMsgRoll, roll) << what;
                    EXPECT_EQ(info.iRollSpeed, 1) << what;
                    EXPECT_TRUE(info.bEnableMsgBg) << what;
                    EXPECT_EQ(info.iDisplayTime, 0) << what;
                    // Line breaks removed, not replaced; outer blanks kept.
                    EXPECT_EQ(info.strSubtitleMsg, " line oneline two ") << what;
                    EXPECT_FALSE(dialog.isVisible()) << what;
                }
}

// Follows one dialog through refusal, the length limit, loading a stored record, both ways of
// closing and the reset. The steps build on each other, so their order matters.
TEST(CaptionDialog, EmptyTextTheLimitAndTheStoredRecord)
{
    qRegisterMetaType<rudvane::RSubtitleInfo>();
    SubTitleSetting dialog;
    QSignalSpy applied(&dialog, &SubTitleSetting::signal_showsubtitle);
    QSignalSpy stopped(&dialog, &SubTitleSetting::signal_stopsubtitle);
    dialog.show();
    // A blank, a line break and a tab count as empty: no signal goes out, the tip appears and the
    // dialog stays open for another try.
    dialog.textEdit()->setPlainText(" \n\t ");
    QTest::mouseClick(dialog.applyButton(), Qt::LeftButton);
    EXPECT_EQ(applied.count(), 0);
    ASSERT_NE(dialog.tipDialog(), nullptr);
    EXPECT_EQ(dialog.tipDialog()->tipMessage(), "The subtitle cannot be empty");
    EXPECT_EQ(dialog.tipDialog()->level(), 2);
    EXPECT_TRUE(dialog.isVisible());

    // The 151st character is cut.
    dialog.textEdit()->setPlainText(QString(150, QLatin1Char('a')));
    EXPECT_EQ(dialog.counter()->text(), "150/150");
    // Inserts through a text cursor at the end of a full text, an edit that does not pass through
    // setPlainText, to show that the limit also holds for changes made in place.
    QTextCursor end = dialog.textEdit()->textCursor();
    end.movePosition(QTextCursor::End);
    end.insertText("b");
    EXPECT_EQ(dialog.textEdit()->toPlainText(), QString(150, QLatin1Char('a')));
    EXPECT_EQ(dialog.counter()->text(), "150/150");
    // Two characters but six bytes in UTF-8: the counter counts characters.
    dialog.textEdit()->setPlainText(QString::fromUtf8("你好"));
    EXPECT_EQ(dialog.counter()->text(), "2/150");
    EXPECT_EQ(dialog.textEdit()->pasteLimit(), 150);

    // Another chair's caption is what the dialog shows next; an unknown
    // background selects white.
    dialog.hide();
    // Size 2 and place 1 come back as indices 1 and 0, and background #FF0000 selects style 1, the
    // reverse of the mapping checked in the test above.
    dialog.setSubtitleInfo(caption("from the other chair", 2, 1, "#FFFFFF", "#FF0000", false));
    dialog.show();
    EXPECT_EQ(dialog.fontCombo()->currentIndex(), 1);
    EXPECT_EQ(dialog.posCombo()->currentIndex(), 0);
    EXPECT_EQ(dialog.styleCombo()->currentIndex(), 1);
    EXPECT_FALSE(dialog.rollCheck()->isChecked());
    EXPECT_EQ(dialog.textEdit()->toPlainText(), "from the other chair");
    dialog.hide();
    // Size 9 is outside the three the dialog offers and falls back to index 0, as the unknown
    // background does.
    dialog.setSubtitleInfo(caption("x", 9, 0, "#FFFFFF", "#123456"));
    dialog.show();
    EXPECT_EQ(dialog.styleCombo()->currentIndex(), 0);
    EXPECT_EQ(dialog.fontCombo()->currentIndex(), 0);

    // The title bar's close says nothing; "Close subtitle" always stops.
    dialog.slot_WgtMinClose(4);
    EXPECT_EQ(stopped.count(), 0);
    EXPECT_FALSE(dialog.isVisible());
    dialog.show();
    QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
    EXPECT_EQ(stopped.count(), 1);
    EXPECT_FALSE(dialog.isVisible());

    // The record stored last had rolling off and the text "x", so both checks fail if the reset
    // leaves either of them as it was.
    dialog.resetSettings();
    EXPECT_TRUE(dialog.subtitleInfo().bEnableMsgRoll);
    EXPECT_TRUE(dialog.subtitleInfo().strSubtitleMsg.empty());
}

// Checks the strip's geometry against formulas that hold at either display ratio, then against
// plain numbers at ratio 1.
TEST(CaptionStrip, SizeAndPlaceFromTheRecord)
{
    const float r = Wendrill::displayRadio();
    // 1.5 has an exact float form, so comparing with == is reliable here.
    const bool hd = r == 1.5f;
    QWidget window;
    window.resize(1280, 720);
    RSubTitleLabel strip(&window);
    strip.hide();
    // Not started: the area is kept and nothing shows.
    strip.setSubtitleInfo(caption("hello"));
    strip.showSubtitle(window.rect());
    // The checks read isHidden(), the strip's own flag: the window is not shown in this test, so
    // isVisible() would be false whatever the strip does.
    EXPECT_TRUE(strip.isHidden());
    EXPECT_TRUE(strip.isSuppressed());

    strip.setStarted(true);
    // Sizes 1, 2 and 3 run from big to small; places 1, 2 and 3 are top, middle and bottom. At
    // ratio 1.5 the first row expects height 72 and y = 720 - 72 - 80 = 568. The last row holds
    // values outside both ranges: it takes the big size, and a y of its own on a large screen.
    struct Case
    {
        int font, pos;
        int height, pixel, y;
    } cases[] = {
        {1, 3, int(48 * r), int(22 * r), 720 - int(48 * r) - (hd ? 80 : 58)},
        {2, 2, int(40 * r), int(18 * r), 360},
        {3, 1, int(32 * r), int(14 * r), hd ? 50 : 62},
        {7, 7, int(48 * r), int(22 * r), hd ? 96 : 62},
    };
    for (const Case &c : cases) {
        strip.setSubtitleInfo(caption("hello", c.font, c.pos));
        strip.showSubtitle(window.rect());
        EXPECT_FALSE(strip.isHidden()) << c.font;
        EXPECT_EQ(strip.geometry(), QRect(3, c.y, 1275, c.height)) << c.font << c.pos;
        EXPECT_EQ(strip.pixelSize(), c.pixel) << c.font;
        EXPECT_EQ(strip.textColour(), QColor("#FFF000"));
        // The record's colour has no alpha; the strip adds 150 itself. QColor's comparison
        // includes alpha, so an opaque background would fail.
        EXPECT_EQ(strip.backgroundColour(), QColor(0x00, 0x70, 0xC0, 150));
    }
    // Literal numbers guard the table's formulas: 720 - 48 - 58 = 614.
    if (!hd) {
        // Big, down, blue over 1280 x 720 at ratio 1.
        strip.setSubtitleInfo(caption("hello", 1, 3));
        strip.showSubtitle(window.rect());
        EXPECT_EQ(strip.geometry(), QRect(3, 614, 1275, 48));
        EXPECT_EQ(strip.pixelSize(), 22);
    }
    // Stopping takes back the started flag as well as hiding the strip, and leaves no timer
    // ticking.
    strip.stopSubtitle();
    EXPECT_TRUE(strip.isHidden());
    EXPECT_FALSE(strip.isStarted());
    EXPECT_FALSE(strip.timer().isActive());
}

// A peer's record is repaired where its text is at fault (line breaks dropped, cut to 150) and
// refused whole where a colour is. A colour passes as '#' with six hexadecimal digits; five
// digits, a name, an alpha pair or an empty string keep the strip hidden.
TEST(CaptionStrip, AnotherChairsRecordIsChecked)
{
    struct Case
    {
        const char *what;
        rudvane::RSubtitleInfo info;
        bool shown;
        QString text;
    } cases[] = {
        {"plain", caption("hi"), true, "hi"},
        {"line breaks", caption("a\r\nb\rc\nd"), true, "abcd"},
        {"over-long", caption(std::string(200, 'x')), true, QString(150, QLatin1Char('x'))},
        {"CJK cut by characters", caption(QString(151, QChar(0x4F60)).toStdString()), true,
         QString(150, QChar(0x4F60))},
        {"markup stays text", caption("<b>x</b>"), true, "<b>x</b>"},
        {"short colour", caption("hi", 1, 3, "#FFF00"), false, ""},
        {"named colour", caption("hi", 1, 3, "red"), false, ""},
        {"not hexadecimal", caption("hi", 1, 3, "#GGGGGG"), false, ""},
        {"with alpha", caption("hi", 1, 3, "#FFF000", "#800070C0"), false, ""},
        {"no background", caption("hi", 1, 3, "#FFF000", ""), false, ""},
    };
    for (const Case &c : cases) {
        // A new window and strip for each case, so a refused record cannot pass or fail on what an
        // earlier one left showing.
        QWidget window;
        window.resize(1280, 720);
        RSubTitleLabel strip(&window);
        strip.hide();
        strip.setStarted(true);
        strip.setSubtitleInfo(c.info);
        strip.showSubtitle(window.rect());
        EXPECT_EQ(!strip.isHidden(), c.shown) << c.what;
        // For a refused record only the hiding is checked; what shownText() then returns is left
        // open.
        if (c.shown) {
            EXPECT_EQ(strip.shownText(), c.text) << c.what;
        }
    }
}

// Follows copyOffset(), which counts the pixels a copy has moved, and copyActive(), which tells
// whether copy 1 or 2 is running. Ticks are given by hand, so the positions are exact and do not
// depend on the clock.
TEST(CaptionStrip, TheMarqueeMovesOnTicksNotOnPaints)
{
    QWidget window;
    window.resize(1280, 720);
    RSubTitleLabel strip(&window);
    strip.setStarted(true);
    strip.setSubtitleInfo(caption("short", 1, 3, "#FFF000", "#0070C0", true));
    strip.showSubtitle(window.rect());
    ASSERT_TRUE(strip.scrollMode());
    EXPECT_TRUE(strip.timer().isActive());
    strip.timer().stop(); // the test gives the ticks
    const int w = strip.width();
    QFont font("Microsoft Yahei");
    font.setPixelSize(strip.pixelSize());
    // The width is measured with the family and pixel size the strip is expected to draw with; the
    // tick counts below are right only while the two agree.
    const int t = QFontMetrics(font).horizontalAdvance("short");
    ASSERT_LT(t, w);
    EXPECT_EQ(strip.copyOffset(1), 0);
    // grab() paints the strip off screen, twice, so an offset advanced by painting would show in
    // the next check.
    strip.grab();
    strip.grab();
    EXPECT_EQ(strip.copyOffset(1), 0) << "painting moved the marquee";
    strip.slot_timeOut();
    EXPECT_EQ(strip.copyOffset(1), 1);
    // The second copy enters once the first has passed the left edge.
    for (int i = 1; i <= w; ++i)
        strip.slot_timeOut();
    // With the single tick before the loop, w more ticks bring copy 1 to offset w + 1, just past
    // the strip's width.
    EXPECT_TRUE(strip.copyActive(2));
    // The first leaves once it is wholly past the left edge.
    while (strip.copyActive(1) && strip.copyOffset(1) <= w + t + 2)
        strip.slot_timeOut();
    // The loop's limit of w + t + 2 keeps it finite should the copy stay active. A copy that has
    // left is also put back to offset 0.
    EXPECT_FALSE(strip.copyActive(1));
    EXPECT_EQ(strip.copyOffset(1), 0);

    // A long text: the second copy enters when the first's end reaches
    // about the left third.
    strip.setSubtitleInfo(caption(std::string(150, 'W'), 1, 3, "#FFF000", "#0070C0", true));
    strip.showSubtitle(window.rect());
    strip.timer().stop();
    const int longT = QFontMetrics(font).horizontalAdvance(QString(150, QLatin1Char('W')));
    ASSERT_GT(longT, w);
    // Copy 2 was running when the long text was set, so the count comes out right only if a new
    // record starts the marquee afresh.
    int ticks = 0;
    while (!strip.copyActive(2) && ticks < 10 * w) {
        strip.slot_timeOut();
        ++ticks;
    }
    // With w = 1275, -w / 3 is -425, so the wait is longT + 850 ticks. By then the text's left
    // edge has gone from 1275 to 425 - longT, which puts its end at 425, a third of the width.
    EXPECT_EQ(ticks, longT - 2 * (-w / 3));
    // Ticks without scroll mode do nothing.
    strip.setScrollMode(false);
    const int before = strip.copyOffset(1);
    strip.slot_timeOut();
    EXPECT_EQ(strip.copyOffset(1), before);
}

TEST(CaptionDialog, TheRoleIsCheckedAgainAtEveryUse)
{
    qRegisterMetaType<rudvane::RSubtitleInfo>();
    SubTitleSetting dialog;
    bool chair = true;
    // The callback captures the flag by reference, so changing chair below alters the answer at
    // the next click without telling the dialog.
    dialog.setMayCaption([&] { return chair; });
    QSignalSpy applied(&dialog, &SubTitleSetting::signal_showsubtitle);
    QSignalSpy stopped(&dialog, &SubTitleSetting::signal_stopsubtitle);
    dialog.show();
    dialog.textEdit()->setPlainText("hello");
    // The chair role passed on while the dialog was open.
    chair = false;
    QTest::mouseClick(dialog.applyButton(), Qt::LeftButton);
    EXPECT_EQ(applied.count(), 0);
    ASSERT_NE(dialog.tipDialog(), nullptr);
    EXPECT_EQ(dialog.tipDialog()->tipMessage(), "Only the host can set subtitles");
    dialog.show();
    QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
    // The role also guards the stop: a participant who is no longer chair cannot take the caption
    // away.
    EXPECT_EQ(stopped.count(), 0);
    // With the role back, the same dialog applies again, so a refusal leaves no lasting block.
    chair = true;
    dialog.show();
    dialog.textEdit()->setPlainText("hello");
    QTest::mouseClick(dialog.applyButton(), Qt::LeftButton);
    EXPECT_EQ(applied.count(), 1);
}
