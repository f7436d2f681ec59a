// The layout window's parts offscreen: the miniatures, the change page, the
// member page, the window's modes and states, and the Layout button's rules.
#include "meetingui/layout/CenterLayoutWidget.h"
#include "meetingui/layout/LayoutDisplayMember.h"
#include "meetingui/layout/LayoutOptionTab.h"
#include "meetingui/layout/LurmontComponent.h"
#include "meetingui/layout/MeetLayoutWidget.h"
#include "meetingui/layout/RItemLayoutWidget.h"
#include "meetingui/layout/changeLayoutPage.h"
#include "meetingui/settings/BackWgt.h"
#include "meetingui/settings/RPanelMultyCameraWgt.h"
#include "platform/guikit/GIRLineEdit.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/guikit/RTipTitleBar.h"
#include "qtcore/helpers/UiHelpers.h"
#include "rtcrecords/RFacadeRecords.h"

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

using Zq::RDaveVOView::LurmontComponent;

namespace {

// The two parts are joined without a separator, so the folder path has to end in one for the file
// to lie inside it.
QString iniPath()
{
    return Wendrill::getAppConfigPath() + QStringLiteral("davevo.ini");
}

// davevo.ini of the test's program folder holds exactly these keys.
void setIni(const std::vector<std::pair<QString, QVariant>> &values)
{
    // QSettings adds to an existing file, so keys of an earlier test would survive without this
    // removal. An empty list therefore leaves the program with its defaults.
    QFile::remove(iniPath());
    // As a local object it writes its pending keys in its destructor, so the file is complete when
    // the function returns and the widget under test can read it.
    QSettings settings(iniPath(), QSettings::IniFormat);
    for (const auto &[key, value] : values)
        settings.setValue(key, value);
}

// Places cells four to a row, with positions as fractions and sizes as whole numbers. Cell 5 of a
// 460 x 280 layout gets fx 0.25, fy 0.25, width 115 and height 70. Above 16 cells fy would reach
// 1.0, outside the layout; the tests stay at 16 or fewer.
rudvane::RRtcLayoutInfo layout(int type, int cells, int width = 460, int height = 280)
{
    rudvane::RRtcLayoutInfo l;
    l.layoutStyle = type;
    for (int i = 0; i < cells; ++i) {
        rudvane::RRtcLayoutRect r;
        r.rectId = i;
        r.rectType = 3;
        r.fx = double(i % 4) / 4;
        r.fy = double(i / 4) / 4;
        r.width = width / 4;
        r.height = height / 4;
        l.rects.push_back(r);
    }
    return l;
}

// An online member without cameras unless told otherwise. The order of the videos is kept, and the
// tests rely on it when they expect a certain camera id.
rudvane::RUserInfo member(int id, const std::string &name, bool online = true,
                          std::list<rudvane::RUserVideoItem> videos = {})
{
    rudvane::RUserInfo u;
    u.userId = id;
    u.userName = name;
    u.isOnLine = online;
    u.listVideoInfo = std::move(videos);
    return u;
}

// Reads the rows in model order. A search hides rows in the view and leaves them in the model, so
// visibleOnly asks the view; without it a filtered-out member is still listed.
QStringList rowTexts(const LayoutDisplayMember &page, bool visibleOnly = false)
{
    QStringList texts;
    for (int row = 0; row < page.model()->rowCount(); ++row)
        if (!visibleOnly || !page.listView()->isRowHidden(row))
            texts << page.model()->item(row)->text();
    return texts;
}

// Picks a row through the selection model, so no shown window or mouse position is needed. The
// name must match the whole row text. The assertion leaves just this helper on failure; the
// calling test runs on and fails at its own count check.
void selectRow(LayoutDisplayMember &page, const QString &text)
{
    const QList<QStandardItem *> found = page.model()->findItems(text);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    page.listView()->selectionModel()->select(found.first()->index(),
                                              QItemSelectionModel::ClearAndSelect);
}

} // namespace

// Two limits apply to the 16 cells of type 30. Labels stop at cell 12 whatever is configured,
// while clicks stop at the configured number. With support 8, cells 8 to 11 carry text but report
// nothing, and cells 12 to 15 have neither text nor a report.
TEST(LayoutItemWidget, TwelveScreensLabelAndClickOnlyTheSupportedCells)
{
    for (int support : {12, 8}) {
        // Written before the item is made, so the number is in place whenever the item reads it.
        setIni({{QStringLiteral("Layout/supportnumber"), support}});
        RItemLayoutWidget item;
        item.createItemLayout(QStringLiteral("x"), 2, 460, 280, layout(30, 16), -1, false);
        ASSERT_EQ(item.buttons().size(), 16);
        QSignalSpy spy(&item, &RItemLayoutWidget::signal_Layout);
        for (QPushButton *button : item.buttons()) {
            const int id = button->property("value").toInt();
            EXPECT_EQ(button->text().isEmpty(), id >= 12) << support << " " << id;
            // Emptied for each button, so a report from the previous cell is not counted for this
            // one.
            spy.clear();
            button->click();
            EXPECT_EQ(spy.count(), id < support ? 1 : 0) << support << " " << id;
            if (!spy.isEmpty()) {
                // The signal carries the cell id, the layout type and the whole layout record, in
                // that order. The record keeps its 16 rects even though four of the cells are
                // unlabelled.
                EXPECT_EQ(spy.at(0).at(0).toInt(), id);
                EXPECT_EQ(spy.at(0).at(1).toInt(), 30);
                const auto record = spy.at(0).at(2).value<rudvane::RCurrentLayoutInfo>();
                EXPECT_EQ(record.rectList.size(), 16u);
            }
        }
    }
    // Clears the file for the tests that follow; some of them do not set it themselves and expect
    // the defaults.
    setIni({});
}

