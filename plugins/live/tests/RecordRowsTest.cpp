// The record lists' parts on the offscreen platform: the row pop-up, the
// painted rows with their hit areas and the actions they offer by the
// settings, the details page, one tab's stack with the answers to a
// transcript request, the tab page and the waiting page.
#include "messages/RRCreateRecorder_Response_t.h"
#include "messages/RRecords_Response_t.h"
#include "platform/corelib/RApp.h"
#include "platform/guikit/RTipDialog.h"
#include "plugins/live/LiveMessages.h"
#include "plugins/live/LiveStyle.h"
#include "plugins/live/PelmarkLivePage.h"
#include "plugins/live/PelmarkRecordPage.h"
#include "plugins/live/PelmarkRecordParentPage.h"
#include "plugins/live/RMessageBox.h"
#include "plugins/live/RMoreWidget.h"
#include "plugins/live/RRecordDetailsWidget.h"
#include "plugins/live/RRecordlistWidget.h"
#include "testsupport/GtestWait.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QMovie>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

// The signals carry std::string; the spies keep copies.
Q_DECLARE_METATYPE(std::string)

using namespace Lives;

namespace {

// Derives the texts from the id, so a test can tell from a value which record it came from:
// record(5) has subject "85", name "Review 5" and task "task-5". recordId and recordIdString agree
// here; a test that must tell them apart overwrites one of them.
slothjson::RRecordItem_t record(std::int64_t id, int convertStatus = 0)
{
    slothjson::RRecordItem_t r;
    r.recordId = id;
    r.recordIdString = std::to_string(id);
    r.subject = "8" + std::to_string(id);
    r.confName = "Review " + std::to_string(id);
    r.startTime = "2021-03-04 05:06:07";
    r.endTime = "2021-03-04 06:07:08";
    r.chairman = "Alice";
    r.convertStatus = convertStatus;
    r.taskId = "task-" + std::to_string(id);
    return r;
}

// Fills the list alone and leaves the rest of the response at its defaults. The order of the
// arguments is the order of the rows, so the second record is row 1.
slothjson::RRecords_Response_t reply(std::initializer_list<slothjson::RRecordItem_t> records)
{
    slothjson::RRecords_Response_t r;
    r.data.list.assign(records.begin(), records.end());
    return r;
}

// Reads the first argument of emission i, counted from 0. The emission must exist, because
// QSignalSpy::at does not accept an index past the end; check the count with an ASSERT first.
std::string arg0(const QSignalSpy &spy, int i = 0)
{
    return spy.at(i).at(0).value<std::string>();
}

// The keyed buttons of the pop-up that show now, by key.
QList<int> shownKeys(RMoreWidget *more)
{
    QList<int> keys;
    // isVisibleTo asks whether the button would show if the pop-up did, so the answer also holds
    // while the pop-up itself is hidden. Keys are collected in rising order, and the expected
    // lists must be written the same way.
    for (int key = 0; key <= 4; ++key)
        if (more->button(key)->isVisibleTo(more))
            keys << key;
    return keys;
}

// A program folder of the test's own with the settings the lists read.
struct RecordFolder : ::testing::Test
{
    QTemporaryDir dir;
    // Points the variable that RApp reads for its program folder at the temporary one, so the
    // lists find this test's config folder. The folder is created here because settings() writes
    // its files into it. A failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ::setenv(Zq::RApp::appDirEnvName(), dir.path().toUtf8().constData(), 1);
        ASSERT_TRUE(QDir().mkpath(dir.filePath("config")));
    }
    // The variable belongs to the whole process: left set, it would lead later tests to a folder
    // that is removed with the fixture.
    void TearDown() override { ::unsetenv(Zq::RApp::appDirEnvName()); }
    // Call it before constructing the list under test. Tests that go through several settings
    // build a new list for each of them.
    void settings(bool transfer, bool share, bool moreEnabled)
    {
        {
            // The inner block ends the life of this object early, and the QSettings destructor
            // writes the values to disk. The second file is written the same way when the function
            // returns, so both can be read by the next line of the test.
            QSettings davevo(dir.filePath("config/davevo.ini"), QSettings::IniFormat);
            davevo.setValue("livelistRecordMore/RecordTransf", transfer);
            davevo.setValue("livelistRecordMore/RecordShare", share);
        }
        QSettings zqapp(dir.filePath("config/zqapp.ini"), QSettings::IniFormat);
        zqapp.setValue("record/more_enabled", moreEnabled);
    }
};

} // namespace

