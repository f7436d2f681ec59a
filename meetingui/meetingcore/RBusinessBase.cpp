/*
 * Holds what presenters have in common: the shared record, two pointers taken out of it, and empty
 * meeting operations that a derived class overrides where it needs them. Both queries answer false
 * until init has supplied a record with the pointers they use.
 */
#include "meetingui/meetingcore/RBusinessBase.h"

#include "meetingui/meetingcore/RRtcFacade.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"

namespace Zq::RDaveVOPresenter {

RBusinessBase::RBusinessBase(QObject *parent)
    : QObject(parent)
{}

RBusinessBase::~RBusinessBase() = default;

void RBusinessBase::init(std::shared_ptr<Param> param)
{
    // The two pointers are copied here once, so a later change to them in the record goes unseen,
    // whereas ownIsAudience reads its manager from the record on each call.
    m_param = std::move(param);
    if (m_param) {
        m_rtcEngine = m_param->rtcEngine;
        m_roomCallBack = m_param->roomCallBack;
    }
}

void RBusinessBase::setConfiguration(zqpaas::Configuration) {}
void RBusinessBase::startMeeting(const std::string &, const std::string &, std::uint64_t,
                                 RFacadeRoomConfiguration &)
{}
void RBusinessBase::joinMeeting(const std::string &, const std::string &, std::uint64_t,
                                RFacadeRoomConfiguration &)
{}
void RBusinessBase::leaveMeeting() {}
void RBusinessBase::endMeeting() {}
bool RBusinessBase::setPolldurationTime(int)
{
    return false;
}

bool RBusinessBase::isInMeeting() const
{
    if (!m_rtcEngine)
        return false;
    RFacadeRoomInfo room;
    // A failed query counts as not being in the meeting.
    return m_rtcEngine->getRoomInfo(room).bSuccess && room.roomState == 2;
}

bool RBusinessBase::ownIsAudience() const
{
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    if (!room)
        return false;
    rudvane::RRoomInfo info;
    room->getRoomInfo(info);
    return info.isAudience;
}

} // namespace Zq::RDaveVOPresenter
