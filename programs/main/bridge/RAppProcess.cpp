#include "programs/main/bridge/RAppProcess.h"

#include "programs/main/bridge/RAppConfigMgrBusiness.h"
#include "programs/main/bridge/RAppMeetingMgrBusiness.h"
#include "programs/main/bridge/RAppRestfulMgrBusiness.h"
#include "programs/main/bridge/RAppSettingMgrBusiness.h"
#include "programs/main/bridge/RDavevoBusiness.h"

#include "messages/RMessageResult_t.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RError.h"
#include "platform/corelib/RLog.h"
#include "programkit/messagetool/RMessageTool.h"
#include "rtcbusiness/shared/components/RRtcBusiness.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <optional>
#include <unordered_map>
#include <vector>

namespace RTopic = Zq::RRtc::RTopic;

namespace {

constexpr int kAnyAction = -1;

// How the dispatch treats a request whose topic and action match a rule.
enum class Handling {
    // Forwarded only while the business is attached, else the default path;
    // nothing pushed; the business reply (or empty) is the answer.
    ForwardAttached,
    ForwardAttachedEmptyReply,
    // Forwarded when attached (else an empty business reply), then:
    ForwardReply,        // nothing pushed, business reply answered
    ForwardEmpty,        // nothing pushed, empty answer
    ForwardPushReply,    // business reply pushed, empty answer
    ForwardPushBoth,     // business reply pushed and answered
    ForwardPushRequest,  // request pushed, empty answer
    ForwardPushReqReply, // request pushed, business reply answered
    // Forwarded, then the default path (request pushed) answering:
    ContinueDropReply, // empty
    ContinueKeepReply, // the business reply
    Acknowledge,       // empty answer, nothing else
    PushOn,            // request pushed, empty answer
    // Rules the bridge's managers answer; with no manager registered they
    // take the path their table gives.
    ManagerOrDefault, // default path without the manager
    ManagerOrNothing, // empty answer, nothing pushed without the manager
    ManagerPush,      // answered by a push; without the manager an error push
    MeetingOrDefault, // the meeting manager's, or the default path without it
    MeetingContinue,  // the meeting manager's, then the default path
    CloseStateGet,    // push the close state (nothing without the manager)
    CloseStateSet,    // store the close state; empty answer
    AppStateGet,      // the state, or the default path without the manager
    SettingText,      // the settings manager's answer, or the default path
    RestJob,          // a REST job for the worker, or the default path
    GeneralSetInfo,   // the personal-information job and the close state
    AppStateSet,
    InviteTerminals, // push the request, then the invitation
};

struct Rule
{
    int action;
    Handling handling;
};

using RuleTable = std::unordered_map<std::string, std::vector<Rule>>;

void add(RuleTable &table, Handling handling, std::initializer_list<const char *> topics,
         int action = kAnyAction)
{
    for (const char *topic : topics)
        table[topic].push_back(Rule{action, handling});
}

const RuleTable &rules()
{
    static const RuleTable table = [] {
        RuleTable t;
        add(t, Handling::ForwardAttached, {RTopic::kRrazuvodaRappCmdsLogin}, 1);
        add(t, Handling::ForwardAttached, {RTopic::kRrazuvodaRappAppsIdLogin}, 0);
        add(t, Handling::ForwardAttached, {RTopic::kRrazuvodaRappAppsIdLogin}, 1);
        add(t, Handling::ForwardAttached,
            {RTopic::kRrazuvodaRappAppsIdInvite, RTopic::kActionConferenceStatus,
             RTopic::kAppCmdLoginhomepage, RTopic::kRrazuvodaRappFtps},
            0);
        add(t, Handling::ForwardAttachedEmptyReply, {RTopic::kRrazuvodaRappFtps}, 1);

        add(t, Handling::ForwardReply,
            {RTopic::kRrazuvodaRappAppsIdFtp, RTopic::kConferencesSchedulemeetingTerminals,
             RTopic::kRrazuvodaRrosters},
            0);
        add(t, Handling::ForwardReply,
            {RTopic::kRrazuvodaLiveLivesIdDomain,
             RTopic::kRrazuvodaRrostersIdGroupsId,
             RTopic::kRrazuvodaRrostersIdGroupsIdMembers,
             RTopic::kRrazuvodaRrostersIdGroupsIdMembersId,
             RTopic::kRrazuvodaRappLoginCheckcertcode,
             RTopic::kRrazuvodaRappLoginLogindomain,
             RTopic::kRrazuvodaRappLoginServeraddress,
             RTopic::kRrazuvodaRappLoginLoginlogin,
             RTopic::kRrazuvodaRappLoginSmsloginlogin,
             RTopic::kRrazuvodaRappConfigCompany,
             RTopic::kRrazuvodaRappConfigCompanyv3,
             RTopic::kRrazuvodaRappLoginAdloginlogin,
             RTopic::kRrazuvodaRappLoginOptions,
             RTopic::kRrazuvodaRappConfigGroups,
             RTopic::kRrazuvodaRappConfigGroupsId,
             RTopic::kRrazuvodaRappConfigGroupsIdModules,
             RTopic::kRrazuvodaRappConfigGroupsIdModulesId,
             RTopic::kRrazuvodaRappConfigGroupsIdModulesIdProps,
             RTopic::kRrazuvodaRappConfigGroupsIdIdmodulesIdPropsId,
             RTopic::kRrazuvodaRappLoginConnectwsserver,
             RTopic::kRrazuvodaRappLoginWsserver,
             RTopic::kRestfulsPasswordcheckconfig,
             RTopic::kRestfulsSystemconfig,
             RTopic::kRestfulsClientcompanyconfig});
        add(t, Handling::ForwardEmpty,
            {RTopic::kRrazuvodaRecordIdCreaterecorder, RTopic::kRrazuvodaRecordIdPlayurl,
             RTopic::kRrazuvodaLiveLivesIdPlayingStatus, RTopic::kConferencesMeetlistId,
             RTopic::kConferencesMeetlistIdDetial, RTopic::kConferencesMeetlistScheduleList,
             RTopic::kRrazuvodaDictionaryGet, RTopic::kRrazuvodaRappLoginCheckversion,
             RTopic::kRrazuvodaRappLoginGetcheckcode, RTopic::kRrazuvodaRappLoginUpdateconfig});
        add(t, Handling::ForwardEmpty,
            {RTopic::kActionDeviceAudiosoutId, RTopic::kActionDeviceAudiosinId}, 1);
        add(t, Handling::ForwardPushReply,
            {RTopic::kRrazuvodaLiveLives, RTopic::kRrazuvodaRecordRecords,
             RTopic::kRrazuvodaRecordingRecordings, RTopic::kRrazuvodaRecordRecordsPermission,
             RTopic::kRrazuvodaRecordRecordsPermissionState, RTopic::kConferencesMeetlistMeets,
             RTopic::kConferencesSchedulemeetingTerminalsdev, RTopic::kRrazuvodaRrostersDev});
        add(t, Handling::ForwardPushReply, {RTopic::kConferencesShareaddressAddress}, 0);
        // The download address carries credentials in its query: it goes back
        // to the plug-in that asked, never to every loaded one.
        add(t, Handling::ForwardReply, {RTopic::kRrazuvodaRecordIdDownloadurl});
        add(t, Handling::ForwardPushRequest,
            {RTopic::kConferencesSchedulemeetingAddressbook,
             RTopic::kActionDeviceAudiosinDenoiseGetlist},
            0);
        add(t, Handling::ForwardPushReqReply,
            {RTopic::kConferencesPelmarkremindRemind, RTopic::kRrazuvodaDictionaryDictionarys,
             RTopic::kRrazuvodaRrostersReload});

        add(t, Handling::ContinueDropReply, {RTopic::kHomepageQuit});
        add(t, Handling::ContinueKeepReply, {RTopic::kActionConferenceEntershare});
        add(t, Handling::ContinueDropReply, {RTopic::kGuipluginActionClickedplugin}, 1);

        add(t, Handling::Acknowledge, {RTopic::kActionDeviceCamerasIdMirror}, 0);
        add(t, Handling::Acknowledge, {RTopic::kActionDeviceCamerasIdMirror}, 1);
        add(t, Handling::Acknowledge, {RTopic::kActionDeviceCameras}, 0);
        add(t, Handling::Acknowledge,
            {RTopic::kRrazuvodaRappActionVideovisiblechanged, RTopic::kActionDeviceCamerasopen,
             RTopic::kActionDeviceCamerasclose});

        // Plug-ins talking to each other; the heart-error notice goes out
        // once (pushing it twice only made every page react twice).
        add(t, Handling::PushOn,
            {RTopic::kRrazuvodaRappSystemsettingPersonalPassword, RTopic::kHomepageGlobalsearch,
             RTopic::kHomepageSearchitemclicked, RTopic::kMeetingQuitmeeting,
             RTopic::kConferencesSchedulemeetingAddressbookShow, RTopic::kAppCmdEntmeetingfaile,
             RTopic::kEndpointWsStatusHeartError});
        add(t, Handling::PushOn, {RTopic::kMeetingTosystemsetting}, 0);

        // Manager topics. The meeting, settings and client-information
        // managers are registered as their plug-ins load; until then these
        // rules take their manager-less path.
        add(t, Handling::MeetingOrDefault,
            {RTopic::kConferencesVideoNamestate, RTopic::kRrazuvodaOptionsSelectvideoPollduration,
             RTopic::kRrazuvodaRappActionCLIENTCOMPANYCONFIGINFO});
        add(t, Handling::MeetingContinue, {RTopic::kConferencesMostrelMeetingcallinLeave});
        add(t, Handling::ManagerOrDefault, {RTopic::kConferencesIdInfosRecvstreams});
        add(t, Handling::RestJob,
            {RTopic::kRestfulsModifyuser, RTopic::kRestfulsResetpassword,
             RTopic::kRestfulsConferencesUpdate});
        add(t, Handling::GeneralSetInfo, {RTopic::kGuipluginActionGeneralsetinfo}, 0);
        add(t, Handling::SettingText,
            {RTopic::kRrazuvodaRappActionServerinfo, RTopic::kRrazuvodaRappActionDomaininfo,
             RTopic::kRrazuvodaRappActionPersonalinfo});
        add(t, Handling::SettingText, {RTopic::kRrazuvodaRappActionGeneralsetjoininfo}, 0);
        add(t, Handling::AppStateGet, {RTopic::kAppState}, 0);
        add(t, Handling::AppStateSet, {RTopic::kAppState}, 1);
        add(t, Handling::ManagerOrNothing,
            {RTopic::kMeetingState, RTopic::kMeetingStartmeeting, RTopic::kMeetingJoinmeeting});
        add(t, Handling::ManagerPush,
            {RTopic::kMeetingGetconferenceid, RTopic::kMeetingInfoget, RTopic::kMeetingInfoshare,
             RTopic::kMeetingGethaspwd, RTopic::kMeetingMeetinginfo});
        add(t, Handling::ManagerOrNothing, {RTopic::kGuipluginActionClickedshowsettingpage}, 1);
        add(t, Handling::CloseStateSet, {RTopic::kGuipluginActionClosestate}, 1);
        add(t, Handling::CloseStateGet, {RTopic::kGuipluginActionClosestate}, 0);
        add(t, Handling::InviteTerminals, {RTopic::kConferencesInviteTerminalsinvite}, 1);
        return t;
    }();
    return table;
}

const Rule *findRule(const slothjson::RMessage_t &msg)
{
    const RuleTable &table = rules();
    const auto it = table.find(msg.header.endpoint);
    if (it == table.end())
        return nullptr;
    for (const Rule &rule : it->second) {
        if (rule.action == kAnyAction || rule.action == msg.header.action)
            return &rule;
    }
    return nullptr;
}

bool startsWith(const std::string &text, const char *prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// Requests that may carry passwords, tokens or personal data: they never go
// out to every plug-in, whatever path they take.
bool neverBroadcast(const std::string &endpoint)
{
    return startsWith(endpoint, RTopic::kRestfulsPrefix) ||
           startsWith(endpoint, RTopic::kRrazuvodaRappLoginPrefix) ||
           endpoint == RTopic::kRrazuvodaRappCmdsLogin ||
           endpoint == RTopic::kRrazuvodaRappAppsIdLogin ||
           endpoint == RTopic::kAppCmdLoginhomepage;
}

// The topic a request names, read leniently: the envelope decoder stops at
// the first field of a wrong kind and leaves the fields behind it unread, so
// a half-read header may not show the topic the text carries.
std::string namedEndpoint(const std::string &request)
{
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(request));
    const QJsonValue endpoint =
        doc.object().value(QStringLiteral("header")).toObject().value(QStringLiteral("endpoint"));
    return endpoint.isString() ? endpoint.toString().toStdString() : std::string();
}

std::string encode(const slothjson::RMessage_t &msg)
{
    std::string text;
    slothjson::dump_to_string(msg, text);
    return text;
}

std::string errorReply(const slothjson::RMessage_t &request, int code)
{
    const slothjson::RMessageResponse_t response =
        Zq::RMessage::RMessageTool::make_code_response(request, code, std::string());
    std::string text;
    slothjson::dump_to_string(response, text);
    return text;
}

// The plain topics of the push filter, delivered whatever to and action say.
const std::unordered_map<std::string, int> &plainPushTopics()
{
    static const std::unordered_map<std::string, int> topics = [] {
        std::unordered_map<std::string, int> t;
        for (const char *topic : {RTopic::kConferencesIpcNotstart,
                                  RTopic::kRrazuvodaLiveLives,
                                  RTopic::kRrazuvodaRecordRecords,
                                  RTopic::kRrazuvodaRecordingRecordings,
                                  RTopic::kRrazuvodaRecordRecordsPermission,
                                  RTopic::kRrazuvodaRecordRecordsPermissionState,
                                  RTopic::kRrazuvodaRecordIdPlayurl,
                                  RTopic::kRrazuvodaRecordIdCreaterecorder,
                                  RTopic::kConferencesMeetlistId,
                                  RTopic::kConferencesMeetlistMeets,
                                  RTopic::kConferencesMeetlistIdDetial,
                                  RTopic::kConferencesMeetlistScheduleList,
                                  RTopic::kRrazuvodaDictionaryDictionarys,
                                  RTopic::kRrazuvodaDictionaryGet,
                                  RTopic::kConferencesPelmarkremindRemind,
                                  RTopic::kRrazuvodaRrosters,
                                  RTopic::kRrazuvodaRrostersDev,
                                  RTopic::kRrazuvodaRrostersFinished,
                                  RTopic::kRrazuvodaRrostersLoadFailedToHomepage,
                                  RTopic::kRrazuvodaRrostersLoadFailed,
                                  RTopic::kRrazuvodaRrostersPercent,
                                  RTopic::kRrazuvodaRrostersIdGroupsIdMembersId,
                                  RTopic::kConferencesSchedulemeetingTerminals,
                                  RTopic::kConferencesSchedulemeetingTerminalsdev,
                                  RTopic::kConferencesShareaddressAddress,
                                  RTopic::kRrazuvodaRappLoginCheckversion,
                                  RTopic::kRrazuvodaRappLoginGetcheckcode,
                                  RTopic::kRrazuvodaRappLoginUpdateconfig,
                                  RTopic::kRrazuvodaRappLoginCheckcertcode,
                                  RTopic::kRrazuvodaRappLoginLogindomain,
                                  RTopic::kRrazuvodaRappLoginServeraddress,
                                  RTopic::kRrazuvodaRappLoginLoginlogin,
                                  RTopic::kRrazuvodaRappLoginSmsloginlogin,
                                  RTopic::kRrazuvodaRappConfigCompany,
                                  RTopic::kRrazuvodaRappConfigCompanyv3,
                                  RTopic::kRrazuvodaRappLoginAdloginlogin,
                                  RTopic::kRrazuvodaRappLoginOptions,
                                  RTopic::kRrazuvodaRappConfigGroups,
                                  RTopic::kRrazuvodaRappConfigGroupsId,
                                  RTopic::kRrazuvodaRappConfigGroupsIdModules,
                                  RTopic::kRrazuvodaRappConfigGroupsIdModulesId,
                                  RTopic::kRrazuvodaRappConfigGroupsIdModulesIdProps,
                                  RTopic::kRrazuvodaRappConfigGroupsIdIdmodulesIdPropsId,
                                  RTopic::kConferencesMostrelMeetingcallin})
            t.emplace(topic, 0);
        return t;
    }();
    return topics;
}

} // namespace

