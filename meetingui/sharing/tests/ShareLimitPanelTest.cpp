/*
 * Exercises the share limit panel through its child widgets and checks which signals leave it. A
 * configuration in seconds goes in through setShareConfig, the user's part is played with sent
 * mouse and key events, and QSignalSpy objects count what the panel asks for. The recurring rule
 * is that only a real change by the user is sent, once, and not a value the panel was merely
 * given. The fixture points the application directory at a temporary one, and its pick() helper
 * drives the duration pop-up for several of the tests.
 */
#include "meetingui/sharing/PelmarkShareLimitComboBox.h"
#include "meetingui/sharing/PelmarkShareLimitSelectItem.h"
#include "meetingui/sharing/PelmarkShareLimitTimeSelectWgt.h"
#include "meetingui/sharing/PelmarkShareLimitWgt.h"
#include "qtcore/helpers/UiHelpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <QValidator>
#include <vector>

namespace {

using namespace Zq::RDaveVOView;
using Item = PelmarkShareLimitTimeSelectWgt::eSelectTimeItem;

// Sends a press and a release straight to the widget, without going through the window system, so
// the effect is complete when the call returns. The release reports no buttons held, since that
// state describes the moment after the event.
void click(QWidget *w)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3),
                      QPointF(w->mapToGlobal(QPoint(3, 3))), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3),
                        QPointF(w->mapToGlobal(QPoint(3, 3))), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

class ShareLimitPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works with an
        // unusable directory.
        ASSERT_TRUE(m_dir.isValid());
        qputenv("QUENLOR_APP_DIR", m_dir.path().toUtf8());
        // The temporary QSettings object writes its file when it is destroyed at the end of this
        // statement, so the file is there before a test creates a panel.
        QSettings(Wendrill::getAppConfigPath() + "davevo.ini", QSettings::IniFormat)
            .setValue("/log/level", 2);
    }
    void TearDown() override { qunsetenv("QUENLOR_APP_DIR"); }
    // Opens the duration pop-up from the entry's arrow and picks an item.
    void pick(PelmarkShareLimitWgt &panel, int item)
    {
        // The ASSERT lines below leave only this helper, not the calling test, which goes on after
        // a failed pick. Picking an item also has to close the pop-up.
        panel.durationEntry()->arrowButton()->click();
        ASSERT_NE(panel.timeSelect(), nullptr);
        ASSERT_TRUE(panel.timeSelect()->isVisible());
        click(panel.timeSelect()->item(item));
        EXPECT_FALSE(panel.timeSelect()->isVisible());
    }
    QTemporaryDir m_dir;
};

// The duration list opens with the duration in force marked: the one the
// service reports (a preset, or any other as "User-defined") and, once the
// user picked one, that one.
TEST_F(ShareLimitPanel, TheListOpensOnTheDurationInForce)
{
    // Gathers all the marked items rather than the first one, so two marks at once would show up
    // as a longer list.
    const auto marked = [](PelmarkShareLimitWgt &panel) {
        std::vector<int> on;
        for (int i = 0; i < 5; ++i)
            if (panel.timeSelect()->item(i)->isSelected())
                on.push_back(i);
        return on;
    };
    struct Case
    {
        int seconds;
        int item;
    };
    // 900 seconds is the 15 minute preset and 1800 the 30 minute one, while 1200, or 20 minutes,
    // matches no preset and falls to item 4.
    for (const Case &c : {Case{0, 0}, Case{900, 2}, Case{1800, 3}, Case{1200, 4}}) {
        SCOPED_TRACE(c.seconds);
        // Each case needs a new panel, because a pick made by the user takes precedence over the
        // configured duration.
        PelmarkShareLimitWgt panel;
        rudvane::RScreenConfig config;
        config.shareLimitTimes = c.seconds;
        panel.setShareConfig(config);
        panel.show();
        panel.durationEntry()->arrowButton()->click();
        ASSERT_NE(panel.timeSelect(), nullptr);
        ASSERT_TRUE(panel.timeSelect()->isVisible());
        EXPECT_EQ(marked(panel), std::vector<int>{c.item});
        EXPECT_EQ(panel.timeSelect()->selectItem(), Item(c.item));
        if (c.item == 4)
            continue;
        // Item 1, ten minutes, differs from each configured preset, so the mark has to move for
        // the check to pass.
        click(panel.timeSelect()->item(1));
        panel.durationEntry()->arrowButton()->click();
        ASSERT_TRUE(panel.timeSelect()->isVisible());
        EXPECT_EQ(marked(panel), std::vector<int>{1}) << "after the user's pick";
    }
}

