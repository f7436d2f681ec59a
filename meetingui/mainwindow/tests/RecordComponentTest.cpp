// The control bar's record button, its tip and the recording notice.
#include "meetingui/mainwindow/RRecordComponent.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/guikit/RTipLiveDialog.h"
#include "qtcore/helpers/UiHelpers.h"
#include "rtcrecords/RResult.h"

#include <QEvent>
#include <QFile>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

using Zq::RDaveVOView::RRecordComponent;

namespace {

// Puts the ini file into a known state for one test. The old file goes first, so no key from an
// earlier case survives. An invalid QVariant writes nothing and so stands for "no setting", which
// differs from a stored 0. The QSettings object writes its value out when it is destroyed on
// return.
void setButtonSetting(const QVariant &value)
{
    const QString ini = Wendrill::getAppConfigPath() + QStringLiteral("davevo.ini");
    QFile::remove(ini);
    QSettings settings(ini, QSettings::IniFormat);
    if (value.isValid())
        settings.setValue(QStringLiteral("TestControlBtn/BtnRecord"), value);
}

// Runs one countdown step by calling the slot by name instead of waiting a second for the timer.
// The direct connection finishes the slot before this returns, so the new text can be read at
// once.
void tick(RRecordComponent &component)
{
    QMetaObject::invokeMethod(&component, "slot_OnTimeNumRunning", Qt::DirectConnection);
}

} // namespace

TEST(RecordComponent, TheButtonFollowsTheSettingAndTheRecordingState)
{
    struct Case
    {
        QVariant setting;
        bool shown;
    };
    // A missing setting and 0 both keep the button hidden, even when it is asked to show; only 1
    // lets it appear.
    for (const Case &c : {Case{QVariant(), false}, Case{0, false}, Case{1, true}}) {
        // Written before the component is made, so the component cannot pick up the previous
        // case's value.
        setButtonSetting(c.setting);
        QWidget bar;
        RRecordComponent component;
        auto *button = static_cast<RGraphicButton *>(component.getHomePageButton(&bar));
        // Asking again must give the same button, not a second one.
        EXPECT_EQ(component.getHomePageButton(&bar), button);
        EXPECT_EQ(button->objectName(), QStringLiteral("btnRecord"));
        // The cast drops the fraction, as a scale of 1.25 gives 100 and 1.33 gives 106.
        EXPECT_EQ(button->width(), static_cast<int>(80 * Wendrill::displayRadio()));
        // isVisible() is false while a parent is hidden, so without this the configured case could
        // not pass.
        bar.show();
        component.setRecordButtonVisible(true);
        EXPECT_EQ(button->isVisible(), c.shown) << c.setting.toString().toStdString();
        component.setRecordButtonVisible(false);
        EXPECT_FALSE(button->isVisible());
        // Shown by someone else (the window leaving the audience page shows
        // every tool-bar button): only a configured button shows.
        button->show();
        EXPECT_EQ(button->isVisible(), c.shown) << c.setting.toString().toStdString();
    }
    // With no setting the button still exists, and its style and text must follow the recording
    // state.
    setButtonSetting(QVariant());
    RRecordComponent component;
    QWidget bar;
    auto *button = static_cast<RGraphicButton *>(component.getHomePageButton(&bar));
    component.setRecordState(true, false);
    EXPECT_EQ(button->property("CurStyle").toInt(), 1);
    EXPECT_EQ(button->text(), QStringLiteral("Stop Record"));
    component.setRecordState(false, false);
    EXPECT_EQ(button->property("CurStyle").toInt(), 0);
    EXPECT_EQ(button->text(), QStringLiteral("Cloud Record"));
}

// The room confirms the recording state with every roster and record
// answer: the button is restyled (its sheet matched again) only when the
// state it shows changes.
TEST(RecordComponent, TheButtonIsRestyledOnlyWhenItsStateChanges)
{
    setButtonSetting(1);
    RRecordComponent component;
    QWidget bar;
    auto *button = static_cast<RGraphicButton *>(component.getHomePageButton(&bar));
    struct StyleChanges : QObject
    {
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            // Adds 1 for a style change and 0 for other events; returning false lets the button
            // handle the event as usual.
            count += event->type() == QEvent::StyleChange;
            return false;
        }
    } restyles;
    // Installed once the button is made, so styling done during its creation is not counted.
    button->installEventFilter(&restyles);
    struct Step
    {
        bool recording;
        bool restyled;
        const char *text;
    };
    // The first step repeats the state a new button already has, so it expects no restyle. After
    // that only the third step (off to on) and the fifth (on to off) do.
    const Step steps[] = {{false, false, "Cloud Record"}, {false, false, "Cloud Record"},
                          {true, true, "Stop Record"},    {true, false, "Stop Record"},
                          {false, true, "Cloud Record"},  {false, false, "Cloud Record"}};
    int n = 0;
    for (const Step &step : steps) {
        SCOPED_TRACE(n++);
        restyles.count = 0;
        component.setRecordState(step.recording, false);
        // Only whether a restyle happened matters, as one restyle may send several events.
        EXPECT_EQ(restyles.count > 0, step.restyled);
        EXPECT_EQ(button->property("CurStyle").toInt(), step.recording ? 1 : 0);
        EXPECT_EQ(button->text(), QString::fromLatin1(step.text));
    }
    // Removes the file so that later tests do not find the button configured.
    setButtonSetting(QVariant());
}

