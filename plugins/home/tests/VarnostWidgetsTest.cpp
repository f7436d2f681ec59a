/*
 * Checks the home frame's small widgets, its search models and view, its icon and settings helpers
 * and the reminder window, each apart from the running program. Tests build an object directly,
 * feed it rows, icons or reply structures, and read the result back through its accessors,
 * properties and signals. Several emit a child list's own signal instead of moving a mouse, which
 * drives the connected handler without depending on layout. Sizes are compared at ratio 1 and, for
 * the menu and the search model, at 1.5 as well. The settings test is the one that writes a file,
 * in a config folder beside the test program, and it removes that file again.
 */
#include "platform/guikit/MostrelTitleBar.h"
#include "platform/guikit/PelmarkRemind.h"
#include "platform/system/RDisplayScale.h"
#include "plugins/home/HomePage.h"
#include "plugins/home/HomeStyle.h"
#include "plugins/home/search/SearchItemModel.h"
#include "plugins/home/search/SearchListView.h"
#include "plugins/home/search/SearchWidget.h"
#include "plugins/home/widgets/CustomButton.h"
#include "plugins/home/widgets/CustomLabel.h"
#include "plugins/home/widgets/CustomWidget.h"
#include "plugins/home/widgets/ListWidget.h"
#include "plugins/home/widgets/ListWidgetLabel.h"
#include "plugins/home/widgets/RContactsLoadTip.h"
#include "plugins/home/widgets/RTitleBarWidget.h"
#include "plugins/home/widgets/VarnostMenu.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <vector>

namespace {

QIcon solid(QColor colour)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// The order matters to the button tests: gray is the normal picture, blue the hover one and dark
// blue the pressed one. Three distinct solid colours let a single pixel tell which state is shown.
QList<QIcon> threeIcons()
{
    return {solid(Qt::gray), solid(Qt::blue), solid(Qt::darkBlue)};
}

// Compares what an icon paints rather than the icon objects, since two QIcon values cannot be
// compared for equality. The icons are solid, so the centre pixel stands for the whole picture.
QRgb shownColour(const QIcon &icon)
{
    return icon.pixmap(24, 24).toImage().pixel(12, 12);
}

} // namespace

TEST(ListWidget, AddSameNameTwiceGivesOneRow)
{
    ListWidget list;
    EXPECT_EQ(list.addItem({}, "a"), 0);
    EXPECT_EQ(list.addItem({}, "a"), 0);
    EXPECT_EQ(list.count(), 1);
    // A renamed button keeps its name: the same name still finds it.
    list.updateItem(0, {}, "renamed");
    EXPECT_EQ(list.addItem({}, "a"), 0);
    // "renamed" is so far only the text shown on row 0, not a name, so adding it makes a new row
    // 1.
    EXPECT_EQ(list.addItem({}, "renamed"), 1);
    // Row 7 does not exist; removing it must leave both rows in place.
    list.removeItem(7);
    EXPECT_EQ(list.count(), 2);
}

// Unlike ListWidget, this bar appends without looking for the name, so a second "a" becomes entry
// 3 and the loops below run over four entries.
TEST(ListWidgetLabel, ClickModesMarkTheEntries)
{
    ListWidgetLabel bar;
    for (const char *name : {"a", "b", "c"})
        bar.addItem(threeIcons(), name);
    EXPECT_EQ(bar.addItem(threeIcons(), "a"), 3) << "no search for an existing name";
    QSignalSpy clicked(&bar, &ListWidgetLabel::itemClicked);
    // Emitting the inner list's signal runs the bar's click handling without showing the bar or
    // working out where the entry lies.
    Q_EMIT bar.listWidget()->itemClicked(bar.listWidget()->item(1));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(bar.entry(i)->isSelected(), i == 1) << i;
    EXPECT_EQ(bar.entry(1)->textLabel()->property("HoverState").toInt(), 2);
    // In mode 1 a click leaves no entry marked. Entry 1 was still selected from the click before,
    // so the loop also proves that the old mark is cleared.
    bar.setMode(1);
    Q_EMIT bar.listWidget()->itemClicked(bar.listWidget()->item(2));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(bar.entry(i)->isSelected()) << i;

    ListWidgetLabel avatar;
    avatar.addLabelItem("A");
    avatar.updateLabelItem(0, "B");
    // The avatar bar has one entry, so an update of row 3 must be ignored and the text of row 0
    // stays "B".
    avatar.updateLabelItem(3, "C");
    EXPECT_EQ(avatar.labelAt(0)->text(), QStringLiteral("B"));
}

