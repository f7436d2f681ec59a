/*
 * Tests how the bus picks a processor by topic prefix, tells subscribers by exact endpoint and
 * leads processors to the master control. The suite registers test processors first; their answers
 * carry the class name as data, so a response shows which route was taken. Subscribers sit in a
 * registry that is reached without the bus, which is why a recorder removes itself when destroyed
 * and why notices can also be published directly.
 */
#include "TestProcessors.h"

#include "rtcbusiness/shared/hub/RMessageAppProcessor.h"
#include "rtcbusiness/shared/hub/RMessageBus.h"
#include "rtcbusiness/shared/hub/RMessageFilter.h"
#include "rtcbusiness/shared/hub/RMessageInterceptor.h"
#include "rtcbusiness/shared/hub/RMessageRoute.h"
#include "rtcbusiness/shared/hub/RMessageSubscriberInterface.h"
#include "rtcbusiness/shared/hub/RMessageSubscriberRegistry.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RReflectRegistry.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

// Records every call with its endpoint.
class RecordingSubscriber : public RMessageSubscriberInterface
{
public:
    // Does not register the object: a test hands it to addSubscriber when it is ready, unlike the
    // recorder in HubRecorders.h, which registers itself.
    explicit RecordingSubscriber(std::vector<std::string> endpoints, std::string name = "s")
        : m_name(std::move(name))
    {
        for (auto &e : endpoints)
            m_endpoints.insert(e);
    }
    ~RecordingSubscriber() override
    {
        // Also runs for a recorder that a test has already removed, so the registry has to accept
        // a second removal.
        RMessageSubscriberRegistry::instance().removeSubscriber(this);
    }

    void addSubscriberEndPoint(const std::string &endpoint) override
    {
        m_endpoints.insert(endpoint);
    }
    std::set<std::string> getEndPointList() override { return m_endpoints; }
    // Always false, and yet these recorders get their notices: delivery follows the endpoint list,
    // not this method.
    bool contains(const std::string &) override { return false; }
    void befor(slothjson::RMessage_t *msg) override { note("befor:" + msg->header.endpoint); }
    void after(slothjson::RMessage_t *msg) override { note("after:" + msg->header.endpoint); }
    void customProcess(slothjson::RMessageResponse_t *r) override
    {
        ++published;
        note("push:" + r->header.endpoint);
    }

    std::vector<std::string> calls()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_calls;
    }
    // Counts published responses alone, apart from the before and after notices, and can be read
    // without the lock.
    std::atomic<int> published{0};

private:
    void note(const std::string &text)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        // With the name "share" and the text "befor:x" the entry reads "share:befor:x", so entries
        // from different recorders stay distinct.
        m_calls.push_back(m_name + ":" + text);
    }
    std::string m_name;
    std::set<std::string> m_endpoints;
    // Guards m_calls, which sender threads append to while the test thread reads it.
    std::mutex m_lock;
    std::vector<std::string> m_calls;
};

class RMessageBusTest : public ::testing::Test
{
protected:
    // Runs once, ahead of the first test, because a bus creates its built-in processors by class
    // name and needs the names registered by then.
    static void SetUpTestSuite() { hubtest::registerTestProcessors(); }

    slothjson::RMessage_t request(const std::string &endpoint, int action = 0,
                                  const std::string &data = "{}")
    {
        return RMessageTool::make_msg(RMessageTool::make_davevo_msg_header(endpoint, action, 1),
                                      data);
    }
};

} // namespace

