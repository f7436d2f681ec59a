/*
 * Builds the stack of one records tab and routes what happens in it. Most signals of the list and
 * the details page go straight on to the owner, while opening a recording, going back and asking
 * for a transcript pass through slots here that change the page or the row first. A transcript
 * request marks its row, keeps the id in m_requested and leaves as a signal;
 * handleCreateRecorderReply() later settles that row. Filling or clearing the list does not turn
 * the page, so the owner pairs those calls with setCurrentIndex().
 */
#include "plugins/live/PelmarkRecordPage.h"

#include "platform/guikit/RTipDialog.h"
#include "plugins/live/LiveMessages.h"
#include "plugins/live/PelmarkLivePage.h"
#include "plugins/live/RRecordDetailsWidget.h"
#include "plugins/live/RRecordlistWidget.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace Lives {

PelmarkRecordPage::PelmarkRecordPage(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PelmarkRecordPage"));
    resize(400, 300);
    setWindowTitle(tr("Form"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    layout->addWidget(m_stack);
    m_list = new RRecordlistWidget;
    m_details = new RRecordDetailsWidget;
    m_empty = new RLiveEmptyPage;
    m_wait = new RLiveWaitPagee;
    m_failed = new RLiveEmptyPage;
    // The order of these calls gives each page its index and must match the Page enum: m_list is 0
    // and m_failed is 4. The pages are made without a parent; the stack takes ownership of them
    // here.
    m_stack->addWidget(m_list);
    m_stack->addWidget(m_details);
    m_stack->addWidget(m_empty);
    m_stack->addWidget(m_wait);
    m_stack->addWidget(m_failed);
    // The host's style sheets select the pages by these names.
    m_list->setObjectName(QStringLiteral("RRecordlistWidget"));
    m_details->setObjectName(QStringLiteral("RRecordDetailsWidget"));
    m_empty->setObjectName(QStringLiteral("RLiveEmptyPage"));
    m_wait->setObjectName(QStringLiteral("RLiveWaitPagee"));
    m_failed->setObjectName(QStringLiteral("RLiveFailedPage"));
    m_empty->setTipText(tr("There's no record file yet"));
    // A failed answer is not an empty list.
    m_failed->setTipText(tr("The recordings could not be loaded. Please try again later."));
    // Until the owner has an answer and picks a page, the user sees the waiting page rather than
    // an empty list.
    m_stack->setCurrentIndex(RecordWait);

    connect(m_details, &RRecordDetailsWidget::signal_watchRecordClicked, this,
            &PelmarkRecordPage::signal_watchLiveClicked);
    connect(m_details, &RRecordDetailsWidget::signal_back, this, &PelmarkRecordPage::slot_goBack);
    connect(m_details, &RRecordDetailsWidget::signal_createRecordClicked, this,
            &PelmarkRecordPage::slot_createRecorder);
    connect(m_details, &RRecordDetailsWidget::signal_downloadRecordClicked, this,
            &PelmarkRecordPage::signal_downloadRecord);
    connect(m_list, &RRecordlistWidget::signal_WatchLive, this,
            &PelmarkRecordPage::signal_watchLiveClicked);
    connect(m_list, &RRecordlistWidget::signal_Detail, this,
            &PelmarkRecordPage::slot_updateLiveInfo);
    connect(m_list, &RRecordlistWidget::signal_createRecordClicked, this,
            &PelmarkRecordPage::slot_createRecorder);
    connect(m_list, &RRecordlistWidget::signal_downloadRecordClicked, this,
            &PelmarkRecordPage::signal_downloadRecord);
    connect(m_list, &RRecordlistWidget::signal_ShareRecordClicked, this,
            &PelmarkRecordPage::signal_ShareRecord);
    connect(m_list, &RRecordlistWidget::signal_CancelShareRecordClicked, this,
            &PelmarkRecordPage::signal_CancelShare);
}

// Takes a Page value. An index outside 0 to 4 names no page of the stack and leaves the current
// one showing.
void PelmarkRecordPage::setCurrentIndex(int index)
{
    m_stack->setCurrentIndex(index);
}

int PelmarkRecordPage::currentIndex() const
{
    return m_stack->currentIndex();
}

void PelmarkRecordPage::clearSelection()
{
    m_list->clearSelection();
}

void PelmarkRecordPage::clearRecords()
{
    m_list->clearRecords();
}

void PelmarkRecordPage::setRecords(const slothjson::RRecords_Response_t &reply)
{
    m_list->setRecords(reply);
}

void PelmarkRecordPage::updateConvertStatus(const std::string &recordIdString, int convertStatus,
                                            const std::string &taskId)
{
    m_list->updateConvertStatus(recordIdString, convertStatus, taskId);
}

void PelmarkRecordPage::setMyRecordList(bool mine)
{
    m_list->setMyRecordList(mine);
}

// Acts on the list only: if another page is on top, the row is selected but stays out of sight.
void PelmarkRecordPage::selectRecord(int row)
{
    m_list->scrollToRow(row);
    m_list->selectRow(row);
}

int PelmarkRecordPage::count() const
{
    return m_list->count();
}

void PelmarkRecordPage::slot_updateLiveInfo(const std::string &data)
{
    slothjson::RRecordItem_t record;
    // Data that does not decode leaves both the current page and the details as they were.
    if (!Messages::decode(data, record))
        return;
    m_stack->setCurrentIndex(RecordDetail);
    m_details->setRecord(record);
}

void PelmarkRecordPage::slot_goBack()
{
    // The page is turned before the signal goes out: a directly connected owner may bring up the
    // waiting page in its handler, and turning to the list afterwards would undo that.
    m_stack->setCurrentIndex(RecordList);
    Q_EMIT signal_getLiveList();
}

void PelmarkRecordPage::slot_createRecorder(const std::string &recordId)
{
    // The id and the row's status are set before the signal, so an answer handled during the emit
    // finds m_requested filled and its result is not overwritten by status 1.
    m_requested = recordId;
    m_list->setConvertStatus(recordId, 1);
    Q_EMIT signal_createRecorder(recordId);
}

// Settles the row of a transcript request. Code "200" with errorCode 0 leaves a row at 3 alone and
// puts another at 1. Code "200" with 159745 shows the tip and puts the row at 4; a code such as
// "500" gives 4 without a tip.
void PelmarkRecordPage::handleCreateRecorderReply(
    const slothjson::RRCreateRecorder_Response_t &reply)
{
    const std::string id = reply.data.recordId.empty() ? m_requested : reply.data.recordId;
    if (reply.result.code == "200" && reply.data.errorCode == 0) {
        // The service may tell the finished text before this answer comes:
        // an acceptance does not take a ready transcript back to "creating".
        for (int row = 0; row < m_list->count(); ++row) {
            const slothjson::RRecordItem_t *r = m_list->recordAt(row);
            if (r && r->recordIdString == id) {
                if (r->convertStatus != 3)
                    m_list->setConvertStatus(id, 1);
                break;
            }
        }
        // An accepted request must leave here, or the last line would mark it as failed. If the
        // list no longer holds the recording, nothing changes.
        return;
    }
    if (reply.result.code == "200" && reply.data.errorCode == kRecordFileMissing)
        showTip(tr("The recording file does not exist and the operation failed"));
    m_list->setConvertStatus(id, 4);
}

RTipDialog *PelmarkRecordPage::tipDialog() const
{
    return m_tip.data();
}

void PelmarkRecordPage::showTip(const QString &text)
{
    // The dialog is made at the first tip and reused, so a later tip replaces the text. The
    // QPointer turns null if the dialog is destroyed, and the next tip then makes a new one.
    if (!m_tip)
        m_tip = new RTipDialog(this, 0);
    m_tip->setLevel(3);
    m_tip->setTipMessage(text);
    m_tip->show();
}

} // namespace Lives
