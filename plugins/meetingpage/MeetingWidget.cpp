/*
 * Runs the meeting page: a left column with search field and entry list, and a right column whose
 * stack holds the join, start, schedule and meeting-list forms. Signals of the forms become
 * requests to the message process. Some requests read their reply on the spot; other answers
 * arrive as pushes, which slot_messageReceived sorts by endpoint and action. initWidget must run
 * before there are entries and a join page; the other forms are created when first needed. The
 * current page key, the in-meeting flag and the four member records link these steps.
 */
#include "plugins/meetingpage/MeetingWidget.h"
#include "platform/corelib/RApp.h"
#include "platform/guikit/RUserFocus.h"
#include "qtcore/helpers/RIniSettings.h"

#include "foundation/ui/UiHelpers.h"
#include "messages/PelmarkLists_t.h"
#include "messages/RCmdConfData_t.h"
#include "messages/RConfHasPwdReq_t.h"
#include "messages/RConfHasPwdRsp_t.h"
#include "messages/RExclusiveConfId_t.h"
#include "messages/RGroupUniqueId_t.h"
#include "messages/RJoinMeetingInfo_t.h"
#include "messages/RMeetListRequest_t.h"
#include "messages/RMeetingPageConfSummary_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessageResult_t.h"
#include "messages/RParticipant_t.h"
#include "messages/RParticipantsUIOption_t.h"
#include "messages/RPersonalInfo_t.h"
#include "messages/RRtcConfPersonalInfoRsp_t.h"
#include "messages/RRtcScheduleListRequest_t.h"
#include "messages/RRtcScheduleListResponse_t.h"
#include "messages/RRtcUpdateConferenceInfoRsp_t.h"
#include "messages/RSandripDoamins_t.h"
#include "messages/RSandripMeetListResponse_t.h"
#include "messages/RSandripModifyUserRsp_t.h"
#include "messages/RSandripResult_t.h"
#include "messages/RShareAddressRequest_t.h"
#include "messages/RShareConfAddress_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RStartMeetingParam_t.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/plugincore/RPluginConfig.h"
#include "platform/plugincore/RQtProcess.h"
#include "plugins/meetingpage/MeetingMessages.h"
#include "plugins/meetingpage/MeetingStyle.h"
#include "plugins/meetingpage/pages/JoinMeetingPage.h"
#include "plugins/meetingpage/pages/MeetListWidget.h"
#include "plugins/meetingpage/pages/ScheduleMeeting.h"
#include "plugins/meetingpage/pages/StartMeetingPage.h"
#include "plugins/meetingpage/widgets/ClipBoardMananger.h"
#include "plugins/meetingpage/widgets/ListWidget.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QVBoxLayout>

namespace RTopic = Zq::RRtc::RTopic;

// The page's style sheets live in the static library's resources, which a
// plug-in must register itself (outside any namespace).
static void initMeetingResources()
{
    Q_INIT_RESOURCE(meeting);
}

