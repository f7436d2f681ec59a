/*
 * Plugs the engine SDK into the engine port when the library is loaded. A static object's
 * constructor calls install(), which hands the port the single adapter from instance(). From then
 * on, engine start and stop go through ZQSdk and ZQSdkUnderline, room and conference calls through
 * the two member facets, and device managers are built on request. initEngine() makes sure the
 * wrapper exists before the engine is started.
 */
#include "rtcbusiness/meeting/engineadapter/RRtcEngineAdapter.h"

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

RRtcRoomEngine *RRtcEngineAdapter::room()
{
    // Handed out only while the SDK holds an engine: without one the
    // components skip what they would ask of it, as where there is no port.
    return rudvane::RRoomEngineOverZQSdk::engineExists() ? &m_room : nullptr;
}

RRtcConferenceEngine *RRtcEngineAdapter::conference()
{
    return &m_conference;
}

// Gives out a new object as a raw pointer and keeps no reference to it, so the adapter will not
// delete it. createVideoProcess() does likewise.
Zq::RRtcEngineObserver *RRtcEngineAdapter::createEngineCallback(RRtcControl *control)
{
    return new RRtcEngineCallback(control);
}

Zq::RRtcEngieSignals *RRtcEngineAdapter::engineSignals()
{
    return ZQ::ZQSdk::instance()->getRtcEngineSignals();
}

void RRtcEngineAdapter::setNewVerSign(bool sign)
{
    ZQ::ZQSdk::instance()->setNewVerSign(sign);
}

int RRtcEngineAdapter::initEngine(bool newRestful, const std::string &appId)
{
    // The wrapper exists before its engine: the adapters emit into it.
    ZQ::ZQSdk::instance();
    return ZQ::ZQSdkUnderline::instance()->initEngine(newRestful, appId);
}

void RRtcEngineAdapter::release()
{
    ZQ::ZQSdk::release();
}

void RRtcEngineAdapter::stopEngine()
{
    ZQ::ZQSdkUnderline::stopEngine();
}

RRtcVideoProcessSeam *RRtcEngineAdapter::createVideoProcess(RRtcMasterControl *ctrl)
{
    return new RVideoProcess(ctrl);
}

RRtcAudioDevices *RRtcEngineAdapter::audioDevices()
{
    return ZQ::ZQSdk::instance()->sdkAudioDeivce();
}

int RRtcEngineAdapter::setAudioNsStatus(int mode)
{
    VimoroRtc::Zentrol *engine = ZQ::ZQSdkUnderline::instance()->engine();
    VimoroRtc::ZQRoomControlMgr *room = engine ? engine->getRoomControlMgr() : nullptr;
    return room ? room->SetAudioNsStatus(mode) : -1;
}

// Writes quality only when the SDK answers 0; otherwise the caller's value is left alone. Without
// the wrapper's system message info the status is not asked for and the answer is -1.
int RRtcEngineAdapter::networkQuality(int &quality)
{
    ZQ::ZQSdk *sdk = ZQ::ZQSdk::instance();
    if (!sdk || !sdk->systemMessageInfo())
        return -1;
    VimoroRtc::NetWorkStatus status;
    const int result = sdk->GetNetWorkStatusNotify(status);
    if (result == 0)
        quality = status.quality;
    return result;
}

// Does nothing when there is no engine, and the caller isn't told. The values are not stored, so
// they have to be given again after an engine has been made.
void RRtcEngineAdapter::setProbeInfo(const std::string &token, const std::string &domains,
                                     bool edgeGroup, std::uint64_t userId)
{
    if (VimoroRtc::Zentrol *engine = ZQ::ZQSdkUnderline::instance()->engine())
        engine->setProbeInfo(token.c_str(), domains.c_str(), edgeGroup, userId);
}

std::unique_ptr<RRtcAudioManagerSeam>
RRtcEngineAdapter::createAudioManager(const RRtcBusinessConfig &config)
{
    return std::make_unique<RRtcAudioManagerBusiness>(config);
}

std::unique_ptr<RRtcCameraManagerSeam>
RRtcEngineAdapter::createCameraManager(const RRtcBusinessConfig &config)
{
    return std::make_unique<RRtcCameraManagerBusiness>(config);
}

std::unique_ptr<RRtcBusiness>
RRtcEngineAdapter::createVideoDeviceManager(const RRtcBusinessConfig &config)
{
    // Unlike the audio and camera managers, which are returned as constructed, this one is
    // initialised and set to follow the engine's devices before the caller gets it. The caller
    // need not repeat either step.
    auto manager = std::make_unique<RRazUvodaManagerBusiness>(config);
    manager->init();
    manager->followEngineDevices();
    return manager;
}

RRtcEngineAdapter &RRtcEngineAdapter::instance()
{
    // Built on first use, not at a fixed point of static initialisation, so install() finds a
    // finished adapter even while the library is still loading. The language makes this first
    // construction happen once, even with several threads calling.
    static RRtcEngineAdapter adapter;
    return adapter;
}

void RRtcEngineAdapter::install()
{
    RRtcEnginePort::install(&instance());
}

namespace {

// The library brings its engine with it: loading it installs the port.
struct InstallAtLoad
{
    InstallAtLoad() { RRtcEngineAdapter::install(); }
} g_installAtLoad;

} // namespace

} // namespace Zq::RRtc
