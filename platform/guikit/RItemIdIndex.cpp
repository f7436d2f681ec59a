#include "platform/guikit/RItemIdIndex.h"

#include <QStandardItemModel>

namespace Zq {

RItemIdIndex::RItemIdIndex(QStandardItemModel *model, int role, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_role(role)
{
    connect(m_model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &parent, int first, int last) {
                if (!parent.isValid())
                    add(first, last);
            });
    connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &parent, int first, int last) {
                if (!parent.isValid())
                    forget(first, last);
            });
    // Another row of a removed id is found again once the removal is done.
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &parent) {
        if (!parent.isValid() && m_items.size() != m_rowsWithId)
            rebuild();
    });
    // A row's id changed (setting a role to the value it holds reports
    // nothing), or the rows were reset.
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &, const QVector<int> &roles) {
                if (!topLeft.parent().isValid() && (roles.isEmpty() || roles.contains(m_role)))
                    rebuild();
            });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { rebuild(); });
    connect(m_model, &QAbstractItemModel::layoutChanged, this, [this] {
        // Sorted: the upper of two rows of one id may have changed.
        if (m_items.size() != m_rowsWithId)
            rebuild();
    });
    rebuild();
}

RItemIdIndex::~RItemIdIndex() = default;

QStandardItem *RItemIdIndex::item(int id) const
{
    QStandardItem *found = m_items.value(id);
    if (found && found->model() != m_model) {
        // Taken out with takeItem, which the model does not report.
        rebuild();
        found = m_items.value(id);
    }
    return found;
}

int RItemIdIndex::row(int id) const
{
    const QStandardItem *found = item(id);
    return found ? found->row() : -1;
}

void RItemIdIndex::add(int first, int last)
{
    for (int row = first; row <= last; ++row) {
        QStandardItem *item = m_model->item(row);
        const QVariant id = item ? item->data(m_role) : QVariant();
        if (!id.isValid())
            continue;
        ++m_rowsWithId;
        const auto known = m_items.constFind(id.toInt());
        if (known == m_items.constEnd() || known.value()->row() > row)
            m_items.insert(id.toInt(), item);
    }
}

void RItemIdIndex::forget(int first, int last)
{
    for (int row = first; row <= last; ++row) {
        QStandardItem *item = m_model->item(row);
        const QVariant id = item ? item->data(m_role) : QVariant();
        if (!id.isValid())
            continue;
        --m_rowsWithId;
        const auto known = m_items.find(id.toInt());
        if (known != m_items.end() && known.value() == item)
            m_items.erase(known);
    }
}

void RItemIdIndex::rebuild() const
{
    m_items.clear();
    m_rowsWithId = 0;
    // From the bottom, so that the upper row of an id is the one kept.
    for (int row = m_model->rowCount() - 1; row >= 0; --row) {
        QStandardItem *item = m_model->item(row);
        const QVariant id = item ? item->data(m_role) : QVariant();
        if (!id.isValid())
            continue;
        ++m_rowsWithId;
        m_items.insert(id.toInt(), item);
    }
}

} // namespace Zq
