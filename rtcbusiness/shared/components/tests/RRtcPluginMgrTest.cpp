/*
 * Takes the plug-in manager through its life as a singleton: unusable at first, then initialised
 * once by a configuration in JSON, then asked for components, data, domains and message delivery.
 * The first configuration that decodes creates the components and starts the engine through the
 * installed engine port; a later one is answered as a repeat and only refreshes the public cache.
 * Since both the manager and the engine are process-wide, the fixture releases them around each
 * case, and the cases rely on that fresh start.
 */
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"

#include "messages/RRestfulGatWayRsp_t.h"
#include "rtcbusiness/shared/components/RRazUvodaComponent.h"
#include "rtcbusiness/shared/components/RRefulMsgSubscriber.h"
#include "rtcbusiness/shared/components/RRtcAudioComponent.h"
#include "rtcbusiness/shared/components/RRtcEngieSignals.h"
#include "rtcbusiness/shared/components/RRtcEngineObserver.h"
#include "rtcbusiness/shared/components/RRtcPublicCache.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/components/RRtcTermComponent.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcengine/managers/ZQEngineEventRecords.h"

#include <gtest/gtest.h>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

// Every case starts from a fresh singleton and without engine: the engine
// the first initialisation makes is process-wide, and is released here.
class RRtcPluginMgrTest : public ::testing::Test
{
protected:
    // Releases before the case as well as after it, so a manager initialised by a test outside
    // this fixture cannot turn the first initialisation here into a repeat.
    void SetUp() override { releaseAll(); }
    void TearDown() override { releaseAll(); }
    static void releaseAll()
    {
        // The manager is let go before the engine port. No port need be installed, hence the null
        // check.
        RRtcPluginMgr::release();
        if (RRtcEnginePort *bridge = RRtcEnginePort::installed())
            bridge->release();
    }

    // The data goes in as raw text, so a case can pass a broken configuration as easily as a good
    // one; the data queries pass an empty text.
    static slothjson::RMessage_t initRequest(const std::string &data)
    {
        return RMessageTool::make_msg(RMessageTool::make_davevo_msg_header("v2:razuvoda", 1, 1),
                                      data);
    }
};

} // namespace

TEST_F(RRtcPluginMgrTest, QueryBeforeInitialisationAnswersUninitialized)
{
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    slothjson::RMessage_t req = initRequest("");
    const slothjson::RMessageResponse_t r = mgr->getRazUvodaData(&req);
    EXPECT_EQ(r.result.code, 102u);
    EXPECT_EQ(r.result.des, "uninitialized");
    EXPECT_EQ(r.header.from, "davevo"); // the request's header, not exchanged
    ASSERT_FALSE(r.header.traces.empty());
    // The manager appends its own name to the traces of the answer, so the last entry tells who
    // gave it.
    EXPECT_EQ(r.header.traces.back(), "RRtcPluginMgr");
    EXPECT_EQ(mgr->getRoomComponet(), nullptr);
    EXPECT_EQ(mgr->getTermComponet(), nullptr);
    EXPECT_EQ(mgr->getVideoComponet(), nullptr);
    EXPECT_EQ(mgr->getAudioComponet(), nullptr);
    EXPECT_FALSE(mgr->getIsChariAndCo());
    // A null request has its own code, 104, apart from the 102 for a configuration that does not
    // decode.
    EXPECT_EQ(mgr->InitPluginMgr(nullptr).result.code, 104u);
}

TEST_F(RRtcPluginMgrTest, InitialisationTable)
{
    struct Case
    {
        const char *data;
        unsigned code;
        const char *des;
        bool initialised;
    };
    // The rows run in order on one manager and build on each other. The two undecodable texts must
    // leave it uninitialised, or the third row could not succeed, and the fourth is a repeat only
    // because the third went through. "[1,2]" is valid JSON but an array, not an object with
    // fields.
    const Case cases[] = {
        {"not json", 102, "RConfiguration_t decode fail", false},
        {"[1,2]", 102, "RConfiguration_t decode fail", false},
        {R"({"appid":"a","domains":"https://d.example"})", 100, "noerror", true},
        {R"({"appid":"b"})", 102, "have initd", true},
    };
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.data);
        slothjson::RMessage_t req = initRequest(c.data);
        const slothjson::RMessageResponse_t r = mgr->InitPluginMgr(&req);
        EXPECT_EQ(r.result.code, c.code);
        EXPECT_EQ(r.result.des, c.des);
        EXPECT_EQ(r.data, "");
        EXPECT_EQ(mgr->isInitialized(), c.initialised);
        // The room component has to exist exactly when the manager says it is initialised, so
        // neither may change without the other.
        EXPECT_EQ(mgr->getRoomComponet() != nullptr, c.initialised);
    }
}