// Pins the size rules: the height is 8 pixels plus 40 for each button shown, and the bare 8 while
// the pop-up is hidden; the width is the widest button text plus 40.
TEST(RecordPopUp, ButtonsHeightAndWidth)
{
    RMoreWidget more;
    EXPECT_TRUE(shownKeys(&more).isEmpty()) << "the keyed buttons start hidden";
    EXPECT_TRUE(more.shareRecordButton()->isVisibleTo(&more));
    EXPECT_FALSE(more.button(RMoreWidget::IsCreating)->isEnabled());
    EXPECT_EQ(more.height(), 8) << "not shown: no row counts";

    // Wide enough for the widest text, shown or not.
    QFont font(QStringLiteral("Microsoft YaHei"));
    // The expected width is measured with this family and pixel size, so a change of the pop-up's
    // font must be repeated here or the advances no longer agree.
    font.setPixelSize(14);
    const QFontMetrics metrics(font);
    int widest = 0;
    for (QPushButton *b : more.findChildren<QPushButton *>())
        widest = std::max(widest, metrics.horizontalAdvance(b->text()));
    EXPECT_EQ(more.width(), widest + 40);

    struct Case
    {
        const char *what;
        int key;
        bool share;
        QList<int> keys;
        int height;
    };
    // Heights traced: one keyed button gives 8 + 40 = 48; the creating button with share and
    // cancel gives three rows, 8 + 120 = 128; key 9 matches nothing and leaves 8.
    const Case cases[] = {
        {"the live list's one entry", RMoreWidget::LiveDetails, false, {4}, 48},
        {"is creating, and sharing", RMoreWidget::IsCreating, true, {3}, 8 + 3 * 40},
        {"a key no button has", 9, false, {}, 8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Also hides the keyed button of the previous case: after the first case shows key 4, the
        // second must report key 3 alone.
        more.showOnlyButton(c.key, true);
        more.setShareRecordVisible(c.share);
        more.setCancelShareVisible(c.share);
        EXPECT_EQ(shownKeys(&more), c.keys);
        // Shown before it is fitted, since rows count only while the pop-up is visible. The second
        // fit, after hide(), must drop back to 8 although the buttons keep their marks.
        more.show();
        more.fitHeight();
        EXPECT_EQ(more.height(), c.height);
        more.hide();
        more.fitHeight();
        EXPECT_EQ(more.height(), 8) << "hidden, whatever is marked visible";
    }
    // An unknown key is ignored. No keyed button is showing at this point, because the last case
    // asked for key 9.
    more.setButtonVisible(42, true);
    EXPECT_TRUE(shownKeys(&more).isEmpty());
}

// Each choice must emit its signal once with the row set beforehand and then hide the pop-up;
// losing the focus hides it with no signal.
TEST(RecordPopUp, AChoiceCarriesTheRowAndClosesAndFocusLossClosesSilently)
{
    QWidget owner;
    owner.show();
    // Declared after its parent, so it is destroyed first. In the other order the parent would try
    // to delete a child that lives on the stack.
    RMoreWidget more(&owner);
    more.setButtonsVisible(true);
    QSignalSpy create(&more, &RMoreWidget::signal_CreateTxt);
    QSignalSpy download(&more, &RMoreWidget::signal_Download);
    QSignalSpy detail(&more, &RMoreWidget::signal_Detail);
    QSignalSpy share(&more, &RMoreWidget::signal_ShareRecord);
    QSignalSpy cancel(&more, &RMoreWidget::signal_CancelShare);
    struct Case
    {
        QPushButton *button;
        QSignalSpy *spy;
    };
    // Create and recreate share one signal, so the receiver cannot tell from it which of the two
    // was pressed.
    const Case cases[] = {
        {more.button(RMoreWidget::CreateFile), &create},
        {more.button(RMoreWidget::RecreateFile), &create},
        {more.button(RMoreWidget::DownloadFile), &download},
        {more.detailButton(), &detail},
        {more.shareRecordButton(), &share},
        {more.cancelShareButton(), &cancel},
    };
    // The row changes with every case, from 3 up to 8, so a signal that carried the row of an
    // earlier choice would not match.
    int row = 3;
    for (const Case &c : cases) {
        more.setRow(row);
        more.show();
        // Counts are compared with the value before the click because the create spy serves two
        // cases: it goes from 0 to 1 in the first and from 1 to 2 in the second.
        const int before = c.spy->count();
        c.button->click();
        ASSERT_EQ(c.spy->count(), before + 1) << c.button->objectName().toStdString();
        EXPECT_EQ(c.spy->last().at(0).toInt(), row);
        EXPECT_FALSE(more.isVisible()) << "the choice closes the pop-up";
        ++row;
    }
    // This button is disabled, and click() does nothing on a disabled button. The total below
    // therefore stays at the six choices made in the loop.
    more.button(RMoreWidget::IsCreating)->click();

    more.show();
    // The event is sent straight to the pop-up, so the result does not depend on how the platform
    // hands out focus.
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(&more, &out);
    EXPECT_FALSE(more.isVisible());
    EXPECT_EQ(create.count() + download.count() + detail.count() + share.count() + cancel.count(),
              6)
        << "a click outside emits nothing";
}

// With transfer on, the state picks exactly one keyed button: 0 create, 1 creating, 3 download,
// and 4 or the unknown 7 recreate. With it off no keyed button shows, whatever the state. The
// share flag adds the share and cancel buttons independently of that.
TEST_F(RecordFolder, ThePopUpOffersWhatTheSettingsAndTheTranscriptStateAllow)
{
    struct Case
    {
        const char *what;
        bool transfer;
        bool share;
        int convertStatus;
        QList<int> keys;
    };
    const Case cases[] = {
        {"none yet", true, false, 0, {RMoreWidget::CreateFile}},
        {"being made", true, false, 1, {RMoreWidget::IsCreating}},
        {"ready", true, false, 3, {RMoreWidget::DownloadFile}},
        {"failed", true, false, 4, {RMoreWidget::RecreateFile}},
        {"unknown", true, false, 7, {RMoreWidget::RecreateFile}},
        {"sharing only", false, true, 3, {}},
        {"nothing", false, false, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        settings(c.transfer, c.share, true);
        RRecordlistWidget list;
        // The record under test is in row 1, behind one with state 0, so a pop-up that read the
        // first row would offer the wrong button in most cases.
        list.setRecords(reply({record(1), record(2, c.convertStatus)}));
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list, ::testsupport::kWaitLimitMs));
        // Opens the pop-up through the slot, called by name, with the row and a point in the list
        // view's coordinates. The expected position below maps the same point to the screen.
        QMetaObject::invokeMethod(&list, "slot_showMoreWidget", Q_ARG(int, 1),
                                  Q_ARG(QPoint, QPoint(100, 20)));
        RMoreWidget *more = list.moreWidget();
        ASSERT_TRUE(more->isVisible());
        EXPECT_EQ(more->row(), 1);
        EXPECT_EQ(shownKeys(more), c.keys);
        EXPECT_EQ(more->shareRecordButton()->isVisible(), c.share);
        EXPECT_EQ(more->cancelShareButton()->isVisible(), c.share);
        // Right edge under the button, 8 pixels below it.
        const QPoint anchor = list.listView()->mapToGlobal(QPoint(0, 0)) + QPoint(100, 20);
        EXPECT_EQ(more->pos(), QPoint(anchor.x() - more->width(), anchor.y() + 8));
        // Traced: "ready" has one keyed button and gives 48, "sharing only" has the two share
        // buttons and gives 88, "nothing" leaves the bare 8.
        EXPECT_EQ(more->height(), 8 + 40 * (c.keys.size() + (c.share ? 2 : 0)));
    }
    // Without the settings file neither flag is on.
    QFile::remove(dir.filePath("config/davevo.ini"));
    RRecordlistWidget bare;
    EXPECT_FALSE(bare.recordTransfer());
    EXPECT_FALSE(bare.recordShare());
}

