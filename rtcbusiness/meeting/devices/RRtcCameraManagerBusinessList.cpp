// The camera manager's list of cameras: built from the engine's capture
// devices and the configured first, second and third camera, changed when a
// camera is plugged in or pulled out, and announced to the engine as the
// terminal's video sources.

#include "messages/RSingleValue_bool_t.h"
#include "platform/corelib/RConfigManager.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/devices/RCameraManager.h"
#include "rtcbusiness/meeting/devices/RCameraSources.h"
#include "rtcbusiness/meeting/devices/RRtcCameraManagerBusiness.h"
#include "rtcbusiness/meeting/room/IZQVideoDeviceManager.h"
#include "rtcbusiness/meeting/room/IZentrolConference.h"
#include "rtcbusiness/meeting/room/ZQSdk.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/cache/RRazUvodaItem.h"
#include "rtcbusiness/shared/components/RVideoDeviceConfig.h"
#include "rtcbusiness/shared/conference/RRtcConfigProp.h"
#include "rtcbusiness/shared/database/RRtcDataBaseTableForDevice.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcJsonAdapter.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace Zq {
namespace RRtc {

using CameraSources::announceable;
using CameraSources::conference;
using CameraSources::placeholder;
using CameraSources::sourceOf;
using RMessage::RMessageTool;

namespace {

constexpr int kLocalCamera = 40;
constexpr int kNetCamera = 42;

template <typename T> std::string json(const T &value)
{
    std::string out;
    slothjson::dump_to_string(value, out);
    return out;
}

std::string trimmed(const std::string &s)
{
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// A bus code of an engine step's answer: 0 is done, anything else refused.
int engineCode(int answer)
{
    return answer == 0 ? RMessage::eNoError : RMessage::eRtcEngine;
}

// The hardware ids of the configured first, second and third camera.
std::array<std::string, 3> configuredNames(RRazUvodaCache *c)
{
    std::array<std::string, 3> names;
    for (int slot = 0; slot < 3; ++slot)
        names[slot] = c->selectVideoConfigDeviceName(slot);
    return names;
}

bool isConfigured(const std::array<std::string, 3> &names, const std::string &hardwareId)
{
    return !hardwareId.empty() && std::find(names.begin(), names.end(), hardwareId) != names.end();
}

// A plugged-in camera into the list: it takes the shown slot of its
// priority, or the entry of its hardware id; that same camera only comes
// back online. Anything else joins at the end.
void mergeCamera(slothjson::RDevices_t &list, const slothjson::RDevice_t &camera)
{
    const std::string &hw = camera.options.hardwareId;
    for (slothjson::RDevice_t &entry : list.devices) {
        const bool sameSlot = camera.options.pri < 3 && entry.options.pri == camera.options.pri;
        if (!sameSlot && entry.options.hardwareId != hw)
            continue;
        if (entry.options.hardwareId == hw)
            entry.options.isOnline = true;
        else
            entry = camera;
        return;
    }
    list.devices.push_back(camera);
}

// True once none of the three shown slots holds a camera.
bool noShownCamera(RRazUvodaCache *c)
{
    for (int slot = 0; slot < 3; ++slot)
        if (!c->selectLevelVideoDevice(slot).options.uniqename.empty())
            return false;
    return true;
}

// In a conference the engine hears the terminal has no camera left.
void reportNoCameraLeft()
{
    if (ZQ::IZentrolConference *conf = conference())
        conf->setDeviceState(4, 0, "unExist");
}

slothjson::RMessage_t message(const char *sign, const char *endpoint, const char *to,
                              const char *from, int action, const std::string &data)
{
    return RMessageTool::make_msg(
        RMessageTool::make_msg_header(sign, endpoint, to, from, 0, action), data);
}

} // namespace

void RRtcCameraManagerBusiness::init()
{
    rtraceLog(2, "RRtcCameraManagerBusiness::init start");
}

bool RRtcCameraManagerBusiness::mirror() const
{
    RMutexLocker hold(m_lock);
    return m_mirror;
}

bool RRtcCameraManagerBusiness::clientOpened() const
{
    RMutexLocker hold(m_lock);
    return m_clientOpened;
}

bool RRtcCameraManagerBusiness::inConference()
{
    RRazUvodaCache *c = cache();
    return c && c->selectConfActivity() == 2;
}

int RRtcCameraManagerBusiness::nowCacheCount()
{
    RRazUvodaCache *c = cache();
    return c ? static_cast<int>(c->selectVideoDevices().devices.size()) : 0;
}

void RRtcCameraManagerBusiness::addVideoDebice(const slothjson::RDevice_t &camera)
{
    if (RRazUvodaCache *c = cache())
        c->updateDevice(camera);
}

// The video component owns the local cameras' capture; a network camera's
// stream is started and stopped through its broker.
int RRtcCameraManagerBusiness::openDev(const slothjson::RVideoOptions_t &options)
{
    return options.video.type == kNetCamera ? netCameraStep(options, true) : 0;
}

int RRtcCameraManagerBusiness::closeDev(const slothjson::RVideoOptions_t &options)
{
    return options.video.type == kNetCamera ? netCameraStep(options, false) : 0;
}

int RRtcCameraManagerBusiness::openCardDev(const slothjson::RDeviceOptions_t &)
{
    return -1;
}

int RRtcCameraManagerBusiness::closeCardDev(const slothjson::RDeviceOptions_t &)
{
    return -1;
}

int RRtcCameraManagerBusiness::changeCardCarmeaSource(const slothjson::RDeviceOptions_t &)
{
    return -1;
}

int RRtcCameraManagerBusiness::cardCameraOpen(const slothjson::RDeviceOptions_t &)
{
    return 1;
}

int RRtcCameraManagerBusiness::setCardCarmeaInfo(const slothjson::RDeviceOptions_t &)
{
    return 1;
}

void RRtcCameraManagerBusiness::cameraCloseNoMute() {}

bool RRtcCameraManagerBusiness::closeVideo(const std::string &)
{
    return true;
}

slothjson::RMessageResponse_t
RRtcCameraManagerBusiness::videoDeviceNamesList(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, std::string());
}

// ---- building the list ---------------------------------------------------

slothjson::RDevices_t RRtcCameraManagerBusiness::buildCameraList(int model, std::string names[3],
                                                                 bool fromRequest)
{
    RRazUvodaCache *c = cache();
    bool found[3] = {false, false, false};
    slothjson::RDevices_t list;
    const std::list<std::string> texts =
        m_cameraManager->deviceList(RCameraManager::kCaptureDevices);
    if (!texts.empty() && !texts.front().empty() &&
        !slothjson::load_from_string(texts.front(), list))
        list = slothjson::RDevices_t();

    // Capture cards that serve screen sharing are no cameras.
    std::vector<std::string> cards;
    if (Zq::RConfigManager *config = c ? c->getPAllConfigTable() : nullptr) {
        std::istringstream in(config->appStringValue("shareCard", "shareCardname", std::string()));
        std::string piece;
        while (std::getline(in, piece, ','))
            cards.push_back(trimmed(piece));
    }
    for (auto it = list.devices.end(); it != list.devices.begin();) {
        --it;
        if (!it->options.name.empty() &&
            std::find(cards.begin(), cards.end(), it->options.name) != cards.end())
            it = list.devices.erase(it);
    }
    // Each camera steered as it was set up to be.
    for (slothjson::RDevice_t &camera : list.devices)
        restoreControl(camera);

    if (!names[0].empty() || !names[1].empty() || !names[2].empty()) {
        for (slothjson::RDevice_t &camera : list.devices) {
            for (int slot = 0; slot < 3; ++slot) {
                if (!names[slot].empty() && camera.options.hardwareId == names[slot]) {
                    camera.options.pri = slot;
                    found[slot] = true;
                    break;
                }
            }
        }
    }
    int counter = static_cast<int>(list.devices.size()) + 3;
    // The registered network cameras of the no-login database, offline until
    // their registration with the engine ends again.
    std::vector<slothjson::RNetCamera_t> registered;
    if (std::shared_ptr<RAppBusiness::RRtcDataBaseTableForDevice> table = deviceTable()) {
        for (const slothjson::RNetCamera_t &row : table->getNetCameras().cameras) {
            if (row.options.uniname.empty())
                continue;
            slothjson::RDevice_t camera;
            camera.type = kNetCamera;
            camera.options.name = row.options.name;
            camera.options.uniqename = row.options.uniname;
            camera.options.pri = -1;
            for (int slot = 0; slot < 3 && camera.options.pri < 0; ++slot) {
                if (names[slot].empty())
                    continue;
                camera.options.pri = getCamreaPri(names[slot], row.options.hw_uniqname, slot);
                if (camera.options.pri == slot)
                    found[slot] = true;
            }
            if (camera.options.pri < 0)
                camera.options.pri = counter++;
            camera.options.isOnline = false;
            list.devices.push_back(camera);
            registered.push_back(row);
        }
    }

    if (fromRequest) {
        for (int slot = 0; slot < 3; ++slot)
            if (names[slot].empty() || !found[slot] || names[slot] == "NoName")
                list.devices.push_back(placeholder(slot));
    } else if (model == 1) {
        if ((names[0].empty() || !found[0]) && !list.devices.empty()) {
            list.devices.front().options.pri = 0;
            names[0] = list.devices.front().options.hardwareId;
            found[0] = true;
        }
    } else if (model == 2 || model == 3) {
        for (int slot = 0; slot < (model == 3 ? 3 : 2); ++slot)
            if (names[slot].empty() || !found[slot])
                list.devices.push_back(placeholder(slot));
    }
    if (c) {
        RMutexLocker edit(m_listLock);
        for (int slot = 0; slot < 3; ++slot)
            c->updateVideoConfigDeviceName(slot, names[slot]);
        c->updateVideoDevicePri(counter);
        // Preset positions the cache keeps for a camera go with it.
        for (slothjson::RDevice_t &camera : list.devices)
            if (!camera.options.hardwareId.empty())
                camera.devicePresetPosition =
                    c->selectPresetpositionsByHWUniqname(camera.options.hardwareId);
        c->updateVideoDevices(list);
    }
    // Registered again once the list holds them: each outcome finds its camera.
    for (const slothjson::RNetCamera_t &row : registered)
        reregisterNetCamera(row);
    return list;
}

void RRtcCameraManagerBusiness::cameraInit(int model, const std::string &first,
                                           const std::string &second, const std::string &third)
{
    std::string names[3] = {first, second, third};
    if (model == 1)
        names[1].clear();
    if (model == 1 || model == 2)
        names[2].clear();
    buildCameraList(model, names, false);
    bool mirrored = false;
    {
        RMutexLocker hold(m_lock);
        mirrored = m_mirror;
    }
    writeCamerasInfoToConfig(model, names[0], names[1], names[2], mirrored);
}

void RRtcCameraManagerBusiness::init_Box()
{
    RRtcMasterControl *ctrl = masterCtrl();
    RRazUvodaCache *c = cache();
    auto text = [&](const std::string &key) {
        return RVideoDeviceConfig::readKey(ctrl, key, nullptr);
    };
    auto number = [&](const std::string &key) { return RRtcConfigProp(text(key)).toInt(); };
    const int model = number(RVideoDeviceConfig::kCameraModel);
    if (c)
        c->updateCamerasModel(model);
    std::string names[3];
    for (int slot = 0; slot < 3; ++slot)
        names[slot] = text(RVideoDeviceConfig::kCaptureDeviceNames[slot]);
    bool unreadable = false;
    bool mirrored = RRtcConfigProp(text(RVideoDeviceConfig::kCameraMirror)).toBool(&unreadable);
    if (unreadable)
        mirrored = false;
    if (c)
        c->updateCamerasMirr(mirrored ? 1 : 0);
    static const char *const profileKeys[3][3] = {
        {"frameRate", "frameRate_w", "frameRate_h"},
        {"secondframeRate", "secondframeRate_w", "secondframeRate_h"},
        {"thirdframeRate", "thirdframeRate_w", "thirdframeRate_h"}};
    int profiles[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            profiles[i][j] = number(profileKeys[i][j]);
    {
        RMutexLocker hold(m_lock);
        m_mirror = mirrored;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                m_profiles[i][j] = profiles[i][j];
    }
    cameraInit(model, names[0], names[1], names[2]);
}

slothjson::RMessageResponse_t RRtcCameraManagerBusiness::cameraInit(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    RRazUvodaCache *c = cache();
    if (c && c->selectCurrentBoxVersion()) {
        init_Box();
        return RMessageTool::make_code_response(*msg, RMessage::eNoError,
                                                json(c->selectVideoDevices()));
    }
    // The wanted cameras; data that is not a list goes on with none.
    slothjson::RDevices_t wanted;
    if (!slothjson::load_from_string(msg->data, wanted))
        wanted = slothjson::RDevices_t();
    std::string names[3];
    bool mirrored = mirror();
    for (const slothjson::RDevice_t &camera : wanted.devices) {
        if (camera.options.pri >= 0 && camera.options.pri <= 2)
            names[camera.options.pri] = camera.options.hardwareId;
        mirrored = camera.options.miorror != 0;
    }
    {
        RMutexLocker hold(m_lock);
        m_mirror = mirrored;
    }
    if (c)
        c->updateCamerasMirr(mirrored ? 1 : 0);
    slothjson::RDevices_t list = buildCameraList(c ? c->selectCamerasModel() : 1, names, true);
    // The preset positions went to the cache; the answer is the list as built.
    for (slothjson::RDevice_t &camera : list.devices)
        camera.devicePresetPosition = slothjson::RNetCameraPresetposition_t();
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, json(list));
}

slothjson::RMessageResponse_t RRtcCameraManagerBusiness::cameraInit_MAC(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    slothjson::RDevices_t wanted;
    if (!slothjson::load_from_string(msg->data, wanted))
        wanted = slothjson::RDevices_t();
    std::string current;
    bool mirrored = mirror();
    slothjson::RDevices_t list;
    for (const slothjson::RDevice_t &camera : wanted.devices) {
        if (camera.options.pri == 0 && !camera.options.uniqename.empty()) {
            current = camera.options.uniqename;
            slothjson::RDevice_t d;
            d.options.id = 0;
            d.options.pri = 0;
            d.options.name = camera.options.name;
            d.options.uniqename = camera.options.uniqename;
            list.devices.push_back(d);
        }
        mirrored = camera.options.miorror != 0;
    }
    {
        RMutexLocker hold(m_lock);
        m_mirror = mirrored;
    }
    if (current.empty())
        list.devices.push_back(placeholder(0));
    if (RRazUvodaCache *c = cache()) {
        RMutexLocker edit(m_listLock);
        c->updateCamerasMirr(mirrored ? 1 : 0);
        c->updateVideoConfigDeviceName(0, current);
        c->updateVideoDevices(list);
    }
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, json(list));
}

