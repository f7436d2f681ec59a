// The media SDK stand-in: remote addresses, receive streams, shares, transport, P2P and network.

#include "platform/mediasdk/EmvarinState.h"

#include <cstring>

using namespace emvarin::detail;

extern "C" {

// The pointer has no name and is never read, so a null key gives the same result as any other.
int MediaCoreSetSecret(int type, const uint8_t *)
{
    record("MediaCoreSetSecret", {{"type", type}}); // the key itself is never recorded
    return 0;
}

// Each call replaces the whole list; nothing is merged by id. A null array or a count of zero or
// less just empties it, while the log keeps the count as it was given: null with 3 logs 3 and
// stores none.
int MediaCoreMulTalkSetRemoteAddress(const EmvRemoteAddress *entries, int count)
{
    // record takes s.m itself while recording is on, so here and in the functions below it runs
    // before the state's lock is taken.
    record("MediaCoreMulTalkSetRemoteAddress", {{"count", count}});
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    s.remote.clear();
    for (int i = 0; entries && i < count; ++i) {
        emvarin::RemoteAddress a;
        a.id = entries[i].id;
        // Null becomes an empty string. strnlen looks at no more than 64 bytes, so an address with
        // no terminator within them is cut at 64 characters.
        a.addr1 =
            entries[i].addr1 ? std::string(entries[i].addr1, strnlen(entries[i].addr1, 64)) : "";
        a.port1 = entries[i].port1;
        a.addr2 =
            entries[i].addr2 ? std::string(entries[i].addr2, strnlen(entries[i].addr2, 64)) : "";
        a.port2 = entries[i].port2;
        s.remote.push_back(a);
    }
    return 0;
}

int MediaCoreMulTalkOpenCamera(int open, int srcid)
{
    record("MediaCoreMulTalkOpenCamera", {{"open", open}, {"srcid", srcid}});
    return 0;
}

// A stream is the whole triple: the same ids with another type make a second entry, and opening
// the same triple twice leaves one. The forwarding is still appended on each call that passes one.
int MediaCoreMulTalkAddRecStream(int termId, int srcId, int type, void *forward, int reserved)
{
    record("MediaCoreMulTalkAddRecStream", {{"termId", termId},
                                            {"srcId", srcId},
                                            {"type", type},
                                            {"forward", forward ? 1 : 0},
                                            {"reserved", reserved}});
    State &s = st();
    {
        Zq::RMutexLocker lock(s.m);
        s.recv.insert(RecvStream{termId, srcId, type});
        if (forward) {
            // forward must point to an EmvRecvForward, as the cast checks nothing. The struct is
            // copied, so the list does not keep the caller's pointer.
            s.forwards.push_back(*static_cast<const EmvRecvForward *>(forward));
            // One entry is added per call, so dropping the oldest one is enough to keep the list
            // within the limit.
            if (s.forwards.size() > emvarin::kForwardLimit)
                s.forwards.erase(s.forwards.begin());
        }
    }
    voiceReceiveStream(termId, type, true);
    return 0;
}

// All three values must match those the stream was opened with. Removing one that is not open
// changes nothing in the set and still returns 0.
int MediacoreMulTalkRemoveRecStream(int termId, int srcId, int type)
{
    record("MediacoreMulTalkRemoveRecStream",
           {{"termId", termId}, {"srcId", srcId}, {"type", type}});
    State &s = st();
    {
        // The block lets go of s.m before the wait below. deliver holds the delivery lock and then
        // takes s.m, so waiting for it with s.m held would deadlock.
        Zq::RMutexLocker lock(s.m);
        s.recv.erase(RecvStream{termId, srcId, type});
        // The tally's key has no type, so closing a type 0 stream must leave alone the counts of a
        // picture stream with the same ids.
        if (type != 0)
            s.recvTally.erase({termId, srcId});
    }
    // The caller may let the stream's renderer go once this returns.
    waitForDeliveries(s);
    voiceReceiveStream(termId, type, false);
    return 0;
}

int MediaCoreMulTalkStartDataShareSend(int streamId, int source, int mode, int flag, int a, int b,
                                       int sendVideo)
{
    record("MediaCoreMulTalkStartDataShareSend", {{"streamId", streamId},
                                                  {"source", source},
                                                  {"mode", mode},
                                                  {"flag", flag},
                                                  {"a", a},
                                                  {"b", b},
                                                  {"sendVideo", sendVideo}});
    State &s = st();
    {
        Zq::RMutexLocker lock(s.m);
        // Zero means no share to deliver and refreshStatusLocked, so a share started with id 0 is
        // kept as 1.
        s.shareSendStream = streamId ? streamId : 1;
    }
    // The share's sound (b: the share carries sound) goes with the talk's voice.
    voiceShareSound(b != 0);
    return 0;
}

// The id is only logged: whatever share is running ends.
int MediaCoreMulTalkStopDataShareSend(int streamId)
{
    record("MediaCoreMulTalkStopDataShareSend", {{"streamId", streamId}});
    State &s = st();
    {
        Zq::RMutexLocker lock(s.m);
        // A local screen frame still queued finds zero here when deliver takes it up, and goes
        // nowhere.
        s.shareSendStream = 0;
        // The share's last picture (a whole screen) goes with the share, and
        // so do the spare copies kept for the next pictures, which may be a
        // screen's size now (the camera's pictures make their own again).
        s.lastScreen = Frame();
        s.spareScreen = Frame();
        s.spareFrames.clear();
    }
    voiceShareSound(false);
    return 0;
}

int MediaCoreMulTalkStartDataShareReceive(int streamId, void *forward, int b, int c, int mode)
{
    record(
        "MediaCoreMulTalkStartDataShareReceive",
        {{"streamId", streamId}, {"forward", forward ? 1 : 0}, {"b", b}, {"c", c}, {"mode", mode}});
    // Refused only after the call was logged, so the log shows refused calls too.
    if (streamId == 0)
        return -1;
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    // The id is matched against the sender's terminal id in receiveNetworkFrame and deliver.
    // Starting the same one twice keeps a single entry.
    s.shareRecv.insert(streamId);
    if (forward) {
        s.shareForwards.push_back(*static_cast<const EmvRecvForward *>(forward));
        if (s.shareForwards.size() > emvarin::kForwardLimit)
            s.shareForwards.erase(s.shareForwards.begin());
    }
    return 0;
}

int MediaCoreMulTalkStopDataShareReceive(int streamId)
{
    record("MediaCoreMulTalkStopDataShareReceive", {{"streamId", streamId}});
    if (streamId == 0)
        return -1;
    State &s = st();
    {
        Zq::RMutexLocker lock(s.m);
        s.shareRecv.erase(streamId);
    }
    // deliver copies its targets before calling the renderer, so a picture may still be on its way
    // to this share after the erase. Called from inside a render callback, this returns at once.
    waitForDeliveries(s);
    return 0;
}

// Each of these functions logs its own name, as spelled here, with its argument if it has one, and
// returns 0. A null text is logged as an empty one.
EMV_RECORD_INT(SetReqSendVideo)
EMV_RECORD_INT(SetP2pAvailable)
EMV_RECORD_INT(MediaCoreMulTalkAIVideoEnable)
EMV_RECORD_INT(MediaCoreCmdLog)
EMV_RECORD_INT(MediaCoreTransportCmdLog)
EMV_RECORD_INT(MediaCoreCpuLoadNotify)
EMV_RECORD_INT(MediaCoreNetWordChange)
EMV_RECORD_INT(MediaCoreSetNetworkMtuSize)
EMV_RECORD_VOID(StopTransportRelay)
EMV_RECORD_VOID(DelSocketTransportLater)
EMV_RECORD_VOID(CleanTransportrRun)
EMV_RECORD_TEXT(SetStunRelayServerAddress)
EMV_RECORD_TEXT(SetInsideRelayServerNoPublicAddress)
EMV_RECORD_TEXT(SetInsideRelayServerWithPublicAddress)
EMV_RECORD_TEXT(MediaCoreMulTalkAIServerConfig)
EMV_RECORD_TEXT(MediaCoreMulTalkAIVideoMixerConfig)

int MediaCoreMulTalkSetSendDesktopSharedVideo(int a, int b, int send)
{
    record("MediaCoreMulTalkSetSendDesktopSharedVideo", {{"a", a}, {"b", b}, {"send", send}});
    return 0;
}

// Nothing is stored, and only the first limit's level is read: a null array or a count of zero or
// less logs it as 0.
int SetSendVideoSizeLimit(int termId, int srcId, const EmvSendSizeLimit *limits, int count)
{
    record("SetSendVideoSizeLimit", {{"termId", termId},
                                     {"srcId", srcId},
                                     {"count", count},
                                     {"firstLevel", limits && count > 0 ? limits[0].level : 0}});
    return 0;
}

// Logs only whether a pointer was given; what it points to is not read.
int MediaCoreMultalkSetRecStreamForwardInfo(void *info)
{
    record("MediaCoreMultalkSetRecStreamForwardInfo", {{"info", info ? 1 : 0}});
    return 0;
}

int MediaCoreRequestKeyFrame(int termId, int srcId)
{
    record("MediaCoreRequestKeyFrame", {{"termId", termId}, {"srcId", srcId}});
    return 0;
}

int MediaCoreSetSendCodecResolution(int a, int b, int c, int d, int e, int f)
{
    record("MediaCoreSetSendCodecResolution",
           {{"a", a}, {"b", b}, {"c", c}, {"d", d}, {"e", e}, {"f", f}});
    return 0;
}

// Copies the stored address out under the lock, so the caller gets one consistent value. A null
// out is logged, then refused with -1.
int GetP2pAddress(EmvP2pAddress *out)
{
    record("GetP2pAddress");
    if (!out)
        return -1;
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    *out = s.p2p;
    return 0;
}

int SetPeerP2pAddress(const EmvP2pAddress *address)
{
    if (!address) {
        record("SetPeerP2pAddress", {{"ip", 0}});
        return -1;
    }
    int32_t id = 0;
    // The id is the header's first four bytes in the machine's own byte order; memcpy needs no
    // alignment for the read.
    std::memcpy(&id, address->header, sizeof id);
    const int count = address->header[5];
    // Entry 0 is read whatever the count. The last local entry is at 1 + count, so a count of 2
    // reads entry 3 and a count of 8 reads entry 9; a count outside 1 to 8 logs zeros instead of
    // indexing with it.
    record("SetPeerP2pAddress",
           {{"id", id},
            {"nat", address->header[4]},
            {"count", count},
            {"ip", static_cast<int64_t>(address->entries[0].ip)},
            {"port", address->entries[0].port},
            {"lastLocalIp", count > 0 && count <= 8 ? address->entries[1 + count].ip : 0},
            {"lastLocalPort", count > 0 && count <= 8 ? address->entries[1 + count].port : 0}});
    return 0;
}

int StartTransportRelay(int a, int b)
{
    record("StartTransportRelay", {{"a", a}, {"b", b}});
    return 0;
}

int MediaCoreSetNetworkType(int a, int b, int c)
{
    record("MediaCoreSetNetworkType", {{"a", a}, {"b", b}, {"c", c}});
    return 0;
}

// Not logged, unlike the other calls here. Either pointer may be null, and both values are read
// under one lock, so they belong together.
int MediaCoreMulTalkGetNetworkStatus(int *a, int *b)
{
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    if (a)
        *a = s.netA;
    if (b)
        *b = s.netB;
    return 0;
}

} // extern "C"
