// The invitation window, its roster trees and its worker against a scripted
// message process and an address book of our own.
#include "plugins/addressbook/tests/AddressBookFakes.h"

#include "foundation/ui/UiHelpers.h"
#include "messages/RDictionaryInfo_t.h"
#include "messages/RInviteMemberList_t.h"
#include "messages/RInviteMembers_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RRosterFinished_t.h"
#include "messages/RRostersMapData_t.h"
#include "platform/guikit/RConfirmBox.h"
#include "platform/guikit/RNomalTitleBar.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/guikit/ZQTipNewWidget.h"
#include "platform/guikit/tests/TitleButtonChecks.h"
#include "platform/plugincore/RWorkerThread.h"
#include "plugins/invitation/FramelessHelper.h"
#include "plugins/invitation/ZorbaniLeftWidget.h"
#include "plugins/invitation/ZorbaniRightWidget.h"
#include "plugins/invitation/ZorbaniWindow.h"
#include "plugins/invitation/rPanelAttendinvitewgt.h"
#include "testsupport/GtestWait.h"
#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>

#include <QAbstractItemModelTester>
#include <QHoverEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// Turns a record into JSON text with slothjson. The tests nest it: WindowFixture::show() dumps the
// invitation record into the data field of an envelope and then dumps the envelope, so the
// receiving side has to decode twice. That double layer is why an envelope and its data are loaded
// separately when an answer is read back.
template <typename T> std::string json(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// Builds a roster member with the id written in both places a record holds it, the entry itself
// and its options, so that a reader of either finds the same person. The default of 0 for
// invisible makes an offered member; acme() passes 1 for dave to get one the tree must leave out.
slothjson::RRosterMemberNew_t member(int id, const std::string &name, int invisible = 0)
{
    slothjson::RRosterMemberNew_t m;
    m.id = id;
    m.options.id = id;
    m.options.name = name;
    m.options.invisible = invisible;
    return m;
}

// Parent 0 stands for the top of a book in these fixtures. In roster trees the nesting is given a
// second time by the child maps, which are keyed by the group's id as text, so both have to agree:
// Team is made with parent 10 and listed inside the node filed under "10".
slothjson::RRosterGroupNew_t group(int id, int parent, const std::string &name)
{
    slothjson::RRosterGroupNew_t g;
    g.id = id;
    g.parentId = parent;
    g.name = name;
    return g;
}

// Book 1 "Acme": Sales (10: alice 101, bob 102, carol 103, and its team 11
// with erin 106) and Support (20: carol 103 again, the hidden dave 104 and
// the user's own entry 105).
slothjson::RRostersTreeData_t acme(const std::string &salesName = "Sales")
{
    slothjson::RRostersTreeData_t tree;
    // Has to equal the id of the entry "me" in Support. With both in place the tests can expect
    // that the user's own entry gets no row.
    tree.mysuid = 105;
    slothjson::RRosterOptionsNew_t book;
    book.id = 1;
    book.name = "Acme";
    tree.rosters.list.push_back(book);
    slothjson::RRosterGroupsMembers_treeData_t root;
    // A level lists its groups here, while what hangs below each of them goes into the child map
    // under the group's id. Support therefore needs the entry "20" further down to have members at
    // all; a group listed without such an entry is how later tests make one whose content is not
    // read yet.
    root.groups.group_list = {group(10, 0, salesName), group(20, 0, "Support")};
    slothjson::RRosterGroupsMembers_treeData_t sales;
    sales.groups.group_list = {group(11, 10, "Team")};
    sales.members.member_list = {member(101, "alice"), member(102, "bob"), member(103, "carol")};
    slothjson::RRosterGroupsMembers_treeData_t team;
    team.members.member_list = {member(106, "erin")};
    sales.child.emplace("11", team);
    slothjson::RRosterGroupsMembers_treeData_t support;
    support.members.member_list = {member(103, "carol"), member(104, "dave", 1), member(105, "me")};
    root.child.emplace("10", sales);
    root.child.emplace("20", support);
    tree.datas.emplace("1", root);
    return tree;
}

// Two groups of the given sizes (ids from 1000 and from 5000).
slothjson::RRostersTreeData_t big(int first, int second)
{
    // Made for the limit tests, where only the sizes matter. The two id ranges stay apart as long
    // as the first size is at most 4000, since member i of group A gets 1000 + i and group B
    // starts at 5000; the largest size used is 999, which ends at id 1998.
    slothjson::RRostersTreeData_t tree;
    slothjson::RRosterOptionsNew_t book;
    book.id = 2;
    book.name = "Big";
    tree.rosters.list.push_back(book);
    slothjson::RRosterGroupsMembers_treeData_t root;
    root.groups.group_list = {group(30, 0, "A"), group(40, 0, "B")};
    slothjson::RRosterGroupsMembers_treeData_t a;
    for (int i = 0; i < first; ++i)
        a.members.member_list.push_back(member(1000 + i, "a" + std::to_string(i)));
    slothjson::RRosterGroupsMembers_treeData_t b;
    for (int i = 0; i < second; ++i)
        b.members.member_list.push_back(member(5000 + i, "b" + std::to_string(i)));
    root.child.emplace("30", a);
    root.child.emplace("40", b);
    tree.datas.emplace("2", root);
    return tree;
}

// Finds a row by id and kind. An id alone is not enough, because books, groups and members number
// themselves separately, so the hits on the id role are filtered by the kind role: 0 for a book, 1
// for a group, 2 for a member. The recursive match walks depth first and the first hit wins, so
// for carol (103) this is her row in Sales, not the one in Support. Returns null when nothing
// fits.
QStandardItem *itemOf(ZorbaniLeftWidget &tree, int id, int kind)
{
    const QModelIndexList hits = tree.model()->match(tree.model()->index(0, 0), Qt::UserRole, id,
                                                     -1, Qt::MatchExactly | Qt::MatchRecursive);
    for (const QModelIndex &hit : hits)
        if (hit.data(Qt::UserRole + 1).toInt() == kind)
            return tree.model()->itemFromIndex(hit);
    return nullptr;
}

// Changes the state on the source model's item, which makes the model report the change and so
// runs the tree's own handling. It also works on rows the filter hides. QStandardItem reports
// nothing when the state is already the one given, so a test has to start from another state. The
// assertion leaves only this helper on a missing row, not the calling test.
void tick(ZorbaniLeftWidget &tree, int id, int kind, Qt::CheckState state = Qt::Checked)
{
    QStandardItem *item = itemOf(tree, id, kind);
    ASSERT_NE(item, nullptr) << id;
    item->setCheckState(state);
}

// Keeps the order of the list, so comparing the result with a vector checks the order as well as
// the members.
std::vector<int> ids(const slothjson::RParticipants_t &list)
{
    std::vector<int> out;
    for (const auto &p : list.participants)
        out.push_back(p.id);
    return out;
}

// Decodes the JSON carried by the newest report. There has to be at least one recorded signal, as
// last() on an empty spy is invalid; callers assert the count before they come here.
std::vector<int> lastReport(const QSignalSpy &spy)
{
    slothjson::RParticipants_t list;
    slothjson::load_from_string(spy.last().at(0).value<std::string>(), list);
    return ids(list);
}

} // namespace

