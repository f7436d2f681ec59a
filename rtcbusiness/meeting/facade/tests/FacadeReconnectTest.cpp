// The room component's own reconnect (ReAutoConnect) over the facade's real
// room component and room callback, its waits on the manual clock: each
// attempt after the reconnect interval while the room is reconnecting, until
// the count, the engine's -13 or a join that the engine takes.

#include "rtcbusiness/meeting/facade/tests/FacadeFixture.h"

#include <thread>

using namespace facadetest;
using Zq::RRtc::RoomIdle;
using Zq::RRtc::RoomReconnecting;

namespace {

class Reconnect : public FacadeTest
{
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(joinConfirmed());
        component()->setClock(&clock);
        VimoroRtc::ZQReConnectInfo info;
        info.countNum = 2;
        info.interval = 3;
        component()->setRoomReConnectInfo(info);
        component()->setReConnectCurrentNumLocal(0);
        component()->setRoomState(RoomReconnecting);
        room.clear();
    }
    // Until the worker holds no attempt (a bounded count of yields).
    void settle()
    {
        for (int i = 0; i < 1000000 && component()->attemptsPending(); ++i)
            std::this_thread::yield();
        EXPECT_FALSE(component()->attemptsPending());
    }
    // Lets the next attempt's wait of the interval pass; true when it came.
    bool nextAttempt(size_t joins)
    {
        clock.waitForSleepers(1);
        clock.advance(3000);
        return engine.waitForJoins(joins);
    }
};

} // namespace

// Refused attempts follow each other up to the count, then the callback
// hears that reconnecting failed (2) and no attempt follows.
TEST_F(Reconnect, RefusedAttemptsGoOnToTheCountThenReportTheFailure)
{
    engine.setJoinResult(-5);
    const size_t before = engine.joins().size();
    EXPECT_TRUE(component()->ReAutoConnect());
    ASSERT_TRUE(nextAttempt(before + 1));
    ASSERT_TRUE(nextAttempt(before + 2));
    ASSERT_TRUE(room.waitFor("reconnect"));
    EXPECT_EQ(room.last("reconnect").value, 2);
    EXPECT_EQ(component()->getReConnectCurrentNumLocal(), 2);
    settle();
    EXPECT_EQ(engine.joins().size(), before + 2);
    EXPECT_EQ(component()->getRoomState(), RoomReconnecting);
}

// A join the engine takes ends the attempts (its answer comes as a join's);
// the engine's -13 ends them with that code and the room idle.
TEST_F(Reconnect, ATakenJoinOrTheEnginesRefusalEndsTheAttempts)
{
    const struct
    {
        int result;
        int state;
        bool reply;
    } rows[] = {{0, RoomReconnecting, false}, {-13, RoomIdle, true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.result);
        room.clear();
        component()->setReConnectCurrentNumLocal(0);
        component()->setRoomState(RoomReconnecting);
        engine.setJoinResult(row.result);
        const size_t before = engine.joins().size();
        EXPECT_TRUE(component()->ReAutoConnect());
        ASSERT_TRUE(nextAttempt(before + 1));
        if (row.reply) {
            ASSERT_TRUE(room.waitFor("join"));
            EXPECT_EQ(room.last("join").result.iErrorCode, -13);
        }
        settle();
        EXPECT_EQ(engine.joins().size(), before + 1);
        EXPECT_EQ(component()->getRoomState(), row.state);
        EXPECT_EQ(component()->getReConnectCurrentNumLocal(), 1);
    }
}

// Outside reconnecting nothing is attempted, and a room that stops
// reconnecting during the wait makes no attempt.
TEST_F(Reconnect, NothingIsAttemptedOutsideReconnecting)
{
    const size_t before = engine.joins().size();
    component()->setRoomState(RoomIdle);
    EXPECT_TRUE(component()->ReAutoConnect());
    EXPECT_FALSE(component()->attemptsPending());

    component()->setRoomState(RoomReconnecting);
    EXPECT_TRUE(component()->ReAutoConnect());
    clock.waitForSleepers(1);
    component()->setRoomState(RoomIdle);
    clock.advance(3000);
    settle();
    EXPECT_EQ(engine.joins().size(), before);
    EXPECT_EQ(component()->getReConnectCurrentNumLocal(), 0);
}
