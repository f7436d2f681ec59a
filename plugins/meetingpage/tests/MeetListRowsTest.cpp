// The painted meeting rows: the time text on a given clock, the order of
// both list models, and the more and join areas of a row at both display
// scales.
#include "plugins/meetingpage/meetlist/MeetListDelegates.h"
#include "plugins/meetingpage/meetlist/MeetListHistoryItem.h"
#include "plugins/meetingpage/meetlist/MeetListHistoryPage.h"
#include "plugins/meetingpage/meetlist/MeetListModels.h"
#include "testsupport/GtestWait.h"

#include <QAbstractItemModelTester>
#include <QHoverEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "messages/PelmarkLists_t.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace Pelmark;

namespace {

const QDateTime kNow(QDate(2026, 5, 2), QTime(8, 30, 0));

slothjson::RMeetListItem_t entry(const char *start, bool started = false, int owner = 1,
                                 const char *name = "")
{
    slothjson::RMeetListItem_t e;
    e.meetingtime.starttime = start;
    e.othermessage.hasStarted = started;
    e.meetoption.meetingOwner = owner;
    e.meetoption.confName = name;
    e.meetoption.confId = std::string("id-") + name;
    e.meetoption.thirdConfId = std::string("num-") + name;
    e.meetoption.confPwd = std::string("pwd-") + name;
    return e;
}

QStringList names(const RMeetRowsModel &model)
{
    QStringList out;
    for (int i = 0; i < model.meetingCount(); ++i)
        out << model.itemAt(i)->confName;
    return out;
}

} // namespace

TEST(MeetListRowTime, TextAndStateByTheTimeToStart)
{
    const struct
    {
        qint64 ahead; // start minus now, ms
        bool started;
        bool plain;
        QString text;
        int state;
    } rows[] = {
        {1800000, false, false, "Countdown30minute0second", 2},
        {61500, false, false, "Countdown1minute1second", 2},
        {1000, false, false, "Countdown0minute1second", 2},
        {1800001, false, false, "Start time " + kNow.addMSecs(1800001).toString("yyyy.MM.dd hh:mm"),
         0},
        {0, false, false, "Start time " + kNow.toString("yyyy.MM.dd hh:mm"), 0},
        {-60000, false, false, "Start time " + kNow.addMSecs(-60000).toString("yyyy.MM.dd hh:mm"),
         0},
        {600000, true, false, "Has started", 1},
        {-600000, true, false, "Has started", 1},
        // The arranged tab always shows the start.
        {600000, true, true, "Start time " + kNow.addMSecs(600000).toString("yyyy.MM.dd hh:mm"), 0},
        {60000, false, true, "Start time " + kNow.addMSecs(60000).toString("yyyy.MM.dd hh:mm"), 0},
    };
    for (const auto &row : rows) {
        MeetListItemData d;
        // The start text holds whole seconds; the clock is set from it so
        // that start minus now is exactly the row's value.
        d.startTime = kNow.addMSecs(row.ahead).toString("yyyy-MM-dd hh:mm:ss");
        d.hasStarted = row.started;
        d.plainStartTime = row.plain;
        const QDateTime clock =
            QDateTime::fromString(d.startTime, "yyyy-MM-dd hh:mm:ss").addMSecs(-row.ahead);
        int state = -1;
        EXPECT_EQ(MeetListHistoryItem::timeText(d, clock, state), row.text) << row.ahead;
        EXPECT_EQ(state, row.state) << row.ahead;
    }
}

TEST(MeetListRowTime, AnUnreadableStartClearsTheLabelOfTheRowBefore)
{
    MeetListHistoryItem item;
    item.setClock([] { return kNow; });
    MeetListItemData d;
    d.startTime = kNow.addSecs(600).toString("yyyy-MM-dd hh:mm:ss");
    item.setItemData(d);
    auto *time = item.findChild<QLabel *>("lableTime");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->text(), "Countdown10minute0second");
    EXPECT_EQ(time->property("HoverState").toInt(), 2);
    d.startTime = "2026-05-02 09:00"; // no seconds
    item.setItemData(d);
    EXPECT_EQ(time->text(), "");
    EXPECT_EQ(time->property("HoverState").toInt(), 0);
}

