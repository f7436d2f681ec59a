// libFuzzer target over the application business's own REST calls
// (RAppRestfulCalls: the SMS-code and directory logins, the check code, the
// company configurations, the home page's token, the recordings, the
// schedule, the dictionary, the address book's count): the service answers
// every exchange with the input's answer, over HTTPS on 127.0.0.1 for the
// REST client and through the REST business's transport for its own post.
// The service's error codes are looked up in the shipped error table.
// Every call must come back with a reply of the request's topic, to the
// asker.
//
// The recordings' replies then go where the application's master control
// sends them, to the recordings manager (RRtcRecordsMgrBusiness), which
// reads the request as the plug-in's (refused, 104 or 1001, exactly when it
// does not read) and the reply: the kept list changes and is pushed exactly
// for a "200" list that reads and differs from the one kept; the play sign
// and the recorder's conversion are pushed exactly when they read or failed,
// the permissions when they read or failed, the download address and the
// permission change always, each once.
//
// Input: one byte picks the topic, one the HTTP status and the API
// generation; then the request's data, a zero byte, and the answer (without
// a zero byte the request data is "{}").

// The cache before any Qt header: one of its parameters is called "slots".
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "fuzz/support/FuzzRestService.h"
#include "fuzz/support/FuzzUi.h"

#include "appmanagers/managers/RAppRestfulCalls.h"
#include "appmanagers/managers/RRtcRecordsMgrBusiness.h"
#include "messages/RCreateRecorderRequest_t.h"
#include "messages/RDownloadRecordRequest_t.h"
#include "messages/RRCreateRecorder_Response_t.h"
#include "messages/RRecordPerminnionMember_t.h"
#include "messages/RRecordPlayUrlRequest_t.h"
#include "messages/RRecordPlayUrl_Response_t.h"
#include "messages/RRecordRequest_t.h"
#include "messages/RRecords_Response_t.h"
#include "messages/RSandripLoginReq_t.h"
#include "messages/RSandripLoginRsp_t.h"
#include "rtcbusiness/shared/components/RRtcErrorTable.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The REST business's own transport (the home page's token check) answers
// with the same text as the service.
class FedBusiness : public Zq::RRtc::RRazUvodaRestfulBusiness
{
public:
    using RRazUvodaRestfulBusiness::RRazUvodaRestfulBusiness;

    std::string answer;
    long status = 200;

protected:
    curlkit::CurlHttpClient::Result exchange(const curlkit::CurlHttpClient::Request &) override
    {
        curlkit::CurlHttpClient::Result r;
        r.curlCode = 0;
        r.httpStatus = status;
        r.body = answer;
        return r;
    }
};

// The topics the calls serve (RAppRestfulCalls::serves).
const char *const kTopics[] = {
    "rrazuvoda:rapp:login:smsloginlogin",
    "rrazuvoda:rapp:login:adloginlogin",
    "rrazuvoda:rapp:login:getcheckcode",
    "rrazuvoda:rapp:config:company",
    "rrazuvoda:rapp:config:companyv3",
    "app:cmd:loginhomepage",
    "rrazuvoda:Record:Records",
    "rrazuvoda:recording:recordings",
    "rrazuvoda:Record:id:downloadurl",
    "rrazuvoda:Record:Records:Permission",
    "rrazuvoda:Record:Records:Permission:State",
    "rrazuvoda:Record:id:playurl",
    "rrazuvoda:Record:id:createrecorder",
    "conferences:meetlist:scheduleList",
    "rrazuvoda:dictionary:get",
    "rrazuvoda:rrosters:count",
};

// The user interface's end, counting the pushes it gets.
class CountingUi : public fuzzsupport::FuzzUi
{
public:
    int recv_push_msg(const slothjson::RMessage_t &msg) override
    {
        ++pushes;
        last = msg;
        return FuzzUi::recv_push_msg(msg);
    }
    int pushes = 0;
    slothjson::RMessage_t last;
};

template <typename T> bool reads(const std::string &text)
{
    T record;
    return slothjson::load_from_string(text, record);
}

