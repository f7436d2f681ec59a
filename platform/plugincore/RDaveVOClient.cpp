#include "platform/plugincore/RDaveVOClient.h"

#include "messages/RSandripMeetinghasPwsReq_t.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "platform/ipc/IPCChannelStandardInOutClient.h"
#include "platform/ipc/IPCSerialize.h"
#include "platform/ipc/IpcHelper.h"
#include "platform/plugincore/RDaveVOClientChannel.h"
#include "platform/plugincore/RDaveVOClientService.h"
#include "platform/plugincore/VideoClientCallBack.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QThread>

#include <algorithm>
#include <iterator>
#include <memory>

namespace {

Zq::RMutex g_instanceMutex;
RDaveVOClient *g_instance ZQ_GUARDED_BY(g_instanceMutex) = nullptr;
Zq::RMutex g_serviceMutex;
std::shared_ptr<RDaveVOClientService> g_service ZQ_GUARDED_BY(g_serviceMutex);

// The worker threads of clients that ended, joined once done: the next end
// joins those finished by then, and the process's end the rest (the
// reaper, made at the first end, goes before the static state made before
// it, the REST client's among it).
class Reaper
{
public:
    ~Reaper()
    {
        Zq::RMutexLocker lock(m_mutex);
        for (auto &entry : m_threads)
            entry.first.join();
    }
    template <typename Finished> void add(std::thread thread, Finished finished)
    {
        Zq::RMutexLocker lock(m_mutex);
        for (auto it = m_threads.begin(); it != m_threads.end();) {
            if (it->second()) {
                it->first.join();
                it = m_threads.erase(it);
            } else {
                ++it;
            }
        }
        m_threads.emplace_back(std::move(thread), std::move(finished));
    }

private:
    Zq::RMutex m_mutex;
    std::vector<std::pair<std::thread, std::function<bool()>>> m_threads ZQ_GUARDED_BY(m_mutex);
};

Reaper &reaper()
{
    static Reaper r;
    return r;
}

} // namespace

namespace {

// "QUENLOR_MEETING_PROGRAM" names another program (a build tree's, for its
// tests); else the one in the program folder (which a moved install names).
QString defaultProgram()
{
    const QString named = qEnvironmentVariable("QUENLOR_MEETING_PROGRAM");
    if (!named.isEmpty())
        return named;
    return QString::fromStdString(Zq::RApp::appDir()) + QLatin1Char('/') + IpcHelper::AppExe();
}

// What a request the program's end answers is told. A program that is not
// there at all (a build that left it out, a removed file) is named with its
// path: "ended" would send the user looking for a crash.
std::string endedReason(const std::string &program)
{
    if (!program.empty() && !QFileInfo::exists(QFile::decodeName(program.c_str())))
        return "The meeting program " + program + " is missing";
    return "The meeting program ended";
}

RDaveVOClientChannel *makeChannel(RDaveVOClientChannel::Sink sink)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    auto *channel = new RDaveVOClientChannel(defaultProgram(), std::move(sink));
    if (channel->thread() != app->thread())
        channel->moveToThread(app->thread());
    return channel;
}

} // namespace

// Ends a call that beginCall registered, however the callback returns.
class RDaveVOClient::CallScope
{
public:
    CallScope(RDaveVOClient &client, VideoClientCallBack *callback)
        : m_client(client)
        , m_callback(callback)
    {}
    ~CallScope()
    {
        if (m_callback)
            m_client.endCall(m_callback);
    }
    CallScope(const CallScope &) = delete;
    CallScope &operator=(const CallScope &) = delete;

private:
    RDaveVOClient &m_client;
    VideoClientCallBack *const m_callback;
};

RDaveVOClient::RDaveVOClient()
    : m_worker(Zq::RTaskThread::Hooks{[] {
                                          // The REST client's sockets need an event dispatcher on
                                          // this thread, which a thread not started by Qt gets with
                                          // its first event loop.
                                          QEventLoop dispatcher;
                                      },
                                      [] {
                                          // What the REST client keeps for this thread goes with
                                          // it.
                                          if (const std::shared_ptr<RDaveVOClientService> rest =
                                                  service())
                                              rest->threadEnds();
                                      }})
    , m_channel(makeChannel(RDaveVOClientChannel::Sink{
          [this](const QString &type, const QJsonObject &content) { onReply(type, content); },
          [this](int code) { onProgramEnded(code); },
          [this] {
              RResult timedOut;
              timedOut.iErrorCode = 408;
              timedOut.strErrorReason = "The meeting program did not answer";
              failWaitingJoins(timedOut);
          }}))
{}