TEST_F(RRtcPluginMgrTest, InitialisedManagerRegistersFourComponentsAndAnswersItsData)
{
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    slothjson::RMessage_t init = initRequest("{}");
    ASSERT_EQ(mgr->InitPluginMgr(&init).result.code, 100u);
    ASSERT_NE(mgr->getRoomComponet(), nullptr);
    // The text argument makes no difference to which component is returned.
    EXPECT_EQ(mgr->getRoomComponet("ignored")->componetType(), eComponetRoom);
    EXPECT_EQ(mgr->getTermComponet()->componetType(), eComponetTerm);
    EXPECT_EQ(mgr->getVideoComponet()->componetType(), eComponetVideo);
    EXPECT_EQ(mgr->getAudioComponet()->componetType(), eComponetAudio);

    slothjson::RMessage_t req = initRequest("");
    const slothjson::RMessageResponse_t r = mgr->getRazUvodaData(&req);
    EXPECT_EQ(r.result.code, 100u);
    EXPECT_NE(r.data.find("\"roomsInfo\""), std::string::npos);
}

TEST_F(RRtcPluginMgrTest, ComponentsAnswerTheirFailureForms)
{
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    slothjson::RMessage_t init = initRequest("{}");
    ASSERT_EQ(mgr->InitPluginMgr(&init).result.code, 100u);

    slothjson::RMessage_t req = initRequest("{}");
    const slothjson::RMessageResponse_t room = mgr->getRoomComponet()->enterRoom(&req);
    EXPECT_EQ(room.result.code, 104u);
    EXPECT_EQ(room.data, "");
    // The component writes its trace into the request it was given, so the caller's message
    // changes; the check reads the request, not the answer.
    EXPECT_EQ(req.header.traces.back(), "RRtcRoomComponent");
    EXPECT_EQ(mgr->getVideoComponet()->remove(&req).result.code, 104u);
    // The trace names RRazUvodaComponent although the video component was called, so this answer
    // comes from the common component code.
    EXPECT_EQ(req.header.traces.back(), "RRazUvodaComponent");
    // A null message gets 102 with a text of its own, while an operation that fails on a real
    // message, as above, gives 104.
    EXPECT_EQ(mgr->getAudioComponet()->get(nullptr).result.code, 102u);
    EXPECT_EQ(mgr->getAudioComponet()->get(nullptr).result.des, "pMsg is null");

    RRtcTermComponent *term = mgr->getTermComponet();
    // The manager is initialised but no meeting has been entered, so calls that need the engine
    // fail with 106 and the name of the refused call.
    EXPECT_EQ(term->setHandUp(true).code, 106u);
    EXPECT_EQ(term->setHandUp(true).des, "sdk setHandUp fail");
    // User 0 is answered with 104, while user 5 yields the text of a failed DelParticipants.
    EXPECT_EQ(term->dropUser(0).code, 104u);
    EXPECT_EQ(term->dropUser(5).des, "DelParticipants fail");
    EXPECT_FALSE(term->changeLocalName("x"));
    EXPECT_EQ(term->getTermList(&req).result.code, 100u);
    EXPECT_EQ(mgr->getRoomComponet()->getRoomState(), 0);
}

TEST_F(RRtcPluginMgrTest, GatewayListFollowsTheLatestReplyInOrder)
{
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    // The gateway list works without InitPluginMgr: this case never initialises the manager.
    slothjson::RRestfulGatWayRsp_t reply;
    reply.roomsInfo.resize(2);
    reply.roomsInfo[0].GatWayId = "g1";
    reply.roomsInfo[0].GatWayName = "one";
    reply.roomsInfo[1].GatWayId = "g2";
    reply.roomsInfo[1].GatWayName = "two";
    mgr->setGateWayList(reply);
    // The list is held as a copy, so it must be fetched again after the next reply to see the
    // change.
    auto list = mgr->gateWayList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.front().gatewayId, "g1");
    EXPECT_EQ(list.back().gatewayName, "two");

    // The second reply is shorter on purpose: a list that appended would hold three entries, and
    // one that overwrote in place would keep g2. Replacing leaves g3 alone.
    reply.roomsInfo.resize(1);
    reply.roomsInfo[0].GatWayId = "g3";
    mgr->setGateWayList(reply);
    list = mgr->gateWayList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().gatewayId, "g3");

    mgr->setLanguageEnglish(true);
    EXPECT_TRUE(mgr->languageEnglish());
}

