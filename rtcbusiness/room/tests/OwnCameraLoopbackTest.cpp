// The own camera in a meeting over the real engine, the local HTTPS stand-in
// and the loopback call server, with the configuration a test folder holds
// (as beside the built programs: no user settings file, so the settings
// name no camera model and no video profile): turned on from the meeting
// window, it opens at the profile the window's request carries, not at the
// smallest one.

#include "rtcbusiness/facade/tests/FacadeFixture.h"

#include "platform/videocapture/GalmerinSyntheticCameras.h"
#include "rtcbusiness/facade/RVideoDeviceMgr.h"
#include "rtcbusiness/facade/RVideoStreamMgr.h"
#include "testsupport/HttpServer.h"

#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <string>

using facadetest::RecordingRoom;
using rudvane::RResult;
using testsupport::HttpServer;

TEST(OwnCameraLoopback, TheMeetingsCameraOpensAtTheProfileItIsTurnedOnWith)
{
    QTemporaryDir dir;
    HttpServer server{HttpServer::Mode::Https};
    ASSERT_NO_FATAL_FAILURE(
        facadetest::serveLoopbackJoin(dir, server, facadetest::loopbackJoinAnswer()));
    galmerinmodule::GalmerinSyntheticCameras::set({{"cam-x", "Camera X"}});
    std::promise<void> opened;
    std::atomic<bool> once{false};
    galmerinmodule::GalmerinSyntheticCameras::setStartHook([&](const std::string &id) {
        if (id == "cam-x" && !once.exchange(true))
            opened.set_value();
    });
    RecordingRoom room;
    // The library and the cameras go however the test ends.
    struct Library
    {
        ~Library()
        {
            galmerinmodule::GalmerinSyntheticCameras::setStartHook(nullptr);
            galmerinmodule::GalmerinSyntheticCameras::reset();
            if (facade)
                destroyCorvendEngine();
            ::unsetenv("QUENLOR_APP_DIR");
        }
        rudvane::RRazUvodaEngine *facade = nullptr;
    } library;
    ASSERT_NO_FATAL_FAILURE(facadetest::initLoopbackFacade(library.facade, dir, server, &room));
    rudvane::RRazUvodaEngine *facade = library.facade;
    rudvane::RRoomConfiguration config;
    config.userId = 5001;
    config.userName = "me";
    config.domains = server.baseUrl();
    ASSERT_TRUE(facade->joinRoom("token", "8001", config).bSuccess);
    ASSERT_TRUE(room.waitFor("join"));
    ASSERT_TRUE(room.last("join").result.bSuccess) << room.last("join").result.iErrorCode;

    const RResult on = facade->getVideoStreamMgr()->unmuteVideo(0);
    ASSERT_TRUE(on.bSuccess) << on.iErrorCode << " " << on.strErrorReason;
    ASSERT_EQ(opened.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready)
        << "the camera did not open";
    rudvane::RVideoDeviceProfile profile;
    ASSERT_TRUE(facade->getVideoDeviceMgr()->getCurrentDeviceProfile(profile).bSuccess);
    EXPECT_EQ(profile.width, 1280);
    EXPECT_EQ(profile.height, 720);
}
