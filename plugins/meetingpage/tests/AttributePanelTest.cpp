// The meeting options' advanced frame and its toggle, the call-waiting option
// and the form's drop-downs, which ignore the wheel.
#include "foundation/ui/UiHelpers.h"
#include "plugins/meetingpage/pages/ScheduleMeeting.h"
#include "plugins/meetingpage/schedulemeetingwgt/ParticipantClickedWgt.h"
#include "plugins/meetingpage/schedulemeetingwgt/RComboBox.h"
#include "plugins/meetingpage/schedulemeetingwgt/scheduleMeetingClickedWgt.h"
#include "plugins/meetingpage/widgets/ScheduMeetingParticipantWgt.h"
#include "plugins/meetingpage/widgets/ScheduleMeetingAttribute.h"
#include "testsupport/GtestWait.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace Pelmark;

namespace {

// Three clicks are enough to show that the state alternates: the first asks for open, the second
// for closed, and the third repeats the first. The icon has to follow each report, with 1 beside
// true and 0 beside false.
TEST(AdvancedToggle, ReportsOpenCloseOpenAndFlipsItsIconStyle)
{
    scheduleMeetingClickedWgt toggle;
    toggle.setText(QStringLiteral("advanced option"));
    toggle.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&toggle, ::testsupport::kWaitLimitMs));
    EXPECT_EQ(toggle.iconLabel()->property("CurStyle").toInt(), 0);
    QSignalSpy spy(&toggle, &scheduleMeetingClickedWgt::signal_clicked);
    const bool reported[] = {true, false, true};
    const int style[] = {1, 0, 1};
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(&toggle, Qt::LeftButton);
        // This has to stop the test on a mismatch, because the next line reads entry i of the spy
        // and would go out of range if no signal had come.
        ASSERT_EQ(spy.count(), i + 1);
        EXPECT_EQ(spy.at(i).at(0).toBool(), reported[i]) << i;
        EXPECT_EQ(toggle.iconLabel()->property("CurStyle").toInt(), style[i]) << i;
    }
}

TEST(AdvancedToggle, TheTextIsExactlyAsWideAsItIsAtFourteenScaledPixels)
{
    scheduleMeetingClickedWgt toggle;
    const QString text = QStringLiteral("advanced option");
    toggle.setText(text);
    // The font is read back from the label, so the widths below are measured with the size that
    // setText chose and not with the default font.
    QFont font = toggle.textLabel()->font();
    EXPECT_EQ(font.pixelSize(), int(14 * Lomadex::displayRadio()));
    EXPECT_EQ(toggle.textLabel()->minimumWidth(), QFontMetrics(font).horizontalAdvance(text));
    // A fixed width is stored as equal minimum and maximum widths. Comparing those two works
    // without showing the widget or running its layout.
    EXPECT_EQ(toggle.textLabel()->maximumWidth(), toggle.textLabel()->minimumWidth());
    EXPECT_EQ(toggle.textLabel()->textFormat(), Qt::PlainText);
}

TEST(FormComboBox, TheWheelChangesNothingAndIsNotPassedOn)
{
    QScrollArea area;
    auto *inner = new QWidget;
    auto *column = new QVBoxLayout(inner);
    auto *combo = new RComboBox(inner);
    combo->addItems({QStringLiteral("720"), QStringLiteral("1080"), QStringLiteral("4K")});
    // The middle of three entries leaves room both ways, so a wheel step up or down would be seen
    // as a changed index.
    combo->setCurrentIndex(1);
    column->addWidget(combo);
    // The content must be taller than the 200 pixel area. Without a scroll range the bar would
    // stay at 0 in any case, and the last check would prove nothing.
    column->addSpacing(2000);
    area.setWidget(inner);
    area.resize(200, 200);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area, ::testsupport::kWaitLimitMs));
    // Created after setCurrentIndex(1), so that the setup's own change is not counted.
    QSignalSpy changed(combo, qOverload<int>(&QComboBox::currentIndexChanged));
    // A usual wheel notch is 120, so this sends one notch up, one down and three down at once.
    for (int delta : {120, -120, -360}) {
        const QPointF at(combo->width() / 2.0, combo->height() / 2.0);
        QWheelEvent wheel(at, combo->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent returns after the event has been handled, so its accepted flag can be read at
        // once. Qt offers an ignored wheel event to the parent widget, which here would scroll the
        // area.
        QCoreApplication::sendEvent(combo, &wheel);
        EXPECT_TRUE(wheel.isAccepted());
    }
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(area.verticalScrollBar()->value(), 0) << "the form does not scroll either";
}

TEST(AttributePanel, TheAdvancedFrameOpensAndClosesKeepingItsValues)
{
    ScheduleMeetingAttribute panel;
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, ::testsupport::kWaitLimitMs));
    // isVisible also depends on the parents being shown, which is why the panel is shown first.
    // For an unshown panel this check would pass without telling anything about the frame.
    EXPECT_FALSE(panel.advancedFrame()->isVisible()) << "closed at first";
    EXPECT_TRUE(panel.callWaitingCheck()->isHidden()) << "not offered, but kept";
    // A loaded host password stays out of sight while the frame is closed.
    panel.setOptions(false, false, false, false, 0, true, false, false, QStringLiteral("2468"));
    EXPECT_FALSE(panel.isHostPwdEditVisible());
    EXPECT_TRUE(panel.isCallWaitingChecked());

    // The box is set by code while the frame is closed, so the later checks cover a value that was
    // given before opening and has outlived both clicks.
    panel.autoRecordCheck()->setChecked(true);
    QTest::mouseClick(panel.advancedToggle(), Qt::LeftButton);
    EXPECT_TRUE(panel.advancedFrame()->isVisible());
    EXPECT_TRUE(panel.isHostPwdEditVisible());
    EXPECT_TRUE(panel.autoRecordCheck()->isVisible());
    EXPECT_TRUE(panel.callWaitingCheck()->isHidden()) << "opening does not offer it";
    QTest::mouseClick(panel.advancedToggle(), Qt::LeftButton);
    EXPECT_FALSE(panel.advancedFrame()->isVisible());
    EXPECT_TRUE(panel.isAutoRecordChecked()) << "closing keeps the values";
    EXPECT_EQ(panel.getHostPwd(), QStringLiteral("2468"));
    EXPECT_TRUE(panel.isCallWaitingChecked());
}