// In type 104 with five cells the last rect is the big one and gets the darker grey, while the
// other four share the lighter grey. buttons() still follows the rect order, so index 4 is the big
// cell although the widgets are created in another order.
TEST(LayoutItemWidget, SpeakerModeWithFiveCellsMakesTheLastTheBigOne)
{
    RItemLayoutWidget item;
    item.createItemLayout(QStringLiteral("x"), 2, 460, 280, layout(104, 5), -1, false);
    ASSERT_EQ(item.buttons().size(), 5);
    for (int i = 0; i < 5; ++i) {
        QPushButton *b = item.buttons()[i];
        EXPECT_EQ(b->property("value").toInt(), i);
        const bool big = i == 4;
        EXPECT_EQ(b->styleSheet().contains("rgba(222,225,230,1)"), big) << i;
        EXPECT_EQ(b->styleSheet().contains("rgba(243,245,250,1)"), !big) << i;
    }
    // Cell 0, made last, lies on top.
    const QObjectList children = item.buttons()[0]->parentWidget()->children();
    // Qt draws later children over earlier ones, so being last in the child list is what puts cell
    // 0 on top of the big cell.
    EXPECT_EQ(children.last(), item.buttons()[0]);
    // Hovering lights only the big cell.
    item.updateHoverStyle(104, 104);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(item.buttons()[i]->styleSheet().contains("rgba(96,144,255,1)"), i == 4) << i;
}

// At ratio 1 a cell 70 wide gets a 10 pixel font, and cells 80 and 120 wide get 12, so the step
// lies above 70 and no higher than 80.
TEST(LayoutItemWidget, FontFollowsTheCellWidth)
{
    struct Case
    {
        int cellWidth;
        int pixels;
    };
    for (const Case &c : {Case{70, 10}, Case{80, 12}, Case{120, 12}}) {
        rudvane::RRtcLayoutInfo l = layout(2, 1);
        // Replaces the helper's own width, which would be 460 / 4 = 115 for each case.
        l.rects[0].width = c.cellWidth;
        RItemLayoutWidget item;
        // Set before the cells are created, so the sizes are worked out at ratio 1 and the
        // expected pixels do not depend on the display running the test.
        item.setRatio(1.0f);
        item.createItemLayout(QStringLiteral("x"), 0, 460, 280, l, -1, false);
        ASSERT_EQ(item.buttons().size(), 1);
        EXPECT_EQ(item.buttons()[0]->font().pixelSize(), c.pixels) << c.cellWidth;
        // The size has to appear in the style sheet as well as in the font, because a style sheet
        // font size overrides the one set with setFont.
        EXPECT_TRUE(item.buttons()[0]->styleSheet().contains(
            QStringLiteral("font-size:%1px").arg(c.pixels)));
    }
}

// A press outside the cells is reported with cell id -1 and an empty rect list once click
// reporting is switched on. Zero cells make the whole miniature background, so the point (5, 5)
// cannot hit a button.
TEST(LayoutItemWidget, BackgroundClicksAndTheAutomaticLayout)
{
    RItemLayoutWidget item;
    item.setClickEmitEnabled(true);
    item.createItemLayout(QString(), 2, 94, 56, layout(0, 0), -1, false);
    QSignalSpy spy(&item, &RItemLayoutWidget::signal_Layout);
    QTest::mouseClick(&item, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), -1);
    EXPECT_TRUE(spy.at(0).at(2).value<rudvane::RCurrentLayoutInfo>().rectList.empty());

    // Creating a layout again on the same item replaces its contents. With an empty text the
    // automatic cells show "auto".
    item.createItemLayout(QString(), 2, 94, 56, layout(0, 2), -1, false);
    for (QPushButton *b : item.buttons())
        EXPECT_EQ(b->text(), QStringLiteral("auto"));
    rudvane::RCurrentLayoutInfo automatic;
    automatic.layoutType = 0;
    // Once the item is told that the current layout is type 0, its cells stop reporting clicks, so
    // the click below must leave the spy empty.
    item.setItemText__V2(automatic);
    spy.clear();
    item.buttons()[0]->click();
    EXPECT_EQ(spy.count(), 0);
}

// A rename finds its cell by the user id in the layout record. Member 41 sits in the cell with
// rect id 2 at list position 1; code that mixed up id and position would rename the wrong cell or
// none.
TEST(LayoutItemWidget, ARenameReachesTheCellShowingTheMember)
{
    // Cell ids that are not list positions: 5 and 2.
    rudvane::RRtcLayoutInfo l = layout(2, 2);
    l.rects[0].rectId = 5;
    l.rects[1].rectId = 2;
    rudvane::RCurrentLayoutInfo state;
    state.layoutType = 2;
    rudvane::RCurrentLayoutRect a;
    a.rectId = 5;
    a.rectType = 1;
    a.terSuid = 40;
    a.nickName = "Ann";
    // Copied from the first rect to keep rect type 1, which marks a cell that shows a member; id,
    // user and name are then replaced.
    rudvane::RCurrentLayoutRect b = a;
    b.rectId = 2;
    b.terSuid = 41;
    b.nickName = "Bo";
    state.rectList = {a, b};
    RItemLayoutWidget item;
    item.createItemLayoutWithInfo(state, 2, 460, 280, l, -1);
    EXPECT_EQ(item.buttons()[0]->text(), QStringLiteral("Ann"));
    item.renameMember(41, "Bea");
    EXPECT_EQ(item.buttons()[0]->text(), QStringLiteral("Ann"));
    EXPECT_EQ(item.buttons()[1]->text(), QStringLiteral("Bea"));
}

