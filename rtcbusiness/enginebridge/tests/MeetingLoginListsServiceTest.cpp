// A login made through the meeting library's own hub ("restfuls:login" to
// its REST process, as the meeting user interface sends it) loads what the
// user sees next: the meeting list and the live list come from the local
// service on 127.0.0.1 and are kept in the cache.

#include "rtcbusiness/enginebridge/tests/FacadeOnLocalService.h"

#include "messages/PelmarkLists_t.h"
#include "messages/RLives_Response_t.h"
#include "rtcbusiness/tables/RRazuvodarRestfulTable.h"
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

} // namespace