TEST(CustomButton, StatesFollowPressReleaseAndNeedThreeIcons)
{
    CustomButton button;
    button.resize(64, 54);
    button.setIcons(threeIcons());
    QSignalSpy pressed(&button, &CustomButton::pressed);
    QSignalSpy released(&button, &CustomButton::released);
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(shownColour(button.icon()), QColor(Qt::darkBlue).rgb());
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(shownColour(button.icon()), QColor(Qt::gray).rgb());
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(released.count(), 1);
    // Taking the selection away does not go back to the normal picture: the button moves from gray
    // to blue, the second icon of the list.
    button.setSelected(false);
    EXPECT_EQ(shownColour(button.icon()), QColor(Qt::blue).rgb()) << "unselected shows hover";

    // With two icons there is no picture for state 2. The test fixes only that the shown icon does
    // not change, whatever it was before.
    CustomButton two;
    two.setIcons({solid(Qt::red), solid(Qt::green)});
    const QRgb before = shownColour(two.icon());
    two.setState(2);
    EXPECT_EQ(shownColour(two.icon()), before);
}

TEST(VarnostMenu, RowsSizesAndTheDisabledRow)
{
    VarnostMenu menu;
    EXPECT_EQ(menu.addItem("one"), 0);
    EXPECT_EQ(menu.addItem("two"), 1);
    EXPECT_EQ(menu.addItem("one"), 0);
    EXPECT_EQ(menu.addItem("three"), 2);
    // Three rows of 32 px give the height of 96; the repeated "one" returned row 0 and added
    // nothing to it.
    EXPECT_EQ(menu.size(), QSize(120, 96));
    QSignalSpy clicked(&menu, &VarnostMenu::itemClicked);
    menu.setItemEnabled(1, false);
    // Emitting the signal directly passes by whatever the list view does for disabled items, so
    // the menu's own handler has to drop the click.
    Q_EMIT menu.listWidget()->itemClicked(menu.listWidget()->item(1));
    EXPECT_EQ(clicked.count(), 0);
    Q_EMIT menu.listWidget()->itemEntered(menu.listWidget()->item(1));
    // ActionState follows the row under the mouse: 3 for the disabled row, 1 for the first row and
    // 2 for the last of the three. The rows are entered one after another on the same menu, so
    // each value must replace the one before.
    EXPECT_EQ(menu.listWidget()->property("ActionState").toInt(), 3);
    Q_EMIT menu.listWidget()->itemEntered(menu.listWidget()->item(0));
    EXPECT_EQ(menu.listWidget()->property("ActionState").toInt(), 1);
    Q_EMIT menu.listWidget()->itemEntered(menu.listWidget()->item(2));
    EXPECT_EQ(menu.listWidget()->property("ActionState").toInt(), 2);
    menu.setItemEnabled(1, true);
    // The same emission that was dropped above now gets through, which shows that enabling the row
    // undoes the block completely.
    Q_EMIT menu.listWidget()->itemClicked(menu.listWidget()->item(1));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 1);

    VarnostMenu hd;
    const float ratio = 1.5f;
    hd.setRatio(ratio);
    hd.addItem("x");
    // The ratio is set before the row is added. One row at 1.5 measures 120 * 1.5 = 180 by 32 *
    // 1.5 = 48, and the 21 px font is 14 * 1.5.
    EXPECT_EQ(hd.size(), QSize(180, 48));
    EXPECT_EQ(hd.listWidget()->item(0)->font().pixelSize(), 21);

    // A name longer than the menu's 120 px widens the menu (a renamed row
    // too), so that no row is cut.
    for (const float r : {1.0f, 1.5f}) {
        SCOPED_TRACE(r);
        VarnostMenu wide;
        wide.setRatio(r);
        wide.addItem("Settings");
        const int row = wide.addItem("Device detection");
        wide.setItemText(row, "Device detection and the camera test");
        const QListWidgetItem *item = wide.listWidget()->item(row);
        // The text is measured in the row's own font, so the bound grows with the ratio. The inner
        // list is checked as well, because a wider menu around a list of the old width would still
        // cut the row.
        EXPECT_GT(wide.width(), QFontMetrics(item->font()).horizontalAdvance(item->text()));
        EXPECT_EQ(wide.listWidget()->width(), wide.width());
    }
}

