#pragma once

#include "extensionsystem/harpel/src/extensionsystem_global.h"

#include <QAbstractItemModel>
#include <QStringList>
#include <QVector>

#include <functional>

namespace ZqBase {
namespace ExtensionSystem {

// Reports one broken invariant: a debug message, or the end of the process
// when VELKARN_FATAL_ASSERTS is set (read once, at the first report).
HARPEL_EXPORT void writeAssertLocation(const char *msg);

class TreeItem;
class TreeModel;

class HARPEL_EXPORT TreeItemVisitor
{
public:
    TreeItemVisitor() = default;
    TreeItemVisitor(const TreeItemVisitor &) = default;
    TreeItemVisitor &operator=(const TreeItemVisitor &) = default;
    virtual ~TreeItemVisitor() = default;

    virtual bool preVisit(TreeItem *) { return true; }
    virtual void visit(TreeItem *) {}
    virtual void postVisit(TreeItem *) {}

    int level() const { return m_level; }

private:
    friend class TreeItem;
    int m_level = 0;
};

// Every item a fixed number of levels below a start item, in row order.
class HARPEL_EXPORT UntypedTreeLevelItems
{
public:
    enum { MaxSearchDepth = 12 };

    class HARPEL_EXPORT const_iterator
    {
    public:
        const_iterator(TreeItem *base, int level);

        TreeItem *operator*() { return m_items[m_depth]; }
        void operator++();
        bool operator==(const const_iterator &other) const;
        bool operator!=(const const_iterator &other) const { return !operator==(other); }

    private:
        void goDown();
        void goUpNextDown();

        int m_level;
        int m_depth;
        TreeItem *m_items[MaxSearchDepth];
        int m_rows[MaxSearchDepth];
        int m_rowCounts[MaxSearchDepth];
    };

    UntypedTreeLevelItems(TreeItem *item, int level = 1);

    const_iterator begin() const;
    const_iterator end() const;

private:
    TreeItem *m_item;
    int m_level;
};

class HARPEL_EXPORT TreeItem
{
public:
    TreeItem();
    explicit TreeItem(const QStringList &displays, int flags = Qt::ItemIsEnabled);
    virtual ~TreeItem();
    TreeItem(const TreeItem &) = delete;
    TreeItem &operator=(const TreeItem &) = delete;

    virtual TreeItem *parent() const { return m_parent; }
    virtual TreeItem *child(int pos) const;
    virtual int rowCount() const;
    virtual QVariant data(int column, int role) const;
    virtual bool setData(int column, const QVariant &data, int role);
    virtual Qt::ItemFlags flags(int column) const;
    virtual bool hasChildren() const;
    virtual bool canFetchMore() const;
    virtual void fetchMore() {}

    void prependChild(TreeItem *item);
    void appendChild(TreeItem *item);
    void insertChild(int pos, TreeItem *item);
    void removeChildren();
    void sortChildren(const std::function<bool(const TreeItem *, const TreeItem *)> &lessThan);
    void update();
    void updateColumn(int column);
    void expand();
    TreeItem *firstChild() const;
    TreeItem *lastChild() const;
    int level() const;

    void setFlags(Qt::ItemFlags flags);
    int childCount() const { return m_children.size(); }
    TreeItem *childAt(int index) const { return m_children.at(index); }
    QVector<TreeItem *> children() const { return m_children; }
    QModelIndex index() const;

    TreeModel *model() const { return m_model; }

    void walkTree(TreeItemVisitor *visitor);
    void walkTree(std::function<void(TreeItem *)> f);

private:
    void clear();
    void propagateModel(TreeModel *m);
    void detachModel();
    bool isSelfOrAncestorOf(const TreeItem *other) const;
    // This item's row in its parent, checked against the parent's list before
    // use and searched for when it is stale.
    int rowInParent() const;

    TreeItem *m_parent = nullptr;
    TreeModel *m_model = nullptr;
    QVector<TreeItem *> m_children;
    QStringList *m_displays = nullptr;
    Qt::ItemFlags m_flags;
    mutable int m_rowHint = -1;

    friend class TreeModel;
};

class HARPEL_EXPORT TreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit TreeModel(QObject *parent = nullptr);
    explicit TreeModel(TreeItem *root, QObject *parent = nullptr);
    ~TreeModel() override;

    QModelIndex index(int, int, const QModelIndex &idx = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &idx) const override;
    int rowCount(const QModelIndex &idx = QModelIndex()) const override;
    int columnCount(const QModelIndex &idx) const override;
    bool hasChildren(const QModelIndex &idx) const override;
    QVariant data(const QModelIndex &idx, int role) const override;
    bool setData(const QModelIndex &idx, const QVariant &data, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex &idx) const override;
    void fetchMore(const QModelIndex &idx) override;
    Qt::ItemFlags flags(const QModelIndex &idx) const override;

    TreeItem *rootItem() const;
    void setRootItem(TreeItem *item);
    TreeItem *itemForIndex(const QModelIndex &) const;
    QModelIndex indexForItem(const TreeItem *needle) const;
    int topLevelItemCount() const;
    void setHeader(const QStringList &displays);
    void setHeaderToolTip(const QStringList &tips);
    void clear();
    TreeItem *takeItem(TreeItem *item);

    UntypedTreeLevelItems itemsAtLevel(int level, TreeItem *start = nullptr) const;

    // The first item that many levels below the root, seen as T (no type
    // test: the caller names the class that lives at that level), for which
    // the predicate answers true; null when none does.
    template <class T> T *findFirstAtLevel(int level, const std::function<bool(T *)> &pred) const
    {
        const UntypedTreeLevelItems items = itemsAtLevel(level);
        for (auto it = items.begin(), end = items.end(); it != end; ++it) {
            T *item = static_cast<T *>(*it);
            if (pred(item))
                return item;
        }
        return nullptr;
    }

signals:
    void requestExpansion(QModelIndex);

private:
    friend class TreeItem;

    TreeItem *m_root;
    QStringList m_header;
    QStringList m_headerToolTip;
    int m_columnCount;
};

} // namespace ExtensionSystem
} // namespace ZqBase