// Uses a record whose two identifiers differ, to pin which action sends which: share and cancel
// send the number "12345", create and watch send the text "abc", and download sends the task, the
// name and the unformatted start time. Mixing them up would go unnoticed with records whose
// identifiers agree.
TEST_F(RecordFolder, EachActionNamesItsRecordByTheRightIdentifier)
{
    settings(true, true, true);
    RRecordlistWidget list;
    slothjson::RRecordItem_t odd = record(12345);
    odd.recordIdString = "abc";
    list.setRecords(reply({record(1), odd}));
    QSignalSpy watch(&list, &RRecordlistWidget::signal_WatchLive);
    QSignalSpy create(&list, &RRecordlistWidget::signal_createRecordClicked);
    QSignalSpy download(&list, &RRecordlistWidget::signal_downloadRecordClicked);
    QSignalSpy share(&list, &RRecordlistWidget::signal_ShareRecordClicked);
    QSignalSpy cancel(&list, &RRecordlistWidget::signal_CancelShareRecordClicked);
    QSignalSpy detail(&list, &RRecordlistWidget::signal_Detail);
    RMoreWidget *more = list.moreWidget();
    // Picks row 1, the record with the differing identifiers, before each click. The pop-up need
    // not be on screen: click() only requires the button to be enabled.
    const auto choose = [&](QPushButton *button) {
        more->setRow(1);
        button->click();
    };
    choose(more->shareRecordButton());
    choose(more->cancelShareButton());
    choose(more->button(RMoreWidget::CreateFile));
    choose(more->button(RMoreWidget::DownloadFile));
    ASSERT_EQ(share.count(), 1);
    EXPECT_EQ(arg0(share), "12345");
    ASSERT_EQ(cancel.count(), 1);
    EXPECT_EQ(arg0(cancel), "12345");
    ASSERT_EQ(create.count(), 1);
    EXPECT_EQ(arg0(create), "abc");
    ASSERT_EQ(download.count(), 1);
    EXPECT_EQ(download.at(0).at(0).value<std::string>(), "task-12345");
    EXPECT_EQ(download.at(0).at(1).value<std::string>(), "Review 12345");
    EXPECT_EQ(download.at(0).at(2).value<std::string>(), "2021-03-04 05:06:07");
    QMetaObject::invokeMethod(&list, "slot_WatchRecord", Q_ARG(int, 1));
    ASSERT_EQ(watch.count(), 1);
    EXPECT_EQ(arg0(watch), "abc");
    QMetaObject::invokeMethod(&list, "slot_showRecordDetail", Q_ARG(int, 1));
    ASSERT_EQ(detail.count(), 1);
    // The details signal carries the whole record encoded as text, so it is decoded before a field
    // can be compared.
    slothjson::RRecordItem_t back;
    ASSERT_TRUE(Messages::decode(arg0(detail), back));
    EXPECT_EQ(back.recordIdString, "abc");

    // A pop-up kept across a refill names no record.
    more->setRow(1);
    // The list now has row 0 only, while the pop-up still holds row 1. The click must find no
    // record there and emit nothing, instead of naming record 7.
    list.setRecords(reply({record(7)}));
    more->shareRecordButton()->click();
    EXPECT_EQ(share.count(), 1) << "the row now holds no record";
}

// Updates look a record up by its text identifier and store the new state in that row. The open
// pop-up changes its buttons only if the updated row is the one it was opened for.
TEST_F(RecordFolder, AStateChangeRefreshesThePopUpOnlyForItsOwnRow)
{
    settings(true, false, true);
    RRecordlistWidget list;
    // Identifiers equal row numbers here, so "5" is row 5 and "2" is the row of the pop-up. Six
    // rows also give the list something to scroll in the last part.
    list.setRecords(reply({record(0), record(1), record(2), record(3), record(4), record(5)}));
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list, ::testsupport::kWaitLimitMs));
    QMetaObject::invokeMethod(&list, "slot_showMoreWidget", Q_ARG(int, 2),
                              Q_ARG(QPoint, QPoint(10, 10)));
    RMoreWidget *more = list.moreWidget();
    EXPECT_EQ(shownKeys(more), QList<int>{RMoreWidget::CreateFile});
    // The update must reach the record, as the task shows, even though the pop-up for row 2 keeps
    // its button.
    list.updateConvertStatus("5", 3, "t5");
    EXPECT_EQ(shownKeys(more), QList<int>{RMoreWidget::CreateFile}) << "another row";
    EXPECT_EQ(list.recordAt(5)->taskId, "t5");
    list.updateConvertStatus("2", 3, "t2");
    EXPECT_EQ(shownKeys(more), QList<int>{RMoreWidget::DownloadFile});
    // Takes no task, unlike updateConvertStatus: the state goes from 3 to 1 and "t2" from the call
    // before remains.
    list.setConvertStatus("2", 1);
    EXPECT_EQ(shownKeys(more), QList<int>{RMoreWidget::IsCreating});
    EXPECT_EQ(list.recordAt(2)->taskId, "t2") << "the state alone keeps the task";
    // An identifier that no row has changes neither a record nor the pop-up. The model reports
    // this with -1 where a row number would be.
    list.updateConvertStatus("nobody", 4, "x");
    EXPECT_EQ(shownKeys(more), QList<int>{RMoreWidget::IsCreating});
    EXPECT_EQ(list.model()->setConvertStatus("nobody", 4), -1);

    // Scrolling closes it.
    list.setStyleSheet(LiveStyle::sheet(1.0f));
    list.resize(656, 150);
    QScrollBar *bar = list.listView()->verticalScrollBar();
    // The scroll range is only known once the view has laid out its rows. A scroll bar limits its
    // value to its maximum, so without a range above 20 the setValue below would not move by 20
    // and might not signal a change at all.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->maximum() > 20; }, 30000));
    // Confirms that the resize and the style sheet left the pop-up open, so that its closing can
    // be put down to the scrolling.
    ASSERT_TRUE(more->isVisible());
    bar->setValue(20);
    EXPECT_FALSE(more->isVisible());
}

