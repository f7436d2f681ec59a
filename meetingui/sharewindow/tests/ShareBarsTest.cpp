/*
 * Exercises the share window's top bar, its "more" menu and its invite menu as plain widgets, so a
 * QApplication must exist before a test builds one. The tests call public setters, find children
 * by object name and send synthetic events, then read the outcome from geometry, the "CurStyle"
 * property and signal spies. Steps within a test mostly share one widget and build on the state
 * the earlier steps left, so reordering them changes what is expected. The bars report choices and
 * drags through signals. The more menu also depends on a settings file, which its fixture keeps in
 * a temporary folder and writes before building the bar concerned.
 */
#include "meetingui/sharewindow/PelmarkShareInviteBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareMoreBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareTopBarWidget.h"
#include "platform/guikit/RGraphicButton.h"
#include "qtcore/helpers/UiHelpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <vector>

namespace {

using Zq::RDaveVOView::PelmarkShareMoreBarWidget;
using Zq::RDaveVOView::PelmarkShareTopBarWidget;

// Reads the style number a child carries as a dynamic property. An unset property converts to 0,
// so an expectation of 0 also holds for a child that was never styled. The child must exist, as
// the lookup result is used unchecked.
int curStyle(QWidget *bar, const char *name)
{
    return bar->findChild<QWidget *>(name)->property("CurStyle").toInt();
}

TEST(ShareTopBar, ConnectStatesAndTheAudioIcon)
{
    PelmarkShareTopBarWidget bar;
    bar.show();
    auto *name = bar.findChild<QLabel *>("screenNameLabel");
    auto *connecting = bar.findChild<QLabel *>("connectingLabel");
    auto *icon = bar.findChild<QLabel *>("iconLabel");
    EXPECT_EQ(bar.height(), 36);
    EXPECT_TRUE(bar.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(bar.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(bar.windowFlags() & Qt::X11BypassWindowManagerHint);
    EXPECT_FALSE(bar.findChild<QWidget *>("wrlabel")->isVisible());

    // The audio icon's style runs opposite to the state given: state 0 gives style 1 and state 1
    // gives style 0.
    bar.setConfId("9001");
    EXPECT_EQ(name->text(), QString("Conference number: 9001"));
    bar.setAudioState(0);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(curStyle(&bar, "iconLabel"), 1);
    bar.setAudioState(1);
    EXPECT_EQ(curStyle(&bar, "iconLabel"), 0);

    struct Case
    {
        int state;
        QString text;
        int frames;
        bool connectingShown;
    };
    // The rows run in order on one bar, because state 2 leaves the caption alone: it still reads
    // "Connecting to service" after state 0 and "your desktop is paused" after state 7. What state
    // 2 does reset is the frame style, to 0, and the connecting label, which it hides.
    for (const Case &k : std::vector<Case>{{0, "Connecting to service", 1, true},
                                           {2, "Connecting to service", 0, false},
                                           {1, "your desktop is paused", 1, false},
                                           {7, "your desktop is paused", 1, false},
                                           {2, "your desktop is paused", 0, false}}) {
        bar.setConnectState(k.state);
        EXPECT_EQ(name->text(), k.text) << k.state;
        EXPECT_EQ(curStyle(&bar, "screenFrame"), k.frames) << k.state;
        EXPECT_EQ(curStyle(&bar, "changePoFrame"), k.frames) << k.state;
        EXPECT_EQ(connecting->isVisible(), k.connectingShown) << k.state;
    }
    // Restoring the connection hid the icon; back to normal does not show it.
    EXPECT_FALSE(icon->isVisible());
    bar.setAudioState(1);
    EXPECT_TRUE(icon->isVisible());
    // Disabling the icon outranks the audio state: a new state does not bring it back. Enabling it
    // again shows it at once, with no further audio call.
    bar.setIconEnabled(false);
    EXPECT_FALSE(icon->isVisible());
    bar.setAudioState(0);
    EXPECT_FALSE(icon->isVisible());
    bar.setIconEnabled(true);
    EXPECT_TRUE(icon->isVisible());
    bar.hideAudioIcon();
    EXPECT_FALSE(icon->isVisible());

    bar.setPositionStyle(false);
    EXPECT_EQ(curStyle(&bar, "pBtnChangePo"), 1);
    bar.setPositionStyle(true);
    EXPECT_EQ(curStyle(&bar, "pBtnChangePo"), 0);
}

// The bar takes the width its owner gives it, and grows past it where a
// caption would not fit (the meeting's number in a larger font, a longer
// state text), back again when it fits, without cutting its stop button.
TEST(ShareTopBar, GrowsPastItsWidthForACaptionThatWouldNotFit)
{
    PelmarkShareTopBarWidget bar;
    bar.show();
    auto *name = bar.findChild<QLabel *>("screenNameLabel");
    auto *stop = bar.findChild<QWidget *>("stopButton");
    // The caption is uncut when its label is at least as wide as the text's advance in the label's
    // own font, and the stop button when it has at least its size hint. Both are read afresh at
    // each call, since font, text and width change between steps.
    const auto whole = [&] {
        return name->width() >= name->fontMetrics().horizontalAdvance(name->text()) &&
               stop->width() >= stop->sizeHint().width();
    };
    struct Step
    {
        const char *what;
        int base;
        QString confId; // empty: the state text of a restored connection
        bool wider;     // wider than its base width
    };
    // The order carries meaning: the longer number must come straight after the narrow base, as
    // its width is compared with the previous step's, and the last step proves that an earlier,
    // longer caption leaves no extra width behind.
    const Step steps[] = {
        {"room to spare", 900, "80018001", false},        {"a narrow base", 120, "80018001", true},
        {"a longer number", 120, QString(40, '8'), true}, {"a state text", 120, QString(), true},
        {"room again", 900, "80018001", false},
    };
    int before = 0;
    for (const Step &s : steps) {
        bar.setBaseWidth(s.base);
        if (s.confId.isEmpty())
            bar.setConnectState(0);
        else
            bar.setConfId(s.confId);
        EXPECT_TRUE(whole()) << s.what << ": " << bar.width() << " wide";
        EXPECT_EQ(bar.width() > s.base, s.wider) << s.what << ": " << bar.width() << " wide";
        // Where the caption fits, the width must equal the base exactly, so a bar that stayed
        // wider than 900 would fail.
        if (!s.wider) {
            EXPECT_EQ(bar.width(), s.base) << s.what;
        }
        // Only the 40-digit number has this length. Its base is 120 like the step before, so any
        // growth comes from the caption alone.
        if (s.confId.size() == 40) {
            EXPECT_GT(bar.width(), before) << s.what;
        }
        before = bar.width();
    }
    // The audio icon coming back takes room too (its picture comes with the
    // skin; a width stands for it here), and going again gives it back.
    bar.findChild<QLabel *>("iconLabel")->setMinimumWidth(40);
    bar.setBaseWidth(120);
    // State 2 takes down the connecting label that state 0 put up in the steps above, so it does
    // not count in the widths compared below.
    bar.setConnectState(2);
    bar.setConfId("80018001");
    bar.setAudioState(2);
    // The baseline for the icon: showing it must exceed this width, and hiding it must return to
    // exactly this width, not merely to something smaller.
    const int without = bar.width();
    bar.setAudioState(1);
    EXPECT_TRUE(whole()) << "the audio icon back: " << bar.width() << " wide";
    EXPECT_GT(bar.width(), without);
    bar.hideAudioIcon();
    EXPECT_EQ(bar.width(), without);
}

TEST(ShareTopBar, ButtonsAndDragsReportOnly)
{
    PelmarkShareTopBarWidget bar;
    qint64 now = 1000;
    // The bar reads its time from this variable by reference, so adding to it lets time pass
    // without sleeping and the delay can be tested to the unit.
    bar.setClock([&now] { return now; });
    bar.move(100, 0);
    bar.show();
    QSignalSpy stop(&bar, &PelmarkShareTopBarWidget::signal_stopShare);
    QSignalSpy change(&bar, &PelmarkShareTopBarWidget::signal_changePosition);
    QSignalSpy moved(&bar, &PelmarkShareTopBarWidget::signal_shareTopBarMove);
    // The buttons' own signals are emitted directly, which tests the wiring without mouse events.
    // Stop is counted twice, once from its button and once from emitStopShare().
    Q_EMIT bar.findChild<RGraphicButton *>("stopButton")->signal_clicked();
    Q_EMIT bar.findChild<RGraphicButton *>("pBtnChangePo")->signal_clicked();
    bar.emitStopShare();
    EXPECT_EQ(stop.count(), 2);
    EXPECT_EQ(change.count(), 1);

    const QPoint start = bar.pos();
    // The press comes at 1000 and 5,5 inside the bar. That offset is what a drag subtracts from
    // the pointer to get the bar's new position.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(start + QPoint(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &press);
    auto moveBy = [&bar, start](QPoint offset) {
        // A move is caused by no button, hence NoButton, while the next argument says that the
        // left one is still held.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5) + offset,
                         QPointF(start + QPoint(5, 5) + offset), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&bar, &move);
    };
    // The delay is exclusive: at 1300, exactly 300 after the press, the move is ignored, and at
    // 1301 the same move is reported.
    now += 300;
    moveBy(QPoint(40, 30));
    EXPECT_EQ(moved.count(), 0);
    now += 1;
    moveBy(QPoint(40, 30));
    ASSERT_EQ(moved.count(), 1);
    // The pointer is at start + (45, 35); less the press offset (5, 5) this gives start + (40,
    // 30).
    EXPECT_EQ(moved.at(0).at(0).toInt(), start.x() + 40);
    EXPECT_EQ(moved.at(0).at(1).toInt(), start.y() + 30);
    EXPECT_TRUE(moved.at(0).at(2).toBool());
    // The strip stays where it is: its owner moves the bar.
    EXPECT_EQ(bar.pos(), start);
}

// Gives each test its own empty program folder, so a test starts without a configuration file and
// settings written by one test do not reach the next.
class ShareMoreBar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body, so no test runs against a folder that was not
        // created.
        ASSERT_TRUE(m_dir.isValid());
        qputenv("QUENLOR_APP_DIR", m_dir.path().toUtf8());
    }
    void TearDown() override { qunsetenv("QUENLOR_APP_DIR"); }
    // The settings object is destroyed on return, which writes the file, so a bar built after this
    // call finds the value on disk.
    void setConfig(const QString &key, const QVariant &value)
    {
        QSettings settings(Wendrill::getAppConfigPath() + "davevo.ini", QSettings::IniFormat);
        settings.setValue(key, value);
    }
    // Asks for the entry's own hidden flag, not isVisible(), which would be false for every entry
    // as long as the bar itself has not been shown.
    static bool shown(PelmarkShareMoreBarWidget &bar, int code)
    {
        return !bar.button(code)->isHidden();
    }
    QTemporaryDir m_dir;
};

