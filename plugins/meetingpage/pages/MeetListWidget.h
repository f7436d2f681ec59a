#pragma once

#include "messages/PelmarkListDetial_t.h"
#include "messages/PelmarkLists_t.h"
#include "messages/RDictionaryGetResponse_t.h"
#include "messages/RDictionaryInfo_t.h"
#include "messages/RShareConfAddress_t.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QListView;
class QMovie;
class QPushButton;
class QStackedWidget;
#include "platform/guikit/RTipDialog.h"
#include "plugins/meetingpage/meetlist/DeleteMeetWidget.h"

namespace Pelmark {

class MeetDetialPage;
class MeetListHead;
class MeetListHistoryPage;
class MeetListMineWidget;
class MeetingPageHead;
class NoMeetListHistoyPage;
class RMeetRowDelegate;
class RMeetRowsModel;
class ScheduleMeeting;

// The meeting list: two tabs (all meetings, the ones the user arranged), a
// meeting's detail, the empty and the waiting views. It asks for what it
// shows through its signals; the host answers with setMeetList and
// showMeetDetail.
class MeetListWidget : public QWidget
{
    Q_OBJECT
public:
    enum View {
        EmptyView = 0,
        FirstTab = 1,
        SecondTab = 2,
        DetailView = 3,
        EditView = 4,
        WaitView = 5
    };

    explicit MeetListWidget(QWidget *parent = nullptr);
    ~MeetListWidget() override;

    // The JSON text of a delete or read request for one meeting.
    static std::string operatorRequest(const QString &appId, const QString &confId);
    // The JSON text of a create or edit request carrying the whole meeting.
    static std::string modifyRequest(const QString &appId,
                                     const slothjson::PelmarkListDetial_t &detail);

    void clearMeetLists();
    void showWaitPage();
    void showEmptyPage();
    void setMeetList(const slothjson::PelmarkLists_t &lists);
    void showMeetDetail(const slothjson::PelmarkListDetial_t &detail);
    void returnToMeetList();
    void selectArrangedTab();
    void setJoinAllowed(bool enabled);
    void setEditAllowed(bool enabled) { m_editEnabled = enabled; }
    void setOpenReason(int reason) { m_openReason = reason; }
    bool isEditUnsaved() const;
    ScheduleMeeting *editWidget() const { return m_editForm; }
    QPushButton *detailEditButton() const;
    void translatorUI();
    // On the application's quit: the detail window, the editor (its input
    // dropped, back to the detail) and every prompt go.
    void hideDetailPopup();
    void closeEdit();
    void hidePopups();
    // The service's dictionary (the repeat rates on offer) for the editor.
    void setAsrDictionary(const slothjson::RDictionaryGetResponse_t &dictionary);
    // The notification dictionary for the detail and the editor.
    void setNoticeDictionary(const slothjson::RDictionaryInfo_t &info);
    // Speech recognition offered by the service: its captions on the detail.
    void setSpeechRecognitionOption(int enabled, const QString &language);
    MeetDetialPage *detailPage() const { return m_detailPage; }
    const slothjson::PelmarkListDetial_t &currentMeetDetail() const { return m_detail; }
    // Puts the text on the clipboard and tells the user.
    void copyShareText(const std::string &text);
    // Builds the meeting's join link(s) from the addresses and copies them;
    // an address that is not a usable link is reported, nothing is copied.
    void showShareAddress(const slothjson::RShareConfAddress_t &address);
    static QString shareText(const slothjson::RShareConfAddress_t &address, bool &ok);

    int currentView() const;
    int currentTab() const;
    QListView *tabList(int tab) const;
    RMeetRowsModel *tabModel(int tab) const;
    RMeetRowDelegate *tabDelegate(int tab) const;
    QPushButton *tabButton(int tab) const;
    QWidget *detailView() const;
    QPushButton *detailJoinButton() const;
    QPushButton *detailDeleteButton() const;
    QPushButton *detailShareButton() const;
    DeleteMeetWidget *deleteDialog() const { return m_deleteDialog; }
    MeetListHead *listHead() const { return m_listHead; }
    MeetingPageHead *pageHead() const { return m_pageHead; }
    // Which head shows: 0 the tabs, 1 the action bar.
    int currentHead() const;
    // The editor's return (the head bar's), and the prompt it asks when
    // something changed.
    QPushButton *editBackButton() const;
    DeleteMeetWidget *backDialog() const { return m_backDialog; }
    RTipDialog *tipDialog() const { return m_tip; }
    QMovie *loadingMovie() const { return m_loadingMovie; }
    QLabel *loadingLabel() const { return m_loadingLabel; }

Q_SIGNALS:
    void signal_titleBarButtonClicked(int flag);
    void signal_getMeetList(const QString &id);
    void signal_getMeetListDetial(const QString &id);
    void signal_joinMeetingOwner(const QString &conferenceName, const QString &conferencePwd);
    // A join by number only: the host asks the service for a password first.
    void signal_getMeetingHasPwd(const QString &conferenceName);
    void signal_deleteMeetingConfid(const QString &conferenceName);
    void signal_ShareAddress(const QString &id, const QString &pwd);
    void signal_MeetListDetial(const slothjson::PelmarkListDetial_t &detial);
    void signal_EditMeetconf();
    void signal_EditMeetCancel();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private Q_SLOTS:
    void slot_showMyHistoryPage(int flag);
    void slot_HeadButton(int id);

private:
    void selectTab(int tab);
    // The head that goes with the content on show.
    void updateHead();
    void askPasswordAndJoin(const QString &number);
    void showInMeetingTip();
    // The animation runs exactly while the loading page is on show.
    void updateLoadingMovie();
    void join(const slothjson::RMeetListItem_t &meeting);
    void joinNumber(const QString &number, const QString &password);
    void openMore(const QString &confId);
    void askDelete();
    void returnFromEdit();
    void showNotice(const QString &text, int level);
    // "Share link copied", centred beside the home window when `placed`.
    void showCopiedNotice(bool placed);

    QStackedWidget *m_heads = nullptr;
    MeetListHead *m_listHead = nullptr;
    MeetingPageHead *m_pageHead = nullptr;
    QStackedWidget *m_views = nullptr;
    NoMeetListHistoyPage *m_empty = nullptr;
    MeetListHistoryPage *m_allPage = nullptr;
    MeetListMineWidget *m_minePage = nullptr;
    MeetDetialPage *m_detailPage = nullptr;
    ScheduleMeeting *m_editForm = nullptr;
    QLabel *m_waitText = nullptr;
    QLabel *m_loadingLabel = nullptr;
    QMovie *m_loadingMovie = nullptr;
    QPointer<DeleteMeetWidget> m_deleteDialog;
    QPointer<DeleteMeetWidget> m_backDialog;
    QPointer<RTipDialog> m_tip;
    slothjson::PelmarkLists_t m_lists;
    slothjson::PelmarkListDetial_t m_detail;
    bool m_detailOwner = false;
    int m_openReason = -1;
    bool m_joinEnabled = true;
    bool m_editEnabled = true;
    float m_ratio = 1.0f;
};

} // namespace Pelmark
