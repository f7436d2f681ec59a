// The meeting program's side-event topics and the REST process's
// login-manager topics (a link's join, the home page's token) reach their
// managers: the lives
// manager (the live list, refreshed from the local service on 127.0.0.1 on
// the meeting's REST thread, and the login's domain), the conference-list
// manager (the meeting list, fetched the same way, and one meeting's
// schedule, change, removal and details, queued) and the rosters manager
// (the address books, a group's members, the terminal list), as the facade's
// hub asks the bus for them.

#include "rtcbusiness/shared/components/tests/FacadeOnLocalService.h"

#include "messages/RApp_t.h"
#include "messages/RCmdLoginData_t.h"
#include "messages/RLivesRequest_t.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "testsupport/GtestWait.h"

#include <string>

namespace {

template <typename T> std::string sideEventsJson(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

slothjson::RMessageResponse_t sideEventsAsk(const std::string &topic, const std::string &data,
                                            int action)
{
    return rudvane::RRazUvodasEngineImp::instance()->routeMessageRsp(topic, data, action);
}

} // namespace

TEST(FacadeSideEventsService, TheSideTopicsAreTheirManagersAnswers)
{
    servicetest::FacadeOnLocalService on;
    ASSERT_NO_FATAL_FAILURE(on.start(nullptr));
    ASSERT_NO_FATAL_FAILURE(on.login());
    Zq::RRtc::RRazUvodaCache *cache = on.cache();
    // The application's invitation options let the terminal list be asked.
    slothjson::RApp_t app;
    cache->setInviteOptions(app);

    slothjson::RLivesRequest_t lives;
    lives.head.token = on.loginToken();
    lives.head.appId = "local-app";
    const std::string livesBody = sideEventsJson(lives);
    // The home page's login is handed over with the token of the login
    // above: the lists it loads again are that user's.
    slothjson::RCmdLoginData_t handed;
    handed.domain = on.service.address().toStdString();
    handed.account = "alice";
    handed.restful.appId = "local-app";
    handed.restful.token = on.loginToken();
    const std::string handedBody = sideEventsJson(handed);
    const struct
    {
        const char *topic;
        int action;
        std::string data;
    } rows[] = {
        {"rrazuvoda:live:lives", 0, livesBody},
        {"rrazuvoda:live:lives:id:domain", 0, std::string()},
        {"conferences:meetlist:meets", 0, livesBody},
        {"conferences:meetlist:id", 0, R"({"confId":"900000000001"})"},
        {"conferences:meetlist:id", 1, R"({"confId":"900000000001"})"},
        {"conferences:meetlist:id", 2, livesBody},
        {"conferences:meetlist:id:detial", 0, R"({"confId":"900000000001"})"},
        {"rrazuvoda:rrosters", 0, R"({"request_type":3})"},
        {"rrazuvoda:rrosters:id:groups:id:members", 0, R"({"roster_id":"3","groupid":"10"})"},
        {"conferences:schedulemeeting:terminals", 0, "{}"},
        // The REST process's login-manager topics.
        {"app:cmd:joinmeeting", 1, "{}"},
        {"app:cmd:loginhomepage", 1, handedBody},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.topic) + " action " + std::to_string(row.action));
        const slothjson::RMessageResponse_t reply = sideEventsAsk(row.topic, row.data, row.action);
        EXPECT_NE(reply.result.code, static_cast<unsigned>(Zq::RMessage::eNonSupport));
    }

    // The login's domain is the cache's; the address books and the terminal
    // list are the manager's (100).
    const auto domain = sideEventsAsk("rrazuvoda:live:lives:id:domain", std::string(), 0);
    EXPECT_EQ(domain.result.code, 100u);
    EXPECT_EQ(domain.data, cache->selectRestfulLoginDomain());
    EXPECT_EQ(sideEventsAsk("rrazuvoda:rrosters", R"({"request_type":3})", 0).result.code, 100u);
    EXPECT_EQ(sideEventsAsk("conferences:schedulemeeting:terminals", "{}", 0).result.code, 100u);

    // The refreshes went to the service on the meeting's REST thread, and
    // the lives and meetings it answered are kept.
    QUENLOR_EXPECT_WAIT_UNTIL(!cache->selectLiveList().data.list.empty());
    QUENLOR_EXPECT_WAIT_UNTIL(!cache->selectMeetingLists().meetlists.empty());
    const auto listed = sideEventsAsk("rrazuvoda:live:lives", livesBody, 0);
    EXPECT_EQ(listed.result.code, 100u);
    EXPECT_NE(listed.data.find("Weekly sync live"), std::string::npos) << listed.data;

    // What no manager serves still answers 103.
    EXPECT_EQ(sideEventsAsk("rrazuvoda:live:lives:id:url", std::string(), 0).result.code,
              static_cast<unsigned>(Zq::RMessage::eNonSupport));
    EXPECT_EQ(sideEventsAsk("rrazuvoda:rrosters", "{}", 1).result.code,
              static_cast<unsigned>(Zq::RMessage::eNonSupport));
}
