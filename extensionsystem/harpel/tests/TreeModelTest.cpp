// The item tree and its model: notifications, ownership, the level search
// and every soft assertion.
#include "extensionsystem/harpel/src/treemodel.h"

#include "extensionsystem/harpel/tests/HarpelFixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using namespace ZqBase::ExtensionSystem;
using HarpelTest::MessageCatcher;

namespace {

// Records its destruction.
class LoggedItem : public TreeItem
{
public:
    LoggedItem(const QString &name, QStringList *log)
        : TreeItem(QStringList{name, name + "-1"})
        , m_name(name)
        , m_log(log)
    {}
    ~LoggedItem() override
    {
        if (m_log)
            m_log->append(m_name);
    }
    QString m_name;
    // Borrowed: the log must outlive the item. A null log turns the recording off.
    QStringList *m_log;
};

// The caller owns the new item until a parent takes it.
TreeItem *item(const QString &text)
{
    return new TreeItem(QStringList{text});
}

QString text(TreeItem *it)
{
    return it->data(0, Qt::DisplayRole).toString();
}

// 13 is the length of the prefix "SOFT ASSERT: ", so what remains is the condition with its place,
// as at() builds it. Other debug output is left out.
QStringList softAsserts(const MessageCatcher &catcher)
{
    QStringList out;
    for (const QString &d : catcher.debugs())
        if (d.startsWith("SOFT ASSERT: "))
            out << d.mid(13);
    return out;
}

// The line number is part of the text compared, so the numbers in the tests have to agree with
// those the assertions report.
QString at(const char *cond, int line)
{
    return QString("\"%1\" in file harpel/src/treemodel, line %2").arg(cond).arg(line);
}

} // namespace

// An untouched model already has a root item at level 0 and one column; the invalid index stands
// for that root, which has no rows yet.
TEST(TreeModel, FreshModel)
{
    TreeModel model;
    EXPECT_EQ(model.columnCount(QModelIndex()), 1);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.hasChildren(QModelIndex()));
    EXPECT_EQ(model.topLevelItemCount(), 0);
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).isValid());
    EXPECT_EQ(model.flags(QModelIndex()), Qt::ItemFlags());
    EXPECT_EQ(model.rootItem()->level(), 0);
}

TEST(TreeModel, HeaderAndColumns)
{
    TreeModel model;
    model.setHeader({"A", "B", "C"});
    model.setHeaderToolTip({"tip A"});
    // Two texts under three headers: column 2 of this item has no data, and asking for it gives an
    // invalid QVariant.
    model.rootItem()->appendChild(new TreeItem(QStringList{"x", "y"}));
    const QModelIndex first = model.index(0, 0);
    EXPECT_EQ(model.columnCount(QModelIndex()), 3);
    EXPECT_EQ(model.columnCount(first), 3);
    // Children hang on the index in column 0, as is usual for Qt models, so the one in column 1
    // has no columns below it.
    EXPECT_EQ(model.columnCount(model.index(0, 1)), 0);
    EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "C");
    EXPECT_FALSE(model.headerData(3, Qt::Horizontal, Qt::DisplayRole).isValid());
    // The tip is given for the vertical orientation too. There is one tip for three columns, so
    // section 1 has none.
    EXPECT_EQ(model.headerData(0, Qt::Vertical, Qt::ToolTipRole).toString(), "tip A");
    EXPECT_FALSE(model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());
    EXPECT_EQ(model.data(model.index(0, 1), Qt::DisplayRole).toString(), "y");
    EXPECT_FALSE(model.data(model.index(0, 2), Qt::DisplayRole).isValid());
    EXPECT_EQ(model.rootItem()->child(0)->level(), 1);
}