TEST(SearchModels, FilterIsCaseSensitiveOverThreeFieldsAndEmptyShowsNothing)
{
    SearchItemModel model;
    model.addItem("g", "r1", "", "Alpha", "beta@x", "1380000", "", 0);
    model.addItem("g", "r2", "", "gamma", "", "delta", "", 0);
    SearchFilterModel filter;
    filter.setSourceModel(&model);
    struct Case
    {
        const char *text;
        int rows;
    };
    // "alpha" finds nothing because of its case, while "a" finds both rows through the last letter
    // of "Alpha" and the letters in "gamma". "beta" and "delta" lie in the second and third
    // fields. "." and "(" must be taken literally: as a pattern, the dot would match both rows.
    for (const Case &c : {Case{"", 0}, Case{"alpha", 0}, Case{"Alpha", 1}, Case{"beta", 1},
                          Case{"delta", 1}, Case{"a", 2}, Case{".", 0}, Case{"(", 0}}) {
        filter.setSearchText(c.text);
        // A proxy model keeps its mapping of rows; invalidate throws it away so that the count is
        // worked out with the new text.
        filter.invalidate();
        EXPECT_EQ(filter.rowCount(), c.rows) << c.text;
    }
    filter.setSearchText("delta");
    filter.invalidate();
    ASSERT_NE(filter.itemAt(0), nullptr);
    // Only r2 holds "delta", so proxy row 0 stands for source row 1. Reading the source model with
    // the proxy's row number would give r1.
    EXPECT_EQ(filter.itemAt(0)->reference(), QStringLiteral("r2"))
        << "proxy row maps to its source";
    EXPECT_EQ(filter.itemAt(5), nullptr);
    EXPECT_FALSE(model.data(model.index(0), SearchItemModel::IconRole).isValid());
    EXPECT_EQ(model.data(model.index(0), Qt::SizeHintRole).toSize(), QSize(240, 48));
    model.setRatio(1.5f);
    // 240 by 48 times 1.5 is 360 by 72; the ratio applies to rows that were added before it was
    // set.
    EXPECT_EQ(model.data(model.index(0), Qt::SizeHintRole).toSize(), QSize(360, 72));
    EXPECT_TRUE(model.setData(model.index(0), "x", SearchItemModel::IdRole));
    EXPECT_EQ(model.itemAt(0)->id(), 0);
}

