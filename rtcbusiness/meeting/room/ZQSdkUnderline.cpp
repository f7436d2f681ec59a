/*
 * Owns the engine from creation to destruction, together with the adapters it calls and the
 * wrappers the business library calls. initEngine creates the engine, hands it the conference
 * callback and registers the other adapters once initialisation succeeded. The getters build their
 * wrappers on demand, and those that need the engine are bound to it on the way out. Teardown
 * unbinds the wrappers first, then destroys the engine, and frees the adapters last. One lock
 * guards the singleton pointer, another the members, and the engine is initialised and destroyed
 * outside the second.
 */
#include "rtcbusiness/meeting/room/ZQSdkUnderline.h"

#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/room/IZQAudioDeviceManager.h"
#include "rtcbusiness/meeting/room/IZQVideoDeviceManager.h"
#include "rtcbusiness/meeting/room/IZentrolConference.h"
#include "rtcbusiness/meeting/room/IZentrolConferenceControl.h"
#include "rtcbusiness/meeting/room/IZentrolSystemMessageInfo.h"
#include "rtcbusiness/meeting/room/ZQAudioDevCallback.h"
#include "rtcbusiness/meeting/room/ZQEngineConferenceCallback.h"
#include "rtcbusiness/meeting/room/ZQEngineConferenceControlCallback.h"
#include "rtcbusiness/meeting/room/ZQEngineDataCallback.h"
#include "rtcbusiness/meeting/room/ZQEngineDeviceCallback.h"
#include "rtcbusiness/meeting/room/ZQStreamCallback.h"
#include "rtcengine/managers/ZQRoomControlMgr.h"
#include "rtcenginesdk/ZQAudioDeviceManager.h"
#include "rtcenginesdk/ZQScreenSourceManager.h"
#include "rtcenginesdk/ZQVideoDeviceManager.h"
#include "rtcenginesdk/ZQVideoStreamManager.h"
#include "rtcenginesdk/Zentrol.h"

#include <atomic>