TEST(LayoutItemWidget, AnAmpersandInANameIsShownAndMakesNoShortcut)
{
    // What the button shows: "&&" is drawn as one "&", a lone "&" is eaten
    // and turns the next letter into Alt+letter.
    const auto shown = [](const QPushButton *b) {
        // mnemonic() is empty when the text has no lone ampersand. "A&B" must thus be stored as
        // "A&&B", which the replacement below turns back into what the user reads.
        EXPECT_TRUE(QKeySequence::mnemonic(b->text()).isEmpty()) << b->text().toStdString();
        return QString(b->text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
    };
    rudvane::RRtcLayoutInfo l = layout(2, 2);
    rudvane::RCurrentLayoutInfo state;
    state.layoutType = 2;
    rudvane::RCurrentLayoutRect a;
    a.rectId = l.rects[0].rectId;
    a.rectType = 1;
    a.terSuid = 40;
    a.nickName = "A&B";
    rudvane::RCurrentLayoutRect b = a;
    b.rectId = l.rects[1].rectId;
    b.terSuid = 41;
    b.nickName = "Tom & Jerry";
    state.rectList = {a, b};
    RItemLayoutWidget item;
    item.createItemLayoutWithInfo(state, 2, 460, 280, l, -1);
    EXPECT_EQ(shown(item.buttons()[0]), QStringLiteral("A&B"));
    EXPECT_EQ(shown(item.buttons()[1]), QStringLiteral("Tom & Jerry"));
    // The escaping has to hold on each path by which a name reaches a cell: building with a layout
    // record, renaming, setting the texts anew, and building with a plain text. The rest of the
    // test walks through the last three.
    item.renameMember(41, "R&D");
    EXPECT_EQ(shown(item.buttons()[1]), QStringLiteral("R&D"));
    state.rectList.front().nickName = "&Co";
    item.setItemText__V2(state);
    EXPECT_EQ(shown(item.buttons()[0]), QStringLiteral("&Co"));
    // The helper makes automatic cells of type 3; with type 1 the cell shows the text handed to
    // createItemLayout.
    l.rects[0].rectType = 1;
    item.createItemLayout(QStringLiteral("M&M"), 2, 460, 280, l, -1, false);
    EXPECT_EQ(shown(item.buttons()[0]), QStringLiteral("M&M"));
}

// Cells fill four to a row in the order of the given list, so the ninth, index 8, lands in row 8 /
// 4 = 2, column 8 % 4 = 0. A type without a name, here 5, keeps its place with an empty title.
TEST(ChangeLayoutPage, NineLayoutsInRowsOfFourWithTheirNames)
{
    changeLayoutPage page;
    std::vector<rudvane::RRtcLayoutInfo> layouts;
    for (int type : {0, 104, 1, 2, 3, 4, 1001, 5, 30})
        layouts.push_back(layout(type, 1));
    page.updateLayoutList(layouts, 4);
    ASSERT_EQ(page.cells().size(), 9);
    auto *grid = page.findChild<QGridLayout *>(QStringLiteral("changeLayout_centergridLayout"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rowCount(), 3);
    int row = 0, column = 0, span = 0;
    // getItemPosition also wants two span outputs; they are not checked, so both go into the same
    // variable.
    grid->getItemPosition(grid->indexOf(page.cells()[8]), &row, &column, &span, &span);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(column, 0);
    EXPECT_EQ(static_cast<ModelLayout *>(page.cells()[6])->title(), QStringLiteral("Five screen"));
    EXPECT_TRUE(static_cast<ModelLayout *>(page.cells()[7])->title().isEmpty());
    EXPECT_EQ(static_cast<ModelLayout *>(page.cells()[8])->title(),
              QStringLiteral("twelve screen"));
    QSignalSpy spy(&page, &changeLayoutPage::signal_layoutClicked);
    // items() runs parallel to the list: index 5 is type 4. A press on its cell comes out of the
    // page with that type as the second argument.
    static_cast<RItemLayoutWidget *>(page.items()[5])->buttons()[0]->click();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(1).toInt(), 4);
}

TEST(ChangeLayoutPage, TheSixteenScreenKeyIsWrittenWhenMissing)
{
    // An unrelated key makes the file exist, so the test covers a present file that lacks this one
    // key.
    setIni({{QStringLiteral("Other/x"), 1}});
    changeLayoutPage page;
    QSettings settings(iniPath(), QSettings::IniFormat);
    // Creating the page is enough to store the key, with false as its value. The spelling is the
    // name in the file, so reader and writer must both keep it as it stands.
    EXPECT_TRUE(settings.contains(QStringLiteral("ChangeLayout/sisteenscreen_enabled")));
    EXPECT_FALSE(settings.value(QStringLiteral("ChangeLayout/sisteenscreen_enabled")).toBool());
    setIni({});
}

// The configured list decides both which fixed rows appear and their order. Unknown entries are
// dropped, and "share" needs something to be shared: "share,auto" gives one row without sharing
// and two with it. The entry "share" shows up in the model as "shareContent".
TEST(DisplayMember, FixedEntriesComeFirstInTheConfiguredOrder)
{
    struct Case
    {
        QString configured;
        bool sharing;
        QStringList rows;
    };
    const std::vector<Case> cases = {
        {QString(), true, {"auto", "polling", "speaker", "shareContent"}},
        {QString(), false, {"auto", "polling", "speaker"}},
        // A share configured first takes no place while nothing is shared:
        // "auto" still comes.
        {QStringLiteral("share,auto"), false, {"auto"}},
        {QStringLiteral("share,auto"), true, {"shareContent", "auto"}},
        {QStringLiteral("speaker,nonsense,polling"), false, {"speaker", "polling"}},
    };
    for (const Case &c : cases) {
        // A null string stands for a missing key, for which the page falls back to its default
        // order, and not for a key with an empty value.
        if (c.configured.isNull())
            setIni({});
        else
            setIni({{QStringLiteral("Layout/itemDefaultText"), c.configured}});
        LayoutDisplayMember page;
        // Set before the list is filled, because the fixed rows built by setMemberList depend on
        // whether something is shared.
        page.setShareState(c.sharing, QStringLiteral("Desk"));
        page.setMemberList({});
        EXPECT_EQ(rowTexts(page), c.rows) << c.configured.toStdString() << c.sharing;
    }
    setIni({});
    LayoutDisplayMember page;
    page.setMemberList({});
    QSettings settings(iniPath(), QSettings::IniFormat);
    // Filling the list with no key present also stores the default order, so the file afterwards
    // holds the four entries.
    EXPECT_EQ(settings.value(QStringLiteral("Layout/itemDefaultText")).toString(),
              QStringLiteral("auto,polling,speaker,share"));
}

// Only the first configured entry counts: "share,auto" gives 1, polling gives 6, and the remaining
// cases, an empty value among them, give 3. Speaker as first entry gives 3 too, although picking
// the speaker row reports rect type 2.
TEST(DisplayMember, DefaultTypeByTheFirstConfiguredEntry)
{
    struct Case
    {
        QString configured;
        int type;
    };
    for (const Case &c : {Case{"share,auto", 1}, Case{"polling list", 6}, Case{"polling", 6},
                          Case{"speaker", 3}, Case{"auto", 3}, Case{"", 3}}) {
        setIni({{QStringLiteral("Layout/itemDefaultText"), c.configured}});
        LayoutDisplayMember page;
        EXPECT_EQ(page.defaultType(), c.type) << c.configured.toStdString();
    }
    setIni({});
}

// Members follow the fixed rows by rising user id, here 5, 12, 30, whatever order they arrive in,
// and offline ones are left out. A name with commas or semicolons must stay whole, so the rows
// cannot be built by splitting a joined string.
TEST(DisplayMember, MembersByUserIdOnlineOnlyAndOneMatchingRule)
{
    setIni({});
    LayoutDisplayMember page;
    page.setMemberList({member(30, "Zed"), member(5, "Ann, Smith; Jr"), member(12, "bob"),
                        member(9, "Off", false)});
    EXPECT_EQ(rowTexts(page),
              (QStringList{"auto", "polling", "speaker", "Ann, Smith; Jr", "bob", "Zed"}));
    page.searchEdit()->setText(QStringLiteral("BO"));
    // The fixed sources stay; members are matched ignoring case.
    EXPECT_EQ(rowTexts(page, true), (QStringList{"auto", "polling", "speaker", "bob"}));
    // An update under the same search follows the same rule.
    page.updateMember(member(12, "BOB"));
    EXPECT_EQ(rowTexts(page, true), (QStringList{"auto", "polling", "speaker", "BOB"}));
    // User 44 is new, so the update adds a row; "Boris" matches the search "BO" and is visible at
    // once.
    page.updateMember(member(44, "Boris"));
    EXPECT_EQ(rowTexts(page, true), (QStringList{"auto", "polling", "speaker", "BOB", "Boris"}));
    // An offline record sent as an update neither renames nor removes the row: "BOB" stays.
    // Leaving the list goes through removeMember.
    page.updateMember(member(12, "gone", false));
    EXPECT_TRUE(rowTexts(page).contains("BOB"));
    page.clearSearchText();
    // Three fixed rows plus users 5, 12, 30 and 44 make seven.
    EXPECT_EQ(rowTexts(page, true).size(), 7);
    page.removeMember(30);
    page.renameMember(5, "Ann");
    EXPECT_FALSE(rowTexts(page).contains("Zed"));
    EXPECT_TRUE(rowTexts(page).contains("Ann"));

    // Sharing starts: its entry goes in after the configured entries before it.
    page.setShareState(true, QStringLiteral("Desk"));
    // An entry that joins a filled list reads "The Shared area", while one built together with the
    // list reads "shareContent".
    EXPECT_EQ(rowTexts(page).mid(0, 4),
              (QStringList{"auto", "polling", "speaker", "The Shared area"}));
    page.setShareState(false, QString());
    EXPECT_FALSE(rowTexts(page).contains("The Shared area"));
}

// The signal carries user id, video id, name, rect type and content type. A member gives its own
// id and type 1, with video -1 when it has no camera. Shared content is also type 1 but with user
// 0 and content type 3, so both values are needed to tell it from a member.
TEST(DisplayMember, AChoiceIsReportedByItsKind)
{
    setIni({});
    LayoutDisplayMember page;
    page.setShareState(true, QStringLiteral("Desk of Ann"));
    page.setMemberList(
        {member(5, "Ann, Smith; Jr", true, {{7, "cam, front; left", true}, {8, "second", false}}),
         member(6, "Bob")});
    struct Case
    {
        QString row;
        int suid;
        int videoId;
        QString nickname;
        int rectType;
        int contentType;
    };
    const std::vector<Case> cases = {
        {"Ann, Smith; Jr", 5, 7, "Ann, Smith; Jr", 1, 0},
        {"Bob", 6, -1, "Bob", 1, 0},
        {"shareContent", 0, -1, "Desk of Ann", 1, 3},
        {"polling", 0, -1, "polling", 6, 0},
        {"speaker", 0, -1, "speaker", 2, 0},
        {"auto", 0, -1, "auto", 3, 0},
    };
    QSignalSpy spy(&page, &LayoutDisplayMember::signal_selectItem);
    for (const Case &c : cases) {
        spy.clear();
        selectRow(page, c.row);
        ASSERT_EQ(spy.count(), 1) << c.row.toStdString();
        const QList<QVariant> a = spy.at(0);
        EXPECT_EQ(a.at(0).toInt(), c.suid) << c.row.toStdString();
        EXPECT_EQ(a.at(1).toInt(), c.videoId) << c.row.toStdString();
        EXPECT_EQ(a.at(2).toString(), c.nickname) << c.row.toStdString();
        EXPECT_EQ(a.at(3).toInt(), c.rectType) << c.row.toStdString();
        EXPECT_EQ(a.at(4).toInt(), c.contentType) << c.row.toStdString();
    }
}

// Rows are painted by the delegate through a single hidden tile instead of a widget per row.
// Twenty members must therefore leave no DisplayMemberItem below the page.
TEST(DisplayMember, OneTileWidgetPaintsEveryRow)
{
    setIni({});
    LayoutDisplayMember page;
    page.resize(760, 500);
    std::list<rudvane::RUserInfo> members;
    for (int i = 0; i < 20; ++i)
        members.push_back(member(i + 1, "member " + std::to_string(i)));
    page.setMemberList(members);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page, 30000));
    // Grabbing the page forces a paint, so the delegate has used its tile before it is examined.
    page.grab();
    EXPECT_EQ(page.findChildren<DisplayMemberItem *>().size(), 0);
    ASSERT_NE(page.delegate()->tile(), nullptr);
    EXPECT_FALSE(page.delegate()->tile()->isVisible());
    DisplayMemberItem tile;
    tile.setTerminalState(7);
    EXPECT_EQ(tile.terminalText(), QStringLiteral("[mobile online]"));
    // A state without a known text gives an empty one, so nothing is written on the tile.
    tile.setTerminalState(42);
    EXPECT_TRUE(tile.terminalText().isEmpty());
}

