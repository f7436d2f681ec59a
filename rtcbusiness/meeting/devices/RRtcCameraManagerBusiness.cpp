#include "rtcbusiness/meeting/devices/RRtcCameraManagerBusiness.h"

#include "messages/RTermVideoState_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/devices/RCameraManager.h"
#include "rtcbusiness/meeting/devices/RCameraSources.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/database/RRtcDataBaseMgrBusiness.h"
#include "rtcbusiness/shared/database/RRtcDataBaseSettingSeam.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <rapidjson/document.h>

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

// "name" and "description" of a listed camera; false for another text.
bool cameraOf(const std::string &text, std::string &name, std::string &unique)
{
    rapidjson::Document d;
    d.Parse(text.c_str(), text.size());
    if (d.HasParseError() || !d.IsObject() || !d.HasMember("name") || !d["name"].IsString() ||
        !d.HasMember("description") || !d["description"].IsString())
        return false;
    name = d["name"].GetString();
    unique = d["description"].GetString();
    return true;
}

bool contains(const std::vector<std::string> &list, const std::string &s)
{
    return std::find(list.begin(), list.end(), s) != list.end();
}

} // namespace

// The master control's broker setting, where the program puts its database
// factory.
class RRtcCameraManagerBusiness::DataBaseSetting : public RAppBusiness::RRtcDataBaseSettingSeam
{
public:
    explicit DataBaseSetting(RRtcMasterControl *ctrl)
        : m_ctrl(ctrl)
    {}
    RBrokerSetting setting() override { return m_ctrl ? m_ctrl->setting() : RBrokerSetting(); }

private:
    RRtcMasterControl *const m_ctrl;
};

RRtcCameraManagerBusiness::RRtcCameraManagerBusiness(const RRtcBusinessConfig &config)
    : RRtcBusiness(config)
    , m_cameraManager(std::make_unique<RCameraManager>(config.ctrl()))
    , m_dataBaseSetting(std::make_unique<DataBaseSetting>(config.ctrl()))
    , m_dataBase(std::make_unique<RAppBusiness::RRtcDataBaseMgrBusiness>(config))
    , m_listLock(CameraSources::listEditLock())
{
    m_dataBase->setSources(m_dataBaseSetting.get(), nullptr);
    m_cameraManager->setPollHandler([this] { VideoDeviceChanges(); });
    m_cameraManager->setRegisterHandler(
        [this](int code, const std::string &text) { cameraRegisterEnd(code, text); });
    m_cameraManager->setRegisteredSource([this] { return registeredNetCameras(); });
}

RRtcCameraManagerBusiness::~RRtcCameraManagerBusiness()
{
    // The poll stops (and a poll under way ends), and the network worker's
    // last report ends, before the members go.
    m_cameraManager.reset();
}

std::string RRtcCameraManagerBusiness::sign()
{
    return "RRtcCamerasManagerBusiness";
}

void RRtcCameraManagerBusiness::startGetDevices()
{
    m_cameraManager->setInterval(5000);
    m_cameraManager->startTimer();
}

slothjson::RDeviceNameList_t RRtcCameraManagerBusiness::deviceNameList() const
{
    RMutexLocker hold(m_lock);
    return m_deviceNameList;
}

std::string RRtcCameraManagerBusiness::currentUniqueName() const
{
    RMutexLocker hold(m_lock);
    return m_currentUniqueName;
}

bool RRtcCameraManagerBusiness::videoOpened() const
{
    RMutexLocker hold(m_lock);
    return m_videoOpened;
}

void RRtcCameraManagerBusiness::setVideoOpened(bool opened)
{
    RMutexLocker hold(m_lock);
    m_videoOpened = opened;
}

void RRtcCameraManagerBusiness::VideoDeviceChanges()
{
    const std::list<std::string> cameras =
        m_cameraManager->deviceList(RCameraManager::kLocalCamera);
    {
        RMutexLocker hold(m_lock);
        // The same count: nothing changed (a camera swapped for another
        // between two polls is not noticed).
        if (cameras.size() == m_deviceNameList.uniqueNameList.size())
            return;
    }
    onVideoCaptureDeviceListChanged(cameras);
    slothjson::RDeviceNameList_t list;
    for (const std::string &text : cameras) {
        std::string name;
        std::string unique;
        if (!cameraOf(text, name, unique))
            continue;
        list.namelist.push_back(name);
        list.uniqueNameList.push_back(unique);
    }
    {
        RMutexLocker hold(m_lock);
        if (list.uniqueNameList.empty()) {
            // No camera at all: none is current; the open flag stays.
            m_currentUniqueName.clear();
        } else if (!m_currentUniqueName.empty() &&
                   !contains(list.uniqueNameList, m_currentUniqueName)) {
            m_currentUniqueName.clear();
            m_videoOpened = false;
        }
        if (m_currentUniqueName.empty() && !list.uniqueNameList.empty())
            m_currentUniqueName = list.uniqueNameList.front();
        list.currentName = m_currentUniqueName;
        deviceListChanged(list);
        m_deviceNameList = list;
    }
    if (RRtcMasterControl *ctrl = masterCtrl()) {
        ctrl->push_msg(RMessageTool::make_msg(
            RMessageTool::make_msg_header("davevo", RTopic::kActionDeviceCameras, "client",
                                          "davevo", 0, 1),
            json(list)));
    }
}

