#pragma once

#include "brokers/RTimerBrokerCallback.h"
#include "corvend_export.h"
#include "platform/corelib/RMutex.h"

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>

namespace Zq {
class RCameraInfoBroker;
class RTimerBroker;
class RTimerFactory;
} // namespace Zq

namespace Zq {
namespace RRtc {

class RCameraFactoryNet;
class RNetCameraDevices;
class RRtcCamera;
class RRtcCameraForNetwork;
class RRtcMasterControl;

// The camera brokers of the camera manager: the local cameras as the
// program's camera factory ("RCameraFactory" in the master control's broker
// setting) sees them, and the poll timer (from the setting's
// "RTimerFactory") that asks for them every interval. The timer's thread
// runs the poll; the timer is guarded by m_timerLock, the poll handler by
// m_lock, and the timer is stopped and given back before the manager goes.
class CORVEND_EXPORT RCameraManager : public Zq::RTimerBrokerCallback
{
public:
    // Local capture cameras; network cameras; the engine's capture devices.
    enum Kind { kCaptureDevices = 40, kNetCamera = 42, kLocalCamera = 43 };

    explicit RCameraManager(RRtcMasterControl *ctrl);
    virtual ~RCameraManager();
    RCameraManager(const RCameraManager &) = delete;
    RCameraManager &operator=(const RCameraManager &) = delete;

    // The local cameras (kind 43), each as the JSON text of an object with
    // "name" and "description" (the unique name); nothing without a camera
    // factory. The first listing starts the poll. The engine's capture
    // devices (kind 40): one text, the JSON of their camera list (empty
    // without an engine). Nothing for another kind.
    std::list<std::string> deviceList(int kind);
    // Stores the poll interval and makes the timer when there is none.
    void setInterval(int msec);
    // Starts the poll with the stored interval (once).
    void startTimer();
    bool polling() const;
    // What each poll runs; empty: nothing.
    void setPollHandler(std::function<void()> handler);
    // A local camera the poll no longer sees.
    void localCameraRemoved(const std::string &uniqueName);

    // The camera object of a unique name (kind 43: null or empty gives the
    // default local camera) or of a network camera address (kind 42: the
    // one network object, made and opened on first use); null for another
    // kind. A network object lives as long as the manager, a local one until
    // removeCamera.
    RRtcCamera *camera(const std::string &name, int kind);
    // Appends the device list of the kind: 40 the network devices the engine
    // knows, 42 the registered network cameras, 43 the local cameras.
    void devices(std::list<std::string> &out, int kind);
    // Stops and forgets a local camera; the last one leaves a fresh,
    // unopened default.
    void removeCamera(const std::string &uniqueName);
    // The mirror of the first local camera (by unique name).
    void setMirror(bool mirror);
    // Where each network registration's outcome goes (code, device JSON),
    // on the worker's thread; and what answers the registered cameras (the
    // JSON of an RNetCameras_t).
    void setRegisterHandler(std::function<void(int, const std::string &)> handler);
    void setRegisteredSource(std::function<std::string()> source);
    RNetCameraDevices *netDevices() const { return m_netDevices.get(); }
    RCameraFactoryNet *netFactory() const { return m_netFactory.get(); }

    void r_timeout() override;

private:
    std::string captureDevices() const;
    RRtcCameraForNetwork *networkCamera() ZQ_REQUIRES(m_camerasLock);
    std::shared_ptr<RRtcCamera> newLocalCamera() const;
    void registrationEnded(int code, const std::string &device);
    std::string registeredCameras();
    RCameraInfoBroker *cameraInfo() const;
    RTimerFactory *timerFactory() const;

    RRtcMasterControl *const m_ctrl;
    // Held while a poll runs.
    RMutex m_pollLock;
    // The timer and its settings; the timer is called under it, never
    // under m_lock, which the timer's own thread takes in a poll.
    mutable RMutex m_timerLock;
    RTimerBroker *m_timer ZQ_GUARDED_BY(m_timerLock) = nullptr;
    RTimerFactory *m_timerOwner ZQ_GUARDED_BY(m_timerLock) = nullptr;
    int m_interval ZQ_GUARDED_BY(m_timerLock) = 5000;
    bool m_started ZQ_GUARDED_BY(m_timerLock) = false;
    mutable RMutex m_lock;
    std::function<void()> m_handler ZQ_GUARDED_BY(m_lock);
    std::function<void(int, const std::string &)> m_registerHandler ZQ_GUARDED_BY(m_lock);
    std::function<std::string()> m_registeredSource ZQ_GUARDED_BY(m_lock);

    // In this order: the camera objects go before the factory, the factory
    // before the devices it opens.
    const std::unique_ptr<RNetCameraDevices> m_netDevices;
    const std::unique_ptr<RCameraFactoryNet> m_netFactory;
    mutable RMutex m_camerasLock;
    std::unique_ptr<RRtcCameraForNetwork> m_netCamera ZQ_GUARDED_BY(m_camerasLock);
    std::map<std::string, RRtcCamera *> m_netCameras ZQ_GUARDED_BY(m_camerasLock);
    std::shared_ptr<RRtcCamera> m_defaultLocal ZQ_GUARDED_BY(m_camerasLock);
    std::map<std::string, std::shared_ptr<RRtcCamera>> m_localCameras ZQ_GUARDED_BY(m_camerasLock);
};

} // namespace RRtc
} // namespace Zq
