#pragma once

#include "platform/corelib/RMutex.h"
#include "rtcshared_export.h"

#include <map>
#include <string>

namespace Zq {

class RThreadWrapper;

namespace RRtc {

class RNetCameraThreadCallBack;
class RVideoDeviceRecords;

// Registers network cameras with the media engine on a thread of its own, so
// that the asking thread never waits for the engine. The thread runs only
// while cameras wait: addCamera starts it and it stops itself when nothing is
// left. Cameras queued together are registered in byte order of their
// addresses, at most once per address while queued. The owner holds it by
// value; destruction stops the worker (waiting for a registration in
// progress) and drops what is still queued.
class RTCSHARED_EXPORT RNetCameraThread
{
public:
    RNetCameraThread();
    RNetCameraThread(const RNetCameraThread &) = delete;
    RNetCameraThread &operator=(const RNetCameraThread &) = delete;
    ~RNetCameraThread();

    virtual std::string sign();
    // Registers one camera with the engine's video-device manager, fills
    // `device` with the device record's JSON text and answers the engine's
    // result (the new device id, or negative); -1 while no video-device
    // manager is reachable. The record names the camera by its address
    // without user name or password.
    virtual int registerNetCamera(const std::string &name, const std::string &address,
                                  std::string &device);

    void setCallBack(RNetCameraThreadCallBack *callback);
    // The engine's video-device manager the cameras are registered with (not
    // owned; it outlives the worker); none: every registration answers -1.
    void setDevices(RVideoDeviceRecords *devices);
    void addCamera(const std::string &name, const std::string &address);

    // Whether the worker is between a start and its stop.
    bool isRunning();
    // What the destructor does: drops the queue and stops the worker, waiting
    // for a registration in progress. A subclass that overrides
    // registerNetCamera calls it first in its own destructor.
    void shutdown();
    // Whether cameras wait in the queue (not counting one being registered).
    bool hasQueuedCameras();

    static bool threadProc(void *object);
    bool process();
    int start();
    int stop();

    // The address without a user name or password, as it may be shown and
    // stored: "scheme://user:password@host/path" and the cameras' own
    // "vhd:user:password:ip:port" ("vhd:ip:port"; of a malformed "vhd:" text
    // only its last two fields).
    static std::string addressWithoutCredentials(const std::string &address);
    // The parts of a "vhd:user:password:ip:port" address (the password may
    // hold colons); false, with the outputs untouched, for another text.
    static bool parseVhdAddress(const std::string &address, std::string &user,
                                std::string &password, std::string &ip, int &port);

private:
    RRecursiveMutex m_lock;
    RThreadWrapper *m_thread ZQ_GUARDED_BY(m_lock) = nullptr;
    RNetCameraThreadCallBack *m_callback ZQ_GUARDED_BY(m_lock) = nullptr;
    RVideoDeviceRecords *m_devices ZQ_GUARDED_BY(m_lock) = nullptr;
    bool m_running ZQ_GUARDED_BY(m_lock) = false;
    std::map<std::string, std::string> m_cameras ZQ_GUARDED_BY(m_lock);
};

} // namespace RRtc
} // namespace Zq