// Rows come as row inserts: a view over the filter keeps the row the user
// selected while more rows arrive (a layout change alone lost it), and the
// models stay consistent for the model tester.
TEST(SearchModels, ArrivingRowsKeepTheViewsSelection)
{
    SearchItemModel model;
    // The testers watch the models' signals and abort on a broken contract. The one on the source
    // is attached before the first row, so each insert is checked as it happens.
    QAbstractItemModelTester sourceTester(&model,
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    SearchFilterModel filter;
    filter.setSourceModel(&model);
    // An empty search text would hide all rows. "a" occurs in Alpha, Gamma and Kappa, so every
    // added row passes the filter and reaches the view.
    filter.setSearchText("a");
    filter.invalidate();
    QAbstractItemModelTester filterTester(&filter,
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.addItem("g", "r1", "", "Alpha", "", "", "", 0);
    model.addItem("g", "r2", "", "Gamma", "", "", "", 0);
    EXPECT_EQ(inserted.count(), 2);
    QListView view;
    view.setModel(&filter);
    ASSERT_EQ(filter.rowCount(), 2);
    view.setCurrentIndex(filter.index(1, 0));
    view.selectionModel()->select(filter.index(1, 0), QItemSelectionModel::ClearAndSelect);
    model.addItem("g", "r3", "", "Kappa", "", "", "", 0);
    ASSERT_EQ(filter.rowCount(), 3);
    ASSERT_EQ(view.selectionModel()->selectedIndexes().size(), 1);
    // The check goes by the row's reference and not only its number: the selection must still
    // point at r2 after r3 has arrived.
    EXPECT_EQ(filter.itemAt(view.selectionModel()->selectedIndexes().first().row())->reference(),
              QStringLiteral("r2"));
    EXPECT_EQ(view.currentIndex().row(), 1);
    // A new set of rows replaces them all.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // Replacing the rows is announced as one model reset, not as a series of removals, and the
    // filter follows it down to zero rows.
    model.setItems({});
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(filter.rowCount(), 0);
}

TEST(SearchListView, HeightByItsPartsAndTheLoadTip)
{
    SearchListView view;
    view.setListFixedSize(258, 144);
    view.setMoreVisible(false);
    // The list's 144 px plus 38 px of other parts make 182; the more bar adds 36 and gives 218.
    EXPECT_EQ(view.viewHeight(), 182);
    view.setMoreVisible(true);
    EXPECT_EQ(view.viewHeight(), 218);
    view.setCurrentPage(1);
    // On page 1 the list's 144 px no longer count. The 74 px are the 38 and 36 from above, and 64
    // px take the list's place.
    EXPECT_EQ(view.viewHeight(), 74 + 64);
    view.setMoreCount(2);
    EXPECT_EQ(view.moreButton()->text(), QStringLiteral("show more (2)"));
    view.setOpen(false);
    EXPECT_EQ(view.moreButton()->text(), QStringLiteral("show more (2)"));
    // The slot flips the closed state set just above, and the button changes from the count to
    // "retract". The count itself is not lost by closing, as the line before shows.
    view.slot_showMore();
    EXPECT_EQ(view.moreButton()->text(), QStringLiteral("retract"));
    EXPECT_EQ(view.rowCount(), 0);
    // The bar was switched on and counted in the height earlier, yet with no rows it ends up
    // hidden, so the flag last set does not decide alone.
    EXPECT_FALSE(view.isMoreVisible()) << "an empty list hides its more bar";

    RContactsLoadTip tip;
    EXPECT_TRUE(tip.iconLabel()->isHidden());
    tip.setPercent(37);
    EXPECT_EQ(tip.percentLabel()->text(), QStringLiteral("(37%)"));
    // A failure replaces the tip's text and hides the percentage, so a stale 37% does not stand
    // beside the message.
    tip.setLoadFailed(true);
    EXPECT_EQ(tip.tipLabel()->text(), QStringLiteral("Data download failed"));
    EXPECT_TRUE(tip.percentLabel()->isHidden());
}

// Own and shared records share one model. The list that was set last goes to the front, and
// setting a list again replaces its earlier rows instead of doubling them.
TEST(SearchWidget, RecordsOrderByArrivalAndUnknownRecordsGiveMinusOne)
{
    SearchWidget search;
    search.setCategories({"recordsinfo"}, {"Recordings"});
    slothjson::RRecords_Response_t own;
    for (qint64 id : {11, 12, 13}) {
        slothjson::RRecordItem_t record;
        record.recordId = id;
        record.confName = "own";
        own.data.list.push_back(record);
    }
    slothjson::RRecords_Response_t shared;
    slothjson::RRecordItem_t other;
    other.recordId = 21;
    other.confName = "shared";
    shared.data.list.push_back(other);
    search.initRecordsData(own);
    search.initShareRecordsData(shared);
    SearchItemModel *model = search.model("recordsinfo");
    ASSERT_EQ(model->rowCount(), 4);
    EXPECT_EQ(model->itemAt(0)->reference(), QStringLiteral("sharerecord"));
    search.initRecordsData(own);
    EXPECT_EQ(model->itemAt(0)->reference(), QStringLiteral("myrecord"));
    EXPECT_EQ(search.recordIndex("myrecord", 13), 2);
    EXPECT_EQ(search.recordIndex("myrecord", 99), -1);
    // The shared record now sits in model row 3, behind the three own ones, but its index is 0:
    // recordIndex counts within the named list, not within the model.
    EXPECT_EQ(search.recordIndex("sharerecord", 21), 0);

    // A click reports the record's place in its own list.
    QSignalSpy clicked(&search, &SearchWidget::itemClicked_searchListView);
    search.slot_startSearch("own");
    // The search for "own" leaves three rows, and row 2 of them is record 13. The click is
    // addressed by the category's shown title, "Recordings", not by its key "recordsinfo". The
    // signal then carries the place as text and the name of the list it belongs to.
    search.slot_itemClicked_searchListView("Recordings", 2);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(1).toString(), QStringLiteral("2"));
    EXPECT_EQ(clicked.at(0).at(2).toString(), QStringLiteral("myrecord"));
}

TEST(SearchWidget, ARecordRowNamesItsMeetingNumberNeverItsSubject)
{
    SearchWidget search;
    search.setCategories({"meetinginfo", "recordsinfo"}, {"Meetings", "Recordings"});
    slothjson::RRecords_Response_t own;
    slothjson::RRecordItem_t known;
    known.recordId = 1;
    known.confId = 5001;
    known.confName = "Weekly sync";
    known.subject = "Weekly sync";
    // The copy differs in record id and conference id alone, so any difference between the two
    // rows later on can come only from the meeting lookup.
    slothjson::RRecordItem_t unknown = known;
    unknown.recordId = 2;
    unknown.confId = 9999;
    own.data.list = {known, unknown};
    search.initRecordsData(own);
    SearchItemModel *records = search.model("recordsinfo");
    ASSERT_EQ(records->rowCount(), 2);
    EXPECT_EQ(records->itemAt(0)->firsttitle(), QStringLiteral("Weekly sync"));
    EXPECT_EQ(records->itemAt(0)->secondcontext(), QString())
        << "no meeting known yet: no number, and not the subject";

    // The meeting list arriving later gives the record its number.
    slothjson::PelmarkLists_t meetings;
    slothjson::RMeetListItem_t meeting;
    // The meeting holds its conference id as text while the record holds a number, so the match
    // has to bridge "5001" and 5001. The number shown is taken from thirdConfId, not from the id
    // used for matching.
    meeting.meetoption.confId = "5001";
    meeting.meetoption.thirdConfId = "80018001";
    meeting.meetoption.confName = "Weekly sync";
    meetings.meetlists.push_back(meeting);
    search.initMeetingListData(meetings);
    ASSERT_EQ(records->rowCount(), 2);
    EXPECT_EQ(records->itemAt(0)->secondcontext(), QStringLiteral("meetingnumber: 80018001"));
    // No meeting has id 9999, so the second row stays blank although its name is the same as the
    // known meeting's; a match by name would fill it wrongly.
    EXPECT_EQ(records->itemAt(1)->secondcontext(), QString());
}

TEST(HomeStyleIcons, MissingImageFilesGiveWayToTheDrawnVideoIcon)
{
    // QIcon accepts a file name without proving that the file can be read, so the icon has to be
    // rendered to find out whether it shows a picture.
    const QIcon missing(QStringLiteral(":/images/blue/live_nomal.png"));
    EXPECT_FALSE(HomeStyle::renders({missing, missing, missing})) << "a grey square otherwise";
    EXPECT_FALSE(HomeStyle::renders({}));
    const QList<QIcon> drawn = HomeStyle::drawnIcons(QStringLiteral("video"), 24);
    ASSERT_TRUE(HomeStyle::renders(drawn));
    const QImage normal = drawn.at(0).pixmap(QSize(24, 24)).toImage();
    // Counts the pixels that are not fully transparent. Of the 576 in a 24 by 24 picture, more
    // than 30 and fewer than 288 must be drawn, which rules out both a blank icon and a filled
    // one.
    int inked = 0;
    for (int y = 0; y < normal.height(); ++y)
        for (int x = 0; x < normal.width(); ++x)
            inked += qAlpha(normal.pixel(x, y)) > 0 ? 1 : 0;
    EXPECT_GT(inked, 30) << "the icon set's video drawing";
    EXPECT_LT(inked, 24 * 24 / 2) << "a line drawing, not a filled square";
}

TEST(HomeSettings, RecordPeriodFromTheConfiguration)
{
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/config");
    QDir().mkpath(dir);
    const QString file = dir + QStringLiteral("/zqapp.ini");
    // A file left by an earlier run would hide the default, so it goes first; without a setting
    // the period is 365 days.
    QFile::remove(file);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 day = 24LL * 3600 * 1000;
    EXPECT_NEAR(double(now - HomePage::getTimeStampBeforeNow()), double(365 * day),
                double(2 * day));
    struct Case
    {
        const char *value;
        qint64 days;
    };
    // Here -1 marks the values that give no period: zero, a negative number and text that is not a
    // number. The result is then -1 itself instead of a time stamp.
    for (const Case &c : {Case{"30", 30}, Case{"0", -1}, Case{"-3", -1}, Case{"abc", -1}}) {
        {
            // The inner block ends the QSettings object, which writes the value to disk, before
            // HomePage reads the setting.
            QSettings ini(file, QSettings::IniFormat);
            ini.setValue(QStringLiteral("request/recordsday"), QString::fromLatin1(c.value));
        }
        const qint64 stamp = HomePage::getTimeStampBeforeNow();
        if (c.days < 0)
            EXPECT_EQ(stamp, -1) << c.value;
        else
            EXPECT_NEAR(double(now - stamp), double(c.days * day), double(2 * day)) << c.value;
    }
    QFile::remove(file);
}

TEST(RTitleBarWidget, ActsOnItsParentOrReportsToItsOwner)
{
    QWidget window;
    auto *bar = new RTitleBarWidget(&window);
    window.show();
    EXPECT_TRUE(bar->settingButton()->isHidden());
    std::vector<int> reported;
    QObject::connect(bar, &RTitleBarWidget::signal_buttonClicked,
                     [&](RTitleBarWidget::eButtonFlags flag) { reported.push_back(int(flag)); });
    // In the bar's starting mode the setting button reports nothing even when shown, and the close
    // button hides the parent window by itself.
    bar->setSettingVisible(true);
    bar->settingButton()->click();
    EXPECT_TRUE(reported.empty()) << "only a debug line";
    bar->closeButton()->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(reported.empty());

    window.show();
    // From here on the bar only reports. The flags arrive as 1, 2 and 4 in the order of the
    // clicks, and the window stays open although close was clicked.
    bar->setBtnControlPowerIsByParent(true);
    for (QPushButton *button : {bar->settingButton(), bar->minButton(), bar->closeButton()})
        button->click();
    EXPECT_EQ(reported, (std::vector<int>{1, 2, 4}));
    EXPECT_TRUE(window.isVisible());

    // 3 is the setting and minimise flags combined. The argument is taken as one button, not as a
    // mask, so the minimise button stays until its own flag is passed.
    bar->setHideButton(static_cast<RTitleBarWidget::eButtonFlags>(3));
    EXPECT_FALSE(bar->minButton()->isHidden());
    bar->setHideButton(RTitleBarWidget::eButtonMin);
    EXPECT_TRUE(bar->minButton()->isHidden());
}

TEST(SearchWidget, ContactsFromARosterReplyCarryTheirPrefixes)
{
    SearchWidget search;
    search.setCategories({"contacts"}, {"Contacts"});
    std::vector<slothjson::RRoster_t> rosters(2);
    rosters[0].roster_options.roster_id = "r1";
    rosters[1].roster_options.roster_id = "r2";
    for (int i = 0; i < 3; ++i) {
        slothjson::RRosterMember_t member;
        member.member_id = std::to_string(100 + i);
        member.options.name = "name" + std::to_string(i);
        member.options.email = "e" + std::to_string(i) + "@x";
        member.options.phone = "138" + std::to_string(i);
        // Members 0 and 1 go to roster r1 and member 2 to r2, so the model's third row shows that
        // rows keep the reference of the roster they came from.
        rosters[i == 2 ? 1 : 0].members.push_back(member);
    }
    search.initContactsData(rosters);
    SearchItemModel *model = search.model("contacts");
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->itemAt(2)->reference(), QStringLiteral("r2"));
    EXPECT_EQ(model->itemAt(0)->secondtitle(), QStringLiteral("email: e0@x"));
    EXPECT_EQ(model->itemAt(0)->secondcontext(), QStringLiteral("phone: 1380"));
    // For a contact, the starttime field carries the member id, here 100 + 1.
    EXPECT_EQ(model->itemAt(1)->starttime(), QStringLiteral("101"));
    // An empty reply clears the contacts of the previous one instead of leaving them on show.
    search.initContactsData({});
    EXPECT_EQ(model->rowCount(), 0);
}