TEST_F(ShareMoreBar, SettingsDecideStatisticsAndRecord)
{
    {
        // No configuration file: no statistics entry.
        PelmarkShareMoreBarWidget bar;
        EXPECT_FALSE(shown(bar, 0));
        bar.setButtonVisible(7, true);
        EXPECT_TRUE(shown(bar, 7));
        EXPECT_GE(bar.width(), 160);
    }
    // This one key has two effects: the file now exists, which is enough for the statistics entry
    // (code 0) to appear, and the record entry (code 7) stays hidden even when it is asked for.
    setConfig("/TestControlBtn/BtnRecord", 1);
    {
        PelmarkShareMoreBarWidget bar;
        EXPECT_TRUE(shown(bar, 0));
        bar.setButtonVisible(7, true);
        EXPECT_FALSE(shown(bar, 7));
    }
    // The file still exists, but this setting turns the statistics entry off again.
    setConfig("/rmainwindow/staticwgtvisible", false);
    PelmarkShareMoreBarWidget bar;
    EXPECT_FALSE(shown(bar, 0));
}

TEST_F(ShareMoreBar, EntriesReportTheirCodes)
{
    PelmarkShareMoreBarWidget bar;
    QSignalSpy clicked(&bar, &PelmarkShareMoreBarWidget::signal_buttonClicked);
    struct Case
    {
        const char *name;
        int code;
        bool hides;
    };
    const std::vector<Case> cases = {
        {"mmenu_btnLive", 9, true},
        {"mmenu_btnRecord", 7, true},
        {"mmenu_btnChariModel", 13, true},
        {"mmenu_btnFreeModel", 14, true},
        {"mmenu_btnSubTitle", 15, true},
        {"mmenu_btnCallWait", 5, true},
        {"mmenu_btnLock", 6, true},
        {"mmenu_btnAllowVisitorApplyToGuest", 16, true},
        {"mmenu_btnCancelVisitorApplyToGuest", 17, true},
        {"pBtnStatisticsInfo", 0, false},
        {"pBtnAllowMark", 1, false},
        {"pBtnForbidMark", 2, false},
        {"mmenu_btnLiveLink", 10, true},
        {"pBtnEndMeeting", 3, false},
    };
    for (const Case &k : cases) {
        // Needed in each round, because most entries hide the bar when clicked.
        bar.show();
        auto *b = bar.findChild<QPushButton *>(k.name);
        ASSERT_NE(b, nullptr) << k.name;
        EXPECT_EQ(b->accessibleName(), QString(k.name));
        // Records the bar's visibility at the moment of the signal, so that hiding before
        // reporting can be told from hiding afterwards. The connection is dropped in the same
        // round because its lambda refers to this local variable.
        bool visibleAtEmission = true;
        auto c = QObject::connect(&bar, &PelmarkShareMoreBarWidget::signal_buttonClicked,
                                  [&] { visibleAtEmission = bar.isVisible(); });
        // click() needs an enabled button, not a visible one, so entries that are hidden at this
        // point, such as statistics without a configuration file, are tested too.
        b->click();
        QObject::disconnect(c);
        ASSERT_EQ(clicked.count(), 1) << k.name;
        // Taking the entry out empties the spy, which lets each round expect a count of exactly 1.
        EXPECT_EQ(clicked.takeFirst().at(0).toInt(), k.code) << k.name;
        EXPECT_EQ(visibleAtEmission, !k.hides) << k.name;
        EXPECT_EQ(bar.isVisible(), !k.hides) << k.name;
    }
}