RAppProcess::RAppProcess(QObject *parent)
    : RQtProcess(parent)
{
    if (QCoreApplication *app = QCoreApplication::instance()) {
        if (!parent)
            moveToThread(app->thread());
    }
    // Every push the business or the meeting client delivers, from whatever
    // thread, is filtered and emitted on the GUI thread in arrival order.
    connect(this, &RAppProcess::receive_msg, this, &RAppProcess::slot_deliver,
            Qt::QueuedConnection);
    m_worker.moveToThread(&m_restThread);
    qDebug() << "threadid =================" << QThread::currentThreadId();
    connect(&m_restThread, &QThread::started, &m_worker, &RRestfulCpprestThread::slot_start);
    connect(&m_restThread, &QThread::finished, &m_worker,
            &RRestfulCpprestThread::slot_onThreadFinished, Qt::DirectConnection);
    // The shipped error table is read once here, so a broken one shows in
    // the trace at start-up; the business keeps its own copy of the texts.
    const QString errorTable =
        QString::fromStdString(Zq::RApp::appDir()) + QStringLiteral("/config/errorCode.json");
    if (QFileInfo::exists(errorTable))
        Zq::RError::getErrorInfoVector(errorTable.toLocal8Bit().toStdString(),
                                       Zq::RError::kJsonFile);
}

