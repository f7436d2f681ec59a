// The list page's two heads (the tab head and the detail head bar) and the
// two tab pages with their placeholder.
#include "plugins/meetingpage/meetlist/DeleteMeetWidget.h"
#include "plugins/meetingpage/meetlist/MeetListDelegates.h"
#include "plugins/meetingpage/meetlist/MeetListHead.h"
#include "plugins/meetingpage/meetlist/MeetListHistoryItem.h"
#include "plugins/meetingpage/meetlist/MeetListHistoryPage.h"
#include "plugins/meetingpage/meetlist/MeetListMineWidget.h"
#include "plugins/meetingpage/meetlist/MeetListModels.h"
#include "plugins/meetingpage/meetlist/MeetingPageHead.h"
#include "plugins/meetingpage/meetlist/NoMeetListHistoyPage.h"
#include "plugins/meetingpage/pages/MeetListWidget.h"
#include "plugins/meetingpage/pages/ScheduleMeeting.h"
#include "plugins/meetingpage/widgets/MeetingHeader.h"
#include "plugins/meetingpage/widgets/PelmarkTitleBarWidget.h"
#include "testsupport/GtestWait.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Pelmark;

namespace {

slothjson::RMeetListItem_t meeting(const char *start, int owner, const char *name)
{
    slothjson::RMeetListItem_t e;
    e.meetingtime.starttime = start;
    e.meetoption.meetingOwner = owner;
    e.meetoption.confName = name;
    e.meetoption.confId = std::string("id-") + name;
    e.meetoption.thirdConfId = std::string("num-") + name;
    e.meetoption.confPwd = std::string("pwd-") + name;
    e.othermessage.hasStarted = false;
    return e;
}

slothjson::PelmarkLists_t lists(std::initializer_list<slothjson::RMeetListItem_t> entries)
{
    slothjson::PelmarkLists_t l;
    l.meetlists.assign(entries.begin(), entries.end());
    return l;
}

QStringList names(const RMeetRowsModel &model)
{
    QStringList out;
    for (int i = 0; i < model.meetingCount(); ++i)
        out << model.itemAt(i)->confName;
    return out;
}

// Row heights come from the skin's sheet; here the rows get the height of
// the normal skin.
void tallRows(QListView *view)
{
    view->setStyleSheet(view->styleSheet() +
                        QStringLiteral("QListView::item { min-height: 84px; max-height: 84px; }"));
}

} // namespace

