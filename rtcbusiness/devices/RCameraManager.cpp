#include "rtcbusiness/devices/RCameraManager.h"

#include "brokers/RBrokerSetting.h"
#include "brokers/RCameraFactory.h"
#include "brokers/RCameraInfoBroker.h"
#include "brokers/RTimerBroker.h"
#include "brokers/RTimerFactory.h"
#include "messages/RDevices_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/hub/RRtcMasterControl.h"
#include "rtcbusiness/room/IZQVideoDeviceManager.h"
#include "rtcbusiness/room/ZQSdk.h"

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

RCameraManager::RCameraManager(RRtcMasterControl *ctrl)
    : m_ctrl(ctrl)
{}

RCameraManager::~RCameraManager()
{
    {
        RMutexLocker hold(m_lock);
        m_handler = nullptr;
    }
    // A poll under way ends before its handler's owner goes.
    {
        RMutexLocker wait(m_pollLock);
    }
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
    if (kind != kLocalCamera)
        return out;
    if (RCameraInfoBroker *info = cameraInfo())
        for (const std::string &camera : info->r_availableCameras())
            if (!camera.empty())
                out.push_back(cameraText(camera));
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
    m_interval = msec > 0 ? msec : 5000;
    if (m_timer) {
        m_timer->r_setInterval(m_interval);
        return;
    }
    RTimerFactory *factory = timerFactory();
    if (!factory) {
        rtraceLog(3, "RCameraManager::setInterval: no timer factory, no camera poll");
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
    setInterval(interval);
    RMutexLocker hold(m_timerLock);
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
    // The local camera objects are the factory's; nothing is held here.
    rtraceLog(2, "RCameraManager::localCameraRemoved: {0}", uniqueName);
}

void RCameraManager::r_timeout()
{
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