TEST_F(ShareMoreBar, TextsVisibilityPermissionsAndSize)
{
    PelmarkShareMoreBarWidget bar;
    bar.setButtonText(6, "Unlock Meeting");
    // Entry 15 has a fixed text: the call is ignored, unlike the one for entry 6.
    bar.setButtonText(15, "changed");
    EXPECT_EQ(bar.button(6)->text(), QString("Unlock Meeting"));
    EXPECT_EQ(bar.button(15)->text(), QString("Set subtitles"));

    const int before = bar.height();
    bar.setButtonVisible(6, false);
    EXPECT_FALSE(shown(bar, 6));
    EXPECT_LT(bar.height(), before);
    bar.setButtonVisible(0, false);
    EXPECT_FALSE(shown(bar, 0));

    // Entries 1 and 2 are alternatives, one shown in place of the other. Hiding the permission
    // entries overrides the choice, so even setAllowMarkVisible(true) then shows neither.
    EXPECT_TRUE(shown(bar, 1));
    EXPECT_FALSE(shown(bar, 2));
    bar.setAllowMarkVisible(false);
    EXPECT_FALSE(shown(bar, 1));
    EXPECT_TRUE(shown(bar, 2));
    bar.setHidePermissionEntries(true);
    bar.setAllowMarkVisible(true);
    EXPECT_FALSE(shown(bar, 1));
    EXPECT_FALSE(shown(bar, 2));

    // The widest text sets the width.
    const int narrow = bar.width();
    bar.setButtonText(5, QString(60, 'W'));
    bar.updateSize();
    EXPECT_GT(bar.width(), narrow);

    bar.show();
    EXPECT_FALSE(bar.isKeptOpen());
    // Enter and Leave are sent by hand, so the result does not depend on where the real pointer
    // is. Entering marks the menu as kept open; leaving hides it and reports that once.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&bar, &enter);
    EXPECT_TRUE(bar.isKeptOpen());
    QSignalSpy hidden(&bar, &PelmarkShareMoreBarWidget::signal_onHideControlBar);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&bar, &leave);
    EXPECT_EQ(hidden.count(), 1);
    EXPECT_FALSE(bar.isVisible());
}

} // namespace

