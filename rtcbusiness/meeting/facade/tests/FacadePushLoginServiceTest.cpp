// The push-server login's service queries, from the facade root through the
// hub and the meeting's REST thread to the local service on 127.0.0.1 and
// back into the cache: the company's dial-out capabilities and its data
// dictionary. Before the login the cache holds neither.

#include "rtcbusiness/shared/components/tests/FacadeOnLocalService.h"

#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcPublicCache.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "testsupport/GtestWait.h"

#include <QJsonArray>

#include <string>
#include <vector>

namespace {

// Reads the cache afresh at each call, so a wait that evaluates it repeatedly sees the list once
// the service's answer is stored.
std::vector<std::string> audioProtocols()
{
    std::vector<std::string> out;
    // Naming the data members directly in the range keeps a record returned by value alive for the
    // whole loop.
    for (const auto &item :
         servicetest::FacadeOnLocalService::cache()->selectDialUpInvitedInfo().data.audiolist)
        out.push_back(item.value);
    return out;
}

std::vector<std::string> videoProtocols()
{
    std::vector<std::string> out;
    for (const auto &item :
         servicetest::FacadeOnLocalService::cache()->selectDialUpInvitedInfo().data.videolist)
        out.push_back(item.value);
    return out;
}

// Keeps the cache's order, which the first test compares along with the names.
std::vector<std::string> dictionaryNames()
{
    std::vector<std::string> out;
    for (const auto &item :
         servicetest::FacadeOnLocalService::cache()->selectDictionaryInfoRsp().dictionaryinfo)
        out.push_back(item.syncName);
    return out;
}

} // namespace

TEST(FacadePushLoginService, TheLoginFetchesTheDialOutCapabilitiesAndTheDictionary)
{
    servicetest::FacadeOnLocalService on;
    // A fatal failure inside start() returns only from start(), so the wrapper is what ends the
    // test before it uses a facade that did not come up.
    ASSERT_NO_FATAL_FAILURE(on.start([](RServiceSeed &seed) {
        seed.dictionary["info"] =
            QJsonArray{QJsonObject{{"syncName", "confRate"}, {"id", 1}, {"dataStatus", 1}},
                       QJsonObject{{"syncName", "confLength"}, {"id", 2}, {"dataStatus", 1}}};
    }));
    ASSERT_NO_FATAL_FAILURE(on.login());
    // These checks give the later waits their meaning: if the lists were already filled here,
    // waiting for them to be non-empty would pass at once.
    EXPECT_TRUE(audioProtocols().empty()) << "before the push login";
    EXPECT_TRUE(dictionaryNames().empty()) << "before the push login";

    rudvane::RPushLoginInfo push;
    push.serverAddress = on.service.pushAddress().toStdString();
    push.token = on.loginToken();
    push.userId = 5001;
    // Success here does not mean that the cache is filled; the answers are waited for separately
    // below.
    const rudvane::RResult result = on.facade->LogInPushServer(push);
    EXPECT_TRUE(result.bSuccess);
    EXPECT_EQ(result.iErrorCode, 0);

    QUENLOR_EXPECT_WAIT_UNTIL(!audioProtocols().empty());
    // This test seeds only the dictionary, so g711 and h264 are what the local service offers by
    // default. The video list needs no wait of its own because it is read from the same record as
    // the audio list.
    EXPECT_EQ(audioProtocols(), std::vector<std::string>{"g711"});
    EXPECT_EQ(videoProtocols(), std::vector<std::string>{"h264"});
    // The dictionary is a separate record, so the capabilities' arrival says nothing about it.
    QUENLOR_EXPECT_WAIT_UNTIL(!dictionaryNames().empty());
    EXPECT_EQ(dictionaryNames(), (std::vector<std::string>{"confRate", "confLength"}));
}