namespace ZQ {

using namespace VimoroRtc;

namespace {

// Guards making, stopping and releasing the underline. Teardown takes it before m_lock, so code
// holding m_lock must not ask for it.
Zq::RMutex g_underlineLock;
std::atomic<ZQSdkUnderline *> g_underline{nullptr};

} // namespace

ZQSdkUnderline::ZQSdkUnderline() = default;

ZQSdkUnderline::~ZQSdkUnderline()
{
    destroyEngine();
}

// Shared by stopEngine and the destructor. The first call takes the engine out of m_engine, so a
// release after stopEngine finds null and destroys nothing twice.
void ZQSdkUnderline::destroyEngine()
{
    Zentrol *engine = nullptr;
    {
        Zq::RMutexLocker hold(m_lock);
        engine = m_engine;
        m_engine = nullptr;
        // Wrappers are made on demand, so some may not exist yet. Those that do lose their engine
        // pointer before the engine is deleted.
        if (m_conference)
            m_conference->bind(nullptr);
        if (m_conferenceControl)
            m_conferenceControl->bind(nullptr);
        if (m_videoDevices)
            m_videoDevices->bind(nullptr);
        if (m_audioDevices)
            m_audioDevices->bind(nullptr);
    }
    // destroy stops the engine's threads and forgets its callbacks; only
    // then may the adapters go (the members, after this body).
    if (engine) {
        // Called without m_lock: an engine thread still in an event may need that lock in one of
        // the getters, and destroy could then wait for it forever.
        engine->destroy();
        delete engine;
    }
}

ZQSdkUnderline *ZQSdkUnderline::instance()
{
    if (ZQSdkUnderline *u = g_underline.load(std::memory_order_acquire))
        return u;
    Zq::RMutexLocker hold(g_underlineLock);
    ZQSdkUnderline *u = g_underline.load();
    if (!u) {
        u = new ZQSdkUnderline;
        g_underline.store(u, std::memory_order_release);
    }
    return u;
}

ZQSdkUnderline *ZQSdkUnderline::current()
{
    return g_underline.load(std::memory_order_acquire);
}

void ZQSdkUnderline::stopEngine()
{
    Zq::RMutexLocker hold(g_underlineLock);
    // g_underline stays set, so wrapper pointers already handed out remain valid objects and
    // initEngine can be called again.
    if (ZQSdkUnderline *u = g_underline.load())
        u->destroyEngine();
}

void ZQSdkUnderline::release()
{
    Zq::RMutexLocker hold(g_underlineLock);
    ZQSdkUnderline *u = g_underline.load();
    if (!u)
        return;
    // Deleted before the pointer is cleared, so an engine event calling instance() still takes the
    // path without the lock held here.
    delete u;
    g_underline.store(nullptr);
}

int ZQSdkUnderline::initEngine(bool newRestful, const std::string &appId)
{
    (void)newRestful;
    // Plain copies of the guarded members, taken under m_lock and used after it is let go.
    Zentrol *engine = nullptr;
    ZQEngineConferenceCallback *conferenceCallback = nullptr;
    ZQEngineConferenceControlCallback *controlCallback = nullptr;
    ZQStreamCallback *streamCallback = nullptr;
    ZQAudioDevCallback *audioCallback = nullptr;
    ZQEngineDeviceCallback *deviceCallback = nullptr;
    ZQEngineDataCallback *dataCallback = nullptr;
    {
        // The adapters hold no state: all are made at once, so the engine is
        // called below without this lock (its threads may reach the
        // wrappers while it starts).
        Zq::RMutexLocker hold(m_lock);
        // An engine that refused to initialise counts as existing too: if the first call returns
        // 7, the next returns -4, until stopEngine has removed that engine.
        if (m_engine)
            return -4;
        // Stored before initialize runs, so getters called from engine threads during the start
        // already bind to this engine.
        m_engine = createZentrol();
        if (!m_engine)
            return -1;
        engine = m_engine;
        m_conferenceCallback = std::make_unique<ZQEngineConferenceCallback>();
        m_controlCallback = std::make_unique<ZQEngineConferenceControlCallback>();
        m_streamCallback = std::make_unique<ZQStreamCallback>();
        m_audioCallback = std::make_unique<ZQAudioDevCallback>();
        m_deviceCallback = std::make_unique<ZQEngineDeviceCallback>();
        m_dataCallback = std::make_unique<ZQEngineDataCallback>();
        conferenceCallback = m_conferenceCallback.get();
        controlCallback = m_controlCallback.get();
        streamCallback = m_streamCallback.get();
        audioCallback = m_audioCallback.get();
        deviceCallback = m_deviceCallback.get();
        dataCallback = m_dataCallback.get();
    }
    // Must be a named local: config.logPath points into its buffer, and a temporary would be gone
    // before initialize reads it.
    const std::string logPath = Zq::RApp::logDirEx();
    ZentrolConfig config;
    // Goes in with the configuration, so events raised during initialize have a receiver; the
    // other adapters are registered after it succeeds.
    config.eventCallback = conferenceCallback;
    config.appId = appId.c_str();
    config.rtcServer = "";
    config.hardwareCodec = 0;
    config.reserved2 = 0;
    config.logPath = logPath.c_str();
    config.confPath = nullptr;
    const int result = engine->initialize(&config);
    if (result != 0) {
        rtraceLog(2,
                  "ZQSdkUnderline::ZQSdkUnderline: Zentrol initialize is error. error code "
                  "is:{0} ",
                  result);
        // m_engine and the adapters stay in place, since the engine still holds the conference
        // callback.
        return result;
    }
    // A manager the engine does not offer is skipped: its adapter is then not registered, and the
    // result is still 0.
    if (ZQRoomControlMgr *room = engine->getRoomControlMgr()) {
        room->setCallBack(controlCallback);
        room->SetIsAutoReqTerm(false);
        room->setNativeCallbackEnable(false);
    }
    if (ZQVideoStreamManager *streams = engine->getVideoStreamManager())
        streams->setCallback(streamCallback);
    if (ZQAudioDeviceManager *audio = engine->getAudioDeviceManager())
        audio->setObserver(audioCallback);
    if (ZQVideoDeviceManager *video = engine->getVideoDeviceManager())
        video->setCallback(deviceCallback);
    engine->setMediaStatsObserver(dataCallback);
    if (ZQScreenSourceManager *screens = engine->getScreenSourceManager())
        if (RudvaneExternalScreenSource *external = screens->getExternalScreenSource())
            external->setEnabled(1);
    rtraceLog(2, "ZQSdkUnderline::ZQSdkUnderline: Zentrol initialize is ok ");
    return 0;
}

Zentrol *ZQSdkUnderline::engine() const
{
    // The lock covers reading the pointer, not its later use.
    Zq::RMutexLocker hold(m_lock);
    return m_engine;
}

IZentrolConference *ZQSdkUnderline::conference()
{
    Zq::RMutexLocker hold(m_lock);
    if (!m_conference)
        m_conference = std::make_unique<IZentrolConference>();
    // Without an engine the binding is left alone; destroyEngine has already set it to null if
    // there was one before.
    if (m_engine)
        m_conference->bind(m_engine);
    return m_conference.get();
}

IZentrolConferenceControl *ZQSdkUnderline::conferenceControl()
{
    Zq::RMutexLocker hold(m_lock);
    if (!m_conferenceControl)
        m_conferenceControl = std::make_unique<IZentrolConferenceControl>();
    // Binds unconditionally, so without an engine the wrapper is handed out bound to null.
    m_conferenceControl->bind(m_engine);
    return m_conferenceControl.get();
}

IZQVideoDeviceManager *ZQSdkUnderline::videoDevices()
{
    Zq::RMutexLocker hold(m_lock);
    if (!m_videoDevices)
        m_videoDevices = std::make_unique<IZQVideoDeviceManager>();
    // Devices go to the SDK's own manager: open and close reach a camera.
    m_videoDevices->bind(m_engine ? m_engine->getVideoDeviceManager() : nullptr);
    return m_videoDevices.get();
}

IZQAudioDeviceManager *ZQSdkUnderline::audioDevices()
{
    Zq::RMutexLocker hold(m_lock);
    if (!m_audioDevices)
        m_audioDevices = std::make_unique<IZQAudioDeviceManager>();
    // Bound to the engine's audio manager, not the engine itself, and asked for again at each
    // fetch, so a new engine replaces the old binding.
    if (m_engine)
        m_audioDevices->bind(m_engine->getAudioDeviceManager());
    return m_audioDevices.get();
}

IZentrolSystemMessageInfo *ZQSdkUnderline::systemMessage()
{
    Zq::RMutexLocker hold(m_lock);
    if (!m_systemMessage)
        m_systemMessage = std::make_unique<IZentrolSystemMessageInfo>();
    // This wrapper is given no engine, which is why destroyEngine does not unbind it.
    return m_systemMessage.get();
}

} // namespace ZQ
