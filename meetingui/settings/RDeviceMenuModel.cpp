#include "meetingui/settings/RDeviceMenuModel.h"

namespace Zq::RDaveVOView {

RDeviceMenuModel::RDeviceMenuModel(QObject *parent)
    : QAbstractListModel(parent)
{}

RDeviceMenuModel::~RDeviceMenuModel() = default;

int RDeviceMenuModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

QVariant RDeviceMenuModel::data(const QModelIndex &, int) const
{
    return QVariant();
}

// Rows come and go with the model's own insert and reset notices: views and
// proxies keep no index into rows that are gone.
void RDeviceMenuModel::appendItem(const slothjson::RDevice_t &item)
{
    const int row = m_items.size();
    beginInsertRows(QModelIndex(), row, row);
    m_items.append(item);
    endInsertRows();
}

void RDeviceMenuModel::clearItems()
{
    beginResetModel();
    m_items.clear();
    endResetModel();
}

slothjson::RDevice_t RDeviceMenuModel::itemAt(int row) const
{
    if (row < 0 || row >= m_items.size())
        return slothjson::RDevice_t();
    return m_items.at(row);
}

} // namespace Zq::RDaveVOView
