#pragma once

#include "meetingui/meetingcore/RQuestionThreads.h"
#include "meetingui/meetingcore/RRtcFacade.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RTaskThread.h"

#include <condition_variable>
#include <functional>

namespace Zq::RDaveVOPresenter {

// The stand-in RTC facade: start and join run the service's REST start and
// join (at the domain init was given) on a thread of its own and confirm the
// room from there; once admitted, the loopback scene's peers of that meeting
// join (QUENLOR_LOOPBACK_SCENE: a waiting room first, or a refusal, as the
// scene says). Leave and end are confirmed from the same thread, in order;
// a password question asked without waiting runs on a thread of its own.
class RFakeRtcFacade : public RRtcFacade
{
public:
    // The refusal a scene gives to a meeting that turns the user away.
    static constexpr int kRefusedCode = 851969;

    RFakeRtcFacade();
    ~RFakeRtcFacade() override;

    RFacadeResult init(const RFacadeEngineConfig &config) override;
    RFacadeResult LogInPushServer(const std::string &wsServer, const std::string &loginId,
                                  std::int64_t userId) override;
    RFacadeResult startRoom(const std::string &token, const std::string &roomId,
                            const RFacadeRoomConfiguration &room) override;
    RFacadeResult joinRoom(const std::string &token, const std::string &roomId,
                           const RFacadeRoomConfiguration &room) override;
    RFacadeResult leaveRoom() override;
    RFacadeResult endRoom() override;
    RFacadeResult getHavePwd(const std::string &token, const std::string &roomId,
                             bool &hasPwd) override;
    void askHavePwd(const std::string &token, const std::string &roomId, PwdAnswer answer) override;
    RFacadeResult canEnter() override ZQ_EXCLUDES(m_mutex);
    RFacadeResult getRoomInfo(RFacadeRoomInfo &room) override;
    void setRoomCallBack(RRtcRoomListener *listener) override;

private:
    RFacadeResult enter(bool start, const std::string &token, const std::string &roomId,
                        const RFacadeRoomConfiguration &room);
    // Runs on the worker thread.
    void runEnter(bool start, std::string token, std::string roomId, RFacadeRoomConfiguration room,
                  std::uint64_t generation);
    void post(std::function<void()> task) ZQ_EXCLUDES(m_mutex);
    // Calls the listener, unless it was cleared; holds m_callMutex so that
    // setRoomCallBack(nullptr) waits for a report under way.
    void report(const std::function<void(RRtcRoomListener *)> &call) ZQ_EXCLUDES(m_mutex);

    // Callers (the GUI thread) and the worker thread share everything here.
    Zq::RMutex m_callMutex ZQ_ACQUIRED_BEFORE(m_mutex);
    mutable Zq::RMutex m_mutex;
    RRtcRoomListener *m_listener ZQ_GUARDED_BY(m_mutex) = nullptr;
    RFacadeEngineConfig m_config ZQ_GUARDED_BY(m_mutex);
    bool m_initialized ZQ_GUARDED_BY(m_mutex) = false;
    RFacadeRoomInfo m_room ZQ_GUARDED_BY(m_mutex);
    // Counts leaves, so that a join confirmed after a leave is dropped.
    std::uint64_t m_generation ZQ_GUARDED_BY(m_mutex) = 0;
    bool m_stopping ZQ_GUARDED_BY(m_mutex) = false;
    // Wakes a waiting room's pause.
    std::condition_variable m_wake;
    // Start, join, leave and end, in order.
    RTaskThread m_worker;
    RQuestionThreads m_questions;
};

} // namespace Zq::RDaveVOPresenter
