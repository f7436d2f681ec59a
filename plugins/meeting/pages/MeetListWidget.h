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
#include "plugins/meeting/meetlist/DeleteMeetWidget.h"

namespace Pelmark {

class MeetDetialPage;
class RArrangeDelegate;
class RArrangeModel;
class RMeetListDelegate;
class RMeetListModel;
class RMeetRowDelegate;
class RMeetRowsModel;
class MeetingHeader;
class ScheduleMeeting;

// The meeting list: two tabs (all meetings, the ones the user arranged), a
// meeting's detail, the empty and the waiting views. It asks for what it
// shows through its signals; the host answers with showMeetingLists and
// showDetail.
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

    void clearLists();
    void showLoading();
    void showListFailed();
    void showMeetingLists(const slothjson::PelmarkLists_t &lists);
    void showDetail(const slothjson::PelmarkListDetial_t &detail);
    void showDetailFailed();
    void selectArrangedTab();
    void setJoinEnabled(bool enabled);
    void setEditEnabled(bool enabled) { m_editEnabled = enabled; }
    void setOpenReason(int reason) { m_openReason = reason; }
    bool isEditingUnsaved() const;
    ScheduleMeeting *editForm() const { return m_editForm; }
    QPushButton *detailEditButton() const { return m_detailEdit; }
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
    const slothjson::PelmarkListDetial_t &currentDetail() const { return m_detail; }
    // Puts the text on the clipboard and tells the user.
    void copyShareText(const std::string &text);
    // Builds the meeting's join link(s) from the addresses and copies them;
    // an address that is not a usable link is reported, nothing is copied.
    void showShareAddress(const slothjson::RShareConfAddress_t &address);
    static QString shareText(const slothjson::RShareConfAddress_t &address, bool &ok);

    int currentView() const;
    int currentTab() const { return m_tab; }
    QListView *tabList(int tab) const { return tab == 0 ? m_allList : m_mineList; }
    RMeetRowsModel *tabModel(int tab) const;
    RMeetRowDelegate *tabDelegate(int tab) const;
    QPushButton *tabButton(int tab) const { return tab == 0 ? m_allTab : m_mineTab; }
    QWidget *detailView() const { return m_detailView; }
    QPushButton *detailJoinButton() const { return m_detailJoin; }
    QPushButton *detailDeleteButton() const { return m_detailDelete; }
    QPushButton *detailShareButton() const { return m_detailShare; }
    DeleteMeetWidget *deleteDialog() const { return m_deleteDialog; }
    // The editor's return, and the prompt it asks when something changed.
    QPushButton *editBackButton() const { return m_editBack; }
    DeleteMeetWidget *backDialog() const { return m_backDialog; }
    RTipDialog *tipDialog() const { return m_tip; }
    QMovie *loadingMovie() const { return m_loadingMovie; }
    QLabel *loadingLabel() const { return m_loadingLabel; }

Q_SIGNALS:
    void signal_titleBarButtonClicked(int flag);
    void signal_getMeetList(const QString &id);
    void signal_getMeetListDetial(const QString &id);
    void signal_joinMeetingOwner(const QString &conferenceName, const QString &conferencePwd);
    void signal_deleteMeetingConfid(const QString &conferenceName);
    void signal_ShareAddress(const QString &id, const QString &pwd);
    void signal_MeetListDetial(const slothjson::PelmarkListDetial_t &detial);
    void signal_EditMeetconf();
    void signal_EditMeetCancel();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void selectTab(int tab);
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

    MeetingHeader *m_header = nullptr;
    QWidget *m_tabs = nullptr;
    QPushButton *m_allTab = nullptr;
    QPushButton *m_mineTab = nullptr;
    QStackedWidget *m_views = nullptr;
    QLabel *m_emptyText = nullptr;
    QListView *m_allList = nullptr;
    QListView *m_mineList = nullptr;
    RMeetListModel *m_allModel = nullptr;
    RMeetListDelegate *m_allDelegate = nullptr;
    RArrangeModel *m_mineModel = nullptr;
    RArrangeDelegate *m_mineDelegate = nullptr;
    QWidget *m_detailView = nullptr;
    MeetDetialPage *m_detailPage = nullptr;
    QPushButton *m_detailBack = nullptr;
    QPushButton *m_detailJoin = nullptr;
    QPushButton *m_detailDelete = nullptr;
    QPushButton *m_detailShare = nullptr;
    QPushButton *m_detailEdit = nullptr;
    ScheduleMeeting *m_editForm = nullptr;
    QLabel *m_waitText = nullptr;
    QLabel *m_loadingLabel = nullptr;
    QMovie *m_loadingMovie = nullptr;
    QPointer<DeleteMeetWidget> m_deleteDialog;
    QPointer<DeleteMeetWidget> m_backDialog;
    QPushButton *m_editBack = nullptr;
    QPointer<RTipDialog> m_tip;
    slothjson::PelmarkLists_t m_lists;
    slothjson::PelmarkListDetial_t m_detail;
    int m_tab = 0;
    int m_openReason = -1;
    bool m_joinEnabled = true;
    bool m_editEnabled = true;
    float m_ratio = 1.0f;
};

} // namespace Pelmark
