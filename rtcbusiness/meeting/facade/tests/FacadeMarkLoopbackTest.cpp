// Marks on a shared screen between the facade and the loopback call server,
// over the real engine: the own terminal's mark reaches the call server as a
// screen label with its fields, and a simulated terminal's mark comes back
// to the share callback with that terminal as its sender.

#include "platform/callserver/client/LoopbackFostrel.h"
#include "platform/callserver/client/LoopbackRecorder.h"
#include "platform/corelib/RMutex.h"
#include "rtcbusiness/meeting/facade/RRScreenShareMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/meeting/facade/RScreenShareCallBack.h"
#include "rtcbusiness/meeting/facade/tests/FacadeFixture.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "testsupport/HttpServer.h"

#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <vector>

using facadetest::RecordingRoom;
using rudvane::RAnnotationInfo;
using rudvane::RResult;
using testsupport::HttpServer;

namespace {

// Upper bound for a wait, not a delay: a wait ends as soon as its condition holds, so the full 30
// seconds pass only when something failed to arrive.
constexpr std::chrono::seconds kLimit{30};

// The share callback's marks, as the facade delivers them (on its threads).
class RecordingMarks : public rudvane::RScreenShareCallBack
{
public:
    // Adds the mark under the lock before notifying, so a woken waiter finds it already counted.
    void onAnnotationConfirm(const RAnnotationInfo &info) override
    {
        Zq::RMutexLocker guard(m_lock);
        m_marks.push_back(info);
        m_changed.notify_all();
    }
    // Waits for a total, not for the next mark: marks that came before the call count too, and
    // more than asked for is also a success. False means the limit ran out.
    bool waitFor(size_t count)
    {
        Zq::RUniqueLock lock(m_lock);
        // The predicate runs with the lock held by wait_for, but thread-safety analysis looks at a
        // lambda as a function of its own and would not see that, so it is switched off here.
        return lock.wait_for(m_changed, kLimit, [&]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
            return m_marks.size() >= count;
        });
    }
    // Returns a copy made under the lock, so callers can index it while further marks arrive on
    // other threads.
    std::vector<RAnnotationInfo> marks() const
    {
        Zq::RMutexLocker guard(m_lock);
        return m_marks;
    }

private:
    // Mutable because the const marks() has to lock it.
    mutable Zq::RMutex m_lock;
    std::condition_variable m_changed;
    std::vector<RAnnotationInfo> m_marks ZQ_GUARDED_BY(m_lock);
};

// Brings each test to a joined meeting with one simulated terminal in it, and takes the engine
// down again afterwards.
class MarkLoopback : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Switched on before the facade starts and off after the engine is destroyed, so the
        // setting covers the whole call and does not carry over into later tests.
        IFOSTREL::LoopbackRecorder::setEnabled(true);
        // A fatal failure inside a helper returns from that helper alone; the macro makes SetUp
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(
            facadetest::serveLoopbackJoin(m_dir, m_server, facadetest::loopbackJoinAnswer()));
        ASSERT_NO_FATAL_FAILURE(facadetest::initLoopbackFacade(facade, m_dir, m_server, &room));
        // Registered before the join, so no mark can arrive without a receiver.
        facade->getScreenShareMgr()->setCallBack(&marks);
        rudvane::RRoomConfiguration config;
        config.userId = 5001;
        config.userName = "me";
        config.domains = m_server.baseUrl();
        ASSERT_TRUE(facade->joinRoom("token", "8001", config).bSuccess);
        // The result of joinRoom is not yet the end of the join; that is reported through the room
        // callback, and the call server object is fetched after it.
        ASSERT_TRUE(room.waitFor("join"));
        mc = IFOSTREL::LoopbackFostrel::newest();
        ASSERT_NE(mc, nullptr);
        // The returned id, not 6001, is what the tests use to send marks as Bob and expect as the
        // sender. Waiting for userJoin makes sure the facade knows him before he draws.
        bob = mc->addBot(6001, "Bob");
        ASSERT_TRUE(room.waitFor("userJoin"));
    }
    void TearDown() override
    {
        // The callback is cleared while the facade still exists; destroying the engine first would
        // leave this pointer dangling.
        facade->getScreenShareMgr()->setCallBack(nullptr);
        destroyCorvendEngine();
        ::unsetenv("QUENLOR_APP_DIR");
        IFOSTREL::LoopbackRecorder::setEnabled(false);
    }

    QTemporaryDir m_dir;
    HttpServer m_server{HttpServer::Mode::Https};
    // The engine holds pointers to room and marks, so they are members and outlive the engine that
    // TearDown destroys.
    RecordingRoom room;
    RecordingMarks marks;
    rudvane::RRazUvodaEngine *facade = nullptr;
    IFOSTREL::LoopbackFostrel *mc = nullptr;
    int bob = 0;
};

} // namespace