// Rows are painted, not built from live widgets: the delegate draws them with one row widget and
// computes the hit areas for clicks. The test checks the widget's texts, then clicks in the
// computed areas, then the hover look, which needs both the last pointer position and the state
// given to the paint.
TEST_F(RecordFolder, RowsShowTheirRecordAndTheButtonsWhereTheyArePainted)
{
    settings(true, true, true);
    RRecordlistWidget list;
    list.setStyleSheet(LiveStyle::sheet(1.0f));
    list.resize(656, 400);
    slothjson::RRecordItem_t wide = record(1);
    wide.confName = std::string(80, 'W');
    list.setRecords(reply({wide, record(2), record(3)}));
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list, ::testsupport::kWaitLimitMs));

    // This widget is shared by all rows, so setData replaces what it showed before. The tests read
    // it right after filling or painting it, before another row can change it.
    RRecordlistWidgetItem *stamp = list.delegate()->rowWidget();
    stamp->setData(wide);
    EXPECT_TRUE(stamp->topic()->text().endsWith(QChar(0x2026))) << "elided at 204 pixels";
    // The time is reformatted, not copied: "2021-03-04 05:06:07" becomes "2021.03.04 05:06", with
    // dots in the date and no seconds.
    EXPECT_EQ(stamp->time()->text(), QStringLiteral("Start time: 2021.03.04 05:06"));
    EXPECT_EQ(stamp->host()->text(), QStringLiteral("host: Alice"));
    EXPECT_EQ(stamp->confNum()->text(), QStringLiteral("MeetingId: 81"));
    // A start time that cannot be parsed leaves only the label, without the raw text. The details
    // page treats such a time differently and shows it as it came.
    slothjson::RRecordItem_t odd = record(4);
    odd.startTime = "yesterday";
    stamp->setData(odd);
    EXPECT_EQ(stamp->time()->text(), QStringLiteral("Start time: "));

    // The buttons hold their texts.
    stamp->setHoverState(1);
    for (QPushButton *b : {stamp->recordButton(), stamp->moreButton()}) {
        // A style sheet's font takes effect when the widget is polished. Without this the text
        // could be measured in the default font and the width check would say nothing about what
        // is painted.
        b->ensurePolished();
        EXPECT_GE(b->maximumWidth(), b->fontMetrics().horizontalAdvance(b->text()))
            << b->objectName().toStdString();
    }

    QSignalSpy watch(&list, &RRecordlistWidget::signal_WatchLive);
    QStyleOptionViewItem option;
    const QModelIndex second = list.index(1);
    // Prepares the option the delegate needs: the row's rectangle in viewport coordinates. The
    // areas derived from it are in the same coordinates, so their centres can be clicked on the
    // viewport as they are.
    option.rect = list.listView()->visualRect(second);
    ASSERT_TRUE(option.rect.isValid());
    const QRect watchArea = list.delegate()->watchArea(option, second);
    const QRect moreArea = list.delegate()->moreArea(option, second);
    ASSERT_FALSE(watchArea.isEmpty());
    ASSERT_FALSE(moreArea.isEmpty());
    EXPECT_TRUE(option.rect.contains(watchArea)) << "inside the row";
    EXPECT_LT(watchArea.right(), moreArea.left()) << "watch left of more";

    QWidget *viewport = list.listView()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, watchArea.center());
    ASSERT_EQ(watch.count(), 1);
    EXPECT_EQ(arg0(watch), "2");
    EXPECT_EQ(list.listView()->currentIndex().row(), 1) << "the row is selected as well";
    QTest::mouseClick(viewport, Qt::LeftButton, {}, moreArea.center());
    EXPECT_TRUE(list.moreWidget()->isVisible());
    EXPECT_EQ(list.moreWidget()->row(), 1);
    // Between the buttons: neither.
    list.moreWidget()->hide();
    // A point 30 pixels from the row's left edge lies outside both areas, so the watch count stays
    // at 1 and the pop-up stays hidden.
    QTest::mouseClick(viewport, Qt::LeftButton, {},
                      QPoint(option.rect.left() + 30, option.rect.center().y()));
    EXPECT_EQ(watch.count(), 1);
    EXPECT_FALSE(list.moreWidget()->isVisible());

    // Hover: into the watch button, across the gap, into "View more".
    const auto hover = [&](QWidget *w) { return w->property("HoverState").toInt(); };
    // Hands the move directly to the delegate, always for row 1. This only tells it where the
    // pointer is; the look is checked after a paint.
    const auto move = [&](QPoint at) {
        QMouseEvent e(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        list.delegate()->editorEvent(&e, list.model(), option, second);
    };
    // The one row widget paints every row: a row's paint gives it the
    // buttons' looks.
    const auto paintAs = [&](QStyle::State state) {
        // Paints row 1 into an image of just its size. The rectangle holds the row's place in the
        // viewport, so the painter is shifted back by its top left corner; otherwise the second
        // row would land below the image. The image is declared before the painter because it must
        // outlive it.
        QStyleOptionViewItem painted = option;
        painted.state = state;
        QImage image(option.rect.size(), QImage::Format_ARGB32);
        QPainter painter(&image);
        painter.translate(-option.rect.topLeft());
        list.delegate()->paint(&painter, painted, second);
    };
    const QStyle::State under = QStyle::State_Enabled | QStyle::State_MouseOver;
    move(watchArea.center());
    paintAs(under);
    EXPECT_EQ(hover(stamp->recordButton()), 1);
    // Halfway between the right edge of one area and the left edge of the other, so on neither
    // button: the watch button must lose its light without the other gaining it.
    move(QPoint((watchArea.right() + moreArea.left()) / 2, watchArea.center().y()));
    paintAs(under);
    EXPECT_EQ(hover(stamp->recordButton()), 0);
    EXPECT_EQ(hover(stamp->moreButton()), 0);
    move(moreArea.center());
    paintAs(under);
    EXPECT_EQ(hover(stamp->moreButton()), 1);
    // The pointer gone from the list (no move over it tells the delegate):
    // the chosen row, and any other, paints its buttons unlit.
    paintAs(QStyle::State_Enabled | QStyle::State_Selected);
    EXPECT_EQ(hover(stamp->moreButton()), 0);
    move(watchArea.center());
    paintAs(QStyle::State_Enabled | QStyle::State_Selected);
    EXPECT_EQ(hover(stamp->recordButton()), 0);

    // Rows out of the list: nothing to scroll to, no current row.
    list.selectRow(1);
    list.scrollToRow(-1);
    list.scrollToRow(list.count());
    list.selectRow(list.count());
    EXPECT_FALSE(list.listView()->currentIndex().isValid());
}

