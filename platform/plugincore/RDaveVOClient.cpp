#include "platform/plugincore/RDaveVOClient.h"

namespace {

std::mutex &instanceMutex()
{
    static std::mutex m;
    return m;
}

RDaveVOClient *&instancePointer()
{
    static RDaveVOClient *client = nullptr;
    return client;
}

} // namespace

RDaveVOClient::RDaveVOClient() = default;

RDaveVOClient::~RDaveVOClient() = default;

RDaveVOClient *RDaveVOClient::getInstance()
{
    std::lock_guard<std::mutex> lock(instanceMutex());
    RDaveVOClient *&client = instancePointer();
    if (!client)
        client = new RDaveVOClient();
    return client;
}

void RDaveVOClient::destoryVideoClient()
{
    std::lock_guard<std::mutex> lock(instanceMutex());
    RDaveVOClient *&client = instancePointer();
    delete client;
    client = nullptr;
}

void RDaveVOClient::record(std::string call)
{
    if (m_calls.size() >= kCallLogLimit)
        m_calls.erase(m_calls.begin(), m_calls.begin() + kCallLogLimit / 4);
    m_calls.push_back(std::move(call));
}

void RDaveVOClient::setCallBack(VideoClientCallBack *callback)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_callback = callback;
    record("setCallBack");
}

VideoClientCallBack *RDaveVOClient::callBack() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_callback;
}

int RDaveVOClient::joinMeeting(const std::string &meetNumber, const RoomConfiguration &config)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    record("joinMeeting " + meetNumber + (config.muteAudio ? " muteAudio" : "") +
           (config.openVideo ? " openVideo" : ""));
    return 0;
}

int RDaveVOClient::startMeeting(const std::string &meetNumber, const RoomConfiguration &config)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    record("startMeeting " + meetNumber + (config.muteAudio ? " muteAudio" : "") +
           (config.openVideo ? " openVideo" : ""));
    return 0;
}

void RDaveVOClient::setLoginInfo(const RAccountInfo &account)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_account = account;
    // The token stays out of the record.
    record("setLoginInfo " + std::to_string(account.suid) + " " + account.serverAddress);
}

void RDaveVOClient::setAccountName(const std::string &name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_accountName = name;
    record("setAccountName");
}

void RDaveVOClient::setTranscriptionDisplay(const std::string &text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_transcription = text;
    record("setTranscriptionDisplay " + text);
}

bool RDaveVOClient::isMeetingRunning() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_running;
}

void RDaveVOClient::leaveMeeting()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_running = false;
    m_conferenceId.clear();
    record("leaveMeeting");
}

void RDaveVOClient::logoutNotice()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_account = RAccountInfo();
    m_accountName.clear();
    record("logoutNotice");
}

void RDaveVOClient::reset(int a, int b, int c, int d, int e)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    record("reset " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + " " +
           std::to_string(d) + " " + std::to_string(e));
}

std::string RDaveVOClient::getConferenceID() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_conferenceId;
}

void RDaveVOClient::setMeetingRunning(bool running, const std::string &conferenceId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_running = running;
    m_conferenceId = running ? conferenceId : std::string();
}

RAccountInfo RDaveVOClient::loginInfo() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_account;
}

std::string RDaveVOClient::accountName() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_accountName;
}

std::vector<std::string> RDaveVOClient::calls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

void RDaveVOClient::clearCalls()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
}
