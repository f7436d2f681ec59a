// libFuzzer target over the local debug server's reader: any text a
// debugging tool sends on an admitted connection. Whatever is answered must
// be JSON (the answer passes the secret mask on its way out).

// The cache before any Qt header: one of its parameters is called "slots".
#include "rtcbusiness/cache/RRazUvodaCache.h"

#include "fuzz/support/FuzzUi.h"

#include "brokers/RWebSocketBroker.h"
#include "rtcbusiness/hub/RRtcMasterControl.h"
#include "rtcbusiness/hub/RRtcWebSocketServerForDebug.h"

#include <rapidjson/document.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// An open connection that checks every answer sent on it.
class AnswerCheck : public Zq::RWebSocketBroker
{
public:
    void addCallback(Zq::RWebSocketBrokerCallback *) override {}
    void removeCallback(Zq::RWebSocketBrokerCallback *) override {}
    void r_abort() override {}
    int r_closeCode() override { return 0; }
    std::string r_closeReason() override { return std::string(); }
    int r_error() override { return -1; }
    std::string r_errorString() override { return std::string(); }
    bool r_flush() override { return true; }
    bool r_isValid() override { return true; }
    long long r_sendTextMessage(const std::string &message) override
    {
        rapidjson::Document doc;
        doc.Parse(message.c_str(), message.size());
        if (doc.HasParseError() || !doc.IsObject())
            std::abort();
        return static_cast<long long>(message.size());
    }
    void r_close(int, const std::string &) override {}
    int r_state() override { return 3; } // connected
    unsigned short r_localPort() override { return 1; }
    std::string r_localAddress() override { return "127.0.0.1"; }
    std::string r_peerAddress() override { return "127.0.0.1"; }
    std::string r_peerName() override { return std::string(); }
    unsigned short r_peerPort() override { return 2; }
    void r_open(const std::string &) override {}
};

struct Hub
{
    Hub() { ctrl.setDaveVOCallback(&ui); }
    Zq::RRtc::RRazUvodaCache cache;
    Zq::RRtc::RRtcMasterControl ctrl{&cache};
    fuzzsupport::FuzzUi ui;
    AnswerCheck socket;
    Zq::RRtc::RRtcWebSocketForDebug connection{&ctrl, &socket, nullptr};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Hub *hub = new Hub;
    hub->connection.handle_text_message(std::string(reinterpret_cast<const char *>(data), size));
    return 0;
}
