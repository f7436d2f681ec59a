#pragma once

#include "meetingui/meetingcore/RRtcFacadeTypes.h"

#include <functional>
#include <memory>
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
    // The same set-up without waiting for it: the call returns at once and
    // answer gets init's result later, on a thread of the facade's (the
    // library's set-up asks the service which version it speaks, which must
    // not hold the GUI thread). Not at all once the facade is going. This
    // default runs init within the call, for stand-ins that answer at once.
    using InitAnswer = std::function<void(const RFacadeResult &result)>;
    virtual void initAsync(const RFacadeEngineConfig &config, InitAnswer answer);
    virtual RFacadeResult LogInPushServer(const std::string &wsServer, const std::string &loginId,
                                          std::int64_t userId) = 0;
    virtual RFacadeResult startRoom(const std::string &token, const std::string &roomId,
                                    const RFacadeRoomConfiguration &room) = 0;
    virtual RFacadeResult joinRoom(const std::string &token, const std::string &roomId,
                                   const RFacadeRoomConfiguration &room) = 0;
    virtual RFacadeResult leaveRoom() = 0;
    virtual RFacadeResult endRoom() = 0;
    // The user gave up the entry under way: the library stops waiting for
    // the room (its retries while the service makes the user queue) and
    // leaves what it entered. This default leaves the room.
    virtual RFacadeResult cancelWaitToRoom();
    // Asked from a thread other than the GUI thread (the service's answer
    // may take seconds), while the GUI thread goes on using the facade.
    virtual RFacadeResult getHavePwd(const std::string &token, const std::string &roomId,
                                     bool &hasPwd) = 0;
    // The same question without waiting for it: the call returns at once
    // and answer gets the question's result and the flag later, on a thread
    // of the facade's (not the caller's); no entry and no other question
    // waits for it. Not at all once the facade is going. This default asks
    // getHavePwd within the call, for stand-ins that answer at once.
    using PwdAnswer = std::function<void(const RFacadeResult &result, bool hasPwd)>;
    virtual void askHavePwd(const std::string &token, const std::string &roomId, PwdAnswer answer);
    // Whether a start or join asked now would be taken: success, or the
    // refusal it would get (not set up; an entry under way: code 4). Asked
    // before a join's password question, so that a join bound to be refused
    // is refused at once instead of after the question. Default: taken.
    virtual RFacadeResult canEnter();
    virtual RFacadeResult getRoomInfo(RFacadeRoomInfo &room) = 0;
    // The one room listener; null stops the reports (and waits for one under
    // way).
    virtual void setRoomCallBack(RRtcRoomListener *listener) = 0;
    // The library's facade root once init succeeded, whose managers the
    // presenters drive (microphone, camera, layout, frames); null for a
    // stand-in without one.
    virtual rudvane::RRazUvodaEngine *rtcRoot() { return nullptr; }

protected:
    // Asks getHavePwd and hands its result and flag to answer, in the call.
    void answerHavePwd(const std::string &token, const std::string &roomId,
                       const PwdAnswer &answer);
};

// The seam to the RTC library: the facade the engine uses, made on the
// first call. By default the library's own facade; a test that scripts the
// room installs a maker of its own facade. The maker is asked (under the
// seam's lock) for the next facade made; an empty maker, or one that makes
// nothing, gives the library's.
using RRtcFacadeMaker = std::function<std::unique_ptr<RRtcFacade>()>;
MIVAREX_EXPORT void setRtcFacadeMaker(RRtcFacadeMaker maker);
MIVAREX_EXPORT RRtcFacade *createRtcFacade();
MIVAREX_EXPORT void destroyRtcFacade();

} // namespace Zq::RDaveVOPresenter
