// The media SDK stand-in's cameras: the device list (the machine's V4L2
// cameras and the synthetic source, or a list a test scripts), opening,
// closing and changing devices, network-camera registration, UVC PTZ and
// rotation. The camera books have their own lock; plug events go out on the
// media thread like every other event.

#include "platform/mediasdk/EmvarinState.h"

#include "platform/videocapture/RVideoDeviceList.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>

using namespace emvarin::detail;

namespace {

struct Cameras
{
    Zq::RMutex m;
    std::optional<std::vector<EmvCameraDevice>> scripted ZQ_GUARDED_BY(m);
    std::vector<EmvCameraDevice> netCameras ZQ_GUARDED_BY(m);
    std::vector<EmvCameraOpen> opened ZQ_GUARDED_BY(m);
    std::map<std::string, std::vector<int>> results ZQ_GUARDED_BY(m);
    std::set<std::string> uvc ZQ_GUARDED_BY(m);
    std::vector<EmvCameraOpen> lastRecords ZQ_GUARDED_BY(m);
    EmvPtzCommand lastPtz ZQ_GUARDED_BY(m){};
};

Cameras &cams()
{
    static Cameras *c = new Cameras(); // never destroyed, as the SDK state
    return *c;
}

void copyText(char *dst, size_t size, const std::string &src)
{
    const size_t n = src.size() < size - 1 ? src.size() : size - 1;
    std::memcpy(dst, src.data(), n);
    dst[n] = '\0';
}

// The text of a record field, never reading past the field.
std::string field(const char *f, size_t size)
{
    return std::string(f, strnlen(f, size));
}
std::string uid(const EmvCameraDevice &d)
{
    return field(d.uniqueId, sizeof d.uniqueId);
}

int deviceIndexOf(const std::string &path)
{
    const std::string prefix = "/dev/video";
    if (path.compare(0, prefix.size(), prefix) != 0)
        return 0;
    return std::atoi(path.c_str() + prefix.size());
}

std::vector<EmvCameraDevice> machineCameras()
{
    std::vector<EmvCameraDevice> out;
    for (const Zq::Video::RVideoDeviceInfo &info : Zq::Video::RVideoDeviceList::enumerate(true)) {
        EmvCameraDevice d{};
        d.kind = EMV_CAMERA_LOCAL;
        d.index = deviceIndexOf(info.id);
        copyText(d.name, sizeof d.name, info.name);
        copyText(d.uniqueId, sizeof d.uniqueId, info.id);
        copyText(d.hwUniqueId, sizeof d.hwUniqueId, info.bus.empty() ? info.id : info.bus);
        out.push_back(d);
    }
    return out;
}

// The list as the SDK reports it: local devices, then registered network
// cameras.
std::vector<EmvCameraDevice> currentList(Cameras &c) ZQ_REQUIRES(c.m)
{
    std::vector<EmvCameraDevice> out = c.scripted ? *c.scripted : machineCameras();
    out.insert(out.end(), c.netCameras.begin(), c.netCameras.end());
    return out;
}

// A scripted answer for the named function, taken once; none when none is
// queued.
std::optional<int> scripted(Cameras &c, const char *fn) ZQ_REQUIRES(c.m)
{
    auto it = c.results.find(fn);
    if (it == c.results.end() || it->second.empty())
        return std::nullopt;
    const int rc = it->second.front();
    it->second.erase(it->second.begin());
    return rc;
}

Fields openFields(const EmvCameraOpen &o)
{
    return {{"kind", o.info.kind},   {"srcid", o.info.srcid},
            {"index", o.info.index}, {"preview", o.preview},
            {"fps", o.fps},          {"width", o.width},
            {"height", o.height},    {"rotation", o.rotation},
            {"mirror", o.mirror},    {"remoteMirror", o.remoteMirror}};
}
TextFields deviceTexts(const EmvCameraDevice &d)
{
    return {{"name", field(d.name, sizeof d.name)},
            {"uniqueId", uid(d)},
            {"hwUniqueId", field(d.hwUniqueId, sizeof d.hwUniqueId)}};
}

bool listed(Cameras &c, const std::string &id) ZQ_REQUIRES(c.m)
{
    for (const EmvCameraDevice &d : currentList(c))
        if (uid(d) == id)
            return true;
    return false;
}

EmvCameraOpen *findOpen(Cameras &c, const std::string &id) ZQ_REQUIRES(c.m)
{
    for (EmvCameraOpen &o : c.opened)
        if (uid(o.info) == id)
            return &o;
    return nullptr;
}

void removeOpen(Cameras &c, const std::string &id) ZQ_REQUIRES(c.m)
{
    for (auto it = c.opened.begin(); it != c.opened.end(); ++it)
        if (uid(it->info) == id) {
            c.opened.erase(it);
            return;
        }
}

int openOne(const char *fn, const EmvCameraOpen *device, int srcid)
{
    if (!device)
        return -1;
    record(fn, openFields(*device), deviceTexts(device->info));
    Cameras &c = cams();
    Zq::RMutexLocker lock(c.m);
    c.lastRecords.assign(1, *device);
    if (std::optional<int> rc = scripted(c, fn))
        return *rc;
    const std::string id = uid(device->info);
    // A virtual camera (a stream the application feeds) is made by its open; others are listed.
    const bool isVirtual = device->info.kind == EMV_CAMERA_VIRTUAL;
    if (id.empty() || (!isVirtual && !listed(c, id)) || findOpen(c, id))
        return -1;
    EmvCameraOpen o = *device;
    o.info.srcid = srcid;
    c.opened.push_back(o);
    return srcid;
}

} // namespace

