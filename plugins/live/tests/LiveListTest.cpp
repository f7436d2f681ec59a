// The live list view, the details page, the stack page and the password
// box, each on its own.
#include "messages/RLiveOptionNew_t.h"
#include "messages/RLives_Response_t.h"
#include "plugins/live/LiveStyle.h"
#include "plugins/live/PelmarkLivePage.h"
#include "plugins/live/RLivePasswordBox.h"
#include "plugins/live/Ulmavin.h"
#include "plugins/live/UlmavinWidget.h"
#include "testsupport/GtestWait.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>

// The signals carry std::string; the spies keep copies.
Q_DECLARE_METATYPE(std::string)

using namespace Lives;

namespace {

// Fills the live widgets with small hand-made lists and drives them directly, with no bus behind
// them. live makes one public live and response strings several together, so a test can name a row
// by its position and a live by its id. Clicks and key presses go in through QTest or a button's
// click(); what comes out is read from signal spies, often as the JSON text of the live concerned.
// The list tests come first, as they hold the main rule: a row number kept anywhere must not name
// another live after the list has changed. The row widget, the details page, the stack page, the
// password box and the plug-in's icons follow.
slothjson::RLiveOptionNew_t live(std::int64_t confId, const std::string &subject = "Subject")
{
    slothjson::RLiveOptionNew_t l;
    l.confId = confId;
    l.subject = subject;
    l.isPublic = 1;
    l.startTime = "2021-03-04 10:20:30";
    return l;
}

// Rows come in the order of the ids, and an id may be given more than once to make several rows of
// one live.
slothjson::RLives_Response_t response(std::initializer_list<std::int64_t> ids)
{
    slothjson::RLives_Response_t r;
    for (std::int64_t id : ids)
        r.data.list.push_back(live(id));
    return r;
}

} // namespace

TEST(UlmavinList, HitAreasByRatio)
{
    // The row starts away from the origin, so areas computed without its left or top edge would
    // not match.
    const QRect row(10, 100, 656, 64);
    struct Case
    {
        float ratio;
        // At ratio 1 the watch area starts at 10 + 656 - 153 = 513 and covers x 513 to 574; the
        // more area starts at 602 and ends at 663. Both start 5 pixels below the row's top.
        QRect watch;
        QRect more;
    } cases[] = {
        {1.0f, QRect(10 + 656 - 153, 105, 62, 51), QRect(10 + 656 - 64, 105, 62, 51)},
        {1.5f, QRect(10 + 656 - 236, 107, 127, 76), QRect(10 + 656 - 150, 107, 120, 76)},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(UlmavinWidgetDelegate::watchArea(row, c.ratio), c.watch) << c.ratio;
        EXPECT_EQ(UlmavinWidgetDelegate::moreArea(row, c.ratio), c.more) << c.ratio;
    }
    // The pop-up opens at the more area's last pixel.
    EXPECT_EQ(UlmavinWidgetDelegate::moreArea(row, 1.0f).bottomRight(),
              QPoint(10 + 656 - 3, 100 + 55));
}

TEST(UlmavinList, PressesOnTheButtonsOfARow)
{
    UlmavinWidget view;
    // The row height comes from the page's style sheet.
    view.setStyleSheet(LiveStyle::sheet(1.0f));
    view.resize(700, 400);
    view.setLives(response({1, 2}));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, ::testsupport::kWaitLimitMs));
    QSignalSpy watch(&view, &UlmavinWidget::signal_WatchLive);
    QSignalSpy detail(&view, &UlmavinWidget::signal_Detail);
    // Row 1 holds live 2. The rectangle is in the viewport's coordinates, which is why the clicks
    // below go to the viewport and not to the view.
    const QRect rect = view.listView()->visualRect(view.modelIndex(1));
    ASSERT_TRUE(rect.isValid());
    const QRect watchArea = UlmavinWidgetDelegate::watchArea(rect, 1.0f);
    const QRect moreArea = UlmavinWidgetDelegate::moreArea(rect, 1.0f);
    QWidget *viewport = view.listView()->viewport();

    // Between the two areas: the row is selected, nothing else.
    QTest::mouseClick(viewport, Qt::LeftButton, {},
                      QPoint(rect.right() - 80, watchArea.center().y()));
    // In a row of width w the click was at w - 81 from the left edge: past the watch area, which
    // ends at w - 92, and before the more area, which starts at w - 64.
    EXPECT_EQ(watch.count(), 0);
    EXPECT_FALSE(view.moreWidget()->isVisible());
    EXPECT_EQ(view.listView()->currentIndex().row(), 1);

    QTest::mouseClick(viewport, Qt::LeftButton, {}, watchArea.center());
    ASSERT_EQ(watch.count(), 1);
    // The signal carries the live as JSON, not its row number; finding id 2 shows that row 1 was
    // turned into the right live.
    EXPECT_NE(watch.at(0).at(0).value<std::string>().find("\"confId\":2"), std::string::npos);

    QTest::mouseClick(viewport, Qt::LeftButton, {}, moreArea.center());
    EXPECT_TRUE(view.moreWidget()->isVisible());
    EXPECT_EQ(view.moreWidget()->row(), 1);

    // The list is replaced while the pop-up keeps its row: choosing "live
    // details" then must not read past the new list.
    view.setLives(response({7}));
    // click() reaches the button whether or not the pop-up is still visible, so this tests the row
    // check behind it and not just the hiding.
    view.moreWidget()->detailButton()->click();
    EXPECT_EQ(detail.count(), 0);
    // With one live in the list only row 0 exists; a row past the end and a negative one both give
    // null.
    EXPECT_EQ(view.liveAt(1), nullptr);
    EXPECT_EQ(view.liveAt(-1), nullptr);
}

