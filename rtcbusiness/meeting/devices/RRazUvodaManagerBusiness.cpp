/*
 * Applies engine camera notices and bus requests to the cache's video device list, then passes the
 * result on. An add or a removal edits the list under the shared list edit lock, lets the lock go,
 * copies the list into the own terminal's state, tells the conference engine which source changed,
 * and last puts a change message on the bus. Opening and closing a capture goes to the engine
 * SDK's video device manager, by unique name and stream number. Engine notices come in through a
 * separately allocated holder, so that one arriving during destruction finds either a live object
 * or none.
 */
#include "rtcbusiness/meeting/devices/RRazUvodaManagerBusiness.h"

#include "platform/corelib/RLog.h"
#include "platform/corelib/RMutex.h"
#include "rtcbusiness/meeting/devices/RCameraSources.h"
#include "rtcbusiness/meeting/room/IZQVideoDeviceManager.h"
#include "rtcbusiness/meeting/room/IZentrolConference.h"
#include "rtcbusiness/meeting/room/ZQSdk.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/cache/RRazUvodaItem.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcJsonAdapter.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcenginesdk/ZQVideoDeviceManager.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace Zq {
namespace RRtc {

using CameraSources::sourceOf;
using RMessage::RMessageTool;

// Allocated apart from the business object because a notice can still be running while that object
// is destroyed: the slot locks this holder, which its own shared pointer keeps alive.
struct RRazUvodaManagerBusiness::Target
{
    RMutex lock;
    RRazUvodaManagerBusiness *business ZQ_GUARDED_BY(lock) = nullptr;
};

namespace {

template <typename T> std::string json(const T &value)
{
    std::string out;
    slothjson::dump_to_string(value, out);
    return out;
}

// The SDK's fields are fixed arrays that may be full with no terminator. A 4 byte field holding
// "abcd" gives these four characters instead of reading on past its end.
std::string textOf(const char *field, std::size_t size)
{
    return std::string(field, strnlen(field, size));
}

// Null while no SDK is current, so callers test the result before using it.
ZQ::IZQVideoDeviceManager *videoDevicesOf()
{
    ZQ::ZQSdk *sdk = ZQ::ZQSdk::current();
    return sdk ? sdk->sdkVideoManger() : nullptr;
}

// The capture stream of a device: its priority when it is one of the three
// shown cameras, else the first.
int streamOf(const slothjson::RDevice_t &device)
{
    const int pri = device.options.pri;
    // Priority 2 gives stream 2, while 3 or -1 gives stream 0.
    return pri >= 0 && pri <= 2 ? pri : 0;
}

} // namespace

RMutex &CameraSources::listEditLock()
{
    // One lock for whoever edits the camera list. The cache guards single calls, but numbering a
    // device means reading the list and writing it back, and two such edits must not interleave.
    // The local static is built on first use, which the language makes safe between threads.
    static RMutex lock;
    return lock;
}

RRazUvodaManagerBusiness::RRazUvodaManagerBusiness(const RRtcBusinessConfig &config)
    : RRtcBusiness(config)
    , m_target(std::make_shared<Target>())
{
    RMutexLocker hold(m_target->lock);
    m_target->business = this;
}

RRazUvodaManagerBusiness::~RRazUvodaManagerBusiness()
{
    // Disconnecting first keeps new notices from starting. It does not wait for a slot that is
    // already running, which is why the lock is taken next.
    m_deviceNotices.disconnect();
    // A notice under way ends before the object goes.
    RMutexLocker hold(m_target->lock);
    // A slot that got hold of the holder but was still waiting for the lock now finds null and
    // returns.
    m_target->business = nullptr;
}

void RRazUvodaManagerBusiness::init() {}

std::string RRazUvodaManagerBusiness::sign()
{
    return "RRazUvodaManagerBusiness";
}

int RRazUvodaManagerBusiness::cameraPriorityChanged(const slothjson::RDevices_t &)
{
    return 1;
}

int RRazUvodaManagerBusiness::openDev(const slothjson::RVideoOptions_t &options)
{
    ZQ::IZQVideoDeviceManager *devices = videoDevicesOf();
    if (!CameraSources::conference() || !devices)
        return -1;
    // The stream comes from the priority in the request, here and in closeDev. A close must
    // therefore carry the priority the camera was opened with: opened at 1 and closed at 0 would
    // name another stream.
    return devices->openDevice(options.video.options.uniqename, streamOf(options.video));
}

int RRazUvodaManagerBusiness::closeDev(const slothjson::RVideoOptions_t &options)
{
    ZQ::IZQVideoDeviceManager *devices = videoDevicesOf();
    if (!CameraSources::conference() || !devices)
        return -1;
    return devices->closeDevice(options.video.options.uniqename, streamOf(options.video));
}

int RRazUvodaManagerBusiness::nowCacheCount()
{
    RRazUvodaCache *c = cache();
    return c ? static_cast<int>(c->selectVideoDevices().devices.size()) : 0;
}

void RRazUvodaManagerBusiness::addVideoDebice(const slothjson::RDevice_t &device)
{
    if (RRazUvodaCache *c = cache())
        c->updateDevice(device);
}

void RRazUvodaManagerBusiness::refreshOwnVideos()
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    // Id 0 means there is no own terminal yet, so there is no state to bring up to date.
    const std::uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
    if (own == 0)
        return;
    // Read before the terminal table's lock: the change takes no other.
    const std::vector<slothjson::RDevice_t> videos = c->selectVideoDevices().devices;
    c->modifyTermState(own, [&videos](Zq::RRazUvodaItemState &state) {
        state.setVideos(videos);
        return true;
    });
}

