// The own camera in a meeting over the real engine, the local HTTPS stand-in
// and the loopback call server, with the configuration a test folder holds
// (as beside the built programs: no user settings file, so the settings
// name no camera model and no video profile): turned on from the meeting
// window, it opens at the profile the window's request carries, not at the
// smallest one, and stays open when the join's own camera set-up (which the
// terminal list starts, and which here would leave the camera off) comes
// after the user's choice. A camera that is not open has no profile.

#include "rtcbusiness/meeting/facade/tests/FacadeFixture.h"

#include "platform/videocapture/GalmerinSyntheticCameras.h"
#include "rtcbusiness/meeting/facade/RVideoDeviceMgr.h"
#include "rtcbusiness/meeting/facade/RVideoStreamMgr.h"
#include "testsupport/HttpServer.h"

#include <QTemporaryDir>

#include <cstdlib>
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
    RecordingRoom room;
    // The library and the cameras go however the test ends.
    struct Library
    {
        ~Library()
        {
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

    rudvane::RVideoDeviceMgr *devices = facade->getVideoDeviceMgr();
    rudvane::RVideoDeviceProfile profile;
    EXPECT_FALSE(devices->getCurrentDeviceProfile(profile).bSuccess)
        << "no camera is open yet: " << profile.width << "x" << profile.height;

    // The unmute's answer comes once the camera runs with its frames' target
    // in place: that answer is the camera open at its profile.
    const RResult on = facade->getVideoStreamMgr()->unmuteVideo(0);
    ASSERT_TRUE(on.bSuccess) << on.iErrorCode << " " << on.strErrorReason;
    profile = rudvane::RVideoDeviceProfile();
    ASSERT_TRUE(devices->getCurrentDeviceProfile(profile).bSuccess) << "the camera is not open";
    EXPECT_EQ(profile.width, 1280);
    EXPECT_EQ(profile.height, 720);

    // The terminal list has been through the join's camera set-up by the time
    // its report arrives; whichever came first, the camera the user turned
    // on is still on.
    ASSERT_TRUE(room.waitFor("userList"));
    profile = rudvane::RVideoDeviceProfile();
    ASSERT_TRUE(devices->getCurrentDeviceProfile(profile).bSuccess)
        << "the join's set-up closed the camera the user turned on";
    EXPECT_EQ(profile.width, 1280);
    EXPECT_EQ(profile.height, 720);
}
