#pragma once

#include "messages/RMemberListNew_t.h"
#include "messages/RParticipant_t.h"
#include "messages/RRosterGroups_t.h"
#include "messages/RRostersRestful_Response_t.h"
#include "messages/RRtcClientConfigRsp_t.h"
#include "platform/plugincore/RWorkerThread.h"
#include "platform/plugincore/VarnostPlugin.h"
#include "plugins/addressbook/BelvordThreadObject.h"
#include "plugins/addressbook/RContactsListWidget.h"

#include <QIcon>
#include <QModelIndex>
#include <QPointer>
#include <QWidget>

#include <map>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QStackedWidget;
class QStandardItem;
class QStandardItemModel;
class QTreeView;
class QTranslator;
class RPluginConfig;
class RTipDialog;
class BelvordBackGround;
class BelvordLoadPercentTip;
class BelvordLoading;
class RContactDetailWidget;

namespace slothjson {
struct RRosterGroup_t;
} // namespace slothjson

// The address book's page widget. The home frame embeds its two halves: the
// department panel ("wgtDepartment": company line, search box, department
// tree) and the content stack ("stackedWidget": contacts, details, loading,
// background), each content page with its own title strip whose minimise
// and close reach the home frame through titleBarClicked. It follows the roster download by pushes,
// reads departments and members on its loading thread and child groups on expansion.
class BelvordWindow : public VarnostPluginWidget
{
    Q_OBJECT
public:
    enum ContentPage { PageContacts = 0, PageDetails = 1, PageLoading = 2, PageBackground = 3 };

    explicit BelvordWindow(RPluginConfig *config, QWidget *parent = nullptr);
    ~BelvordWindow() override;

    void initWidget(const std::string &info);
    void updateWidget();
    void clearWidget();
    void updateData();
    QWidget *secondLevelWidget();
    QWidget *threeLevelWidget();

    // State the tests read.
    int contentPage() const;
    int treePage() const;
    bool loadError() const { return m_bLoadError; }
    bool initFinished() const { return m_bInitFinished; }
    bool rosterDataReady() const { return m_rosterDataReady; }
    bool reloading() const { return m_reloading; }
    // A request was handed to the worker and its answer has not come.
    bool threadRunning() const { return m_running; }
    // A node's child-group read is under way (the node shows it is loading).
    bool expansionPending() const { return !m_expansions.empty(); }
    QStandardItemModel *departmentModel() const { return m_departmentModel; }
    QTreeView *departmentView() const { return m_departmentView; }
    RContactsListWidget *contactsList() const { return m_contacts; }
    RContactDetailWidget *contactDetails() const { return m_details; }
    BelvordLoadPercentTip *loadPercentTip() const { return m_percentTip; }
    QString companyName() const;

