#pragma once

#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "messages/RNetScreen_t.h"
#include "messages/RUId2ModeIds_t.h"
#include "platform/corelib/RMutex.h"
#include "rtcbusiness/shared/components/RRtcBusiness.h"
#include "rtcshared_export.h"

#include <string>

namespace Zq {
namespace RRtc {

// The registry of extenders, network displays that the layout treats as
// screens with a mode of their own: registers them (screen id and mode id),
// answers their heartbeats and information requests, renumbers the others'
// modes when one leaves and tells the user interface about mode changes.
// The records live in the cache's device table and the mode manager.
//
// Screen ids are the lowest ones no registered extender holds, and mode ids
// the lowest from 10001 up, so an extender that joins after another left
// never takes an id still in use. Registrations are serialised by m_lock.
class RTCSHARED_EXPORT RRtcExtenderManager : public RRtcBusiness
{
public:
    explicit RRtcExtenderManager(RRtcBusinessConfig config);
    ~RRtcExtenderManager() override;

    std::string sign() override;

    slothjson::RMessageResponse_t initExtender(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t heartBeat(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t getInfo(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t extenderDisconnect_v2(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t extenderDiswork(slothjson::RMessage_t *msg);
    bool addNetExternder(slothjson::RMessage_t *msg);
    bool removeExtender(slothjson::RMessage_t *msg);
    void exchangedScreen(const slothjson::RUId2ModeIds_t &pairs);
    void pushModechagne(const slothjson::RNetScreen_t &screen);
    void sendExtenderChanged(int uid);

    // The three fixed slots of the oldest form: 0, 1, 2, then -1.
    int giveUid();
    // The lowest screen id no registered extender holds.
    int giveUid_V2(int modeId);
    int releaseUid(int uid);
    static std::string uidToName(int uid);
    static std::string modeIdToName(int modeId);
    // Whether an extender's address may be registered and streamed to: an
    // IPv4 literal (no name to resolve) in the loopback, private or
    // link-local ranges, the network the extenders share with this client.
    static bool isLocalAddress(const std::string &ip);
    // The lowest mode id from 10001 that no registered extender holds.
    int sizeToModeid();
    int sizeToModePri();
    std::string getExtenderVersion() const { return std::string(); }

    static constexpr int kFirstModeId = 10001;
    // Result codes of the extender protocol, apart from the bus codes.
    static constexpr unsigned kExtenderOk = 200;
    static constexpr unsigned kExtenderSameIp = 102;
    static constexpr unsigned kExtenderRefused = 110;

private:
    RMutex m_lock;
    int m_clientCount ZQ_GUARDED_BY(m_lock) = 0;
    bool m_slotFree[3] ZQ_GUARDED_BY(m_lock) = {true, true, true};
    // Serialises registrations and departures, which read then write the
    // device table.
    RMutex m_registryLock;
};

} // namespace RRtc
} // namespace Zq
