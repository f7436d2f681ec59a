// libFuzzer target over the conference process's payload readers: any body
// under any topic of its get, update and remove tables (the conference's
// states, the devices, the extender screens, the engine's reports), from
// the engine, the meeting window or another sender, routed as the bus
// routes them to the handler of that row, in a master control with two
// participants in the cache.
//
// The login processor's requests too (the first byte's fourth value): the
// login's domain and address, the push login's address handed to the login
// manager (a stand-in here, which connects nowhere), the push server's
// address kept in the cache, the user's options. Its answers carry the
// request's data without its secrets, and the push server's address, when
// it loads, is the cache's.
//
// A first byte of 4 or more picks one of the master control's other routed
// processes instead, their bodies from the engine and the meeting window too:
// the terminals' states (their cameras' states and lists), the layout modes
// (the key-frame requests among them) and the devices, each topic the router
// hands it, with any action. A camera change the terminals' process refuses
// leaves the cached states of the sources it names as they were.
//
// Input: one byte picks the table, one the row, one the sender; the rest is
// the body.
// The cache before any Qt header: one of its parameters is called "slots".
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "fuzz/support/FuzzUi.h"

#include "rtcbusiness/shared/conference/RRtcConferenceProcess.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMsgLoginProcess.h"
#include "rtcbusiness/shared/hub/RRtcDeviceProcess.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/hub/RRtcModeMgrProcess.h"
#include "rtcbusiness/shared/hub/RRtcRouterTable.h"
#include "rtcbusiness/shared/hub/RRtcTerminalStatusProcess.h"

#include "messages/RDeviceStateOptions_t.h"
#include "messages/RNetCamera_t.h"
#include "messages/RSingleValue_string_t.h"
#include "platform/corelib/RSecretMask.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

// The login manager's side of the login processor: it takes what it is
// handed and reaches no server.
class Login : public RRtcLoginManagerSeam
{
public:
    std::string getDomain() override { return "fuzz.example"; }
    std::string getServerAddress() override { return "https://fuzz.example"; }
    bool updateUserOptions(const std::string &data) override { return !data.empty(); }
};

const char *const kLoginTopics[] = {
    "rrazuvoda:rapp:login:logindomain",  "rrazuvoda:rapp:login:serveraddress",
    "rrazuvoda:rapp:login:options",      "rrazuvoda:rapp:login:checkversion",
    "rrazuvoda:rapp:login:updateconfig", "rrazuvoda:rapp:login:checkcertcode",
    "rrazuvoda:rapp:login:loginlogin",   "rrazuvoda:rapp:login:connectwsserver",
    "rrazuvoda:rapp:login:wsserver",
};

struct Conference
{
    Conference()
    {
        ctrl.setDaveVOCallback(&ui);
        ctrl.setLoginManager(&login);
        for (std::uint32_t id : {3u, 7u}) {
            Zq::RRazUvodaItemState s;
            s.setTerId(id);
            s.setSuid(static_cast<int>(id * 10));
            s.setNickName("t" + std::to_string(id));
            s.setOnline(true);
            cache.addItem(id, s);
        }
    }
    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    RRtcConferenceProcess process{&ctrl};
    RRtcTerminalStatusProcess terminals{&ctrl};
    RRtcModeMgrProcess modes{&ctrl};
    RRtcDeviceProcess devices{&ctrl};
    RMsgLoginProcess loginProcess;
    Login login;
    fuzzsupport::FuzzUi ui;
};

void loginRequest(Conference &c, int action, const char *topic, const char *from,
                  const std::string &body)
{
    slothjson::RMessage_t msg = RMessageTool::make_msg(
        RMessageTool::make_msg_header("app", topic, "razuvoda", from, 1, action), body);
    const slothjson::RMessageResponse_t answer = action == 0   ? c.loginProcess.get(&msg)
                                                 : action == 1 ? c.loginProcess.update(&msg)
                                                               : c.loginProcess.remove(&msg);
    // An answer that hands the request's data back hands it back masked.
    if (action != 0 && !answer.data.empty() && answer.data != RMessageTool::without_secrets(body))
        std::abort();
    if (action == 1 && std::string(topic) == "rrazuvoda:rapp:login:wsserver") {
        slothjson::RSingleValue_string_t address;
        if (slothjson::load_from_string(body, address) && c.cache.selectWsServer() != address.value)
            std::abort();
    }
}