TEST(ZorbaniTree, BuildsBooksGroupsAndVisibleMembersOnly)
{
    ZorbaniLeftWidget tree;
    // Both testers listen from before the first row exists and abort on a breach of the model
    // contract, so filling the tree also checks that rows are announced properly in the source
    // model and in the filter on top of it.
    QAbstractItemModelTester source(tree.model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester proxy(tree.filterModel(),
                                   QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The signal's flag tells how the tree handled the data: false after it was built anew, true
    // when the same data came again and the rows were kept. The assertions on the count come first
    // because the flags are then read by position.
    QSignalSpy asked(&tree, &ZorbaniLeftWidget::signal_getdeleteParticipantlist);
    tree.initRostersTreeData(acme());
    ASSERT_EQ(asked.count(), 1);
    EXPECT_FALSE(asked[0][0].toBool());
    ASSERT_EQ(tree.model()->rowCount(), 1);
    EXPECT_EQ(tree.memberItems(103).size(), 2) << "carol sits in two groups";
    EXPECT_EQ(tree.memberItems(104).size(), 0) << "hidden members are not offered";
    EXPECT_EQ(tree.memberItems(105).size(), 0) << "nor the user's own entry";
    EXPECT_EQ(tree.memberItems(106).size(), 1);
    EXPECT_TRUE(tree.isTreeModelSet());
    // The same data keeps the tree and only asks for the ticks again.
    tree.initRostersTreeData(acme());
    ASSERT_EQ(asked.count(), 2);
    EXPECT_TRUE(asked[1][0].toBool());
}

// Each row of the table runs one action on a tree of its own and then compares two outcomes with
// the same list: what the tree holds as chosen and what its last report said. A handler that
// updates one of them but not the other fails here.
TEST(ZorbaniTree, CheckLogic)
{
    struct Case
    {
        const char *name;
        std::function<void(ZorbaniLeftWidget &)> act;
        std::vector<int> chosen;
        bool limitTip;
    };
    const Case cases[] = {
        {"a multi-group member is ticked everywhere",
         [](ZorbaniLeftWidget &t) { tick(t, 103, 2); },
         {103},
         false},
        {"a group ticks its members and its sub-groups",
         [](ZorbaniLeftWidget &t) { tick(t, 10, 1); },
         {101, 102, 103, 106},
         false},
        {"a filtered group tick ticks only what shows",
         [](ZorbaniLeftWidget &t) {
             // Typing alone filters nothing, so the Return key is needed to apply the text. "ALI"
             // then leaves alice as the only member shown under Sales, and ticking group 10 takes
             // 101 without bob, carol or erin.
             t.searchEdit()->setText("ALI");
             QTest::keyClick(t.searchEdit(), Qt::Key_Return);
             tick(t, 10, 1);
         },
         {101},
         false},
        {"unticking a group unticks its members",
         [](ZorbaniLeftWidget &t) {
             // Sales brings 101, 102, 103 and, through Team, 106. Unticking Team afterwards takes
             // only 106 away, which leaves 101, 102 and 103.
             tick(t, 10, 1);
             tick(t, 11, 1, Qt::Unchecked);
         },
         {101, 102, 103},
         false},
    };
    for (const Case &c : cases) {
        ZorbaniLeftWidget tree;
        tree.initRostersTreeData(acme());
        // Connected after the data is in, so that the count covers the action alone and not the
        // building of the tree.
        QSignalSpy reports(&tree, &ZorbaniLeftWidget::signal_selectItem);
        c.act(tree);
        EXPECT_EQ(ids(tree.checkedMembers()), c.chosen) << c.name;
        // Fatal on purpose, because lastReport() reads the newest entry of the spy.
        ASSERT_GE(reports.count(), 1) << c.name;
        EXPECT_EQ(lastReport(reports), c.chosen) << c.name;
    }
    // States shown: carol ticked in Sales makes Support partly ticked.
    ZorbaniLeftWidget tree;
    tree.initRostersTreeData(acme());
    QSignalSpy reports(&tree, &ZorbaniLeftWidget::signal_selectItem);
    tick(tree, 103, 2);
    // Carol has two rows and ticking one also ticks the other. The second change comes from the
    // tree itself and must not produce a report of its own.
    EXPECT_EQ(reports.count(), 1) << "one report per change";
    for (QStandardItem *item : tree.memberItems(103))
        EXPECT_EQ(item->checkState(), Qt::Checked);
    EXPECT_EQ(tree.stateOf(itemOf(tree, 20, 1)), Qt::Checked)
        << "carol is Support's only offered member";
    // Alice, bob and erin are still unticked below Sales, so it is only partly ticked, and a book
    // with one partly ticked group cannot be more than partly ticked itself.
    EXPECT_EQ(tree.stateOf(itemOf(tree, 10, 1)), Qt::PartiallyChecked);
    EXPECT_EQ(tree.stateOf(itemOf(tree, 1, 0)), Qt::PartiallyChecked);
}

// The two propagations on their own, on rows ticked without the model's
// change handling (as a caller marking rows does): upward from a row, its
// groups and book follow; downward from a group, its members are chosen in
// every group they stand in, and the groups below follow.
TEST(ZorbaniTree, TicksPassUpAndDownOnTheirOwn)
{
    ZorbaniLeftWidget tree;
    tree.initRostersTreeData(acme());
    QStandardItem *erin = itemOf(tree, 106, 2);
    ASSERT_NE(erin, nullptr);
    {
        // Blocks the model's change signal while the state is written, so the tree's own handling
        // does not run and whatever moves afterwards was moved by UpdateParent() alone. The braces
        // end the block before that call, so the later changes are announced again.
        const QSignalBlocker quiet(tree.model());
        erin->setCheckState(Qt::Checked);
    }
    // Walks from erin to Team, then Sales, then the book. Team becomes fully ticked as she is its
    // only member; Sales still has three unticked members of its own and stays partial, and so
    // does the book.
    tree.UpdateParent(erin);
    EXPECT_EQ(tree.stateOf(itemOf(tree, 11, 1)), Qt::Checked) << "erin is Team's only member";
    EXPECT_EQ(tree.stateOf(itemOf(tree, 10, 1)), Qt::PartiallyChecked);
    EXPECT_EQ(tree.stateOf(itemOf(tree, 1, 0)), Qt::PartiallyChecked);
    EXPECT_EQ(tree.stateOf(itemOf(tree, 20, 1)), Qt::Unchecked) << "not above erin";

    QStandardItem *sales = itemOf(tree, 10, 1);
    QSignalSpy reports(&tree, &ZorbaniLeftWidget::signal_selectItem);
    {
        // Same trick for the way down: Sales gets its tick with nobody told, so the members are
        // still as they were until UpdateChild() runs.
        const QSignalBlocker quiet(tree.model());
        sales->setCheckState(Qt::Checked);
    }
    QList<int> members = tree.UpdateChild(sales);
    // Sorted because the test is about which members come back, erin of the sub-group included,
    // and not about the order in which they were visited.
    std::sort(members.begin(), members.end());
    EXPECT_EQ(members, (QList<int>{101, 102, 103, 106}));
    EXPECT_EQ(ids(tree.checkedMembers()), (std::vector<int>{101, 102, 103, 106}));
    for (QStandardItem *carol : tree.memberItems(103))
        EXPECT_EQ(carol->checkState(), Qt::Checked) << "in Support as well";
    EXPECT_EQ(tree.stateOf(itemOf(tree, 11, 1)), Qt::Checked);
    EXPECT_EQ(reports.count(), 0) << "the propagation itself reports nothing";
    // Support above the other carol follows only when asked from her row.
    for (QStandardItem *carol : tree.memberItems(103))
        tree.UpdateParent(carol);
    // UpdateChild() ticked carol's second row, but the state of the group above that row is worked
    // out by UpdateParent(). With Sales and Support both fully ticked the book becomes fully
    // ticked too.
    EXPECT_EQ(tree.stateOf(itemOf(tree, 20, 1)), Qt::Checked)
        << "carol is Support's only offered member";
    EXPECT_EQ(tree.stateOf(itemOf(tree, 1, 0)), Qt::Checked);
    EXPECT_EQ(reports.count(), 0);
}

// Checks the limit from both sides. 998 + 1 and 499 + 500 both give exactly 999 and are taken. 999
// + 1 and 500 + 500 both give 1000 and are refused. A refused group is refused whole: the last
// two-group case stays at 500 and is not filled up to 999.
TEST(ZorbaniTree, TheLimitOf999)
{
    struct Case
    {
        // The sizes of the two groups. The first is always ticked whole; the flag below decides
        // whether one member of the second or the entire second group follows.
        int a, b;
        bool tickOneOfB;
        int chosenAfter;
        bool refused;
    };
    for (const Case &c : {Case{998, 2, true, 999, false}, Case{999, 2, true, 999, true},
                          Case{500, 500, false, 500, true}, Case{499, 500, false, 999, false}}) {
        ZorbaniLeftWidget tree;
        tree.initRostersTreeData(big(c.a, c.b));
        QSignalSpy reports(&tree, &ZorbaniLeftWidget::signal_selectItem);
        QSignalSpy limit(&tree, &ZorbaniLeftWidget::signal_limitReached);
        tick(tree, 30, 1);
        // The first group alone fits in each case and gives exactly one report whatever its size,
        // which is the base for the count of 1 or 2 at the end.
        ASSERT_EQ(reports.count(), 1);
        if (c.tickOneOfB)
            tick(tree, 5000, 2);
        else
            tick(tree, 40, 1);
        EXPECT_EQ(int(tree.checkedMembers().participants.size()), c.chosenAfter) << c.a;
        EXPECT_EQ(limit.count(), c.refused ? 1 : 0) << c.a;
        // The notice exists only once a tick was refused, so its absence is checked for the
        // accepted cases too. The assertion is fatal as the lines below use the pointer.
        ASSERT_EQ(tree.limitNotice() != nullptr, c.refused) << c.a;
        if (c.refused) {
            EXPECT_TRUE(tree.limitNotice()->isVisible());
            EXPECT_EQ(tree.limitNotice()->titleText(), QStringLiteral("tip"));
            EXPECT_EQ(tree.limitNotice()->messageText(), QStringLiteral("max num 999"));
            EXPECT_EQ(tree.limitNotice()->windowModality(), Qt::WindowModal);
        }
        EXPECT_EQ(reports.count(), c.refused ? 1 : 2) << "a refused tick reports nothing";
        if (c.refused) {
            // A refusal has to take the tick back from the row as well. For the single tick that
            // is member 5000 itself; for the group tick 5001 is looked at, a member who would have
            // been ticked only through the group.
            EXPECT_EQ(itemOf(tree, c.tickOneOfB ? 5000 : 5001, 2)->checkState(), Qt::Unchecked);
            EXPECT_EQ(tree.stateOf(itemOf(tree, 40, 1)), Qt::Unchecked);
        }
    }
}

// With more than 999 members chosen (a meeting's own), a tick that adds no
// one is no tick beyond the limit: a group ticked under a filter that shows
// only chosen members is taken without the limit's notice.
TEST(ZorbaniTree, ATickThatAddsNoOneIsNotRefusedByTheLimit)
{
    ZorbaniLeftWidget tree;
    tree.initRostersTreeData(acme());
    // A thousand stored members with ids the tree has no rows for, 200000 to 200999, plus alice,
    // who has one. That makes 1001, which is accepted because setting a meeting's stored members
    // is not subject to the limit.
    slothjson::RParticipants_t stored;
    for (int id = 200000; id < 201000; ++id) {
        slothjson::RParticipant_t p;
        p.id = id;
        stored.participants.push_back(p);
    }
    slothjson::RParticipant_t alice;
    alice.id = 101;
    alice.nickName = "alice";
    stored.participants.push_back(alice);
    tree.setschedulemeetingmembers(stored);
    ASSERT_EQ(tree.checkedMembers().participants.size(), 1001u);
    tree.filterModel()->setMemberFilter(QStringLiteral("ali"));
    QSignalSpy limit(&tree, &ZorbaniLeftWidget::signal_limitReached);
    // Partial before the tick, so the change to checked is a real one and the handling does run.
    // Were Sales checked already, the tick would change nothing and the test would pass without
    // testing anything.
    ASSERT_EQ(tree.stateOf(itemOf(tree, 10, 1)), Qt::PartiallyChecked);
    tick(tree, 10, 1);
    EXPECT_EQ(limit.count(), 0) << "alice, the one shown, is chosen already";
    EXPECT_EQ(tree.limitNotice(), nullptr);
    EXPECT_EQ(tree.checkedMembers().participants.size(), 1001u);
    // One more member is still refused.
    tick(tree, 102, 2);
    // Bob would be the 1002nd. The filter "ali" still hides him, but the tick is set on the source
    // model, so it reaches the handling all the same.
    EXPECT_EQ(limit.count(), 1);
    EXPECT_EQ(tree.stateOf(itemOf(tree, 102, 2)), Qt::Unchecked);
}

TEST(ZorbaniTree, TheFilterIsPlainTextInAnyCase)
{
    ZorbaniLeftWidget tree;
    tree.initRostersTreeData(acme());
    RMemberFilterModel *proxy = tree.filterModel();
    struct Case
    {
        // Text typed and the number of member rows left. No filter shows 5 rows for 4 people, as
        // carol counts twice. "r" is in both carol rows and in erin, which gives 3. "(" and "a.*"
        // are looked for literally and match nobody, and the blanks around "bob" are ignored.
        const char *text;
        int membersShown;
    };
    for (const Case &c : {Case{"", 5}, Case{"ALICE", 1}, Case{"r", 3}, Case{"(", 0}, Case{"a.*", 0},
                          Case{"  bob ", 1}}) {
        proxy->setMemberFilter(QString::fromLatin1(c.text));
        int shown = 0;
        // A std::function, because a lambda has to have a name to call itself. It walks the proxy
        // and not the source model, so rows the filter hides are not counted, and it counts the
        // member kind only, as groups stay visible above a match.
        std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
            for (int row = 0; row < proxy->rowCount(parent); ++row) {
                const QModelIndex index = proxy->index(row, 0, parent);
                if (index.data(Qt::UserRole + 1).toInt() == 2)
                    ++shown;
                walk(index);
            }
        };
        walk(QModelIndex());
        EXPECT_EQ(shown, c.membersShown) << c.text;
    }
}

// The rows' roles: id, kind, whether groups or members hang below, and the
// address book; the factories file a row under its parent and refuse one
// without a parent.
TEST(ZorbaniTree, RowsCarryTheirKindBookAndWhatHangsBelow)
{
    ZorbaniLeftWidget tree;
    tree.initRostersTreeData(acme());
    struct Case
    {
        int id;
        int kind;
        // Kept apart from the members flag because a group can have either, both or none. The book
        // has groups but no direct members, Sales has both, Team and Support have members only,
        // and a member row has nothing below it.
        int hasSubGroups;
        int hasMembers;
    };
    for (const Case &c : {Case{1, 0, 1, 0}, Case{10, 1, 1, 1}, Case{11, 1, 0, 1}, Case{20, 1, 0, 1},
                          Case{101, 2, 0, 0}}) {
        QStandardItem *row = itemOf(tree, c.id, c.kind);
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_EQ(row->data(Qt::UserRole + 2).toInt(), c.hasSubGroups) << c.id;
        EXPECT_EQ(row->data(Qt::UserRole + 3).toInt(), 1) << c.id;
        EXPECT_EQ(row->data(Qt::UserRole + 4).toInt(), c.hasMembers) << c.id;
        EXPECT_TRUE(row->isCheckable()) << c.id;
    }

    // Uses the factories without any roster data, to show that the flags are kept by the factories
    // themselves and not by the code that reads the data.
    ZorbaniLeftWidget empty;
    QStandardItem *book = empty.createRosterItem(7, "Book");
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(empty.model()->item(0), book);
    EXPECT_EQ(book->data(Qt::UserRole + 3).toInt(), 7);
    EXPECT_EQ(empty.createSubItem(nullptr, 7, 1, 70, "Nowhere"), nullptr);
    QStandardItem *team = empty.createSubItem(book, 7, 1, 70, "Team");
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->parent(), book);
    // The book was made with nothing below it; adding a group sets its sub-group flag and leaves
    // its members flag at 0. Adding a person to the team further down does the reverse for the
    // team.
    EXPECT_EQ(book->data(Qt::UserRole + 2).toInt(), 1);
    EXPECT_EQ(book->data(Qt::UserRole + 4).toInt(), 0);
    QStandardItem *person = empty.createSubItem(team, 7, 2, 700, "Zoë");
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->text(), QStringLiteral("Zoë"));
    EXPECT_EQ(team->data(Qt::UserRole + 4).toInt(), 1);
    EXPECT_EQ(team->data(Qt::UserRole + 2).toInt(), 0);
    // The factory also enters a member row in the lookup by member id, which ticking a person in
    // several groups relies on.
    EXPECT_EQ(empty.memberItems(700), (QList<QStandardItem *>{person}));
}

// Under a group its members come first, then its sub-groups; a row whose
// sub-groups have been read says so, and a group read once (even empty) is
// not asked for again when it is expanded.
TEST(ZorbaniTree, MembersComeBeforeSubGroupsAndAReadGroupIsNotAskedAgain)
{
    slothjson::RRostersTreeData_t data = acme();
    // Archive is listed in the book but gets no entry in the child map, so its row exists with
    // nothing below it and counts as not read.
    data.datas["1"].groups.group_list.push_back(group(30, 0, "Archive"));
    ZorbaniLeftWidget tree;
    tree.initRostersTreeData(data);
    QStandardItem *sales = itemOf(tree, 10, 1);
    ASSERT_NE(sales, nullptr);
    std::vector<std::string> rows;
    for (int row = 0; row < sales->rowCount(); ++row)
        rows.push_back(sales->child(row)->text().toStdString());
    EXPECT_EQ(rows, (std::vector<std::string>{"alice", "bob", "carol", "Team"}));

    struct Case
    {
        int id;
        int kind;
        // Says whether the group's sub-groups have been read, not whether it has rows. Team and
        // Support show members and are still unread here; the book and Sales had their sub-groups
        // in the data.
        bool loaded;
    };
    for (const Case &c : {Case{1, 0, true}, Case{10, 1, true}, Case{11, 1, false},
                          Case{20, 1, false}, Case{30, 1, false}})
        EXPECT_EQ(itemOf(tree, c.id, c.kind)->data(Qt::UserRole + 5).toBool(), c.loaded) << c.id;

    QSignalSpy asked(&tree, &ZorbaniLeftWidget::signal_updateAndGetSub);
    QTreeView *view = tree.treeView();
    // Maps the index anew at each use, since a model index is good only until the model changes
    // and the read below may change it.
    auto archive = [&] { return tree.filterModel()->mapFromSource(itemOf(tree, 30, 1)->index()); };
    view->expand(archive());
    ASSERT_EQ(asked.count(), 1);
    // The signal carries the book's id first and the group's second, both as text, the same order
    // in which the window's slot takes them.
    EXPECT_EQ(asked[0][0].toString(), QStringLiteral("1"));
    EXPECT_EQ(asked[0][1].toString(), QStringLiteral("30"));
    // A read is opened for a group and answered with the mark it was given, which ties an answer
    // to its request. An answer with no groups still counts as read, so a group without content is
    // not asked for at each expansion.
    const quint64 mark = tree.beginSubGroupRead(30);
    tree.takeSubGroupRead(30, mark, {});
    EXPECT_TRUE(itemOf(tree, 30, 1)->data(Qt::UserRole + 5).toBool());
    // The row has to be collapsed first; expanding a row that is open already does nothing in the
    // view and would prove nothing.
    view->collapse(archive());
    view->expand(archive());
    EXPECT_EQ(asked.count(), 1) << "the empty group was read already";
}

