#include "rtcbusiness/shared/hub/RRtcWebSocketForCloud.h"

#include "brokers/RBrokerSetting.h"
#include "brokers/RTimerBroker.h"
#include "brokers/RTimerFactory.h"
#include "brokers/RWebSocketBroker.h"
#include "brokers/RWebSocketFactory.h"
#include "messages/RSandripLoginRsp_t.h"
#include "platform/corelib/RJsonEscape.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/hub/RRtcPushMsgBusiness.h"

#include <rapidjson/document.h>

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <utility>
#include <vector>

namespace Zq {
namespace RRtc {

namespace {

constexpr int kMaxUnanswered = 6;
// Ticks of the heartbeat timer between attempts that did not hold: 1, 2, 4,
// then 6 (5, 10, 20, then 30 seconds at its 5000 ms period).
constexpr int kMaxPauseTicks = 6;

int pauseTicks(int failedAttempts)
{
    if (failedAttempts <= 1)
        return 1;
    if (failedAttempts > 3)
        return kMaxPauseTicks;
    return std::min(1 << (failedAttempts - 1), kMaxPauseTicks);
}
constexpr std::size_t kMaxPushText = 1 << 20;

std::string &defaultAddressStore()
{
    // Set by the configuration before the client connects; read after.
    static std::string address = "wss://127.0.0.1:8023/ws";
    return address;
}

bool isTlsAddress(const std::string &address)
{
    static const char scheme[] = "wss:";
    if (address.size() < sizeof(scheme) - 1)
        return false;
    for (std::size_t i = 0; i + 1 < sizeof(scheme); ++i) {
        if (std::tolower(static_cast<unsigned char>(address[i])) != scheme[i])
            return false;
    }
    return true;
}

// The service's own JSON form: pretty-printed, four-space indentation, a
// final newline, every value a string, "/" written as "\/".
std::string writeFlat(const std::vector<std::pair<std::string, std::string>> &members)
{
    Zq::RJsonEscape::Options form;
    form.slash = true;
    auto escape = [&form](const std::string &in) { return Zq::RJsonEscape::escaped(in, form); };
    std::string text = "{\n";
    for (std::size_t i = 0; i < members.size(); ++i) {
        text += "    \"" + escape(members[i].first) + "\": \"" + escape(members[i].second) + "\"";
        text += i + 1 < members.size() ? ",\n" : "\n";
    }
    text += "}\n";
    return text;
}

} // namespace

RRtcWebSocketForCloud::RRtcWebSocketForCloud(RRtcMasterControl *ctrl, RWebSocketFactory *factory)
    : m_ctrl(ctrl)
    , m_factory(factory)
{}

RRtcWebSocketForCloud::~RRtcWebSocketForCloud()
{
    m_active = false;
    RTimerBroker *timer = nullptr;
    RTimerFactory *timerFactory = nullptr;
    RWebSocketBroker *socket = nullptr;
    {
        RRecursiveMutexLocker hold(m_lock);
        std::swap(timer, m_timer);
        timerFactory = m_timerFactory;
        std::swap(socket, m_tlsSocket);
    }
    // Outside the lock: a tick or a socket event may be waiting for it, and
    // both removals wait for a delivery in progress.
    if (timer) {
        timer->removeCallback(this);
        timer->r_stop();
        if (timerFactory)
            timerFactory->destroyTimer(timer);
    }
    if (socket) {
        socket->removeCallback(this);
        if (m_factory)
            m_factory->destroyWebSocket(socket);
    }
}

void RRtcWebSocketForCloud::setDefaultAddress(const std::string &address)
{
    defaultAddressStore() = address;
}

std::string RRtcWebSocketForCloud::defaultAddress()
{
    return defaultAddressStore();
}

RWebSocketBroker *RRtcWebSocketForCloud::currentSocket()
{
    RRecursiveMutexLocker hold(m_lock);
    return m_tlsSocket;
}

bool RRtcWebSocketForCloud::connectTo(const std::string &address)
{
    // Asked for anew (a login): the first attempt goes at once, and the
    // pauses start again from the shortest.
    m_failedAttempts = 0;
    m_pauseTicksLeft = 0;
    return openSocket(address);
}

bool RRtcWebSocketForCloud::openSocket(const std::string &address)
{
    // The socket's callback lock is never taken under m_lock: the socket's
    // I/O thread holds it while it reports (r_connected takes m_lock), so
    // adding the callback or opening (whose failure is reported at once)
    // under m_lock would order the two locks both ways.
    rtraceLog(2, "RRtcWebSocketForCloud::connectTo:url:{0}", address);
    const std::string target = address.empty() ? defaultAddress() : address;
    if (!isTlsAddress(target)) {
        // The login sends the user's token: never over a plain socket.
        rtraceLog(4, "RRtcWebSocketForCloud::connectTo:refused an address that is not wss");
        return false;
    }
    bool make = false;
    {
        RRecursiveMutexLocker hold(m_lock);
        m_address = target;
        make = !m_tlsSocket && m_factory;
    }
    if (make) {
        RWebSocketBroker *made =
            m_factory->createWebSocket(std::string(), -1, RWebSocketFactory::TransportSecure);
        if (made)
            made->addCallback(this);
        bool kept = false;
        {
            RRecursiveMutexLocker hold(m_lock);
            if (made && !m_tlsSocket) {
                m_tlsSocket = made;
                kept = true;
            }
        }
        // Another caller made one first.
        if (made && !kept) {
            made->removeCallback(this);
            m_factory->destroyWebSocket(made);
        }
    }
    m_active = true;
    RWebSocketBroker *socket = nullptr;
    std::string open;
    {
        RRecursiveMutexLocker hold(m_lock);
        if (m_tlsSocket && !m_attempting && !m_socketUp) {
            m_attempting = true;
            socket = m_tlsSocket;
            open = m_address;
        }
    }
    if (socket) {
        // Until this attempt proves to hold (its heartbeat is answered), the
        // next one waits: a service that refuses the login closes the socket
        // at once, and must not be asked again without a pause.
        const int failed = ++m_failedAttempts;
        m_pauseTicksLeft = pauseTicks(failed) - 1;
        ++m_attempts;
        rtraceLog(2, "RRtcWebSocketForCloud::connectTo:url:---r_open");
        socket->r_open(open);
    }
    // A first attempt that fails is tried again on the next tick.
    startHeartTimer();
    return true;
}

bool RRtcWebSocketForCloud::disConnect()
{
    RRecursiveMutexLocker hold(m_lock);
    rtraceLog(2, "RRtcWebSocketForCloud::disConnect:message:{0}", true);
    if (m_tlsSocket)
        m_tlsSocket->r_close(0, std::string());
    return true;
}

void RRtcWebSocketForCloud::logoutAndDisconnect()
{
    m_active = false;
    Logout();
    disConnect();
    if (m_ctrl && m_ctrl->cache())
        m_ctrl->cache()->updateAppState(1);
    m_connected = false;
}

void RRtcWebSocketForCloud::r_connected()
{
    // Looked up before the lock: a name lookup can take seconds, and the
    // callers of connectTo and logoutAndDisconnect must not wait for it.
    const std::string address = lookupLocalAddress();
    {
        RRecursiveMutexLocker hold(m_lock);
        rtraceLog(2, "RRtcWebSocketForCloud::r_connected:message:{0}", true);
        m_attempting = false;
        m_socketUp = true;
        m_connected = true;
        m_reconnectCount = 0;
        m_unanswered = 0;
        {
            RMutexLocker identity(m_identityLock);
            m_localAddress = address;
        }
        Login();
        startHeartTimer();
    }
    if (m_ctrl && m_ctrl->getPushMsgBusiness())
        m_ctrl->getPushMsgBusiness()->handle_heartError_msg(true, std::string());
}

void RRtcWebSocketForCloud::r_disconnected()
{
    RRecursiveMutexLocker hold(m_lock);
    m_ticksWithoutConnection = 0;
    m_connected = false;
    m_attempting = false;
    m_socketUp = false;
}

void RRtcWebSocketForCloud::r_readChannelFinished()
{
    if (++m_reconnectCount > 2) {
        if (m_ctrl && m_ctrl->getPushMsgBusiness())
            m_ctrl->getPushMsgBusiness()->handle_heartError_msg(false, std::string());
        m_reconnectCount = 0;
    }
    // The next attempt is the timer's, after the pause the attempts so far
    // call for: a close right after the login is how a service refuses it.
    startHeartTimer();
    rtraceLog(2, "RRtcWebSocketForCloud::r_readChannelFinished::connectTo end");
}

void RRtcWebSocketForCloud::r_error(int socketError)
{
    // A failed attempt leaves the client not connected; the timer retries.
    m_attempting = false;
    rtraceLog(2, "RRtcWebSocketForCloud::r_error::r_error end:{0}", socketError);
    rtraceLog(2, "RRtcWebSocketForCloud::r_readChannelFinished::connectTo end");
}

void RRtcWebSocketForCloud::r_stateChanged(int state)
{
    rtraceLog(2, "RRtcWebSocketForCloud::r_stateChanged::state:{0}", state);
    rtraceLog(2, "RRtcWebSocketForCloud::r_readChannelFinished::connectTo end");
}

void RRtcWebSocketForCloud::r_textFrameReceived(const std::string &frame, bool isLastFrame)
{
    handle_frame(frame, isLastFrame);
}

void RRtcWebSocketForCloud::r_textMessageReceived(const std::string &message)
{
    handle_text_message(message);
}

void RRtcWebSocketForCloud::handle_frame(const std::string &, bool) {}

void RRtcWebSocketForCloud::handle_text_message(const std::string &text)
{
    rapidjson::Document doc;
    if (text.size() <= kMaxPushText)
        doc.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (text.size() > kMaxPushText || doc.HasParseError() || !doc.IsObject()) {
        rtraceLog(3, "RRtcWebSocketForCloud::handle_text_message read_json error, length:{0}",
                  text.size());
        return;
    }
    const auto type = doc.FindMember("type");
    if (type == doc.MemberEnd() || !type->value.IsString())
        return;
    const std::string kind(type->value.GetString(), type->value.GetStringLength());
    if (kind == "terstate") {
        // The service answers the heartbeats of a login it took: that login
        // holds, so a later loss is tried again without the pauses of
        // refused attempts.
        m_failedAttempts = 0;
        m_pauseTicksLeft = 0;
        rtraceLog(2, "RRtcWebSocketForCloud::handle_text_message::msg:{0},_nConnectCount:{1}", kind,
                  m_unanswered.load());
        m_unanswered = 0;
        return;
    }
    if (kind == "HeartBeat")
        return;
    rtraceLog(2, "RRtcWebSocketForCloud::handle_text_message::msg::type:{0},length:{1}", kind,
              text.size());
    if (m_ctrl && m_ctrl->getPushMsgBusiness())
        m_ctrl->getPushMsgBusiness()->handle_cloud_push_msg(text);
}

void RRtcWebSocketForCloud::startHeartTimer()
{
    RRecursiveMutexLocker hold(m_lock);
    // A client no longer in use makes no timer: a socket event delivered
    // while the destructor runs would otherwise leave one ticking into it
    // (the destructor clears the flag before it takes the timer away).
    if (!m_active)
        return;
    if (!m_timer) {
        if (!m_ctrl)
            return;
        const RBrokerSetting setting = m_ctrl->setting();
        m_timerFactory =
            dynamic_cast<RTimerFactory *>(setting.getBroker(RTimerFactory::getClassNameStatic()));
        if (!m_timerFactory)
            return;
        m_timer = m_timerFactory->createTimer();
        if (!m_timer)
            return;
        m_timer->r_setInterval(m_heartInterval);
        m_timer->addCallback(this);
    }
    if (!m_timer->r_isActive())
        m_timer->r_start();
}

void RRtcWebSocketForCloud::r_timeout()
{
    if (!m_active)
        return;
    RRtcPushMsgBusiness *push = m_ctrl ? m_ctrl->getPushMsgBusiness() : nullptr;
    if (m_connected) {
        if (m_unanswered <= kMaxUnanswered) {
            heartTest();
            ++m_unanswered;
            return;
        }
        rtraceLog(3, "RRtcWSServerMgrBusiness::StartTimer::heart error,_nConnectCount:{0}",
                  m_unanswered.load());
        m_connected = false;
        disConnect();
        m_unanswered = 0;
        if (push)
            push->handle_heartError_msg(false, std::string());
        return;
    }
    if (push && m_ticksWithoutConnection == 0) {
        disConnect();
        push->handle_heartError_msg(false, std::string());
    }
    ++m_ticksWithoutConnection;
    if (!m_connected && m_active) {
        int left = m_pauseTicksLeft.load();
        while (left > 0 && !m_pauseTicksLeft.compare_exchange_weak(left, left - 1)) {
        }
        if (left > 0) {
            rtraceLog(2, "RRtcWebSocketForCloud::r_timeout: next attempt in {0} ticks", left);
        } else {
            std::string address;
            {
                RRecursiveMutexLocker hold(m_lock);
                address = m_address;
            }
            openSocket(address);
        }
    }
    rtraceLog(2, "RRtcWebSocketForCloud::r_timeout:_noHeartCount{0}",
              m_ticksWithoutConnection.load());
}

void RRtcWebSocketForCloud::refreshIdentity()
{
    if (!m_ctrl || !m_ctrl->cache())
        return;
    const slothjson::RSandripLoginRsp_t login = m_ctrl->cache()->selectRestfulLoginRsp();
    RMutexLocker hold(m_identityLock);
    m_userid = std::to_string(login.suid);
    m_token = login.token;
    m_compid = login.companyid;
}

std::string RRtcWebSocketForCloud::loginMessage()
{
    RMutexLocker hold(m_identityLock);
    return writeFlat(
        {{"op", "login"}, {"userid", m_userid}, {"token", m_token}, {"clienttype", "windows"}});
}

std::string RRtcWebSocketForCloud::heartbeatMessage()
{
    std::vector<std::pair<std::string, std::string>> members;
    {
        RMutexLocker hold(m_identityLock);
        members = {{"op", "terstate"},
                   {"userid", m_userid},
                   {"clienttype", "windows"},
                   {"compid", m_compid},
                   {"terip", m_localAddress}};
    }
    members.emplace_back("heartbeat", std::to_string(static_cast<long long>(std::time(nullptr))));
    RRazUvodaCache *c = m_ctrl ? m_ctrl->cache() : nullptr;
    if (c && c->selectConfActivity() == 2)
        members.emplace_back("confid ", c->beforeJoiningInfos().otherinfos.subject);
    return writeFlat(members);
}

std::string RRtcWebSocketForCloud::logoutMessage()
{
    RMutexLocker hold(m_identityLock);
    return writeFlat({{"op", "logout"},
                      {"userid", m_userid},
                      {"compid", m_compid},
                      {"clienttype", "windows"},
                      {"terip", m_localAddress}});
}

void RRtcWebSocketForCloud::send(const std::string &text, const char *kind)
{
    RWebSocketBroker *socket = currentSocket();
    const long long sent = socket ? socket->r_sendTextMessage(text) : -1;
    std::string user;
    {
        RMutexLocker hold(m_identityLock);
        user = m_userid;
    }
    rtraceLog(2, "RRtcWebSocketForCloud::send:{0},userid:{1},length:{2},sent:{3}", kind, user,
              text.size(), sent >= 0);
}

void RRtcWebSocketForCloud::Login()
{
    if (!m_ctrl)
        return;
    refreshIdentity();
    send(loginMessage(), "login");
}

void RRtcWebSocketForCloud::heartTest()
{
    send(heartbeatMessage(), "terstate");
}

void RRtcWebSocketForCloud::Logout()
{
    if (!m_ctrl)
        return;
    refreshIdentity();
    send(logoutMessage(), "logout");
    m_active = false;
}

std::string RRtcWebSocketForCloud::localIpv4()
{
    char name[155] = {};
    if (::gethostname(name, sizeof(name) - 1) != 0)
        return std::string();
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo *found = nullptr;
    if (::getaddrinfo(name, nullptr, &hints, &found) != 0 || !found)
        return std::string();
    char text[INET_ADDRSTRLEN] = {};
    const auto *in = reinterpret_cast<const sockaddr_in *>(found->ai_addr);
    const bool ok = ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text) != nullptr;
    ::freeaddrinfo(found);
    return ok ? std::string(text) : std::string();
}

} // namespace RRtc
} // namespace Zq