TEST(MeetListHead, TheChosenTabIsDrawnAndReportedAgainOnEveryRefill)
{
    MeetListHead head;
    head.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&head, ::testsupport::kWaitLimitMs));
    // After construction no underline shows until a tab is drawn.
    EXPECT_FALSE(head.underline(0)->isVisible());
    EXPECT_FALSE(head.underline(1)->isVisible());
    QSignalSpy tab(&head, &MeetListHead::signal_templeButtonClicked);

    const struct
    {
        int flag;
        bool secondDrawn;
    } rows[] = {{1, true}, {0, false}, {5, true}};
    for (const auto &r : rows) {
        tab.clear();
        head.slot_Button(r.flag);
        ASSERT_EQ(tab.count(), 1) << r.flag;
        EXPECT_EQ(tab.at(0).at(0).toInt(), r.flag);
        EXPECT_EQ(head.currentTabFlag(), r.flag);
        EXPECT_EQ(head.underline(1)->isVisible(), r.secondDrawn) << r.flag;
        EXPECT_EQ(head.underline(0)->isVisible(), !r.secondDrawn) << r.flag;
        EXPECT_EQ(head.tabButton(1)->property("ButtonStyle").toInt(), r.secondDrawn ? 1 : 0);
        EXPECT_EQ(head.tabButton(0)->property("ButtonStyle").toInt(), r.secondDrawn ? 0 : 1);
    }

    // A refill keeps the tab chosen last and reports it again.
    head.slot_Button(1);
    tab.clear();
    head.setTabTexts("Meet List(3)", "I arranged(1)");
    ASSERT_EQ(tab.count(), 1);
    EXPECT_EQ(tab.at(0).at(0).toInt(), 1);
    EXPECT_EQ(head.tabButton(0)->text(), "Meet List(3)");
    EXPECT_EQ(head.tabButton(1)->text(), "I arranged(1)");
    EXPECT_TRUE(head.underline(1)->isVisible());

    // A click on a tab button chooses it; a click on the chosen one reports
    // it again.
    tab.clear();
    QTest::mouseClick(head.tabButton(0), Qt::LeftButton);
    QTest::mouseClick(head.tabButton(0), Qt::LeftButton);
    ASSERT_EQ(tab.count(), 2);
    EXPECT_EQ(tab.at(1).at(0).toInt(), 0);

    // Disabled tabs stay in sight but take no click; hidden, the underlines
    // go with them.
    head.showTabs(false);
    EXPECT_TRUE(head.tabButton(0)->isVisible());
    EXPECT_FALSE(head.tabButton(1)->isEnabled());
    tab.clear();
    QTest::mouseClick(head.tabButton(1), Qt::LeftButton);
    EXPECT_EQ(tab.count(), 0);
    head.hideTabs();
    for (int t : {0, 1}) {
        EXPECT_FALSE(head.tabButton(t)->isVisible());
        EXPECT_FALSE(head.underline(t)->isVisible());
    }
    head.showTabs(true);
    EXPECT_TRUE(head.tabButton(1)->isEnabled());

    // The window buttons only report.
    QSignalSpy title(&head, &MeetListHead::signal_titleBarButtonClicked);
    head.titleBar()->button(eButtonClose)->click();
    ASSERT_EQ(title.count(), 1);
    EXPECT_EQ(title.at(0).at(0).toInt(), int(eButtonClose));
    EXPECT_TRUE(head.isVisible());
}

TEST(MeetingPageHead, EachPairSendsItsActionAndTheOwnerSeesEditAndDelete)
{
    MeetingPageHead head;
    head.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&head, ::testsupport::kWaitLimitMs));
    QSignalSpy action(&head, &MeetingPageHead::signal_pageButton);
    for (int a = MeetingPageHead::Return; a <= MeetingPageHead::Delete; ++a) {
        for (bool icon : {true, false}) {
            action.clear();
            QPushButton *b = head.actionButton(a, icon);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->accessibleName(), b->objectName());
            QTest::mouseClick(b, Qt::LeftButton);
            ASSERT_EQ(action.count(), 1) << a << icon;
            EXPECT_EQ(action.at(0).at(0).toInt(), a);
        }
    }
    EXPECT_EQ(head.actionButton(4), nullptr);
    action.clear();
    QMetaObject::invokeMethod(&head, "slot_pageButton", Q_ARG(int, 4));
    EXPECT_EQ(action.count(), 0);

    // The editor hides share, edit and delete; back on a meeting of someone
    // else the share pair returns alone.
    head.setActionButtonsVisible(false);
    for (int a : {1, 2, 3})
        EXPECT_FALSE(head.actionButton(a)->isVisible()) << a;
    EXPECT_TRUE(head.actionButton(MeetingPageHead::Return)->isVisible());
    head.setOwnerButtonsVisible(false);
    EXPECT_TRUE(head.actionButton(MeetingPageHead::Share)->isVisible());
    EXPECT_TRUE(head.actionButton(MeetingPageHead::Share, true)->isVisible());
    EXPECT_FALSE(head.actionButton(MeetingPageHead::Edit)->isVisible());
    EXPECT_FALSE(head.actionButton(MeetingPageHead::Delete, true)->isVisible());
    head.setOwnerButtonsVisible(true);
    EXPECT_TRUE(head.actionButton(MeetingPageHead::Delete)->isVisible());

    // While a confirmation is up nothing takes a click.
    head.setButtonsEnabled(false);
    action.clear();
    QTest::mouseClick(head.actionButton(MeetingPageHead::Delete), Qt::LeftButton);
    QTest::mouseClick(head.actionButton(MeetingPageHead::Return, true), Qt::LeftButton);
    EXPECT_EQ(action.count(), 0);
    head.setButtonsEnabled(true);
    QTest::mouseClick(head.actionButton(MeetingPageHead::Return), Qt::LeftButton);
    EXPECT_EQ(action.count(), 1);

    QSignalSpy title(&head, &MeetingPageHead::signal_titleBarButtonClicked);
    head.titleBar()->button(eButtonMin)->click();
    ASSERT_EQ(title.count(), 1);
    EXPECT_EQ(title.at(0).at(0).toInt(), int(eButtonMin));
}

