/*
 * Declares the owner's single point of contact for both record tabs. The owner pushes in records,
 * page indexes and transcript news, and hears the user's actions through signals that carry the
 * same arguments as those of PelmarkRecordPage. Two kinds of index are in use: one for the tab and
 * one for the page inside a tab.
 */
#pragma once

#include "messages/RRCreateRecorder_Response_t.h"
#include "messages/RRecords_Response_t.h"

#include <QWidget>

#include <string>

class QFrame;
class QPushButton;
class QStackedWidget;

namespace Lives {

class PelmarkRecordPage;

// The records page: the user's own recordings and those shared with the
// user, behind two text tabs with an underline each, one record stack page
// per tab.
class PelmarkRecordParentPage : public QWidget
{
    Q_OBJECT
public:
    explicit PelmarkRecordParentPage(QWidget *parent = nullptr);

    void setTabTexts(const QString &myText, const QString &shareText);
    void clearMySelection();
    void clearShareSelection();
    void clearShareRecords();
    // The index here and in setSharePageIndex() is a PelmarkRecordPage::Page value, such as 3 for
    // the waiting page. It does not switch tabs.
    void setMyPageIndex(int index);
    void setSharePageIndex(int index);
    // Chooses the tab: 0 for the own recordings, 1 for the shared ones.
    void setCurrentIndex(int index);
    int currentIndex() const;
    void setMyRecords(const slothjson::RRecords_Response_t &reply);
    void setShareRecords(const slothjson::RRecords_Response_t &reply);
    void updateConvertStatus(const std::string &recordIdString, int convertStatus,
                             const std::string &taskId);
    void handleCreateRecorderReply(const slothjson::RRCreateRecorder_Response_t &reply);
    void showMyRecord(int row);
    void showShareRecord(int row);

    // Both pages belong to this widget through Qt's parent chain; callers must not delete them.
    PelmarkRecordPage *myRecords() const { return m_mine; }
    PelmarkRecordPage *shareRecords() const { return m_shared; }
    QPushButton *myTab() const { return m_myTab; }
    QPushButton *shareTab() const { return m_shareTab; }

Q_SIGNALS:
    void signal_watchLiveClicked(const std::string &data);
    void signal_createRecorder(const std::string &recordId);
    void signal_downloadRecord(const std::string &taskId, const std::string &confName,
                               const std::string &startTime);
    void signal_getLiveList();
    void signal_CancelShare(const std::string &recordId);
    void signal_ShareRecord(const std::string &recordId);

private Q_SLOTS:
    void on_pushButton_myrecord_clicked();
    void on_pushButton_sharerecord_clicked();

private:
    void selectTab(QPushButton *on, QPushButton *off);

    float m_ratio = 1.0f;
    QFrame *m_head = nullptr;
    QPushButton *m_myTab = nullptr;
    QPushButton *m_shareTab = nullptr;
    // The underline of the own tab; m_line2 is that of the shared one. Only the selected tab's
    // line shows.
    QFrame *m_line = nullptr;
    QFrame *m_line2 = nullptr;
    QStackedWidget *m_stack = nullptr;
    PelmarkRecordPage *m_mine = nullptr;
    PelmarkRecordPage *m_shared = nullptr;
};

} // namespace Lives