// The terminal book nests its groups level by level under their parents,
// each group's rooms before its sub-groups; a group whose parent the book
// lacks stands at the book's top, and a group under itself stands once.
TEST(ZorbaniTree, TerminalGroupsNestUnderTheirParents)
{
    // Makes one node of the terminal tree: the group with its rooms, keyed by room id as text. The
    // parent is written into the group, and the caller files the node under the same parent in the
    // level map.
    auto entry = [](int id, int parent, const std::string &name,
                    std::vector<std::pair<int, std::string>> rooms) {
        slothjson::RTerminalGroupNode_t node;
        node.group = group(id, parent, name);
        for (const auto &room : rooms) {
            slothjson::RRosterMemberNewOptions_t r;
            r.id = room.first;
            r.name = room.second;
            node.members.emplace(std::to_string(room.first), r);
        }
        return node;
    };
    slothjson::RRostersMapData_t data;
    slothjson::RRosterOptionsNew_t book;
    book.id = 7;
    book.name = "Rooms";
    data.rosters.list.push_back(book);
    // Unlike the roster tree, this one is flat: the outer key is the parent's id and the inner key
    // the group's own. The tree has to put the levels together itself, so 70, 71 and 72 are found
    // by following the keys "0", "70" and "71".
    slothjson::RTerminalTreeLevel_t levels;
    levels.map["0"].map.emplace("70", entry(70, 0, "Floor 1", {{701, "Room A"}}));
    levels.map["0"].map.emplace("80", entry(80, 0, "Floor 2", {}));
    levels.map["70"].map.emplace("71", entry(71, 70, "Wing", {{711, "Room W"}}));
    levels.map["71"].map.emplace("72", entry(72, 71, "Corner", {{721, "Room C"}}));
    // Group 72 appears a second time under its own id. Following the keys blindly would go round
    // forever; the expected text shows Corner once, with Room C and without Room I.
    levels.map["72"].map.emplace("72", entry(72, 72, "Itself", {{722, "Room I"}}));
    // No group 99 exists in this book, so Lost cannot hang below its parent. It still must not
    // vanish with its room, and stands beside the two floors.
    levels.map["99"].map.emplace("90", entry(90, 99, "Lost", {{901, "Room L"}}));
    data.datas.emplace("7", levels);

    ZorbaniLeftWidget tree;
    tree.initStanderdInfo(data);
    // Writes a subtree as a name followed by its children in brackets, so structure and order are
    // compared in one string. A row without children has no brackets, which is how the empty Floor
    // 2 appears.
    std::function<std::string(QStandardItem *)> shape = [&](QStandardItem *item) {
        std::string text = item->text().toStdString();
        if (item->rowCount() == 0)
            return text;
        text += "(";
        for (int row = 0; row < item->rowCount(); ++row)
            text += (row ? " " : "") + shape(item->child(row));
        return text + ")";
    };
    ASSERT_EQ(tree.model()->rowCount(), 1);
    EXPECT_EQ(shape(tree.model()->item(0)),
              "Rooms(Floor 1(Room A Wing(Room W Corner(Room C))) Floor 2 Lost(Room L))");
    EXPECT_EQ(tree.model()->item(0)->data(Qt::UserRole + 2).toInt(), 1);
}

// A sub-group answer names each group's first sub-group: it stands under
// the group, without rows, until it is read itself; its expansion asks for
// it. A group without sub-groups (-1) gets no such row, and the same answer
// twice adds nothing.
TEST(ZorbaniTree, ASubGroupAnswerShowsEachGroupsFirstSubGroup)
{
    // Each entry of the answer pairs a group and its members with one sub-group. Sales names Team,
    // and Support carries the id -1, which stands for no sub-group and must not become a row.
    slothjson::RRosterGroups_t answer;
    answer.rosterInfo.id = 1;
    answer.rosterInfo.name = "Acme";
    slothjson::RRosterSubGroup_Options_t sales;
    sales.curGroup = group(10, 0, "Sales");
    sales.curMembers = {member(101, "alice")};
    sales.subGroup = group(11, 10, "Team");
    slothjson::RRosterSubGroup_Options_t support;
    support.curGroup = group(20, 0, "Support");
    support.curMembers = {member(103, "carol")};
    support.subGroup = group(-1, 0, "");
    answer.subGroups = {sales, support};

    ZorbaniLeftWidget tree;
    // The second round sends the same answer again. Row counts of 2 and 1 in both rounds show that
    // groups, members and sub-groups already present are recognised and not added once more.
    for (int round = 0; round < 2; ++round) {
        tree.initAttendeeDate({answer});
        QStandardItem *salesRow = itemOf(tree, 10, 1);
        ASSERT_NE(salesRow, nullptr);
        ASSERT_EQ(salesRow->rowCount(), 2) << round;
        EXPECT_EQ(salesRow->child(0)->text(), QStringLiteral("alice"));
        EXPECT_EQ(salesRow->child(1)->text(), QStringLiteral("Team"));
        EXPECT_EQ(salesRow->child(1)->rowCount(), 0);
        EXPECT_TRUE(salesRow->child(1)->isEnabled());
        QStandardItem *supportRow = itemOf(tree, 20, 1);
        ASSERT_NE(supportRow, nullptr);
        EXPECT_EQ(supportRow->rowCount(), 1) << "no sub-group row for -1";
    }
    QSignalSpy asked(&tree, &ZorbaniLeftWidget::signal_updateAndGetSub);
    tree.treeView()->expandAll();
    // Expanding everything opens the book, Sales, Support and Team, yet only Team is asked for.
    // The others came with the answer and count as read, while Team is known by name alone.
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked[0][1].toString(), QStringLiteral("11"));
}

// Rows a sub-group read brings show what is chosen: a chosen member's new
// row is ticked (also one chosen before the tree listed it, as a meeting's
// stored member), and a group that was ticked whole and gains an unchosen
// member is no longer shown ticked.
TEST(ZorbaniTree, RowsASubGroupReadBringsShowTheChosenMembers)
{
    ZorbaniLeftWidget tree;
    tree.initRostersTreeData(acme());
    slothjson::RParticipants_t stored;
    // Carol has rows in the tree and frank has none yet, but both must be held as chosen. Frank's
    // name is stored with him, as there is no row to take it from.
    for (const auto &[id, name] : {std::pair{103, "carol"}, std::pair{107, "frank"}}) {
        slothjson::RParticipant_t p;
        p.id = id;
        p.nickName = name;
        stored.participants.push_back(p);
    }
    tree.setschedulemeetingmembers(stored);
    ASSERT_EQ(tree.stateOf(itemOf(tree, 20, 1)), Qt::Checked) << "carol is Support's only one";

    slothjson::RRosterGroups_t answer;
    answer.rosterInfo.id = 1;
    answer.rosterInfo.name = "Acme";
    slothjson::RRosterSubGroup_Options_t support;
    support.curGroup = group(20, 0, "Support");
    // The answer gives Support only hank and does not repeat carol. Her row has to stay, because
    // Support is expected to be partly ticked afterwards: one chosen, one not.
    support.curMembers = {member(109, "hank")};
    support.subGroup = group(-1, 0, "");
    slothjson::RRosterSubGroup_Options_t archive;
    archive.curGroup = group(30, 0, "Archive");
    archive.curMembers = {member(107, "frank"), member(108, "gina")};
    archive.subGroup = group(-1, 0, "");
    answer.subGroups = {support, archive};
    QSignalSpy reports(&tree, &ZorbaniLeftWidget::signal_selectItem);
    tree.initAttendeeDate({answer});

    // Frank's row is made by this answer, long after he was chosen, so the tick has to be set
    // while the row is built. Gina beside him stays unticked, which leaves the new Archive
    // partial.
    EXPECT_EQ(tree.stateOf(itemOf(tree, 107, 2)), Qt::Checked) << "frank was chosen";
    EXPECT_EQ(tree.stateOf(itemOf(tree, 108, 2)), Qt::Unchecked);
    EXPECT_EQ(tree.stateOf(itemOf(tree, 109, 2)), Qt::Unchecked);
    EXPECT_EQ(tree.stateOf(itemOf(tree, 30, 1)), Qt::PartiallyChecked);
    EXPECT_EQ(tree.stateOf(itemOf(tree, 20, 1)), Qt::PartiallyChecked) << "hank is not chosen";
    EXPECT_EQ(tree.stateOf(itemOf(tree, 1, 0)), Qt::PartiallyChecked);
    EXPECT_EQ(ids(tree.checkedMembers()), (std::vector<int>{103, 107}));
    EXPECT_EQ(reports.count(), 0) << "the choice did not change";
    // Support ticked again takes hank in.
    tick(tree, 20, 1);
    // Ticking Support again adds hank, 109, to 103 and 107. Frank stays chosen though he is in
    // another group.
    EXPECT_EQ(ids(tree.checkedMembers()), (std::vector<int>{103, 107, 109}));
    EXPECT_EQ(tree.stateOf(itemOf(tree, 20, 1)), Qt::Checked);
}

// Rows are found by id and kind across the whole tree, depth first; a
// click on a row writes whether members hang below it.
TEST(ZorbaniTree, RowsFoundByIdAndKindAndAClickWritesTheMembersFlag)
{
    ZorbaniLeftWidget tree;
    EXPECT_TRUE(tree.findItemsByIdAndType(103, 2).isEmpty()) << "an empty tree";
    tree.initRostersTreeData(acme());
    const QList<QStandardItem *> carol = tree.findItemsByIdAndType(103, 2);
    ASSERT_EQ(carol.size(), 2);
    // Sales was added before Support and the search goes depth first, so carol's row in Sales
    // comes first.
    EXPECT_EQ(carol[0]->parent()->text(), QStringLiteral("Sales"));
    EXPECT_EQ(carol[1]->parent()->text(), QStringLiteral("Support"));
    EXPECT_TRUE(tree.findItemsByIdAndType(10, 2).isEmpty());
    EXPECT_EQ(tree.findItemsByIdAndType(10, 1).size(), 1);

    // Static because a Qt message handler is a plain function pointer and its lambda cannot
    // capture a local. Static storage also outlives the test, hence the clear before use.
    static QStringList lines;
    lines.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtDebugMsg)
                lines.append(text);
        });
    // One click is given with the filter's index and one with the source model's, and the slot has
    // to cope with both. The text written is the members flag: 1 for Sales, which has members of
    // its own, and 0 for the book, which has only groups.
    tree.slot_clicked(tree.filterModel()->mapFromSource(itemOf(tree, 10, 1)->index()));
    tree.slot_clicked(itemOf(tree, 1, 0)->index());
    // Put back before the comparison, so that messages of later tests do not end up in the list.
    qInstallMessageHandler(previous);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("id: 1"), QStringLiteral("id: 0")}));
}

// A row is folded by its index in the view or in the tree's own model.
TEST(ZorbaniTree, ARowIsFoldedByItsIndex)
{
    ZorbaniLeftWidget tree;
    tree.initRostersTreeData(acme());
    QTreeView *view = tree.treeView();
    const QModelIndex sales = tree.filterModel()->mapFromSource(itemOf(tree, 10, 1)->index());
    view->expand(sales);
    ASSERT_TRUE(view->isExpanded(sales));
    // Here the index belongs to the filter, as the view uses it, and below to the source model. A
    // view ignores an index of another model, so the second form folds the row only if the slot
    // maps it first.
    tree.slot_onCollapsedChanged(sales);
    EXPECT_FALSE(view->isExpanded(sales));
    view->expand(sales);
    tree.slot_onCollapsedChanged(itemOf(tree, 10, 1)->index());
    EXPECT_FALSE(view->isExpanded(sales));
    tree.slot_onCollapsedChanged(QModelIndex());
    // The book was not expanded by this test, so it is open since the tree was built, and the
    // invalid index must leave it so. Treating an invalid index as the root would be the likely
    // way to fold too much.
    EXPECT_TRUE(view->isExpanded(tree.filterModel()->mapFromSource(itemOf(tree, 1, 0)->index())))
        << "an invalid index folds nothing";
}

// The window's show flag marks the ticks to be cleared before the next
// showing when it changes or is set; an unchanged clear flag marks nothing.
TEST(ZorbaniTree, TheShowFlagMarksTheTicksForClearing)
{
    ZorbaniLeftWidget tree;
    struct Step
    {
        bool flag;
        bool clearOnShow;
    };
    // The mark is the new flag or a change of it, worked out afresh at each call. From the start
    // false changes nothing; true sets it, twice; the first false marks because it differs from
    // the true before; the second false clears the mark again instead of keeping it.
    for (const Step &s : {Step{false, false}, Step{true, true}, Step{true, true}, Step{false, true},
                          Step{false, false}}) {
        tree.setShowState(s.flag);
        EXPECT_EQ(tree.clearOnShow(), s.clearOnShow) << s.flag;
    }
    tree.setShowState(true);
    tree.setClearOnShow(false);
    EXPECT_FALSE(tree.clearOnShow());
}