// Taken by value because storeAdded fills in the priority, state and subtype that announceAdded
// then passes on. The announcement runs after the lock is released, so a receiver that edits the
// list itself does not wait on this thread.
void RRazUvodaManagerBusiness::videoDeviceadd(slothjson::RDevice_t device)
{
    {
        RMutexLocker edit(CameraSources::listEditLock());
        storeAdded(device);
    }
    announceAdded(device);
}

void RRazUvodaManagerBusiness::storeAdded(slothjson::RDevice_t &device)
{
    // Priorities count from 0, so the present count is the next free one: with cameras 0 and 1
    // listed the new one gets 2. The count and the store must happen under one hold of the edit
    // lock, or two adds could take the same number.
    device.options.pri = nowCacheCount();
    device.options.state = 1;
    device.subtype = device.type;
    addVideoDebice(device);
}

// The order matters: by the time the engine and the bus hear of the camera, the own terminal's
// videos already include it.
void RRazUvodaManagerBusiness::announceAdded(const slothjson::RDevice_t &device)
{
    RRazUvodaCache *c = cache();
    const slothjson::RDevices_t all = c ? c->selectVideoDevices() : slothjson::RDevices_t();
    refreshOwnVideos();
    notifySingleVidoeSourceAdd(device, all);
    sendVideoChange(1);
}

