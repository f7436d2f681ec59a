#include "extensionsystem/harpel/src/itemviews.h"

namespace ZqBase {
namespace ExtensionSystem {

ListView::ListView(QWidget *parent)
    : View<QListView>(parent)
{}
ListView::~ListView() = default;

ListWidget::ListWidget(QWidget *parent)
    : View<QListWidget>(parent)
{}
ListWidget::~ListWidget() = default;

TreeView::TreeView(QWidget *parent)
    : View<QTreeView>(parent)
{}
TreeView::~TreeView() = default;

TreeWidget::TreeWidget(QWidget *parent)
    : View<QTreeWidget>(parent)
{}
TreeWidget::~TreeWidget() = default;

CategorySortFilterModel::CategorySortFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{}

bool CategorySortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (sourceParent.isValid())
        return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
    const QRegExp regexp = filterRegExp();
    const int role = filterRole();
    const QModelIndex categoryIndex = sourceModel()->index(sourceRow, 0, sourceParent);
    if (regexp.indexIn(sourceModel()->data(categoryIndex, role).toString()) != -1)
        return true;
    const int rowCount = sourceModel()->rowCount(categoryIndex);
    const int columnCount = sourceModel()->columnCount(categoryIndex);
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            const QModelIndex index = sourceModel()->index(row, column, categoryIndex);
            if (regexp.indexIn(sourceModel()->data(index, role).toString()) != -1)
                return true;
        }
    }
    return false;
}

} // namespace ExtensionSystem
} // namespace ZqBase
