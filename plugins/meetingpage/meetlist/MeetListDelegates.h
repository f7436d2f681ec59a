#pragma once

#include "plugins/meetingpage/meetlist/MeetListHistoryItem.h"

#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QStyledItemDelegate>

namespace Pelmark {

class RMeetRowsModel;
class RArrangeModel;
class RMeetListModel;

// Paints each row of its model through one hidden row template and turns a
// press on a row's more or join area into a signal.
class RMeetRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    RMeetRowDelegate(RMeetRowsModel *model, QObject *parent);
    ~RMeetRowDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // The more and join areas of a row; at 1.5 they overlap and the more
    // area, tested first, wins.
    static void hitRects(const QRect &row, float ratio, QRect &more, QRect &join);
    void setRatio(float value) { ratio = value; }
    // After a language change: the grabbed rows carry the old texts.
    void clearCache() { m_cache.clear(); }
    int cachedRows() const { return m_cache.size(); }
    MeetListHistoryItem *rowTemplate() const { return item; }

Q_SIGNALS:
    void signal_More(const QString &confid, int num, bool start);
    void signal_joinMeet(const QString &id);
    void signal_joinMeetOwner(const QString &id, const QString &confPwd);

protected:
    virtual void join(const MeetListItemData &record) = 0;

private:
    QPointer<RMeetRowsModel> m_model;
    MeetListHistoryItem *item = nullptr;
    float ratio = 1.0f;
    // Grabbed rows by what they show: the once-a-second repaint grabs only
    // the rows whose time text changed (the countdowns).
    mutable QHash<QString, QPixmap> m_cache;
};

// Tab 1: an owner joins with the password, anyone else by number only.
class RArrangeDelegate : public RMeetRowDelegate
{
    Q_OBJECT
public:
    RArrangeDelegate(RArrangeModel *model, QObject *parent = nullptr);

protected:
    void join(const MeetListItemData &record) override;
};

// Tab 0: every join carries the password.
class RMeetListDelegate : public RMeetRowDelegate
{
    Q_OBJECT
public:
    RMeetListDelegate(RMeetListModel *model, QObject *parent = nullptr);

protected:
    void join(const MeetListItemData &record) override;
};

} // namespace Pelmark