TEST(RecordComponent, TheNoticeCountsThreeThreeTwoOneZeroThenCloses)
{
    RRecordComponent component;
    std::vector<bool> reported;
    // Declared after the vector it fills, so it disconnects before that vector is destroyed.
    boost::signals2::scoped_connection c = component.signal_excludedWindowListChanged.connect(
        [&](HWND, bool add) { reported.push_back(add); });
    component.showRecordingNotice();
    ASSERT_NE(component.noticeDialog(), nullptr);
    EXPECT_TRUE(component.noticeDialog()->isVisible());
    EXPECT_TRUE(component.countTimer()->isActive());
    EXPECT_EQ(component.countTimer()->interval(), 1000);
    // The text before any tick is the first entry, so four ticks give five texts: 3, then 3, 2, 1,
    // 0.
    std::vector<QString> shown{component.noticeButtonText()};
    for (int i = 0; i < 4; ++i) {
        tick(component);
        shown.push_back(component.noticeButtonText());
    }
    EXPECT_EQ(shown, (std::vector<QString>{"Got it( 3s)", "Got it( 3s)", "Got it( 2s)",
                                           "Got it( 1s)", "Got it( 0s)"}));
    EXPECT_FALSE(component.noticeDialog()->isVisible());
    EXPECT_FALSE(component.countTimer()->isActive());
    // Showing the notice reports its window once as added; closing it reports no removal.
    EXPECT_EQ(reported, (std::vector<bool>{true}));

    // Closed early: the count stops.
    component.showRecordingNotice();
    EXPECT_TRUE(component.countTimer()->isActive());
    component.noticeDialog()->closeWidget();
    EXPECT_FALSE(component.countTimer()->isActive());
}

TEST(RecordComponent, ATipHidingDoesNotStopTheNoticesCount)
{
    RRecordComponent component;
    component.showRecordingNotice();
    // The tip shows the result's words, not its number.
    component.onRecordResult(rudvane::RResult{false, 262183, "recording failed"});
    ASSERT_NE(component.tipDialog(), nullptr);
    EXPECT_EQ(component.tipDialog()->tipMessage(), QStringLiteral("recording failed"));
    EXPECT_TRUE(component.tipTimer()->isActive());
    EXPECT_EQ(component.tipTimer()->interval(), 3000);
    // Hides the tip without waiting out its 3 seconds. Tip and notice have separate timers, so the
    // count must go on.
    QMetaObject::invokeMethod(&component, "slot_onHideTipWidget", Qt::DirectConnection);
    EXPECT_FALSE(component.tipDialog()->isVisible());
    EXPECT_TRUE(component.countTimer()->isActive());
    // A success, or a failure without words, shows nothing.
    RTipDialog *before = component.tipDialog();
    component.onRecordResult(rudvane::RResult{true, 0, "fine"});
    component.onRecordResult(rudvane::RResult{false, 1, ""});
    EXPECT_EQ(component.tipDialog(), before);
    EXPECT_FALSE(before->isVisible());
}

TEST(RecordComponent, AClickAsksUnlessReconnecting)
{
    for (bool reconnecting : {false, true}) {
        RRecordComponent component;
        QWidget bar;
        auto *button = static_cast<RGraphicButton *>(component.getHomePageButton(&bar));
        // The component asks this at the click: false lets one request through, true lets none.
        component.setReconnectingQuery([reconnecting] { return reconnecting; });
        int asked = 0;
        boost::signals2::scoped_connection c =
            component.signal_recordClicked.connect([&] { ++asked; });
        // Emitting the signal directly works without the button being shown or configured.
        emit button->signal_clicked();
        EXPECT_EQ(asked, reconnecting ? 0 : 1);
    }
}
