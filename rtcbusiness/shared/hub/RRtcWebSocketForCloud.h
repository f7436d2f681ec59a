#pragma once

#include "brokers/RTimerBrokerCallback.h"
#include "brokers/RWebSocketBrokerCallback.h"
#include "platform/corelib/RMutex.h"
#include "rtcshared_export.h"

#include <atomic>
#include <string>

namespace Zq {
class RTimerBroker;
class RTimerFactory;
class RWebSocketBroker;
class RWebSocketFactory;
namespace RRtc {

class RRtcMasterControl;

// Keeps the one websocket to the service's push server open while a user is
// logged in: logs the terminal in when the socket opens, sends a heartbeat on
// every tick of its timer, declares the connection lost after seven
// unanswered heartbeats, reconnects on the timer's ticks while a connection
// is wanted, and hands every push to the master control's push business.
//
// Reconnecting: an attempt holds once the service answers a heartbeat (it
// answers only a login it took). Until then every further attempt waits
// longer: 1, 2, 4, then at most 6 ticks (5 s to 30 s), so that a service
// refusing the login (it closes the socket at once) is not asked again and
// again. A close never reconnects at once; a new connectTo starts again from
// the shortest pause.
//
// Only TLS ("wss:", any case) addresses are used: the login carries the
// user's token. Logs name the message kind, its length and the user id,
// never the token or a push's text.
//
// Threads: socket events on the socket's I/O thread, ticks on the timer's
// thread, connectTo and logoutAndDisconnect on the caller's. m_lock
// serialises connecting and disconnecting and guards the sockets, the
// address and the timer; the identity has its own lock; flags and counters
// are atomic.
class RTCSHARED_EXPORT RRtcWebSocketForCloud : public RWebSocketBrokerCallback,
                                               public RTimerBrokerCallback
{
public:
    RRtcWebSocketForCloud(RRtcMasterControl *ctrl, RWebSocketFactory *factory);
    // Stops the timer and releases it and the sockets through their
    // factories; sends no logout.
    virtual ~RRtcWebSocketForCloud();
    RRtcWebSocketForCloud(const RRtcWebSocketForCloud &) = delete;
    RRtcWebSocketForCloud &operator=(const RRtcWebSocketForCloud &) = delete;

    // The address used when connectTo is given none.
    static void setDefaultAddress(const std::string &address);
    static std::string defaultAddress();

    void r_connected() override;
    void r_disconnected() override;
    void r_readChannelFinished() override;
    void r_error(int socketError) override;
    void r_textFrameReceived(const std::string &frame, bool isLastFrame) override;
    void r_textMessageReceived(const std::string &message) override;
    void r_stateChanged(int state) override;
    void r_timeout() override;

    RWebSocketBroker *currentSocket();
    void handle_text_message(const std::string &text);
    void handle_frame(const std::string &frame, bool isLastFrame);

    // Wants a connection to the address (the default when empty) and opens
    // it; false, and nothing opened, for an address that is not "wss:".
    bool connectTo(const std::string &address);
    bool disConnect();
    // Leaves the push server for good: logout, close, application state 1.
    void logoutAndDisconnect();
    void Login();
    void heartTest();
    void Logout();

    bool isConnected() const { return m_connected.load(); }
    bool isActive() const { return m_active.load(); }
    int unansweredHeartbeats() const { return m_unanswered.load(); }
    // Times the socket was opened since construction.
    int connectionAttempts() const { return m_attempts.load(); }

    // The messages, as sent (pretty JSON, every value a string).
    std::string loginMessage();
    std::string heartbeatMessage();
    std::string logoutMessage();
    // The host's first IPv4 address in dotted form, empty when unknown.
    static std::string localIpv4();

protected:
    // The host's address as the messages carry it: looked up once per
    // connection (a name lookup may be slow), not for every heartbeat.
    virtual std::string lookupLocalAddress() const { return localIpv4(); }

private:
    // Opens the socket to the address unless an opening or a connection is
    // under way; false for an address that is not "wss:".
    bool openSocket(const std::string &address);
    void startHeartTimer();
    void refreshIdentity();
    void send(const std::string &text, const char *kind);

    RRtcMasterControl *const m_ctrl;
    RWebSocketFactory *const m_factory;

    RRecursiveMutex m_lock;
    RWebSocketBroker *m_tlsSocket ZQ_GUARDED_BY(m_lock) = nullptr;
    RTimerFactory *m_timerFactory ZQ_GUARDED_BY(m_lock) = nullptr;
    RTimerBroker *m_timer ZQ_GUARDED_BY(m_lock) = nullptr;
    std::string m_address ZQ_GUARDED_BY(m_lock);

    const int m_heartInterval = 5000;
    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_active{false};
    std::atomic<int> m_unanswered{0};
    std::atomic<int> m_ticksWithoutConnection{0};
    std::atomic<int> m_reconnectCount{0};
    // Attempts since the last one that held, and the ticks still to wait
    // before the next.
    std::atomic<int> m_failedAttempts{0};
    std::atomic<int> m_pauseTicksLeft{0};
    std::atomic<int> m_attempts{0};
    // An opening in flight, and a connection whose close has not been
    // reported yet: a new opening waits for both, or the late events of the
    // old connection would be taken for the new one's.
    std::atomic<bool> m_attempting{false};
    std::atomic<bool> m_socketUp{false};

    RMutex m_identityLock;
    std::string m_userid ZQ_GUARDED_BY(m_identityLock);
    std::string m_token ZQ_GUARDED_BY(m_identityLock);
    std::string m_compid ZQ_GUARDED_BY(m_identityLock);
    std::string m_localAddress ZQ_GUARDED_BY(m_identityLock);
};

} // namespace RRtc
} // namespace Zq