RDaveVOClient::~RDaveVOClient()
{
    destroyDevicePage();
    if (m_channel) {
        // Quits the program (its input closed; its own process id ended if
        // it stays).
        if (QThread::currentThread() == m_channel->thread()) {
            m_channel->quit();
            delete m_channel;
        } else {
            QMetaObject::invokeMethod(m_channel, [channel = m_channel] {
                channel->quit();
                delete channel;
            });
        }
    }
    // Work not yet begun is dropped; the exchange under way ends within the
    // REST client's time-out, and its answer with it. Not joined here: the
    // end came on the GUI thread, which would wait the REST client's
    // time-out for an exchange under way with the window frozen. The reaper
    // joins it once done (as the process ends at the latest).
    Zq::RTaskThread::Released worker = m_worker.stopAndRelease();
    if (worker.thread.joinable())
        reaper().add(std::move(worker.thread), std::move(worker.finished));
}

RDaveVOClient *RDaveVOClient::getInstance()
{
    Zq::RMutexLocker lock(g_instanceMutex);
    if (!g_instance)
        g_instance = new RDaveVOClient();
    return g_instance;
}

void RDaveVOClient::destoryVideoClient()
{
    Zq::RMutexLocker lock(g_instanceMutex);
    delete g_instance;
    g_instance = nullptr;
}

void RDaveVOClient::record(std::string call)
{
    if (m_calls.size() >= kCallLogLimit)
        m_calls.erase(m_calls.begin(), m_calls.begin() + kCallLogLimit / 4);
    m_calls.push_back(std::move(call));
}

bool RDaveVOClient::post(std::function<void()> task)
{
    return m_worker.post(std::move(task));
}

void RDaveVOClient::setService(std::shared_ptr<RDaveVOClientService> service)
{
    Zq::RMutexLocker lock(g_serviceMutex);
    g_service = std::move(service);
}

std::shared_ptr<RDaveVOClientService> RDaveVOClient::service()
{
    Zq::RMutexLocker lock(g_serviceMutex);
    return g_service;
}

namespace {

RResult outcomeOf(const RDaveVOClientService &service, const slothjson::RSandripResult_t &result)
{
    RResult out;
    // The REST client's own reading of the code (" 200" is 200, "200x" is
    // no number).
    const int code = service.codeValue(result.code);
    out.bSuccess = code == 200;
    if (out.bSuccess)
        return out;
    // A refusal never carries 200: the page would take it for an answer.
    out.iErrorCode = result.errorCode != 0 && result.errorCode != 200 ? result.errorCode : code;
    out.strErrorReason = result.des;
    return out;
}

// The meeting number without the company part ("number@company").
std::string numberPart(const std::string &meetNumber)
{
    return meetNumber.substr(0, meetNumber.find('@'));
}

// The has-password answer as the page reads it, with the service's own
// code and flag for the log.
struct HasPwdAnswer
{
    RResult outcome;
    std::string code;
    int rawHasPwd = 0;
    // Only an answer that succeeded says the meeting has a password.
    bool hasPwd() const { return outcome.bSuccess && rawHasPwd != 0; }
};

HasPwdAnswer notAnswered(int code, const char *reason)
{
    HasPwdAnswer out;
    out.code = std::to_string(code);
    out.outcome.iErrorCode = code;
    out.outcome.strErrorReason = reason;
    return out;
}

// On the worker thread.
HasPwdAnswer askService(const std::shared_ptr<RDaveVOClientService> &service,
                        const slothjson::RSandripMeetinghasPwsReq_t &request)
{
    if (!service) {
        rtraceLog(3,
                  "RDaveVOClient: no service handed down; the has-password question of "
                  "meeting {0} is not asked",
                  request.thirdconfid);
        return notAnswered(503, "No service for the meeting client");
    }
    const slothjson::RSandripMeetinghasPwsRsp_t answer = service->hasPwd(request);
    HasPwdAnswer out;
    out.outcome = outcomeOf(*service, answer.result);
    out.code = answer.result.code;
    out.rawHasPwd = answer.hasPwd;
    return out;
}

} // namespace

void RDaveVOClient::onGui(std::function<void()> fn)
{
    if (!m_channel)
        return;
    if (QThread::currentThread() == m_channel->thread())
        fn();
    else
        QMetaObject::invokeMethod(m_channel, std::move(fn), Qt::QueuedConnection);
}