RAppProcess::~RAppProcess()
{
    // A business that outlives the bridge goes on pushing from its own
    // threads: none of that may reach this object once it is gone.
    if (RAppBusinessFacade *face = m_face.exchange(nullptr))
        face->removeMsgCallback(this);
    m_restThread.quit();
    m_restThread.wait();
}

void RAppProcess::setRazuvodaInterface(RAppBusinessFacade *face)
{
    RAppBusinessFacade *const previous = m_face.exchange(face);
    // The old business keeps its REST threads (and their pushes) until its
    // owner deletes it, which may be after this bridge is gone.
    if (previous && previous != face)
        previous->removeMsgCallback(this);
    if (face)
        face->addMsgCallback(this);
    // The REST worker calls the business from its own thread: a business
    // taken out is deleted by its owner next, so the jobs queued so far,
    // the one running included, end first; later ones find the new one.
    if (previous && previous != face)
        waitForRestJobs();
}

void RAppProcess::waitForRestJobs()
{
    if (m_restThread.isRunning() && QThread::currentThread() != &m_restThread)
        QMetaObject::invokeMethod(
            &m_worker, [] {}, Qt::BlockingQueuedConnection);
}

RAppBusinessFacade *RAppProcess::razuvodaInterface() const
{
    return m_face.load();
}

