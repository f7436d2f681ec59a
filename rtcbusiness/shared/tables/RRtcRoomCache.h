#pragma once

#include "rtcshared_export.h"

#include "messages/RRoomInfo_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/shared/tables/RRtcAbstractCache.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace Zq::RRtc {

// Room states kept in the record's roomState.
enum RRoomState : int {
    RoomIdle = 0,
    RoomEntering = 1,
    RoomInMeeting = 2,
    RoomReconnecting = 8,
};

// The room component's cache: the address of its room record under
// "Room:Info". The record is the plug-in manager's; the cache never frees
// it. The facade's thread, the engine's event thread and the waiting and
// reconnect worker all use the record, so it is read and written only here,
// under the cache's lock: each accessor is atomic by itself, and update()
// makes a sequence of changes atomic. Getters answer their defaults (-1 for
// ints, false, empty, 0 for shareUserId) without a record.
class RTCSHARED_EXPORT RRtcRoomCache : public RRtcAbstractCache
{
public:
    explicit RRtcRoomCache(slothjson::RRoomInfo_t *roomInfo);

    // The room record back at its defaults, in place.
    virtual void resetRoomInfo();
    void clearCache() { resetRoomInfo(); }
    // The record's address (identity only: read and write through the
    // accessors).
    slothjson::RRoomInfo_t *roomInfo() const;
    bool hasRecord() const { return m_record != nullptr; }

    // A copy of the record, default without one.
    slothjson::RRoomInfo_t snapshot() const;
    // Runs change on the record under the lock; nothing without a record.
    void update(const std::function<void(slothjson::RRoomInfo_t &)> &change);
    // Idle to Entering in one step: false (and nothing changed) in any
    // other state or without a record.
    bool beginEntering();

    int roomState() const;
    void setRoomState(int state);
    int roomOper() const;
    void setRoomOper(int action);
    std::string roomId() const;
    void setRoomId(const std::string &id);
    void setRoomName(const std::string &name);
    std::string roomPwd() const;
    void setRoomPwd(const std::string &pwd);
    void setCompanyId(const std::string &id);
    int audioState() const;
    void setAudioState(int state);
    int videoState() const;
    void setVideoState(int state);
    void setRestoreAudioState(int state);
    void setRestoreVideoState(int state);
    int owerSuid() const;
    void setOwerSuid(int id);
    int owerTermId() const;
    void setOwerTermId(int id);
    int chairTermId() const;
    // Also marks the local user master when the id is the own terminal's.
    void setChairTermId(int id);
    int shareTermId() const;
    void setShareTermId(int id);
    int shareState() const;
    void setShareState(int state);
    std::int64_t shareUserId() const;
    void setShareUserId(std::int64_t id);
    void setAvtype(int type);
    bool isMaster() const;
    bool isLock() const;
    void setIsLock(bool lock);
    bool isProRoom() const;
    void setIsProRoom(bool pro);
    bool isAudience() const;
    void setIsAudience(bool audience);
    void setIsWaitArea(bool wait);
    void setIsErrorRequestTerms(bool error);
    int userExId() const;
    std::string ctrlDomain() const;
    std::string ctrlId() const;
    std::string edgeId() const;
    void setTranPower(int power);

    // The sharer's user id and the force-mute flag at the last channel
    // fail-over; 0 and false when none is held.
    std::int64_t preFailoverSharerId() const { return m_preFailoverSharerId.load(); }
    void setPreFailoverSharerId(std::int64_t id) { m_preFailoverSharerId.store(id); }
    bool preFailoverForceMute() const { return m_preFailoverForceMute.load(); }
    void setPreFailoverForceMute(bool mute) { m_preFailoverForceMute.store(mute); }

private:
    template <typename T> T read(T slothjson::RRoomInfo_t::*field, T fallback) const
    {
        RMutexLocker guard(m_lock);
        return m_record ? m_record->*field : fallback;
    }
    template <typename T> void write(T slothjson::RRoomInfo_t::*field, const T &value)
    {
        RMutexLocker guard(m_lock);
        if (m_record)
            m_record->*field = value;
    }

    mutable RMutex m_lock;
    slothjson::RRoomInfo_t *const m_record ZQ_PT_GUARDED_BY(m_lock);
    std::atomic<std::int64_t> m_preFailoverSharerId{0};
    std::atomic<bool> m_preFailoverForceMute{false};
};

} // namespace Zq::RRtc
