#pragma once

#include <QStyledItemDelegate>

#include "mivarexwindow_export.h"

namespace Zq::RDaveVOView {

class RDeviceMenuModel;
class RDeviceSelectItem;

// Paints each device row as a picture of one shared row widget, so a menu
// of many devices holds one widget, not one per row.
class MIVAREXWINDOW_EXPORT RDeviceMenuDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    RDeviceMenuDelegate(RDeviceMenuModel *model, QObject *parent = nullptr);
    ~RDeviceMenuDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    RDeviceSelectItem *stamp() const { return m_item; }

private:
    RDeviceMenuModel *m_model = nullptr;
    RDeviceSelectItem *m_item = nullptr;
};

} // namespace Zq::RDaveVOView
