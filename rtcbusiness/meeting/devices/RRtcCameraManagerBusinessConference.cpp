// The camera manager around a conference: whether the own terminal sends
// its camera (its conference video state), the local preview's open and
// close, what a join and a leave do to the cameras, and what the user
// interface is told on entering. The capture itself belongs to the video
// component; the open and close steps here run none.

#include "messages/RDeviceStateOptions_t.h"
#include "messages/RMessageKeyValueType_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RTermVideoState_t.h"
#include "platform/corelib/RError.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/devices/RCameraSources.h"
#include "rtcbusiness/meeting/devices/RRtcCameraManagerBusiness.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/cache/RRazUvodaItem.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

namespace Zq {
namespace RRtc {

using CameraSources::optionsOf;
using RMessage::RMessageTool;

namespace {

constexpr int kNetCamera = 42;
constexpr int kCaptureCard = 43;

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

void previewForm(slothjson::RVideoOptions_t &v)
{
    v.capture_options.resolution = 11;
    v.capture_options.fps = 25;
    v.deviceUrl.clear();
    v.isSendConference = true;
    v.isPreview = true;
}

bool offlineNetCamera(const slothjson::RDevice_t &camera)
{
    return camera.type == kNetCamera && !camera.options.isOnline;
}

} // namespace

std::string RRtcCameraManagerBusiness::getErrorMessage(int code)
{
    RRazUvodaCache *c = cache();
    const Zq::ErrorInfo entry = Zq::RError::findErrorInfo(
        c ? c->selectErrorInfo() : std::vector<Zq::ErrorInfo>(), std::to_string(code));
    rtraceLog(2, "RDaveVOProcess::getErrorMessage errorcode:{0}   msg:{1} ", code,
              entry.defaultText());
    return entry.description(RRtcPluginMgr::instance()->languageEnglish());
}

std::uint32_t RRtcCameraManagerBusiness::ownTerminal()
{
    RRazUvodaCache *c = cache();
    return c ? c->selectConfTermIdByType(Zq::eTerminalType_Own) : 0;
}

bool RRtcCameraManagerBusiness::autoEnable()
{
    RRazUvodaCache *c = cache();
    if (!c)
        return false;
    return c->selectRestfulJoinMeetingRsp().cameraautoenable == "1" &&
           c->beforeJoiningInfos().otherinfos.specialtype != 1 &&
           c->selectRestfulJoinMeetingReq().cameraautoenable == "1";
}

int RRtcCameraManagerBusiness::updateLocalVideos(const slothjson::RDevices_t &cameras)
{
    RRtcMasterControl *ctrl = masterCtrl();
    RRtcTerminalManagerSeam *terms = ctrl ? ctrl->getTermMgr() : nullptr;
    return terms ? terms->updateLocalVideos(cameras) : -1;
}

int RRtcCameraManagerBusiness::reportVideoState(const slothjson::RDevice_t &camera, int state)
{
    RRtcMasterControl *ctrl = masterCtrl();
    RRtcTerminalManagerSeam *terms = ctrl ? ctrl->getTermMgr() : nullptr;
    if (!terms)
        return 0;
    slothjson::RDeviceStateOptions_t body;
    body.termid = static_cast<int>(ownTerminal());
    body.videoids.push_back(camera.options.id);
    body.state = state;
    slothjson::RMessage_t msg = RMessageTool::make_msg(
        RMessageTool::make_client_msg_header(RTopic::kTerminalsIdStatesVideo, 1), json(body));
    // Only a refusal of the report stops the caller; a terminal business
    // that leaves video states to the video component answers "not
    // supported", which is no failure of the report.
    return terms->itemVideoStateChanged_multiVideo(&msg).result.code == RMessage::eParamError ? 1
                                                                                              : 0;
}

bool RRtcCameraManagerBusiness::openVideo(const std::string &uniqueName)
{
    rtraceLog(2, "RRtcCameraManagerBusiness::openVideo: {0}", uniqueName);
    return !uniqueName.empty();
}

bool RRtcCameraManagerBusiness::openVideo(const slothjson::RDevice_t &camera, int profile)
{
    if (camera.options.state == 2)
        return true;
    slothjson::RVideoOptions_t v = optionsOf(camera);
    if (profile >= 0 && profile <= 2) {
        RMutexLocker hold(m_lock);
        v.capture_options.fps = m_profiles[profile][0];
        v.capture_options.width = m_profiles[profile][1];
        v.capture_options.height = m_profiles[profile][2];
    }
    v.capture_options.resolution = 7;
    v.isSendConference = true;
    v.isPreview = true;
    // An offline network camera counts as opened: nothing can be run on it.
    if (!offlineNetCamera(camera) && openDev(v) != 0)
        return false;
    setVideoOpened(true);
    return true;
}

slothjson::RMessageResponse_t RRtcCameraManagerBusiness::joinConfSuccess(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    const std::uint32_t own = ownTerminal();
    rtraceLog(2, "RRtcCameraManagerBusiness::joinConfSuccess: termId:{0}", own);
    int state = Zq::NoDevice;
    if (!deviceNameList().namelist.empty())
        state = autoEnable() && openVideo(currentUniqueName()) ? Zq::Open : Zq::Closed;
    rtraceLog(2, "RRtcCameraManagerBusiness::joinConfSuccess: termId:{0}, state:{1}", own,
              Zq::RRazUvodaItemState::videosate_to_str(static_cast<Zq::eVideoState>(state)));
    send_video_state(own, state, 0);
    return reply(*msg, RMessage::eNoError, std::string());
}

slothjson::RMessageResponse_t
RRtcCameraManagerBusiness::joinConfSuccessMultiVideo(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    const std::uint32_t own = ownTerminal();
    rtraceLog(
        2,
        "RRtcCameraManagerBusiness::joinConfSuccessMultiVideo::start:send_video_state:termId:{0}",
        own);
    RRazUvodaCache *c = cache();
    int state = Zq::NoDevice;
    int videoId = 0;
    const slothjson::RDevices_t list = c ? c->selectVideoDevices() : slothjson::RDevices_t();
    if (autoEnable()) {
        for (const slothjson::RDevice_t &camera : list.devices) {
            state = Zq::Closed;
            if (camera.options.pri != 0)
                continue;
            if (!camera.options.uniqename.empty()) {
                videoId = camera.options.id;
                if (openVideo(camera, 0))
                    state = Zq::Open;
            }
            const slothjson::RDevices_t shown = c->selectConferenceVideoDevices();
            for (const slothjson::RDevice_t &d : shown.devices)
                rtraceLog(
                    2,
                    "RRtcCameraManagerBusiness::joinConfSuccessMultiVideo::RDevices_t::start::"
                    "videosrcid:{0},videoState:{1}",
                    d.options.id, d.options.state);
            updateLocalVideos(shown);
            break;
        }
    } else if (!list.devices.empty()) {
        state = Zq::Closed;
        updateLocalVideos(c->selectConferenceVideoDevices());
    }
    send_video_state(own, state, videoId);
    return reply(*msg, RMessage::eNoError, std::string());
}

void RRtcCameraManagerBusiness::pushCameraStateToUi()
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    rtraceLog(2, "RRtcCameraManagerBusiness::pushCameraStateToUi: termId:{0}", ownTerminal());
    const slothjson::RDevices_t list = c->selectVideoDevices();
    // The first camera decides: open when it has a name.
    auto fromFirst = [&] {
        for (const slothjson::RDevice_t &d : list.devices)
            if (d.options.pri == 0)
                return d.options.uniqename.empty() ? 0 : 2;
        return 0;
    };
    int state = 0;
    if (!list.devices.empty()) {
        const std::vector<bool> saved = c->selectVideoAndAudioState();
        if (saved.size() == 3 && saved[0])
            state = saved[1] ? fromFirst() : 1;
        else
            state = autoEnable() ? fromFirst() : 1;
    }
    slothjson::RSingleValue_int_t value;
    value.value = state;
    if (RRtcMasterControl *ctrl = masterCtrl())
        ctrl->push_msg(RMessageTool::make_msg(
            RMessageTool::make_msg_header("box", RTopic::kActionDeviceConferenceEnterCamerasState,
                                          "client", "razuvoda", 0, 1),
            json(value)));
    c->clearVideoAndAudioState();
}

slothjson::RMessageResponse_t
RRtcCameraManagerBusiness::opCameratoConference(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    slothjson::RDeviceOptions_t wanted;
    RRazUvodaCache *c = cache();
    if (!c || !slothjson::load_from_string(msg->data, wanted))
        return reply(*msg, RMessage::eParamError, msg->data);
    if (!inConference() || (wanted.state != 1 && wanted.state != 2))
        return reply(*msg, RMessage::eNoError, std::string());
    const slothjson::RDevice_t first = c->selectLevelVideoDevice(0);
    const std::uint32_t own = ownTerminal();
    Zq::RRazUvodaItemState self = c->termState(own);
    const bool open = self.videoState(first.options.id) == Zq::Open;
    if (wanted.state == 2 ? open : !open)
        return reply(*msg, RMessage::eNoError, std::string());
    const int state = wanted.state == 2 ? Zq::Open : Zq::Closed;
    reportVideoState(first, state);
    RRtcMasterControl *ctrl = masterCtrl();
    if (RRtcModeManagerSeam *modes = ctrl ? ctrl->getModeMgr() : nullptr)
        modes->terminalVideoStateChanged(static_cast<int>(own));
    c->modifyTermState(own, [&](Zq::RRazUvodaItemState &s) {
        s.setVideoState(first.options.id, state);
        self = s;
        return true;
    });
    if (RRtcTerminalManagerSeam *terms = ctrl ? ctrl->getTermMgr() : nullptr)
        terms->updateLayoutSpeakerAndLocal(own, self);
    return reply(*msg, RMessage::eNoError, std::string());
}

slothjson::RMessageResponse_t
RRtcCameraManagerBusiness::opCameraNottoConference(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    slothjson::RDeviceOptions_t wanted;
    RRazUvodaCache *c = cache();
    if (!c || !slothjson::load_from_string(msg->data, wanted))
        return reply(*msg, RMessage::eParamError, msg->data);
    if (inConference() && c->termState(ownTerminal()).videoState() != Zq::Open) {
        const slothjson::RDevice_t first = c->selectLevelVideoDevice(0);
        if (wanted.state == 2)
            cameraOpenNoMute();
        else if (wanted.state == 1)
            closeDev(optionsOf(first));
    }
    return reply(*msg, RMessage::eNoError, std::string());
}

slothjson::RMessageResponse_t RRtcCameraManagerBusiness::quitConferencd(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    RRazUvodaCache *c = cache();
    if (!c)
        return reply(*msg, RMessage::eParamError, msg->data);
    const std::string &from = msg->header.from;
    slothjson::RDevice_t first;
    if (RMessageTool::from_user_or_window(*msg) || from == "pcwebclient") {
        first = c->selectLevelVideoDevice(0);
        if (reportVideoState(first, Zq::Closed) != 0)
            return reply(*msg, RMessage::eParamError, msg->data);
        RRtcMasterControl *ctrl = masterCtrl();
        RRtcSelectionThreadSeam *thread = ctrl ? ctrl->getVideoThread() : nullptr;
        if (thread && thread->isRunning())
            thread->setSendMessageFlag();
    } else if (from == "rtcengine") {
        first = c->selectLevelVideoDevice(0);
    }
    slothjson::RDevice_t cached = c->selectVideoDevice(first.options.uniqename);
    slothjson::RVideoOptions_t v = optionsOf(first);
    previewForm(v);
    if (closeDev(v) != 0)
        return reply(*msg, RMessage::eParamError, msg->data);
    if (cached.options.id >= 0) {
        cached.options.state = 1;
        c->updateDevice(cached);
        push_message_camera_status_changed(false);
    }
    return reply(*msg, RMessage::eNoError, std::string());
}

slothjson::RMessageResponse_t RRtcCameraManagerBusiness::videoDeviceOpen(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    if (msg->header.from == "client") {
        RMutexLocker hold(m_lock);
        m_clientOpened = true;
    }
    slothjson::RVideoOptions_t v;
    if (!slothjson::load_from_string(msg->data, v))
        return reply(*msg, RMessage::eParamError, msg->data);
    if (v.video.options.uniqename.empty()) {
        RMutexLocker hold(m_lock);
        if (m_deviceNameList.currentName.empty()) {
            if (m_deviceNameList.uniqueNameList.empty())
                return reply(*msg, RMessage::eNoError, std::string());
            m_deviceNameList.currentName = m_deviceNameList.uniqueNameList.front();
        }
        v.video.options.uniqename = m_deviceNameList.currentName;
    }
    // The open step answers 0 when the camera opened, as it does for every
    // other caller: the answer's state is the camera's, 2 open, 1 closed.
    if (openDev(v) == 0) {
        v.video.options.state = 2;
        RMutexLocker hold(m_lock);
        m_currentUniqueName = v.video.options.uniqename;
    } else {
        v.video.options.state = 1;
    }
    return reply(*msg, RMessage::eNoError, json(v));
}

slothjson::RMessageResponse_t
RRtcCameraManagerBusiness::videoDeviceClose(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    slothjson::RVideoOptions_t v;
    RRazUvodaCache *c = cache();
    if (!c || !slothjson::load_from_string(msg->data, v))
        return reply(*msg, RMessage::eParamError, msg->data);
    const int activity = c->selectConfActivity();
    const bool unused = activity == 2 && c->termState(ownTerminal()).videoState() == Zq::Closed;
    // A closed camera answers state 1; one the step could not close keeps
    // the state asked about.
    if ((activity == 0 || unused) && closeDev(v) == 0)
        v.video.options.state = 1;
    if (msg->header.from == "client") {
        RMutexLocker hold(m_lock);
        m_clientOpened = false;
    }
    return reply(*msg, RMessage::eNoError, json(v));
}

slothjson::RMessageResponse_t RRtcCameraManagerBusiness::cameraPreview(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    slothjson::RVideoOptions_t v;
    if (!slothjson::load_from_string(msg->data, v))
        v = slothjson::RVideoOptions_t();
    RRazUvodaCache *c = cache();
    const int wanted = v.video.options.state;
    auto refuse = [&] {
        v.video.options.state = wanted == 1 ? 2 : 1;
        return reply(*msg, RMessage::eParamError, json(v));
    };
    const slothjson::RDevice_t known =
        c ? c->selectVideoDevice(v.video.options.uniqename) : slothjson::RDevice_t();
    if (v.video.type == kCaptureCard) {
        if (wanted == 2 && known.options.state == 2)
            return reply(*msg, RMessage::eNoError, msg->data);
        previewForm(v);
        if (changeCardCarmeaSource(v.video.options) == -1) {
            if (wanted == 1)
                return refuse();
            v.video.options.state = 1;
            slothjson::RMessageResponse_t r = reply(*msg, 2000, json(v));
            r.result.des = getErrorMessage(15806485);
            return r;
        }
        return reply(*msg, RMessage::eNoError, msg->data);
    }
    rtraceLog(2,
              " RRtcCameraManagerBusiness::cameraPreview isOnline:{0}   "
              "currentDevice.options.isRegester:{1} video.video.options.uniqename:{2}",
              known.options.isOnline, known.options.isRegester, v.video.options.uniqename);
    if (known.type == kNetCamera && known.options.isRegester && !known.options.isOnline)
        return RMessageTool::make_error_response(*msg, RMessage::eRazUvoda, 10086,
                                                 "\xbe\xb5\xcd\xb7\xd2\xd1\xc0\xeb\xcf\xdf",
                                                 std::string());
    if (known.type == kNetCamera && !known.options.isRegester)
        return RMessageTool::make_error_response(
            *msg, RMessage::eRazUvoda, 10010,
            "\xb8\xc3\xbe\xb5\xcd\xb7\xcc\xed\xbc\xd3\xca\xa7\xb0\xdc\xa3\xac\xc7\xeb\xd6\xd8"
            "\xd0\xc2\xcc\xed\xbc\xd3",
            std::string());
    if (wanted != 1 && wanted != 2)
        return reply(*msg, RMessage::eParamError, msg->data);
    if (known.options.state == wanted)
        return reply(*msg, RMessage::eNoError, msg->data);
    previewForm(v);
    const int answer = wanted == 1 ? closeDev(v) : openDev(v);
    if (answer == -1)
        return refuse();
    return reply(*msg, RMessage::eNoError, msg->data);
}

slothjson::RMessageResponse_t
RRtcCameraManagerBusiness::changeCamerasStateInMeeting(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    slothjson::RDevice_t camera;
    if (inConference() && slothjson::load_from_string(msg->data, camera)) {
        if (msg->header.action == 1) {
            slothjson::RDevices_t list;
            list.devices.push_back(camera);
            notifySingleVidoeSourceAdd(camera, list);
        } else if (msg->header.action == 2) {
            notifySingleVidoeSourceRemove(camera, slothjson::RDevices_t());
        }
    }
    return reply(*msg, RMessage::eNoError, msg->data);
}

slothjson::RMessageResponse_t
RRtcCameraManagerBusiness::videoStateChange(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    slothjson::RMessageKeyValueType_t ignored;
    slothjson::load_from_string(msg->data, ignored);
    return reply(*msg, RMessage::eNoError, std::string());
}

slothjson::RMessageResponse_t
RRtcCameraManagerBusiness::changeCardCamerasSource(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    slothjson::RDeviceOptions_t options;
    RRazUvodaCache *c = cache();
    if (!c || !slothjson::load_from_string(msg->data, options))
        return reply(*msg, RMessage::eParamError, std::string());
    if (c->selectVideoDevice(options.id).options.state != 2)
        return reply(*msg, RMessage::eNonSupport, std::string());
    if (changeCardCarmeaSource(options) != 0)
        return reply(*msg, RMessage::eUnknow, std::string());
    const slothjson::RDevice_t card = c->selectVideoDevice(options.id);
    if (inConference()) {
        slothjson::RDevices_t list;
        list.devices.push_back(card);
        updateLocalVideos(list);
    }
    return reply(*msg, RMessage::eNoError, json(card));
}

slothjson::RMessageResponse_t RRtcCameraManagerBusiness::cameraTopic(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    const std::string &topic = msg->header.endpoint;
    const int action = msg->header.action;
    if (topic == RTopic::kConferencesVideoState)
        return opCameratoConference(msg);
    if (topic == RTopic::kRrazuvodaRappActionVideovisiblechanged)
        return opCameraNottoConference(msg);
    if (topic == RTopic::kActionDeviceCamerasClose)
        return quitConferencd(msg);
    if (topic == RTopic::kActionDeviceCarmerJoinmeetingInit)
        return joinConfSuccess(msg);
    if (topic == RTopic::kActionDeviceCameraIdPreview)
        return cameraPreview(msg);
    if (topic == RTopic::kActionDeviceCameraIdClosePreview)
        return videoDeviceClose(msg);
    if (topic == RTopic::kActionDeviceCamerasIdCardView)
        return changeCardCamerasSource(msg);
    if (topic == RTopic::kActionDeviceCamerasNotify && (action == 0 || action == 1))
        return changeCamerasStateInMeeting(msg);
    if (topic == RTopic::kActionDeviceCamerasIdRegister && action == 1)
        return cameraRegister(msg);
    if (topic == RTopic::kActionDeviceCamerasIdRegister && action == 2)
        return cameraUnRegister(msg);
    return settingsTopic(msg);
}

} // namespace RRtc
} // namespace Zq