// The video states the cache holds for a terminal's sources.
std::vector<int> videoStates(RRazUvodaCache &cache, int termId, const std::vector<int> &sources)
{
    const Zq::RRazUvodaItemState state = cache.termState(static_cast<std::uint32_t>(termId));
    std::vector<int> out;
    for (int source : sources)
        out.push_back(state.videoState(source));
    return out;
}

// One of the other routed processes, on a topic the router hands it.
void otherProcess(Conference &c, int pick, std::uint8_t row, const char *from,
                  const std::string &body)
{
    static const char *const kClasses[] = {"RRtcTerminalStatusProcess", "RRtcModeMgrProcess",
                                           "RRtcDeviceProcess"};
    Zq::RMessage::RMessageProcess *processes[] = {&c.terminals, &c.modes, &c.devices};
    const int which = pick % 3;
    const int action = (pick / 3) % 3;
    const std::vector<std::string> &topics = routerRuleEndpoints(kClasses[which]);
    if (topics.empty())
        std::abort();
    const std::string &topic = topics[row % topics.size()];
    slothjson::RMessage_t msg = RMessageTool::make_msg(
        RMessageTool::make_msg_header("conference", topic.c_str(), "razuvoda", from, 0, action),
        body);
    // A camera change the terminals' process refuses leaves the cache's
    // states of the sources it names as they were.
    slothjson::RDeviceStateOptions_t change;
    const bool video = which == 0 && action == 1 && topic == "terminals:id:states:video" &&
                       slothjson::load_from_string(body, change);
    const std::vector<int> before =
        video ? videoStates(c.cache, change.termid, change.videoids) : std::vector<int>();
    const slothjson::RMessageResponse_t answer = processes[which]->handle_msg_by_router(&msg);
    if (video && answer.result.code != Zq::RMessage::eNoError &&
        videoStates(c.cache, change.termid, change.videoids) != before)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Conference *c = new Conference;
    if (size < 3)
        return 0;
    static const char *const kSenders[] = {"rtcengine", "davevo", "razuvoda", "conference"};
    const char *from = kSenders[data[2] % 4];
    const std::string body(reinterpret_cast<const char *>(data + 3), size - 3);
    if (data[0] >= 4) {
        otherProcess(*c, data[0] - 4, data[1], from, body);
        return 0;
    }
    if (data[0] % 4 == 3) {
        loginRequest(*c, data[1] % 3,
                     kLoginTopics[(data[1] / 3) % (sizeof(kLoginTopics) / sizeof(kLoginTopics[0]))],
                     from, body);
        return 0;
    }
    const int action = data[0] % 4;
    const std::vector<RRtcConferenceProcess::Row> &rows =
        action == 0   ? RRtcConferenceProcess::getTable()
        : action == 1 ? RRtcConferenceProcess::updateTable()
                      : RRtcConferenceProcess::removeTable();
    const char *topic = rows[data[1] % rows.size()].topic;
    // A network camera's registration makes the camera worker connect to
    // the address it names: only cameras on this machine are fuzzed.
    slothjson::RNetCamera_t camera;
    if (action == 1 && std::string(topic) == "action:device:cameras:id:register" &&
        slothjson::load_from_string(body, camera) && camera.options.ip.rfind("127.", 0) != 0)
        return 0;
    slothjson::RMessage_t msg = RMessageTool::make_msg(
        RMessageTool::make_msg_header("conference", topic, "razuvoda", from, 0, action), body);
    c->process.handle_msg_by_router(&msg);
    return 0;
}
