#include "platform/plugincore/RDaveVOClient.h"

namespace {

Zq::RMutex g_instanceMutex;
RDaveVOClient *g_instance ZQ_GUARDED_BY(g_instanceMutex) = nullptr;

} // namespace

RDaveVOClient::RDaveVOClient() = default;

RDaveVOClient::~RDaveVOClient() = default;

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

void RDaveVOClient::setCallBack(VideoClientCallBack *callback)
{
    Zq::RMutexLocker lock(m_mutex);
    m_callback = callback;
    record("setCallBack");
}

VideoClientCallBack *RDaveVOClient::callBack() const
{
    Zq::RMutexLocker lock(m_mutex);
    return m_callback;
}

int RDaveVOClient::joinMeeting(const std::string &meetNumber, const RoomConfiguration &config)
{
    Zq::RMutexLocker lock(m_mutex);
    m_lastRoomId = meetNumber;
    m_lastRoom = config;
    record("joinMeeting " + meetNumber + (config.muteAudio ? " muteAudio" : "") +
           (config.openVideo ? " openVideo" : ""));
    return 0;
}

int RDaveVOClient::startMeeting(const std::string &meetNumber, const RoomConfiguration &config)
{
    Zq::RMutexLocker lock(m_mutex);
    m_lastRoomId = meetNumber;
    m_lastRoom = config;
    record("startMeeting " + meetNumber + (config.muteAudio ? " muteAudio" : "") +
           (config.openVideo ? " openVideo" : ""));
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
    Zq::RMutexLocker lock(m_mutex);
    m_running = false;
    m_conferenceId.clear();
    record("leaveMeeting");
}

void RDaveVOClient::logoutNotice()
{
    Zq::RMutexLocker lock(m_mutex);
    m_account = RAccountInfo();
    m_accountName.clear();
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

bool RDaveVOClient::getHasPwd(const std::string &, const std::string &conferenceId)
{
    Zq::RMutexLocker lock(m_mutex);
    record("getHasPwd " + conferenceId);
    return m_hasPwd;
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

void RDaveVOClient::setHasPwd(bool hasPwd)
{
    Zq::RMutexLocker lock(m_mutex);
    m_hasPwd = hasPwd;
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
