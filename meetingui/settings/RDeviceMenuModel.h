#pragma once

#include "messages/RDevice_t.h"

#include <QAbstractListModel>
#include <QList>

#include "mivarexwindow_export.h"

namespace Zq::RDaveVOView {

// The rows of a device menu: one device record each. The delegate paints a
// row from its record, so data() has nothing to say.
class MIVAREXWINDOW_EXPORT RDeviceMenuModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit RDeviceMenuModel(QObject *parent = nullptr);
    ~RDeviceMenuModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void appendItem(const slothjson::RDevice_t &item);
    void clearItems();
    // A copy of the row; a row that does not exist (a stale index) reads as
    // a default record, whose name and id are empty.
    slothjson::RDevice_t itemAt(int row) const;

private:
    QList<slothjson::RDevice_t> m_items;
};

} // namespace Zq::RDaveVOView
