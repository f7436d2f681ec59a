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
// Input: one byte picks the topic, one the HTTP status and the API
// generation; then the request's data, a zero byte, and the answer (without
// a zero byte the request data is "{}").

// The cache before any Qt header: one of its parameters is called "slots".
#include "rtcbusiness/cache/RRazUvodaCache.h"

#include "fuzz/support/FuzzRestService.h"
#include "fuzz/support/FuzzUi.h"

#include "appmanagers/managers/RAppRestfulCalls.h"
#include "messages/RSandripLoginReq_t.h"
#include "messages/RSandripLoginRsp_t.h"
#include "rtcbusiness/enginebridge/RRtcErrorTable.h"
#include "rtcbusiness/hub/RRtcMasterControl.h"
#include "rtcbusiness/rest/RRazUvodaRestfulBusiness.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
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
    fuzzsupport::FuzzUi ui;
    FedBusiness business{Zq::RRtc::RRtcBusinessConfig(&ctrl)};
    Zq::RAppBusiness::RAppRestfulCalls calls{&cache, &business};
};

Hub *hub = nullptr;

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
    return 0;
}