TEST(TreeModel, InsertionAnnouncesOneRowAndAttachesTheSubtree)
{
    TreeModel model;
    QAbstractItemModelTester tester(&model,
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    TreeItem *top = item("top");
    model.rootItem()->appendChild(top);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    TreeItem *sub = item("sub");
    TreeItem *leaf = item("leaf");
    sub->appendChild(leaf); // detached parent: no notification, no model
    EXPECT_EQ(leaf->model(), nullptr);
    top->insertChild(top->childCount(), sub);
    // One row is announced for sub and nothing for leaf: the subtree comes along without signals
    // of its own. Arguments 1 and 2 are the first and last row.
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 0);
    EXPECT_EQ(inserted[0][2].toInt(), 0);
    EXPECT_EQ(sub->model(), &model);
    EXPECT_EQ(leaf->model(), &model);
    top->prependChild(item("first"));
    EXPECT_EQ(text(top->firstChild()), "first");
    EXPECT_EQ(text(top->lastChild()), "sub");
    EXPECT_EQ(model.parent(leaf->index()), sub->index());
    EXPECT_EQ(model.itemForIndex(leaf->index()), leaf);
}

TEST(TreeModel, RemovalDestroysFromTheLastRow)
{
    // Declared before the model, so that it is still there when the model destroys its items.
    QStringList log;
    TreeModel model;
    TreeItem *top = item("top");
    model.rootItem()->appendChild(top);
    for (const char *n : {"a", "b", "c"})
        top->appendChild(new LoggedItem(n, &log));
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    top->removeChildren();
    // One signal covers rows 0 to 2, although the items are destroyed one by one, c first.
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 0);
    EXPECT_EQ(removed[0][2].toInt(), 2);
    EXPECT_EQ(log, (QStringList{"c", "b", "a"}));
}

TEST(TreeModel, TakeItemHandsItBackDetached)
{
    MessageCatcher catcher;
    TreeModel model;
    TreeItem *top = item("top");
    model.rootItem()->appendChild(top);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    EXPECT_EQ(model.takeItem(top), top);
    ASSERT_EQ(removed.count(), 1);
    // top hung directly under the root, whose index is the invalid one.
    EXPECT_FALSE(removed[0][0].value<QModelIndex>().isValid());
    EXPECT_EQ(top->parent(), nullptr);
    EXPECT_EQ(top->model(), nullptr);
    // The item has no parent any more: that is reported, yet the pointer still comes back.
    EXPECT_EQ(model.takeItem(top), top);
    EXPECT_EQ(softAsserts(catcher), QStringList{at("parent", 1045)});
    delete top;
}

// A taken item's children go with it: under another model every one of them
// is that model's, and none keeps a pointer to the model it left.
TEST(TreeModel, TakeItemDetachesItsWholeSubtree)
{
    MessageCatcher catcher;
    TreeItem *top = item("top");
    TreeItem *child = item("child");
    TreeItem *grandChild = item("grandChild");
    top->appendChild(child);
    child->appendChild(grandChild);
    {
        // The model lives only in this block, so a model pointer left behind in the subtree would
        // dangle after it.
        TreeModel first;
        first.rootItem()->appendChild(top);
        ASSERT_EQ(grandChild->model(), &first);
        EXPECT_EQ(first.takeItem(top), top);
    }
    // Checking top alone would not do: the pointer has to be cleared in child and in grandChild,
    // two levels down.
    EXPECT_EQ(child->model(), nullptr);
    EXPECT_EQ(grandChild->model(), nullptr);
    TreeModel second;
    second.rootItem()->appendChild(top);
    EXPECT_EQ(grandChild->model(), &second);
    EXPECT_EQ(second.itemForIndex(second.indexForItem(grandChild)), grandChild);
    EXPECT_EQ(text(second.itemForIndex(second.index(0, 0, second.index(0, 0)))), "child");
    EXPECT_EQ(softAsserts(catcher), QStringList());
}

// An item deleted while still attached is reported, and leaves its parent
// and the model first: neither keeps a pointer to it, nor deletes it again.
TEST(TreeModel, DeletingAnAttachedItemLeavesItsParent)
{
    MessageCatcher catcher;
    QStringList log;
    // On the heap, so that the test can destroy it and then read the log.
    auto *model = new TreeModel;
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto *top = new LoggedItem("top", &log);
    auto *first = new LoggedItem("first", &log);
    auto *second = new LoggedItem("second", &log);
    model->rootItem()->appendChild(top);
    top->appendChild(first);
    top->appendChild(second);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    delete first;
    // One deletion gives two reports, since the item still had both a parent and a model.
    EXPECT_EQ(softAsserts(catcher),
              (QStringList{at("m_parent == 0", 620), at("m_model == 0", 621)}));
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(top->childCount(), 1);
    EXPECT_EQ(model->rowCount(model->index(0, 0)), 1);
    EXPECT_EQ(text(model->itemForIndex(model->index(0, 0, model->index(0, 0)))), "second");

    // A detached tree: the same without a model.
    TreeItem loose;
    auto *child = new LoggedItem("child", &log);
    loose.appendChild(child);
    delete child;
    EXPECT_EQ(loose.childCount(), 0);

    delete model;
    // Each name is there once, so nothing was deleted twice. top comes before second because the
    // body of ~LoggedItem() runs before the base class destructor, which deletes the children.
    EXPECT_EQ(log, (QStringList{"first", "child", "top", "second"}));
}