// Runs in a fixed order: stop sending an open camera, have the engine drop it where needed, edit
// the list, tell the others, and close the capture last. A failure before the list edit returns
// with the list unchanged.
int RRazUvodaManagerBusiness::videoDeviceremove(const slothjson::RMessage_t &msg)
{
    slothjson::RDevice_t removed;
    if (!slothjson::load_from_string(msg.data, removed)) {
        rtraceLog(3, "RRazUvodaManagerBusiness::videoDeviceremove: the data is not a device");
        return RMessage::eParamError;
    }
    RRazUvodaCache *c = cache();
    if (!c)
        return RMessage::eParamError;
    ZQ::IZentrolConference *conference = CameraSources::conference();
    const std::uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);

    // An open camera is stopped for the conference; its capture closes once
    // the lists are right again.
    slothjson::RVideoOptions_t toClose;
    for (const slothjson::RDevice_t &d : c->selectVideoDevices().devices) {
        if (d.options.uniqename != removed.options.uniqename || d.options.state != 2)
            continue;
        if (conference)
            conference->MuteVideo(static_cast<int>(own), {removed.options.id});
        toClose = c->extrVideoinof(removed.options.uniqename);
        // The message's device replaces the cached one. Its priority is not touched by the
        // renumbering below, so closeDev still derives the stream from the old number.
        toClose.video = removed;
    }

    const int activity = c->selectConfActivity();
    // A refusal, or having no device manager, ends the removal here, so the camera stays listed as
    // long as the engine keeps it.
    if (removed.type == 42 && activity != 1 && activity != 2) {
        ZQ::IZQVideoDeviceManager *devices = videoDevicesOf();
        const int answer = devices ? devices->removeDevice(removed.options.uniqename) : -1;
        if (answer != 0) {
            rtraceLog(3, "RRazUvodaManagerBusiness::videoDeviceremove: the engine kept {0}: {1}",
                      removed.options.name, answer);
            return RMessage::eRtcEngine;
        }
    }

    {
        RMutexLocker edit(CameraSources::listEditLock());
        c->removeDevice(1, removed.options.id);
        slothjson::RDevices_t devices = c->selectVideoDevices();
        // The rest are numbered in list order without gaps. Removing 1 from 0, 1, 2, 3 starts at
        // 1, skips the camera that has 0 and gives the others 1 and 2. Removing 0 starts at 0, so
        // the next camera in the list becomes the first.
        int next = removed.options.pri != 0 ? 1 : 0;
        for (slothjson::RDevice_t &d : devices.devices) {
            if (removed.options.pri != 0 && d.options.pri == 0)
                continue;
            d.options.pri = next++;
        }
        // The skipped camera with priority 0 need not stand at the front of the list, so the order
        // is restored before the list is stored.
        std::stable_sort(devices.devices.begin(), devices.devices.end(),
                         [](const slothjson::RDevice_t &a, const slothjson::RDevice_t &b) {
                             return a.options.pri < b.options.pri;
                         });
        c->updateVideoDevices(devices);
    }

    int code = RMessage::eNoError;
    // The list is already changed, so an engine failure alters just the answer; the own videos,
    // the bus message and the close still follow. Without a conference the call gives -1 and
    // counts as a failure.
    if (activity != 0 && notifySingleVidoeSourceRemove(removed, c->selectVideoDevices()) != 0)
        code = RMessage::eRtcEngine;
    refreshOwnVideos();
    sendVideoChange(2);
    // The loop tested the cached state; here the message's own id and state must agree as well
    // before the capture is closed.
    if (toClose.video.options.id >= 0 && toClose.video.options.state == 2)
        closeDev(toClose);
    return code;
}

void RRazUvodaManagerBusiness::notifyAllVideoSource()
{
    RRazUvodaCache *c = cache();
    std::list<VimoroRtc::ZQSourceInfo> all;
    if (c)
        for (const slothjson::RDevice_t &d : c->selectVideoDevices().devices)
            all.push_back(sourceOf(d));
    // Each source counts as new here, so one list serves both as the added sources and as the full
    // set.
    if (ZQ::IZentrolConference *conference = CameraSources::conference())
        conference->AddNewVideoSource(all, all);
}

void RRazUvodaManagerBusiness::notifySingleVidoeSourceAdd(const slothjson::RDevice_t &device,
                                                          const slothjson::RDevices_t &all)
{
    std::list<VimoroRtc::ZQSourceInfo> sources;
    for (const slothjson::RDevice_t &d : all.devices)
        sources.push_back(sourceOf(d));
    // The full list must already contain the new source; announceAdded reads it from the cache
    // after the store.
    if (ZQ::IZentrolConference *conference = CameraSources::conference())
        conference->AddNewVideoSource({sourceOf(device)}, sources);
}

int RRazUvodaManagerBusiness::notifySingleVidoeSourceRemove(const slothjson::RDevice_t &device,
                                                            const slothjson::RDevices_t &all)
{
    std::list<VimoroRtc::ZQSourceInfo> sources;
    for (const slothjson::RDevice_t &d : all.devices)
        sources.push_back(sourceOf(d));
    ZQ::IZentrolConference *conference = CameraSources::conference();
    // Here the full list is the one after the removal, without the given device.
    return conference ? conference->RemoveNewVideoSource({sourceOf(device)}, sources) : -1;
}