    QIcon treeIcon(bool department) const;
    QStandardItem *addBookItem(int bookId, const std::string &name);
    QStandardItem *addGroupItem(QStandardItem *parent, int bookId, int groupId,
                                const std::string &name);
    QStandardItem *findItemById(QStandardItem *start, int id) const;
    QStandardItem *findItemByIdAndKind(int id, int kind) const;
    QStandardItem *findGroupInBook(QStandardItem *book, int id) const;
    QModelIndex findGroupIndex(const QModelIndex &start, const QString &id) const;
    void clearTree();
    void buildTreeFromMemberGroups(const std::vector<slothjson::RRosterGroup_t> &groups);
    void mergeRosterGroups(const std::vector<slothjson::RRosterGroups_t> &list, bool clear);
    void updateRostersInfo(const slothjson::RRostersRestful_Response_t &books);
    void getMemberListByGroupId(const std::string &bookId, int groupId);
    // Reads an expanded group's child groups on the worker.
    void getSubGroupsByGroupId_V2(QStandardItem *group);

Q_SIGNALS:
    void signal_showContactsCurDepartment(
        const std::vector<std::pair<std::string, std::string>> &mapList, const std::string &bookId);

public Q_SLOTS:
    void slot_showSelectedContactDetailInfo(const ContactItemData &contactdata);
    void slot_backClickedToContactList();
    void slot_onCollapsedChanged(const QModelIndex &index);
    void slot_CurDepartmentChanged(const QModelIndex &current, const QModelIndex &previous);
    void slot_messageReceived(const std::string &message);
    void slot_getMemberListByGroupId(int nLevel, const std::string &strbookId,
                                     const std::string &strGroupId);
    void slot_participateinvite(const QString &memberId, const QString &name);
    void slot_onExpandedChanged(const QModelIndex &index);
    void slot_getDataFinished(BelvordThreadObject::RType type, bool needUpdate, quint64 generation);
    void slot_addressbook_reLoad();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setContentPage(int page);
    void setTreePage(int page);
    void startLoadingThread();
    void requestDepartmentList();
    void requestRosters();
    void requestMemberDetail(const std::string &rosterId, const std::string &memberId);
    void updateMemberDetail(const std::string &data);
    void requestCompanyConfig();
    void requestPersonalInfo();
    void showDepartmentPath(const std::string &name, const std::string &id);
    void showTip(const QString &text, int level);
    void expandTopLevelQuietly();
    QString elideText(const QFont &font, const QString &text, int width) const;
    void onRosterFinished(const std::string &data);
    void onPercent(const std::string &data);
    void onLoadFailed();
    void onReloadPush();
    void onSearchItemClicked(const std::string &data);
    void onSubGroupsRead(quint64 token, const std::vector<slothjson::RRosterGroups_t> &groups);
    void endLoading(QStandardItem *group);

    RPluginConfig *const m_pluginConfig;
    float m_displayRatio = 1.0f;
    QTranslator *m_translator = nullptr;
    QPointer<QWidget> m_departmentPanel;
    QPointer<QStackedWidget> m_contentStack;
    QStackedWidget *m_treeStack = nullptr;
    QTreeView *m_departmentView = nullptr;
    QLabel *m_companyName = nullptr;
    QLineEdit *m_searchEdit = nullptr;
    BelvordLoadPercentTip *m_percentTip = nullptr;
    RContactsListWidget *m_contacts = nullptr;
    RContactDetailWidget *m_details = nullptr;
    BelvordLoading *m_loading = nullptr;
    BelvordBackGround *m_background = nullptr;
    RTipDialog *m_tipDialog = nullptr;
    QStandardItemModel *m_departmentModel = nullptr;

    // The worker reads on a thread of its own that the window never waits
    // for; one request at a time is under way (m_running), the next waits
    // for its answer. The window's end leaves a read under way to finish
    // there.
    BelvordThreadObject *const m_threadObject;
    RWorkerThread m_thread;
    bool m_running = false;
    // Bumped by every clearWidget: answers of runs started before it belong
    // to the previous login and are dropped.
    quint64 m_generation = 0;
    bool m_resetAfterRun = false;

    slothjson::RRtcClientConfigRsp_t m_companyConfig;
    std::vector<slothjson::RRosterGroups_t> m_rosterGroups;
    slothjson::RMemberListNew_t m_memberList;
    slothjson::RParticipant_t m_inviteParticipant;
    bool m_rosterDataReady = false;
    bool m_firstLoad = true;
    bool m_memberRequestPending = false;
    bool m_rosterRequestPending = false;
    bool m_skipNextPathSignal = false;
    bool m_bookSelected = false;
    bool m_searchLocatePending = false;
    QString m_searchRosterId;
    QString m_searchGroupId;
    QString m_selectedGroupId;
    // The reads of expanded groups' child groups under way, by their mark,
    // each with the loading row its group shows: an answer for a group
    // collapsed meanwhile, of an earlier read or from before a reset of the
    // tree finds no mark or no row.
    std::map<quint64, QPersistentModelIndex> m_expansions;
    quint64 m_expansionToken = 0;
    bool m_isCanceled = false;
    bool m_reloading = false;
    bool m_bInitFinished = false;
    bool m_bLoadError = false;
    // The member request that came while the thread ran: the latest wins.
    std::string m_pendingBookId;
    int m_pendingGroupId = -1;
    DepartmentPath m_pendingPath;
    DepartmentPath m_nextPath;
};