// The routes are made without a word on the console (bare route results
// there told a reader nothing).
TEST_F(RMessageBusTest, BuiltInRoutesAreMadeByClassNameWithoutConsoleOutput)
{
    // The capture starts before the bus exists because the routes are made in its constructor.
    // Fetching the text also ends the capture, and googletest allows one at a time, so a start
    // without its fetch would break the next one.
    testing::internal::CaptureStdout();
    RMessageBus bus(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_NE(bus.getRoute(RTopic::kRoom), nullptr);
    EXPECT_EQ(bus.getRoute(RTopic::kRoom)->className(), "RMsgRoomProcess");
    EXPECT_TRUE(bus.getRoute(RTopic::kRoom)->isInternal());
}

// A topic resolves to the processor of its longest registered prefix of whole segments.
TEST_F(RMessageBusTest, LongestPrefixRouting)
{
    testing::internal::CaptureStdout();
    RMessageBus bus(nullptr);
    testing::internal::GetCapturedStdout();
    // A null class means that no route fits. "v2:razuvoda:rooms:roomX" is not below
    // "v2:razuvoda:rooms:room", since "roomX" is a different segment, and falls back to the
    // engines' processor. With a trailing colon, "room" is a whole segment again and the room
    // processor gets it.
    const std::pair<std::string, const char *> cases[] = {
        {RTopic::kRoom, "RMsgRoomProcess"},
        {RTopic::kRoomShare, "RMsgRoomProcess"},
        {RTopic::kRoomSendImMsg, "RMsgRoomProcess"},
        {RTopic::kTermsName, "RMsgTermProcess"},
        {RTopic::kTerms, "RMsgTermProcess"},
        {RTopic::kAudiosTest, "RMsgAudioProcess"},
        {RTopic::kVideosMode, "RMsgVideoProcess"},
        {RTopic::kRoomStatesRecord, "RMsgRtcEnginesProcess"}, // "roomstates" is not "room"
        {RTopic::kRoomStatesWorkshopIdentity, "RMsgRtcEnginesProcess"},
        {RTopic::kQuality, "RMsgRtcEnginesProcess"},
        {RTopic::kRoot, "RMsgRtcEnginesProcess"},
        {"v2:razuvoda:rooms:roomX", "RMsgRtcEnginesProcess"},
        {"v2:razuvoda:rooms:room:", "RMsgRoomProcess"},
        {RTopic::kGroupsId, nullptr},
        {"v2", nullptr},
        {"", nullptr},
        {"v3:razuvoda:rooms:room", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        RMessageProcessorInterface *p = bus.getRoute(c.first);
        if (!c.second) {
            EXPECT_EQ(p, nullptr);
            slothjson::RMessage_t m = request(c.first);
            // A topic without a route is answered with 101, while the null message after the loop
            // gives 104.
            EXPECT_EQ(bus.handleMessage(&m).result.code, 101u);
            continue;
        }
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->className(), c.second);
        slothjson::RMessage_t m = request(c.first, 1);
        const slothjson::RMessageResponse_t r = bus.handleMessage(&m);
        EXPECT_EQ(r.result.code, 100u);
        // Checks the route a second way: getRoute named the processor, and now the answer shows
        // that handleMessage picked the same one.
        EXPECT_EQ(r.data, c.second);
    }
    EXPECT_EQ(bus.handleMessage(nullptr).result.code, 104u);
}

TEST_F(RMessageBusTest, AddingRoutes)
{
    testing::internal::CaptureStdout();
    RMessageBus bus(nullptr);
    testing::internal::GetCapturedStdout();
    // The return value tells three results apart. 2 means a shorter prefix already covers the
    // topic: kRoomsWs lies below the engines' route, so kRoomsWsMsg still resolves there despite
    // the class named here. 1 means a new prefix got its route, and 0 means there was no usable
    // processor.
    EXPECT_EQ(bus.addRoute(RTopic::kRoomsWs, "RMsgRoomProcess"), 2);
    EXPECT_EQ(bus.getRoute(RTopic::kRoomsWsMsg)->className(), "RMsgRtcEnginesProcess");
    EXPECT_EQ(bus.addRoute("groups", "NoSuchProcessor"), 0);
    EXPECT_EQ(bus.addRoute("groups", "RMessageRoute"), 0); // registered, but no processor
    // The cast selects the overload that takes an object; a bare nullptr could also match the one
    // that takes a class name.
    EXPECT_EQ(bus.addRoute("groups", static_cast<RMessageProcessorInterface *>(nullptr)), 0);

    // A processor added as an object stays the caller's.
    auto own = std::make_unique<hubtest::NamedProcessor>();
    own->setClassName("OwnGroups");
    EXPECT_EQ(bus.addRoute("groups", own.get()), 1);
    // Gives 2 although the same object is passed, because "groups" from the line before already
    // covers "groups:other".
    EXPECT_EQ(bus.addRoute("groups:other", own.get()), 2);
    EXPECT_EQ(bus.getRoute(RTopic::kGroupsIdTerminalsId), own.get());
    // The built-in room processor reports true in the first test, so this flag tells the bus's own
    // processors from added ones.
    EXPECT_FALSE(own->isInternal());
}

TEST_F(RMessageBusTest, BaseProcessorsAnswerUnableAndDispatchByAction)
{
    RMessageProcessor base;
    RMessageAppProcessor app;
    // The cast gives both list elements the same type, without which the initializer list could
    // not be deduced.
    for (RMessageProcessor *p : {&base, static_cast<RMessageProcessor *>(&app)}) {
        // 0, 1 and 2 reach the base get, update and remove; 5 and -1 match no action. The answer
        // is 101 in either case.
        for (int action : {0, 1, 2, 5, -1}) {
            slothjson::RMessage_t m = request("x", action);
            bool notify = true;
            EXPECT_EQ(p->handleMessage(&m, notify).result.code, 101u);
            // Reset to true for each call, so this shows that an unserved request leaves the flag
            // as it was.
            EXPECT_TRUE(notify);
        }
        bool notify = true;
        EXPECT_EQ(p->handleMessage(nullptr, notify).result.code, 104u);
    }
    EXPECT_EQ(base.getSignName(), "RMessageProcessor");
    RReflectBase *made = RReflectRegistry::instance().createObject("RMessageAppProcessor");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->className(), "RMessageAppProcessor");
    // The creator makes the object with new and the registry hands it out, so the caller has to
    // delete it.
    delete made;
}