namespace {

// The company's transcription setting, which the meeting program keeps as
// its real-time subtitle setting.
QString functionConfigFrame(const std::string &transcription)
{
    zqpaas::RPAASFunctionConfig config;
    config.realtimeSubtitle = transcription;
    return IPCSerialize::toJosonString(IPCSerialize::KEY_SETFUNCTIONCONFIG, config);
}

zqpaas::Configuration configurationOf(const RAccountInfo &a)
{
    zqpaas::Configuration c;
    c.appId = a.appId;
    c.userId = a.suid < 0 ? 0 : static_cast<std::uint64_t>(a.suid);
    c.userName = a.nickname;
    c.domains = a.serverAddress;
    c.proxyDomains = a.proxyAddress;
    c.token = a.token;
    c.proxyCompanyId = a.proCompanyId;
    c.appVer = a.version;
    c.appendInfo = a.systemInfo;
    c.bUserProDomain = a.sameDomain;
    c.bEdgeGroup = a.hasEdgeGroup;
    c.bSupportSever6 = a.isSupportServer6;
    c.clientType = 0;
    return c;
}

// What a program started for this login is told before any request: the
// engine's set-up, the account and the function settings.
QStringList setUpFrames(const RAccountInfo &account, const std::string &accountName,
                        const std::string &transcription)
{
    return {IPCSerialize::toJosonString(IPCSerialize::KEY_INITIALIZE, configurationOf(account)),
            IPCSerialize::toJosonString(IPCSerialize::KEY_SETACCOUNT,
                                        QString::fromStdString(accountName)),
            functionConfigFrame(transcription)};
}

zqpaas::RoomConfiguration roomOf(const RoomConfiguration &r)
{
    zqpaas::RoomConfiguration c;
    c.roomPwd = r.meetPwd;
    c.userName = r.nickName;
    c.companyId = r.companyId;
    c.enableVideo = r.reserved1;
    c.enableAudio = r.reserved2;
    c.isMute = r.muteAudio;
    c.isDisAudioDev = r.reserved3;
    c.isCameraOn = r.openVideo;
    c.enableRec = r.reserved4;
    c.isProScreen = r.reserved5;
    c.encodeType = r.reservedValue;
    return c;
}

} // namespace

int RDaveVOClient::enterMeeting(bool start, const std::string &meetNumber,
                                const RoomConfiguration &config)
{
    const char *name = start ? "startMeeting " : "joinMeeting ";
    RAccountInfo account;
    std::string accountName;
    std::string transcription;
    std::string running;
    {
        // One section decides and queues: a meeting that starts or ends
        // meanwhile cannot turn a return into a join or a join into a return.
        Zq::RMutexLocker lock(m_mutex);
        // The meeting on show already: asking for it again brings it to the
        // front, never a second entry at the service (whose password the
        // asker may not have). "number@company" asks for the number, as the
        // meeting program reads it.
        if (m_running &&
            (meetNumber.empty() || numberPart(meetNumber) == numberPart(m_conferenceId))) {
            record("showMeeting " + m_conferenceId);
            running = m_conferenceId;
        } else {
            m_lastRoomId = meetNumber;
            m_lastRoom = config;
            record(name + meetNumber + (config.muteAudio ? " muteAudio" : "") +
                   (config.openVideo ? " openVideo" : ""));
            if (!meetNumber.empty()) {
                account = m_account;
                accountName = m_accountName;
                transcription = m_transcription;
                m_pendingJoins.push_back(PendingJoin{start, meetNumber, m_login, config});
            }
        }
    }
    if (!running.empty()) {
        showRunningMeeting(start, running);
        return 0;
    }
    if (meetNumber.empty()) {
        // Nothing to ask the program (a "return to the meeting" with no
        // meeting, say), but the caller still hears the request's answer.
        RResult none;
        none.iErrorCode = 2;
        none.strErrorReason = "No meeting number";
        VideoClientCallBack *callback = nullptr;
        {
            Zq::RMutexLocker lock(m_mutex);
            callback = beginCall();
        }
        const CallScope scope(*this, callback);
        if (callback)
            callback->joinMeetingCallback(none, nullptr);
        return -1;
    }
    // Never the password or the tokens: the number only.
    rtraceLog(2, "RDaveVOClient::{0}: meeting {1} to the meeting program",
              start ? "startMeeting" : "joinMeeting", meetNumber);
    const QStringList setUp = setUpFrames(account, accountName, transcription);
    const QString request = IPCSerialize::toJosonString(
        start ? IPCSerialize::KEY_STARTMEETING : IPCSerialize::KEY_JOINMEETING,
        QString::fromStdString(meetNumber), roomOf(config));
    if (!m_channel) {
        RResult none;
        none.iErrorCode = 2;
        none.strErrorReason = "No meeting program";
        answerJoin(none, nullptr);
        return 0;
    }
    onGui([this, setUp, request] { m_channel->send(setUp, request, true); });
    return 0;
}

