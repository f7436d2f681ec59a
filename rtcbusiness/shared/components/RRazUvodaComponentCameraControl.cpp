// Steering a camera: the local one moves at once, another user's gets the
// camera-control text that its terminal obeys when the local user there
// allows it; and who may steer the local camera, told to the others.

#include "rtcbusiness/shared/components/RRazUvodaComponent.h"

#include "messages/RDevice_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcPublicCache.h"
#include "rtcbusiness/shared/components/RRtcTermComponent.h"
#include "rtcbusiness/shared/components/RRtcTermStateHelper.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/engineport/RRtcRoomEngine.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <json/json.h>

#include <cstdint>
#include <limits>
#include <list>
#include <memory>
#include <string>

namespace Zq {
namespace RRtc {

namespace {

// The running status that carries the video-control power, and the power
// announced for a camera that cannot be steered.
constexpr int kVideoPowerStatus = 6;
constexpr const char *kVideoPowerText = "defult";

RRazUvodaCache *conferenceCache()
{
    RRtcMasterControl *ctrl = RRtcPluginMgr::instance()->masterCtrl();
    return ctrl ? ctrl->cache() : nullptr;
}

// The own terminal's record holds the power once the roster brought it.
bool ownRecordKnown(uint64_t own)
{
    RRazUvodaCache *c = conferenceCache();
    return c && own != 0 && own <= static_cast<uint64_t>(std::numeric_limits<int>::max()) &&
           c->termStatefromSuid(static_cast<int>(own)).suid() == static_cast<int>(own);
}

} // namespace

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

int RRazUvodaComponent::receivedCameraMove(int move, int last)
{
    if (last == -1 || move != 8) {
        // Translated as the local moves are, but for the zoom's (4, 5) and
        // whatever the local moves do not name, which stand as sent.
        const int local = move == 4 || move == 5 ? -1 : localCameraMove(move);
        return local == -1 ? move : local;
    }
    // The sender's stop names no movement: the one last started ends.
    if (last == 2 || last == 3)
        return 1;
    if (last == 5 || last == 6)
        return 4;
    return 8;
}

int RRazUvodaComponent::controlProtocolOf(const std::string &deviceId)
{
    RRazUvodaCache *c = conferenceCache();
    if (!c || deviceId.empty())
        return 0;
    const slothjson::RDevice_t camera = c->selectVideoDevice(deviceId);
    return camera.options.uniqename == deviceId ? camera.options.protocolType : 0;
}

bool RRazUvodaComponent::getIsSupPTZ(const std::string &deviceId)
{
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    return engine && engine->isPtzSupported(deviceId, controlProtocolOf(deviceId));
}

rudvane::RResult RRazUvodaComponent::setVideoControlCmd(uint64_t userId, int cmd)
{
    rtraceLog(2, "******* RRazUvodaComponent::setVideoControlCmd start:{0} ctrlcmd:{1}******",
              userId, cmd);
    rudvane::RResult result{false, 0, std::string()};
    RRtcPublicCache *pub = RRtcPluginMgr::instance()->getPublicCache();
    if (!pub)
        return result;
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    if (pub->getUserId() == std::to_string(userId)) {
        // The local camera: its controller answers whether it moved.
        std::string device;
        if (!engine || getCaptureDevice(0, device) != 0 || device.empty())
            return result;
        result.bSuccess =
            engine->moveCamera(device, controlProtocolOf(device), localCameraMove(cmd)) == 0;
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

void RRazUvodaComponent::changeCurrentVideoControlCmd(int termId, const std::string &text)
{
    rtraceLog(2, "******* RRazUvodaComponent::changeCurrentVideoControlCmd msg:{0}  ******",
              text.size());
    // Without a camera on the first channel there is nothing to steer, and
    // the text is not looked into.
    std::string device;
    if (getCaptureDevice(0, device) != 0 || device.empty()) {
        rtraceLog(2, "******* RRazUvodaComponent::changeCurrentVideoControlCmd current dev is not "
                     "exit:******");
        return;
    }
    Json::Value msg;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    if (text.size() > 1024 ||
        !reader->parse(text.data(), text.data() + text.size(), &msg, &errors) || !msg.isObject()) {
        rtraceLog(2, "******* RRazUvodaComponent::changeCurrentVideoControlCmd pasre fail:******");
        return;
    }
    if (!msg.isMember("op")) {
        rtraceLog(2,
                  "******* RRazUvodaComponent::changeCurrentVideoControlCmd format vaild:******");
        return;
    }
    if (!msg["op"].isString() || msg["op"].asString() != "cameraControl") {
        rtraceLog(2,
                  "******* RRazUvodaComponent::changeCurrentVideoControlCmd op field error:{0}:"
                  "******",
                  msg["op"].isString() ? msg["op"].asString() : std::string());
        return;
    }
    if (!msg["move"].isInt()) {
        rtraceLog(
            2, "******* RRazUvodaComponent::changeCurrentVideoControlCmd move field error******");
        return;
    }
    // The local permission: 1 lets the host steer without asking, 2 only
    // the user the local user approved, anything else (3) nobody.
    RRtcTermComponent *term = RRtcPluginMgr::instance()->getTermComponet();
    const int64_t holder = term ? term->videoCtrlUserId() : -1;
    const int64_t sender = RRtcTermStateHelper::suidOfTerm(static_cast<unsigned>(termId));
    const int power = videoCtrlPower();
    const bool approved = holder >= 0 && sender == holder;
    bool host = false;
    if (power == 1) {
        RRazUvodaCache *c = conferenceCache();
        const int64_t chair = c ? c->termChairState().suid() : 0;
        host = chair > 0 && sender == chair;
    }
    if (!(power == 2 && approved) && !(power == 1 && (approved || host))) {
        rtraceLog(2, "RRazUvodaComponent::changeCurrentVideoControlCmd refused: sender:{0}",
                  sender);
        return;
    }
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    if (!engine)
        return;
    const int command = receivedCameraMove(msg["move"].asInt(), m_lastCameraCommand.load());
    m_lastCameraCommand.store(command);
    const int protocol = controlProtocolOf(device);
    const int result = engine->moveCamera(device, protocol, command);
    rtraceLog(2,
              "RRazUvodaComponent::changeCurrentVideoControlCmd command:{0} device:{1} "
              "protocol:{2} result:{3}",
              command, device, protocol, result);
}

int RRazUvodaComponent::videoCtrlPower() const
{
    const uint64_t own = ownUserId();
    if (ownRecordKnown(own))
        return RRtcTermStateHelper::videoPower(static_cast<int>(own));
    return m_videoCtrlPower.load();
}

rudvane::RResult RRazUvodaComponent::setVideoCtrlPower(int power)
{
    rtraceLog(2, "******* RRazUvodaComponent::setVideoCtrlPower start:{0}******", power);
    rudvane::RResult result{false, 0, std::string()};
    std::string device;
    if (getCaptureDevice(0, device) != 0 || device.empty()) {
        rtraceLog(2, "******* RRazUvodaComponent::setVideoCtrlPower faile: currentDev is not exit "
                     "******* ");
        return result;
    }
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    if (!engine)
        return result;
    // A new power ends the control someone was granted under the old one.
    if (RRtcTermComponent *term = RRtcPluginMgr::instance()->getTermComponet())
        term->proecessVideoApply(~uint64_t(0), 3);
    const uint64_t own = ownUserId();
    if (ownRecordKnown(own)) {
        if (RRtcTermStateHelper::videoPower(static_cast<int>(own)) == power)
            rtraceLog(
                2,
                "******* RRazUvodaComponent::setVideoCtrlPower: currentCtrlPower same  ******* ");
        else
            RRtcTermStateHelper::setVideoPower(static_cast<int>(own), power);
    }
    m_videoCtrlPower.store(power);
    const bool steerable = engine->isPtzSupported(device, controlProtocolOf(device));
    // A camera that cannot be steered is announced as steered by nobody,
    // whatever was chosen for it.
    const int announced = steerable ? power : kNoCameraControl;
    const int sent = engine->runningStatusNotify(kVideoPowerStatus, announced, kVideoPowerText);
    if (!steerable) {
        rtraceLog(2, "******* RRazUvodaComponent::setVideoCtrlPower faile: currentDev is not "
                     "Supported PTZ ******* ");
        return result;
    }
    rtraceLog(2, "RRazUvodaComponent::setVideoCtrlPower announced:{0} result:{1}", announced, sent);
    result.bSuccess = true;
    return result;
}

} // namespace RRtc
} // namespace Zq
