#pragma once

#include "meetingui/chat/RVoteListData.h"

#include <QAbstractListModel>

#include <memory>
#include <vector>

#include "mivarexwindow_export.h"

// The polls of the vote list page, one owned row record each. The rows are
// painted by the delegate, which reads them through voteAt: data() answers
// nothing.
class MIVAREXWINDOW_EXPORT RVoteListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit RVoteListModel(QObject *parent = nullptr);
    ~RVoteListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void appendVote(const RVoteListItemData &item);
    // Every row replaced by the items, in their order, in one model reset.
    void setVotes(const QVector<RVoteListItemData> &items);
    void clearVotes();
    // The row record, or null for a row the model does not hold.
    const RVoteListItemData *voteAt(int row) const;

private:
    std::vector<std::unique_ptr<RVoteListItemData>> m_rows;
};
