/*
 * Draws sign-in rows as pictures of a single RSignListItem and handles presses on them. paint
 * fills that widget from the model, sizes it to the row and copies its image. As the row on screen
 * is only a picture, editorEvent compares the press position with detailsRect and emits the
 * sign-in's id.
 */
#include "meetingui/chat/RSignListDelegate.h"

#include "meetingui/chat/RSignListItem.h"
#include "meetingui/chat/RSignListModel.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

RSignListDelegate::RSignListDelegate(RSignListModel *model, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
    , m_item(new RSignListItem)
    , m_ratio(Wendrill::displayRadio())
{}

RSignListDelegate::~RSignListDelegate()
{
    m_item->deleteLater();
}

// A row at 0,0 that is 608 px wide has its hit area at x 538, y 20, 30 by 16 px; the other set of
// numbers is the same times 1.5. The area is not taken from the button, so it must be kept in step
// with the layout of RSignListItem.
QRect RSignListDelegate::detailsRect(const QRect &row, float ratio)
{
    if (ratio == 1.5f)
        return QRect(row.left() + row.width() - 105, row.top() + 30, 45, 24);
    return QRect(row.left() + row.width() - 70, row.top() + 20, 30, 16);
}

void RSignListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    const RSignListRow *row =
        m_model && index.column() == 0 ? m_model->signAt(index.row()) : nullptr;
    if (!row) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The widget is shared by the rows, so text, size and highlight are all set anew before each
    // grab.
    m_item->setSign(*row);
    m_item->resize(option.rect.size());
    m_item->setHovered(option.state & (QStyle::State_MouseOver | QStyle::State_Selected));
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawPixmap(option.rect, m_item->grab());
}

bool RSignListDelegate::editorEvent(QEvent *event, QAbstractItemModel *,
                                    const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const RSignListRow *row = m_model ? m_model->signAt(index.row()) : nullptr;
    // The type is tested before the cast to QMouseEvent. The signal takes the id by value, so a
    // slot may clear the model.
    if (row && event && event->type() == QEvent::MouseButtonPress &&
        detailsRect(option.rect, m_ratio).contains(static_cast<QMouseEvent *>(event)->pos()))
        Q_EMIT signal_signDetails(row->signId);
    // Reports the event as handled, so the view does not go on to start editing.
    return true;
}
