#include "plugins/live/PelmarkRecordParentPage.h"

#include "foundation/ui/UiHelpers.h"
#include "plugins/live/PelmarkLivePage.h"

#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace Lives {

RecordSubPage::RecordSubPage(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("RRecordlistWidget"));
    m_empty = new RLiveEmptyPage;
    m_empty->setObjectName(QStringLiteral("RLiveEmptyPage"));
    m_empty->setTips(tr("There's no record file yet"));
    m_stack->addWidget(m_list);
    m_stack->addWidget(new QWidget);
    m_stack->addWidget(m_empty);
    m_stack->addWidget(new RLiveWaitPagee);
    m_stack->setCurrentIndex(3);
    layout->addWidget(m_stack);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QListWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        const int row = m_list->row(m_list->itemAt(pos));
        if (!recordAt(row))
            return;
        QMenu menu(this);
        for (const char *action : {"play", "transcript", "download", "share", "unshare"})
            menu.addAction(tr(action))->setData(QString::fromLatin1(action));
        if (QAction *chosen = menu.exec(m_list->viewport()->mapToGlobal(pos)))
            actOn(row, chosen->data().toString());
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        const std::string id = recordIdAt(m_list->row(item));
        if (!id.empty())
            Q_EMIT signal_watch(id);
    });
}

const slothjson::RRecordItem_t *RecordSubPage::recordAt(int row) const
{
    if (row < 0 || row >= int(m_records.data.list.size()))
        return nullptr;
    return &m_records.data.list.at(size_t(row));
}

void RecordSubPage::actOn(int row, const QString &action)
{
    const slothjson::RRecordItem_t *record = recordAt(row);
    if (!record)
        return;
    const std::string id = recordIdAt(row);
    if (action == QLatin1String("play"))
        Q_EMIT signal_watch(id);
    else if (action == QLatin1String("transcript"))
        Q_EMIT signal_createRecorder(id);
    else if (action == QLatin1String("download"))
        Q_EMIT signal_downloadRecord(record->taskId, record->confName, record->startTime);
    else if (action == QLatin1String("share"))
        Q_EMIT signal_ShareRecord(id);
    else if (action == QLatin1String("unshare"))
        Q_EMIT signal_CancelShare(id);
}

void RecordSubPage::setStackIndex(int index)
{
    m_stack->setCurrentIndex(index);
}

int RecordSubPage::stackIndex() const
{
    return m_stack->currentIndex();
}

bool RecordSubPage::setRecords(const slothjson::RRecords_Response_t &response)
{
    m_records = response;
    m_list->clear();
    for (const slothjson::RRecordItem_t &record : response.data.list) {
        const QString text = QString::fromStdString(record.subject) + QStringLiteral("  ") +
                             QString::fromStdString(record.startTime).left(16);
        m_list->addItem(text);
    }
    return true;
}

void RecordSubPage::clearRecords()
{
    m_records = slothjson::RRecords_Response_t();
    m_list->clear();
}

void RecordSubPage::clearSelection()
{
    m_list->setCurrentRow(-1);
}

void RecordSubPage::showAt(int row)
{
    if (QListWidgetItem *item = m_list->item(row)) {
        m_list->scrollToItem(item);
        m_list->setCurrentItem(item);
    }
}

int RecordSubPage::count() const
{
    return m_list->count();
}

std::string RecordSubPage::recordIdAt(int row) const
{
    if (row < 0 || row >= int(m_records.data.list.size()))
        return std::string();
    const slothjson::RRecordItem_t &record = m_records.data.list.at(size_t(row));
    return record.recordIdString.empty() ? std::to_string(record.recordId) : record.recordIdString;
}