TEST_F(ShareLimitPanel, OnlyCommittedChangedLimitsAreSent)
{
    PelmarkShareLimitWgt panel;
    rudvane::RScreenConfig config;
    config.shareLimitTimes = 0;
    panel.setShareConfig(config);
    QSignalSpy limits(&panel, &PelmarkShareLimitWgt::signal_setScreenShareLimitTimes);
    panel.show();

    pick(panel, 1);
    ASSERT_EQ(limits.count(), 1);
    // takeFirst() also empties the spy, so the next count starts from zero. Item 1 is ten minutes,
    // sent as 600 seconds.
    EXPECT_EQ(limits.takeFirst().at(0).toInt(), 600);
    pick(panel, 1);
    EXPECT_EQ(limits.count(), 0);

    // "User-defined" sends nothing while typing; Enter commits and closes.
    pick(panel, 4);
    EXPECT_EQ(limits.count(), 0);
    PelmarkShareLimitComboBox *entry = panel.durationEntry();
    EXPECT_FALSE(entry->isReadOnly());
    // The entry takes minutes and the signal carries seconds: 45 * 60 = 2700. The count of one
    // also shows that closing the panel after Enter does not send the value again.
    QTest::keyClicks(entry, "45");
    QTest::keyClick(entry, Qt::Key_Return);
    EXPECT_FALSE(panel.isVisible());
    ASSERT_EQ(limits.count(), 1);
    EXPECT_EQ(limits.takeFirst().at(0).toInt(), 2700);
    EXPECT_TRUE(entry->isReadOnly());
    // Closing again without a change sends nothing.
    panel.show();
    panel.hide();
    EXPECT_EQ(limits.count(), 0);

    // Left empty: the last preset comes back; the meeting's limit changes
    // back to it, so that is sent.
    panel.show();
    // The limit in force is now 2700 but the last preset picked was ten minutes. Closing with an
    // empty entry falls back to that preset, and as 600 differs from 2700 it counts as a change.
    pick(panel, 4);
    panel.hide();
    ASSERT_EQ(limits.count(), 1);
    EXPECT_EQ(limits.takeFirst().at(0).toInt(), 600);
    EXPECT_EQ(entry->text(), QString("10"));
}

TEST_F(ShareLimitPanel, TheUserDefinedEntryTakesOneTo120)
{
    PelmarkShareLimitWgt panel;
    panel.show();
    // The entry accepts typing only after "User-defined" is picked; with a preset it is read-only.
    pick(panel, 4);
    PelmarkShareLimitComboBox *entry = panel.durationEntry();
    // The rejected keys never reach the text.
    struct Case
    {
        const char *typed, *kept;
    };
    // Each key is judged against the text already there, hence the clear() before each case. In
    // "121" the last 1 would make 121, above 120, so "12" stays; in "05" the leading 0 is refused
    // and the 5 is then accepted on its own.
    for (const Case &k : std::vector<Case>{{"121", "12"}, {"0", ""}, {"05", "5"}, {"abc", ""}}) {
        entry->clear();
        QTest::keyClicks(entry, k.typed);
        EXPECT_EQ(entry->text(), QString(k.kept)) << k.typed;
    }
    entry->clear();
    QTest::keyClicks(entry, "120");
    EXPECT_EQ(entry->text(), QString("120"));
    QSignalSpy limits(&panel, &PelmarkShareLimitWgt::signal_setScreenShareLimitTimes);
    // Key_Enter is the keypad key, a different code from Key_Return, and both must commit. 120
    // minutes go out as 7200 seconds.
    QTest::keyClick(entry, Qt::Key_Enter);
    ASSERT_EQ(limits.count(), 1);
    EXPECT_EQ(limits.at(0).at(0).toInt(), 7200);
}

TEST_F(ShareLimitPanel, AShownConfigurationIsNotEchoed)
{
    PelmarkShareLimitWgt panel;
    // The spies are attached before setShareConfig so that a signal sent while the configuration
    // is being applied would be counted.
    QSignalSpy limits(&panel, &PelmarkShareLimitWgt::signal_setScreenShareLimitTimes);
    QSignalSpy marks(&panel, &PelmarkShareLimitWgt::signal_setScreenShareWaterMark);
    QSignalSpy powers(&panel, &PelmarkShareLimitWgt::signal_setScreenSharePower);
    rudvane::RScreenConfig config;
    config.shareLimitTimes = 2700;
    config.isWaterMark = true;
    config.sharePower = 0;
    panel.setShareConfig(config);
    EXPECT_EQ(panel.durationEntry()->text(), QString("45"));
    EXPECT_EQ(panel.currentItem(), 4);
    auto *box = panel.findChild<QCheckBox *>("cbx_displaywatermark");
    EXPECT_TRUE(box->isChecked());
    panel.show();
    panel.hide();
    EXPECT_EQ(limits.count(), 0);
    EXPECT_EQ(marks.count(), 0);
    EXPECT_TRUE(panel.findChild<PelmarkShareLimitSelectItem *>("wgt_all")->isSelected());
    // 90 seconds are shown as whole minutes, rounded down to 1.
    config.shareLimitTimes = 90;
    panel.setShareConfig(config);
    EXPECT_EQ(panel.durationEntry()->text(), QString("1"));

    // The user's own changes do go out, once each.
    box->setChecked(false);
    ASSERT_EQ(marks.count(), 1);
    EXPECT_FALSE(marks.at(0).at(0).toBool());
    click(panel.findChild<QWidget *>("wgt_host"));
    // The second click finds the item already selected and sends nothing.
    click(panel.findChild<QWidget *>("wgt_host"));
    ASSERT_EQ(powers.count(), 1);
    EXPECT_EQ(powers.at(0).at(0).toInt(), 1);
}