TEST(MeetListRowItem, TitleTagAndHoverLook)
{
    MeetListHistoryItem item;
    item.setClock([] { return kNow; });
    MeetListItemData d;
    d.confName = "<b>Plan</b>";
    d.thirdConfId = "81234567";
    d.chairmanName = "Alice";
    d.startTime = "2026-05-03 09:00:00";
    d.permanentEnable = 2;
    item.setItemData(d);
    item.setHoverState(false);
    item.show();
    auto *title = item.findChild<QLabel *>("lableTitle");
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    EXPECT_EQ(title->text(), "<b>Plan</b>");
    // As wide as the whole title needs, no wider.
    EXPECT_EQ(title->width(), title->sizeHint().width());
    EXPECT_GE(title->width(), QFontMetrics(title->font()).horizontalAdvance(d.confName));
    EXPECT_TRUE(item.findChild<QLabel *>("label_meetType")->isVisible());
    EXPECT_EQ(item.findChild<QLabel *>("lableNum")->text(), "MeetingId  81234567");
    item.setHoverState(true);
    EXPECT_FALSE(item.findChild<QLabel *>("lableTime")->isVisible());
    EXPECT_TRUE(item.findChild<QLabel *>("labelJoin")->isVisible());
    EXPECT_EQ(item.findChild<QWidget *>("widget")->property("HoverState").toInt(), 1);
    d.permanentEnable = 1;
    d.confName = QString(200, QLatin1Char('W'));
    item.setItemData(d);
    EXPECT_FALSE(item.findChild<QLabel *>("label_meetType")->isVisible());
    EXPECT_EQ(title->width(), 228);

    // The title is cut only where its label ends: one that fits the label
    // shows whole, a longer one ends in an ellipsis inside the label.
    const QFontMetrics metrics(title->font());
    const QString medium = QStringLiteral("Quarterly planning with");
    ASSERT_GT(metrics.horizontalAdvance(medium), 150) << "a title between the two widths";
    ASSERT_LT(metrics.horizontalAdvance(medium), 220) << "a title between the two widths";
    for (const QString &name : {medium, QString(200, QLatin1Char('W'))}) {
        d.confName = name;
        item.setItemData(d);
        SCOPED_TRACE(name.left(30).toStdString());
        if (name == medium) {
            EXPECT_EQ(title->text(), name);
        } else {
            EXPECT_TRUE(title->text().endsWith(QChar(0x2026)));
        }
        EXPECT_LE(title->sizeHint().width(), title->width()) << "the text fits its label";
    }
}

// The hover look's two actions are small buttons of one height, centred on
// the row, however tall the row is drawn.
TEST(MeetListRowItem, JoinAndMoreAreButtonsOfOneHeightCentredOnTheRow)
{
    MeetListHistoryItem item;
    item.setClock([] { return kNow; });
    MeetListItemData d;
    d.confName = "Plan";
    d.thirdConfId = "81234567";
    d.startTime = "2026-05-03 09:00:00";
    item.setItemData(d);
    item.setHoverState(true);
    item.show();
    auto *join = item.findChild<QLabel *>("labelJoin");
    auto *more = item.findChild<QPushButton *>("morepushButton");
    ASSERT_NE(join, nullptr);
    ASSERT_NE(more, nullptr);
    for (int height : {61, 90, 180}) {
        SCOPED_TRACE(height);
        item.resize(652, height);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        ASSERT_TRUE(join->isVisible());
        ASSERT_TRUE(more->isVisible());
        EXPECT_EQ(join->height(), more->height());
        EXPECT_LT(join->height(), 50) << "a button, not a band across the row";
        EXPECT_EQ(join->fontInfo().pixelSize(), more->fontInfo().pixelSize());
        const int rowCentre = item.height() / 2;
        for (QWidget *button : {static_cast<QWidget *>(join), static_cast<QWidget *>(more)}) {
            const QRect at(button->mapTo(&item, QPoint(0, 0)), button->size());
            EXPECT_LE(std::abs(at.center().y() - rowCentre), 1)
                << button->objectName().toStdString();
        }
        EXPECT_GE(join->sizeHint().width(),
                  QFontMetrics(join->font()).horizontalAdvance(join->text()));
    }
}