PelmarkRecordParentPage::PelmarkRecordParentPage(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *tabs = new QHBoxLayout;
    m_myTab = new QPushButton(this);
    m_myTab->setObjectName(QStringLiteral("btnMyRecord"));
    m_myTab->setCheckable(true);
    m_myTab->setChecked(true);
    m_shareTab = new QPushButton(this);
    m_shareTab->setObjectName(QStringLiteral("btnShareRecord"));
    m_shareTab->setCheckable(true);
    tabs->addWidget(m_myTab);
    tabs->addWidget(m_shareTab);
    tabs->addStretch(1);
    layout->addLayout(tabs);
    m_stack = new QStackedWidget(this);
    m_mine = new RecordSubPage;
    m_shared = new RecordSubPage;
    m_stack->addWidget(m_mine);
    m_stack->addWidget(m_shared);
    layout->addWidget(m_stack);
    connect(m_myTab, &QPushButton::clicked, this, [this] { setStackIndex(0); });
    connect(m_shareTab, &QPushButton::clicked, this, [this] { setStackIndex(1); });
    connect(m_mine, &RecordSubPage::signal_watch, this,
            &PelmarkRecordParentPage::signal_watchLiveClicked);
    connect(m_shared, &RecordSubPage::signal_watch, this,
            &PelmarkRecordParentPage::signal_watchLiveClicked);
    for (RecordSubPage *sub : {m_mine, m_shared}) {
        connect(sub, &RecordSubPage::signal_createRecorder, this,
                &PelmarkRecordParentPage::signal_createRecorder);
        connect(sub, &RecordSubPage::signal_downloadRecord, this,
                &PelmarkRecordParentPage::signal_downloadRecord);
        connect(sub, &RecordSubPage::signal_ShareRecord, this,
                &PelmarkRecordParentPage::signal_ShareRecord);
        connect(sub, &RecordSubPage::signal_CancelShare, this,
                &PelmarkRecordParentPage::signal_CancelShare);
    }
}

void PelmarkRecordParentPage::setTabTexts(const QString &ownText, const QString &sharedText)
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(int(15 * Lomadex::displayRadio()));
    const QFontMetrics metrics(font);
    m_myTab->setFont(font);
    m_myTab->setText(ownText);
    m_myTab->setFixedWidth(metrics.horizontalAdvance(ownText));
    m_shareTab->setFont(font);
    m_shareTab->setText(sharedText);
    m_shareTab->setFixedWidth(metrics.horizontalAdvance(sharedText));
}

void PelmarkRecordParentPage::clearMyRecordSelection()
{
    m_mine->clearSelection();
}

void PelmarkRecordParentPage::clearShareRecordSelection()
{
    m_shared->clearSelection();
}

void PelmarkRecordParentPage::clearShareRecords()
{
    m_shared->clearRecords();
}

void PelmarkRecordParentPage::setStackIndex(int index)
{
    m_stack->setCurrentIndex(index);
    m_myTab->setChecked(index == 0);
    m_shareTab->setChecked(index == 1);
}

int PelmarkRecordParentPage::stackIndex() const
{
    return m_stack->currentIndex();
}

void PelmarkRecordParentPage::setMyRecordStackIndex(int index)
{
    m_mine->setStackIndex(index);
}

void PelmarkRecordParentPage::setShareRecordStackIndex(int index)
{
    m_shared->setStackIndex(index);
}

void PelmarkRecordParentPage::showMyRecordAt(int row)
{
    m_myTab->click();
    m_mine->showAt(row);
}

void PelmarkRecordParentPage::showShareRecordAt(int row)
{
    m_shareTab->click();
    m_shared->showAt(row);
}

bool PelmarkRecordParentPage::updateMyRecords(const slothjson::RRecords_Response_t &response)
{
    return m_mine->setRecords(response);
}

bool PelmarkRecordParentPage::updateShareRecords(const slothjson::RRecords_Response_t &response)
{
    return m_shared->setRecords(response);
}

// The transcript state belongs to the record rows' own drawing, which these
// plain lists do not have yet: the answers are taken and change nothing.
void PelmarkRecordParentPage::updateRecordTransfer(const std::string &, int, const std::string &) {}

void PelmarkRecordParentPage::handleRecorderCreated(const slothjson::RRCreateRecorder_Response_t &)
{}

} // namespace Lives