void RDaveVOClient::showRunningMeeting(bool start, const std::string &conferenceId)
{
    rtraceLog(2, "RDaveVOClient::showMeeting: meeting {0} to the front", conferenceId);
    // The program takes the request for the meeting it runs as the return
    // to it: its window comes forward and it answers nothing. The request
    // carries the number only: no password, and no set-up (the program has
    // the login the meeting runs under).
    const QString request = IPCSerialize::toJosonString(
        start ? IPCSerialize::KEY_STARTMEETING : IPCSerialize::KEY_JOINMEETING,
        QString::fromStdString(conferenceId), zqpaas::RoomConfiguration(), true);
    toRunningProgram(request);
}

void RDaveVOClient::answerJoin(const RResult &result, const RRoomInfo *room)
{
    VideoClientCallBack *callback = nullptr;
    {
        Zq::RMutexLocker lock(m_mutex);
        if (m_pendingJoins.empty()) {
            record("join answer without a request dropped");
            return;
        }
        // The program answers its requests in order; a reply that names its
        // room is matched by it all the same, so that no answer is taken
        // for another meeting's.
        auto answered = m_pendingJoins.begin();
        if (room && !room->roomId.empty()) {
            const auto named = std::find_if(
                m_pendingJoins.begin(), m_pendingJoins.end(),
                [&](const PendingJoin &p) { return numberPart(p.number) == room->roomId; });
            if (named != m_pendingJoins.end())
                answered = named;
        }
        const PendingJoin pending = *answered;
        m_pendingJoins.erase(answered);
        const std::string name = pending.start ? "startMeeting " : "joinMeeting ";
        const std::string code =
            result.bSuccess ? std::string("200") : std::to_string(result.iErrorCode);
        if (pending.login != m_login) {
            // The user logged out meanwhile: no meeting, and nobody to tell.
            record(name + pending.number + " answered " + code + " after the logout");
            return;
        }
        if (result.bSuccess) {
            m_running = true;
            m_conferenceId = pending.number;
            m_ranRoomId = pending.number;
            m_ranRoom = pending.config;
            m_ranLogin = pending.login;
        }
        record(name + pending.number + " answered " + code);
        callback = beginCall();
    }
    const CallScope scope(*this, callback);
    if (callback)
        callback->joinMeetingCallback(result,
                                      result.bSuccess ? const_cast<RRoomInfo *>(room) : nullptr);
}

void RDaveVOClient::failWaitingJoins(const RResult &result)
{
    for (;;) {
        {
            Zq::RMutexLocker lock(m_mutex);
            if (m_pendingJoins.empty())
                return;
        }
        answerJoin(result, nullptr);
    }
}

void RDaveVOClient::onReply(const QString &type, const QJsonObject &content)
{
    if (type == IPCSerialize::KEY_JOINMEETINGCB) {
        zqpaas::RResult r;
        zqpaas::RRoomInfo info;
        IPCSerialize::fromJsonString(content, r, info);
        RResult result;
        result.bSuccess = r.bSuccess;
        result.iErrorCode = r.iErrorCode;
        result.strErrorReason = r.strErrorReason;
        // A success never carries a refusal code.
        if (result.bSuccess)
            result.iErrorCode = 0;
        RRoomInfo room;
        room.roomId = info.roomId;
        room.confId = info.confId;
        room.roomName = info.roomName;
        room.startTime = info.startTime;
        room.endTime = info.endTime;
        room.companyId = info.companyId;
        room.isAudience = info.isAudience;
        room.isWaitArea = info.isWaitArea;
        room.userId = std::to_string(info.userId);
        room.bHaveEncrypt = info.bHaveEncrypt;
        answerJoin(result, &room);
        return;
    }
    const auto resultOf = [&content] {
        zqpaas::RResult r;
        IPCSerialize::fromJsonString(content, r);
        RResult out;
        out.bSuccess = r.bSuccess;
        out.iErrorCode = r.iErrorCode;
        out.strErrorReason = r.strErrorReason;
        return out;
    };
    VideoClientCallBack *callback = nullptr;
    {
        Zq::RMutexLocker lock(m_mutex);
        if (type == IPCSerialize::KEY_LEAVEMEETINGCB || type == IPCSerialize::KEY_ENDMEETING) {
            m_running = false;
            m_conferenceId.clear();
            record(type.toStdString() + " answered");
        }
        callback = beginCall();
    }
    const CallScope scope(*this, callback);
    if (!callback)
        return;
    if (type == IPCSerialize::KEY_LEAVEMEETINGCB) {
        callback->leaveMeetingCallback(resultOf());
    } else if (type == IPCSerialize::KEY_ENDMEETING || type == IPCSerialize::KEY_EDNMEETINGCB) {
        callback->endMeetingCallback(resultOf());
    } else if (type == IPCSerialize::KEY_SHOWINVITEWGTCB) {
        QString text;
        IPCSerialize::fromJsonString(content, text);
        callback->showInviteWgtCallback(text.toStdString());
    } else if (type == IPCSerialize::KEY_PUSHSERVERMESSAGECB) {
        QJsonObject data;
        IPCSerialize::fromJsonString(content, data);
        callback->pushServerRecvMsgCallback(
            QJsonDocument(data).toJson(QJsonDocument::Compact).toStdString());
    } else if (type == IPCSerialize::KEY_PUSHSERVERISCONNECTEDCB) {
        bool connected = false;
        IPCSerialize::fromJsonString(content, connected);
        callback->pushServerIsConnectedCallback(connected);
    } else if (type == IPCSerialize::KEY_CANCELAPPQUITCONFERENCECB) {
        callback->cancelAppQuitConferenceCallback();
    }
}

