// The vote window's list page: the service's list read into rows, the rows
// painted from one row widget, and presses on the painted buttons turned
// into page requests.
#include "meetingui/chat/RVoteListData.h"
#include "meetingui/chat/RVoteListDelegate.h"
#include "meetingui/chat/RVoteListItem.h"
#include "meetingui/chat/RVoteListModel.h"
#include "meetingui/chat/RVoteListWidget.h"
#include "qtcore/helpers/UiHelpers.h"
#include "testsupport/GtestWait.h"

#include <QAbstractItemModelTester>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QStyleOptionViewItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Name and id both come from the one argument, so a signal's id tells which row it came from:
// poll("ended", ...) is named "poll ended" and has the id "ended". The default addresses are not
// empty, which leaves both buttons able to show; a case that wants the manage button hidden passes
// "" for its address.
RVoteListItemData poll(const QString &id, int state, int answered, const QString &manage = "m",
                       const QString &vote = "v")
{
    RVoteListItemData d;
    d.name = "poll " + id;
    d.id = id;
    d.manageUrl = manage;
    d.voteUrl = vote;
    d.surveyState = state;
    d.answerStatus = answered;
    return d;
}

// States run 0, 1, 2 and answers 0, 1 in turn, so rows 0 to 2 get (0,0), (1,1) and (2,0). The
// names count from "poll 0", which makes "poll 2" the last of three rows.
QVector<RVoteListItemData> polls(int n)
{
    QVector<RVoteListItemData> out;
    for (int i = 0; i < n; ++i)
        out.push_back(poll(QString::number(i), i % 3, i % 2));
    return out;
}

} // namespace

TEST(VoteList, TheServicesListIsReadStrictly)
{
    // Here ok speaks for the text as a whole and items for the entries that survive. A wrong type
    // for the list or the token fails the whole read, while a wrong type inside an entry drops
    // that entry alone: [3,{"id":"2"}] still reads as one poll.
    struct Case
    {
        const char *what;
        std::string json;
        bool ok;
        int items;
        QString token;
    } cases[] = {
        {"two polls",
         R"({"votelist":[{"surveyName":"Lunch <b>?</b> 午饭","opUrl":"https://s/op?id=1",
             "voteUrl":"https://s/v?id=1","id":"1","createDate":"2026-12-20","answerStatus":1,
             "surveyState":2},{"surveyName":"B","id":"2"}],"token":"T0K"})",
         true, 2, "T0K"},
        {"no polls", R"({"votelist":[],"token":""})", true, 0, ""},
        {"no list key", R"({"token":"x"})", true, 0, "x"},
        {"list not a list", R"({"votelist":{},"token":"x"})", false, 0, ""},
        {"token a number", R"({"votelist":[],"token":5})", false, 0, ""},
        {"not an object", "[1,2]", false, 0, ""},
        {"not JSON", "{\"votelist\":", false, 0, ""},
        {"empty text", "", false, 0, ""},
        {"item not an object", R"({"votelist":[3,{"id":"2"}]})", true, 1, ""},
        {"name a number", R"({"votelist":[{"surveyName":5,"id":"1"}]})", true, 0, ""},
        {"status a text", R"({"votelist":[{"id":"1","answerStatus":"1"}]})", true, 0, ""},
        {"state a fraction", R"({"votelist":[{"id":"1","surveyState":1.5}]})", true, 0, ""},
        {"state out of range", R"({"votelist":[{"id":"1","surveyState":1e12}]})", true, 0, ""},
    };
    for (const Case &c : cases) {
        // Starts as the opposite of what is expected, so a reader that never writes the flag fails
        // every case.
        bool ok = !c.ok;
        const RVoteListCopy copy = RVoteListCopy::fromJson(c.json, &ok);
        EXPECT_EQ(ok, c.ok) << c.what;
        EXPECT_EQ(copy.items.size(), c.items) << c.what;
        // A failed read must hand out nothing: "list not a list" carries the token "x", yet the
        // copy's token has to be empty.
        EXPECT_EQ(copy.token, c.token) << c.what;
    }
    // The success flag may be left out by callers that only want the copy.
    const RVoteListCopy copy = RVoteListCopy::fromJson(cases[0].json);
    ASSERT_EQ(copy.items.size(), 2);
    const RVoteListItemData &first = copy.items[0];
    // The tags are expected back as they were sent; the reader neither strips nor escapes them,
    // which is why the row's label has to treat the name as plain text.
    EXPECT_EQ(first.name, QString::fromUtf8("Lunch <b>?</b> 午饭"));
    EXPECT_EQ(first.manageUrl, "https://s/op?id=1");
    EXPECT_EQ(first.voteUrl, "https://s/v?id=1");
    EXPECT_EQ(first.id, "1");
    EXPECT_EQ(first.createDate, "2026-12-20");
    EXPECT_EQ(first.answerStatus, 1);
    EXPECT_EQ(first.surveyState, 2);
    // Missing keys are empty and 0.
    EXPECT_EQ(copy.items[1].manageUrl, "");
    EXPECT_EQ(copy.items[1].surveyState, 0);
}

