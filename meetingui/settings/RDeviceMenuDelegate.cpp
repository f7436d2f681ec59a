/*
 * Draws column 0 of the device menu by filling one RDeviceSelectItem from the model's record,
 * grabbing it as a pixmap and painting that at the row's corner; other indexes go to the base
 * class.
 */
#include "meetingui/settings/RDeviceMenuDelegate.h"

#include "meetingui/settings/RDeviceMenuModel.h"
#include "meetingui/settings/RDeviceSelectItem.h"

#include <QPainter>
#include <QPixmap>

namespace Zq::RDaveVOView {

RDeviceMenuDelegate::RDeviceMenuDelegate(RDeviceMenuModel *model, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
    , m_item(new RDeviceSelectItem)
{}

RDeviceMenuDelegate::~RDeviceMenuDelegate()
{
    // The row widget was made without a parent, so nothing else here would free it.
    m_item->deleteLater();
}

void RDeviceMenuDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    // A stale index (rows rebuilt under a pending repaint) paints nothing.
    if (index.column() != 0 || !m_model || index.row() >= m_model->rowCount()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // Size, record and hover are all set again for each row, before the grab.
    m_item->resize(option.rect.size());
    m_item->setItem(m_model->itemAt(index.row()));
    m_item->setHover(option.state & QStyle::State_MouseOver);
    const QPixmap picture = m_item->grab();
    painter->drawPixmap(option.rect.topLeft(), picture);
}

} // namespace Zq::RDaveVOView