// In the first two cases row 1 still exists after the change but holds another live: 6 in the new
// list, 3 once live 1 has gone. A check of the range alone would let the wrong live through, so
// the pop-up has to close and forget its row.
TEST(UlmavinList, ThePopUpNeverNamesAnotherLive)
{
    struct Case
    {
        const char *name;
        std::function<void(UlmavinWidget &)> change;
        bool keeps; // the rows stay as they were
    } cases[] = {
        {"a new list",
         [](UlmavinWidget &v) {
             v.setLives(response({5, 6, 7}));
         },
         false},
        {"the row above ends", [](UlmavinWidget &v) { v.removeLive("1"); }, false},
        {"a live not in the list ends", [](UlmavinWidget &v) { v.removeLive("9"); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        UlmavinWidget view;
        view.setStyleSheet(LiveStyle::sheet(1.0f));
        view.resize(700, 400);
        view.setLives(response({1, 2, 3}));
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, ::testsupport::kWaitLimitMs));
        QSignalSpy detail(&view, &UlmavinWidget::signal_Detail);
        const QRect rect = view.listView()->visualRect(view.modelIndex(1));
        QTest::mouseClick(view.listView()->viewport(), Qt::LeftButton, {},
                          UlmavinWidgetDelegate::moreArea(rect, 1.0f).center());
        ASSERT_TRUE(view.moreWidget()->isVisible());
        c.change(view);
        EXPECT_EQ(view.moreWidget()->isVisible(), c.keeps);
        // Clicked even when the pop-up has closed: it must have let go of its row, not only be out
        // of sight.
        view.moreWidget()->detailButton()->click();
        if (c.keeps) {
            ASSERT_EQ(detail.count(), 1);
            EXPECT_NE(detail.at(0).at(0).value<std::string>().find("\"confId\":2"),
                      std::string::npos);
        } else {
            EXPECT_EQ(detail.count(), 0) << "the row now holds another live";
        }
    }
}

TEST(UlmavinList, RemovesEveryRowOfALive)
{
    UlmavinWidget view;
    // Live 2 has two rows side by side and one at the end. A removal that steps on after taking
    // out a row would miss the neighbour that moved up.
    view.setLives(response({1, 2, 2, 3, 2}));
    QSignalSpy layout(view.model(), &QAbstractItemModel::layoutChanged);
    view.removeLive("9");
    // An id that is not in the list must leave the model alone, with no layout change told to the
    // view.
    EXPECT_EQ(layout.count(), 0);
    EXPECT_EQ(view.liveCount(), 5);
    view.removeLive("2");
    EXPECT_EQ(view.liveCount(), 2);
    EXPECT_EQ(view.liveAt(0)->confId, 1);
    EXPECT_EQ(view.liveAt(1)->confId, 3);
    view.setLives(slothjson::RLives_Response_t());
    EXPECT_EQ(view.liveCount(), 0);
    // On an empty list even row 0 has no index.
    EXPECT_FALSE(view.modelIndex(0).isValid());
}

