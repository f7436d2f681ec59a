// The address-book window, its widgets and its loading worker against a
// scripted message process and an address book of our own.
#include "plugins/addressbook/tests/AddressBookFakes.h"

#include "foundation/ui/UiHelpers.h"
#include "messages/RGroupUniqueId_t.h"
#include "messages/RParticipant_t.h"
#include "messages/RPluginLoadedInfo_t.h"
#include "messages/RRosterFinished_t.h"
#include "messages/RRosterGroupMember_Response_t.h"
#include "messages/RRosterMember_Request_t.h"
#include "messages/RRostersRestful_Response_t.h"
#include "messages/RRtcClientConfigRsp_t.h"
#include "messages/RSingleValue_int_t.h"
#include "platform/corelib/RApp.h"
#include "platform/plugincore/RAppCustomConfig.h"
#include "platform/plugincore/RWorkerThread.h"
#include "plugins/addressbook/Belvord.h"
#include "plugins/addressbook/BelvordMessages.h"
#include "plugins/addressbook/BelvordPages.h"
#include "plugins/addressbook/BelvordWindow.h"
#include "plugins/addressbook/RContactDetailWidget.h"
#include "plugins/addressbook/RContactItem.h"
#include "plugins/addressbook/RContactsListWidget.h"
#include "testsupport/GtestWait.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <atomic>
#include <gtest/gtest.h>

#include <memory>

using BelvordMsg::Messages::encode;

namespace {

// Builds one group record. In this test data a parent of -1 puts the group directly under its
// book, and a record with id -1, parent -1 and an empty name fills the child half of a pair when
// the group has no children.
slothjson::RRosterGroupNew_t group(int id, int parent, const std::string &name)
{
    slothjson::RRosterGroupNew_t g;
    g.id = id;
    g.parentId = parent;
    g.name = name;
    return g;
}

// Builds a book from pairs of a group and one of its children; each pair becomes one subGroups
// entry, with the first as curGroup and the second as subGroup. An empty vector gives a book
// without groups, as Partners has in the fixture.
slothjson::RRosterGroups_t
book(int id, const std::string &name,
     const std::vector<std::pair<slothjson::RRosterGroupNew_t, slothjson::RRosterGroupNew_t>>
         &records)
{
    slothjson::RRosterGroups_t b;
    b.rosterInfo.id = id;
    b.rosterInfo.name = name;
    for (const auto &r : records) {
        slothjson::RRosterSubGroup_Options_t o;
        o.curGroup = r.first;
        o.subGroup = r.second;
        b.subGroups.push_back(o);
    }
    return b;
}

// Makes members with consecutive ids, so members(3, 100, 10) yields 100, 101 and 102 in group 10.
// The id, the name and the account all derive from the same number, which lets a test recognise a
// row by its id alone.
slothjson::RMemberListNew_t members(int count, int firstId, int groupId, int invisibleEvery = 0)
{
    slothjson::RMemberListNew_t list;
    for (int i = 0; i < count; ++i) {
        slothjson::RRosterMemberNew_t m;
        m.id = firstId + i;
        m.options.id = m.id;
        m.options.groupId = groupId;
        m.options.name = "member " + std::to_string(m.id);
        m.options.account = "m" + std::to_string(m.id);
        // With invisibleEvery at 3 the members at i = 2, 5, 8 and so on are invisible, so 300
        // members leave 200 visible. A value of 1 hides all of them, because i % 1 is 0 for any i,
        // and 0 hides none and also keeps the modulo from dividing by zero.
        m.options.invisible =
            (invisibleEvery > 0 && i % invisibleEvery == invisibleEvery - 1) ? 1 : 0;
        list.member_list.push_back(m);
    }
    // The total counts the invisible members too, so it can be larger than the number of rows a
    // list shows.
    list.total = count;
    return list;
}

// Encodes a number the way the percent push carries it.
std::string intValue(int v)
{
    slothjson::RSingleValue_int_t value;
    value.value = v;
    return encode(value);
}

// One window over the fakes: a company of two books, book 1 with sales (10)
// and its team (11), and members in sales and the team.
struct Fixture
{
    // departments answers the first read of the books, children[10] the expansion of group 10, and
    // members the selection of a group. Export (12) occurs only in children[10], so a test must
    // expand Sales before it can find or select that group. The groups hold 3, 2 and 4 members,
    // which lets a row count tell whose list is shown.
    Fixture()
    {
        bookData.departments = {book(1, "Acme",
                                     {{group(10, -1, "Sales"), group(11, 10, "Team")},
                                      {group(20, -1, "Support"), group(-1, -1, "")}}),
                                book(2, "Partners", {})};
        bookData.children[10] = {book(1, "Acme",
                                      {{group(11, 10, "Team"), group(-1, -1, "")},
                                       {group(12, 10, "Export"), group(-1, -1, "")}})};
        bookData.members[10] = members(3, 100, 10);
        bookData.members[11] = members(2, 200, 11);
        bookData.members[12] = members(4, 300, 12);
        // The window comes last, when the book is filled and the config points at the bus and the
        // book.
        window = std::make_unique<BelvordWindow>(&config);
    }
    ~Fixture()
    {
        // A test can end early, through a failed ASSERT, while a read is still held. Opening the
        // book first lets that read return; then the window goes, and then the worker threads are
        // ended while the book they read still exists.
        bookData.open();
        window.reset();
        // The window does not wait for its worker; the book it reads goes
        // with the fixture, as the host's goes after its plug-ins.
        RWorkerThread::endAll();
    }
    // Announces the end of a download. The window answers by reading the departments on its
    // worker, so callers go on with waitIdle() or, when the book is closed, with waitEntered().
    void finishDownload(bool changed = true)
    {
        slothjson::RRosterFinished_t done;
        done.have_changed = changed;
        bus.push("rrazuvoda:rrosters:finished", encode(done));
    }
    // Waits for the window's worker and for a pending expansion, then runs the events still
    // queued. A fatal failure inside a helper returns from the helper alone, so callers wrap this
    // in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void waitIdle()
    {
        QUENLOR_WAIT_UNTIL(!window->threadRunning() && !window->expansionPending());
        QCoreApplication::processEvents();
    }
    // Yields an invalid index when the tree has no such item. The tests pass kind 1 for groups.
    // When two books share a group id, this lookup cannot say which one is meant, so such a test
    // goes through the model's rows instead.
    QModelIndex indexOf(int id, int kind)
    {
        QStandardItem *item = window->findItemByIdAndKind(id, kind);
        return item ? item->index() : QModelIndex();
    }

    // The order of these members matters: config holds pointers to bus and bookData, and the
    // window one to config. Members are destroyed in reverse, so each pointer's target outlives
    // its holder.
    FakeProcess bus;
    FakeAddressBook bookData;
    FakeConfig config{&bus, &bookData};
    std::unique_ptr<BelvordWindow> window;
};

} // namespace

// All steps run on one window, so a row's expected state depends on the rows above it; moving or
// inserting a step changes what the later ones must say.
TEST(BelvordDownload, StateFollowsTheRosterPushes)
{
    struct Step
    {
        // The part after "percent:" is the number pushed. "reloadPush" comes from the home page
        // plug-in and "reloadPushOther" from another sender.
        const char *event; // percent:N, failed, reloadButton, reloadPush, reloadPushOther, finished
        // Tree page 0 is the tree and 1 the download tip. The content side starts on page 2, goes
        // to 3 with the first progress push and is still there after the download has finished.
        int treePage, contentPage;
        // After a failure the error stays through later percent pushes; a reload clears it.
        // reloading then lasts until the next percent push: "percent:0" ends it although the
        // number shown is 0 before and after.
        bool error, shown, reloading;
        // The percent the tip shows, not the one pushed. A pushed 100 shows as 99, since the
        // finished push alone completes the download. A failure sets it to 0, and the 50 pushed
        // after the failure is ignored, as is the 70 pushed after completion, which leaves 40.
        int percent;
        // A running total over the steps. The first press of the button sends one reload message
        // and a second press while reloading sends none; a reload that arrives as a push is not
        // sent out again, so the total stays at 1.
        int reloadsSent;
    };
    // One login's download, from progress through a failure, two reloads
    // and completion: the tip stands in for the tree until the list arrives.
    const Step steps[] = {
        {"percent:10", 1, 3, false, true, false, 10, 0},
        {"percent:100", 1, 3, false, true, false, 99, 0},
        {"failed", 1, 3, true, false, false, 0, 0},
        {"percent:50", 1, 3, true, false, false, 0, 0},
        {"reloadButton", 1, 3, false, true, true, 0, 1},
        {"reloadButton", 1, 3, false, true, true, 0, 1},
        {"reloadPushOther", 1, 3, false, true, true, 0, 1},
        {"percent:0", 1, 3, false, true, false, 0, 1},
        {"failed", 1, 3, true, false, false, 0, 1},
        {"reloadPush", 1, 3, false, true, true, 0, 1},
        {"percent:40", 1, 3, false, true, false, 40, 1},
        {"finished", 0, 3, false, false, false, 40, 1},
        {"percent:70", 0, 3, false, false, false, 40, 1},
    };
    Fixture f;
    f.window->initWidget("{}");
    EXPECT_EQ(f.window->contentPage(), 2);
    EXPECT_EQ(f.window->treePage(), 0);
    for (const Step &s : steps) {
        const std::string e = s.event;
        // rfind with position 0 looks at the start of the string alone, which makes it a prefix
        // test. The prefix has 8 characters, so substr(8) of "percent:40" is "40".
        if (e.rfind("percent:", 0) == 0)
            f.bus.push("rrazuvoda:rrosters:percent", intValue(std::stoi(e.substr(8))));
        else if (e == "failed")
            f.bus.push("rrazuvoda:rrosters:load:failed", "", "razuvoda", "app");
        else if (e == "reloadButton")
            f.window->loadPercentTip()->findChild<QPushButton *>("btn_reload")->click();
        else if (e == "reloadPush")
            f.bus.push("rrazuvoda:rrosters:reload", "", "homepageplugin", "app");
        else if (e == "reloadPushOther")
            f.bus.push("rrazuvoda:rrosters:reload", "", "meetingplugin", "app");
        else if (e == "finished") {
            // This is the one step that starts a read on the worker, so it waits. The other steps
            // are checked straight after the push or click without running the event loop, which
            // means the window has to act on them before the call returns.
            f.finishDownload();
            ASSERT_NO_FATAL_FAILURE(f.waitIdle());
        }
        EXPECT_EQ(f.window->treePage(), s.treePage) << s.event;
        EXPECT_EQ(f.window->contentPage(), s.contentPage) << s.event;
        EXPECT_EQ(f.window->loadError(), s.error) << s.event;
        EXPECT_EQ(f.window->initFinished(), s.shown) << s.event;
        EXPECT_EQ(f.window->reloading(), s.reloading) << s.event;
        EXPECT_EQ(f.window->loadPercentTip()->percent(), s.percent) << s.event;
        // The window and its tip each keep a failure state, and the two have to agree after every
        // step.
        EXPECT_EQ(f.window->loadPercentTip()->isLoadFailed(), s.error) << s.event;
        EXPECT_EQ(int(f.bus.sentTo("rrazuvoda:rrosters:reload").size()), s.reloadsSent) << s.event;
    }
    EXPECT_TRUE(f.window->rosterDataReady());
    ASSERT_EQ(f.window->departmentModel()->rowCount(), 2);
    EXPECT_EQ(f.window->companyName(), QStringLiteral("Acme"));
}