TEST_F(ShareLimitPanel, NothingIsSentOnceTheUserMayNoLongerManage)
{
    PelmarkShareLimitWgt panel;
    bool may = false;
    // The callback is asked again at each action, not once when it is set: changing may further
    // down lets the same button send its signal.
    panel.setMayManage([&may] { return may; });
    QSignalSpy powers(&panel, &PelmarkShareLimitWgt::signal_setScreenSharePower);
    QSignalSpy stops(&panel, &PelmarkShareLimitWgt::signal_stopScreenShareByChair);
    QSignalSpy limits(&panel, &PelmarkShareLimitWgt::signal_setScreenShareLimitTimes);
    panel.show();
    // These two actions come before setSharingState(true), which disables the items and the
    // duration entry; after it they would have no effect whatever the callback said.
    click(panel.findChild<QWidget *>("wgt_host"));
    pick(panel, 2);
    panel.setSharingState(true);
    panel.findChild<QPushButton *>("Btn_CancleShare")->click();
    EXPECT_EQ(powers.count(), 0);
    EXPECT_EQ(limits.count(), 0);
    EXPECT_EQ(stops.count(), 0);
    may = true;
    panel.findChild<QPushButton *>("Btn_CancleShare")->click();
    EXPECT_EQ(stops.count(), 1);
}

TEST_F(ShareLimitPanel, ARunningShareLocksTheSettingsAndOffersStop)
{
    PelmarkShareLimitWgt panel;
    rudvane::RScreenConfig config;
    config.sharePower = 1;
    panel.setShareConfig(config);
    panel.show();
    const float r = Wendrill::displayRadio();
    // Heights are design pixels scaled by the display ratio and cut to an integer; the running
    // share adds 68 of them.
    EXPECT_EQ(panel.height(), int(200 * r));
    panel.setSharingState(true);
    EXPECT_EQ(panel.height(), int(268 * r));
    auto *host = panel.findChild<PelmarkShareLimitSelectItem *>("wgt_host");
    EXPECT_FALSE(host->isEnabled());
    EXPECT_FALSE(panel.durationEntry()->isEnabled());
    EXPECT_FALSE(panel.findChild<QCheckBox *>("cbx_displaywatermark")->isEnabled());
    EXPECT_EQ(host->iconLabel()->property("CurStyle").toString(), QString("disabled"));
    auto *stop = panel.findChild<QPushButton *>("Btn_CancleShare");
    EXPECT_TRUE(stop->isVisible());
    // The press alone closes the panel, without waiting for the release.
    QTest::mousePress(stop, Qt::LeftButton);
    EXPECT_FALSE(panel.isVisible());
    panel.show();
    panel.setSharingState(false);
    EXPECT_EQ(panel.height(), int(200 * r));
    EXPECT_TRUE(host->isEnabled());
    // The selection set by sharePower 1 survives the lock, and the icon goes from the disabled
    // look back to the selected one.
    EXPECT_TRUE(host->isSelected());
    EXPECT_EQ(host->iconLabel()->property("CurStyle").toString(), QString("selected"));
}

} // namespace

// The panel has no close button: Escape closes it, as the key arrives at
// its window, and so does another window taking over; its own duration
// list does not.
TEST_F(ShareLimitPanel, EscapeAndAnotherWindowCloseThePanelItsListDoesNot)
{
    PelmarkShareLimitWgt panel;
    // Waits until the window is really active, since activation is granted by the window system
    // and may arrive later.
    const auto activate = [](QWidget *w) {
        w->show();
        w->activateWindow();
        return QTest::qWaitForWindowActive(w);
    };
    ASSERT_TRUE(activate(&panel));
    // Sending to the window handle lets Qt route the key as it does for real input. The handle
    // exists only once the panel has been shown.
    QTest::keyClick(panel.windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel.isVisible(); }, 30000))
        << "Escape left the panel open";

    ASSERT_TRUE(activate(&panel));
    panel.durationEntry()->arrowButton()->click();
    ASSERT_NE(panel.timeSelect(), nullptr);
    ASSERT_TRUE(activate(panel.timeSelect()));
    // Lets pending activation events reach the panel first, so that a late close would be seen by
    // the check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel.isVisible()) << "the duration list closed its own panel";

    ASSERT_TRUE(activate(&panel));
    QWidget other;
    other.resize(200, 100);
    ASSERT_TRUE(activate(&other));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel.isVisible(); }, 30000))
        << "another window left the panel open";
}
