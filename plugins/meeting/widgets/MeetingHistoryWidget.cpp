/*
 * Keeps the recent meetings in memory and shows them as rows, or a short notice when there are
 * none. Adding, completing and clearing change m_records first and then call refill, which
 * rebuilds the visible list, so the records stay the one source for the view. Each row's item
 * carries its meeting number, and a click sends that number out through itemClicked. The path
 * given to initDB is only stored here.
 */
#include "plugins/meeting/widgets/MeetingHistoryWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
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
    // A meeting without a topic shows its number in both lines.
    auto *name = new QLabel(r.name.isEmpty() ? r.confId : r.name, w);
    name->setObjectName(QStringLiteral("historyName"));
    name->setTextFormat(Qt::PlainText);
    auto *number = new QLabel(r.confId, w);
    number->setObjectName(QStringLiteral("historyNumber"));
    number->setTextFormat(Qt::PlainText);
    left->addWidget(name);
    left->addWidget(number);
    auto *right = new QVBoxLayout;
    auto *time = new QLabel(r.startTime, w);
    time->setObjectName(QStringLiteral("historyTime"));
    time->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *length = new QLabel(r.duration, w);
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
    m_clear = new QPushButton(this);
    m_clear->setObjectName(QStringLiteral("historyClearBtn"));
    m_clear->setCursor(Qt::PointingHandCursor);
    m_clear->setFlat(true);
    top->addWidget(m_title);
    top->addStretch(1);
    top->addWidget(m_clear);
    layout->addLayout(top);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("historyList"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_list, 1);
    m_empty = new QLabel(this);
    m_empty->setObjectName(QStringLiteral("historyEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_empty, 1);
    // While joining is off the rows stay visible, but a click on them ends here.
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        if (m_joinEnabled && item)
            Q_EMIT itemClicked(item->data(Qt::UserRole).toString());
    });
    connect(m_clear, &QPushButton::clicked, this, [this] { clearHistory(true); });
    translatorUI();
    // Runs last because it shows or hides the list, the notice and the clear button, which must
    // exist by then.
    refill();
}

void MeetingHistoryWidget::initDB(const QString &path)
{
    m_path = path;
}

void MeetingHistoryWidget::addMeetingRecord(const QString &confId, const QString &name,
                                            const QString &startTime, const QString &duration)
{
    // One entry per meeting number: joining again moves it to the top.
    for (int i = 0; i < m_records.size(); ++i)
        if (m_records[i].confId == confId) {
            // The loop must end right after the removal, as the entries behind i have moved up.
            // One hit is enough, because this method never leaves two entries with the same
            // number.
            m_records.remove(i);
            break;
        }
    m_records.prepend(Record{confId, name, startTime, duration});
    refill();
}

bool MeetingHistoryWidget::updateMeetingRecord(const QString &confId, const QString &name,
                                               const QString &startTime, const QString &duration)
{
    // Number and start time must both match as text, so the caller has to pass the start in the
    // format used when adding. Once a meeting is joined again its entry has a new start, and the
    // old start finds nothing.
    for (Record &r : m_records)
        if (r.confId == confId && r.startTime == startTime) {
            r.name = name;
            r.duration = duration;
            refill();
            return true;
        }
    return false;
}

void MeetingHistoryWidget::clearHistory(bool deleteRecords)
{
    // With false the records stay and just the rows are rebuilt.
    if (deleteRecords)
        m_records.clear();
    refill();
}

void MeetingHistoryWidget::setJoinEnabled(bool enabled)
{
    m_joinEnabled = enabled;
}

void MeetingHistoryWidget::setMarginByRatio(float ratio)
{
    m_ratio = ratio;
    // Scaled from the base margins, not from the current ones, so repeated calls do not add up:
    // 1.5 gives 36, 36, 36 and 18.
    layout()->setContentsMargins(int(24 * ratio), int(24 * ratio), int(24 * ratio),
                                 int(12 * ratio));
    // Rows take their margins and height from the ratio when they are built, so they have to be
    // built again.
    refill();
}

void MeetingHistoryWidget::translatorUI()
{
    m_title->setText(tr("Meeting history"));
    m_clear->setText(tr("Clear"));
    m_empty->setText(tr("No meeting history yet"));
}

void MeetingHistoryWidget::refill()
{
    // Drops the old rows first; otherwise each refill would append the records once more.
    m_list->clear();
    for (const Record &r : m_records) {
        // Constructing the item with the list as its parent also appends it, and setItemWidget
        // needs it to be in the list.
        auto *item = new QListWidgetItem(m_list);
        item->setData(Qt::UserRole, r.confId);
        // A widget set on an item does not size its row, so the height is given here: 90 at ratio
        // 1.5.
        item->setSizeHint(QSize(0, int(60 * m_ratio)));
        m_list->setItemWidget(item, rowWidget(r, m_ratio, m_list));
    }
    m_list->setVisible(!m_records.isEmpty());
    m_empty->setVisible(m_records.isEmpty());
    m_clear->setVisible(!m_records.isEmpty());
}

} // namespace Pelmark