// ---- cameras plugged in and pulled out --------------------------------------

void RRtcCameraManagerBusiness::refreshOwnVideos()
{
    RRazUvodaCache *c = cache();
    const std::uint32_t own = c ? c->selectConfTermIdByType(Zq::eTerminalType_Own) : 0;
    if (own == 0)
        return;
    // Read before the terminal table's lock: the change takes no other.
    const std::vector<slothjson::RDevice_t> videos = c->selectConferenceVideoDevices().devices;
    c->modifyTermState(own, [&videos](Zq::RRazUvodaItemState &state) {
        state.setVideos(videos);
        return true;
    });
}

void RRtcCameraManagerBusiness::videoDeviceadd(slothjson::RDevice_t camera)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    camera.options.isOnline = true;
    camera.options.isRegester = true;
    camera.subtype = camera.type;
    AfterEdit after;
    {
        RMutexLocker edit(m_listLock);
        const slothjson::RDevices_t before = c->selectVideoDevices();
        std::string current = before.currentUniqueName;
        const int model = c->selectCamerasModel();
        if (before.devices.empty() && model == 1) {
            camera.options.pri = 0;
            current = camera.options.uniqename;
            c->updateVideoConfigDeviceName(0, camera.options.hardwareId);
            writeConfigCurrentVideo(camera.options.hardwareId);
        }
        const std::array<std::string, 3> names = configuredNames(c);
        const std::string &hw = camera.options.hardwareId;
        if (isConfigured(names, hw) && inConference() && camera.type != kNetCamera)
            after.push_back([this, camera, before] { notifySingleVidoeSourceAdd(camera, before); });

        int slot = -1;
        for (int i = 0; i < (model == 1 ? 1 : 3) && slot < 0; ++i)
            if (!hw.empty() && hw == names[i])
                slot = i;
        if (slot >= 0) {
            camera.options.pri = slot;
        } else {
            int next = c->selectVideoDevicePri() + 1;
            if (model == 1)
                next = std::max(next, 3);
            camera.options.pri = next;
            c->updateVideoDevicePri(next);
        }

        slothjson::RDevices_t list = c->selectVideoDevices();
        mergeCamera(list, camera);
        list.currentUniqueName = current;
        c->updateVideoDevices(list);
        refreshOwnVideos();
    }
    runAfterEdit(after);
    if (inConference() && camera.options.pri < 3)
        openPlugged(camera);
    sendVideoChange(1);
}

