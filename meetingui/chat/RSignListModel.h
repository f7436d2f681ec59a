#pragma once

#include "meetingui/chat/RSignRecordData.h"

#include <QAbstractListModel>

#include <memory>
#include <vector>

#include "mivarexwindow_export.h"

// One row of the sign-in records list.
struct RSignListRow
{
    QString startTime;
    QString signCount;
    bool currentSign = false;
    QString signId;
    QString description;
};

// The sign-in records, one owned row each; painted by the delegate, which
// reads them through signAt: data() answers nothing.
class MIVAREXWINDOW_EXPORT RSignListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit RSignListModel(QObject *parent = nullptr);
    ~RSignListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void addSign(const RSignRecord &record);
    void clear();
    // The row, or null for a row the model does not hold.
    const RSignListRow *signAt(int row) const;

private:
    std::vector<std::unique_ptr<RSignListRow>> m_rows;
};