// The tree's scroll bar stays out of the way until the pointer is over the
// department panel, and goes again when it leaves.
TEST(BelvordTree, TheScrollBarShowsWhileThePointerIsOverThePanel)
{
    Fixture f;
    f.window->initWidget("{}");
    // The panel receives the pointer events, but the policy that changes belongs to the tree
    // inside it, so the two are fetched separately.
    QWidget *panel = f.window->secondLevelWidget();
    QTreeView *tree = f.window->departmentView();
    ASSERT_TRUE(panel && tree);
    struct Step
    {
        QEvent::Type event;
        Qt::ScrollBarPolicy policy;
    };
    // The second Enter after a Leave shows that the bar comes back, not that it appears just once.
    const Step steps[] = {
        {QEvent::None, Qt::ScrollBarAlwaysOff},
        {QEvent::Enter, Qt::ScrollBarAsNeeded},
        {QEvent::Leave, Qt::ScrollBarAlwaysOff},
        {QEvent::Enter, Qt::ScrollBarAsNeeded},
    };
    for (const Step &s : steps) {
        // The None step sends nothing and checks the state right after initWidget().
        if (s.event != QEvent::None) {
            QEvent event(s.event);
            // sendEvent() delivers before it returns, so the policy can be read at once, and no
            // real pointer or shown window is needed.
            QCoreApplication::sendEvent(panel, &event);
        }
        EXPECT_EQ(tree->verticalScrollBarPolicy(), s.policy) << int(s.event);
    }
}

// clearWidget() ends a login and updateWidget() begins the next. While a failure stands, percent
// pushes are ignored, so an error left over from the old login would keep the new download from
// showing its progress; the push of 30 checks that it does not.
TEST(BelvordDownload, AFailureDoesNotOutliveTheLogin)
{
    Fixture f;
    f.window->initWidget("{}");
    f.bus.push("rrazuvoda:rrosters:load:failed", "", "razuvoda", "app");
    ASSERT_TRUE(f.window->loadError());
    f.window->clearWidget();
    f.window->updateWidget();
    EXPECT_FALSE(f.window->loadError());
    EXPECT_EQ(f.window->treePage(), 0);
    f.bus.push("rrazuvoda:rrosters:percent", intValue(30));
    EXPECT_EQ(f.window->treePage(), 1);
    EXPECT_EQ(f.window->loadPercentTip()->percent(), 30);
    f.finishDownload();
    ASSERT_NO_FATAL_FAILURE(f.waitIdle());
    EXPECT_EQ(f.window->treePage(), 0) << "the tree replaces the tip";
    EXPECT_EQ(f.window->departmentModel()->rowCount(), 2);
}

// When the plug-in is loaded after the rosters have finished, no finished push will follow. The
// flag in the init data must start the department read by itself, and exactly one read, asked with
// "-1" in place of a book id.
TEST(BelvordDownload, InitWithFinishedRostersReadsTheDepartmentsOnce)
{
    Fixture f;
    slothjson::RPluginLoadedInfo_t info;
    info.addressBookPluginsInfo.rosterDataFinished = true;
    f.window->initWidget(encode(info));
    ASSERT_NO_FATAL_FAILURE(f.waitIdle());
    const auto calls = f.bookData.calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].what, "groups");
    EXPECT_EQ(calls[0].rid, "-1");
    // Books, their first-level groups and one placeholder child each.
    QStandardItemModel *model = f.window->departmentModel();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->item(0)->text(), QStringLiteral("Acme"));
    EXPECT_EQ(model->item(0)->rowCount(), 2);
    EXPECT_EQ(model->item(0)->child(0)->text(), QStringLiteral("Sales"));
    EXPECT_EQ(model->item(0)->child(0)->rowCount(), 1);
    // Looking through the rows must not start reads of its own; children are read when a group is
    // expanded.
    EXPECT_EQ(f.bookData.calls().size(), 1u);
    // The tester stays connected to the model to the end of the test and aborts on an inconsistent
    // row change, so the replacement of the placeholder and the repeated expansion below are
    // checked as well.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);

    // Expanding a group reads its children once and replaces the placeholder.
    f.window->departmentView()->expand(f.indexOf(10, 1));
    ASSERT_NO_FATAL_FAILURE(f.waitIdle());
    QStandardItem *sales = f.window->findItemByIdAndKind(10, 1);
    ASSERT_NE(sales, nullptr);
    // The two rows are Team and Export, from children[10]. Before the expansion the single row was
    // Team, taken from the pair that came with the book.
    ASSERT_EQ(sales->rowCount(), 2);
    EXPECT_EQ(sales->child(1)->text(), QStringLiteral("Export"));
    // expand() on a group that is already open does nothing, so the group is collapsed first to
    // make the second expansion a real one. If the new rows were added to the old, the count would
    // be 4 instead of 2.
    f.window->departmentView()->collapse(sales->index());
    f.window->departmentView()->expand(sales->index());
    ASSERT_NO_FATAL_FAILURE(f.waitIdle());
    EXPECT_EQ(sales->rowCount(), 2) << "the old rows go before the fresh answer";
    // Expanding a book reads nothing.
    const size_t before = f.bookData.calls().size();
    f.window->departmentView()->collapse(model->item(1)->index());
    f.window->departmentView()->expand(model->item(1)->index());
    EXPECT_EQ(f.bookData.calls().size(), before);
}

// Group ids are a book's own: a group of the second book with the id of one
// of the first is built under its own book, and its expansion fills it in,
// not its namesake.
TEST(BelvordTree, AGroupIdTwoBooksShareStaysInItsOwnBook)
{
    Fixture f;
    // Resellers gets id 10, the id Sales has in book 1, and its first child record is Old (14).
    f.bookData.departments[1] =
        book(2, "Partners", {{group(10, -1, "Resellers"), group(14, 10, "Old")}});
    // bookChildren is keyed by the book id and the group id together, where children has the group
    // id alone. That lets the fake answer group 10 of book 2 with North, so a mix-up of the books
    // shows in the names.
    f.bookData.bookChildren[{"2", 10}] = {
        book(2, "Partners", {{group(13, 10, "North"), group(-1, -1, "")}})};
    slothjson::RPluginLoadedInfo_t info;
    info.addressBookPluginsInfo.rosterDataFinished = true;
    f.window->initWidget(encode(info));
    ASSERT_NO_FATAL_FAILURE(f.waitIdle());
    QStandardItemModel *model = f.window->departmentModel();
    ASSERT_EQ(model->rowCount(), 2);
    ASSERT_EQ(model->item(1)->rowCount(), 1);
    QStandardItem *resellers = model->item(1)->child(0);
    EXPECT_EQ(resellers->text(), QStringLiteral("Resellers"));
    QStandardItem *sales = model->item(0)->child(0);
    ASSERT_EQ(sales->text(), QStringLiteral("Sales"));
    ASSERT_EQ(sales->rowCount(), 1);

    // The expansion uses the item taken from its own book's row, because a lookup by id 10 could
    // find either group.
    f.window->departmentView()->expand(resellers->index());
    ASSERT_NO_FATAL_FAILURE(f.waitIdle());
    // One row named North means that the answer replaced Old. Sales must still hold its own
    // placeholder, Team.
    ASSERT_EQ(resellers->rowCount(), 1);
    EXPECT_EQ(resellers->child(0)->text(), QStringLiteral("North"));
    ASSERT_EQ(sales->rowCount(), 1) << "the namesake in the other book is left alone";
    EXPECT_EQ(sales->child(0)->text(), QStringLiteral("Team"));
    EXPECT_FALSE(sales->data(Qt::UserRole + 3).toBool()) << "the namesake marked as loading";
}