namespace {

// The user interface's request to open or close a camera. It names the
// camera itself: the open and close steps act on the camera their options
// name (bare device options would name none, and the current camera would
// be opened instead).
slothjson::RMessage_t clientCameraRequest(const char *endpoint, const slothjson::RDevice_t &camera)
{
    std::string data;
    slothjson::dump_to_string(CameraSources::optionsOf(camera), data);
    return RMessageTool::make_msg(
        RMessageTool::make_msg_header("box", endpoint, "razuvoda", "client", 0, 1), data);
}

} // namespace

void RRtcCameraManagerBusiness::openPlugged(const slothjson::RDevice_t &camera)
{
    slothjson::RMessage_t open = clientCameraRequest(RTopic::kActionDeviceCamerasopen, camera);
    videoDeviceOpen(&open);
}

void RRtcCameraManagerBusiness::closePulled(const slothjson::RDevice_t &camera)
{
    slothjson::RMessage_t close = clientCameraRequest(RTopic::kActionDeviceCamerasclose, camera);
    videoDeviceClose(&close);
}

void RRtcCameraManagerBusiness::videoDeviceadd_decktop(slothjson::RDevice_t camera)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    camera.options.isOnline = true;
    camera.options.isRegester = true;
    camera.subtype = camera.type;
    AfterEdit after;
    {
        RMutexLocker edit(m_listLock);
        slothjson::RDevices_t list = c->selectVideoDevices();
        std::string current = list.currentUniqueName;
        if (!list.devices.empty()) {
            const int next = c->selectVideoDevicePri() + 1;
            camera.options.pri = next;
            c->updateVideoDevicePri(next);
        } else {
            camera.options.pri = 0;
            current = camera.options.uniqename;
            if (inConference() && camera.type != kNetCamera)
                after.push_back([this, camera, list] { notifySingleVidoeSourceAdd(camera, list); });
        }
        mergeCamera(list, camera);
        list.currentUniqueName = current;
        c->updateVideoDevices(list);
        refreshOwnVideos();
    }
    runAfterEdit(after);
    if (inConference() && camera.options.pri == 0)
        openPlugged(camera);
    sendVideoChange(1);
}