// Typing shows the search button and filters nothing; the button filters;
// an emptied line shows the whole tree again and hides the button.
TEST(ZorbaniTree, TypingShowsTheSearchButtonWhichFilters)
{
    ZorbaniLeftWidget tree;
    tree.initRostersTreeData(acme());
    tree.show();
    // The button's visibility is checked below, and isVisible() is false for a child of a window
    // that is not shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree, ::testsupport::kWaitLimitMs));
    auto *button = tree.QObject::findChild<QPushButton *>(QStringLiteral("btnSearch"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(tree.searchEdit()->accessibleName(), QStringLiteral("searchEdit"));
    EXPECT_EQ(tree.treeView()->accessibleName(), QStringLiteral("treeView"));
    EXPECT_EQ(tree.treeView()->verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
    QTest::keyClicks(tree.searchEdit(), QStringLiteral("ali"));
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(tree.filterModel()->memberFilter().isEmpty()) << "typing alone filtered";
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(tree.filterModel()->memberFilter(), QStringLiteral("ali"));
    // Emptying the line needs no Return key and no button: the filter goes at once, while a text
    // that is being typed waits to be applied.
    tree.searchEdit()->clear();
    EXPECT_TRUE(tree.filterModel()->memberFilter().isEmpty());
    EXPECT_FALSE(button->isVisible());
}

// A group is matched by its name only while nothing hangs below it (its
// members not read yet): then the search still leads to it. A group with
// rows shows exactly when something below it matches.
TEST(ZorbaniTree, AnEmptyGroupIsFoundByItsName)
{
    // Adds a group with no rows to the usual book, so that both rules can be seen side by side in
    // one tree.
    slothjson::RRostersTreeData_t data = acme();
    data.datas["1"].groups.group_list.push_back(group(30, 0, "Archive"));
    ZorbaniLeftWidget tree;
    tree.initRostersTreeData(data);
    RMemberFilterModel *proxy = tree.filterModel();
    struct Case
    {
        const char *text;
        std::vector<std::string> groupsShown;
    };
    // "archive" finds the empty group by its name. "Support" and "team" find nothing, although
    // groups have these names, as both have members and none of these matches. "erin" shows Sales
    // and Team only because they lead to her.
    const Case cases[] = {
        {"", {"Sales", "Team", "Support", "Archive"}},
        {"archive", {"Archive"}},
        {"Support", {}},
        {"team", {}},
        {"erin", {"Sales", "Team"}},
    };
    for (const Case &c : cases) {
        proxy->setMemberFilter(QString::fromLatin1(c.text));
        std::vector<std::string> shown;
        // Collects group names from the filtered model in display order, a group before what is
        // below it, so the expected lists read from top to bottom.
        std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
            for (int row = 0; row < proxy->rowCount(parent); ++row) {
                const QModelIndex index = proxy->index(row, 0, parent);
                if (index.data(Qt::UserRole + 1).toInt() == ZorbaniLeftWidget::KindGroup)
                    shown.push_back(index.data(Qt::DisplayRole).toString().toStdString());
                walk(index);
            }
        };
        walk(QModelIndex());
        EXPECT_EQ(shown, c.groupsShown) << c.text;
    }
}

TEST(ZorbaniTree, ScheduledParticipantsOnKeptAndRebuiltTrees)
{
    // Each list replaces the one before instead of adding to it: bob goes in the second step,
    // carol comes in the third, the fourth empties the choice and the last starts again from
    // nothing.
    const std::vector<std::vector<int>> sequence = {{101, 102}, {101}, {101, 103}, {}, {103}};
    for (bool rebuild : {false, true}) {
        ZorbaniLeftWidget tree;
        tree.initRostersTreeData(acme());
        // With rebuild on, the name of group 10 alternates, starting with "Sales dept" because the
        // tree was first filled with "Sales". The data therefore differs from the last in each
        // round and the tree is built anew; the same data would be kept.
        int round = 0;
        for (const auto &wanted : sequence) {
            if (rebuild)
                tree.initRostersTreeData(acme(round++ % 2 ? "Sales" : "Sales dept"));
            slothjson::RParticipants_t list;
            for (int id : wanted) {
                slothjson::RParticipant_t p;
                p.id = id;
                list.participants.push_back(p);
            }
            QSignalSpy reports(&tree, &ZorbaniLeftWidget::signal_selectItem);
            tree.setschedulemeetingmembers(list);
            // Setting the stored members is not a choice of the user, so nothing is reported.
            // Whoever calls this has to hand the list to the pane as well, as the next test does.
            EXPECT_EQ(reports.count(), 0);
            EXPECT_EQ(ids(tree.checkedMembers()), wanted) << rebuild;
            for (int id : {101, 102, 103, 106}) {
                const bool on = std::find(wanted.begin(), wanted.end(), id) != wanted.end();
                // Goes over all rows of a person, so a second row of carol left ticked from an
                // earlier round would be caught.
                for (QStandardItem *item : tree.memberItems(id))
                    EXPECT_EQ(item->checkState(), on ? Qt::Checked : Qt::Unchecked)
                        << rebuild << " " << id;
            }
        }
    }
}

// A meeting's participant outside the loaded tree (another book, a
// departed colleague) can be taken out from the pane as well; a later tick
// does not bring it back.
TEST(ZorbaniPanel, AParticipantOutsideTheTreeStaysRemoved)
{
    ZorbaniLeftWidget tree;
    ZorbaniRightWidget pane;
    // Ties the two sides together as a loop: the tree reports its choice to the pane, and the pane
    // tells the tree whom to take out. The tree is the one that holds the choice.
    QObject::connect(&tree, &ZorbaniLeftWidget::signal_selectItem, &pane,
                     &ZorbaniRightWidget::slot_selectItem);
    QObject::connect(&pane, &ZorbaniRightWidget::signal_deleUpdateItemCheckState, &tree,
                     &ZorbaniLeftWidget::slot_deleUpdateItemCheckState);
    pane.show();
    tree.initRostersTreeData(acme());
    slothjson::RParticipants_t stored;
    for (const auto &entry : {std::make_pair(101, "alice"), std::make_pair(900, "outsider")}) {
        slothjson::RParticipant_t p;
        p.id = entry.first;
        p.nickName = entry.second;
        stored.participants.push_back(p);
    }
    tree.setschedulemeetingmembers(stored);
    // Handed over directly because taking stored members raises no report, so the connection above
    // does not fill the pane.
    pane.setMembers(tree.checkedMembers());
    QListView *chosen = pane.listView();
    ASSERT_EQ(chosen->model()->rowCount(), 2);
    QModelIndex outsider;
    for (int row = 0; row < chosen->model()->rowCount(); ++row)
        if (chosen->model()->index(row, 0).data(Qt::UserRole).toInt() == 900)
            outsider = chosen->model()->index(row, 0);
    ASSERT_TRUE(outsider.isValid());
    // The delete mark is drawn by the delegate and is not a widget, so the press goes to the
    // list's viewport at the place the delegate works out from the row's rectangle.
    QTest::mousePress(chosen->viewport(), Qt::LeftButton, {},
                      rrightListDelegate::deleteMark(chosen->visualRect(outsider)).center());
    QUENLOR_WAIT_EQ(chosen->model()->rowCount(), 1);
    EXPECT_EQ(ids(tree.checkedMembers()), (std::vector<int>{101}));
    // A report carries the whole choice, not just the change. If the tree had only cleared rows,
    // 900, who has none, would still be in it and come back into the pane with this tick.
    tick(tree, 102, 2);
    EXPECT_EQ(ids(tree.checkedMembers()), (std::vector<int>{101, 102}));
    std::vector<int> shown;
    for (int row = 0; row < chosen->model()->rowCount(); ++row)
        shown.push_back(chosen->model()->index(row, 0).data(Qt::UserRole).toInt());
    EXPECT_EQ(shown, (std::vector<int>{101, 102}));
}

TEST(ZorbaniPanel, UntickFromThePaneAndClearLabel)
{
    ZorbaniLeftWidget tree;
    ZorbaniRightWidget pane;
    QObject::connect(&tree, &ZorbaniLeftWidget::signal_selectItem, &pane,
                     &ZorbaniRightWidget::slot_selectItem);
    QObject::connect(&pane, &ZorbaniRightWidget::signal_deleUpdateItemCheckState, &tree,
                     &ZorbaniLeftWidget::slot_deleUpdateItemCheckState);
    QObject::connect(&pane, &ZorbaniRightWidget::signal_clear, &tree,
                     &ZorbaniLeftWidget::slot_clear);
    // The panel's size in the window: a panel sized by its title alone grew
    // once the title gained its count, and the rows moved under the press.
    pane.resize(384, 519);
    pane.show();
    tree.initRostersTreeData(acme());
    tick(tree, 10, 1);
    QListView *chosen = pane.listView();
    ASSERT_EQ(chosen->model()->rowCount(), 4);
    // The delete mark of bob's row (a press on the name deletes nothing).
    QModelIndex bob;
    for (int row = 0; row < chosen->model()->rowCount(); ++row)
        if (chosen->model()->index(row, 0).data(Qt::UserRole).toInt() == 102)
            bob = chosen->model()->index(row, 0);
    ASSERT_TRUE(bob.isValid());
    const QRect rect = chosen->visualRect(bob);
    QTest::mousePress(chosen->viewport(), Qt::LeftButton, {}, rect.topLeft() + QPoint(10, 10));
    // Lets queued work run before the count is checked, so a removal put off to the event loop
    // would be noticed and not missed.
    QCoreApplication::processEvents();
    EXPECT_EQ(chosen->model()->rowCount(), 4);
    QTest::mousePress(chosen->viewport(), Qt::LeftButton, {},
                      rrightListDelegate::deleteMark(rect).center());
    QUENLOR_WAIT_EQ(chosen->model()->rowCount(), 3);
    // The removal has to come back to the tree: 102 leaves the choice, bob's row loses its tick
    // and Sales drops to partly ticked, all from the press in the pane.
    EXPECT_EQ(ids(tree.checkedMembers()), (std::vector<int>{101, 103, 106}));
    EXPECT_EQ(itemOf(tree, 102, 2)->checkState(), Qt::Unchecked);
    EXPECT_EQ(tree.stateOf(itemOf(tree, 10, 1)), Qt::PartiallyChecked);

    // The clear label clears on a click, not on a stray release.
    auto *clear = pane.findChild<clearClickedWgt *>();
    ASSERT_NE(clear, nullptr);
    QSignalSpy clicked(clear, &clearClickedWgt::signal_clicked);
    // A click is a press and a release, both on the label. First comes a release without a press,
    // then a press released at (-5, -5) outside; neither may count.
    QTest::mouseRelease(clear, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 0);
    QTest::mousePress(clear, Qt::LeftButton);
    QTest::mouseRelease(clear, Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_EQ(clicked.count(), 0) << "released outside";
    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    // The click runs from the label through the pane's clear signal to the tree, so both the
    // choice and the pane's rows have to be empty at the end.
    EXPECT_TRUE(tree.checkedMembers().participants.empty());
    EXPECT_EQ(pane.listView()->model()->rowCount(), 0);
    EXPECT_EQ(itemOf(tree, 101, 2)->checkState(), Qt::Unchecked);
}

namespace {

// Builds a window on fakes for one test. A load runs as follows: a finished push reaches the
// window through the bus, the window starts its worker, the worker reads the book, and the answer
// is taken in the event loop. Closing the book's gate holds a read in the middle, which lets the
// tests act while a load is running.
struct WindowFixture
{
    WindowFixture()
    {
        book.setTree(acme());
        window = std::make_unique<ZorbaniWindow>(&config);
    }
    ~WindowFixture()
    {
        // A test may end with the gate still closed. It is opened first so that a read held there
        // can finish, otherwise ending the worker threads below would have one that cannot get on.
        book.open();
        window.reset();
        // The window does not wait for its worker; the book it reads goes
        // with the fixture, as the host's goes after its plug-ins.
        RWorkerThread::endAll();
    }
    // Announces a finished roster download with a record left at its defaults, which reports no
    // error. This is what starts a load of the book.
    void finished()
    {
        slothjson::RRosterFinished_t done;
        bus.push("rrazuvoda:rrosters:finished", json(done));
    }
    // Waits for the worker and then runs the event loop once more, so that what was queued when
    // the thread ended is handled too. A fatal failure in here leaves only this function, which is
    // why callers wrap the call in ASSERT_NO_FATAL_FAILURE.
    void waitIdle()
    {
        QUENLOR_WAIT_UNTIL(!window->threadRunning());
        QCoreApplication::processEvents();
    }
    // Opens the window the way the host does, by a message and not by a call. The chosen members
    // go in with their ids alone, so a name that turns up in an answer was taken from the tree.
    // The point (40, 50) is checked again by tests that look at the position or the echoed
    // options.
    void show(int call, int parorter, bool invisible, std::vector<int> chosen = {})
    {
        slothjson::RInviteMemberList_t info;
        info.invitationuioption_t.callinvitation = call;
        info.invitationuioption_t.parorter = parorter;
        info.invitationuioption_t.invisible = invisible;
        info.invitationuioption_t.rpoint.x = 40;
        info.invitationuioption_t.rpoint.y = 50;
        info.username = "alice";
        for (int id : chosen) {
            slothjson::RParticipant_t p;
            p.id = id;
            info.rparticipants_t.participants.push_back(p);
        }
        slothjson::RMessage_t envelope;
        envelope.header.endpoint = "conferences:schedulemeeting:addressbook:show";
        envelope.header.action = 0;
        envelope.data = json(info);
        Q_EMIT bus.messageReceived(json(envelope));
    }

    // The order of these members matters: config is built from the addresses of the two fakes
    // above it, and the window from config. They are destroyed in reverse, so the window goes
    // before the things it uses.
    FakeProcess bus;
    FakeAddressBook book;
    FakeConfig config{&bus, &book};
    std::unique_ptr<ZorbaniWindow> window;
};

// A book with one floor and two rooms. The floor is filed under the key "7", which is no group's
// id in this book, so it stands at the book's top. The room variable is filled twice, as each
// emplace stores its own copy.
slothjson::RRostersMapData_t terminals()
{
    slothjson::RRostersMapData_t data;
    slothjson::RRosterOptionsNew_t book;
    book.id = 7;
    book.name = "Rooms";
    data.rosters.list.push_back(book);
    slothjson::RTerminalGroupNode_t node;
    node.group = group(70, 0, "Floor 1");
    slothjson::RRosterMemberNewOptions_t room;
    room.id = 701;
    room.name = "Room A";
    room.invisible = 0;
    node.members.emplace("701", room);
    room.id = 702;
    room.name = "Room B";
    node.members.emplace("702", room);
    slothjson::RTerminalGroupMap_t middle;
    middle.map.emplace("70", node);
    slothjson::RTerminalTreeLevel_t level;
    level.map.emplace("7", middle);
    data.datas.emplace("7", level);
    return data;
}

} // namespace

TEST(ZorbaniWindowOpening, ByCallAndKind)
{
    // Runs all 36 combinations of six calls, three kinds and the invisible flag, each in a fresh
    // window, so that no state is carried over from one opening to the next.
    for (int call = 0; call <= 5; ++call) {
        for (int parorter = 1; parorter <= 3; ++parorter) {
            for (bool invisible : {false, true}) {
                WindowFixture f;
                f.show(call, parorter, invisible);
                // Kind 1 is the terminals on page 0 and kind 2 the address book on page 1. Kind 3
                // is neither and opens nothing, and the page stays at 0.
                const bool kind = parorter == 1 || parorter == 2;
                // Calls 1, 2 and 4 open the window whatever the flag says. Call 3 opens it only
                // with the flag set, and then in the compact form; 0 and 5 do not open it.
                const bool shown =
                    kind && (call == 1 || call == 2 || call == 4 || (call == 3 && invisible));
                const std::string label = std::to_string(call) + "/" + std::to_string(parorter) +
                                          "/" + std::to_string(invisible);
                EXPECT_EQ(f.window->isVisible(), shown) << label;
                EXPECT_EQ(f.window->currentPage(), parorter == 2 ? 1 : 0) << label;
                EXPECT_EQ(f.window->compactMode(), call == 3 && invisible) << label;
                // The request is kept even when it does not open the window.
                EXPECT_EQ(f.window->showInfo().invitationuioption_t.callinvitation, call);
                if (shown) {
                    const char *title =
                        call == 3
                            ? (parorter == 2 ? "Address Book Invitation" : "Conference room system")
                            : (parorter == 2 ? "Add Participant" : "Add Terminal");
                    EXPECT_EQ(f.window->windowTitle(), QString::fromLatin1(title)) << label;
                    EXPECT_EQ(f.window->titleBar()->titleText(), QString::fromLatin1(title));
                    // Asked relative to the window, as the compact form of call 3 starts without
                    // the chosen list beside the tree.
                    EXPECT_EQ(
                        f.window->rightWidget(f.window->currentPage())->isVisibleTo(f.window.get()),
                        call != 3);
                }
                // The terminal list is fetched from the host when its page is opened, once, and
                // not for the address book or for a request that shows nothing.
                EXPECT_EQ(f.bus.sentTo("conferences:schedulemeeting:terminals").size(),
                          shown && parorter == 1 ? 1u : 0u)
                    << label;
            }
        }
    }
}

TEST(ZorbaniWindowOpening, TheAnswerEchoesItsOptionsWithTheChosen)
{
    WindowFixture f;
    // The book is loaded before the opening, so that 102 has a row to tick and the members have
    // names for the answer.
    f.window->updateWidget();
    f.finished();
    ASSERT_NO_FATAL_FAILURE(f.waitIdle());
    ASSERT_TRUE(f.window->rosterDataReady());
    f.show(1, 2, false, {102});
    ASSERT_TRUE(f.window->isVisible());
    ZorbaniLeftWidget *tree = f.window->leftWidget(1);
    EXPECT_EQ(ids(tree->checkedMembers()), (std::vector<int>{102})) << "the earlier choice";
    EXPECT_EQ(f.window->rightWidget(1)->currentMembers().participants.size(), 1u);
    tick(*tree, 101, 2);
    f.window->rightWidget(1)->inviteButton()->click();
    // The answer goes back as a message of its own and carries the options it was opened with, so
    // the host can tell which request it belongs to.
    const auto answers = f.bus.sentTo("conferences:schedulemeeting:addressbook");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].header.to, "razuvoda");
    EXPECT_EQ(answers[0].header.from, "client");
    slothjson::RInviteMemberList_t answer;
    ASSERT_TRUE(slothjson::load_from_string(answers[0].data, answer));
    EXPECT_EQ(answer.invitationuioption_t.callinvitation, 1);
    EXPECT_EQ(answer.invitationuioption_t.parorter, 2);
    EXPECT_EQ(answer.invitationuioption_t.rpoint.x, 40);
    // By member id, whichever was chosen first.
    EXPECT_EQ(ids(answer.rparticipants_t), (std::vector<int>{101, 102}));
    // The request held ids only and 101 was not in it at all, so this name can only come from the
    // tree's row.
    EXPECT_EQ(answer.rparticipants_t.participants[0].nickName, "alice");
    EXPECT_FALSE(f.window->isVisible());
}

// A meeting that holds more members than a new choice may reach keeps them
// all through an unchanged confirmation; only new ones meet the limit.
TEST(ZorbaniWindowOpening, AMeetingOfMoreThan999MembersKeepsThemAll)
{
    WindowFixture f;
    f.window->updateWidget();
    f.finished();
    ASSERT_NO_FATAL_FAILURE(f.waitIdle());
    // 102 followed by 200000 and up is already in ascending order. The answer is sorted by member
    // id, so it can be compared with this list as it is.
    std::vector<int> stored{102};
    for (int i = 0; i < 1200; ++i)
        stored.push_back(200000 + i);
    f.show(1, 2, false, stored);
    ASSERT_TRUE(f.window->isVisible());
    ZorbaniLeftWidget *tree = f.window->leftWidget(1);
    ASSERT_EQ(tree->checkedMembers().participants.size(), stored.size());
    EXPECT_EQ(itemOf(*tree, 102, 2)->checkState(), Qt::Checked);
    QSignalSpy limit(tree, &ZorbaniLeftWidget::signal_limitReached);
    // The window holds 1201 members here. One more is refused, but the refusal must not cut the
    // stored ones back to the limit, which the confirmation below checks.
    tick(*tree, 101, 2);
    EXPECT_EQ(limit.count(), 1) << "a new member beyond the limit is refused";
    EXPECT_EQ(itemOf(*tree, 101, 2)->checkState(), Qt::Unchecked);
    f.window->rightWidget(1)->inviteButton()->click();
    const auto answers = f.bus.sentTo("conferences:schedulemeeting:addressbook");
    ASSERT_EQ(answers.size(), 1u);
    slothjson::RInviteMemberList_t answer;
    ASSERT_TRUE(slothjson::load_from_string(answers[0].data, answer));
    EXPECT_EQ(ids(answer.rparticipants_t), stored) << "no stored member is dropped";
}

TEST(ZorbaniWindowOpening, CompactTerminalsPublishTheInvitation)
{
    WindowFixture f;
    // Set before the opening, because the window asks for its terminals while it opens and fills
    // the tree from this reply.
    f.bus.replies["conferences:schedulemeeting:terminals"] = [](const slothjson::RMessage_t &) {
        slothjson::RMessageResponse_t response;
        response.result.code = 200;
        response.data = json(terminals());
        return json(response);
    };
    f.show(3, 1, true);
    ASSERT_TRUE(f.window->isVisible());
    EXPECT_EQ(f.window->pos(), QPoint(40, 50));
    ZorbaniLeftWidget *tree = f.window->leftWidget(0);
    ASSERT_EQ(tree->memberItems(701).size(), 1u);
    // The compact window opens with the tree alone; the first tick brings
    // the chosen list (and its invite button) beside it, the last untick
    // takes it away again.
    ZorbaniRightWidget *chosen = f.window->rightWidget(0);
    EXPECT_FALSE(chosen->isVisible());
    // Taken while the tree stands alone. The window grows when the chosen list appears and must
    // return to exactly this width, otherwise it would creep wider with each tick and untick.
    const int narrow = f.window->width();
    tick(*tree, 701, 2);
    EXPECT_TRUE(chosen->isVisible());
    EXPECT_GT(f.window->width(), narrow);
    tick(*tree, 701, 2, Qt::Unchecked);
    EXPECT_FALSE(chosen->isVisible());
    EXPECT_EQ(f.window->width(), narrow);
    tick(*tree, 701, 2);
    ASSERT_TRUE(chosen->isVisible());
    // The dictionary without ways: the three defaults, two of them boxes.
    slothjson::RDictionaryInfo_t none;
    f.bus.push("rrazuvoda:dictionary:dictionarys", json(none));
    // A dictionary without entries is replaced by three defaults. The third has source type 0,
    // which is a line of text and not a way to invite, so the panel shows two boxes below.
    ASSERT_EQ(f.window->dictionaryInfo().dictionaryinfo.size(), 3u);
    EXPECT_EQ(f.window->dictionaryInfo().dictionaryinfo[2].sourceType, 0);
    f.bus.push("rrazuvoda:dictionary:dictionarys", json(none));
    EXPECT_EQ(f.window->dictionaryInfo().dictionaryinfo.size(), 3u) << "replaced, not added";
    f.window->rightWidget(0)->inviteButton()->click();
    // In the compact form the invite button only opens the panel with the ways. The invitation is
    // sent from its Ok button, after the boxes are known.
    EXPECT_TRUE(f.bus.published.empty()) << "the invite ways are asked first";
    rPanelAttendinvitewgt *ways = f.window->inviteWayPanel();
    ASSERT_NE(ways, nullptr);
    ASSERT_TRUE(ways->isVisible());
    const QList<QCheckBox *> boxes = ways->wayBoxes();
    ASSERT_EQ(boxes.size(), 2);
    for (QCheckBox *box : boxes)
        box->setChecked(true);
    // The group holds the ways from the dictionary's last to its first.
    EXPECT_EQ(ways->inviteType(), ",2,1");
    ways->findChild<QPushButton *>("pushButton_Ok")->click();
    // The compact form publishes the invitation itself and sends no answer to the address book
    // endpoint, the reverse of the full window.
    EXPECT_TRUE(f.bus.sentTo("conferences:schedulemeeting:addressbook").empty());
    ASSERT_EQ(f.bus.published.size(), 1u);
    slothjson::RMessage_t published;
    slothjson::load_from_string(f.bus.published[0], published);
    EXPECT_EQ(published.header.endpoint, "conferences:invite:terminalsinvite");
    EXPECT_EQ(published.header.action, 1);
    slothjson::RInviteMembers_t invite;
    ASSERT_TRUE(slothjson::load_from_string(published.data, invite));
    EXPECT_EQ(invite.memberlist_t.username, "alice");
    EXPECT_EQ(invite.memberlist_t.invitationuioption_t.parorter, 1);
    EXPECT_EQ(ids(invite.memberlist_t.rparticipants_t), (std::vector<int>{701}));
    EXPECT_EQ(invite.invite_type, ",2,1");
    EXPECT_TRUE(invite.isCallOnLine);
    EXPECT_FALSE(f.window->isVisible());
    // A hide message hides; undecodable text changes nothing.
    Q_EMIT f.bus.messageReceived("not json");
    // The last valid request, with call 3, is still the current one after the unreadable message.
    EXPECT_EQ(f.window->showInfo().invitationuioption_t.callinvitation, 3);
}

TEST(ZorbaniWindowOpening, ATerminalListThatDoesNotReadKeepsTheTree)
{
    // What each later terminal push leaves of Room A, ticked in the tree.
    struct Case
    {
        const char *endpoint;
        std::string data;
        bool roomAStays;
    };
    // The same book without Room A. It is the one push that reads, so it is the one that may take
    // 701 out of the tree; Room B is in both and has to survive all three.
    slothjson::RRostersMapData_t other = terminals();
    other.datas["7"].map["7"].map["70"].members.erase("701");
    const std::vector<Case> cases = {
        {"conferences:schedulemeeting:terminalsdev", "not json", true},
        {"conferences:schedulemeeting:terminalsdev", "[1,2", true},
        {"conferences:schedulemeeting:terminalsdev", json(other), false},
    };
    for (const Case &c : cases) {
        WindowFixture f;
        f.bus.replies["conferences:schedulemeeting:terminals"] = [](const slothjson::RMessage_t &) {
            slothjson::RMessageResponse_t response;
            response.result.code = 200;
            response.data = json(terminals());
            return json(response);
        };
        f.show(1, 1, false);
        ZorbaniLeftWidget *tree = f.window->leftWidget(0);
        ASSERT_EQ(tree->memberItems(701).size(), 1u);
        // The tick shows more than the row's presence: a tree that was emptied and filled again
        // after a bad push could have Room A and still have lost the choice.
        tick(*tree, 701, 2);
        f.bus.push(c.endpoint, c.data);
        EXPECT_EQ(tree->memberItems(701).size(), c.roomAStays ? 1u : 0u) << c.data;
        EXPECT_EQ(tree->memberItems(702).size(), 1u) << c.data;
        if (c.roomAStays) {
            EXPECT_EQ(tree->memberItems(701).front()->checkState(), Qt::Checked) << c.data;
        }
    }
}

TEST(ZorbaniWindowOpening, SharingARecordIsConfirmedFirst)
{
    WindowFixture f;
    f.window->updateWidget();
    f.finished();
    ASSERT_NO_FATAL_FAILURE(f.waitIdle());
    ASSERT_EQ(f.bus.sentTo("rrazuvoda:dictionary:dictionarys").size(), 1u)
        << "the invite ways are asked at construction";
    // Rejects first and accepts second in the same window. The reject must send nothing, or the
    // check for no message before the second decision would already fail.
    for (bool accept : {false, true}) {
        f.show(4, 2, false);
        ASSERT_TRUE(f.window->isVisible());
        tick(*f.window->leftWidget(1), 101, 2);
        f.window->rightWidget(1)->inviteButton()->click();
        ZQTipNewWidget *tip = f.window->shareRecordTip();
        ASSERT_NE(tip, nullptr);
        ASSERT_TRUE(tip->isVisible());
        EXPECT_EQ(tip->tipInfo(), QStringLiteral("are you sure to share record"));
        EXPECT_TRUE(f.bus.sentTo("conferences:schedulemeeting:addressbook").empty());
        // Found by object name, as the same click has to go to either button. Accept sends the
        // answer and closes the window; reject does neither.
        tip->findChild<QPushButton *>(accept ? "btnAccept" : "btnReject")->click();
        EXPECT_EQ(f.bus.sentTo("conferences:schedulemeeting:addressbook").size(), accept ? 1u : 0u);
        EXPECT_EQ(f.window->isVisible(), !accept) << "cancel keeps the window and its ticks";
    }
}

TEST(ZorbaniWindowLoading, ALogoutDuringALoadDropsIt)
{
    WindowFixture f;
    f.book.close();
    f.finished();
    // Waits until the worker is really inside the read. Without this the log-out could come before
    // the load had begun and the test would show nothing.
    ASSERT_TRUE(f.book.waitEntered(1));
    f.window->clearWidget();
    f.book.open();
    ASSERT_NO_FATAL_FAILURE(f.waitIdle());
    // The read itself ends normally once the gate opens, but it belongs to the login that is over,
    // so its tree is not taken.
    EXPECT_FALSE(f.window->rosterDataReady());
    f.finished();
    EXPECT_FALSE(f.window->threadRunning()) << "pushes wait for the next login";
    // After clearWidget() a finished push starts no load until this call. The order matters for a
    // host too: a push that comes before it is not made up for later.
    f.window->updateWidget();
    f.finished();
    ASSERT_NO_FATAL_FAILURE(f.waitIdle());
    EXPECT_TRUE(f.window->rosterDataReady());
    EXPECT_EQ(f.bus.sentTo("conferences:schedulemeeting:invate:roster:finished").size(), 2u);
}

// A quit stops the running load; that load's late answer neither ends nor
// takes the load the next download starts.
TEST(ZorbaniWindowLoading, TheLateAnswerOfALoadStoppedByAQuitLeavesTheNextLoad)
{
    WindowFixture f;
    f.finished(); // ends at once; its answer is still queued
    ASSERT_TRUE(f.book.waitEntered(1));
    // Sent without running the event loop in between, so the first load's answer is still waiting
    // in the queue when the next load starts. A finished push does start a load after this quit,
    // without updateWidget(), as the wait for the second read shows.
    f.bus.push("homepage:quit", "{}");
    f.book.close();
    f.book.setTree(acme("Sales and more"));
    f.finished(); // held at the gate
    ASSERT_TRUE(f.book.waitEntered(2));
    // Were the late answer to wait for the held load, the window would hang
    // at the gate: a watchdog opens it after the wait limit, so the test
    // fails instead.
    f.book.armWatchdog();
    // Delivers the first load's answer while the second load is held at the gate. This is the
    // moment the test is about.
    QCoreApplication::processEvents();
    // Both states are read before the watchdog is disarmed and judged only afterwards, so that a
    // watchdog opening the gate late does not change what is compared.
    const bool stillRunning = f.window->threadRunning();
    const bool takenEarly = f.window->rosterDataReady();
    f.book.disarmWatchdog();
    EXPECT_TRUE(stillRunning) << "the late answer ended the next load";
    EXPECT_FALSE(takenEarly);
    f.book.open();
    ASSERT_NO_FATAL_FAILURE(f.waitIdle());
    EXPECT_TRUE(f.window->rosterDataReady());
    f.show(1, 2, false);
    QStandardItem *sales = itemOf(*f.window->leftWidget(1), 10, 1);
    ASSERT_NE(sales, nullptr);
    // The name exists only in the second tree, so the window shows the load started after the quit
    // and not the one before it.
    EXPECT_EQ(sales->text(), QStringLiteral("Sales and more"));
}

// A log-out during a long read of the address book returns at once: the
// window clears and closes while the read is still held, its event loop
// goes on, and the read's late answer (the previous login's tree) is not
// taken, nor kept by the worker as the tree to compare the next one with.
TEST(ZorbaniWindowLoading, AQuitDuringAHeldReadReturnsAtOnceAndDropsTheRead)
{
    WindowFixture f;
    f.book.close();
    f.finished();
    ASSERT_TRUE(f.book.waitEntered(1));
    f.book.armWatchdog();
    f.bus.push("homepage:quit", "{}");
    Probe probe;
    // Posted from the GUI thread, so it is delivered only if the event loop gets to run. If the
    // quit waited for the worker, it would be held up as well.
    QCoreApplication::postEvent(&probe, new QEvent(QEvent::User));
    QUENLOR_WAIT_UNTIL(probe.delivered);
    // Disarming tells whether the watchdog had to open the gate. If it did, something on the GUI
    // thread was waiting for the read.
    const bool waited = f.book.disarmWatchdog();
    EXPECT_FALSE(waited) << "the quit waited for the held read";
    EXPECT_FALSE(f.window->threadRunning()) << "the held read is no longer the window's";
    EXPECT_FALSE(f.window->rosterDataReady());
    f.book.open();
    // The next login finds the same tree: the worker forgot the held read's
    // copy, so it is news and the window takes it.
    f.window->updateWidget();
    f.finished();
    ASSERT_NO_FATAL_FAILURE(f.waitIdle());
    EXPECT_TRUE(f.window->rosterDataReady());
    f.show(1, 2, false);
    EXPECT_NE(itemOf(*f.window->leftWidget(1), 10, 1), nullptr);
}

// The window's end does not wait for a held read either; the read ends
// later on the worker's thread and its answer reaches nothing that is gone.
TEST(ZorbaniWindowLoading, TheWindowGoesDuringAHeldReadWithoutWaitingForIt)
{
    WindowFixture f;
    f.book.close();
    f.finished();
    ASSERT_TRUE(f.book.waitEntered(1));
    f.book.armWatchdog();
    // Destroys the window while its worker is still inside the read. From here on the read has no
    // one to answer to.
    f.window.reset();
    const bool waited = f.book.disarmWatchdog();
    EXPECT_FALSE(waited) << "the window's end waited for the held read";
    f.book.open();
    // Needs the gate open first, since the thread can end only when its read returns. The events
    // run after it would deliver a late answer to the destroyed window if one were still on its
    // way.
    RWorkerThread::endAll();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.book.calls().size(), 1u);
}

