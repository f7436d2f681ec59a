// A login made through the meeting library's own hub ("restfuls:login" to
// its REST process, as the meeting user interface sends it, or a login
// handed over with its token for the home page), and new login options
// handed to its login processor, load what the user sees next: the
// meeting list and the live list come from the local service on 127.0.0.1
// and are kept in the cache.

#include "rtcbusiness/shared/components/tests/FacadeOnLocalService.h"

#include "messages/PelmarkLists_t.h"
#include "messages/RCmdLoginData_t.h"
#include "messages/RLives_Response_t.h"
#include "messages/RUserOptions_t.h"
#include "rtcbusiness/shared/hub/RMsgLoginProcess.h"
#include "rtcbusiness/shared/tables/RRazuvodarRestfulTable.h"
#include "testsupport/GtestWait.h"

#include <gtest/gtest.h>

#include <string>

namespace {

slothjson::RMessage_t restfulUpdate(const std::string &endpoint, const std::string &data)
{
    slothjson::RMessage_t m;
    m.header.sign = "client";
    m.header.endpoint = endpoint;
    m.header.to = "razuvoda";
    m.header.from = "client";
    m.header.schema = 0;
    m.header.action = 1;
    m.data = data;
    return m;
}

template <typename T> std::string json(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

std::size_t meetingsInCache()
{
    return servicetest::FacadeOnLocalService::cache()
        ->restfulTable()
        ->selectMeetingLists()
        .meetlists.size();
}

std::size_t livesInCache()
{
    return servicetest::FacadeOnLocalService::cache()->selectLiveList().data.list.size();
}

TEST(MeetingLoginLists, ALoginThroughTheHubLoadsTheMeetingAndLiveLists)
{
    servicetest::FacadeOnLocalService on;
    ASSERT_NO_FATAL_FAILURE(on.start(nullptr));
    Zq::RRtc::RRtcMasterControl *master = servicetest::FacadeOnLocalService::master();
    ASSERT_NE(master, nullptr);
    ASSERT_EQ(meetingsInCache(), 0u);
    ASSERT_EQ(livesInCache(), 0u);

    slothjson::RSandripDoamins_t domains;
    domains.addr = on.service.address().toStdString();
    ASSERT_EQ(master->handleRMessage(restfulUpdate("restfuls:domains", json(domains))).result.code,
              100u);
    slothjson::RSandripLoginReq_t req;
    req.account = "alice";
    req.password = "alice-local-1";
    req.appid = "local-app";
    ASSERT_EQ(master->handleRMessage(restfulUpdate("restfuls:login", json(req))).result.code, 100u);

    // Alice owns "Weekly sync", is invited to "Design review" and owns both
    // lives of the seed.
    QUENLOR_WAIT_EQ(meetingsInCache(), 2u);
    QUENLOR_WAIT_EQ(livesInCache(), 2u);
}

// The login options of a login made elsewhere (the service's own answer to
// alice's login, as the main program hands it on): the login processor
// stores them and refreshes the lists for that login.
TEST(MeetingLoginLists, NewLoginOptionsLoadTheMeetingAndLiveLists)
{
    servicetest::FacadeOnLocalService on;
    ASSERT_NO_FATAL_FAILURE(on.start(nullptr));
    ASSERT_NO_FATAL_FAILURE(on.login());
    ASSERT_EQ(meetingsInCache(), 0u);
    ASSERT_EQ(livesInCache(), 0u);

    const slothjson::RSandripLoginRsp_t login =
        servicetest::FacadeOnLocalService::cache()->selectRestfulLoginRsp();
    slothjson::RUserOptions_t options;
    options.appid = "local-app";
    options.account = "alice";
    options.token = login.token;
    options.suid = login.suid;
    options.serveraddress = on.service.address().toStdString();
    options.useaddress = options.serveraddress;
    // The service's version as the version check found it: the lists are
    // asked for in that version's form.
    options.version = servicetest::FacadeOnLocalService::cache()->selectRestfulDomains().version;
    slothjson::RMessage_t msg = restfulUpdate("rrazuvoda:rapp:login:options", json(options));
    msg.header.schema = 1;
    Zq::RRtc::RMsgLoginProcess processor;
    ASSERT_EQ(processor.update(&msg).result.code, 100u);

    QUENLOR_WAIT_EQ(meetingsInCache(), 2u);
    QUENLOR_WAIT_EQ(livesInCache(), 2u);
}

// A login handed over with its token ("app:cmd:loginhomepage"): the lists
// of the user it names are loaded as after a login of its own.
TEST(MeetingLoginLists, AHandedOverLoginLoadsTheMeetingAndLiveLists)
{
    servicetest::FacadeOnLocalService on;
    ASSERT_NO_FATAL_FAILURE(on.start(nullptr));
    ASSERT_NO_FATAL_FAILURE(on.login());
    Zq::RRtc::RRtcMasterControl *master = servicetest::FacadeOnLocalService::master();
    ASSERT_EQ(meetingsInCache(), 0u);
    ASSERT_EQ(livesInCache(), 0u);

    slothjson::RCmdLoginData_t handed;
    handed.domain = on.service.address().toStdString();
    handed.account = "alice";
    handed.suid =
        std::to_string(servicetest::FacadeOnLocalService::cache()->selectRestfulLoginRsp().suid);
    handed.restful.appId = "local-app";
    handed.restful.token = servicetest::FacadeOnLocalService::loginToken();
    ASSERT_EQ(
        master->handleRMessage(restfulUpdate("app:cmd:loginhomepage", json(handed))).result.code,
        100u);

    QUENLOR_WAIT_EQ(meetingsInCache(), 2u);
    QUENLOR_WAIT_EQ(livesInCache(), 2u);
}

} // namespace