// Setting the mode from code and opening the window must stay silent. The spies are attached
// before setHostMode, so a signal from either step would be caught; the tab button is lit all the
// same.
TEST(LayoutWindow, OpeningInChairmanModeEmitsNothingAndShowsChairman)
{
    MeetLayoutWidget window;
    QSignalSpy sys(&window, &MeetLayoutWidget::signal_sysModel);
    QSignalSpy host(&window, &MeetLayoutWidget::signal_hostModel);
    window.setHostMode(true);
    window.showWindow(false);
    EXPECT_EQ(sys.count(), 0);
    EXPECT_EQ(host.count(), 0);
    EXPECT_TRUE(window.hostMode());
    EXPECT_EQ(window.modeTab()->hostButton()->property("HoverState").toString(),
              QStringLiteral("1"));
    EXPECT_EQ(window.currentPage(), 1);
    window.hide();
}

TEST(LayoutWindow, AMinimisedWindowComesBackNormal)
{
    MeetLayoutWidget window;
    window.showWindow(false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    window.slot_WgtMinClose(2);
    // Flag 2 minimises the window, and the window system may need time to carry that out, hence
    // the wait in place of an immediate check.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 30000));
    window.showWindow(false);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.windowState() & Qt::WindowMinimized);
    window.hide();
}