TEST(TreeModel, ReplacingTheRoot)
{
    MessageCatcher catcher;
    QStringList log;
    TreeModel model;
    TreeModel other;
    auto *oldRoot = new LoggedItem("old", &log);
    model.setRootItem(oldRoot); // the model's own first root goes
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    QSignalSpy aboutLayout(&model, &QAbstractItemModel::layoutAboutToBeChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.setRootItem(new TreeItem);
    EXPECT_EQ(layout.count(), 1);
    EXPECT_EQ(aboutLayout.count(), 0);
    EXPECT_EQ(reset.count(), 0);
    // The model owns its root: the replaced one is destroyed, as the log shows.
    EXPECT_EQ(log, QStringList{"old"});
    TreeItem *attached = item("attached");
    other.rootItem()->appendChild(attached);
    // This item belongs to the other model, so it is refused: the count of layout signals stays at
    // 1 and the other model goes on owning it.
    model.setRootItem(attached);
    EXPECT_EQ(softAsserts(catcher), QStringList{at("item->m_model == 0", 961)});
    EXPECT_EQ(layout.count(), 1);
}

TEST(TreeModel, UpdatesSpanTheRowOrOneCell)
{
    TreeModel model;
    model.setHeader({"a", "b", "c"});
    TreeItem *top = item("top");
    model.rootItem()->appendChild(top);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // A whole row is reported from column 0 to the last one, 3 - 1 = 2; updateColumn(1) has column
    // 1 at both ends.
    top->update();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].value<QModelIndex>().column(), 0);
    EXPECT_EQ(changed[0][1].value<QModelIndex>().column(), 2);
    top->updateColumn(1);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed[1][0].value<QModelIndex>().column(), 1);
    EXPECT_EQ(changed[1][1].value<QModelIndex>().column(), 1);
    // Without a model there is nobody to tell, so both update calls pass without a signal.
    TreeItem detached;
    detached.update();
    detached.updateColumn(0);
    EXPECT_EQ(changed.count(), 2);
    QSignalSpy expansion(&model, &TreeModel::requestExpansion);
    // The item cannot open itself; it asks through the model's signal, which a view can act on.
    top->expand();
    EXPECT_EQ(expansion.count(), 1);
}

TEST(TreeModel, SortingReordersDirectChildren)
{
    TreeModel model;
    for (const char *n : {"c", "a", "b"})
        model.rootItem()->appendChild(item(n));
    QSignalSpy about(&model, &QAbstractItemModel::layoutAboutToBeChanged);
    QSignalSpy done(&model, &QAbstractItemModel::layoutChanged);
    // text() takes a plain pointer while the comparison gets const ones, hence the casts; nothing
    // is changed through them.
    model.rootItem()->sortChildren([](const TreeItem *x, const TreeItem *y) {
        return text(const_cast<TreeItem *>(x)) < text(const_cast<TreeItem *>(y));
    });
    EXPECT_EQ(about.count(), 1);
    EXPECT_EQ(done.count(), 1);
    QStringList order;
    for (TreeItem *c : model.rootItem()->children())
        order << text(c);
    EXPECT_EQ(order, (QStringList{"a", "b", "c"}));
}

