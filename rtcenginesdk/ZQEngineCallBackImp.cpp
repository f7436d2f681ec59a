/*
 * Handles two engine events for the SDK object under one lock, which detach also takes before it
 * clears the owner. A successful join stores the user id; a leave stops all media first and only
 * then exits the conference.
 */
#include "rtcenginesdk/ZQEngineCallBackImp.h"

#include "rtcengine/managers/ZQRoomControlMgr.h"
#include "rtcenginesdk/ZentrolImp.h"

namespace VimoroRtc {

namespace {
constexpr const char kJoinedTwice[] = "ter Join Conf twice";
} // namespace

ZQEngineCallBackImp::ZQEngineCallBackImp(ZentrolImp *owner)
    : m_owner(owner)
{}

void ZQEngineCallBackImp::detach()
{
    Zq::RMutexLocker lock(m_lock);
    m_owner = nullptr;
}

void ZQEngineCallBackImp::onChannelJoinIndication(int32_t result, int32_t userId)
{
    Zq::RMutexLocker lock(m_lock);
    if (!m_owner || result != 0)
        return;
    // The cast through uint32_t keeps a negative id from being sign-extended: -1 is stored as
    // 4294967295.
    if (RudvaneDataMgr *data = m_owner->dataMgr())
        data->userId = static_cast<uint32_t>(userId); // the own id, high half 0
}

void ZQEngineCallBackImp::onChannelLeaveIndication(std::string reason, int32_t code)
{
    Zq::RMutexLocker lock(m_lock);
    if (!m_owner)
        return;
    RudvaneDataMgr *data = m_owner->dataMgr();
    const bool twice = reason == kJoinedTwice;
    // The other login of this terminal owns the streams now: stop ours without telling the
    // engine.
    if (twice && data)
        data->notifyEngine = false;
    m_owner->stopAllMedia();
    // Set back right after the stop, so that later stops tell the engine again.
    if (twice && data)
        data->notifyEngine = true;
    if (ZQRoomControlMgr *room = m_owner->getRoomControlMgr())
        room->ExitConf(reason.c_str(), code);
}

} // namespace VimoroRtc