// The child groups of an expanded group are read on the worker: while the
// read is held the GUI thread goes on and the group says it is loading; the
// answer fills the group in, unless the group was collapsed or the tree reset
// meanwhile, when it is dropped.
TEST(BelvordTree, AnExpansionReadsOnTheWorkerAndALateAnswerIsDropped)
{
    // What happens between the start of the held read and its answer. Nothing is the control case:
    // without it, a window that dropped all answers would pass.
    enum Meanwhile { Nothing, Collapse, Reset };
    const struct
    {
        const char *name;
        Meanwhile meanwhile;
        bool filled;
    } cases[] = {
        {"answer taken", Nothing, true},
        {"collapsed meanwhile", Collapse, false},
        {"tree reset meanwhile", Reset, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        slothjson::RPluginLoadedInfo_t info;
        info.addressBookPluginsInfo.rosterDataFinished = true;
        f.window->initWidget(encode(info));
        ASSERT_NO_FATAL_FAILURE(f.waitIdle());
        const size_t before = f.bookData.calls().size();
        // The book is closed before the expansion, so the read is sure to be held. waitEntered()
        // then returns once the worker is inside the read, and the checks below see the loading
        // state rather than a race with the answer.
        f.bookData.close();
        f.window->departmentView()->expand(f.indexOf(10, 1));
        ASSERT_TRUE(f.bookData.waitEntered(int(before) + 1));
        QStandardItem *sales = f.window->findItemByIdAndKind(10, 1);
        ASSERT_NE(sales, nullptr);
        EXPECT_TRUE(f.window->expansionPending());
        ASSERT_EQ(sales->rowCount(), 2) << "the placeholder and the loading row";
        EXPECT_EQ(sales->child(1)->text(), QStringLiteral("Loading..."));
        // A disabled row cannot be picked by the user, so the loading text is never taken for a
        // department.
        EXPECT_FALSE(sales->child(1)->isEnabled());
        // A call queued to the application runs only if the GUI thread gets back to its event
        // loop. It arriving while the book is still closed shows that the read does not block the
        // window.
        bool delivered = false;
        QMetaObject::invokeMethod(
            qApp, [&] { delivered = true; }, Qt::QueuedConnection);
        QUENLOR_WAIT_UNTIL(delivered);
        if (c.meanwhile == Collapse) {
            f.window->departmentView()->collapse(sales->index());
            EXPECT_EQ(sales->rowCount(), 1) << "the loading row goes with the collapse";
        } else if (c.meanwhile == Reset) {
            // The merge with true rebuilds the tree, which can destroy the item behind sales.
            // After this point the group is looked up again instead of using the old pointer.
            f.window->mergeRosterGroups(f.bookData.departments, true);
        }
        // Collapsing or resetting ends the pending state at once, while the read itself is still
        // held on the worker.
        EXPECT_EQ(f.window->expansionPending(), c.meanwhile == Nothing);
        f.bookData.open();
        // A member read asked after the held one answers after it: once it
        // is in, the held read's answer has been taken or dropped.
        f.window->departmentView()->setCurrentIndex(f.indexOf(20, 1));
        ASSERT_NO_FATAL_FAILURE(f.waitIdle());
        // The two reads are the held expansion and the member read of group 20; the dropped answer
        // is not asked for a second time.
        EXPECT_EQ(f.bookData.calls().size(), before + 2);
        QStandardItem *after = f.window->findItemByIdAndKind(10, 1);
        ASSERT_NE(after, nullptr);
        // A taken answer gives Team and Export. A dropped one leaves the single placeholder, Team,
        // so the group can be expanded afresh later.
        ASSERT_EQ(after->rowCount(), c.filled ? 2 : 1);
        EXPECT_EQ(after->child(0)->text(), QStringLiteral("Team"));
        if (c.filled) {
            EXPECT_EQ(after->child(1)->text(), QStringLiteral("Export"));
        }
        EXPECT_FALSE(after->data(Qt::UserRole + 3).toBool()) << "still marked as loading";
    }
}

TEST(BelvordTree, SelectingADepartmentShowsItsMembersUnderItsPath)
{
    Fixture f;
    slothjson::RPluginLoadedInfo_t info;
    info.addressBookPluginsInfo.rosterDataFinished = true;
    f.window->initWidget(encode(info));
    ASSERT_NO_FATAL_FAILURE(f.waitIdle());
    f.window->departmentView()->expand(f.indexOf(10, 1));
    ASSERT_NO_FATAL_FAILURE(f.waitIdle());
    f.window->departmentView()->setCurrentIndex(f.indexOf(11, 1));
    // Page 2 stands while the member read runs, and page 0, the list, replaces it when the members
    // are in.
    EXPECT_EQ(f.window->contentPage(), 2);
    ASSERT_NO_FATAL_FAILURE(f.waitIdle());
    EXPECT_EQ(f.window->contentPage(), 0);
    RContactsListWidget *list = f.window->contactsList();
    EXPECT_EQ(list->model()->rowCount(), 2);
    EXPECT_EQ(list->rosterId(), QStringLiteral("1"));
    auto *d1 = list->findChild<QLabel *>("lbdepartment_1");
    auto *d3 = list->findChild<QLabel *>("lbdepartment_3");
    // The path reads from the book in label 1 down to the selected group: Acme, Sales, Team. The
    // roster id beside it is the book's id, not the group's.
    EXPECT_EQ(d1->text(), QStringLiteral("Acme"));
    EXPECT_EQ(d3->text(), QStringLiteral("Team"));
    EXPECT_EQ(list->model()->contactAt(0).strRosterId, QStringLiteral("1"));

    // A department without members shows the empty page, not the old rows.
    f.window->departmentView()->setCurrentIndex(f.indexOf(20, 1));
    ASSERT_NO_FATAL_FAILURE(f.waitIdle());
    // The fixture has no members for group 20. The check is isVisibleTo(list), because the window
    // is never shown and isVisible() would be false whatever the page had done.
    EXPECT_EQ(list->model()->rowCount(), 0);
    EXPECT_FALSE(list->findChild<QListView *>("listView")->isVisibleTo(list));

    // Picking a level of the path runs one query and keeps the path.
    f.window->departmentView()->setCurrentIndex(f.indexOf(11, 1));
    ASSERT_NO_FATAL_FAILURE(f.waitIdle());
    const size_t before = f.bookData.calls().size();
    QTest::mouseClick(list->findChild<QLabel *>("lbdepartment_2"), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(f.waitIdle());
    const auto calls = f.bookData.calls();
    // The click on the second label also moves the tree's current row to Sales, as the last check
    // here shows. That move must not ask for the members again, hence exactly one more call.
    ASSERT_EQ(calls.size(), before + 1);
    EXPECT_EQ(calls.back().what, "members");
    EXPECT_EQ(calls.back().rid, "1");
    EXPECT_EQ(calls.back().id, 10);
    EXPECT_EQ(list->model()->rowCount(), 3);
    // Going up from Team to Sales shortens the path to two levels, so the third label is hidden.
    EXPECT_EQ(d3->isVisibleTo(list), false);
    EXPECT_EQ(f.window->departmentView()->currentIndex(), f.indexOf(10, 1));
}

// One list widget takes all the paths in turn, so each case also checks that labels and ids left
// by the previous path are replaced.
TEST(BelvordPath, LabelsRosterAndRequestByPathLength)
{
    QWidget host;
    RContactsListWidget list(&host);
    // The labels are counted with isVisible() below, which is true only when the parent is shown
    // too.
    host.show();
    QSignalSpy requests(&list, &RContactsListWidget::signal_getMembersByGroupId);
    // Clicking before any path asks nothing (there is no roster yet).
    Q_EMIT list.signal_currentDepartmentLevelChanged(LevelOne);
    EXPECT_EQ(requests.count(), 0);

    struct Case
    {
        // Length 3 gives the path (name3, g3), (name2, g2), (name1, B). From length 5 on the last
        // entry carries g1 instead of the roster, and the roster comes as the second argument,
        // book7.
        int length;
        // There are five labels. A path of six levels does not fit and shows none of them, though
        // its roster id is still taken.
        int labelsShown;
        const char *rosterId;
    };
    for (const Case &c : {Case{0, 0, "0"}, Case{1, 1, "B"}, Case{2, 2, "B"}, Case{3, 3, "B"},
                          Case{4, 4, "B"}, Case{5, 5, "book7"}, Case{6, 0, "book7"}}) {
        std::vector<std::pair<std::string, std::string>> path;
        // Deepest first, the roster last; five levels deep no longer reach
        // the book, which then comes by itself.
        for (int i = c.length; i >= 1; --i)
            path.emplace_back("name" + std::to_string(i),
                              i == 1 && c.length < 5 ? "B" : "g" + std::to_string(i));
        list.slot_showContactsCurDepartment(path, c.length >= 5 ? "book7" : "");
        int shown = 0;
        for (int i = 1; i <= 5; ++i)
            if (list.findChild<QLabel *>(QStringLiteral("lbdepartment_%1").arg(i))->isVisible())
                ++shown;
        EXPECT_EQ(shown, c.labelsShown) << c.length;
        EXPECT_EQ(list.rosterId(), QString::fromLatin1(c.rosterId)) << c.length;
        // Lengths 0 and 6 show no label, so there is no level to pick.
        if (c.length >= 1 && c.length <= 5) {
            EXPECT_EQ(list.findChild<QLabel *>("lbdepartment_1")->text(), QStringLiteral("name1"));
            // Clearing here makes the count below belong to this path alone.
            requests.clear();
            // The deepest level names its own group; the first the roster.
            Q_EMIT list.signal_currentDepartmentLevelChanged(eDepartmentLevel(c.length - 1));
            ASSERT_EQ(requests.count(), 1) << c.length;
            EXPECT_EQ(requests[0][1].value<std::string>(), c.rosterId);
            // Level one stands for the whole roster and asks with an empty group id; deeper levels
            // ask with their own, for example "g3" for the third level of a path of three.
            const std::string expected =
                c.length == 1 ? std::string() : "g" + std::to_string(c.length);
            EXPECT_EQ(requests[0][2].value<std::string>(), expected) << c.length;
        }
    }
}

TEST(BelvordPath, LongNamesAreElidedWithTheirTooltip)
{
    RContactsListWidget list;
    list.show();
    const std::string longName(80, 'W');
    // The long name is the deepest entry and therefore lands in label 2, with Acme in label 1. The
    // tooltip is set when the name is cut, so the short name has none.
    list.slot_showContactsCurDepartment({{longName, "5"}, {"Acme", "1"}});
    auto *label = list.findChild<QLabel *>("lbdepartment_2");
    EXPECT_LT(label->text().size(), int(longName.size()));
    EXPECT_EQ(label->toolTip(), QString::fromStdString(longName));
    EXPECT_TRUE(list.findChild<QLabel *>("lbdepartment_1")->toolTip().isEmpty());
}

TEST(BelvordContacts, RowsComeInBatchesOf201)
{
    RContactsListWidget list;
    // The small size makes 201 rows overflow the view, so there is a scroll bar to drive the
    // loading.
    list.resize(400, 300);
    list.show();
    QAbstractItemModelTester tester(list.model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    list.slot_showContactsCurDepartment({{"Acme", "1"}});
    // 450 members come as 201, 201 and 48 rows; the two scrolls to the bottom below fetch the
    // second and third batch.
    list.setMemberList(members(450, 1, 9));
    EXPECT_EQ(list.model()->rowCount(), 201);
    QSignalSpy inserted(list.model(), &QAbstractItemModel::rowsInserted);
    QScrollBar *bar = list.findChild<QListView *>("listView")->verticalScrollBar();
    // The view lays out its rows after they are inserted. Until then the maximum is 0 and moving
    // the bar to it would change nothing.
    QUENLOR_WAIT_UNTIL(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    EXPECT_EQ(list.model()->rowCount(), 402);
    EXPECT_EQ(inserted.count(), 1) << "one notification per batch";
    // The bar has to be above the end again before it can be moved there. Setting a scroll bar to
    // the value it already has emits no signal, and no batch would be fetched.
    QUENLOR_WAIT_UNTIL(bar->value() < bar->maximum());
    bar->setValue(bar->maximum());
    EXPECT_EQ(list.model()->rowCount(), 450);
    // One step up and back down makes the bar report the bottom once more, now that all 450 rows
    // are in.
    bar->setValue(bar->maximum() - 1);
    bar->setValue(bar->maximum());
    EXPECT_EQ(list.model()->rowCount(), 450) << "no member twice";
    EXPECT_EQ(list.model()->contactAt(449).strMemberId, QStringLiteral("450"));
    EXPECT_TRUE(list.model()->contactAt(450).strMemberId.isEmpty()) << "out of range is empty";
    EXPECT_TRUE(list.model()->contactAt(-1).strMemberId.isEmpty());

    // The same list again starts from its first batch; invisible members are
    // never rows.
    list.setMemberList(members(450, 1, 9));
    EXPECT_EQ(list.model()->rowCount(), 201);
    list.setMemberList(members(300, 1, 9, 3));
    // One third of the 300 is invisible, and the other 200 come at once. A batch therefore counts
    // visible members: the first 201 entries taken as they stand would give 134 rows.
    EXPECT_EQ(list.model()->rowCount(), 200);
    list.setMemberList(members(3, 1, 9, 1));
    EXPECT_EQ(list.model()->rowCount(), 0);
    EXPECT_TRUE(list.findChild<QListView *>("listView")->isVisible())
        << "all invisible is not an empty department";
}

namespace {

// Carol's details as the business answers them.
slothjson::RRosterGroupMember_Response_t carolsDetails()
{
    // Carol has no groups here; a test that needs a department adds one to its own copy. The code
    // "200" marks a successful answer.
    slothjson::RRosterGroupMember_Response_t answer;
    answer.result.code = "200";
    answer.member.member_id = "42";
    answer.member.options.name = "Carol";
    answer.member.options.account = "carol";
    answer.member.options.email = "c@ex.io";
    answer.member.options.phone = "5551234";
    answer.member.options.duty = "Engineer";
    return answer;
}

} // namespace

TEST(BelvordDetails, MaskingFollowsCompanyAndLocalSwitches)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("zqapp.ini");
    {
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // HideJob is the one switch that is off, so the duty value tells whether the local file is
        // heeded or the company setting alone decides.
        file.write(
            "[contactdetial]\nHideName=true\nHideEmail=true\nHideJob=false\nHidePhoneNum=true\n");
    }
    slothjson::RRosterGroupMember_Response_t answer = carolsDetails();
    slothjson::RRosterGroup_t g;
    g.groupId = "10";
    g.name = "Sales";
    answer.member.groups.push_back(g);

    struct Case
    {
        // The company's settings per value. A value is masked when three things hold: the company
        // setting is 1, the local switch is true, and the card is not the user's own. In the
        // second case all four settings are 1, yet the duty stays readable because HideJob is
        // false.
        int account, email, duty, phone;
        const char *login;
        bool idMasked, mailMasked, dutyMasked, phoneMasked;
        // The account on the card shown. It defaults to Carol's, so logging in as "carol" makes it
        // the user's own card. In the last case both accounts are empty, and two empty accounts
        // must not count as a match.
        const char *contact = "carol";
    };
    const Case cases[] = {
        {0, 0, 0, 0, "bob", false, false, false, false},   // no company masking
        {1, 1, 1, 1, "bob", true, true, false, true},      // local switches decide
        {2, 2, 2, 2, "bob", false, false, false, false},   // only 1 masks
        {1, 1, 1, 1, "carol", false, false, false, false}, // one's own card
        // Before the login account is known (or after the logout) a card
        // without an account is nobody's own.
        {1, 1, 1, 1, "", true, true, false, true, ""},
    };
    RContactDetailWidget panel(ini);
    const QString masked = QStringLiteral("Click to view");
    for (const Case &c : cases) {
        // The settings and the login account are set before the details, since the masks are
        // checked right after the details are filled in.
        panel.setContactsSettings({c.account, c.email, c.duty, c.phone});
        panel.setLoginAccount(QString::fromLatin1(c.login));
        answer.member.options.account = c.contact;
        panel.setContactDetailInfo(answer);
        EXPECT_EQ(panel.findChild<QLabel *>("lbID")->text() == masked, c.idMasked);
        EXPECT_EQ(panel.findChild<QLabel *>("lbmail_value")->text() == masked, c.mailMasked);
        EXPECT_EQ(panel.findChild<QLabel *>("lbstation_value")->text() == masked, c.dutyMasked);
        EXPECT_EQ(panel.findChild<QLabel *>("lbphone_value")->text() == masked, c.phoneMasked);
        // The department and the name are shown in all cases, whatever the settings.
        EXPECT_EQ(panel.findChild<QLabel *>("lbdepartment_value")->text(), QStringLiteral("Sales"));
        EXPECT_EQ(panel.findChild<QLabel *>("lbname")->text(), QStringLiteral("Carol"));
    }
    // A press reveals that value only; the next contact is masked again.
    panel.setContactsSettings({1, 1, 1, 1});
    panel.setLoginAccount("bob");
    // The answer still has the empty account from the last case, so with bob logged in it is not
    // his own card and is masked.
    panel.setContactDetailInfo(answer);
    QTest::mousePress(panel.findChild<QLabel *>("lbmail_value"), Qt::LeftButton);
    EXPECT_EQ(panel.findChild<QLabel *>("lbmail_value")->text(), QStringLiteral("c@ex.io"));
    EXPECT_EQ(panel.findChild<QLabel *>("lbphone_value")->text(), masked);
    // Filling in the same details again is enough to bring the mask back; a reveal does not last
    // beyond the contact being shown.
    panel.setContactDetailInfo(answer);
    EXPECT_EQ(panel.findChild<QLabel *>("lbmail_value")->text(), masked);
    // Empty values show "--" and are never masked.
    answer.member.options.email.clear();
    answer.member.groups.clear();
    panel.setContactDetailInfo(answer);
    EXPECT_EQ(panel.findChild<QLabel *>("lbmail_value")->text(), QStringLiteral("--"));
    EXPECT_EQ(panel.findChild<QLabel *>("lbdepartment_value")->text(), QStringLiteral("--"));
}

// The window's detail panel takes its local masking switches from zqapp.ini
// in the program folder the override names, not from the one beside the
// executable.
// A long name is cut with an ellipsis to the panel's width for it; the
// meeting scheduled from the panel still carries the whole name.
TEST(BelvordDetails, ALongNameIsElidedButScheduledWhole)
{
    // The braces matter: with QString() this line would declare a function instead of a panel.
    RContactDetailWidget panel(QString{});
    auto *name = panel.findChild<QLabel *>("lbname");
    ASSERT_NE(name, nullptr);
    // The width is computed as in the panel, scaled by the display ratio, so the limit holds on
    // any screen.
    const int limit = int(440 * Lomadex::displayRadio());
    QSignalSpy invited(&panel, &RContactDetailWidget::signal_participateinvite);
    auto *schedule = panel.findChild<QPushButton *>("btnSchedule");
    ASSERT_NE(schedule, nullptr);
    struct Case
    {
        QString full;
        // Whether the name is too long for the width. The two long names, one of Latin letters and
        // one of a wide CJK character, are cut by measured width and not by a number of
        // characters.
        bool cut;
    };
    const Case cases[] = {
        {QStringLiteral("Carol"), false},
        {QString(200, QLatin1Char('W')), true},
        {QString(120, QChar(0x5F20)), true},
    };
    for (const Case &c : cases) {
        slothjson::RRosterGroupMember_Response_t answer = carolsDetails();
        answer.member.options.name = c.full.toStdString();
        panel.setContactDetailInfo(answer);
        // Measured with the label's own font, since another font would give other widths and
        // another cut.
        const QFontMetrics metrics(name->font());
        EXPECT_EQ(name->text() != c.full, c.cut) << c.full.toStdString();
        EXPECT_LE(metrics.horizontalAdvance(name->text()), limit) << c.full.toStdString();
        if (c.cut) {
            EXPECT_EQ(name->text(), metrics.elidedText(c.full, Qt::ElideRight, limit));
        }
        schedule->click();
        ASSERT_FALSE(invited.isEmpty());
        // The second argument is the contact's name. takeLast() also empties the spy, so the check
        // before it fails in the next case if that click sends nothing.
        EXPECT_EQ(invited.takeLast().at(1).toString(), c.full) << "the whole name";
    }
}

TEST(BelvordDetails, TheLocalSwitchesComeFromTheOverriddenProgramFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("config")));
    {
        QFile file(folder.path() + QStringLiteral("/config/zqapp.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[contactdetial]\nHideEmail=true\n");
    }
    // Kept so that the variable can be put back for the other tests in this process. A null value
    // means that it was not set at all, and it is then removed again rather than set to an empty
    // string.
    const QByteArray before = qgetenv("QUENLOR_APP_DIR");
    qputenv("QUENLOR_APP_DIR", QFile::encodeName(folder.path()));
    // The window is built while the override is in force, and the variable is restored right
    // after. The checks below thus also require that the panel settled its file when it was built.
    // The fixture is on the heap so that its construction can stand between the two changes.
    std::unique_ptr<Fixture> f = std::make_unique<Fixture>();
    if (before.isNull())
        qunsetenv("QUENLOR_APP_DIR");
    else
        qputenv("QUENLOR_APP_DIR", before);
    auto *panel = f->window->findChild<RContactDetailWidget *>(QStringLiteral("wgtContactDetails"));
    ASSERT_NE(panel, nullptr);
    const slothjson::RRosterGroupMember_Response_t answer = carolsDetails();
    // With all the company settings at 1 and another user logged in, the local file alone decides:
    // HideEmail masks the mail, and the phone, which the file does not mention, is readable.
    panel->setContactsSettings({1, 1, 1, 1});
    panel->setLoginAccount(QStringLiteral("bob"));
    panel->setContactDetailInfo(answer);
    EXPECT_EQ(panel->findChild<QLabel *>("lbmail_value")->text().toStdString(), "Click to view");
    EXPECT_EQ(panel->findChild<QLabel *>("lbphone_value")->text().toStdString(), "5551234")
        << "a switch the file does not set stays off";
}

TEST(BelvordDetails, ARowPressAsksItsDetailsAndScheduleSendsTheContact)
{
    Fixture f;
    slothjson::RRtcClientConfigRsp_t company;
    company.contactsSettings.phone.display = 1;
    // The lambdas in replies capture the test's locals by reference, so those have to stay in
    // scope as long as the window may send.
    f.bus.replies["rrazuvoda:rapp:action:CLIENTCOMPANYCONFIG_INFO"] =
        [&](const slothjson::RMessage_t &) { return encode(company); };
    // The business answers the detail request by a push before it returns.
    f.bus.replies["rrazuvoda:rrosters:id:groups:id:members:id"] =
        [&](const slothjson::RMessage_t &m) {
            slothjson::RRosterMember_Request_t request;
            slothjson::load_from_string(m.data, request);
            slothjson::RRosterGroupMember_Response_t answer;
            // The member id 404 is the fake's way to a failed answer; the other ids succeed.
            answer.result.code = request.member_id == "404" ? "500" : "200";
            answer.result.des = request.member_id == "404" ? "no such member" : "";
            answer.member.member_id = request.member_id;
            answer.member.options.name = "member " + request.member_id;
            slothjson::RRosterGroup_t g;
            g.groupId = "10";
            g.name = "Sales";
            answer.member.groups.push_back(g);
            // The answer is pushed from inside the request. The window must therefore be ready for
            // it before it sends, because the details arrive while its own call is still running.
            f.bus.push("rrazuvoda:rrosters:id:groups:id:members:id", encode(answer));
            return std::string();
        };
    slothjson::RPluginLoadedInfo_t info;
    info.addressBookPluginsInfo.rosterDataFinished = true;
    f.window->initWidget(encode(info));
    ASSERT_NO_FATAL_FAILURE(f.waitIdle());
    f.window->departmentView()->setCurrentIndex(f.indexOf(10, 1));
    ASSERT_NO_FATAL_FAILURE(f.waitIdle());
    RContactsListWidget *list = f.window->contactsList();
    ASSERT_EQ(list->model()->rowCount(), 3);
    auto *view = list->findChild<QListView *>("listView");
    // Sales has the members 100, 101 and 102, so row 1 is member 101. The press goes to the
    // viewport, which is the widget that receives the mouse in an item view.
    QTest::mousePress(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(list->model()->index(1, 0)).center());
    const auto asked = f.bus.sentTo("rrazuvoda:rrosters:id:groups:id:members:id");
    ASSERT_EQ(asked.size(), 1u);
    slothjson::RRosterMember_Request_t request;
    slothjson::load_from_string(asked[0].data, request);
    EXPECT_EQ(request.roster_id, "1");
    EXPECT_EQ(request.member_id, "101");
    EXPECT_EQ(request.request_type, 1);
    EXPECT_EQ(f.window->contentPage(), 1);
    // The details are already on the page without any wait, because the answer came during the
    // press.
    EXPECT_EQ(f.window->contactDetails()->memberId(), QStringLiteral("101"));

    f.window->contactDetails()->findChild<QPushButton *>("btnSchedule")->click();
    const auto scheduled = f.bus.sentTo("show:scheduleMeetingpage");
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].header.from, "addressbookplugin");
    EXPECT_EQ(scheduled[0].header.to, "app");
    slothjson::RParticipant_t participant;
    slothjson::load_from_string(scheduled[0].data, participant);
    // The contact's id is text in the list and a number in the meeting request, so "101" is
    // converted on the way. An id that does not convert as a whole, as "12a" below, sends nothing.
    EXPECT_EQ(participant.id, 101);
    EXPECT_EQ(participant.nickName, "member 101");
    // A member id that is no number sends nobody.
    f.window->slot_participateinvite(QStringLiteral("12a"), QStringLiteral("x"));
    EXPECT_EQ(f.bus.sentTo("show:scheduleMeetingpage").size(), 1u);

    // A failed answer goes back to the list.
    ContactItemData missing;
    // The details of member 101 are open at this point, on page 1, so the return to page 0 is a
    // visible change.
    missing.strRosterId = "1";
    missing.strMemberId = "404";
    f.window->slot_showSelectedContactDetailInfo(missing);
    EXPECT_EQ(f.window->contentPage(), 0);
}