namespace emvarin {

void setCameraDevices(const std::vector<EmvCameraDevice> &devices)
{
    Cameras &c = cams();
    Zq::RMutexLocker lock(c.m);
    c.scripted = devices;
}

void clearCameraDevices()
{
    Cameras &c = cams();
    Zq::RMutexLocker lock(c.m);
    c.scripted.reset();
    c.netCameras.clear();
    c.opened.clear();
    c.results.clear();
    c.uvc.clear();
    c.lastRecords.clear();
    c.lastPtz = EmvPtzCommand{};
}

void scriptCameraResult(const std::string &function, int result)
{
    Cameras &c = cams();
    Zq::RMutexLocker lock(c.m);
    c.results[function].push_back(result);
}

void setUvcCamera(const std::string &uniqueId, bool uvc)
{
    Cameras &c = cams();
    Zq::RMutexLocker lock(c.m);
    if (uvc)
        c.uvc.insert(uniqueId);
    else
        c.uvc.erase(uniqueId);
}

void plugCamera(const EmvCameraDevice &camera)
{
    {
        Cameras &c = cams();
        Zq::RMutexLocker lock(c.m);
        if (!c.scripted)
            c.scripted = machineCameras();
        c.scripted->push_back(camera);
    }
    injectCameraPlug(1, camera);
}

void unplugCamera(const std::string &uniqueId)
{
    EmvCameraDevice gone{};
    bool found = false;
    {
        Cameras &c = cams();
        Zq::RMutexLocker lock(c.m);
        if (!c.scripted)
            c.scripted = machineCameras();
        for (auto it = c.scripted->begin(); it != c.scripted->end(); ++it)
            if (uid(*it) == uniqueId) {
                gone = *it;
                c.scripted->erase(it);
                found = true;
                break;
            }
        removeOpen(c, uniqueId);
    }
    if (found)
        injectCameraPlug(3, gone);
}

std::vector<EmvCameraOpen> openCameras()
{
    Cameras &c = cams();
    Zq::RMutexLocker lock(c.m);
    return c.opened;
}

std::vector<EmvCameraDevice> registeredNetCameras()
{
    Cameras &c = cams();
    Zq::RMutexLocker lock(c.m);
    return c.netCameras;
}

std::vector<EmvCameraOpen> lastCameraRecords()
{
    Cameras &c = cams();
    Zq::RMutexLocker lock(c.m);
    return c.lastRecords;
}

EmvPtzCommand lastPtzCommand()
{
    Cameras &c = cams();
    Zq::RMutexLocker lock(c.m);
    return c.lastPtz;
}

} // namespace emvarin

