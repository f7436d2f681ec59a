/*
 * Gives locked access to a room record that lives elsewhere and may be null. Most accessors go
 * through the read() and write() templates, which take a member pointer and hold the lock for one
 * field. Where a check and a change belong together, the method takes the lock itself and works on
 * the record directly.
 */
#include "rtcbusiness/shared/tables/RRtcRoomCache.h"

namespace Zq::RRtc {

using slothjson::RRoomInfo_t;

RRtcRoomCache::RRtcRoomCache(RRoomInfo_t *roomInfo)
    : m_record(roomInfo)
{
    // The record starts idle whatever state it came with, so that beginEntering() can succeed; its
    // other fields are kept.
    if (roomInfo)
        roomInfo->roomState = RoomIdle;
    setValue("Room:Info", roomInfo);
}

RRoomInfo_t *RRtcRoomCache::roomInfo() const
{
    return m_record;
}

void RRtcRoomCache::resetRoomInfo()
{
    RMutexLocker guard(m_lock);
    // Assigning over the record keeps its address, so the pointer published under "Room:Info"
    // stays right. The two pre-failover values live outside the record and are not reset here.
    if (m_record)
        *m_record = RRoomInfo_t();
}

RRoomInfo_t RRtcRoomCache::snapshot() const
{
    RMutexLocker guard(m_lock);
    // The copy is complete before the guard is released, so a reader never sees half of an
    // update().
    return m_record ? *m_record : RRoomInfo_t();
}

// The change runs with m_lock held, so it should use the reference it is given: calling an
// accessor of this cache from inside would lock m_lock a second time. An empty function is
// skipped, since calling it would throw.
void RRtcRoomCache::update(const std::function<void(RRoomInfo_t &)> &change)
{
    RMutexLocker guard(m_lock);
    if (m_record && change)
        change(*m_record);
}

bool RRtcRoomCache::beginEntering()
{
    RMutexLocker guard(m_lock);
    // Check and change share one lock, so when two threads try to enter an idle room, one gets
    // true and the other finds RoomEntering and gets false.
    if (!m_record || m_record->roomState != RoomIdle)
        return false;
    m_record->roomState = RoomEntering;
    return true;
}

// clang-format off
int RRtcRoomCache::roomState() const { return read(&RRoomInfo_t::roomState, int(RoomIdle)); }
void RRtcRoomCache::setRoomState(int state) { write(&RRoomInfo_t::roomState, state); }
// A stored -1 and the fallback look the same to the caller; hasRecord() tells them apart.
int RRtcRoomCache::roomOper() const { return read(&RRoomInfo_t::roomOper, -1); }
void RRtcRoomCache::setRoomOper(int action) { write(&RRoomInfo_t::roomOper, action); }
std::string RRtcRoomCache::roomId() const { return read(&RRoomInfo_t::roomId, std::string()); }
void RRtcRoomCache::setRoomId(const std::string &id) { write(&RRoomInfo_t::roomId, id); }
void RRtcRoomCache::setRoomName(const std::string &name) { write(&RRoomInfo_t::roomName, name); }
std::string RRtcRoomCache::roomPwd() const { return read(&RRoomInfo_t::roomPwd, std::string()); }
void RRtcRoomCache::setRoomPwd(const std::string &pwd) { write(&RRoomInfo_t::roomPwd, pwd); }
void RRtcRoomCache::setCompanyId(const std::string &id) { write(&RRoomInfo_t::companyid, id); }
int RRtcRoomCache::audioState() const { return read(&RRoomInfo_t::audioState, -1); }
void RRtcRoomCache::setAudioState(int state) { write(&RRoomInfo_t::audioState, state); }
int RRtcRoomCache::videoState() const { return read(&RRoomInfo_t::videoState, -1); }
void RRtcRoomCache::setVideoState(int state) { write(&RRoomInfo_t::videoState, state); }
void RRtcRoomCache::setRestoreAudioState(int state) { write(&RRoomInfo_t::restoreAudioState, state); }
void RRtcRoomCache::setRestoreVideoState(int state) { write(&RRoomInfo_t::restoreVideoState, state); }
int RRtcRoomCache::owerSuid() const { return read(&RRoomInfo_t::owerSuid, -1); }
void RRtcRoomCache::setOwerSuid(int id) { write(&RRoomInfo_t::owerSuid, id); }
int RRtcRoomCache::owerTermId() const { return read(&RRoomInfo_t::owerTermId, -1); }
void RRtcRoomCache::setOwerTermId(int id) { write(&RRoomInfo_t::owerTermId, id); }
int RRtcRoomCache::chairTermId() const { return read(&RRoomInfo_t::chairTermId, -1); }
int RRtcRoomCache::shareTermId() const { return read(&RRoomInfo_t::shareTermId, -1); }
void RRtcRoomCache::setShareTermId(int id) { write(&RRoomInfo_t::shareTermId, id); }
int RRtcRoomCache::shareState() const { return read(&RRoomInfo_t::shareState, -1); }
void RRtcRoomCache::setShareState(int state) { write(&RRoomInfo_t::shareState, state); }
// The fallback needs the field's exact type: read() deduces T from both arguments, and a plain 0
// would deduce int and not compile.
std::int64_t RRtcRoomCache::shareUserId() const { return read(&RRoomInfo_t::shareUserId, std::int64_t(0)); }
void RRtcRoomCache::setShareUserId(std::int64_t id) { write(&RRoomInfo_t::shareUserId, id); }
void RRtcRoomCache::setAvtype(int type) { write(&RRoomInfo_t::avtype, type); }
bool RRtcRoomCache::isMaster() const { return read(&RRoomInfo_t::isMaster, false); }
bool RRtcRoomCache::isLock() const { return read(&RRoomInfo_t::isLock, false); }
void RRtcRoomCache::setIsLock(bool lock) { write(&RRoomInfo_t::isLock, lock); }
bool RRtcRoomCache::isProRoom() const { return read(&RRoomInfo_t::isProRoom, false); }
void RRtcRoomCache::setIsProRoom(bool pro) { write(&RRoomInfo_t::isProRoom, pro); }
bool RRtcRoomCache::isAudience() const { return read(&RRoomInfo_t::isAudience, false); }
void RRtcRoomCache::setIsAudience(bool audience) { write(&RRoomInfo_t::isAudience, audience); }
void RRtcRoomCache::setIsWaitArea(bool wait) { write(&RRoomInfo_t::isWaitArea, wait); }
void RRtcRoomCache::setIsErrorRequestTerms(bool error) { write(&RRoomInfo_t::isErrorRequestTerms, error); }
int RRtcRoomCache::userExId() const { return read(&RRoomInfo_t::userExId, -1); }
std::string RRtcRoomCache::ctrlDomain() const { return read(&RRoomInfo_t::ctrlDomain, std::string()); }
std::string RRtcRoomCache::ctrlId() const { return read(&RRoomInfo_t::ctrlId, std::string()); }
std::string RRtcRoomCache::edgeId() const { return read(&RRoomInfo_t::edgeId, std::string()); }
void RRtcRoomCache::setTranPower(int power) { write(&RRoomInfo_t::tranPower, power); }
// clang-format on

void RRtcRoomCache::setChairTermId(int id)
{
    RMutexLocker guard(m_lock);
    if (!m_record)
        return;
    // The id is compared with the owerTermId held at this moment, so the own terminal id has to be
    // set first. With owerTermId 5, an id of 5 sets isMaster; another id leaves the flag as it is.
    m_record->chairTermId = id;
    if (id == m_record->owerTermId)
        m_record->isMaster = true;
}

} // namespace Zq::RRtc