// The pointer over a row, as the platform delivers it, paints the row's
// hover look with its "View record" button: the list's viewport asks for
// hover events (without them the button never showed in the program).
TEST_F(RecordFolder, ThePointerOverARowPaintsItsButtons)
{
    settings(true, true, true);
    RRecordlistWidget list;
    list.setStyleSheet(LiveStyle::sheet(1.0f));
    list.resize(656, 400);
    list.setRecords(reply({record(1), record(2)}));
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list, ::testsupport::kWaitLimitMs));
    QWidget *viewport = list.listView()->viewport();
    const QRect row = list.listView()->visualRect(list.index(0));
    ASSERT_TRUE(row.isValid());
    // Puts the pointer 200 pixels below the first row before the reference picture is taken, so
    // that picture shows the row without its hover look.
    QTest::mouseMove(list.windowHandle(), viewport->mapTo(&list, QPoint(10, row.bottom() + 200)));
    QCoreApplication::processEvents();
    const QImage rest = viewport->grab().toImage();
    // Sent to the window, so it takes the platform's path to the viewport instead of going
    // straight to the delegate. The point must be mapped to the list, which is the window here.
    QTest::mouseMove(list.windowHandle(), viewport->mapTo(&list, row.center()));
    // The repaint follows the move at some later time, so pictures are taken until one differs
    // from the reference.
    QUENLOR_WAIT_UNTIL(viewport->grab().toImage() != rest);
    // Only the row under the pointer changed.
    const QImage hovered = viewport->grab().toImage();
    const QRect second = list.listView()->visualRect(list.index(1));
    EXPECT_EQ(hovered.copy(second), rest.copy(second));
}

// A refill tells the view its rows went: no selection survives on a row the
// new list does not have, and the rows appended after it are all shown.
TEST_F(RecordFolder, ARefillLeavesNoSelectionOnAVanishedRow)
{
    settings(true, false, true);
    RRecordlistWidget list;
    list.setRecords(reply({record(1), record(2), record(3)}));
    // Makes the last of three rows current. The refill below has a single row, so row 2 no longer
    // exists afterwards.
    list.selectRow(2);
    ASSERT_EQ(list.listView()->currentIndex().row(), 2);
    // Starts after the first fill, so the one insertion counted is that of the refill.
    QSignalSpy inserted(list.model(), &QAbstractItemModel::rowsInserted);
    list.setRecords(reply({record(7)}));
    EXPECT_EQ(list.count(), 1);
    EXPECT_FALSE(list.listView()->currentIndex().isValid()) << "row 2 is gone";
    EXPECT_TRUE(list.listView()->selectionModel()->selectedIndexes().isEmpty());
    EXPECT_EQ(inserted.count(), 1);
    // The same rule for clearing: a current row that was valid just before must be gone with its
    // record.
    list.selectRow(0);
    list.clearRecords();
    EXPECT_EQ(list.count(), 0);
    EXPECT_FALSE(list.listView()->currentIndex().isValid());
}

// The setting decides at construction whether "View more" is offered, and setMyRecordList can only
// take it away: false switches it off, and a later true does not bring it back.
TEST_F(RecordFolder, TheSharedListNeverShowsViewMore)
{
    settings(false, false, true);
    RRecordlistWidget mine;
    EXPECT_TRUE(mine.delegate()->rowWidget()->moreEnabled());
    mine.setMyRecordList(false);
    mine.setMyRecordList(true);
    EXPECT_FALSE(mine.delegate()->rowWidget()->moreEnabled()) << "off for good";
    RRecordlistWidgetItem *stamp = mine.delegate()->rowWidget();
    // The hover state is what brings out the row's buttons, so this is the moment at which "View
    // more" would show if it were still enabled.
    stamp->setHoverState(1);
    EXPECT_FALSE(stamp->moreButton()->isVisibleTo(stamp));

    // The other direction: with the setting off from the start, marking the list as one's own must
    // not switch the button on.
    settings(false, false, false);
    RRecordlistWidget plain;
    EXPECT_FALSE(plain.delegate()->rowWidget()->moreEnabled());
    plain.setMyRecordList(true);
    EXPECT_FALSE(plain.delegate()->rowWidget()->moreEnabled()) << "true never turns it on";
}

// One button serves all states: 0, 2 and 4 request a transcript, 3 downloads it, and 1 only
// reports that it is being made. Unlike the pop-up, the page offers the same text after a failure
// as before a first request.
TEST(RecordDetails, TheTranscriptButtonFollowsTheState)
{
    struct Case
    {
        int convertStatus;
        const char *text;
        int creates;
        int downloads;
    };
    const Case cases[] = {
        {0, "create word record", 1, 0}, {1, "is creating record", 0, 0},
        {2, "create word record", 1, 0}, {3, "download record", 0, 1},
        {4, "create word record", 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.convertStatus);
        // A new page and new spies for every case, so the counts are absolute and no earlier
        // record influences the button.
        RRecordDetailsWidget page;
        QSignalSpy create(&page, &RRecordDetailsWidget::signal_createRecordClicked);
        QSignalSpy download(&page, &RRecordDetailsWidget::signal_downloadRecordClicked);
        page.setRecord(record(77, c.convertStatus));
        EXPECT_EQ(page.createButton()->text(), QLatin1String(c.text));
        // In state 1 this click must emit nothing: both expected counts are 0.
        page.createButton()->click();
        ASSERT_EQ(create.count(), c.creates);
        ASSERT_EQ(download.count(), c.downloads);
        if (c.creates) {
            EXPECT_EQ(arg0(create), "77");
        }
        if (c.downloads) {
            EXPECT_EQ(download.at(0).at(0).value<std::string>(), "task-77");
            EXPECT_EQ(download.at(0).at(1).value<std::string>(), "Review 77");
            EXPECT_EQ(download.at(0).at(2).value<std::string>(), "2021-03-04 05:06:07");
        }
    }
}