extern "C" {

int MediaCoreGetCameraDevicesInThisComputer(const EmvCameraDevice **items, int *count)
{
    record("MediaCoreGetCameraDevicesInThisComputer");
    if (!items || !count)
        return -1;
    // Each thread's list stays valid until that thread lists again.
    thread_local std::vector<EmvCameraDevice> snapshot;
    Cameras &c = cams();
    {
        Zq::RMutexLocker lock(c.m);
        if (std::optional<int> rc = scripted(c, "MediaCoreGetCameraDevicesInThisComputer")) {
            *items = nullptr;
            *count = 0;
            return *rc;
        }
        snapshot = currentList(c);
    }
    *items = snapshot.empty() ? nullptr : snapshot.data();
    *count = static_cast<int>(snapshot.size());
    return 0;
}

int MediaCoreUserGetCameraPresets(int a, int b, void *)
{
    record("MediaCoreUserGetCameraPresets", {{"a", a}, {"b", b}});
    return 0;
}

int MediaCoreOpenVideoDeviceWithSrcid(const EmvCameraOpen *device, int wantSrcid)
{
    return openOne("MediaCoreOpenVideoDeviceWithSrcid", device, wantSrcid);
}

int MediaCoreOpenVideoDevice(const EmvCameraOpen *device)
{
    return openOne("MediaCoreOpenVideoDevice", device, device ? device->info.srcid : 0);
}

int MediaCoreCloseVideoDevice(const EmvCameraOpen *device)
{
    if (!device)
        return -1;
    record("MediaCoreCloseVideoDevice", openFields(*device), deviceTexts(device->info));
    Cameras &c = cams();
    Zq::RMutexLocker lock(c.m);
    c.lastRecords.assign(1, *device);
    if (std::optional<int> rc = scripted(c, "MediaCoreCloseVideoDevice"))
        return *rc;
    const std::string id = uid(device->info);
    if (!findOpen(c, id))
        return -1;
    removeOpen(c, id);
    return 0;
}

int MediaCoreCloseVideoDevices(const EmvCameraOpen *devices, int count)
{
    record("MediaCoreCloseVideoDevices", {{"count", count}});
    if (!devices || count < 0 || count > EMV_MAX_CAMERA_RECORDS)
        return -1;
    Cameras &c = cams();
    Zq::RMutexLocker lock(c.m);
    c.lastRecords.assign(devices, devices + count);
    if (std::optional<int> rc = scripted(c, "MediaCoreCloseVideoDevices"))
        return *rc;
    for (int i = 0; i < count; ++i)
        removeOpen(c, uid(devices[i].info));
    return 0;
}

int MediaCoreChangeVideoDeviceStatus(const EmvCameraOpen *devices, int count)
{
    record("MediaCoreChangeVideoDeviceStatus", {{"count", count}});
    if (!devices || count < 0 || count > EMV_MAX_CAMERA_RECORDS)
        return -1;
    Cameras &c = cams();
    Zq::RMutexLocker lock(c.m);
    c.lastRecords.assign(devices, devices + count);
    if (std::optional<int> rc = scripted(c, "MediaCoreChangeVideoDeviceStatus"))
        return *rc;
    for (int i = 0; i < count; ++i)
        if (!findOpen(c, uid(devices[i].info)))
            return -1;
    for (int i = 0; i < count; ++i) {
        EmvCameraOpen *o = findOpen(c, uid(devices[i].info));
        o->preview = devices[i].preview;
        o->fps = devices[i].fps;
        o->width = devices[i].width;
        o->height = devices[i].height;
    }
    return 0;
}

int MediaCoreGetVideoDevicesStatus(int a, int b)
{
    record("MediaCoreGetVideoDevicesStatus", {{"a", a}, {"b", b}});
    return 0;
}

int RegisterNetCamera(const EmvCameraDevice *camera)
{
    if (!camera)
        return -1;
    record("RegisterNetCamera", {{"kind", camera->kind}}, deviceTexts(*camera));
    Cameras &c = cams();
    Zq::RMutexLocker lock(c.m);
    if (std::optional<int> rc = scripted(c, "RegisterNetCamera"))
        return *rc;
    const std::string id = uid(*camera);
    if (id.empty() || (camera->kind != EMV_CAMERA_RTSP && camera->kind != EMV_CAMERA_VHD))
        return -1;
    for (const EmvCameraDevice &d : c.netCameras)
        if (uid(d) == id)
            return EMV_ERR_CAMERA_REGISTERED;
    EmvCameraDevice d = *camera;
    copyText(d.hwUniqueId, sizeof d.hwUniqueId, id);
    c.netCameras.push_back(d);
    return 0;
}

int UnRegisterNetCamera(const EmvCameraDevice *camera)
{
    if (!camera)
        return -1;
    record("UnRegisterNetCamera", {{"kind", camera->kind}, {"srcid", camera->srcid}},
           deviceTexts(*camera));
    Cameras &c = cams();
    Zq::RMutexLocker lock(c.m);
    if (std::optional<int> rc = scripted(c, "UnRegisterNetCamera"))
        return *rc;
    const std::string id = uid(*camera);
    for (auto it = c.netCameras.begin(); it != c.netCameras.end(); ++it)
        if (uid(*it) == id) {
            c.netCameras.erase(it);
            return 0;
        }
    return -1;
}

int RegisterCamera(const EmvCameraDevice *camera, int b)
{
    record("RegisterCamera", {{"b", b}},
           {{"camera", camera ? field(camera->name, sizeof camera->name) : ""}});
    return 0;
}

int UnRegisterCamera(const EmvCameraDevice *camera)
{
    record("UnRegisterCamera", {},
           {{"camera", camera ? field(camera->name, sizeof camera->name) : ""}});
    return 0;
}

int MediaCoreUserCtrlCameraPTZ(const EmvPtzCommand *command)
{
    if (!command)
        return -1;
    record(
        "MediaCoreUserCtrlCameraPTZ",
        {{"srcid", command->info.srcid}, {"command", command->command}, {"value", command->value}},
        deviceTexts(command->info));
    Cameras &c = cams();
    Zq::RMutexLocker lock(c.m);
    c.lastPtz = *command;
    if (std::optional<int> rc = scripted(c, "MediaCoreUserCtrlCameraPTZ"))
        return *rc;
    return c.uvc.count(uid(command->info)) ? 0 : EMV_ERR_NO_UVC_CONTROL;
}

int MediaCoreCtrlVideoDeviceRotationOrMirror(const EmvCameraDevice *device, int rotation,
                                             int mirror, int remoteMirror)
{
    if (!device)
        return -1;
    record("MediaCoreCtrlVideoDeviceRotationOrMirror",
           {{"srcid", device->srcid},
            {"rotation", rotation},
            {"mirror", mirror},
            {"remoteMirror", remoteMirror}},
           deviceTexts(*device));
    Cameras &c = cams();
    Zq::RMutexLocker lock(c.m);
    if (std::optional<int> rc = scripted(c, "MediaCoreCtrlVideoDeviceRotationOrMirror"))
        return *rc;
    if (rotation != 0 && rotation != 90 && rotation != 180 && rotation != 270)
        return -1;
    EmvCameraOpen *o = findOpen(c, uid(*device));
    if (!o)
        return -1;
    o->rotation = rotation;
    o->mirror = mirror;
    o->remoteMirror = remoteMirror;
    return 0;
}

} // extern "C"
