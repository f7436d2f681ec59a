#pragma once

#include "platform/plugincore/VarnostModule.h"

#include "foundation/monitors/ZQNetworkMonitor.h"
#include "messages/RCompanyConfigV3_t.h"
#include "messages/RMemberListNew_t.h"
#include "messages/RMessage_t.h"
#include "messages/RScheduleContact_t.h"
#include "platform/plugincore/RWorkerThread.h"
#include "plugins/home/VarnostThreadObject.h"

#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>

#include <map>
#include <string>

class BelvordLoadFailedTip;
class BelvordUploadPercentTip;
class CustomButton;
class ListWidget;
class ListWidgetLabel;
class PelmarkRemind;
class QAction;
class QLabel;
class QMenu;
class QStackedWidget;
class QTimer;
class QTranslator;
class RPluginConfig;
class RQtProcess;
class RTipDialog;
class RTipWidget;
class SearchWidget;
class VarnostMenu;
class VarnostPlugin;

// The home window: the pages of the page plug-ins behind a navigation bar, a
// tool bar and a more menu, the message-service banner, the address-book
// tips, meeting reminders, the tray and the global search. Everything runs
// on the GUI thread; the network monitor and the roster reader report by
// queued signals.
class HomePage : public VarnostModule
{
    Q_OBJECT
public:
    explicit HomePage(RPluginConfig *config, QWidget *parent = nullptr);
    ~HomePage() override;

    // VarnostModule
    bool add(VarnostPlugin *plugin) override;
    const VarnostPlugin *get(const QString &sign) override;
    bool update(const QString &sign, VarnostPlugin *plugin) override;
    bool remove(const QString &sign) override;
    void setActive(QString sign, const bool &minimise, int screen) override;
    void loadPlugins(int mode) override;
    void setPluginLoadedInfo(const std::string &info) override;
    void updateModule() override;
    void showWindow() override;
    void hideWindow() override;
    bool WindowIsVisible() override;
    void setHomePageNeedShow(bool show) override;
    void closeWindow() override;

    bool setCurrentPage(const QString &sign);
    void getPersonalInfo();
    void getRosterDisplay();
    QString getAppIdFromConfig() const;
    void setStyleRatio(const float &ratio);

    // Read-only views for the program's own checks and the tests.
    QWidget *form(const char *objectName) const;
    ListWidgetLabel *navigationBar() const;
    ListWidgetLabel *personalEntry() const;
    ListWidget *toolBar() const;
    QStackedWidget *pageStack() const;
    QStackedWidget *thirdLevelStack() const;
    VarnostMenu *moreMenu() const;
    QSystemTrayIcon *trayIcon() const;
    QMenu *trayMenu() const;
    BelvordUploadPercentTip *percentTip() const;
    BelvordLoadFailedTip *failedTip() const;
    RTipDialog *finishedTip() const;
    RTipWidget *tipWidget() const;
    SearchWidget *searchWidget() const;
    // The address book's members are loaded for the search; a read is under way.
    bool rosterMembersLoaded() const { return m_rostersLoaded; }
    bool rosterReading() const { return m_rosterReading; }
    QMap<QString, PelmarkRemind *> reminders() const;
    bool isSearching() const;
    QString nickname() const;
    float ratio() const;

Q_SIGNALS:
    void listWidgetItemClicked(int group, int index);

public Q_SLOTS:
    void slot_personalObj_hovered(bool state);
    void slot_personalObj_pressed(bool state);
    void slot_narBarListWidget_itemClicked(int index);
    void slot_toolBarListWidget_itemClicked(int index);
    void slot_moreBtn_clicked(bool flag);
    void slot_titleBarButtonClicked(int button);
    void slot_messageReceived(const std::string &msg);
    void slot_menu_clicked(int index);
    void slot_on_activatedSysTrayIcon(QSystemTrayIcon::ActivationReason reason);
    void slot_trayMenu_hover(QAction *action);
    void slot_trayMenu_triggered(QAction *action);
    void slot_itemClicked_searchListView(QString title, QString uniqueid, QString parentid);
    void show_Index(int index);
    void slot_timeout();
    void slot_onNetworkStatusChange(const bool &bOnline);
    void slot_getDataFinished(bool needUpdate);
    void slot_personalObj_itemClicked(int index);
    void slot_meetingremind_joinin(QString _qstrInfo);
    void slot_meetingremind_Close(QString _qstrkey);
    void slot_showRosterLoadPercent();
    void slot_addressbook_reLoad();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    // Form and look.
    void setupForm();
    void setStyle(const QString &path);
    void setUIAccessibleName();
    bool readConfigFromFile();
    bool loadTranlateFile();
    void initUI();
    QString appName() const;

    // Registry.
    QList<VarnostPlugin *> &groupList(int group);
    // Shows the "more" button only while a more-menu plug-in is filed.
    // The place of a More-menu plug-in among the others, by its name.
    static int moreMenuRank(const QString &name);
    void refreshMoreButton();
    int addItem(const int &group, const QList<QIcon> &icons, const QString &name,
                VarnostPlugin *plugin);
    VarnostPlugin *getItem(int group, int row) const;
    bool updateItem(int group, int row, VarnostPlugin *plugin);
    bool removeItem(int group, int row);
    QString loadPluginIcon(VarnostPlugin *plugin);
    bool loadAllPluginIcon();
    void release(VarnostPlugin *plugin);