// The login asks for the own address-book entry; a later getRosterMembers
// for another member replaces it with that member's.
TEST(FacadePushLoginService, TheLoginAndGetRosterMembersFetchAMembersEntry)
{
    servicetest::FacadeOnLocalService on;
    ASSERT_NO_FATAL_FAILURE(on.start(nullptr));
    ASSERT_NO_FATAL_FAILURE(on.login());
    const auto member = [] {
        return servicetest::FacadeOnLocalService::cache()
            ->selectRosterGroupMemberRsp()
            .member.member_id;
    };
    EXPECT_EQ(member(), "") << "before the push login";

    rudvane::RPushLoginInfo push;
    push.serverAddress = on.service.pushAddress().toStdString();
    push.token = on.loginToken();
    push.userId = 1001; // alice
    EXPECT_TRUE(on.facade->LogInPushServer(push).bSuccess);
    // The numeric user id 1001 comes back as the text "1001".
    QUENLOR_WAIT_EQ(member(), std::string("1001"));

    on.facade->getRosterMembers("1002");
    // Waits for the value, not just for an entry: the cache already holds "1001", so a non-empty
    // check would pass before the new answer.
    QUENLOR_WAIT_EQ(member(), std::string("1002"));
}

// The dial-out capabilities come in the facade's language: English after
// switchLanguage(1), Chinese after any other value.
TEST(FacadePushLoginService, TheDialOutCapabilitiesFollowTheLanguage)
{
    struct Case
    {
        int language;
        std::string label;
    };
    // Neighbouring cases expect different labels, so one left over from the case before could not
    // satisfy the next wait. The value 2 shows that only 1 selects English.
    const Case cases[] = {{0, "G.711 A律"}, {1, "G.711 A-law"}, {2, "G.711 A律"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        servicetest::FacadeOnLocalService on;
        ASSERT_NO_FATAL_FAILURE(on.start(nullptr));
        ASSERT_NO_FATAL_FAILURE(on.login());
        // Set before the push login, since that login is what fetches the labelled list.
        on.facade->switchLanguage(c.language);
        rudvane::RPushLoginInfo push;
        push.serverAddress = on.service.pushAddress().toStdString();
        push.token = on.loginToken();
        push.userId = 1001;
        EXPECT_TRUE(on.facade->LogInPushServer(push).bSuccess);
        const auto label = [] {
            const auto list = servicetest::FacadeOnLocalService::cache()
                                  ->selectDialUpInvitedInfo()
                                  .data.audiolist;
            // Until the answer arrives the list is empty, and front() on it would be undefined;
            // the empty text matches no case, so the wait goes on.
            return list.empty() ? std::string() : list.front().label;
        };
        QUENLOR_WAIT_EQ(label(), c.label);
    }
}

// The login ends with the plug-in manager's start-up request: the company's
// device-group switch reaches the room component.
TEST(FacadePushLoginService, TheLoginRunsTheStartUpRequest)
{
    using Zq::RRtc::RRtcPluginMgr;
    servicetest::FacadeOnLocalService on;
    ASSERT_NO_FATAL_FAILURE(on.start(
        [](RServiceSeed &seed) { seed.company.insert("enableDeviceGroup", QJsonValue("1")); }));
    ASSERT_NO_FATAL_FAILURE(on.login());
    // The start-up request belongs to the plug-in manager, so its public cache gets the token
    // before the push login.
    RRtcPluginMgr::instance()->getPublicCache()->setToken(on.loginToken());
    Zq::RRtc::RRtcRoomComponent *room = RRtcPluginMgr::instance()->getRoomComponet({});
    ASSERT_NE(room, nullptr);
    // The manager is a shared instance, so the switch is forced off first; a true value below then
    // has to come from this login.
    room->setGatWayEnable(false);

    rudvane::RPushLoginInfo push;
    push.serverAddress = on.service.pushAddress().toStdString();
    push.token = on.loginToken();
    push.userId = 1001;
    EXPECT_TRUE(on.facade->LogInPushServer(push).bSuccess);
    QUENLOR_EXPECT_WAIT_UNTIL(room->getGatWayEnable());
}
