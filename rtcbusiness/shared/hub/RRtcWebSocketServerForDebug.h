#pragma once

#include "rtcbusiness/shared/hub/RRtcWebSocket.h"
#include "rtcbusiness/shared/hub/RRtcWebSocketServer.h"
#include "rtcshared_export.h"

#include <string>

namespace Zq {
namespace RRtc {

// The local debug server: a debugging tool sends bus requests as texts and
// gets each answer back on its connection. Because whoever reaches it could
// read the library's state, it listens on 127.0.0.1 only, admits a
// handshake only with this run's random token ("?token=<hex>", written to a
// file of mode 0600) and without an Origin header (no web page can reach
// it), caps text size and nesting, and serves only reads of an allow-list of
// topics; answers pass through the secret mask.
class RTCSHARED_EXPORT RRtcWebSocketServerForDebug : public RRtcWebSocketServer
{
public:
    RRtcWebSocketServerForDebug(RRtcMasterControl *ctrl, RWebSocketFactory *factory);
    ~RRtcWebSocketServerForDebug() override;

    // Where listen writes the token; set before listen.
    void setTokenFile(const std::string &path);
    // Makes the token and writes its file, then listens; false when the
    // address is not a loopback one, the file cannot be written or there is
    // no server broker.
    bool listen(const std::string &address, unsigned short port) override;
    void r_newConnection() override;

    std::string token() const { return m_token; }
    // Topics a debugging tool may read.
    static bool isAllowedTopic(const std::string &topic);

private:
    std::string m_tokenFile;
    std::string m_token; // written by listen before the server thread runs
};

// One debug connection: a text that is a request of an allowed read is
// handled by the master control as outside input of the debugger class.
class RTCSHARED_EXPORT RRtcWebSocketForDebug : public RRtcWebSocket
{
public:
    using RRtcWebSocket::RRtcWebSocket;
    ~RRtcWebSocketForDebug() override;
    void handle_text_message(const std::string &text) override;

    static constexpr std::size_t kMaxText = 64 * 1024;
};

} // namespace RRtc
} // namespace Zq
