#pragma once

#include "messages/RRCreateRecorder_Response_t.h"
#include "messages/RRecords_Response_t.h"

#include <QWidget>

#include <string>

class QListWidget;
class QPushButton;
class QStackedWidget;

namespace Lives {

class RLiveEmptyPage;

// One recordings list with its own stack: 0 the list, 1 details, 2 the
// empty notice, 3 the waiting page.
class RecordSubPage : public QWidget
{
    Q_OBJECT
public:
    explicit RecordSubPage(QWidget *parent = nullptr);
    void setStackIndex(int index);
    int stackIndex() const;
    bool setRecords(const slothjson::RRecords_Response_t &response);
    void clearRecords();
    void clearSelection();
    void showAt(int row);
    int count() const;
    // The play id of a row (its `recordIdString`), empty for none.
    std::string recordIdAt(int row) const;
    QListWidget *list() const { return m_list; }
    const slothjson::RRecordItem_t *recordAt(int row) const;
    // The row's actions, as its pop-up offers them.
    void actOn(int row, const QString &action);

Q_SIGNALS:
    void signal_watch(const std::string &recordId);
    void signal_createRecorder(const std::string &recordId);
    void signal_downloadRecord(const std::string &taskId, const std::string &confName,
                               const std::string &startTime);
    void signal_ShareRecord(const std::string &recordId);
    void signal_CancelShare(const std::string &recordId);

private:
    QStackedWidget *m_stack = nullptr;
    QListWidget *m_list = nullptr;
    RLiveEmptyPage *m_empty = nullptr;
    slothjson::RRecords_Response_t m_records;
};

// The records page: the user's own recordings and those shared with the
// user, behind two tab buttons.
class PelmarkRecordParentPage : public QWidget
{
    Q_OBJECT
public:
    explicit PelmarkRecordParentPage(QWidget *parent = nullptr);

    void setTabTexts(const QString &ownText, const QString &sharedText);
    void clearMyRecordSelection();
    void clearShareRecordSelection();
    void clearShareRecords();
    void setStackIndex(int index);
    int stackIndex() const;
    void setMyRecordStackIndex(int index);
    void setShareRecordStackIndex(int index);
    void showMyRecordAt(int row);
    void showShareRecordAt(int row);
    bool updateMyRecords(const slothjson::RRecords_Response_t &response);
    bool updateShareRecords(const slothjson::RRecords_Response_t &response);
    void updateRecordTransfer(const std::string &recordId, int convertStatus,
                              const std::string &taskId);
    void handleRecorderCreated(const slothjson::RRCreateRecorder_Response_t &response);

    RecordSubPage *myRecords() const { return m_mine; }
    RecordSubPage *shareRecords() const { return m_shared; }
    QPushButton *myTab() const { return m_myTab; }
    QPushButton *shareTab() const { return m_shareTab; }

Q_SIGNALS:
    void signal_watchLiveClicked(const std::string &data);
    void signal_getLiveList();
    void signal_createRecorder(const std::string &recordId);
    void signal_downloadRecord(const std::string &taskId, const std::string &confName,
                               const std::string &startTime);
    void signal_ShareRecord(const std::string &recordId);
    void signal_CancelShare(const std::string &recordId);

private:
    QPushButton *m_myTab = nullptr;
    QPushButton *m_shareTab = nullptr;
    QStackedWidget *m_stack = nullptr;
    RecordSubPage *m_mine = nullptr;
    RecordSubPage *m_shared = nullptr;
};

} // namespace Lives
