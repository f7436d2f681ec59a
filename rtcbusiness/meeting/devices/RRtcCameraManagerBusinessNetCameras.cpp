// Network cameras: registered on the network worker, kept in the no-login
// database and the cache's camera list, removed again, and closed through
// the engine; their user name and sealed password.

#include "brokers/RCameraBroker.h"
#include "messages/RNetCamera_t.h"
#include "messages/RNetCameras_t.h"
#include "platform/corelib/RLog.h"
#include "platform/system/DataProtection.h"
#include "rtcbusiness/meeting/devices/RCameraManager.h"
#include "rtcbusiness/meeting/devices/RCameraSources.h"
#include "rtcbusiness/meeting/devices/RNetCameraDevices.h"
#include "rtcbusiness/meeting/devices/RRtcCameraManagerBusiness.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcCamera.h"
#include "rtcbusiness/shared/components/RVideoDeviceConfig.h"
#include "rtcbusiness/shared/database/RRtcDataBaseForNoLogin.h"
#include "rtcbusiness/shared/database/RRtcDataBaseManager.h"
#include "rtcbusiness/shared/database/RRtcDataBaseMgrBusiness.h"
#include "rtcbusiness/shared/database/RRtcDataBaseTableForDevice.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/tables/RDeviceTable.h"

#include <arpa/inet.h>

#include <algorithm>