// Follows one page through several records: none, a short one, the same again, the same in another
// state, and one too wide for its label. The order matters, because what setRecord does depends on
// the record shown before.
TEST(RecordDetails, ShowsTheRecordOnceAndLeadsBack)
{
    RRecordDetailsWidget page;
    QSignalSpy create(&page, &RRecordDetailsWidget::signal_createRecordClicked);
    page.createButton()->click();
    ASSERT_EQ(create.count(), 1) << "before any record: an empty id";
    EXPECT_EQ(arg0(create), "");

    slothjson::RRecordItem_t r = record(5);
    page.setRecord(r);
    EXPECT_EQ(page.theme()->text(), QStringLiteral("Review 5"));
    // The tooltip is for names that do not fit. "Review 5" fits and has none, while the 200-letter
    // name below is shortened and carries its full text there.
    EXPECT_TRUE(page.theme()->toolTip().isEmpty());
    EXPECT_EQ(page.idLine()->text(), QStringLiteral("ID : 85"));
    EXPECT_EQ(page.startValue()->text(), QStringLiteral("2021-03-04 05:06"));
    EXPECT_EQ(page.endValue()->text(), QStringLiteral("2021-03-04 06:07"));
    // The same record again changes no label.
    page.theme()->setText(QStringLiteral("marked"));
    page.setRecord(r);
    EXPECT_EQ(page.theme()->text(), QStringLiteral("marked"));
    // The same recording with a ready transcript is another text.
    r.convertStatus = 3;
    page.setRecord(r);
    EXPECT_EQ(page.theme()->text(), QStringLiteral("Review 5"));
    EXPECT_EQ(page.convertState(), RRecordDetailsWidget::Download);

    slothjson::RRecordItem_t wide = record(6);
    wide.confName = std::string(200, 'W');
    // Not a time that can be parsed, so the page shows the text unchanged, where a valid time
    // loses its seconds.
    wide.startTime = "no time";
    page.setRecord(wide);
    EXPECT_TRUE(page.theme()->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(page.theme()->toolTip(), QString::fromStdString(wide.confName));
    EXPECT_EQ(page.startValue()->text(), QStringLiteral("no time"));

    QSignalSpy watch(&page, &RRecordDetailsWidget::signal_watchRecordClicked);
    QSignalSpy back(&page, &RRecordDetailsWidget::signal_back);
    page.watchButton()->click();
    ASSERT_EQ(watch.count(), 1);
    EXPECT_EQ(arg0(watch), "6");
    // The arrow and the title lead back through the same signal, hence a count of 2 after one
    // click on each.
    page.backButton()->click();
    page.titleButton()->click();
    EXPECT_EQ(back.count(), 2);
}

// Walks one tab through a request and its answers. A click marks the record as being made before
// any answer exists; the answer then confirms that or turns it into a failure. The same page and
// list are used throughout, so later parts build on the state, task and counts left by earlier
// ones.
TEST_F(RecordFolder, OneTabsStackAndTheTranscriptAnswers)
{
    settings(true, false, true);
    PelmarkRecordPage page;
    EXPECT_EQ(page.currentIndex(), PelmarkRecordPage::RecordWait) << "waiting until told";
    page.setRecords(reply({record(1), record(2)}));
    page.setCurrentIndex(PelmarkRecordPage::RecordList);
    QSignalSpy requested(&page, &PelmarkRecordPage::signal_createRecorder);
    QSignalSpy liveList(&page, &PelmarkRecordPage::signal_getLiveList);
    QSignalSpy download(&page, &PelmarkRecordPage::signal_downloadRecord);
    RRecordlistWidget *list = page.list();

    struct Case
    {
        const char *what;
        const char *code;
        int errorCode;
        const char *answerId;
        int state; // of record 2 afterwards
        bool tip;
    };
    // Only code "200" together with error 0 is an acceptance and keeps state 1. Each other
    // combination ends in state 4, and the error for a file that is gone also shows a tip. An
    // answer with an empty identifier is applied to the record last asked for.
    const Case cases[] = {
        {"accepted", "200", 0, "2", 1, false},
        {"the file is gone", "200", PelmarkRecordPage::kRecordFileMissing, "2", 4, true},
        {"refused", "500", 0, "2", 4, false},
        {"another error", "200", 7, "2", 4, false},
        {"a failure naming nothing marks the one asked for", "500", 0, "", 4, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The dialog may not exist until a tip is needed, hence the null check. An earlier case's
        // tip is hidden so that the next case sees only its own.
        if (page.tipDialog())
            page.tipDialog()->hide();
        // Returns record 2 to state 0, since the case before left it at 1 or 4. Row 1 is that
        // record.
        list->setConvertStatus("2", 0);
        list->moreWidget()->setRow(1);
        list->moreWidget()->button(RMoreWidget::CreateFile)->click();
        // The spy collects the requests of all cases, so the newest one is at count() - 1.
        ASSERT_EQ(arg0(requested, requested.count() - 1), "2");
        EXPECT_EQ(list->recordAt(1)->convertStatus, 1) << "marked at once";
        slothjson::RRCreateRecorder_Response_t answer;
        answer.result.code = c.code;
        answer.data.errorCode = c.errorCode;
        answer.data.recordId = c.answerId;
        page.handleCreateRecorderReply(answer);
        EXPECT_EQ(list->recordAt(1)->convertStatus, c.state);
        // Record 1 must keep its state, which shows that the answer was applied by identifier and
        // not to the whole list.
        EXPECT_EQ(list->recordAt(0)->convertStatus, 0);
        const bool tip = page.tipDialog() && page.tipDialog()->isVisible();
        EXPECT_EQ(tip, c.tip);
        if (c.tip) {
            EXPECT_EQ(page.tipDialog()->tipMessage(),
                      QStringLiteral("The recording file does not exist and the operation failed"));
        }
    }

    // The finished text told before the acceptance arrives stays ready.
    list->moreWidget()->setRow(1);
    list->moreWidget()->button(RMoreWidget::RecreateFile)->click();
    // Order traced: the click sets state 1, this call sets 3 with task "t2", and the acceptance
    // comes last. Had the acceptance set 1 again, a finished transcript would look unfinished.
    page.updateConvertStatus("2", 3, "t2");
    slothjson::RRCreateRecorder_Response_t accepted;
    accepted.result.code = "200";
    accepted.data.recordId = "2";
    page.handleCreateRecorderReply(accepted);
    EXPECT_EQ(list->recordAt(1)->convertStatus, 3);

    // The details page: through the list's details request, back again.
    QMetaObject::invokeMethod(list, "slot_showRecordDetail", Q_ARG(int, 0));
    EXPECT_EQ(page.currentIndex(), PelmarkRecordPage::RecordDetail);
    EXPECT_EQ(page.details()->theme()->text(), QStringLiteral("Review 1"));
    // Gives only the details page a ready transcript, so its button downloads. The list's own copy
    // of record 1 is not touched by this.
    page.details()->setRecord(record(1, 3));
    page.details()->createButton()->click();
    list->moreWidget()->setRow(1);
    list->moreWidget()->button(RMoreWidget::DownloadFile)->click();
    ASSERT_EQ(download.count(), 2) << "both downloads reach the owner";
    EXPECT_EQ(download.at(0).at(0).value<std::string>(), "task-1");
    // record(2) was built with "task-2"; the state change above replaced it with "t2", and the
    // download must use the newer one.
    EXPECT_EQ(download.at(1).at(0).value<std::string>(), "t2")
        << "the task the state change brought";
    page.details()->backButton()->click();
    EXPECT_EQ(page.currentIndex(), PelmarkRecordPage::RecordList);
    // Going back asks the owner for the list once by signal, but the page itself keeps the two
    // records it has.
    EXPECT_EQ(liveList.count(), 1);
    EXPECT_EQ(page.count(), 2) << "going back neither clears nor reloads";

    // A details text that does not decode changes nothing.
    page.setCurrentIndex(PelmarkRecordPage::RecordList);
    // The page is set to the list first, because text that decodes would switch it to the details;
    // staying on the list shows that the bad text was dropped.
    QMetaObject::invokeMethod(&page, "slot_updateLiveInfo", Q_ARG(std::string, "not json"));
    EXPECT_EQ(page.currentIndex(), PelmarkRecordPage::RecordList);
}

// The tabs, their lines and their lists must change together, whether the switch comes from a
// click, from showing a shared record or from setting the index.
TEST(RecordTabs, TheOwnTabFirstAndEachTabItsList)
{
    PelmarkRecordParentPage page;
    // The checks use isVisible, which is false for every child of a window that is not shown, so
    // the page has to be on screen first.
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page, ::testsupport::kWaitLimitMs));
    auto *line = page.findChild<QFrame *>(QStringLiteral("line"));
    auto *line2 = page.findChild<QFrame *>(QStringLiteral("line_2"));
    ASSERT_TRUE(line && line2);
    // Checks both sides at once: the chosen tab has style 1, its line and its list, and the other
    // has style 0 and neither of them.
    const auto ownSelected = [&](bool own) {
        EXPECT_EQ(page.myTab()->property("ButtonStyle").toInt(), own ? 1 : 0);
        EXPECT_EQ(page.shareTab()->property("ButtonStyle").toInt(), own ? 0 : 1);
        EXPECT_EQ(line->isVisible(), own);
        EXPECT_EQ(line2->isVisible(), !own);
        EXPECT_EQ(page.myRecords()->isVisible(), own);
        EXPECT_EQ(page.shareRecords()->isVisible(), !own);
    };
    ownSelected(true);
    // Clicking the tab that is already chosen must not toggle anything.
    page.myTab()->click();
    ownSelected(true);

    // The records go in before showShareRecord, as row 2 can only be selected once three rows
    // exist. The call also switches to the shared tab.
    page.setShareRecords(reply({record(1), record(2), record(3)}));
    page.setSharePageIndex(PelmarkRecordPage::RecordList);
    page.showShareRecord(2);
    ownSelected(false);
    EXPECT_EQ(page.shareRecords()->list()->listView()->currentIndex().row(), 2);

    // Watching a shared recording reaches the host like an own one; the
    // shared list's other requests stay inside it.
    QSignalSpy watch(&page, &PelmarkRecordParentPage::signal_watchLiveClicked);
    QSignalSpy share(&page, &PelmarkRecordParentPage::signal_ShareRecord);
    QMetaObject::invokeMethod(page.shareRecords()->list(), "slot_WatchRecord", Q_ARG(int, 0));
    ASSERT_EQ(watch.count(), 1);
    EXPECT_EQ(arg0(watch), "1");
    // The shared list's share request must end inside the page, so the spy on the page stays at 0
    // although the row is valid.
    QMetaObject::invokeMethod(page.shareRecords()->list(), "slot_ShareRecord", Q_ARG(int, 0));
    EXPECT_EQ(share.count(), 0);

    // The home window's quit shows the own list with its tab.
    page.clearShareRecords();
    page.setCurrentIndex(0);
    EXPECT_EQ(page.shareRecords()->count(), 0);
    ownSelected(true);

    const QString wide = QString(60, QLatin1Char('W'));
    page.setTabTexts(wide, QStringLiteral("shared"));
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(15);
    // The tab width is the text's advance in the demi-bold weight. Measured in normal weight, the
    // selected tab's text could need more room than it gets.
    font.setWeight(QFont::DemiBold);
    EXPECT_EQ(page.myTab()->width(), QFontMetrics(font).horizontalAdvance(wide));
    EXPECT_EQ(page.myTab()->text(), wide) << "nothing elided";
    // The selected tab's own text, bold by the page's style sheet, fits.
    page.setStyleSheet(LiveStyle::sheet(1.0f));
    page.setTabTexts(QStringLiteral("meeting record"), QStringLiteral("share me record"));
    // Applies the style sheet's font now, so that the weight and the metrics below are those of
    // the selected tab as painted.
    page.myTab()->ensurePolished();
    EXPECT_GE(page.myTab()->font().weight(), int(QFont::DemiBold));
    EXPECT_GE(page.myTab()->width(),
              page.myTab()->fontMetrics().horizontalAdvance(page.myTab()->text()));
}

