#pragma once

#include "meetingui/engine/RRtcFacadeTypes.h"

#include <string>

#include "mivarex_export.h"

namespace rudvane {
class RRazUvodaEngine;
}

namespace Zq::RDaveVOPresenter {

class RRtcRoomListener;

// The part of the RTC facade the meeting engine drives: set-up, push login,
// start, join, leave and end, the password question and the room state.
// Start and join answer at once whether the request was taken; the room
// itself is confirmed later through the listener, on the facade's thread.
class MIVAREX_EXPORT RRtcFacade
{
public:
    virtual ~RRtcFacade();

    virtual RFacadeResult init(const RFacadeEngineConfig &config) = 0;
    virtual RFacadeResult LogInPushServer(const std::string &wsServer, const std::string &loginId,
                                          std::int64_t userId) = 0;
    virtual RFacadeResult startRoom(const std::string &token, const std::string &roomId,
                                    const RFacadeRoomConfiguration &room) = 0;
    virtual RFacadeResult joinRoom(const std::string &token, const std::string &roomId,
                                   const RFacadeRoomConfiguration &room) = 0;
    virtual RFacadeResult leaveRoom() = 0;
    virtual RFacadeResult endRoom() = 0;
    // Asked from a thread other than the GUI thread (the service's answer
    // may take seconds), while the GUI thread goes on using the facade.
    virtual RFacadeResult getHavePwd(const std::string &token, const std::string &roomId,
                                     bool &hasPwd) = 0;
    virtual RFacadeResult getRoomInfo(RFacadeRoomInfo &room) = 0;
    // The one room listener; null stops the reports (and waits for one under
    // way).
    virtual void setRoomCallBack(RRtcRoomListener *listener) = 0;
    // The library's facade root once init succeeded, whose managers the
    // presenters drive (microphone, camera, layout, frames); null for a
    // stand-in without one.
    virtual rudvane::RRazUvodaEngine *rtcRoot() { return nullptr; }
};

// The seam to the RTC library: the facade the engine uses, made on the
// first call. By default the library's own facade; tests that script the
// room choose the stand-in, which joins through the service's REST
// operations and reports from a thread of its own. The choice holds for
// the next facade made.
enum class RRtcFacadeKind { Library, StandIn };
MIVAREX_EXPORT void selectRtcFacade(RRtcFacadeKind kind);
MIVAREX_EXPORT RRtcFacade *createRtcFacade();
MIVAREX_EXPORT void destroyRtcFacade();

} // namespace Zq::RDaveVOPresenter
