// The media SDK stand-in: camera devices and audio settings (the audio
// devices are in EmvarinAudioDevices.cpp).

#include "platform/mediasdk/EmvarinState.h"

#include <cstring>

using namespace emvarin::detail;

extern "C" {

EMV_RECORD_INT(MediaCoreMultalkSetSpeakerMode)
EMV_RECORD_INT(MediaCoreSetLoudspeakerStatus)
EMV_RECORD_INT(MediaCoreMultalkApmNsMode)
EMV_RECORD_INT(MediaCoreMultalkApmWritePCMEnable)
EMV_RECORD_VOID(MediaCoreMultalkOpenAudioSendChannel)
EMV_RECORD_VOID(MediaCoreMultalkCloseAudioSendChannel)
EMV_RECORD_VOID(MediaCoreResetAudioDevice)

int MediaCoreMulTalkStartPlayingFileAsMicrophone(int talkId, const char *file)
{
    record("MediaCoreMulTalkStartPlayingFileAsMicrophone", {{"talkId", talkId}},
           {{"file", text(file)}});
    return 0;
}

EMV_RECORD_INT(MediaCoreMulTalkStopPlayingFileAsMicrophone)

int MediaCoreSetLocalRecordAudioCallbackStatus(int on, EmvAudioFormat *format)
{
    record("MediaCoreSetLocalRecordAudioCallbackStatus",
           {{"on", on},
            {"sampleRate", format ? format->sampleRate : 0},
            {"bytesPerSample", format ? format->bytesPerSample : 0}});
    return 0;
}

int MediaCoreSetLocalPlayOutAudioCallbackStatus(int on, EmvAudioFormat *format)
{
    record("MediaCoreSetLocalPlayOutAudioCallbackStatus",
           {{"on", on},
            {"sampleRate", format ? format->sampleRate : 0},
            {"bytesPerSample", format ? format->bytesPerSample : 0}});
    return 0;
}

int MediaCoreGetCameraDevicesInThisComputer(EmvCameraDevice *items, int *count)
{
    record("MediaCoreGetCameraDevicesInThisComputer");
    if (!count)
        return -1;
    if (items && *count > 0) {
        std::memset(&items[0], 0, sizeof(EmvCameraDevice));
        items[0].kind = 40;
        std::strncpy(items[0].name, "Loopback Camera", EMV_NAME_LEN - 1);
        std::strncpy(items[0].uniqueId, "loopback-camera-0", EMV_NAME_LEN - 1);
        std::strncpy(items[0].hwUniqueId, "loopback-camera-0", EMV_NAME_LEN - 1);
        *count = 1;
    } else {
        *count = 0;
    }
    return 0;
}

int MediaCoreUserGetCameraPresets(int a, int b, void *)
{
    record("MediaCoreUserGetCameraPresets", {{"a", a}, {"b", b}});
    return 0;
}

int MediaCoreOpenVideoDeviceWithSrcid(const EmvCameraDevice *device, int wantSrcid)
{
    record("MediaCoreOpenVideoDeviceWithSrcid", {{"wantSrcid", wantSrcid}},
           {{"device", device ? device->name : ""}});
    return device ? wantSrcid : -1;
}

int MediaCoreOpenVideoDevice(const EmvCameraDevice *device)
{
    record("MediaCoreOpenVideoDevice", {}, {{"device", device ? device->name : ""}});
    return device ? 0 : -1;
}

int MediaCoreCloseVideoDevice(const EmvCameraDevice *device)
{
    record("MediaCoreCloseVideoDevice", {}, {{"device", device ? device->name : ""}});
    return device ? 0 : -1;
}

int MediaCoreCloseVideoDevices(int a, int b)
{
    record("MediaCoreCloseVideoDevices", {{"a", a}, {"b", b}});
    return 0;
}

int MediaCoreChangeVideoDeviceStatus(int a, int b)
{
    record("MediaCoreChangeVideoDeviceStatus", {{"a", a}, {"b", b}});
    return 0;
}

int MediaCoreGetVideoDevicesStatus(int a, int b)
{
    record("MediaCoreGetVideoDevicesStatus", {{"a", a}, {"b", b}});
    return 0;
}

int RegisterNetCamera(const EmvCameraDevice *camera)
{
    record("RegisterNetCamera", {}, {{"camera", camera ? camera->name : ""}});
    return 0;
}

int UnRegisterNetCamera(const EmvCameraDevice *camera)
{
    record("UnRegisterNetCamera", {}, {{"camera", camera ? camera->name : ""}});
    return 0;
}

int RegisterCamera(const EmvCameraDevice *camera, int b)
{
    record("RegisterCamera", {{"b", b}}, {{"camera", camera ? camera->name : ""}});
    return 0;
}

int UnRegisterCamera(const EmvCameraDevice *camera)
{
    record("UnRegisterCamera", {}, {{"camera", camera ? camera->name : ""}});
    return 0;
}

int MediaCoreUserCtrlCameraPTZ(const EmvPtzCommand *command)
{
    record("MediaCoreUserCtrlCameraPTZ", command ? Fields{{"srcid", command->srcid},
                                                          {"command", command->command},
                                                          {"speed", command->speed},
                                                          {"preset", command->preset}}
                                                 : Fields{});
    return 0;
}

int MediaCoreCtrlVideoDeviceRotationOrMirror(const EmvCameraDevice *device, int angle, int flag1,
                                             int flag2)
{
    record("MediaCoreCtrlVideoDeviceRotationOrMirror",
           {{"angle", angle}, {"flag1", flag1}, {"flag2", flag2}},
           {{"device", device ? device->name : ""}});
    return 0;
}

} // extern "C"