void RAppProcess::setJoinStateSource(RAppJoinStateSource *source)
{
    ZQ_RUN_ON(m_guiThread);
    m_joinState = source;
}

void RAppProcess::addBusiness(Zq::RRtc::RRtcBusiness *business)
{
    if (!business)
        return;
    const std::string key = business->sign();
    {
        Zq::RMutexLocker lock(m_mutex);
        m_business[key] = business;
    }
    if (key == "RAppRestfulMgrBusiness")
        m_worker.setRestfulMgr(restfulMgr());
}

void RAppProcess::removeBusiness(Zq::RRtc::RRtcBusiness *business)
{
    if (!business)
        return;
    const std::string key = business->sign();
    {
        Zq::RMutexLocker lock(m_mutex);
        const auto it = m_business.find(key);
        if (it != m_business.end() && it->second == business)
            m_business.erase(it);
    }
    if (key == "RAppRestfulMgrBusiness") {
        m_worker.clearRestfulMgr(dynamic_cast<RAppRestfulMgrBusiness *>(business));
        // A job the worker runs may still use it: let the jobs queued so far
        // end before its owner deletes it (only when a host goes, at the end).
        waitForRestJobs();
    }
}

Zq::RRtc::RRtcBusiness *RAppProcess::business(const std::string &sign) const
{
    Zq::RMutexLocker lock(m_mutex);
    const auto it = m_business.find(sign);
    return it == m_business.end() ? nullptr : it->second;
}