int RRtcCameraManagerBusiness::videoDeviceremove(slothjson::RMessage_t *msg)
{
    slothjson::RDevice_t camera;
    RRazUvodaCache *c = cache();
    if (!msg || !c || !slothjson::load_from_string(msg->data, camera))
        return RMessage::eParamError;
    int code = RMessage::eNoError;
    AfterEdit after;
    {
        RMutexLocker edit(m_listLock);
        const slothjson::RDevice_t known = c->selectVideoDevice(camera.options.uniqename);
        const std::array<std::string, 3> names = configuredNames(c);
        const bool configured = isConfigured(names, camera.options.hardwareId);
        const int activity = c->selectConfActivity();
        // The first shown camera, open in the meeting, is closed as the
        // user interface would close it.
        if (!camera.options.hardwareId.empty() && camera.options.hardwareId == names[0] &&
            activity == 2 && camera.options.id >= 0 && known.options.state == 2)
            after.push_back([this, known] { closePulled(known); });
        if (configured && activity == 2 && camera.type != kNetCamera)
            after.push_back([this, &code, camera, list = c->selectVideoDevices()] {
                code = engineCode(notifySingleVidoeSourceRemove(camera, list));
            });
        if (activity == 0 && camera.options.id >= 0 && known.options.state == 2)
            after.push_back([this, camera] { closeDev(CameraSources::optionsOf(camera)); });
        if (camera.type == kNetCamera && msg->header.from == "client:pad")
            after.push_back([&code, unique = camera.options.uniqename] {
                ZQ::ZQSdk *sdk = ZQ::ZQSdk::current();
                ZQ::IZQVideoDeviceManager *devices = sdk ? sdk->sdkVideoManger() : nullptr;
                code = engineCode(devices ? devices->removeDevice(unique) : -1);
            });

        const int model = c->selectCamerasModel();
        // The first camera before the removal changes the list.
        const slothjson::RDevice_t first = c->selectLevelVideoDevice(0);
        slothjson::RDevices_t list = c->selectVideoDevices();
        const auto entry = std::find_if(list.devices.begin(), list.devices.end(),
                                        [&](const slothjson::RDevice_t &d) {
                                            return d.options.uniqename == camera.options.uniqename;
                                        });
        if (entry != list.devices.end()) {
            const bool local = entry->type == kLocalCamera;
            if (local && (entry->options.pri >= 3 || model == 1)) {
                list.devices.erase(entry);
            } else if (local) {
                *entry = placeholder(entry->options.pri);
            } else {
                entry->options.isOnline = false;
                entry->options.state = 1;
            }
        }
        if (model == 1 && !list.devices.empty() &&
            first.options.uniqename == camera.options.uniqename &&
            !list.devices.front().options.uniqename.empty()) {
            slothjson::RDevice_t next = list.devices.front();
            list.devices.erase(list.devices.begin());
            next.options.pri = 0;
            list.devices.push_back(next);
            c->updateVideoConfigDeviceName(0, next.options.hardwareId);
            writeConfigCurrentVideo(next.options.hardwareId);
            if (activity == 2 && next.type != kNetCamera)
                after.push_back([this, next, list] { notifySingleVidoeSourceAdd(next, list); });
        }
        c->updateVideoDevices(list);
        refreshOwnVideos();
        if (activity == 2 && noShownCamera(c))
            after.push_back(reportNoCameraLeft);
    }
    runAfterEdit(after);
    sendVideoChange(2);
    return code;
}

