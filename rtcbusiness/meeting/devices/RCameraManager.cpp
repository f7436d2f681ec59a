/*
 * Hands out camera objects and camera lists, and runs a repeating timer whose ticks call a handler
 * set from outside. Local listings come from the factory found in the master control's setting,
 * and asking for one starts the timer if a timer factory is there. Local camera objects sit in a
 * map by name beside a default, while network addresses all lead to one shared object. Callbacks
 * are copied under m_lock and called after it is released. The timer, the callbacks and the camera
 * maps each have their own lock.
 */
#include "rtcbusiness/meeting/devices/RCameraManager.h"

#include "brokers/RBrokerSetting.h"
#include "brokers/RCameraBroker.h"
#include "brokers/RCameraFactory.h"
#include "brokers/RCameraInfoBroker.h"
#include "brokers/RTimerBroker.h"
#include "brokers/RTimerFactory.h"
#include "messages/RDevices_t.h"
#include "messages/RNetCameras_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/devices/RNetCameraDevices.h"
#include "rtcbusiness/meeting/devices/RRtcCameraForNetwork.h"
#include "rtcbusiness/meeting/devices/RRtcCameraForQt.h"
#include "rtcbusiness/meeting/room/IZQVideoDeviceManager.h"
#include "rtcbusiness/meeting/room/ZQSdk.h"
#include "rtcbusiness/shared/components/RCameraFactoryNet.h"
#include "rtcbusiness/shared/hub/RNetCameraThread.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace Zq {
namespace RRtc {

namespace {

// {"name": name, "description": unique name} for a camera the factory
// lists; a factory that lists such objects already is taken as it is.
std::string cameraText(const std::string &listed)
{
    rapidjson::Document in;
    in.Parse(listed.c_str(), listed.size());
    if (!in.HasParseError() && in.IsObject() && in.HasMember("name") && in["name"].IsString() &&
        in.HasMember("description") && in["description"].IsString())
        return listed;
    // Anything else is taken as a bare name and used for both members: cam0 becomes an object
    // whose name and description are both cam0. The writer escapes quotes and backslashes, so a
    // device path still gives valid JSON.
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> w(out);
    w.StartObject();
    w.Key("name");
    w.String(listed.c_str(), static_cast<rapidjson::SizeType>(listed.size()));
    w.Key("description");
    w.String(listed.c_str(), static_cast<rapidjson::SizeType>(listed.size()));
    w.EndObject();
    return out.GetString();
}

} // namespace

// The factory is built from the raw pointer of the device table, so m_netDevices must exist first.
// The declaration order in the class decides that, not the order written here.
RCameraManager::RCameraManager(RRtcMasterControl *ctrl)
    : m_ctrl(ctrl)
    , m_netDevices(std::make_unique<RNetCameraDevices>())
    , m_netFactory(std::make_unique<RCameraFactoryNet>(m_netDevices.get()))
{}

RCameraManager::~RCameraManager()
{
    {
        RMutexLocker hold(m_lock);
        m_handler = nullptr;
        m_registerHandler = nullptr;
    }
    // A poll under way ends before its handler's owner goes.
    {
        // Taken and dropped at once, just to wait: r_timeout holds this lock for its whole run,
        // and a tick that starts later finds the handler empty.
        RMutexLocker wait(m_pollLock);
    }
    // Neither m_lock nor m_pollLock is held from here on, so a late tick can still finish while
    // the timer is being stopped.
    RMutexLocker hold(m_timerLock);
    if (m_timer) {
        m_timer->removeCallback(this);
        m_timer->r_stop();
        if (m_timerOwner)
            m_timerOwner->destroyTimer(m_timer);
        m_timer = nullptr;
    }
}

RCameraInfoBroker *RCameraManager::cameraInfo() const
{
    if (!m_ctrl)
        return nullptr;
    // A broker of another type casts to null, so callers see one result for no control, no factory
    // and a wrong factory.
    auto *factory = dynamic_cast<RCameraFactory *>(
        m_ctrl->setting().getBroker(RCameraFactory::getClassNameStatic()));
    return factory ? factory->cameraInfo() : nullptr;
}

RTimerFactory *RCameraManager::timerFactory() const
{
    if (!m_ctrl)
        return nullptr;
    return dynamic_cast<RTimerFactory *>(
        m_ctrl->setting().getBroker(RTimerFactory::getClassNameStatic()));
}

std::list<std::string> RCameraManager::deviceList(int kind)
{
    std::list<std::string> out;
    if (kind == kCaptureDevices) {
        out.push_back(captureDevices());
        return out;
    }
    // Returns before startTimer, so asking for an unknown kind does not start the poll.
    if (kind != kLocalCamera)
        return out;
    if (RCameraInfoBroker *info = cameraInfo())
        for (const std::string &camera : info->r_availableCameras())
            if (!camera.empty())
                out.push_back(cameraText(camera));
    // Reached even when no camera was listed, so the poll runs also on a machine that has none
    // yet.
    startTimer();
    return out;
}

std::string RCameraManager::captureDevices() const
{
    // The engine's cameras in its order, each a local camera with a source
    // id of its own and a spare priority; the camera manager gives the
    // shown ones their slots.
    slothjson::RDevices_t list;
    ZQ::ZQSdk *sdk = ZQ::ZQSdk::current();
    ZQ::IZQVideoDeviceManager *devices = sdk ? sdk->sdkVideoManger() : nullptr;
    if (devices) {
        int index = 0;
        for (const auto &device : devices->devices()) {
            slothjson::RDevice_t d;
            d.type = kCaptureDevices;
            d.subtype = kCaptureDevices;
            // The index is the source id, and priorities begin after the three shown slots 0 to 2.
            // The second device gets id 1 and priority 4, which CameraSources::announceable turns
            // down until a slot is given.
            d.options.id = index;
            d.options.pri = 3 + index;
            d.options.name = device.second;
            d.options.uniqename = device.first;
            d.options.hardwareId = device.first;
            d.options.state = 1;
            d.options.isOnline = true;
            list.devices.push_back(d);
            ++index;
        }
    }
    std::string text;
    slothjson::dump_to_string(list, text);
    return text;
}

void RCameraManager::setInterval(int msec)
{
    RMutexLocker hold(m_timerLock);
    // Zero or a negative value falls back to 5000 milliseconds.
    m_interval = msec > 0 ? msec : 5000;
    if (m_timer) {
        m_timer->r_setInterval(m_interval);
        return;
    }
    RTimerFactory *factory = timerFactory();
    if (!factory) {
        rtraceLog(3, "RCameraManager::setInterval: no timer factory, no camera poll");
        // The interval is already stored and m_started is still false, so a later startTimer looks
        // for the factory again.
        return;
    }
    m_timer = factory->createTimer();
    m_timerOwner = factory;
    if (m_timer) {
        m_timer->r_setInterval(m_interval);
        m_timer->r_setSingleShot(false);
        m_timer->addCallback(this);
    }
}

void RCameraManager::startTimer()
{
    int interval = 0;
    {
        RMutexLocker hold(m_timerLock);
        if (m_started)
            return;
        interval = m_interval;
    }
    // setInterval takes m_timerLock itself, so the lock is let go around this call.
    setInterval(interval);
    RMutexLocker hold(m_timerLock);
    // Checked again because another thread may have started the timer while the lock was free.
    if (m_timer && !m_started) {
        m_started = true;
        m_timer->r_start(m_interval);
    }
}

bool RCameraManager::polling() const
{
    RMutexLocker hold(m_timerLock);
    return m_started;
}

void RCameraManager::setPollHandler(std::function<void()> handler)
{
    RMutexLocker hold(m_lock);
    m_handler = std::move(handler);
}

void RCameraManager::localCameraRemoved(const std::string &uniqueName)
{
    rtraceLog(2, "RCameraManager::localCameraRemoved: {0}", uniqueName);
    removeCamera(uniqueName);
}

RRtcCameraForNetwork *RCameraManager::networkCamera()
{
    // Both callbacks capture this. m_netCamera is declared after the handlers and their lock, so
    // it is destroyed before them.
    if (!m_netCamera)
        m_netCamera = std::make_unique<RRtcCameraForNetwork>(
            m_ctrl, m_netFactory.get(),
            [this](int code, const std::string &device) { registrationEnded(code, device); },
            [this] { return registeredCameras(); });
    return m_netCamera.get();
}

std::shared_ptr<RRtcCamera> RCameraManager::newLocalCamera() const
{
    RCameraFactory *factory = m_ctrl ? dynamic_cast<RCameraFactory *>(m_ctrl->setting().getBroker(
                                           RCameraFactory::getClassNameStatic()))
                                     : nullptr;
    // The camera is made even when the factory is null.
    return std::make_shared<RRtcCameraForQt>(m_ctrl, factory);
}

RRtcCamera *RCameraManager::camera(const std::string &name, int kind)
{
    RMutexLocker hold(m_camerasLock);
    if (kind == kNetCamera) {
        RRtcCameraForNetwork *net = networkCamera();
        // Known by the address without credentials: nothing here keeps a
        // password.
        const std::string key = RNetCameraThread::addressWithoutCredentials(name);
        if (m_netCameras.count(key))
            return m_netCameras[key];
        // Only the first address makes the broker; later ones share it.
        net->open(key);
        // The entries are plain pointers to the one object m_netCamera owns. The map records which
        // addresses were seen, not separate cameras.
        m_netCameras[key] = net;
        return net;
    }
    if (kind != kLocalCamera)
        return nullptr;
    if (m_defaultLocal) {
        auto it = m_localCameras.find(name);
        if (it != m_localCameras.end())
            return it->second.get();
        if (name.empty())
            return m_defaultLocal.get();
    }
    std::shared_ptr<RRtcCamera> made = newLocalCamera();
    made->open(name);
    m_localCameras.emplace(name, made); // an entry already there stays
    // The newest camera becomes the default: after opening a and then b, an empty name gives b.
    m_defaultLocal = made;
    return made.get();
}

void RCameraManager::devices(std::list<std::string> &out, int kind)
{
    if (kind == kCaptureDevices || kind == kNetCamera) {
        // The pointer can be used after the lock is dropped, since m_netCamera is not replaced
        // once made.
        RRtcCameraForNetwork *net = nullptr;
        {
            RMutexLocker hold(m_camerasLock);
            net = networkCamera();
        }
        if (kind == kNetCamera) {
            for (const std::string &text : net->registeredCameras())
                out.push_back(text);
        } else if (RCameraInfoBroker *info = net->cameraInfo()) {
            // This is the network object's own info broker, not the local one from cameraInfo()
            // above, and its texts are passed on unchanged.
            for (const std::string &text : info->r_availableCameras())
                out.push_back(text);
        }
        return;
    }
    if (kind == kLocalCamera) {
        {
            RMutexLocker hold(m_camerasLock);
            if (!m_defaultLocal)
                m_defaultLocal = newLocalCamera();
        }
        // Goes through deviceList, so this listing starts the poll too.
        for (const std::string &text : deviceList(kLocalCamera))
            out.push_back(text);
    }
}

void RCameraManager::removeCamera(const std::string &uniqueName)
{
    // Keeps the camera alive after its map entry and the default are gone, until its broker has
    // been stopped.
    std::shared_ptr<RRtcCamera> removed;
    {
        RMutexLocker hold(m_camerasLock);
        auto it = m_localCameras.find(uniqueName);
        if (it == m_localCameras.end())
            return;
        removed = it->second;
        m_localCameras.erase(it);
        if (m_defaultLocal == removed)
            m_defaultLocal.reset();
        if (m_localCameras.empty()) {
            removed->releaseCameraInfo();
            // A default that is not in the map, such as the unopened one devices() makes, survives
            // the removal; otherwise a fresh one takes its place.
            if (!m_defaultLocal)
                m_defaultLocal = newLocalCamera();
        }
    }
    // Stopped with its stored options, then deleted, outside the lock: the
    // broker may wait for its capture thread.
    if (Zq::RCameraBroker *broker = removed->broker())
        broker->r_stop(std::string());
    removed.reset();
}

void RCameraManager::setMirror(bool mirror)
{
    std::shared_ptr<RRtcCamera> first;
    {
        RMutexLocker hold(m_camerasLock);
        // With no local camera in the map the request is dropped, not remembered for the next one.
        if (m_localCameras.empty())
            return;
        // The map is sorted by name, so with b opened before a it is a that gets the mirror. The
        // copied pointer keeps the camera alive if removeCamera runs meanwhile.
        first = m_localCameras.begin()->second;
    }
    first->setMirror(mirror);
    if (Zq::RCameraBroker *broker = first->broker())
        broker->setCaptureEnabled(mirror ? 1 : 0);
}

void RCameraManager::setRegisterHandler(std::function<void(int, const std::string &)> handler)
{
    RMutexLocker hold(m_lock);
    m_registerHandler = std::move(handler);
}

void RCameraManager::setRegisteredSource(std::function<std::string()> source)
{
    RMutexLocker hold(m_lock);
    m_registeredSource = std::move(source);
}

void RCameraManager::registrationEnded(int code, const std::string &device)
{
    // Copied out so the handler runs without m_lock and may itself call setRegisterHandler.
    std::function<void(int, const std::string &)> handler;
    {
        RMutexLocker hold(m_lock);
        handler = m_registerHandler;
    }
    if (handler)
        handler(code, device);
}

std::string RCameraManager::registeredCameras()
{
    std::function<std::string()> source;
    {
        RMutexLocker hold(m_lock);
        source = m_registeredSource;
    }
    if (source)
        return source();
    // Without a source the answer is a default RNetCameras_t as JSON, not an empty string.
    std::string text;
    slothjson::dump_to_string(slothjson::RNetCameras_t(), text);
    return text;
}

void RCameraManager::r_timeout()
{
    // Held until the handler returns, so polls do not overlap and the destructor can wait for the
    // last one. m_lock is released before the handler runs, which lets the handler set another.
    RMutexLocker running(m_pollLock);
    std::function<void()> handler;
    {
        RMutexLocker hold(m_lock);
        handler = m_handler;
    }
    if (handler)
        handler();
}

} // namespace RRtc
} // namespace Zq