namespace {

using Zq::RDaveVOView::PelmarkShareInviteBarWidget;

TEST(ShareInviteBar, ChoicesHideTheMenuFirstAndLeavingHidesItOnce)
{
    PelmarkShareInviteBarWidget menu;
    QSignalSpy chosen(&menu, &PelmarkShareInviteBarWidget::signal_buttonClicked);
    const char *names[] = {"mmenu_btnAddressBookInvite", "mmenu_btnConferenceRoomSystem",
                           "mmenu_btnDialUpInvite", "mmenu_btnCopyInviteLink"};
    // The index is also the code the signal must carry, so the order of the names above matters.
    for (int type = 0; type < 4; ++type) {
        menu.show();
        auto *b = menu.findChild<QPushButton *>(names[type]);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->accessibleName(), QString(names[type]));
        // Starts at the value that fails, so the check below passes only if the slot ran and found
        // the menu hidden.
        bool visibleAtEmission = true;
        auto c = QObject::connect(&menu, &PelmarkShareInviteBarWidget::signal_buttonClicked,
                                  [&] { visibleAtEmission = menu.isVisible(); });
        b->click();
        QObject::disconnect(c);
        ASSERT_EQ(chosen.count(), 1);
        EXPECT_EQ(chosen.takeFirst().at(0).toInt(), type);
        EXPECT_FALSE(visibleAtEmission);
    }
    menu.show();
    // Created after the choices, so it counts only what the Leave event causes.
    QSignalSpy hidden(&menu, &PelmarkShareInviteBarWidget::signal_onHideControlBar);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&menu, &leave);
    EXPECT_EQ(hidden.count(), 1);
    EXPECT_FALSE(menu.isVisible());
}

