// libFuzzer target over the main program's bridge beyond its message rules:
// the meeting manager's topics (starts, joins, the meeting's questions, the
// invitation, the display options) and the REST jobs (user change, password
// reset, conference update, personal information), each sent as a plug-in
// sends it, through RAppProcess::sendMessage to the manager, with the
// business's answers (the invitation's, the REST jobs') the input's. The
// meeting client behind the manager has a stand-in program path that names
// no program, so a start or join goes to the client and its channel and
// fails there; no meeting program ever starts. The REST jobs run on the
// bridge's worker thread and come back through the push path.
//
// Every push that reaches the plug-ins is an envelope with a topic; a
// question answered by a push gets exactly one, of its own topic, and each
// REST job exactly one reply, of its job's topic.
//
// Input: one byte picks the topic; then the request's data, a zero byte,
// and the business's answer (without a zero byte the request data is "{}").

// The cache before any Qt header: one of its parameters is called "slots".
#include "fuzz/support/FuzzScratch.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "messages/RMessage_t.h"
#include "messages/RSandripLoginReq_t.h"
#include "messages/RSandripLoginRsp_t.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "programs/main/bridge/RAppMeetingMgrBusiness.h"
#include "programs/main/bridge/RAppProcess.h"
#include "programs/main/bridge/RAppRestfulMgrBusiness.h"
#include "restclient/operations/RRazUvodaRestfulMgr.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The business: every request it is handed gets the input's answer.
class FedBusiness : public RAppBusinessFacade
{
public:
    std::string answer;
    std::string handleRMessage(const std::string &) override { return answer; }
    void addMsgCallback(RAppBusinessMsgCallback *) override {}
    void removeMsgCallback(RAppBusinessMsgCallback *) override {}
};

enum class Expect {
    Nothing,   // whatever pushes come, each an envelope with a topic
    OwnPush,   // one push, of the request's topic, before sendMessage returns
    LaterPush, // one push, of `reply`'s topic, from another thread
    OwnAnswer, // sendMessage answers an envelope of the request's topic
};

struct Topic
{
    const char *endpoint;
    int action;
    const char *to;
    Expect expect;
    const char *reply; // the topic a later push has (LaterPush)
};

const Topic kTopics[] = {
    {"meeting:state", 0, "app", Expect::OwnAnswer, nullptr},
    {"meeting:startmeeting", 0, "app", Expect::Nothing, nullptr},
    {"meeting:joinmeeting", 0, "app", Expect::Nothing, nullptr},
    {"guiplugin::action:clickedshowsettingpage", 1, "app", Expect::Nothing, nullptr},
    {"meeting:getconferenceid", 0, "app", Expect::OwnPush, nullptr},
    {"meeting:infoget", 0, "app", Expect::OwnPush, nullptr},
    {"meeting:infoshare", 0, "app", Expect::OwnPush, nullptr},
    {"meeting:gethaspwd", 0, "app", Expect::LaterPush, "meeting:gethaspwd"},
    {"meeting:meetinginfo", 0, "app", Expect::OwnPush, nullptr},
    {"conferences:video:namestate", 0, "app", Expect::Nothing, nullptr},
    {"rrazuvoda:options:selectvideo:pollduration", 0, "app", Expect::Nothing, nullptr},
    {"rrazuvoda:rapp:action:CLIENTCOMPANYCONFIG_INFO", 0, "app", Expect::Nothing, nullptr},
    {"conferences:mostrel:meetingcallin:leave", 0, "app", Expect::OwnPush, nullptr},
    {"restfuls:modifyuser", 1, "razuvoda", Expect::LaterPush, "restfuls:modifyuser"},
    {"restfuls:resetpassword", 1, "razuvoda", Expect::LaterPush, "restfuls:resetpassword"},
    {"restfuls:conferences:update", 1, "razuvoda", Expect::LaterPush,
     "restfuls:conferences:update"},
    {"guiplugin::action:generalsetinfo", 0, "razuvoda", Expect::LaterPush,
     "restfuls:conferences:personalinfo"},
};