TEST(MeetListModels, StartedFirstThenLatestStartTiesAfter)
{
    RMeetListModel list;
    list.addMeeting(entry("2026-05-02 09:00:00", false, 1, "A"));
    list.addMeeting(entry("2026-05-04 09:00:00", true, 1, "B"));
    list.addMeeting(entry("2026-05-01 09:00:00", true, 1, "C"));
    list.addMeeting(entry("2026-05-03 09:00:00", false, 1, "D"));
    list.addMeeting(entry("2026-05-02 09:00:00", false, 1, "E"));
    EXPECT_EQ(names(list), QStringList({"B", "C", "D", "A", "E"}));
    EXPECT_FALSE(list.itemAt(0)->plainStartTime);
    EXPECT_FALSE(list.data(list.index(0), Qt::DisplayRole).isValid());
    EXPECT_EQ(list.itemAt(5), nullptr);
    EXPECT_EQ(list.itemAt(-1), nullptr);
    EXPECT_EQ(list.refreshTimer()->interval(), 1000);
    // The countdowns tick as a data change of every row; rows and order stay.
    QSignalSpy tick(&list, &QAbstractItemModel::dataChanged);
    QSignalSpy layout(&list, &QAbstractItemModel::layoutChanged);
    EXPECT_TRUE(tick.wait(testsupport::kWaitLimitMs));
    ASSERT_FALSE(tick.isEmpty());
    EXPECT_EQ(tick.first().at(0).toModelIndex().row(), 0);
    EXPECT_EQ(tick.first().at(1).toModelIndex().row(), list.meetingCount() - 1);
    EXPECT_TRUE(layout.isEmpty());
    list.clearAll();
    EXPECT_EQ(list.meetingCount(), 0);
    // After a clear, started rows stand first again from index 0.
    list.addMeeting(entry("2026-05-05 09:00:00", false, 1, "F"));
    list.addMeeting(entry("2026-05-01 09:00:00", true, 1, "G"));
    EXPECT_EQ(names(list), QStringList({"G", "F"}));

    RArrangeModel arranged;
    arranged.addMeeting(entry("2026-05-02 09:00:00", true, 1, "M2"));
    arranged.addMeeting(entry("2026-05-03 09:00:00", false, 1, "M3"));
    arranged.addMeeting(entry("2026-05-01 09:00:00", false, 1, "M1"));
    arranged.addMeeting(entry("2026-05-02 09:00:00", false, 1, "M2b"));
    EXPECT_EQ(names(arranged), QStringList({"M3", "M2", "M2b", "M1"}));
    EXPECT_TRUE(arranged.itemAt(0)->plainStartTime);
    EXPECT_EQ(arranged.data(arranged.index(0)).toString(), "2026-05-03 09:00:00");
    EXPECT_FALSE(arranged.data(arranged.index(0), Qt::ToolTipRole).isValid());
    EXPECT_FALSE(arranged.data(arranged.index(4)).isValid());
}

slothjson::PelmarkLists_t listOf(const std::vector<slothjson::RMeetListItem_t> &entries)
{
    slothjson::PelmarkLists_t list;
    list.meetlists = entries;
    return list;
}

// A refill of the page (clear, then each row) while a row is selected and
// under the pointer: the model tester sees every change announced, and the
// view's hold on the old rows ends with them instead of pointing past the
// list's end into freed records.
TEST(MeetListModels, ARefillIsAnnouncedWhileARowIsSelectedAndHovered)
{
    MeetListHistoryPage page;
    page.resize(800, 400);
    RMeetListModel *model = page.listModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    page.setMeetList(listOf({entry("2026-05-02 09:00:00", false, 1, "A"),
                             entry("2026-05-03 09:00:00", true, 1, "B"),
                             entry("2026-05-04 09:00:00", false, 1, "C")}));
    ASSERT_EQ(names(*model), QStringList({"B", "C", "A"}));
    page.show();
    QListView *view = page.listView();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page, ::testsupport::kWaitLimitMs));
    const QModelIndex last = model->index(2);
    view->selectionModel()->select(last, QItemSelectionModel::Select);
    const QPoint over = view->visualRect(last).center();
    QHoverEvent hover(QEvent::HoverMove, over, over);
    QCoreApplication::sendEvent(view->viewport(), &hover);
    const QPersistentModelIndex held(last);

    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    bool heldPastTheEnd = false;
    QObject::connect(model, &QAbstractItemModel::rowsInserted, [&] {
        heldPastTheEnd = heldPastTheEnd || (held.isValid() && held.row() >= model->rowCount());
    });
    page.setMeetList(listOf({entry("2026-05-05 09:00:00", false, 1, "D")}));
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_FALSE(heldPastTheEnd);
    EXPECT_FALSE(held.isValid());
    EXPECT_TRUE(view->selectionModel()->selectedIndexes().isEmpty());
    EXPECT_EQ(names(*model), QStringList({"D"}));
    // The view paints the new rows and the pointer still moves over them.
    EXPECT_FALSE(view->grab().isNull());
    QCoreApplication::sendEvent(view->viewport(), &hover);
    page.clearMeetList();
    EXPECT_EQ(reset.count(), 2);
    EXPECT_EQ(model->rowCount(), 0);
}

