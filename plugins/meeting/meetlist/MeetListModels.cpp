#include "plugins/meeting/meetlist/MeetListModels.h"

#include <QTimer>

namespace Pelmark {

RMeetRowsModel::~RMeetRowsModel()
{
    qDeleteAll(rows);
}

void RMeetRowsModel::clearAll()
{
    qDeleteAll(rows);
    rows.clear();
    Q_EMIT layoutChanged();
}

MeetListItemData *RMeetRowsModel::itemAt(int row) const
{
    return row >= 0 && row < rows.size() ? rows.at(row) : nullptr;
}

int RMeetRowsModel::rowCount(const QModelIndex &) const
{
    return rows.size();
}

void RMeetRowsModel::insertSorted(MeetListItemData *record, int first)
{
    // The first row whose start is less than the new one's.
    int lo = first;
    int hi = rows.size();
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (rows.at(mid)->startTime >= record->startTime)
            lo = mid + 1;
        else
            hi = mid;
    }
    rows.insert(lo, record);
}

RArrangeModel::RArrangeModel(QObject *parent)
    : RMeetRowsModel(parent)
{}

void RArrangeModel::addMeeting(slothjson::RMeetListItem_t entry)
{
    insertSorted(new MeetListItemData(MeetListItemData::fromEntry(entry, true)), 0);
    Q_EMIT layoutChanged();
}

QVariant RArrangeModel::data(const QModelIndex &index, int role) const
{
    const MeetListItemData *record = itemAt(index.row());
    if (!index.isValid() || !record || role != Qt::DisplayRole)
        return QVariant();
    return record->startTime;
}

RMeetListModel::RMeetListModel(QObject *parent)
    : RMeetRowsModel(parent)
{
    m_refreshTimer = new QTimer(this);
    connect(m_refreshTimer, &QTimer::timeout, this, [this] { Q_EMIT layoutChanged(); });
    m_refreshTimer->start(1000);
}

RMeetListModel::~RMeetListModel()
{
    m_refreshTimer->stop();
}

void RMeetListModel::addMeeting(slothjson::RMeetListItem_t entry)
{
    auto *record = new MeetListItemData(MeetListItemData::fromEntry(entry, false));
    if (record->hasStarted)
        rows.insert(startedCount++, record);
    else
        insertSorted(record, startedCount);
    Q_EMIT layoutChanged();
}

void RMeetListModel::clearAll()
{
    startedCount = 0;
    RMeetRowsModel::clearAll();
}

QVariant RMeetListModel::data(const QModelIndex &, int) const
{
    return QVariant();
}

} // namespace Pelmark
