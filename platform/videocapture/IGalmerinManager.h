#pragma once

#include "platform/videocapture/GalmerinTypes.h"
#include "videocapture_export.h"

#include <string>
#include <vector>

namespace galmerinmodule {

// The capture manager: lists the cameras and opens, starts, pauses, resumes and closes them,
// each delivering its frames to the sink it was opened with. Devices are named by their id.
// Results: 0 success, negative on failure. The operations may be called from any thread.
class VIDEOCAPTURE_EXPORT IGalmerinManager
{
public:
    // Fills two parallel lists, one entry per camera (cleared first).
    virtual int Enumerate(std::vector<std::string> &names, std::vector<std::string> &ids) = 0;
    // The number of cameras Enumerate would list.
    virtual int DeviceCount() = 0;
    // Opens the device for the capability; the sink (not owned) receives its frames once it
    // is started. -1 for an unknown or already opened device or a null sink.
    virtual int Open(const std::string &id, const GalmerinCapability &capability,
                     IGalmerinSink *sink) = 0;
    virtual int Start(const std::string &id) = 0;
    // Delivery stops and restarts; the device keeps capturing.
    virtual int Pause(const std::string &id) = 0;
    virtual int Resume(const std::string &id) = 0;
    // Stops and forgets the device; when it returns, its sink is never called again.
    virtual int CloseGalmerin(const std::string &id) = 0;
    // Whether the device is open.
    virtual bool IsOpened(const std::string &id) = 0;
    virtual int GetCurrentCapability(const std::string &id,
                                     GalmerinCurrentCapability &capability) = 0;
    // The capture error observer given at creation.
    virtual IGalmerinObserver *Observer() = 0;
    virtual int PtzControl(const std::string &id, const GalmerinPtzCommand &command) = 0;
    virtual bool IsPanSupported(const std::string &id) = 0;
    virtual bool IsTiltSupported(const std::string &id) = 0;
    virtual bool IsZoomSupported(const std::string &id) = 0;
    virtual int Reserved14() = 0;
    virtual int Reserved15() = 0;
    // Closes every device still open.
    virtual ~IGalmerinManager() = default;
};

class VIDEOCAPTURE_EXPORT GalmerinFactory
{
public:
    // A new manager (the caller owns it). `withLog` and `logDir` name where the library may
    // write its own log; this implementation logs through the trace logger instead.
    static IGalmerinManager *CreateGalmerinManager(const GalmerinProfile &profile, bool withLog,
                                                   const std::string &logDir);
};

} // namespace galmerinmodule