TEST(VoteList, TheModelResetsAndChecksItsRows)
{
    RVoteListModel model;
    // Watches the model's signals and indexes through every change below. In fatal mode a broken
    // model contract ends the test program at once instead of adding a failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Counts whole-model resets. The two setVotes calls and clearVotes make the three expected at
    // the end, so appendVote must announce its row without a reset.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.setVotes(polls(3));
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(resets.count(), 1);
    model.appendVote(poll("x", 1, 0));
    ASSERT_EQ(model.rowCount(), 4);
    // voteAt gives a pointer that is null for a row out of range, so it is checked before it is
    // followed.
    ASSERT_NE(model.voteAt(3), nullptr);
    EXPECT_EQ(model.voteAt(3)->id, "x");
    // The rows are 0 to 3 here, so 4 is the first one past the end.
    for (int row : {-1, 4, 1000})
        EXPECT_EQ(model.voteAt(row), nullptr) << row;
    // The model offers no display text, because the delegate paints a row from its poll and not
    // from the roles.
    EXPECT_FALSE(model.data(model.index(0), Qt::DisplayRole).isValid());
    EXPECT_EQ(model.rowCount(model.index(0)), 0) << "a list has no child rows";
    model.setVotes(polls(1));
    EXPECT_EQ(model.rowCount(), 1);
    model.clearVotes();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(resets.count(), 3);
}

TEST(VoteList, TheRowShowsStateBadgeAndButtons)
{
    // One widget serves all the cases, as one serves all the painted rows, so each setVoteInfo has
    // to undo whatever the poll before it left behind.
    RVoteListItem item;
    struct Case
    {
        int state, answered;
        QString manage;
        const char *stateText;
        bool vote;
        const char *badge;
    } cases[] = {
        {0, 0, "m", "not start", false, "not involved"},
        {1, 0, "m", "ongoing", true, "not involved"},
        {2, 1, "", "end", false, "involved"},
        {1, 1, "", "ongoing", true, "involved"},
    };
    for (const Case &c : cases) {
        RVoteListItemData d = poll("1", c.state, c.answered, c.manage);
        item.setVoteInfo(d);
        EXPECT_EQ(item.stateLabel()->text(), c.stateText) << c.state;
        EXPECT_EQ(!item.voteButton()->isHidden(), c.vote) << c.state;
        // The manage button follows its address and not the state: the ongoing poll in the last
        // case has no address and so no button.
        EXPECT_EQ(!item.manageButton()->isHidden(), !c.manage.isEmpty()) << c.state;
        EXPECT_EQ(item.badgeLabel()->text(), c.badge) << c.state;
        // The properties carry the service's raw numbers, even ones that have no text, as the 7
        // and 3 below show.
        EXPECT_EQ(item.stateIcon()->property("VoteStatus").toInt(), c.state);
        EXPECT_EQ(item.badgeLabel()->property("ParticipateStatus").toInt(), c.answered);
    }
    // A state outside 0 to 2 or an answer status outside 0 and 1 shows
    // none, not the text, badge and button of the ongoing row before.
    ASSERT_EQ(item.stateLabel()->text(), "ongoing");
    ASSERT_FALSE(item.voteButton()->isHidden());
    item.setVoteInfo(poll("1", 7, 3));
    EXPECT_EQ(item.stateLabel()->text(), "");
    EXPECT_TRUE(item.voteButton()->isHidden());
    EXPECT_EQ(item.stateIcon()->property("VoteStatus").toInt(), 7);
    EXPECT_EQ(item.badgeLabel()->text(), "");
    EXPECT_EQ(item.badgeLabel()->property("ParticipateStatus").toInt(), 3);

    // The service's name is plain text, cut with an ellipsis at 500 pixels
    // (750 at ratio 1.5).
    EXPECT_EQ(item.nameLabel()->textFormat(), Qt::PlainText);
    RVoteListItemData longName = poll("1", 1, 0);
    // 400 wide letters run far past the limit, so the name has to be cut.
    longName.name = QString(400, QLatin1Char('W'));
    item.setVoteInfo(longName);
    // The label holds the text already cut, so its own text() can be measured.
    const QString shown = item.nameLabel()->text();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    const float ratio = Wendrill::displayRadio();
    // Measured in the label's own font, since a width depends on the font. At ratio 1.5 the limit
    // is 750, and one pixel of slack makes it 751.
    EXPECT_LE(QFontMetrics(item.nameLabel()->font()).horizontalAdvance(shown),
              static_cast<int>(500 * ratio) + 1);
}

