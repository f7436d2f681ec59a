// Steering a camera: the local one moves at once, another user's gets the
// camera-control text that its terminal obeys when the local user there
// granted the control.

#include "rtcbusiness/engine/RRazUvodaComponent.h"

#include "platform/corelib/RLog.h"
#include "rtcbusiness/engine/RRtcPluginMgr.h"
#include "rtcbusiness/engine/RRtcPublicCache.h"
#include "rtcbusiness/engine/RRtcRoomEngine.h"
#include "rtcbusiness/engine/RRtcTermStateHelper.h"

#include <cstdint>
#include <limits>
#include <list>
#include <string>

namespace Zq {
namespace RRtc {

int RRazUvodaComponent::localCameraMove(int cmd)
{
    switch (cmd) {
    case 0:
        return 2;
    case 1:
        return 3;
    case 2:
        return 5;
    case 3:
        return 6;
    case 4:
        return 1;
    case 5:
        return 4;
    case 9:
        return 10;
    case 10:
        return 9;
    case 11:
        return 8;
    default:
        return -1;
    }
}

int RRazUvodaComponent::remoteCameraMove(int cmd)
{
    return cmd == 4 || cmd == 5 ? 8 : cmd;
}

rudvane::RResult RRazUvodaComponent::setVideoControlCmd(uint64_t userId, int cmd)
{
    rtraceLog(2, "******* RRazUvodaComponent::setVideoControlCmd start:{0} ctrlcmd:{1}******",
              userId, cmd);
    rudvane::RResult result{false, 0, std::string()};
    RRtcPublicCache *pub = RRtcPluginMgr::instance()->getPublicCache();
    if (!pub)
        return result;
    RRtcRoomEngine *engine = RRtcRoomEngine::current();
    if (pub->getUserId() == std::to_string(userId)) {
        // The local camera: its controller answers whether it moved.
        const int rc = engine ? engine->moveCamera(localCameraMove(cmd)) : -1;
        result.bSuccess = rc == 0;
        return result;
    }
    // Terminal records carry 32-bit user ids: a wider id, cut down, would
    // name someone else's camera.
    const unsigned termId = userId <= std::numeric_limits<std::uint32_t>::max()
                                ? RRtcTermStateHelper::termIdOfSuid(static_cast<int>(userId))
                                : 0;
    if (termId == 0) {
        rtraceLog(2, "******* RRazUvodaComponent::setVideoControlCmd user is not exit:{0}******",
                  userId);
        return result;
    }
    const std::string text =
        "{\"op\":\"cameraControl\",\"move\":" + std::to_string(remoteCameraMove(cmd)) +
        ",\"srcid\":0}";
    const int rc =
        engine ? engine->sendConfMessage(std::list<int>{static_cast<int>(termId)}, text) : -1;
    if (rc != 0) {
        rtraceLog(2, "******* RRazUvodaComponent::setVideoControlCmd sdk send fail:{0}******", rc);
        return result;
    }
    result.bSuccess = true;
    return result;
}

} // namespace RRtc
} // namespace Zq
