/*
 * Turns the room callbacks of the RTC library into the engine's own records and hands them to the
 * one listener set at that moment. A callback converts its arguments first, then report passes a
 * call to deliver, which registers it with beginReport, runs it without the lock and unregisters
 * it with endReport. The list of reports under way, guarded by the same mutex as the listener, is
 * what setListener waits on before it returns.
 */
#include "meetingui/meetingcore/RCorvendRoomForwarder.h"

#include "meetingui/meetingcore/RRtcRoomListener.h"

#include <algorithm>
#include <iterator>

namespace Zq::RDaveVOPresenter {

void RCorvendRoomForwarder::setListener(RRtcRoomListener *listener)
{
    Zq::RUniqueLock lock(m_mutex);
    RRtcRoomListener *const old = m_listener;
    m_listener = listener;
    // With no earlier listener, or the same one set again, there is nothing to wait for.
    if (!old || old == listener)
        return;
    // The caller may free the old listener once this returns, so reports to
    // it on other threads end first. One on this thread is the caller's own
    // (a listener replacing itself), which it knows of.
    const auto self = std::this_thread::get_id();
    // The new listener is already in place, so the old one gains no further entries and the wait
    // can end. The wait gives up the mutex while it sleeps, which lets endReport remove its entry.
    // For example, if thread A is reporting to L1 while thread B sets L2, B returns only after A's
    // entry for L1 is gone.
    lock.wait(m_reportEnded, [&]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
        return std::none_of(
            m_reportsUnderWay.begin(), m_reportsUnderWay.end(),
            [&](const ReportUnderWay &r) { return r.listener == old && r.thread != self; });
    });
}

RRtcRoomListener *RCorvendRoomForwarder::beginReport()
{
    // Reading the listener and registering the report happen under one lock. Were they apart,
    // setListener could find no report in between and return just before the old listener is
    // called.
    Zq::RMutexLocker lock(m_mutex);
    if (m_listener)
        m_reportsUnderWay.push_back(ReportUnderWay{std::this_thread::get_id(), m_listener});
    return m_listener;
}

void RCorvendRoomForwarder::endReport(RRtcRoomListener *listener)
{
    {
        Zq::RMutexLocker lock(m_mutex);
        const auto self = std::this_thread::get_id();
        // The newest report of this thread: a report the listener set off
        // itself ends before the one that set it off.
        const auto found = std::find_if(
            m_reportsUnderWay.rbegin(), m_reportsUnderWay.rend(),
            [&](const ReportUnderWay &r) { return r.thread == self && r.listener == listener; });
        // A reverse iterator's base() is one past its element, hence the step before it. With
        // entries A, B, C and found at B, found.base() is C and std::next(found).base() is B, the
        // one to erase.
        if (found != m_reportsUnderWay.rend())
            m_reportsUnderWay.erase(std::next(found).base());
    }
    // Several setListener calls may be waiting for different listeners, so all are woken and each
    // checks its own condition.
    m_reportEnded.notify_all();
}

// Without a listener the report is dropped, not kept for a later one. The call runs on the calling
// thread and has finished when this returns, so the callers' lambdas can capture their arguments
// by reference.
void RCorvendRoomForwarder::deliver(const std::function<void(RRtcRoomListener *)> &call)
{
    RRtcRoomListener *const listener = beginReport();
    if (!listener)
        return;
    // Ended however the listener leaves, so that setListener never waits
    // for a report that is over.
    struct Ending
    {
        RCorvendRoomForwarder *self;
        RRtcRoomListener *listener;
        ~Ending() { self->endReport(listener); }
    } ending{this, listener};
    call(listener);
}

template <typename Call> void RCorvendRoomForwarder::report(const Call &call)
{
    deliver([&](RRtcRoomListener *l) { call(l); });
}

void RCorvendRoomForwarder::reportParticipantEvent(const RParticipantEvent &event)
{
    report([&](RRtcRoomListener *l) { l->onParticipantEvent(event); });
}

// Takes the same way to the listener as the library's answer but leaves m_joinAnswers alone, so
// that counter tells only of answers the library gave.
void RCorvendRoomForwarder::confirmJoin(const RFacadeResult &result, const RFacadeRoomInfo &room)
{
    report([&](RRtcRoomListener *l) { l->onRoomJoinConfirm(result, room); });
}

