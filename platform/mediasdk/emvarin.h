#ifndef PLATFORM_MEDIASDK_EMVARIN_H
#define PLATFORM_MEDIASDK_EMVARIN_H

/* The media SDK: audio, video and data-share send and receive, devices,
 * transport and statistics, as plain C functions. Records use natural field
 * widths. The SDK may be called from several threads; no callback arrives
 * after UnInitMediaCore has returned. */

#include "emvarin_export.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define EMV_MAX_DEVICES 16
#define EMV_NAME_LEN 256
#define EMV_MAX_STATUS_STREAMS 64

/* Frame formats of raw video: 0 planar YUV 4:2:0 (I420); the others name
 * packed or compressed formats, which this SDK does not move. */
enum { EMV_FORMAT_I420 = 0 };

/* Video kinds of MediaCoreInRawVideo. */
enum { EMV_KIND_SCREEN = 0, EMV_KIND_CAMERA = 1 };

/* Talk id of the own camera preview in the render callback: pictures the
 * SDK captured itself (useOwnCapture). A picture the caller captured and
 * handed in is the caller's to show; it does not come back. */
#define EMV_LOCAL_PREVIEW_TALKID 1500
/* Terminal id of the mixed audio of all terminals. */
#define EMV_MIXED_AUDIO_TERMID 4095

typedef void (*EmvRenderCallback)(int talkId, int streamIdx, int format, int flags,
                                  const uint8_t *y, const uint8_t *u, const uint8_t *v, int width,
                                  int height, void *user);

typedef struct EmvActiveVoice
{
    int talkId;
    int energy;
} EmvActiveVoice;
typedef void (*EmvActiveVoiceCallback)(const EmvActiveVoice *voices, int count, void *user);

typedef struct EmvAudioFormat
{
    int sampleRate;
    int channels;
    int bytesPerSample;
    int samplesPerFrame;
    void *samples;
    int reserved;
} EmvAudioFormat;

/* Camera information, 656 bytes: the device list is an array of these, and
 * registration, rotation and PTZ requests carry one. Text fields hold
 * zero-terminated text. */
#define EMV_CAMERA_NAME_LEN 128
#define EMV_CAMERA_ID_LEN 256
/* Device kinds of EmvCameraDevice::kind. */
enum { EMV_CAMERA_LOCAL = 0, EMV_CAMERA_RTSP = 1, EMV_CAMERA_VHD = 2, EMV_CAMERA_VIRTUAL = 4 };
typedef struct EmvCameraDevice
{
    int32_t kind;
    int32_t srcid;
    int32_t index; /* the number of the capture device (/dev/videoN) */
    int32_t svc;   /* 1: the device supports SVC */
    char name[EMV_CAMERA_NAME_LEN];
    char uniqueId[EMV_CAMERA_ID_LEN];
    char hwUniqueId[EMV_CAMERA_ID_LEN];
} EmvCameraDevice;

/* Camera opening, 684 bytes: the camera information and its settings. The
 * same record closes a device and changes an open device's status. */
typedef struct EmvCameraOpen
{
    EmvCameraDevice info;
    int32_t preview;
    int32_t fps;
    int32_t width;
    int32_t height;
    int32_t rotation; /* degrees */
    int32_t mirror;
    int32_t remoteMirror;
} EmvCameraOpen;

/* A UVC pan-tilt-zoom request, 664 bytes. */
typedef struct EmvPtzCommand
{
    EmvCameraDevice info;
    int32_t command;
    int32_t value;
} EmvPtzCommand;

/* The most records one close or status change takes. */
#define EMV_MAX_CAMERA_RECORDS 10
/* RegisterNetCamera: the camera is registered already. */
#define EMV_ERR_CAMERA_REGISTERED (-200)
/* MediaCoreUserCtrlCameraPTZ: the camera takes no UVC control. */
#define EMV_ERR_NO_UVC_CONTROL (-30)

#ifdef __cplusplus
static_assert(sizeof(EmvCameraDevice) == 656, "camera information is 656 bytes");
static_assert(sizeof(EmvCameraOpen) == 684, "camera opening is 684 bytes");
static_assert(sizeof(EmvPtzCommand) == 664, "a PTZ request is 664 bytes");
#endif

