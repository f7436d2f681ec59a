#include "plugins/meetingpage/meetlist/MeetListModels.h"

#include <QTimer>

namespace Pelmark {

RMeetRowsModel::~RMeetRowsModel()
{
    qDeleteAll(rows);
}

void RMeetRowsModel::clearAll()
{
    // The views let go of the rows (hover, selection, painted indexes)
    // before the records they point into are freed.
    beginResetModel();
    qDeleteAll(rows);
    rows.clear();
    endResetModel();
}

MeetListItemData *RMeetRowsModel::itemAt(int row) const
{
    return row >= 0 && row < rows.size() ? rows.at(row) : nullptr;
}

int RMeetRowsModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: its rows have no rows of their own.
    return parent.isValid() ? 0 : rows.size();
}

int RMeetRowsModel::sortedRow(const MeetListItemData &record, int first) const
{
    // The first row whose start is less than the new one's.
    int lo = first;
    int hi = rows.size();
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (rows.at(mid)->startTime >= record.startTime)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

void RMeetRowsModel::insertRecord(MeetListItemData *record, int row)
{
    beginInsertRows(QModelIndex(), row, row);
    rows.insert(row, record);
    endInsertRows();
}

RArrangeModel::RArrangeModel(QObject *parent)
    : RMeetRowsModel(parent)
{}

void RArrangeModel::addMeeting(slothjson::RMeetListItem_t entry)
{
    auto *record = new MeetListItemData(MeetListItemData::fromEntry(entry, true));
    insertRecord(record, sortedRow(*record, 0));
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
    // The countdowns change with the clock, the rows and their order not.
    connect(m_refreshTimer, &QTimer::timeout, this, [this] {
        if (!rows.isEmpty())
            Q_EMIT dataChanged(index(0), index(rows.size() - 1));
    });
    m_refreshTimer->start(1000);
}

RMeetListModel::~RMeetListModel()
{
    m_refreshTimer->stop();
}

void RMeetListModel::addMeeting(slothjson::RMeetListItem_t entry)
{
    auto *record = new MeetListItemData(MeetListItemData::fromEntry(entry, false));
    if (record->hasStarted) {
        insertRecord(record, startedCount);
        ++startedCount;
    } else {
        insertRecord(record, sortedRow(*record, startedCount));
    }
}

void RMeetListModel::clearAll()
{
    RMeetRowsModel::clearAll();
    startedCount = 0;
}

QVariant RMeetListModel::data(const QModelIndex &, int) const
{
    return QVariant();
}

} // namespace Pelmark
