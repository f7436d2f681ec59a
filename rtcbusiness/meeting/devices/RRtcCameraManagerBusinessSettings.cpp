// The camera settings the meeting window asks for: the mirror flag, the
// camera model, a camera's display name and control data, its preset
// positions; kept in the cache first, then in the configuration.

#include "messages/RMessageStringString_t.h"
#include "messages/RNetCameraPresetpositionOptions_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "messages/RSingleValue_int_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/devices/RCameraSources.h"
#include "rtcbusiness/meeting/devices/RRtcCameraManagerBusiness.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/cache/RRazUvodaItem.h"
#include "rtcbusiness/shared/components/RVideoDeviceConfig.h"
#include "rtcbusiness/shared/database/RRtcDataBaseTableForDevice.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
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

slothjson::RMessageResponse_t reply(const slothjson::RMessage_t &msg, unsigned code,
                                    const std::string &data)
{
    return RMessageTool::make_code_response(msg, code, data);
}

} // namespace

// Writes all three slot names, empty ones too, so a slot that no longer has a camera does not keep
// its old name in the configuration.
void RRtcCameraManagerBusiness::writeCamerasInfoToConfig(int model, const std::string &first,
                                                         const std::string &second,
                                                         const std::string &third, bool mirrored)
{
    RRtcMasterControl *ctrl = masterCtrl();
    const std::string names[3] = {first, second, third};
    for (int slot = 0; slot < 3; ++slot)
        RVideoDeviceConfig::writeKey(ctrl, RVideoDeviceConfig::kCaptureDeviceNames[slot],
                                     names[slot]);
    RVideoDeviceConfig::writeKey(ctrl, RVideoDeviceConfig::kCameraModel, std::to_string(model));
    RVideoDeviceConfig::writeKey(ctrl, RVideoDeviceConfig::kCameraMirror, mirrored ? "1" : "0");
}

void RRtcCameraManagerBusiness::writeConfigCurrentVideo(const std::string &uniqueName)
{
    // The cache's copy follows the file, so the two never disagree.
    RVideoDeviceConfig::writeKey(masterCtrl(), RVideoDeviceConfig::kCaptureDeviceNames[0],
                                 uniqueName);
}

// Sends the flag through the controller as a message from "razuvoda", the sender by which
// settingsTopic knows the notice when it comes back. Without a controller nothing is sent, and the
// flag itself is still kept.
void RRtcCameraManagerBusiness::sendMessage_mirror(bool mirrored)
{
    RRtcMasterControl *ctrl = masterCtrl();
    if (!ctrl)
        return;
    slothjson::RSingleValue_bool_t value;
    value.value = mirrored;
    ctrl->handleRMessage(RMessageTool::make_msg(
        RMessageTool::make_msg_header("box", RTopic::kActionDeviceCamerasIdMirror, "client:7A",
                                      "razuvoda", 0, 1),
        json(value)));
}

int RRtcCameraManagerBusiness::setCamerasMirr(const slothjson::RDevice_t &)
{
    // The engine's video-device wrapper has no picture attribute to set:
    // the video component mirrors what it captures.
    return -1;
}

// The flag goes to the member, then to the cache and the open cameras, then out as a notice, and
// last into the configuration. A missing cache skips its own step and no other.
slothjson::RMessageResponse_t RRtcCameraManagerBusiness::setCameraMirror(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    slothjson::RSingleValue_bool_t value;
    // A body that is no flag changes nothing (it would have turned the
    // mirror off).
    if (!slothjson::load_from_string(msg->data, value))
        return reply(*msg, RMessage::eParamError, msg->data);
    {
        // m_lock is held for the assignment alone, so it is free again before the cache, the
        // notice and the configuration are reached.
        RMutexLocker hold(m_lock);
        m_mirror = value.value;
    }
    RRazUvodaCache *c = cache();
    if (c) {
        c->updateCamerasMirr(value.value ? 1 : 0);
        for (const slothjson::RDevice_t &d : c->selectVideoDevices().devices)
            if (d.options.state == 2 && !d.options.uniqename.empty())
                setCamerasMirr(d);
    }
    sendMessage_mirror(value.value);
    RVideoDeviceConfig::writeKey(masterCtrl(), RVideoDeviceConfig::kCameraMirror,
                                 value.value ? "1" : "0");
    return reply(*msg, RMessage::eNoError, std::string());
}