int RRtcCameraManagerBusiness::videoDeviceremove_decktop(slothjson::RMessage_t *msg)
{
    slothjson::RDevice_t camera;
    RRazUvodaCache *c = cache();
    if (!msg || !c || !slothjson::load_from_string(msg->data, camera))
        return RMessage::eParamError;
    int code = RMessage::eNoError;
    bool announce = false;
    AfterEdit after;
    {
        RMutexLocker edit(m_listLock);
        const slothjson::RDevice_t known = c->selectVideoDevice(camera.options.uniqename);
        const int activity = c->selectConfActivity();
        if (known.options.pri == 0 && activity == 2) {
            if (known.options.id >= 0 && known.options.state == 2)
                after.push_back([this, known] { closePulled(known); });
            after.push_back([this, &code, known, list = c->selectVideoDevices()] {
                code = engineCode(notifySingleVidoeSourceRemove(known, list));
            });
        }
        if (activity == 0 && known.options.id >= 0 && known.options.state == 2)
            after.push_back([this, known] { closeDev(CameraSources::optionsOf(known)); });
        slothjson::RDevices_t list = c->selectVideoDevices();
        const auto entry = std::find_if(
            list.devices.begin(), list.devices.end(),
            [&](const slothjson::RDevice_t &d) { return d.options.pri == known.options.pri; });
        if (entry != list.devices.end())
            list.devices.erase(entry);
        if (known.options.pri == 0 && !list.devices.empty()) {
            slothjson::RDevice_t next = list.devices.front();
            list.devices.erase(list.devices.begin());
            next.options.pri = 0;
            list.devices.push_back(next);
            list.currentUniqueName = next.options.uniqename;
            writeConfigCurrentVideo(next.options.uniqename);
        }
        c->updateVideoDevices(list);
        refreshOwnVideos();
        if (activity == 2 && noShownCamera(c))
            after.push_back(reportNoCameraLeft);
        announce = activity == 2 && !list.devices.empty();
    }
    runAfterEdit(after);
    sendVideoChange(2);
    if (announce) {
        const slothjson::RDevice_t first = c->selectLevelVideoDevice(0);
        notifySingleVidoeSourceAdd(first, c->selectVideoDevices());
        RMutexLocker hold(m_lock);
        m_currentUniqueName = first.options.uniqename;
    }
    return code;
}

