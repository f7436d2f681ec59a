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
class RRtcConferenceEngine;
class RRtcControl;
class RRtcMasterControl;
class RRtcRoomEngine;
class RRtcVideoProcessSeam;

// The one way the shared business reaches the RTC engine. The engine and
// the classes that face it live only in the meeting program's library, which
// installs its adapter of this port once, when it is loaded; the application
// business and the main program never install one, so they never link or
// load the engine, and everything here answers "no engine" for them.
//
// One object, one install: the engine's life and the device managers made
// over it are the port's own calls; what the room, terminal and video
// components ask of the engine and what the conference business asks of it
// are two facets the port hands out (room(), conference()). Callers fetch
// the port (or a facet) anew at each use and test it for null.
class RTCSHARED_EXPORT RRtcEnginePort
{
public:
    RRtcEnginePort() = default;
    RRtcEnginePort(const RRtcEnginePort &) = delete;
    RRtcEnginePort &operator=(const RRtcEnginePort &) = delete;
    virtual ~RRtcEnginePort();

    // ---- the one install ---------------------------------------------------
    // The installed port, or null where there is no engine.
    static RRtcEnginePort *installed();
    // Installs a port (not owned; the caller keeps it alive while it is
    // installed); null removes it.
    static void install(RRtcEnginePort *port);

    // ---- the facets, through the installed port ----------------------------
    // The room components' engine of the installed port; null without a
    // port or while the port has no engine.
    static RRtcRoomEngine *roomEngine();
    // The conference business's engine of the installed port; null without
    // a port or where the port has none.
    static RRtcConferenceEngine *conferenceEngine();
    // The conference engine a business calls, never null: the one bound to
    // it, else the installed port's, else a form that refuses every call.
    static RRtcConferenceEngine *conferenceEngineOr(RRtcConferenceEngine *bound);

    // The room, terminal and video components' engine; null while there is
    // none (before the engine is created, after it is released).
    virtual RRtcRoomEngine *room() { return nullptr; }
    // The conference and conference-control calls; null where there are
    // none.
    virtual RRtcConferenceEngine *conference() { return nullptr; }

    // ---- the engine's life -------------------------------------------------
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

    // ---- the devices and the video process ---------------------------------
    // The video process of the master control (not owned by it; it outlives
    // the process made for it). Null where the port has none.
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
};

} // namespace Zq::RRtc