// Subscriptions are exact endpoint texts, unlike routes.
TEST_F(RMessageBusTest, SubscribersAreToldBeforeAndAfterTheirExactEndpoint)
{
    testing::internal::CaptureStdout();
    RMessageBus bus(nullptr);
    testing::internal::GetCapturedStdout();
    RecordingSubscriber share({RTopic::kRoomShare}, "share");
    RecordingSubscriber room({RTopic::kRoom}, "room");
    bus.addSubscriber(&share);
    // Added twice on purpose: the expected list below holds one before and one after entry, not
    // two of each.
    bus.addSubscriber(&share); // once per notification all the same
    bus.addSubscriber(&room);
    bus.addSubscriber(nullptr);

    // This topic lies below the room prefix and would route there, but neither recorder lists its
    // exact text, so both stay empty.
    slothjson::RMessage_t video = request(RTopic::kRoomVideo);
    bus.handleMessage(&video);
    EXPECT_TRUE(share.calls().empty());
    EXPECT_TRUE(room.calls().empty());

    slothjson::RMessage_t m = request(RTopic::kRoomShare);
    bus.handleMessage(&m);
    EXPECT_EQ(share.calls(), (std::vector<std::string>{"share:befor:" + RTopic::kRoomShare,
                                                       "share:after:" + RTopic::kRoomShare}));
    EXPECT_TRUE(room.calls().empty());

    // With the data "silent" the request still answers 100, but the before notice is the only one
    // the subscriber gets.
    slothjson::RMessage_t silent = request(RTopic::kRoom, 0, "silent");
    EXPECT_EQ(bus.handleMessage(&silent).result.code, 100u);
    EXPECT_EQ(room.calls(), std::vector<std::string>{"room:befor:" + RTopic::kRoom});

    // Made from the share request, so it carries that endpoint; of the two recorders, the one for
    // the share topic alone hears it.
    slothjson::RMessageResponse_t published = RMessageTool::make_code_response(m, 100, "{}");
    RMessageSubscriberRegistry::instance().notifySubscribers(&published);
    EXPECT_EQ(share.published.load(), 1);
    EXPECT_EQ(room.published.load(), 0);
}