TEST(ZorbaniWindowLoading, APushDuringALoadLoadsAgainAfterIt)
{
    WindowFixture f;
    f.book.close();
    f.finished();
    ASSERT_TRUE(f.book.waitEntered(1));
    // A new download finished meanwhile, with another tree.
    f.book.setTree(acme("Sales and more"));
    // Comes while the first read is held, so no second load can start at once. It has to be
    // remembered, or the window would keep the older tree until the next download.
    f.finished();
    f.book.open();
    // Both conditions are needed. The thread is idle for a moment between the two loads, and
    // waiting for that alone could end before the second read had begun.
    QUENLOR_WAIT_UNTIL(f.book.calls().size() == 2 && !f.window->threadRunning());
    ASSERT_NO_FATAL_FAILURE(f.waitIdle());
    f.show(1, 2, false);
    QStandardItem *sales = itemOf(*f.window->leftWidget(1), 10, 1);
    ASSERT_NE(sales, nullptr);
    EXPECT_EQ(sales->text(), QStringLiteral("Sales and more"));
}

// An address book that could not be read: the window stays open and shows
// the reason in its pane and as a tip in the middle of the screen, which
// stays until closed; the pane stays to take the next load.
TEST(ZorbaniWindowLoading, ALoadWithoutRostersShowsTheReasonInlineAndInATip)
{
    WindowFixture f;
    // A tree without any roster stands for a book that could not be read. The reason does not come
    // from it but with the finished push, so the window has to keep that text until it is shown.
    f.book.setTree(slothjson::RRostersTreeData_t());
    const std::string reason = "通讯录加载失败";
    slothjson::RRosterFinished_t done;
    done.isFromDev = false;
    done.result.error.brief_reason = reason;
    f.bus.push("rrazuvoda:rrosters:finished", json(done));
    ASSERT_NO_FATAL_FAILURE(f.waitIdle());
    ZorbaniLeftWidget *tree = f.window->leftWidget(1);
    // The failed load is over here and the window is still closed. The tip is put off to the
    // opening, so a failure in the background does not pop up over other programs.
    EXPECT_EQ(tree->rosterErrorTip(), nullptr) << "nothing shows before the window opens";
    f.show(1, 2, false);
    ASSERT_TRUE(f.window->isVisible()) << "the window stays open to show it";
    EXPECT_EQ(tree->loadErrorText(), QString::fromUtf8(reason.c_str()));
    RTipDialog *tip = tree->rosterErrorTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_FALSE(tip->isModal());
    // Without a parent the tip is a window of its own, placed by the screen and not by the pane,
    // and it does not block the window while it is open.
    EXPECT_EQ(tip->parentWidget(), nullptr);
    EXPECT_EQ(tip->level(), 3);
    EXPECT_EQ(tip->tipMessage(), QString::fromUtf8(reason.c_str()));
    const Qt::WindowFlags flags = tip->windowFlags();
    for (Qt::WindowType flag : {Qt::FramelessWindowHint, Qt::WindowStaysOnTopHint, Qt::Tool,
                                Qt::WindowMinimizeButtonHint})
        EXPECT_TRUE(flags.testFlag(flag)) << int(flag);
    if (QScreen *screen = tree->screen()) {
        // Two pixels of slack, as the centre of an even size falls between pixels and is rounded
        // in each direction.
        EXPECT_LE((tip->frameGeometry().center() - screen->geometry().center()).manhattanLength(),
                  2);
    }
    EXPECT_TRUE(tree->isVisible()) << "the pane stays for the next load";
    tip->close();
    // The pointer is cleared some time after the close, through the event loop, so the test waits
    // and does not check at once. A new failure can then make a new tip.
    QUENLOR_WAIT_UNTIL(tree->rosterErrorTip() == nullptr);
}