// The change is made with a row selected, and the selection is judged by the live it names, not by
// its number. With row 2 (live 3) selected and live 1 removed, the current index has to move to
// row 1 and still give live 3.
TEST(UlmavinList, TheSelectionFollowsItsLiveAndNeverStaysOnAVanishedRow)
{
    const struct
    {
        const char *name;
        int selectRow; // of the lives 1, 2, 3
        std::function<void(UlmavinWidget &)> change;
        std::int64_t selectedLive; // 0: no current row afterwards
    } cases[] = {
        {"a refill with fewer rows", 2, [](UlmavinWidget &v) { v.setLives(response({7})); }, 0},
        {"an empty refill", 0, [](UlmavinWidget &v) { v.setLives(slothjson::RLives_Response_t()); },
         0},
        {"the row above ends", 2, [](UlmavinWidget &v) { v.removeLive("1"); }, 3},
        {"a row below ends", 0, [](UlmavinWidget &v) { v.removeLive("3"); }, 1},
    };
    for (const auto &c : cases) {
        UlmavinWidget view;
        view.setLives(response({1, 2, 3}));
        view.listView()->setCurrentIndex(view.modelIndex(c.selectRow));
        ASSERT_EQ(view.listView()->currentIndex().row(), c.selectRow) << c.name;
        // A spy made here, after the lives are set and the row is selected, counts only what the
        // change itself causes.
        QSignalSpy layout(view.model(), &QAbstractItemModel::layoutChanged);
        c.change(view);
        EXPECT_EQ(layout.count(), 0) << c.name << ": rows come and go, nothing is re-laid";
        const QModelIndex current = view.listView()->currentIndex();
        if (c.selectedLive == 0) {
            EXPECT_FALSE(current.isValid()) << c.name << ": row " << current.row();
            // Qt keeps the current index and the selected indexes apart, so an invalid current
            // index does not prove that nothing is selected.
            EXPECT_TRUE(view.listView()->selectionModel()->selectedIndexes().isEmpty()) << c.name;
        } else {
            ASSERT_TRUE(current.isValid()) << c.name;
            ASSERT_NE(view.liveAt(current.row()), nullptr) << c.name;
            EXPECT_EQ(view.liveAt(current.row())->confId, c.selectedLive) << c.name;
        }
    }
    // The selected live itself ends: no selected row names it any more.
    UlmavinWidget view;
    view.setLives(response({1, 2, 3}));
    view.listView()->setCurrentIndex(view.modelIndex(1));
    view.removeLive("2");
    // Either outcome is accepted here, an empty selection or a neighbour selected in its place; a
    // selected row must exist and must not be live 2.
    for (const QModelIndex &index : view.listView()->selectionModel()->selectedIndexes()) {
        ASSERT_NE(view.liveAt(index.row()), nullptr);
        EXPECT_NE(view.liveAt(index.row())->confId, 2);
    }
}

TEST(UlmavinList, RowTextsAndLock)
{
    UlmavinWidgetItem item;
    // 200 wide letters do not fit the label, whatever the font; the character looked for at the
    // end is the ellipsis.
    slothjson::RLiveOptionNew_t l = live(1, std::string(200, 'W'));
    l.thirdConfId = "80018001";
    l.chairman = "Chair";
    l.isPublic = 0;
    item.setLive(l);
    EXPECT_TRUE(item.topic()->text().endsWith(QChar(0x2026))) << "a long subject is elided";
    EXPECT_EQ(item.confNum()->text(), QStringLiteral("MeetingId: 80018001"));
    EXPECT_EQ(item.host()->text(), QStringLiteral("host: Chair"));
    // The seconds are dropped and the dashes of the date become dots.
    EXPECT_EQ(item.time()->text(), QStringLiteral("Start time: 2021.03.04 10:20"));
    // The item is never shown, so isVisible() would be false for all its parts; isHidden() tells
    // what the item itself decided.
    EXPECT_FALSE(item.lock()->isHidden());
    l.isPublic = 1;
    l.startTime = "yesterday";
    // The same item is filled a second time, as a widget reused for many rows is: the lock must go
    // again, and a time that cannot be read leaves only the label in front of it.
    item.setLive(l);
    EXPECT_TRUE(item.lock()->isHidden());
    EXPECT_EQ(item.time()->text(), QStringLiteral("Start time: "));
    // Under the pointer the start time gives way to the buttons, and state 0 puts it back.
    item.setHoverState(1);
    EXPECT_TRUE(item.time()->isHidden());
    EXPECT_FALSE(item.liveButton()->isHidden());
    item.setHoverState(0);
    EXPECT_FALSE(item.time()->isHidden());
    EXPECT_TRUE(item.moreButton()->isHidden());
}