TEST(LayoutWindow, TheTitleBarClosesAndOtherFlagsDoNothing)
{
    MeetLayoutWidget window;
    window.showWindow(false);
    EXPECT_TRUE(window.shownFlag());
    QSignalSpy closed(&window, &MeetLayoutWidget::signal_widgetClose);
    // The flag is compared as a whole number: 7 contains the bits of both 2 and 4, yet it neither
    // minimises nor closes.
    window.slot_WgtMinClose(7);
    EXPECT_TRUE(window.isVisible());
    window.slot_WgtMinClose(4);
    ASSERT_EQ(closed.count(), 1);
    EXPECT_FALSE(closed.at(0).at(0).toBool());
    EXPECT_FALSE(window.shownFlag());
    EXPECT_FALSE(window.isVisible());
}

// The window's pages are 0 before there is data, 1 for the layout panel and 2 for the change page.
// New layout data brings it back to page 1 even while the change page is open.
TEST(LayoutWindow, PagesFollowTheLayoutData)
{
    MeetLayoutWidget window;
    EXPECT_EQ(window.currentPage(), 0);
    window.showPollingLayout(layout(4, 4));
    EXPECT_EQ(window.currentPage(), 1);
    window.layoutPanel()->changeButton()->click();
    EXPECT_EQ(window.currentPage(), 2);
    window.showPollingLayout(layout(4, 4));
    EXPECT_EQ(window.currentPage(), 1);
    // No mode: no tab; a mode shows it with its button lit.
    window.show();
    rudvane::RCurrentLayoutInfo current;
    current.layoutType = 4;
    window.setCurrentLayout(current, false);
    // isVisible() is false for a child of a hidden window, so this check has meaning only because
    // the window was shown first.
    EXPECT_FALSE(window.modeTab()->isVisible());
    window.setSyncMode(true);
    window.setCurrentLayout(current, false);
    EXPECT_TRUE(window.modeTab()->isVisible());
    EXPECT_EQ(window.modeTab()->syncButton()->property("HoverState").toString(),
              QStringLiteral("1"));
    // Member data moves the inner panel to its member page and takes the mode tab away. The panel
    // counts its own pages: 0 layout, 1 members, 2 cameras.
    window.setMemberList({}, {});
    EXPECT_FALSE(window.modeTab()->isVisible());
    EXPECT_EQ(window.layoutPanel()->currentPage(), 1);
    window.hide();
}

// The button keeps its state in the HoverState property, which starts off. The first click reports
// 1 and the second 0, so two clicks end where they began.
TEST(LayoutWindow, TheFilterTogglesAndReports)
{
    CenterLayoutWidget panel;
    QSignalSpy spy(&panel, &CenterLayoutWidget::signal_filte);
    panel.filterButton()->click();
    panel.filterButton()->click();
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 1);
    EXPECT_EQ(spy.at(1).at(0).toInt(), 0);
    EXPECT_EQ(panel.filterButton()->property("HoverState").toInt(), 0);
}

namespace {

// Builds a terminal from pairs of camera id and priority, in the given order. The id comes back
// when a button is pressed; the priority decides whether its button is enabled.
slothjson::RRazUvodaItemState_t terminalWithCameras(int termId,
                                                    std::vector<std::pair<int, int>> idAndPri)
{
    slothjson::RRazUvodaItemState_t t;
    t.termid = termId;
    for (const auto &[id, pri] : idAndPri) {
        slothjson::RDevice_t d;
        d.options.id = id;
        d.options.pri = pri;
        t.videos.push_back(d);
    }
    return t;
}

} // namespace

