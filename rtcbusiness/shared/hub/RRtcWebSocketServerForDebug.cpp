/*
 * Answers a debugging tool's read requests over a local websocket. Calling listen makes a token,
 * stores it in a file and installs an admission check before it starts the base server, because
 * handshakes can arrive from then on. Each accepted connection becomes an RRtcWebSocketForDebug,
 * which parses a text, checks its action and topic, passes it to the master control and sends the
 * masked answer.
 */
#include "rtcbusiness/shared/hub/RRtcWebSocketServerForDebug.h"

#include "brokers/RWebSocketBroker.h"
#include "brokers/RWebsocketServerBroker.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RSecretMask.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/hub/RWebSocketServerPP.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <rapidjson/document.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <set>
#include <vector>

namespace Zq {
namespace RRtc {

using RMessage::RMessageTool;

namespace {

// Gives 32 lowercase hex digits for 16 random bytes, high half first, so 0x3f becomes "3f". An
// empty result means RAND_bytes failed, and listen then refuses to start.
std::string randomToken()
{
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        return std::string();
    static const char hex[] = "0123456789abcdef";
    std::string text;
    for (unsigned char b : bytes) {
        text += hex[b >> 4];
        text += hex[b & 15];
    }
    return text;
}

bool writePrivateFile(const std::string &path, const std::string &text)
{
    ::unlink(path.c_str());
    // The mode takes effect only when open creates the file, hence the unlink before it. O_EXCL
    // makes the call fail if anything, even a symbolic link, has appeared at the path since.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // A short write counts as failure, so listen does not start with a truncated token in the
    // file.
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

// The token of a resource "/...?token=<hex>&...", empty when absent.
std::string tokenOf(const std::string &resource)
{
    const auto q = resource.find('?');
    if (q == std::string::npos)
        return std::string();
    // For "/x?a=1&token=ab" the loop sees "a=1", then "token=ab", and returns "ab". The first
    // token pair wins and nothing is percent-decoded. For "/x?" start equals the size, where
    // substr still yields an empty pair.
    std::string::size_type start = q + 1;
    while (start <= resource.size()) {
        const auto amp = resource.find('&', start);
        const std::string pair =
            resource.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        if (pair.compare(0, 6, "token=") == 0)
            return pair.substr(6);
        if (amp == std::string::npos)
            break;
        start = amp + 1;
    }
    return std::string();
}

bool sameSecret(const std::string &a, const std::string &b)
{
    // The sizes are compared first because CRYPTO_memcmp reads a.size() bytes from both; its
    // running time does not depend on where they differ. The empty test keeps a missing token from
    // matching.
    return !a.empty() && a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string defaultTokenFile()
{
    // An unset and an empty variable both fall back to /tmp.
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    return std::string(runtime && *runtime ? runtime : "/tmp") + "/quenlor-debug-server.token";
}

} // namespace

RRtcWebSocketServerForDebug::RRtcWebSocketServerForDebug(RRtcMasterControl *ctrl,
                                                         RWebSocketFactory *factory)
    : RRtcWebSocketServer(ctrl, factory, "RRtcWebSocketServerForDebug")
    , m_tokenFile(defaultTokenFile())
{}

RRtcWebSocketServerForDebug::~RRtcWebSocketServerForDebug()
{
    detach();
}

void RRtcWebSocketServerForDebug::setTokenFile(const std::string &path)
{
    m_tokenFile = path;
}

bool RRtcWebSocketServerForDebug::isAllowedTopic(const std::string &topic)
{
    // State a debugging tool may look at; nothing that carries accounts,
    // passwords, tokens or meeting keys.
    static const std::set<std::string> allowed = {
        RTopic::kTerminals,
        RTopic::kTerminalsPaticipants,
        RTopic::kTerminalsId,
        RTopic::kTerminalsIdStates,
        RTopic::kConferencesIdStates,
        RTopic::kConferencesIdIndex,
        RTopic::kConferencesIdStatesActivity,
        RTopic::kEpLayoutLayoutsIdCurrent,
        RTopic::kEpLayoutLayoutsAll,
        RTopic::kRrazuvodaOptionsSelectvideo,
        RTopic::kTerms,
        RTopic::kAudios,
        RTopic::kVideos,
    };
    // The whole endpoint text must match an entry; a longer topic that merely begins with one is
    // refused.
    return allowed.count(topic) != 0;
}

bool RRtcWebSocketServerForDebug::listen(const std::string &address, unsigned short port)
{
    // The admission check and the size limit are set through RWebSocketServerPP, so with any other
    // broker the server does not start. The address is compared as text, so "::1" is refused too.
    auto *server = dynamic_cast<RWebSocketServerPP *>(serverBroker());
    if (!server || (address != "127.0.0.1" && address != "localhost")) {
        rtraceLog(4, "RRtcWebSocketServerForDebug::listen::refused:{0}", address);
        return false;
    }
    // Each call that gets this far makes a new token and replaces the file.
    m_token = randomToken();
    if (m_token.empty() || !writePrivateFile(m_tokenFile, m_token + "\n")) {
        rtraceLog(4, "RRtcWebSocketServerForDebug::listen::cannot write the token file");
        return false;
    }
    // The check captures its own copy, so it does not read m_token when a handshake is judged.
    const std::string expected = m_token;
    server->setAdmission([expected](const std::string &resource, bool hasOrigin) {
        return !hasOrigin && sameSecret(tokenOf(resource), expected);
    });
    server->setMaxMessageSize(RRtcWebSocketForDebug::kMaxText);
    return RRtcWebSocketServer::listen(address, port);
}

void RRtcWebSocketServerForDebug::r_newConnection()
{
    if (!serverBroker())
        return;
    if (RWebSocketBroker *socket = serverBroker()->r_nextPendingConnection())
        addSocket(new RRtcWebSocketForDebug(masterControl(), socket, this));
}

RRtcWebSocketForDebug::~RRtcWebSocketForDebug()
{
    // Done here rather than left to the base class, so an event being delivered ends while
    // handle_text_message can still run on a whole object.
    releaseSocket();
}

void RRtcWebSocketForDebug::handle_text_message(const std::string &text)
{
    RRtcMasterControl *ctrl = masterControl();
    RWebSocketBroker *socket = currentSocket();
    // A text of 65536 bytes is still handled, one of 65537 is dropped. Oversized, unparsable and
    // undecodable texts get no reply, whereas a refused action or topic gets one with an error
    // code.
    if (!ctrl || !socket || text.size() > kMaxText)
        return;
    rapidjson::Document doc;
    if (!RMessageTool::parse_bounded_json(text, doc))
        return;
    slothjson::RMessage_t msg;
    if (!slothjson::decode(doc, msg))
        return;
    slothjson::RMessageResponse_t response;
    if (msg.header.action != RMessage::eActionGet ||
        !RRtcWebSocketServerForDebug::isAllowedTopic(msg.header.endpoint)) {
        rtraceLog(3, "RRtcWebSocketForDebug::handle_text_message::refused {0} action {1}",
                  msg.header.endpoint, msg.header.action);
        response = RMessageTool::make_code_response(msg, RMessage::eParamError, "not allowed");
    } else {
        response = ctrl->handleOutsideRMessage(msg, RRtcMasterControl::SenderClass::Debugger);
    }
    std::string reply;
    if (!slothjson::dump_to_string(response, reply))
        return;
    // The state is read after the request was handled, as it may have changed meanwhile. The mask
    // works on the finished text, so it covers refusals as well as answers.
    if (socket->r_state() == 3)
        socket->r_sendTextMessage(RSecretMask::maskJson(reply));
}

} // namespace RRtc
} // namespace Zq
