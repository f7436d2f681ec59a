/*
 * Declares a panel that asks for data through signals and displays what its owner passes back
 * through the set..., update... and show... calls. Two flags, one for loading and one for a
 * pending records request, are readable from outside, so the owner can tell which state the panel
 * is in when an answer arrives.
 */
#pragma once

#include "meetingui/chat/RSignRecordData.h"
#include "qtcore/views/RViewFacadeTypes.h"

#include <QWidget>

#include "mivarexwindow_export.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QStackedWidget;
class RLaunchSignWidget;
class RSignRecordWidget;
class RStartSignWidget;

// The sign-in panel: the "Start sign-in" and "Records" tabs (the chair's
// only) over the launch page, the records, "no records", the running
// sign-in and a loading page.
class MIVAREXWINDOW_EXPORT RSignProcessWidget : public QWidget
{
    Q_OBJECT
public:
    // The values are stack indexes, fixed by the order in which the constructor adds the pages.
    // Loading names a page; whether loading is under way is the separate isLoading().
    enum Page { LaunchPage = 0, RecordsPage = 1, NoRecordsPage = 2, RunningPage = 3, Loading = 4 };

    explicit RSignProcessWidget(QWidget *parent = nullptr);
    ~RSignProcessWidget() override;

    void setIsChair(bool chair);
    void showPage(int page);
    // The launch page with the notice that the service refused the start.
    void showStartRefused();
    int currentPage() const;
    void hideTabs();
    void stopLoading();
    bool isLoading() const { return m_loading; }
    // May ignore the new value, so read recordsRequested() back instead of assuming it was taken.
    void setRecordsRequested(bool requested);
    bool recordsRequested() const { return m_recordsRequested; }
    void requestSignList();
    void requestSignDetails(const QString &signId);
    void requestCurrentSignDetails();
    void refreshRecords();
    void setSignList(const RSignRecordList &list);
    void setSignState(const RSignStateInfo &state);
    void showSignStartState(const rudvane::RSignSendStart &start);
    void showSignStopState();
    void updateSignAdd(const rudvane::RResult &result);
    void updateSignStop(const rudvane::RResult &result);

    QPushButton *launchTab() const { return m_launchTab; }
    QPushButton *recordsTab() const { return m_recordsTab; }
    RLaunchSignWidget *launchPage() const { return m_launch; }
    RSignRecordWidget *recordsPage() const { return m_records; }
    RStartSignWidget *runningPage() const { return m_running; }

Q_SIGNALS:
    void signal_LaunchSign(rudvane::RRSignStartReOptions signStart);
    void signal_SignAddRequest();
    void signal_SignStopRequest();
    void signal_SignListRequest();
    // Sent by value because the emitter fills a local object that is gone once it returns.
    void signal_SignDetailRequest(rudvane::RRSignDetailReOptions signDetail);
    void signal_SignStateRequest();

public Q_SLOTS:
    void slot_signDetails(QString qstrSignId);
    void on_pushButton_LaunchSign_clicked();
    void on_pushButton_SignRecord_clicked();

private:
    void startLoading();
    void setChecks(bool records);

    // Independent of the page shown: requestCurrentSignDetails() raises it without leaving the
    // current page.
    bool m_loading = false;
    bool m_recordsRequested = false;
    // Set only by slot_signDetails(); a direct requestSignDetails() call leaves it unchanged.
    QString m_signId;
    bool m_chair = false;
    QPushButton *m_launchTab = nullptr;
    QPushButton *m_recordsTab = nullptr;
    QHBoxLayout *m_tabRow = nullptr;
    // Owned by m_tabRow's layout, so never delete these two here.
    QSpacerItem *m_left = nullptr;
    QSpacerItem *m_right = nullptr;
    QStackedWidget *m_stack = nullptr;
    RLaunchSignWidget *m_launch = nullptr;
    RSignRecordWidget *m_records = nullptr;
    RStartSignWidget *m_running = nullptr;
    QLabel *m_loadingLabel = nullptr;
};