// A later load whose answer holds no roster keeps the tree read before.
TEST(ZorbaniWindowLoading, AnAnswerWithoutRostersKeepsTheTree)
{
    WindowFixture f;
    f.finished();
    ASSERT_NO_FATAL_FAILURE(f.waitIdle());
    ASSERT_TRUE(f.window->rosterDataReady());
    // The second read succeeds but brings nothing. Only the window can tell that from a book that
    // was really emptied, and it keeps what it has.
    f.book.setTree(slothjson::RRostersTreeData_t());
    f.finished();
    ASSERT_NO_FATAL_FAILURE(f.waitIdle());
    f.show(1, 2, false);
    QStandardItem *sales = itemOf(*f.window->leftWidget(1), 10, 1);
    ASSERT_NE(sales, nullptr) << "the tree read before is gone";
    EXPECT_EQ(sales->text(), QStringLiteral("Sales"));
}

TEST(ZorbaniWindowLoading, SubGroupIdsMustBePositiveNumbers)
{
    WindowFixture f;
    f.show(1, 2, false);
    // Zero, a negative number, a letter and a number with a blank behind it are all turned away
    // before the worker is asked, so a bad id costs no read of the book. The group's id is held to
    // the same rule in the call after the loop.
    for (const char *id : {"0", "-3", "x", "1 ", ""})
        f.window->slot_updateAndGetSub(QString::fromLatin1(id), QStringLiteral("10"));
    f.window->slot_updateAndGetSub(QStringLiteral("1"), QStringLiteral("-1"));
    EXPECT_TRUE(f.book.calls().empty());
    f.window->slot_updateAndGetSub(QStringLiteral("1"), QStringLiteral("10"));
    QUENLOR_WAIT_UNTIL(f.book.calls().size() == 1u);
    // The book is asked with the group's id, 10, not with the roster's, 1.
    EXPECT_EQ(f.book.calls()[0].id, 10);
}

