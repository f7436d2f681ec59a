#include "meetingui/chat/RVoteListDelegate.h"

#include "meetingui/chat/RVoteListItem.h"
#include "meetingui/chat/RVoteListModel.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

RVoteListDelegate::RVoteListDelegate(RVoteListModel *model, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
    , m_item(new RVoteListItem)
    , m_ratio(Wendrill::displayRadio())
{}

RVoteListDelegate::~RVoteListDelegate()
{
    m_item->deleteLater();
}

void RVoteListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    const RVoteListItemData *row =
        m_model && index.column() == 0 ? m_model->voteAt(index.row()) : nullptr;
    if (!row) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    m_item->setVoteInfo(*row);
    m_item->resize(option.rect.size());
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QPixmap picture = m_item->grab();
    painter->drawPixmap(option.rect, picture);
}

bool RVoteListDelegate::editorEvent(QEvent *event, QAbstractItemModel *,
                                    const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const RVoteListItemData *row = m_model ? m_model->voteAt(index.row()) : nullptr;
    if (!row || !event || event->type() != QEvent::MouseButtonPress)
        return true;
    // A press counts on a button where the row's picture shows it: the row
    // widget, laid out for this row as it was painted, says where its
    // buttons stand (their widths follow their texts, so the places differ
    // by language; fixed offsets missed the narrower Chinese ones).
    const QPoint at = static_cast<QMouseEvent *>(event)->pos() - option.rect.topLeft();
    m_item->setVoteInfo(*row);
    m_item->resize(option.rect.size());
    if (m_item->manageButtonPlace().contains(at)) {
        if (!row->manageUrl.isEmpty())
            Q_EMIT signal_manage(2, row->manageUrl, row->id, 0);
    } else if (m_item->voteButtonPlace().contains(at)) {
        // Only where the button is painted: a poll that has not started or
        // has ended shows none, and its place opens nothing.
        if (row->surveyState == 1 && (!row->voteUrl.isEmpty() || row->answerStatus == 1))
            Q_EMIT signal_vote(1, row->voteUrl, row->id, row->answerStatus);
    }
    return true;
}