// A list answer whose meetings carry no "hasStarted": not started, so the
// row counts down or shows its start, never "Has started", and the row does
// not stand among the started ones.
TEST(MeetListModels, AnAbsentHasStartedIsNotStarted)
{
    const std::string answer =
        R"({"meetlists":[)"
        R"({"meetoption":{"confName":"S","meetingOwner":1},"meetingtime":{"starttime":)"
        R"("2026-05-02 08:40:00"},"othermessage":{"hasStarted":true}},)"
        R"({"meetoption":{"confName":"N","meetingOwner":1},"meetingtime":{"starttime":)"
        R"("2026-05-02 08:40:00"},"othermessage":{}},)"
        R"({"meetoption":{"confName":"M","meetingOwner":1},"meetingtime":{"starttime":)"
        R"("2026-05-02 12:00:00"}}]})";
    slothjson::PelmarkLists_t list;
    ASSERT_TRUE(slothjson::load_from_string(answer, list));
    RMeetListModel model;
    for (const auto &meeting : list.meetlists)
        model.addMeeting(meeting);
    ASSERT_EQ(names(model), QStringList({"S", "M", "N"}));
    const QDateTime now(QDate(2026, 5, 2), QTime(8, 30, 0));
    const struct
    {
        int row;
        QString text;
    } rows[] = {
        {0, "Has started"}, {1, "Start time 2026.05.02 12:00"}, {2, "Countdown10minute0second"}};
    for (const auto &row : rows) {
        int state = -1;
        EXPECT_EQ(MeetListHistoryItem::timeText(*model.itemAt(row.row), now, state), row.text)
            << row.row;
    }
}

TEST(MeetListDelegates, HitRectanglesAtBothScales)
{
    const QRect row(10, 100, 600, 90);
    const struct
    {
        float ratio;
        int fromRight; // x = right edge (L + W) minus this
        int dy;
        const char *hit;
    } rows[] = {
        {1.0f, 30, 20, "more"},  {1.0f, 64, 5, "more"},   {1.0f, 3, 55, "more"},
        {1.0f, 65, 20, "none"},  {1.0f, 120, 20, "join"}, {1.0f, 153, 5, "join"},
        {1.0f, 154, 20, "none"}, {1.0f, 30, 4, "none"},   {1.0f, 30, 56, "none"},
        {1.5f, 120, 20, "more"}, {1.5f, 150, 20, "more"}, {1.5f, 111, 20, "more"},
        {1.5f, 151, 20, "join"}, {1.5f, 236, 20, "join"}, {1.5f, 237, 20, "none"},
        {1.5f, 31, 7, "more"},   {1.5f, 31, 6, "none"},   {1.5f, 30, 20, "none"},
    };
    for (const auto &r : rows) {
        QRect more;
        QRect join;
        RMeetRowDelegate::hitRects(row, r.ratio, more, join);
        const QPoint at(row.left() + row.width() - r.fromRight, row.top() + r.dy);
        const char *hit = more.contains(at) ? "more" : join.contains(at) ? "join" : "none";
        EXPECT_STREQ(hit, r.hit) << r.ratio << " " << r.fromRight << " " << r.dy;
    }
}