TEST(MeetListTabPages, TheFirstTabListsEveryOwnersMeetingsStartedFirst)
{
    MeetListHistoryPage page;
    EXPECT_EQ(page.objectName(), "meetHistoryPage");
    auto started = meeting("2026-05-01 09:00:00", 2, "B");
    started.othermessage.hasStarted = true;
    page.setMeetList(lists({meeting("2026-05-02 09:00:00", 1, "A"), started,
                            meeting("2026-05-03 09:00:00", 0, "Hidden"),
                            meeting("2026-05-03 09:00:00", 1, "D")}));
    EXPECT_EQ(page.meetingCount(), 3);
    EXPECT_EQ(names(*page.listModel()), QStringList({"B", "D", "A"}));
    EXPECT_EQ(page.listView()->model()->rowCount(), 3);

    // A reply of unlisted meetings only empties the tab.
    page.setMeetList(lists({meeting("2026-05-02 09:00:00", 0, "X")}));
    EXPECT_EQ(page.meetingCount(), 0);

    // Presses on the painted rows come out of the page.
    page.setMeetList(lists({meeting("2026-05-02 09:00:00", 2, "A")}));
    tallRows(page.listView());
    page.resize(600, 300);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page, ::testsupport::kWaitLimitMs));
    QSignalSpy more(&page, &MeetListHistoryPage::signal_More);
    QSignalSpy owner(&page, &MeetListHistoryPage::signal_joinMeetOwner);
    const QRect row = page.listView()->visualRect(page.listModel()->index(0, 0));
    ASSERT_TRUE(row.isValid());
    QTest::mousePress(page.listView()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(row.right() - 30, row.top() + 20));
    ASSERT_EQ(more.count(), 1);
    EXPECT_EQ(more.at(0).at(0).toString(), "id-A");
    EXPECT_EQ(more.at(0).at(1).toInt(), 2);
    QTest::mousePress(page.listView()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(row.left() + row.width() - 120, row.top() + 20));
    ASSERT_EQ(owner.count(), 1);
    EXPECT_EQ(owner.at(0).at(1).toString(), "pwd-A");

    // Cleared, the view has no row a press could reach.
    page.clearMeetList();
    EXPECT_EQ(page.listView()->model()->rowCount(), 0);
    more.clear();
    QTest::mousePress(page.listView()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(row.right() - 30, row.top() + 20));
    EXPECT_EQ(more.count(), 0);
}