void RRazUvodaManagerBusiness::sendVideoChange(int action)
{
    RRtcMasterControl *ctrl = masterCtrl();
    if (!ctrl)
        return;
    // The action tells what happened, 1 after an add and 2 after a removal. The body is a default
    // device and names no camera.
    ctrl->handleRMessage(RMessageTool::make_msg(
        RMessageTool::make_msg_header("conference", RTopic::kActionDeviceCamerasChange, "razuvoda",
                                      "rtcengine", 0, action),
        json(slothjson::RDevice_t())));
}

void RRazUvodaManagerBusiness::followEngineDevices()
{
    ZQ::ZQSdk *sdk = ZQ::ZQSdk::current();
    if (!sdk || m_deviceNotices.connected())
        return;
    // The slot holds the holder weakly and never captures this object, since the hub can outlive
    // it.
    std::weak_ptr<Target> target = m_target;
    m_deviceNotices = sdk->getRtcEngineSignals()->sigVideoDeviceStateChanged.connect(
        [target](VimoroRtc::ZQVideoDevInfo info, VimoroRtc::ZQVideoDeviceType,
                 VimoroRtc::ZQVideoDeviceState state) {
            const std::shared_ptr<Target> t = target.lock();
            if (!t)
                return;
            RMutexLocker hold(t->lock);
            if (t->business)
                t->business->onVideoDeviceStateChanged(info, state);
        });
}

void RRazUvodaManagerBusiness::onVideoDeviceStateChanged(const VimoroRtc::ZQVideoDevInfo &info,
                                                         int state)
{
    const std::string id = textOf(info.id, sizeof info.id);
    const std::string name = textOf(info.name, sizeof info.name);
    rtraceLog(2, "RRazUvodaManagerBusiness::onVideoDeviceStateChanged: {0} {1}", name, state);
    RRazUvodaCache *c = cache();
    if (!c || id.empty())
        return;
    if (state == VimoroRtc::kZQVideoDeviceAdded) {
        slothjson::RDevice_t device;
        {
            // The free source id is chosen and taken in one edit: a camera
            // the camera manager stores meanwhile cannot get the same one.
            RMutexLocker edit(CameraSources::listEditLock());
            const slothjson::RDevices_t cached = c->selectVideoDevices();
            std::set<int> used;
            for (const slothjson::RDevice_t &d : cached.devices) {
                // A camera reported twice is added once; the unique name decides.
                if (d.options.uniqename == id)
                    return;
                used.insert(d.options.id);
            }
            // A new camera takes the lowest source id no listed device has,
            // so two cameras never share one (the cache keys devices by
            // type and id).
            int srcId = 0;
            // With ids 0, 1 and 3 in use this stops at 2.
            while (used.count(srcId))
                ++srcId;
            // Set before storeAdded, which copies the type into the subtype.
            device.type = 40;
            device.options.id = srcId;
            device.options.name = name;
            device.options.uniqename = id;
            device.options.hardwareId = id;
            device.options.isOnline = true;
            storeAdded(device);
        }
        announceAdded(device);
        return;
    }
    const slothjson::RDevices_t cached = c->selectVideoDevices();
    const auto known =
        std::find_if(cached.devices.begin(), cached.devices.end(),
                     [&](const slothjson::RDevice_t &d) { return d.options.uniqename == id; });
    if (state == VimoroRtc::kZQVideoDeviceRemoved) {
        if (known == cached.devices.end())
            return;
        // The notice carries an id and a name, but the removal also needs the source id, priority
        // and state, so the cached device goes into the message.
        videoDeviceremove(RMessageTool::make_msg(
            RMessageTool::make_msg_header("conference", RTopic::kActionDeviceCamerasId, "razuvoda",
                                          "rtcengine", 0, 2),
            json(*known)));
    }
}

} // namespace RRtc
} // namespace Zq
