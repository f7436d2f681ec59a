#pragma once

#include "extensionsystem/harpel/src/extensionsystem_global.h"

#include <QKeyEvent>
#include <QListView>
#include <QListWidget>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <QTreeWidget>

namespace ZqBase {
namespace ExtensionSystem {

enum ActivationMode { ActivationFalse = 0, ActivationTrue = 1, ActivationUnset = 2 };

// Qt's item views with an activation mode kept in the dynamic property
// "ActivationMode", and the current item activated by Return or Enter.
template <class BaseView> class View : public BaseView
{
public:
    explicit View(QWidget *parent = nullptr)
        : BaseView(parent)
    {}
    ~View() override = default;

    void setActivationMode(ActivationMode mode)
    {
        if (mode == ActivationUnset)
            BaseView::setProperty("ActivationMode", QVariant());
        else
            BaseView::setProperty("ActivationMode", bool(mode));
    }

    ActivationMode activationMode() const
    {
        const QVariant v = BaseView::property("ActivationMode");
        if (!v.isValid())
            return ActivationUnset;
        return v.toBool() ? ActivationTrue : ActivationFalse;
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            event->modifiers() == Qt::NoModifier && BaseView::currentIndex().isValid() &&
            BaseView::state() != QAbstractItemView::EditingState) {
            emit BaseView::activated(BaseView::currentIndex());
            return;
        }
        BaseView::keyPressEvent(event);
    }
};

class HARPEL_EXPORT ListView : public View<QListView>
{
    Q_OBJECT
public:
    explicit ListView(QWidget *parent = nullptr);
    ~ListView() override;
};

class HARPEL_EXPORT ListWidget : public View<QListWidget>
{
    Q_OBJECT
public:
    explicit ListWidget(QWidget *parent = nullptr);
    ~ListWidget() override;
};

class HARPEL_EXPORT TreeView : public View<QTreeView>
{
    Q_OBJECT
public:
    explicit TreeView(QWidget *parent = nullptr);
    ~TreeView() override;
};

class HARPEL_EXPORT TreeWidget : public View<QTreeWidget>
{
    Q_OBJECT
public:
    explicit TreeWidget(QWidget *parent = nullptr);
    ~TreeWidget() override;
};

// Keeps a top-level category when its name or any of its entries (in any
// column, one level down) matches the filter.
class HARPEL_EXPORT CategorySortFilterModel : public QSortFilterProxyModel
{
public:
    explicit CategorySortFilterModel(QObject *parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};

} // namespace ExtensionSystem
} // namespace ZqBase
