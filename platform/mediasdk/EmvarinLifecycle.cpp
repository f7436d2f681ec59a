// The media SDK stand-in: start and end of the SDK and of a talk, and the callback registrations.

#include "platform/mediasdk/EmvarinAudio.h"
#include "platform/mediasdk/EmvarinState.h"

using namespace emvarin::detail;

extern "C" {

int InitMediaCore(const EmvInitRecord *rec)
{
    State &s = st();
    record("InitMediaCore", rec ? Fields{{"writeLog", rec->writeLog},
                                         {"platformType", rec->platformType},
                                         {"hardDecode", rec->hardDecode},
                                         {"hardEncode", rec->hardEncode},
                                         {"useOwnCapture", rec->useOwnCapture},
                                         {"createSrcid", rec->createSrcid}}
                                : Fields{});
    // The talk's voice opens the devices in use.
    emvarin::detail::connectVoiceDevices();
    Zq::RMutexLocker lock(s.m);
    if (s.initialised)
        return -1;
    if (rec) {
        s.init.rec = *rec;
        s.init.logPath = text(rec->logPath);
        s.init.confPath = text(rec->confPath);
        s.init.startTime = text(rec->startTime);
        s.init.rec.logPath = s.init.rec.confPath = s.init.rec.startTime = nullptr;
        s.render = rec->render;
        s.renderUser = rec->user;
    }
    s.initialised = true;
    s.stopping = false;
    s.tasks.clear();
    s.frames.clear();
    s.spareFrames.clear();
    s.netFrames.clear();
    s.thread = std::thread(mediaLoop);
    return 0;
}

int UnInitMediaCore(void)
{
    State &s = st();
    record("UnInitMediaCore");
    // The voice's streams and threads end first: they call the callbacks
    // that go below. No device test plays or listens past the end of the SDK.
    voiceEnd();
    emvarin::detail::stopAudioTests();
    std::thread t;
    {
        Zq::RMutexLocker lock(s.m);
        if (!s.initialised)
            return -1;
        s.stopping = true;
        s.cond.notify_all();
        t = std::move(s.thread);
    }
    if (t.joinable() && t.get_id() != std::this_thread::get_id())
        t.join();
    else if (t.joinable())
        t.detach();
    Zq::RMutexLocker lock(s.m);
    s.initialised = false;
    s.stopping = false;
    s.tasks.clear();
    s.frames.clear();
    s.spareFrames.clear();
    s.netFrames.clear();
    s.render = nullptr;
    s.cameraPlug = nullptr;
    s.audioPlug = nullptr;
    s.audioFrame = nullptr;
    s.quality = nullptr;
    s.notify = nullptr;
    s.timeout = nullptr;
    s.voice = nullptr;
    s.recv.clear();
    s.recvTally.clear();
    s.sendTally = {};
    s.shareRecv.clear();
    s.shareSendStream = 0;
    s.talking = false;
    return 0;
}

#define EMV_REGISTER(fn, field, userField, type)                                                   \
    int fn(type cb, void *user)                                                                    \
    {                                                                                              \
        record(#fn);                                                                               \
        State &s = st();                                                                           \
        Zq::RMutexLocker lock(s.m);                                                                \
        s.field = cb;                                                                              \
        s.userField = user;                                                                        \
        return 0;                                                                                  \
    }

EMV_REGISTER(MediaCoreRegisterAudioQualityObserver, quality, qualityUser, EmvAudioQualityCallback)
EMV_REGISTER(MediaCoreRegisterAudioNotifyCallback, notify, notifyUser, EmvAudioNotifyCallback)
EMV_REGISTER(SetStreamTimeOutStateCallback, timeout, timeoutUser, EmvStreamTimeOutCallback)
EMV_REGISTER(MediaCoreMulTalkRegisterActiveVoiceCallBack, voice, voiceUser, EmvActiveVoiceCallback)
#undef EMV_REGISTER

int MediaCoreRegisterAudioAndVedioPluged(EmvCameraPlugCallback camera,
                                         EmvAudioPlugCallback audioPlug,
                                         EmvAudioFrameCallback audioFrame, void *user)
{
    record("MediaCoreRegisterAudioAndVedioPluged");
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    s.cameraPlug = camera;
    s.audioPlug = audioPlug;
    s.audioFrame = audioFrame;
    s.plugUser = user;
    return 0;
}

int SetP2pStateCallback(EmvP2pStateCallback, void *)
{
    record("SetP2pStateCallback");
    return 0;
}

int MediaCoreMulTalkAIServerRegisterCallback(EmvAIServerCallback, void *)
{
    record("MediaCoreMulTalkAIServerRegisterCallback");
    return 0;
}

int MediaCoreMulTalkInit(const EmvStreamInitRecord *rec)
{
    record("MediaCoreMulTalkInit", rec ? Fields{{"mediaSwitch", rec->mediaSwitch},
                                                {"localTermId", rec->localTermId},
                                                {"sampleRate", rec->sampleRate},
                                                {"confId", static_cast<int64_t>(rec->confId)}}
                                       : Fields{});
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    if (rec)
        s.stream = *rec;
    return 0;
}

int MediaCoreMulTalkStart(void)
{
    record("MediaCoreMulTalkStart");
    State &s = st();
    {
        Zq::RMutexLocker lock(s.m);
        s.talking = true;
        s.cond.notify_all(); // the peers' cameras start sending
    }
    voiceTalk(true);
    return 0;
}

int MediaCoreMulTalkStop(void)
{
    record("MediaCoreMulTalkStop");
    State &s = st();
    {
        Zq::RMutexLocker lock(s.m);
        s.talking = false;
        s.recv.clear();
        s.recvTally.clear();
        s.sendTally = {};
        s.shareRecv.clear();
        s.shareSendStream = 0;
        // Pictures from other machines wait for no stream any more.
        s.netFrames.clear();
    }
    // No picture of the talk is on its way once it has stopped.
    waitForDeliveries(s);
    voiceTalk(false);
    return 0;
}

const EmvStatus *MediaCoreMulTalkGetStatus(void)
{
    record("MediaCoreMulTalkGetStatus");
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    refreshStatusLocked(s);
    return &s.status;
}

} // extern "C"