namespace Zq {
namespace RRtc {

void RRtcCameraManagerBusiness::cameraOpenNoMute()
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    const slothjson::RDevice_t first = c->selectLevelVideoDevice(0);
    // An offline network camera is never opened.
    if (first.type == 42 && !first.options.isOnline)
        return;
    openDev(optionsOf(first));
}

slothjson::RMessageResponse_t
RRtcCameraManagerBusiness::openWithoutUnmute(slothjson::RMessage_t *msg, bool wholeList)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    slothjson::RTermVideoState_t wanted;
    RRazUvodaCache *c = cache();
    // Without a source to open there is no camera to choose.
    if (!c || !slothjson::load_from_string(msg->data, wanted) || wanted.videoids.empty())
        return RMessageTool::make_code_response(*msg, RMessage::eParamError, msg->data);
    slothjson::RDevice_t first = c->selectLevelVideoDevice(0);
    slothjson::RDevice_t chosen = c->selectVideoDevice(wanted.videoids.front());
    // A source the list does not hold (or a placeholder's) names no camera:
    // one is not made up from the request.
    if (chosen.options.uniqename.empty())
        return RMessageTool::make_code_response(*msg, RMessage::eParamError, msg->data);
    if (first.type == 42 && !first.options.isOnline)
        return RMessageTool::make_code_response(*msg, RMessage::eParamError, msg->data);
    openDev(optionsOf(chosen));
    writeConfigCurrentVideo(currentUniqueName());
    slothjson::RDevices_t list;
    {
        RMutexLocker edit(m_listLock);
        list = c->selectVideoDevices();
        // The first camera chosen again keeps the order (taken out and put
        // back it would be listed twice).
        if (chosen.options.uniqename != first.options.uniqename) {
            removeDevice(list, 0);
            removeDevice(list, chosen.options.pri);
            chosen.options.pri = 0;
            const int next = c->selectVideoDevicePri() + 1;
            c->updateVideoDevicePri(next);
            first.options.pri = next;
            list.devices.push_back(first);
            list.devices.push_back(chosen);
            list.currentUniqueName = currentUniqueName();
            c->updateVideoDevices(list);
        }
    }
    const std::uint32_t own = ownTerminal();
    c->modifyTermState(own, [&](Zq::RRazUvodaItemState &self) {
        if (wholeList)
            self.setVideos(list.devices);
        else
            self.setVideos({chosen});
        return true;
    });
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, std::string());
}