TEST_F(MarkLoopback, OurMarkReachesTheCallServerWithItsFields)
{
    RAnnotationInfo info;
    info.userId = 5001;
    info.operateType = 1;
    info.labelType = 2;
    info.labelSize = 3;
    info.labelColor = 0x0000FF;
    info.lineType = 3;
    info.leftUpX = 128;
    // This and 360.25 are exact in a float, so their text form can be compared character by
    // character later.
    info.leftUpY = 72.5f;
    info.rightDownX = 640;
    info.rightDownY = 360.25f;
    info.resolutionX = 1280;
    info.resolutionY = 720;
    info.markNum = 4;
    const RResult sent = facade->getScreenShareMgr()->sendAnnotation(info);
    ASSERT_TRUE(sent.bSuccess) << sent.iErrorCode << " " << sent.strErrorReason;
    // sendAnnotation returns before the command is known to have arrived, so the command list is
    // read only after this wait.
    ASSERT_TRUE(mc->waitFor("AddScreenLabel", 1, kLimit));
    IFOSTREL::LoopbackCommand label;
    // Other commands of the call are in the list too, so the mark is picked by name; the last
    // match wins, and just one was sent.
    for (const IFOSTREL::LoopbackCommand &c : mc->commands())
        if (c.name == "AddScreenLabel")
            label = c;
    // The call server hears the mark from the own terminal.
    EXPECT_EQ(label.termid, mc->ownTermId());
    EXPECT_EQ(label.num("operatetype"), 1);
    // The mark number travels as the label's id. The key must be spelled as the command spells it.
    EXPECT_EQ(label.num("lableid"), 4);
    EXPECT_EQ(label.num("labletype"), 2);
    EXPECT_EQ(label.num("lablesize"), 3);
    EXPECT_EQ(label.num("lablecolor"), 0x0000FF);
    EXPECT_EQ(label.num("linetype"), 3);
    // Coordinates arrive as text and unscaled: 128 on a width of 1280 stays "128", without a
    // decimal part, and is not turned into a fraction.
    EXPECT_EQ(label.str("leftuppoints_x"), "128");
    EXPECT_EQ(label.str("leftuppoints_y"), "72.5");
    EXPECT_EQ(label.str("rightdownpoints_x"), "640");
    EXPECT_EQ(label.str("rightdownpoints_y"), "360.25");
    EXPECT_EQ(label.num("resolution_x"), 1280);
    EXPECT_EQ(label.num("resolution_y"), 720);
}

TEST_F(MarkLoopback, APeersMarkArrivesWithTheTerminalTheCallServerNamed)
{
    IFOSTREL::ScreenLabelRecord label;
    label.labelterid = 424242; // what the peer wrote: not who sent it
    label.operatetype = 1;
    label.labletype = 3;
    label.lablesize = 5;
    label.lablecolor = 0xFF0000;
    label.linetype = 1;
    label.leftuppoints_x = 10;
    label.leftuppoints_y = 20;
    label.rightdownpoints_x = 300;
    label.rightdownpoints_y = 200;
    label.resolution_x = 1920;
    label.resolution_y = 1080;
    ASSERT_TRUE(mc->botMark(bob, label));
    ASSERT_TRUE(marks.waitFor(1));
    // Index 0 exists because the wait above is fatal if no mark came.
    RAnnotationInfo got = marks.marks()[0];
    // The id in the label, 424242, is ignored in favour of the terminal that sent it.
    EXPECT_EQ(got.userId, bob);
    EXPECT_EQ(got.operateType, 1);
    EXPECT_EQ(got.labelType, 3);
    EXPECT_EQ(got.labelSize, 5);
    EXPECT_EQ(got.labelColor, 0xFF0000);
    EXPECT_EQ(got.lineType, 1);
    EXPECT_FLOAT_EQ(got.leftUpX, 10);
    EXPECT_FLOAT_EQ(got.rightDownY, 200);
    EXPECT_EQ(got.resolutionX, 1920);
    EXPECT_EQ(got.resolutionY, 1080);

    // Undo and clear come the same way; an unknown terminal sends nothing.
    IFOSTREL::ScreenLabelRecord undo;
    // Only the operation is set; the mark is still delivered with its sender.
    undo.operatetype = 2;
    ASSERT_TRUE(mc->botMark(bob, undo));
    IFOSTREL::ScreenLabelRecord clear;
    clear.operatetype = 3;
    ASSERT_TRUE(mc->botMark(bob, clear));
    EXPECT_FALSE(mc->botMark(bob + 1000, clear));
    // Marks add up over the test, so 3 means the first mark, the undo and the clear. The indexes
    // below rely on them arriving in the order they were sent.
    ASSERT_TRUE(marks.waitFor(3));
    EXPECT_EQ(marks.marks()[1].operateType, 2);
    EXPECT_EQ(marks.marks()[2].operateType, 3);
    EXPECT_EQ(marks.marks()[2].userId, bob);
}
