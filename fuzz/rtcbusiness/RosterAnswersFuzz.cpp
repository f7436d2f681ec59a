// libFuzzer target over the address book's readers of the service's roster
// answers (RRtcRostersMgrBusiness, reached as the REST threads hand a
// routed answer on, restfulResult): the address books, their groups and
// members page by page, the books, groups and members changed since a
// time, a member's detail, the terminal ids and changed terminals, the
// older roster list, the address book's limits and a book's count. They
// write the company's whole address book into the SQLite stores, which
// here are real files in the target's scratch folder (the login's store,
// opened through the Qt database broker as the main program opens it).
//
// Input: one byte picks the reader, one whether the answer came as "200"
// (anything else a failed request); then the request's data, a zero byte,
// and the answer's data (without a zero byte the request is "{}"). The
// requests the readers queue next are dropped (no REST thread).
//
// Checks, after each answer: the store still reads, and reads the same
// twice; an answer of a failed request leaves the store's books, and the
// cache's book list, as they were.

// The cache before any Qt header: one of its parameters is called "slots".
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "fuzz/support/FuzzScratch.h"
#include "fuzz/support/FuzzUi.h"

#include "brokers/RBrokerSetting.h"
#include "messages/RRosterOptionsNew_t.h"
#include "platform/corelib/RApp.h"
#include "programkit/qtbrokers/RDataBaseFactoryQt.h"
#include "rtcbusiness/shared/database/RRtcDataBaseCacheSeam.h"
#include "rtcbusiness/shared/database/RRtcDataBaseMgrBusiness.h"
#include "rtcbusiness/shared/database/RRtcDataBaseSettingSeam.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/rosters/RRtcRostersMgrBusiness.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The routed calls of the roster answers, as the REST threads' routing
// names them, with the topic each answers.
const struct
{
    const char *call;
    const char *topic;
} kCalls[] = {
    {"updateRosters", "rrazuvoda:rrosters:books"},
    {"updateRosterGroups", "rrazuvoda:rrosters:id:groups:page"},
    {"updateRosterMembers", "rrazuvoda:rrosters:id:members:page"},
    {"updateIncreaseRosterV2", "rrazuvoda:rrosters:dev"},
    {"updateIncreaseGroups", "rrazuvoda:rrosters:id:groups:dev"},
    {"updateIncreaseMembers", "rrazuvoda:rrosters:id:members:dev"},
    {"updateMemberDetail", "rrazuvoda:rrosters:id:groups:id:members:id"},
    {"updateTermitIds", "conferences:schedulemeeting:terminals"},
    {"updateIncreaseTerminal", "conferences:schedulemeeting:terminalsdev"},
    {"updateRosterIds", "rrazuvoda:rrosters"},
    {"updateRosterAuthority", "rrazuvoda:rrosters:authority"},
    {"updatetRosterCount", "rrazuvoda:rrosters:count"},
};

// The login's sources of the store: the service's address and the
// application, and the Qt database broker.
struct Sources : Zq::RAppBusiness::RRtcDataBaseCacheSeam, Zq::RAppBusiness::RRtcDataBaseSettingSeam
{
    slothjson::RSandripDoamins_t selectRestfulDomains() override
    {
        slothjson::RSandripDoamins_t d;
        d.addr = "https://127.0.0.1:8443";
        d.companyid = "77";
        return d;
    }
    slothjson::RSandripLoginReq_t selectRestfulLoginReq() override
    {
        slothjson::RSandripLoginReq_t l;
        l.appid = "fuzz";
        l.account = "alice";
        return l;
    }
    Zq::RBrokerSetting setting() override
    {
        Zq::RBrokerSetting s;
        s.appendBroker(&factory);
        return s;
    }
    Zq::RDataBaseFactoryQt factory;
};

// A master control that holds the login's store, as the main program's
// does; it has no REST threads, so what the readers ask next is dropped.
class StoreControl : public Zq::RRtc::RRtcMasterControl
{
public:
    explicit StoreControl(Zq::RRtc::RRazUvodaCache *cache)
        : RRtcMasterControl(cache)
    {
        m_db.setSources(&m_sources, &m_sources);
        if (!m_db.initDataBaseManagerForLogin(std::string(), std::string()))
            std::abort();
    }
    Zq::RAppBusiness::RRtcDataBaseMgrBusiness *getDbBrokerMgrBusiness() const override
    {
        return &m_db;
    }

private:
    Sources m_sources;
    mutable Zq::RAppBusiness::RRtcDataBaseMgrBusiness m_db{Zq::RRtc::RRtcBusinessConfig(nullptr)};
};

struct Hub
{
    Hub()
    {
        // The stores land in the scratch folder's database folder.
        ::setenv(Zq::RApp::appDirEnvName(), fuzzsupport::scratchSubdir("app").c_str(), 1);
        ctrl = new StoreControl(&cache);
        ctrl->setDaveVOCallback(&ui);
    }
    Zq::RRtc::RRazUvodaCache cache;
    StoreControl *ctrl = nullptr; // kept to the process's end with its store
    fuzzsupport::FuzzUi ui;
};

template <typename T> std::string encoded(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// The store's address books and the cache's list of them, as text.
std::string books(Zq::RAppBusiness::RRtcRostersMgrBusiness &rosters,
                  Zq::RRtc::RRazUvodaCache &cache)
{
    std::string text = encoded(rosters.getRostersFromDB_toUI());
    for (const slothjson::RRosterOptionsNew_t &b : cache.selectRostersV2())
        text += '|' + encoded(b);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The Qt database broker finds its SQLite driver through the
    // application's plug-in paths.
    static QCoreApplication *app = new QCoreApplication(*argc, *argv);
    (void)app;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Hub *hub = new Hub;
    if (size < 2)
        return 0;
    const auto &row = kCalls[data[0] % (sizeof kCalls / sizeof kCalls[0])];
    const bool ok = (data[1] & 1) == 0;
    const char *rest = reinterpret_cast<const char *>(data + 2);
    const std::size_t restSize = size - 2;
    const void *zero = std::memchr(rest, 0, restSize);
    std::string request = "{}";
    std::string answer(rest, restSize);
    if (zero) {
        const std::size_t at = static_cast<const char *>(zero) - rest;
        request.assign(rest, at);
        answer.assign(rest + at + 1, restSize - at - 1);
    }

    Zq::RAppBusiness::RRtcRostersMgrBusiness *rosters = hub->ctrl->getRosterMgrBusiness();
    if (!rosters)
        std::abort();
    const std::string before = books(*rosters, hub->cache);

    const auto header = Zq::RMessage::RMessageTool::make_msg_header(
        "addressbookplugin", row.topic, "razuvoda", "addressbookplugin", 0, 0);
    const slothjson::RMessage_t asked = Zq::RMessage::RMessageTool::make_msg(header, request);
    slothjson::RMessageResponse_t response;
    response.header = Zq::RMessage::RMessageTool::make_reply_header(header);
    response.result.code = ok ? 200 : 500;
    response.data = answer;
    rosters->restfulResult(row.call, response, asked);

    const std::string after = books(*rosters, hub->cache);
    if (after != books(*rosters, hub->cache))
        std::abort(); // the store reads differently each time
    if (!ok && after != before)
        std::abort(); // a failed request changed the address books
    return 0;
}
