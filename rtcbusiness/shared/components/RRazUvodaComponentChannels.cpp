// The video component's capture channels: which camera each channel has,
// the defaults of the camera settings, the current channel and the camera
// states that follow the local video.
#include "rtcbusiness/shared/components/RRazUvodaComponent.h"

#include "messages/RVideosDevInfo_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/components/RRtcTermComponent.h"
#include "rtcbusiness/shared/components/RRtcTermStateHelper.h"
#include "rtcbusiness/shared/components/RVideoDeviceConfig.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/engineport/RRtcRoomEngine.h"
#include "rtcbusiness/shared/tables/RRtcRoomCache.h"

namespace Zq {
namespace RRtc {

namespace {

// Limits both the slots of m_defaultDevices that setDefaultDevice may write and the number of
// configured cameras init walks through.
constexpr int kChannels = 3;

// Guards the index into m_defaultDevices: channels 0, 1 and 2 pass, while -1 and 3 are refused.
bool knownChannel(int channel)
{
    return channel >= 0 && channel < kChannels;
}

} // namespace

// Loads the configured defaults, refreshes the camera list and then binds cameras only for a model
// of 2 or more. With model 1 the chosen camera is just logged here; setConfigUserDev is what binds
// it to channel 0.
void RRazUvodaComponent::init()
{
    rtraceLog(2, "******* RRazUvodaComponent::init begin ******");
    RVideoDeviceConfig *settings = RVideoDeviceConfig::instance();
    const int model = settings->cameraModel();
    // Stored before the refresh below, because cameraDevices reads it to decide whether channel
    // 0's default may be replaced.
    m_videoModel.store(model);
    rtraceLog(2, "******* RRazUvodaComponent::init videoModel: {0} ******", model);
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    if (!engine)
        return;
    {
        // This scope ends before cameraDevices is called, since that method takes m_camerasLock
        // itself.
        RMutexLocker guard(m_camerasLock);
        for (int i = 0; i < kChannels; ++i)
            setDefaultDevice(i, settings->captureDeviceName(i));
    }
    // The refresh makes channel 0's default the configured camera while the
    // SDK lists it, else the first listed: the choice of the one-camera
    // model.
    std::string first;
    // With a model of 2 or 3 and a configured first camera, the default set above survives the
    // refresh even when the SDK does not list that camera.
    cameraDevices(true, &first);
    if (model < 1) {
        rtraceLog(3, "******* RRazUvodaComponent::init invalid video model!!! ******");
    } else if (model == 1) {
        rtraceLog(2, "******* RRazUvodaComponent::init frist Channel VideoId: {0} ******", first);
    } else {
        // Each configured camera on a channel of its own: the first on
        // channel 0, which the engine always has, the others on channels it
        // opens. A channel already mapped keeps its camera.
        for (int i = 0; i < model && i < kChannels; ++i) {
            // The index i is a slot in the settings, not a channel number. Model 2 visits slots 0
            // and 1, and a model of 5 would stop after slot 2. For slots after the first the
            // engine picks the channel, which need not equal i.
            const std::string id = settings->captureDeviceName(i);
            if (id.empty())
                continue;
            int channel = 0;
            if (i == 0) {
                engine->setCaptureDevice(0, id);
                RMutexLocker guard(m_camerasLock);
                setDefaultDevice(0, id);
            } else {
                channel = engine->openCaptureChannel(id);
                // A negative number means the engine opened no channel. The camera then stays out
                // of m_channels and the loop goes on with the next slot.
                if (channel < 0) {
                    rtraceLog(3, "RRazUvodaComponent::init no channel for camera {0}", i);
                    continue;
                }
            }
            RMutexLocker guard(m_camerasLock);
            m_channels.emplace(channel, id);
        }
    }
    rtraceLog(2, "******* RRazUvodaComponent::init end ******");
}

// Replaces the camera of one channel: remember how it ran, stop it, bind the new camera, then
// either record the change or restart the old camera. Returns -1 without an engine, else the
// engine's own result, where 0 is success.
int RRazUvodaComponent::setCaptureDevice(int channel, const std::string &deviceId, bool save)
{
    (void)save;
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    if (!engine)
        return -1;
    // Whether the channel ran, and how, so that a refused camera leaves the
    // old one running.
    bool ran = false;
    // Read only when ran is true, and by then it holds the profile the channel was started with.
    int ranProfile = VimoroRtc::kZQProfile1280x720;
    {
        RMutexLocker guard(m_camerasLock);
        const auto started = m_startedChannels.find(channel);
        if (started != m_startedChannels.end()) {
            ran = true;
            ranProfile = started->second;
        }
    }
    // The profile was copied before this stop, so a restart after a refusal does not depend on
    // what stopVideo leaves in m_startedChannels.
    stopVideo(channel);
    // The channel's own camera: the one the change replaces.
    std::string old;
    // Has to be asked before the engine gets the new camera, or the answer would be the new one.
    // If the query fails, old stays empty and no message goes to the other terminals further down.
    getCaptureDevice(channel, old);
    const int result = engine->setCaptureDevice(channel, deviceId);
    rtraceLog(2,
              "******* RRazUvodaComponent::setCaptureDevice: call sdk setCaptureDevice "
              "result:{0}  ******",
              result);
    if (result != 0) {
        // The channel keeps its camera, and the settings keep it as the
        // channel's: the next join must not bind the refused one.
        if (ran)
            startVideo(channel, ranProfile);
        return result;
    }
    RVideoDeviceConfig::instance()->saveCaptureDevice(channel, deviceId);
    {
        RMutexLocker guard(m_camerasLock);
        setDefaultDevice(channel, deviceId);
    }
    {
        RMutexLocker guard(m_camerasLock);
        m_currentChannel = channel;
        // Only an existing mapping is changed. For a channel that is not in m_channels nothing is
        // added, and getCurrentVideoDeviceId returns an empty string while it is current.
        auto bound = m_channels.find(channel);
        if (bound != m_channels.end())
            bound->second = deviceId;
    }
    RRtcRoomComponent *room = RRtcPluginMgr::instance()->getRoomComponet();
    RRtcRoomCache *roomCache = room ? room->getRoomCache() : nullptr;
    // Without a room record neither mute call is made. With one, only state 1 unmutes the channel,
    // and any other value mutes it.
    if (roomCache && roomCache->hasRecord()) {
        if (roomCache->videoState() == 1) {
            unmuteVideo(channel);
            // The others' pictures of us change camera.
            if (!old.empty() && old != deviceId)
                engine->sendBytesToTerminals({}, 2, std::string(), false);
        } else {
            muteVideo(channel);
        }
    }
    RVideoDeviceConfig::instance()->updateLocalVideoDevices({deviceId});
    return result;
}

// Writes deviceId only when the engine returns 0, so the caller's earlier value survives a
// failure. setCaptureDevice relies on this for its empty start value.
int RRazUvodaComponent::getCaptureDevice(int channel, std::string &deviceId)
{
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    if (!engine)
        return -1;
    std::string bound;
    const int result = engine->getCaptureDevice(channel, bound);
    rtraceLog(2,
              "******* RRazUvodaComponent::getCaptureDevice: call sdk getCaptureDevice "
              "result:{0}  ******",
              result);
    if (result == 0)
        deviceId = bound;
    return result;
}

// Returns a copy taken under the lock, so the caller can walk it while init or setCaptureDevice
// changes the map.
std::map<int, std::string> RRazUvodaComponent::channelDevices() const
{
    RMutexLocker guard(m_camerasLock);
    return m_channels;
}

int RRazUvodaComponent::getCurrentStreamId() const
{
    RMutexLocker guard(m_camerasLock);
    return m_currentChannel;
}

// Reads the current channel and its mapping under one lock, so the two belong together. The result
// is empty when that channel has no mapped camera.
std::string RRazUvodaComponent::getCurrentVideoDeviceId() const
{
    RMutexLocker guard(m_camerasLock);
    const auto bound = m_channels.find(m_currentChannel);
    return bound == m_channels.end() ? std::string() : bound->second;
}

// Asks the settings, not m_defaultDevices, so for channel 0 the answer can differ from
// getDefaultVideoDevice after a refresh chose another camera.
std::string RRazUvodaComponent::getDefaultVideoDeviceByStremId(int channel)
{
    return RVideoDeviceConfig::instance()->captureDeviceName(channel);
}

int RRazUvodaComponent::getVideoProfileTypeByChannelId(int channel)
{
    return RVideoDeviceConfig::instance()->profileTypeByChannel(channel);
}

// A camera with no stored state gives 0, which a caller cannot tell from a stored 0.
int RRazUvodaComponent::getDefaultVideoDeviceState(const std::string &deviceId) const
{
    RMutexLocker guard(m_camerasLock);
    const auto kept = m_deviceStates.find(deviceId);
    return kept == m_deviceStates.end() ? 0 : kept->second;
}

// Stores the state for whatever camera is named, without the default-camera test that
// updateCameraState applies.
void RRazUvodaComponent::updateDefaultVideoDeviceState(const std::string &deviceId, int state)
{
    RMutexLocker guard(m_camerasLock);
    m_deviceStates[deviceId] = state;
}

// Takes no lock itself: the callers hold m_camerasLock around it.
void RRazUvodaComponent::setDefaultDevice(int channel, const std::string &deviceId)
{
    // Channels beyond the three the settings know keep no default.
    if (knownChannel(channel))
        m_defaultDevices[channel] = deviceId;
}

// Reads m_defaultDevices without locking, so the caller holds m_camerasLock. An unset slot is an
// empty string, so an empty id would match it; updateCameraState rules that out first.
bool RRazUvodaComponent::isDefaultDevice(const std::string &deviceId) const
{
    for (const std::string &d : m_defaultDevices)
        if (d == deviceId)
            return true;
    return false;
}

// Turns the channel into a camera id under the lock and asks the terminal component after
// releasing it. An unmapped channel is passed on as an empty id, and without a terminal component
// the result is 0.
int RRazUvodaComponent::getVideoStateByChannelId(uint64_t userId, int channel) const
{
    std::string device;
    {
        RMutexLocker guard(m_camerasLock);
        const auto bound = m_channels.find(channel);
        if (bound != m_channels.end())
            device = bound->second;
    }
    RRtcTermComponent *term = RRtcPluginMgr::instance()->getTermComponet();
    return term ? term->getCameraState(userId, device) : 0;
}

// Another user's state is passed on by channel number, because m_channels maps only the local
// cameras. The own user's state is first translated to a camera id.
void RRazUvodaComponent::updateCameraState(uint64_t userId, int channel, int state)
{
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    RRtcTermComponent *term = mgr->getTermComponet();
    if (userId != ownUserId()) {
        if (term)
            term->updateOtherTermCameraState(userId, channel, state);
        return;
    }
    std::string device;
    {
        RMutexLocker guard(m_camerasLock);
        const auto bound = m_channels.find(channel);
        if (bound != m_channels.end())
            device = bound->second;
        // A state is remembered only for a default camera, and the empty test keeps an unmapped
        // channel from matching an unset default.
        if (!device.empty() && isDefaultDevice(device))
            m_deviceStates[device] = state;
    }
    // Without a terminal component the state goes straight to the state helper, converted to the
    // cache's own values first.
    if (term)
        term->updateCameraState(userId, device, state);
    else
        RRtcTermStateHelper::setCameraState(static_cast<int>(userId),
                                            RRtcTermStateHelper::toCacheState(state));
    // The room's video state follows channel 0 alone, so a change on channel 1 updates that camera
    // but not the room.
    if (channel == 0)
        if (RRtcRoomComponent *room = mgr->getRoomComponet())
            room->setVideoState(state);
}

} // namespace RRtc
} // namespace Zq