typedef int (*EmvAudioNotifyCallback)(int type, void *user, EmvAudioFormat *format);
typedef void (*EmvCameraPlugCallback)(int type, const EmvCameraDevice *camera, void *reserved,
                                      void *user);
/* The audio plug callback's types: 4 to 9 devices added and removed, 10 the
   default changed, 13 no core audio; EMV_AUDIO_VOLUME_CHANGED the volume of
   the device in use changed, made elsewhere (the desktop's mixer) or by a
   volume call, its name given as the record or the playout name. */
#define EMV_AUDIO_VOLUME_CHANGED 18
typedef void (*EmvAudioPlugCallback)(int type, const char *recordName, const char *playoutName,
                                     void *user);
typedef void (*EmvStreamTimeOutCallback)(int state, void *user);
typedef void (*EmvP2pStateCallback)(int state, void *user);
typedef void (*EmvAudioFrameCallback)(int kind, int on, EmvAudioFormat *format, void *user);
typedef void (*EmvAudioQualityCallback)(int *level, void *user);
typedef void (*EmvAIServerCallback)(int kind, const char *text, void *user);

typedef struct EmvInitRecord
{
    int reserved;
    uint8_t writeLog;
    int platformType;
    uint8_t hardDecode;
    uint8_t hardEncode;
    uint8_t useOwnCapture;
    const char *logPath;
    const char *confPath;
    const char *startTime; /* "%Y-%m-%d-%H-%M-%S" */
    EmvRenderCallback render;
    void *user;
    uint8_t createSrcid;
} EmvInitRecord;

typedef struct EmvStreamInitRecord
{
    uint8_t enabled;
    int mediaSwitch;
    int localTermId;
    uint8_t audioSwitch2;
    uint8_t audioSwitch1;
    int sampleRate;
    int encodeWidth;
    int encodeHeight;
    int encodeStartBitrate;
    int encodeMinBitrate;
    int encodeMaxBitrate;
    int encodeFrameRate;
    uint64_t confId;
} EmvStreamInitRecord;

typedef struct EmvRawVideoFrame
{
    int format;
    int rotation; /* 0, 90, 180 or 270 */
    uint8_t mirror;
    int width;
    int height;
    int size0; /* for a non-YUV format: the length of the data */
    int size1;
    int size2;
    const uint8_t *plane0;
    const uint8_t *plane1;
    const uint8_t *plane2;
} EmvRawVideoFrame;

typedef struct EmvRemoteAddress
{
    int id;
    char *addr1; /* 64-byte buffer */
    int port1;
    char *addr2; /* 64-byte buffer */
    int port2;
} EmvRemoteAddress;

/* Point-to-point addresses: no pointers, so the byte form is kept. */
#pragma pack(push, 1)
typedef struct EmvP2pEntry
{
    uint32_t ip; /* most significant byte is the first octet */
    char text[100];
    uint16_t port;
    uint8_t type; /* 0 none, 1 IPv4, 2 IPv6 */
    uint8_t pad;
} EmvP2pEntry;
typedef struct EmvP2pAddress
{
    uint8_t header[8];
    EmvP2pEntry entries[10];
} EmvP2pAddress;
/* Where a receive stream is forwarded (the forward of
 * MediaCoreMulTalkAddRecStream and MediaCoreMulTalkStartDataShareReceive;
 * null: not forwarded): up to five targets, each an IPv4 address (most significant byte
 * the first octet) and a port, with one value per target. */
typedef struct EmvForwardTarget
{
    uint32_t ip;
    uint8_t unused[100];
    uint16_t port;
    uint8_t pad[2];
} EmvForwardTarget;
typedef struct EmvRecvForward
{
    int32_t valid;
    int32_t termId;
    int32_t srcId;
    int32_t count; /* 0 to 5 */
    EmvForwardTarget targets[5];
    int32_t values[5];
} EmvRecvForward;
#pragma pack(pop)
#ifdef __cplusplus
static_assert(sizeof(EmvForwardTarget) == 108, "a forwarding target is 108 bytes");
static_assert(sizeof(EmvRecvForward) == 576, "a stream's forwarding is 576 bytes");
#endif