TEST(MeetListTabPages, TheArrangedTabCountsOwnMeetingsAndShowsThePlaceholderWithout)
{
    MeetListMineWidget mine;
    EXPECT_EQ(mine.objectName(), "meetListmyPage");
    EXPECT_EQ(mine.emptyPage()->objectName(), "widget");
    EXPECT_EQ(mine.emptyPage()->textLabel()->text(), "Conference list is empty");
    EXPECT_EQ(mine.stack()->currentIndex(), 0);

    // Owners 0 and 2 are not the user's: the placeholder stays.
    mine.setMeetCount(0);
    mine.setMeetList(
        lists({meeting("2026-05-02 09:00:00", 0, "A"), meeting("2026-05-02 09:00:00", 2, "B")}));
    EXPECT_EQ(mine.meetingCount(), 0);
    EXPECT_EQ(mine.stack()->currentIndex(), 0);

    mine.setMeetCount(0);
    mine.setMeetList(lists(
        {meeting("2026-05-02 09:00:00", 1, "May2"), meeting("2026-05-03 09:00:00", 1, "May3"),
         meeting("2026-05-01 09:00:00", 1, "May1"), meeting("2026-05-02 09:00:00", 1, "May2b")}));
    EXPECT_EQ(names(*mine.listModel()), QStringList({"May3", "May2", "May2b", "May1"}));
    EXPECT_EQ(mine.stack()->currentIndex(), 1);

    // The counter is the caller's: without a reset an empty reply still
    // shows the (now empty) list.
    mine.setMeetList(lists({}));
    EXPECT_EQ(mine.meetingCount(), 0);
    EXPECT_EQ(mine.stack()->currentIndex(), 1);
    mine.setMeetCount(0);
    mine.setMeetList(lists({}));
    EXPECT_EQ(mine.stack()->currentIndex(), 0);

    // A join on a row of the user's own carries the password.
    mine.setMeetCount(0);
    mine.setMeetList(lists({meeting("2026-05-02 09:00:00", 1, "Own")}));
    tallRows(mine.listView());
    mine.resize(600, 300);
    mine.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mine, ::testsupport::kWaitLimitMs));
    QSignalSpy owner(&mine, &MeetListMineWidget::signal_joinMeetOwner);
    QSignalSpy more(&mine, &MeetListMineWidget::signal_More);
    const QRect row = mine.listView()->visualRect(mine.listModel()->index(0, 0));
    QTest::mousePress(mine.listView()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(row.left() + row.width() - 120, row.top() + 20));
    ASSERT_EQ(owner.count(), 1);
    EXPECT_EQ(owner.at(0).at(0).toString(), "num-Own");
    QTest::mousePress(mine.listView()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(row.right() - 30, row.top() + 20));
    ASSERT_EQ(more.count(), 1);
    EXPECT_EQ(more.at(0).at(0).toString(), "id-Own");

    // The scroll bar shows while the pointer is over the list.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(mine.listView(), &enter);
    EXPECT_FALSE(mine.listView()->verticalScrollBar()->isHidden());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(mine.listView(), &leave);
    EXPECT_TRUE(mine.listView()->verticalScrollBar()->isHidden());
}

