#pragma once

#include "rtcshared_export.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Zq {
class RAbstractObserver;
class RRtcEngieSignals;
class RRtcEngineObserver;
} // namespace Zq

namespace Zq::RRtc {

class RRtcAudioDevices;
class RRtcAudioManagerSeam;
class RRtcCameraManagerSeam;
class RRtcBusiness;
class RRtcBusinessConfig;
class RRtcControl;
class RRtcMasterControl;
class RRtcVideoProcessSeam;

// The one way the shared business code reaches the RTC engine. The engine
// and the classes that face it live only in the meeting program's library,
// which installs its bridge when it is loaded; the application business and
// the main program never install one, so they never link or load the
// engine, and everything here answers "no engine" for them.
class RTCSHARED_EXPORT RRtcEngineBridge
{
public:
    virtual ~RRtcEngineBridge();

    // The control core's engine observer, registered with the engine
    // wrapper's hub; the caller owns it.
    virtual Zq::RRtcEngineObserver *createEngineCallback(RRtcControl *control) = 0;
    // The engine wrapper's hub (made on first use).
    virtual Zq::RRtcEngieSignals *engineSignals() = 0;
    virtual void setNewVerSign(bool sign) = 0;
    // Creates and initialises the engine with the application id and
    // registers the adapters; the engine's result (0 initialised).
    virtual int initEngine(bool newRestful, const std::string &appId) = 0;
    // Releases the engine, the wrapper and its hub.
    virtual void release() = 0;
    // Stops the engine (its threads end and it calls nobody back) and
    // leaves the wrapper in place, answering as it does without an engine,
    // until release: what still calls the engine from another thread while
    // it is torn down (the selection thread) finds it stopped, not freed.
    virtual void stopEngine() {}
    // The engine conference's video and layout calls for the hub; the
    // caller owns it. Null where the bridge has none.
    // The video process of the master control (not owned by it; it outlives
    // the process made for it).
    virtual RRtcVideoProcessSeam *createVideoProcess(RRtcMasterControl *) { return nullptr; }
    // The engine's microphones and speakers, attached to the engine of the
    // moment on each call; null where there is no engine.
    virtual RRtcAudioDevices *audioDevices() { return nullptr; }
    // The engine's noise suppression (its own mode numbers); 0 when the
    // engine took the mode, -1 without an engine.
    virtual int setAudioNsStatus(int) { return -1; }
    // The network's quality as the engine's system information reports it
    // (the engine's own numbers); 0 when it answered, -1 without an engine.
    virtual int networkQuality(int &quality)
    {
        (void)quality;
        return -1;
    }
    // The master control's audio devices' manager; none without an engine.
    virtual std::unique_ptr<RRtcAudioManagerSeam> createAudioManager(const RRtcBusinessConfig &);
    // The master control's local cameras' manager; none without an engine.
    virtual std::unique_ptr<RRtcCameraManagerSeam> createCameraManager(const RRtcBusinessConfig &);
    // The master control's video capture-device manager, following the
    // engine's camera notices; none without an engine.
    virtual std::unique_ptr<RRtcBusiness> createVideoDeviceManager(const RRtcBusinessConfig &);

    // Hands the network-probe information to the engine as given; nothing
    // where there is no engine.
    virtual void setProbeInfo(const std::string &token, const std::string &domains, bool edgeGroup,
                              std::uint64_t userId)
    {
        (void)token;
        (void)domains;
        (void)edgeGroup;
        (void)userId;
    }
    // The installed bridge, or null where there is no engine.
    static RRtcEngineBridge *installed();
    // Installs a bridge (not owned); null removes it.
    static void install(RRtcEngineBridge *bridge);
};

} // namespace Zq::RRtc