// The first cases show the cut at the last colon: "2021-03-04 10:20:30" loses ":30", "10:20"
// becomes "10", and a text without a colon stays whole.
TEST(UlmavinDetails, StartTimeAndElision)
{
    struct Case
    {
        const char *in;
        const char *out;
    } cases[] = {
        {"2021-03-04 10:20:30", "2021-03-04 10:20"},
        {"10:20", "10"},
        {"2021-03-04", "2021-03-04"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RLiveDetailsWidget::shortStartTime(QString::fromUtf8(c.in)),
                  QString::fromUtf8(c.out));

    RLiveDetailsWidget page;
    const QFont font = page.themeLabel()->font();
    const QString text = QStringLiteral("A subject");
    // Measured with the very font passed to getElidedText, so one pixel more or less decides
    // between the whole text and an elided one.
    const int width = QFontMetrics(font).horizontalAdvance(text);
    EXPECT_EQ(RLiveDetailsWidget::getElidedText(font, text, width + 1), text);
    EXPECT_EQ(RLiveDetailsWidget::getElidedText(font, text, width), text)
        << "a text exactly as wide as the limit is shown whole";
    EXPECT_TRUE(RLiveDetailsWidget::getElidedText(font, text, width - 1).endsWith(QChar(0x2026)));

    slothjson::RLiveOptionNew_t a = live(1, std::string(300, 'M'));
    a.synopsis = "<b>not bold</b>";
    page.setLiveInfo(a);
    // The label may be elided, but its tool tip keeps all 300 characters.
    EXPECT_EQ(page.themeLabel()->toolTip().size(), 300);
    // The synopsis is shown as plain text: tags in it appear as typed and are not interpreted.
    EXPECT_EQ(page.introduction()->toPlainText(), QStringLiteral("<b>not bold</b>"));
    EXPECT_EQ(page.idLabel()->text(), QStringLiteral("MeetingId: "));
    EXPECT_EQ(page.startLabel()->text(), QStringLiteral("2021-03-04 10:20"));
    QSignalSpy watch(&page, &RLiveDetailsWidget::signal_watchLiveClicked);
    QSignalSpy back(&page, &RLiveDetailsWidget::signal_back);
    // The text given to setLiveData is what the enter button sends, unchanged and independent of
    // the fields set by setLiveInfo.
    page.setLiveData("B");
    page.enterButton()->click();
    ASSERT_EQ(watch.count(), 1);
    EXPECT_EQ(watch.at(0).at(0).value<std::string>(), "B");
    page.backButton()->click();
    page.titleButton()->click();
    // The back button and the title each send the signal once.
    EXPECT_EQ(back.count(), 2);
}

TEST(UlmavinStack, PagesShown)
{
    PelmarkLivePage page;
    EXPECT_EQ(page.currentIndex(), PelmarkLivePage::LiveWait);
    page.updateLiveList(response({1, 2}));
    EXPECT_EQ(page.currentIndex(), PelmarkLivePage::LiveWait) << "a list does not switch pages";
    // Live 5 is not in the list, so the request is ignored and the page stays as it was.
    page.showLiveDetails(5);
    EXPECT_EQ(page.currentIndex(), PelmarkLivePage::LiveWait);
    page.showLiveDetails(1);
    EXPECT_EQ(page.currentIndex(), PelmarkLivePage::LiveDetails);
    QSignalSpy again(&page, &PelmarkLivePage::signal_getLiveList);
    page.details()->backButton()->click();
    // Going back also asks for the list again, once, so the list page is not left with old rows.
    EXPECT_EQ(again.count(), 1);
    EXPECT_EQ(page.currentIndex(), PelmarkLivePage::Livelist);

    QSignalSpy watch(&page, &PelmarkLivePage::signal_watchLiveClicked);
    // Row 0 is live 1. Watching it makes it the live the page holds, which decides how the two
    // stops below are treated.
    page.liveList()->slot_WatchLive(0);
    ASSERT_EQ(watch.count(), 1);
    EXPECT_EQ(page.currentLiveJson(), watch.at(0).at(0).value<std::string>());

    page.onLiveStopped("2"); // not the held live: the row goes, the page stays
    EXPECT_EQ(page.liveList()->liveCount(), 1);
    EXPECT_EQ(page.currentIndex(), PelmarkLivePage::Livelist);
    // Moves off the list page first, so that the switch caused by the next stop starts from the
    // details.
    page.setCurrentIndex(PelmarkLivePage::LiveDetails);
    // Live 1 is the held one, so this time its end changes the page as well.
    page.onLiveStopped("1");
    EXPECT_EQ(page.currentIndex(), PelmarkLivePage::LiveEmpty);
}

// The password box only collects the text: the button sends what is typed,
// Return and Enter only a text; Escape leaves it open; the tip goes when the
// field is emptied, not while typing; the close button clears it first; the
// box is dragged by the pointer, as it has no frame of its own.
TEST(UlmavinPasswordBox, CollectsThePasswordAndKeepsItsTipAsTheOwnerSays)
{
    RLivePasswordBox box;
    QSignalSpy typed(&box, &RLivePasswordBox::signal_password);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    EXPECT_TRUE(box.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(box.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(box.titleLabel()->text(), QStringLiteral("Live of the password"));
    EXPECT_EQ(box.input()->placeholderText(), QStringLiteral("Enter the password for live"));
    EXPECT_EQ(box.okButton()->text(), QStringLiteral("confirm"));
    EXPECT_EQ(box.input()->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(box.hint()->isHidden());
    EXPECT_TRUE(box.closeButton()->isVisible());
    EXPECT_FALSE(box.closeButton()->icon().isNull());

    // Return on an empty field sends nothing; Escape does not close.
    QTest::keyClick(&box, Qt::Key_Return);
    // Qt has separate key codes for Return and the keypad's Enter, so both are tried.
    QTest::keyClick(&box, Qt::Key_Enter);
    EXPECT_EQ(typed.count(), 0);
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_TRUE(box.isVisible()) << "Escape closed the box";
    // Return with a text sends it once.
    box.input()->setText(QStringLiteral("secret"));
    QTest::keyClick(&box, Qt::Key_Return);
    ASSERT_EQ(typed.count(), 1);
    EXPECT_EQ(typed.at(0).at(0).toString(), QStringLiteral("secret"));
    EXPECT_TRUE(box.isVisible()) << "the owner decides when it closes";
    // The button sends the field as it is.
    box.okButton()->click();
    // One from Return and one from the button: sending the text does not clear the field, and the
    // button needs no new input.
    EXPECT_EQ(typed.count(), 2);

    // A wrong password: the tip stays while typing, goes with an emptied field.
    box.setTipsVisible(true);
    box.input()->setText(QStringLiteral("secretx"));
    // setText reports a text change as typing does, and only a change to an empty text may hide
    // the tip.
    EXPECT_FALSE(box.hint()->isHidden()) << "typing hid the tip";
    box.input()->clear();
    EXPECT_TRUE(box.hint()->isHidden()) << "an emptied field keeps the tip";

    // Dragged from a point of the box, it follows the pointer.
    const QPoint before = box.pos();
    const QPoint grip(box.width() / 2, 8);
    QTest::mousePress(&box, Qt::LeftButton, {}, grip);
    // Built by hand so that the event names the left button as held and carries the pointer's
    // global position. The local and the global point are both moved by (40, 30), the distance the
    // box must then have gone.
    QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(40, 30)),
                     QPointF(box.mapToGlobal(grip) + QPoint(40, 30)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&box, &move);
    QTest::mouseRelease(&box, Qt::LeftButton, {}, grip + QPoint(40, 30));
    EXPECT_EQ(box.pos(), before + QPoint(40, 30));

    // The close button clears the text and the tip before closing.
    box.setTipsVisible(true);
    box.input()->setText(QStringLiteral("x"));
    box.closeButton()->click();
    // The box is only closed, not destroyed, so what it still holds can be read: neither the
    // password nor the tip may be there when it is shown again.
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(box.hint()->isHidden());
    EXPECT_TRUE(box.input()->text().isEmpty());
}

TEST(UlmavinShell, IconPathsByRatio)
{
    EXPECT_EQ(Ulmavin::iconPaths(1.0f, QStringLiteral("blue")),
              QStringList({":/images/blue/live_nomal.png", ":/images/blue/live_hover.png",
                           ":/images/blue/live_pressed.png"}));
    // value(0) gives an empty string when the list is empty, so a ratio that yields no paths fails
    // the comparison and does not end the run.
    EXPECT_EQ(Ulmavin::iconPaths(1.5f, QStringLiteral("green")).value(0),
              QStringLiteral(":/images/green/imagesHD/live_nomal.png"));
    // A ratio between the two known ones yields no paths at all, not those of the nearest.
    EXPECT_TRUE(Ulmavin::iconPaths(1.25f, QStringLiteral("blue")).isEmpty());
    Ulmavin shell(nullptr);
    const QList<QIcon> icons = shell.pluginIcons();
    ASSERT_EQ(icons.size(), 3);
    // A drawn picture, not a filled square: its corner is clear and its
    // middle is not.
    for (const QIcon &icon : icons) {
        const QImage picture = icon.pixmap(QSize(24, 24)).toImage();
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0);
        // In the 24-pixel picture this point lies near the left edge at about half height. Asking
        // for more than 100 of 255 leaves room for a smoothed line.
        EXPECT_GT(picture.pixelColor(3, 11).alpha(), 100);
    }
}
