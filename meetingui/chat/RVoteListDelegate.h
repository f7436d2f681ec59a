#pragma once

#include <QRect>
#include <QStyledItemDelegate>

#include "mivarexwindow_export.h"

class RVoteListItem;
class RVoteListModel;

// Paints each poll row by rendering the one hidden row widget into a
// pixmap, and turns presses on the painted "manage" and "vote" buttons into
// signals. Every event is reported handled, so the view never selects rows.
class MIVAREXWINDOW_EXPORT RVoteListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    RVoteListDelegate(RVoteListModel *model, QObject *parent = nullptr);
    ~RVoteListDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    RVoteListItem *rowWidget() const { return m_item; }

Q_SIGNALS:
    void signal_manage(int iType, QString qstrUrl, QString qstrVoteId, int iParticipationStatus);
    void signal_vote(int iType, QString qstrUrl, QString qstrVoteId, int iParticipationStatus);

private:
    RVoteListModel *m_model = nullptr;
    RVoteListItem *m_item = nullptr;
    float m_ratio = 1.0f;
};