namespace Zq {
namespace RRtc {

using RMessage::RMessageTool;

namespace {

constexpr int kNetCamera = 42;
constexpr int kAlreadyDone = -1500;
const char kUserKey[] = "netCameraUser";
const char kPasswordKey[] = "netCameraPassword";
const char kDefaultUser[] = "admin";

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

// A literal IPv4 address: nothing else may go into a camera address.
bool literalIpv4(const std::string &ip)
{
    in_addr addr{};
    return !ip.empty() && ::inet_pton(AF_INET, ip.c_str(), &addr) == 1;
}

} // namespace

bool RRtcCameraManagerBusiness::setNetCameraCredentials(RRtcMasterControl *ctrl,
                                                        const std::string &user,
                                                        const std::string &password)
{
    // The camera address ends the user name at its first colon: a name with
    // one would log in as somebody else with a wrong password.
    if (user.find(':') != std::string::npos) {
        rtraceLog(3, "RRtcCameraManagerBusiness: a network camera user name holds no colon");
        return false;
    }
    QByteArray sealed;
    if (!Zq::DataProtection().protect(QByteArray::fromStdString(password), sealed)) {
        rtraceLog(3, "RRtcCameraManagerBusiness: the network camera password cannot be sealed "
                     "and is not kept");
        return false;
    }
    return RVideoDeviceConfig::writeKey(ctrl, kUserKey, user) &&
           RVideoDeviceConfig::writeKey(ctrl, kPasswordKey, sealed.toBase64().toStdString());
}

std::string RRtcCameraManagerBusiness::netCameraAddress(const std::string &ip)
{
    RRtcMasterControl *ctrl = masterCtrl();
    bool found = false;
    std::string user = RVideoDeviceConfig::readKey(ctrl, kUserKey, &found);
    if (!found || user.empty())
        user = kDefaultUser;
    if (user.find(':') != std::string::npos) {
        rtraceLog(3, "RRtcCameraManagerBusiness: the network camera user name holds a colon");
        return std::string();
    }
    // No password is built in: without one configured the camera decides.
    const std::string sealed = RVideoDeviceConfig::readKey(ctrl, kPasswordKey, &found);
    QByteArray password;
    if (found && !sealed.empty() &&
        !Zq::DataProtection().unprotect(QByteArray::fromBase64(QByteArray::fromStdString(sealed)),
                                        password)) {
        rtraceLog(3, "RRtcCameraManagerBusiness: the network camera password cannot be opened");
        return std::string();
    }
    return "vhd:" + user + ":" + password.toStdString() + ":" + ip + ":5556";
}

std::shared_ptr<RAppBusiness::RRtcDataBaseTableForDevice> RRtcCameraManagerBusiness::deviceTable()
{
    auto tableOf = [](const std::shared_ptr<RAppBusiness::RRtcDataBaseManager> &m)
        -> std::shared_ptr<RAppBusiness::RRtcDataBaseTableForDevice> {
        RAppBusiness::RRtcDataBaseForNoLogin *db = m ? m->noLoginDataBase() : nullptr;
        auto *table =
            db ? dynamic_cast<RAppBusiness::RRtcDataBaseTableForDevice *>(db->getTable("device"))
               : nullptr;
        return table ? std::shared_ptr<RAppBusiness::RRtcDataBaseTableForDevice>(m, table)
                     : nullptr;
    };
    if (auto table = tableOf(m_dataBase->dataBaseManagerShared()))
        return table;
    // The no-login database lies in the application folder's database
    // folder, never in the working folder.
    if (!m_dataBase->initDataBaseManagerForNoLogin())
        return nullptr;
    return tableOf(m_dataBase->dataBaseManagerShared());
}

std::string RRtcCameraManagerBusiness::registeredNetCameras()
{
    std::shared_ptr<RAppBusiness::RRtcDataBaseTableForDevice> table = deviceTable();
    return json(table ? table->getNetCameras() : slothjson::RNetCameras_t());
}

slothjson::RMessageResponse_t RRtcCameraManagerBusiness::cameraRegister(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    slothjson::RNetCamera_t camera;
    if (!RMessageTool::from_user_or_window(*msg) ||
        !slothjson::load_from_string(msg->data, camera) || !literalIpv4(camera.options.ip)) {
        rtraceLog(3, "RRtcCameraManagerBusiness::cameraRegister refused from {0}",
                  msg->header.from);
        return reply(*msg, RMessage::eParamError, std::string());
    }
    const std::string address = netCameraAddress(camera.options.ip);
    if (address.empty())
        return reply(*msg, RMessage::eUnknow, std::string());
    if (!deviceTable())
        rtraceLog(3, "RRtcCameraManagerBusiness::cameraRegister: no no-login database");
    RRtcCamera *net = m_cameraManager->camera(address, kNetCamera);
    Zq::RCameraBroker *broker = net ? net->broker() : nullptr;
    if (!broker || broker->registerDevice(camera.options.name, address, 0) != 0)
        return reply(*msg, RMessage::eUnknow, std::string());
    rtraceLog(2, "RRtcCameraManagerBusiness::cameraRegister {0} queued", camera.options.ip);
    return reply(*msg, RMessage::eNoError, std::string());
}

void RRtcCameraManagerBusiness::cameraRegisterEnd(int code, const std::string &text)
{
    slothjson::RDevice_t n;
    if (!slothjson::load_from_string(text, n)) {
        rtraceLog(3, "RRtcCameraManagerBusiness::cameraRegisterEnd: not a device record");
        return;
    }
    RRazUvodaCache *c = cache();
    if (code >= 0 && c) {
        std::shared_ptr<RAppBusiness::RRtcDataBaseTableForDevice> table = deviceTable();
        RMutexLocker edit(m_listLock);
        slothjson::RNetCamera_t row;
        row.options.ip = n.options.hardwareId;
        row.options.name = n.options.name;
        row.options.uniname = n.options.uniqename;
        row.options.hw_uniqname = n.type == kNetCamera ? n.options.uniqename : n.options.hardwareId;
        row.options.priority = nowCacheCount();
        row.bOnline = 1;
        n.options.isRegester = true;
        if (table) {
            const slothjson::RNetCamera_t stored = table->getNetCamera(n.options.uniqename);
            if (!stored.options.uniname.empty())
                table->updateNetCamera(row);
            else
                table->insertNetCamera(row);
            if (!row.options.uniname.empty()) {
                n.devicePresetPosition = table->getPtzByHWUniqname(row.options.hw_uniqname);
                c->updatePresetpositionsByHWUniqname(
                    row.options.hw_uniqname,
                    RDeviceTable::Slots(n.devicePresetPosition.PresetpositionOption.begin(),
                                        n.devicePresetPosition.PresetpositionOption.end()));
            }
        }
        slothjson::RDevices_t list = c->selectVideoDevices();
        auto known = std::find_if(list.devices.begin(), list.devices.end(),
                                  [&](const slothjson::RDevice_t &d) {
                                      return d.options.uniqename == n.options.uniqename;
                                  });
        if (known != list.devices.end()) {
            n.options.pri = known->options.pri;
            *known = n;
            list.currentUniqueName = n.options.uniqename;
            c->updateVideoDevices(list);
        } else {
            const int counter = c->selectVideoDevicePri();
            n.options.pri = c->selectCamerasModel() == 1 && list.devices.empty() ? 0 : counter + 1;
            c->updateVideoDevicePri(counter + 1);
            c->updateDevice(n);
        }
    }
    slothjson::RNetCamera_t answer;
    answer.bOnline = code;
    answer.options.name = n.options.name;
    answer.options.ip = n.options.uniqename;
    answer.options.uniname = n.options.uniqename;
    if (RRtcMasterControl *ctrl = masterCtrl())
        ctrl->push_msg(RMessageTool::make_msg(
            RMessageTool::make_msg_header("box", RTopic::kActionDeviceCamerasIdRegister,
                                          "client:pad", "razuvoda", 0, 1),
            json(answer)));
}

slothjson::RMessageResponse_t
RRtcCameraManagerBusiness::cameraUnRegister(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    slothjson::RNetCamera_t camera;
    RRazUvodaCache *c = cache();
    if (!c || !RMessageTool::from_user_or_window(*msg) ||
        !slothjson::load_from_string(msg->data, camera) || camera.options.uniname.empty()) {
        rtraceLog(3, "RRtcCameraManagerBusiness::cameraUnRegister refused from {0}",
                  msg->header.from);
        return reply(*msg, RMessage::eParamError, std::string());
    }
    const std::string u = camera.options.uniname;
    std::shared_ptr<RAppBusiness::RRtcDataBaseTableForDevice> table = deviceTable();
    // Before the list lock: the first use may make the network broker.
    RRtcCamera *net = m_cameraManager->camera(u, kNetCamera);
    // The camera as the list holds it now; false when the list holds none.
    auto listed = [&](slothjson::RDevice_t &out) {
        const slothjson::RDevices_t now = c->selectVideoDevices();
        const auto found =
            std::find_if(now.devices.begin(), now.devices.end(),
                         [&](const slothjson::RDevice_t &d) { return d.options.uniqename == u; });
        if (found == now.devices.end())
            return false;
        out = *found;
        return true;
    };
    slothjson::RDevice_t k;
    {
        RMutexLocker edit(m_listLock);
        if (!listed(k)) {
            // A camera the list does not hold: only its row goes; the list
            // (and any empty slot with it) stays as it is.
            if (table)
                table->deleteNetCamera(u);
            return reply(*msg, RMessage::eNoError, std::string());
        }
    }
    // The engine closes the camera and its broker forgets it without the
    // list lock, which the engine's device thread takes for its own edits.
    if (k.options.state == 2)
        cardCameraClose(k.options);
    const bool registered = k.options.isRegester;
    if (registered) {
        Zq::RCameraBroker *broker = net ? net->broker() : nullptr;
        if (!broker || broker->unregisterDevice(json(k)) != 0)
            return reply(*msg, RMessage::eUnknow, std::string());
    }
    RMutexLocker edit(m_listLock);
    if (table) {
        table->deleteNetCamera(u);
        if (registered)
            table->deletePtzByHWuiqname(u);
    }
    // Another edit may have moved or taken the camera meanwhile: the list as
    // it is now is edited.
    if (!listed(k))
        return reply(*msg, RMessage::eNoError, std::string());
    const int pri = k.options.pri;
    const int model = c->selectCamerasModel();
    if (pri > 2) {
        c->removeVideoDevice(k.options.id);
        return reply(*msg, RMessage::eNoError, std::string());
    }
    if (!(model == 1 && pri == 0)) {
        if (registered && pri >= 0)
            c->updateVideoConfigDeviceName(pri, std::string());
        c->removeVideoDevice(k.options.id);
        c->addDevice(CameraSources::placeholder(pri));
    } else {
        slothjson::RDevices_t list = c->selectVideoDevices();
        list.devices.erase(std::remove_if(list.devices.begin(), list.devices.end(),
                                          [&](const slothjson::RDevice_t &d) {
                                              return d.options.id == k.options.id &&
                                                     d.options.uniqename == u;
                                          }),
                           list.devices.end());
        std::string first;
        if (!list.devices.empty()) {
            list.devices.front().options.pri = 0;
            first = list.devices.front().options.hardwareId;
        }
        if (registered)
            c->updateVideoConfigDeviceName(0, first);
        c->updateVideoDevices(list);
    }
    if (registered)
        writeCamerasInfoToConfig(model, c->selectVideoConfigDeviceName(0),
                                 c->selectVideoConfigDeviceName(1),
                                 c->selectVideoConfigDeviceName(2), mirror());
    return reply(*msg, RMessage::eNoError, std::string());
}

int RRtcCameraManagerBusiness::cardCameraClose(const slothjson::RDeviceOptions_t &options)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return -1;
    slothjson::RDevice_t d = c->selectVideoDevice(options.uniqename);
    if (inConference()) {
        if (options.id < 0)
            return -1;
        slothjson::RDevice_t source = d;
        source.options = options;
        if (reportVideoState(source, 1) != 0)
            return -1;
        RRtcMasterControl *ctrl = masterCtrl();
        RRtcSelectionThreadSeam *thread = ctrl ? ctrl->getVideoThread() : nullptr;
        if (thread && thread->isRunning())
            thread->setSendMessageFlag();
    }
    RVideoDeviceRecord record;
    record.id = d.options.id;
    record.kind = d.type;
    record.name = d.options.name;
    record.uniqueName = d.options.uniqename;
    record.hardwareId = d.options.hardwareId;
    // Only the network cameras' devices are the engine's to close here.
    const int answer = d.type == kNetCamera && m_cameraManager->netDevices()
                           ? m_cameraManager->netDevices()->closeVideoDevice(record)
                           : -1;
    if (answer != 0 && answer != kAlreadyDone)
        return -1;
    if (d.options.id >= 0) {
        d.options.state = 1;
        c->updateDevice(d);
        push_message_camera_status_changed(false);
    }
    return 1;
}

void RRtcCameraManagerBusiness::reregisterNetCamera(const slothjson::RNetCamera_t &row)
{
    // The stored name carries no credentials: the address is built anew.
    std::string user, password, ip;
    const std::string prefix = "vhd:";
    const std::string &unique = row.options.uniname;
    const std::string::size_type portAt = unique.rfind(':');
    if (unique.compare(0, prefix.size(), prefix) == 0 && portAt != std::string::npos &&
        portAt > prefix.size())
        ip = unique.substr(prefix.size(), portAt - prefix.size());
    if (!literalIpv4(ip)) {
        rtraceLog(3, "RRtcCameraManagerBusiness: registered camera {0} has no address", unique);
        return;
    }
    const std::string address = netCameraAddress(ip);
    RRtcCamera *net = address.empty() ? nullptr : m_cameraManager->camera(address, kNetCamera);
    if (Zq::RCameraBroker *broker = net ? net->broker() : nullptr)
        broker->registerDevice(row.options.name, address, 0);
}

int RRtcCameraManagerBusiness::netCameraStep(const slothjson::RVideoOptions_t &options, bool open)
{
    RRtcCamera *net = m_cameraManager->camera(options.video.options.uniqename, kNetCamera);
    Zq::RCameraBroker *broker = net ? net->broker() : nullptr;
    if (!broker)
        return -1;
    // -1 is the failure every caller of the steps understands.
    const std::string text = json(options);
    return (open ? broker->r_start(text) : broker->r_stop(text)) == RCameraBroker::StartOk ? 0 : -1;
}

} // namespace RRtc
} // namespace Zq