void RDaveVOClient::onProgramEnded(int code)
{
    const std::string reason = endedReason(programPath());
    bool pending = false;
    bool running = false;
    std::string meeting;
    {
        Zq::RMutexLocker lock(m_mutex);
        pending = !m_pendingJoins.empty();
        running = m_running;
        meeting = m_conferenceId;
        m_running = false;
        m_conferenceId.clear();
        record("meeting program ended " + std::to_string(code));
    }
    if (pending) {
        RResult failed;
        failed.iErrorCode = code;
        failed.strErrorReason = reason;
        failWaitingJoins(failed);
        return;
    }
    VideoClientCallBack *callback = nullptr;
    {
        Zq::RMutexLocker lock(m_mutex);
        callback = beginCall();
    }
    const CallScope scope(*this, callback);
    if (!callback)
        return;
    if (running) {
        RResult failed;
        failed.iErrorCode = code;
        failed.strErrorReason = reason;
        callback->leaveMeetingCallback(failed);
        // Not a leave anyone asked: the meeting vanished. The user is told
        // and offered to join again.
        if (code == IPCChannelError::Crashed || code == IPCChannelError::EndedUnasked)
            callback->meetingEndedUnexpectedlyCallback(meeting, code);
    } else if (code == IPCChannelError::FailedToStart || code == IPCChannelError::ProgramMissing) {
        // A program that never ran (the channel's other codes are for one
        // that ran and ended).
        // The home window's note reads 1 as a missing program file and any
        // other code as one it may not run; the channel counts the other
        // way round.
        callback->ipcNotStartCallback(code == IPCChannelError::ProgramMissing ? 1 : 2);
    } else {
        // A program that ran and ended between meetings (the copy kept for
        // the next join): nothing the user asked failed, and the next join
        // starts a new one. Telling the user it "cannot join" would be false.
        Zq::RMutexLocker lock(m_mutex);
        record("meeting program ended between meetings " + std::to_string(code));
    }
}

void RDaveVOClient::toRunningProgram(const QString &payload)
{
    onGui([this, payload] { m_channel->sendIfRunning(payload); });
}

void RDaveVOClient::setProgramPath(const std::string &path)
{
    {
        Zq::RMutexLocker lock(m_mutex);
        m_programPath = path;
    }
    const QString program = QString::fromStdString(path);
    onGui([this, program] { m_channel->setProgram(program); });
}

std::string RDaveVOClient::programPath() const
{
    Zq::RMutexLocker lock(m_mutex);
    return m_programPath.empty() ? defaultProgram().toStdString() : m_programPath;
}

void RDaveVOClient::setJoinTimeoutMs(int milliseconds)
{
    onGui([this, milliseconds] { m_channel->setJoinTimeout(milliseconds); });
}

qint64 RDaveVOClient::meetingProgramPid() const
{
    return m_channel ? m_channel->processId() : 0;
}

VideoClientCallBack *RDaveVOClient::beginCall()
{
    if (m_callback)
        m_callsUnderWay.push_back(CallUnderWay{std::this_thread::get_id(), m_callback});
    return m_callback;
}

void RDaveVOClient::endCall(VideoClientCallBack *callback)
{
    {
        Zq::RMutexLocker lock(m_mutex);
        const auto self = std::this_thread::get_id();
        // The newest call of this thread: a callback's own nested call ends
        // before the call that made it.
        const auto found = std::find_if(
            m_callsUnderWay.rbegin(), m_callsUnderWay.rend(),
            [&](const CallUnderWay &c) { return c.thread == self && c.callback == callback; });
        if (found != m_callsUnderWay.rend())
            m_callsUnderWay.erase(std::next(found).base());
    }
    m_callEnded.notify_all();
}