slothjson::RMessageResponse_t RRtcCameraManagerBusiness::getCameraMirror(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    slothjson::RSingleValue_bool_t value;
    value.value = mirror();
    return reply(*msg, RMessage::eNoError, json(value));
}

slothjson::RMessageResponse_t RRtcCameraManagerBusiness::getCamerasModel(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    slothjson::RSingleValue_int_t value;
    RRazUvodaCache *c = cache();
    // 0 tells the asker that there is no cache, since a model that can be set is 1 to 3.
    value.value = c ? c->selectCamerasModel() : 0;
    return reply(*msg, RMessage::eNoError, json(value));
}

// The model is the number of shown slots. Cameras in slots below it stay, those in the other shown
// slots move to spare priorities, and gaps are filled with placeholders. List, counter, model and
// slot names are stored under one hold of m_listLock, so they change together; the refresh and the
// configuration follow after it.
slothjson::RMessageResponse_t RRtcCameraManagerBusiness::setCamerasModel(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    RRazUvodaCache *c = cache();
    // The model cannot change during activity 2; a missing cache is answered with the same code.
    if (!c || c->selectConfActivity() == 2)
        return reply(*msg, RMessage::eEnterConf, std::string());
    slothjson::RSingleValue_int_t value;
    // A body that is no model, or a model other than one to three, changes
    // nothing.
    if (!slothjson::load_from_string(msg->data, value) || value.value < 1 || value.value > 3)
        return reply(*msg, RMessage::eParamError, msg->data);
    // Declared outside the locked block because the configuration is written from them after the
    // lock is released. A slot that keeps no camera stays an empty name.
    std::string names[3];
    {
        RMutexLocker edit(m_listLock);
        slothjson::RDevices_t list = c->selectVideoDevices();
        const int model = value.value;
        // The shown slots the model keeps hold their cameras; the others
        // become spare.
        int next = c->selectVideoDevicePri();
        // Take model 1, cameras in 0, 1 and 2, and the counter at 4: the first keeps its slot and
        // the others get 5 and 6. Priorities that are negative or already spare are left alone.
        for (slothjson::RDevice_t &d : list.devices) {
            if (d.options.pri < model && d.options.pri >= 0) {
                // The index stays within 0 to 2, because the model is at most 3.
                names[d.options.pri] = d.options.hardwareId;
            } else if (d.options.pri < 3 && d.options.pri >= model) {
                d.options.pri = ++next;
            }
        }
        // Placeholders of slots given up go; slots the model adds get one.
        list.devices.erase(std::remove_if(list.devices.begin(), list.devices.end(),
                                          [](const slothjson::RDevice_t &d) {
                                              // The loop above has moved given-up placeholders
                                              // past 2 just like cameras, so an empty name with a
                                              // spare priority is enough to find them.
                                              return d.options.uniqename.empty() &&
                                                     d.options.pri > 2;
                                          }),
                           list.devices.end());
        // With a single slot and no camera in it, the first named camera in the list takes the
        // slot. The cache is asked here and still holds the list from before this edit.
        if (model == 1 && c->selectLevelVideoDevice(0).options.uniqename.empty()) {
            for (slothjson::RDevice_t &d : list.devices) {
                if (!d.options.uniqename.empty()) {
                    d.options.pri = 0;
                    names[0] = d.options.hardwareId;
                    // The first slot's placeholder gives way to the camera.
                    list.devices.erase(std::remove_if(list.devices.begin(), list.devices.end(),
                                                      [](const slothjson::RDevice_t &e) {
                                                          return e.options.uniqename.empty() &&
                                                                 e.options.pri == 0;
                                                      }),
                                       list.devices.end());
                    // The erase invalidates d and the loop's iterators, so the loop has to end
                    // here without touching either again.
                    break;
                }
            }
        }
        // Models 2 and 3 get a placeholder for each slot without an entry: going from 1 to 3 with
        // a camera in slot 0 adds placeholders for 1 and 2. Model 1 gets none.
        for (int slot = 0; slot < model; ++slot) {
            const bool held =
                std::any_of(list.devices.begin(), list.devices.end(),
                            [&](const slothjson::RDevice_t &d) { return d.options.pri == slot; });
            if (!held && model > 1)
                list.devices.push_back(CameraSources::placeholder(slot));
        }
        // Stored together with the list, so the next spare priority handed out follows the ones
        // given here.
        c->updateVideoDevicePri(next);
        c->updateVideoDevices(list);
        c->updateCamerasModel(model);
        // Slots at or past the model are stored with an empty name.
        for (int slot = 0; slot < 3; ++slot)
            c->updateVideoConfigDeviceName(slot, names[slot]);
    }
    refreshOwnVideos();
    writeCamerasInfoToConfig(value.value, names[0], names[1], names[2],
                             c->selectCamerasMirr() != 0);
    return reply(*msg, RMessage::eNoError, std::string());
}