    // Pages.
    bool createPluginWidget(VarnostPlugin *plugin);
    bool createActivePluginWidget(QString sign);
    bool createGroupWidgets(int group, bool skipActive);
    bool createAllPluginWidgetExceptMore();
    void loadAddressBook();
    void loadCallIn();
    void showMoreMenuPlugin(QString sign);
    void hidePluginWidget(bool clear);
    // The title-bar plug-in's panel beside the avatar while the pointer
    // rests on it (shown true), hidden again when it leaves.
    void showPersonalPanel(bool shown);
    VarnostPlugin *titleBarPlugin() const;
    void show_scheduleMeetingPage();
    void show_systemsettinggenPage();
    void showStackPage(VarnostPlugin *plugin);
    void repolishStack();
    int navigationRowOf(const QString &sign) const;

    // Bus.
    QString send(const char *sign, const char *endpoint, const char *to, const char *from,
                 int schema, int action, const std::string &data);
    void getMeetList();
    void getLiveList();
    void getRecordList();
    void getShareRecordList();

public:
    // The start of the record period ("/request/recordsday" of zqapp.ini,
    // 365 days unless set) in milliseconds since 1970; -1 for no period.
    static qint64 getTimeStampBeforeNow();

private:
    // Tips and reminders.
    void HideRemindWidget();
    void initRosterLoadPercentTip();
    void openRosterLoadPercentTip();
    void stopPercentTipWaiting();
    void updateRosterLoadPercent(const int &percent);
    void showRosterLoadFinishedTip();
    void showRosterLoadFailed();
    void showTipWidget(int code);
    void createReminder(const std::string &data);

    // Close path.
    void createTrayMenu();
    void createTrayIcon();
    void closeToGetMeetingState();
    void closeToTrayReq();
    void closeToTrayRsp(const slothjson::RMessage_t *message);
    void quitHomePage(const bool &flag);
    void clearUiData();
    void startRosterRead();

    // Search.
    void initSearchWidget();
    void initSearchData();
    void startSearch();
    // Ends a search: its page leaves the stack, and the stack shows page
    // `back` (none: the caller shows the page it wants).
    void endSearch(int back);

    QList<VarnostPlugin *> m_groups[5];
    QMap<QString, QList<int>> m_signIndex;
    QMap<QString, int> m_navigationIndex;
    int m_lastNavigationRow = 0;
    RPluginConfig *m_config = nullptr;
    QList<QAction *> m_trayActions;
    VarnostMenu *m_moreMenu = nullptr;
    RQtProcess *m_process = nullptr;
    QPoint m_dragOffset;
    QMenu *m_trayMenu = nullptr;
    QSystemTrayIcon *m_trayIcon = nullptr;
    QTranslator *m_translator = nullptr;
    float m_ratio = 0.0f;
    bool m_meetingState = true;
    bool m_closeAbandoned = false;
    SearchWidget *m_searchWidget = nullptr;
    bool m_searching = false;
    ListWidget *m_hiddenList = nullptr;
    int m_versionUpdateRow = -1;
    QString m_activePlugin;
    QTimer *m_timer = nullptr;
    bool m_meetingListLoaded = false;
    bool m_addressBookLoaded = false;
    bool m_liveListLoaded = false;
    bool isCancel = false;
    bool m_updateFlags[3] = {false, false, false};
    bool m_pagesCreated = false;
    bool m_titleBarClosePending = false;
    bool m_closeEventPending = false;
    // The monitor polls on a thread of its own that the window never waits
    // for: its end stops the poll loop, which ends the thread once the poll
    // under way returns; what the monitor reports then goes with the window.
    ZQ::ZQNetworkMonitor *const m_networkMonitor;
    RWorkerThread m_networkThread;
    int m_pluginLoadMode = 0;
    bool m_dragging = false;
    slothjson::RScheduleContact_t m_scheduleRequest;
    std::string m_pluginLoadedInfo;
    bool m_minimiseAllowed = true;
    bool m_needShow = true;
    // The roster reader reads on a thread of its own that the window never
    // waits for; one read at a time is under way. A read that a log-out
    // overtook is dropped by its generation.
    VarnostThreadObject *const m_threadObject;
    RWorkerThread m_rosterThread;
    bool m_rosterReading = false;
    quint64 m_rosterGeneration = 0;
    quint64 m_rosterReadGeneration = 0;
    std::map<std::string, slothjson::RMemberListNew_t> m_rosterMembers;
    bool m_rostersLoaded = false;
    bool m_rosterFinished = false;
    BelvordUploadPercentTip *m_percentTip = nullptr;
    RTipDialog *m_finishedTip = nullptr;
    BelvordLoadFailedTip *m_failedTip = nullptr;
    bool IsFirstLoadRoster = false;
    bool m_rosterLoadFailed = false;
    bool m_showPercentOnFirstShow = true;
    bool m_languageChinese = true;
    QString m_translationFile;
    QString m_nickname;
    RTipWidget *m_tipWidget = nullptr;
    QMap<QString, PelmarkRemind *> m_reminders;
    slothjson::RCompanyConfigV3_t m_rosterDisplaySettings;

    // Form widgets (owned by the window through Qt's parent chain).
    QWidget *m_wrongWidget = nullptr;
    QWidget *m_wrCenterWidget = nullptr;
    QLabel *m_wLabelIco = nullptr;
    QLabel *m_wTipLabel = nullptr;
    QWidget *m_homePageWidget = nullptr;
    QWidget *m_leftWidget = nullptr;
    ListWidgetLabel *m_personalObj = nullptr;
    ListWidgetLabel *m_narBar = nullptr;
    ListWidget *m_toolBar = nullptr;
    CustomButton *m_moreBtn = nullptr;
    QStackedWidget *m_stackedWidget = nullptr;
    QStackedWidget *m_threeLevelStackedWidget = nullptr;
    class QVBoxLayout *m_verticalLayout3 = nullptr;
    class QVBoxLayout *m_verticalLayout = nullptr;
};