void RDaveVOClient::setCallBack(VideoClientCallBack *callback)
{
    Zq::RUniqueLock lock(m_mutex);
    VideoClientCallBack *const old = m_callback;
    m_callback = callback;
    record("setCallBack");
    if (!old || old == callback)
        return;
    // The caller may free the old callback once this returns, so calls to it
    // on other threads end first. One on this thread is the caller's own
    // (a callback replacing itself), which it knows of.
    const auto self = std::this_thread::get_id();
    lock.wait(m_callEnded, [&]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
        return std::none_of(
            m_callsUnderWay.begin(), m_callsUnderWay.end(),
            [&](const CallUnderWay &c) { return c.callback == old && c.thread != self; });
    });
}

VideoClientCallBack *RDaveVOClient::callBack() const
{
    Zq::RMutexLocker lock(m_mutex);
    return m_callback;
}

bool RDaveVOClient::pushChannelMessage(const std::string &text)
{
    VideoClientCallBack *callback = nullptr;
    {
        Zq::RMutexLocker lock(m_mutex);
        // Pushes may carry tokens: the call only.
        record("pushChannelMessage");
        callback = beginCall();
    }
    const CallScope scope(*this, callback);
    return callback && callback->pushServerRecvMsgCallback(text);
}

void RDaveVOClient::inviteWidgetRequest(const std::string &request)
{
    VideoClientCallBack *callback = nullptr;
    {
        Zq::RMutexLocker lock(m_mutex);
        record("inviteWidgetRequest");
        callback = beginCall();
    }
    const CallScope scope(*this, callback);
    if (callback)
        callback->showInviteWgtCallback(request);
}

int RDaveVOClient::rejoinLastMeeting()
{
    std::string number;
    RoomConfiguration room;
    {
        Zq::RMutexLocker lock(m_mutex);
        // The meeting that ran, not the last one asked for: an entry refused
        // since must not take its place, nor a meeting of an earlier login.
        if (m_ranLogin == m_login) {
            number = m_ranRoomId;
            room = m_ranRoom;
        }
        record("rejoinLastMeeting " + number);
    }
    if (number.empty())
        return -1;
    return enterMeeting(false, number, room);
}

int RDaveVOClient::joinMeeting(const std::string &meetNumber, const RoomConfiguration &config)
{
    return enterMeeting(false, meetNumber, config);
}

int RDaveVOClient::startMeeting(const std::string &meetNumber, const RoomConfiguration &config)
{
    return enterMeeting(true, meetNumber, config);
}

void RDaveVOClient::setLoginInfo(const RAccountInfo &account)
{
    Zq::RMutexLocker lock(m_mutex);
    m_account = account;
    // The token stays out of the record.
    record("setLoginInfo " + std::to_string(account.suid) + " " + account.serverAddress);
}

void RDaveVOClient::setAccountName(const std::string &name)
{
    Zq::RMutexLocker lock(m_mutex);
    m_accountName = name;
    record("setAccountName");
}

void RDaveVOClient::setTranscriptionDisplay(const std::string &text)
{
    bool changed = false;
    {
        Zq::RMutexLocker lock(m_mutex);
        changed = m_transcription != text;
        m_transcription = text;
        record("setTranscriptionDisplay " + text);
    }
    // A running program hears a change now; the next start gets it with its
    // set-up.
    if (changed)
        toRunningProgram(functionConfigFrame(text));
}

bool RDaveVOClient::isMeetingRunning() const
{
    Zq::RMutexLocker lock(m_mutex);
    return m_running;
}

void RDaveVOClient::leaveMeeting()
{
    {
        Zq::RMutexLocker lock(m_mutex);
        m_running = false;
        m_conferenceId.clear();
        record("leaveMeeting");
    }
    const QString request = IPCSerialize::toJosonString(IPCSerialize::KEY_LEAVEMEETING);
    onGui([this, request] { m_channel->sendIfRunning(request); });
}

void RDaveVOClient::logoutNotice()
{
    Zq::RMutexLocker lock(m_mutex);
    m_account = RAccountInfo();
    m_accountName.clear();
    // Joins and starts asked under this login answer for nobody now, and
    // its meeting is joined again by nobody.
    ++m_login;
    m_ranRoomId.clear();
    m_ranRoom = RoomConfiguration();
    record("logoutNotice");
    const QString request = IPCSerialize::toJosonString(IPCSerialize::KEY_LOGOUTPUSHSERVER);
    onGui([this, request] { m_channel->sendIfRunning(request); });
}

