/*
 * Carries the engine's video-stream events into the signal hub. Starts, stops, mutes and unmutes
 * are logged and then emitted, while stream errors and frames are emitted without a log line.
 * Frames of shared content get their stream id replaced on the way.
 */
#include "rtcbusiness/meeting/room/ZQStreamCallback.h"

#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/room/ZQSdk.h"

namespace ZQ {

namespace {

// Asked for at each event rather than kept, so the adapter never holds the hub of a released
// ZQSdk.
Zq::RRtcEngieSignals *hub()
{
    return ZQSdk::instance()->getRtcEngineSignals();
}

} // namespace

void ZQStreamCallback::onUserVideoStart(uint64_t userId, int32_t streamId,
                                        VimoroRtc::ZQVideoProfileType profile)
{
    rtraceLog(2, "ZQStreamCallback::onUserVideoStart:userId:{0}, streamId:{1}", userId, streamId);
    hub()->onUserVideoStart(userId, streamId, profile);
}

void ZQStreamCallback::onUserVideoStop(uint64_t userId, int32_t streamId)
{
    rtraceLog(2, "ZQStreamCallback::onUserVideoStop:userId:{0}, streamId:{1}", userId, streamId);
    hub()->onUserVideoStop(userId, streamId);
}

void ZQStreamCallback::onUserVideoMute(uint64_t userId, int32_t streamId)
{
    rtraceLog(2, "ZQStreamCallback::onUserVideoMute:userId:{0}, streamId:{1}", userId, streamId);
    hub()->onUserVideoMute(userId, streamId);
}

void ZQStreamCallback::onUserVideoUnmute(uint64_t userId, int32_t streamId)
{
    rtraceLog(2, "ZQStreamCallback::onUserVideoUnmute:userId:{0}, streamId:{1}", userId, streamId);
    hub()->onUserVideoUnmute(userId, streamId);
}

void ZQStreamCallback::onVideoStreamErrorConfirm(int32_t streamId, VimoroRtc::ZQVideoError error)
{
    hub()->onVideoStreamErrorConfirm(streamId, error);
}

void ZQStreamCallback::onUserVideoStream(uint64_t userId, int32_t streamId,
                                         VimoroRtc::ZQMediaData data,
                                         VimoroRtc::ZQMediaFormat &format)
{
    // The share keeps its sharer's user id and is told apart by its stream:
    // a real user's camera can never be taken for it.
    if (format.kind == 2)
        streamId = kShareStreamId;
    // With format kind 2, a frame of user 5001 on stream 3 goes out as user 5001, stream 31; with
    // another kind it stays on stream 3. Only the local copy of the id changes.
    hub()->onUserVideoStream(userId, streamId, data, format);
}

} // namespace ZQ