typedef struct EmvRecvStreamStatus
{
    int termId;
    int srcId;
    int type;
    int width;
    int height;
    int fps;
    int bitrate;
    int lossFraction;
} EmvRecvStreamStatus;

typedef struct EmvSendLayerStatus
{
    int width;
    int height;
    int bitrate;
    int fps;
} EmvSendLayerStatus;

typedef struct EmvStatus
{
    int recvCount; /* receive streams: type 0 audio, 3 and 6 video */
    EmvRecvStreamStatus recv[EMV_MAX_STATUS_STREAMS];
    int sendWidth;
    int sendHeight;
    int sendFps;
    int sendBitrate;
    int audioSendBitrate;
    int sendBandwidth;
    int recvBandwidth;
    int audioSampleRate;
    EmvSendLayerStatus layers[3]; /* low, middle, high */
    EmvSendLayerStatus screenSend;
    int screenRecvTermId; /* 0: no share received */
    EmvSendLayerStatus screenRecv;
    float screenRecvLoss; /* 0 to 255 */
} EmvStatus;

/* The audio devices of one kind (at most EMV_MAX_DEVICES) and the name of
 * the system's default device of that kind (empty when there is none). */
typedef struct EmvDeviceList
{
    int count;
    char names[EMV_MAX_DEVICES][EMV_NAME_LEN];
    char defaultName[EMV_NAME_LEN];
} EmvDeviceList;

typedef struct EmvSendSizeLimit
{
    int level;
    int count;
    int codec;
} EmvSendSizeLimit;

/* ---- lifecycle ---- */
EMVARIN_EXPORT int InitMediaCore(const EmvInitRecord *rec);
EMVARIN_EXPORT int UnInitMediaCore(void);
EMVARIN_EXPORT int MediaCoreRegisterAudioAndVedioPluged(EmvCameraPlugCallback camera,
                                                        EmvAudioPlugCallback audioPlug,
                                                        EmvAudioFrameCallback audioFrame,
                                                        void *user);
EMVARIN_EXPORT int MediaCoreRegisterAudioQualityObserver(EmvAudioQualityCallback cb, void *user);
EMVARIN_EXPORT int MediaCoreRegisterAudioNotifyCallback(EmvAudioNotifyCallback cb, void *user);
EMVARIN_EXPORT int SetStreamTimeOutStateCallback(EmvStreamTimeOutCallback cb, void *user);
EMVARIN_EXPORT int SetP2pStateCallback(EmvP2pStateCallback cb, void *user);
EMVARIN_EXPORT int MediaCoreMulTalkRegisterActiveVoiceCallBack(EmvActiveVoiceCallback cb,
                                                               void *user);
EMVARIN_EXPORT int MediaCoreMulTalkAIServerRegisterCallback(EmvAIServerCallback cb, void *user);
EMVARIN_EXPORT int MediaCoreMulTalkInit(const EmvStreamInitRecord *rec);
EMVARIN_EXPORT int MediaCoreMulTalkStart(void);
EMVARIN_EXPORT int MediaCoreMulTalkStop(void);
EMVARIN_EXPORT int MediaCoreSetSecret(int type, const uint8_t *key16);
EMVARIN_EXPORT int MediaCoreMulTalkSetRemoteAddress(const EmvRemoteAddress *entries, int count);

/* ---- streams ---- */
EMVARIN_EXPORT int MediaCoreMulTalkOpenCamera(int open, int srcid);
EMVARIN_EXPORT int MediaCoreMulTalkAddRecStream(int termId, int srcId, int type, void *forward,
                                                int reserved);
EMVARIN_EXPORT int MediacoreMulTalkRemoveRecStream(int termId, int srcId, int type);
EMVARIN_EXPORT int MediaCoreMulTalkStartDataShareSend(int streamId, int source, int mode, int flag,
                                                      int a, int b, int sendVideo);