// A member's cameras fill the multi-camera page; each button hands the window
// its own camera, and the back header returns to the member page.
TEST(LayoutWindow, TheMultiCameraPageOffersEachCameraAndGoesBack)
{
    MeetLayoutWidget window;
    CenterLayoutWidget *panel = window.layoutPanel();
    RPanelMultyCameraWgt *cameras = panel->cameraPanel();
    ASSERT_NE(cameras, nullptr);
    EXPECT_EQ(cameras->objectName(), QStringLiteral("panelmultycamerawgt"));
    EXPECT_EQ(cameras->parentWidget()->objectName(), QStringLiteral("Multycamerapage"));
    // Puts the panel on the member page first, the page that the back header must return to at the
    // end.
    window.setMemberList({}, {});
    ASSERT_EQ(panel->currentPage(), 1);
    struct Choice
    {
        int termid;
        size_t cameras;
        int videomodel;
        int id;
    };
    std::vector<Choice> chosen;
    QObject::connect(&window, &MeetLayoutWidget::signal_terminals,
                     [&](const slothjson::RRazUvodaItemState_t &item, int model, int id) {
                         // Counting the videos shows that the terminal is passed on with its full
                         // camera list, not just the chosen camera.
                         chosen.push_back({item.termid, item.videos.size(), model, id});
                     });

    struct Case
    {
        const char *what;
        std::vector<std::pair<int, int>> cameras; // id, priority
        bool enabled[3];
        int pressed;    // button pressed, or -1
        int expectedId; // id the window reports
    };
    // The cases share one page and their order matters: one camera after three checks that the
    // leftover buttons are disabled again. Buttons follow the list position and not the priority:
    // camera 31 has priority 2 but takes button 0. Camera 22 with priority 7 keeps button 1
    // disabled, so camera 23 stays on button 2.
    const Case cases[] = {
        {"three cameras, the first chosen", {{11, 0}, {12, 1}, {13, 2}}, {true, true, true}, 0, 11},
        {"three cameras, the middle chosen",
         {{11, 0}, {12, 1}, {13, 2}},
         {true, true, true},
         1,
         12},
        {"a source of another priority has no button",
         {{21, 0}, {22, 7}, {23, 1}},
         {true, false, true},
         2,
         23},
        {"fewer cameras than the member before", {{31, 2}}, {true, false, false}, 0, 31},
        {"no camera at all", {}, {false, false, false}, -1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        chosen.clear();
        // Reset for each case, so an enabled cancel button at the end can come from this choice
        // alone.
        panel->setCancelEnabled(false);
        const auto item = terminalWithCameras(7, c.cameras);
        panel->slot_jumptomultycamerapage(item, 0);
        EXPECT_EQ(panel->currentPage(), 2);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(cameras->cameraButton(i)->isEnabled(), c.enabled[i]) << i;
            // CamState mirrors the enabled flag for the style: 0 for a usable camera, 2 for a
            // button without one.
            EXPECT_EQ(cameras->cameraButton(i)->property("CamState").toInt(), c.enabled[i] ? 0 : 2)
                << i;
        }
        if (c.pressed < 0)
            continue;
        cameras->cameraButton(c.pressed)->click();
        ASSERT_EQ(chosen.size(), 1u);
        EXPECT_EQ(chosen[0].termid, 7);
        EXPECT_EQ(chosen[0].cameras, c.cameras.size());
        EXPECT_EQ(chosen[0].videomodel, 1);
        EXPECT_EQ(chosen[0].id, c.expectedId);
        // A choice, like a member pick, lets the user undo the fixed layout.
        EXPECT_TRUE(panel->cancelButton()->isEnabled());
    }

    // A disabled button chooses nothing.
    QTest::mouseClick(cameras->cameraButton(1), Qt::LeftButton);
    // The last case cleared the list and left the page without cameras, so a click that got
    // through would be the one thing that could fill it.
    EXPECT_TRUE(chosen.empty());

    // The back header returns to the member page.
    QTest::mousePress(cameras->backHeader(), Qt::LeftButton);
    EXPECT_EQ(panel->currentPage(), 1);
}

// A member's cameras after the form's three each get a button of their own,
// labelled with the camera's name; a member with fewer takes them away.
TEST(LayoutWindow, ACameraAfterTheThirdGetsAButtonOfItsOwn)
{
    MeetLayoutWidget window;
    CenterLayoutWidget *panel = window.layoutPanel();
    RPanelMultyCameraWgt *cameras = panel->cameraPanel();
    window.setMemberList({}, {});
    std::vector<int> chosen;
    QObject::connect(
        &window, &MeetLayoutWidget::signal_terminals,
        [&](const slothjson::RRazUvodaItemState_t &, int, int id) { chosen.push_back(id); });
    // Camera 54 has priority 9 and so gets a disabled button. Camera 55 repeats the priority of
    // camera 52, and both remain usable.
    auto item = terminalWithCameras(7, {{51, 0}, {52, 1}, {53, 2}, {54, 9}, {55, 1}});
    item.videos[4].options.showname = "Whiteboard";
    panel->slot_jumptomultycamerapage(item, 0);
    // Asserted before the extra buttons are used by index, since cameraButton(4) below would
    // otherwise have nothing to stand on.
    ASSERT_GE(cameras->cameraButtonCount(), 5);
    const struct
    {
        int button;
        bool enabled;
        int id;
    } rows[] = {{0, true, 51}, {2, true, 53}, {3, false, 0}, {4, true, 55}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.button);
        QPushButton *b = cameras->cameraButton(r.button);
        // isHidden() is used because the window is not shown in this test; isVisible() would be
        // false for the used buttons too.
        EXPECT_FALSE(b->isHidden());
        EXPECT_EQ(b->isEnabled(), r.enabled);
        chosen.clear();
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(chosen, r.enabled ? std::vector<int>{r.id} : std::vector<int>{});
    }
    EXPECT_EQ(cameras->cameraLabel(4)->text(), QStringLiteral("Whiteboard"));
    // Without a name the label counts from one, so index 3 becomes "Camera 4".
    EXPECT_EQ(cameras->cameraLabel(3)->text(), QStringLiteral("Camera 4"));

    // Two cameras: the form's three buttons stay, the extra ones go.
    panel->slot_jumptomultycamerapage(terminalWithCameras(8, {{61, 0}, {62, 1}}), 0);
    // The extra buttons are hidden but can still be reached by index, while an unused one of the
    // first three stays in place and is just disabled.
    EXPECT_TRUE(cameras->cameraButton(3)->isHidden());
    EXPECT_TRUE(cameras->cameraButton(4)->isHidden());
    EXPECT_FALSE(cameras->cameraButton(2)->isHidden());
    EXPECT_FALSE(cameras->cameraButton(2)->isEnabled());
    chosen.clear();
    QTest::mouseClick(cameras->cameraButton(1), Qt::LeftButton);
    EXPECT_EQ(chosen, std::vector<int>{62});
}