RAppConfigMgrBusiness *RAppProcess::configMgr() const
{
    return dynamic_cast<RAppConfigMgrBusiness *>(business("RAppConfigMgrBusiness"));
}

RAppMeetingMgrBusiness *RAppProcess::meetingMgr() const
{
    return dynamic_cast<RAppMeetingMgrBusiness *>(business("RAppMeetingMgrBusiness"));
}

RAppRestfulMgrBusiness *RAppProcess::restfulMgr() const
{
    return dynamic_cast<RAppRestfulMgrBusiness *>(business("RAppRestfulMgrBusiness"));
}

void RAppProcess::restartRestfulThread(int kind, const std::string &request)
{
    if (!m_restThread.isRunning())
        m_restThread.start(QThread::InheritPriority);
    m_worker.setJob(kind, request);
}

RAppSettingMgrBusiness *RAppProcess::settingMgr() const
{
    return dynamic_cast<RAppSettingMgrBusiness *>(business("RAppSettingMgrBusiness"));
}

RDavevoBusiness *RAppProcess::davevoBusiness() const
{
    return dynamic_cast<RDavevoBusiness *>(business("RDavevoBusiness"));
}

void RAppProcess::push(const std::string &text)
{
    if (QThread::currentThread() == thread()) {
        Q_EMIT messageReceived(text);
        return;
    }
    // What the dispatch pushes is the plug-ins' own talk (or an answer made
    // for them), not a business push: it is handed to the GUI thread as it
    // is, past the business push filter, queued behind what came before.
    QMetaObject::invokeMethod(
        this, [this, text] { Q_EMIT messageReceived(text); }, Qt::QueuedConnection);
}

std::string RAppProcess::forward(const std::string &request)
{
    RAppBusinessFacade *face = m_face.load();
    return face ? face->handleRMessage(request) : std::string();
}