// Both tabs' rows take their hover look ("Join Meeting", "More") when the
// pointer comes over them in the widgets the program shows: item views learn
// which row is under the pointer from hover events, which their viewports
// must ask for.
TEST(MeetListTabs, ARowUnderThePointerShowsItsHoverLook)
{
    struct Tab
    {
        const char *name;
        std::function<QWidget *(QListView *&, RMeetRowDelegate *&, RMeetRowsModel *&)> make;
    };
    const Tab tabs[] = {
        {"mine",
         [](QListView *&view, RMeetRowDelegate *&delegate, RMeetRowsModel *&model) -> QWidget * {
             auto *mine = new MeetListMineWidget;
             mine->setMeetCount(0);
             mine->setMeetList(lists({meeting("2026-05-02 09:00:00", 1, "Own")}));
             view = mine->listView();
             delegate = mine->listDelegate();
             model = mine->listModel();
             return mine;
         }},
        {"history",
         [](QListView *&view, RMeetRowDelegate *&delegate, RMeetRowsModel *&model) -> QWidget * {
             auto *page = new MeetListHistoryPage;
             auto started = meeting("2026-05-01 09:00:00", 2, "Started");
             started.othermessage.hasStarted = true;
             page->setMeetList(lists({started}));
             view = page->listView();
             delegate = page->listDelegate();
             model = page->listModel();
             return page;
         }},
    };
    for (const Tab &tab : tabs) {
        SCOPED_TRACE(tab.name);
        QListView *view = nullptr;
        RMeetRowDelegate *delegate = nullptr;
        RMeetRowsModel *model = nullptr;
        std::unique_ptr<QWidget> page(tab.make(view, delegate, model));
        ASSERT_EQ(model->rowCount(), 1);
        tallRows(view);
        page->resize(652, 300);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get(), ::testsupport::kWaitLimitMs));
        auto *join = delegate->rowTemplate()->findChild<QLabel *>("labelJoin");
        ASSERT_NE(join, nullptr);
        // Painted at rest first: no join.
        QUENLOR_WAIT_UNTIL(delegate->cachedRows() > 0);
        EXPECT_FALSE(join->isVisibleTo(delegate->rowTemplate()));
        const QImage rest = view->viewport()->grab().toImage();

        const QRect row = view->visualRect(model->index(0, 0));
        ASSERT_TRUE(row.isValid());
        // Moved through the window, as the platform delivers a real pointer.
        QTest::mouseMove(page->windowHandle(), view->viewport()->mapTo(page.get(), row.center()));
        QUENLOR_WAIT_UNTIL(join->isVisibleTo(delegate->rowTemplate()));
        EXPECT_EQ(join->text(), "Join Meeting  ");
        EXPECT_EQ(join->property("HoverState").toInt(), 1);
        EXPECT_NE(view->viewport()->grab().toImage(), rest);

        // Below the last row the row is drawn at rest again.
        QTest::mouseMove(page->windowHandle(),
                         view->viewport()->mapTo(page.get(), QPoint(10, row.bottom() + 60)));
        QUENLOR_WAIT_UNTIL(view->viewport()->grab().toImage() == rest);
    }
}

