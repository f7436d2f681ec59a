/*
 * Gives the business library one process-wide entry to the engine: the adapters emit into its hub,
 * and operations go out through wrappers borrowed from ZQSdkUnderline. An operation fetches its
 * wrapper afresh, passes the arguments on and usually turns the engine's answer into a bool. The
 * object is made on first use and taken down while the engine's last events may still arrive, so
 * the pointer, the releasing flag and the lock change in a fixed order. The listener tables have a
 * lock of their own.
 */
#include "rtcbusiness/meeting/room/ZQSdk.h"

#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/room/IZQAudioDeviceManager.h"
#include "rtcbusiness/meeting/room/IZentrolConference.h"
#include "rtcbusiness/meeting/room/IZentrolConferenceControl.h"
#include "rtcbusiness/meeting/room/IZentrolSystemMessageInfo.h"
#include "rtcbusiness/meeting/room/ZQSdkUnderline.h"

namespace ZQ {

namespace {

// Serialises making and releasing the wrapper; a reader that finds the pointer set does not take
// it.
Zq::RMutex g_sdkLock;
// Read by the adapters on every engine event: atomic, made and cleared
// under the lock.
std::atomic<ZQSdk *> g_sdk{nullptr};
// Set while release destroys the wrapper (its engine's last events run
// then).
std::atomic<bool> g_releasing{false};

} // namespace

ZQSdk::ZQSdk() = default;

ZQSdk::~ZQSdk()
{
    // The engine first, so no engine thread is left to emit; then the
    // listeners; the hub (a member) goes last and disconnects everyone.
    ZQSdkUnderline::release();
    Zq::RMutexLocker hold(m_listenerLock);
    m_frameListeners.clear();
    m_rawListeners.clear();
}

ZQSdk *ZQSdk::instance()
{
    // The usual path takes no lock. Engine threads depend on this during release, which holds
    // g_sdkLock while it waits for the engine to stop.
    if (ZQSdk *sdk = g_sdk.load(std::memory_order_acquire))
        return sdk;
    Zq::RMutexLocker hold(g_sdkLock);
    // Looked up again under the lock: two threads may both have seen null above, and the second
    // must find the first one's wrapper instead of making another.
    ZQSdk *sdk = g_sdk.load();
    if (!sdk) {
        sdk = new ZQSdk;
        g_sdk.store(sdk, std::memory_order_release);
    }
    return sdk;
}

ZQSdk *ZQSdk::current()
{
    return g_sdk.load(std::memory_order_acquire);
}

ZQSdk *ZQSdk::live()
{
    if (g_releasing.load(std::memory_order_acquire))
        return nullptr;
    return g_sdk.load(std::memory_order_acquire);
}

void ZQSdk::release()
{
    Zq::RMutexLocker hold(g_sdkLock);
    ZQSdk *sdk = g_sdk.load();
    if (!sdk)
        return;
    // Cleared only once the engine is gone: its last events still find the
    // wrapper they emit into, but nothing they start anew goes through it.
    g_releasing.store(true, std::memory_order_release);
    // The pointer stays set during the delete. Were it null, an engine event calling instance()
    // would go for g_sdkLock, held here, while the teardown waits for that event's thread.
    delete sdk;
    g_sdk.store(nullptr);
    // Lowered after the pointer is cleared, so a live() that reads this false also sees the
    // cleared pointer and not the deleted wrapper.
    g_releasing.store(false, std::memory_order_release);
}

void ZQSdk::addObserver(Zq::RRtcEngineObserver *observer)
{
    m_signals.addObserver(observer);
}

void ZQSdk::removeObserver(Zq::RRtcEngineObserver *observer)
{
    m_signals.removeObserver(observer);
}

// Goes through instance(), so asking makes the underline if there is none, though no engine. The
// pointer is borrowed and ends with stopEngine or release.
VimoroRtc::Zentrol *ZQSdk::getRtcEngne()
{
    return ZQSdkUnderline::instance()->engine();
}

// The underline builds the wrapper on first use and binds it to the present engine at each fetch.
// Code that fetched it before initEngine should therefore fetch again rather than keep the
// pointer.
IZentrolConference *ZQSdk::ConferenceInterface()
{
    return ZQSdkUnderline::instance()->conference();
}

IZentrolConferenceControl *ZQSdk::ConferenceControlInterface()
{
    return ZQSdkUnderline::instance()->conferenceControl();
}

IZQVideoDeviceManager *ZQSdk::sdkVideoManger()
{
    return ZQSdkUnderline::instance()->videoDevices();
}

IZQAudioDeviceManager *ZQSdk::sdkAudioDeivce()
{
    return ZQSdkUnderline::instance()->audioDevices();
}

IZentrolSystemMessageInfo *ZQSdk::systemMessageInfo()
{
    return ZQSdkUnderline::instance()->systemMessage();
}

void ZQSdk::testSDKReleaseOnExit()
{
    // Only makes sure the underline exists; nothing is released here and no engine is created.
    ZQSdkUnderline::instance();
}

int ZQSdk::addFrameDataListener(FrameDataListener listener)
{
    Zq::RMutexLocker hold(m_listenerLock);
    // Ids start at 1 and are not reused after a removal: with 1 and 2 handed out and 1 removed,
    // the next listener gets 3. A stale id thus cannot remove someone else's listener.
    const int id = m_nextListenerId++;
    m_frameListeners.emplace(id, std::move(listener));
    return id;
}

void ZQSdk::removeFrameDataListener(int id)
{
    Zq::RMutexLocker hold(m_listenerLock);
    // An unknown or already removed id erases nothing.
    m_frameListeners.erase(id);
}

void ZQSdk::addRawFrameListener(RawFrameListener listener)
{
    Zq::RMutexLocker hold(m_listenerLock);
    m_rawListeners.push_back(std::move(listener));
}

void ZQSdk::callRawFrameListeners(int termId, int streamId, int mediaType,
                                  const VimoroRtc::VideoFrame &frame)
{
    // Held for the whole round, so another thread that adds a listener waits until the listeners
    // have returned; a slow listener delays it.
    Zq::RMutexLocker hold(m_listenerLock);
    // Empty functions are accepted when added and skipped here, since calling one would throw
    // std::bad_function_call.
    for (const RawFrameListener &listener : m_rawListeners)
        if (listener)
            listener(termId, streamId, mediaType, frame.y, frame.u, frame.v, frame.width,
                     frame.height);
}

int ZQSdk::selectVideo(const std::list<VimoroRtc::RequestVideoParam> &params)
{
    const std::list<VimoroRtc::RequestVideoParam> copy = params;
    return ConferenceControlInterface()->SelectVideo(copy);
}

int ZQSdk::DelParticipants(const VimoroRtc::ZQConferenceCtrlDelParticipants &ctrl)
{
    return ConferenceControlInterface()->DelParticipants(ctrl);
}

bool ZQSdk::dropTerminal(uint64_t termId)
{
    // The one-terminal form of DelParticipants: the id becomes the sole entry of termids.
    VimoroRtc::ZQConferenceCtrlDelParticipants ctrl;
    ctrl.value = 1;
    ctrl.termids.push_back(static_cast<int32_t>(termId));
    ctrl.joincasconf = 0;
    return DelParticipants(ctrl) == 0;
}

bool ZQSdk::lockMeet(bool lock)
{
    return ConferenceControlInterface()->LockConf(lock) == 0;
}

bool ZQSdk::setAllTerminalMute(bool mute)
{
    return ConferenceControlInterface()->MuteAudioAllTerm(mute) == 0;
}

bool ZQSdk::setAllTerminalForceMute(bool force)
{
    VimoroRtc::ZQConferenceCtrlForceMuteAudio ctrl;
    ctrl.sponsortype = 1;
    ctrl.isforcemute = force ? 1 : 0;
    return ConferenceControlInterface()->ForceMuteAudio(ctrl) == 0;
}

bool ZQSdk::setHandup(bool up)
{
    return ConferenceControlInterface()->HandUp(up) == 0;
}

bool ZQSdk::transferMaster(int termId)
{
    if (ConferenceControlInterface()->MasterTransfer(termId) != 0)
        return false;
    // Reached only when the engine accepted the transfer; a refusal returns above without a log
    // line.
    rtraceLog(2, "ZQSdk::transferMaster:masterId:{0}", termId);
    return true;
}

bool ZQSdk::changeLocalName(const std::string &name)
{
    return ConferenceControlInterface()->ChangeTermName(name) == 0;
}

void ZQSdk::setTerminalName(const std::string &name)
{
    // The engine's answer is dropped; callers that need it use changeLocalName.
    changeLocalName(name);
}

bool ZQSdk::setMutePlayOutAudio(int termId, bool mute)
{
    IZentrolConference *c = ConferenceInterface();
    return (mute ? c->mutePlayOut(termId) : c->unmutePlayOut(termId)) == 0;
}

bool ZQSdk::setCurrentAudioCaptrueDevice(const std::string &name)
{
    return sdkAudioDeivce()->setRecordDevice(name) == 0;
}

std::string ZQSdk::currentAudioCaptrueDevice()
{
    return sdkAudioDeivce()->recordDevice();
}

bool ZQSdk::setCurrentAudioOuputDevice(const std::string &name)
{
    return sdkAudioDeivce()->setPlayoutDevice(name) == 0;
}

std::string ZQSdk::currentAudioOuputDevice()
{
    return sdkAudioDeivce()->playoutDevice();
}

bool ZQSdk::setMicrophoneLevel(int level)
{
    return sdkAudioDeivce()->setRecordVolume(level) == 0;
}

int ZQSdk::microphoneLevel()
{
    int32_t level = 0;
    // A failed read gives -1, which keeps it apart from a real level of 0: an answer of 0 with
    // level 40 returns 40, any other answer returns -1.
    return sdkAudioDeivce()->recordVolume(&level) == 0 ? level : -1;
}

bool ZQSdk::setSpeakerLevel(int level)
{
    return sdkAudioDeivce()->setPlayoutVolume(level) == 0;
}

int ZQSdk::speakerLevel()
{
    int32_t level = 0;
    return sdkAudioDeivce()->playoutVolume(&level) == 0 ? level : -1;
}

bool ZQSdk::startTestMic(int &value)
{
    IZQAudioDeviceManager *audio = sdkAudioDeivce();
    // When the start is refused, value keeps what the caller had in it.
    if (audio->startRecordTest(audio->recordDevice()) != 0)
        return false;
    int32_t level = 0;
    const bool ok = audio->testRecordLevel(&level) == 0;
    // Written even if reading the level failed, so value counts only when the method returns true.
    value = level;
    rtraceLog(2, "ZQSdk::GetInputDeviceValueTest:value:{0}", value);
    return ok;
}

bool ZQSdk::stopTestMic()
{
    return sdkAudioDeivce()->stopRecordTest() == 0;
}

bool ZQSdk::startTestSpeaker(const std::string &file)
{
    IZQAudioDeviceManager *audio = sdkAudioDeivce();
    // The engine refuses to stop a test that is not running; that must not
    // keep the new test from starting.
    audio->stopPlayoutTest();
    return audio->startPlayoutTest(audio->playoutDevice(), file) == 0;
}

bool ZQSdk::stopTestSpeaker()
{
    return sdkAudioDeivce()->stopPlayoutTest() == 0;
}

int ZQSdk::GetNetWorkStatusNotify(VimoroRtc::NetWorkStatus &status)
{
    return systemMessageInfo()->GetNetWorkStatusNotify(status);
}

} // namespace ZQ