EMVARIN_EXPORT int MediaCoreMulTalkStopDataShareSend(int streamId);
EMVARIN_EXPORT int MediaCoreMulTalkStartDataShareReceive(int streamId, void *forward, int b, int c,
                                                         int mode);
EMVARIN_EXPORT int MediaCoreMulTalkStopDataShareReceive(int streamId);
EMVARIN_EXPORT int MediaCoreMulTalkSetSendAudio(int enable);
EMVARIN_EXPORT int MediaCoreMulTalkSetPlayOutAudio(int enable);
EMVARIN_EXPORT int MediaCoreMulTalkSetSendDesktopSharedVideo(int a, int b, int send);
EMVARIN_EXPORT int SetReqSendVideo(int a);
EMVARIN_EXPORT int SetSendVideoSizeLimit(int termId, int srcId, const EmvSendSizeLimit *limits,
                                         int count);
EMVARIN_EXPORT int MediaCoreMultalkSetRecStreamForwardInfo(void *info);
EMVARIN_EXPORT int MediaCoreRequestKeyFrame(int termId, int srcId);
EMVARIN_EXPORT int MediaCoreMulTalkStartPlayingFileAsMicrophone(int talkId, const char *file);
EMVARIN_EXPORT int MediaCoreMulTalkStopPlayingFileAsMicrophone(int talkId);
EMVARIN_EXPORT int MediaCoreMultalkOpenAudioSendChannel(void);
EMVARIN_EXPORT int MediaCoreMultalkCloseAudioSendChannel(void);

/* ---- frames in ---- */
EMVARIN_EXPORT int MediaCoreInRawVideo(int kind, const EmvRawVideoFrame *frame);
EMVARIN_EXPORT int MediaCoreInRawVideoWithSrcid(int kind, const EmvRawVideoFrame *frame, int srcid);
EMVARIN_EXPORT int MediaCoreInRawAudio(const EmvAudioFormat *format);

/* ---- audio devices and tests ----
 * The device lists return the number of devices; the set, level and test
 * calls return a negative value on failure (an unknown device, a volume
 * outside 0 to 255, a test that is not running). TestMicStart writes the
 * microphone level into *level. */
EMVARIN_EXPORT int TestSpeakerStart(int reserved, const char *file, int loop);
EMVARIN_EXPORT int TestSpeakerStop(int reserved);
EMVARIN_EXPORT int MediaCoreGetPlayoutDataLevel(void);
EMVARIN_EXPORT int TestMicStart(int reserved, int *level, int a, int b);
EMVARIN_EXPORT int TestMicStop(int reserved);
EMVARIN_EXPORT int MediaCoreGetAudioOutputDevices(EmvDeviceList *list);
EMVARIN_EXPORT const char *MediaCoreGetCurrentAudioOutputDev(void);
EMVARIN_EXPORT int MediaCoreSetAudioOutputDev(const char *name);
EMVARIN_EXPORT int GetSpeakerLevel(void);
EMVARIN_EXPORT int SetSpeakerLevel(int volume);
EMVARIN_EXPORT int MediaCoreGetAudioCaptureDevices(EmvDeviceList *list);
EMVARIN_EXPORT const char *MediaCoreGetCurrentAudioCaptureDev(void);
EMVARIN_EXPORT int MediaCoreSetAudioCaptureDev(const char *name);
EMVARIN_EXPORT int GetMicLevel(void);
EMVARIN_EXPORT int SetMicLevel(int volume);
EMVARIN_EXPORT int MediaCoreMulTalkRunningChgAudioRecordDev(const char *name);
EMVARIN_EXPORT int MediaCoreMulTalkRunningChgAudioPlayoutDev(const char *name);
EMVARIN_EXPORT int MediaCoreMultalkSetSpeakerMode(int mode);
EMVARIN_EXPORT int MediaCoreSetLoudspeakerStatus(int enable);
EMVARIN_EXPORT int MediaCoreResetAudioDevice(void);
EMVARIN_EXPORT int MediaCoreMultalkApmNsMode(int mode);
EMVARIN_EXPORT int MediaCoreMultalkApmWritePCMEnable(int enable);
EMVARIN_EXPORT int MediaCoreSetLocalRecordAudioCallbackStatus(int on, EmvAudioFormat *format);
EMVARIN_EXPORT int MediaCoreSetLocalPlayOutAudioCallbackStatus(int on, EmvAudioFormat *format);

