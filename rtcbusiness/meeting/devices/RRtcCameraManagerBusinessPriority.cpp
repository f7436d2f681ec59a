// Which camera holds which priority: two cameras exchanged, one camera
// taken out of the shown slots, one made the main camera; the list helpers
// the camera model's change uses.

#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/devices/RCameraSources.h"
#include "rtcbusiness/meeting/devices/RRtcCameraManagerBusiness.h"
#include "rtcbusiness/meeting/room/IZentrolConference.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/layout/RRtcRectSelectBean.h"
#include "rtcbusiness/shared/tables/RDeviceTable.h"

#include <algorithm>

namespace Zq {
namespace RRtc {

using RMessage::RMessageTool;

namespace {

template <typename T> std::string json(const T &value)
{
    std::string out;
    slothjson::dump_to_string(value, out);
    return out;
}

// Every entry of the cache's camera list with that unique name.
void removeCamera(RRazUvodaCache *c, const std::string &uniqueName)
{
    slothjson::RDevices_t list = c->selectVideoDevices();
    list.devices.erase(std::remove_if(list.devices.begin(), list.devices.end(),
                                      [&](const slothjson::RDevice_t &d) {
                                          return d.options.uniqename == uniqueName;
                                      }),
                       list.devices.end());
    c->updateVideoDevices(list);
}

// Slots 0 to 2 are the shown ones, with 0 the main camera; 3 and up are spare priorities, and a
// negative priority in a request asks for a camera to be hidden.
bool shown(int pri)
{
    return pri >= 0 && pri <= 2;
}

} // namespace

// Puts a placeholder into a slot if no entry holds it, and returns 1 with an empty name. A taken
// slot returns -1 with the holder's unique name, which is empty when the holder is itself a
// placeholder. The cache is not written here.
int RRtcCameraManagerBusiness::addDeviceByPri(slothjson::RDevices_t &list, int pri,
                                              std::string &name)
{
    for (const slothjson::RDevice_t &d : list.devices) {
        if (d.options.pri == pri) {
            name = d.options.uniqename;
            return -1;
        }
    }
    list.devices.push_back(CameraSources::placeholder(pri));
    name.clear();
    return 1;
}

// Frees a slot by moving its camera to a new spare priority at the end of the list: with the
// counter at 4, the camera in slot 1 gets 5. A placeholder is dropped instead and still returns 1;
// -1 means no entry had that priority.
int RRtcCameraManagerBusiness::changeDevicePri(slothjson::RDevices_t &list, int pri,
                                               std::string &name)
{
    name.clear();
    const auto it =
        std::find_if(list.devices.begin(), list.devices.end(),
                     [&](const slothjson::RDevice_t &d) { return d.options.pri == pri; });
    if (it == list.devices.end())
        return -1;
    slothjson::RDevice_t camera = *it;
    list.devices.erase(it);
    if (!camera.options.uniqename.empty()) {
        RRazUvodaCache *c = cache();
        // The counter holds the last spare priority handed out and is written back so that two
        // cameras do not get the same one. Without a cache it counts from 2, which gives 3, the
        // first priority past the shown slots.
        const int next = (c ? c->selectVideoDevicePri() : 2) + 1;
        if (c)
            c->updateVideoDevicePri(next);
        camera.options.pri = next;
        list.devices.push_back(camera);
    }
    return 1;
}

// Takes out the first entry with that priority and returns 1 whether or not there was one, so
// callers can clear a slot without looking first.
int RRtcCameraManagerBusiness::removeDevice(slothjson::RDevices_t &list, int pri)
{
    const auto it =
        std::find_if(list.devices.begin(), list.devices.end(),
                     [&](const slothjson::RDevice_t &d) { return d.options.pri == pri; });
    if (it != list.devices.end())
        list.devices.erase(it);
    return 1;
}

int RRtcCameraManagerBusiness::getCamreaPri(const std::string &a, const std::string &b, int pri)
{
    return a == b ? pri : -1;
}

// Announces a changed list to the engine and stores it once the engine has accepted it; a refusal
// leaves the cache as it was. With an activity other than 1 or 2 it returns eNoError and stores
// nothing.
int RRtcCameraManagerBusiness::cameraPriorityChanged(const slothjson::RDevices_t &list)
{
    RRazUvodaCache *c = cache();
    const int activity = c ? c->selectConfActivity() : 0;
    if (activity != 1 && activity != 2)
        return RMessage::eNoError;
    std::list<VimoroRtc::ZQSourceInfo> sources;
    for (const slothjson::RDevice_t &d : list.devices)
        if (CameraSources::announceable(d))
            sources.push_back(CameraSources::sourceOf(d));
    ZQ::IZentrolConference *conf = CameraSources::conference();
    if (!conf || conf->ChangeVideoSourceNameOrPriority(1, sources) != 0)
        return RMessage::eRtcEngine;
    // The cache cannot be null here: a missing one reads as activity 0 and has already returned.
    c->updateVideoDevices(list);
    return RMessage::eNoError;
}

slothjson::RMessageResponse_t RRtcCameraManagerBusiness::camerasPriority(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    RRazUvodaCache *c = cache();
    if (c && c->selectCurrentBoxVersion())
        return camerasMulitPriority(msg);
    return changePriorities(msg, false);
}

slothjson::RMessageResponse_t
RRtcCameraManagerBusiness::camerasMulitPriority(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    RRazUvodaCache *c = cache();
    // A refusal returns before changePriorities, so no list entry or device has been touched by
    // then.
    if (c && inConference()) {
        // The own first camera, fixed by the chair or bound to a locked
        // rectangle, keeps its place.
        const RTermSrcId first(ownTerminal(), c->selectLevelVideoDevice(0).options.id);
        const std::list<RTermSrcId> locked = c->selectLockIds();
        if (std::find(locked.begin(), locked.end(), first) != locked.end()) {
            slothjson::RMessageResponse_t r =
                RMessageTool::make_code_response(*msg, RMessage::eFix, msg->data);
            r.result.des = "fix";
            return r;
        }
        for (Zq::eRtcMode mode : c->selectShowMode())
            for (const RRtcRectSelectBean &rect : c->findRectSelectsByRectMode(mode, 4))
                if (rect.termId() == first) {
                    slothjson::RMessageResponse_t r =
                        RMessageTool::make_code_response(*msg, RMessage::eLock, msg->data);
                    r.result.des = "lock";
                    return r;
                }
    }
    return changePriorities(msg, true);
}

// Carries out a request of one or two entries. Two entries exchange cameras; a single named entry
// with a negative priority hides that camera. The list is edited under m_listLock, and the work
// gathered in after runs once the lock is released.
slothjson::RMessageResponse_t
RRtcCameraManagerBusiness::changePriorities(slothjson::RMessage_t *msg, bool box)
{
    RRazUvodaCache *c = cache();
    slothjson::RDevices_t entries;
    if (!c || !slothjson::load_from_string(msg->data, entries) || entries.devices.empty() ||
        entries.devices.size() > 2)
        return RMessageTool::make_code_response(*msg, RMessage::eParamError, msg->data);
    std::string current;
    AfterEdit after;
    {
        RMutexLocker edit(m_listLock);
        current = c->selectVideoDevices().currentUniqueName;
        slothjson::RDevices_t list = c->selectVideoDevices();
        const bool conference = inConference();
        auto cameraOf = [&](const std::string &name) {
            return name.empty() ? slothjson::RDevice_t() : c->selectVideoDevice(name);
        };
        // The configured names are stored by the slot asked for and hold the hardware id, not the
        // unique name the request uses.
        for (const slothjson::RDevice_t &e : entries.devices)
            if (shown(e.options.pri))
                c->updateVideoConfigDeviceName(e.options.pri,
                                               cameraOf(e.options.uniqename).options.hardwareId);
        const slothjson::RDevice_t &e0 = entries.devices.front();
        if (entries.devices.size() == 2) {
            const slothjson::RDevice_t &e1 = entries.devices.back();
            const int p0 = e0.options.pri;
            const int p1 = e1.options.pri;
            slothjson::RDevice_t d0 = cameraOf(e0.options.uniqename);
            slothjson::RDevice_t d1 = cameraOf(e1.options.uniqename);
            // In a conference the exchange is done when exactly one of the asked priorities is a
            // shown slot. Take A asking for 0 and B for 4, while B holds 0 and A holds 4: p0 is
            // shown, so the entries are crossed over and d0 becomes B, d1 becomes A.
            if (conference && (shown(p0) || shown(p1)) && !(shown(p0) && shown(p1))) {
                if (shown(p0)) {
                    d0 = e1.options.uniqename.empty() ? CameraSources::placeholder(p0)
                                                      : cameraOf(e1.options.uniqename);
                    d1 = e0.options.uniqename.empty() ? CameraSources::placeholder(p1)
                                                      : cameraOf(e0.options.uniqename);
                }
                // d0 leaves the shown slots, d1 enters them; on the box d1
                // is opened only in place of an open camera.
                const bool d0Open = d0.options.state == 2;
                // State 2 is an open camera. The closures copy d0 before the swap below, so the
                // closing and the removal notice still see its old priority and state.
                if (d0.options.state == 2)
                    after.push_back([this, d0] { closeDev(CameraSources::optionsOf(d0)); });
                if (d0.options.pri < 3 && d0.options.id >= 0)
                    after.push_back([this, d0, list] { notifySingleVidoeSourceRemove(d0, list); });
                // In the example B goes from 0 to 4 and A from 4 to 0. Both priorities are then
                // cleared before the cameras go back in, so neither is held twice.
                std::swap(d0.options.pri, d1.options.pri);
                d0.options.state = 1;
                removeDevice(list, d1.options.pri);
                removeDevice(list, d0.options.pri);
                if (!d0.options.uniqename.empty())
                    list.devices.push_back(d0);
                if (!d1.options.uniqename.empty())
                    list.devices.push_back(d1);
                c->updateVideoDevices(list);
                // Copied after the swap, so this notice carries the new priority and the edited
                // list.
                after.push_back([this, d1, list] { notifySingleVidoeSourceAdd(d1, list); });
                if (!box || d0Open)
                    after.push_back([this, d1] { openDev(CameraSources::optionsOf(d1)); });
                current = d1.options.uniqename;
            } else if (!conference) {
                // Outside a conference d1 is closed before d0 is opened, and the list changes only
                // if the opening returns 0. d0 then becomes the main camera and d1 takes a spare
                // priority.
                closeDev(CameraSources::optionsOf(d1));
                if (openDev(CameraSources::optionsOf(d0)) == 0) {
                    d1.options.pri = c->selectVideoDevicePri() + 1;
                    d1.options.state = 1;
                    d0.options.pri = 0;
                    d0.options.state = 2;
                    // Each camera leaves its own entry; the asked priorities
                    // may name slots other cameras hold.
                    for (const auto &[camera, asked] :
                         {std::pair<const slothjson::RDevice_t *, int>{&d0, p0}, {&d1, p1}}) {
                        // A camera is removed by its own name; an unnamed entry has none, so the
                        // slot it asked for is cleared by priority.
                        if (camera->options.uniqename.empty())
                            c->deviceTable()->removeDevice(asked);
                        else
                            removeCamera(c, camera->options.uniqename);
                    }
                    c->addDevice(d0);
                    c->addDevice(d1);
                    push_message_camera_status_changed(false);
                }
            }
        } else if (!e0.options.uniqename.empty() && e0.options.pri < 0) {
            slothjson::RDevice_t k = c->selectVideoDevice(e0.options.uniqename);
            // The main camera and the spare ones cannot be hidden.
            if (k.options.pri == 0 || k.options.pri > 2)
                return RMessageTool::make_code_response(*msg, RMessage::eParamError, msg->data);
            if (conference) {
                if (k.options.state == 2)
                    after.push_back([this, k] { closeDev(CameraSources::optionsOf(k)); });
                after.push_back([this, k, list] { notifySingleVidoeSourceRemove(k, list); });
            }
            // The slot is not left without an entry: with the counter at 5, hiding the camera in
            // slot 2 leaves a placeholder in 2 and moves the camera to 6.
            c->deviceTable()->removeDevice(k.options.pri);
            c->addDevice(CameraSources::placeholder(k.options.pri));
            const int next = c->selectVideoDevicePri() + 1;
            c->updateVideoDevicePri(next);
            k.options.pri = next;
            if (!k.options.uniqename.empty())
                c->addDevice(k);
        }
        // Read again because the branches write through different cache calls, and the local list
        // does not follow them all. The write back keeps the selected camera's name, or sets the
        // one that entered the shown slots.
        slothjson::RDevices_t stored = c->selectVideoDevices();
        stored.currentUniqueName = current;
        c->updateVideoDevices(stored);
        if (box) {
            writeCamerasInfoToConfig(c->selectCamerasModel(), c->selectVideoConfigDeviceName(0),
                                     c->selectVideoConfigDeviceName(1),
                                     c->selectVideoConfigDeviceName(2), mirror());
            if (conference)
                after.push_back([this] { releaseLockedFirstCamera(); });
        }
    }
    runAfterEdit(after);
    refreshOwnVideos();
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, msg->data);
}

// Needs a cache, which changePriorities has checked before queuing this. It acts when the lock is
// on this terminal and names at least one video; as it runs after the edit, first is the camera
// now in slot 0.
void RRtcCameraManagerBusiness::releaseLockedFirstCamera()
{
    RRazUvodaCache *c = cache();
    slothjson::RLockVideoOptions_t lock = c->selectLockVideo();
    const std::uint32_t own = ownTerminal();
    if (!lock.islock || static_cast<std::uint32_t>(lock.termid) != own || lock.videoids.empty())
        return;
    rtraceLog(2, "RRtcConferenceProcess::remove lockTerm begin");
    const int first = c->selectLevelVideoDevice(0).options.id;
    // The master hands the change to the terminal manager. Another terminal edits its cached lock
    // instead: with ids 3 and 5 and first being 3, the lock keeps 5.
    if (c->isMaster()) {
        RRtcMasterControl *ctrl = masterCtrl();
        if (RRtcTerminalManagerSeam *terms = ctrl ? ctrl->getTermMgr() : nullptr)
            terms->setFocusVideo(own, first);
        return;
    }
    lock.videoids.erase(std::remove(lock.videoids.begin(), lock.videoids.end(), first),
                        lock.videoids.end());
    c->updateLockVideo(lock);
}

// Turns a bare unique name into the two-entry request the other paths read: the named camera asks
// for priority 0 and the current one for a new spare priority.
slothjson::RMessageResponse_t
RRtcCameraManagerBusiness::camerasPriority_desktop(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    RRazUvodaCache *c = cache();
    if (!c || msg->data.empty())
        return RMessageTool::make_code_response(*msg, RMessage::eParamError, msg->data);
    slothjson::RDevice_t a = c->selectVideoDevice(msg->data);
    a.options.pri = 0;
    slothjson::RDevice_t b = c->selectVideoDevice(currentUniqueName());
    {
        // The spare priority is handed out once, as every list edit does.
        RMutexLocker edit(m_listLock);
        b.options.pri = c->selectVideoDevicePri() + 1;
        c->updateVideoDevicePri(b.options.pri);
    }
    slothjson::RDevices_t entries;
    entries.devices = {a, b};
    entries.currentUniqueName = msg->data;
    writeConfigCurrentVideo(a.options.uniqename);
    // The caller's message stays unchanged, and m_listLock is free again by now, as
    // changePriorities takes it itself.
    slothjson::RMessage_t changed = *msg;
    changed.data = json(entries);
    return camerasPriority(&changed);
}

} // namespace RRtc
} // namespace Zq