// What a view keeps of the rows (its current row, a selection, a proxy's
// mapping) follows the items to their sorted places.
TEST(TreeModel, SortingMovesPersistentIndexesWithTheirItems)
{
    TreeModel model;
    model.setHeader({"name", "more"});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (const char *n : {"c", "a", "b"}) {
        TreeItem *top = new TreeItem(QStringList{n, QString(n) + "!"});
        top->appendChild(item(QString(n) + ".1"));
        model.rootItem()->appendChild(top);
    }
    // Taken before the sort, at the old places: c is row 0 and a is row 1 of c, a, b. In a, b, c
    // they must be found at rows 2 and 0.
    const QPersistentModelIndex c(model.index(0, 1));
    const QPersistentModelIndex a(model.index(1, 0));
    const QPersistentModelIndex childOfC(model.index(0, 0, model.index(0, 0)));
    model.rootItem()->sortChildren([](const TreeItem *x, const TreeItem *y) {
        return text(const_cast<TreeItem *>(x)) < text(const_cast<TreeItem *>(y));
    });
    EXPECT_EQ(c.row(), 2);
    EXPECT_EQ(c.column(), 1);
    EXPECT_EQ(c.data().toString(), "c!");
    EXPECT_EQ(a.row(), 0);
    EXPECT_EQ(a.data().toString(), "a");
    // This one does not move within its parent: its own row stays 0 while the parent's goes from 0
    // to 2.
    EXPECT_EQ(childOfC.row(), 0);
    EXPECT_EQ(childOfC.parent().row(), 2);
    EXPECT_EQ(childOfC.data().toString(), "c.1");
}

namespace {
// For the same item level() is one higher in visit() than in postVisit(), as it goes up on the way
// in and is brought down before postVisit(): root is 1 and then 0.
class SkippingVisitor : public TreeItemVisitor
{
public:
    // False keeps visit() and the children away from the item, but postVisit() is still called for
    // it.
    bool preVisit(TreeItem *it) override { return text(it) != "skip"; }
    void visit(TreeItem *it) override { visits << QString("%1@%2").arg(text(it)).arg(level()); }
    void postVisit(TreeItem *it) override { posts << QString("%1@%2").arg(text(it)).arg(level()); }
    QStringList visits;
    QStringList posts;
};
} // namespace

TEST(TreeModel, WalkingTheTree)
{
    TreeItem root(QStringList{"root"});
    TreeItem *keep = item("keep");
    TreeItem *skip = item("skip");
    root.appendChild(keep);
    root.appendChild(skip);
    keep->appendChild(item("k1"));
    skip->appendChild(item("s1"));
    SkippingVisitor visitor;
    root.walkTree(&visitor);
    // skip and s1 are missing here, while skip does turn up among the posts, at level 1; s1 is in
    // neither list.
    EXPECT_EQ(visitor.visits, (QStringList{"root@1", "keep@2", "k1@3"}));
    EXPECT_EQ(visitor.posts, (QStringList{"k1@2", "keep@1", "skip@1", "root@0"}));
    EXPECT_EQ(visitor.level(), 0);
    QStringList all;
    // The function form has no way to skip, and gets each item before its children, starting with
    // the root.
    root.walkTree([&](TreeItem *it) { all << text(it); });
    EXPECT_EQ(all, (QStringList{"root", "keep", "k1", "skip", "s1"}));
    // Detach before the stack item goes.
    root.removeChildren();
}

TEST(TreeModel, LevelSearch)
{
    MessageCatcher catcher;
    TreeModel model;
    TreeItem *a = item("a");
    TreeItem *b = item("b");
    TreeItem *c = item("c");
    model.rootItem()->appendChild(a);
    model.rootItem()->appendChild(b);
    model.rootItem()->appendChild(c);
    a->appendChild(item("a1"));
    a->appendChild(item("a2"));
    c->appendChild(item("c1"));
    auto collect = [](const UntypedTreeLevelItems &items) {
        QStringList out;
        for (auto it = items.begin(), end = items.end(); it != end; ++it)
            out << text(*it);
        return out;
    };
    EXPECT_EQ(collect(model.itemsAtLevel(1)), (QStringList{"a", "b", "c"}));
    // Level 2 goes on from a's children to c's, passing b, which has none.
    EXPECT_EQ(collect(model.itemsAtLevel(2)), (QStringList{"a1", "a2", "c1"}));
    // Levels count from the item given: level 1 below a holds items that are at level 2 of the
    // model.
    EXPECT_EQ(collect(model.itemsAtLevel(1, a)), (QStringList{"a1", "a2"}));
    EXPECT_TRUE(collect(model.itemsAtLevel(3)).isEmpty());
    // A null start is an empty range, not a misuse, so nothing is reported.
    UntypedTreeLevelItems none(nullptr, 1);
    EXPECT_TRUE(none.begin() == none.end());
    EXPECT_TRUE(softAsserts(catcher).isEmpty());
    auto end = model.itemsAtLevel(1).end();
    // Stepping past the end is reported and leaves the iterator at the end.
    ++end;
    EXPECT_TRUE(end == model.itemsAtLevel(1).end());
    EXPECT_EQ(softAsserts(catcher),
              QStringList{"\"m_depth == m_level\" in file harpel/src/treemodel, line 151"});

    // Both a2 and c1 fit; a2 comes first in the order of the tree and is row 1 of a.
    EXPECT_EQ(model.findFirstAtLevel<TreeItem>(
                  2, [](TreeItem *it) { return text(it).endsWith("2") || text(it) == "c1"; }),
              a->child(1));
    EXPECT_EQ(model.findFirstAtLevel<TreeItem>(2, [](TreeItem *) { return false; }), nullptr);
}