TEST(ShareInviteBar, SizedToItsVisibleEntries)
{
    PelmarkShareInviteBarWidget menu;
    menu.show();
    const float r = Wendrill::displayRadio();
    EXPECT_GE(menu.width(), int(160 * r));
    EXPECT_GT(menu.height(), int(12 * r));
    // A hidden entry adds no height.
    const int height = menu.height();
    // Changes to entries are measured after hiding and showing the menu again, since showing it is
    // what fits its size to them.
    menu.button(2)->hide();
    menu.hide();
    menu.show();
    EXPECT_LT(menu.height(), height);
    const int width = menu.width();
    menu.button(0)->setText(QString(50, 'W'));
    menu.hide();
    menu.show();
    EXPECT_GT(menu.width(), width);
}

TEST(ShareInviteBar, WidthFollowsTheWidestTextInItsTwelvePixelFont)
{
    PelmarkShareInviteBarWidget menu;
    const float r = Wendrill::displayRadio();
    // Scales each measure on its own and cuts off the fraction: at a ratio of 1.5, 160 becomes 240
    // and 12 becomes 18. Scaling a sum instead could differ by a pixel.
    const auto scaled = [r](int n) { return int(n * r); };
    // Built at its fixed size, a frameless tool window on top.
    EXPECT_EQ(menu.size(), QSize(scaled(180), scaled(90)));
    EXPECT_TRUE(menu.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(menu.windowFlags() & Qt::WindowStaysOnTopHint);
    // Qt::Tool is made of several bits, some shared with other window types, so a plain non-zero
    // test would also accept a popup or a dialog.
    EXPECT_EQ(menu.windowFlags() & Qt::Tool, Qt::Tool);
    const char *texts[] = {"AddressBook Invite", "ConferenceRoom System", "DialUp Invite",
                           "Copy invitation link"};
    for (int type = 0; type < 4; ++type)
        EXPECT_EQ(menu.button(type)->text(), QString(texts[type]));
    EXPECT_EQ(menu.button(4), nullptr);
    EXPECT_EQ(menu.button(-1), nullptr);

    // Measures with the scaled 12-pixel font instead of the size the button reports, because that
    // is the font the menu's width is based on.
    auto advance = [&](QPushButton *b) {
        QFont font = b->font();
        font.setPixelSize(scaled(12));
        return QFontMetrics(font).horizontalAdvance(b->text());
    };
    // Works out the size independently of the menu. At ratio 1, a widest text of 300 gives 300 + 2
    // * 20 = 340, while one of 100 gives 140 and the minimum of 160 applies. Hidden entries are
    // left out of both width and height.
    auto expected = [&] {
        int width = scaled(160);
        int height = scaled(12);
        for (int type = 0; type < 4; ++type) {
            QPushButton *b = menu.button(type);
            if (b->isHidden())
                continue;
            width = std::max(width, advance(b) + 2 * scaled(20));
            height += b->sizeHint().height();
        }
        return QSize(width, height);
    };
    // Shown, the rows are laid out in the size the menu took.
    auto show = [&] {
        menu.show();
        // Laying out at once saves waiting for the event loop. The outer layout goes first, as it
        // gives the frame the size that the frame's own layout then divides among the rows.
        menu.layout()->activate();
        menu.findChild<QWidget *>("frame")->layout()->activate();
    };
    for (int type = 0; type < 4; ++type)
        menu.button(type)->setText("AB");
    show();
    // Short texts: the narrowest width, the margins and the four rows.
    EXPECT_EQ(menu.width(), scaled(160));
    // The rows at the height they ask for (the frame's own border is the
    // sheet's business).
    int rows = 0;
    for (int type = 0; type < 4; ++type)
        rows += menu.button(type)->sizeHint().height();
    EXPECT_EQ(menu.height(), scaled(12) + rows);
    menu.hide();

    // One long text widens it to that text plus the padding on both sides.
    QPushButton *wide = menu.button(1);
    wide->setText(QString(40, 'M'));
    show();
    EXPECT_EQ(menu.width(), advance(wide) + 2 * scaled(20));
    EXPECT_EQ(menu.size(), expected());
    menu.hide();

    // Hidden, the long one counts for neither width nor height.
    const int wideHeight = wide->sizeHint().height();
    wide->hide();
    show();
    EXPECT_EQ(menu.width(), scaled(160));
    EXPECT_EQ(menu.height(), scaled(12) + rows - wideHeight);
    EXPECT_EQ(menu.size(), expected());
}

} // namespace