// The animation follows the page's show and hide events, so a page in the background does not keep
// an animation timer running.
TEST(RecordWaiting, PlaysOnlyWhileShown)
{
    RLiveWaitPagee page;
    ASSERT_NE(page.movie(), nullptr);
    EXPECT_EQ(page.movie()->fileName(), QStringLiteral(":/images/loading.gif"));
    // The name alone would match even if nothing could be loaded; isValid also needs the resource
    // to be linked in and its format to be readable.
    EXPECT_TRUE(page.movie()->isValid()) << "the built-in animation reads";
    EXPECT_EQ(page.movie()->state(), QMovie::NotRunning);
    EXPECT_EQ(page.loadingTips()->text(), QStringLiteral("loading,Please later..."));
    EXPECT_EQ(page.loadingTips()->alignment(), Qt::AlignHCenter);
    auto *layout = qobject_cast<QVBoxLayout *>(page.layout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->contentsMargins().top(), 21);
    ASSERT_NE(layout->itemAt(1)->spacerItem(), nullptr);
    EXPECT_EQ(layout->itemAt(1)->spacerItem()->sizeHint().height(), 20);
    page.show();
    // Checked right after show() with no event loop run in between, so the start must happen
    // within the show itself.
    EXPECT_EQ(page.movie()->state(), QMovie::Running);
    page.hide();
    EXPECT_EQ(page.movie()->state(), QMovie::NotRunning);
    page.show();
    EXPECT_EQ(page.movie()->state(), QMovie::Running);
    EXPECT_EQ(page.movie()->currentFrameNumber(), 0) << "started again from the first frame";
}