// The list page: the tab head over the lists, the action bar over a meeting
// and its editor; back from a meeting the tab chosen last shows again.
TEST(MeetListPageHeads, TheHeadFollowsTheContentAndTheLastTabComesBack)
{
    MeetListWidget list;
    list.resize(900, 700);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list, ::testsupport::kWaitLimitMs));
    EXPECT_EQ(list.currentView(), MeetListWidget::WaitView);
    EXPECT_EQ(list.currentHead(), 0);
    const auto reply = lists(
        {meeting("2026-05-02 09:00:00", 1, "Own"), meeting("2026-05-03 09:00:00", 2, "Theirs")});
    list.setMeetList(reply);
    EXPECT_EQ(list.currentView(), MeetListWidget::FirstTab);
    EXPECT_EQ(list.tabButton(0)->text(), "Meet List(2)");
    EXPECT_EQ(list.tabButton(1)->text(), "I arranged(1)");
    QTest::mouseClick(list.tabButton(1), Qt::LeftButton);
    EXPECT_EQ(list.currentView(), MeetListWidget::SecondTab);

    slothjson::PelmarkListDetial_t own;
    own.meetlist = reply.meetlists[0];
    list.showMeetDetail(own);
    EXPECT_EQ(list.currentView(), MeetListWidget::DetailView);
    EXPECT_EQ(list.currentHead(), 1);
    for (int a = MeetingPageHead::Return; a <= MeetingPageHead::Delete; ++a)
        EXPECT_TRUE(list.pageHead()->actionButton(a)->isVisible()) << a;

    // The delete prompt holds the whole bar until it is answered.
    QTest::mouseClick(list.detailDeleteButton(), Qt::LeftButton);
    ASSERT_NE(list.deleteDialog(), nullptr);
    EXPECT_TRUE(list.deleteDialog()->isVisible());
    for (int a = MeetingPageHead::Return; a <= MeetingPageHead::Delete; ++a)
        EXPECT_FALSE(list.pageHead()->actionButton(a)->isEnabled()) << a;
    QTest::mouseClick(list.deleteDialog()->findChild<QPushButton *>("dcanelpushButton"),
                      Qt::LeftButton);
    EXPECT_TRUE(list.editBackButton()->isEnabled());

    // The editor keeps only return; back without a change is the detail.
    QTest::mouseClick(list.detailEditButton(), Qt::LeftButton);
    ASSERT_EQ(list.currentView(), MeetListWidget::EditView);
    EXPECT_EQ(list.currentHead(), 1);
    EXPECT_TRUE(list.editBackButton()->isVisible());
    EXPECT_FALSE(list.editWidget()->isHeaderVisible()) << "one title bar, the page's";
    EXPECT_FALSE(list.detailShareButton()->isVisible());
    EXPECT_FALSE(list.detailDeleteButton()->isVisible());
    QTest::mouseClick(list.editBackButton(), Qt::LeftButton);
    EXPECT_EQ(list.currentView(), MeetListWidget::DetailView);
    EXPECT_TRUE(list.detailShareButton()->isVisible());
    EXPECT_TRUE(list.detailEditButton()->isVisible());

    // Share goes out with the meeting's number and password.
    QSignalSpy share(&list, &MeetListWidget::signal_ShareAddress);
    QTest::mouseClick(list.pageHead()->actionButton(MeetingPageHead::Share, true), Qt::LeftButton);
    ASSERT_EQ(share.count(), 1);
    EXPECT_EQ(share.at(0).at(0).toString(), "num-Own");
    EXPECT_EQ(share.at(0).at(1).toString(), "pwd-Own");

    // Return: the tab chosen last, under the tab head.
    QTest::mouseClick(list.editBackButton(), Qt::LeftButton);
    EXPECT_EQ(list.currentView(), MeetListWidget::SecondTab);
    EXPECT_EQ(list.currentHead(), 0);

    // Someone else's meeting: share only.
    slothjson::PelmarkListDetial_t theirs;
    theirs.meetlist = reply.meetlists[1];
    list.showMeetDetail(theirs);
    EXPECT_TRUE(list.detailShareButton()->isVisible());
    EXPECT_FALSE(list.detailEditButton()->isVisible());
    EXPECT_FALSE(list.detailDeleteButton()->isVisible());
    // A refill of the lists behind a detail still listed keeps the detail
    // and its bar; the tab titles follow the reply.
    list.setMeetList(lists({reply.meetlists[1]}));
    EXPECT_EQ(list.currentView(), MeetListWidget::DetailView);
    EXPECT_EQ(list.currentHead(), 1);
    EXPECT_EQ(list.tabButton(0)->text(), "Meet List(1)");
    EXPECT_EQ(list.tabButton(1)->text(), "I arranged(0)");

    // A join by number only (the arranged tab's form for a meeting that is
    // not the user's) asks for the password first, and not during a meeting.
    QSignalSpy ask(&list, &MeetListWidget::signal_getMeetingHasPwd);
    QSignalSpy joinOwner(&list, &MeetListWidget::signal_joinMeetingOwner);
    auto *mine = list.findChild<MeetListMineWidget *>();
    ASSERT_NE(mine, nullptr);
    Q_EMIT mine->signal_joinMeet("81230001");
    ASSERT_EQ(ask.count(), 1);
    EXPECT_EQ(ask.at(0).at(0).toString(), "81230001");
    EXPECT_EQ(joinOwner.count(), 0);
    list.setJoinAllowed(false);
    Q_EMIT mine->signal_joinMeet("81230001");
    EXPECT_EQ(ask.count(), 1);
    EXPECT_NE(list.tipDialog(), nullptr);
    list.setJoinAllowed(true);

    // A failed detail answer goes back to the tab chosen last.
    list.returnToMeetList();
    EXPECT_EQ(list.currentView(), MeetListWidget::SecondTab);
    EXPECT_EQ(list.currentHead(), 0);
}

namespace {

// Counts the hide events a widget gets.
class HideCounter : public QObject
{
public:
    explicit HideCounter(QWidget *watched) { watched->installEventFilter(this); }
    int hides = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            ++hides;
        return false;
    }
};

} // namespace

