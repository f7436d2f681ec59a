#pragma once

#include "plugins/meeting/meetlist/MeetListItemData.h"

#include <QAbstractListModel>
#include <QVector>

#include <memory>

class QTimer;

namespace Pelmark {

// The rows of a server meeting list, latest start first; a row goes after
// the rows with the same start. Every change, and each refresh, is one
// layout change for the whole list.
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
    // Inserts by descending start text from `first` on.
    void insertSorted(MeetListItemData *record, int first);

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
// and a repaint each second for the countdowns.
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