namespace Pelmark {

namespace {

// These texts are identifiers, not captions: row keys, page map and current page key are compared
// with them exactly, while the visible titles are translated separately in initNavigation. Their
// spelling therefore has to stay the same wherever a key is used.
const char kJoinKey[] = "join meeting";
const char kStartKey[] = "start meeting";
const char kScheduleKey[] = "Schedult meeting";
const char kListKey[] = "meet list";

// The record's type selects the loader, and the record is filled in place. Callers that ignore the
// result go on with the record as it is after the attempt.
template <typename T> bool decode(const std::string &text, T &record)
{
    return slothjson::load_from_string(text, record);
}

} // namespace

// Splits whole seconds into hours, minutes and seconds, padded to two digits: 3723000 ms are 3723
// s and give 01:02:03. Parts of a second are dropped. Hours are not reduced by days, so 100 hours
// simply take three digits.
QString formatDuration(qint64 milliseconds)
{
    // The times come from the wall clock, so a clock set back during a meeting can give a negative
    // span, which counts as zero.
    if (milliseconds < 0)
        milliseconds = 0;
    const qint64 seconds = milliseconds / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Turns a server address and a user number into a file name, so each pair of server and user gets
// its own history. For host:8443/api and user 7 the path is cut, the colon becomes an underscore,
// and the result is host_8443_7.
QString historyDatabaseName(const QString &serverAddress, int suid)
{
    QString address = serverAddress.trimmed();
    // The scheme has to go before the search for a slash below; otherwise the slashes after the
    // scheme would count as the start of the path and cut off the host.
    const int scheme = address.indexOf(QLatin1String("://"));
    if (scheme >= 0)
        address = address.mid(scheme + 3);
    const int path = address.indexOf(QLatin1Char('/'));
    if (path >= 0)
        address = address.left(path);
    address.replace(QLatin1Char(':'), QLatin1Char('_'));
    QString name;
    for (const QChar c : address) {
        // Only ASCII letters, digits, dot, underscore and hyphen stay. Any other character, such
        // as a bracket or a non-Latin letter, becomes an underscore, so the name has no path
        // separators.
        const bool allowed = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                             (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                             (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                             c == QLatin1Char('.') || c == QLatin1Char('_') ||
                             c == QLatin1Char('-');
        name.append(allowed ? c : QLatin1Char('_'));
    }
    // Never a name that climbs out of the folder or hides the file.
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    // Reached when the address was empty or had nothing but dots before its path; user 7 then gets
    // local_7.
    if (name.isEmpty())
        name = QStringLiteral("local");
    return name + QLatin1Char('_') + QString::number(suid);
}

// Splits a meeting name at each @: 1234@77 gives the number 1234 and the company 77. Parts after
// the second are ignored. Without an @ the company is left as the caller had it, and an empty name
// sets an empty number. This is the reverse of the id built for the history when the meeting
// information arrives.
void parse_conf_name(const std::string &name, std::string &confId, std::string &companyId)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        // The search starts behind the previous @, so two in a row yield an empty part instead of
        // being merged.
        const auto at = name.find('@', start);
        if (at == std::string::npos) {
            parts.push_back(name.substr(start));
            break;
        }
        parts.push_back(name.substr(start, at - start));
        start = at + 1;
    }
    if (!parts.empty())
        confId = parts[0];
    if (parts.size() >= 2)
        companyId = parts[1];
}

MeetingWidget::MeetingWidget(RPluginConfig *config, QWidget *parent)
    : PelmarkPagePluginWidget(parent)
    , m_config(config)
{
    // Must come before setStyle further down, because the sheet's path points into these
    // resources.
    initMeetingResources();
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MeetingWidget"));
    resize(523, 506);
    auto *row = new QHBoxLayout(this);
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    m_leftColumn = new QWidget(this);
    m_leftColumn->setObjectName(QStringLiteral("meetingLeftWg"));
    m_leftColumn->setAttribute(Qt::WA_StyledBackground);
    auto *leftOuter = new QVBoxLayout(m_leftColumn);
    leftOuter->setObjectName(QStringLiteral("verticalLayout_2"));
    leftOuter->setSpacing(0);
    leftOuter->setContentsMargins(0, 0, 0, 0);
    auto *left = new QVBoxLayout;
    left->setObjectName(QStringLiteral("verticalLayout"));
    left->setSpacing(20);
    left->setContentsMargins(0, 36, 0, 0);
    leftOuter->addLayout(left);
    auto *searchRow = new QHBoxLayout;
    searchRow->setObjectName(QStringLiteral("horizontalLayout"));
    m_search = new QLineEdit(m_leftColumn);
    m_search->setObjectName(QStringLiteral("searchPushBtn"));
    searchRow->addStretch(1);
    searchRow->addWidget(m_search);
    searchRow->addStretch(1);
    left->addLayout(searchRow);
    m_list = new ListWidget(m_leftColumn);
    left->addWidget(m_list, 0, Qt::AlignHCenter);
    left->addStretch(1);
    m_rightColumn = new QWidget(this);
    m_rightColumn->setObjectName(QStringLiteral("meetingRightWg"));
    m_rightColumn->setAttribute(Qt::WA_StyledBackground);
    auto *right = new QVBoxLayout(m_rightColumn);
    right->setObjectName(QStringLiteral("verticalLayout_3"));
    right->setSpacing(0);
    right->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(m_rightColumn);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    right->addWidget(m_stack);
    row->addWidget(m_leftColumn);
    row->addWidget(m_rightColumn, 1);
    m_stack->setCurrentIndex(-1);
    installEventFilter(this);

    // The language is read once here and kept; it selects the translation file loaded next and is
    // passed to the pages later.
    m_isChinese = Lomadex::getAppLanguageIsChinese(QStringLiteral("davevo.ini"));
    // Loaded before the first tr call below, so that the search hint is already in the chosen
    // language.
    loadTranlateFile();
    // The ratio has to be known before the sheet is chosen, since it decides between the normal
    // and the HD file. The pages and the navigation list are scaled by it later as well.
    m_ratio = Lomadex::displayRadio();
    MeetingStyle::setStyle(this, MeetingStyle::styleSheetPath(m_ratio));

    if (m_config) {
        // Both the configuration and the process may be missing. The page then still builds, its
        // requests return empty replies and no pushes arrive.
        m_process = m_config->messageProcess();
        if (m_process)
            connect(m_process, &RQtProcess::messageReceived, this,
                    &MeetingWidget::slot_messageReceived);
    }
    {
        // The share-invite setting of davevo.ini (false when the file is not there).
        const QString ini = Lomadex::getAppConfigPath(QString()) + QStringLiteral("davevo.ini");
        if (QFile::exists(ini)) {
            Wendrill::RIniSettings settings(ini);
            settings.setIniCodec("UTF-8");
            m_shareInvite =
                settings.value(QStringLiteral("/meeting/shareInviteInfo"), false).toBool();
        }
    }
    // Has no parent, so that it can stand as a window of its own; the destructor deletes it for
    // that reason.
    m_copyPopup = new ClipBoardMananger;
    connect(m_copyPopup, &ClipBoardMananger::sig_cutSuccess, this, &MeetingWidget::slot_cutSuccess);
    m_search->setAccessibleName(QStringLiteral("searchPushBtn"));
    // The events of the field go through eventFilter, which turns the user's click or key into a
    // search request.
    m_search->installEventFilter(this);
    m_search->setObjectName(QStringLiteral("RCustomSearchLineEdit"));
    m_search->setPlaceholderText(tr("Search"));
    // The field takes no text: it only looks like a search box and opens the global search when it
    // is used.
    m_search->setReadOnly(true);
    // Scales the values set above in place: at ratio 1.5 the top margin grows from 36 to 54 and
    // the spacing from 20 to 30. It must run once only, since a second pass would scale the scaled
    // values again.
    const QMargins m = left->contentsMargins();
    left->setContentsMargins(int(m.left() * m_ratio), int(m.top() * m_ratio),
                             int(m.right() * m_ratio), int(m.bottom() * m_ratio));
    left->setSpacing(int(left->spacing() * m_ratio));
}

MeetingWidget::~MeetingWidget()
{
    // Cut first, so that no push reaches a page whose members are already being deleted.
    if (m_process)
        disconnect(m_process, nullptr, this, nullptr);
    // The tip and the popup are held by QPointer: if one is already gone the pointer is null, and
    // deleting null does nothing.
    delete m_tipDialog.data();
    delete m_copyPopup.data();
    // Created without a parent in leaveMeetingComplete, so it has to be deleted by hand; it is
    // null if no meeting was ever left.
    delete m_refreshTimer;
    if (m_translator) {
        // The translator is installed for the whole application, not for this page, so it has to
        // be taken out before it is deleted.
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
    }
    // The home frame may still hold the two columns in its own stacks; they
    // belong to this page and go with it.
    const QPointer<QWidget> left(m_leftColumn);
    // Both pointers are guarded before either column is deleted, so if the first deletion also
    // destroys the second column, the test below sees null.
    const QPointer<QWidget> rightColumn(m_rightColumn);
    // Columns still parented to this page are deleted by QWidget's own destructor. Only a column
    // that was moved into another parent needs the explicit delete.
    if (left && left->parent() != this)
        delete left.data();
    if (rightColumn && rightColumn->parent() != this)
        delete rightColumn.data();
}

// For requests whose answer comes as a push or is not needed: the direct reply is dropped. Methods
// that need the reply at once call Messages::send themselves.
void MeetingWidget::send(const char *sign, const char *endpoint, const char *to, const char *from,
                         int action, const std::string &data)
{
    Messages::send(m_process, sign, endpoint, to, from, action, data);
}

// The translator object is created once and reused, so a later call loads another file into the
// same object. A file that does not load gives false, and the texts then stay in their source
// wording.
bool MeetingWidget::loadTranlateFile()
{
    if (!m_translator)
        m_translator = new QTranslator;
    const QString file = QString::fromStdString(Zq::RApp::appDir()) +
                         (m_isChinese ? QStringLiteral("/translations/meeting.zh_CN.qm")
                                      : QStringLiteral("/translations/meeting.en_CN.qm"));
    if (!m_translator->load(file))
        return false;
    return QCoreApplication::installTranslator(m_translator);
}

void MeetingWidget::initWidget(const std::string &loadedInfo)
{
    // Fetched first because initUI gives the join page its presets from this configuration.
    getClientConfigInfo();
    slothjson::RPluginLoadedInfo_t loaded;
    // When the load information cannot be read, the page stays without entries and without a join
    // page, which is why the other methods test their page pointers.
    if (!decode(loadedInfo, loaded)) {
        rtraceLog(3, "MeetingWidget::initWidget: the load information does not decode");
        return;
    }
    m_loaded = loaded;
    // These two flags decide which optional entries exist. The list flag also gates the pushes of
    // the meeting list in slot_messageReceived.
    m_scheduleEntry = loaded.meetingSubPluginsInfo.scheduleMeetingIsLoader;
    m_listEntry = loaded.meetingSubPluginsInfo.meetingListIsLoader;
    // The address book may have finished before this page existed: its
    // finished push is then already in the load information, and the chooser
    // must not wait for it forever.
    m_rosterFinished = m_rosterFinished || loaded.addressBookPluginsInfo.rosterDataFinished;
    // The order matters: initNavigation fills the lists that initUI turns into rows, and the
    // history step needs the join page that initUI creates.
    initNavigation();
    initUI();
    initMeetingHistoryDataBase();
    for (QWidget *w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String("HomePage")) {
            // Found by its object name among the application's widgets and used to centre tips and
            // the invitation popup. If it is not found, both appear without being moved.
            m_homeWindow = w;
            break;
        }
}

// Fills three lists that run in parallel: position i of titles, keys and icons describes the same
// entry. An optional entry has to be added to each of them under the same condition, or later rows
// would show the wrong icon or open the wrong page.
void MeetingWidget::initNavigation()
{
    m_navTitles.clear();
    m_navKeys.clear();
    m_navTitles << tr("join meeting") << tr("start meeting");
    m_navKeys << QLatin1String(kJoinKey) << QLatin1String(kStartKey);
    if (m_scheduleEntry) {
        m_navTitles << tr("Schedult meeting");
        m_navKeys << QLatin1String(kScheduleKey);
    }
    if (m_listEntry) {
        m_navTitles << tr("meet list");
        m_navKeys << QLatin1String(kListKey);
    }
    // The skin's pictures, the HD ones at ratio 1.5.
    QString skin = Lomadex::getAppUiStyleQss();
    if (skin.isEmpty())
        skin = QStringLiteral("blue"); // as the page's style sheet
    // As for the style sheet, only a ratio of exactly 1.5 selects the HD pictures.
    const bool hd = m_ratio == 1.5f;
    m_navIcons.clear();
    m_navIcons << (hd ? QStringLiteral(":/image/%1/imageHD/joinmeeting.png")
                      : QStringLiteral(":/image/%1/joinmeeting.png"))
                      .arg(skin)
               << (hd ? QStringLiteral(":/image/%1/imageHD/startmeeting.png")
                      : QStringLiteral(":/image/%1/startmeeting.png"))
                      .arg(skin);
    if (m_scheduleEntry)
        m_navIcons << (hd ? QStringLiteral(":/image/%1/imageHD/HDSchedule_meeting.png")
                          : QStringLiteral(":/image/%1/Schedule_meeting.png"))
                          .arg(skin);
    if (m_listEntry)
        m_navIcons << (hd ? QStringLiteral(":/image/%1/imageHD/Meeting_List.png")
                          : QStringLiteral(":/image/%1/Meeting_List.png"))
                          .arg(skin);
}

void MeetingWidget::initUI()
{
    for (int i = 0; i < m_navTitles.size(); ++i) {
        // The row number returned by the list is tied to the untranslated key, so clicks are
        // resolved the same way in each language and with any set of optional entries.
        const int row = m_list->addItem(m_navIcons.value(i), m_navTitles[i]);
        m_rowKeys.insert(row, m_navKeys[i]);
    }
    // The height follows the number of rows so that the list needs no scrolling: four entries at
    // ratio 1.5 give 390 by 336.
    m_list->setFixedSize(int(260 * m_ratio), int(m_list->count() * 56 * m_ratio));
    if (m_list->count() > 0)
        m_list->setCurrentIndex(0);
    // The join page is created once and always takes index 0 of the stack.
    // slot_listWidgetItemClicked relies on that, as 0 is its target when no other key matches.
    if (!m_navTitles.isEmpty() && !m_joinPage) {
        m_joinPage = new JoinMeetingPage(this);
        m_joinPage->setObjectName(QStringLiteral("JoinMeetingPage"));
        m_joinPage->setMarginByRatio(m_ratio);
        connect(m_joinPage, &JoinMeetingPage::signal_titleBarButtonClicked, this,
                [this](int flag) { Q_EMIT titleBarClicked(flag); });
        connect(m_joinPage, &JoinMeetingPage::signal_getMeetingHasPwd, this,
                &MeetingWidget::slot_getMeetingHasPwd);
        connect(m_joinPage, &JoinMeetingPage::signal_joinMeeting, this,
                &MeetingWidget::slot_joinMeeting);
        connect(m_joinPage, &JoinMeetingPage::signal_returnMeeting, this,
                &MeetingWidget::slot_returnMeeting);
        m_stack->insertWidget(0, m_joinPage);
        m_stack->setCurrentIndex(0);
        m_pageMap.insert(m_navTitles.first(), 0);
    }
    // Comes after the join page has been created, since it writes the presets into that page.
    applyJoinDefaults();
    translatorUI(m_isChinese);
    // UniqueConnection keeps a repeated initUI from connecting twice, which would handle each
    // click twice.
    connect(m_list, &ListWidget::itemClicked, this, &MeetingWidget::slot_listWidgetItemClicked,
            Qt::UniqueConnection);
}

// Copies the company's presets for microphone and camera into the join page. For each option
// display is passed next to the preset value itself. Safe to call at any time, as it returns when
// the page does not exist yet.
void MeetingWidget::applyJoinDefaults()
{
    if (!m_joinPage)
        return;
    const auto &join = m_companyConfig.beforeMeetingSettings.joinMeeting;
    m_joinPage->setMuteState(join.micAutoEnable.display, join.micAutoEnable.deflt);
    m_joinPage->setCloseCameraState(join.camaraAutoEnable.display, join.camaraAutoEnable.deflt);
}

// The same for the start page, from the company's separate start settings.
void MeetingWidget::applyStartDefaults()
{
    if (!m_startPage)
        return;
    const auto &start = m_companyConfig.beforeMeetingSettings.startMeeting;
    m_startPage->setMuteState(start.micAutoEnable.display, start.micAutoEnable.deflt);
    m_startPage->setCloseCameraState(start.camaraAutoEnable.display, start.camaraAutoEnable.deflt);
}

void MeetingWidget::updateWidget()
{
    // Read again on each update so that the forms below are filled from the current company
    // settings. If no reply comes, the settings read earlier stay.
    getClientConfigInfo();
    if (m_joinPage) {
        m_joinPage->clearInput();
        m_joinPage->resetJoinOptions();
        m_joinPage->clearHistory(false);
        applyJoinDefaults();
    }
    if (m_listPage)
        m_listPage->clearMeetLists();
    if (m_startPage)
        m_startPage->resetStartOptions();
    // The server or the user may have changed since the last time, and both are part of the
    // history's file name.
    initMeetingHistoryDataBase();
    getConferenceID();
    getPersonalConf();
    // Unlike the two requests before it, this one waits for its reply, so the nickname is current
    // when the subject is built below.
    getPersonalInfo();
    if (m_schedulePage)
        m_schedulePage->setSubject(m_nickname + tr("meeting"));
    if (m_joinPage) {
        m_joinPage->clearInput();
        m_joinPage->resetJoinOptions();
    }
    if (m_listPage)
        m_listPage->clearMeetLists();
    if (m_startPage)
        m_startPage->resetStartOptions();
}

void MeetingWidget::clearWidget()
{
    m_inMeeting = false;
    // With no current page key the next click asks no leave question, because the key matches
    // neither the schedule nor the list entry.
    m_currentPageKey.clear();
    // The roster finished flag stays: the address book does not load again
    // for a cleared page (a reload push starts its state over).
    m_tickCount = 0;
    if (m_list->count() > 0)
        m_list->setCurrentIndex(0);
    m_stack->setCurrentIndex(0);
    if (m_schedulePage)
        m_schedulePage->resetForm();
}

void MeetingWidget::startTickTimer()
{
    m_rosterLoading = false;
    // Created on the first start and kept; later starts reuse it, so the timeout is connected just
    // once.
    if (!m_tickTimer) {
        m_tickTimer = new QTimer(this);
        m_tickTimer->setInterval(400);
        connect(m_tickTimer, &QTimer::timeout, this, &MeetingWidget::slot_tickTimeout);
    }
    m_tickTimer->start();
}

void MeetingWidget::stopTickTimer()
{
    if (m_tickTimer && m_tickTimer->isActive())
        m_tickTimer->stop();
    // Resets loading and count as well, even if the timer was never started, so a later start
    // begins at zero.
    m_rosterLoading = false;
    m_tickCount = 0;
}

void MeetingWidget::slot_tickTimeout()
{
    m_rosterLoading = false;
    // Stops at 99 so that the tip never claims completion. At one step every 400 ms that is
    // reached after 39.6 seconds; the end itself is reported only by the roster's finished push.
    m_tickCount = m_tickCount < 99 ? m_tickCount + 1 : 99;
}

// Tells whether the member chooser may open, and explains a refusal in a tip. The states are
// tested in order: a failed download first, then a download with a real percentage, then the plain
// wait with the tick count. Only a finished roster that has not failed passes.
bool MeetingWidget::rosterReady()
{
    if (m_rosterFailed) {
        showTipWidget(tr("Address book data is not downloaded, you need to download before use"),
                      2);
        return false;
    }
    if (m_rosterLoading) {
        showTipWidget(tr("Address book data downloading, please try again later") +
                          QStringLiteral(" %1%").arg(m_rosterPercent),
                      1);
        return false;
    }
    if (!m_rosterFinished) {
        showTipWidget(tr("Data loading, please try again later") +
                          QStringLiteral(" %1%").arg(m_tickCount),
                      1);
        return false;
    }
    return true;
}

void MeetingWidget::slot_locationAdd()
{
    // A refusal has already shown its tip, so there is nothing more to do here.
    if (rosterReady())
        sendMsg_addrbook_show(1, 1, 0);
}

void MeetingWidget::slot_participantAdd()
{
    if (rosterReady())
        sendMsg_addrbook_show(1, 2, 1);
}

void MeetingWidget::slot_locationSub(const slothjson::RParticipants_t &pmembers)
{
    // The form has removed rooms. The record has to follow, since it is what the chooser is sent
    // when it opens next; only the members are replaced, not the record's options.
    m_scheduleRooms.rparticipants_t = pmembers;
    if (m_schedulePage)
        m_schedulePage->setLocationMembers(m_scheduleRooms.rparticipants_t);
}

void MeetingWidget::slot_participantSub(const slothjson::RParticipants_t &members)
{
    // The participants' counterpart: record first, then the form is given the same list.
    m_scheduleParticipants.rparticipants_t = members;
    if (m_schedulePage)
        m_schedulePage->setParticipantMembers(m_scheduleParticipants.rparticipants_t);
}

void MeetingWidget::slot_meetlistLocationSub(const slothjson::RParticipants_t &pmembers)
{
    m_listRooms.rparticipants_t = pmembers;
    // The list page may exist without an edit form, so both are tested. The record is updated in
    // either case.
    if (m_listPage && m_listPage->editWidget())
        m_listPage->editWidget()->setLocationMembers(m_listRooms.rparticipants_t);
}

void MeetingWidget::slot_meetlistParticipantSub(const slothjson::RParticipants_t &members)
{
    m_listParticipants.rparticipants_t = members;
    if (m_listPage && m_listPage->editWidget())
        m_listPage->editWidget()->setParticipantMembers(m_listParticipants.rparticipants_t);
}

// Takes over the members picked in the chooser. callinvitation tells the form, 1 for scheduling
// and 2 for editing a listed meeting; parorter tells the kind, 1 for rooms and 2 for participants.
// An answer with 2 and 1 therefore goes into m_listRooms. Other combinations change nothing, and
// answers for the edit form count only while the list entry exists.
void MeetingWidget::updateChooserAnswer(const slothjson::RParticipantsUIOption_t &answer)
{
    const int call = answer.invitationuioption_t.callinvitation;
    const int kind = answer.invitationuioption_t.parorter;
    // Only the member list is taken: the record keeps its own options.
    if (call == 1 && (kind == 1 || kind == 2)) {
        slothjson::RParticipantsUIOption_t &record =
            kind == 1 ? m_scheduleRooms : m_scheduleParticipants;
        record.rparticipants_t = answer.rparticipants_t;
        // The record is already updated even when the form is not there to show it.
        if (m_schedulePage) {
            if (kind == 1)
                m_schedulePage->showLocationMembers(record.rparticipants_t);
            else
                m_schedulePage->showParticipantMembers(record.rparticipants_t);
        }
    } else if (call == 2 && (kind == 1 || kind == 2) && m_listEntry) {
        slothjson::RParticipantsUIOption_t &record = kind == 1 ? m_listRooms : m_listParticipants;
        record.rparticipants_t = answer.rparticipants_t;
        if (m_listPage && m_listPage->editWidget()) {
            if (kind == 1)
                m_listPage->editWidget()->showLocationMembers(record.rparticipants_t);
            else
                m_listPage->editWidget()->showParticipantMembers(record.rparticipants_t);
        }
    }
}

// Opens the address book for one of four member lists. Only type is used: it indexes both tables,
// so their rows must stay in the same order. Types 0 and 1 are the rooms and participants of the
// schedule form, 2 and 3 the participants and rooms of the edit form.
void MeetingWidget::sendMsg_addrbook_show(int, int, int type)
{
    slothjson::RParticipantsUIOption_t *records[] = {&m_scheduleRooms, &m_scheduleParticipants,
                                                     &m_listParticipants, &m_listRooms};
    const int options[][2] = {{1, 1}, {1, 2}, {2, 2}, {2, 1}};
    std::string data;
    // A type outside the tables sends the request with empty data instead of reading past their
    // end.
    if (type >= 0 && type <= 3) {
        slothjson::RParticipantsUIOption_t *record = records[type];
        // Stamps the record with its form and kind. updateChooserAnswer reads the same two fields
        // from the answer to find the record again; for type 3 they are 2 and 1.
        record->invitationuioption_t.callinvitation = options[type][0];
        record->invitationuioption_t.parorter = options[type][1];
        data = Messages::encode(*record);
    }
    send("davevo", RTopic::kConferencesSchedulemeetingAddressbookShow, "razuvoda", "client", 0,
         data);
}

QWidget *MeetingWidget::secondLevelWidget()
{
    // The sheet is set on the column itself, because the home frame may move the column into its
    // own stack, where the sheet of this page no longer reaches it.
    MeetingStyle::setStyle(m_leftColumn, MeetingStyle::styleSheetPath(m_ratio));
    return m_leftColumn;
}

QWidget *MeetingWidget::threeLevelWidget()
{
    // The page column can be moved in the same way and so also needs a sheet of its own.
    MeetingStyle::setStyle(m_rightColumn, MeetingStyle::styleSheetPath(m_ratio));
    return m_rightColumn;
}

// Opens the page of the clicked entry, unless the page being left holds unsaved work. The target
// page is created first and its index stored. A leave question then ends the method early, and its
// answer finishes the change in slot_determine or in the edit form's handler, or puts the mark
// back on the old entry.
void MeetingWidget::slot_listWidgetItemClicked(int index)
{
    // A row without a key gives an empty text, and the target then stays 0, the join page.
    const QString key = m_rowKeys.value(index);
    int target = 0;
    if (key == QLatin1String(kStartKey)) {
        target = createStartMeetingPage();
    } else if (key == QLatin1String(kScheduleKey)) {
        // Either of these two entries creates both forms, so the code that fills or reads one of
        // them from the other's page finds it.
        target = createScheduleMeetingPage();
        createMeetListWidgetPage();
    } else if (key == QLatin1String(kListKey)) {
        createScheduleMeetingPage();
        target = createMeetListWidgetPage();
    }
    // Stored before the leave questions, as their handlers take the page to open from here.
    // m_currentPageKey still names the page being left until the last line.
    m_currentPageIndex = target;
    qDebug() << "MeetingWidget slot_itemClicked==========================" << index << target
             << m_currentPageKey << key;
    if (m_scheduleEntry) {
        // Members chosen for the meeting are work as well as the typed fields.
        const bool membersChosen = !m_scheduleParticipants.rparticipants_t.participants.empty() ||
                                   !m_scheduleRooms.rparticipants_t.participants.empty();
        // Asks only when the entry really changes; clicking the schedule entry again is no reason
        // to warn about its own form.
        if (m_currentPageKey == QLatin1String(kScheduleKey) && key != m_currentPageKey &&
            m_schedulePage && (m_schedulePage->isScheduleChanged() || membersChosen)) {
            m_schedulePage->showLeaveConfirm();
            return;
        }
        if (m_currentPageKey == QLatin1String(kListKey) && key != m_currentPageKey && m_listPage &&
            m_listPage->isEditUnsaved()) {
            // isEditUnsaved is the condition for using the edit form here. As above, the method
            // returns with the old page still in front.
            m_listPage->editWidget()->showLeaveConfirm();
            return;
        }
        // Each direct click on the schedule entry fills the form with fresh defaults, a start five
        // minutes ahead among them.
        if (key == QLatin1String(kScheduleKey)) {
            setschemeetingpagedata();
            if (m_schedulePage)
                m_schedulePage->setStartTimeCheck(true);
        }
    }
    // The start entry: the start options follow the personal settings.
    if (key == QLatin1String(kStartKey))
        send("systemsettingplugin", RTopic::kGuipluginActionGeneralsetinfo, "razuvoda",
             "systemsettingplugin", 0);
    // A page missing from the map gives -1, and the stack then stays where it is.
    if (target >= 0)
        m_stack->setCurrentIndex(target);
    if (m_joinPage && target == 0)
        applyJoinDefaults();
    // Set last, so a click stopped by a leave question does not count as a page change.
    m_currentPageKey = key;
}

// Returns the start page's stack index and creates the page on first use. The company's presets
// are applied on each visit, not only after creation.
int MeetingWidget::createStartMeetingPage()
{
    int index = -1;
    if (m_startPage) {
        index = m_pageMap.value(QLatin1String(kStartKey), -1);
    } else {
        m_startPage = new StartMeetingPage(this);
        m_startPage->setObjectName(QStringLiteral("StartMeetingPage"));
        m_startPage->setMarginByRatio(m_ratio);
        m_startPage->translatorUI(m_isChinese);
        connect(m_startPage, &StartMeetingPage::signal_startMeetingBtn_clicked, this,
                &MeetingWidget::slot_startMeeting);
        connect(m_startPage, &StartMeetingPage::signal_titleBarButtonClicked, this,
                [this](int flag) { Q_EMIT titleBarClicked(flag); });
        connect(m_startPage, &StartMeetingPage::signal_clicked, this,
                &MeetingWidget::slot_systemgeosettingclicked);
        // Inserting at the current count appends the page, so the indexes already stored in
        // m_pageMap stay valid. Pages must not be removed from the stack for the same reason.
        index = m_stack->count();
        m_stack->insertWidget(index, m_startPage);
        m_pageMap.insert(QLatin1String(kStartKey), index);
        // The number is not in the direct reply: it arrives as a push, which hands it to the page
        // that now exists.
        getConferenceID();
        // setMeetingStatus takes the opposite of being in a meeting, so false marks a running one.
        // The page may be created in the middle of a meeting and would otherwise offer to start
        // another.
        if (m_inMeeting)
            m_startPage->setMeetingStatus(false);
    }
    applyStartDefaults();
    return index;
}

// The setting comes as text. A number other than zero switches the check on; 0, an empty text or a
// word such as true leaves it off, because the conversion has to succeed.
bool MeetingWidget::concurrencyCheckSwitch() const
{
    bool ok = false;
    const int value =
        QString::fromStdString(m_companyConfig.configConcurrencyCheckEnable).toInt(&ok, 10);
    return ok && value != 0;
}

// Brings the schedule form and the edit form in line with the company settings. It runs after
// either page is created and again when the company configuration changes, and skips what does not
// exist yet.
void MeetingWidget::pushScheduleSettings()
{
    const bool concurrency = concurrencyCheckSwitch();
    const auto &create = m_companyConfig.beforeMeetingSettings.createMeeting;
    if (m_schedulePage) {
        m_schedulePage->setAutoMuteOption(create.micAutoEnable.display, create.micAutoEnable.deflt);
        m_schedulePage->setAutoCloseVideoOption(create.camaraAutoEnable.display,
                                                create.camaraAutoEnable.deflt);
        m_schedulePage->setRecordDefinitionOption(create.videoSize.display, create.videoSize.deflt);
        m_schedulePage->setConcurrencyCheckEnabled(concurrency);
        m_schedulePage->setSpeechRecognition(create.confAsr.display != 0,
                                             QString::fromStdString(create.confAsr.deflt));
    }
    if (m_listPage)
        m_listPage->setSpeechRecognitionOption(create.confAsr.display,
                                               QString::fromStdString(create.confAsr.deflt));
    // The edit form gets the concurrency and speech settings only; the presets for muting, camera
    // and recording go to a newly scheduled meeting.
    if (m_listPage && m_listPage->editWidget()) {
        m_listPage->editWidget()->setConcurrencyCheckEnabled(concurrency);
        m_listPage->editWidget()->setSpeechRecognition(
            create.confAsr.display != 0, QString::fromStdString(create.confAsr.deflt));
    }
}

// Returns the schedule page's index. An existing page is given the settings again, since they may
// have changed since it was created.
int MeetingWidget::createScheduleMeetingPage()
{
    if (m_schedulePage) {
        pushScheduleSettings();
        return m_pageMap.value(QLatin1String(kScheduleKey), -1);
    }
    m_schedulePage = new ScheduleMeeting(this);
    m_schedulePage->setObjectName(QStringLiteral("ScheduleMeetingPage"));
    connect(m_schedulePage, &ScheduleMeeting::signal_titleBarButtonClicked, this,
            [this](int flag) { Q_EMIT titleBarClicked(flag); });
    connect(m_schedulePage, &ScheduleMeeting::signal_schedulemeetingcommit, this,
            &MeetingWidget::slot_schedulemeetingcommit);
    connect(m_schedulePage, &ScheduleMeeting::signal_determine, this,
            &MeetingWidget::slot_determine);
    connect(m_schedulePage, &ScheduleMeeting::signal_cancle, this, &MeetingWidget::slot_cancle);
    connect(m_schedulePage, &ScheduleMeeting::signal_getScheduleList, this,
            &MeetingWidget::slot_getScheduleList);
    connect(m_schedulePage, &ScheduleMeeting::signal_participantAdd, this,
            &MeetingWidget::slot_participantAdd);
    connect(m_schedulePage, &ScheduleMeeting::signal_locationAdd, this,
            &MeetingWidget::slot_locationAdd);
    connect(m_schedulePage, &ScheduleMeeting::signal_participantSub, this,
            &MeetingWidget::slot_participantSub);
    connect(m_schedulePage, &ScheduleMeeting::signal_locationSub, this,
            &MeetingWidget::slot_locationSub);
    // Uses the nickname known so far; setschemeetingpagedata asks for it again before the form is
    // opened.
    m_schedulePage->setSubject(m_nickname + tr("meeting"));
    const int index = m_stack->count();
    m_stack->insertWidget(index, m_schedulePage);
    m_pageMap.insert(QLatin1String(kScheduleKey), index);
    pushScheduleSettings();
    return index;
}

void MeetingWidget::slot_getScheduleList(const slothjson::RRtcScheduleListRequestData_t &param)
{
    rtraceLog(2, "MeetingWidget::slot_getScheduleList::starttime:{0},endtime:{1}", param.startTime,
              param.endTime);
    // A start of just :00 has seconds but no date or hour, so there is no day to ask about.
    if (param.startTime == ":00")
        return;
    slothjson::RRtcScheduleListRequest_t request;
    request.data = param;
    send("meetlistplugin", RTopic::kConferencesMeetlistScheduleList, "razuvoda", "meetlistplugin",
         0, Messages::encode(request));
}

// Asks again for the rooms' timetable in each form that exists. The answer is shown in both as
// well, whichever form needed it.
void MeetingWidget::requestScheduleLists()
{
    if (m_listPage && m_listPage->editWidget())
        m_listPage->editWidget()->requestScheduleList();
    if (m_schedulePage)
        m_schedulePage->requestScheduleList();
}

// Creates the list page with its edit form on first use and returns its index. Existing pages are
// returned untouched, so state that arrived earlier, such as dictionaries, a running meeting or
// the entry flags, has to be handed over once at creation.
int MeetingWidget::createMeetListWidgetPage()
{
    if (m_listPage)
        return m_pageMap.value(QLatin1String(kListKey), -1);
    m_listPage = new MeetListWidget(this);
    m_listPage->setObjectName(QStringLiteral("meetListPage"));
    connect(m_listPage, &MeetListWidget::signal_titleBarButtonClicked, this,
            [this](int flag) { Q_EMIT titleBarClicked(flag); });
    connect(m_listPage, &MeetListWidget::signal_getMeetList, this,
            [this](const QString &) { slot_getMeetList(); });
    connect(m_listPage, &MeetListWidget::signal_getMeetListDetial, this,
            &MeetingWidget::slot_getMeetListDetial);
    connect(m_listPage, &MeetListWidget::signal_joinMeetingOwner, this,
            &MeetingWidget::slot_joinMeetingOwner);
    connect(m_listPage, &MeetListWidget::signal_getMeetingHasPwd, this,
            &MeetingWidget::slot_getMeetListHasPwd);
    connect(m_listPage, &MeetListWidget::signal_deleteMeetingConfid, this,
            &MeetingWidget::slot_deleteMeet);
    connect(m_listPage, &MeetListWidget::signal_ShareAddress, this,
            &MeetingWidget::slot_ShareAddressShow);
    connect(m_listPage, &MeetListWidget::signal_MeetListDetial, this,
            &MeetingWidget::slot_updateMeetListDetial);
    // The edit form is the same class as the schedule form. Types 2 and 3 send its chooser answers
    // to the list records, so the two forms do not mix their members.
    if (ScheduleMeeting *edit = m_listPage->editWidget()) {
        connect(edit, &ScheduleMeeting::signal_participantAdd, this,
                [this] { sendMsg_addrbook_show(2, 2, 2); });
        connect(edit, &ScheduleMeeting::signal_locationAdd, this,
                [this] { sendMsg_addrbook_show(2, 1, 3); });
        connect(edit, &ScheduleMeeting::signal_participantSub, this,
                &MeetingWidget::slot_meetlistParticipantSub);
        connect(edit, &ScheduleMeeting::signal_locationSub, this,
                &MeetingWidget::slot_meetlistLocationSub);
    }
    // The edit form's leave question: confirmed, the clicked page comes to
    // front; cancelled, the list entry is marked again.
    connect(m_listPage, &MeetListWidget::signal_EditMeetconf, this, [this] {
        // The index was stored by the click that raised the question, so it points to the page the
        // user wanted.
        m_stack->setCurrentIndex(m_currentPageIndex);
        // The map leads from key to index, so the key of the opened page is found by searching the
        // values. Without the new key the next click would still count as leaving the list.
        for (auto it = m_pageMap.cbegin(); it != m_pageMap.cend(); ++it)
            if (it.value() == m_currentPageIndex) {
                m_currentPageKey = it.key();
                break;
            }
        // Reached this way the schedule form opens as a direct click opens
        // it: with today's defaults.
        if (m_currentPageKey == QLatin1String(kScheduleKey)) {
            setschemeetingpagedata();
            if (m_schedulePage)
                m_schedulePage->setStartTimeCheck(true);
        }
    });
    // The row is looked up by key because its number depends on whether the schedule entry exists:
    // 3 with it, 2 without.
    connect(m_listPage, &MeetListWidget::signal_EditMeetCancel, this,
            [this] { m_list->setCurrentIndex(m_navKeys.indexOf(QLatin1String(kListKey))); });
    if (ScheduleMeeting *edit = m_listPage->editWidget()) {
        connect(edit, &ScheduleMeeting::signal_getScheduleList, this,
                &MeetingWidget::slot_getScheduleList);
    }
    // The dictionaries may have been pushed before this page existed; the kept copies are
    // delivered here.
    m_listPage->setAsrDictionary(m_repeatDictionary);
    m_listPage->setNoticeDictionary(m_noticeDictionary);
    // Without the scheduling feature a listed meeting can be shared, not
    // edited or deleted.
    if (m_listEntry && !m_scheduleEntry)
        m_listPage->setEditAllowed(false);
    // A page created during a meeting must start with joining off, as setMeetingStatus ran before
    // it existed.
    if (m_inMeeting)
        m_listPage->setJoinAllowed(false);
    const int index = m_stack->count();
    m_stack->insertWidget(index, m_listPage);
    m_pageMap.insert(QLatin1String(kListKey), index);
    pushScheduleSettings();
    return index;
}

void MeetingWidget::setschemeetingpagedata()
{
    // Waits for its reply, so the subject below carries the current nickname.
    getPersonalInfo();
    if (!m_schedulePage)
        return;
    // Start is five minutes from now and end two hours after that: opened at 10:00, the form
    // proposes 10:05 to 12:05. Opened at 23:58 it proposes 00:03, and since date and time are
    // taken from the same value, the date moves to the next day too.
    const QDateTime start = QDateTime::currentDateTime().addSecs(300);
    const QDateTime end = start.addSecs(7200);
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm");
    const QString subject = m_nickname + tr("meeting");
    m_schedulePage->setStartDateTime(start.toString(QStringLiteral("yyyy-MM-dd")),
                                     start.toString(QStringLiteral("HH:mm")));
    m_schedulePage->setSubject(subject);
    m_schedulePage->initDefaults(subject, start.toString(format), end.toString(format));
    m_schedulePage->setStartTime(start.toString(QStringLiteral("HH:mm")));
    // Thirty days from today, counted from the current date and not from the proposed start.
    m_schedulePage->setEndDate(
        QDate::currentDate().addDays(30).toString(QStringLiteral("yyyy-MM-dd")));
}

void MeetingWidget::slot_schedulemeetingcommit(const slothjson::PelmarkListDetial_t &detial)
{
    // Kept because the invitation text is built only after the service has accepted the meeting,
    // when the form is already empty again.
    m_lastCommitted = detial;
    qDebug() << "slot_schedulemeetingcommit:";
    // Creating, changing and deleting share this endpoint and differ by the action: 0, 1 and 2.
    // The answers are told apart by the same numbers in slot_messageReceived.
    send("meetlistplugin", RTopic::kConferencesMeetlistId, "razuvoda", "meetlistplugin", 0,
         MeetListWidget::modifyRequest(Messages::readAppId(), detial));
}

void MeetingWidget::slot_updateMeetListDetial(const slothjson::PelmarkListDetial_t &detial)
{
    qDebug() << "MeetingWidget::slot_updateMeetListDetial()----";
    send("meetlistplugin", RTopic::kConferencesMeetlistId, "razuvoda", "meetlistplugin", 1,
         MeetListWidget::modifyRequest(Messages::readAppId(), detial));
}

void MeetingWidget::slot_getShareAddressShow(const QString &id, const QString &)
{
    // Asks for the invitation template of a meeting just created; the answer is filled in from
    // m_lastCommitted. slot_ShareAddressShow asks for a listed meeting on another endpoint, so the
    // two answers do not get mixed up.
    slothjson::RShareAddressRequest_t request;
    request.thirdConfId = id.toStdString();
    send("meetingplugin", RTopic::kMeetingInfoget, "app", "meetingplugin", 1,
         Messages::encode(request));
}

void MeetingWidget::slot_cutSuccess()
{
    showTipWidget(tr("invite info has copy"), 0);
}

void MeetingWidget::slot_ShareAddressShow(const QString &id, const QString &pwd)
{
    // Number and password are remembered because the answer is handled later in
    // slot_messageReceived, which fills them into the text or passes them to slot_getShareAddress.
    m_shareId = id;
    m_sharePwd = pwd;
    slothjson::RShareAddressRequest_t request;
    request.thirdConfId = id.toStdString();
    send("meetingplugin", RTopic::kMeetingInfoshare, "app", "meetingplugin", 1,
         Messages::encode(request));
}

// The way to share a meeting when no template is available: the server addresses are read and
// shown with number and password by the list page.
void MeetingWidget::slot_getShareAddress(const QString &id, const QString &pwd)
{
    const QString reply = Messages::send(
        m_process, "davevo", RTopic::kRrazuvodaRappActionDomaininfo, "davevo", "client", 0);
    slothjson::RSandripDoamins_t domains;
    // Without a reply the domains keep their initial values, and the dialog still gets the number
    // and password.
    if (!reply.isEmpty())
        decode(reply.toStdString(), domains);
    slothjson::RShareConfAddress_t address;
    address.confId = id.toStdString();
    address.pwd = pwd.toStdString();
    address.netaddress = domains.addr;
    address.proxyaddress = domains.proxyaddr;
    address.confcompanyid = domains.companyid;
    address.sharetype = domains.isusedcompanyid;
    if (m_listPage)
        m_listPage->showShareAddress(address);
}

// The user has confirmed leaving the schedule form: the page clicked before the question comes to
// the front, its key is found from its index, and the abandoned form is emptied.
void MeetingWidget::slot_determine()
{
    m_stack->setCurrentIndex(m_currentPageIndex);
    for (auto it = m_pageMap.cbegin(); it != m_pageMap.cend(); ++it)
        if (it.value() == m_currentPageIndex) {
            m_currentPageKey = it.key();
            break;
        }
    if (m_schedulePage) {
        m_schedulePage->resetForm();
        // The members left with the form go too: otherwise each later leave
        // of the emptied form would ask again.
        m_scheduleParticipants = slothjson::RParticipantsUIOption_t();
        // Rooms and participants have to be cleared together, as the leave question looks at both
        // records.
        m_scheduleRooms = slothjson::RParticipantsUIOption_t();
        m_schedulePage->setParticipantsModified(false);
        m_schedulePage->setRoomsModified(false);
        // The next meeting starts from the service's notice defaults, not
        // from the boxes the user ticked for the one left.
        m_schedulePage->updateNoticeTypes();
    }
}

void MeetingWidget::slot_cancle()
{
    // The schedule entry's row, looked up by its key.
    m_list->setCurrentIndex(m_navKeys.indexOf(QLatin1String(kScheduleKey)));
}

// Sets the texts of the pages that exist. A page created later gets its language while it is being
// created or from the installed translator.
void MeetingWidget::translatorUI(bool isChinese)
{
    if (m_joinPage)
        m_joinPage->translatorUI();
    if (m_startPage)
        m_startPage->translatorUI(isChinese);
    if (m_schedulePage)
        m_schedulePage->changeLanguage();
    if (m_listPage)
        m_listPage->translatorUI();
}

bool MeetingWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The helper separates a real request from other events of the field, such as painting or
    // focus changes.
    if (watched == m_search && isSearchAskedByTheUser(m_search, event))
        startSearch();
    // The event is passed on even when it started a search, so the field keeps its normal
    // behaviour.
    return PelmarkPagePluginWidget::eventFilter(watched, event);
}

void MeetingWidget::changeEvent(QEvent *event)
{
    // The language stays the one chosen at construction: the change is only
    // noted.
    if (event->type() == QEvent::LanguageChange)
        qDebug() << "case QEvent::LanguageChange";
    PelmarkPagePluginWidget::changeEvent(event);
}

void MeetingWidget::startSearch()
{
    qDebug() << "MeetingWidget::startSearch()----";
    send("meetingplugin", RTopic::kHomepageGlobalsearch, "app", "meetingplugin", 1);
}

void MeetingWidget::slot_searchBtnClicked()
{
    qDebug() << "MeetingWidget::slot_searchBtnClicked()------search button is clicked";
    startSearch();
}

void MeetingWidget::slot_systemgeosettingclicked(bool)
{
    qDebug() << "nihao.systemclicked.";
    send("meetingplugin", RTopic::kMeetingTosystemsetting, "app", "meetingplugin", 0);
}

// Shows one tip at a time: a new one replaces the tip still open. The tip belongs to the page as
// its parent, while the QPointer notices if it is deleted earlier.
void MeetingWidget::showTipWidget(const QString &text, int level)
{
    // The old tip may be the one whose button led here: it goes once the
    // event is done.
    if (m_tipDialog) {
        // Hidden at once, because the deletion below waits for the event loop and two tips would
        // otherwise be visible together.
        m_tipDialog->hide();
        m_tipDialog->deleteLater();
    }
    m_tipDialog = new RTipDialog(this, 0);
    m_tipDialog->setLevel(level);
    m_tipDialog->setTipMessage(text);
    if (m_homeWindow) {
        // Over the middle of the home window, unless another window (the
        // update offer of a login) is there.
        const QRect r = m_homeWindow->geometry();
        // The wished position centres the tip: a window at x 100 with width 800 and a tip 300 wide
        // give 100 + 400 - 150 = 350. placeClearOfWindows has the last word on where it goes.
        m_tipDialog->move(
            Lomadex::placeClearOfWindows(m_tipDialog,
                                         QPoint(r.x() + r.width() / 2 - m_tipDialog->width() / 2,
                                                r.y() + r.height() / 2 - m_tipDialog->height() / 2),
                                         m_homeWindow));
    }
    rtraceLog(2, "MeetingWidget::showTipWidget::strText:{0},errorType:{1}", text.toStdString(),
              level);
    m_tipDialog->show();
}

// --- requests -------------------------------------------------------------

void MeetingWidget::getConferenceID()
{
    qDebug() << "MeetingWidget::getConferenceID()----";
    send("meetingplugin", RTopic::kMeetingGetconferenceid, "app", "meetingplugin", 1);
}

void MeetingWidget::getMeetingInfo()
{
    qDebug() << "MeetingWidget::getMeetingInfo()----";
    send("meetingplugin", RTopic::kMeetingMeetinginfo, "app", "meetingplugin", 1);
}

void MeetingWidget::getPersonalInfo()
{
    // Reads the direct reply, so the nickname is ready on return. An empty or unreadable reply
    // keeps the one known before.
    const QString reply = Messages::send(
        m_process, "davevo", RTopic::kRrazuvodaRappActionPersonalinfo, "davevo", "client", 0);
    slothjson::RPersonalInfo_t info;
    if (!reply.isEmpty() && decode(reply.toStdString(), info))
        m_nickname = QString::fromStdString(info.nickname);
}

void MeetingWidget::getClientConfigInfo()
{
    const QString reply =
        Messages::send(m_process, "davevo", RTopic::kRrazuvodaRappActionCLIENTCOMPANYCONFIGINFO,
                       "davevo", "client", 0);
    // Decodes straight into the member, and only when a reply came, so a silent process does not
    // wipe the settings already in use.
    if (!reply.isEmpty())
        decode(reply.toStdString(), m_companyConfig);
}

void MeetingWidget::getPersonalConf()
{
    send("systemsettingplugin", RTopic::kGuipluginActionGeneralsetinfo, "razuvoda",
         "systemsettingplugin", 0);
}

// The reply is wrapped twice: the outer response is decoded first, and its data field then holds
// the options. If either step fails the caller still gets a record and has to cope with empty
// fields, as historyDatabaseName does with an empty address.
slothjson::RRtcLoginUserData_t MeetingWidget::getUserLoginOptions()
{
    qDebug() << "MeetingWidget::getUserLoginOptions()-----";
    slothjson::RRtcLoginUserData_t options;
    const QString reply =
        Messages::send(m_process, "meetingplugin", RTopic::kRrazuvodaRappLoginOptions, "razuvoda",
                       "meetingplugin", 0);
    slothjson::RMessageResponse_t response;
    if (!reply.isEmpty() && decode(reply.toStdString(), response) && decode(response.data, options))
        qDebug() << "MeetingWidget::getUserLoginOptions()----server, account---"
                 << QString::fromStdString(options.serveraddress)
                 << QString::fromStdString(options.account);
    return options;
}

void MeetingWidget::slot_getMeetList()
{
    qDebug() << "MeetingWidget::slot_getMeetList()----";
    slothjson::RMeetListRequest_t request;
    // The application id is read at each request, so a changed configuration takes effect without
    // a restart.
    request.head.appId = Messages::readAppId().toStdString();
    send("meetlistplugin", RTopic::kConferencesMeetlistMeets, "razuvoda", "meetlistplugin", 0,
         Messages::encode(request));
}

void MeetingWidget::slot_getMeetListDetial(const QString &id)
{
    qDebug() << "MeetingWidget::slot_getMeetListDetial()----";
    // The meeting's detail comes back as a push on this endpoint, which opens it on the list page.
    send("meetlistplugin", RTopic::kConferencesMeetlistIdDetial, "razuvoda", "meetlistplugin", 0,
         MeetListWidget::operatorRequest(Messages::readAppId(), id));
}

void MeetingWidget::slot_deleteMeet(const QString &id)
{
    qDebug() << "MeetingWidget::slot_deleteMeet()----confid:" << id;
    send("meetlistplugin", RTopic::kConferencesMeetlistId, "razuvoda", "meetlistplugin", 2,
         MeetListWidget::operatorRequest(Messages::readAppId(), id));
}

void MeetingWidget::slot_getMeetingHasPwd(const QString &conferenceName)
{
    qDebug() << "MeetingWidget::slot_getMeetingHasPwd()----" << conferenceName;
    // Returning before setAsking matters: without a request no answer would come to end the busy
    // state.
    if (conferenceName.isEmpty())
        return;
    slothjson::RConfHasPwdReq_t request;
    request.appid = Messages::readAppId().toStdString();
    request.conferenceId = conferenceName.toStdString();
    // Busy until the answer's push, which may come before send returns.
    if (m_joinPage)
        m_joinPage->setAsking(true);
    // A join starts with this question. The answer tells the join page whether to ask for a
    // password or to go on, so the join request itself is sent only afterwards.
    send("meetingplugin", RTopic::kMeetingGethaspwd, "app", "meetingplugin", 1,
         Messages::encode(request));
}

void MeetingWidget::slot_getMeetListHasPwd(const QString &conferenceName)
{
    // One question at a time: the answer goes to the join page's pending
    // number, and a second question would overwrite it and join twice.
    if (m_joinPage && m_joinPage->isAsking())
        return;
    if (m_joinPage) {
        // Put into the join page before the question, because the answer is handed on as a plain
        // yes or no without the number.
        m_joinPage->setConfId(conferenceName);
        m_joinPage->resetJoinOptions();
    }
    slot_getMeetingHasPwd(conferenceName);
}

// --- join and start -------------------------------------------------------

void MeetingWidget::joinMeet(const std::string &meetId, const std::string &nickname,
                             const std::string &password, const std::string &token,
                             const std::string &appId, const std::string &domain)
{
    // A joined meeting is not the user's own; leaveMeetingComplete therefore writes its duration
    // into the history later.
    m_ownMeeting = false;
    slothjson::RJoinMeetingInfo_t data;
    // An id given by the caller wins; an empty one is replaced by the id from the configuration.
    data.appid = appId.empty() ? Messages::readAppId().toStdString() : appId;
    if (!domain.empty())
        data.domain = domain;
    if (!token.empty())
        data.token = token;
    // The number may carry its company, as entries from the history do: 1234@77 fills both fields.
    parse_conf_name(meetId, data.conferenceId, data.companyId);
    data.pwd = password;
    data.nickname = nickname;
    if (m_joinPage) {
        // The boxes say what to switch off while the fields say what to start, so both are
        // inverted. The third box already has the field's sense.
        data.bstartvideo = !m_joinPage->isCloseCameraChecked();
        data.bstartaudio = !m_joinPage->isMuteChecked();
        data.bdisconaudio = m_joinPage->isDisconAudioChecked();
    }
    send("meetingplugin", RTopic::kMeetingJoinmeeting, "app", "meetingplugin", 1,
         Messages::encode(data));
}

void MeetingWidget::joinMeet(const slothjson::RCmdConfData_t &data)
{
    // Names from a link are UTF-8, those from a command line are in the system's own encoding.
    // Both become a QString here and go on as UTF-8, so names with special letters survive either
    // way.
    QString name = data.isLink ? QString::fromUtf8(data.nickname.c_str())
                               : QString::fromLocal8Bit(data.nickname.c_str());
    // Joining this way never sends an empty name.
    if (name.isEmpty())
        name = QStringLiteral("test");
    joinMeet(data.meetid, name.toUtf8().toStdString(), data.meet_pwd, data.restful.token,
             data.restful.appId, data.domain);
}

void MeetingWidget::startMeet(const std::string &token, const std::string &appId,
                              const std::string &domain, const std::string &nickname)
{
    // Marks the meeting as the user's own: openMeetingCompleted then makes sure the own number is
    // known, and no duration is recorded at the end.
    m_ownMeeting = true;
    slothjson::RStartMeetingParam_t data;
    data.isUseMyConference = false;
    data.appid = appId.empty() ? Messages::readAppId().toStdString() : appId;
    if (!domain.empty())
        data.domain = domain;
    if (!token.empty())
        data.token = token;
    data.nickname = nickname;
    if (m_startPage) {
        // As when joining, the boxes to switch off are turned into flags to start. Without a start
        // page the record keeps its initial values.
        data.bstartvideo = !m_startPage->isCloseCameraChecked();
        data.bstartaudio = !m_startPage->isMuteChecked();
    }
    send("meetingplugin", RTopic::kMeetingStartmeeting, "app", "meetingplugin", 1,
         Messages::encode(data));
}

void MeetingWidget::startMeet(const slothjson::RCmdConfData_t &data)
{
    const QString name = data.isLink ? QString::fromUtf8(data.nickname.c_str())
                                     : QString::fromLocal8Bit(data.nickname.c_str());
    // Unlike the join variant, an empty name is passed on as it is.
    startMeet(data.restful.token, data.restful.appId, data.domain, name.toUtf8().toStdString());
}

void MeetingWidget::slot_joinMeeting(const QString &strMeetId, const QString &strNickName,
                                     const QString &strPassword)
{
    // The password travels in the request only; it is never written to a log.
    qDebug() << "MeetingWidget::slot_joinMeeting(): strMeetId, strNickName,strPassword----"
             << strMeetId << strNickName;
    // Token, application id and domain stay empty: the id then comes from the configuration, and
    // the other two are left out of the request.
    joinMeet(strMeetId.toUtf8().toStdString(), strNickName.toUtf8().toStdString(),
             strPassword.toUtf8().toStdString(), std::string(), std::string(), std::string());
}

void MeetingWidget::slot_joinMeetingOwner(const QString &conferenceName,
                                          const QString &conferencePwd)
{
    // Sends the join page's own signal, so a meeting from the list takes the same way through
    // slot_joinMeeting as one typed in by hand.
    if (m_joinPage)
        Q_EMIT m_joinPage->signal_joinMeeting(conferenceName, QString(), conferencePwd);
}

void MeetingWidget::slot_returnMeeting()
{
    // Back to the meeting that runs, which the meeting client brings to the
    // front: it stays the meeting its entry made it (own or joined), so its
    // history record is completed as that entry set it.
    const bool own = m_ownMeeting;
    // Empty arguments ask for the running meeting, as there is no number to join.
    joinMeet(std::string(), std::string(), std::string(), std::string(), std::string(),
             std::string());
    // joinMeet has just set the flag to false, so the saved value goes back in.
    m_ownMeeting = own;
}

void MeetingWidget::slot_startMeeting(bool)
{
    qDebug() << "MeetingWidget::slot_startMeeting()----";
    // While a meeting runs the start button reads "return meeting".
    const bool returning = m_inMeeting;
    // Saved before startMeet, which sets the flag to true. Returning to a joined meeting would
    // otherwise make it an own one, and its duration would be lost.
    const bool own = m_ownMeeting;
    startMeet(std::string(), std::string(), std::string(), std::string());
    if (returning)
        m_ownMeeting = own;
    if (m_startPage)
        m_startPage->resetStartOptions();
}

// Handles the outcome of a join or a start in one place. Success asks for the meeting's details,
// which begin the history entry when they arrive; failure is shown and reported to the meeting
// program. The in-meeting flag and the buttons follow the result in both cases.
void MeetingWidget::openMeetingCompleted(bool ok, const QString &result, const QString &message)
{
    qDebug() << "MeetingWidget::openMeetingCompleted-------" << ok << result << message;
    if (ok) {
        Q_EMIT titleBarClicked(2);
        if (m_ownMeeting) {
            QString own;
            // The stored number is tested first, so the service is asked only when the
            // configuration holds none.
            Messages::readMyConferenceId(own);
            if (own.isEmpty())
                getConferenceID();
        }
        // Joined or started, the meeting goes into the recent meetings (a
        // started one is never given a duration).
        getMeetingInfo();
    } else {
        // Falls back to a general text, which also covers codes that entryFailureText does not
        // know.
        const QString text = message.isEmpty() ? tr("Server connection exception") : message;
        rtraceLog(2, "MeetingWidget::openMeetingCompleted::msg:{0}", text.toStdString());
        // Until the meeting program shows its own, the page tells the user why.
        showTipWidget(text, 2);
        send("meetingplugin", RTopic::kAppCmdEntmeetingfaile, "client", "meetingplugin", 0);
    }
    // Set before the buttons change, and false after a failure, so pages created later start in
    // the right state.
    m_inMeeting = ok;
    setMeetingStatus(ok);
}

// Maps the service codes that have a text of their own. An empty result means the code is unknown,
// and the caller picks a general message.
QString MeetingWidget::entryFailureText(int serviceCode)
{
    switch (serviceCode) {
    case 40004:
        return tr("The meeting does not exist");
    case 40005:
        return tr("Wrong meeting password");
    case 30001:
        return tr("The login has expired, please log in again");
    default:
        return QString();
    }
}

// The start and join pages take the opposite flag, true for not being in a meeting. The number
// typed for joining is cleared only once no meeting runs, so it stays visible during the meeting.
void MeetingWidget::setMeetingStatus(bool inMeeting)
{
    if (m_startPage)
        m_startPage->setMeetingStatus(!inMeeting);
    if (m_joinPage) {
        m_joinPage->setMeetingStatus(!inMeeting);
        if (!inMeeting)
            m_joinPage->clearConfId();
    }
    if (m_listPage)
        m_listPage->setJoinAllowed(!inMeeting);
}

// Brings the page back to its idle state, completes the history entry and refreshes the meeting
// list. The list is asked for at once and again 400 ms later.
void MeetingWidget::leaveMeetingComplete(bool recordDuration)
{
    m_inMeeting = false;
    setMeetingStatus(false);
    // A duration needs a joined meeting, not an own one, and a known start. The start is valid
    // only after the meeting information has arrived.
    if (recordDuration && !m_ownMeeting && m_joinTime.isValid()) {
        const QDateTime left = QDateTime::currentDateTime();
        // From the arrival of the meeting information until now: a joined time of 10:00:00 and
        // leaving at 10:45:30 give 00:45:30.
        const QString duration = formatDuration(m_joinTime.msecsTo(left));
        qDebug() << "MeetingWidget::leaveMeetingComplete------" << duration;
        if (m_joinPage)
            m_joinPage->updateMeetingRecord(
                m_historyId, m_historyName,
                m_joinTime.toString(QStringLiteral("yyyy.MM.dd hh:mm:ss")), duration);
    }
    slot_getMeetList();
    quitMeeting();
    // Created on the first leave and reused later; timeoutHQ stops it after one tick, so it works
    // as a single shot.
    if (!m_refreshTimer) {
        m_refreshTimer = new QTimer;
        m_refreshTimer->setInterval(400);
        connect(m_refreshTimer, &QTimer::timeout, this, &MeetingWidget::timeoutHQ);
    }
    // Starting a running timer restarts it, so leaving twice in quick succession leads to one
    // delayed refresh.
    m_refreshTimer->start();
}

void MeetingWidget::timeoutHQ()
{
    slot_getMeetList();
    if (m_refreshTimer)
        m_refreshTimer->stop();
}

void MeetingWidget::quitMeeting()
{
    qDebug() << "MeetingWidget::quitMeeting()----";
    send("meetingplugin", RTopic::kMeetingQuitmeeting, "app", "meetingplugin", 1);
}

// Works out the path of the history from application folder, server and user, and gives it to the
// join page. With an empty server address the file name starts with local. Must run after initUI,
// since without a join page the path is dropped.
bool MeetingWidget::initMeetingHistoryDataBase()
{
    const slothjson::RRtcLoginUserData_t options = getUserLoginOptions();
    const QString path =
        QString::fromStdString(Zq::RApp::appDir()) + QDir::separator() + QStringLiteral("db") +
        QDir::separator() +
        historyDatabaseName(QString::fromStdString(options.serveraddress), options.suid) +
        QStringLiteral(".db");
    qDebug() << "joinMeetingPage init database, path==== " << path;
    if (m_joinPage)
        m_joinPage->initDB(path);
    return true;
}

// --- pushes ---------------------------------------------------------------

void MeetingWidget::slot_messageReceived(const std::string &msg)
{
    // Sorts each push through one chain, and the first match wins. Several endpoints are shared,
    // so the action, the sender or an entry flag also takes part in the test. Pages may not exist
    // yet; state needed later is therefore kept in members, and page calls are guarded.
    slothjson::RMessage_t message;
    // A message that cannot be read ends here, before its endpoint is looked at.
    if (!decode(msg, message)) {
        rtraceLog(3, "MeetingWidget::slot_messageReceived: a message that does not decode");
        return;
    }
    const std::string &endpoint = message.header.endpoint;
    const std::string &data = message.data;
    const int action = message.header.action;

    if (endpoint == RTopic::kMeetingGetconferenceid) {
        slothjson::RExclusiveConfId_t id;
        decode(data, id);
        // Remembered so that the number is asked for once more after the next meeting ends.
        m_confNumberMissing = id.conferenceid.empty();
        if (m_startPage)
            m_startPage->setMeetingNumber(QString::fromStdString(id.conferenceid));
    } else if (endpoint == RTopic::kMeetingGethaspwd) {
        // The busy state ends before the code is examined, so a refusal also lets the user try
        // again.
        if (m_joinPage)
            m_joinPage->setAsking(false);
        slothjson::RConfHasPwdRsp_t answer;
        decode(data, answer);
        // This answer reports success as the text 200, while the entry result further down uses
        // the number 100.
        if (answer.code != "200") {
            qDebug() << "get password failed!!!";
            bool numeric = false;
            const QString known =
                entryFailureText(QString::fromStdString(answer.code).toInt(&numeric));
            // The service's own description comes first, then the known text for its code, then a
            // general one. Code 40004 without a description says that the meeting does not exist;
            // a code that is no number gets the general text.
            if (answer.des.empty() && numeric && !known.isEmpty()) {
                // The service's refusal, in the user's words.
                rtraceLog(2, " MeetingWidget::slot_messageReceived::MEETING_GETHASPWD:{0}",
                          answer.code);
                showTipWidget(known, 2);
            } else if (answer.des.empty()) {
                rtraceLog(2, " MeetingWidget::slot_messageReceived::MEETING_GETHASPWD:Enter "
                             "meeting failed!");
                showTipWidget(tr("Enter meeting failed"), 2);
            } else {
                rtraceLog(2, " MeetingWidget::slot_messageReceived::MEETING_GETHASPWD:{0}",
                          answer.des);
                showTipWidget(QString::fromStdString(answer.des), 2);
            }
            if (m_joinPage)
                m_joinPage->clearConfId();
        } else if (m_joinPage) {
            // The join page goes on from here with the number it holds: asking for a password, or
            // joining.
            m_joinPage->meetingHasPwdResult(QVariant(answer.hasPwd));
        }
    } else if ((endpoint == RTopic::kActionConferenceEnter && message.header.from == "davevo") ||
               (endpoint == RTopic::kActionConferenceEnterwait && action == 1)) {
        slothjson::RMessageResult_t result;
        decode(data, result);
        const QString des = QString::fromStdString(result.des);
        // Here 100 is success. Both endpoints lead to the same handling, each with its own extra
        // test on sender or action.
        if (result.code == 100) {
            openMeetingCompleted(true, des, des);
        } else {
            // The meeting client's code ends in the service's own code plus one.
            const int serviceCode = int(result.code % 100000) - 1;
            if (des.isEmpty() && serviceCode >= 10001 && serviceCode <= 20002)
                rtraceLog(2, "meetpage error info:{0}", des.toStdString());
            // A given description wins. Otherwise code 240006 leaves 40006 after the remainder,
            // less one is 40005, and the user reads that the password was wrong.
            openMeetingCompleted(false, QString(),
                                 des.isEmpty() ? entryFailureText(serviceCode) : des);
        }
    } else if (endpoint == RTopic::kConferencesId && action == 2) {
        // Comes first, so that the page is idle again before the missing number is requested.
        leaveMeetingComplete(true);
        if (m_confNumberMissing)
            getConferenceID();
    } else if (endpoint == RTopic::kConferencesIdBadnet && action == 1) {
        slothjson::RMessageResult_t result;
        decode(data, result);
        // A network notice changes what the buttons allow; it does not move
        // the user to another page.
        const bool enable = result.code != 0;
        // Code 0 turns the buttons off, any other code turns them on again.
        if (m_startPage)
            m_startPage->setStartBtnEnable(enable);
        if (m_joinPage)
            m_joinPage->setJoinBtnEnable(enable);
        // Only this description ends the meeting as well; other notices just change the buttons.
        if (result.des == "showhomepage")
            quitMeeting();
    } else if (endpoint == RTopic::kConferencesIdClear) {
        if (m_joinPage)
            m_joinPage->clearConfId();
    } else if (endpoint == RTopic::kMeetingMeetinginfo) {
        slothjson::RMeetingPageConfSummary_t info;
        decode(data, info);
        QString id = QString::fromStdString(info.confid);
        // Adds the company for a meeting that is not marked ispeer: number 1234 of company 77 is
        // kept as 1234@77, which parse_conf_name splits again when it is joined from the history.
        if (!info.ispeer && !info.companyid.empty())
            id += QLatin1Char('@') + QString::fromStdString(info.companyid);
        // Number, name and time are kept in members because leaveMeetingComplete needs the same
        // three to find and complete the entry.
        m_historyId = id;
        m_historyName = QString::fromStdString(info.confname);
        // The moment this answer arrives counts as the start, and the duration is measured from
        // it.
        m_joinTime = QDateTime::currentDateTime();
        // Without a number there is nothing to join again, so no entry is made. The date format
        // has to equal the one in leaveMeetingComplete, since the history compares the start as
        // text.
        if (!m_historyId.isEmpty() && m_joinPage)
            m_joinPage->addMeetingRecord(m_historyId, m_historyName,
                                         m_joinTime.toString(QStringLiteral("yyyy.MM.dd hh:mm:ss")),
                                         QStringLiteral("00:00"));
    } else if (endpoint == RTopic::kConferencesMeetlistMeets && m_listEntry) {
        if (m_listPage) {
            qDebug() << "MeetListWidget::slot_messageReceived MEETS" << m_listPage->isHidden();
            slothjson::PelmarkLists_t lists;
            // An unreadable list shows the empty page, so the user is not left waiting.
            if (decode(data, lists)) {
                m_listPage->showWaitPage();
                m_listPage->setMeetList(lists);
            } else {
                m_listPage->showEmptyPage();
            }
        }
    } else if (endpoint == RTopic::kConferencesMeetlistIdDetial && m_listEntry) {
        qDebug() << "MeetListWidget::Received MEETS_ID_DETIAL";
        // The answer has no decoder of its own: its result and its meeting
        // are read separately.
        const QJsonObject answer =
            QJsonDocument::fromJson(QByteArray::fromStdString(data)).object();
        slothjson::RSandripResult_t result;
        // A part missing from the answer becomes an empty JSON object, and the code then does not
        // equal 200, which leads to the error branch.
        decode(QJsonDocument(answer.value(QStringLiteral("result")).toObject())
                   .toJson(QJsonDocument::Compact)
                   .toStdString(),
               result);
        slothjson::PelmarkListDetial_t detail;
        const bool read = decode(QJsonDocument(answer.value(QStringLiteral("data")).toObject())
                                     .toJson(QJsonDocument::Compact)
                                     .toStdString(),
                                 detail);
        // Both parts must be good: a success code with an unreadable meeting is treated as a
        // failure.
        if (result.code == "200" && read) {
            // Gives the index of the existing page or creates it, so a detail can arrive before
            // the user has opened the list.
            const int index = createMeetListWidgetPage();
            if (index >= 0)
                m_stack->setCurrentIndex(index);
            m_currentPageKey = QLatin1String(kListKey);
            if (m_listPage) {
                m_listPage->showMeetDetail(detail);
                // Editing this meeting starts from its invited people and rooms: the
                // chooser is offered them (the records keep their own options).
                // The detail holds the participants in `room`, the rooms in
                // `termit`.
                m_listParticipants.rparticipants_t = detail.room;
                m_listRooms.rparticipants_t = detail.termit;
                qDebug() << "MeetListWidget::show MEETS_ID_DETIAL";
            }
        } else {
            // Back to the list first, so that closing the tip does not leave the user on a page
            // without a meeting.
            if (m_listPage)
                m_listPage->returnToMeetList();
            showTipWidget(result.des.empty() ? tr("Get Meet detial failed")
                                             : QString::fromStdString(result.des),
                          2);
        }
    } else if (endpoint == RTopic::kHomepageSearchitemclicked && m_listEntry) {
        slothjson::RGroupUniqueId_t hit;
        // Hits of other groups are ignored here; only a meeting can be opened on this page.
        if (decode(data, hit) && hit.group == "meetinginfo") {
            const int index = createMeetListWidgetPage();
            createScheduleMeetingPage();
            m_list->setCurrentIndex(m_navKeys.indexOf(QLatin1String(kListKey)));
            if (index >= 0)
                m_stack->setCurrentIndex(index);
            // Set by hand, as this way to the list does not go through slot_listWidgetItemClicked.
            // The same holds for the other pushes that change the page.
            m_currentPageKey = QLatin1String(kListKey);
            if (m_listPage) {
                m_listPage->showWaitPage();
                m_listPage->setOpenReason(3);
                // The search hit holds just the id, so the waiting page stays until the detail's
                // own push arrives.
                slot_getMeetListDetial(QString::fromStdString(hit.uniqueid));
            }
        }
    } else if (endpoint == RTopic::kConferencesMeetlistId && m_listEntry && action == 0) {
        slothjson::RSandripMeetListResponse_t answer;
        decode(data, answer);
        if (answer.result.code == "200") {
            // Emptied before the page changes, so the finished form does not count as unsaved work
            // later.
            if (m_schedulePage) {
                m_schedulePage->resetForm();
                m_schedulePage->updateNoticeTypes();
            }
            const int index = createMeetListWidgetPage();
            if (index >= 0)
                m_stack->setCurrentIndex(index);
            if (m_listPage)
                m_listPage->selectArrangedTab();
            m_list->setCurrentIndex(m_navKeys.indexOf(QLatin1String(kListKey)));
            m_currentPageKey = QLatin1String(kListKey);
            // Makes the next invitation text open in the popup; without it the text would go to
            // the list page's copy function.
            m_popupNext = true;
            // With the setting on, the confirmation waits for the invitation template asked for
            // here: the popup or the tip follows in the branch for that answer. With it off the
            // tip is shown at once.
            if (m_shareInvite) {
                m_lastCreatedId = QString::fromStdString(answer.confid);
                m_lastCreatedCode = QString::fromStdString(answer.inviteCode);
                // The committed record had no number yet; the service has just given it, and the
                // invitation text needs it.
                m_lastCommitted.meetlist.meetoption.thirdConfId = answer.confid;
                slot_getShareAddressShow(m_lastCreatedId, QString());
            } else {
                showTipWidget(tr("create sucessed"), 1);
            }
        } else {
            showTipWidget(answer.result.des.empty() ? tr("create failed")
                                                    : QString::fromStdString(answer.result.des),
                          2);
            // The user may try again (the commit disabled the button).
            if (m_schedulePage)
                m_schedulePage->slot_LineEditTextEdit(QString());
            // The service may have refused the time: ask for it again.
            if (!answer.result.des.empty())
                requestScheduleLists();
        }
    } else if (endpoint == RTopic::kConferencesMeetlistId && m_listEntry && action == 1) {
        qDebug() << "MeetListWidget::slot_messageReceived MEETS_ID eUpdate";
        slothjson::RSandripMeetListResponse_t answer;
        decode(data, answer);
        if (answer.result.code == "200") {
            showTipWidget(tr("update sucess"), 1);
            slot_getMeetList();
            if (m_listPage) {
                // A copy, taken before the form is reset and the waiting page shown, so that the
                // request below still has the id.
                const std::string id = m_listPage->currentMeetDetail().meetlist.meetoption.confId;
                m_listPage->editWidget()->resetForm();
                m_listPage->showWaitPage();
                // Loads the meeting again so that the detail shows what the service has stored,
                // not what was typed.
                slot_getMeetListDetial(QString::fromStdString(id));
            }
        } else {
            showTipWidget(answer.result.des.empty() ? tr("update failed")
                                                    : QString::fromStdString(answer.result.des),
                          2);
            // A refused change keeps the form's content and lets its button be judged anew, as for
            // a refused creation.
            if (m_listPage)
                m_listPage->editWidget()->slot_LineEditTextEdit(QString());
        }
    } else if (endpoint == RTopic::kConferencesMeetlistId && m_listEntry && action == 2) {
        slothjson::RSandripMeetListResponse_t answer;
        decode(data, answer);
        if (answer.result.code == "200") {
            // The list is loaded again instead of removing the row here, so it shows the service's
            // state.
            slot_getMeetList();
            showTipWidget(tr("delete successed"), 1);
        } else {
            showTipWidget(answer.result.des.empty()
                              ? tr("The meeting has started and cannot be modified")
                              : QString::fromStdString(answer.result.des),
                          2);
        }
    } else if (endpoint == RTopic::kMeetingInfoget) {
        QString text = QString::fromStdString(data);
        static const char *const names[] = {"{thirdConfId}", "{confPwd}",  "{inviteCode}",
                                            "{startTime}",   "{subject}",  "{invitePerson}",
                                            "{chairman}",    "{companyID}"};
        bool templated = false;
        for (const char *p : names)
            templated = templated || text.contains(QLatin1String(p));
        // A text without any known placeholder is no template; the user just learns that the
        // meeting was created.
        if (!templated) {
            showTipWidget(tr("create sucessed"), 1);
        } else {
            // The values come from the form as committed, with the number added after the service
            // accepted it.
            const auto &m = m_lastCommitted.meetlist;
            text.replace(QStringLiteral("{thirdConfId}"),
                         m.meetoption.thirdConfId.empty()
                             ? m_lastCreatedId
                             : QString::fromStdString(m.meetoption.thirdConfId));
            text.replace(QStringLiteral("{confPwd}"), QString::fromStdString(m.meetoption.confPwd));
            text.replace(QStringLiteral("{inviteCode}"), m_lastCreatedCode);
            text.replace(QStringLiteral("{startTime}"),
                         QString::fromStdString(m.meetingtime.starttime));
            // The meeting's name is stored percent-encoded: Team%20call becomes Team call.
            text.replace(
                QStringLiteral("{subject}"),
                QUrl::fromPercentEncoding(QByteArray::fromStdString(m.meetoption.confName)));
            text.replace(QStringLiteral("{invitePerson}"), m_nickname);
            text.replace(QStringLiteral("{chairman}"), m_nickname);
            // A newly created meeting sets m_popupNext and goes to the popup. Otherwise the list
            // page copies the text, if it exists.
            if (m_listPage && !m_popupNext) {
                m_listPage->copyShareText(text.toUtf8().toStdString());
            } else if (m_copyPopup) {
                if (m_homeWindow) {
                    const QRect r = m_homeWindow->geometry();
                    m_copyPopup->move(r.x() + r.width() / 2 - m_copyPopup->width() / 2,
                                      r.y() + r.height() / 2 - m_copyPopup->height() / 2);
                }
                m_copyPopup->setMeetingInfo(text);
                m_copyPopup->show();
                // Used up by this one popup, so the next text is copied again unless another
                // meeting is created.
                m_popupNext = false;
            }
        }
    } else if (endpoint == RTopic::kMeetingInfoshare) {
        static const char *const placeholders[] = {"{thirdConfId}", "{confPwd}",  "{inviteCode}",
                                                   "{startTime}",   "{subject}",  "{invitePerson}",
                                                   "{chairman}",    "{companyID}"};
        QString text = QString::fromStdString(data);
        bool templated = false;
        for (const char *p : placeholders)
            templated = templated || text.contains(QLatin1String(p));
        // Without a template, or without a list page to take the details from, the plain address
        // data is shared instead.
        if (!templated || !m_listPage) {
            slot_getShareAddress(m_shareId, m_sharePwd);
        } else {
            // The remaining values come from the detail currently open on the list page, while
            // number and password are those stored when sharing was asked for.
            const slothjson::PelmarkListDetial_t &d = m_listPage->currentMeetDetail();
            text.replace(QStringLiteral("{thirdConfId}"), m_shareId);
            text.replace(QStringLiteral("{confPwd}"), m_sharePwd);
            text.replace(QStringLiteral("{inviteCode}"),
                         QString::fromStdString(d.meetlist.othermessage.inviteCode));
            // The detail's start has no seconds, so 09:30 becomes 09:30:00. The test keeps a bare
            // :00 out of the invitation.
            if (!d.meetlist.meetingtime.starttime.empty())
                text.replace(QStringLiteral("{startTime}"),
                             QString::fromStdString(d.meetlist.meetingtime.starttime) +
                                 QStringLiteral(":00"));
            text.replace(QStringLiteral("{subject}"),
                         QUrl::fromPercentEncoding(
                             QByteArray::fromStdString(d.meetlist.meetoption.confName)));
            text.replace(QStringLiteral("{chairman}"),
                         QString::fromStdString(d.meetlist.meetoption.chairmanName));
            m_listPage->copyShareText(text.toUtf8().toStdString());
        }
    } else if (endpoint == RTopic::kRrazuvodaRappActionPersonalinfo) {
        slothjson::RPersonalInfo_t info;
        // Only a readable answer replaces the name, so a broken push does not empty it.
        if (decode(data, info))
            m_nickname = QString::fromStdString(info.nickname);
    } else if (endpoint == RTopic::kRestfulsModifyuser) {
        // The user renamed themself: invitations and new meetings' subjects
        // carry the new name from now on.
        slothjson::RMessageResponse_t response;
        slothjson::RSandripModifyUserRsp_t user;
        // Three conditions have to hold before the name changes: a readable response, its success
        // code 100, and readable user data inside it.
        if (decode(data, response) && response.result.code == 100 && decode(response.data, user))
            m_nickname = QString::fromStdString(user.nickname);
    } else if (endpoint == RTopic::kConferencesSchedulemeetingAddressbook) {
        // The chooser's result arrives here, possibly long after it was opened, and finds its form
        // through the options it carries.
        slothjson::RParticipantsUIOption_t answer;
        if (decode(data, answer))
            updateChooserAnswer(answer);
    } else if (endpoint == RTopic::kHomepageQuit) {
        // The chosen lists belong to the user who leaves.
        for (slothjson::RParticipantsUIOption_t *record :
             {&m_scheduleRooms, &m_scheduleParticipants, &m_listParticipants, &m_listRooms})
            *record = slothjson::RParticipantsUIOption_t();
        if (m_schedulePage)
            m_schedulePage->resetForm();
        // The list page keeps existing for the next user, so its popups, edit form and lists are
        // closed or emptied one by one.
        if (m_listPage) {
            m_listPage->hideDetailPopup();
            m_listPage->closeEdit();
            m_listPage->hidePopups();
            m_listPage->clearMeetLists();
        }
    } else if (endpoint == RTopic::kRrazuvodaRappConfigCompanyv3) {
        // Fetched before the forms are updated, as both calls below read m_companyConfig. The
        // start page needs no call here, since its presets are applied each time it is opened.
        getClientConfigInfo();
        applyJoinDefaults();
        pushScheduleSettings();
    } else if (endpoint == RTopic::kRrazuvodaRrostersPercent) {
        slothjson::RSingleValue_int_t value;
        // Once the roster is finished a late percentage is ignored, otherwise the chooser would be
        // blocked again.
        if (!decode(data, value) || m_rosterFinished)
            return;
        // The percentage counts as a download only below completion and while the tick timer
        // rests. With the timer idle, 45 makes rosterReady report 45%; with it running, the tick
        // count is shown instead.
        m_rosterLoading = value.value != 100 && !(m_tickTimer && m_tickTimer->isActive());
        m_rosterPercent = value.value;
    } else if (endpoint == RTopic::kRrazuvodaRrostersLoadFailed) {
        // rosterReady tests this flag first, so the chooser stays closed until a reload clears it.
        m_rosterFailed = true;
        m_rosterLoading = false;
    } else if (endpoint == RTopic::kRrazuvodaRrostersReload) {
        // A reload starts from the beginning: the former failure and the former success are both
        // forgotten, and the chooser waits again.
        m_rosterFailed = false;
        m_rosterFinished = false;
        m_rosterPercent = 0;
    } else if (endpoint == RTopic::kConferencesSchedulemeetingInvateRosterFinished) {
        // The timer is stopped before the roster counts as finished, which also clears the loading
        // flag that would still hold back the chooser.
        stopTickTimer();
        m_rosterFinished = true;
    } else if (endpoint == RTopic::kConferencesSchedulemeetingInvateRosterStart) {
        // The real download is over at this point; from now on the tick timer supplies the number
        // shown.
        m_rosterLoading = false;
        startTickTimer();
    } else if (endpoint == RTopic::kRestfulsConferencesUpdate && action == 1) {
        slothjson::RRtcUpdateConferenceInfoRsp_t answer;
        // Only an accepted change of type 4 carries a number for the start page; other changes
        // leave it alone.
        if (decode(data, answer) && answer.code == "200" && m_startPage && answer.modifyType == 4)
            m_startPage->setMeetingNumber(QString::fromStdString(answer.excConf));
    } else if (endpoint == RTopic::kRestfulsMeetinginviteinfo && action == 1) {
        slothjson::RRtcUpdateConferenceInfoRsp_t answer;
        if (decode(data, answer) && answer.code == "200" && m_startPage)
            m_startPage->setMeetingNumber(QString::fromStdString(answer.excConf));
    } else if (endpoint == RTopic::kRestfulsConferencesPersonalinfo) {
        slothjson::RRtcConfPersonalInfoRsp_t info;
        const bool read = decode(data, info);
        // The answer carries the token and the rooms' passwords: the code and
        // the count only, never the data.
        rtraceLog(2, "1122 code:{0} count:{1}", info.result.code, info.confPersonalList.size());
        // front is allowed only on a list with entries, so the emptiness test has to stay in this
        // condition.
        if (read && info.result.code == "200" && !info.confPersonalList.empty()) {
            // Only the first entry supplies the start page's number, even when several are
            // returned.
            const std::string &number = info.confPersonalList.front().confProperty.thirdConfId;
            if (!number.empty()) {
                rtraceLog(2, "1122 {0}", number);
                if (m_startPage)
                    m_startPage->setMeetingNumber(QString::fromStdString(number));
            }
        }
    } else if (endpoint == RTopic::kConferencesMeetlistScheduleList) {
        qDebug() << "MeetListWidget::Received MEETS_SCHEDULELIST";
        slothjson::RRtcScheduleListResponse_t answer;
        if (decode(data, answer) && QString::fromStdString(answer.result.code).toInt() == 200) {
            // Both forms are refreshed from the one answer, matching requestScheduleLists, which
            // asks on behalf of both.
            if (m_listPage && m_listPage->editWidget())
                m_listPage->editWidget()->showScheduleList(answer.data.schedulelist);
            if (m_schedulePage)
                m_schedulePage->showScheduleList(answer.data.schedulelist);
            qDebug() << "MeetListWidget::show MEETS_SCHEDULELIST";
        }
    } else if (endpoint == RTopic::kRrazuvodaDictionaryDictionarys) {
        slothjson::RDictionaryInfo_t notices;
        // An unreadable dictionary leaves the kept one and the pages as they are.
        if (!decode(data, notices))
            return;
        // An empty dictionary would leave no notice types to choose, so two built-in ones take its
        // place: message with source type 1 and email with source type 2.
        if (notices.dictionaryinfo.empty()) {
            slothjson::RDictionaryItem_t message;
            message.syncName = tr("MessageNotice").toStdString();
            message.sourceType = 1;
            message.dataStatus = 1;
            message.isDisplay = 1;
            // Starts as a copy, so the display and status flags are the same for both; name and
            // source type are changed below.
            slothjson::RDictionaryItem_t email = message;
            email.syncName = tr("EmailNotice").toStdString();
            email.sourceType = 2;
            notices.dictionaryinfo = {message, email};
        }
        // Kept for a list page created later, which is given the copy at its creation.
        m_noticeDictionary = notices;
        if (m_schedulePage)
            m_schedulePage->setDictionaryInfo(notices);
        if (m_listPage)
            m_listPage->setNoticeDictionary(notices);
    } else if (endpoint == RTopic::kRrazuvodaDictionaryGet) {
        slothjson::RDictionaryGetResponse_t repeat;
        if (!decode(data, repeat))
            return;
        // An empty answer gets four built-in repeat options with the values 1 to 4. The first two
        // have labels; 3 and 4 are added with an empty label.
        if (repeat.confRepeat.empty()) {
            const char *values[] = {"1", "2", "3", "4"};
            const QString labels[] = {tr("Every day"), tr("Every working day"), QString(),
                                      QString()};
            for (int i = 0; i < 4; ++i) {
                slothjson::RDictionaryOption_t entry;
                entry.label = labels[i].toStdString();
                entry.value = values[i];
                entry.status = "1";
                repeat.confRepeat.push_back(entry);
            }
        }
        // Stored after the defaults were added, so a list page created later sees the same options
        // as the pages that exist now.
        m_repeatDictionary = repeat;
        if (m_schedulePage)
            m_schedulePage->setDictionaryGet(repeat);
        if (m_listPage)
            m_listPage->setAsrDictionary(repeat);
    } else if (endpoint == RTopic::kShowScheduleMeetingpage &&
               message.header.from == "homepageplugin" && m_scheduleEntry) {
        // Another page asks to schedule a meeting with one person: the form
        // opens with that person as its participant.
        slothjson::RParticipant_t person;
        // An id of zero or below does not count as a person; the form then opens without a
        // participant.
        const bool withPerson = decode(data, person) && person.id > 0;
        if (withPerson)
            qDebug() << "SHOW_SCHEDULEMEETINGPAGE.";
        const int index = createScheduleMeetingPage();
        // Runs before the person is added, so the defaults are in place when the participant is
        // shown.
        setschemeetingpagedata();
        if (withPerson && m_schedulePage) {
            slothjson::RParticipants_t one;
            one.participants.push_back(person);
            // Replaces the members chosen before. The record is set as well as the form, so the
            // chooser opens with this person already in it.
            m_scheduleParticipants.rparticipants_t = one;
            m_schedulePage->showParticipantMembers(one);
        }
        if (m_schedulePage)
            m_schedulePage->setStartTimeCheck(true);
        m_list->setCurrentIndex(m_navKeys.indexOf(QLatin1String(kScheduleKey)));
        if (index >= 0)
            m_stack->setCurrentIndex(index);
        // Lets the next click see the schedule form as the page being left, so its leave question
        // works as after a direct click.
        m_currentPageKey = QLatin1String(kScheduleKey);
    }
}

} // namespace Pelmark