// A level deeper than the iterator holds is refused rather than overflowing
// its arrays; level 0 gives nothing.
TEST(TreeModel, LevelsOutsideTheIteratorAreRefused)
{
    MessageCatcher catcher;
    TreeModel model;
    TreeItem *parent = model.rootItem();
    // A chain one item wide and 14 deep, so that levels 12 and 13 really have an item and come out
    // empty only because they are refused.
    for (int depth = 0; depth < 14; ++depth) {
        TreeItem *next = item(QString::number(depth));
        parent->appendChild(next);
        parent = next;
    }
    int count = 0;
    const UntypedTreeLevelItems eleven = model.itemsAtLevel(11);
    for (auto it = eleven.begin(); it != eleven.end(); ++it)
        ++count;
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(softAsserts(catcher).isEmpty());
    // begin() and end() each check the level, which makes two reports per level and six in all.
    for (int level : {12, 13, 0}) {
        const UntypedTreeLevelItems items = model.itemsAtLevel(level);
        EXPECT_TRUE(items.begin() == items.end()) << level;
    }
    EXPECT_EQ(softAsserts(catcher),
              (QStringList{at("level < 12", 1072), at("level < 12", 1072), at("level < 12", 1072),
                           at("level < 12", 1072), at("level > 0", 1071), at("level > 0", 1071)}));
}

// An item that still hangs under a parent is refused: listed twice, it would
// be deleted twice.
TEST(TreeModel, ReinsertingAnItemWithAParentIsRefused)
{
    MessageCatcher catcher;
    TreeModel model;
    TreeItem *a = item("a");
    TreeItem *b = item("b");
    model.rootItem()->appendChild(a);
    model.rootItem()->appendChild(b);
    TreeItem *child = item("child");
    a->appendChild(child);
    // Refused under another parent, and then under its own as well: child stays once under a,
    // which will delete it once. An item that is to move has to be taken out first.
    b->appendChild(child);
    a->appendChild(child);
    EXPECT_EQ(b->childCount(), 0);
    EXPECT_EQ(a->childCount(), 1);
    EXPECT_EQ(softAsserts(catcher),
              (QStringList{at("!item->parent()", 680), at("!item->parent()", 680)}));
}