RFacadeResult RCorvendRoomForwarder::resultOf(const rudvane::RResult &result)
{
    RFacadeResult r;
    r.bSuccess = result.bSuccess;
    r.iErrorCode = result.iErrorCode;
    r.strErrorReason = result.strErrorReason;
    return r;
}

RFacadeRoomInfo RCorvendRoomForwarder::roomOf(const rudvane::RRoomInfo &room)
{
    // The password and the invitation code stay in the library's record.
    RFacadeRoomInfo r;
    r.roomId = room.roomId;
    r.roomName = room.roomName;
    r.startTime = room.startTime;
    r.endTime = room.endTime;
    r.companyId = room.companyId;
    r.confId = room.confId;
    r.userId = room.userId;
    r.isAudience = room.isAudience;
    r.isWaitArea = room.isWaitArea;
    r.isEncrypted = room.bHaveEncrypt;
    r.roomState = room.roomState;
    return r;
}

RFacadeUserInfo RCorvendRoomForwarder::userOf(const rudvane::RUserInfo &user)
{
    // A device whose state the library does not know yet counts as on, as
    // the engine's record starts.
    RFacadeUserInfo u;
    u.userId = user.userId;
    // Only eRDevOff gives false here; every other state gives true.
    u.name = user.userName;
    u.micOpen = user.audioState != rudvane::eRDevOff;
    u.cameraOn = user.videoState != rudvane::eRDevOff;
    return u;
}

void RCorvendRoomForwarder::onRoomJoinConfirm(rudvane::RResult result,
                                              const rudvane::RRoomInfo &room)
{
    const RFacadeResult r = resultOf(result);
    const RFacadeRoomInfo info = roomOf(room);
    // Counted before the listener runs, so a listener that reads joinAnswers() already finds this
    // answer included. It is counted even when no listener is set.
    m_joinAnswers.fetch_add(1);
    report([&](RRtcRoomListener *l) { l->onRoomJoinConfirm(r, info); });
}

void RCorvendRoomForwarder::onRoomLeaveConfirm(rudvane::RResult result)
{
    const RFacadeResult r = resultOf(result);
    report([&](RRtcRoomListener *l) { l->onRoomLeaveConfirm(r); });
}

void RCorvendRoomForwarder::onUserListConfirm(rudvane::RResult result)
{
    const RFacadeResult r = resultOf(result);
    report([&](RRtcRoomListener *l) { l->onUserListConfirm(r); });
}

void RCorvendRoomForwarder::onRoomEndConfirm(rudvane::RResult result)
{
    const RFacadeResult r = resultOf(result);
    report([&](RRtcRoomListener *l) { l->onRoomEndConfirm(r); });
}

void RCorvendRoomForwarder::onUserJoinConfirm(const rudvane::RUserInfo &user)
{
    const RFacadeUserInfo u = userOf(user);
    report([&](RRtcRoomListener *l) { l->onUserJoinConfirm(u); });
}

void RCorvendRoomForwarder::OnRecvIMMessage(int userId, const std::string &message)
{
    report([&](RRtcRoomListener *l) { l->onRecvIMMessage(userId, message); });
}

void RCorvendRoomForwarder::onUserVideoControlConfirm(uint64_t userId, rudvane::eRVideoCtrlOp op)
{
    report([&](RRtcRoomListener *l) { l->onUserVideoControl(userId, static_cast<int>(op)); });
}

void RCorvendRoomForwarder::onUserVideoControlApplyConfirm(uint64_t userId, bool agree)
{
    report([&](RRtcRoomListener *l) { l->onUserVideoControlApply(userId, agree); });
}

void RCorvendRoomForwarder::onUserToGuestConfirm(bool agree)
{
    report([&](RRtcRoomListener *l) { l->onUserToGuest(agree); });
}

void RCorvendRoomForwarder::onUserLeaveConfirm(const rudvane::RUserInfo &user)
{
    // Only the id of the leaving user is handed on, not the rest of the record.
    const std::int64_t id = user.userId;
    report([&](RRtcRoomListener *l) { l->onUserLeaveConfirm(id); });
}

} // namespace Zq::RDaveVOPresenter
