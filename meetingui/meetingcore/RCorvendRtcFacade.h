#pragma once

#include "meetingui/meetingcore/RCorvendRoomForwarder.h"
#include "meetingui/meetingcore/RQuestionThreads.h"
#include "meetingui/meetingcore/RRtcFacade.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RTaskThread.h"

#include <atomic>
#include <functional>
#include <string>

#include "mivarex_export.h"

namespace rudvane {
class RRazUvodaEngine;
}

namespace Zq::RDaveVOPresenter {

// The meeting engine's facade over the RTC library's own (Corvend's facade
// root): set-up, push login, the room entries and exits, the password
// question and the room record go to the root and its room-control
// manager; the room's reports come back through a room callback of ours.
// Made, used and destroyed on the GUI thread, but for the password
// question, which runs on a thread of its own per question (or on the
// thread of a caller of getHavePwd); the root is the library's one.
// A start or join runs on a thread of the facade's own (the library's entry
// asks the service before it answers, which must not hold the GUI thread):
// the call answers at once that the entry was taken, a refusal comes back
// as a failed join confirmation, and an entry made while another one runs
// is refused with code 4, as the library refuses an entry into a room it is
// entering. The set-up may run there too (initAsync: the library asks the
// service's version within it), ahead of any entry asked after it.
class MIVAREX_EXPORT RCorvendRtcFacade final : public RRtcFacade
{
public:
    RCorvendRtcFacade();
    // Over a root of the caller's (tests), which the facade does not
    // release.
    explicit RCorvendRtcFacade(rudvane::RRazUvodaEngine *root);
    ~RCorvendRtcFacade() override;
    RCorvendRtcFacade(const RCorvendRtcFacade &) = delete;
    RCorvendRtcFacade &operator=(const RCorvendRtcFacade &) = delete;

    RFacadeResult init(const RFacadeEngineConfig &config) override;
    void initAsync(const RFacadeEngineConfig &config, InitAnswer answer) override
        ZQ_EXCLUDES(m_mutex);
    RFacadeResult LogInPushServer(const std::string &wsServer, const std::string &loginId,
                                  std::int64_t userId) override;
    RFacadeResult startRoom(const std::string &token, const std::string &roomId,
                            const RFacadeRoomConfiguration &room) override;
    RFacadeResult joinRoom(const std::string &token, const std::string &roomId,
                           const RFacadeRoomConfiguration &room) override;
    RFacadeResult leaveRoom() override;
    RFacadeResult endRoom() override;
    // Runs after the entry it cancels was handed to the library (on the
    // entry thread, in order), so that the library has a room to stop
    // entering; answers at once.
    RFacadeResult cancelWaitToRoom() override ZQ_EXCLUDES(m_mutex);
    RFacadeResult getHavePwd(const std::string &token, const std::string &roomId,
                             bool &hasPwd) override;
    void askHavePwd(const std::string &token, const std::string &roomId, PwdAnswer answer) override;
    RFacadeResult canEnter() override ZQ_EXCLUDES(m_mutex);
    RFacadeResult getRoomInfo(RFacadeRoomInfo &room) override;
    void setRoomCallBack(RRtcRoomListener *listener) override;
    rudvane::RRazUvodaEngine *rtcRoot() override { return m_initialized ? m_root : nullptr; }

    // An entry's result as the meeting engine's callers read it: a refusal
    // in the library's engine band carries the engine's own code and
    // describe's text for it; anything else passes as it came.
    static RFacadeResult entryResult(const rudvane::RResult &result,
                                     const std::function<std::string(int)> &describe);

private:
    RFacadeResult enter(bool start, const std::string &token, const std::string &roomId,
                        const RFacadeRoomConfiguration &room) ZQ_EXCLUDES(m_mutex);
    // The refusal of an entry asked now: one is being made, or one the
    // library took waits for its join answer.
    bool entryUnderWay() const ZQ_REQUIRES(m_mutex);

    rudvane::RRazUvodaEngine *const m_root;
    // The library's root is released with the facade; one a test gave it is
    // not.
    const bool m_ownRoot;
    RCorvendRoomForwarder m_forwarder;
    // Set by init once the root took the set-up and the room callback is
    // registered (on the GUI thread, or on the entry thread through
    // initAsync), so that no entry runs before its reports can arrive; read
    // there, on the entry thread and on the thread of any caller of
    // getHavePwd.
    std::atomic<bool> m_initialized{false};

    // The GUI thread and the entry thread share these.
    Zq::RMutex m_mutex;
    bool m_entering ZQ_GUARDED_BY(m_mutex) = false;
    // An entry the library took is under way until its join answer comes
    // (the forwarder's count moves past the mark) or the room is left.
    bool m_awaitingAnswer ZQ_GUARDED_BY(m_mutex) = false;
    int m_answerMark ZQ_GUARDED_BY(m_mutex) = 0;
    // The facade's thread: set-up asked without waiting, starts and joins.
    RTaskThread m_worker;
    // The password questions asked without waiting; they end before the
    // root goes.
    RQuestionThreads m_questions;
};

} // namespace Zq::RDaveVOPresenter