namespace {

// Catches the links a test's dialog opens instead of the browser.
class LinkCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    // setUrlHandler finds this slot by its name, "open", through the meta-object. That is why the
    // class has Q_OBJECT and why the .moc file is included at the end of this source.
    void open(const QUrl &url) { opened << url; }
};

} // namespace

// Pins what exec() returns: 3 for the close button, 0 for the OK button and also for the note's
// link, which additionally opens its address. The note label is hidden when there is no note.
TEST(LiveMessageBox, ItsThreeWaysOutAndTheirAnswers)
{
    struct Case
    {
        const char *what;
        const char *note;
        int answer;
        bool linkOpened;
    };
    const Case cases[] = {
        {"the close button", "", 3, false},
        {"the button", "", 0, false},
        {"the note's link", "Get it <a href=\"https://example.invalid/plugin\">here</a>", 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LinkCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        // The box deletes itself after closing, so it is created with new and watched through a
        // QPointer, which becomes null when that happens.
        QPointer<RMessageBox> box =
            new RMessageBox(nullptr, QStringLiteral("Tip"), QStringLiteral("A plug-in is missing."),
                            QString::fromUtf8(c.note), QStringLiteral("OK"));
        EXPECT_EQ(box->size(), QSize(480, 160));
        EXPECT_EQ(box->button()->size(), QSize(80, 28));
        EXPECT_EQ(box->noteLabel()->isHidden(), QString::fromUtf8(c.note).isEmpty());
        // Acts once the modal run has started: a queued call, no timer.
        QMetaObject::invokeMethod(
            box,
            [&] {
                // Runs inside exec(), which does not return until the box is closed. The captures
                // by reference hold because this round's locals are still alive then.
                if (std::string(c.what) == "the close button")
                    box->closeButton()->click();
                else if (std::string(c.what) == "the button")
                    box->button()->click();
                else
                    Q_EMIT box->noteLabel()->linkActivated(
                        QStringLiteral("https://example.invalid/plugin"));
            },
            Qt::QueuedConnection);
        EXPECT_EQ(box->exec(), c.answer);
        EXPECT_EQ(catcher.opened.size(), c.linkOpened ? 1 : 0);
        // Taken back before the catcher goes out of scope at the end of the round, as the handler
        // refers to it.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        // A deferred delete is carried out by an event loop, and none is running after exec() has
        // returned, so it is delivered by hand before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(box.isNull()) << "deleted once closed";
    }
}

// A drag keeps the distance between pointer and box found at the press, ends when no button is
// held, and ignores a target too close to the screen's origin.
TEST(LiveMessageBox, DraggedByAnyButtonButNeverIntoTheCorner)
{
    RMessageBox box(nullptr, QStringLiteral("Tip"), QStringLiteral("text"), QString(),
                    QStringLiteral("OK"));
    // This box lives on the stack, so Qt must not delete it when it closes.
    box.setAttribute(Qt::WA_DeleteOnClose, false);
    box.move(300, 300);
    // Sends a mouse event with its screen position and the matching position inside the box. The
    // local one is computed anew each time, because the box moves between events.
    const auto send = [&](QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
        QMouseEvent e(type, box.mapFromGlobal(global), global, Qt::RightButton, buttons,
                      Qt::NoModifier);
        QApplication::sendEvent(&box, &e);
    };
    // Pressed 10 pixels right of and below the box's corner at (300, 300). Moving to (360, 330)
    // therefore puts the corner at (350, 320).
    send(QEvent::MouseButtonPress, QPoint(310, 310), Qt::RightButton);
    send(QEvent::MouseMove, QPoint(360, 330), Qt::RightButton);
    EXPECT_EQ(box.pos(), QPoint(350, 320)) << "the right button drags too";
    // With the same distance of 10 the target would be (1, 1), so the box stays where the last
    // accepted move put it.
    send(QEvent::MouseMove, QPoint(11, 11), Qt::RightButton);
    EXPECT_EQ(box.pos(), QPoint(350, 320)) << "a target next to the corner is refused";
    send(QEvent::MouseButtonRelease, QPoint(11, 11), Qt::NoButton);
    // With the old distance this would lead to (390, 390), but no button is held any more and the
    // position must not change.
    send(QEvent::MouseMove, QPoint(400, 400), Qt::NoButton);
    EXPECT_EQ(box.pos(), QPoint(350, 320)) << "no button, no drag";
}

#include "RecordRowsTest.moc"