// A group's sub-groups are read on the worker, beside the GUI thread; the
// answer fills the group in, and an answer for a tree reset meanwhile is
// dropped.
TEST(ZorbaniWindowLoading, ASubGroupReadRunsOnTheWorkerAndAnAnswerForAResetTreeIsDropped)
{
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "tree reset meanwhile" : "answer taken");
        WindowFixture f;
        slothjson::RRosterGroups_t answer;
        answer.rosterInfo.id = 1;
        answer.rosterInfo.name = "Acme";
        slothjson::RRosterSubGroup_Options_t audit;
        audit.curGroup.id = 77;
        audit.curGroup.parentId = 10;
        audit.curGroup.name = "Audit";
        answer.subGroups.push_back(audit);
        // The fake answers a read of group 10 with one new sub-group, 77, which appears nowhere in
        // acme(). Its row can therefore come only from this answer.
        f.book.children[10] = {answer};
        f.show(1, 2, false);
        ASSERT_NO_FATAL_FAILURE(f.waitIdle());
        // The opening may have read the book already, so the reads of this test are counted from
        // here and not from zero.
        const size_t before = f.book.calls().size();
        f.book.close();
        f.window->slot_updateAndGetSub(QStringLiteral("1"), QStringLiteral("10"));
        ASSERT_TRUE(f.book.waitEntered(int(before) + 1));
        // Takes the tree that has the read pending, so the test does not depend on which page the
        // window gave it to.
        ZorbaniLeftWidget *tree = f.window->leftWidget(0)->subGroupReadPending()
                                      ? f.window->leftWidget(0)
                                      : f.window->leftWidget(1);
        ASSERT_TRUE(tree->subGroupReadPending()) << "the read was not handed to the worker";
        if (reset) {
            // Clearing the tree also forgets the open read. The worker cannot be called back and
            // will still deliver, but its answer no longer matches anything the tree waits for.
            tree->clearTree();
            EXPECT_FALSE(tree->subGroupReadPending());
        }
        f.book.open();
        // A second read asked after the held one answers after it: once it
        // is in, the held read's answer has been taken or dropped.
        f.window->slot_updateAndGetSub(QStringLiteral("1"), QStringLiteral("20"));
        // Waits for the second read by the total of calls and by the tree having nothing open.
        // Waiting for the first one alone would not do in the reset case, where the tree counts it
        // as gone already.
        QUENLOR_WAIT_UNTIL(f.book.calls().size() == before + 2 && !tree->subGroupReadPending());
        QCoreApplication::processEvents();
        EXPECT_EQ(itemOf(*tree, 77, 1) != nullptr, !reset);
    }
}

TEST(FramelessHelperTest, EdgesAndResizedGeometry)
{
    FramelessHelper helper;
    // The width is static and shared by all helpers, so the value is set here and not taken for
    // granted. Zero is ignored and does not switch the borders off.
    helper.setBorderWidth(5);
    helper.setBorderWidth(0);
    EXPECT_EQ(FramelessHelper::borderWidth(), 5) << "0 leaves the width";
    // The last pixel inside is x = 199 and y = 99, since the right and bottom of a QRect are its
    // left and top plus the size less one. With a border of 5 the left band is x 0 to 5 and the
    // right one starts at 195; 6 and 194 belong to neither, and -1 lies outside.
    const QRect frame(0, 0, 200, 100);
    struct Case
    {
        QPoint pos;
        int edges;
    };
    // Each band is the border width wide with both of its ends.
    for (const Case &c :
         {Case{{0, 50}, FramelessHelper::Left}, Case{{4, 50}, FramelessHelper::Left},
          Case{{5, 50}, FramelessHelper::Left}, Case{{6, 50}, FramelessHelper::None},
          Case{{194, 50}, FramelessHelper::None}, Case{{195, 50}, FramelessHelper::Right},
          Case{{199, 50}, FramelessHelper::Right}, Case{{100, 0}, FramelessHelper::Top},
          Case{{100, 99}, FramelessHelper::Bottom},
          Case{{199, 99}, FramelessHelper::Right | FramelessHelper::Bottom},
          Case{{2, 2}, FramelessHelper::Left | FramelessHelper::Top},
          Case{{-1, 50}, FramelessHelper::None}})
        EXPECT_EQ(FramelessHelper::edgesAt(c.pos, frame), c.edges) << c.pos.x() << "," << c.pos.y();
    const QRect start(100, 100, 200, 100);
    const QSize minimum(150, 80);
    // The dragged edge goes to the pointer and the opposite one stays. To the right, 329 - 100 + 1
    // gives a width of 230. The y of the pointer plays no part, as no horizontal edge is dragged.
    EXPECT_EQ(FramelessHelper::resized(start, FramelessHelper::Right, {329, 150}, minimum),
              QRect(100, 100, 230, 100));
    // On the left the right edge stays at 299, so 299 - 80 + 1 gives 220. At x = 200 only 100
    // would be left, below the minimum of 150, and the whole step is dropped: the width stays at
    // 200 and is not set to the minimum.
    EXPECT_EQ(FramelessHelper::resized(start, FramelessHelper::Left, {80, 150}, minimum),
              QRect(80, 100, 220, 100));
    EXPECT_EQ(FramelessHelper::resized(start, FramelessHelper::Left, {200, 150}, minimum),
              QRect(100, 100, 200, 100))
        << "a step below the minimum keeps the width it had";
    // The two dimensions are worked out apart: 259 - 100 + 1 is 160 and 189 - 100 + 1 is 90, both
    // above the minimum of 150 by 80.
    EXPECT_EQ(FramelessHelper::resized(start, FramelessHelper::Bottom | FramelessHelper::Right,
                                       {259, 189}, minimum),
              QRect(100, 100, 160, 90));
    EXPECT_EQ(FramelessHelper::resized(start, FramelessHelper::Bottom | FramelessHelper::Right,
                                       {199, 149}, minimum),
              start)
        << "both dimensions below the minimum keep both";
    EXPECT_EQ(FramelessHelper::resized(start, FramelessHelper::Bottom | FramelessHelper::Left,
                                       {90, 219}, minimum),
              QRect(90, 100, 210, 120));
    // The left edge is dragged past the right one at 299. The result is an invalid rectangle and
    // not the starting one, so a caller has to check it before setting a geometry.
    EXPECT_FALSE(
        FramelessHelper::resized(start, FramelessHelper::Left, {400, 150}, minimum).isValid());
}

namespace {

// A left-button move to a point of the widget, as the window system sends it
// while the button is held.
void dragTo(QWidget &w, QPoint local)
{
    // A move is caused by no button, so the first button argument is none and the held left button
    // stands in the second. The global point is worked out at sending time; after a drag of the
    // left edge the same local point means another place on the screen.
    QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(w.mapToGlobal(local)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &move);
}

// Sends the hover straight to the widget, so the cursor shape can be checked without moving the
// real pointer.
void hoverAt(QWidget &w, QPoint local)
{
    QHoverEvent hover(QEvent::HoverMove, QPointF(local), QPointF(local));
    QCoreApplication::sendEvent(&w, &hover);
}

// Counts the mouse events that reach the widget's own handlers.
class CountingWidget : public QWidget
{
public:
    int presses = 0;
    int releases = 0;
    int moves = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
    void mouseMoveEvent(QMouseEvent *) override { ++moves; }
};

} // namespace

TEST(FramelessHelperTest, ADragOnTheRightBorderResizes)
{
    QWidget w;
    w.setMinimumSize(100, 60);
    w.setWindowFlags(Qt::FramelessWindowHint);
    w.setGeometry(50, 50, 200, 120);
    FramelessHelper helper(&w);
    helper.registerWidget(&w);
    // Registered twice on purpose. A second registration that took effect would handle each event
    // twice.
    helper.registerWidget(&w);
    helper.setMovable(false);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, ::testsupport::kWaitLimitMs));
    const int left = w.frameGeometry().left();
    // x = 197 lies in the right band, which starts at 195 for a width of 200. The same margin of 3
    // is used below for the wider window.
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(197, 60));
    dragTo(w, QPoint(228, 60));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(228, 60));
    // The right border follows the pointer.
    EXPECT_EQ(w.frameGeometry().right(), w.mapToGlobal(QPoint(228, 60)).x());
    EXPECT_EQ(w.frameGeometry().left(), left);
    const int wide = w.width();
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(wide - 3, 60));
    // The width would become 61, below the minimum of 100. The drag is not ended by this: the next
    // move, still with the button held, is followed again.
    dragTo(w, QPoint(60, 60));
    EXPECT_EQ(w.width(), wide) << "a step below the minimum width keeps the width";
    dragTo(w, QPoint(wide - 50, 60));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(wide - 50, 60));
    // The pointer's pixel becomes the last one inside, so x = wide - 50 gives a width of wide -
    // 49.
    EXPECT_EQ(w.width(), wide - 49);
    const QPoint before = w.pos();
    // y = 10 is inside the title strip, where a drag would move the window if moving were on.
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(100, 10));
    dragTo(w, QPoint(140, 30));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(140, 30));
    EXPECT_EQ(w.pos(), before) << "moving is off";
}

// The top or bottom border alone shows the vertical cursor but resizes
// nothing; a corner resizes both ways; the title strip moves when allowed.
TEST(FramelessHelperTest, TopBorderCursorOnlyCornerResizesBothTitleMoves)
{
    QWidget w;
    w.setMinimumSize(100, 60);
    w.setWindowFlags(Qt::FramelessWindowHint);
    w.setGeometry(300, 300, 200, 120);
    FramelessHelper helper(&w);
    helper.registerWidget(&w);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, ::testsupport::kWaitLimitMs));
    hoverAt(w, QPoint(100, 2));
    EXPECT_EQ(w.cursor().shape(), Qt::SizeVerCursor);
    // The point is in the left and the bottom band at once, the latter starting at 115 for a
    // height of 120, and gets the diagonal cursor for that corner.
    hoverAt(w, QPoint(2, 118));
    EXPECT_EQ(w.cursor().shape(), Qt::SizeBDiagCursor);
    hoverAt(w, QPoint(100, 60));
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor) << "off the borders the cursor is unset";

    // The top border lies in the title strip, where a drag would move.
    helper.setMovable(false);
    const QRect start = w.geometry();
    // y = 2 is both in the top band and in the title strip. With moving switched off, a changed
    // geometry could only come from a resize.
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(100, 2));
    dragTo(w, QPoint(100, -40));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(100, -40));
    EXPECT_EQ(w.geometry(), start) << "the top border alone starts no resize";

    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(2, 118));
    // Worked out before the drag. Dragging the left edge moves the widget's origin, and the same
    // local point would map to another place afterwards.
    const QPoint corner = w.mapToGlobal(QPoint(-20, 140));
    dragTo(w, QPoint(-20, 140));
    // The point of the release does not matter here: the geometry was already changed by the move.
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(0, 0));
    EXPECT_EQ(w.frameGeometry().left(), corner.x());
    EXPECT_EQ(w.frameGeometry().bottom(), corner.y());
    EXPECT_GT(w.width(), start.width());
    EXPECT_GT(w.height(), start.height());

    helper.setMovable(true);
    const QPoint at = w.pos();
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(100, 20));
    dragTo(w, QPoint(130, 35));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(130, 35));
    EXPECT_EQ(w.pos(), at + QPoint(30, 15)) << "a drag in the top 30 pixels moves";
    const QPoint moved = w.pos();
    // y = 31 is just below the strip of 30 pixels and away from the borders, so the drag neither
    // moves nor resizes.
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(100, 31));
    dragTo(w, QPoint(130, 50));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(130, 50));
    EXPECT_EQ(w.pos(), moved) << "below the title strip nothing moves";
}

TEST(FramelessHelperTest, MaximizedShowsNoCursorAndLeaveUnsetsIt)
{
    QWidget w;
    w.setWindowFlags(Qt::FramelessWindowHint);
    w.setGeometry(300, 300, 200, 120);
    FramelessHelper helper(&w);
    helper.registerWidget(&w);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, ::testsupport::kWaitLimitMs));
    hoverAt(w, QPoint(1, 60));
    EXPECT_EQ(w.cursor().shape(), Qt::SizeHorCursor);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&w, &leave);
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor) << "leaving unsets the cursor";
    // The state alone is enough for the helper; the test does not wait for the window system to
    // enlarge the window. The hover then hits the same left border that showed the cursor a moment
    // before.
    w.setWindowState(Qt::WindowMaximized);
    hoverAt(w, QPoint(1, 60));
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor) << "maximized: no resize cursor";
}

