#pragma once

// The engine's one way to the media SDK. MediaEngine converts the engine's
// records into the SDK's and calls it; FakeMediaEngine does nothing and
// returns 0, so that the signalling side can run without media.

#include "ferolin_export.h"
#include "platform/mediasdk/emvarin.h"

#include <cstdint>

namespace VimoroRtc {

struct ZQEngineContext;

// What the work centre asks of the media initialisation.
struct MediaSetup
{
    uint8_t log = 0;
    uint8_t useHardDecode = 0;
    uint8_t useHardEncode = 0;
    uint8_t bUseInsideCaputer = 0;
    uint8_t bUseInsideCreateSrcid = 1;
    int32_t platform_type = 1;
};

// The media state, shared with the work centre and the jobs.
struct MediaState
{
    uint32_t status = 0; // bit 0: the SDK is initialised
    int32_t localTermId = 0;
    int32_t shareSource = 0;
    uint8_t shareSendVideo = 0;
    EmvP2pAddress p2pAddress{};
    uint8_t talkInitialised = 0;
    uint8_t videoSendPending = 0;
    void *userData = nullptr;
};

// One remote media address as the join answers give it.
struct ZQRemoteAddress
{
    int32_t id = 0;
    uint16_t port1 = 0;
    char addr[64] = {0};
    uint16_t port2 = 0;
};

// A frame in the SDK's raw frame layout, with the engine's own format and
// rotation codes.
struct ZQRawVideoFrame
{
    int32_t format = 0;
    int32_t rotation = 0;
    uint8_t mirror = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t size0 = 0, size1 = 0, size2 = 0;
    const uint8_t *plane0 = nullptr, *plane1 = nullptr, *plane2 = nullptr;
};

// Five values of an audio frame: sample rate, two format values, samples per
// frame and the samples.
struct ZQAudioRecord
{
    int32_t sampleRate = 48000;
    int32_t channels = 2;
    int32_t bytesPerSample = 1;
    int32_t samplesPerFrame = 480;
    void *samples = nullptr;
};

struct ZQCpuLoad
{
    int32_t first = 0;
    int32_t second = 0;
};

struct ZQNetworkType
{
    int32_t a = 0, b = 0, c = 0;
};

struct ZQAudioCallbackFormat
{
    int32_t sampleRate = 48000;
    int32_t second = 0;
    int32_t third = 0;
};

struct ZQPlanes
{
    const uint8_t *data[3] = {nullptr, nullptr, nullptr};
    int32_t size[3] = {0, 0, 0};
};

// The description of a captured frame handed to SendMediaRawData.
struct ZQFrameDesc
{
    int32_t kind = 1; // 1 camera, 2 screen
    int32_t format = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t rotation = 0;
    uint8_t mirror = 0;
};

class FEROLIN_EXPORT MediaBase
{
public:
    virtual ~MediaBase() = default;
    virtual int MediaInit(void *user, const MediaSetup &setup, ZQEngineContext *config) = 0;
    virtual int MediaUninit() = 0;
    virtual int MediaStreamInit() = 0;
    virtual int MediaStreamStart() = 0;
    virtual int MediaOpenCamera(bool open, int camera) = 0;
    virtual int MediaStreamStop() = 0;
    virtual int MediaAddRecStream(int termId, int srcId, int type, void *buffer) = 0;
    virtual int MediaRemoveRecStream(int termId, int srcId, int type) = 0;
    virtual int MediaStartSendDeskShared(int streamId, int a, int b) = 0;
    virtual int MediaStopSendDeskShared(int streamId) = 0;
    // forward: where the share is forwarded (an EmvRecvForward), or null.
    virtual int MediaStartRecvDeskShared(int streamId, void *forward, int b, int c, int flag) = 0;
    virtual int MediaStopRecvDeskShared(int streamId) = 0;
    virtual int MediaSendAudioEnable(bool enable) = 0;
    virtual int MediaPlayOutAudioEnable(bool enable) = 0;
    virtual int MediaSendDesktopSharedVideo(int a, int b, bool send) = 0;
    virtual int MediaSetRemoteAddress(const ZQRemoteAddress *entries, int count) = 0;
    virtual int MediaTestSpeakerStart(int ignored1, const char *file, int ignored2) = 0;
    virtual int MediaTestSpeakerStop(int ignored) = 0;
    virtual int MediaGetPlayoutDataLevel() = 0;
    virtual int MediaTestMicStart(int ignored1, int *level, int ignored2, int ignored3) = 0;
    virtual int MediaTestMicStop(int ignored) = 0;
    virtual int MediaGetSpeakerDevices(EmvDeviceList *list) = 0;
    virtual const char *MediaGetCurrentSpeakerDevice() = 0;
    virtual int MediaSetSpeakerDevice(const char *name) = 0;
    virtual int MediaGetSpeakerLevel() = 0;
    virtual int MediaSetSpeakerLevel(int volume) = 0;
    virtual int MediaGetMicDevices(EmvDeviceList *list) = 0;
    virtual const char *MediaGetCurrentMicDevice() = 0;
    virtual int MediaSetMicDevice(const char *name) = 0;
    virtual int MediaGetMicLevel() = 0;
    virtual int MediaSetMicLevel(int volume) = 0;
    // Cameras. The list stays the SDK's (valid until this thread lists
    // again). Records are the SDK's: 656 bytes of camera information, 684 of
    // opening (also used to close and to change status, at most 10 at once),
    // 664 of a PTZ request.
    virtual int MediaGetCameraDevicesInThisComputer(const EmvCameraDevice **items, int *count) = 0;
    virtual int MediaGetCameraPresets(int a, int b, void *c) = 0;
    virtual int MediaOpenVideoDeviceWithSrcid(const EmvCameraOpen *device, int wantSrcid) = 0;
    virtual int MediaOpenVideoDevice(const EmvCameraOpen *device) = 0;
    virtual int MediaCloseVideoDevice(const EmvCameraOpen *device) = 0;
    virtual int MediaCloseVideoDevices(const EmvCameraOpen *devices, int count) = 0;
    virtual int MediaChangeVideoDeviceStatus(const EmvCameraOpen *devices, int count) = 0;
    virtual int MediaGetVideoDevicesStatus(int a, int b) = 0;
    // -200: registered already.
    virtual int MediaRegisterNetCamera(const EmvCameraDevice *camera) = 0;
    virtual int MediaUnRegisterNetCamera(const EmvCameraDevice *camera) = 0;
    virtual int MediaRegisterCamera(const EmvCameraDevice *camera, int b) = 0;
    virtual int MediaUnRegisterCamera(const EmvCameraDevice *camera) = 0;
    // -30: the camera takes no UVC control.
    virtual int MediaUserCtrlCameraPTZ(const EmvPtzCommand *command) = 0;
    // rotation: 0, 90, 180 or 270 degrees; any other value is refused (-1).
    virtual int MediaCtrlVideoDeviceRotationOrMirror(const EmvCameraDevice *device, int rotation,
                                                     int mirror, int remoteMirror) = 0;
    virtual int MediaRunningChgAudioCapDev(const char *name) = 0;
    virtual int MediaRunningChgAudioOutDev(const char *name) = 0;
    virtual const EmvStatus *MediaGetStatus() = 0;
    virtual int MediaSetP2pAvailable(bool available) = 0;
    virtual int MediaGetP2pAddress() = 0;
    // The same two addresses (the own mapped one, the one the STUN server
    // sees) into the caller's copy, leaving the media state alone: for a
    // thread other than the one that owns it.
    virtual int MediaReadP2pAddress(EmvP2pEntry *mapped, EmvP2pEntry *seen) = 0;
    virtual int MediaSetPeerP2pAddress(const EmvP2pAddress *address) = 0;
    virtual int MediaSetStreamTimeOutStateCallback(EmvStreamTimeOutCallback callback,
                                                   void *user) = 0;
    virtual int MediaSetP2pStateCallback(EmvP2pStateCallback callback, void *user) = 0;
    virtual int MediaStartTransportRelay(int a, int b) = 0;
    virtual int MediaStopTransportRelay() = 0;
    virtual int MediaDelSocketTransportLater() = 0;
    virtual int MediaCleanTransportRun() = 0;
    virtual int MediaSetStunRelayServerAddress(const char *address) = 0;
    virtual int MediaSetInsideRelayServerNoPublicAddress(const char *address) = 0;
    virtual int MediaSetInsideRelayServerWithPublicAddress(const char *address) = 0;
    virtual int MediaAIServerConfig(const char *a) = 0;
    virtual int MediaAIVideoEnable(bool enable) = 0;
    virtual int MediaAIVideoMixerConfig(const char *a) = 0;
    virtual int MediaSetReqSendVideo(int a) = 0;
    virtual int MediaSetSendVideoSizeLimit(int a, int b, const EmvSendSizeLimit *c, int d) = 0;
    virtual int MediaSetRecStreamForwardInfo(void *a) = 0;
    virtual int MediaStartPlayingFileAsMicrophone(int talkId, const char *file) = 0;
    virtual int MediaStopPlayingFileAsMicrophone(int talkId) = 0;
    virtual int MediaInRawVideoWithSrcid(int kind, const ZQRawVideoFrame *frame, int srcid) = 0;
    virtual int MediaInRawVideo(int kind, const ZQRawVideoFrame *frame) = 0;
    virtual int MediaInRawAudio(const ZQAudioRecord *audio) = 0;
    virtual int MediaApmWritePCMEnable() = 0;
    virtual int MediaSetSecret(int type, const uint8_t *key16) = 0;
    virtual int MediaCmdLog(int on) = 0;
    virtual int MediaTransportCmdLog(bool on) = 0;
    virtual int MediaSetSpeakerMode(int mode) = 0;
    virtual int MediaRequestKeyFrame(int termId, int srcId) = 0;
    virtual int MediaCpuLoadNotify(const ZQCpuLoad &load) = 0;
    virtual int MediaSetNetworkType(const ZQNetworkType &type) = 0;
    virtual int MediaNetWorkChange(int a) = 0;
    virtual int MediaSetLoudspeakerStatus(bool enable) = 0;
    virtual int MediaResetAudioDevice() = 0;
    virtual int MediaSetSendCodecResolution(int a, int b, int c, int d, int e, int f) = 0;
    virtual int MediaGetNetworkStatus(int *a, int *b) = 0;
    virtual int MediaSetNetworkMtuSize(int size) = 0;
    virtual int MediaSetLocalRecordAudioCallbackStatus(bool on,
                                                       const ZQAudioCallbackFormat &format) = 0;
    virtual int MediaSetLocalPlayOutAudioCallbackStatus(bool on,
                                                        const ZQAudioCallbackFormat &format) = 0;
    virtual int MediaSetApmNsMode(int mode) = 0;
    virtual int SendMediaRawData(int srcid, const ZQPlanes &planes, int length,
                                 const ZQFrameDesc &desc) = 0;
    virtual int SendMediaRawData(int srcid, const uint8_t *buffer, int length,
                                 const ZQFrameDesc &desc) = 0;
    virtual int MediaOpenAudioSendChannel() = 0;
    virtual int MediaCloseAudioSendChannel() = 0;

    MediaState *GetMediaState() { return &state_; }

protected:
    MediaState state_;
};

} // namespace VimoroRtc