TEST_F(RMessageBusTest, UnsubscribedAndDestroyedSubscribersAreNeverCalled)
{
    testing::internal::CaptureStdout();
    RMessageBus bus(nullptr);
    testing::internal::GetCapturedStdout();
    RecordingSubscriber kept({RTopic::kTermsName}, "kept");
    // Two ways of leaving are compared here: this recorder is removed by call, and `gone` below by
    // its destructor.
    RecordingSubscriber removed({RTopic::kTermsName}, "removed");
    bus.addSubscriber(&kept);
    bus.addSubscriber(&removed);
    bus.removeSubscriber(&removed);
    {
        auto gone = std::make_unique<RecordingSubscriber>(
            std::vector<std::string>{RTopic::kTermsName}, "gone");
        bus.addSubscriber(gone.get());
        // Counts `kept` and `gone`; `removed` has already left. After the scope closes, one
        // remains.
        EXPECT_EQ(RMessageSubscriberRegistry::instance().subscriberCount(RTopic::kTermsName), 2u);
    }
    EXPECT_EQ(RMessageSubscriberRegistry::instance().subscriberCount(RTopic::kTermsName), 1u);

    slothjson::RMessage_t m = request(RTopic::kTermsName);
    bus.handleMessage(&m);
    slothjson::RMessageResponse_t published = RMessageTool::make_code_response(m, 100, "{}");
    RMessageSubscriberRegistry::instance().notifySubscribers(&published);
    // Three entries: before and after from the handled message, then the published response.
    EXPECT_EQ(kept.calls().size(), 3u);
    EXPECT_TRUE(removed.calls().empty());
}

// A subscriber that leaves from inside its own handler does not wait for itself.
TEST_F(RMessageBusTest, SubscriberMayLeaveFromItsOwnHandler)
{
    struct Leaver : RecordingSubscriber
    {
        using RecordingSubscriber::RecordingSubscriber;
        void befor(slothjson::RMessage_t *msg) override
        {
            // Recorded before leaving, so the list proves that the handler ran. The notification
            // is still in progress on this thread, and a removal that waited for it to finish
            // would never return.
            RecordingSubscriber::befor(msg);
            RMessageSubscriberRegistry::instance().removeSubscriber(this);
        }
    };
    testing::internal::CaptureStdout();
    RMessageBus bus(nullptr);
    testing::internal::GetCapturedStdout();
    Leaver leaver({RTopic::kAudiosTest}, "leaver");
    bus.addSubscriber(&leaver);
    slothjson::RMessage_t m = request(RTopic::kAudiosTest);
    bus.handleMessage(&m);
    bus.handleMessage(&m);
    // One entry for two messages: the after notice of the first is already withheld, and the
    // second reaches nobody.
    EXPECT_EQ(leaver.calls(), std::vector<std::string>{"leaver:befor:" + RTopic::kAudiosTest});
}

// Messages flow on several threads while subscribers come and go; a removed
// subscriber is destroyed right after removal, so a late call would be a use
// after free that the sanitizers report.
TEST_F(RMessageBusTest, SubscribersComeAndGoWhileMessagesFlow)
{
    testing::internal::CaptureStdout();
    RMessageBus bus(nullptr);
    testing::internal::GetCapturedStdout();
    // Atomic because the senders poll it while the test thread sets it.
    std::atomic<bool> done{false};
    std::vector<std::thread> senders;
    for (int t = 0; t < 3; ++t)
        senders.emplace_back([&] {
            while (!done) {
                // Built anew in the loop, so no two threads share a message that the bus may write
                // to.
                slothjson::RMessage_t m = request(RTopic::kVideosName);
                bus.handleMessage(&m);
            }
        });
    for (int i = 0; i < 300; ++i) {
        auto s =
            std::make_unique<RecordingSubscriber>(std::vector<std::string>{RTopic::kVideosName});
        bus.addSubscriber(s.get());
        // Gives the senders a chance to be inside a call to `s` when the removal starts, which is
        // the case under test.
        std::this_thread::yield();
        bus.removeSubscriber(s.get());
        // Taken after removeSubscriber has returned, by when a call in progress must have ended.
        // The number itself does not matter and may be 0; it just must not grow afterwards.
        const std::size_t before = s->calls().size();
        std::this_thread::yield();
        EXPECT_EQ(s->calls().size(), before);
    }
    // Must come before the joins, since the senders loop until they see it.
    done = true;
    for (auto &t : senders)
        t.join();
}

TEST_F(RMessageBusTest, MasterControlIsReachedThroughTheLatestBus)
{
    RRtcMasterControl ctrl;
    // Created before the bus and never given ctrl, so it can find the master control only by
    // looking it up when asked.
    RMessageProcessor p;
    testing::internal::CaptureStdout();
    {
        RMessageBus bus(&ctrl);
        // Ends the capture inside the scope, right after the constructor, so that failures
        // reported further down are not swallowed.
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(bus.masterControl(), &ctrl);
        EXPECT_EQ(p.masterControl(), &ctrl);
        EXPECT_EQ(bus.getRoute(RTopic::kRoom)->masterControl(), &ctrl);
    }
    EXPECT_EQ(p.masterControl(), nullptr); // the bus has gone
}