QString RAppProcess::sendMessage(const std::string &message)
{
    slothjson::RMessage_t msg;
    const bool decoded = slothjson::load_from_string(message, msg);
    qDebug().noquote() << "RAppProcess::sendMessge---"
                       << QString::fromStdString(msg.header.endpoint);
    // Nothing a manager or the business throws crosses back into a plug-in.
    try {
        return dispatch(message, msg, decoded);
    } catch (const std::exception &e) {
        rtraceLog(4, "RAppProcess::sendMessage {0}: exception {1}", msg.header.endpoint, e.what());
    } catch (...) {
        rtraceLog(4, "RAppProcess::sendMessage {0}: Unknown exception", msg.header.endpoint);
    }
    return QString::fromStdString(errorReply(msg, 102));
}

QString RAppProcess::dispatch(const std::string &request, const slothjson::RMessage_t &msg,
                              bool decoded)
{
    const bool attached = m_face.load() != nullptr;
    std::string kept;
    const Rule *rule = findRule(msg);
    if (rule) {
        switch (rule->handling) {
        case Handling::ForwardAttached:
            if (attached)
                return QString::fromStdString(forward(request));
            break;
        case Handling::ForwardAttachedEmptyReply:
            if (attached) {
                forward(request);
                return QString();
            }
            break;
        case Handling::ForwardReply:
            return QString::fromStdString(forward(request));
        case Handling::ForwardEmpty:
            forward(request);
            return QString();
        case Handling::ForwardPushReply: {
            const std::string reply = forward(request);
            // Without the business there is nothing to tell the plug-ins.
            if (!reply.empty())
                push(reply);
            return QString();
        }
        case Handling::ForwardPushBoth: {
            const std::string reply = forward(request);
            if (!reply.empty())
                push(reply);
            return QString::fromStdString(reply);
        }
        case Handling::ForwardPushRequest:
            forward(request);
            push(request);
            return QString();
        case Handling::ForwardPushReqReply: {
            const std::string reply = forward(request);
            push(request);
            return QString::fromStdString(reply);
        }
        case Handling::ContinueDropReply:
            forward(request);
            break;
        case Handling::ContinueKeepReply:
            kept = forward(request);
            break;
        case Handling::Acknowledge:
            return QString();
        case Handling::PushOn:
            break;
        case Handling::ManagerOrDefault:
            if (RAppSettingMgrBusiness *setting = settingMgr()) {
                const std::string text = setting->getRecvStreams(request);
                qDebug().noquote() << "RAppProcess::sendMessage---INFO_RECVSTREAMS_1"
                                   << QString::fromStdString(text);
                if (!text.empty())
                    push(text);
                return QString();
            }
            break;
        case Handling::ManagerOrNothing:
            if (RAppMeetingMgrBusiness *meeting = meetingMgr()) {
                const std::string &e = msg.header.endpoint;
                if (e == RTopic::kMeetingState)
                    return QString::fromStdString(encode(meeting->getMeetingState()));
                if (e == RTopic::kMeetingStartmeeting)
                    meeting->startMeeting(msg);
                else if (e == RTopic::kMeetingJoinmeeting)
                    meeting->joinMeeting(msg);
                else if (e == RTopic::kGuipluginActionClickedshowsettingpage)
                    meeting->showSettingPage(msg);
            }
            return QString();
        case Handling::ManagerPush: {
            // The page waits for the push of its topic: without an answer it
            // gets one that says the question has no answer here.
            std::optional<slothjson::RMessage_t> answer;
            if (RAppMeetingMgrBusiness *meeting = meetingMgr()) {
                const std::string &e = msg.header.endpoint;
                if (e == RTopic::kMeetingGetconferenceid) {
                    answer = meeting->getConferenceId();
                } else if (e == RTopic::kMeetingGethaspwd) {
                    // Answered later, from the meeting client's worker.
                    if (meeting->askHasPassword(msg, this))
                        return QString();
                } else if (e == RTopic::kMeetingMeetinginfo) {
                    answer = meeting->getMeetingInfo();
                } else {
                    slothjson::RMessage_t spare;
                    spare.header.endpoint = e;
                    spare.data = e == RTopic::kMeetingInfoget ? meeting->getInviteInfo(msg)
                                                              : meeting->getInviteShareText();
                    answer = spare;
                }
            }
            push(answer ? encode(*answer) : errorReply(msg, 103));
            return QString();
        }
        case Handling::MeetingOrDefault:
            if (RAppMeetingMgrBusiness *meeting = meetingMgr()) {
                const std::string &e = msg.header.endpoint;
                if (e == RTopic::kConferencesVideoNamestate) {
                    meeting->setVideoNameStyle(msg);
                    return QString();
                }
                if (e == RTopic::kRrazuvodaOptionsSelectvideoPollduration) {
                    meeting->setPollDuration(msg);
                    return QString();
                }
                const std::string text = meeting->getClientCompanyConfig();
                qDebug().noquote()
                    << "RAppProcess::sendMessge---PERSONAL_INFO_1" << QString::fromStdString(text);
                return QString::fromStdString(text);
            }
            break;
        case Handling::MeetingContinue:
            if (RAppMeetingMgrBusiness *meeting = meetingMgr())
                meeting->leaveCallIn();
            break;
        case Handling::CloseStateGet:
            if (RAppConfigMgrBusiness *config = configMgr()) {
                const std::string state = config->getCloseState(request);
                if (!state.empty())
                    push(state);
            }
            return QString();
        case Handling::CloseStateSet:
            if (RAppConfigMgrBusiness *config = configMgr())
                config->setCloseState(request);
            return QString();
        case Handling::SettingText:
            if (RAppSettingMgrBusiness *setting = settingMgr()) {
                const std::string &e = msg.header.endpoint;
                std::string text;
                if (e == RTopic::kRrazuvodaRappActionServerinfo)
                    text = setting->getServerInfo();
                else if (e == RTopic::kRrazuvodaRappActionDomaininfo)
                    text = setting->getDomainInfo();
                else if (e == RTopic::kRrazuvodaRappActionPersonalinfo)
                    text = setting->getPersonalInfo();
                else
                    text = setting->getGeneralSetJoinInfo();
                // Account, phone and e-mail stay out of the log.
                qDebug().noquote() << "RAppProcess::sendMessge---" << QString::fromStdString(e)
                                   << "answered," << text.size() << "bytes";
                return QString::fromStdString(text);
            }
            break;
        case Handling::RestJob:
            if (msg.header.to == "razuvoda" && restfulMgr()) {
                const std::string &e = msg.header.endpoint;
                const int kind = e == RTopic::kRestfulsModifyuser      ? 3
                                 : e == RTopic::kRestfulsResetpassword ? 6
                                                                       : 4;
                restartRestfulThread(kind, request);
                qDebug() << (kind == 6 ? "RAppProcess::sendMessge---PERSONAL_INFO_2"
                                       : "RAppProcess::sendMessge---PERSONAL_INFO_1");
                return QString();
            }
            break;
        case Handling::GeneralSetInfo:
            if (restfulMgr()) {
                slothjson::RMessage_t job = msg;
                job.header.endpoint = RTopic::kRestfulsConferencesPersonalinfo;
                restartRestfulThread(5, encode(job));
                RAppConfigMgrBusiness *config = configMgr();
                const std::string state = config ? config->getCloseState(request) : std::string();
                qDebug().noquote() << "RAppProcess::sendMessage--GENERALSET_INFO_1"
                                   << QString::fromStdString(state);
                if (!state.empty())
                    push(state);
                return QString();
            }
            break;
        case Handling::AppStateGet:
        case Handling::AppStateSet:
            if (RDavevoBusiness *davevo = davevoBusiness()) {
                std::string text;
                slothjson::dump_to_string(rule->handling == Handling::AppStateGet
                                              ? davevo->getAppState(msg)
                                              : davevo->setAppState(msg),
                                          text);
                return QString::fromStdString(text);
            }
            break;
        case Handling::InviteTerminals:
            push(request);
            if (RDavevoBusiness *davevo = davevoBusiness())
                davevo->inviteTerminals(&msg);
            return QString();
        }
    }
    // The default path: every plug-in hears the request. Requests that
    // carry credentials or personal data are answered with an error instead.
    if (neverBroadcast(msg.header.endpoint) ||
        (!decoded && neverBroadcast(namedEndpoint(request)))) {
        rtraceLog(2, "RAppProcess::sendMessage {0}: no handler, not broadcast",
                  decoded ? msg.header.endpoint : namedEndpoint(request));
        return QString::fromStdString(errorReply(msg, 103));
    }
    push(request);
    return QString::fromStdString(kept);
}

