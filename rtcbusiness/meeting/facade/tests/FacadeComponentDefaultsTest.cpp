// The room-control operations the library's components carry out, once
// the components are gone (the plug-in manager released under a living
// facade): each refuses with 103 "nonsupport", the int ones with 103, and
// nothing reaches the engine; with the components they reach it.

#include "rtcbusiness/meeting/facade/tests/FacadeFixture.h"

#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "rtcbusiness/meeting/facade/RVideoDeviceMgr.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"

#include <functional>
#include <string>
#include <vector>

using namespace facadetest;
using Zq::RRtc::RRtcPluginMgr;

namespace {

// Pairs a name for the trace with a call to be made later: the tests build their rows while the
// components exist and run them once these are gone.
struct OperationRow
{
    const char *name;
    std::function<rudvane::RResult()> call;
};

// Each operation refuses with 103 "nonsupport".
void expectEachRefuses(const std::vector<OperationRow> &rows)
{
    // The flag, the code and the text are checked for each row, so a call that fails for another
    // reason does not pass as unsupported.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const rudvane::RResult r = row.call();
        EXPECT_FALSE(r.bSuccess);
        EXPECT_EQ(r.iErrorCode, 103);
        EXPECT_EQ(r.strErrorReason, "nonsupport");
    }
}

} // namespace

TEST_F(FacadeTest, ComponentOperationsWithoutTheirComponentRefuse)
{
    // The manager is fetched before the components are released and used afterwards, so it has to
    // cope with their disappearing during its life.
    rudvane::RRoomControlMgr *mgr = facade->getRoomControlMgr();
    ASSERT_NE(mgr, nullptr);
    // Building the rows calls nothing yet. setTransEnable is listed with 1 and 2 so that both
    // arguments are shown to refuse.
    const std::vector<OperationRow> rows = {
        {"connectAudio", [&] { return mgr->connectAudio(false); }},
        {"disConnectAudio", [&] { return mgr->disConnectAudio(); }},
        {"startMediaStats", [&] { return mgr->startMediaStats(); }},
        {"stopMediaStats", [&] { return mgr->stopMediaStats(); }},
        {"setMediaStatsObserver", [&] { return mgr->setMediaStatsObserver(nullptr); }},
        {"setRealTimeSubTitlePower", [&] { return mgr->setRealTimeSubTitlePower(2); }},
        {"setTransEnable 1", [&] { return mgr->setTransEnable(1); }},
        {"setTransEnable 2", [&] { return mgr->setTransEnable(2); }},
        {"setVideoControlCmd",
         [&] { return mgr->setVideoControlCmd(6001, rudvane::eRVideoCtrlCmd(1)); }},
        {"setVideoCtrlPower", [&] { return mgr->setVideoCtrlPower(rudvane::eRVideoPower(2)); }},
        {"reqVideoControl", [&] { return mgr->reqVideoControl(6001, rudvane::eRVideoCtrlOp(1)); }},
        {"rspVideoControlApply", [&] { return mgr->rspVideoControlApply(6001, true); }},
        {"setRoomReConnectInfo",
         [&] { return mgr->setRoomReConnectInfo(rudvane::RReConnectInfo()); }},
    };
    // With its component the statistics switch reaches the engine.
    const int before = engine.callCount("startMediaStats");
    // This is the counter-check: without it, the later finding that nothing reached the engine
    // would also hold if the operation never got there at all.
    mgr->startMediaStats();
    // The comparison is made now, while the component exists, and expected at the end of the test.
    const bool reachedEngine = engine.callCount("startMediaStats") > before;

    RRtcPluginMgr::release();
    // The manager instance can still be asked after the release; it must hand out null components,
    // otherwise the refusals below would prove nothing.
    ASSERT_EQ(RRtcPluginMgr::instance()->getRoomComponet(), nullptr);
    ASSERT_EQ(RRtcPluginMgr::instance()->getTermComponet(), nullptr);
    ASSERT_EQ(RRtcPluginMgr::instance()->getVideoComponet(), nullptr);
    // The record is taken after the release, so the counter-check's call and whatever the release
    // itself caused are not blamed on the refused operations.
    const std::vector<std::string> calls = engine.calls();
    expectEachRefuses(rows);
    // These two return a bare int, so the code is all that can be checked; there is no text to go
    // with it.
    EXPECT_EQ(mgr->CancelReConnect(), 103);
    EXPECT_EQ(mgr->GotoReConnect(), 103);
    // A bool cannot carry the refusal, so without the component the answer is plainly false.
    EXPECT_FALSE(mgr->getIsDisConnectAudio());
    EXPECT_EQ(engine.calls(), calls) << "nothing reached the engine";
    EXPECT_TRUE(reachedEngine);
}

// The camera operations once the video component is gone: each refuses
// with 103 "nonsupport" and fills nothing, rather than a success with
// nothing done.
TEST_F(FacadeTest, CameraOperationsWithoutTheVideoComponentRefuse)
{
    rudvane::RVideoDeviceMgr *devices = facade->getVideoDeviceMgr();
    ASSERT_NE(devices, nullptr);
    rudvane::RVideoDeviceProfile profile;
    // Here the 99 must survive. That differs from a present component with no camera chosen, where
    // the same call fails but sets the size to 0.
    profile.width = profile.height = 99;
    // The profile is captured by reference, so the check after the loop sees whatever the refused
    // call wrote to it.
    const std::vector<OperationRow> rows = {
        {"startPreview",
         [&] { return devices->startPreview("cam-a", nullptr, VimoroRtc::kZQProfile640x360); }},
        {"stopPreview", [&] { return devices->stopPreview("cam-a"); }},
        {"setEnableLocalMirror", [&] { return devices->setEnableLocalMirror("cam-a", true); }},
        {"setEnableSendMirror", [&] { return devices->setEnableSendMirror("cam-a", true); }},
        {"getCurrentDeviceProfile", [&] { return devices->getCurrentDeviceProfile(profile); }},
    };
    RRtcPluginMgr::release();
    ASSERT_EQ(RRtcPluginMgr::instance()->getVideoComponet(), nullptr);
    // Taken after the release, so the comparison at the end covers the refused calls alone.
    const std::vector<std::string> calls = engine.calls();
    expectEachRefuses(rows);
    EXPECT_EQ(profile.width, 99) << "nothing was read";
    EXPECT_EQ(engine.calls(), calls) << "nothing reached the engine";
}