// The request's shown name is still kept as the edit name; the acquisition cards and the shown
// name in the video record are left as they were.
int RRtcCameraManagerBusiness::setCameraName(const slothjson::RDeviceOptions_t &options)
{
    return renameCamera(options, false);
}

int RRtcCameraManagerBusiness::setCameraName_v2(const slothjson::RDeviceOptions_t &options)
{
    return renameCamera(options, true);
}

// Changes a camera's edit name and control data in the extra video info, the device list and the
// database, then refreshes the own videos. It works outside activity 1 and 2; during those,
// cameraNameChanged takes a new name through the engine.
int RRtcCameraManagerBusiness::renameCamera(const slothjson::RDeviceOptions_t &options,
                                            bool withShownName)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return RMessage::eParamError;
    slothjson::RDevice_t camera = c->selectVideoDevice(options.uniqename);
    const int activity = c->selectConfActivity();
    // A negative id means the cache has no such camera. While activity 1 or 2 runs, an unknown
    // camera is thus answered with eParamError and a known one with eRtcEngine, and nothing is
    // changed.
    if (activity == 1 || activity == 2)
        return camera.options.id < 0 ? RMessage::eParamError : RMessage::eRtcEngine;
    // A camera the list does not hold is not made up from the request.
    if (camera.options.id < 0)
        return RMessage::eParamError;
    slothjson::RVideoOptions_t stored = c->extrVideoinof(options.uniqename);
    stored.editname = options.showname;
    camera.options.protocolType = options.protocolType;
    camera.options.controlType = options.controlType;
    if (withShownName) {
        stored.video.options.showname = options.showname;
        stored.video.options.acquisitionCardoptions = options.acquisitionCardoptions;
        camera.options.acquisitionCardoptions = options.acquisitionCardoptions;
    }
    c->deviceTable()->updateExtrVideoinfo(options.uniqename, stored);
    // For type 42 the device record's own name changes as well; for other types the new name is
    // kept in the extra video info alone.
    if (camera.type == 42) {
        if (withShownName)
            camera.options.showname = options.showname;
        else
            camera.options.name = options.name;
    }
    c->updateDevice(camera);
    // The merged record is passed on, so the hardware id used as the key is the one from the list,
    // not the one in the request.
    storeControl(camera.options);
    refreshOwnVideos();
    return RMessage::eNoError;
}

// Keeps control data under the camera's hardware id, the key by which restoreControl reads it
// back. A camera without that id, or a missing table, is not treated as an error: nothing is
// stored.
void RRtcCameraManagerBusiness::storeControl(const slothjson::RDeviceOptions_t &options)
{
    if (options.hardwareId.empty())
        return;
    std::shared_ptr<RAppBusiness::RRtcDataBaseTableForDevice> table = deviceTable();
    if (!table)
        return;
    // A record that comes back without a hardware id means there is no row yet. The cards below
    // follow the same choice, without a look-up of their own.
    const bool stored = !table->getControlProtocol(options.hardwareId).hardwareId.empty();
    if (stored)
        table->updateControlProtocol(options);
    else
        table->insertControlProtocol(options);
    for (const slothjson::RAcquisitionCardOptions_t &card : options.acquisitionCardoptions) {
        if (stored)
            table->updateControlProtocolCard(card, options.hardwareId);
        else
            table->insertControlProtocolCard(card, options.hardwareId);
    }
}

