/*
 * Implements a tree of items and the Qt item model on top of it. An item owns its children and,
 * once attached, points to its model; changes to a child list are wrapped in the model's begin and
 * end calls when there is a model and made silently when there is none. An index carries its
 * item's address as internal pointer, and the hidden root stands for the invalid index. Rows are
 * remembered as hints that are checked before use. Broken preconditions go to writeAssertLocation,
 * and guarded operations then stop early. A level iterator walks the items at one fixed depth.
 */
#include "extensionsystem/harpel/src/treemodel.h"

#include <QByteArray>

#include <algorithm>
#include <cstdlib>

namespace ZqBase {
namespace ExtensionSystem {

// Each report names the condition and a fixed place in this file, as the
// tools that read these messages expect.
#define HARPEL_SOFT_ASSERT_TEXT(cond, line) "\"" cond "\" in file harpel/src/treemodel, line " #line
// Reports a broken condition and carries on. The loop makes the macro a single statement that
// needs its semicolon.
#define HARPEL_CHECK(cond, line)                                                                   \
    do {                                                                                           \
        if (!(cond))                                                                               \
            writeAssertLocation(HARPEL_SOFT_ASSERT_TEXT(#cond, line));                             \
    } while (0)
// Reports a broken condition and runs the action, here a return. The trailing else with its empty
// loop takes the caller's semicolon and keeps a following else from pairing with the macro's if.
#define HARPEL_GUARD(cond, line, action)                                                           \
    if (!(cond)) {                                                                                 \
        writeAssertLocation(HARPEL_SOFT_ASSERT_TEXT(#cond, line));                                 \
        action;                                                                                    \
    } else                                                                                         \
        do {                                                                                       \
        } while (0)

void writeAssertLocation(const char *msg)
{
    // Read once per process, so later changes to the variable have no effect. Any non-empty value
    // counts, even 0, and makes a report end the program; otherwise it is a debug message and the
    // caller goes on.
    static const bool goBoom = !qEnvironmentVariableIsEmpty("VELKARN_FATAL_ASSERTS");
    if (goBoom)
        QMessageLogger().fatal("SOFT ASSERT made fatal: %s", msg);
    else
        QMessageLogger().debug("SOFT ASSERT: %s", msg);
}

// --- the level iterator ---

UntypedTreeLevelItems::const_iterator::const_iterator(TreeItem *base, int level)
    : m_level(level)
    , m_depth(-1)
{
    if (level < 1) {
        writeAssertLocation(HARPEL_SOFT_ASSERT_TEXT("level > 0", 1071));
        return; // an empty enumeration
    }
    if (level >= MaxSearchDepth) {
        // The arrays hold eleven levels below the start item.
        writeAssertLocation(HARPEL_SOFT_ASSERT_TEXT("level < 12", 1072));
        return;
    }
    // A null base leaves the depth at -1, the end state. Otherwise the start item is entered as
    // row 0 of 1, so moving past it ends the walk.
    if (base) {
        m_depth = 0;
        m_rows[0] = 0;
        m_rowCounts[0] = 1;
        m_items[0] = base;
        goDown();
    }
}

void UntypedTreeLevelItems::const_iterator::operator++()
{
    // A valid position rests exactly at the target level. Advancing the end, at depth -1, is
    // reported and changes nothing.
    HARPEL_GUARD(m_depth == m_level, 151, return );
    int pos = ++m_rows[m_depth];
    if (pos < m_rowCounts[m_depth])
        m_items[m_depth] = m_items[m_depth - 1]->child(pos);
    else
        goUpNextDown();
}

bool UntypedTreeLevelItems::const_iterator::operator==(const const_iterator &other) const
{
    // Positions are equal when their whole paths match. At depth -1 the loop below does not run,
    // so two finished walks are equal.
    if (m_depth != other.m_depth)
        return false;
    for (int i = 0; i <= m_depth; ++i)
        if (m_items[i] != other.m_items[i])
            return false;
    return true;
}

// Takes first children until the target level is reached. For level 2 under a root with A (no
// children) and B (child B1), A has size 0, so goUpNextDown moves to B and calls back here, and B1
// becomes the first result.
void UntypedTreeLevelItems::const_iterator::goDown()
{
    HARPEL_GUARD(m_depth != -1, 176, return );
    HARPEL_GUARD(m_depth < m_level, 177, return );
    do {
        TreeItem *curr = m_items[m_depth];
        ++m_depth;
        int size = curr->rowCount();
        if (size == 0) {
            goUpNextDown();
            return;
        }
        // Counts are stored on the way down and not read again, so the lists on the path must not
        // change during the walk.
        m_rowCounts[m_depth] = size;
        m_rows[m_depth] = 0;
        m_items[m_depth] = curr->child(0);
    } while (m_depth < m_level);
}

// Climbs until a level has a next row, then descends from it. After B1 in the example above, level
// 1 reaches row 2 of 2 and level 0 row 1 of 1, so the depth drops to -1.
void UntypedTreeLevelItems::const_iterator::goUpNextDown()
{
    do {
        --m_depth;
        if (m_depth < 0)
            return; // the end
        ++m_rows[m_depth];
    } while (m_rows[m_depth] >= m_rowCounts[m_depth]);
    m_items[m_depth] = m_items[m_depth - 1]->child(m_rows[m_depth]);
    goDown();
}

UntypedTreeLevelItems::UntypedTreeLevelItems(TreeItem *item, int level)
    : m_item(item)
    , m_level(level)
{}

UntypedTreeLevelItems::const_iterator UntypedTreeLevelItems::begin() const
{
    return const_iterator(m_item, m_level);
}

UntypedTreeLevelItems::const_iterator UntypedTreeLevelItems::end() const
{
    return const_iterator(nullptr, m_level);
}

// --- items ---

TreeItem::TreeItem()
    : m_flags(Qt::ItemIsEnabled | Qt::ItemIsSelectable)
{}

// The item owns this copy of the texts, one per column, and deletes it in the destructor.
TreeItem::TreeItem(const QStringList &displays, int flags)
    : m_displays(new QStringList(displays))
    , m_flags(Qt::ItemFlags(flags))
{}

// Expects an item that clear(), takeItem or its model has already unlinked. One that is still
// linked is reported and then unlinked here.
TreeItem::~TreeItem()
{
    HARPEL_CHECK(m_parent == 0, 620);
    HARPEL_CHECK(m_model == 0, 621);
    if (m_parent) {
        // Deleted while still listed: leave the parent's list (and the
        // model, which announces it), or both would keep a dangling pointer
        // and the parent would delete this item a second time.
        TreeItem *parent = m_parent;
        const int row = rowInParent();
        if (row >= 0) {
            TreeModel *model = parent->m_model;
            if (model)
                model->beginRemoveRows(parent->index(), row, row);
            parent->m_children.removeAt(row);
            if (model)
                model->endRemoveRows();
        }
        m_parent = nullptr;
    }
    removeChildren();
    delete m_displays;
}

// A position past the end quietly gives null; a negative one is reported as well.
TreeItem *TreeItem::child(int pos) const
{
    HARPEL_GUARD(pos >= 0, 628, return nullptr);
    return pos < m_children.size() ? m_children.at(pos) : nullptr;
}

QVariant TreeItem::data(int column, int role) const
{
    if (role == Qt::DisplayRole && m_displays && column >= 0 && column < m_displays->size())
        return m_displays->at(column);
    return QVariant();
}

bool TreeItem::setData(int column, const QVariant &data, int role)
{
    Q_UNUSED(column)
    Q_UNUSED(data)
    Q_UNUSED(role)
    return false;
}

Qt::ItemFlags TreeItem::flags(int column) const
{
    Q_UNUSED(column)
    return m_flags;
}

bool TreeItem::hasChildren() const
{
    // An item that can fetch more counts as having children, so a view can offer to expand it
    // before any child exists.
    return canFetchMore() || rowCount() > 0;
}

bool TreeItem::canFetchMore() const
{
    return false;
}

void TreeItem::prependChild(TreeItem *item)
{
    insertChild(0, item);
}

void TreeItem::appendChild(TreeItem *item)
{
    insertChild(m_children.size(), item);
}

// Takes ownership of the item on success. If a check fails, the item is unchanged and remains the
// caller's.
void TreeItem::insertChild(int pos, TreeItem *item)
{
    HARPEL_GUARD(item, 679, return );
    // An item that hangs elsewhere would be listed (and deleted) twice.
    HARPEL_GUARD(!item->parent(), 680, return );
    HARPEL_GUARD(0 <= pos && pos <= m_children.size(), 681, return );
    // A model's root has no parent but is its model's to delete.
    HARPEL_GUARD(!item->m_model, 682, return );
    // This item or one above it would become its own descendant: a loop that
    // no walk ends and each destruction repeats.
    HARPEL_GUARD(!item->isSelfOrAncestorOf(this), 683, return );
    if (m_model) {
        QModelIndex idx = index();
        // Qt requires this call before the list changes and endInsertRows after it. The item gets
        // its parent and model in between, so a view reacting to the end call finds a complete
        // subtree. For the root, idx is invalid, which means top level.
        m_model->beginInsertRows(idx, pos, pos);
        item->m_parent = this;
        item->m_rowHint = pos;
        item->propagateModel(m_model);
        m_children.insert(m_children.begin() + pos, item);
        m_model->endInsertRows();
    } else {
        item->m_parent = this;
        item->m_rowHint = pos;
        m_children.insert(m_children.begin() + pos, item);
    }
}

void TreeItem::removeChildren()
{
    // With no children the range below would be 0 to -1, which beginRemoveRows does not accept.
    // Three children are announced as rows 0 to 2.
    if (rowCount() == 0)
        return;
    if (m_model) {
        QModelIndex idx = index();
        m_model->beginRemoveRows(idx, 0, rowCount() - 1);
        clear();
        m_model->endRemoveRows();
    } else {
        clear();
    }
}

// Sorts the direct children, not deeper levels. cmp must be a strict weak ordering, as std::sort
// demands.
void TreeItem::sortChildren(const std::function<bool(const TreeItem *, const TreeItem *)> &cmp)
{
    if (m_model) {
        m_model->layoutAboutToBeChanged();
        std::sort(m_children.begin(), m_children.end(), cmp);
        // Persistent indexes of the children (a view's current row and
        // selection, a proxy's mapping) follow their items to the new rows.
        QModelIndexList from;
        QModelIndexList to;
        const QModelIndexList persistent = m_model->persistentIndexList();
        for (const QModelIndex &idx : persistent) {
            auto *child = static_cast<TreeItem *>(idx.internalPointer());
            // Indexes of items elsewhere, grandchildren included, keep their row and need no
            // change.
            if (!child || child->m_parent != this)
                continue;
            const int row = child->rowInParent();
            if (row == idx.row())
                continue;
            from.append(idx);
            to.append(m_model->createIndex(row, idx.column(), child));
        }
        m_model->changePersistentIndexList(from, to);
        m_model->layoutChanged();
    } else {
        std::sort(m_children.begin(), m_children.end(), cmp);
    }
}

void TreeItem::update()
{
    if (m_model) {
        QModelIndex idx = index();
        // Announces the full row: columns 0 to 3 in a model with four columns.
        m_model->dataChanged(idx.sibling(idx.row(), 0),
                             idx.sibling(idx.row(), m_model->m_columnCount - 1));
    }
}

void TreeItem::updateColumn(int column)
{
    if (m_model) {
        QModelIndex idx = index();
        m_model->dataChanged(idx.sibling(idx.row(), column), idx.sibling(idx.row(), column));
    }
}

void TreeItem::expand()
{
    // Expansion is up to the views, so all an item can do is pass its index on through its model.
    HARPEL_GUARD(m_model, 800, return );
    m_model->requestExpansion(index());
}

TreeItem *TreeItem::firstChild() const
{
    return m_children.isEmpty() ? nullptr : m_children.first();
}

TreeItem *TreeItem::lastChild() const
{
    return m_children.isEmpty() ? nullptr : m_children.last();
}

// Counts the steps up to the root, which is level 0. In PluginView's tree a collection is 1 and a
// plug-in 2.
int TreeItem::level() const
{
    int l = 0;
    for (TreeItem *item = this->parent(); item; item = item->parent())
        ++l;
    return l;
}

// Follows the parent links up from other, so the cost depends on the depth, not on the size of the
// tree. The item itself counts, which stops insertChild from adding an item to itself.
bool TreeItem::isSelfOrAncestorOf(const TreeItem *other) const
{
    for (const TreeItem *it = other; it; it = it->m_parent)
        if (it == this)
            return true;
    return false;
}

// Clears the whole subtree without signals; takeItem announces the removal around this call.
void TreeItem::detachModel()
{
    m_model = nullptr;
    for (TreeItem *child : qAsConst(m_children))
        child->detachModel();
}

int TreeItem::rowCount() const
{
    return m_children.size();
}

void TreeItem::setFlags(Qt::ItemFlags flags)
{
    m_flags = flags;
}

QModelIndex TreeItem::index() const
{
    HARPEL_GUARD(m_model, 765, return QModelIndex());
    return m_model->indexForItem(this);
}

void TreeItem::walkTree(TreeItemVisitor *visitor)
{
    // When preVisit refuses, the visit and the children are skipped, but postVisit still runs. The
    // level is raised in between and lowered again, so both see the same value for one item.
    if (visitor->preVisit(this)) {
        ++visitor->m_level;
        visitor->visit(this);
        // Looping over a copy lets the visitor change the child list. Children added meanwhile are
        // not visited, and those still ahead in the copy must stay alive.
        const QVector<TreeItem *> snapshot = m_children;
        for (TreeItem *item : snapshot)
            item->walkTree(visitor);
        --visitor->m_level;
    }
    visitor->postVisit(this);
}

void TreeItem::walkTree(std::function<void(TreeItem *)> f)
{
    f(this);
    const QVector<TreeItem *> snapshot = m_children;
    for (TreeItem *item : snapshot)
        item->walkTree(f);
}

// Returns -1 without a parent. The stored row is used if this item is really there: when A is
// removed from A, B, C, B still remembers 1, finds C there, searches and stores 0.
int TreeItem::rowInParent() const
{
    if (!m_parent)
        return -1;
    const QVector<TreeItem *> &siblings = m_parent->m_children;
    if (m_rowHint < 0 || m_rowHint >= siblings.size() || siblings.at(m_rowHint) != this)
        m_rowHint = siblings.indexOf(const_cast<TreeItem *>(this));
    return m_rowHint;
}

void TreeItem::clear()
{
    while (m_children.size()) {
        TreeItem *item = m_children.takeLast();
        // Unlinking first keeps the destructor from reporting the item and searching the parent's
        // list for it. Without a model it also drops its own children silently, since removing the
        // parent row covers them.
        item->m_model = nullptr;
        item->m_parent = nullptr;
        delete item;
    }
}

void TreeItem::propagateModel(TreeModel *m)
{
    HARPEL_GUARD(m, 806, return );
    // An item of another model is reported and left alone. One that already has this model is
    // skipped below with its subtree.
    HARPEL_GUARD(m_model == 0 || m_model == m, 807, return );
    if (m && !m_model) {
        m_model = m;
        const QVector<TreeItem *> snapshot = m_children;
        for (TreeItem *item : snapshot)
            item->propagateModel(m);
    }
}

// --- the model ---

TreeModel::TreeModel(QObject *parent)
    : QAbstractItemModel(parent)
    , m_root(new TreeItem)
    , m_columnCount(1)
{
    m_root->m_model = this;
}

// Takes ownership of the root and hands the model to its whole subtree. There is one column until
// setHeader is called.
TreeModel::TreeModel(TreeItem *root, QObject *parent)
    : QAbstractItemModel(parent)
    , m_root(root)
    , m_columnCount(1)
{
    m_root->propagateModel(this);
}

TreeModel::~TreeModel()
{
    HARPEL_GUARD(m_root, 843, return );
    HARPEL_GUARD(m_root->m_parent == 0, 844, return );
    HARPEL_GUARD(m_root->m_model == this, 845, return );
    // Cleared before the delete so that the root's destructor finds no model to report and sends
    // no row signals through an object being destroyed.
    m_root->m_model = nullptr;
    delete m_root;
}

QModelIndex TreeModel::parent(const QModelIndex &idx) const
{
    if (!idx.isValid())
        return QModelIndex();
    const TreeItem *item = itemForIndex(idx);
    HARPEL_GUARD(item, 857, return QModelIndex());
    TreeItem *parent = item->parent();
    // Children of the root are top-level rows, and Qt expects the invalid index as their parent.
    if (!parent || parent == m_root)
        return QModelIndex();
    const TreeItem *grandparent = parent->parent();
    if (!grandparent)
        return QModelIndex();
    // The remembered row first; then every row, through the virtual child.
    const int hint = parent->m_rowHint;
    if (hint >= 0 && hint < grandparent->rowCount() && grandparent->child(hint) == parent)
        return createIndex(hint, 0, static_cast<void *>(parent));
    for (int i = 0, n = grandparent->rowCount(); i < n; ++i)
        if (grandparent->child(i) == parent)
            return createIndex(i, 0, static_cast<void *>(parent));
    return QModelIndex();
}

int TreeModel::rowCount(const QModelIndex &idx) const
{
    if (!idx.isValid())
        return m_root->rowCount();
    // By Qt convention just column 0 has children; without this test the children would appear
    // again under each column.
    if (idx.column() > 0)
        return 0;
    const TreeItem *item = itemForIndex(idx);
    HARPEL_GUARD(item, 881, return 0);
    return item->rowCount();
}

int TreeModel::columnCount(const QModelIndex &idx) const
{
    if (idx.column() > 0)
        return 0;
    return m_columnCount;
}

bool TreeModel::setData(const QModelIndex &idx, const QVariant &data, int role)
{
    TreeItem *item = itemForIndex(idx);
    bool res = item ? item->setData(idx.column(), data, role) : false;
    // Sent when the item accepted the value, and for this one cell. An item whose change affects
    // other cells announces those itself.
    if (res)
        emit dataChanged(idx, idx);
    return res;
}

QVariant TreeModel::data(const QModelIndex &idx, int role) const
{
    TreeItem *item = itemForIndex(idx);
    return item ? item->data(idx.column(), role) : QVariant();
}

QVariant TreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < m_header.size())
        return m_header.at(section);
    if (role == Qt::ToolTipRole && section >= 0 && section < m_headerToolTip.size())
        return m_headerToolTip.at(section);
    return QVariant();
}

bool TreeModel::hasChildren(const QModelIndex &idx) const
{
    TreeItem *item = itemForIndex(idx);
    return !item || item->hasChildren();
}

Qt::ItemFlags TreeModel::flags(const QModelIndex &idx) const
{
    if (!idx.isValid())
        return Qt::ItemFlags();
    TreeItem *item = itemForIndex(idx);
    return item ? item->flags(idx.column()) : (Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

bool TreeModel::canFetchMore(const QModelIndex &idx) const
{
    if (!idx.isValid())
        return false;
    TreeItem *item = itemForIndex(idx);
    return item ? item->canFetchMore() : false;
}

void TreeModel::fetchMore(const QModelIndex &idx)
{
    if (!idx.isValid())
        return;
    TreeItem *item = itemForIndex(idx);
    if (item)
        item->fetchMore();
}

TreeItem *TreeModel::rootItem() const
{
    return m_root;
}

// Replaces the tree and takes ownership of the new root. When a guard stops the call, the current
// root stays in place and the item remains the caller's.
void TreeModel::setRootItem(TreeItem *item)
{
    HARPEL_GUARD(item, 960, return );
    // This also rejects the current root, which would otherwise be deleted below and then
    // installed again.
    HARPEL_GUARD(item->m_model == 0, 961, return );
    HARPEL_GUARD(item->m_parent == 0, 962, return );
    HARPEL_CHECK(m_root, 963);
    if (m_root) {
        HARPEL_CHECK(m_root->m_parent == 0, 965);
        HARPEL_CHECK(m_root->m_model == this, 966);
        m_root->m_model = nullptr;
        delete m_root;
    }
    m_root = item;
    item->propagateModel(this);
    emit layoutChanged();
}

// Sets the titles and, from their number, the column count of the model.
void TreeModel::setHeader(const QStringList &displays)
{
    m_header = displays;
    m_columnCount = displays.size();
}

void TreeModel::setHeaderToolTip(const QStringList &tips)
{
    m_headerToolTip = tips;
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex &parent) const
{
    // Checks row and column against rowCount and columnCount, so negative values and parents
    // outside column 0 end here.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    const TreeItem *item = itemForIndex(parent);
    HARPEL_GUARD(item, 993, return QModelIndex());
    if (row >= item->rowCount())
        return QModelIndex();
    return createIndex(row, column, static_cast<void *>(item->child(row)));
}

// The invalid index yields the root. The model check reads the item itself, so the index must not
// outlive its item.
TreeItem *TreeModel::itemForIndex(const QModelIndex &idx) const
{
    TreeItem *item = idx.isValid() ? static_cast<TreeItem *>(idx.internalPointer()) : m_root;
    HARPEL_GUARD(item, 1003, return nullptr);
    HARPEL_GUARD(item->m_model == this, 1004, return nullptr);
    return item;
}

// The inverse of itemForIndex, for column 0. Other columns are reached from it with sibling, as
// update() does.
QModelIndex TreeModel::indexForItem(const TreeItem *item) const
{
    HARPEL_GUARD(item, 1010, return QModelIndex());
    if (item == m_root)
        return QModelIndex();
    TreeItem *p = item->parent();
    HARPEL_GUARD(p, 1015, return QModelIndex());
    const int row = item->rowInParent();
    return createIndex(row, 0, static_cast<void *>(const_cast<TreeItem *>(item)));
}

int TreeModel::topLevelItemCount() const
{
    return m_root->childCount();
}

// The root stays, so new items can be appended right away.
void TreeModel::clear()
{
    if (m_root)
        m_root->removeChildren();
}

// Unlinks an item without deleting it; the caller then owns it and its subtree. A failed check
// returns the item unchanged.
TreeItem *TreeModel::takeItem(TreeItem *item)
{
    HARPEL_GUARD(item, 1043, return item);
    TreeItem *parent = item->parent();
    HARPEL_GUARD(parent, 1045, return item);
    int pos = item->rowInParent();
    HARPEL_GUARD(pos != -1, 1047, return item);
    // The row and the parent's index are worked out while the item is still linked, because
    // beginRemoveRows needs both before the change.
    QModelIndex idx = indexForItem(parent);
    beginRemoveRows(idx, pos, pos);
    item->m_parent = nullptr;
    // The whole subtree leaves the model: a descendant still naming it would
    // refuse another model and keep a pointer that outlives this one.
    item->detachModel();
    parent->m_children.removeAt(pos);
    endRemoveRows();
    return item;
}

UntypedTreeLevelItems TreeModel::itemsAtLevel(int level, TreeItem *start) const
{
    // Levels count from the start item, so level 1 means its direct children. Without a start item
    // the walk begins at the root.
    return UntypedTreeLevelItems(start ? start : m_root, level);
}

} // namespace ExtensionSystem
} // namespace ZqBase
