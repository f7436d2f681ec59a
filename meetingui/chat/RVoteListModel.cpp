/*
 * Keeps the polls in the order given and wraps each change in the begin and end calls that
 * attached views rely on.
 */
#include "meetingui/chat/RVoteListModel.h"

RVoteListModel::RVoteListModel(QObject *parent)
    : QAbstractListModel(parent)
{}

RVoteListModel::~RVoteListModel() = default;

int RVoteListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant RVoteListModel::data(const QModelIndex &, int) const
{
    return QVariant();
}

void RVoteListModel::appendVote(const RVoteListItemData &item)
{
    // Announced as an insertion, so views and proxies keep their indexes.
    const int row = static_cast<int>(m_rows.size());
    // First and last are both included: with three rows held, the new one is announced as 3 to 3.
    beginInsertRows(QModelIndex(), row, row);
    // Each record has its own allocation, so a pointer from voteAt survives an append that moves
    // the vector, but not setVotes or clearVotes.
    m_rows.push_back(std::make_unique<RVoteListItemData>(item));
    endInsertRows();
}

void RVoteListModel::setVotes(const QVector<RVoteListItemData> &items)
{
    beginResetModel();
    m_rows.clear();
    for (const RVoteListItemData &item : items)
        m_rows.push_back(std::make_unique<RVoteListItemData>(item));
    endResetModel();
}

void RVoteListModel::clearVotes()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

const RVoteListItemData *RVoteListModel::voteAt(int row) const
{
    // Also covers an invalid index, whose row is -1.
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return nullptr;
    return m_rows[static_cast<std::size_t>(row)].get();
}