namespace {

// An engine port whose engine refuses to start, in place of the
// library's for one case.
struct RefusingBridge : RRtcEnginePort
{
    // Borrows the real port without owning it; the real port has to outlive this object, as the
    // forwarding calls go through the pointer.
    explicit RefusingBridge(RRtcEnginePort *real)
        : real(real)
    {}
    // Creating the observer, the signals, the version sign and the release are forwarded, so the
    // manager is set up as usual and only the start of the engine differs.
    Zq::RRtcEngineObserver *createEngineCallback(RRtcControl *control) override
    {
        return real->createEngineCallback(control);
    }
    Zq::RRtcEngieSignals *engineSignals() override { return real->engineSignals(); }
    void setNewVerSign(bool sign) override { real->setNewVerSign(sign); }
    // Keeps the application id to show that the configured one came through, and refuses with -3,
    // which the manager is expected to report as text.
    int initEngine(bool, const std::string &appId) override
    {
        lastAppId = appId;
        return -3;
    }
    void release() override { real->release(); }
    RRtcEnginePort *real;
    std::string lastAppId;
};

} // namespace

TEST_F(RRtcPluginMgrTest, AnEngineThatDoesNotStartIsReportedNotHidden)
{
    // Releasing the port in SetUp does not uninstall it, so there is still a real port here to
    // wrap.
    RRtcEnginePort *real = RRtcEnginePort::installed();
    ASSERT_NE(real, nullptr);
    RefusingBridge refusing(real);
    RRtcEnginePort::install(&refusing);
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    slothjson::RMessage_t init = initRequest(R"({"appid":"0123456789abcdef0123456789abcdef"})");
    const slothjson::RMessageResponse_t r = mgr->InitPluginMgr(&init);
    // The real port goes back before any check. The refusing one is a local of this case, and
    // TearDown calls release on whatever port is installed, which would otherwise be an object
    // already destroyed.
    RRtcEnginePort::install(real);
    EXPECT_EQ(r.result.code, 106u);
    EXPECT_EQ(r.result.des, "Zentrol initialize fail");
    // The engine's own result reaches the caller in the data, while the result code is the general
    // 106.
    EXPECT_EQ(r.data, "-3");
    EXPECT_EQ(refusing.lastAppId, "0123456789abcdef0123456789abcdef");
    // The components exist all the same; a second request is "have initd".
    EXPECT_NE(mgr->getRoomComponet(), nullptr);
    slothjson::RMessage_t again = initRequest("{}");
    EXPECT_EQ(mgr->InitPluginMgr(&again).result.des, "have initd");
}

TEST_F(RRtcPluginMgrTest, TheEngineStartsWithTheBuiltInApplicationIdByDefault)
{
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    // An empty object names no appid, so the values checked below are the manager's own defaults.
    slothjson::RMessage_t init = initRequest("{}");
    ASSERT_EQ(mgr->InitPluginMgr(&init).result.code, 100u);
    ASSERT_NE(mgr->getPublicCache(), nullptr);
    EXPECT_EQ(mgr->getPublicCache()->getAppid(), "5f0e1c39a8d27b64e0c93f1a5d7b2e86");
    EXPECT_EQ(mgr->getPublicCache()->getApiVer(), 3);
}

TEST_F(RRtcPluginMgrTest, ASecondConfigurationRefreshesThePublicCacheOnly)
{
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    slothjson::RMessage_t first = initRequest(R"({"appver":"1.0","secretkey":"s1"})");
    ASSERT_EQ(mgr->InitPluginMgr(&first).result.code, 100u);
    slothjson::RMessage_t second = initRequest(R"({"appver":"2.0","appendinfo":""})");
    EXPECT_EQ(mgr->InitPluginMgr(&second).result.des, "have initd");
    // The request was answered as a repeat, yet its version was taken over: 1.0 has become 2.0.
    EXPECT_EQ(mgr->getPublicCache()->getAppVer(), "2.0");
    // Empty values keep what the cache had.
    EXPECT_EQ(mgr->getPublicCache()->getSecretkey(), "s1");
}

TEST_F(RRtcPluginMgrTest, TheComponentDataNeverCarriesTheSecretKeyOrTokenInClear)
{
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    slothjson::RMessage_t init = initRequest(R"({"secretkey":"planted-key-4711"})");
    ASSERT_EQ(mgr->InitPluginMgr(&init).result.code, 100u);
    mgr->getPublicCache()->setToken("planted-token-0815");
    slothjson::RMessage_t req = initRequest("");
    const slothjson::RMessageResponse_t r = mgr->getRazUvodaData(&req);
    ASSERT_EQ(r.result.code, 100u);
    EXPECT_EQ(r.data.find("planted-key-4711"), std::string::npos);
    EXPECT_EQ(r.data.find("planted-token-0815"), std::string::npos);
    // The field itself is still in the answer, so the checks above cannot pass merely because the
    // record was left out.
    EXPECT_NE(r.data.find("\"secretkey\""), std::string::npos);
    // The cache itself keeps them.
    EXPECT_EQ(mgr->getPublicCache()->getToken(), "planted-token-0815");
}

