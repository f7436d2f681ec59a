#pragma once

#include "messages/RRCreateRecorder_Response_t.h"
#include "messages/RRecords_Response_t.h"

#include <QPointer>
#include <QWidget>

#include <string>

class QStackedWidget;
class RTipDialog;

namespace Lives {

class RLiveEmptyPage;
class RLiveWaitPagee;
class RRecordDetailsWidget;
class RRecordlistWidget;

// The body of one records tab: the list (0), one recording's details (1),
// the empty notice (2), the waiting page (3) and the notice that the list
// could not be loaded (4) in one stack. Its owner
// chooses the page; what the user does leaves as signals.
class PelmarkRecordPage : public QWidget
{
    Q_OBJECT
public:
    enum Page {
        RecordList = 0,
        RecordDetail = 1,
        RecordEmpty = 2,
        RecordWait = 3,
        RecordFailed = 4
    };
    // The service's answer for a recording whose file is gone.
    static constexpr int kRecordFileMissing = 159745;

    explicit PelmarkRecordPage(QWidget *parent = nullptr);

    void setCurrentIndex(int index);
    int currentIndex() const;
    void clearSelection();
    void clearRecords();
    void setRecords(const slothjson::RRecords_Response_t &reply);
    void updateConvertStatus(const std::string &recordIdString, int convertStatus,
                             const std::string &taskId);
    void setMyRecordList(bool mine);
    void selectRecord(int row);
    void handleCreateRecorderReply(const slothjson::RRCreateRecorder_Response_t &reply);

    int count() const;
    RRecordlistWidget *list() const { return m_list; }
    RRecordDetailsWidget *details() const { return m_details; }
    RLiveEmptyPage *emptyPage() const { return m_empty; }
    RLiveEmptyPage *failedPage() const { return m_failed; }
    RTipDialog *tipDialog() const;

Q_SIGNALS:
    void signal_watchLiveClicked(const std::string &data);
    void signal_createRecorder(const std::string &recordId);
    void signal_downloadRecord(const std::string &taskId, const std::string &confName,
                               const std::string &startTime);
    void signal_getLiveList();
    void signal_CancelShare(const std::string &recordId);
    void signal_ShareRecord(const std::string &recordId);

private Q_SLOTS:
    void slot_updateLiveInfo(const std::string &data);
    void slot_goBack();
    void slot_createRecorder(const std::string &recordId);

private:
    void showTip(const QString &text);

    QStackedWidget *m_stack = nullptr;
    RRecordlistWidget *m_list = nullptr;
    RRecordDetailsWidget *m_details = nullptr;
    RLiveEmptyPage *m_empty = nullptr;
    RLiveEmptyPage *m_failed = nullptr;
    RLiveWaitPagee *m_wait = nullptr;
    QPointer<RTipDialog> m_tip;
    // The recording of the last request: an answer that names none (a
    // failed one) marks this one.
    std::string m_requested;
};

} // namespace Lives
