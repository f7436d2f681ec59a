/*
 * Pins down two promises of the facade's plain types, with no engine or service running: the
 * values a freshly made record holds, and that callback classes can be used without overriding
 * anything. Records are built without arguments and read back; callbacks are called through their
 * base classes, so the base's own bodies run.
 */
#include "rtcbusiness/meeting/facade/LurmontCallBack.h"
#include "rtcbusiness/meeting/facade/RAudioDevCallBack.h"
#include "rtcbusiness/meeting/facade/RAudioDeviceMgr.h"
#include "rtcbusiness/meeting/facade/RNetWorkCallback.h"
#include "rtcbusiness/meeting/facade/RNetWorkMgr.h"
#include "rtcbusiness/meeting/facade/RRScreenShareMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "rtcbusiness/meeting/facade/RScreenShareCallBack.h"
#include "rtcbusiness/meeting/facade/RVideoDevCallBack.h"
#include "rtcbusiness/meeting/facade/RVideoDeviceMgr.h"
#include "rtcbusiness/meeting/facade/RVideoStreamCallBack.h"
#include "rtcbusiness/meeting/facade/RVideoStreamMgr.h"
#include "rtcbusiness/shared/components/RRoomCallBack.h"

#include <gtest/gtest.h>

using namespace rudvane;

// The defaults the user interface relies on when it fills only some fields.
TEST(FacadeRecordsTest, DefaultsAreThoseTheCallerExpects)
{
    // A const object without an initializer compiles only if its type supplies its own defaults,
    // so this line checks that too.
    const RResult result;
    EXPECT_TRUE(result.bSuccess);
    EXPECT_EQ(result.iErrorCode, 0);
    EXPECT_TRUE(result.strErrorReason.empty());

    const RInitInfo init;
    EXPECT_TRUE(init.enableLog);
    EXPECT_FALSE(init.edgeGroup);
    EXPECT_FALSE(init.supportServer6);
    EXPECT_TRUE(init.createHubFirst);
    EXPECT_EQ(init.userId, 0);

    const RUserInfo user;
    EXPECT_EQ(user.videoPw, 3);
    EXPECT_EQ(user.audioState, eRDevNone);
    EXPECT_FALSE(user.isOnLine);
    EXPECT_TRUE(user.listVideoInfo.empty());
}

// A callback that overrides nothing takes every report as a no-op and
// leaves the share-audio buffer alone.
TEST(FacadeRecordsTest, CallbacksThatOverrideNothingAcceptEveryReport)
{
    // Defining an object of this empty type compiles only while the base has no pure virtual
    // method.
    struct Room : RRoomCallBack
    {
    } room;
    RRoomCallBack &r = room;
    r.onRoomJoinConfirm(RResult{false, 4, ""}, RRoomInfo());
    r.onSetCoHostResult(eRCoHostCtrlOp(1), RResult());
    struct Share : RScreenShareCallBack
    {
    } share;
    // Non-zero letters, so a default that filled the buffer with silence would change the first
    // byte.
    char buffer[4] = {'a', 'b', 'c', 'd'};
    static_cast<RScreenShareCallBack &>(share).onNeedAudioData(buffer, 4);
    EXPECT_EQ(buffer[0], 'a');
}
