#include "rtcengine/devices/video/ZQVideoCustomDeviceMgrImp.h"

#include "platform/corelib/RSecretMask.h"
#include "platform/webrtckit/TickTime.h"
#include "rtcengine/devices/video/ZQJobUserCloseTTyCom.h"
#include "rtcengine/managers/InnerCameraManager.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"
#include "rtcengine/workcentre/ZQreaderINI.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace VimoroRtc {

namespace {

constexpr const char kCls[] = "VimoroRtc::ZQVideoCustomDeviceMgrImp::";
constexpr int kPaceMs = 180;
constexpr size_t kMaxRecords = EMV_MAX_CAMERA_RECORDS;

std::string fn(const char *name)
{
    return std::string(kCls) + name;
}

const char *tf(bool v)
{
    return v ? "true" : "false";
}

std::string noSpaces(std::string s)
{
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// Bounded copy into a record field: never more than the field, always ended.
void put(char *dst, size_t size, const std::string &src)
{
    const size_t n = std::min(src.size(), size - 1);
    std::memcpy(dst, src.data(), n);
    dst[n] = '\0';
}

std::string text(const char *field, size_t size)
{
    return std::string(field, strnlen(field, size));
}

// The texts must fit their record fields with the terminating zero: a
// longer name or id is refused rather than cut, so two devices never meet
// under one cut id.
bool fits(const ZQCameraDevice &c)
{
    return c.name.size() < EMV_CAMERA_NAME_LEN && c.uniqueId.size() < EMV_CAMERA_ID_LEN &&
           c.hw_uniqueid.size() < EMV_CAMERA_ID_LEN;
}

bool rightAngle(int rotation)
{
    return rotation == 0 || rotation == 90 || rotation == 180 || rotation == 270;
}

void fillInfo(EmvCameraDevice &d, const ZQCameraDevice &c, bool names)
{
    d.srcid = c.srcid;
    if (names)
        put(d.name, sizeof d.name, c.name);
    put(d.uniqueId, sizeof d.uniqueId, c.uniqueId);
    if (names)
        put(d.hwUniqueId, sizeof d.hwUniqueId, c.hw_uniqueid);
}

// The media SDK's kind of a device type, for closing: 40 and 43 local, 41
// RTSP, 42 vhd, 44 virtual; -1 for any other type.
int sdkKind(int type)
{
    switch (type) {
    case kZQCameraLocal:
    case kZQCameraCaptureCard:
        return EMV_CAMERA_LOCAL;
    case kZQCameraRtsp:
        return EMV_CAMERA_RTSP;
    case kZQCameraVhd:
        return EMV_CAMERA_VHD;
    case kZQCameraVirtual:
        return EMV_CAMERA_VIRTUAL;
    default:
        return -1;
    }
}

void fillOpen(EmvCameraOpen &r, const ZQCameraOpenParam &o, int kind, bool remoteMirror)
{
    r.info.kind = kind;
    fillInfo(r.info, o.camera, true);
    r.preview = o.isPreview ? 1 : 0;
    r.fps = o.expectCaptureFps;
    ZQProfileCaptureSize(o.expectCaptureResolution, &r.width, &r.height);
    r.rotation = o.rotation;
    r.mirror = o.ismirror ? 1 : 0;
    r.remoteMirror = remoteMirror && o.isRemoteMirror ? 1 : 0;
}

int protocolOf(int protocolType)
{
    if (protocolType >= 3 && protocolType <= 6)
        return kPtzVisca;
    if (protocolType >= 7 && protocolType <= 10)
        return kPtzPelcoD;
    return kPtzPelcoP;
}

int uvcCommandOf(int ptzType)
{
    if (ptzType >= 1 && ptzType <= 6)
        return ptzType;
    switch (ptzType) {
    case 25:
        return 15;
    case 26:
        return 16;
    case 27:
        return 17;
    case 45:
        return 25;
    case 46:
        return 26;
    case 47:
        return 27;
    default:
        return 0;
    }
}

// The name that marks the capture card: "VIMORO", or the configured one,
// when the card configuration loads; empty without it.
std::string cardNameOf(const CaptrueCard::Settings &settings)
{
    ZQreaderINI ini;
    if (ini.readINI(settings.programDir + "/sdk/card.ini") != 0)
        return std::string();
    std::string name;
    if (ini.getValue("capture", "cardname", name) == 0 && !name.empty())
        return name;
    return "VIMORO";
}

} // namespace

ZQVideoCustomDeviceMgrImp::ZQVideoCustomDeviceMgrImp(ShareWorkCenter *centre)
    : ZQVideoCustomDeviceMgrImp(centre, CaptrueCard::Settings::fromEnvironment())
{}

ZQVideoCustomDeviceMgrImp::ZQVideoCustomDeviceMgrImp(ShareWorkCenter *centre,
                                                     const CaptrueCard::Settings &cardSettings)
    : workCentre(centre)
    , captureCardName(cardNameOf(cardSettings))
{
    {
        Zq::RMutexLocker guard(lock);
        clock_ = [] { return webrtc::TickTime::MillisecondTimestamp(); };
        sleeper_ = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
        ptzManager.setPortDevices(PTZCameraManager::PortDevices::fromEnvironment());
    }
    const EmvCameraDevice *items = nullptr;
    int count = 0;
    MediaBase *media = workCentre ? workCentre->GetMedia() : nullptr;
    bool found = false;
    if (media && media->MediaGetCameraDevicesInThisComputer(&items, &count) >= 0 && items &&
        count > 0) {
        for (int i = 0; i < count && !found; ++i) {
            const std::string name = text(items[i].name, sizeof items[i].name);
            ZQ_INFO("captureCardName = %s name = %s", captureCardName.c_str(), name.c_str());
            found = !captureCardName.empty() && noSpaces(name) == captureCardName;
        }
    } else {
        ZQ_INFO("has not camera :%s", fn("ZQVideoCustomDeviceMgrImp").c_str());
    }
    if (found) {
        ZQ_INFO("This Box has card:%s", captureCardName.c_str());
        captureCard.reset(new CaptrueCard(cardSettings));
    }
    if (workCentre)
        workCentre->SetCameraPlugSink(this);
}

ZQVideoCustomDeviceMgrImp::~ZQVideoCustomDeviceMgrImp()
{
    // Waits for a plug event being delivered; none reaches the manager after.
    if (workCentre)
        workCentre->SetCameraPlugSink(nullptr);
    Zq::RMutexLocker guard(lock);
    captureCard.reset();
    ptzManager.closeSerialPort();
}

int ZQVideoCustomDeviceMgrImp::captureCardIndex() const
{
    Zq::RMutexLocker guard(lock);
    return captureCard ? captureCard->deviceIndex() : -1;
}

void ZQVideoCustomDeviceMgrImp::setCallBack(ZQCallBack *callback)
{
    callBack = callback;
}

void ZQVideoCustomDeviceMgrImp::SetClock(std::function<int64_t()> clock,
                                         std::function<void(int)> sleeper)
{
    Zq::RMutexLocker guard(lock);
    clock_ = std::move(clock);
    sleeper_ = std::move(sleeper);
}

void ZQVideoCustomDeviceMgrImp::SetPtzPorts(const PTZCameraManager::PortDevices &devices,
                                            PTZCameraManager::PortLister lister)
{
    Zq::RMutexLocker guard(lock);
    ptzManager.setPortDevices(devices);
    ptzManager.setPortLister(std::move(lister));
}

std::string ZQVideoCustomDeviceMgrImp::LoggedAddress(const std::string &address)
{
    // scheme://user:password@host/... -> scheme://***@host/...; an address
    // without a scheme is read as one with it.
    if (address.find("://") != std::string::npos)
        return Zq::RSecretMask::maskUserInfo(address);
    return Zq::RSecretMask::maskUserInfo("x://" + address).substr(4);
}

int64_t ZQVideoCustomDeviceMgrImp::now() const
{
    return clock_();
}

int32_t ZQVideoCustomDeviceMgrImp::GetCameraDevices(std::list<ZQCameraDevice> &devices)
{
    const std::string name = fn("GetCameraDevices");
    ZQ_INFO("%s Start.", name.c_str());
    Zq::RMutexLocker guard(lock);
    devices.clear();
    const EmvCameraDevice *items = nullptr;
    int count = 0;
    MediaBase *media = workCentre->GetMedia();
    const int rc = media ? media->MediaGetCameraDevicesInThisComputer(&items, &count) : -1;
    if (rc < 0 || !items || count <= 0) {
        ZQ_INFO("There is no  cameras... ");
        ZQ_INFO("%s End.", name.c_str());
        return -1;
    }
    for (int i = 0; i < count; ++i) {
        const EmvCameraDevice &r = items[i];
        ZQCameraDevice d;
        d.name = text(r.name, sizeof r.name);
        d.srcid = r.srcid;
        d.uniqueId = text(r.uniqueId, sizeof r.uniqueId);
        d.hw_uniqueid = text(r.hwUniqueId, sizeof r.hwUniqueId);
        d.isSupportSVC = r.svc == 1;
        switch (r.kind) {
        case EMV_CAMERA_LOCAL:
            ZQ_INFO("camera name:%s,srcid:%d,uniqueId:%s,hw_uniqueid:%s,deviceIndex:%d,"
                    "isSupportSVC:%d",
                    d.name.c_str(), d.srcid, d.uniqueId.c_str(), d.hw_uniqueid.c_str(), r.index,
                    r.svc);
            break;
        case EMV_CAMERA_RTSP:
        case EMV_CAMERA_VHD: {
            d.type = r.kind == EMV_CAMERA_RTSP ? kZQCameraRtsp : kZQCameraVhd;
            d.hw_uniqueid = d.uniqueId;
            const std::string shown = LoggedAddress(d.uniqueId);
            if (r.kind == EMV_CAMERA_RTSP)
                ZQ_INFO("rtsp camera name:%s  srcid:%d  uniqueId:%s   hw_uniqueid:%s ",
                        d.name.c_str(), d.srcid, shown.c_str(), shown.c_str());
            else
                ZQ_INFO("vhd camera name:%s  srcid:%d  uniqueId:%s   hw_uniqueid:%s ",
                        d.name.c_str(), d.srcid, shown.c_str(), shown.c_str());
            break;
        }
        default:
            break;
        }
        if (captureCard && !captureCardName.empty() && noSpaces(d.name) == captureCardName) {
            d.type = kZQCameraCaptureCard;
            captureCard->GetSignalSources(d.signalSources);
            for (const ZQSignalSource &s : d.signalSources)
                ZQ_INFO("Signal Source name = %s,editname = %s,type= %d,ctrolAddress= "
                        "%d,ctrolPtzType=%d",
                        s.name.c_str(), s.editname.c_str(), s.type, s.ctrolAddress,
                        s.controlPtzType);
            ZQ_INFO("Cur deviceIndex=%d", r.index);
            captureCard->SetCardCaptureIndex(r.index);
        }
        devices.push_back(d);
    }
    ZQ_INFO("%s End.", name.c_str());
    return 0;
}

int64_t ZQVideoCustomDeviceMgrImp::paceLocked()
{
    const int64_t t = now();
    const int64_t elapsed = t - lastOpenCloseTime;
    if (lastOpenCloseTime != 0 && elapsed > 0 && elapsed < kPaceMs) {
        ZQ_WARN("Camera open or close operate time = %d", static_cast<int>(elapsed));
        sleeper_(static_cast<int>(kPaceMs - elapsed));
    }
    return t;
}

bool ZQVideoCustomDeviceMgrImp::isOpenLocked(const std::string &name,
                                             const std::string &uniqueId) const
{
    for (const ZQCameraOpenParam &o : openDevices)
        if (o.camera.name == name && o.camera.uniqueId == uniqueId)
            return true;
    return false;
}

void ZQVideoCustomDeviceMgrImp::removeOpenLocked(const std::string &name,
                                                 const std::string &uniqueId)
{
    openDevices.remove_if([&](const ZQCameraOpenParam &o) {
        return o.camera.name == name && o.camera.uniqueId == uniqueId;
    });
}

int32_t ZQVideoCustomDeviceMgrImp::OpenVideoDevice(const ZQCameraOpenParam &open)
{
    return openDevice(open, false, 0, "OpenVideoDevice");
}

int32_t ZQVideoCustomDeviceMgrImp::OpenVideoDeviceWithSrcid(const ZQCameraOpenParam &open,
                                                            int32_t wantSrcid)
{
    return openDevice(open, true, wantSrcid, "OpenVideoDeviceWithSrcid");
}

int32_t ZQVideoCustomDeviceMgrImp::openDevice(const ZQCameraOpenParam &open, bool withSrcid,
                                              int32_t wantSrcid, const char *op)
{
    const std::string name = fn(op);
    ZQ_INFO("%s Start.", name.c_str());
    const ZQCameraDevice &c = open.camera;
    if (c.uniqueId.empty()) {
        ZQ_ERROR("camera.camera.uniqueId is empty");
        return -3;
    }
    if (c.name.empty()) {
        ZQ_ERROR("camera.camera.name is empty");
        return -3;
    }
    if (c.hw_uniqueid.empty()) {
        ZQ_ERROR("camera.camera.hw_uniqueid is empty");
        return -3;
    }
    if (!fits(c)) {
        ZQ_ERROR("camera.camera name or ids too long");
        return -3;
    }
    if (!rightAngle(open.rotation)) {
        ZQ_ERROR("camera rotation %d is not surport...", open.rotation);
        return -3;
    }
    if (withSrcid && wantSrcid != c.srcid) {
        ZQ_ERROR("wantSrcid != cameraopen.camera.srcid");
        return -3;
    }
    int kind = -1;
    switch (c.type) {
    case kZQCameraCaptureCard:
    case kZQCameraLocal:
        kind = EMV_CAMERA_LOCAL;
        break;
    case kZQCameraRtsp:
        kind = EMV_CAMERA_RTSP;
        break;
    case kZQCameraVhd:
        kind = EMV_CAMERA_VHD;
        break;
    case kZQCameraVirtual:
        kind = withSrcid ? EMV_CAMERA_VIRTUAL : -1;
        break;
    default:
        break;
    }
    if (kind < 0) {
        ZQ_ERROR("camera type is not surport...");
        return -3;
    }
    if (c.type == kZQCameraCaptureCard) {
        if (c.signalSources.empty()) {
            ZQ_ERROR("Open CaptureCard but signalSources is empty...");
            return -3;
        }
        if (c.signalSources.size() > 1) {
            ZQ_ERROR("Open CaptureCard but signalSources size > 1...");
            return -3;
        }
    }

    Zq::RMutexLocker guard(lock);
    for (const ZQCameraOpenParam &o : openDevices) {
        if (o.camera.uniqueId == c.uniqueId) {
            ZQ_ERROR("Open a Same Cmara.... name:%s uniqueId:%s", c.name.c_str(),
                     LoggedAddress(c.uniqueId).c_str());
            return -4;
        }
    }
    const int64_t t = paceLocked();
    EmvCameraOpen rec{};
    // Only a capture card takes the remote mirror; cameras open without it.
    fillOpen(rec, open, kind, c.type == kZQCameraCaptureCard);
    const std::string shown = LoggedAddress(c.uniqueId);
    switch (c.type) {
    case kZQCameraCaptureCard:
    case kZQCameraLocal:
        ZQ_INFO("%s srcid=%d,name=%s,uniqueId=%s,hw_uniqueid=%s,isPreview=%s,isSendConference=%s,"
                "expectCaptureResolution:expectCaptureFps(%d:%d:%d),rotation=%d,ismirror=%s,"
                "isRemoteMirror=%s",
                c.type == kZQCameraLocal ? "Camera" : "CaptrureCard", c.srcid, c.name.c_str(),
                shown.c_str(), LoggedAddress(c.hw_uniqueid).c_str(), tf(open.isPreview),
                tf(open.isSendConference), rec.width, rec.height, rec.fps, open.rotation,
                tf(open.ismirror), tf(open.isRemoteMirror));
        break;
    case kZQCameraRtsp:
        ZQ_INFO("Rtsp index=%d,deviceUrl=%s,isPreview=%s,isSendConference=%s,"
                "expectCaptureResolution:expectCaptureFps(%d:%d:%d) ,rotation=%d,ismirror=%s,"
                "isRemoteMirror=%s",
                c.srcid, shown.c_str(), tf(open.isPreview), tf(open.isSendConference), rec.width,
                rec.height, rec.fps, open.rotation, tf(open.ismirror), tf(open.isRemoteMirror));
        break;
    case kZQCameraVhd:
        ZQ_INFO("Vhd index=%d,deviceUrl=%s,isPreview=%s,isSendConference=%s "
                ",expectCaptureResolution:expectCaptureFps(%d:%d:%d),rotation=%d,ismirror=%s,"
                "isRemoteMirror=%s",
                c.srcid, shown.c_str(), tf(open.isPreview), tf(open.isSendConference), rec.width,
                rec.height, rec.fps, open.rotation, tf(open.ismirror), tf(open.isRemoteMirror));
        break;
    default:
        ZQ_INFO("virtual camera index=%d,deviceUrl=%s,isPreview=%s,isSendConference=%s,"
                "expectCaptureResolution:expectCaptureFps(%d:%d:%d) ,rotation=%d,ismirror=%s,"
                "isRemoteMirror=%s",
                c.srcid, shown.c_str(), tf(open.isPreview), tf(open.isSendConference), rec.width,
                rec.height, rec.fps, open.rotation, tf(open.ismirror), tf(open.isRemoteMirror));
        break;
    }
    // The card's input goes back to what it was when the open fails.
    int previousInput = -1;
    if (!withSrcid && c.type == kZQCameraCaptureCard && captureCard) {
        const ZQSignalSource &s = c.signalSources.front();
        previousInput = captureCard->currentSignal();
        captureCard->SetOpenSignalSource(s);
        ZQ_INFO("Open This CaptrueCard signal name = %s type= %d", s.name.c_str(), s.type);
    }
    MediaBase *media = workCentre->GetMedia();
    const int rc = !media      ? -1
                   : withSrcid ? media->MediaOpenVideoDeviceWithSrcid(&rec, wantSrcid)
                               : media->MediaOpenVideoDevice(&rec);
    lastOpenCloseTime = t;
    int32_t result = 0;
    if (rc >= 0) {
        ZQ_INFO("MediaOpenVideoDevice ok..ret=%d", rc);
        openDevices.push_back(open);
        if (InnerCameraManager *cameras = workCentre->GetCameraManager())
            cameras->insertopencamera(c.srcid);
    } else {
        ZQ_ERROR("MediaOpenVideoDevice error.. ret=%d", rc);
        if (previousInput >= 0 && previousInput != c.signalSources.front().type) {
            ZQSignalSource back;
            back.type = previousInput;
            captureCard->SetChangeSignalSource(back);
        }
        result = -1;
    }
    ZQ_INFO("%s End.", name.c_str());
    return result;
}

int32_t ZQVideoCustomDeviceMgrImp::CloseVideoDevice(const ZQCameraOpenParam &close)
{
    const std::string name = fn("CloseVideoDevice");
    ZQ_INFO("%s Start.", name.c_str());
    const ZQCameraDevice &c = close.camera;
    if (c.uniqueId.empty()) {
        ZQ_ERROR("camera.camera.uniqueId is empty");
        return -3;
    }
    if (c.name.empty()) {
        ZQ_ERROR("camera.camera.name is empty");
        return -3;
    }
    Zq::RMutexLocker guard(lock);
    const std::string shown = LoggedAddress(c.uniqueId);
    if (!isOpenLocked(c.name, c.uniqueId)) {
        ZQ_ERROR("open Name:%s uniqueId:%s Not in Opens", c.name.c_str(), shown.c_str());
        return -3;
    }
    static const char *const words[] = {"camera", "rtsp", "vhd", "capture card",
                                        "virual capture card"};
    const int kind = sdkKind(c.type);
    if (kind < 0) {
        ZQ_ERROR("camera type is not surport...");
        return -3;
    }
    ZQ_INFO("close %s srcid:%d name:%s uniqueId:%s ", words[c.type - kZQCameraLocal], c.srcid,
            c.name.c_str(), shown.c_str());
    const int64_t t = paceLocked();
    EmvCameraOpen rec{};
    rec.info.kind = kind;
    fillInfo(rec.info, c, false);
    ZQ_INFO("MediaCloseVideoDevice start...");
    MediaBase *media = workCentre->GetMedia();
    const int rc = media ? media->MediaCloseVideoDevice(&rec) : -1;
    ZQ_INFO("MediaCloseVideoDevice end...");
    lastOpenCloseTime = t;
    if (rc < 0) {
        // The device stays open in the SDK: it stays in the books too.
        ZQ_ERROR("MediaCloseVideoDevice error..ret=%d", rc);
        return -1;
    }
    if (InnerCameraManager *cameras = workCentre->GetCameraManager())
        cameras->removeopencamera(c.srcid);
    removeOpenLocked(c.name, c.uniqueId);
    if (!serialPortName.empty()) {
        if (serialPortName == "USB") {
            auto *job = new ZQJobUserCloseTTyCom(workCentre);
            job->jobType = 5071;
            workCentre->PostUserJob(job, true);
        } else {
            closePortLocked();
        }
        serialPortName.clear();
    }
    ZQ_INFO("%s End.", name.c_str());
    return 0;
}

int32_t ZQVideoCustomDeviceMgrImp::CloseVideoDevices(const std::list<ZQCameraOpenParam> &closes)
{
    const std::string name = fn("CloseVideoDevices");
    ZQ_INFO("%s Start.", name.c_str());
    if (closes.empty()) {
        ZQ_ERROR("cameracloses is empty");
        return -3;
    }
    if (closes.size() > kMaxRecords) {
        ZQ_ERROR("Now Support 10 cameras....");
        return -3;
    }
    // Every entry is checked before anything is closed or forgotten.
    for (const ZQCameraOpenParam &o : closes) {
        if (o.camera.name.empty() || o.camera.uniqueId.empty() || !fits(o.camera)) {
            ZQ_ERROR("camera name or uniqueId is empty");
            return -3;
        }
    }
    Zq::RMutexLocker guard(lock);
    EmvCameraOpen recs[kMaxRecords] = {};
    size_t i = 0;
    for (const ZQCameraOpenParam &o : closes) {
        ZQ_INFO("srcid:%d name:%s uniqueId:%s", o.camera.srcid, o.camera.name.c_str(),
                LoggedAddress(o.camera.uniqueId).c_str());
        recs[i].info.kind = std::max(0, sdkKind(o.camera.type));
        recs[i].info.srcid = o.camera.srcid;
        put(recs[i].info.name, sizeof recs[i].info.name, o.camera.name);
        put(recs[i].info.uniqueId, sizeof recs[i].info.uniqueId, o.camera.uniqueId);
        ++i;
    }
    MediaBase *media = workCentre->GetMedia();
    const int rc = media ? media->MediaCloseVideoDevices(recs, static_cast<int>(i)) : -1;
    int32_t result = 0;
    if (rc >= 0) {
        ZQ_INFO("MediaCloseVideoDevice ok..");
        InnerCameraManager *cameras = workCentre->GetCameraManager();
        for (const ZQCameraOpenParam &o : closes) {
            if (cameras)
                cameras->removeopencamera(o.camera.srcid);
            removeOpenLocked(o.camera.name, o.camera.uniqueId);
        }
    } else {
        ZQ_ERROR("MediaCloseVideoDevices error..");
        result = -1;
    }
    ZQ_INFO("%s End.", name.c_str());
    return result;
}

int32_t
ZQVideoCustomDeviceMgrImp::ChangeVideoDeviceStatus(const std::list<ZQCameraOpenParam> &cameras)
{
    const std::string name = fn("ChangeVideoDeviceStatus");
    ZQ_INFO("%s Start.", name.c_str());
    if (cameras.empty()) {
        ZQ_ERROR("cameras is empty");
        return -3;
    }
    Zq::RMutexLocker guard(lock);
    for (const ZQCameraOpenParam &o : cameras) {
        if (!isOpenLocked(o.camera.name, o.camera.uniqueId)) {
            ZQ_ERROR("Change Status Name:%s uniqueId:%s Not in Opens", o.camera.name.c_str(),
                     LoggedAddress(o.camera.uniqueId).c_str());
            return -3;
        }
    }
    if (cameras.size() > kMaxRecords) {
        ZQ_ERROR("Now Support 10 cameras....");
        return -3;
    }
    EmvCameraOpen recs[kMaxRecords] = {};
    size_t i = 0;
    for (const ZQCameraOpenParam &o : cameras) {
        EmvCameraOpen &r = recs[i++];
        r.info.srcid = o.camera.srcid;
        put(r.info.name, sizeof r.info.name, o.camera.name);
        put(r.info.uniqueId, sizeof r.info.uniqueId, o.camera.uniqueId);
        r.preview = o.isPreview ? 1 : 0;
        r.fps = o.expectCaptureFps;
        ZQProfileCaptureSize(o.expectCaptureResolution, &r.width, &r.height);
        ZQ_INFO("srcid:%d name:%s uniqueId:%s isPreview:%s  isSendConferenceOn:%s "
                "expectCaptureResolution:expectCaptureFps(%d:%d:%d)",
                o.camera.srcid, o.camera.name.c_str(), LoggedAddress(o.camera.uniqueId).c_str(),
                tf(o.isPreview), tf(o.isSendConference), r.width, r.height, r.fps);
    }
    MediaBase *media = workCentre->GetMedia();
    const int rc = media ? media->MediaChangeVideoDeviceStatus(recs, static_cast<int>(i)) : -1;
    int32_t result = 0;
    if (rc >= 0) {
        for (const ZQCameraOpenParam &o : cameras)
            for (ZQCameraOpenParam &d : openDevices)
                if (d.camera.name == o.camera.name && d.camera.uniqueId == o.camera.uniqueId)
                    d = o;
    } else {
        ZQ_ERROR("MediaChangeVideoDeviceStatus error..");
        result = -1;
    }
    ZQ_INFO("%s End.", name.c_str());
    return result;
}

int32_t ZQVideoCustomDeviceMgrImp::GetOpenVideoDevices(std::list<ZQCameraOpenParam> &opens)
{
    const std::string name = fn("GetOpenVideoDevices");
    ZQ_INFO("%s Start.", name.c_str());
    Zq::RMutexLocker guard(lock);
    if (openDevices.empty()) {
        ZQ_ERROR("Not Open camera Now....");
        return -3;
    }
    opens.insert(opens.end(), openDevices.begin(), openDevices.end());
    ZQ_INFO("%s End.", name.c_str());
    return 0;
}

int32_t ZQVideoCustomDeviceMgrImp::RegisterNetCamera(const ZQCameraDevice &camera)
{
    const std::string name = fn("RegisterNetCamera");
    ZQ_INFO("%s Start.", name.c_str());
    Zq::RMutexLocker guard(lock);
    if (camera.type == kZQCameraLocal) {
        ZQ_ERROR("Set regiter net camera is camera");
        return -3;
    }
    if (camera.uniqueId.empty()) {
        ZQ_ERROR("set camera uniqueId  is null");
        return -3;
    }
    if (!fits(camera)) {
        ZQ_ERROR("camera name or uniqueId too long");
        return -3;
    }
    if (workCentre->GetEngStatus() != GSTATUS_READY) {
        ZQ_ERROR("need register a net camera before  conference ");
        return -3;
    }
    EmvCameraDevice rec{};
    put(rec.name, sizeof rec.name, camera.name);
    put(rec.uniqueId, sizeof rec.uniqueId, camera.uniqueId);
    const std::string shown = LoggedAddress(camera.uniqueId);
    if (camera.type == kZQCameraRtsp) {
        rec.kind = EMV_CAMERA_RTSP;
        ZQ_INFO("register a rtsp camera: %s ", shown.c_str());
    } else if (camera.type == kZQCameraVhd) {
        rec.kind = EMV_CAMERA_VHD;
        ZQ_INFO("register a vhd camera: %s ", shown.c_str());
    } else {
        ZQ_ERROR("device_type is error..");
        return -3;
    }
    MediaBase *media = workCentre->GetMedia();
    const int rc = media ? media->MediaRegisterNetCamera(&rec) : -1;
    ZQ_INFO("MediaRegisterNetCamera ret = %d", rc);
    int32_t result = 0;
    if (rc == EMV_ERR_CAMERA_REGISTERED) {
        ZQ_ERROR("repeat register......");
        result = -1;
    } else if (rc < 0) {
        // A refusal is a refusal, whatever its code.
        ZQ_ERROR("MediaRegisterNetCamera error.. ret=%d", rc);
        result = -1;
    }
    ZQ_INFO("%s End.", name.c_str());
    return result;
}

int32_t ZQVideoCustomDeviceMgrImp::UnRegisterNetCamera(const ZQCameraDevice &camera)
{
    const std::string name = fn("UnRegisterNetCamera");
    ZQ_INFO("%s Start.", name.c_str());
    Zq::RMutexLocker guard(lock);
    if (camera.type == kZQCameraLocal) {
        ZQ_ERROR("Set unregiter net camera is camera");
        return -3;
    }
    if (camera.uniqueId.empty()) {
        ZQ_ERROR("set camera uniqueId  is null");
        return -3;
    }
    if (!fits(camera)) {
        ZQ_ERROR("camera name or uniqueId too long");
        return -3;
    }
    const int state = workCentre->GetEngStatus();
    int32_t result = -1;
    if (state == GSTATUS_READY) {
        EmvCameraDevice rec{};
        fillInfo(rec, camera, true);
        const std::string shown = LoggedAddress(camera.uniqueId);
        int rc = -1;
        MediaBase *media = workCentre->GetMedia();
        if (camera.type == kZQCameraRtsp || camera.type == kZQCameraVhd) {
            rec.kind = camera.type == kZQCameraRtsp ? EMV_CAMERA_RTSP : EMV_CAMERA_VHD;
            if (camera.type == kZQCameraRtsp)
                ZQ_INFO("unregister a rtsp camera: %s ", shown.c_str());
            else
                ZQ_INFO("unregister a vhd camera: %s ", shown.c_str());
            rc = media ? media->MediaUnRegisterNetCamera(&rec) : -1;
        } else {
            ZQ_ERROR("device_type is error..");
        }
        ZQ_INFO("MediaUnRegisterNetCamera ret = %d", rc);
        result = rc == 0 ? 0 : -1;
    } else if (state == GSTATUS_INCONF) {
        ZQ_ERROR("need unregister a rtsp camera not conference");
        result = -3;
    }
    ZQ_INFO("%s End.", name.c_str());
    return result;
}

int32_t ZQVideoCustomDeviceMgrImp::VideoDeviceIndexChange(const std::string &deviceName,
                                                          int32_t deviceIndex)
{
    ZQ_INFO("VideoDeviceManager %s Start.", fn("VideoDeviceIndexChange").c_str());
    if (captureCard && !captureCardName.empty() && noSpaces(deviceName) == captureCardName) {
        // The card is used under the lock only, from whichever thread.
        Zq::RMutexLocker guard(lock);
        ZQ_INFO("devicename:%s Cur deviceIndex=%d", deviceName.c_str(), deviceIndex);
        captureCard->SetCardCaptureIndex(deviceIndex);
    }
    ZQ_INFO("VideoDeviceManager %s End.", fn("VideoDeviceIndexChange").c_str());
    return 0;
}

void ZQVideoCustomDeviceMgrImp::OnCameraPlugged(const ZQPluggedCamera &camera)
{
    ZQCallBack *cb = callBack.load();
    if (!cb)
        return;
    ZQCameraDevice d;
    d.srcid = camera.srcid;
    d.type = camera.kind == kZQCameraVhd ? kZQCameraVhd : kZQCameraLocal;
    d.name = camera.name;
    d.uniqueId = camera.uniqueId;
    d.hw_uniqueid = camera.hw_uniqueid;
    d.isSupportSVC = camera.isSupportH264;
    if (camera.changeType == ZQ_CAMERA_DEVICE_CHANGE_ADD)
        VideoDeviceIndexChange(d.name, camera.deviceIndex);
    cb->OnCameraChange(camera.changeType, d);
}

// ---- camera control ----

void ZQVideoCustomDeviceMgrImp::closePortLocked()
{
    ptzManager.closeSerialPort();
}

int32_t ZQVideoCustomDeviceMgrImp::CloseTTyCom()
{
    Zq::RMutexLocker guard(lock);
    closePortLocked();
    return 0;
}

void ZQVideoCustomDeviceMgrImp::switchPortLocked(const char *wanted)
{
    if (serialPortName.empty() || serialPortName == wanted)
        return;
    ZQ_INFO("%s was selected, now close before %s.... ", wanted, serialPortName.c_str());
    closePortLocked();
}

int32_t ZQVideoCustomDeviceMgrImp::UserCtrlCameraPTZ(const ZQCameraPtzParam &ptz)
{
    const std::string name = fn("UserCtrlCameraPTZ");
    ZQ_INFO("%s Start.", name.c_str());
    Zq::RMutexLocker guard(lock);
    const ZQCameraDevice &c = ptz.camera;
    if (c.srcid < 0) {
        ZQ_ERROR("ptz camera srcid  < 0");
        return -3;
    }
    if (c.uniqueId.empty()) {
        ZQ_ERROR("ptz camera uniqueId  is null");
        return -3;
    }
    if (!isOpenLocked(c.name, c.uniqueId)) {
        ZQ_ERROR("ptz camera Name:%s uniqueId:%s Not in Opens", c.name.c_str(),
                 LoggedAddress(c.uniqueId).c_str());
        return -3;
    }
    if (c.type == kZQCameraCaptureCard) {
        if (c.signalSources.empty()) {
            ZQ_ERROR("Ptz CaptureCard but signalSources is empty...");
            return -3;
        }
        if (c.signalSources.size() > 1) {
            ZQ_ERROR("Ptz CaptureCard but signalSources size > 1...");
            return -3;
        }
        ZQ_INFO("ptz CaptureCard %s ", c.name.c_str());
    }
    int rc = 0;
    switch (ptz.protocolType) {
    case 3:
    case 7:
    case 11:
        ZQ_INFO("Using COM1 Serial camera %s port control protocol_type:%d ptztype:%d",
                c.name.c_str(), ptz.protocolType, ptz.ptzType);
        switchPortLocked("COM1");
        rc = UserCom1Ctrl(ptz);
        break;
    case 4:
    case 8:
    case 12:
        ZQ_INFO("Using COM2  Serial  camera %s  port control  protocol_type:%d ptztype:%d",
                c.name.c_str(), ptz.protocolType, ptz.ptzType);
        switchPortLocked("COM2");
        rc = UserCom2Ctrl(ptz);
        break;
    case 5:
    case 6:
    case 9:
    case 10:
    case 13:
    case 14:
        switchPortLocked("USB");
        ZQ_INFO("Using usbtocom1 or usbtocom2 Serial camera %s  port control protocol_type : %d "
                "ptztype : %d",
                c.name.c_str(), ptz.protocolType, ptz.ptzType);
        rc = UserttyUSBCtrl(ptz);
        break;
    default:
        ZQ_INFO("camera %s  srcid %d  uvc ptz type %d value:%d ", c.name.c_str(), c.srcid,
                ptz.ptzType, ptz.value);
        rc = UserUVCCtrl(ptz);
        break;
    }
    ZQ_INFO("%s End.", name.c_str());
    return rc == 0 ? 0 : -1;
}

int ZQVideoCustomDeviceMgrImp::sendActionLocked(const ZQCameraPtzParam &ptz, int proto)
{
    switch (ptz.ptzType) {
    case 1:
    case 4:
        return ptzManager.setPtzStop(proto);
    case 2:
        return ptzManager.setPtzUp(proto);
    case 3:
        return ptzManager.setPtzDown(proto);
    case 5:
        return ptzManager.setPtzLeft(proto);
    case 6:
        return ptzManager.setPtzRight(proto);
    case 7:
        return ptzManager.ignoreCommand(proto);
    case 25:
        return ptzManager.setPtzZoomStop(proto);
    case 26:
        return ptzManager.setPtzZoomOut(proto);
    case 27:
        return ptzManager.setPtzZoomIn(proto);
    case 45:
        ZQ_INFO("Goto Preset index = %d", ptz.value);
        return ptzManager.gotoPreset(proto, ptz.value);
    case 46:
        ZQ_INFO("Set Preset index = %d", ptz.value);
        return ptzManager.setPreset(proto, ptz.value);
    default:
        return 0; // nothing to send: done
    }
}

int32_t ZQVideoCustomDeviceMgrImp::serialCtrlLocked(const ZQCameraPtzParam &ptz, const char *port)
{
    const bool usb = std::strcmp(port, "USB") == 0;
    const bool com1 = std::strcmp(port, "COM1") == 0;
    const char *lower = com1 ? "com1" : usb ? "usb" : "com2";
    const int protocol = protocolOf(ptz.protocolType);
    static const char *const names[] = {"visca", "pelco_d", "pelco_p"};
    ZQ_INFO("Select %s %s ctrl....", lower, names[protocol]);
    const bool card = ptz.camera.type == kZQCameraCaptureCard && !ptz.camera.signalSources.empty();
    if (card && captureCard) {
        const ZQSignalSource &s = ptz.camera.signalSources.front();
        if (usb)
            ZQ_INFO("control card address= %d", s.ctrolAddress);
        else
            ZQ_INFO("control card name = %s address= %d", s.name.c_str(), s.ctrolAddress);
        ptzManager.setCameraAddress(s.ctrolAddress);
    }
    serialPortName = port;
    ptzManager.setPortName(port);
    const int rc = sendActionLocked(ptz, protocol);
    if (rc < 0) {
        if (usb)
            ZQ_ERROR("Please check ttyUSB[0-9]'s permissions!!!");
        else
            ZQ_ERROR("Please check ttyS[0-9]'s permissions!!!");
        // A command that did not go out is a failure on every port.
        return -1;
    }
    if (com1 && card && ptz.camera.signalSources.front().type == 1 &&
        ptzManager.openCount() != repeatedAtOpen) {
        ZQ_INFO("hdmi need check, used PELCO_D try...");
        sendActionLocked(ptz, kPtzPelcoD);
        repeatedAtOpen = ptzManager.openCount();
    }
    return 0;
}

int32_t ZQVideoCustomDeviceMgrImp::UserCom1Ctrl(const ZQCameraPtzParam &ptz)
{
    return serialCtrlLocked(ptz, "COM1");
}

int32_t ZQVideoCustomDeviceMgrImp::UserCom2Ctrl(const ZQCameraPtzParam &ptz)
{
    return serialCtrlLocked(ptz, "COM2");
}

int32_t ZQVideoCustomDeviceMgrImp::UserttyUSBCtrl(const ZQCameraPtzParam &ptz)
{
    return serialCtrlLocked(ptz, "USB");
}

int32_t ZQVideoCustomDeviceMgrImp::UserUVCCtrl(const ZQCameraPtzParam &ptz)
{
    EmvPtzCommand rec{};
    fillInfo(rec.info, ptz.camera, true);
    rec.command = uvcCommandOf(ptz.ptzType);
    rec.value = ptz.value;
    MediaBase *media = workCentre->GetMedia();
    const int rc = media ? media->MediaUserCtrlCameraPTZ(&rec) : -1;
    if (rc < 0) {
        ZQ_ERROR("MediaUserCtrlCameraPTZ error.. ret=%d", rc);
        if (rc == EMV_ERR_NO_UVC_CONTROL)
            ZQ_ERROR("This Camera Not surport usb uvc control..");
    }
    return rc;
}

int32_t
ZQVideoCustomDeviceMgrImp::UserCtrlCameraVideoAttribute(const ZQCameraVideoAttribute &attribute)
{
    const std::string name = fn("UserCtrlCameraVideoAttribute");
    ZQ_INFO("%s Start.", name.c_str());
    const ZQCameraDevice &c = attribute.camera;
    if (c.srcid < 0) {
        ZQ_ERROR("videoattribute camera srcid  < 0");
        return -3;
    }
    if (c.uniqueId.empty()) {
        ZQ_ERROR("videoattribute camera uniqueId  is null");
        return -3;
    }
    if (!rightAngle(attribute.rotation)) {
        ZQ_ERROR("videoattribute rotation %d is not surport", attribute.rotation);
        return -3;
    }
    Zq::RMutexLocker guard(lock);
    if (!isOpenLocked(c.name, c.uniqueId)) {
        ZQ_ERROR("Set videoattribute   Name:%s uniqueId:%s Not in Opens", c.name.c_str(),
                 LoggedAddress(c.uniqueId).c_str());
        return -3;
    }
    EmvCameraDevice rec{};
    fillInfo(rec, c, true);
    ZQ_INFO("videoattribute camera name=%s,uniqueId=%s,srcid=%d,rotation=%d,ismirror=%s,"
            "isRemoteMirror=%s",
            c.name.c_str(), LoggedAddress(c.uniqueId).c_str(), c.srcid, attribute.rotation,
            tf(attribute.ismirror), tf(attribute.isRemoteMirror));
    MediaBase *media = workCentre->GetMedia();
    const int rc = media ? media->MediaCtrlVideoDeviceRotationOrMirror(
                               &rec, attribute.rotation, attribute.ismirror ? 1 : 0,
                               attribute.isRemoteMirror ? 1 : 0)
                         : -1;
    int32_t result = 0;
    if (rc < 0) {
        ZQ_ERROR("MediaCtrlVideoDeviceRotationOrMirror error.. ret=%d", rc);
        result = -1;
    }
    ZQ_INFO("%s End.", name.c_str());
    return result;
}

int32_t ZQVideoCustomDeviceMgrImp::ChangeVideoDeviceSignalSource(const ZQCameraDevice &camera)
{
    const std::string name = fn("ChangeVideoDeviceSignalSource");
    ZQ_INFO("%s Start.", name.c_str());
    if (camera.uniqueId.empty()) {
        ZQ_ERROR("camera.uniqueId is empty");
        return -3;
    }
    if (camera.name.empty()) {
        ZQ_ERROR("camera.name is empty");
        return -3;
    }
    if (camera.hw_uniqueid.empty()) {
        ZQ_ERROR("camera.hw_uniqueid is empty");
        return -3;
    }
    Zq::RMutexLocker guard(lock);
    if (!isOpenLocked(camera.name, camera.uniqueId)) {
        ZQ_ERROR("open Name:%s uniqueId:%s Not in Opens", camera.name.c_str(),
                 LoggedAddress(camera.uniqueId).c_str());
        return -3;
    }
    if (camera.signalSources.empty()) {
        ZQ_ERROR("change CaptureCard  source but signalSources is empty...");
        return -3;
    }
    if (camera.signalSources.size() > 1) {
        ZQ_ERROR("change CaptureCard  source but signalSources size > 1...");
        return -3;
    }
    if (captureCard) {
        const ZQSignalSource &s = camera.signalSources.front();
        ZQ_INFO("ChangeSignalSource  to  signal name = %s type= %d", s.name.c_str(), s.type);
        captureCard->SetChangeSignalSource(s);
    }
    ZQ_INFO("%s End.", name.c_str());
    return 0;
}

int32_t ZQVideoCustomDeviceMgrImp::EditVideoDeviceSignalSource(const ZQCameraDevice &camera)
{
    const std::string name = fn("EditVideoDeviceSignalSource");
    ZQ_INFO("%s Start.", name.c_str());
    if (camera.uniqueId.empty()) {
        ZQ_ERROR("camera.uniqueId is empty");
        return -3;
    }
    if (camera.name.empty()) {
        ZQ_ERROR("camera.name is empty");
        return -3;
    }
    if (camera.hw_uniqueid.empty()) {
        ZQ_ERROR("camera.hw_uniqueid is empty");
        return -3;
    }
    if (camera.type != kZQCameraCaptureCard) {
        ZQ_ERROR("camera is not captureCard");
        return -3;
    }
    if (camera.signalSources.empty()) {
        ZQ_ERROR("edit CaptureCard but signalSources is empty...");
        return -3;
    }
    Zq::RMutexLocker guard(lock);
    if (captureCard && !captureCard->EditSignalSource(camera.signalSources)) {
        // An editname with control characters would add keys to card.ini.
        ZQ_ERROR("edit CaptureCard signalSources refused");
        return -3;
    }
    ZQ_INFO("%s End.", name.c_str());
    return 0;
}

} // namespace VimoroRtc