void RRtcCameraManagerBusiness::restoreControl(slothjson::RDevice_t &camera)
{
    if (camera.options.hardwareId.empty())
        return;
    std::shared_ptr<RAppBusiness::RRtcDataBaseTableForDevice> table = deviceTable();
    if (!table)
        return;
    const slothjson::RDeviceOptions_t stored = table->getControlProtocol(camera.options.hardwareId);
    // A missing row does not match the id either, so the camera then keeps the control and
    // protocol types it came with.
    if (stored.hardwareId != camera.options.hardwareId)
        return;
    camera.options.controlType = stored.controlType;
    camera.options.protocolType = stored.protocolType;
}

slothjson::RMessageResponse_t RRtcCameraManagerBusiness::setCameraInfo(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    slothjson::RDevice_t camera;
    if (!slothjson::load_from_string(msg->data, camera))
        return reply(*msg, RMessage::eParamError, std::string());
    setCameraName_v2(camera.options);
    return reply(*msg, RMessage::eNoError, std::string());
}

slothjson::RMessageResponse_t
RRtcCameraManagerBusiness::updataPresetposition(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    return reply(*msg, RMessage::eNoError, msg->data);
}

slothjson::RMessageResponse_t
RRtcCameraManagerBusiness::getPresetposition(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    slothjson::RNetCameraPresetpositionOptions_t asked;
    if (!slothjson::load_from_string(msg->data, asked))
        return reply(*msg, RMessage::eParamError, msg->data);
    RRazUvodaCache *c = cache();
    slothjson::RNetCameraPresetposition_t positions =
        c ? c->selectVideoDevice(asked.uniqName).devicePresetPosition
          : slothjson::RNetCameraPresetposition_t();
    // Copied from the request, so the answer names the camera and action asked about even when
    // there is no cache and the position record is a default one.
    positions.action = asked.action;
    positions.uniqName = asked.uniqName;
    return reply(*msg, RMessage::eNoError, json(positions));
}

// The counterpart of renameCamera for activity 1 and 2: kvalue is the unique name and vvalue the
// new name. With another activity it returns eNoError and changes nothing.
int RRtcCameraManagerBusiness::cameraNameChanged(const slothjson::RMessageStringString_t &names)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return RMessage::eParamError;
    const int activity = c->selectConfActivity();
    if (activity != 1 && activity != 2)
        return RMessage::eNoError;
    const std::string &uniqueName = names.kvalue;
    slothjson::RDevice_t camera = c->selectVideoDevice(uniqueName);
    if (camera.options.id < 0)
        return RMessage::eParamError;
    camera.options.name = names.vvalue;
    // The others see the new name once the engine took it; a refusal
    // changes nothing here.
    ZQ::IZentrolConference *conf = CameraSources::conference();
    if (!conf || conf->ChangeVideoSourceNameOrPriority(0, {CameraSources::sourceOf(camera)}) != 0)
        return RMessage::eRtcEngine;
    // From here the accepted name goes to three places that hold it separately: the extra video
    // info, the device list and the own terminal's videos.
    slothjson::RVideoOptions_t stored = c->extrVideoinof(uniqueName);
    stored.editname = names.vvalue;
    c->deviceTable()->updateExtrVideoinfo(uniqueName, stored);
    c->updateDevice(camera);
    const uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
    if (own != 0)
        c->modifyTermState(own, [&](Zq::RRazUvodaItemState &state) {
            // The videos are edited as a copy and set back only if a camera matched; the returned
            // flag reports whether the state was changed.
            Zq::RRazUvodaItemState::Devices videos = state.videos();
            bool renamed = false;
            for (slothjson::RDevice_t &video : videos)
                if (video.options.uniqename == uniqueName) {
                    video.options.name = names.vvalue;
                    renamed = true;
                }
            if (renamed)
                state.setVideos(videos);
            return renamed;
        });
    return RMessage::eNoError;
}