QString RAppProcess::notifyMessage(const std::string *message)
{
    if (!message)
        return QString();
    slothjson::RMessage_t msg;
    slothjson::load_from_string(*message, msg);
    if (msg.header.endpoint == RTopic::kConferencesInviteTerminalsinvite &&
        msg.header.action == 1) {
        push(*message);
        if (RDavevoBusiness *davevo = davevoBusiness())
            davevo->inviteTerminals(&msg);
    }
    return QString();
}

int RAppProcess::recv_client_msg(const std::string &)
{
    return -1;
}

int RAppProcess::recv_client_push_msg(slothjson::RMessage_t *message)
{
    if (message)
        Q_EMIT receive_msg(encode(*message));
    return 0;
}

RAppBusinessFacade *RAppProcess::restfulBusiness() const
{
    return razuvodaInterface();
}

void RAppProcess::pushRestfulReply(const std::string &reply)
{
    recv_video_msg(reply);
}

int RAppProcess::recv_video_msg(const std::string &message)
{
    slothjson::RMessage_t msg;
    if (!slothjson::load_from_string(message, msg))
        return 0;
    Q_EMIT receive_msg(message);
    return 0;
}

void RAppProcess::slot_deliver(std::string message)
{
    slothjson::RMessage_t msg;
    if (!slothjson::load_from_string(message, msg))
        return;
    // The streams notice goes out re-encoded, once.
    if (msg.header.endpoint == RTopic::kConferencesIdInfosSendstreams && msg.header.action == 1) {
        Q_EMIT messageReceived(encode(msg));
        return;
    }
    if (remove(&msg))
        Q_EMIT messageReceived(message);
}

