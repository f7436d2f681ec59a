#include "platform/plugincore/RDaveVOClient.h"

#include "messages/RSandripJoinMeetingReq_t.h"
#include "messages/RSandripMeetinghasPwsReq_t.h"
#include "platform/corelib/RLog.h"
#include "platform/plugincore/VideoClientCallBack.h"
#include "restclient/operations/RHttpsConnection.h"
#include "restclient/operations/RRazUvodaRestfulMgr.h"
#include "restclient/operations/RRestExchange.h"

#include <QEventLoop>

#include <memory>

namespace {

Zq::RMutex g_instanceMutex;
RDaveVOClient *g_instance ZQ_GUARDED_BY(g_instanceMutex) = nullptr;

} // namespace

RDaveVOClient::RDaveVOClient() = default;

RDaveVOClient::~RDaveVOClient()
{
    std::thread worker;
    {
        Zq::RMutexLocker lock(m_mutex);
        m_stopping = true;
        // Work not yet begun is dropped; the exchange under way ends within
        // the REST client's time-out.
        m_tasks.clear();
        worker = std::move(m_worker);
    }
    m_wake.notify_all();
    if (worker.joinable())
        worker.join();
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
    {
        Zq::RMutexLocker lock(m_mutex);
        if (m_stopping)
            return false;
        m_tasks.push_back(std::move(task));
        if (!m_worker.joinable()) {
            m_worker = std::thread([this] { workerLoop(); });
            m_workerId = m_worker.get_id();
        }
    }
    m_wake.notify_all();
    return true;
}

void RDaveVOClient::workerLoop()
{
    // The REST client's sockets need an event dispatcher on this thread,
    // which a thread not started by Qt gets with its first event loop.
    {
        QEventLoop dispatcher;
    }
    for (;;) {
        std::function<void()> task;
        {
            Zq::RUniqueLock lock(m_mutex);
            lock.wait(m_wake, [this]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
                return m_stopping || !m_tasks.empty();
            });
            if (m_stopping)
                break;
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        task();
    }
    RHttpsConnection::closeThreadConnections();
}