void RDaveVOClient::reset(int a, int b, int c, int d, int e)
{
    Zq::RMutexLocker lock(m_mutex);
    record("reset " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + " " +
           std::to_string(d) + " " + std::to_string(e));
}

std::string RDaveVOClient::getConferenceID() const
{
    Zq::RMutexLocker lock(m_mutex);
    return m_conferenceId;
}

namespace {

slothjson::RSandripMeetinghasPwsReq_t
hasPwdRequest(const std::string &appId, const std::string &token, const std::string &conferenceId)
{
    slothjson::RSandripMeetinghasPwsReq_t request;
    request.appid = appId;
    request.paastoken = token;
    request.thirdconfid = numberPart(conferenceId);
    const size_t at = conferenceId.find('@');
    if (at != std::string::npos)
        request.companyid = conferenceId.substr(at + 1);
    return request;
}

} // namespace

bool RDaveVOClient::askHasPwd(const std::string &token, const std::string &conferenceId,
                              std::function<void(bool, const RResult &)> answered)
{
    std::string appId;
    {
        Zq::RMutexLocker lock(m_mutex);
        record("askHasPwd " + conferenceId);
        appId = m_account.appId;
    }
    const slothjson::RSandripMeetinghasPwsReq_t request = hasPwdRequest(appId, token, conferenceId);
    return post(
        [request, rest = service(), answered = std::move(answered), stopped = m_worker.stopped()] {
            const HasPwdAnswer answer = askService(rest, request);
            rtraceLog(2, "RDaveVOClient::askHasPwd: meeting {0} code {1} hasPwd {2}",
                      request.thirdconfid, answer.code, answer.rawHasPwd);
            // The client ended meanwhile: its asker is done with it too.
            if (stopped->load()) {
                rtraceLog(2, "RDaveVOClient::askHasPwd: the client ended, the answer is dropped");
                return;
            }
            if (answered)
                answered(answer.hasPwd(), answer.outcome);
        });
}

bool RDaveVOClient::getHasPwd(const std::string &token, const std::string &conferenceId,
                              RResult *outcome)
{
    std::string appId;
    bool onWorker = false;
    {
        Zq::RMutexLocker lock(m_mutex);
        record("getHasPwd " + conferenceId);
        appId = m_account.appId;
    }
    onWorker = m_worker.onThread();
    const slothjson::RSandripMeetinghasPwsReq_t request = hasPwdRequest(appId, token, conferenceId);

    // On the worker thread, so the caller's thread runs no event loop of the
    // REST client's (its other events stay queued until the answer).
    struct Exchange
    {
        Zq::RMutex lock;
        std::condition_variable done;
        bool finished ZQ_GUARDED_BY(lock) = false;
        HasPwdAnswer answer ZQ_GUARDED_BY(lock);
    };
    auto exchange = std::make_shared<Exchange>();
    auto ask = [request, exchange, rest = service()] {
        HasPwdAnswer answer = askService(rest, request);
        {
            Zq::RMutexLocker lock(exchange->lock);
            exchange->answer = std::move(answer);
            exchange->finished = true;
        }
        exchange->done.notify_all();
    };
    HasPwdAnswer answer = notAnswered(408, "");
    if (onWorker)
        ask();
    if (onWorker || post(ask)) {
        Zq::RUniqueLock lock(exchange->lock);
        // Bounded: the exchange ends within the REST client's time-out, and a
        // client going away answers "not asked".
        const bool finished = lock.wait_for(
            exchange->done, std::chrono::minutes(2),
            [&exchange]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return exchange->finished; });
        if (finished)
            answer = exchange->answer;
    }
    rtraceLog(2, "RDaveVOClient::getHasPwd: meeting {0} code {1} hasPwd {2}", request.thirdconfid,
              answer.code, answer.rawHasPwd);
    if (outcome)
        *outcome = answer.outcome;
    return answer.hasPwd();
}

void RDaveVOClient::changeVideoFontSize(int size)
{
    {
        Zq::RMutexLocker lock(m_mutex);
        record("changeVideoFontSize " + std::to_string(size));
    }
    toRunningProgram(IPCSerialize::toJosonString(IPCSerialize::KEY_CHANGEVIDEOFONTSIZE, size));
}

namespace {
std::string colorText(const QColor &c)
{
    return std::to_string(c.red()) + " " + std::to_string(c.green()) + " " +
           std::to_string(c.blue()) + " " + std::to_string(c.alpha());
}
} // namespace