// The camera mark on the tile of a member with several cameras opens the
// multi-camera page with that member's cameras; the rest of the tile still
// picks the member, and a member with one camera has no mark.
TEST(LayoutWindow, TheMembersCameraMarkOpensItsCameras)
{
    setIni({});
    MeetLayoutWidget window;
    CenterLayoutWidget *panel = window.layoutPanel();
    LayoutDisplayMember *page = panel->memberPage();
    window.setMemberList({member(5, "Ann", true, {{7, "front", true}, {8, "side", false}}),
                          member(6, "Bob", true, {{9, "only", true}})},
                         {});
    // The window has to be laid out on screen before visualRect gives tile positions that a mouse
    // click can hit.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    ASSERT_EQ(panel->currentPage(), 1);
    QListView *list = page->listView();
    const auto indexOf = [&](const QString &text) {
        const QList<QStandardItem *> found = page->model()->findItems(text);
        return found.isEmpty() ? QModelIndex() : found.first()->index();
    };
    const QModelIndex ann = indexOf("Ann");
    const QModelIndex bob = indexOf("Bob");
    ASSERT_TRUE(ann.isValid() && bob.isValid());
    // An empty rect is how the delegate says that a tile has no mark; one camera is not enough for
    // it.
    EXPECT_TRUE(page->delegate()->cameraIconRect(bob).isEmpty());
    const QRect mark = page->delegate()->cameraIconRect(ann);
    ASSERT_FALSE(mark.isEmpty());
    // The mark sits inside the tile, on its right.
    const QRect tile = list->visualRect(ann);
    // The mark's rect is relative to its tile, so the click below adds the tile's top left corner
    // to get viewport coordinates.
    EXPECT_TRUE(QRect(QPoint(0, 0), tile.size()).contains(mark));
    EXPECT_GT(mark.left(), tile.width() / 2);

    std::vector<int> chosen;
    QObject::connect(&window, &MeetLayoutWidget::signal_terminals,
                     [&](const slothjson::RRazUvodaItemState_t &item, int, int id) {
                         EXPECT_EQ(item.termid, 5);
                         EXPECT_EQ(item.nickName, "Ann");
                         chosen.push_back(id);
                     });
    QSignalSpy picks(page, &LayoutDisplayMember::signal_selectItem);
    // The name picks the member and stays on the page.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      tile.topLeft() + QPoint(tile.width() / 3, tile.height() / 2));
    // A third of the tile's width is clear of the mark, which starts beyond the middle, so this
    // click counts as a pick.
    EXPECT_EQ(picks.count(), 1);
    EXPECT_EQ(panel->currentPage(), 1);
    // With Ann still selected, a second click on her could not change the selection, and the zero
    // picks below would prove nothing. The spy is emptied afterwards, so whatever the clearing
    // emits is not counted.
    list->clearSelection();
    picks.clear();

    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      tile.topLeft() + mark.center());
    EXPECT_EQ(picks.count(), 0);
    ASSERT_EQ(panel->currentPage(), 2);
    RPanelMultyCameraWgt *cameras = panel->cameraPanel();
    EXPECT_TRUE(cameras->cameraButton(0)->isEnabled());
    EXPECT_TRUE(cameras->cameraButton(1)->isEnabled());
    EXPECT_FALSE(cameras->cameraButton(2)->isEnabled());
    QTest::mouseClick(cameras->cameraButton(1), Qt::LeftButton);
    // The second button belongs to Ann's second camera, id 8, so the page was filled from her own
    // list in its order.
    EXPECT_EQ(chosen, std::vector<int>{8});
    window.hide();
}

namespace {

// Answers the Layout button's questions and notes their order.
struct ButtonAnswers
{
    int roomState = 2;
    bool rollCall = false;
    int roomMode = 0;
    bool chair = false;
    std::vector<std::string> asked;
    // Scoped connections end with this object, so no slot runs on a destroyed one. The test
    // declares the answers after the component, so they are disconnected before the component
    // goes.
    std::vector<boost::signals2::scoped_connection> connections;

    void attach(RILayoutView &view)
    {
        connections.emplace_back(view.signal_getRoomInfo.connect([this](rudvane::RRoomInfo &i) {
            asked.push_back("room");
            i.roomState = roomState;
        }));
        connections.emplace_back(view.signal_getRollCallState.connect([this](bool &r) {
            asked.push_back("rollcall");
            r = rollCall;
        }));
        connections.emplace_back(
            view.signal_getRoomDetailInfo.connect([this](rudvane::RRoomDetailInfo &d) {
                asked.push_back("detail");
                d.roomMode = roomMode;
            }));
        connections.emplace_back(view.signal_getIsChair.connect([this](bool &c) {
            asked.push_back("chair");
            c = chair;
        }));
        connections.emplace_back(
            view.signal_showReconnectWidget.connect([this] { asked.push_back("reconnect"); }));
        connections.emplace_back(
            view.signal_layoutClicked.connect([this] { asked.push_back("open"); }));
    }
};

} // namespace