struct Bridge
{
    QTemporaryDir dir{QString::fromStdString(fuzzsupport::scratchDir()) +
                      QStringLiteral("/XXXXXX")};
    // The program's own display options, as the manager reads them at its
    // construction.
    const bool ini =
        QFile::copy(QStringLiteral(QUENLOR_SHIPPED_DAVEVO_INI), dir.filePath("davevo.ini"));
    Zq::RRtc::RRazUvodaCache cache{Zq::RRtc::RRazUvodaCache::Form::Donquil};
    Zq::RRtc::RRtcMasterControl ctrl{&cache};
    FedBusiness business;
    RAppProcess process;
    RAppMeetingMgrBusiness meeting{Zq::RRtc::RRtcBusinessConfig(&ctrl),
                                   RDaveVOClient::getInstance(), &process,
                                   dir.filePath("davevo.ini")};
    RAppRestfulMgrBusiness restful{Zq::RRtc::RRtcBusinessConfig(&ctrl), &process};
    std::vector<std::string> pushes;

    Bridge()
    {
        RDaveVOClient *client = RDaveVOClient::getInstance();
        client->setProgramPath(dir.filePath("no-meeting-program").toStdString());
        // The password question goes to a closed port on this machine: the
        // exchange fails at once and the answer comes back all the same.
        RRazUvodaRestfulMgr::setRestfulDomain("https://127.0.0.1:1");
        process.setRazuvodaInterface(&business);
        process.addBusiness(&meeting);
        process.addBusiness(&restful);
        QObject::connect(&process, &RQtProcess::messageReceived,
                         [this](const std::string &text) { pushes.push_back(text); });
    }

    // A user logged in; set again before every input, as a manager may
    // change it.
    void logIn()
    {
        slothjson::RSandripLoginReq_t req;
        req.appid = "app";
        req.secretkey = "KEY";
        cache.updateRestfulLoginReq(req);
        slothjson::RSandripLoginRsp_t rsp;
        rsp.token = "t";
        rsp.nickname = "Bo";
        rsp.companyid = "77";
        rsp.exclusiveConf = "900100";
        cache.updateRestfulLoginRsp(rsp);
    }
};

Bridge *bridge = nullptr;

// The bridge logs every request and every manager its answer; a long run
// keeps only what is critical.
void quiet(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        fprintf(stderr, "%s\n", qPrintable(text));
}

std::string topicOf(const std::string &text)
{
    slothjson::RMessage_t msg;
    if (!slothjson::load_from_string(text, msg) || msg.header.endpoint.empty()) {
        fprintf(stderr, "a push without a topic: %s\n", text.c_str());
        std::abort();
    }
    return msg.header.endpoint;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    new QCoreApplication(*argc, *argv);
    qInstallMessageHandler(quiet);
    bridge = new Bridge();
    if (!bridge->ini)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const Topic &topic = kTopics[data[0] % (sizeof kTopics / sizeof kTopics[0])];
    const std::string rest(reinterpret_cast<const char *>(data) + 1, size - 1);
    const std::size_t zero = rest.find('\0');
    bridge->logIn();
    bridge->business.answer = zero == std::string::npos ? std::string() : rest.substr(zero + 1);
    bridge->pushes.clear();

    slothjson::RMessage_t msg;
    msg.header.endpoint = topic.endpoint;
    msg.header.action = topic.action;
    msg.header.from = "meetingplugin";
    msg.header.to = topic.to;
    msg.header.sign = "meetingplugin";
    msg.data = zero == std::string::npos ? std::string("{}") : rest.substr(0, zero);
    std::string request;
    slothjson::dump_to_string(msg, request);
    const std::string answer = bridge->process.sendMessage(request).toStdString();

    switch (topic.expect) {
    case Expect::OwnAnswer:
        if (topicOf(answer) != topic.endpoint)
            std::abort();
        break;
    case Expect::OwnPush:
        if (bridge->pushes.size() != 1 || topicOf(bridge->pushes[0]) != topic.endpoint)
            std::abort();
        break;
    case Expect::LaterPush: {
        // The worker's reply comes through the GUI thread's queue; a reply
        // that never comes is a lost answer (the bound is far beyond any
        // exchange with a closed port).
        QDeadlineTimer deadline(30000);
        while (bridge->pushes.empty() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (bridge->pushes.size() != 1 || topicOf(bridge->pushes[0]) != topic.reply) {
            fprintf(stderr, "%zu replies to %s\n", bridge->pushes.size(), topic.endpoint);
            std::abort();
        }
        break;
    }
    case Expect::Nothing:
        break;
    }
    // What the managers queued meanwhile (the meeting client's failed start)
    // is delivered now; every push has a topic.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    for (const std::string &text : bridge->pushes)
        topicOf(text);
    return 0;
}