// ---- announcements and messages ---------------------------------------------

void RRtcCameraManagerBusiness::runAfterEdit(AfterEdit &calls)
{
    for (const std::function<void()> &call : calls)
        call();
    calls.clear();
}

void RRtcCameraManagerBusiness::notifySingleVidoeSourceAdd(const slothjson::RDevice_t &camera,
                                                           slothjson::RDevices_t list)
{
    const bool listed =
        std::any_of(list.devices.begin(), list.devices.end(), [&](const slothjson::RDevice_t &d) {
            return d.options.uniqename == camera.options.uniqename;
        });
    if (!listed)
        list.devices.push_back(camera);
    std::list<VimoroRtc::ZQSourceInfo> all;
    for (const slothjson::RDevice_t &d : list.devices)
        if (announceable(d) && d.options.id >= 0)
            all.push_back(sourceOf(d));
    if (ZQ::IZentrolConference *conf = conference())
        conf->AddNewVideoSource({sourceOf(camera)}, all);
}

int RRtcCameraManagerBusiness::notifySingleVidoeSourceRemove(const slothjson::RDevice_t &camera,
                                                             const slothjson::RDevices_t &list)
{
    std::list<VimoroRtc::ZQSourceInfo> all;
    for (const slothjson::RDevice_t &d : list.devices)
        if (announceable(d) && d.options.uniqename != camera.options.uniqename && d.options.id >= 0)
            all.push_back(sourceOf(d));
    ZQ::IZentrolConference *conf = conference();
    return conf ? conf->RemoveNewVideoSource({sourceOf(camera)}, all) : -1;
}