TEST_F(RMessageBusTest, FilterAndInterceptor)
{
    RMessageFilter f;
    f.setFilter({"a", "b"});
    EXPECT_TRUE(f.contains("a"));
    EXPECT_FALSE(f.contains("c"));
    RMessageInterceptor i;
    // The interceptor takes over the pointer it is given, so the filter must come from new and
    // must not be deleted here.
    i.setFilter(new RMessageFilter);
    i.setFilter(new RMessageFilter); // the first is freed
    EXPECT_NE(i.filter(), nullptr);
}

TEST(RMessageTopicsTest, ComposedTexts)
{
    // The texts are fixed letter by letter, spellings such as "sharepermissons" included: topics
    // are matched as text, so a tidied spelling would be a different topic.
    const std::pair<std::string, const char *> cases[] = {
        {RTopic::kRoomStatesRecord, "v2:razuvoda:rooms:roomstates:record"},
        {RTopic::kRoomStatesWorkshopIdentity, "v2:razuvoda:rooms:roomstatesworkshop:identity"},
        {RTopic::kRoomStatesLiveChanged, "v2:razuvoda:rooms:roomstates:live:changed"},
        {RTopic::kRoomStatesSharePermissonsTermination,
         "v2:razuvoda:rooms:roomstates:sharepermissons:termination"},
        {RTopic::kTermsHandDown, "v2:razuvoda:rooms:terms:handDown"},
        {RTopic::kAudiencesHandDown, "v2:razuvoda:rooms:audiences:handDown"},
        {RTopic::kRoomSendImMsg, "v2:razuvoda:rooms:room:id:ctrl:sendimmsg"},
        {RTopic::kRoomsWsMsg, "v2:razuvoda:rooms:ws:msg"},
        {RTopic::kLayoutsFilter, "v2:razuvoda:rooms:layouts:id:filter"},
        {RTopic::kAudiosQualityChange, "v2:razuvoda:devices:audios:id:qualitychange"},
        {RTopic::kAudiosVolumeChange, "v2:razuvoda:devices:audios:id:volumechange"},
        {RTopic::kVideosMode, "v2:razuvoda:devices:videos:mode"},
        {RTopic::kVideosPriority, "v2:razuvoda:devices:videos:id:priority"},
        {RTopic::kGroupsIdTerminalsId, "groups:id:terminals:id"},
        {RTopic::kPublic, "v2:razuvoda:rpublic"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.first, c.second);
}

// A request that arrives as envelope text reaches its processor through the
// bus, and its answer goes back as text.
TEST_F(RMessageBusTest, EnvelopeTextInAnswerTextOut)
{
    testing::internal::CaptureStdout();
    RMessageBus bus(nullptr);
    testing::internal::GetCapturedStdout();
    // The data field is itself JSON held in a string, which is why its quotes are escaped inside
    // the raw literal.
    const std::string text =
        R"({"header":{"id":77,"sign":"davevo","endpoint":"v2:razuvoda:rooms:terms:id:name","to":"razuvoda",)"
        R"("from":"davevo","traces":[],"schema":1,"action":1},"data":"{\"name\":\"n\"}"})";
    slothjson::RMessage_t request;
    ASSERT_TRUE(slothjson::load_from_string(text, request));
    const slothjson::RMessageResponse_t response = bus.handleMessage(&request);
    std::string answer;
    ASSERT_TRUE(slothjson::dump_to_string(response, answer));
    slothjson::RMessageResponse_t back;
    ASSERT_TRUE(slothjson::load_from_string(answer, back));
    // The answer keeps the request's id and swaps its ends: it came from "davevo" to "razuvoda"
    // and goes back the other way.
    EXPECT_EQ(back.header.id, 77u);
    EXPECT_EQ(back.header.to, "davevo");
    EXPECT_EQ(back.header.from, "razuvoda");
    EXPECT_EQ(back.result.code, 100u);
    // The topic "v2:razuvoda:rooms:terms:id:name" was resolved by its terms prefix, and the name
    // survives the round trip through text.
    EXPECT_EQ(back.data, "RMsgTermProcess");
}