// Where the row's picture shows a button a press on it counts, whatever the
// language makes of the buttons' widths: the blue text of each button is
// found in the painted row and pressed in its middle.
TEST(VoteList, APressOnAPaintedButtonCountsInEitherLanguage)
{
    struct Case
    {
        const char *manage, *vote;
    } cases[] = {{"manage", "vote"}, {"Manage", "Vote"}, {"管理", "投票"}};
    for (const Case &c : cases) {
        RVoteListWidget page;
        page.resize(900, 400);
        RVoteListDelegate *delegate = page.delegate();
        // The texts go into the delegate's one row widget before anything is painted, so the
        // picture and the later hit test both work with the same button widths.
        delegate->rowWidget()->manageButton()->setText(QString::fromUtf8(c.manage));
        delegate->rowWidget()->voteButton()->setText(QString::fromUtf8(c.vote));
        RVoteListCopy list;
        list.items = {poll("ongoing", 1, 0)};
        page.setVoteList(list);
        QStyleOptionViewItem option;
        // The row starts at x 20 and not at 0, so a delegate that forgets to subtract the row's
        // origin from a press would miss. The picture is 890 wide: 20 + 850 and another 20 on the
        // right.
        option.rect = QRect(20, 0, 850, 56);
        QImage picture(890, 56, QImage::Format_ARGB32);
        picture.fill(Qt::white);
        {
            // The painter lives in its own block, so painting has ended before the pixels are
            // read.
            QPainter painter(&picture);
            delegate->paint(&painter, option, page.model()->index(0));
        }
        // The buttons' text is the list's blue (#1790FF), as is the running
        // poll's state mark left of them: the last two runs of columns are
        // "manage" and "vote".
        std::vector<std::pair<int, int>> runs;
        // They start crossed over, so the first blue pixel sets both.
        int top = picture.height(), bottom = 0;
        for (int x = 0; x < picture.width(); ++x) {
            bool blue = false;
            for (int y = 0; y < picture.height(); ++y) {
                const QColor px = picture.pixelColor(x, y);
                // The list's blue is red 23, green 144, blue 255 and passes. White fails on red,
                // and so does an edge pixel half way to white, with red 139.
                if (px.blue() > 200 && px.red() < 120 && px.green() > 100 && px.green() < 190) {
                    blue = true;
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
            // Blue columns at most 12 pixels apart belong to one run, which bridges the gaps
            // between letters: after a run ending at 100, column 112 extends it and 113 starts a
            // new one.
            if (blue && (runs.empty() || x > runs.back().second + 12))
                runs.emplace_back(x, x);
            else if (blue)
                runs.back().second = x;
        }
        // An assertion that stops the test, because both remaining runs are indexed below once the
        // state mark's run is removed.
        ASSERT_EQ(runs.size(), 3u) << c.manage;
        runs.erase(runs.begin());
        QSignalSpy manage(&page, &RVoteListWidget::signal_manage);
        QSignalSpy vote(&page, &RVoteListWidget::signal_vote);
        // Presses the middle of a run, at the middle height of all the blue found: a run from 700
        // to 740 is pressed at 720. The delegate is called directly, with the same option it
        // painted with, so no scrolling or view layout comes between.
        const auto press = [&](const std::pair<int, int> &run) {
            QMouseEvent e(QEvent::MouseButtonPress,
                          QPoint((run.first + run.second) / 2, (top + bottom) / 2), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
            delegate->editorEvent(&e, page.model(), option, page.model()->index(0));
        };
        press(runs[0]);
        EXPECT_EQ(manage.size(), 1) << c.manage;
        EXPECT_EQ(vote.size(), 0) << c.manage;
        press(runs[1]);
        // The counts add up over both presses, so manage staying at 1 shows that the second press
        // reached the vote button alone.
        EXPECT_EQ(manage.size(), 1) << c.vote;
        EXPECT_EQ(vote.size(), 1) << c.vote;
    }
}

TEST(VoteList, PressesOnThePaintedButtonsAskForPages)
{
    RVoteListWidget page;
    page.resize(900, 400);
    RVoteListDelegate *delegate = page.delegate();
    QSignalSpy manage(&page, &RVoteListWidget::signal_manage);
    QSignalSpy vote(&page, &RVoteListWidget::signal_vote);
    RVoteListCopy list;
    // The table below names these rows by position, 0 to 4, so a new poll belongs at the end.
    list.items = {poll("ongoing", 1, 0), poll("answered", 1, 1, "", ""), poll("not started", 0, 0),
                  poll("no addresses", 1, 0, "", ""), poll("ended", 2, 1, "m", "v")};
    page.setVoteList(list);
    const QRect rect(0, 0, 850, 56);
    QStyleOptionViewItem option;
    option.rect = rect;
    // Hands back what editorEvent returns, so the loop can check that the delegate takes the event
    // even where nothing is asked.
    const auto press = [&](int row, const QRect &target, QEvent::Type type) {
        QMouseEvent e(type, target.center(), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // The list has five polls, so the case with row 9 passes an index that stands for no row,
        // and the delegate must cope with it.
        return delegate->editorEvent(&e, page.model(), option, page.model()->index(row));
    };
    // Where a row showing both buttons has them.
    RVoteListItem *row = delegate->rowWidget();
    // The delegate's own widget is filled and sized like the painted row, since the places depend
    // on both. They are kept as copies, because later events may fill the widget with another
    // poll.
    row->setVoteInfo(poll("both", 1, 0));
    row->resize(rect.size());
    const QRect m = row->manageButtonPlace();
    const QRect v = row->voteButtonPlace();
    ASSERT_FALSE(m.isEmpty());
    ASSERT_FALSE(v.isEmpty());
    // The presses go to the centres of these places, so an overlap would leave unclear which
    // button is meant.
    ASSERT_FALSE(m.intersects(v));
    struct Case
    {
        const char *what;
        int row;
        QRect at;
        QEvent::Type type;
        // Expected signal arguments: kind, address, id and answer status. Kind 1 is a vote and
        // passes the poll's answer status on; kind 2 is manage and passes 0, even for the ended
        // poll, which was answered. An empty list means no signal.
        QList<QVariant> manage, vote;
    } cases[] = {
        {"manage", 0, m, QEvent::MouseButtonPress, {2, "m", "ongoing", 0}, {}},
        {"vote", 0, v, QEvent::MouseButtonPress, {}, {1, "v", "ongoing", 0}},
        {"a release", 0, v, QEvent::MouseButtonRelease, {}, {}},
        {"answered, no address", 1, v, QEvent::MouseButtonPress, {}, {1, "", "answered", 1}},
        {"no manage address", 1, m, QEvent::MouseButtonPress, {}, {}},
        // Hidden, as the poll has not started or has ended: its place is inert.
        {"not started", 2, v, QEvent::MouseButtonPress, {}, {}},
        {"no addresses", 3, v, QEvent::MouseButtonPress, {}, {}},
        {"ended", 4, v, QEvent::MouseButtonPress, {}, {}},
        {"ended, manage", 4, m, QEvent::MouseButtonPress, {2, "m", "ended", 0}, {}},
        {"between the buttons", 0, QRect(400, 20, 2, 2), QEvent::MouseButtonPress, {}, {}},
        {"no such row", 9, v, QEvent::MouseButtonPress, {}, {}},
    };
    for (const Case &c : cases) {
        // Both spies are emptied for each case, so the first entry found belongs to this press.
        manage.clear();
        vote.clear();
        EXPECT_TRUE(press(c.row, c.at, c.type)) << c.what << ": every event is taken";
        // Taking the first entry of an empty spy is not allowed, so no signal is turned into an
        // empty list, which equals the {} in the table.
        EXPECT_EQ(manage.isEmpty() ? QList<QVariant>() : manage.takeFirst(), c.manage) << c.what;
        EXPECT_EQ(vote.isEmpty() ? QList<QVariant>() : vote.takeFirst(), c.vote) << c.what;
    }
}

TEST(VoteList, ThePageRepaintsRowsAndOffersNewBuildToManagers)
{
    RVoteListWidget page;
    page.resize(900, 400);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page, ::testsupport::kWaitLimitMs));
    EXPECT_EQ(page.listView()->objectName(), "listView_VoteList");
    page.setManagePower(true);
    EXPECT_FALSE(page.newVoteButton()->isHidden());
    auto *operation = page.findChild<QLabel *>(QStringLiteral("label_Operation"));
    ASSERT_NE(operation, nullptr);
    // Qt lays widgets out again only when a later event is handled. Activating the layout does it
    // now, so the position read next is the current one.
    operation->parentWidget()->layout()->activate();
    const int operationAt = operation->x();
    QSignalSpy created(&page, &RVoteListWidget::signal_newVote);
    QTest::mouseClick(page.newVoteButton(), Qt::LeftButton);
    ASSERT_EQ(created.count(), 1);
    // A request for a new poll has the same four arguments as the row signals: kind 0, no address,
    // no id and status 0.
    EXPECT_EQ(created.takeFirst(), (QList<QVariant>{0, "", "", 0}));
    page.setManagePower(false);
    EXPECT_TRUE(page.newVoteButton()->isHidden());
    // The header's columns do not move with the role (the rows' do not).
    operation->parentWidget()->layout()->activate();
    EXPECT_EQ(operation->x(), operationAt);

    RVoteListCopy list;
    list.items = polls(3);
    page.setVoteList(list);
    EXPECT_EQ(page.model()->rowCount(), 3);
    // A painted row is drawn from the row widget, filled with that row.
    // (The view lays its rows out later: grabbed until they are painted.)
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Grabbing the viewport makes it paint at once. The rows share one widget and are
            // painted in order, so after a full paint it holds the third poll.
            page.listView()->viewport()->grab();
            return page.delegate()->rowWidget()->nameLabel()->text() == "poll 2";
        },
        30000))
        << "the last painted row fills the row widget";
    // A click on a row never selects it.
    const QRect first = page.listView()->visualRect(page.model()->index(0));
    QTest::mouseClick(page.listView()->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
    EXPECT_TRUE(page.listView()->selectionModel()->selectedIndexes().isEmpty());
    // A shorter list replaces the former one: three rows become one, not four.
    list.items = polls(1);
    page.setVoteList(list);
    EXPECT_EQ(page.model()->rowCount(), 1);
    page.clearVoteList();
    EXPECT_EQ(page.model()->rowCount(), 0);
}