TEST(BelvordSearch, AHitAsksItsMemberAndRefusesOddIds)
{
    struct Case
    {
        // The parent id holds the book and, after a comma, the group: "1,10" is group 10 of book
        // 1, and "2" is book 2 without a group. Both parts and the member id must be plain
        // numbers, or nothing is asked at all.
        const char *parentid;
        const char *uniqueid;
        bool asked;
        const char *roster;
    };
    Fixture f;
    f.window->initWidget("{}");
    for (const Case &c : {Case{"1,10", "100", true, "1"}, Case{"2", "101", true, "2"},
                          Case{"1;drop", "102", false, ""}, Case{"1,x", "103", false, ""},
                          Case{"1", "1 OR 1", false, ""}}) {
        // Cleared per case, so the count below is that of this hit alone.
        f.bus.sent.clear();
        slothjson::RGroupUniqueId_t hit;
        hit.group = "contacts";
        hit.parentid = c.parentid;
        hit.uniqueid = c.uniqueid;
        f.bus.push("homepage:searchitemclicked", encode(hit), "homepageplugin", "app");
        const auto asked = f.bus.sentTo("rrazuvoda:rrosters:id:groups:id:members:id");
        ASSERT_EQ(asked.size(), c.asked ? 1u : 0u) << c.parentid;
        if (c.asked) {
            slothjson::RRosterMember_Request_t request;
            // The request's roster is the part before the comma, "1" for "1,10".
            slothjson::load_from_string(asked[0].data, request);
            EXPECT_EQ(request.roster_id, c.roster);
            EXPECT_EQ(request.member_id, c.uniqueid);
        }
    }
    // Other groups are not the address book's.
    f.bus.sent.clear();
    slothjson::RGroupUniqueId_t meeting;
    meeting.group = "meetinginfo";
    meeting.parentid = "1";
    meeting.uniqueid = "5";
    f.bus.push("homepage:searchitemclicked", encode(meeting), "homepageplugin", "app");
    EXPECT_TRUE(f.bus.sentTo("rrazuvoda:rrosters:id:groups:id:members:id").empty());
}

