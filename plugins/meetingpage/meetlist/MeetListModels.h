#pragma once

#include "plugins/meetingpage/meetlist/MeetListItemData.h"

#include <QAbstractListModel>
#include <QVector>

#include <memory>

class QTimer;

namespace Pelmark {

// The rows of a server meeting list, latest start first; a row goes after
// the rows with the same start. Rows added are announced as inserted, a
// clear as a reset, so that a view never reads a freed record.
class RMeetRowsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    ~RMeetRowsModel() override;

    virtual void addMeeting(slothjson::RMeetListItem_t entry) = 0;
    virtual void clearAll();
    // The row's record, null outside the list.
    MeetListItemData *itemAt(int row) const;
    int meetingCount() const { return rows.size(); }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;

protected:
    // Where the record goes by descending start text from `first` on.
    int sortedRow(const MeetListItemData &record, int first) const;
    // Takes the record and announces its row.
    void insertRecord(MeetListItemData *record, int row);

    QVector<MeetListItemData *> rows;
};

// Tab 1, the meetings the user arranged: always the start time.
class RArrangeModel : public RMeetRowsModel
{
    Q_OBJECT
public:
    explicit RArrangeModel(QObject *parent = nullptr);
    void addMeeting(slothjson::RMeetListItem_t entry) override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

// Tab 0, every listed meeting: started ones first, in the order they came,
// and each second a data change of every row for the countdowns.
class RMeetListModel : public RMeetRowsModel
{
    Q_OBJECT
public:
    explicit RMeetListModel(QObject *parent = nullptr);
    ~RMeetListModel() override;
    void addMeeting(slothjson::RMeetListItem_t entry) override;
    void clearAll() override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QTimer *refreshTimer() const { return m_refreshTimer; }

private:
    int startedCount = 0;
    QTimer *m_refreshTimer = nullptr;
};

} // namespace Pelmark
