// The room-control queries that read the service's answers, from the local
// service on 127.0.0.1 through the meeting's REST business (which stores
// each answer in the cache or the plug-in manager) to the query: the login
// user's address-book entry, the dial-out capabilities, the gateways and
// whether device groups are on, the data dictionary and the company's
// in-meeting display setting.

#include "rtcbusiness/shared/components/tests/FacadeOnLocalService.h"

#include "messages/RDialUpInvitedInfoRequest_t.h"
#include "messages/RDictionaryRequest_t.h"
#include "messages/RRestfulGatWayReq_t.h"
#include "messages/RRosterMember_Request_t.h"
#include "messages/RSandripGetSystemConfigReq_t.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"

#include <QJsonObject>

#include <string>

namespace {

template <typename T> std::string roomQueriesJson(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// One request of the meeting's REST business, as its REST thread hands it
// over; the bus code of its answer.
unsigned roomQueriesAsk(const std::string &endpoint, const std::string &data)
{
    slothjson::RMessage_t m;
    m.header.endpoint = endpoint;
    m.header.action = 0;
    m.header.from = "razuvoda";
    m.header.to = "razuvoda";
    m.data = data;
    return servicetest::FacadeOnLocalService::master()
        ->meetingRestful()
        ->business()
        ->update(&m)
        .result.code;
}

class RoomQueriesService : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(on.start([](RServiceSeed &seed) {
            seed.company.insert("enableDeviceGroup", "1");
            seed.company.insert("inMeetingSettings",
                                QJsonObject{{"recordTip", QJsonObject{{"display", 1}}},
                                            {"transcription", QJsonObject{{"display", 1}}}});
        }));
        ASSERT_NO_FATAL_FAILURE(on.login());
    }
    rudvane::RRoomControlMgr *mgr() { return on.facade->getRoomControlMgr(); }

    servicetest::FacadeOnLocalService on;
};

} // namespace

TEST_F(RoomQueriesService, TheLoginUsersEntryIsTheAddressBooksMemberDetail)
{
    rudvane::RLoginInfo before;
    ASSERT_TRUE(mgr()->getRLoginInfo(before).bSuccess);
    EXPECT_EQ(before.account, "");
    slothjson::RRosterMember_Request_t req;
    req.roster_id = "3";
    req.member_id = "1001";
    roomQueriesAsk("rrazuvoda:rrosters:id:groups:id:members:id", roomQueriesJson(req));
    rudvane::RLoginInfo info;
    ASSERT_TRUE(mgr()->getRLoginInfo(info).bSuccess);
    EXPECT_EQ(info.memberId, "1001");
    EXPECT_EQ(info.name, "Alice");
    EXPECT_EQ(info.account, "alice");
    EXPECT_EQ(info.phone, "13800000001");
    EXPECT_EQ(info.email, "alice@local.invalid");
}

TEST_F(RoomQueriesService, TheDialOutCapabilitiesAreTheServicesProtocols)
{
    slothjson::RDialUpInvitedInfoRequest_t req;
    req.i18n = "en";
    roomQueriesAsk("restfuls:dialupaudiovideocapabilitys", roomQueriesJson(req));
    rudvane::RDialUpInvitedCapabilitysInfo info;
    ASSERT_TRUE(mgr()->getDialUpInvitedCapabilitys(info).bSuccess);
    ASSERT_EQ(info.audioProtocols.size(), 1u);
    EXPECT_EQ(info.audioProtocols.front().label, "G.711 A-law");
    EXPECT_EQ(info.audioProtocols.front().value, "g711");
    EXPECT_EQ(info.audioProtocols.front().status, 1);
    ASSERT_EQ(info.videoProtocols.size(), 1u);
    EXPECT_EQ(info.videoProtocols.front().label, "H.264");
    EXPECT_EQ(info.videoProtocols.front().value, "h264");
}

TEST_F(RoomQueriesService, TheGatewaysAndTheDeviceGroupSwitchAreTheServices)
{
    EXPECT_FALSE(mgr()->getGateWayIsEnable());
    slothjson::RSandripGetSystemConfigReq_t config;
    config.type = "enableDeviceGroup";
    roomQueriesAsk("restfuls:passwordcheckconfig", roomQueriesJson(config));
    EXPECT_TRUE(mgr()->getGateWayIsEnable());

    slothjson::RRestfulGatWayReq_t gateways;
    gateways.appId = "local-app";
    gateways.token = on.loginToken();
    roomQueriesAsk("restfuls:gatwaylist", roomQueriesJson(gateways));
    // The caller's list is replaced, not appended to.
    std::list<rudvane::RGateWayInfo> list{{"stale", "stale"}};
    ASSERT_TRUE(mgr()->getDialGatEWayListInfo(list).bSuccess);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().gatewayId, "gw-1");
    EXPECT_EQ(list.front().gatewayName, "Local gateway");
}

TEST_F(RoomQueriesService, TheDictionaryAndTheCompanysDisplayAreTheServices)
{
    roomQueriesAsk("rrazuvoda:dictionary:dictionarys",
                   roomQueriesJson(slothjson::RDictionaryRequest_t()));
    rudvane::RDictionaryInfoList dictionary;
    ASSERT_TRUE(mgr()->sendDictionaryInfo(dictionary).bSuccess);
    ASSERT_EQ(dictionary.dictionaryInfos.size(), 1u);
    const rudvane::RDictionaryInfo &entry = dictionary.dictionaryInfos.front();
    EXPECT_EQ(entry.syncName, "confRate");
    EXPECT_EQ(entry.isDefault, 1);
    EXPECT_EQ(entry.sourceType, 1);
    EXPECT_EQ(entry.compId, 77);
    EXPECT_EQ(entry.id, 1);
    EXPECT_EQ(entry.dataStatus, 1);
    EXPECT_EQ(entry.isDisplay, 1);

    rudvane::RRoomDetailInfo before;
    ASSERT_TRUE(mgr()->getRoomDetailInfo(before).bSuccess);
    EXPECT_EQ(before.companyDisplay, 0);
    roomQueriesAsk("rrazuvoda:config:company",
                   roomQueriesJson(slothjson::RSandripGetSystemConfigReq_t()));
    rudvane::RRoomDetailInfo detail;
    ASSERT_TRUE(mgr()->getRoomDetailInfo(detail).bSuccess);
    EXPECT_EQ(detail.companyDisplay, 1);
    int transcription = 0;
    ASSERT_TRUE(mgr()->gettranscription(transcription).bSuccess);
    EXPECT_EQ(transcription, 1);
}