TEST(BelvordWorker, EachRunDecidesAfreshWhetherItIsNews)
{
    FakeAddressBook book;
    slothjson::RRosterGroups_t acme;
    acme.rosterInfo.id = 1;
    acme.rosterInfo.name = "Acme";
    book.departments = {acme};
    // The worker runs here on the test's own thread: slot_start() is called directly and has
    // finished, signal included, when it returns. No waiting is needed.
    BelvordThreadObject worker;
    QSignalSpy done(&worker, &BelvordThreadObject::signal_getDataFinished);
    worker.setInterface(&book);
    worker.setRequestType(BelvordThreadObject::DepartmentList);
    worker.slot_start();
    worker.slot_start();
    // Without an address book a run finds nothing new, whatever the last
    // run said.
    worker.setInterface(nullptr);
    worker.slot_start();
    // A run reports its end even when it found nothing. The signal's second argument says whether
    // there is something new: the first list is, the same list again is not, and neither is a run
    // without a book.
    ASSERT_EQ(done.count(), 3);
    EXPECT_TRUE(done[0][1].toBool());
    EXPECT_FALSE(done[1][1].toBool()) << "the same list again";
    EXPECT_FALSE(done[2][1].toBool());
}

namespace {

// A host whose address book comes and goes (set at log-in, withdrawn when
// the program ends).
class SwitchingConfig : public RPluginConfig
{
public:
    ~SwitchingConfig() override = default;
    RQtProcess *messageProcess() override { return nullptr; }
    // Reads the pointer anew on each call, so a switch is seen by the next run.
    Zq::RAppBusiness::RRtcAddressBookInterface *addressBookInterface() override
    {
        return book.load();
    }
    // Atomic, because a worker thread may ask for the book while another thread sets or withdraws
    // it.
    std::atomic<Zq::RAppBusiness::RRtcAddressBookInterface *> book{nullptr};
};

} // namespace