template <typename T> std::string encoded(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// The recordings of a list, in order, as one text.
std::string recordings(const slothjson::RRecords_Response_t &list)
{
    std::string text;
    for (const auto &item : list.data.list)
        text += encoded(item) + '\n';
    return text;
}

struct Hub
{
    Hub()
    {
        ctrl.setDaveVOCallback(&ui);
        // The shipped error table, which the calls look the service's codes
        // up in.
        if (Zq::RRtc::RRtcErrorTable::load(&cache, QUENLOR_SHIPPED_ERROR_TABLE) == 0)
            std::abort();
    }
    // A user logged in to the service; set again before every input, as a
    // call may change it (a login stores its answer).
    void logIn(bool v6)
    {
        slothjson::RSandripDoamins_t domains;
        domains.addr = service.domain();
        domains.version = v6 ? "v6" : "v3";
        cache.updateRestfulDomains(domains);
        cache.updateRestfulLoginDomain(service.domain());
        slothjson::RSandripLoginReq_t req;
        req.account = "bo";
        req.appid = "app";
        cache.updateRestfulLoginReq(req);
        slothjson::RSandripLoginRsp_t rsp;
        rsp.token = "t";
        rsp.suid = 77;
        cache.updateRestfulLoginRsp(rsp);
    }
    fuzzsupport::FuzzRestService service;
    Zq::RRtc::RRazUvodaCache cache{Zq::RRtc::RRazUvodaCache::Form::Donquil};
    Zq::RRtc::RRtcMasterControl ctrl{&cache};
    CountingUi ui;
    FedBusiness business{Zq::RRtc::RRtcBusinessConfig(&ctrl)};
    Zq::RAppBusiness::RAppRestfulCalls calls{&cache, &business};
    // Without the application's master control it queues nothing: the
    // replies are handed to it here as that control hands them.
    Zq::RAppBusiness::RRtcRecordsMgrBusiness records{Zq::RRtc::RRtcBusinessConfig(&ctrl)};
};

Hub *hub = nullptr;

bool is(const char *topic, const char *name)
{
    return std::strcmp(topic, name) == 0;
}

// The recordings manager's reading of the plug-in's request and of the
// reply the REST call gave.
void records(const char *topic, const slothjson::RMessage_t &msg,
             const slothjson::RMessageResponse_t &reply)
{
    using namespace slothjson;
    Zq::RAppBusiness::RRtcRecordsMgrBusiness &r = hub->records;
    // The request, refused exactly when its data is not the request.
    RMessageResponse_t asked;
    bool readsRequest = false;
    unsigned refusal = 104;
    if (is(topic, "rrazuvoda:Record:Records")) {
        asked = r.getRecords(&msg);
        readsRequest = reads<RRecordRequest_t>(msg.data);
    } else if (is(topic, "rrazuvoda:recording:recordings")) {
        asked = r.getShareRecords(&msg);
        readsRequest = reads<RRecordRequest_t>(msg.data);
    } else if (is(topic, "rrazuvoda:Record:Records:Permission")) {
        asked = r.getRecordPremission(&msg);
        readsRequest = reads<RRecordRequest_t>(msg.data);
    } else if (is(topic, "rrazuvoda:Record:Records:Permission:State")) {
        asked = r.setRecordPremission(&msg);
        readsRequest = reads<RRecordRequest_t>(msg.data);
    } else if (is(topic, "rrazuvoda:Record:id:playurl")) {
        asked = r.getRecordUrl(&msg);
        readsRequest = reads<RRecordPlayUrlRequest_t>(msg.data);
        refusal = 1001;
    } else if (is(topic, "rrazuvoda:Record:id:createrecorder")) {
        asked = r.createRecorder(&msg);
        readsRequest = reads<RCreateRecorderRequest_t>(msg.data);
        refusal = 1001;
    } else if (is(topic, "rrazuvoda:Record:id:downloadurl")) {
        asked = r.getDownloadUrl(&msg);
        readsRequest = reads<RDownloadRecordRequest_t>(msg.data);
        refusal = 1001;
    } else {
        return;
    }
    if (asked.result.code != (readsRequest ? 100u : refusal))
        std::abort();

    // The reply, as the master control hands it over.
    const bool failed = reply.result.code != 200;
    bool pushed = true;
    const int before = hub->ui.pushes;
    if (is(topic, "rrazuvoda:Record:Records")) {
        RRecords_Response_t list;
        const bool readsList = !failed && slothjson::load_from_string(reply.data, list);
        const std::string kept = recordings(r.selectRecordList());
        r.updateRecordList(reply);
        const std::string now = recordings(r.selectRecordList());
        const bool changed = readsList && recordings(list) != kept;
        // A list that does not read, or says what is kept, leaves it.
        if (now != (changed ? recordings(list) : kept))
            std::abort();
        pushed = changed;
    } else if (is(topic, "rrazuvoda:recording:recordings")) {
        r.updateShareRecordList(reply);
        pushed = failed || reads<RRecords_Response_t>(reply.data);
    } else if (is(topic, "rrazuvoda:Record:Records:Permission")) {
        r.updateRecordPermission(reply);
        pushed = failed || reads<RRecordPerminnionMember_t>(reply.data);
    } else if (is(topic, "rrazuvoda:Record:Records:Permission:State")) {
        r.updateRecordPermissionStateRtn(reply);
    } else if (is(topic, "rrazuvoda:Record:id:playurl")) {
        r.updateRecordPlayUrl(reply);
        pushed = failed || reads<RRecordPlayUrl_Response_t>(reply.data);
    } else if (is(topic, "rrazuvoda:Record:id:createrecorder")) {
        r.updateRecorderTransfer(reply);
        pushed = failed || reads<RRCreateRecorder_Response_t>(reply.data);
    } else {
        r.updateDownloadUrl(reply);
    }
    if (hub->ui.pushes - before != (pushed ? 1 : 0))
        std::abort();
    // Pushed back to the asker, under the request's topic.
    if (pushed && hub->ui.last.header.endpoint != topic)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The REST client waits for its exchanges in an event loop of its thread.
    new QCoreApplication(*argc, *argv);
    hub = new Hub;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const char *topic = kTopics[data[0] % (sizeof kTopics / sizeof kTopics[0])];
    static const int kStatus[] = {200, 200, 200, 404, 500};
    const int status = kStatus[data[1] % 5];
    hub->logIn((data[1] / 5) % 2 != 0);

    const std::string rest(reinterpret_cast<const char *>(data) + 2, size - 2);
    const std::size_t zero = rest.find('\0');
    const std::string answer = zero == std::string::npos ? rest : rest.substr(zero + 1);
    hub->service.answer(answer, status);
    hub->business.answer = answer;
    hub->business.status = status;

    slothjson::RMessage_t msg;
    msg.header.endpoint = topic;
    msg.header.action = 1;
    msg.header.from = "client:fuzz";
    msg.header.to = "razuvoda";
    msg.data = zero == std::string::npos ? std::string("{}") : rest.substr(0, zero);
    const slothjson::RMessageResponse_t reply = hub->calls.update(&msg);
    // Whatever the service said, the asker hears an answer to its topic,
    // addressed to it.
    if (reply.header.endpoint != topic || reply.header.to != msg.header.from)
        std::abort();
    records(topic, msg, reply);
    return 0;
}