TEST_F(RRtcPluginMgrTest, ComponentObserversJoinTheirHubGroupAndSubscribersTheirTopics)
{
    struct Room : Zq::RRtcEngineObserver
    {
        int statuses = 0;
        void OnRspConfStatus(bool, const VimoroRtc::ConfStatus &,
                             const VimoroRtc::ZQConferenceAbnormal &) override
        {
            ++statuses;
        }
    } room, other;
    struct Sub : RRefulMsgSubscriber
    {
        // The subscriber names its topic itself; the manager later compares it with the endpoint
        // of each message.
        Sub() { addTopic("v2:razuvoda:rooms:room"); }
        std::string name() const override { return "Sub"; }
        void handleMessage(const slothjson::RMessage_t &) override { ++handled; }
        int handled = 0;
    } sub;
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    slothjson::RMessage_t init = initRequest("{}");
    ASSERT_EQ(mgr->InitPluginMgr(&init).result.code, 100u);
    EXPECT_EQ(mgr->setSdkEngObserver(eComponetRoom, &room), 0);
    // A component's place takes one observer. The second attempt gets -1 and the first stays, and
    // the place number 4 is refused as well.
    EXPECT_EQ(mgr->setSdkEngObserver(eComponetRoom, &other), -1);
    EXPECT_EQ(mgr->setSdkEngObserver(4, &other), -1);
    EXPECT_EQ(mgr->getSdkEngObserver(eComponetRoom), &room);
    EXPECT_EQ(mgr->getSdkEngObserver(eComponetNetWork), nullptr);
    // The signal is raised at the installed port, not at the manager, which shows that registering
    // joined the observer to the engine's signals. The refused observer must hear nothing.
    RRtcEnginePort::installed()->engineSignals()->OnRspConfStatus(
        true, VimoroRtc::ConfStatus(), VimoroRtc::ZQConferenceAbnormal());
    EXPECT_EQ(room.statuses, 1);
    EXPECT_EQ(other.statuses, 0);

    mgr->setRefulMsgSubscriber(eComponetRoom, &sub);
    EXPECT_EQ(mgr->getRefulMsgSubscriber(eComponetRoom), &sub);
    slothjson::RMessage_t msg = initRequest("");
    msg.header.endpoint = "v2:razuvoda:rooms:room";
    // Of the three calls only the first matches the topic: the second names an endpoint without a
    // subscriber and the third passes null, which is ignored. That leaves a count of 1.
    mgr->customProcess(&msg);
    msg.header.endpoint = "nobody:listens";
    mgr->customProcess(&msg);
    mgr->customProcess(nullptr);
    EXPECT_EQ(sub.handled, 1);
}

// The domains the facade reads: the public cache's three texts, and whether
// the room was entered through the private deployment, which the room
// component knows; before initialisation nothing is written.
TEST_F(RRtcPluginMgrTest, DomainsInfoTellsWhetherTheRoomWasEnteredPrivately)
{
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    // These starting values are ones the call would overwrite, so finding them unchanged proves
    // that nothing was written.
    std::string domain = "-", proDomain = "-", proCompany = "-";
    bool pro = true;
    mgr->getDomainsInfo(domain, proDomain, proCompany, pro);
    EXPECT_EQ(domain, "-");
    EXPECT_TRUE(pro);

    slothjson::RMessage_t init = initRequest(
        R"({"domains":"https://a.example","prodomains":"https://p.example","procompanyid":"c7"})");
    ASSERT_EQ(mgr->InitPluginMgr(&init).result.code, 100u);
    RRtcRoomComponent *room = mgr->getRoomComponet();
    ASSERT_NE(room, nullptr);
    // The flag goes on, off and on again, so an answer that stuck at the first value would fail.
    for (const bool entered : {true, false, true}) {
        room->setProEnterRoom(entered);
        // Starts from the opposite of what is expected; a call that left the flag alone would be
        // noticed.
        pro = !entered;
        mgr->getDomainsInfo(domain, proDomain, proCompany, pro);
        EXPECT_EQ(pro, entered);
        EXPECT_EQ(domain, "https://a.example");
        EXPECT_EQ(proDomain, "https://p.example");
        EXPECT_EQ(proCompany, "c7");
    }
}
