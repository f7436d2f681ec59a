/*
 * Keeps the sign-in records in the order they are added and tells attached views about each
 * change. Rows are appended by addSign and dropped together by clear; a single row is not updated.
 */
#include "meetingui/chat/RSignListModel.h"

RSignListModel::RSignListModel(QObject *parent)
    : QAbstractListModel(parent)
{}

RSignListModel::~RSignListModel() = default;

int RSignListModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent gets 0.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant RSignListModel::data(const QModelIndex &, int) const
{
    return QVariant();
}

void RSignListModel::addSign(const RSignRecord &record)
{
    auto row = std::make_unique<RSignListRow>();
    row->startTime = record.startTime;
    row->signCount = QString::number(record.signCount);
    row->currentSign = record.currentSign;
    row->signId = record.signId;
    row->description = record.description;
    const int at = static_cast<int>(m_rows.size());
    // Views have to hear of the insertion before the vector grows; with three rows held, the new
    // one is announced as row 3.
    beginInsertRows(QModelIndex(), at, at);
    m_rows.push_back(std::move(row));
    endInsertRows();
}

void RSignListModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

// The pointer stays good while rows are added, as each row has its own allocation, but not beyond
// clear.
const RSignListRow *RSignListModel::signAt(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return nullptr;
    return m_rows[static_cast<std::size_t>(row)].get();
}