slothjson::RMessageResponse_t
RRtcCameraManagerBusiness::cameraOpenNoMute(slothjson::RMessage_t *msg)
{
    return openWithoutUnmute(msg, false);
}

slothjson::RMessageResponse_t
RRtcCameraManagerBusiness::cameraNoCLoseMute(slothjson::RMessage_t *msg)
{
    return openWithoutUnmute(msg, true);
}

slothjson::RMessageResponse_t
RRtcCameraManagerBusiness::currentCameraChange(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    RRazUvodaCache *c = cache();
    if (!c)
        return RMessageTool::make_code_response(*msg, RMessage::eParamError, msg->data);
    const std::string &wanted = msg->data;
    if (inConference()) {
        const slothjson::RDevice_t first = c->selectLevelVideoDevice(0);
        if (c->termState(ownTerminal()).videoState(first.options.id) == Zq::Open)
            return camerasPriority_desktop(msg);
        return currentCameraChangeNoToConference(msg);
    }
    slothjson::RVideoOptions_t v = optionsOf(c->selectVideoDevice(wanted));
    v.video.options.uniqename = wanted;
    const std::string current = currentUniqueName();
    const bool ownOpen = c->termState(ownTerminal()).videoState() == Zq::Open;
    if (wanted != current) {
        if (videoOpened()) {
            slothjson::RVideoOptions_t old = optionsOf(c->selectVideoDevice(current));
            old.video.options.uniqename = current;
            closeDev(old);
        }
        const bool opened = openDev(v) == 0;
        RMutexLocker hold(m_lock);
        if (opened) {
            m_currentUniqueName = wanted;
            m_deviceNameList.currentName = wanted;
        }
        m_videoOpened = opened;
    } else if (!ownOpen && !videoOpened()) {
        const bool opened = openDev(v) == 0;
        RMutexLocker hold(m_lock);
        if (opened)
            m_currentUniqueName = wanted;
        m_videoOpened = opened;
    }
    rtraceLog(2, "RRtcCameraManagerBusiness::currentCameraChange: termId:{0}, videoState:{1}",
              ownTerminal(), static_cast<int>(c->termState(ownTerminal()).videoState()));
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, std::string());
}