TEST(AttributePanel, CallWaitingCountsAsAChangeAndAResetClearsIt)
{
    ScheduleMeetingAttribute panel;
    // Applying the preset must not itself count as a change. It is the base that
    // isAttributeChanged compares with and that the reset goes back to, which is why auto mute is
    // still checked at the end.
    panel.setAutoMuteOption(1, 1);
    ASSERT_FALSE(panel.isAttributeChanged());
    panel.setCallWaitingChecked(true);
    EXPECT_TRUE(panel.isAttributeChanged());
    panel.resetAttribute();
    EXPECT_FALSE(panel.isCallWaitingChecked());
    EXPECT_FALSE(panel.isAttributeChanged()) << "back to the company's presets";
    EXPECT_TRUE(panel.isAutoMuteChecked());
    // Every control answers to its own name for assistive tools.
    for (QWidget *w : std::initializer_list<QWidget *>{
             panel.callWaitingCheck(), panel.hostPwdEdit(), panel.recordDefinitionBox()})
        EXPECT_EQ(w->accessibleName(), w->objectName());
    // The drop-down must be of the class that ignores the wheel; a plain QComboBox would bring
    // back changes by scrolling.
    EXPECT_NE(qobject_cast<RComboBox *>(panel.recordDefinitionBox()), nullptr);
}

} // namespace

namespace {

// Every text marked, so that a text left in the old language shows.
class MarkingTranslator : public QTranslator
{
public:
    // Context, disambiguation and plural count are ignored, so any text looked up through tr comes
    // back with the mark in front, such as "~Add" for "Add".
    QString translate(const char *, const char *source, const char * = nullptr,
                      int = -1) const override
    {
        return QStringLiteral("~") + QString::fromUtf8(source);
    }
    // The base class reports empty when no file is loaded, and Qt then sends no language change
    // event on installing. Returning false makes this count as a filled translator.
    bool isEmpty() const override { return false; }
};

TEST(FormLanguage, TheOptionsAndTheChooserBoxesFollowALanguageChange)
{
    // The form is built before the translator is installed, so its texts start unmarked. A mark
    // found later can only come from the language change.
    ScheduleMeeting form;
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    form.changeLanguage();
    QCoreApplication::removeTranslator(&marking);
    ScheduleMeetingAttribute *a = form.attributePanel();
    const struct
    {
        QString shown, source;
    } texts[] = {
        {a->advancedToggle()->textLabel()->text(), QStringLiteral("advanced option")},
        {a->callWaitingCheck()->text(), QStringLiteral("Turn on the call waiting function")},
        {a->watermarkCheck()->text(), QStringLiteral("Display Share Watermark")},
        {form.participantBox()->clearButton()->text(), QStringLiteral("Clean")},
        {form.participantBox()->addButton()->text(), QStringLiteral("Add")},
        {form.locationBox()->addButton()->text(), QStringLiteral("Add")},
    };
    for (const auto &t : texts)
        EXPECT_EQ(t.shown, QStringLiteral("~") + t.source);
    // The toggle is exactly as wide as its new text.
    QFont font = a->advancedToggle()->textLabel()->font();
    // The added "~" makes the text wider, so a label that kept the width of its old text would
    // fail here.
    EXPECT_EQ(a->advancedToggle()->textLabel()->width(),
              QFontMetrics(font).horizontalAdvance(QStringLiteral("~advanced option")));
}

} // namespace

namespace {

// The expected numbers are the base values 5, 6, 10 and 20 times the ratio, with the fraction cut.
// At 1.5 the top margin is 7 from 7.5; at 1.25 the spacing is 7 from 7.5 and the toggle's top
// margin 12 from 12.5.
TEST(AttributePanel, SpacingAndMarginsFollowTheDisplayRatio)
{
    ScheduleMeetingAttribute panel;
    const struct
    {
        float ratio;
        int top, spacing, toggleTop, toggleBottom;
    } cases[] = {{1.0f, 5, 6, 10, 20}, {1.5f, 7, 9, 15, 30}, {1.25f, 6, 7, 12, 25}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ratio);
        // One panel takes the ratios in turn, which shows that each starts from the base values.
        // Scaling the previous result would give a top margin of 8 in the last case (7 times 1.25,
        // cut) instead of 6.
        panel.setMarginByRatio(c.ratio);
        EXPECT_EQ(panel.optionsLayout()->contentsMargins(), QMargins(0, c.top, 0, 0));
        EXPECT_EQ(panel.optionsLayout()->spacing(), c.spacing);
        EXPECT_EQ(panel.toggleRow()->contentsMargins(),
                  QMargins(0, c.toggleTop, 0, c.toggleBottom));
        EXPECT_EQ(panel.toggleRow()->spacing(), c.spacing);
    }
}

} // namespace