/* ---- video devices ---- */
/* The device list stays the SDK's: valid until the same thread lists again. */
EMVARIN_EXPORT int MediaCoreGetCameraDevicesInThisComputer(const EmvCameraDevice **items,
                                                           int *count);
EMVARIN_EXPORT int MediaCoreUserGetCameraPresets(int a, int b, void *c);
/* Opens return the source id (0 or more), negative on failure. */
EMVARIN_EXPORT int MediaCoreOpenVideoDeviceWithSrcid(const EmvCameraOpen *device, int wantSrcid);
EMVARIN_EXPORT int MediaCoreOpenVideoDevice(const EmvCameraOpen *device);
EMVARIN_EXPORT int MediaCoreCloseVideoDevice(const EmvCameraOpen *device);
EMVARIN_EXPORT int MediaCoreCloseVideoDevices(const EmvCameraOpen *devices, int count);
EMVARIN_EXPORT int MediaCoreChangeVideoDeviceStatus(const EmvCameraOpen *devices, int count);
EMVARIN_EXPORT int MediaCoreGetVideoDevicesStatus(int a, int b);
EMVARIN_EXPORT int RegisterNetCamera(const EmvCameraDevice *camera);
EMVARIN_EXPORT int UnRegisterNetCamera(const EmvCameraDevice *camera);
EMVARIN_EXPORT int RegisterCamera(const EmvCameraDevice *camera, int b);
EMVARIN_EXPORT int UnRegisterCamera(const EmvCameraDevice *camera);
EMVARIN_EXPORT int MediaCoreUserCtrlCameraPTZ(const EmvPtzCommand *command);
EMVARIN_EXPORT int MediaCoreCtrlVideoDeviceRotationOrMirror(const EmvCameraDevice *device,
                                                            int rotation, int mirror,
                                                            int remoteMirror);
EMVARIN_EXPORT int MediaCoreSetSendCodecResolution(int a, int b, int c, int d, int e, int f);

/* ---- transport and P2P ---- */
EMVARIN_EXPORT const EmvStatus *MediaCoreMulTalkGetStatus(void);
EMVARIN_EXPORT int SetP2pAvailable(int available);
EMVARIN_EXPORT int GetP2pAddress(EmvP2pAddress *out);
EMVARIN_EXPORT int SetPeerP2pAddress(const EmvP2pAddress *address);
EMVARIN_EXPORT int StartTransportRelay(int a, int b);
EMVARIN_EXPORT int StopTransportRelay(void);
EMVARIN_EXPORT int DelSocketTransportLater(void);
EMVARIN_EXPORT int CleanTransportrRun(void);
EMVARIN_EXPORT int SetStunRelayServerAddress(const char *address);
EMVARIN_EXPORT int SetInsideRelayServerNoPublicAddress(const char *address);
EMVARIN_EXPORT int SetInsideRelayServerWithPublicAddress(const char *address);
EMVARIN_EXPORT int MediaCoreMulTalkAIServerConfig(const char *config);
EMVARIN_EXPORT int MediaCoreMulTalkAIVideoEnable(int enable);
EMVARIN_EXPORT int MediaCoreMulTalkAIVideoMixerConfig(const char *config);
EMVARIN_EXPORT int MediaCoreCmdLog(int on);
EMVARIN_EXPORT int MediaCoreTransportCmdLog(int on);
EMVARIN_EXPORT int MediaCoreCpuLoadNotify(int packed);
EMVARIN_EXPORT int MediaCoreSetNetworkType(int a, int b, int c);
EMVARIN_EXPORT int MediaCoreNetWordChange(int a);
EMVARIN_EXPORT int MediaCoreMulTalkGetNetworkStatus(int *a, int *b);
EMVARIN_EXPORT int MediaCoreSetNetworkMtuSize(int size);

#ifdef __cplusplus
}
#endif

#endif
