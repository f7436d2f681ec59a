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

QRect RVoteListDelegate::manageRect(const QRect &row, int buttonWidth, float ratio)
{
    if (ratio == 1.5f)
        return QRect(row.left() + row.width() - 213, row.top() + 39, buttonWidth, 30);
    return QRect(row.left() + row.width() - 142, row.top() + 18, buttonWidth, 20);
}

QRect RVoteListDelegate::voteRect(const QRect &row, int buttonWidth, float ratio)
{
    if (ratio == 1.5f)
        return QRect(row.left() + row.width() - 105, row.top() + 39, buttonWidth, 30);
    return QRect(row.left() + row.width() - 70, row.top() + 18, buttonWidth, 20);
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
    const QPoint at = static_cast<QMouseEvent *>(event)->pos();
    const int width = m_item->manageButtonWidth();
    if (manageRect(option.rect, width, m_ratio).contains(at)) {
        if (!row->manageUrl.isEmpty())
            Q_EMIT signal_manage(2, row->manageUrl, row->id, 0);
    } else if (voteRect(option.rect, width, m_ratio).contains(at)) {
        // Only where the button is painted: a poll that has not started or
        // has ended shows none, and its place opens nothing.
        if (row->surveyState == 1 && (!row->voteUrl.isEmpty() || row->answerStatus == 1))
            Q_EMIT signal_vote(1, row->voteUrl, row->id, row->answerStatus);
    }
    return true;
}
