#pragma once

#include "messages/PelmarkListDetial_t.h"
#include "messages/RDictionaryGetResponse_t.h"
#include "messages/RDictionaryInfo_t.h"
#include "messages/RParticipantsUIOption_t.h"
#include "messages/RPluginLoadedInfo_t.h"
#include "messages/RRtcClientConfigRsp_t.h"
#include "messages/RRtcLoginUserData_t.h"
#include "messages/RRtcScheduleListRequestData_t.h"
#include "platform/plugincore/PelmarkPagePluginWidget.h"
#include "plugins/meetingpage/widgets/ClipBoardMananger.h"

#include <QDateTime>
#include <QMap>
#include <QPointer>
#include <QStringList>

#include <string>

class QLineEdit;
class QStackedWidget;
class QTimer;
class QTranslator;
class RPluginConfig;
#include "platform/guikit/RTipDialog.h"
#include "platform/plugincore/RQtProcess.h"

namespace Pelmark {

class JoinMeetingPage;
class ListWidget;
class MeetListWidget;
class ScheduleMeeting;
class StartMeetingPage;

// The meeting page host: the navigation list (left column) and the page stack
// (right column) with the join, start, schedule and list pages. It talks to
// the rest of the program only over the host's message process.
class MeetingWidget : public PelmarkPagePluginWidget
{
    Q_OBJECT
public:
    explicit MeetingWidget(RPluginConfig *config, QWidget *parent = nullptr);
    ~MeetingWidget() override;

    void initWidget(const std::string &loadedInfo);
    void updateWidget();
    void clearWidget();
    QWidget *secondLevelWidget();
    QWidget *threeLevelWidget();

    void joinMeet(const slothjson::RCmdConfData_t &data) override;
    void startMeet(const slothjson::RCmdConfData_t &data) override;

    void showTipWidget(const QString &text, int level);

    // For the page's own tests and the screenshots.
    ListWidget *navigation() const { return m_list; }
    QStackedWidget *pageStack() const { return m_stack; }
    JoinMeetingPage *joinPage() const { return m_joinPage; }
    StartMeetingPage *startPage() const { return m_startPage; }
    MeetListWidget *listPage() const { return m_listPage; }
    ScheduleMeeting *schedulePage() const { return m_schedulePage; }
    RTipDialog *tipDialog() const { return m_tipDialog; }
    ClipBoardMananger *copyPopup() const { return m_copyPopup; }
    // The "/meeting/shareInviteInfo" setting: after a meeting was scheduled,
    // show its invitation instead of a plain confirmation.
    void setShareInvite(bool share) { m_shareInvite = share; }
    QLineEdit *searchField() const { return m_search; }
    QString currentPageKey() const { return m_currentPageKey; }
    bool inMeeting() const { return m_inMeeting; }
    int rosterTickCount() const { return m_tickCount; }
    QStringList navigationKeys() const { return m_navKeys; }
    QStringList navigationIcons() const { return m_navIcons; }
    float ratio() const { return m_ratio; }

public Q_SLOTS:
    // The schedule form's add buttons: the address-book chooser once the
    // address book is there (a tip otherwise).
    void slot_locationAdd();
    void slot_participantAdd();
    void slot_locationSub(const slothjson::RParticipants_t &pmembers);
    void slot_participantSub(const slothjson::RParticipants_t &members);
    void slot_meetlistLocationSub(const slothjson::RParticipants_t &pmembers);
    void slot_meetlistParticipantSub(const slothjson::RParticipants_t &members);
    // One 400 ms tick of the address-book progress stand-in (0 to 99).
    void slot_tickTimeout();
    void slot_startMeeting(bool checked);
    void slot_messageReceived(const std::string &msg);
    void slot_listWidgetItemClicked(int index);
    void slot_getMeetList();
    void slot_getMeetListDetial(const QString &id);
    void slot_deleteMeet(const QString &id);
    void slot_getMeetListHasPwd(const QString &conferenceName);
    void slot_joinMeetingOwner(const QString &conferenceName, const QString &conferencePwd);
    void slot_getMeetingHasPwd(const QString &conferenceName);
    void slot_joinMeeting(const QString &strMeetId, const QString &strNickName,
                          const QString &strPassword);
    void slot_searchBtnClicked();
    void slot_systemgeosettingclicked(bool checked);
    void slot_returnMeeting();
    void slot_schedulemeetingcommit(const slothjson::PelmarkListDetial_t &detial);
    void slot_ShareAddressShow(const QString &id, const QString &pwd);
    void slot_updateMeetListDetial(const slothjson::PelmarkListDetial_t &detial);
    void slot_getShareAddressShow(const QString &id, const QString &pwd);
    void slot_cutSuccess();
    void slot_getShareAddress(const QString &id, const QString &pwd);
    void slot_determine();
    void slot_cancle();
    void timeoutHQ();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void send(const char *sign, const char *endpoint, const char *to, const char *from, int action,
              const std::string &data = std::string());
    void initNavigation();
    void initUI();
    int createStartMeetingPage();
    int createScheduleMeetingPage();
    int createMeetListWidgetPage();
    void setschemeetingpagedata();
    void translatorUI(bool isChinese);
    void applyJoinDefaults();
    void applyStartDefaults();
    void startSearch();
    bool loadTranlateFile();

