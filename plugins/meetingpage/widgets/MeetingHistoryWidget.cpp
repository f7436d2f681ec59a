/*
 * Shows the meeting history, latest first, and keeps the running meeting's length up to date.
 * initDB loads the stored rows into m_records, and refill rebuilds the visible list from m_records
 * after a change. addMeetingRecord stores a meeting, marks it active and starts a one-minute
 * timer. Each tick recomputes the length in memory only; updateMeetingRecord writes the values it
 * is given and ends the active state.
 */
#include "plugins/meetingpage/widgets/MeetingHistoryWidget.h"

#include "plugins/meetingpage/widgets/MeetingHistoryDatebase.h"

#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace Pelmark {

namespace {

// One history row: topic and number on the left, time and length on the right.
QWidget *rowWidget(const MeetingHistoryWidget::Record &r, float ratio, QWidget *parent)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QStringLiteral("historyItem"));
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(int(16 * ratio), int(8 * ratio), int(16 * ratio), int(8 * ratio));
    auto *left = new QVBoxLayout;
    // A meeting without a topic shows its number here too instead of an empty line.
    auto *name = new QLabel(r.name.isEmpty() ? r.confId : r.name, w);
    name->setObjectName(QStringLiteral("historyName"));
    name->setTextFormat(Qt::PlainText);
    auto *number = new QLabel(r.confId, w);
    number->setObjectName(QStringLiteral("historyNumber"));
    number->setTextFormat(Qt::PlainText);
    left->addWidget(name);
    left->addWidget(number);
    auto *right = new QVBoxLayout;
    // The start time without its seconds.
    QString start = r.startTime;
    // Cuts at the last colon, so 14:05:30 shows as 14:05.
    const int colon = start.lastIndexOf(QLatin1Char(':'));
    if (colon > 0)
        start = start.left(colon);
    auto *time = new QLabel(start, w);
    time->setObjectName(QStringLiteral("historyTime"));
    time->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *length = new QLabel(MeetingHistoryWidget::durationText(r.duration), w);
    length->setObjectName(QStringLiteral("historyDuration"));
    length->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    right->addWidget(time);
    right->addWidget(length);
    h->addLayout(left, 1);
    h->addLayout(right);
    return w;
}

} // namespace

MeetingHistoryWidget::MeetingHistoryWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("mtHistoryWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 12);
    layout->setSpacing(8);
    auto *top = new QHBoxLayout;
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("historyTitle"));
    top->addWidget(m_title);
    top->addStretch(1);
    layout->addLayout(top);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("historyList"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setFocusPolicy(Qt::NoFocus);
    // The scroll bar shows only while the pointer is over the list.
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Enter and Leave go to the list, not to this widget; the filter lets eventFilter see them.
    m_list->installEventFilter(this);
    layout->addWidget(m_list, 1);
    m_empty = new QLabel(this);
    m_empty->setObjectName(QStringLiteral("historyEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_empty, 1);
    // The identifier comes from the data refill stored on the item, so a click does not depend on
    // the row's position in m_records.
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        if (m_joinEnabled && item)
            Q_EMIT itemClicked(item->data(Qt::UserRole).toString());
    });
    m_timer.setInterval(60000);
    connect(&m_timer, &QTimer::timeout, this, &MeetingHistoryWidget::updateActiveMeetingInfo);
    translatorUI();
    // Comes last, as it needs both the list and the empty-state label.
    refill();
}

MeetingHistoryWidget::~MeetingHistoryWidget() = default;

bool MeetingHistoryWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list) {
        if (event->type() == QEvent::Enter)
            m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        else if (event->type() == QEvent::Leave)
            m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    return QWidget::eventFilter(watched, event);
}

// Takes h:m:s or m:s; a text without a colon counts as zero, and so does a part that is not a
// number. 00:59:30 gives 59 minutes, rounded up to 60, which become 1 hour and 0 minutes; 05:10
// gives 6 minutes.
QString MeetingHistoryWidget::durationText(const QString &duration)
{
    const QStringList parts = duration.split(QLatin1Char(':'));
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    if (parts.size() >= 3) {
        hours = parts[0].toInt();
        minutes = parts[1].toInt();
        seconds = parts[2].toInt();
    } else if (parts.size() == 2) {
        minutes = parts[0].toInt();
        seconds = parts[1].toInt();
    }
    // A part minute rounds up, and sixty minutes are the next hour, not
    // "60Minute" beside the hours.
    if (seconds != 0)
        ++minutes;
    hours += minutes / 60;
    minutes %= 60;
    QString text = tr("Duration") + QStringLiteral(": ");
    if (hours != 0)
        text += QString::number(hours) + tr("hour");
    return text + QString::number(minutes) + tr("Minute");
}