bool RAppProcess::remove(slothjson::RMessage_t *message)
{
    if (!message)
        return false;
    const std::string &e = message->header.endpoint;
    const std::string &to = message->header.to;
    const int action = static_cast<int>(message->header.action);

    if (e == RTopic::kActionDeviceCameras)
        return to == "client" && action == 1;
    if (e == RTopic::kConferencesIdStatesCancelquitconference || e == RTopic::kConferencesId)
        return true;
    if (e == RTopic::kConferencesIdInfosRecvstreams ||
        e == RTopic::kGuipluginActionGeneralsetinfo || e == RTopic::kRestfulsModifyuser ||
        e == RTopic::kRestfulsResetpassword || e == RTopic::kRestfulsConferencesUpdate ||
        e == RTopic::kActionDeviceAudiochange || e == RTopic::kActionDeviceCamerasId ||
        e == RTopic::kActionDeviceAudiosinId || e == RTopic::kActionDeviceAudiosoutId ||
        e == RTopic::kActionDeviceAudiosinDenoiseList ||
        e == RTopic::kActionDeviceAudiosinDenoiseShow ||
        e == RTopic::kRrazuvodaLiveLivesIdStatusChange ||
        e == RTopic::kConferencesIdStatesLiveChange ||
        e == RTopic::kConferencesIdStatesRecordTransfer)
        return action == 1;
    if (e == RTopic::kConferencesIdInfosSendstreams)
        return false;
    if ((e == RTopic::kActionConferenceEnter && to == "client") ||
        (e == RTopic::kActionConferenceEnterwait && action == 1)) {
        rtraceLog(2, "rappprocess::remove conference_enter ");
        ZQ_RUN_ON(m_guiThread);
        if (m_joinState && (m_joinState->isCmdJoinMeeting() || m_joinState->isLinkJoinMeeting())) {
            slothjson::RMessageResult_t result;
            const bool decoded = slothjson::load_from_string(message->data, result);
            rtraceLog(2, "rappprocess::remove conference_enter token meeting");
            // Only a result that reads whole says the meeting was entered:
            // the reader stops at a field of the wrong kind with the code
            // before it already set.
            if (!decoded || result.code != 100) {
                // A result without its own text leaves the tip to the shell;
                // the decoder's placeholder is not for the user.
                const bool hasText = decoded && result.has_des;
                Q_EMIT signal_tokenLeaveMeeting(hasText ? result.des : std::string(), true);
                rtraceLog(2, "rappprocess::remove conference_enter token meeting 1");
            }
        }
        return true;
    }
    if (e == RTopic::kRestfulsConferencesPersonalinfo)
        return action == 0 && to == "client";
    if (e == RTopic::kConferencesIdStatesSettingmodelshow ||
        e == RTopic::kConferencesSchedulemeetingAddressbookShow)
        return to == "client";
    if (plainPushTopics().count(e))
        return true;
    if (e == RTopic::kRrazuvodaOptionsSelectvideoPollduration ||
        e == RTopic::kActionConferenceStatus || e == RTopic::kActionDeviceAudiosoutIdVolume)
        return action == 0;
    return e == RTopic::kEndpointWsStatusHeartError;
}
