// The media SDK stand-in: audio devices and their settings (cameras: EmvarinCameras.cpp).

#include "platform/mediasdk/EmvarinState.h"

#include <cstring>

using namespace emvarin::detail;

namespace {

void fillDevices(EmvDeviceList *list, const std::string &name)
{
    if (!list)
        return;
    std::memset(list, 0, sizeof(*list));
    list->count = 1;
    std::strncpy(list->names[0], name.c_str(), EMV_NAME_LEN - 1);
}

} // namespace

extern "C" {

EMV_RECORD_INT(MediaCoreMulTalkStopPlayingFileAsMicrophone)
EMV_RECORD_INT(TestSpeakerStop)
EMV_RECORD_INT(TestMicStop)
EMV_RECORD_INT(SetSpeakerLevel)
EMV_RECORD_INT(SetMicLevel)
EMV_RECORD_INT(MediaCoreMultalkSetSpeakerMode)
EMV_RECORD_INT(MediaCoreSetLoudspeakerStatus)
EMV_RECORD_INT(MediaCoreMultalkApmNsMode)
EMV_RECORD_INT(MediaCoreMultalkApmWritePCMEnable)
EMV_RECORD_VOID(MediaCoreMultalkOpenAudioSendChannel)
EMV_RECORD_VOID(MediaCoreMultalkCloseAudioSendChannel)
EMV_RECORD_VOID(MediaCoreResetAudioDevice)
EMV_RECORD_TEXT(MediaCoreMulTalkRunningChgAudioRecordDev)
EMV_RECORD_TEXT(MediaCoreMulTalkRunningChgAudioPlayoutDev)

int MediaCoreMulTalkStartPlayingFileAsMicrophone(int talkId, const char *file)
{
    record("MediaCoreMulTalkStartPlayingFileAsMicrophone", {{"talkId", talkId}},
           {{"file", text(file)}});
    return 0;
}

int TestSpeakerStart(int reserved, const char *file, int loop)
{
    record("TestSpeakerStart", {{"reserved", reserved}, {"loop", loop}}, {{"file", text(file)}});
    return 0;
}

int MediaCoreGetPlayoutDataLevel(void)
{
    record("MediaCoreGetPlayoutDataLevel");
    return 0;
}

int TestMicStart(int reserved, const char *out, int a, int b)
{
    record("TestMicStart", {{"reserved", reserved}, {"a", a}, {"b", b}}, {{"out", text(out)}});
    return 0;
}

int MediaCoreGetAudioOutputDevices(EmvDeviceList *list)
{
    record("MediaCoreGetAudioOutputDevices");
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    fillDevices(list, s.speaker);
    return 1;
}

const char *MediaCoreGetCurrentAudioOutputDev(void)
{
    record("MediaCoreGetCurrentAudioOutputDev");
    static const char name[] = "Loopback Speaker";
    return name;
}

int MediaCoreSetAudioOutputDev(const char *name)
{
    record("MediaCoreSetAudioOutputDev", {}, {{"name", text(name)}});
    return 0;
}

int GetSpeakerLevel(void)
{
    record("GetSpeakerLevel");
    return 50;
}

int MediaCoreGetAudioCaptureDevices(EmvDeviceList *list)
{
    record("MediaCoreGetAudioCaptureDevices");
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    fillDevices(list, s.mic);
    return 1;
}

const char *MediaCoreGetCurrentAudioCaptureDev(void)
{
    record("MediaCoreGetCurrentAudioCaptureDev");
    static const char name[] = "Loopback Microphone";
    return name;
}

int MediaCoreSetAudioCaptureDev(const char *name)
{
    record("MediaCoreSetAudioCaptureDev", {}, {{"name", text(name)}});
    return 0;
}

int GetMicLevel(void)
{
    record("GetMicLevel");
    return 50;
}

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

} // extern "C"