slothjson::RMessageResponse_t
RRtcCameraManagerBusiness::currentCameraChangeNoToConference(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    RRazUvodaCache *c = cache();
    if (!c)
        return RMessageTool::make_code_response(*msg, RMessage::eParamError, msg->data);
    const std::string &wanted = msg->data;
    const std::string current = currentUniqueName();
    slothjson::RVideoOptions_t v = optionsOf(c->selectVideoDevice(wanted));
    v.video.options.uniqename = wanted;
    const slothjson::RDevice_t old = c->selectVideoDevice(current);
    if (wanted != current) {
        closeDev(optionsOf(old));
        if (old.options.pri < 3 && old.options.id >= 0)
            notifySingleVidoeSourceRemove(old, slothjson::RDevices_t());
        const slothjson::RDevice_t next = c->selectVideoDevice(wanted);
        slothjson::RDevices_t just;
        just.devices.push_back(next);
        notifySingleVidoeSourceAdd(next, just);
        if (openDev(v) == 0) {
            RMutexLocker hold(m_lock);
            m_currentUniqueName = wanted;
            m_deviceNameList.currentName = wanted;
            m_videoOpened = true;
        }
    } else if (c->termState(ownTerminal()).videoState() != Zq::Open && openDev(v) == 0) {
        RMutexLocker hold(m_lock);
        m_currentUniqueName = wanted;
    }
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, std::string());
}

slothjson::RMessageResponse_t
RRtcCameraManagerBusiness::currentCameraChange_mac(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    RRazUvodaCache *c = cache();
    if (!c)
        return RMessageTool::make_code_response(*msg, RMessage::eParamError, msg->data);
    const std::string &wanted = msg->data;
    slothjson::RDevice_t first = c->selectLevelVideoDevice(0);
    slothjson::RDevices_t list;
    if (inConference()) {
        const bool open = c->termState(ownTerminal()).videoState(first.options.id) == Zq::Open;
        if (first.options.uniqename.empty()) {
            if (!wanted.empty()) {
                first.options.uniqename = wanted;
                list.devices.push_back(first);
                notifySingleVidoeSourceAdd(first, list);
            }
        } else {
            if (wanted.empty()) {
                if (open)
                    reportVideoState(first, Zq::Closed);
                notifySingleVidoeSourceRemove(first, slothjson::RDevices_t());
            }
            first.options.uniqename = wanted;
            list.devices.push_back(first);
        }
    } else {
        first.options.uniqename = wanted;
        list.devices.push_back(first);
    }
    c->updateVideoDevices(list);
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, std::string());
}

} // namespace RRtc
} // namespace Zq