// The reminder sits in the bottom right corner of the primary screen's
// available area, also when that area does not start at 0,0.
TEST(PelmarkRemind, ShowsInTheCornerOfTheAvailableAreaWhereverItStarts)
{
    struct Case
    {
        const char *what;
        QRect available;
        QPoint at;
    };
    const QSize popup(340, 222);
    // The popup keeps 10 px from the right and bottom edges. At the origin that is 1920 - 340 - 10
    // = 1570 and 1040 - 222 - 10 = 808. The area's own start is added, so in the last case x is
    // -2560 + 2560 - 340 - 10 = -350 and y is 300 + 1400 - 222 - 10 = 1468.
    const Case cases[] = {
        {"a screen at the origin", QRect(0, 0, 1920, 1040), QPoint(1570, 808)},
        {"a primary screen right of another", QRect(1920, 0, 1920, 1040), QPoint(3490, 808)},
        {"a panel above", QRect(0, 40, 1920, 1040), QPoint(1570, 848)},
        {"a primary screen left of and below the origin", QRect(-2560, 300, 2560, 1400),
         QPoint(-350, 1468)},
    };
    for (const Case &c : cases) {
        const QPoint at = PelmarkRemind::placeIn(c.available, popup);
        EXPECT_EQ(at, c.at) << c.what;
        EXPECT_TRUE(c.available.contains(QRect(at, popup))) << c.what;
    }
}

