#pragma once

#include <QHash>
#include <QObject>

#include "bellquin_export.h"

class QStandardItem;
class QStandardItemModel;

namespace Zq {

// The items of a flat QStandardItemModel by the id one of their roles holds
// (rows without it are left out), kept in step with the model's own reports
// of its rows, whoever changes them: a lookup by id scans no rows, where a
// large room's joins each scanned the whole list. Of two rows of one id the
// upper one is found, the other once it goes. The model does not report
// takeItem: an item taken out so is seen to have left at its next lookup,
// and must not be deleted before it (take rows with takeRow). The model's
// thread; the model outlives the index or the index goes with it.
class BELLQUIN_EXPORT RItemIdIndex : public QObject
{
public:
    RItemIdIndex(QStandardItemModel *model, int role, QObject *parent = nullptr);
    ~RItemIdIndex() override;

    QStandardItem *item(int id) const;
    // The item's row, or -1.
    int row(int id) const;

private:
    void add(int first, int last);
    void forget(int first, int last);
    void rebuild() const;

    QStandardItemModel *const m_model;
    const int m_role;
    // Rebuilt by lookups too (an item found to have left the model).
    mutable QHash<int, QStandardItem *> m_items;
    // Rows of the model that hold an id (counted at each change).
    mutable int m_rowsWithId = 0;
};

} // namespace Zq
