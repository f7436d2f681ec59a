#pragma once

#include "vordane_export.h"

#include <list>
#include <string>

namespace Zq {

class RVideoCaptureCallBack;

// One camera made by an RCameraFactory; released only through that factory.
class VORDANE_EXPORT RCameraBroker
{
public:
    // Results of r_start and r_stop.
    enum StartResult { StartOk = 0, StartRefused = 1, StartNoDevice = 2 };

    const char *name() const { return "CameraBroker"; }

    virtual void setDevice(const std::string &device) = 0;
    virtual void setid(const int &id) = 0;
    virtual int id() const = 0;
    virtual void addCallback(RVideoCaptureCallBack *callback) = 0;
    virtual void removeCallback(RVideoCaptureCallBack *callback) = 0;
    // 0 started, 1 the device refused, 2 no description given and none stored.
    virtual int r_start(const std::string &description) = 0;
    virtual int r_stop(const std::string &description) = 0;
    // `description` is the JSON text of the device record; 0 done, non-zero failure.
    virtual int unregisterDevice(const std::string &description) = 0;
    // Always 0; the outcome arrives later through onRegisterResult.
    virtual int registerDevice(const std::string &first, const std::string &second, int unused) = 0;
    virtual int reservedA(int a, int b) = 0;
    virtual int reservedB(int a) = 0;
    virtual void r_setCaptureMode(int mode) = 0;
    virtual int r_maximumFrameRate() = 0;
    virtual int r_minimumFrameRate() = 0;
    virtual void r_setMaximumFrameRate(int rate) = 0;
    virtual void r_setMinimumFrameRate(int rate) = 0;
    virtual void r_setPixelAspectRatio(int horizontal, int vertical) = 0;
    virtual void r_setResolution(int width, int height) = 0;
    virtual void setCaptureEnabled(int enabled) = 0;
    virtual std::list<std::string> reservedList() = 0;
    virtual int reservedC(int a) = 0;

protected:
    ~RCameraBroker() = default;
    int m_id = 0;
};

} // namespace Zq