namespace {

RResult outcomeOf(const slothjson::RSandripResult_t &result)
{
    RResult out;
    // The REST client's own reading of the code (" 200" is 200, "200x" is
    // no number).
    const int code = RRestExchange::codeValue(result.code);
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

} // namespace

void RDaveVOClient::enterMeeting(bool start, const std::string &meetNumber,
                                 const RoomConfiguration &config, const RAccountInfo &account,
                                 std::uint64_t login)
{
    const char *name = start ? "startMeeting " : "joinMeeting ";
    {
        // A request queued before a logout is not sent with the ended login.
        Zq::RMutexLocker lock(m_mutex);
        if (m_login != login) {
            record(name + meetNumber + " dropped: logged out");
            return;
        }
    }
    slothjson::RSandripJoinMeetingReq_t request;
    request.appid = account.appId;
    request.token = account.token;
    request.thirdconfid = numberPart(meetNumber);
    request.confpwd = config.meetPwd;
    request.companyid = config.companyId.empty() ? account.proCompanyId : config.companyId;
    request.micautoenable = config.muteAudio ? "0" : "1";
    request.cameraautoenable = config.openVideo ? "1" : "0";
    const slothjson::RSandripJoinMeetingRsp_t answer =
        start ? RRazUvodaRestfulMgr::update_startmeetingV3(request)
              : RRazUvodaRestfulMgr::update_joinmeetingV3(request);
    const RResult result = outcomeOf(answer.result);
    // Never the password or the tokens: the number and the outcome only.
    rtraceLog(2, "RDaveVOClient::{0}: meeting {1} code {2}", start ? "startMeeting" : "joinMeeting",
              request.thirdconfid, answer.result.code);

    RRoomInfo room;
    room.roomId = answer.thirdconfid.empty() ? request.thirdconfid : answer.thirdconfid;
    room.confId = answer.confid;
    room.roomName = answer.conferenceName.empty() ? answer.subject : answer.conferenceName;
    room.startTime = answer.starttime;
    room.endTime = answer.endtime;
    room.companyId = answer.companyid.empty() ? request.companyid : answer.companyid;
    room.userId = answer.userId;
    room.isAudience = answer.isAudience == "1";

    Zq::RMutexLocker calling(m_callbackMutex);
    VideoClientCallBack *callback = nullptr;
    {
        Zq::RMutexLocker lock(m_mutex);
        const std::string code =
            result.bSuccess ? std::string("200") : std::to_string(result.iErrorCode);
        if (m_login != login) {
            // The user logged out meanwhile: no meeting, and nobody to tell.
            record(name + meetNumber + " answered " + code + " after the logout");
            return;
        }
        if (result.bSuccess) {
            m_running = true;
            m_conferenceId = meetNumber;
        }
        record(name + meetNumber + " answered " + code);
        callback = m_callback;
    }
    if (callback)
        callback->joinMeetingCallback(result, result.bSuccess ? &room : nullptr);
}

void RDaveVOClient::setCallBack(VideoClientCallBack *callback)
{
    // Waits for a callback under way to the old one.
    Zq::RMutexLocker calling(m_callbackMutex);
    Zq::RMutexLocker lock(m_mutex);
    m_callback = callback;
    record("setCallBack");
}

VideoClientCallBack *RDaveVOClient::callBack() const
{
    Zq::RMutexLocker lock(m_mutex);
    return m_callback;
}

bool RDaveVOClient::pushChannelMessage(const std::string &text)
{
    Zq::RMutexLocker calling(m_callbackMutex);
    VideoClientCallBack *callback = nullptr;
    {
        Zq::RMutexLocker lock(m_mutex);
        // Pushes may carry tokens: the call only.
        record("pushChannelMessage");
        callback = m_callback;
    }
    return callback && callback->pushServerRecvMsgCallback(text);
}

void RDaveVOClient::inviteWidgetRequest(const std::string &request)
{
    Zq::RMutexLocker calling(m_callbackMutex);
    VideoClientCallBack *callback = nullptr;
    {
        Zq::RMutexLocker lock(m_mutex);
        record("inviteWidgetRequest");
        callback = m_callback;
    }
    if (callback)
        callback->showInviteWgtCallback(request);
}

int RDaveVOClient::joinMeeting(const std::string &meetNumber, const RoomConfiguration &config)
{
    RAccountInfo account;
    std::uint64_t login = 0;
    {
        Zq::RMutexLocker lock(m_mutex);
        // The meeting on show already: asking for it again brings it to the
        // front, never a second entry at the service (whose password the
        // asker may not have).
        if (m_running && (meetNumber.empty() || meetNumber == m_conferenceId)) {
            record("showMeeting " + m_conferenceId);
            return 0;
        }
        m_lastRoomId = meetNumber;
        m_lastRoom = config;
        record("joinMeeting " + meetNumber + (config.muteAudio ? " muteAudio" : "") +
               (config.openVideo ? " openVideo" : ""));
        account = m_account;
        login = m_login;
    }
    if (meetNumber.empty())
        return -1;
    post([this, meetNumber, config, account, login] {
        enterMeeting(false, meetNumber, config, account, login);
    });
    return 0;
}

int RDaveVOClient::startMeeting(const std::string &meetNumber, const RoomConfiguration &config)
{
    RAccountInfo account;
    std::uint64_t login = 0;
    {
        Zq::RMutexLocker lock(m_mutex);
        // The meeting on show already: asking for it again brings it to the
        // front, never a second entry at the service (whose password the
        // asker may not have).
        if (m_running && (meetNumber.empty() || meetNumber == m_conferenceId)) {
            record("showMeeting " + m_conferenceId);
            return 0;
        }
        m_lastRoomId = meetNumber;
        m_lastRoom = config;
        record("startMeeting " + meetNumber + (config.muteAudio ? " muteAudio" : "") +
               (config.openVideo ? " openVideo" : ""));
        account = m_account;
        login = m_login;
    }
    if (meetNumber.empty())
        return -1;
    post([this, meetNumber, config, account, login] {
        enterMeeting(true, meetNumber, config, account, login);
    });
    return 0;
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
    Zq::RMutexLocker lock(m_mutex);
    m_transcription = text;
    record("setTranscriptionDisplay " + text);
}

bool RDaveVOClient::isMeetingRunning() const
{
    Zq::RMutexLocker lock(m_mutex);
    return m_running;
}

void RDaveVOClient::leaveMeeting()
{
    // A meeting that ends is reported as ended, so the pages leave their
    // in-meeting state whoever asked for the end (a command, the logout).
    Zq::RMutexLocker calling(m_callbackMutex);
    VideoClientCallBack *callback = nullptr;
    {
        Zq::RMutexLocker lock(m_mutex);
        if (m_running)
            callback = m_callback;
        m_running = false;
        m_conferenceId.clear();
        record("leaveMeeting");
    }
    if (callback) {
        RResult left;
        left.bSuccess = true;
        callback->leaveMeetingCallback(left);
    }
}

void RDaveVOClient::logoutNotice()
{
    Zq::RMutexLocker lock(m_mutex);
    m_account = RAccountInfo();
    m_accountName.clear();
    // Joins and starts asked under this login answer for nobody now.
    ++m_login;
    record("logoutNotice");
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
    return post([request, answered = std::move(answered)] {
        const slothjson::RSandripMeetinghasPwsRsp_t answer =
            RRazUvodaRestfulMgr::update_getconferencehaspwsV3Qt(request);
        const RResult result = outcomeOf(answer.result);
        rtraceLog(2, "RDaveVOClient::askHasPwd: meeting {0} code {1} hasPwd {2}",
                  request.thirdconfid, answer.result.code, answer.hasPwd);
        if (answered)
            answered(result.bSuccess && answer.hasPwd != 0, result);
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
        onWorker = m_worker.joinable() && std::this_thread::get_id() == m_workerId;
    }
    const slothjson::RSandripMeetinghasPwsReq_t request = hasPwdRequest(appId, token, conferenceId);

    // On the worker thread, so the caller's thread runs no event loop of the
    // REST client's (its other events stay queued until the answer).
    struct Exchange
    {
        Zq::RMutex lock;
        std::condition_variable done;
        bool finished ZQ_GUARDED_BY(lock) = false;
        slothjson::RSandripMeetinghasPwsRsp_t answer ZQ_GUARDED_BY(lock);
    };
    auto exchange = std::make_shared<Exchange>();
    auto ask = [request, exchange] {
        slothjson::RSandripMeetinghasPwsRsp_t answer =
            RRazUvodaRestfulMgr::update_getconferencehaspwsV3Qt(request);
        {
            Zq::RMutexLocker lock(exchange->lock);
            exchange->answer = std::move(answer);
            exchange->finished = true;
        }
        exchange->done.notify_all();
    };
    slothjson::RSandripMeetinghasPwsRsp_t answer;
    answer.result.code = "408";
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
    const RResult result = outcomeOf(answer.result);
    rtraceLog(2, "RDaveVOClient::getHasPwd: meeting {0} code {1} hasPwd {2}", request.thirdconfid,
              answer.result.code, answer.hasPwd);
    if (outcome)
        *outcome = result;
    return result.bSuccess && answer.hasPwd != 0;
}

void RDaveVOClient::changeVideoFontSize(int size)
{
    Zq::RMutexLocker lock(m_mutex);
    record("changeVideoFontSize " + std::to_string(size));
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
    Zq::RMutexLocker lock(m_mutex);
    record("changeVideoFontColor " + colorText(color));
}

void RDaveVOClient::changeVideoBackgroundColor(const QColor &color)
{
    Zq::RMutexLocker lock(m_mutex);
    record("changeVideoBackgroundColor " + colorText(color));
}

void RDaveVOClient::setRoomPollDurationTime(int milliseconds)
{
    Zq::RMutexLocker lock(m_mutex);
    record("setRoomPollDurationTime " + std::to_string(milliseconds));
}

bool RDaveVOClient::getMeetingState() const
{
    Zq::RMutexLocker lock(m_mutex);
    return m_meetingState;
}

void RDaveVOClient::showSettingPage(int x, int y, int width, int height, bool visible)
{
    Zq::RMutexLocker lock(m_mutex);
    record("showSettingPage " + std::to_string(x) + " " + std::to_string(y) + " " +
           std::to_string(width) + " " + std::to_string(height) + (visible ? " visible" : ""));
}

void RDaveVOClient::invite(const std::vector<slothjson::RParticipant_t> &participants, int mode,
                           const std::vector<int> &types)
{
    Zq::RMutexLocker lock(m_mutex);
    std::string call = "invite " + std::to_string(participants.size()) + " mode " +
                       std::to_string(mode) + " types";
    for (int type : types)
        call += " " + std::to_string(type);
    record(std::move(call));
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