TEST(MeetListPageHeads, AListReplyBehindAnEditorOrADetailNeverHidesThem)
{
    MeetListWidget list;
    list.resize(900, 700);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list, ::testsupport::kWaitLimitMs));
    const auto reply = lists(
        {meeting("2026-05-02 09:00:00", 1, "Own"), meeting("2026-05-03 09:00:00", 2, "Theirs")});
    list.setMeetList(reply);
    slothjson::PelmarkListDetial_t own;
    own.meetlist = reply.meetlists[0];
    list.showMeetDetail(own);

    // The detail of a meeting still listed: not a moment on a tab page.
    HideCounter detail(list.detailView());
    list.setMeetList(reply);
    EXPECT_EQ(list.currentView(), MeetListWidget::DetailView);
    EXPECT_EQ(detail.hides, 0);
    EXPECT_EQ(list.currentHead(), 1);
    EXPECT_EQ(list.tabButton(1)->text(), "I arranged(1)");

    // The editor: its open calendars and pickers go with a hide.
    QTest::mouseClick(list.detailEditButton(), Qt::LeftButton);
    ASSERT_EQ(list.currentView(), MeetListWidget::EditView);
    HideCounter editor(list.editWidget());
    list.setMeetList(lists({reply.meetlists[1]}));
    EXPECT_EQ(list.currentView(), MeetListWidget::EditView);
    EXPECT_EQ(list.tabButton(0)->text(), "Meet List(1)");
    EXPECT_EQ(list.tabButton(1)->text(), "I arranged(0)");
    list.setMeetList(lists({}));
    EXPECT_EQ(list.currentView(), MeetListWidget::EditView);
    EXPECT_EQ(editor.hides, 0);
    EXPECT_EQ(list.currentHead(), 1);

    // Back from the editor and the detail: the tab chosen last, with the
    // titles of the last reply.
    list.setMeetList(reply);
    QTest::mouseClick(list.editBackButton(), Qt::LeftButton);
    ASSERT_EQ(list.currentView(), MeetListWidget::DetailView);
    QTest::mouseClick(list.editBackButton(), Qt::LeftButton);
    EXPECT_EQ(list.currentView(), MeetListWidget::FirstTab);
    EXPECT_EQ(list.currentHead(), 0);
    EXPECT_TRUE(list.tabButton(0)->isVisible());
    EXPECT_EQ(list.tabButton(0)->text(), "Meet List(2)");
}

TEST(PelmarkTitleBar, EachButtonActsOnTheParentOrReportsAsItsFlagsSay)
{
    const struct
    {
        bool all, min, setting;
        int button;
        int reported; // 0: nothing reported
        bool minimised, closed;
    } cases[] = {
        {false, false, false, eButtonMin, 0, true, false},
        {false, false, false, eButtonClose, 0, false, true},
        {false, false, false, eButtonSetting, 0, false, false},
        {false, true, false, eButtonMin, eButtonMin, false, false},
        {false, true, false, eButtonClose, 0, false, true},
        {false, false, true, eButtonSetting, eButtonSetting, false, false},
        {true, false, false, eButtonClose, eButtonClose, false, false},
        {true, false, false, eButtonMin, eButtonMin, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "flags " << c.all << c.min << c.setting << ", button " << c.button);
        QWidget parent;
        auto *bar = new PelmarkTitleBarWidget(&parent);
        bar->setBtnControlPowerIsByParent(c.all);
        bar->setMinBtnControlPowerIsByParent(c.min);
        bar->setSettingBtnControlPowerIsByParent(c.setting);
        parent.show();
        QSignalSpy reported(bar, &PelmarkTitleBarWidget::signal_buttonClicked);
        bar->button(c.button)->click();
        ASSERT_EQ(reported.size(), c.reported ? 1 : 0);
        if (c.reported) {
            EXPECT_EQ(reported.at(0).at(0).toInt(), c.reported);
        }
        EXPECT_EQ(bool(parent.windowState() & Qt::WindowMinimized), c.minimised);
        EXPECT_EQ(!parent.isVisible(), c.closed);
    }
}

