#pragma once

#include "meetingui/participants/RParticipantRoles.h"
#include "rtcrecords/RFacadeRecords.h"

#include <QModelIndex>
#include <QWidget>

#include <list>

#include "mivarexwindow_export.h"

class QListView;
class QStandardItem;
class QStandardItemModel;

namespace Zq::RDaveVOView {

class rwaitListDelegate;

// The users waiting in the meeting's waiting area, one row each, with
// Refuse and Allow on every row and check boxes in batch mode. Rows are
// found by user id. GUI thread only.
class MIVAREXWINDOW_EXPORT RWaitListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RWaitListWidget(QWidget *parent = nullptr, float ratio = -1.0f);
    ~RWaitListWidget() override;

    void setWaitUserList(const std::list<rudvane::RUserInfo> &users);
    void addOrUpdateWaitUser(const rudvane::RUserInfo &user, int = 0, int = 0, int = 0);
    bool removeWaitUser(int userId);
    void renameUser(int userId, int unused, const std::string &name);
    void setSelectMode(bool on);
    void filterRows(const QString &text);
    // The checked rows that are shown, top down; clearChecks unticks all.
    std::list<int> checkedVisibleUserIds() const;
    void clearChecks();
    QList<int> rowUserIds() const;
    QList<int> visibleUserIds() const;

    QStandardItemModel *model() const { return m_model; }
    QListView *listView() const { return m_listView; }
    rwaitListDelegate *delegate() const { return m_delegate; }

Q_SIGNALS:
    void signal_waititemBtnClicked(Zq::RDaveVOView::eAttendeeButton button, QModelIndex index);

private:
    void fill(QStandardItem *item, const rudvane::RUserInfo &user);
    // The row of this user, or -1.
    int rowOf(int userId) const;

    QListView *m_listView = nullptr;
    QStandardItemModel *m_model = nullptr;
    rwaitListDelegate *m_delegate = nullptr;
    QString m_filter;
};

} // namespace Zq::RDaveVOView
