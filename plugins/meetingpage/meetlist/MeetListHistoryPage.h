#pragma once

#include "messages/PelmarkLists_t.h"

#include <QWidget>

class QListView;

namespace Pelmark {

class RMeetListDelegate;
class RMeetListModel;

// The "Meet List(" tab: every listed meeting (owner not 0), started ones
// first, painted rows; a press on a row's more or join area is passed on.
class MeetListHistoryPage : public QWidget
{
    Q_OBJECT
public:
    explicit MeetListHistoryPage(QWidget *parent = nullptr);
    ~MeetListHistoryPage() override;

    void setMeetList(const slothjson::PelmarkLists_t &list);
    void clearMeetList();
    int meetingCount() const;

    QListView *listView() const { return historylistView; }
    RMeetListModel *listModel() const { return model; }
    RMeetListDelegate *listDelegate() const { return delegate; }

Q_SIGNALS:
    void signal_More(const QString &confid, int id, bool start);
    void signal_joinMeet(const QString &id);
    void signal_joinMeetOwner(const QString &id, const QString &confPwd);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private Q_SLOTS:
    void slot_MoreType(const QString &id, int num, bool start);

private:
    QListView *historylistView = nullptr;
    RMeetListModel *model = nullptr;
    RMeetListDelegate *delegate = nullptr;
};

} // namespace Pelmark