TEST(BelvordWorker, EachRunAsksTheHostForItsAddressBookAgain)
{
    FakeAddressBook book;
    slothjson::RRosterGroups_t acme;
    acme.rosterInfo.id = 1;
    acme.rosterInfo.name = "Acme";
    book.departments = {acme};
    SwitchingConfig config;
    BelvordThreadObject worker;
    QSignalSpy done(&worker, &BelvordThreadObject::signal_getDataFinished);
    // The worker gets the host instead of a book, as opposed to setInterface(). A book pointer
    // fetched here once would still be null after the store below.
    worker.setPluginConfig(&config);
    worker.setRequestType(BelvordThreadObject::DepartmentList);
    worker.slot_start();
    EXPECT_TRUE(book.calls().empty()) << "no address book yet: nothing asked";
    config.book.store(&book);
    worker.slot_start();
    EXPECT_EQ(book.calls().size(), 1u);
    // After the withdrawal the worker must not use the pointer from its previous run, although the
    // object itself still exists in this test.
    config.book.store(nullptr);
    worker.slot_start();
    EXPECT_EQ(book.calls().size(), 1u) << "withdrawn: nothing asked";
    ASSERT_EQ(done.count(), 3);
    EXPECT_FALSE(done[0][1].toBool());
    EXPECT_TRUE(done[1][1].toBool());
    EXPECT_FALSE(done[2][1].toBool());
    // The run without a book leaves the list of the run before it in place; it reports no news but
    // forgets nothing.
    EXPECT_EQ(worker.rosterGroups().size(), 1u);
}

// The child groups of one group: asked only with a book and a group, kept
// and reported only when there are any.
TEST(BelvordWorker, ASubGroupRunAnswersTheChildrenOfAGroup)
{
    FakeAddressBook book;
    slothjson::RRosterGroups_t sales;
    sales.rosterInfo.id = 30;
    sales.rosterInfo.name = "Sales";
    book.bookChildren[{"7", 12}] = {sales};
    BelvordThreadObject worker;
    QSignalSpy done(&worker, &BelvordThreadObject::signal_getDataFinished);
    worker.setInterface(&book);
    worker.setRequestType(BelvordThreadObject::SubGroupList);
    struct Case
    {
        // A run needs both a book id and a parent group other than -1. If either is absent it ends
        // without asking the book, but still reports that it is done.
        const char *book;
        int parent;
        bool asked;
        bool news;
        // How many child records the worker holds after the run. Group 12 brings one; group 99 is
        // asked and has none, so the one from group 12 stays.
        size_t kept;
    };
    for (const Case &c : {Case{"7", -1, false, false, 0}, Case{"", 12, false, false, 0},
                          Case{"7", 12, true, true, 1}, Case{"7", 99, true, false, 1}}) {
        // The calls add up over the cases, so each is measured against the count before it.
        const size_t before = book.calls().size();
        worker.setBookId(c.book);
        worker.setParentGroupId(c.parent);
        worker.slot_start();
        const auto calls = book.calls();
        ASSERT_EQ(calls.size(), before + (c.asked ? 1 : 0)) << c.book << "/" << c.parent;
        if (c.asked) {
            EXPECT_EQ(calls.back().rid, c.book);
            EXPECT_EQ(calls.back().id, c.parent);
        }
        EXPECT_EQ(done.last()[0].value<BelvordThreadObject::RType>(),
                  BelvordThreadObject::SubGroupList);
        EXPECT_EQ(done.last()[1].toBool(), c.news) << c.book << "/" << c.parent;
        EXPECT_EQ(worker.subGroups().size(), c.kept) << "an empty answer keeps the last list";
    }
    ASSERT_EQ(worker.subGroups().size(), 1u);
    EXPECT_EQ(worker.subGroups()[0].rosterInfo.id, 30);
    // reset() is what drops the kept list, which an empty answer does not do.
    worker.reset();
    EXPECT_TRUE(worker.subGroups().empty());
}

TEST(BelvordSearch, AHitWithoutAGroupKeepsTheMembersOwnDepartment)
{
    Fixture f;
    // The answer names Support as the member's group whatever was asked, so a different department
    // on the panel can only come from the search hit.
    f.bus.replies["rrazuvoda:rrosters:id:groups:id:members:id"] =
        [&](const slothjson::RMessage_t &m) {
            slothjson::RRosterMember_Request_t request;
            slothjson::load_from_string(m.data, request);
            slothjson::RRosterGroupMember_Response_t answer;
            answer.result.code = "200";
            answer.member.member_id = request.member_id;
            slothjson::RRosterGroup_t g;
            g.groupId = "20";
            g.name = "Support";
            answer.member.groups.push_back(g);
            f.bus.push("rrazuvoda:rrosters:id:groups:id:members:id", encode(answer));
            return std::string();
        };
    slothjson::RPluginLoadedInfo_t info;
    info.addressBookPluginsInfo.rosterDataFinished = true;
    f.window->initWidget(encode(info));
    // The tree has to be filled first: the hit carries just the id 10, and the name Sales is
    // nowhere in the answer, so it must be found among the loaded departments.
    ASSERT_NO_FATAL_FAILURE(f.waitIdle());
    auto *department = f.window->contactDetails()->findChild<QLabel *>("lbdepartment_value");
    struct Case
    {
        const char *parentid;
        const char *shown;
    };
    // With "1,10" the hit's group wins over the one in the answer. With "1" there is no group and
    // the answer's Support is shown, and with "1,20" both name the same department.
    for (const Case &c : {Case{"1,10", "Sales"}, Case{"1", "Support"}, Case{"1,20", "Support"}}) {
        slothjson::RGroupUniqueId_t hit;
        hit.group = "contacts";
        hit.parentid = c.parentid;
        hit.uniqueid = "100";
        f.bus.push("homepage:searchitemclicked", encode(hit), "homepageplugin", "app");
        EXPECT_EQ(f.window->contentPage(), 1) << c.parentid;
        EXPECT_EQ(department->text(), QString::fromLatin1(c.shown)) << c.parentid;
    }
}

TEST(BelvordWorker, ClicksDuringASlowQueryLatestWins)
{
    Fixture f;
    slothjson::RPluginLoadedInfo_t info;
    info.addressBookPluginsInfo.rosterDataFinished = true;
    f.window->initWidget(encode(info));
    ASSERT_NO_FATAL_FAILURE(f.waitIdle());
    // Opening Sales brings Export (12) into the tree, which the last click needs. It is also the
    // second call to the book, after the departments.
    f.window->departmentView()->expand(f.indexOf(10, 1));
    ASSERT_NO_FATAL_FAILURE(f.waitIdle());
    f.bookData.close();
    f.window->departmentView()->setCurrentIndex(f.indexOf(10, 1));
    ASSERT_TRUE(f.bookData.waitEntered(2));
    // Two more clicks while the first read is held: only the last is asked.
    f.window->departmentView()->setCurrentIndex(f.indexOf(11, 1));
    f.window->departmentView()->setCurrentIndex(f.indexOf(12, 1));
    f.bookData.open();
    // Waiting for the fourth call as well keeps the test from going on between the end of the held
    // read and the start of the one that follows it.
    QUENLOR_WAIT_UNTIL(f.bookData.calls().size() >= 4 && !f.window->threadRunning());
    ASSERT_NO_FATAL_FAILURE(f.waitIdle());
    const auto calls = f.bookData.calls();
    ASSERT_EQ(calls.size(), 4u);
    // Calls 0 and 1 are the departments and the expansion. Call 2 is the held read of group 10 and
    // call 3 that of group 12; group 11, clicked in between, is never read.
    EXPECT_EQ(calls[2].id, 10);
    EXPECT_EQ(calls[3].id, 12);
    RContactsListWidget *list = f.window->contactsList();
    // Export has four members, from id 300. Sales and Team have three and two, so the count alone
    // shows whose answer was taken.
    EXPECT_EQ(list->model()->rowCount(), 4);
    EXPECT_EQ(list->model()->contactAt(0).strMemberId, QStringLiteral("300"));
    EXPECT_EQ(list->findChild<QLabel *>("lbdepartment_3")->text(), QStringLiteral("Export"))
        << "the path of the answer that is shown";
}