void RRtcCameraManagerBusiness::notifyAllVideoSource()
{
    std::list<VimoroRtc::ZQSourceInfo> all;
    if (RRazUvodaCache *c = cache())
        for (const slothjson::RDevice_t &d : c->selectVideoDevices().devices)
            if (announceable(d))
                all.push_back(sourceOf(d));
    if (ZQ::IZentrolConference *conf = conference())
        conf->AddNewVideoSource(all, all);
}

void RRtcCameraManagerBusiness::sendVideoChange(int action)
{
    RRtcMasterControl *ctrl = masterCtrl();
    if (!ctrl)
        return;
    const std::string empty = json(slothjson::RDevice_t());
    ctrl->push_msg(message("conference", RTopic::kActionDeviceCamerasChange, "razuvoda",
                           "rtcengine", action, empty));
    ctrl->push_msg(message("conference", RTopic::kActionDeviceCamerasChange, "client", "razuvoda",
                           action, empty));
}

slothjson::RMessage_t RRtcCameraManagerBusiness::push_message_camera_status_changed(bool flag)
{
    slothjson::RSingleValue_bool_t value;
    value.value = flag;
    const slothjson::RMessage_t msg = message("conference", RTopic::kActionDeviceCamerasIdStatus,
                                              "davevo", "razuvoda", 1, json(value));
    if (RRtcMasterControl *ctrl = masterCtrl())
        ctrl->push_msg(msg);
    return msg;
}

} // namespace RRtc
} // namespace Zq
