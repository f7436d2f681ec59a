#pragma once

#include "messages/PelmarkLists_t.h"

#include <QModelIndex>
#include <QWidget>

class QListView;
class QStackedWidget;

namespace Pelmark {

class NoMeetListHistoyPage;
class RArrangeDelegate;
class RArrangeModel;

// The "I arranged(" tab: the meetings the user arranged (owner 1), latest
// start first, or the empty placeholder when there are none.
class MeetListMineWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MeetListMineWidget(QWidget *parent = nullptr);
    ~MeetListMineWidget() override;

    void setMeetList(const slothjson::PelmarkLists_t &list);
    // The counter of added meetings, which picks the list or the
    // placeholder; the caller sets it to 0 before each fill.
    void setMeetCount(int count) { arrangedCount = count; }
    void clearMeetList();
    int meetingCount() const;

    QListView *listView() const { return m_listView; }
    QStackedWidget *stack() const { return stackedWidget; }
    NoMeetListHistoyPage *emptyPage() const { return m_empty; }
    RArrangeModel *listModel() const { return model; }
    RArrangeDelegate *listDelegate() const { return delegate; }
    QModelIndex selected() const { return selectedIndex; }

Q_SIGNALS:
    void signal_More(const QString &confid, int id, bool start);
    void signal_joinMeet(const QString &id);
    void signal_joinMeetOwner(const QString &id, const QString &confPwd);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void slot_moreType(const QString &confid, int num, bool start);
    void slot_selectModeIndex(const QModelIndex &index);

private:
    QStackedWidget *stackedWidget = nullptr;
    NoMeetListHistoyPage *m_empty = nullptr;
    QListView *m_listView = nullptr;
    int arrangedCount = 0;
    RArrangeModel *model = nullptr;
    RArrangeDelegate *delegate = nullptr;
    QModelIndex selectedIndex;
};

} // namespace Pelmark
