/*
 * Gives the shared control code its way into the engine without a link-time dependency on this
 * library: loading the library registers one static bridge object, and the shared code then calls
 * through the RRtcEngineBridge interface. Calls go on to two singletons, ZQSdk for the signal hub
 * and devices and ZQSdkUnderline for the engine itself, while the create methods build this
 * library's own objects. The bridge keeps no state. Calls that need the engine do nothing or
 * answer -1 until it exists.
 */
#include "rtcbusiness/meeting/room/RRtcRoomEngineBridge.h"

#include "rtcbusiness/meeting/devices/RRazUvodaManagerBusiness.h"
#include "rtcbusiness/meeting/devices/RRtcAudioManagerBusiness.h"
#include "rtcbusiness/meeting/devices/RRtcCameraManagerBusiness.h"
#include "rtcbusiness/meeting/facade/RVideoProcess.h"
#include "rtcbusiness/meeting/room/IZQAudioDeviceManager.h"
#include "rtcbusiness/meeting/room/RRtcEngineCallback.h"
#include "rtcbusiness/meeting/room/ZQSdk.h"
#include "rtcbusiness/meeting/room/ZQSdkUnderline.h"
#include "rtcengine/managers/ZQRoomControlMgr.h"
#include "rtcenginesdk/Zentrol.h"

namespace Zq::RRtc {

// The new callback is returned as a raw pointer and not kept here, so its lifetime is in the
// caller's hands.
Zq::RRtcEngineObserver *RRtcRoomEngineBridge::createEngineCallback(RRtcControl *control)
{
    return new RRtcEngineCallback(control);
}

Zq::RRtcEngieSignals *RRtcRoomEngineBridge::engineSignals()
{
    return ZQ::ZQSdk::instance()->getRtcEngineSignals();
}

void RRtcRoomEngineBridge::setNewVerSign(bool sign)
{
    ZQ::ZQSdk::instance()->setNewVerSign(sign);
}

int RRtcRoomEngineBridge::initEngine(bool newRestful, const std::string &appId)
{
    // The wrapper exists before its engine: the adapters emit into it.
    ZQ::ZQSdk::instance();
    return ZQ::ZQSdkUnderline::instance()->initEngine(newRestful, appId);
}

void RRtcRoomEngineBridge::release()
{
    ZQ::ZQSdk::release();
}

void RRtcRoomEngineBridge::stopEngine()
{
    ZQ::ZQSdkUnderline::stopEngine();
}

RRtcVideoProcessSeam *RRtcRoomEngineBridge::createVideoProcess(RRtcMasterControl *ctrl)
{
    return new RVideoProcess(ctrl);
}

RRtcAudioDevices *RRtcRoomEngineBridge::audioDevices()
{
    return ZQ::ZQSdk::instance()->sdkAudioDeivce();
}

// Answers -1 when there is no engine or it has no room manager; otherwise the manager's own result
// is returned unchanged.
int RRtcRoomEngineBridge::setAudioNsStatus(int mode)
{
    VimoroRtc::Zentrol *engine = ZQ::ZQSdkUnderline::instance()->engine();
    VimoroRtc::ZQRoomControlMgr *room = engine ? engine->getRoomControlMgr() : nullptr;
    return room ? room->SetAudioNsStatus(mode) : -1;
}

int RRtcRoomEngineBridge::networkQuality(int &quality)
{
    ZQ::ZQSdk *sdk = ZQ::ZQSdk::instance();
    // Without system message information there is nothing to measure, so the call answers -1 and
    // leaves quality as the caller set it.
    if (!sdk || !sdk->systemMessageInfo())
        return -1;
    VimoroRtc::NetWorkStatus status;
    const int result = sdk->GetNetWorkStatusNotify(status);
    // quality is written only on result 0; after a failure the caller still has its earlier value
    // and must look at the result first.
    if (result == 0)
        quality = status.quality;
    return result;
}

// Without an engine the values are dropped, not stored for later, so this has to come after
// initEngine.
void RRtcRoomEngineBridge::setProbeInfo(const std::string &token, const std::string &domains,
                                        bool edgeGroup, std::uint64_t userId)
{
    if (VimoroRtc::Zentrol *engine = ZQ::ZQSdkUnderline::instance()->engine())
        engine->setProbeInfo(token.c_str(), domains.c_str(), edgeGroup, userId);
}

std::unique_ptr<RRtcAudioManagerSeam>
RRtcRoomEngineBridge::createAudioManager(const RRtcBusinessConfig &config)
{
    return std::make_unique<RRtcAudioManagerBusiness>(config);
}

std::unique_ptr<RRtcCameraManagerSeam>
RRtcRoomEngineBridge::createCameraManager(const RRtcBusinessConfig &config)
{
    return std::make_unique<RRtcCameraManagerBusiness>(config);
}

std::unique_ptr<RRtcBusiness>
RRtcRoomEngineBridge::createVideoDeviceManager(const RRtcBusinessConfig &config)
{
    auto manager = std::make_unique<RRazUvodaManagerBusiness>(config);
    // The manager is initialised before it starts following the engine's devices, and both are
    // done before the caller receives it.
    manager->init();
    manager->followEngineDevices();
    return manager;
}

void RRtcRoomEngineBridge::install()
{
    // A function-local static is built on the first call, so install() works even during static
    // initialisation, and a repeated call registers the same object again.
    static RRtcRoomEngineBridge bridge;
    RRtcEngineBridge::install(&bridge);
}

namespace {

// The library brings its engine with it: loading it installs the bridge.
struct InstallAtLoad
{
    InstallAtLoad() { RRtcRoomEngineBridge::install(); }
} g_installAtLoad;

} // namespace

} // namespace Zq::RRtc