// A page's header holds the window's title bar, whose minimise and close only
// report their clicks: the page's window stays as it is.
TEST(MeetingHeaderBar, MinimiseAndCloseOnlyReportTheirFlags)
{
    QWidget window;
    auto *header = new MeetingHeader(&window);
    header->setTitle(QStringLiteral("Join Meeting"));
    window.show();
    auto *bar = header->findChild<PelmarkTitleBarWidget *>(QStringLiteral("titleBarWidget"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar, header->titleBar());
    EXPECT_TRUE(bar->isBtnControlPowerByParent());
    EXPECT_FALSE(bar->button(eButtonSetting)->isVisible()) << "no settings in a header";
    QSignalSpy reported(header, &MeetingHeader::signal_titleBarButtonClicked);
    for (int flag : {eButtonMin, eButtonClose}) {
        SCOPED_TRACE(flag);
        reported.clear();
        QTest::mouseClick(bar->button(flag), Qt::LeftButton);
        ASSERT_EQ(reported.size(), 1);
        EXPECT_EQ(reported.at(0).at(0).toInt(), flag);
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(window.windowState() & Qt::WindowMinimized);
    }
    // The bar on top, the title under it, the line at the bottom.
    auto *title = header->findChild<QLabel *>(QStringLiteral("titleName"));
    auto *line = header->findChild<QFrame *>(QStringLiteral("bottomLine"));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(header->title(), QStringLiteral("Join Meeting"));
    EXPECT_GE(title->geometry().top(), bar->geometry().bottom());
    EXPECT_GE(line->geometry().top(), title->geometry().bottom());
    EXPECT_EQ(line->geometry().bottom(), header->rect().bottom());
    header->setBottomLineStyleSheet(QStringLiteral("background: transparent;"));
    EXPECT_EQ(line->styleSheet(), QStringLiteral("background: transparent;"));
}

TEST(PelmarkTitleBar, ABarIsSeeThroughAndStartsInTheSkinsLook)
{
    QWidget parent;
    auto *bar = new PelmarkTitleBarWidget(&parent);
    EXPECT_TRUE(bar->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(bar->windowTitle(), QStringLiteral("PelmarkTitleBarWidget"));
    EXPECT_TRUE(bar->isButtonCustomStyle());
    EXPECT_TRUE(bar->button(eButtonMin)->text().isEmpty());
    EXPECT_TRUE(bar->button(eButtonClose)->text().isEmpty());
    bar->setButtonCustomStyle(false);
    EXPECT_FALSE(bar->isButtonCustomStyle());
    EXPECT_FALSE(bar->button(eButtonMin)->icon().isNull());
    EXPECT_FALSE(bar->button(eButtonClose)->icon().isNull());
}

TEST(PelmarkTitleBar, ButtonsAreNamedAndHiddenOneByOne)
{
    QWidget parent;
    auto *bar = new PelmarkTitleBarWidget(&parent);
    EXPECT_EQ(bar->button(eButtonSetting)->accessibleName(), QStringLiteral("titleBarSettingBtn"));
    EXPECT_EQ(bar->button(eButtonMin)->accessibleName(), QStringLiteral("titleBarMinBtn"));
    EXPECT_EQ(bar->button(eButtonClose)->accessibleName(), QStringLiteral("titleBarCloseBtn"));
    parent.show();
    bar->setSettingVisible(true);
    bar->setHideButton(3);
    for (int flag : {eButtonSetting, eButtonMin, eButtonClose})
        EXPECT_TRUE(bar->button(flag)->isVisible()) << "3 names no button";
    bar->setHideButton(eButtonMin);
    EXPECT_FALSE(bar->button(eButtonMin)->isVisible());
    EXPECT_TRUE(bar->button(eButtonClose)->isVisible());
    bar->setTitleButtonVisible(false);
    for (int flag : {eButtonSetting, eButtonMin, eButtonClose})
        EXPECT_FALSE(bar->button(flag)->isVisible());
}