TEST(MeetListDelegates, PressesBecomeMoreOrJoinAndOnlyForRowsThatExist)
{
    RArrangeModel arranged;
    arranged.addMeeting(entry("2026-05-03 09:00:00", false, 1, "Mine"));
    arranged.addMeeting(entry("2026-05-02 09:00:00", false, 2, "Other"));
    RArrangeDelegate delegate(&arranged);
    delegate.setRatio(1.0f);
    RMeetListModel listModel;
    listModel.addMeeting(entry("2026-05-02 09:00:00", false, 2, "Other"));
    RMeetListDelegate listDelegate(&listModel);
    listDelegate.setRatio(1.5f);

    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 600, 90);
    auto press = [&](RMeetRowDelegate &d, QAbstractItemModel &m, int row, QPoint at,
                     QEvent::Type type = QEvent::MouseButtonPress) {
        QMouseEvent e(type, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        return d.editorEvent(&e, &m, option, m.index(row, 0));
    };
    QSignalSpy more(&delegate, &RMeetRowDelegate::signal_More);
    QSignalSpy join(&delegate, &RMeetRowDelegate::signal_joinMeet);
    QSignalSpy owner(&delegate, &RMeetRowDelegate::signal_joinMeetOwner);

    EXPECT_TRUE(press(delegate, arranged, 0, QPoint(570, 20)));
    ASSERT_EQ(more.count(), 1);
    EXPECT_EQ(more.at(0).at(0).toString(), "id-Mine");
    EXPECT_EQ(more.at(0).at(1).toInt(), 1);
    EXPECT_TRUE(press(delegate, arranged, 0, QPoint(480, 20)));
    ASSERT_EQ(owner.count(), 1);
    EXPECT_EQ(owner.at(0).at(1).toString(), "pwd-Mine");
    EXPECT_TRUE(press(delegate, arranged, 1, QPoint(480, 20)));
    ASSERT_EQ(join.count(), 1);
    EXPECT_EQ(join.at(0).at(0).toString(), "num-Other");
    // Not a press, outside both areas, or a row that is no longer there:
    // nothing, and handled all the same.
    EXPECT_TRUE(press(delegate, arranged, 0, QPoint(570, 20), QEvent::MouseButtonRelease));
    EXPECT_TRUE(press(delegate, arranged, 0, QPoint(570, 20), QEvent::MouseButtonDblClick));
    EXPECT_TRUE(press(delegate, arranged, 0, QPoint(100, 20)));
    RArrangeModel bigger;
    for (int i = 0; i < 5; ++i)
        bigger.addMeeting(entry("2026-05-01 09:00:00"));
    QMouseEvent stale(QEvent::MouseButtonPress, QPoint(570, 20), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    EXPECT_TRUE(delegate.editorEvent(&stale, &bigger, option, bigger.index(4, 0)));
    EXPECT_EQ(more.count() + join.count() + owner.count(), 3);

    // Tab 0 joins with the password whoever arranged it; at 1.5 the overlap
    // of the two areas is more.
    QSignalSpy listOwner(&listDelegate, &RMeetRowDelegate::signal_joinMeetOwner);
    QSignalSpy listMore(&listDelegate, &RMeetRowDelegate::signal_More);
    QSignalSpy listJoin(&listDelegate, &RMeetRowDelegate::signal_joinMeet);
    EXPECT_TRUE(press(listDelegate, listModel, 0, QPoint(600 - 200, 20)));
    ASSERT_EQ(listOwner.count(), 1);
    EXPECT_EQ(listOwner.at(0).at(0).toString(), "num-Other");
    EXPECT_TRUE(press(listDelegate, listModel, 0, QPoint(600 - 120, 20)));
    EXPECT_EQ(listMore.count(), 1);
    EXPECT_EQ(listJoin.count(), 0);
}

TEST(MeetListDelegates, RowsArePaintedThroughTheTemplate)
{
    RMeetListModel model;
    model.addMeeting(entry("2026-05-03 09:00:00", true, 1, "Painted"));
    QListView view;
    RMeetListDelegate delegate(&model);
    view.setModel(&model);
    view.setItemDelegate(&delegate);
    view.resize(652, 300);
    // Item views tell rows they are under the pointer from hover events only,
    // and a plain view under the offscreen style asks for none.
    view.viewport()->setAttribute(Qt::WA_Hover);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, ::testsupport::kWaitLimitMs));
    // The template holds the last row painted.
    QUENLOR_WAIT_EQ(delegate.rowTemplate()->findChild<QLabel *>("lableTitle")->text().toStdString(),
                    std::string("Painted"));
    EXPECT_EQ(delegate.rowTemplate()->findChild<QLabel *>("lableTime")->text(), "Has started");

    // The pointer over the row paints its hover look: join and more.
    const QRect row = view.visualRect(model.index(0, 0));
    // Moved through the window: Qt 5's widget form only places the cursor,
    // which the offscreen platform reports to no widget.
    QTest::mouseMove(view.windowHandle(), view.viewport()->mapTo(&view, row.center()));
    auto *join = delegate.rowTemplate()->findChild<QLabel *>("labelJoin");
    QUENLOR_WAIT_UNTIL(join->isVisibleTo(delegate.rowTemplate()));
    EXPECT_EQ(join->text(), "Join Meeting  ");

    // Rows are grabbed once per look: a repaint of the same row in the same
    // look draws the kept picture; a cleared cache grabs again.
    QPixmap target(652, 90);
    QPainter painter(&target);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 652, 84);
    delegate.clearCache();
    delegate.paint(&painter, option, model.index(0, 0));
    delegate.paint(&painter, option, model.index(0, 0));
    EXPECT_EQ(delegate.cachedRows(), 1);
    option.state |= QStyle::State_MouseOver;
    delegate.paint(&painter, option, model.index(0, 0));
    EXPECT_EQ(delegate.cachedRows(), 2);
}
