#pragma once

#include "plugins/meetingpage/meetlist/MeetListItemData.h"

#include <QDateTime>
#include <QWidget>

#include <functional>

class QFrame;
class QLabel;
class QPushButton;

namespace Pelmark {

// The look of one meeting row: a template the delegates fill, size and grab
// into a pixmap; it is never shown itself.
class MeetListHistoryItem : public QWidget
{
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    explicit MeetListHistoryItem(QWidget *parent = nullptr);

    void setItemData(const MeetListItemData &data);
    void setHoverState(bool hovered);
    // The countdown reads this clock; the local time unless a test sets one.
    void setClock(Clock clock) { m_clock = std::move(clock); }
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }

    // The row's time text and its "HoverState" at `now`: "Has started" (1),
    // a countdown in the last thirty minutes (2) or the start time (0). A
    // start that does not read gives an empty text (0), never the text of
    // the row painted before.
    static QString timeText(const MeetListItemData &data, const QDateTime &now, int &hoverState);

Q_SIGNALS:
    void signal_moreButton(const QString &id, int num);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private Q_SLOTS:
    void slot_moreButton();

private:
    QLabel *label(const char *name, Qt::Alignment align);

    QWidget *m_widget = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_meetType = nullptr;
    QLabel *m_num = nullptr;
    QLabel *m_host = nullptr;
    QLabel *m_time = nullptr;
    QLabel *m_join = nullptr;
    QFrame *m_line = nullptr;
    QPushButton *m_more = nullptr;
    float ratio = 1;
    int meetingOwner = 0;
    Clock m_clock;
};

} // namespace Pelmark