// The questions come in a fixed order, and the first refusal ends them. State 1 asks for a
// reconnect, state 8 stops silently, and a roll call gives its tip before the room details are
// asked. Chairman mode refuses everyone but the chair.
TEST(LayoutButton, TheRulesBeforeTheWindowOpens)
{
    struct Case
    {
        int roomState;
        bool rollCall;
        int roomMode;
        bool chair;
        std::vector<std::string> asked;
        QString tip;
    };
    const std::vector<Case> cases = {
        {1, false, 0, false, {"room", "reconnect"}, {}},
        {8, false, 0, false, {"room"}, {}},
        {2, true, 0, false, {"room", "rollcall"}, "Roll call,please wait"},
        {2,
         false,
         1,
         false,
         {"room", "rollcall", "detail", "chair"},
         "host enabled chairman mode,cannot be modified!"},
        {2, false, 1, true, {"room", "rollcall", "detail", "chair", "open"}, {}},
        {2, false, 0, false, {"room", "rollcall", "detail", "chair", "open"}, {}},
    };
    for (const Case &c : cases) {
        QWidget bar;
        LurmontComponent component;
        ButtonAnswers answers;
        answers.attach(component);
        answers.roomState = c.roomState;
        answers.rollCall = c.rollCall;
        answers.roomMode = c.roomMode;
        answers.chair = c.chair;
        auto *button = static_cast<RGraphicButton *>(component.getHomePageButton(&bar));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->objectName(), QStringLiteral("btnLayout"));
        // Later calls return the same button, even with a null parent, so asking again does not
        // create a second one.
        EXPECT_EQ(component.getHomePageButton(nullptr), button);
        emit button->signal_clicked();
        EXPECT_EQ(answers.asked, c.asked) << c.roomState << c.rollCall << c.roomMode << c.chair;
        if (c.tip.isEmpty()) {
            // The dialog is made when first needed, so a null pointer also means that no tip was
            // shown.
            EXPECT_TRUE(!component.tipDialog() || !component.tipDialog()->isVisible());
        } else {
            ASSERT_NE(component.tipDialog(), nullptr);
            EXPECT_EQ(component.tipDialog()->tipMessage(), c.tip);
            EXPECT_TRUE(component.tipDialog()->isVisible());
        }
    }
}

// A second text while the tip is visible goes into the same dialog and is reported as shown again.
// Hiding withdraws it, and the next text is reported anew: true, true, false, true.
TEST(LayoutButton, TheTipIsReusedWhileShownAndReplacedOnceHidden)
{
    LurmontComponent component;
    std::vector<bool> reported;
    boost::signals2::scoped_connection c = component.signal_excludedWindowListChanged.connect(
        [&](HWND, bool add) { reported.push_back(add); });
    component.showShowTipWidget(QStringLiteral("one"));
    RTipDialog *first = component.tipDialog();
    component.showShowTipWidget(QStringLiteral("two"));
    EXPECT_EQ(component.tipDialog(), first);
    EXPECT_EQ(first->tipMessage(), QStringLiteral("two"));
    // From here on the first pointer is left alone, since the next tip replaces the hidden dialog.
    first->hide();
    component.showShowTipWidget(QStringLiteral("three"));
    EXPECT_EQ(reported, (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(component.tipDialog()->tipMessage(), QStringLiteral("three"));
}

// Listeners must hear which layout was picked before they hear that the content changed. The test
// also covers data that arrives before a window exists: the component keeps the offered layouts
// and hands them over when layoutWindow() creates it.
TEST(LayoutButton, APickIsReportedBeforeTheContentChange)
{
    LurmontComponent component;
    std::vector<std::string> order;
    boost::signals2::scoped_connection a =
        component.signal_layoutChanged.connect([&](int type, const rudvane::RCurrentLayoutInfo &) {
            order.push_back("layoutChanged " + std::to_string(type));
        });
    boost::signals2::scoped_connection b =
        component.signal_viewContentChanged.connect([&] { order.push_back("viewContentChanged"); });
    std::vector<rudvane::RRtcLayoutInfo> offered = {layout(4, 4), layout(9, 9)};
    component.setAllLayouts(offered);
    component.updateShareArea(true, "Ann");
    // Nothing needed a window yet; when one is made it gets what came before.
    EXPECT_FALSE(component.hasLayoutWindow());
    // The type 3 needs "auto" or no entry first in davevo.ini, and asking for it must not create
    // the window.
    EXPECT_EQ(component.getDefaultType(), 3);
    ASSERT_EQ(component.layoutWindow()->changePage()->items().size(), 2);
    auto *item =
        static_cast<RItemLayoutWidget *>(component.layoutWindow()->changePage()->items()[1]);
    // Cell 3 of the second miniature, type 9. The pick reports the type of the layout, whichever
    // of its cells was pressed.
    item->buttons()[3]->click();
    EXPECT_EQ(order, (std::vector<std::string>{"layoutChanged 9", "viewContentChanged"}));
}

// Both ways of closing must withdraw the window, the component's own hide and the title bar's
// close with flag 4. Each show is thus paired with one withdrawal.
TEST(LayoutButton, TheWindowIsReportedWhileShownAndWithdrawnWhenHidden)
{
    LurmontComponent component;
    std::vector<bool> reported;
    boost::signals2::scoped_connection c = component.signal_excludedWindowListChanged.connect(
        [&](HWND, bool add) { reported.push_back(add); });
    component.showLayoutWidget(false);
    component.hideLayoutWidget();
    component.showLayoutWidget(false);
    component.layoutWindow()->slot_WgtMinClose(4);
    EXPECT_EQ(reported, (std::vector<bool>{true, false, true, false}));
}

TEST(LayoutButton, WindowAndTipAreOwnedOnce)
{
    // The bar (the button's parent) goes first, as the main window does at
    // quit; the component then deletes what it owns, once.
    auto *bar = new QWidget;
    auto *component = new LurmontComponent;
    component->getHomePageButton(bar);
    component->showLayoutWidget(false);
    component->showShowTipWidget(QStringLiteral("tip"));
    // Window and tip have no parent, so deleting the bar does not delete them. With the bar as
    // parent they would be gone before the component came to delete them.
    EXPECT_EQ(component->layoutWindow()->parentWidget(), nullptr);
    EXPECT_EQ(component->tipDialog()->parentWidget(), nullptr);
    delete bar;
    // The button is a child of the bar and dies with it; the component has to notice and give
    // null, or its own deletion below would work on a dangling pointer.
    EXPECT_EQ(component->layoutButton(), nullptr);
    delete component;
}
