/*
 * Packs a peer's P2P addresses into the fixed EmvP2pAddress layout and hands it to the media
 * object. The header carries the peer id, the NAT type and the number of local addresses; the
 * entries carry the addresses themselves.
 */
#include "rtcengine/jobs/ZQJobSessionOnIndP2PInfoToTer.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"
#include <cstring>

namespace VimoroRtc {

ZQJobSessionOnIndP2PInfoToTer::ZQJobSessionOnIndP2PInfoToTer(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4027;
}

int ZQJobSessionOnIndP2PInfoToTer::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndP2PInfoToTer";
    static const char *const kFn = "ZQJobSessionOnIndP2PInfoToTer::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    wc->p2pPeerId = id;
    EmvP2pAddress address;
    // Zeroed first because entry 1 and the entries behind the last local address are never
    // written.
    std::memset(&address, 0, sizeof address);
    // The id fills the first bytes of the header in host byte order, and the NAT type follows at
    // byte 4.
    std::memcpy(address.header, &id, sizeof id);
    address.header[4] = nat_typ;
    address.entries[0].ip = mapped.ip;
    address.entries[0].port = mapped.port;
    if (nSize > 8) {
        ZQ_ERROR("ZQJobSessionOnIndP2PInfoToTer %s fostrel callback nSize > 8 is error.", kFn);
        return -1;
    }
    // From here nSize is 1 to 8 and no larger than local, so the loop below reads only existing
    // elements. With nSize 8 it fills entries 2 to 9.
    if (nSize < 1 || static_cast<size_t>(nSize) > local.size()) {
        ZQ_ERROR("ZQJobSessionOnIndP2PInfoToTer %s nSize <= 0 ...", kFn);
        return -1;
    }
    ZQ_INFO("ZQJobSessionOnIndP2PInfoToTer %s p2pAddr.id = %d,p2pAddr.nat_typ=%d,"
            "p2pAddr.mapped_addr.ip=%d,p2pAddr.mapped_addr.port=%d",
            kFn, id, nat_typ, static_cast<int>(mapped.ip), mapped.port);
    address.header[5] = static_cast<uint8_t>(nSize);
    // The local addresses follow the mapped address and a second one left
    // empty.
    for (int i = 0; i < nSize; ++i) {
        address.entries[2 + i].ip = local[i].ip;
        address.entries[2 + i].port = local[i].port;
        ZQ_INFO("p2pAddr.local_addr[%d].ip=%d,p2pAddr.local_addr[%d].port=%d", i,
                static_cast<int>(local[i].ip), i, local[i].port);
    }
    // The pointer refers to a local variable and is valid only during this call.
    if (MediaBase *media = wc->GetMedia())
        media->MediaSetPeerP2pAddress(&address);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc
