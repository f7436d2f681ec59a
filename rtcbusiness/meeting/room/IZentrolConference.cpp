/*
 * Forwards conference calls to one of three targets reached from a single atomic engine pointer:
 * the engine itself, its room-control manager or its video-stream manager. Most methods are one
 * macro use that picks the target, tests it for null and returns the target's code, or -1. The
 * managers are looked up anew on each call, so a newly bound engine serves the next call.
 * InputVideoFrame does more: it checks a frame and describes its format before handing it on.
 */
#include "rtcbusiness/meeting/room/IZentrolConference.h"

#include "rtcengine/managers/ZQRoomControlMgr.h"
#include "rtcenginesdk/ZQVideoStreamManager.h"
#include "rtcenginesdk/Zentrol.h"

#include <climits>
#include <cstdint>

namespace ZQ {

using namespace VimoroRtc;

// Null stands for two cases, no engine bound or no manager given by the engine, so a caller needs
// one test for both. The pointer is borrowed: nothing here keeps the engine alive during the call.
ZQRoomControlMgr *IZentrolConference::room() const
{
    Zentrol *engine = m_engine.load();
    return engine ? engine->getRoomControlMgr() : nullptr;
}

ZQVideoStreamManager *IZentrolConference::streams() const
{
    Zentrol *engine = m_engine.load();
    return engine ? engine->getVideoStreamManager() : nullptr;
}

// The engine is loaded once into a local, so the null test and the call see the same pointer even
// if bind() stores another in between. Both paths return, so nothing placed after the macro in a
// method would run. The argument is pasted behind `e->`, which is why muteScreen() inside
// muteScreen() names the engine's member and does not recurse.
#define ZQ_ENGINE_CALL(call)                                                                       \
    do {                                                                                           \
        Zentrol *e = m_engine.load();                                                              \
        return e ? e->call : -1;                                                                   \
    } while (0)
#define ZQ_ROOM_CALL(call)                                                                         \
    do {                                                                                           \
        ZQRoomControlMgr *r = room();                                                              \
        return r ? r->call : -1;                                                                   \
    } while (0)
#define ZQ_STREAM_CALL(call)                                                                       \
    do {                                                                                           \
        ZQVideoStreamManager *s = streams();                                                       \
        return s ? s->call : -1;                                                                   \
    } while (0)

// The list travels on as a non-const reference, so the caller must expect that its requests can be
// changed.
int IZentrolConference::unsubscribeVideo(std::list<VideoStreamRequest> &requests)
{
    ZQ_STREAM_CALL(unsubscribeVideo(requests));
}

int IZentrolConference::unsubscribeVideo(uint64_t userId, int streamId)
{
    ZQ_STREAM_CALL(unsubscribeVideo(userId, streamId));
}

int IZentrolConference::subscribeVideo(std::list<VideoStreamRequest> &requests)
{
    ZQ_STREAM_CALL(subscribeVideo(requests));
}

int IZentrolConference::subscribeVideo(uint64_t userId, int streamId, ZQRenderSink *receiver,
                                       ZQVideoProfileType profile)
{
    ZQ_STREAM_CALL(subscribeVideo(userId, streamId, receiver, profile));
}

int IZentrolConference::subscribeScreen(uint64_t userId, ZQRenderSink *receiver)
{
    ZQ_ENGINE_CALL(subscribeScreen(userId, receiver));
}

int IZentrolConference::unsubscribeScreen(uint64_t userId)
{
    ZQ_ENGINE_CALL(unsubscribeScreen(userId));
}

// The manager gets a C string that stays valid only as long as the caller's string does; an empty
// reason arrives as "" and not as null. The second argument is always -1 here.
int IZentrolConference::ExitConf(const std::string &reason)
{
    ZQ_ROOM_CALL(ExitConf(reason.c_str(), -1));
}

int IZentrolConference::ExitCAS(const std::string &reason)
{
    ZQ_ROOM_CALL(ExitCAS(reason.c_str()));
}

int IZentrolConference::SelectVideo(const std::list<RequestVideoParam> &params)
{
    ZQ_ROOM_CALL(SelectVideo(params));
}

int IZentrolConference::setTransScreens(const std::list<NetWorkScreen> &)
{
    return -1;
}

int IZentrolConference::StartSendDualVideo(int shareType, bool isShareVideo,
                                           const ZQConfigureDualVideo &config)
{
    ZQ_ROOM_CALL(StartSendDualVideo(shareType, isShareVideo, config));
}

// Ends in the engine's stopScreen(), although the start goes through room control, so stopping
// needs the engine but no room-control manager.
int IZentrolConference::StopSendDualVideo()
{
    ZQ_ENGINE_CALL(stopScreen());
}

int IZentrolConference::muteScreen()
{
    ZQ_ENGINE_CALL(muteScreen());
}

int IZentrolConference::unmuteScreen()
{
    ZQ_ENGINE_CALL(unmuteScreen());
}

int IZentrolConference::ChangeSendDualVideoStatus(const ZQConfigureDualVideo &config)
{
    ZQ_ROOM_CALL(ChangeSendDualVideoStatus(config));
}

int IZentrolConference::ChangeConfShareProperties(int changeMask,
                                                  const ZQConfigureDualVideo &config)
{
    ZQ_ROOM_CALL(ChangeConfShareProperties(changeMask, config));
}

int IZentrolConference::RspSendDualVideoProxy(int termId, bool ok, const std::string &token)
{
    ZQ_ROOM_CALL(RspSendDualVideoProxy(termId, ok, token.c_str()));
}

int IZentrolConference::AddScreenLabel(const ZQScreenLableAttr &label)
{
    ZQ_ROOM_CALL(AddScreenLabel(label));
}

int IZentrolConference::AddNewVideoSource(const std::list<ZQSourceInfo> &added,
                                          const std::list<ZQSourceInfo> &all)
{
    ZQ_ROOM_CALL(AddNewVideoSource(added, all));
}

int IZentrolConference::RemoveNewVideoSource(const std::list<ZQSourceInfo> &removed,
                                             const std::list<ZQSourceInfo> &all)
{
    ZQ_ROOM_CALL(RemoveNewVideoSource(removed, all));
}

int IZentrolConference::ChangeVideoSourceNameOrPriority(int changeType,
                                                        const std::list<ZQSourceInfo> &sources)
{
    ZQ_ROOM_CALL(ChangeVideoSourceNameOrPriority(changeType, sources));
}

int IZentrolConference::MuteVideo(int termId, const std::list<int> &sourceIds)
{
    ZQ_ROOM_CALL(MuteVideo(termId, sourceIds));
}

int IZentrolConference::UnMuteVideo(int termId, const std::list<int> &sourceIds)
{
    ZQ_ROOM_CALL(UnMuteVideo(termId, sourceIds));
}

// The terminal id is dropped: mutePlayOut(7) and mutePlayOut(0) make the same engine call.
int IZentrolConference::mutePlayOut(int)
{
    ZQ_ENGINE_CALL(mutePlayOut());
}

int IZentrolConference::unmutePlayOut(int)
{
    ZQ_ENGINE_CALL(unmutePlayOut());
}

int IZentrolConference::startAudio()
{
    ZQ_ENGINE_CALL(startAudio());
}

int IZentrolConference::stopAudio()
{
    ZQ_ENGINE_CALL(stopAudio());
}

// Not a variant spelling of muteAudio(): this one names a terminal and goes through room control,
// the other has no terminal and goes to the engine.
int IZentrolConference::MuteAudio(int termId)
{
    ZQ_ROOM_CALL(MuteAudio(termId));
}

int IZentrolConference::muteAudio()
{
    ZQ_ENGINE_CALL(muteAudio());
}

int IZentrolConference::UnMuteAudio(int termId)
{
    ZQ_ROOM_CALL(UnMuteAudio(termId));
}

int IZentrolConference::unmuteAudio()
{
    ZQ_ENGINE_CALL(unmuteAudio());
}

int IZentrolConference::RunningStatusNotify(int statusClass, int statusSubClass,
                                            const std::string &text)
{
    ZQ_ROOM_CALL(RunningStatusNotify(statusClass, statusSubClass, text.c_str()));
}

// Travels as a running status, the kind as its class and the state as its subclass:
// setDeviceState(4, 2, "Exist") sends what RunningStatusNotify(4, 2, "Exist") sends.
int IZentrolConference::setDeviceState(int kind, int state, const std::string &text)
{
    ZQ_ROOM_CALL(RunningStatusNotify(kind, state, text.c_str()));
}

int IZentrolConference::InputVideoFrame(int stream, int sourceId, const ZQMediaData &planes,
                                        int width, int height)
{
    ZQVideoStreamManager *s = streams();
    if (!s || (stream != 0 && stream != 1) || width <= 0 || height <= 0 || !planes.y || !planes.u ||
        !planes.v)
        return -1;
    // The manager takes a pointer to non-const data, so it gets a local copy of the record. Only
    // the record is copied; the plane pointers still lead to the caller's pixels.
    ZQMediaData frame = planes;
    ZQMediaFormat format;
    format.kind = stream == 1 ? kZQMediaCamera : kZQMediaScreen;
    format.format = 0; // I420
    format.width = width;
    format.height = height;
    // Summed in 64 bits so that large plane values cannot wrap before the range test. With yValue
    // 307200 and uValue and vValue 76800 each, the length is 460800. A sum below 1 or above
    // INT32_MAX is refused, which keeps the narrowing below lossless.
    const int64_t length = int64_t(frame.yValue) + frame.uValue + frame.vValue;
    if (length <= 0 || length > INT32_MAX)
        return -1;
    format.length = static_cast<int32_t>(length);
    // Only the camera stream keeps its source id; shared content goes out under source 0 whatever
    // the caller passed.
    return s->putVideoPlanes(stream == 1 ? sourceId : 0, &frame, format.length, &format);
}

int IZentrolConference::InputAudioFramePcm(const AudioFrame &)
{
    return -1;
}

} // namespace ZQ