void RDaveVOClient::changeVideoFontColor(const QColor &color)
{
    {
        Zq::RMutexLocker lock(m_mutex);
        record("changeVideoFontColor " + colorText(color));
    }
    toRunningProgram(IPCSerialize::toJosonString(IPCSerialize::KEY_CHANGEVIDEOFONTCOLOR, color));
}

void RDaveVOClient::changeVideoBackgroundColor(const QColor &color)
{
    {
        Zq::RMutexLocker lock(m_mutex);
        record("changeVideoBackgroundColor " + colorText(color));
    }
    toRunningProgram(
        IPCSerialize::toJosonString(IPCSerialize::KEY_CHANGEVIDEOBACKGROUNDCOLOR, color));
}

void RDaveVOClient::setRoomPollDurationTime(int milliseconds)
{
    {
        Zq::RMutexLocker lock(m_mutex);
        record("setRoomPollDurationTime " + std::to_string(milliseconds));
    }
    toRunningProgram(
        IPCSerialize::toJosonString(IPCSerialize::KEY_SETROOMPOLLDURATIONTIME, milliseconds));
}

bool RDaveVOClient::getMeetingState() const
{
    Zq::RMutexLocker lock(m_mutex);
    return m_meetingState;
}

void RDaveVOClient::showSettingPage(int x, int y, int width, int height, bool visible)
{
    bool running = false;
    RAccountInfo account;
    std::string accountName;
    std::string transcription;
    {
        Zq::RMutexLocker lock(m_mutex);
        record("showSettingPage " + std::to_string(x) + " " + std::to_string(y) + " " +
               std::to_string(width) + " " + std::to_string(height) + (visible ? " visible" : ""));
        running = m_running;
        account = m_account;
        accountName = m_accountName;
        transcription = m_transcription;
    }
    const QString request = IPCSerialize::toJosonString(IPCSerialize::KEY_SHOWSETTINGPAGE, x, y,
                                                        width, height, visible);
    // The settings dialog is the meeting program's: in a meeting it goes to
    // the program that runs it; outside one the program is started for it
    // (or the one kept since the last meeting is used), set up for this
    // login as a join sets it up, so the dialog opens without a meeting too.
    if (running || !visible) {
        toRunningProgram(request);
        return;
    }
    if (!m_channel)
        return;
    const QStringList setUp = setUpFrames(account, accountName, transcription);
    onGui([this, setUp, request] { m_channel->send(setUp, request, false); });
}

void RDaveVOClient::invite(const std::vector<slothjson::RParticipant_t> &participants, int mode,
                           const std::vector<int> &types)
{
    {
        Zq::RMutexLocker lock(m_mutex);
        std::string call = "invite " + std::to_string(participants.size()) + " mode " +
                           std::to_string(mode) + " types";
        for (int type : types)
            call += " " + std::to_string(type);
        record(std::move(call));
    }
    std::list<int> users;
    for (const slothjson::RParticipant_t &p : participants)
        users.push_back(p.id);
    toRunningProgram(IPCSerialize::toJosonString(IPCSerialize::KEY_INVITEUSER, users, mode,
                                                 std::list<int>(types.begin(), types.end())));
}

void RDaveVOClient::setMeetingState(bool state)
{
    Zq::RMutexLocker lock(m_mutex);
    m_meetingState = state;
}

std::string RDaveVOClient::lastRoomId() const
{
    Zq::RMutexLocker lock(m_mutex);
    return m_lastRoomId;
}

RoomConfiguration RDaveVOClient::lastRoom() const
{
    Zq::RMutexLocker lock(m_mutex);
    return m_lastRoom;
}

void RDaveVOClient::setMeetingRunning(bool running, const std::string &conferenceId)
{
    Zq::RMutexLocker lock(m_mutex);
    m_running = running;
    m_conferenceId = running ? conferenceId : std::string();
}

RAccountInfo RDaveVOClient::loginInfo() const
{
    Zq::RMutexLocker lock(m_mutex);
    return m_account;
}

std::string RDaveVOClient::accountName() const
{
    Zq::RMutexLocker lock(m_mutex);
    return m_accountName;
}

std::string RDaveVOClient::audioOutputName() const
{
    Wendrill::RIniSettings settings(Wendrill::getAppConfigPath(QString()) +
                                    QStringLiteral("/davevo.ini"));
    const QString name = settings.value(QStringLiteral("/audio/outputName")).toString().trimmed();
    return name.isEmpty() ? std::string("default") : name.toStdString();
}

std::vector<std::string> RDaveVOClient::calls() const
{
    Zq::RMutexLocker lock(m_mutex);
    return m_calls;
}

void RDaveVOClient::clearCalls()
{
    Zq::RMutexLocker lock(m_mutex);
    m_calls.clear();
}
