/*
 * Turns the room components' calls into calls on the engine SDK. A call typically goes through
 * sdk() or roomControl() to fetch the engine or one of its managers, tests the pointer, forwards
 * the arguments and hands back the SDK's own code. Hand raising, renaming and dropping a terminal
 * go to the ZQSdk wrapper instead, whose bool is turned into 0 or -1. Nothing is cached between
 * calls, so an engine that comes or goes is noticed at the next one. Capture channels are split by
 * number: 0 runs through the engine itself, higher ones through the stream manager.
 */
#include "rtcbusiness/meeting/engineadapter/RRoomEngineOverZQSdk.h"

#include "rtcengine/managers/ZQEngineRecords.h"
#include "rtcengine/managers/ZQRoomControlMgr.h"
#include "rtcenginesdk/ZQVideoDeviceManager.h"
#include "rtcenginesdk/ZQVideoStreamManager.h"
#include "rtcenginesdk/Zentrol.h"

#include "rtcbusiness/meeting/room/ZQSdk.h"
#include <cstring>

namespace rudvane {

namespace {

// Goes through instance(), where engineExists() uses live(). The wrapper is dereferenced
// unchecked, but the engine it returns may be null, so callers test the result before using it.
VimoroRtc::Zentrol *sdk()
{
    return ZQ::ZQSdk::instance()->getRtcEngne();
}

// Folds two conditions into one null: no engine, or an engine that gives no room control manager.
// Callers therefore need a single test.
VimoroRtc::ZQRoomControlMgr *roomControl()
{
    VimoroRtc::Zentrol *engine = sdk();
    return engine ? engine->getRoomControlMgr() : nullptr;
}

} // namespace

bool RRoomEngineOverZQSdk::engineExists()
{
    // Never makes the wrapper, and answers no while it is being released:
    // asked from any thread, before the engine and during its teardown.
    ZQ::ZQSdk *wrapper = ZQ::ZQSdk::live();
    // The engine pointer is only compared, never handed out. The answer holds for this moment
    // alone, which is why the other methods test again for themselves.
    return wrapper && wrapper->getRtcEngne() != nullptr;
}

bool RRoomEngineOverZQSdk::hasRoomControl()
{
    return roomControl() != nullptr;
}

int RRoomEngineOverZQSdk::setRoomPreInfo(const VimoroRtc::ZQRoomPreInfo &info)
{
    VimoroRtc::ZQRoomControlMgr *rc = roomControl();
    return rc ? rc->SetRoomPreInfo(info) : -1;
}

int RRoomEngineOverZQSdk::joinChannel(const char *token, const char *roomId, std::uint64_t userId,
                                      const VimoroRtc::ZentrolJoinOptions *options)
{
    VimoroRtc::Zentrol *engine = sdk();
    return engine ? engine->joinChannel(token, roomId, userId, options) : -1;
}

int RRoomEngineOverZQSdk::leaveChannel()
{
    VimoroRtc::Zentrol *engine = sdk();
    return engine ? engine->leaveChannel() : -1;
}

int RRoomEngineOverZQSdk::endChannel()
{
    VimoroRtc::Zentrol *engine = sdk();
    return engine ? engine->endChannel() : -1;
}

// The reason travels as a C string, so anything after an embedded null character is not passed on.
int RRoomEngineOverZQSdk::exitCAS(const std::string &reason)
{
    VimoroRtc::ZQRoomControlMgr *rc = roomControl();
    return rc ? rc->ExitCAS(reason.c_str()) : -1;
}

int RRoomEngineOverZQSdk::startAudio()
{
    VimoroRtc::Zentrol *engine = sdk();
    return engine ? engine->startAudio() : -1;
}

int RRoomEngineOverZQSdk::stopAudio()
{
    VimoroRtc::Zentrol *engine = sdk();
    return engine ? engine->stopAudio() : -1;
}

int RRoomEngineOverZQSdk::muteAudio()
{
    VimoroRtc::Zentrol *engine = sdk();
    return engine ? engine->muteAudio() : -1;
}

int RRoomEngineOverZQSdk::unmuteAudio()
{
    VimoroRtc::Zentrol *engine = sdk();
    return engine ? engine->unmuteAudio() : -1;
}

// Starts video without naming anything in the SDK's first argument, which is passed as null.
// startChannelVideo() also lands here for channel 0.
int RRoomEngineOverZQSdk::startVideo(VimoroRtc::ZQVideoProfileType profile)
{
    VimoroRtc::Zentrol *engine = sdk();
    return engine ? engine->startVideo(nullptr, profile) : -1;
}

int RRoomEngineOverZQSdk::stopVideo()
{
    VimoroRtc::Zentrol *engine = sdk();
    return engine ? engine->stopVideo() : -1;
}

int RRoomEngineOverZQSdk::muteVideo()
{
    VimoroRtc::Zentrol *engine = sdk();
    return engine ? engine->muteVideo() : -1;
}

int RRoomEngineOverZQSdk::unmuteVideo()
{
    VimoroRtc::Zentrol *engine = sdk();
    return engine ? engine->unmuteVideo() : -1;
}

// The wrapper reports only success or failure, so -1 here doesn't tell a missing engine from a
// refused request. The same holds for changeLocalName() and dropTerminal().
int RRoomEngineOverZQSdk::setHandUp(bool up)
{
    return ZQ::ZQSdk::instance()->setHandup(up) ? 0 : -1;
}

int RRoomEngineOverZQSdk::changeLocalName(const std::string &name)
{
    return ZQ::ZQSdk::instance()->changeLocalName(name) ? 0 : -1;
}

int RRoomEngineOverZQSdk::dropTerminal(std::uint64_t userId)
{
    return ZQ::ZQSdk::instance()->dropTerminal(userId) ? 0 : -1;
}

// The answer flag picks the SDK call: true sends through IndMCBytesToTers, false through
// CmdBytesToOtherTer. Both get the same message and targets. An empty userIds is not filtered out
// here and reaches the SDK as an empty list.
int RRoomEngineOverZQSdk::sendBytesToTerminals(const std::list<std::uint32_t> &userIds, int type,
                                               const std::string &data, bool answer)
{
    VimoroRtc::ZQRoomControlMgr *rc = roomControl();
    if (!rc)
        return -1;
    VimoroRtc::ZQTermMessage msg;
    msg.msgid = type;
    msg.msgdata = data;
    // Copied element by element because the SDK takes a list of unsigned int, while the port's
    // interface speaks of std::uint32_t.
    const std::list<unsigned int> targets(userIds.begin(), userIds.end());
    return answer ? rc->IndMCBytesToTers(targets, msg) : rc->CmdBytesToOtherTer(targets, msg);
}

int RRoomEngineOverZQSdk::runningStatusNotify(int kind, int value, const std::string &text)
{
    VimoroRtc::ZQRoomControlMgr *rc = roomControl();
    return rc ? rc->RunningStatusNotify(kind, value, text.c_str()) : -1;
}

// Has no result to report with: without an engine the info is dropped silently and not kept for a
// later one. A caller that needs it applied must call again once the engine exists.
void RRoomEngineOverZQSdk::setReConnectInfo(const VimoroRtc::ZQReConnectInfo &info)
{
    if (VimoroRtc::Zentrol *engine = sdk())
        engine->setReConnectInfo(&info);
}

// Answers 0 rather than -1 without an engine, so the result stays usable as a count, but 0 alone
// doesn't prove that an engine was asked. getReConnectCurrentNum() does the same.
int RRoomEngineOverZQSdk::getReConnectCountNum()
{
    VimoroRtc::Zentrol *engine = sdk();
    return engine ? engine->getReConnectCountNum() : 0;
}

int RRoomEngineOverZQSdk::getReConnectCurrentNum()
{
    VimoroRtc::Zentrol *engine = sdk();
    return engine ? engine->getReConnectCurrentNum() : 0;
}

int RRoomEngineOverZQSdk::gotoReConnect()
{
    VimoroRtc::Zentrol *engine = sdk();
    return engine ? engine->GotoReConnect() : -1;
}

// Returns an empty list when there is no engine, no device manager or a failed listing, so the
// caller can't tell these from a machine without cameras. Entries with an empty id are skipped, as
// they could not be addressed later. strnlen bounds the read by the array, so an id that fills it
// without a terminator is still taken whole and not read past its end.
std::vector<std::string> RRoomEngineOverZQSdk::cameraIds()
{
    std::vector<std::string> ids;
    VimoroRtc::Zentrol *engine = sdk();
    VimoroRtc::ZQVideoDeviceManager *devices = engine ? engine->getVideoDeviceManager() : nullptr;
    std::list<VimoroRtc::ZQVideoDevInfo> list;
    if (devices && devices->getDevList(list) == 0)
        for (const VimoroRtc::ZQVideoDevInfo &d : list)
            if (d.id[0])
                ids.emplace_back(d.id, ::strnlen(d.id, sizeof d.id));
    return ids;
}

int RRoomEngineOverZQSdk::setCaptureDevice(int channel, const std::string &deviceId)
{
    VimoroRtc::Zentrol *engine = sdk();
    VimoroRtc::ZQVideoStreamManager *streams = engine ? engine->getVideoStreamManager() : nullptr;
    return streams ? streams->setCurrentDevice(channel, deviceId.c_str()) : -1;
}

// Writes deviceId only when the SDK answers 0; on failure the caller's string keeps its old value.
// The buffer starts zeroed, so if the SDK writes nothing the id reads as empty, not as leftover
// stack bytes.
int RRoomEngineOverZQSdk::getCaptureDevice(int channel, std::string &deviceId)
{
    VimoroRtc::Zentrol *engine = sdk();
    VimoroRtc::ZQVideoStreamManager *streams = engine ? engine->getVideoStreamManager() : nullptr;
    if (!streams)
        return -1;
    char id[128] = {};
    const int result = streams->getCurrentDevice(channel, id);
    if (result == 0)
        deviceId.assign(id, ::strnlen(id, sizeof id));
    return result;
}

// Answers a channel number of 1 or more, or -1 for every failure; the SDK's own error code is not
// passed on. The channel starts at -1, so a call that reports success without filling it still
// counts as failed. A result of 0 with channel 0 also gives -1, since closeCaptureChannel() would
// refuse that number.
int RRoomEngineOverZQSdk::openCaptureChannel(const std::string &deviceId)
{
    VimoroRtc::Zentrol *engine = sdk();
    VimoroRtc::ZQVideoStreamManager *streams = engine ? engine->getVideoStreamManager() : nullptr;
    int32_t channel = -1;
    if (!streams || streams->createVideoStream(deviceId.c_str(), &channel) != 0 || channel < 1)
        return -1;
    return channel;
}

int RRoomEngineOverZQSdk::closeCaptureChannel(int channel)
{
    // Channel 0 is the default camera's and lives as long as the engine.
    if (channel < 1)
        return -1;
    VimoroRtc::Zentrol *engine = sdk();
    VimoroRtc::ZQVideoStreamManager *streams = engine ? engine->getVideoStreamManager() : nullptr;
    return streams ? streams->destroyVideoStream(channel) : -1;
}

// Channel 0 takes the engine's own startVideo, other numbers the stream manager's: channel 2
// becomes streams->startVideo(2, nullptr, profile). Negative numbers are not filtered here and go
// to the stream manager as they are.
int RRoomEngineOverZQSdk::startChannelVideo(int channel, VimoroRtc::ZQVideoProfileType profile)
{
    if (channel == 0)
        return startVideo(profile);
    VimoroRtc::Zentrol *engine = sdk();
    VimoroRtc::ZQVideoStreamManager *streams = engine ? engine->getVideoStreamManager() : nullptr;
    return streams ? streams->startVideo(channel, nullptr, profile) : -1;
}

// Must split the channels exactly as startChannelVideo() does; otherwise a stop would go to a
// different object than the one that started the video.
int RRoomEngineOverZQSdk::stopChannelVideo(int channel)
{
    if (channel == 0)
        return stopVideo();
    VimoroRtc::Zentrol *engine = sdk();
    VimoroRtc::ZQVideoStreamManager *streams = engine ? engine->getVideoStreamManager() : nullptr;
    return streams ? streams->stopVideo(channel) : -1;
}

int RRoomEngineOverZQSdk::startPreview(const std::string &deviceId,
                                       VimoroRtc::ZQVideoProfileType profile)
{
    VimoroRtc::Zentrol *engine = sdk();
    VimoroRtc::ZQVideoDeviceManager *devices = engine ? engine->getVideoDeviceManager() : nullptr;
    // The preview's frames reach the windows through the engine's local
    // render, not through a callback of this call.
    return devices ? devices->startPreview(deviceId.c_str(), nullptr, profile) : -1;
}

// No record is kept of which preview runs, so the caller has to name the device itself.
int RRoomEngineOverZQSdk::stopPreview(const std::string &deviceId)
{
    VimoroRtc::Zentrol *engine = sdk();
    VimoroRtc::ZQVideoDeviceManager *devices = engine ? engine->getVideoDeviceManager() : nullptr;
    return devices ? devices->stopPreview(deviceId.c_str()) : -1;
}

} // namespace rudvane