TEST(BelvordWorker, ALogoutDuringAQueryDropsItsAnswer)
{
    Fixture f;
    f.window->initWidget("{}");
    // Closed before the finished push, so the department read it starts is held until after the
    // logout.
    f.bookData.close();
    f.finishDownload();
    ASSERT_TRUE(f.bookData.waitEntered(1));
    f.window->clearWidget();
    f.bookData.open();
    ASSERT_NO_FATAL_FAILURE(f.waitIdle());
    // The read itself ran to its end and brought two books; it is the window that must not take
    // them after clearWidget().
    EXPECT_EQ(f.window->departmentModel()->rowCount(), 0)
        << "the previous login's books stay out of the cleared tree";
    EXPECT_TRUE(f.window->companyName().isEmpty());
    EXPECT_EQ(f.window->contactsList()->model()->rowCount(), 0);
    // Pushes wait for the next login.
    f.finishDownload();
    ASSERT_NO_FATAL_FAILURE(f.waitIdle());
    EXPECT_EQ(f.window->departmentModel()->rowCount(), 0);
    // Begins the next login. From here on a finished push is acted on again, and the two books
    // appear.
    f.window->updateWidget();
    f.finishDownload();
    ASSERT_NO_FATAL_FAILURE(f.waitIdle());
    EXPECT_EQ(f.window->departmentModel()->rowCount(), 2);
}

// The window goes while its worker is held in a long read: its end does not
// wait for the read, and the read's late answer reaches nothing that went.
TEST(BelvordWorker, DestroyingTheWindowDuringAHeldReadDoesNotWaitForIt)
{
    Fixture f;
    f.window->initWidget("{}");
    f.bookData.close();
    f.finishDownload();
    ASSERT_TRUE(f.bookData.waitEntered(1));
    ASSERT_TRUE(f.window->threadRunning());
    // Armed just before the window is destroyed and disarmed after the probe, so it covers the
    // window's end and the return to the event loop.
    f.bookData.armWatchdog();
    f.window.reset();
    // An event posted after the window has gone. Its arrival shows that the GUI thread is running
    // on while the read is still held.
    Probe probe;
    QCoreApplication::postEvent(&probe, new QEvent(QEvent::User));
    QUENLOR_WAIT_UNTIL(probe.delivered);
    EXPECT_FALSE(f.bookData.disarmWatchdog()) << "the window's end waited for the held read";
    // The read is released and its thread ended, and then the queued events are run. An answer
    // still on its way would be delivered here, when its receiver no longer exists.
    f.bookData.open();
    RWorkerThread::endAll();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.bookData.calls().size(), 1u);
}

