#pragma once

#include "messages/RLives_Response_t.h"
#include "messages/RRCreateRecorder_Response_t.h"
#include "messages/RRecordPlayUrl_Response_t.h"
#include "messages/RRecords_Response_t.h"
#include "platform/guikit/RTipDialog.h"
#include "plugins/live/ZQTipNewWidget.h"

#include <QIcon>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <string>

class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace Lives {

class PelmarkLivePage;
class PelmarkRecordParentPage;
class RLivePasswordBox;
class RLivePlayBusiness;

// The navigation column's list: one tile of icon and caption per row.
class LiveNavigationList : public QWidget
{
    Q_OBJECT
public:
    explicit LiveNavigationList(QWidget *parent = nullptr);
    void addItem(const QIcon &icon, const QString &caption);
    int count() const;
    // -1 when there is none.
    int currentRow() const;
    // Sets and selects the row without emitting itemClicked.
    void setCurrentRow(int row);
    // Nothing for a row that does not exist.
    void setItemHidden(int row, bool hidden);
    bool isItemHidden(int row) const;
    QListWidget *list() const { return m_list; }

Q_SIGNALS:
    void itemClicked(int row);

private:
    QListWidget *m_list = nullptr;
};

// The right column's title bar: minimise (flag 2) and close (flag 4), whose
// actions its owner takes.
class LiveTitleBar : public QWidget
{
    Q_OBJECT
public:
    explicit LiveTitleBar(QWidget *parent = nullptr);
    QPushButton *minButton() const { return m_min; }
    QPushButton *closeButton() const { return m_close; }

Q_SIGNALS:
    void signal_buttonClicked(int flag);

private:
    QPushButton *m_min = nullptr;
    QPushButton *m_close = nullptr;
};

// The live and record tab page: the navigation column (search field and the
// two entries) and the page column (title bar over the records page and the
// live page). It sends nothing on the bus: its signals are the host's
// requests, its operations the host's answers.
class UlmavinPage : public QWidget
{
    Q_OBJECT
public:
    explicit UlmavinPage(QWidget *parent = nullptr);
    ~UlmavinPage() override;

    QWidget *listPane();
    QWidget *detailPane();
    void setLiveDomain(const std::string &domain) { m_liveDomain = domain; }
    std::string liveDomain() const { return m_liveDomain; }
    void setLiveStackIndex(int index);
    void setRecordStackIndex(int index, int list);
    void setRecordEntryHidden(bool hidden);
    void updateLiveList(const slothjson::RLives_Response_t &response);
    bool updateMyRecordList(const slothjson::RRecords_Response_t &response);
    bool updateShareRecordList(const slothjson::RRecords_Response_t &response);
    void recorderCreated(const slothjson::RRCreateRecorder_Response_t &response);
    void recordTransferred(const std::string &data);
    void openRecordPlayPage(const slothjson::RRecordPlayUrl_Response_t &reply);
    void showLiveItem(int row);
    void showMyRecordItem(int row);
    void showShareRecordItem(int row);
    void liveStopped(const std::string &confid);
    void clearPasswordInput();
    void liveStateChanged(const std::string &data);
    void resetPages();
    // A tip over the live page (level 1 success, 2 failure, 3 note).
    void showNotice(int level, const QString &text);

    // The signed watch address of a live at a service domain: the domain in
    // request form followed by its `watchRelatedAddr`, with "signId" (MD5 of
    // "<liveId>_<livePwd>") added to the query when the live is protected.
    static std::string watchAddress(const std::string &domain, const std::string &liveText);
    // Whether what the user typed is the live's password: the lower-case
    // MD5 hex of the text against `livePwd`, whose hex digits may come in
    // either case; compared in constant time.
    static bool passwordMatches(const QString &typed, const std::string &livePwd);
    // The live's JSON text without its password digest, as it may go on the
    // bus.
    static std::string withoutPassword(const std::string &liveText);
    // The portal's play page of a recording; empty for a failed answer and
    // for an address that is not https on the service's host (`domain`,
    // when known).
    static QUrl recordPlayLink(const slothjson::RRecordPlayUrl_Response_t &reply,
                               const std::string &domain);

    // For the page's own tests and the screenshots.
    LiveNavigationList *navigation() const { return m_nav; }
    QLineEdit *searchField() const { return m_search; }
    LiveTitleBar *titleBar() const { return m_titleBar; }
    QStackedWidget *stack() const { return m_stack; }
    PelmarkLivePage *livePage() const { return m_livePage; }
    PelmarkRecordParentPage *recordPage() const { return m_recordPage; }
    // Null once the host has deleted the live pane it sits on.
    RLivePasswordBox *passwordBox() const;
    RTipDialog *tipDialog() const { return m_tip.data(); }
    ZQTipNewWidget *cancelConfirmation() const { return m_cancelConfirm.data(); }
    std::string pendingCancelRecord() const { return m_pendingRecord; }
    RLivePlayBusiness *playBusiness() const { return m_play; }
    float ratio() const { return m_ratio; }

Q_SIGNALS:
    void signal_titleBarButtonClicked(int flag);
    void signal_livelistWatch(const std::string &strWatchLiveRequest);
    void signal_startGlobalSearch();
    void signal_getLiveList();
    void signal_getRecordList();
    void signal_getShareRecordList();
    void signal_WatchRecord(const std::string &recordId);
    void signal_createRecorder(const std::string &recordId);
    void signal_downloadRecord(const std::string &taskId, const std::string &confName,
                               const std::string &startTime);
    void signal_ShareRecord(const std::string &recordId);
    void signal_CancelShare(const std::string &recordId);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void slot_listWidgetItemClicked(int index);
    void slot_onWatchLive(const std::string &data);
    void slot_onComparePassword(const QString &strPwd);
    void slot_onWatchRecord(const std::string &data);
    void slot_CancelShare(const std::string &recordId);
    void slot_TipAccept();
    void slot_TipCancel();

private:
    void watchLive(const std::string &liveText);
    void showTip(const QString &text);
    RLivePlayBusiness *playBusinessOrNew();

    float m_ratio = 1.0f;
    // The page's two halves: the host may take them into its own frame and
    // delete them with it, or give them back parentless; whatever is left of
    // them goes with the page.
    QPointer<QWidget> m_listPane;
    QPointer<QWidget> m_rightPane;
    QVBoxLayout *m_listLayout = nullptr;
    QLineEdit *m_search = nullptr;
    LiveNavigationList *m_nav = nullptr;
    LiveTitleBar *m_titleBar = nullptr;
    QStackedWidget *m_stack = nullptr;
    PelmarkRecordParentPage *m_recordPage = nullptr;
    PelmarkLivePage *m_livePage = nullptr;
    // On the live page: the host may delete it with the right pane, in its
    // own frame, before the page goes.
    QPointer<RLivePasswordBox> m_passwordBox;
    QPointer<RTipDialog> m_tip;
    std::string m_liveDomain;
    RLivePlayBusiness *m_play = nullptr;
    QPointer<ZQTipNewWidget> m_cancelConfirm;
    // The record whose share cancellation awaits confirmation.
    std::string m_pendingRecord;
    // The protected live whose password box is open.
    std::string m_protectedLive;
    QStringList m_captions;
    QStringList m_icons; // the entries' icon names in the shared set
};

} // namespace Lives