void MeetingHistoryWidget::initDB(const QString &path)
{
    // For the path already in use the store and the records in memory stay as they are.
    if (m_db && m_path == path)
        return;
    m_db.reset();
    m_path = path;
    m_db = std::make_unique<MeetingHistoryDatebase>(path);
    m_db->createDb();
    m_records.clear();
    QVector<MeetingHistoryRecord> rows;
    m_db->queryAll(rows);
    // queryAll answers oldest first; prepending each row turns that order round.
    for (const MeetingHistoryRecord &row : rows)
        m_records.prepend(Record{row.confId, row.confName, row.startTime, row.duration});
    refill();
}

// Removes the first entry with this confId before prepending, which keeps one entry per meeting.
// The argument must not refer to an element of m_records, since the removal would shift or destroy
// it before it is used again.
void MeetingHistoryWidget::moveToTop(const Record &record)
{
    for (int i = 0; i < m_records.size(); ++i)
        if (m_records[i].confId == record.confId) {
            m_records.remove(i);
            break;
        }
    m_records.prepend(record);
}

void MeetingHistoryWidget::addMeetingRecord(const QString &confId, const QString &name,
                                            const QString &startTime, const QString &duration)
{
    const Record record{confId, name, startTime, duration};
    const MeetingHistoryRecord stored{confId, name, startTime, duration};
    // Looks the identifier up first because inserting a stored one fails. The list changes only if
    // the write succeeded, while the meeting becomes the active one either way.
    if (m_db && (m_db->searchId(confId) ? m_db->updateById(stored) : m_db->insert(stored))) {
        moveToTop(record);
        refill();
    }
    m_active = record;
    m_hasActive = true;
    m_timer.start();
}

bool MeetingHistoryWidget::updateMeetingRecord(const QString &confId, const QString &name,
                                               const QString &startTime, const QString &duration)
{
    // Cleared even if the write below fails; the timer sees it at its next tick and stops itself.
    m_hasActive = false;
    if (!m_db || !m_db->updateById({confId, name, startTime, duration}))
        return false;
    // Only a meeting already listed moves up. moveToTop changes m_records during this loop, so the
    // break must come before the iterator is used again.
    for (const Record &r : m_records)
        if (r.confId == confId) {
            moveToTop(Record{confId, name, startTime, duration});
            refill();
            break;
        }
    return true;
}

void MeetingHistoryWidget::updateActiveMeetingInfo()
{
    if (!m_hasActive) {
        m_timer.stop();
        return;
    }
    const QDateTime start =
        QDateTime::fromString(m_active.startTime, QStringLiteral("yyyy.MM.dd hh:mm:ss"));
    // A start time in another format leaves the list unchanged, and the timer keeps running. For a
    // valid one, a clock that is behind the start counts as zero seconds.
    if (!start.isValid())
        return;
    // Meetings of a day or more keep counting hours.
    const qint64 seconds = qMax<qint64>(0, start.secsTo(QDateTime::currentDateTime()));
    Record shown = m_active;
    // 3725 seconds become 01:02:05, which durationText shows as 1 hour and 3 minutes; 90000 become
    // 25:00:00.
    shown.duration = QStringLiteral("%1:%2:%3")
                         .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                         .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
                         .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    moveToTop(shown);
    refill();
}

void MeetingHistoryWidget::clearHistory(bool deleteRecords)
{
    // The table can only be dropped while the store still exists, so this precedes the reset.
    // Without deleteRecords the rows stay in the file and come back with the next initDB.
    if (deleteRecords && m_db)
        m_db->deleteAllRecord();
    // The next initDB opens the store again, also for the same path.
    m_db.reset();
    m_path.clear();
    m_records.clear();
    refill();
}

void MeetingHistoryWidget::setJoinEnabled(bool enabled)
{
    m_joinEnabled = enabled;
    m_list->setEnabled(enabled);
}

void MeetingHistoryWidget::setMarginByRatio(float ratio)
{
    m_ratio = ratio;
    layout()->setContentsMargins(int(24 * ratio), int(24 * ratio), int(24 * ratio),
                                 int(12 * ratio));
    // Margins and heights are fixed when a row is built, so a new ratio needs new rows.
    refill();
}

void MeetingHistoryWidget::translatorUI()
{
    m_title->setText(tr("Meeting history"));
    m_empty->setText(tr("No minutes yet"));
}

void MeetingHistoryWidget::refill()
{
    // Clearing deletes the items and their row widgets, so a pointer to either does not survive a
    // refill.
    m_list->clear();
    for (const Record &r : m_records) {
        // Giving the list as parent appends the item at once, which setItemWidget below relies on.
        auto *item = new QListWidgetItem(m_list);
        item->setData(Qt::UserRole, r.confId);
        item->setSizeHint(QSize(0, int(60 * m_ratio)));
        m_list->setItemWidget(item, rowWidget(r, m_ratio, m_list));
    }
    // Exactly one of the two is shown: the list when there are records, otherwise the notice.
    m_list->setVisible(!m_records.isEmpty());
    m_empty->setVisible(m_records.isEmpty());
}

} // namespace Pelmark