TEST(PelmarkRemind, TheToolTipShowsTheServerTextAsItIs)
{
    // A tool tip is read as rich text only when it looks like it; the text a
    // person sees must be the server's text in either case.
    auto shown = [](const QString &tip) {
        return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
    };
    PelmarkRemind remind(false);
    // The bold topic would lose its tags if it were handed over raw, and plain topics would show
    // entities if they were escaped but not recognised as rich text. The set covers both sides of
    // that choice.
    for (const QString &topic :
         {QStringLiteral("R&D \"Q1\" review"), QStringLiteral("<b>Weekly</b> sync"),
          QStringLiteral("a < b & c"), QStringLiteral("Plain topic")}) {
        remind.setConferenceTheme(topic);
        EXPECT_EQ(shown(remind.valueLabel(0)->toolTip()), topic);
        // The label, unlike the tool tip, can be told its format; as plain text it shows tags as
        // typed.
        EXPECT_EQ(remind.valueLabel(0)->textFormat(), Qt::PlainText);
    }
}

// The close button of the reminder's bar is the sheet's picture of a cross,
// 34 pixels square at ratio 1; the bar's own drawn icon is gone.
TEST(PelmarkRemind, TheCloseButtonShowsTheSheetsPicture)
{
    const QImage cross(QStringLiteral(":/PelmarkRemingSource/image/CallIn_Close.png"));
    // Stops the test early if the picture is not among the resources, since the pixel checks below
    // would then say nothing about the style sheet.
    ASSERT_FALSE(cross.isNull());
    PelmarkRemind remind(false);
    remind.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&remind));
    QPushButton *close = remind.titleBar()->closeButton();
    EXPECT_TRUE(close->icon().isNull());
    const float ratio = Zq::displayRadio();
    // The size is cut to a whole number after scaling, so the expectation uses the same
    // conversion: a ratio of 1.25 gives 42, not 42.5.
    EXPECT_EQ(close->size(), QSize(int(34 * ratio), int(34 * ratio)));
    const QImage shown = close->grab().toImage();
    // The strokes cross in the middle, so a red value below 192 there means the cross was painted;
    // a white background would read 255. The second sample, two pixels in from the corner, must be
    // transparent or white.
    const QColor centre = shown.pixelColor(shown.width() / 2, shown.height() / 2);
    EXPECT_LT(centre.red(), 0xC0) << "the cross's grey where its strokes meet";
    const QColor edge = shown.pixelColor(2, 2);
    EXPECT_TRUE(edge.alpha() == 0 || edge == QColor(Qt::white)) << "nothing drawn at its edge";
}