TEST(FramelessHelperTest, TheWidgetsOwnHandlersSeeNoMouseEvents)
{
    CountingWidget w;
    w.setWindowFlags(Qt::FramelessWindowHint);
    w.setGeometry(300, 300, 200, 120);
    FramelessHelper helper(&w);
    helper.registerWidget(&w);
    helper.registerWidget(&w);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, ::testsupport::kWaitLimitMs));
    // The point lies off the borders and below the title strip, where the helper itself has
    // nothing to do. It still takes the events, and those of the right button too, so a registered
    // widget cannot rely on its own mouse handlers.
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(100, 60));
    dragTo(w, QPoint(110, 70));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(110, 70));
    QTest::mousePress(&w, Qt::RightButton, {}, QPoint(100, 60));
    QTest::mouseRelease(&w, Qt::RightButton, {}, QPoint(100, 60));
    EXPECT_EQ(w.presses, 0);
    EXPECT_EQ(w.releases, 0);
    EXPECT_EQ(w.moves, 0);
}

// With the rubber band on resize the widget keeps its geometry during the
// drag and takes the outline's on the release.
TEST(FramelessHelperTest, RubberBandOnResizeAppliesOnRelease)
{
    QWidget w;
    w.setMinimumSize(100, 60);
    w.setWindowFlags(Qt::FramelessWindowHint);
    w.setGeometry(300, 300, 200, 120);
    FramelessHelper helper(&w);
    helper.registerWidget(&w);
    helper.setRubberBandOnResize(true);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, ::testsupport::kWaitLimitMs));
    const QRect start = w.geometry();
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(198, 60));
    dragTo(w, QPoint(238, 60));
    // The press at 198 started a resize, but with the band on a move changes only the outline.
    EXPECT_EQ(w.geometry(), start) << "only the outline follows";
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(238, 60));
    // The left edge has not moved, so the outline's right edge is at local x = 238 counted from
    // the old left.
    EXPECT_EQ(w.frameGeometry().right(), start.left() + 238);
    helper.setRubberBandOnResize(false);
    // The same drag with the band off. The comparison comes before the release, since after it
    // both ways would show a changed geometry.
    const QRect now = w.geometry();
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(now.width() - 2, 60));
    dragTo(w, QPoint(now.width() + 8, 60));
    EXPECT_NE(w.geometry(), now) << "without the band the widget itself resizes";
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(0, 0));
}

// The border width is one for the whole process; the helper's end gives the
// widget back its own tracking, hover and flags.
TEST(FramelessHelperTest, SharedBorderWidthAndRestoreAtTheEnd)
{
    QWidget w;
    const Qt::WindowFlags flags = w.windowFlags();
    {
        FramelessHelper first;
        FramelessHelper second;
        first.registerWidget(&w);
        second.setBorderWidth(8);
        EXPECT_EQ(FramelessHelper::borderWidth(), 8);
        // x = 7 is inside the band of 8 and would be outside one of 5, so the width set through
        // the second helper is in force for all of them.
        EXPECT_EQ(FramelessHelper::edgesAt({7, 50}, QRect(0, 0, 200, 100)), FramelessHelper::Left);
        // Put back to 5 because the width outlives the helpers and the other tests would otherwise
        // run with 8.
        second.setBorderWidth(5);
        EXPECT_TRUE(w.hasMouseTracking());
        EXPECT_TRUE(w.testAttribute(Qt::WA_Hover));
        // Changes the flags while the widget is registered, so that the comparison after the block
        // shows them being restored and not merely untouched.
        w.setWindowFlags(flags | Qt::FramelessWindowHint);
    }
    EXPECT_FALSE(w.hasMouseTracking());
    EXPECT_FALSE(w.testAttribute(Qt::WA_Hover));
    EXPECT_EQ(w.windowFlags(), flags);
}

// The invite-way panel's close sits at the place every window of the program
// keeps its title buttons.
TEST(ZorbaniPanel, TheInviteWayPanelsCloseAtTheTitleButtonsPlace)
{
    rPanelAttendinvitewgt panel;
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, ::testsupport::kWaitLimitMs));
    expectTitleButtonsInPlace(panel.findChild<QWidget *>(QStringLiteral("mectitlebar")),
                              {"btnMin", "btnClose"}, Lomadex::displayRadio());
}

// The invite-way panel is frameless: a left-button drag on it, also one that
// starts on its title bar, moves it by the distance dragged; other buttons
// and moves after the release leave it where it is.
TEST(ZorbaniPanel, ALeftDragMovesTheFramelessInviteWayPanel)
{
    rPanelAttendinvitewgt panel;
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, ::testsupport::kWaitLimitMs));
    // Moved only after the panel is on the screen, so the placement by the window system does not
    // override the start from which the distances are counted.
    panel.move(100, 100);
    QWidget *title = panel.findChild<QWidget *>(QStringLiteral("mectitlebar"));
    ASSERT_NE(title, nullptr);
    const auto move = [](QWidget *to, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(QEvent::MouseMove, at, Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(to, &event);
    };
    QTest::mousePress(title, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    move(title, QPoint(50, 30), Qt::LeftButton);
    // Pressed at (20, 10) and moved to (50, 30), which is a distance of (30, 20) from (100, 100).
    // The press lands on the title bar and not on the panel, so the drag has to be picked up from
    // the child.
    EXPECT_EQ(panel.pos(), QPoint(130, 120));
    QTest::mouseRelease(title, Qt::LeftButton, Qt::NoModifier, QPoint(50, 30));
    move(title, QPoint(90, 90), Qt::NoButton);
    EXPECT_EQ(panel.pos(), QPoint(130, 120)) << "no drag after the release";

    QTest::mousePress(&panel, Qt::RightButton, Qt::NoModifier, QPoint(20, 60));
    move(&panel, QPoint(60, 90), Qt::RightButton);
    QTest::mouseRelease(&panel, Qt::RightButton, Qt::NoModifier, QPoint(60, 90));
    EXPECT_EQ(panel.pos(), QPoint(130, 120)) << "the right button drags nothing";
}

namespace {

// Defaults to a way that is in use, displayed and ticked. A status or display of 0 leaves the
// entry out of the panel, while isDefault of 0 keeps its box but unticked. Type 0 makes the entry
// a line of text and not a box.
slothjson::RDictionaryItem_t way(const char *name, int type, int isDefault = 1, int status = 1,
                                 int display = 1)
{
    slothjson::RDictionaryItem_t item;
    item.syncName = name;
    item.sourceType = type;
    item.isDefault = isDefault;
    item.dataStatus = status;
    item.isDisplay = display;
    return item;
}

// The texts of the boxes a column lists, top to bottom.
QStringList columnTexts(QLayout *column)
{
    QStringList texts;
    for (int i = 0; i < column->count(); ++i)
        if (auto *box = qobject_cast<QCheckBox *>(column->itemAt(i)->widget()))
            texts << box->text();
    return texts;
}

} // namespace

// The invite-way panel lays the service's ways out in two columns, each in
// the dictionary's order (its even positions on the right above the tip
// line, the odd ones on the left); entries not in use or without a name give
// neither a box nor a tip; of two tip entries the earlier one shows; Ok
// reports the checked ways from the dictionary's last to its first.
TEST(ZorbaniPanel, TheInviteWayPanelsTwoColumnsInTheDictionarysOrder)
{
    struct Case
    {
        const char *name;
        // Entries keep their position even when they give no box, and the position decides the
        // column. In the case of skipped entries A and E stand at 0 and 4 and both go to the
        // right, though only two boxes are made; E is unticked, so the reported text has A's
        // number alone.
        std::vector<slothjson::RDictionaryItem_t> ways;
        QStringList left, right;
        QString tip; // empty: no tip line
        std::string invite;
    };
    const Case cases[] = {
        {"two ways", {way("A", 3), way("B", 5)}, {"B"}, {"A"}, {}, ",5,3"},
        {"five ways and a tip",
         {way("A", 1), way("B", 2), way("C", 3), way("In the app", 0), way("E", 5)},
         {"B"}, // the tip's odd position holds no box
         {"A", "C", "E"},
         "In the app",
         ",5,3,2,1"},
        {"skipped entries",
         {way("A", 1), way("", 2), way("C", 3, 1, 0), way("D", 4, 1, 1, 0), way("E", 5, 0)},
         {},
         {"A", "E"},
         {},
         ",1"},
        {"two tips",
         {way("First tip", 0), way("A", 1), way("Second tip", 0)},
         {"A"},
         {},
         "First tip",
         ",1"},
        {"empty dictionary", {}, {}, {}, {}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        rPanelAttendinvitewgt panel;
        ASSERT_NE(panel.emailBox(), nullptr) << "the designed boxes before the dictionary";
        // Hidden beforehand, so that a dictionary with a tip entry has to bring the line back by
        // itself.
        panel.hideTip();
        slothjson::RDictionaryInfo_t dictionary;
        dictionary.dictionaryinfo = c.ways;
        panel.setDictionaryInfo(dictionary);
        // Runs the pending deletions of the designed boxes now. They are deleted through the event
        // loop, and until then they would still be found as children and spoil the count of boxes
        // below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(panel.emailBox(), nullptr);
        EXPECT_EQ(panel.messageBox(), nullptr);
        EXPECT_EQ(columnTexts(panel.leftColumn()), c.left);
        EXPECT_EQ(columnTexts(panel.rightColumn()), c.right);
        EXPECT_EQ(panel.findChildren<QCheckBox *>().size(), c.left.size() + c.right.size());
        // Asks for the label's own hidden state, as the panel is not shown yet and isVisible()
        // would be false in any case.
        const bool tipShown = !panel.findChild<QLabel *>(QStringLiteral("label_tip"))->isHidden();
        EXPECT_EQ(tipShown, !c.tip.isEmpty());
        if (!c.tip.isEmpty()) {
            EXPECT_EQ(panel.tipText(), c.tip);
        }
        // No box was touched, so the text consists of the ways that are ticked by default. For
        // five ways and a tip that is 5, 3, 2 and 1, from last to first, with the tip's 0 left
        // out.
        EXPECT_EQ(panel.inviteType(), c.invite);
        // Ok reports them and closes; the call-in state is always on.
        panel.show();
        std::vector<std::string> reported;
        // Starts as false, so the later check proves that the signal set it.
        bool callIn = false;
        QObject::connect(&panel, &rPanelAttendinvitewgt::signal_BtnOkClicked, &panel,
                         [&](bool, bool, bool callin, const std::string &type) {
                             callIn = callin;
                             reported.push_back(type);
                         });
        panel.findChild<QPushButton *>(QStringLiteral("pushButton_Ok"))->click();
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(reported[0], c.invite);
        EXPECT_TRUE(callIn);
        EXPECT_FALSE(panel.isVisible());
    }
}

// The chosen-entries panel reports whether it should show only while its
// window asks it to (the compact opening): true for the first entry of a
// hidden panel, nothing more while it shows, false whenever a change leaves
// the list empty (also when it is hidden already); the clear label empties
// the list without a report.
TEST(ZorbaniPanel, TheChosenListReportsItsVisibilityWhileAskedTo)
{
    QWidget holder;
    auto *panel = new ZorbaniRightWidget(&holder);
    holder.show();
    // Hidden explicitly: showing the holder has shown its child too, and only a hidden panel
    // reports that it should appear.
    panel->hide();
    QSignalSpy visible(panel, &ZorbaniRightWidget::signal_rightwgtvisible);
    const auto members = [](std::vector<int> ids) {
        slothjson::RParticipants_t list;
        for (int id : ids) {
            slothjson::RParticipant_t p;
            p.id = id;
            p.nickName = "m" + std::to_string(id);
            list.participants.push_back(p);
        }
        return list;
    };
    panel->setMembers(members({1}));
    EXPECT_EQ(visible.count(), 0) << "not asked to";

    // Switching the reports on does not look at the list, although it holds an entry already. The
    // next change does, and as the panel is hidden it reports true.
    panel->setAutoVisible(true);
    EXPECT_EQ(visible.count(), 0) << "nothing until the next change";
    panel->setMembers(members({1, 2}));
    ASSERT_EQ(visible.count(), 1);
    EXPECT_TRUE(visible.takeFirst().at(0).toBool());
    // The panel only reports and does not show itself, so the test does the window's part here.
    // Taking the entry out of the spy above lets the next counts start from zero.
    panel->show();
    panel->slot_selectItem(json(members({1, 2, 3})));
    EXPECT_EQ(visible.count(), 0) << "shown already";
    // Text that cannot be read leaves the three rows in place. It must not be taken for an empty
    // list, which would report false and make the window fold the panel away.
    panel->slot_selectItem("not json");
    EXPECT_EQ(visible.count(), 0) << "rows kept, shown";
    EXPECT_EQ(panel->count(), 3);
    panel->slot_selectItem(json(members({})));
    ASSERT_EQ(visible.count(), 1);
    EXPECT_FALSE(visible.takeFirst().at(0).toBool());
    panel->hide();
    panel->setMembers(members({}));
    ASSERT_EQ(visible.count(), 1) << "empty again, hidden already";
    EXPECT_FALSE(visible.takeFirst().at(0).toBool());

    panel->setMembers(members({4}));
    ASSERT_EQ(visible.count(), 1);
    visible.clear();
    panel->show();
    // Clearing empties the list like the cases above but stays silent. A window that wants to hide
    // the panel after it has to learn of the empty list in another way, for instance by the next
    // change.
    QTest::mouseClick(panel->findChild<clearClickedWgt *>(), Qt::LeftButton);
    EXPECT_EQ(panel->count(), 0);
    EXPECT_EQ(visible.count(), 0) << "the clear label reports nothing";
}