// Each guarded misuse, with the report it gives.
TEST(TreeModel, SoftAssertionTable)
{
    const struct
    {
        const char *name;
        std::function<void()> misuse;
        QString report;
    } cases[] = {
        {"child(-1)",
         [] {
             TreeItem t;
             EXPECT_EQ(t.child(-1), nullptr);
         },
         at("pos >= 0", 628)},
        {"insert past the end",
         [] {
             TreeItem t;
             TreeItem *i = item("i");
             t.insertChild(1, i);
             EXPECT_EQ(t.childCount(), 0);
             // A refused item stays with the caller, who has to delete it.
             delete i;
         },
         at("0 <= pos && pos <= m_children.size()", 681)},
        {"insert null",
         [] {
             TreeItem t;
             t.appendChild(nullptr);
             EXPECT_EQ(t.childCount(), 0);
         },
         at("item", 679)},
        {"insert another model's root",
         [] {
             TreeModel one, two;
             // A model's root has no parent, so the check for a parent lets it through; the check
             // for a model stops it.
             two.rootItem()->appendChild(one.rootItem());
             EXPECT_EQ(two.rootItem()->childCount(), 0);
         },
         at("!item->m_model", 682)},
        {"insert an item into itself",
         [] {
             TreeItem *t = item("t");
             t->appendChild(t);
             EXPECT_EQ(t->childCount(), 0);
             delete t;
         },
         at("!item->isSelfOrAncestorOf(this)", 683)},
        {"insert an item below its own child",
         [] {
             TreeItem *top = item("top");
             TreeItem *c = item("c");
             top->appendChild(c);
             // Accepting this would make top and c each other's parent, a ring that walking or
             // deleting would not get out of.
             c->appendChild(top);
             EXPECT_EQ(c->childCount(), 0);
             EXPECT_EQ(top->level(), 0);
             delete top;
         },
         at("!item->isSelfOrAncestorOf(this)", 683)},
        {"index without model",
         [] {
             TreeItem t;
             EXPECT_FALSE(t.index().isValid());
         },
         at("m_model", 765)},
        {"expand without model", [] { TreeItem().expand(); }, at("m_model", 800)},
        {"index of another model",
         [] {
             TreeModel one, two;
             two.rootItem()->appendChild(item("x"));
             EXPECT_TRUE(one.hasChildren(two.index(0, 0)));
         },
         at("item->m_model == this", 1004)},
        {"take null",
         [] {
             TreeModel m;
             EXPECT_EQ(m.takeItem(nullptr), nullptr);
         },
         at("item", 1043)},
        {"indexForItem null",
         [] {
             TreeModel m;
             EXPECT_FALSE(m.indexForItem(nullptr).isValid());
         },
         at("item", 1010)},
        {"setRootItem null",
         [] {
             TreeModel m;
             m.setRootItem(nullptr);
         },
         at("item", 960)},
        {"setRootItem child",
         [] {
             TreeItem parent;
             TreeItem *c = item("c");
             parent.appendChild(c);
             TreeModel m;
             // c has no model, so it gets past that check and is stopped for having a parent. It
             // stays with parent, which removes it afterwards.
             m.setRootItem(c);
             parent.removeChildren();
         },
         at("item->m_parent == 0", 962)},
    };
    // Each misuse has a catcher of its own and must give exactly one report, so a second assertion
    // set off by the same call would fail the row.
    for (const auto &c : cases) {
        MessageCatcher catcher;
        c.misuse();
        EXPECT_EQ(softAsserts(catcher), QStringList{c.report}) << c.name;
    }
}

TEST(TreeModel, ModelTesterFindsNoFault)
{
    TreeModel model;
    model.setHeader({"a", "b"});
    // Fatal mode aborts the process at the first inconsistency, so getting to the end is the main
    // result here.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (int i = 0; i < 3; ++i) {
        TreeItem *top = new TreeItem(QStringList{QString::number(i), "x"});
        model.rootItem()->appendChild(top);
        for (int j = 0; j < 2; ++j)
            top->appendChild(new TreeItem(QStringList{QString("%1.%2").arg(i).arg(j), "y"}));
    }
    // The middle row goes, so the tester also sees the row after it move up.
    TreeItem *taken = model.takeItem(model.rootItem()->child(1));
    taken->removeChildren();
    delete taken; // the caller's now
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(TreeModelDeathTest, FatalAssertsEndTheProcess)
{
    // In this style the child process starts the test binary again and runs this test from the
    // top, instead of going on from a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Set before the child process starts, which inherits it, and removed afterwards so that the
    // assertions in later tests stay soft.
    qputenv("VELKARN_FATAL_ASSERTS", "1");
    EXPECT_DEATH(
        {
            TreeItem t;
            t.child(-1);
        },
        "");
    qunsetenv("VELKARN_FATAL_ASSERTS");
}

TEST(TreeModel, SoftAssertPrintsAndGoesOn)
{
    MessageCatcher catcher;
    // The function adds the prefix itself and returns, so code after a soft assertion goes on
    // running.
    writeAssertLocation("\"x\" in file harpel/src/treemodel, line 1");
    EXPECT_EQ(catcher.debugs(),
              QStringList{"SOFT ASSERT: \"x\" in file harpel/src/treemodel, line 1"});
}
