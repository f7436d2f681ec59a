// The media SDK stand-in: audio settings (the audio devices and the noise
// suppression mode are in EmvarinAudioDevices.cpp, the talk's voice in
// EmvarinVoice.cpp, the cameras in
// EmvarinCameras.cpp).

#include "platform/mediasdk/EmvarinState.h"

#include <cstring>

using namespace emvarin::detail;

extern "C" {

EMV_RECORD_INT(MediaCoreMultalkSetSpeakerMode)
EMV_RECORD_INT(MediaCoreSetLoudspeakerStatus)
EMV_RECORD_INT(MediaCoreMultalkApmWritePCMEnable)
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

} // extern "C"
