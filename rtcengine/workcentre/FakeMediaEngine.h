/*
 * Declares a MediaBase that does no media work, so code written against MediaBase can be given one
 * of these in its place. Besides its constructor and destructor it has only overrides, and no data
 * members, so a virtual call goes straight to a fixed answer on the caller's own thread. The
 * override marks make the compiler refuse a signature that no longer matches MediaBase, so a
 * change there has to be made here and in the definitions together. Parameter names mostly serve
 * the reader, as the definitions leave out those they do not use.
 */
#pragma once

#include "rtcengine/workcentre/MediaBase.h"

namespace VimoroRtc {

// The media engine of a signalling-only run: every operation returns 0 (text
// and record getters none, no cameras) and changes nothing.
class FEROLIN_EXPORT FakeMediaEngine : public MediaBase
{
public:
    FakeMediaEngine() = default;
    // The override mark compiles only when MediaBase has a virtual destructor, so deleting through
    // a MediaBase pointer ends the whole object.
    ~FakeMediaEngine() override = default;

    int MediaInit(void *user, const MediaSetup &setup, ZQEngineContext *config) override;
    int MediaUninit() override;
    int MediaStreamInit() override;
    // Keeps no running state: a second start, or a MediaStreamStop without a start, returns 0 as
    // well.
    int MediaStreamStart() override;
    int MediaOpenCamera(bool open, int camera) override;
    int MediaStreamStop() override;
    // The buffer stays the caller's: neither this nor MediaRemoveRecStream releases it.
    int MediaAddRecStream(int termId, int srcId, int type, void *buffer) override;
    int MediaRemoveRecStream(int termId, int srcId, int type) override;
    int MediaStartSendDeskShared(int streamId, int a, int b) override;
    int MediaStopSendDeskShared(int streamId) override;
    int MediaStartRecvDeskShared(int streamId, void *forward, int b, int c, int flag) override;
    int MediaStopRecvDeskShared(int streamId) override;
    int MediaSendAudioEnable(bool enable) override;
    int MediaPlayOutAudioEnable(bool enable) override;
    int MediaSendDesktopSharedVideo(int a, int b, bool send) override;
    int MediaSetRemoteAddress(const ZQRemoteAddress *entries, int count) override;
    int MediaTestSpeakerStart(int ignored1, const char *file, int ignored2) override;
    int MediaTestSpeakerStop(int ignored) override;
    int MediaGetPlayoutDataLevel() override;
    int MediaTestMicStart(int ignored1, int *level, int ignored2, int ignored3) override;
    int MediaTestMicStop(int ignored) override;
    int MediaGetSpeakerDevices(EmvDeviceList *list) override;
    const char *MediaGetCurrentSpeakerDevice() override;
    int MediaSetSpeakerDevice(const char *name) override;
    int MediaGetSpeakerLevel() override;
    int MediaSetSpeakerLevel(int volume) override;
    int MediaGetMicDevices(EmvDeviceList *list) override;
    const char *MediaGetCurrentMicDevice() override;
    int MediaSetMicDevice(const char *name) override;
    int MediaGetMicLevel() override;
    int MediaSetMicLevel(int volume) override;
    // On success items is null and count is 0, so there is no array to free or keep alive. A null
    // argument gives -1.
    int MediaGetCameraDevicesInThisComputer(const EmvCameraDevice **items, int *count) override;
    int MediaGetCameraPresets(int a, int b, void *c) override;
    // The result cannot tell whether wantSrcid was granted, as it is 0 for any value.
    int MediaOpenVideoDeviceWithSrcid(const EmvCameraOpen *device, int wantSrcid) override;
    int MediaOpenVideoDevice(const EmvCameraOpen *device) override;
    int MediaCloseVideoDevice(const EmvCameraOpen *device) override;
    int MediaCloseVideoDevices(const EmvCameraOpen *devices, int count) override;
    int MediaChangeVideoDeviceStatus(const EmvCameraOpen *devices, int count) override;
    // Does not follow the open and close calls: the status is 0 before, between and after them.
    int MediaGetVideoDevicesStatus(int a, int b) override;
    int MediaRegisterNetCamera(const EmvCameraDevice *camera) override;
    int MediaUnRegisterNetCamera(const EmvCameraDevice *camera) override;
    int MediaRegisterCamera(const EmvCameraDevice *camera, int b) override;
    int MediaUnRegisterCamera(const EmvCameraDevice *camera) override;
    int MediaUserCtrlCameraPTZ(const EmvPtzCommand *command) override;
    int MediaCtrlVideoDeviceRotationOrMirror(const EmvCameraDevice *device, int rotation,
                                             int mirror, int remoteMirror) override;
    int MediaRunningChgAudioCapDev(const char *name) override;
    int MediaRunningChgAudioOutDev(const char *name) override;
    const EmvStatus *MediaGetStatus() override;
    int MediaSetP2pAvailable(bool available) override;
    // Needs no call before MediaReadP2pAddress, which gives the same blank entries whether this
    // ran or not.
    int MediaGetP2pAddress() override;
    int MediaReadP2pAddress(EmvP2pEntry *mapped, EmvP2pEntry *seen) override;
    int MediaSetPeerP2pAddress(const EmvP2pAddress *address) override;
    // A null callback is accepted like any other, as nothing is registered that it would have to
    // remove.
    int MediaSetStreamTimeOutStateCallback(EmvStreamTimeOutCallback callback, void *user) override;
    int MediaSetP2pStateCallback(EmvP2pStateCallback callback, void *user) override;
    int MediaStartTransportRelay(int a, int b) override;
    int MediaStopTransportRelay() override;
    int MediaDelSocketTransportLater() override;
    int MediaCleanTransportRun() override;
    int MediaSetStunRelayServerAddress(const char *address) override;
    int MediaSetInsideRelayServerNoPublicAddress(const char *address) override;
    int MediaSetInsideRelayServerWithPublicAddress(const char *address) override;
    int MediaAIServerConfig(const char *a) override;
    int MediaAIVideoEnable(bool enable) override;
    int MediaAIVideoMixerConfig(const char *a) override;
    int MediaSetReqSendVideo(int a) override;
    int MediaSetSendVideoSizeLimit(int a, int b, const EmvSendSizeLimit *c, int d) override;
    int MediaSetRecStreamForwardInfo(void *a) override;
    int MediaStartPlayingFileAsMicrophone(int talkId, const char *file) override;
    int MediaStopPlayingFileAsMicrophone(int talkId) override;
    int MediaInRawVideoWithSrcid(int kind, const ZQRawVideoFrame *frame, int srcid) override;
    int MediaInRawVideo(int kind, const ZQRawVideoFrame *frame) override;
    int MediaInRawAudio(const ZQAudioRecord *audio) override;
    int MediaApmWritePCMEnable() override;
    // No byte of key16 is read, so neither its length nor a null pointer matters here.
    int MediaSetSecret(int type, const uint8_t *key16) override;
    int MediaCmdLog(int on) override;
    int MediaTransportCmdLog(bool on) override;
    int MediaSetSpeakerMode(int mode) override;
    int MediaRequestKeyFrame(int termId, int srcId) override;
    int MediaCpuLoadNotify(const ZQCpuLoad &load) override;
    int MediaSetNetworkType(const ZQNetworkType &type) override;
    int MediaNetWorkChange(int a) override;
    int MediaSetLoudspeakerStatus(bool enable) override;
    int MediaResetAudioDevice() override;
    // No range is checked: zero or negative numbers give 0 like any others, so a run with this
    // engine does not show up a wrong resolution.
    int MediaSetSendCodecResolution(int a, int b, int c, int d, int e, int f) override;
    int MediaGetNetworkStatus(int *a, int *b) override;
    int MediaSetNetworkMtuSize(int size) override;
    int MediaSetLocalRecordAudioCallbackStatus(bool on,
                                               const ZQAudioCallbackFormat &format) override;
    int MediaSetLocalPlayOutAudioCallbackStatus(bool on,
                                                const ZQAudioCallbackFormat &format) override;
    int MediaSetApmNsMode(int mode) override;
    // The two overloads differ only in the second argument, planes or one buffer. Both are
    // overridden: with just one declared here, the other would be hidden from calls made through
    // this class.
    int SendMediaRawData(int srcid, const ZQPlanes &planes, int length,
                         const ZQFrameDesc &desc) override;
    int SendMediaRawData(int srcid, const uint8_t *buffer, int length,
                         const ZQFrameDesc &desc) override;
    int MediaOpenAudioSendChannel() override;
    // Keeps no count of opened channels, so closing one that was not opened gives 0 too.
    int MediaCloseAudioSendChannel() override;
};

} // namespace VimoroRtc