void RRtcCameraManagerBusiness::deviceListChanged(const slothjson::RDeviceNameList_t &newList)
{
    if (newList.uniqueNameList.size() >= m_deviceNameList.uniqueNameList.size())
        return;
    for (const std::string &old : m_deviceNameList.uniqueNameList) {
        if (contains(newList.uniqueNameList, old))
            continue;
        m_cameraManager->localCameraRemoved(old);
        if (old == m_currentUniqueName) {
            m_currentUniqueName.clear();
            m_videoOpened = false;
        }
    }
}

void RRtcCameraManagerBusiness::onVideoCaptureDeviceListChanged(
    const std::list<std::string> &cameras)
{
    RRazUvodaCache *c = cache();
    const std::uint32_t own = c ? c->selectConfTermIdByType(Zq::eTerminalType_Own) : 0;
    if (own == 0)
        return;
    if (!cameras.empty() && c->termState(own).videoState() == Zq::NoDevice)
        send_video_state(own, 1, 0);
    else if (cameras.empty())
        send_video_state(own, 0, 0);
}

void RRtcCameraManagerBusiness::send_video_state(std::uint32_t termId, int state, int videoId)
{
    if (termId < 1)
        return;
    RRtcMasterControl *ctrl = masterCtrl();
    if (!ctrl)
        return;
    slothjson::RTermVideoState_t body;
    body.termid = static_cast<int>(termId);
    body.videoids.push_back(videoId);
    body.state = state;
    slothjson::RMessage_t msg = RMessageTool::make_msg(
        RMessageTool::make_client_msg_header(RTopic::kTerminalsIdStatesVideo, 1), json(body));
    if (RRtcTerminalManagerSeam *terms = ctrl->getTermMgr())
        terms->itemVideoStateChanged_multiVideo(&msg);
    if (RRtcModeManagerSeam *modes = ctrl->getModeMgr())
        modes->terminalVideoStateChanged(static_cast<int>(termId));
    if (RRtcSelectionThreadSeam *thread = ctrl->getVideoThread())
        thread->setSendMessageFlag();
    ctrl->push_msg(msg);
}

int RRtcCameraManagerBusiness::convertReslotionToSdk(int width, int height)
{
    static const struct
    {
        int w, h, cls;
    } table[] = {{160, 90, 1},    {256, 144, 2},   {320, 180, 3},    {384, 216, 4},
                 {432, 240, 5},   {480, 270, 6},   {640, 360, 7},    {846, 480, 8},
                 {960, 540, 9},   {1280, 720, 10}, {1920, 1080, 12}, {3840, 2160, 13},
                 {7680, 4320, 14}};
    for (const auto &row : table)
        if (row.w == width && row.h == height)
            return row.cls;
    return 11;
}

int RRtcCameraManagerBusiness::convertReslotionToSdk(int index) const
{
    if (index < 0 || index > 2)
        return index;
    RMutexLocker hold(m_lock);
    return convertReslotionToSdk(m_profiles[index][1], m_profiles[index][2]);
}

int RRtcCameraManagerBusiness::convertRateToSdk(int index) const
{
    if (index < 0 || index > 2)
        return index;
    RMutexLocker hold(m_lock);
    return m_profiles[index][0];
}

int RRtcCameraManagerBusiness::changeCardCameraControlType(int mode)
{
    return mode == 1 ? 7 : 3;
}

int RRtcCameraManagerBusiness::changeUSBCameraControlType(int protocol, int mode)
{
    if (protocol == 4)
        return 1;
    if (protocol >= 0 && protocol <= 3 && (mode == 0 || mode == 1))
        return protocol == 0 ? (mode == 0 ? 3 : 7) : 3 + protocol + (mode == 1 ? 4 : 0);
    return -1;
}

} // namespace RRtc
} // namespace Zq
