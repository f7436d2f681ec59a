#pragma once

#include "rtcbusiness/shared/cache/RRazUvodaItem.h"

#include <atomic>
#include <cstdint>
#include <string>

#include "rtcshared_export.h"

namespace slothjson {
struct RRoomParam_t;
}

namespace Zq::RRtc {

class RRtcMasterControl;

// Where the room side of the library (the room component and its callbacks)
// writes what it learns of the room into the conference state cache of the
// master control: the own terminal and user, the terminals that hold a role,
// and the room state as the conference activity. It keeps nothing of its own
// but the master control, stored when the plug-in manager is initialised;
// without one (or without its cache) every write is dropped and every read
// answers 0.
//
// Threads: any; the master control pointer is atomic, and each operation is
// one operation of the cache, which guards itself.
class RTCSHARED_EXPORT RRoomTmrDataProxy
{
public:
    static RRoomTmrDataProxy *instance();

    void setMasterControl(RRtcMasterControl *ctrl) { m_ctrl.store(ctrl); }
    // A master control going away is forgotten (another one stays).
    void forgetMasterControl(RRtcMasterControl *ctrl)
    {
        m_ctrl.compare_exchange_strong(ctrl, nullptr);
    }
    RRtcMasterControl *masterControl() const { return m_ctrl.load(); }

    void setOwerSuId(int suid);
    // The own terminal (role 4).
    void setOwerTermId(std::uint32_t termId);
    void setConfTermIdByType(Zq::eTerminalType role, std::uint32_t termId);
    // The conference activity; 2 (in the meeting) also marks the meeting as
    // joined.
    void updateRoomState(int state);
    int terminalSuid(std::uint32_t termId) const;
    // Whether the own terminal is the locked one.
    bool localIsLockType() const;
    // The own terminal's microphone and camera: 1 (muted / off) gives 2, 2
    // (open) gives 1, anything else 0.
    int localAudioState() const;
    int localVideoState() const;

    // ---- the end of a conference (RRoomTmrDataProxyClear.cpp) -------------
    // Resets what the master control has of the finished conference, in
    // this order: the terminal manager, the conference state business, the
    // selection's meeting state, the mode manager, the selection itself
    // (stopped: it closes every stream), then the cache's conference
    // activity (3), join state, roll call, the own terminal's special type,
    // the selection options and the login handed at the room entry (the
    // application id, secret key and token). Whatever the master control
    // lacks is left out; without a master control nothing happens.
    void clearConferenceInfo();

    // ---- the room entered (RRoomTmrDataProxyEnterRoom.cpp) ----------------
    // What the room request tells of the login, once the engine took the
    // join: the REST records of the cache get the room id (join answer's
    // third conference id), the domain and company (domains, meeting
    // information, login domain), the application id and secret key (a new
    // login request) and the token, name, user id and company (the login
    // answer), so the meeting's REST requests carry the login the meeting
    // program was handed. A request without a domain keeps the stored one.
    // All of it in one step of the cache. The server id is not used.
    void setEnterRoomInfo(const slothjson::RRoomParam_t &room, const std::string &appId,
                          const std::string &secretKey, const std::string &serverId);

private:
    RRoomTmrDataProxy() = default;
    std::atomic<RRtcMasterControl *> m_ctrl{nullptr};
};

} // namespace Zq::RRtc