    void getConferenceID();
    void getMeetingInfo();
    void getPersonalInfo();
    void getClientConfigInfo();
    void getPersonalConf();
    slothjson::RRtcLoginUserData_t getUserLoginOptions();

    void joinMeet(const std::string &meetId, const std::string &nickname,
                  const std::string &password, const std::string &token, const std::string &appId,
                  const std::string &domain);
    void startMeet(const std::string &token, const std::string &appId, const std::string &domain,
                   const std::string &nickname);
    void openMeetingCompleted(bool ok, const QString &result, const QString &message);
    // The company's concurrency switch ("configConcurrencyCheckEnable" not 0).
    bool concurrencyCheckSwitch() const;
    // The company's settings for both schedule forms, on every page creation.
    void pushScheduleSettings();
    void slot_getScheduleList(const slothjson::RRtcScheduleListRequestData_t &param);
    void requestScheduleLists();
    // The address-book download state the chooser waits for.
    void startTickTimer();
    void stopTickTimer();
    bool rosterReady();
    void sendMsg_addrbook_show(int, int, int type);
    // Routes the chooser's answer by (asking form, kind) to its record and form.
    void updateChooserAnswer(const slothjson::RParticipantsUIOption_t &answer);
    // The user's text for a refusal of the service, empty when unknown.
    static QString entryFailureText(int serviceCode);
    void leaveMeetingComplete(bool recordDuration);
    void quitMeeting();
    void setMeetingStatus(bool inMeeting);
    bool initMeetingHistoryDataBase();

    RPluginConfig *m_config = nullptr;
    // The host owns the process; a page whose deletion was deferred may
    // outlive it.
    QPointer<RQtProcess> m_process;
    QWidget *m_leftColumn = nullptr;
    QWidget *m_rightColumn = nullptr;
    QLineEdit *m_search = nullptr;
    ListWidget *m_list = nullptr;
    QStackedWidget *m_stack = nullptr;
    QTranslator *m_translator = nullptr;
    bool m_isChinese = false;
    float m_ratio = 1.0f;
    QPointer<QWidget> m_homeWindow;
    QPointer<RTipDialog> m_tipDialog;
    slothjson::RPluginLoadedInfo_t m_loaded;
    bool m_listEntry = true;
    bool m_scheduleEntry = true;

    QStringList m_navTitles;
    QStringList m_navKeys;
    // Resource paths of the entries' icons, in row order.
    QStringList m_navIcons;
    QMap<int, QString> m_rowKeys;
    QMap<QString, int> m_pageMap;
    QString m_currentPageKey;
    int m_currentPageIndex = 0;
    JoinMeetingPage *m_joinPage = nullptr;
    StartMeetingPage *m_startPage = nullptr;
    ScheduleMeeting *m_schedulePage = nullptr;
    MeetListWidget *m_listPage = nullptr;

    bool m_inMeeting = false;
    bool m_ownMeeting = false;
    bool m_confNumberMissing = true;
    QString m_historyId;
    QString m_historyName;
    QDateTime m_joinTime;
    QTimer *m_refreshTimer = nullptr;
    QString m_nickname;
    slothjson::RRtcClientConfigRsp_t m_companyConfig;
    slothjson::RDictionaryGetResponse_t m_repeatDictionary;
    slothjson::RDictionaryInfo_t m_noticeDictionary;
    bool m_rosterLoading = false;
    bool m_rosterFinished = false;
    bool m_rosterFailed = false;
    int m_rosterPercent = 0;
    int m_tickCount = 0;
    QTimer *m_tickTimer = nullptr;
    slothjson::RParticipantsUIOption_t m_scheduleRooms;
    slothjson::RParticipantsUIOption_t m_scheduleParticipants;
    slothjson::RParticipantsUIOption_t m_listParticipants;
    slothjson::RParticipantsUIOption_t m_listRooms;
    slothjson::PelmarkListDetial_t m_lastCommitted;
    QPointer<ClipBoardMananger> m_copyPopup;
    bool m_shareInvite = false;
    bool m_popupNext = false;
    QString m_lastCreatedId;
    QString m_lastCreatedCode;
    QString m_shareId;
    QString m_sharePwd;
};

// "hh:mm:ss" of a span in milliseconds; spans of a day or more count the
// hours on (25:00:00), they do not start again from zero.
QString formatDuration(qint64 milliseconds);
// The history database's file name for a server address and user id: the
// address's host and port, reduced to [A-Za-z0-9._-], then "_" and the id.
QString historyDatabaseName(const QString &serverAddress, int suid);
// Splits "number@company" into its parts; companyId is left alone when the
// id has no company.
void parse_conf_name(const std::string &name, std::string &confId, std::string &companyId);

} // namespace Pelmark
