/*
 * Checks that results reported by the meeting client become envelopes for the plug-ins. Each table
 * row makes one callback on an RDaveVOClientTransform from a separate thread; the transform passes
 * the result to an RAppProcess, whose messageReceived signal is collected on the main thread. The
 * transform needs setClientCallBack before it has a bridge to post to, and the last lines cover
 * one that was not given any.
 */
#include "programs/main/bridge/RDaveVOClientTransform.h"
#include "messages/RMessageResult_t.h"
#include "messages/RMessage_t.h"
#include "programs/main/bridge/RAppProcess.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

namespace {

// One expected envelope. The data is compared as text, so the order of members and the spacing of
// its JSON matter.
struct Post
{
    const char *endpoint;
    int action;
    const char *data;
};

// An empty posts list is an expectation too: the callback must push nothing.
struct TransformCase
{
    const char *name;
    std::function<void(RDaveVOClientTransform &)> call;
    std::vector<Post> posts;
};

TEST(RDaveVOClientTransformTest, MeetingClientResultsReachThePlugInsAsPosts)
{
    // Captured by reference in the join row, so it has to outlive the loop. Its roomId becomes the
    // "des" of the successful join.
    RRoomInfo room;
    room.roomId = "9001";
    room.confId = "c1";
    const std::vector<TransformCase> cases = {
        {"failed join",
         [](RDaveVOClientTransform &t) {
             // The posted code is a base plus the error code: 105100001 + 5 = 105100006.
             t.joinMeetingCallback(RResult{false, 5, "busy"}, nullptr);
         },
         {{"action:conference:enter", 1, R"({"code":105100006,"des":"busy"})"}}},
        // The error code is the service's: one the page's code cannot carry (it
        // reads the last five digits) is no code, never a joined meeting nor an
        // overflow.
        {"refusal with a code that would read as joined",
         [](RDaveVOClientTransform &t) {
             // Added to the base, this code would give 100, which is the code for a joined
             // meeting; the bare base is expected instead.
             t.joinMeetingCallback(RResult{false, -105099901, ""}, nullptr);
         },
         {{"action:conference:enter", 1, R"({"code":105100001,"des":""})"}}},
        {"refusal with the largest code",
         [](RDaveVOClientTransform &t) {
             // The largest 32-bit signed value, so adding the base would overflow an int.
             t.joinMeetingCallback(RResult{false, 2147483647, "x"}, nullptr);
         },
         {{"action:conference:enter", 1, R"({"code":105100001,"des":"x"})"}}},
        {"refusal with a six-digit code",
         [](RDaveVOClientTransform &t) {
             // The sum would be 105240006, whose last five digits are the same as for code 40005,
             // so the number could not be told apart.
             t.joinMeetingCallback(RResult{false, 140005, ""}, nullptr);
         },
         {{"action:conference:enter", 1, R"({"code":105100001,"des":""})"}}},
        {"join",
         [&room](RDaveVOClientTransform &t) {
             t.joinMeetingCallback(RResult{true, 0, ""}, &room);
         },
         {{"action:conference:enter", 1, R"({"code":100,"des":"9001"})"}}},
        {"failed leave",
         [](RDaveVOClientTransform &t) {
             // Unlike a failed join, a failed leave posts a fixed 101; the code 3 is not passed
             // on, just the text.
             t.leaveMeetingCallback(RResult{false, 3, "gone"});
         },
         {{"conferences:id", 2, R"({"code":101,"des":"gone"})"}}},
        {"leave",
         [](RDaveVOClientTransform &t) {
             t.leaveMeetingCallback(RResult{true, 0, ""});
         },
         {{"conferences:id", 2, R"({"code":100,"des":""})"}}},
        {"meeting left",
         [](RDaveVOClientTransform &t) { t.conferenceLeftCallback(1, 2, QStringLiteral("ended")); },
         {{"conferences:id", 2, R"({"code":100,"des":"ended"})"}}},
        {"end",
         [](RDaveVOClientTransform &t) {
             // Ending a meeting successfully produces no post of its own.
             t.endMeetingCallback(RResult{true, 0, ""});
         },
         {}},
        {"push channel down",
         [](RDaveVOClientTransform &t) { t.pushServerIsConnectedCallback(false); },
         {{"endpoint:ws:status:heart:error", 1, R"({"value":false})"}}},
        {"quit cancelled",
         [](RDaveVOClientTransform &t) { t.cancelAppQuitConferenceCallback(); },
         {{"conferences:id:states:cancelquitconference", 1, ""}}},
        {"channel not started",
         [](RDaveVOClientTransform &t) { t.ipcNotStartCallback(7); },
         {{"conferences:ipc:notstart", 1, R"({"code":7,"des":""})"}}},
        {"invitation without the business",
         [](RDaveVOClientTransform &t) { t.showInviteWgtCallback(R"({"username":"u"})"); },
         {}},
    };
    for (const TransformCase &c : cases) {
        // Declared before the transform that points to it, so it is destroyed after it.
        RAppProcess bridge;
        RDaveVOClientTransform transform;
        transform.setClientCallBack(&bridge);
        std::vector<std::string> pushes;
        QObject context;
        // The context object lives on the main thread, so the lambda runs there and pushes needs
        // no lock.
        QObject::connect(&bridge, &RQtProcess::messageReceived, &context,
                         [&pushes](const std::string &text) { pushes.push_back(text); });
        // The meeting client reports from a thread of its own.
        std::thread client([&] { c.call(transform); });
        client.join();
        if (c.posts.empty()) {
            // Absence cannot be waited for. The client thread has ended, so a push it queued is
            // already pending and one pass over the events would reveal it.
            QCoreApplication::processEvents();
            EXPECT_TRUE(pushes.empty()) << c.name;
            continue;
        }
        // Waits for at least the expected number; the exact comparison that follows then reports a
        // surplus push.
        ASSERT_TRUE(QTest::qWaitFor([&] { return pushes.size() >= c.posts.size(); }, 20000))
            << c.name;
        ASSERT_EQ(pushes.size(), c.posts.size()) << c.name;
        for (size_t i = 0; i < c.posts.size(); ++i) {
            slothjson::RMessage_t msg;
            ASSERT_TRUE(slothjson::load_from_string(pushes[i], msg)) << c.name;
            EXPECT_EQ(msg.header.endpoint, c.posts[i].endpoint) << c.name;
            EXPECT_EQ(msg.header.action, c.posts[i].action) << c.name;
            // Recipient and sender are the same for the posts of all rows, so they are not part of
            // the table.
            EXPECT_EQ(msg.header.to, "client") << c.name;
            EXPECT_EQ(msg.header.from, "davevo") << c.name;
            EXPECT_EQ(msg.data, c.posts[i].data) << c.name;
        }
    }
    // No bridge is set on this one, so the push callback has to return false.
    RDaveVOClientTransform alone;
    EXPECT_FALSE(alone.pushServerRecvMsgCallback("{}"));
    alone.joinMeetingCallback(RResult{true, 0, ""}, nullptr); // no bridge: nothing, no crash
}

} // namespace
