#pragma once

#include "platform/videocapture/GalmerinTypes.h"
#include "platform/videocapture/RVideoFormat.h"
#include "videocapture_export.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace galmerinmodule {

// One synthetic camera: a moving test pattern delivered in `format`.
struct SyntheticCamera
{
    std::string id;
    std::string name;
    Zq::Video::RVideoFormat format = Zq::Video::RVideoFormat::YUY2;
    // Deliver the rows bottom-up (a negative height), as some drivers do.
    bool bottomUp = false;
};

// The process-wide set-up of the cameras every capture manager lists: the V4L2 devices of a
// folder, then the synthetic cameras. Without a set-up the managers list the V4L2 devices of
// /dev and, when there is none, one synthetic YUY2 camera ("synthetic:pattern"), so that a
// meeting on a machine without a camera still sends video. Tests script cameras here, plug
// and pull them between two enumerations, and make a running one fail.
class VIDEOCAPTURE_EXPORT GalmerinSyntheticCameras
{
public:
    // Exactly these synthetic cameras (listed even when V4L2 devices exist).
    static void set(const std::vector<SyntheticCamera> &cameras);
    // Where the V4L2 devices are looked for; empty: none are.
    static void setDeviceDirectory(const std::string &dir);
    // Back to the default set-up.
    static void reset();
    static std::vector<SyntheticCamera> cameras();
    static std::string deviceDirectory();
    // The next frame of every running synthetic camera of this id is not delivered: its
    // manager reports the failure to its observer instead and the camera delivers no more.
    static void failCapture(const std::string &id);
    // The PTZ commands the synthetic cameras of this id were given, oldest first.
    static std::vector<GalmerinPtzCommand> ptzCommands(const std::string &id);
    static void recordPtz(const std::string &id, const GalmerinPtzCommand &command);
    // Whether failCapture was asked for the id since; clears the request.
    static bool takeFailure(const std::string &id);
    // Frames the synthetic cameras of this id captured since the set-up, delivered or not
    // (a paused camera goes on capturing).
    static int64_t framesCaptured(const std::string &id);
    static void countFrame(const std::string &id);
    // Called with the id each time a synthetic camera is about to start capturing, on the
    // starting thread (inside the manager's start): a test does there what must happen while
    // a camera opens. Empty: nothing is called; reset() clears it.
    static void setStartHook(std::function<void(const std::string &id)> hook);
    static void runStartHook(const std::string &id);
};

} // namespace galmerinmodule
