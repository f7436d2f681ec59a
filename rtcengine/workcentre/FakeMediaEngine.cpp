/*
 * Answers each media call at once without opening a device, a socket or a file, so signalling code
 * can go through its sequence of calls with no media behind it. No method reads or writes a
 * member, so the calls need no order and a setter does not change what its getter returns. Only
 * the camera listing and MediaReadP2pAddress write through their pointers, and only the camera
 * listing can return an int other than 0.
 */
#include "rtcengine/workcentre/FakeMediaEngine.h"

namespace VimoroRtc {

// None of the three arguments is read or kept, so nothing here depends on how long they live, and
// a second call without MediaUninit between does the same as the first.
int FakeMediaEngine::MediaInit(void *, const MediaSetup &, ZQEngineContext *)
{
    return 0;
}

int FakeMediaEngine::MediaUninit()
{
    return 0;
}

int FakeMediaEngine::MediaStreamInit()
{
    return 0;
}

int FakeMediaEngine::MediaStreamStart()
{
    return 0;
}

int FakeMediaEngine::MediaOpenCamera(bool, int)
{
    return 0;
}

int FakeMediaEngine::MediaStreamStop()
{
    return 0;
}

// The buffer pointer is dropped at once: nothing is written to it, now or later.
int FakeMediaEngine::MediaAddRecStream(int, int, int, void *)
{
    return 0;
}

int FakeMediaEngine::MediaRemoveRecStream(int, int, int)
{
    return 0;
}

int FakeMediaEngine::MediaStartSendDeskShared(int, int, int)
{
    return 0;
}

int FakeMediaEngine::MediaStopSendDeskShared(int)
{
    return 0;
}

int FakeMediaEngine::MediaStartRecvDeskShared(int, void *, int, int, int)
{
    return 0;
}

int FakeMediaEngine::MediaStopRecvDeskShared(int)
{
    return 0;
}

int FakeMediaEngine::MediaSendAudioEnable(bool)
{
    return 0;
}

int FakeMediaEngine::MediaPlayOutAudioEnable(bool)
{
    return 0;
}

int FakeMediaEngine::MediaSendDesktopSharedVideo(int, int, bool)
{
    return 0;
}

// Neither the entries nor the count is looked at, so null or a count of 0 gives 0 as well.
int FakeMediaEngine::MediaSetRemoteAddress(const ZQRemoteAddress *, int)
{
    return 0;
}

int FakeMediaEngine::MediaTestSpeakerStart(int, const char *, int)
{
    return 0;
}

int FakeMediaEngine::MediaTestSpeakerStop(int)
{
    return 0;
}

int FakeMediaEngine::MediaGetPlayoutDataLevel()
{
    return 0;
}

// The level behind the pointer is not written. A caller that reads it afterwards has to give it a
// value first.
int FakeMediaEngine::MediaTestMicStart(int, int *, int, int)
{
    return 0;
}

int FakeMediaEngine::MediaTestMicStop(int)
{
    return 0;
}

// A result of 0 does not mean a filled list: the list is left as it came, so it reads as "no
// devices" only when the caller emptied it before.
int FakeMediaEngine::MediaGetSpeakerDevices(EmvDeviceList *)
{
    return 0;
}

// Null means no device here; test for it before comparing the name or making a std::string of it.
const char *FakeMediaEngine::MediaGetCurrentSpeakerDevice()
{
    return nullptr;
}

int FakeMediaEngine::MediaSetSpeakerDevice(const char *)
{
    return 0;
}

// Does not follow MediaSetSpeakerLevel: after a level of 50 is set, this still gives 0.
int FakeMediaEngine::MediaGetSpeakerLevel()
{
    return 0;
}

int FakeMediaEngine::MediaSetSpeakerLevel(int)
{
    return 0;
}

int FakeMediaEngine::MediaGetMicDevices(EmvDeviceList *)
{
    return 0;
}

const char *FakeMediaEngine::MediaGetCurrentMicDevice()
{
    return nullptr;
}

int FakeMediaEngine::MediaSetMicDevice(const char *)
{
    return 0;
}

int FakeMediaEngine::MediaGetMicLevel()
{
    return 0;
}

int FakeMediaEngine::MediaSetMicLevel(int)
{
    return 0;
}

int FakeMediaEngine::MediaGetCameraDevicesInThisComputer(const EmvCameraDevice **items, int *count)
{
    // The result is a pair, so both pointers are needed; with either one null, neither is written.
    if (!items || !count)
        return -1;
    *items = nullptr;
    *count = 0;
    // An empty listing counts as success: the caller's loop over the count ends before it reads
    // the null items pointer.
    return 0;
}

int FakeMediaEngine::MediaGetCameraPresets(int, int, void *)
{
    return 0;
}

int FakeMediaEngine::MediaOpenVideoDeviceWithSrcid(const EmvCameraOpen *, int)
{
    return 0;
}

int FakeMediaEngine::MediaOpenVideoDevice(const EmvCameraOpen *)
{
    return 0;
}

int FakeMediaEngine::MediaCloseVideoDevice(const EmvCameraOpen *)
{
    return 0;
}

int FakeMediaEngine::MediaCloseVideoDevices(const EmvCameraOpen *, int)
{
    return 0;
}

int FakeMediaEngine::MediaChangeVideoDeviceStatus(const EmvCameraOpen *, int)
{
    return 0;
}

int FakeMediaEngine::MediaGetVideoDevicesStatus(int, int)
{
    return 0;
}

int FakeMediaEngine::MediaRegisterNetCamera(const EmvCameraDevice *)
{
    return 0;
}

int FakeMediaEngine::MediaUnRegisterNetCamera(const EmvCameraDevice *)
{
    return 0;
}

int FakeMediaEngine::MediaRegisterCamera(const EmvCameraDevice *, int)
{
    return 0;
}

int FakeMediaEngine::MediaUnRegisterCamera(const EmvCameraDevice *)
{
    return 0;
}

int FakeMediaEngine::MediaUserCtrlCameraPTZ(const EmvPtzCommand *)
{
    return 0;
}

int FakeMediaEngine::MediaCtrlVideoDeviceRotationOrMirror(const EmvCameraDevice *, int, int, int)
{
    return 0;
}

int FakeMediaEngine::MediaRunningChgAudioCapDev(const char *)
{
    return 0;
}

int FakeMediaEngine::MediaRunningChgAudioOutDev(const char *)
{
    return 0;
}

// Null rather than a blank record, so the pointer has to be tested before a field is read.
const EmvStatus *FakeMediaEngine::MediaGetStatus()
{
    return nullptr;
}

int FakeMediaEngine::MediaSetP2pAvailable(bool)
{
    return 0;
}

int FakeMediaEngine::MediaReadP2pAddress(EmvP2pEntry *mapped, EmvP2pEntry *seen)
{
    // Each entry is optional. One that is passed is overwritten with a value-initialised entry, so
    // nothing from an earlier read stays in it; with both null the call still returns 0.
    if (mapped)
        *mapped = EmvP2pEntry{};
    if (seen)
        *seen = EmvP2pEntry{};
    return 0;
}

int FakeMediaEngine::MediaGetP2pAddress()
{
    return 0;
}

int FakeMediaEngine::MediaSetPeerP2pAddress(const EmvP2pAddress *)
{
    return 0;
}

// The callback and its user pointer are not stored, so no time-out is ever reported through them
// and the user object is not held on to.
int FakeMediaEngine::MediaSetStreamTimeOutStateCallback(EmvStreamTimeOutCallback, void *)
{
    return 0;
}

int FakeMediaEngine::MediaSetP2pStateCallback(EmvP2pStateCallback, void *)
{
    return 0;
}

int FakeMediaEngine::MediaStartTransportRelay(int, int)
{
    return 0;
}

int FakeMediaEngine::MediaStopTransportRelay()
{
    return 0;
}

int FakeMediaEngine::MediaDelSocketTransportLater()
{
    return 0;
}

int FakeMediaEngine::MediaCleanTransportRun()
{
    return 0;
}

int FakeMediaEngine::MediaSetStunRelayServerAddress(const char *)
{
    return 0;
}

int FakeMediaEngine::MediaSetInsideRelayServerNoPublicAddress(const char *)
{
    return 0;
}

int FakeMediaEngine::MediaSetInsideRelayServerWithPublicAddress(const char *)
{
    return 0;
}

int FakeMediaEngine::MediaAIServerConfig(const char *)
{
    return 0;
}

int FakeMediaEngine::MediaAIVideoEnable(bool)
{
    return 0;
}

int FakeMediaEngine::MediaAIVideoMixerConfig(const char *)
{
    return 0;
}

int FakeMediaEngine::MediaSetReqSendVideo(int)
{
    return 0;
}

int FakeMediaEngine::MediaSetSendVideoSizeLimit(int, int, const EmvSendSizeLimit *, int)
{
    return 0;
}

int FakeMediaEngine::MediaSetRecStreamForwardInfo(void *)
{
    return 0;
}

// The path is not opened or checked, so a file that does not exist gives 0 too.
int FakeMediaEngine::MediaStartPlayingFileAsMicrophone(int, const char *)
{
    return 0;
}

int FakeMediaEngine::MediaStopPlayingFileAsMicrophone(int)
{
    return 0;
}

// The frame is neither read nor copied, so the caller may reuse its memory as soon as the call
// returns.
int FakeMediaEngine::MediaInRawVideoWithSrcid(int, const ZQRawVideoFrame *, int)
{
    return 0;
}

int FakeMediaEngine::MediaInRawVideo(int, const ZQRawVideoFrame *)
{
    return 0;
}

int FakeMediaEngine::MediaInRawAudio(const ZQAudioRecord *)
{
    return 0;
}

int FakeMediaEngine::MediaApmWritePCMEnable()
{
    return 0;
}

int FakeMediaEngine::MediaSetSecret(int, const uint8_t *)
{
    return 0;
}

int FakeMediaEngine::MediaCmdLog(int)
{
    return 0;
}

int FakeMediaEngine::MediaTransportCmdLog(bool)
{
    return 0;
}

int FakeMediaEngine::MediaSetSpeakerMode(int)
{
    return 0;
}

int FakeMediaEngine::MediaRequestKeyFrame(int, int)
{
    return 0;
}

int FakeMediaEngine::MediaCpuLoadNotify(const ZQCpuLoad &)
{
    return 0;
}

int FakeMediaEngine::MediaSetNetworkType(const ZQNetworkType &)
{
    return 0;
}

int FakeMediaEngine::MediaNetWorkChange(int)
{
    return 0;
}

int FakeMediaEngine::MediaSetLoudspeakerStatus(bool)
{
    return 0;
}

int FakeMediaEngine::MediaResetAudioDevice()
{
    return 0;
}

int FakeMediaEngine::MediaSetSendCodecResolution(int, int, int, int, int, int)
{
    return 0;
}

// The two numbers are not written: whatever the caller had in them stays, and the 0 returned tells
// nothing about the network.
int FakeMediaEngine::MediaGetNetworkStatus(int *, int *)
{
    return 0;
}

int FakeMediaEngine::MediaSetNetworkMtuSize(int)
{
    return 0;
}

int FakeMediaEngine::MediaSetLocalRecordAudioCallbackStatus(bool, const ZQAudioCallbackFormat &)
{
    return 0;
}

int FakeMediaEngine::MediaSetLocalPlayOutAudioCallbackStatus(bool, const ZQAudioCallbackFormat &)
{
    return 0;
}

int FakeMediaEngine::MediaSetApmNsMode(int)
{
    return 0;
}

// The 0 returned is not a count of bytes sent: it comes back whatever the length is.
int FakeMediaEngine::SendMediaRawData(int, const ZQPlanes &, int, const ZQFrameDesc &)
{
    return 0;
}

int FakeMediaEngine::SendMediaRawData(int, const uint8_t *, int, const ZQFrameDesc &)
{
    return 0;
}

int FakeMediaEngine::MediaOpenAudioSendChannel()
{
    return 0;
}

int FakeMediaEngine::MediaCloseAudioSendChannel()
{
    return 0;
}
} // namespace VimoroRtc