slothjson::RMessageResponse_t
RRtcCameraManagerBusiness::removePresetposition(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    slothjson::RNetCameraPresetpositionOptions_t asked;
    RRazUvodaCache *c = cache();
    if (!c || !slothjson::load_from_string(msg->data, asked))
        return reply(*msg, RMessage::eParamError, std::string());
    // The cache is addressed by hw_uniqname and the database by uniqName, so a request has to
    // carry both names along with the preset id.
    c->removePresetpositionByHWUniqnameId(asked.hw_uniqname, asked.presetid);
    std::shared_ptr<RAppBusiness::RRtcDataBaseTableForDevice> table = deviceTable();
    const bool deleted = table && table->deletePtz(asked.uniqName, asked.presetid);
    // A missing table counts as not deleted. With either code the body lists the presets the cache
    // holds after the removal.
    return reply(*msg, deleted ? RMessage::eNoError : RMessage::eParamError,
                 json(c->selectPresetpositionsByHWUniqname(asked.hw_uniqname)));
}

// Puts the card's edit name in place of the first part of a dashed preset name. With the edit name
// "Board", "Desk-Left-3" has its dashes at 4 and 9, so the second part is "Left" and the result is
// "Board-Left"; "Desk-Left" gives the same, as its second part runs to the end.
void RRtcCameraManagerBusiness::changePresetpositionName(
    slothjson::RDevice_t &device, const slothjson::RAcquisitionCardOptions_t &card)
{
    std::shared_ptr<RAppBusiness::RRtcDataBaseTableForDevice> table = deviceTable();
    for (slothjson::RCardPresetpositionOption_t &group :
         device.devicePresetPosition.CardPresetpositionOption) {
        if (group.type != card.type)
            continue;
        // Only the first group of the input's type is renamed.
        for (slothjson::RNetCameraPresetpositionOptions_t &preset : group.camerasoptions) {
            const std::string::size_type dash = preset.presetname.find('-');
            // Presets without a unique name or without a dash keep their name and card.
            if (preset.uniqName.empty() || dash == std::string::npos)
                continue;
            const std::string::size_type end = preset.presetname.find('-', dash + 1);
            const std::string second = preset.presetname.substr(
                dash + 1, end == std::string::npos ? std::string::npos : end - dash - 1);
            preset.presetname = card.editname + "-" + second;
            preset.cardname = card.name;
            // Without a table the names still change in the passed device, but are not stored.
            if (table)
                table->updatePtzCard(preset);
        }
        break;
    }
}

slothjson::RMessageResponse_t RRtcCameraManagerBusiness::cameraPTZ(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    return reply(*msg, RMessage::eNoError, std::string());
}

// Picks the handler by topic. An action other than get counts as a set where a topic has both
// forms; topics with one handler, such as kActionDeviceChangeCarmerMirror, go to it whatever the
// action is. A topic not listed here is answered as not supported.
slothjson::RMessageResponse_t RRtcCameraManagerBusiness::settingsTopic(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    const std::string &topic = msg->header.endpoint;
    const bool read = msg->header.action == RMessage::eActionGet;
    if (topic == RTopic::kActionDeviceChangeCarmerMirror)
        return setCameraMirror(msg);
    if (topic == RTopic::kActionDeviceCamerasIdMirror) {
        // The mirror notice this manager sends itself comes back through the
        // hub: it is the state already set, not a request to set it again.
        if (!read && msg->header.from == "razuvoda")
            return reply(*msg, RMessage::eNoError, std::string());
        return read ? getCameraMirror(msg) : setCameraMirror(msg);
    }
    if (topic == RTopic::kActionDeviceCamerasModel)
        return read ? getCamerasModel(msg) : setCamerasModel(msg);
    if (topic == RTopic::kActionDeviceCamerasIdChange)
        return setCameraInfo(msg);
    if (topic == RTopic::kActionDeviceCaneraIdPresetposition)
        return read ? getPresetposition(msg) : updataPresetposition(msg);
    if (topic == RTopic::kActionDeviceCameraIdPtz)
        return cameraPTZ(msg);
    if (topic == RTopic::kActionDeviceCamerasPriority)
        return camerasPriority(msg);
    return RMessageTool::nonsupport_result(*msg);
}

} // namespace RRtc
} // namespace Zq