TEST(BelvordPages, LoadingAnimationStaysInsideTheProgramFolder)
{
    QTemporaryDir root;
    QDir(root.path()).mkpath("program/images");
    QFile gif(root.filePath("program/images/spin.gif"));
    ASSERT_TRUE(gif.open(QIODevice::WriteOnly));
    gif.write("GIF89a");
    gif.close();
    QFile outside(root.filePath("outside.gif"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    // The outside file exists, so refusing it is due to where it lies and not to a missing file.
    outside.close();
    const QString program = root.filePath("program");
    struct Case
    {
        // The custom path is relative to the program folder. Refused are an empty one, a folder in
        // place of a file, one that climbs out with "..", and a file that is not there.
        const char *custom;
        bool custom_used;
    };
    for (const Case &c : {Case{"images/spin.gif", true}, Case{"", false}, Case{"images", false},
                          Case{"../outside.gif", false}, Case{"images/none.gif", false}}) {
        const QString path =
            BelvordLoading::animationPath(program, QString::fromLatin1(c.custom), "blue");
        // Canonical paths are compared because the temporary folder may itself be reached through
        // a symbolic link.
        EXPECT_EQ(path == QFileInfo(gif).canonicalFilePath(), c.custom_used) << c.custom;
        EXPECT_FALSE(path.endsWith("outside.gif")) << c.custom;
    }
    const QString absolute = QFileInfo(outside).absoluteFilePath();
    // An absolute path is refused in the same way, and with no other animation in this program
    // folder the result is empty.
    EXPECT_TRUE(BelvordLoading::animationPath(program, absolute, "blue").isEmpty());
}

// The download tip through a download, its failure and a new start: what it
// says, which of its parts show, and the percent it shows.
TEST(BelvordPages, TheDownloadTipSaysWhereTheDownloadStands)
{
    // The tip is tested without a window, so it shows here what it is told: even -3 is displayed
    // as given. Holding a pushed 100 back to 99 is left to the window.
    BelvordLoadPercentTip tip;
    auto *icon = tip.findChild<QLabel *>("icon_label");
    auto *text = tip.findChild<QLabel *>("tip_label");
    auto *percent = tip.findChild<QLabel *>("percent_label");
    auto *reload = tip.findChild<QPushButton *>("btn_reload");
    ASSERT_TRUE(icon && text && percent && reload);
    EXPECT_EQ(reload->accessibleName(), QStringLiteral("btn_reload"));
    QSignalSpy asked(&tip, &BelvordLoadPercentTip::signal_reloadButtonClicked);
    struct Step
    {
        const char *what; // percent:N, failed, downloading
        // The percent survives the change to "downloading", 57 in the third step, but a failure
        // sets it to 0, and the new start after it begins from 0.
        const char *tipText, *percentText;
        bool iconShown, percentShown, reloadShown;
    };
    // The first step changes nothing and checks a new tip: no text yet, and the percent shown as
    // 0.
    const Step steps[] = {
        {"", "", "(0%)", false, true, false},
        {"percent:57", "", "(57%)", false, true, false},
        {"downloading", "Data download, please wait", "(57%)", false, true, false},
        {"percent:99", "Data download, please wait", "(99%)", false, true, false},
        {"percent:-3", "Data download, please wait", "(-3%)", false, true, false},
        {"percent:57", "Data download, please wait", "(57%)", false, true, false},
        {"failed", "Data download failed", "(0%)", true, false, true},
        {"downloading", "Data download, please wait", "(0%)", false, true, false},
    };
    for (const Step &s : steps) {
        const std::string e = s.what;
        if (e.rfind("percent:", 0) == 0)
            tip.setPercent(std::stoi(e.substr(8)));
        else if (e == "failed")
            tip.setLoadFailed(true);
        else if (e == "downloading")
            tip.setLoadFailed(false);
        EXPECT_EQ(text->text(), QString::fromLatin1(s.tipText)) << s.what;
        EXPECT_EQ(percent->text(), QString::fromLatin1(s.percentText)) << s.what;
        // The tip is never shown, so isVisible() would be false for all its parts. isHidden()
        // tells whether a part was itself hidden.
        EXPECT_EQ(!icon->isHidden(), s.iconShown) << s.what;
        EXPECT_EQ(!percent->isHidden(), s.percentShown) << s.what;
        EXPECT_EQ(!reload->isHidden(), s.reloadShown) << s.what;
        EXPECT_EQ(tip.isLoadFailed(), e == "failed") << s.what;
        if (s.reloadShown) {
            EXPECT_EQ(reload->text(), QStringLiteral("Reload")) << s.what;
        }
    }
    tip.setLoadFailed(true);
    reload->click();
    EXPECT_EQ(asked.count(), 1);
    EXPECT_TRUE(tip.isLoadFailed()) << "the window, not the press, changes the state";
}

// The loading page says what it waits for, and its animation runs exactly
// while the page is shown.
TEST(BelvordPages, TheLoadingAnimationRunsWhileThePageIsShown)
{
    // Two frames of one pixel, looping: a movie that keeps running.
    const QByteArray frame = QByteArray::fromHex("21f904000a0000002c000000000100010000020244010"
                                                 "0");
    const QByteArray gif = QByteArray::fromHex("474946383961010001008000000000"
                                               "00ffffff21ff0b4e45545343415045"
                                               "322e300301000000") +
                           frame + frame + QByteArray::fromHex("3b");
    // The process id in the name keeps two test runs in the same folder from using each other's
    // file.
    const QString name =
        QStringLiteral("belvord-loading-test-%1.gif").arg(QCoreApplication::applicationPid());
    // The file has to lie in the program folder, since the page refuses an animation from
    // elsewhere.
    const QString file = QDir(QString::fromStdString(Zq::RApp::appDir())).filePath(name);
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(gif);
    }
    // The custom configuration is one object for the whole process. It is set before the page is
    // built, which looks up its animation then, and emptied at the end so that later tests do not
    // get this file.
    RAppCustomConfig::getInstance()->setTexts({{"loadinganimation", name.toStdString()}});
    {
        // The inner block ends the page, and with it the running movie, before the file is
        // removed; on Windows an open file could not be deleted.
        BelvordLoading page;
        EXPECT_EQ(page.currentAnimation(), QFileInfo(file).canonicalFilePath());
        auto *tips = page.findChild<QLabel *>("lbLoadingTips");
        ASSERT_NE(tips, nullptr);
        EXPECT_EQ(tips->text(), QStringLiteral("loading,Please later..."));
        EXPECT_FALSE(page.animationRunning()) << "not before the page is shown";
        page.show();
        EXPECT_TRUE(page.animationRunning());
        page.hide();
        EXPECT_FALSE(page.animationRunning());
        // A second show after the hide checks that the animation can be started again and does not
        // run just once.
        page.show();
        EXPECT_TRUE(page.animationRunning());
    }
    RAppCustomConfig::getInstance()->setTexts({});
    QFile::remove(file);
}

TEST(BelvordPageObject, ForwardsToItsWindowAndToleratesNone)
{
    FakeProcess bus;
    FakeConfig config(&bus, nullptr);
    Belvord page(&config);
    EXPECT_EQ(page.pluginId(), QStringLiteral("RURivirerArod"));
    EXPECT_EQ(page.pluginName(), QStringLiteral("AddressBook"));
    EXPECT_EQ(page.level(), 2);
    EXPECT_EQ(page.group(), 2);
    // Before createWidget() there is no window to forward to. These calls must do nothing, and the
    // three widget getters must answer null.
    page.initWidget("{}");
    page.clearWidget();
    page.updateWidget();
    page.destroyWidget();
    page.pageActivated();
    EXPECT_EQ(page.widget(), nullptr);
    EXPECT_EQ(page.secondLevelWidget(), nullptr);
    EXPECT_EQ(page.threeLevelWidget(), nullptr);
    QWidget *window = page.createWidget();
    // A second call returns the window that exists instead of building another.
    EXPECT_EQ(page.createWidget(), window);
    EXPECT_EQ(page.secondLevelWidget()->objectName(), QStringLiteral("wgtDepartment"));
    EXPECT_EQ(page.threeLevelWidget()->objectName(), QStringLiteral("stackedWidget"));
    // The page lets go of its window at once, but the window itself may be deleted later from the
    // event loop. The QPointer turns null when that has happened.
    QPointer<QWidget> gone = window;
    page.destroyWidget();
    EXPECT_EQ(page.widget(), nullptr);
    QUENLOR_WAIT_UNTIL(gone.isNull());
    EXPECT_NE(page.createWidget(), nullptr);
    // There are no icons for a ratio of 1.25, and the answer is then an empty list.
    EXPECT_TRUE(Belvord::iconsFor(1.25f, "blue").isEmpty());
}

// The stamp a contacts row is painted with: the head picture and the name,
// elided at 120 pixels times the display ratio; the account, phone and
// e-mail it is given stay hidden; its own style sheet by the ratio.
TEST(BelvordContactRow, TheStampShowsTheHeadPictureAndTheNameOnly)
{
    RContactItem item(nullptr, 1.0f);
    EXPECT_EQ(item.objectName(), QStringLiteral("RContactItem"));
    EXPECT_EQ(item.accessibleName(), QStringLiteral("RContactItem"));
    item.setNickName(QStringLiteral("Ann"));
    item.setAccount(QStringLiteral("ann"));
    item.setPhone(QString());
    item.setMail(QString());
    EXPECT_EQ(item.nickNameLabel()->text(), QStringLiteral("Ann"));
    EXPECT_EQ(item.accountLabel()->text(), QStringLiteral("ann"));
    EXPECT_EQ(item.phoneLabel()->text(), QStringLiteral("--"));
    EXPECT_EQ(item.mailLabel()->text(), QStringLiteral("--"));
    // An empty account leaves the old text, unlike an empty phone or e-mail, which becomes "--".
    item.setAccount(QString());
    EXPECT_EQ(item.accountLabel()->text(), QStringLiteral("ann")) << "an empty account is no news";
    for (QLabel *hidden : {item.accountLabel(), item.phoneLabel(), item.mailLabel()})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_FALSE(item.nickNameLabel()->isHidden());

    const QString longName(60, QLatin1Char('W'));
    item.setNickName(longName);
    const QString shown = item.nickNameLabel()->text();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    // The ratio is 1.0 here, so the limit is 120 pixels. It includes the ellipsis.
    EXPECT_LE(QFontMetrics(item.nickNameLabel()->font()).horizontalAdvance(shown), 120);

    struct Case
    {
        float ratio;
        const char *sheet; // empty: none
        // The top margin is not simply the ratio times 10: at 1.5 it is 18, while the bottom is
        // int(15.0) = 15. At 1.25 both are 12, cut down from 12.5.
        int top;
    } cases[] = {{1.0f, "addressbook.qss", 10}, {1.5f, "addressbookHD.qss", 18}, {1.25f, "", 12}};
    for (const Case &c : cases) {
        RContactItem sized(nullptr, c.ratio);
        EXPECT_EQ(sized.nameColumn()->contentsMargins().top(), c.top) << c.ratio;
        EXPECT_EQ(sized.nameColumn()->contentsMargins().bottom(), int(10 * c.ratio)) << c.ratio;
        QString expected;
        if (*c.sheet) {
            // The expected sheet is read from the resources of the current style, so the test
            // follows the style sheet files when they change.
            QFile file(QStringLiteral(":/qss/%1/%2")
                           .arg(Lomadex::getAppUiStyleQss(), QLatin1String(c.sheet)));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.sheet;
            expected = QString::fromUtf8(file.readAll());
        }
        EXPECT_EQ(sized.styleSheet(), expected) << c.ratio;
    }
}

// Each row is the stamp's picture: highlighted when hovered or selected,
// plain otherwise, and two contacts of the same name look alike whatever
// their accounts, phones and e-mails.
TEST(BelvordContactRow, TheDelegatePaintsEachRowWithTheStamp)
{
    RContactListModel model;
    ContactItemData ann;
    ann.strName = QStringLiteral("Ann");
    ann.strAccount = QStringLiteral("ann");
    ann.strPhone = QStringLiteral("13800000001");
    ann.strEmail = QStringLiteral("ann@local.invalid");
    ContactItemData otherAnn;
    otherAnn.strName = QStringLiteral("Ann");
    otherAnn.strAccount = QStringLiteral("ann.two");
    ContactItemData bob;
    bob.strName = QStringLiteral("Bob");
    // Rows 0 and 1 have the same name and differ in account, phone and e-mail; row 2 differs in
    // the name.
    model.addContacts({ann, otherAnn, bob});
    RContactListDelegate delegate(nullptr, 1.0f);
    // Paints one row into a picture of its own. The black ground makes any part the delegate
    // leaves unpainted stand out, and ending the painter completes the drawing before the picture
    // is returned.
    const auto paint = [&](int row, QStyle::State state) {
        QImage image(580, 56, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.state = state;
        delegate.paint(&painter, option, model.index(row, 0));
        painter.end();
        return image;
    };
    const QImage plain = paint(0, QStyle::State_Enabled);
    // The point lies near the right edge at half height, away from the head picture and the short
    // name, so it has the row's background colour.
    EXPECT_EQ(plain.pixelColor(570, 28), QColor(Qt::white));
    EXPECT_EQ(paint(1, QStyle::State_Enabled), plain) << "account, phone and e-mail not shown";
    EXPECT_NE(paint(2, QStyle::State_Enabled), plain) << "the name is";
    for (QStyle::State state : {QStyle::State_Selected, QStyle::State_MouseOver})
        EXPECT_EQ(paint(0, QStyle::State_Enabled | state).pixelColor(570, 28),
                  QColor(0xF5, 0xF6, 0xF8));
    // One stamp serves all rows, so its style has to be set again for each paint. It is 0 after
    // the highlighted row just painted and must return to 2 for a plain one, or the highlight
    // would carry over to the next row.
    EXPECT_EQ(delegate.stamp()->property("CurStyle").toInt(), 0);
    paint(0, QStyle::State_Enabled);
    EXPECT_EQ(delegate.stamp()->property("CurStyle").toInt(), 2);
}

// A row's head picture carries the first character of the name, whole and
// in capitals; a blank name leaves it empty.
TEST(ContactRow, TheHeadPictureShowsTheNamesFirstCharacter)
{
    const struct
    {
        QString name;
        // What counts as one character is what a reader sees, not one QChar. The accented letter
        // and the character beyond the BMP each take two, and cutting after the first would lose
        // the accent or leave half a character.
        QString initial;
    } cases[] = {
        {QStringLiteral("bob"), QStringLiteral("B")},
        {QStringLiteral("  carol"), QStringLiteral("C")},
        {QStringLiteral("\u5f20\u4e09"), QStringLiteral("\u5f20")},
        // a letter with a combining accent, and a character beyond the BMP
        {QStringLiteral("e\u0301lise"), QStringLiteral("E\u0301")},
        {QString::fromUtf8("\xf0\xa0\x80\x80x"), QString::fromUtf8("\xf0\xa0\x80\x80")},
        {QStringLiteral("   "), QString()},
        {QString(), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RContactItem::initial(c.name), c.initial) << c.name.toStdString();
    // The function is checked above by itself; this checks that setting the name puts its result
    // into the head picture's label.
    RContactItem row(nullptr, 1.0f);
    row.setNickName(QStringLiteral("dave"));
    auto *head = row.findChild<QLabel *>(QStringLiteral("lbheadicon"));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->text(), QStringLiteral("D"));
}
